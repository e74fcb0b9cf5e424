// The program header, which opens the console dialogue, and the program
// tail, which closes it. Both read the registry and change nothing in it.
#pragma once

namespace runinfo {

// Prints the header box (main program, start of the run, user and host as
// the run info code allows, system and processor, credits) and waits for
// Return on the standard input unit; the end of the input counts as Return.
void progheadvx2();

// Prints the tail box: start and end of the run, elapsed clock time with the
// period after which the clock wraps, processor time, and the closing
// picture chosen by the last digit of the end time.
void progtail2();

}  // namespace runinfo
