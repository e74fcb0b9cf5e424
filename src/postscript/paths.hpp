// Paths, polylines, polygons, colours and the line width on the plot file.
//
// Coordinates are PostScript points from the lower-left corner of the page.
// Paths are written lazily: a move begins a path, draws extend it, and the
// path is stroked only when the next primitive or setting needs the graphics
// state, so a curve drawn point by point becomes one PostScript path.
#pragma once

#include <cstdint>
#include <string>

#include "console/boxes.hpp"

namespace postscript {

// A coordinate or width as text with two decimals in exactly the width it
// needs (at most 10 characters).
std::string number_text(float value);
// The same text appended to a line.
void append_number_text(std::string& line, float value);

// The routines that clamp coordinates, as their warning boxes name them.
inline constexpr console::RoutineId kPsmoveto{"psmoveto   ", " 7.0", "18-07-2001"};
inline constexpr console::RoutineId kPslineto{"pslineto   ", " 7.0", "18-07-2001"};

// Keeps a coordinate within +-99000000 points, reporting each change in a
// warning box headed by `routine`; a value that is not a number becomes 0.
// `axis` is 'x' or 'y'.
void clamp_coordinate(float& v, char axis, const console::RoutineId& routine);

// Strokes a pending path (mode either) and writes a move to the point; mode 1
// also begins a new path and marks it open. Clamped values are stored back.
void psmoveto(float& x, float& y, int32_t mode);

// One draw per point. With no path open the first point becomes the move
// that begins the path (after a warning), since a draw needs a current point.
void pslineto(float* x, float* y, int32_t n);

// Strokes an open path in the line colour and marks it closed.
void psstrokepath();

// Colour lines of a colour plot: kind -1 selects colour 1, kind 1 the line
// colour and kind 3 the text colour, the last two only when they change.
void psrgbcolor(int32_t kind);

}  // namespace postscript
