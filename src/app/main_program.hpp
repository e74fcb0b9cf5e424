// The main program: start-up, main menu, main loop and end of run.
#pragma once

namespace app {

// Runs the whole program; returns the process exit status.
int kovgcmt();

}  // namespace app
