// The latitude-longitude grid of the map: meridians and parallels over a
// box of latitude and longitude, with ticks and degree labels along its
// edges, projected point by point with the current map projection.
#pragma once

#include <cstdint>

#include "console/boxes.hpp"

namespace mapping {

inline constexpr console::RoutineId sllgrid3_id{"sllgrid3", " 3.0", "31-05-2010"};
inline constexpr console::RoutineId drawllgrid_id{"drawllgrid", " 2.5", "31-05-2010"};

// The grid settings; angles in radians. Zero until sllgrid3 first runs.
struct gridll {
    float latmin = 0.0f;    // southern edge of the box
    float latmax = 0.0f;    // northern edge
    float lonmin = 0.0f;    // western edge
    float lonmax = 0.0f;    // eastern edge
    float dlat = 0.0f;      // nominal spacing of the parallels
    float dlon = 0.0f;      // nominal spacing of the meridians
    float ticksize = 0.0f;  // length of a tick along its meridian or parallel
    int32_t npts = 0;       // intervals of each grid line
    int32_t nptick = 0;     // intervals of each tick
    int32_t itype = 0;      // 0 no grid, 1 regular, 2 ticks out, 3 ticks in
    int32_t ndec = 0;       // decimals of the degree labels, 0 to 4
};
extern gridll grid;

// The most intervals a grid line count may have: finer increments are
// refused by the screen and clamped by the drawing.
inline constexpr float max_grid_intervals = 3600.0f;

// The grid screen. Angles in degrees; every argument is in and out. Modes:
// 0 and 1 start from the arguments, 2 and 3 from the record, 4 and 5 from
// the defaults; even modes show the screen; all but 3 store the arguments.
void sllgrid3(float& latmin, float& latmax, float& lonmin, float& lonmax, float& dlat, float& dlon,
              int32_t& npts, float& ticksize, int32_t& nptick, int32_t& itype, int32_t& ndec, int32_t inter);

// Draws the grid into the current subplot of the open plot, with the current
// line and text attributes; leaves the text alignment at -7.
void drawllgrid();

// The box (map coordinates) of the grid as a regular grid draws its lines:
// the corners of the grid box and every meridian and parallel at the grid's
// points per line; points at infinity are left out.
void extrllgrid(float& xmin, float& ymin, float& xmax, float& ymax);

// out(i) = lon(i) (degrees) moved by whole turns into the grid box's
// longitudes where that puts it there, else as it is (turn_into_box): a map
// boxed 160..200 or 0..360 shows a point written -175 at 185. out may be lon.
void turn_into_grid_box(float* out_deg, const float* lon_deg, int32_t n);

}  // namespace mapping
