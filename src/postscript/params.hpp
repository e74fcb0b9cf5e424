// The PostScript driver's own record and its fixed tables.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "console/text.hpp"

namespace postscript {

inline constexpr int32_t kFonts = 16;   // font indexes 1..16
inline constexpr int32_t kTypes = 3;    // PostScript types 1..3

// The driver's record. It lives for the whole run; every opening of a plot
// sets the unit, type, orientation, page counter, path flag and font table
// afresh, while the font and text size keep their values until the plotting
// library sends them again.
struct psparams {
    int32_t psunit = 0;      // unit of the plot file (50; the settings file uses it too while a plot opens)
    int32_t psfont = 0;      // current font, index 1..16 into fonts
    int32_t pstype = 0;      // 1 "Compressed", 2 "NeWS", 3 "Illustrator v.2 = 88"
    int32_t pspage = 0;      // page counter: 1 after opening
    bool pspath = false;     // a path begun by a move is neither stroked nor closed
    float pssize = 0.0f;     // text size in points
    std::array<console::Text<22>, kFonts> fonts{};  // what selects font 1..16 (index - 1)
    console::Text<3> psorient{};                    // "P  ", "LUS" or "LA4"
};

extern psparams ps;

inline constexpr int32_t kPlotUnit = 50;

// The font table of a PostScript type: macro keys (type 1), font names with
// a leading slash (type 2) or without it (type 3).
void fill_font_table(int32_t type);

// The font selector of index i, without trailing blanks; an index outside
// 1..16 selects font 1.
std::string_view font_name(int32_t i);

// Names of the three types, as the settings dialogue shows them.
std::string_view type_name(int32_t type);

// Names of the orientation codes; empty for a code other than the three.
std::string_view orientation_name(std::string_view code);

// One line on the plot file.
void psline(std::string_view line);

}  // namespace postscript
