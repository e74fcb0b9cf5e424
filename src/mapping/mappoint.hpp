// Map points: one point typed in, or the points of a column data file of
// longitudes and latitudes, each drawn with the kept symbol on the map.
#pragma once

#include <cstdint>

#include "console/boxes.hpp"

namespace mapping {

inline constexpr console::RoutineId mappoint_id{"mappoint", " 2.3", "16-04-2010"};

// The values kept between calls; zero until the first call with mode 4 or 5.
struct mappointset {
    bool list = false;      // list the plotted coordinates on the console
    float x = 0.0f;         // X or longitude (degrees) of the single point
    float y = 0.0f;         // Y or latitude (degrees) of the single point
    int32_t symtype = 0;    // symbol type (negative: filled)
    float symsize = 0.0f;   // symbol size, cm
    int32_t linecolor = 0;  // colour indexes
    int32_t fillcolor = 0;
};
extern mappointset mapptset;

// Modes 4 and 5 set the kept values to their defaults; any other mode shows
// the point menu until 99. lproj (the caller's) says whether the points are
// projected from degrees or taken as map coordinates; command 13 changes it.
// The kept symbol and colours are in force only while the menu runs.
void mappoint(bool& lproj, int32_t inter);

}  // namespace mapping
