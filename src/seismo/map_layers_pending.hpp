// The map layers that the map command calls but that are not part of this
// build yet: the grid, the map points and the line files. Each stand-in is
// the call to make once the map subsystem provides it (same name, same
// arguments, namespace mapping); until then the grid box is the default box
// and its extent is taken in the longitude-latitude plane (radians), and the
// set-ups and layers do nothing.
#pragma once

#include <cmath>
#include <cstdint>

#include "mapping/projection.hpp"

namespace seismo::pending {

struct GridBox {
    float latmin = -80.0f, latmax = 80.0f, lonmin = -80.0f, lonmax = 80.0f;
    float dlat = 10.0f, dlon = 10.0f, ticksize = 1.0f;
    int32_t npts = 3, nptick = 2, itype = 1, ndec = 1;
};
inline GridBox& grid_box() {
    static GridBox g;
    return g;
}

// mapping::sllgrid3: the grid set-up (degrees); modes 1 and 3 store and
// return the box silently.
inline void sllgrid3(float& latmin, float& latmax, float& lonmin, float& lonmax, float& dlat, float& dlon,
                     int32_t& npts, float& ticksize, int32_t& nptick, int32_t& itype, int32_t& ndec, int32_t inter) {
    GridBox& g = grid_box();
    if (inter == 2 || inter == 3 || inter == 4 || inter == 5) {
        if (inter >= 4) g = GridBox{};
        latmin = g.latmin, latmax = g.latmax, lonmin = g.lonmin, lonmax = g.lonmax;
        dlat = g.dlat, dlon = g.dlon, npts = g.npts, ticksize = g.ticksize, nptick = g.nptick;
        itype = g.itype, ndec = g.ndec;
    } else {
        g = GridBox{latmin, latmax, lonmin, lonmax, dlat, dlon, ticksize, npts, nptick, itype, ndec};
    }
}
// mapping::extrllgrid: projected extremes of the grid box, here over a
// lattice of its points.
inline void extrllgrid(float& xmin, float& ymin, float& xmax, float& ymax) {
    constexpr float d2r = 0.017453292f;
    constexpr int32_t k = 21;
    const GridBox& g = grid_box();
    xmin = ymin = 1.0e30f;
    xmax = ymax = -1.0e30f;
    for (int32_t i = 0; i < k; ++i) {
        for (int32_t j = 0; j < k; ++j) {
            const float lon = (g.lonmin + (g.lonmax - g.lonmin) * static_cast<float>(i) / (k - 1)) * d2r;
            const float lat = (g.latmin + (g.latmax - g.latmin) * static_cast<float>(j) / (k - 1)) * d2r;
            float x = 0.0f, y = 0.0f;
            mapping::projlln(&x, &y, &lon, &lat, 1);
            if (!(std::fabs(x) < 1.0e19f && std::fabs(y) < 1.0e19f)) continue;
            xmin = std::fmin(xmin, x), xmax = std::fmax(xmax, x);
            ymin = std::fmin(ymin, y), ymax = std::fmax(ymax, y);
        }
    }
}
// mapping::drawllgrid: the grid in the current subplot.
inline void drawllgrid() {}
// mapping::mappoint: the map-points menu.
inline void mappoint(bool&, int32_t) {}
// mapping::contours1: the line-file menu, files clipped to the box.
inline void contours1(const float&, const float&, const float&, const float&, int32_t) {}

}  // namespace seismo::pending
