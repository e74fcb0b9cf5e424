// The line-file plotter: coastline, contour and polygon files laid on the
// map being plotted, chosen from its menu "MAPPING CONTOURS".
#pragma once

#include <cstdint>

#include "console/boxes.hpp"

namespace mapping {

inline constexpr console::RoutineId contours1_id{"contours1", " 7.4", "13-05-2010"};

// The values the plotter keeps for the whole run.
struct contourset {
    bool clip = false;        // UTIG, IGN and GSHHS files cut to the clip box
    float ptsperdeg = 0.0f;   // points per degree of arc of selection polygon sides
};
extern contourset contset;

// The box (degrees) is that of the map's grid. Modes 4 and 5 set the kept
// values to their defaults (clipping on, 10 points per degree) without
// reading the box; any other mode shows the menu until 99.
void contours1(const float& lonmin, const float& lonmax, const float& latmin, const float& latmax,
               int32_t inter);

}  // namespace mapping
