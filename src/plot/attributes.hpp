// The plot attributes taken together.
#pragma once

#include <cstdint>

namespace plot {

// Modes 4 and 5 give the drawing attributes of `plt2` their defaults (line
// width 0.02 cm, text height 0.5 cm, font 1, text angle 0, symbol size
// 0.4 cm, symbol type 1, filled polygons, line and text colour 1, fill
// colour 8, alignment -1); mode 7 sends the stored line width, text height
// and font to the open plot (an error box with the plot closed). Modes 4
// and 5 also send the three when a plot is open. The attributes menu, the
// colour table and the single-attribute screens are not part of this
// routine yet: other modes do nothing.
void splotattributes(int32_t inter);

}  // namespace plot
