// Ending the run from deep inside a dialogue.
//
// A stop "at once" (a yes to a stop question, a grave error) flushes every
// open file and unwinds to the main program, which ends the process without
// closing the plot or the Si-Sh file and without the program tail.
// The end of the keyboard unwinds to the main program, which then ends the
// run as command 9999 does.
#pragma once

namespace console {

struct RunStop {};     // the run stops at once
struct EndOfInput {};  // the keyboard has ended: end the run as 9999 does

// Flushes every unit and throws RunStop.
[[noreturn]] void stop_run();

// True once the keyboard (unit 5) has reported its end; later reads of it
// return at once.
bool keyboard_ended();
// True once a prompt has met the end of the keyboard and said that the run
// ends (a Return pause that meets it goes on silently).
bool keyboard_end_reported();

}  // namespace console
