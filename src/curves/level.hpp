// The level parameter of a curve family: one level curve per value, stepped
// from plevi to plevf by plevd over nlev level curves.
//
// Calculation types: 0 or 1 the increment from the number of level curves;
// 2 the number from the increment, the increment recomputed so that the last
// level falls on the final value; 3 the number from the increment, kept;
// 4 a single level. A type outside 0..4 becomes 2 with a warning. Bad
// values are repaired in place (to a single level) and reported.
//
// Modes: 2 and 3 start from the stored values, 4 and 5 from the defaults
// (0.0, 1.0, 0.1, 11, "level", type 1), any other value from the caller's;
// even modes show the menu "CURVES LEVEL PARAMETER". Every mode completes
// and stores.
#pragma once

#include <cstdint>

#include "console/text.hpp"

namespace curves {

struct plevblock {
    float plevi = 0.0f;          // initial level value
    float plevf = 0.0f;          // final level value
    float plevd = 0.0f;          // increment between levels
    int32_t nlev = 0;            // number of level curves
    console::Text<5> plevname;   // name of the level parameter
    console::Text<51> plevtext;  // " init = " plevi " final = " plevf " inc = " plevd
    console::Text<56> plevinfo;  // the trimmed name followed by plevtext
};

extern plevblock plevblk;

void sclevel2(float& plevi, float& plevf, float& plevd, int32_t& nlev, int32_t& ictype, console::TextRef name,
              int32_t inter);

}  // namespace curves
