// The frame of a stereonet: the unit circle (the horizontal), the two
// diameters, ticks every 10 degrees just outside the circle, the labels of
// the north and east directions and up to four corner labels, drawn in the
// user units of the current subplot, where the unit circle is centred on
// the subplot's origin.
#pragma once

#include <cstdint>
#include <string_view>

#include "console/array1.hpp"
#include "console/text.hpp"

namespace seismo {

struct stefram2 {
    int32_t np = 0;                               // points of the circle polyline
    console::Array1<bool, 6> llabel{};            // draw switch of each label
    bool draw_axis = false;                       // draw the two diameters
    bool draw_ticks = false;                      // draw the ticks
    console::Array1<console::Text<15>, 6> label;  // label texts
};

extern stefram2 stefram;

// Draws the frame from stefram in the current subplot; the text angle and
// alignment are as before on return. Labels 1 and 2 are drawn on every
// frame, the corner labels 3 to 6 when their switches are on.
void repstereo();

// Frame settings: modes 4 and 5 load the defaults, 4 to 7 reset the corner
// labels, even modes show the screen until 99.
void srepstereo0(int32_t inter);

// One label: text, draw flag 0 or 1 and index 1..6 (all in and out).
void srepstereolabel1(console::TextRef text, int32_t& flag, int32_t& index, int32_t inter);

// The number of points of the circle (in and out).
void srepstereonp(int32_t& np, int32_t inter);

}  // namespace seismo
