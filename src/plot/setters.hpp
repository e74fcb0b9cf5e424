// The attribute setters: one routine per drawing attribute of `plt2`.
//
// Modes (`inter`) common to the family:
//   0  start from the caller's value, checked; show the screen; store
//   1  start from the caller's value, checked; store (the silent set)
//   2  start from the stored value; show the screen; store
//   3  give back the stored value; nothing is stored, shown or sent
//   4  start from the default; show the screen; store
//   5  store the default, with its initialisation line
//   6, 7  re-send the stored value to the open plot (a warning with the
//         plot closed); the first argument is neither read nor written
// Any other mode gives a warning box and changes nothing. The first
// argument comes back holding the value the setter ended with.
//
// Line width, text height and font are kept by the driver too: every store
// of theirs is sent to an open plot at once. The others are read from `plt2`
// by whoever draws, so they are never sent.
#pragma once

#include <cstdint>

namespace plot {

// Line width in cm, valid above 0.01 and up to 1000 (default 0.02).
void slinewidth(float& width, int32_t inter);
// Text height in cm, valid above 0.02 and up to 1000 (default 0.5).
void stextsize(float& height, int32_t inter);
// Font number 1..16 (default 1).
void stextfont(int32_t& ifont, int32_t inter);
// Text angle in degrees, any value (default 0).
void stextangle(float& angle, int32_t inter);
// Polygon fill style: 0 hollow, 1 filled (default 1).
void sfillstyle(int32_t& istyle, int32_t inter);
// Symbol size in cm, any value (default 0.4). Modes 0 to 5 only; every
// even mode shows the screen, modes 6 and 7 are refused.
void ssymbolsize(float& size, int32_t inter);

// Colour indexes of lines, polygon interiors and texts, each tested against
// the number of colours N in modes 0 to 5: above N it becomes its remainder
// by N + 1 (0 giving 1), below 0 it becomes 1. Defaults 1, 8 and 1.
void slinecolor(int32_t& icolor, int32_t inter);
void sfillcolor(int32_t& icolor, int32_t inter);
void stextcolor(int32_t& icolor, int32_t inter);

// Symbol type, any integer (negative: filled; default 1). Modes 0 to 5, and
// 102 (list the types) and 200 (ask for a type and give it back unstored).
void ssymboltype(int32_t& itype, int32_t inter);

// Text alignment code, -11..11 without 0, +-4 and +-8 (default -1).
void stextalign(int32_t& just, int32_t inter);

}  // namespace plot
