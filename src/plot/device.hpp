// The device interface: the eleven entries through which the plotting
// library reaches the output.
//
// Each program links exactly one plot driver library, which defines all
// eleven functions (PostScript file, screen window, or the null driver); a
// program without a driver, or with two, fails to link. Only the plotting
// library calls them, and only while the plot is open (intplinit excepted).
//
// Coordinates and line widths are in device units (PostScript points or
// window pixels); text heights are in centimetres and the driver applies its
// own scale. The coordinate arrays handed to deline and depolygon are always
// the plot buffer `pltbuff` (or a run of it); a driver may change the values
// in place (the PostScript driver clamps coordinates beyond +-9.9e7). The
// library never passes a count below 1 nor a coordinate that is not finite.
#pragma once

#include <cstdint>
#include <string_view>

#include "console/text.hpp"

namespace plot {

// Opens the plot file or window. `name` is the proposed name; the driver may
// replace it by the name of what it opened. An even `inter` lets the driver
// ask the user for the name, an odd one makes it use `name` (or its default
// window name) without asking. Returns only with the plot open.
void intplinit(console::TextRef name, int32_t inter);

// Closes the plot (after reading one line from the standard input unit).
void intplend();

// Starts a new page of the file, or erases the window.
void intnewpage();

// Sets the centimetre-to-device link of `plt1`: cmtodelen (device units per
// cm), cmtode (cmtodelen on the diagonal, 0 off it) and cm0tode of all 40
// subplots to (0, 0).
void scm2de();

// Draws the polyline through the n points at once (n = 1: a dot).
void deline(float* x, float* y, int32_t n);

// ipen 0 moves to the point (starting a new path), 1 draws to it, any other
// value draws nothing. The driver strokes the open path by itself (a
// window driver also shows it while the program waits for an answer).
void deplot(float x, float y, int32_t ipen);

// Draws the closed polygon through the n points at once: filled in the fill
// colour when the fill style is on, outlined in the line colour.
void depolygon(float* x, float* y, int32_t n);

// Draws the text at the point, placed by the alignment code of `plt2`.
void detext2(float x, float y, std::string_view text);

// Line width in device units for the following lines and outlines.
void intslinewidth(float width);

// Font number 1..16 for the following texts.
void intstextfont(int32_t ifont);

// Text height in centimetres for the following texts.
void intstextsize(float height);

}  // namespace plot
