// The map layers that the map command calls but that are not part of this
// build yet: the projection menu and forward projection, the grid, the map
// points and the line files. Each stand-in is the call to make once the map
// subsystem provides it (same name, same arguments, namespace mapping); until
// then the projection is the plain longitude-latitude plane in radians, the
// grid box is the default box, and the set-ups and layers do nothing.
#pragma once

#include <cstdint>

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

// mapping::projlln: x, y from lon, lat (radians); output may be input.
inline void projlln(float* x, float* y, const float* lon, const float* lat, int32_t n) {
    for (int32_t i = 0; i < n; ++i) {
        const float xi = lon[i], yi = lat[i];
        x[i] = xi;
        y[i] = yi;
    }
}
// mapping::sprojll2: the projection menu and its defaults.
inline void sprojll2(int32_t& iproj, int32_t) { iproj = 1; }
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
// mapping::extrllgrid: projected extremes of the grid box.
inline void extrllgrid(float& xmin, float& ymin, float& xmax, float& ymax) {
    constexpr float d2r = 0.017453292f;
    const GridBox& g = grid_box();
    xmin = g.lonmin * d2r, xmax = g.lonmax * d2r, ymin = g.latmin * d2r, ymax = g.latmax * d2r;
}
// mapping::drawllgrid: the grid in the current subplot.
inline void drawllgrid() {}
// mapping::mappoint: the map-points menu.
inline void mappoint(bool&, int32_t) {}
// mapping::contours1: the line-file menu, files clipped to the box.
inline void contours1(const float&, const float&, const float&, const float&, int32_t) {}

}  // namespace seismo::pending
