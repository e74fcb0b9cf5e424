// Pieces shared by the conic projections of the sphere and the ellipsoid.
#pragma once

#include <algorithm>
#include <cmath>

#include "geometry/angles.hpp"
#include "mapping/projection.hpp"

namespace mapping {

// A cone constant below this magnitude is taken as 0 (the cylinder limit);
// its inverse bounds a cotangent taken as finite.
inline constexpr float tiny_cone = 1.0e-30f;
inline constexpr float tiny_cone_inverse = 1.0e30f;

// A standard parallel at or beyond a pole, taken 1e-5 radian short of it so
// that the cone constants stay finite.
inline float clamp_to_pole(float phi) {
    const float lim = geometry::angles_lo.pi2();
    return std::clamp(phi, -lim, lim);
}

// t^n of the conformal conics, where t (tan(pi/4 - lat/2), times the
// ellipsoid's factor) is 0 at the north pole and infinite at the south pole;
// a latitude at or beyond a pole is the pole.
inline float conformal_t_power(float phi, float pi2, float t, float cone) {
    if (phi >= pi2) t = 0.0f;
    else if (phi <= -pi2) t = HUGE_VALF;
    return std::pow(t, cone);
}

// The radius F t^n of a parallel; the pole away from the apex, whose radius
// is infinite, gets 1e20.
inline float cone_radius(float f, float t_power) {
    const float rho = f * t_power;
    if (std::fabs(rho) < infinite_coordinate) return rho;
    return std::copysign(infinite_coordinate, f);
}

// The point of the conformal conics at the radius rho on the cone angle
// theta: X = rho sin theta, Y = F - rho cos theta.
inline void conic_point(float f, float rho, float theta, float& xx, float& yy) {
    xx = rho * std::sin(theta);
    yy = f - rho * std::cos(theta);
}

}  // namespace mapping
