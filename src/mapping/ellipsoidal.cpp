// Projections of the ellipsoid: transverse Mercator, Lambert's conformal
// conic and Mercator. Map coordinates are in units of the equatorial radius.
#include <cmath>

#include "geometry/angles.hpp"
#include "mapping/conic_support.hpp"
#include "mapping/ellipsoid_support.hpp"
#include "mapping/formula_loop.hpp"
#include "mapping/formulas.hpp"
#include "mapping/projection.hpp"

namespace mapping {

// Transverse Mercator series with scale 1 on the central meridian and its
// origin on the equator:
//   N = 1/sqrt(1 - e^2 sin^2 lat), T = tan^2 lat, C = e'^2 cos^2 lat,
//   A = dlon cos lat,
//   X = N [A + A^3 (1 - T + C)/6 + A^5 (5 - 18T + T^2 + 72C - 58e'^2)/120],
//   Y = M(lat) + N tan lat [A^2/2 + A^4 (5 - T + 9C + 4C^2)/24
//                           + A^6 (61 - 58T + T^2 + 600C - 330e'^2)/720].
void tme2(float* x, float* y, const float* lon, const float* lat, int32_t n) {
    const float e2 = ellip.e(4);
    const float ep2 = ellip.e(7);
    const MeridianSeries meridian;
    const float lon0 = llp.p(1);
    project_points(x, y, lon, lat, n, [&](float lam, float phi, float& xx, float& yy) {
        const float dlam = lam - lon0;
        const float s = std::sin(phi);
        const float c = std::cos(phi);
        const float tn = s / c;  // tan lat from the pair at hand
        const float nn = 1.0f / std::sqrt(1.0f - e2 * s * s);
        const float t = tn * tn;
        const float cc = ep2 * c * c;
        const float a = dlam * c;
        const float a2 = a * a;
        const float a3 = a2 * a;
        const float a4 = a2 * a2;
        const float a5 = a4 * a;
        const float a6 = a3 * a3;
        xx = nn * ((a + a3 * (1.0f - t + cc) / 6.0f) +
                   a5 * (5.0f - 18.0f * t + t * t + 72.0f * cc - 58.0f * ep2) / 120.0f);
        yy = meridian(phi, s, c) + nn * tn *
                                 ((a2 / 2.0f + a4 * (5.0f - t + 9.0f * cc + 4.0f * cc * cc) / 24.0f) +
                                  a6 * (61.0f - 58.0f * t + t * t + 600.0f * cc - 330.0f * ep2) / 720.0f);
    });
}

// Cone constant n (slot 5) and scale F (slot 6) of the conformal conic on
// the ellipsoid, from the standard parallels phi1 = slot 3, phi2 = slot 4:
//   t_k = tan(pi/4 - phi_k/2) / ((1 - e s_k)/(1 + e s_k))^(e/2),
//   m_k = cos phi_k / sqrt(1 - e^2 s_k^2),
//   n = (ln m1 - ln m2)/(ln t1 - ln t2), F = m1 / (t1^n n).
// Degenerate parallels take the limits as on the sphere: equal parallels
// n = sin phi1; n = 0 the cylinder, marked by n = 0 and F = m1; a parallel at
// or beyond a pole is taken 1e-5 radian short of it.
void slcce2() {
    const float pi4 = geometry::angles.pi4();
    const float e = ellip.e(3);
    const float e2 = ellip.e(4);
    const float phi1 = clamp_to_pole(llp.p(3));
    const float phi2 = clamp_to_pole(llp.p(4));
    const float s1 = std::sin(phi1);
    const float s2 = std::sin(phi2);
    const float t1 = std::tan(pi4 - phi1 * 0.5f) / std::pow((1.0f - e * s1) / (1.0f + e * s1), e * 0.5f);
    const float t2 = std::tan(pi4 - phi2 * 0.5f) / std::pow((1.0f - e * s2) / (1.0f + e * s2), e * 0.5f);
    const float m1 = std::cos(phi1) / std::sqrt(1.0f - e2 * s1 * s1);
    const float m2 = std::cos(phi2) / std::sqrt(1.0f - e2 * s2 * s2);
    float cone;
    if (phi1 == phi2) cone = s1;
    else cone = (std::log(m1) - std::log(m2)) / (std::log(t1) - std::log(t2));
    llp.p(5) = cone;
    if (cone == 0.0f) llp.p(6) = m1;
    else llp.p(6) = m1 / (std::pow(t1, cone) * cone);
}

// Conformal conic on the ellipsoid:
//   t = tan(pi/4 - lat/2) ((1 + e sin lat)/(1 - e sin lat))^(e/2),
//   theta = n dlon, X = F t^n sin theta, Y = F (1 - t^n cos theta).
// The pole away from the apex has no finite image (radius 1e20). With n = 0
// (the cylinder limit): X = F dlon, Y = -F ln t.
void lcce2(float* x, float* y, const float* lon, const float* lat, int32_t n) {
    const float pi2 = geometry::angles.pi2();
    const float e = ellip.e(3);
    const float lon0 = llp.p(1);
    const float cone = llp.p(5);
    const float f = llp.p(6);
    project_points(x, y, lon, lat, n, [=](float lam, float phi, float& xx, float& yy) {
        const float dlam = lam - lon0;
        // t = exp(-psi), psi the isometric latitude of the ellipsoid.
        const float psi = isometric_latitude(std::sin(phi), std::cos(phi), e);
        if (cone == 0.0f) {
            xx = f * dlam;
            yy = std::fabs(phi) < pi2 ? f * psi : infinite_like(phi);
            return;
        }
        conic_point(f, cone_radius(f, conformal_t_power(phi, pi2, psi, cone)), cone * dlam, xx, yy);
    });
}

// Mercator of the ellipsoid: X = lon;
// Y = ln[tan(pi/4 + lat/2) ((1 - e sin lat)/(1 + e sin lat))^(e/2)].
// The poles have no finite image: Y = +-1e20.
void merel2(float* x, float* y, const float* lon, const float* lat, int32_t n) {
    const float pi2 = geometry::angles.pi2();
    const float e = ellip.e(3);
    project_points(x, y, lon, lat, n, [=](float lam, float phi, float& xx, float& yy) {
        xx = lam;
        yy = std::fabs(phi) < pi2 ? isometric_latitude(std::sin(phi), std::cos(phi), e) : infinite_like(phi);
    });
}

}  // namespace mapping
