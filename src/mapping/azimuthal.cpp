// Azimuthal projections of the sphere. The polar routines centre the map on
// the north pole (or on the oblique centre, when the dispatcher has rotated
// the points first): a point at colatitude c and longitude lon is at the
// radius rho(c), X = rho sin lon, Y = -rho cos lon, so that meridian 0 runs
// down from the centre and meridian 90 degrees east to the right.
#include <algorithm>
#include <cmath>

#include "geometry/angles.hpp"
#include "mapping/formula_loop.hpp"
#include "mapping/formulas.hpp"
#include "mapping/oblique_support.hpp"
#include "mapping/projection.hpp"

namespace mapping {

// Lambert's azimuthal equal-area: rho = sin(c'/2), c' = min(c, p8): points
// beyond the central angle p8 are placed at that distance on their meridian.
void lazea2(float* x, float* y, const float* lon, const float* lat, int32_t n) {
    const float pi2 = geometry::angles.pi2();
    const float cap = llp.p(8);
    project_points(x, y, lon, lat, n, [=](float lam, float phi, float& xx, float& yy) {
        polar_point(std::sin(std::min(cap, pi2 - phi) * 0.5f), lam, xx, yy);
    });
}

// Stereographic: rho = tan(c'/2), c' = min(c, cmax). The antipode of the
// centre has no finite image: radius 1e20.
void inverspsll(float* x, float* y, const float* lon, const float* lat, int32_t n, float cmax, float xoff,
                float yoff) {
    const float pi2 = geometry::angles.pi2();
    project_points(x, y, lon, lat, n, xoff, yoff, [=](float lam, float phi, float& xx, float& yy) {
        const float half_c = std::min(pi2 - phi, cmax) * 0.5f;
        polar_point(half_c < pi2 ? std::tan(half_c) : infinite_coordinate, lam, xx, yy);
    });
}

// Orthographic: rho = sin c', c' = min(c, cmax).
void orthogpsll(float* x, float* y, const float* lon, const float* lat, int32_t n, float cmax, float xoff,
                float yoff) {
    const float pi2 = geometry::angles.pi2();
    project_points(x, y, lon, lat, n, xoff, yoff, [=](float lam, float phi, float& xx, float& yy) {
        polar_point(std::sin(std::min(pi2 - phi, cmax)), lam, xx, yy);
    });
}

// Gnomonic: rho = cos lat / sin lat; the equator is at the radius 1e20, and a
// southern point at a negative radius (on the opposite side of the centre).
void gnomopsll(float* x, float* y, const float* lon, const float* lat, int32_t n, float xoff, float yoff) {
    project_points(x, y, lon, lat, n, xoff, yoff, [](float lam, float phi, float& xx, float& yy) {
        const float s = std::sin(phi);
        float rho = infinite_coordinate;
        if (s != 0.0f) {
            rho = std::cos(phi) / s;
            // A latitude within 1e-20 of the equator overflows the quotient.
            if (!(std::fabs(rho) < infinite_coordinate)) rho = std::copysign(infinite_coordinate, rho);
        }
        polar_point(rho, lam, xx, yy);
    });
}

// Perspective constants from the angle of view a = p8: the viewpoint lies
// at 1/sin(a/2) radii from the centre of the sphere. p5 = sin(a/2),
// p6 = cos(a/2).
void spers2() {
    const float half = llp.p(8) * 0.5f;
    llp.p(5) = std::sin(half);
    llp.p(6) = std::cos(half);
}

namespace {

// The perspective scale k = pc / (1 - u ps) of a point whose component
// along the view axis is u. The denominator vanishes only at the centre seen
// under 180 degrees, where the whole map collapses onto the centre: k = 0.
inline float perspective_scale(float pc, float ps, float u) {
    const float den = 1.0f - u * ps;
    return den != 0.0f ? pc / den : 0.0f;
}

}  // namespace

// Perspective, polar: k = pc / (1 - u3 ps); X = k u2; Y = -k u1.
void perspvpsll2(float* x, float* y, const float* lon, const float* lat, int32_t n, float pc, float ps, float xoff,
                 float yoff) {
    project_points(x, y, lon, lat, n, xoff, yoff, [=](float lam, float phi, float& xx, float& yy) {
        const float c = std::cos(phi);
        const float u1 = std::cos(lam) * c;
        const float u2 = std::sin(lam) * c;
        const float k = perspective_scale(pc, ps, std::sin(phi));
        xx = k * u2;
        yy = -k * u1;
    });
}

// Orthographic, oblique: X = e; Y = -s, with (s, e, u) the point in the
// local frame of the oblique centre.
void orthobl2(float* x, float* y, const float* lon, const float* lat, int32_t n) {
    const FrameRotation rotate;
    project_points(x, y, lon, lat, n, [&](float lam, float phi, float& xx, float& yy) {
        float s, e, u;
        rotate(lam, phi, s, e, u);
        xx = e;
        yy = -s;
    });
}

// Perspective, oblique: k = p6 / (1 - u p5); X = k e; Y = -k s.
void persobl2(float* x, float* y, const float* lon, const float* lat, int32_t n) {
    const FrameRotation rotate;
    const float ps = llp.p(5);
    const float pc = llp.p(6);
    project_points(x, y, lon, lat, n, [&](float lam, float phi, float& xx, float& yy) {
        float s, e, u;
        rotate(lam, phi, s, e, u);
        const float k = perspective_scale(pc, ps, u);
        xx = k * e;
        yy = -k * s;
    });
}

}  // namespace mapping
