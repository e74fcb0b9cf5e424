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

// t^n of the conformal conics, where t = tan(pi/4 - lat/2) (times the
// ellipsoid's factor) is exp(-psi), psi the isometric latitude: t^n =
// exp(-n psi). A latitude at or beyond a pole is the pole, where psi is
// infinite: t^n is 0 at the apex and infinite at the far pole.
inline float conformal_t_power(float phi, float pi2, float psi, float cone) {
    if (!(std::fabs(phi) < pi2)) psi = std::copysign(HUGE_VALF, phi);
    return std::exp(-cone * psi);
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
