// Conic and pseudo-conic projections of the sphere: Lambert's conformal
// conic, Albers' equal-area conic, Bonne and Werner, with the set-ups of
// their constants.
#include <algorithm>
#include <cmath>

#include "geometry/angles.hpp"
#include "mapping/conic_support.hpp"
#include "mapping/formula_loop.hpp"
#include "mapping/formulas.hpp"
#include "mapping/projection.hpp"

namespace mapping {

// Cone constant n (slot 5) and scale F (slot 6) of the conformal conic from
// the standard parallels phi1 = slot 3 and phi2 = slot 4:
//   n = ln(cos phi1 / cos phi2) / ln(tan(pi/4 + phi2/2) / tan(pi/4 + phi1/2))
//   F = tan(pi/4 + phi1/2)^n cos phi1 / n.
// Degenerate parallels take the limits of the formulas: equal parallels the
// tangent cone n = sin phi1; parallels symmetric about the equator (n = 0)
// the cylinder, marked by n = 0 and F = cos phi1; a parallel at or beyond a
// pole is taken a hundred-thousandth of a radian short of it.
void slcc2() {
    const float pi4 = geometry::angles.pi4();
    const float phi1 = clamp_to_pole(llp.p(3));
    const float phi2 = clamp_to_pole(llp.p(4));
    const float t1 = std::tan(pi4 + phi1 * 0.5f);
    float cone;
    if (phi1 == phi2) cone = std::sin(phi1);
    else cone = std::log(std::cos(phi1) / std::cos(phi2)) / std::log(std::tan(pi4 + phi2 * 0.5f) / t1);
    llp.p(5) = cone;
    if (cone == 0.0f) llp.p(6) = std::cos(phi1);
    else llp.p(6) = std::pow(t1, cone) * std::cos(phi1) / cone;
}

// Conformal conic: t = tan(pi/4 - lat/2); theta = n dlon;
// X = F t^n sin theta; Y = F (1 - t^n cos theta). The pole away from the
// apex has no finite image (radius 1e20). With n = 0 (the cylinder limit):
// X = F dlon, Y = F ln tan(pi/4 + lat/2).
void lcc2(float* x, float* y, const float* lon, const float* lat, int32_t n) {
    const float pi2 = geometry::angles.pi2();
    const float lon0 = llp.p(1);
    const float cone = llp.p(5);
    const float f = llp.p(6);
    if (cone == 0.0f) {
        project_points(x, y, lon, lat, n, [=](float lam, float phi, float& xx, float& yy) {
            xx = f * (lam - lon0);
            yy = std::fabs(phi) < pi2 ? f * isometric_latitude(std::sin(phi), std::cos(phi)) : infinite_like(phi);
        });
        return;
    }
    project_points(x, y, lon, lat, n, [=](float lam, float phi, float& xx, float& yy) {
        const float theta = cone * (lam - lon0);
        const float psi = isometric_latitude(std::sin(phi), std::cos(phi));
        const float rho = cone_radius(f, conformal_t_power(phi, pi2, psi, cone));
        conic_point(f, rho, theta, xx, yy);
    });
}

// Albers: slot 5 = n = sin phi1, slot 6 = cos phi1, slot 7 = 1 + n^2.
void salbesph2() {
    const float phi1 = llp.p(3);
    llp.p(5) = std::sin(phi1);
    llp.p(6) = std::cos(phi1);
    llp.p(7) = 1.0f + llp.p(5) * llp.p(5);
}

// Albers' equal-area conic: rho = sqrt(p7 - 2 n sin lat); theta = n lon;
// X = rho sin theta / n; Y = (p6 - rho cos theta) / n. A first latitude of 0
// (n = 0) gives the limit of these formulas, Lambert's cylindrical
// equal-area projection X = lon, Y = sin lat.
void albesph2(float* x, float* y, const float* lon, const float* lat, int32_t n) {
    const float cone = llp.p(5);
    if (std::fabs(cone) < tiny_cone) {
        lcnesphe2(x, y, lon, lat, n);
        return;
    }
    const float p6 = llp.p(6);
    const float p7 = llp.p(7);
    project_points(x, y, lon, lat, n, [=](float lam, float phi, float& xx, float& yy) {
        // p7 - 2 n sin lat >= (1 - |n|)^2 >= 0 but for rounding.
        const float rho = std::sqrt(std::max(0.0f, p7 - 2.0f * cone * std::sin(phi)));
        const float theta = cone * lam;
        xx = rho * std::sin(theta) / cone;
        yy = (p6 - rho * std::cos(theta)) / cone;
    });
}

// Bonne: slot 5 = cot phi1, slot 6 = phi1 + cot phi1. A first latitude of 0
// has an infinite cotangent: both slots are then 0, which marks the limit of
// the formulas, the Sanson-Flamsteed projection.
void sbonnesph2() {
    const float phi1 = llp.p(3);
    const float s = std::sin(phi1);
    const float cot = s != 0.0f ? std::cos(phi1) / s : 0.0f;
    if (s == 0.0f || !(std::fabs(cot) < tiny_cone_inverse)) {
        llp.p(5) = 0.0f;
        llp.p(6) = 0.0f;
        return;
    }
    llp.p(5) = cot;
    llp.p(6) = phi1 + cot;
}

namespace {

// The pseudo-conics: the parallel lat is the arc of radius rho = cot +
// (lat1 - lat) about the apex (0, cot), on which a point keeps its true
// distance lon cos lat from the central meridian; the parallel lat1 touches
// the origin. The apex itself (rho = 0) is the point (0, cot).
// Y = cot - rho cos E is taken as cot (1 - cos E) - (lat1 - lat) cos E, with
// 1 - cos E = 2 sin^2(E/2): for a first latitude near 0 the apex lies far
// away (57,000 radii at 0.001 degree), and the plain difference would keep
// little of the latitude and nothing of the parallel's curvature.
void pseudoconic(float* x, float* y, const float* lon, const float* lat, int32_t n, float cot, float lat1) {
    project_points(x, y, lon, lat, n, [=](float lam, float phi, float& xx, float& yy) {
        const float from_lat1 = lat1 - phi;
        const float rho = cot + from_lat1;
        xx = 0.0f;
        yy = cot;
        if (rho != 0.0f) {
            const float e = lam * std::cos(phi) / rho;
            const float half_sin = std::sin(0.5f * e);
            xx = rho * std::sin(e);
            yy = cot * (2.0f * half_sin * half_sin) - from_lat1 * std::cos(e);
        }
    });
}

}  // namespace

// Bonne: rho = p6 - lat = p5 + (lat1 - lat), lat1 the first latitude of
// slot 3, so that the small difference of latitudes is not rounded to the
// place of the cotangent p5; E = lon cos lat / rho; X = rho sin E;
// Y = p5 - rho cos E.
void bonnesph2(float* x, float* y, const float* lon, const float* lat, int32_t n) {
    const float p5 = llp.p(5);
    const float p6 = llp.p(6);
    if (p5 == 0.0f && p6 == 0.0f) sanflamsph2(x, y, lon, lat, n);
    else pseudoconic(x, y, lon, lat, n, p5, llp.p(3));
}

// Werner: rho = pi/2 - lat; E = lon cos lat / rho; X = rho sin E;
// Y = -rho cos E; the north pole maps to (0, 0).
void wernesphe2(float* x, float* y, const float* lon, const float* lat, int32_t n) {
    pseudoconic(x, y, lon, lat, n, 0.0f, geometry::angles.pi2());
}

}  // namespace mapping
