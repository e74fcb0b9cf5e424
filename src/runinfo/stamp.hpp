// The run stamp on plot pages: when the page was drawn, on which machine, by
// which chain of running routines (with their versions) and for which
// command, as the run info code of the registry allows; and single caller
// lines in the same size and spacing beside it.
//
// Both draw in half the current text height through cmtext2, at positions
// in centimetres on the page, in the caller's text alignment, colour, font
// and angle, and leave the text height as they found it. They expect an
// open plot.
#pragma once

#include <cstdint>
#include <string_view>

namespace runinfo {

// Longest stamp line; a longer text keeps its first characters.
inline constexpr int32_t stamp_line_length = 60;

// Writes the stamp, first line at (x, y) cm, each further line 1.5 half
// heights lower: the date line, the user and host line (codes 0 and 1), the
// system line, the chain of running routines "name_version -> ..." wrapped
// at 60 characters, and the command number (codes 0 and 2).
void cmplotruninfo2(float x, float y);

// Writes text as line number `line` (1 for the first) of a block whose
// first line lies at (x, y) cm, spaced as the stamp's lines. `mode` has no
// effect.
void cmplotcharinfo2(std::string_view text, int32_t line, float x, float y, int32_t mode);

}  // namespace runinfo
