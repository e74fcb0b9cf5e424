// The plot attributes taken together: initialisation, re-sending to a new
// plot, and the "SETTING PLOT ATTRIBUTES" menu.
#pragma once

#include <cstdint>

namespace plot {

// Modes:
//   4, 5  the colour table and every attribute setter with this same mode:
//         5 stores the defaults and prints their initialisation lines, 4
//         shows each setter's screen in turn; then 4 shows the menu
//   7     the open plot is sent the stored line width, text height and font
//         (an error box with the plot closed)
//   other even values: the menu, starting from the stored settings
//   other odd values: nothing
// The attributes themselves live in `plt2` and `pltchar`; only the setters
// write them.
void splotattributes(int32_t inter);

}  // namespace plot
