// Opening, paging and closing the one plot of the program.
#pragma once

#include <cstdint>

#include "console/text.hpp"

namespace plot {

// Opens the plot through the driver (name: proposed file name, replaced by
// the driver with the name of what it opened), sets the plot-open switch and
// sends the stored scaling of the 40 subplots and the stored line width,
// text height and font (inter 2 or 3; other modes load the defaults first).
// With a plot already open it only warns.
void plinit(console::TextRef name, int32_t inter);

// Closes the plot through the driver and clears the plot-open switch; with
// no plot open it only warns.
void plend();

// Asks what to do before drawing on an open plot: 0 new page (default),
// 1 close it and open a new one named "Next_plot", 2 draw over the page.
void newpage();

}  // namespace plot
