// One test picture drawn through the plotting library, for whichever
// driver the program links: squares at known places (marks whose centres
// both drivers must put at the same place on the page), a frame, curves,
// a filled star, texts at every alignment and the run stamp.
#pragma once

#include <array>

namespace screen_test {

// Centres of the marks, cm on the page; each is a filled black square of
// 0.6 cm with nothing else within 1 cm of it.
inline constexpr std::array<std::array<float, 2>, 6> kMarks = {{
    {2.0f, 2.0f}, {19.0f, 2.0f}, {2.0f, 20.0f}, {19.0f, 20.0f}, {10.5f, 11.0f}, {6.0f, 15.0f}}};

// Draws the picture on the open plot.
// `font` is the index of Helvetica in the driver linked.
void draw_picture(int font);

}  // namespace screen_test
