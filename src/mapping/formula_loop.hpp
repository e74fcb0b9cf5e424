// The loop shared by every formula routine: one point formula applied to n
// points in order, each point read before its results are written (so that
// the output arrays may be the input arrays), and the origin offsets
// subtracted.
#pragma once

#include <cmath>
#include <cstdint>

#include "mapping/projection.hpp"

namespace mapping {

// formula(lon, lat, X, Y) gives the map point before the offsets.
template <class Formula>
inline void project_points(float* x, float* y, const float* lon, const float* lat, int32_t n, float xoff, float yoff,
                           const Formula& formula) {
    for (int32_t i = 0; i < n; ++i) {
        float xx, yy;
        formula(lon[i], lat[i], xx, yy);
        x[i] = xx - xoff;
        y[i] = yy - yoff;
    }
}

// The same with the offsets of the map origin in llorig.
template <class Formula>
inline void project_points(float* x, float* y, const float* lon, const float* lat, int32_t n,
                           const Formula& formula) {
    project_points(x, y, lon, lat, n, llo.o(1), llo.o(2), formula);
}

// A point at the radius rho from the centre of a polar map, on the meridian
// lon: meridian 0 runs down from the centre, meridian 90 degrees east to the
// right.
inline void polar_point(float rho, float lon, float& xx, float& yy) {
    xx = rho * std::sin(lon);
    yy = -rho * std::cos(lon);
}

// The isometric latitude psi = ln tan(pi/4 + lat/2), the Mercator ordinate,
// from the sine and cosine of the latitude (|lat| < pi/2). It is odd in the
// latitude and taken on |lat|, where tan(pi/4 + |lat|/2) = (1 + |sin lat|) /
// cos lat holds no difference of nearly equal numbers; the sine and cosine
// pair costs less than a tangent and leaves no branch in the loop.
inline float isometric_latitude(float sin_lat, float cos_lat) {
    return std::copysign(std::log((1.0f + std::fabs(sin_lat)) / cos_lat), sin_lat);
}

// The same on the ellipsoid of eccentricity e:
// psi = ln[tan(pi/4 + lat/2) ((1 - e sin lat)/(1 + e sin lat))^(e/2)].
inline float isometric_latitude(float sin_lat, float cos_lat, float e) {
    const float a = std::fabs(sin_lat);
    const float ea = e * a;
    return std::copysign(std::log((1.0f + a) / cos_lat * std::pow((1.0f - ea) / (1.0f + ea), e * 0.5f)), sin_lat);
}

// +1e20 for a positive value, -1e20 otherwise: the infinite ordinate of a pole.
inline float infinite_like(float v) { return v > 0.0f ? infinite_coordinate : -infinite_coordinate; }

}  // namespace mapping
