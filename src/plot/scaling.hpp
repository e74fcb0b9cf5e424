// The 40 subplots as a whole: choosing the current subplot, and bringing
// the transforms of all subplots up to date when a plot is opened.
#pragma once

#include <cstdint>

namespace plot {

// Chooses the current subplot. Modes 0 and 1 (and any mode outside 2..7)
// make isub current after checking it lies in 1..40; 2 and 3 return the
// current subplot in isub; 4 to 7 make subplot 1 current. Even modes show
// the "CHANGING SUBPLOT" screen.
void ssubplot(int32_t& isub, int32_t inter);

// Mode 7 (plot open): the driver sets the cm-to-device link, then the
// user-to-device transforms of all 40 subplots are derived again. Modes 4
// and 5: every subplot gets the default user-to-cm transform. Afterwards
// subplot 1 is current. Other modes are refused.
void splotscaling(int32_t inter);

}  // namespace plot
