// The rotation of a point into the local frame of the oblique centre.
#pragma once

#include <cmath>

#include "mapping/projection.hpp"

namespace mapping {

// The unit vector of (lon, lat) in geocentric components, times the matrix
// of localframe: its components along the local south, east and up axes.
// The same products in the same order as the general unit-vector and
// matrix routines.
struct FrameRotation {
    float m[9];

    FrameRotation() { std::copy(lframe.m.data(), lframe.m.data() + 9, m); }

    void operator()(float lon, float lat, float& s, float& e, float& u) const {
        const float c = std::cos(lat);
        const float vx = std::cos(lon) * c;
        const float vy = std::sin(lon) * c;
        const float vz = std::sin(lat);
        s = (m[0] * vx + m[3] * vy) + m[6] * vz;
        e = (m[1] * vx + m[4] * vy) + m[7] * vz;
        u = (m[2] * vx + m[5] * vy) + m[8] * vz;
    }
};

}  // namespace mapping
