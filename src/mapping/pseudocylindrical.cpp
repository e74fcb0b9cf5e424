// Pseudo-cylindrical projections of the sphere (Sanson-Flamsteed,
// Mollweide), the polyconic and Van der Grinten's projection.
#include <algorithm>
#include <cmath>

#include "geometry/angles.hpp"
#include "mapping/formula_loop.hpp"
#include "mapping/formulas.hpp"
#include "mapping/projection.hpp"

namespace mapping {

// The auxiliary angle theta of Mollweide's projection, in degrees, for the
// latitudes 0 to 90 degrees: the solution of 2 theta + sin 2 theta =
// pi sin lat rounded to one decimal, but for the entries 44 (35.5 for 35.4)
// and 72 (61.6 for 61.7), which the maps drawn with this table have always
// used. Entry 91 repeats entry 90 so that latitudes beyond the pole
// interpolate to 90.
const float rmolle[92] = {
    0.0f,  0.8f,  1.6f,  2.4f,  3.1f,  3.9f,  4.7f,  5.5f,  6.3f,  7.1f,  7.9f,  8.7f,  9.4f,  10.2f,
    11.0f, 11.8f, 12.6f, 13.4f, 14.2f, 15.0f, 15.8f, 16.6f, 17.4f, 18.2f, 19.0f, 19.8f, 20.6f, 21.4f,
    22.2f, 23.0f, 23.8f, 24.6f, 25.5f, 26.3f, 27.1f, 27.9f, 28.7f, 29.6f, 30.4f, 31.2f, 32.1f, 32.9f,
    33.8f, 34.6f, 35.5f, 36.3f, 37.2f, 38.0f, 38.9f, 39.8f, 40.6f, 41.5f, 42.4f, 43.3f, 44.2f, 45.1f,
    46.0f, 46.9f, 47.8f, 48.7f, 49.7f, 50.6f, 51.6f, 52.5f, 53.5f, 54.5f, 55.5f, 56.5f, 57.5f, 58.5f,
    59.5f, 60.6f, 61.6f, 62.7f, 63.8f, 65.0f, 66.1f, 67.3f, 68.5f, 69.7f, 71.0f, 72.3f, 73.6f, 75.0f,
    76.5f, 78.1f, 79.7f, 81.5f, 83.5f, 85.9f, 90.0f, 90.0f};

// X = lon cos lat; Y = lat.
void sanflamsph2(float* x, float* y, const float* lon, const float* lat, int32_t n) {
    project_points(x, y, lon, lat, n, [](float lam, float phi, float& xx, float& yy) {
        xx = lam * std::cos(phi);
        yy = phi;
    });
}

// Mollweide, the ellipse |X| <= 2, |Y| <= 1: theta interpolated linearly in
// rmolle at the latitude in degrees; X = (2/pi) dlon cos theta,
// Y = sin theta.
void mollw2(float* x, float* y, const float* lon, const float* lat, int32_t n) {
    const float r2d = geometry::angles.r2d();
    const float d2r = geometry::angles.d2r();
    const float two_over_pi = 0.63661975f;
    const float lon0 = llp.p(1);
    project_points(x, y, lon, lat, n, [=](float lam, float phi, float& xx, float& yy) {
        const float dlam = lam - lon0;
        const float d = phi * r2d;
        const float ad = std::fabs(d);
        // Integer part, at most 90 (a comparison first, so that no huge value
        // is converted to an integer).
        const int32_t k = ad < 90.0f ? static_cast<int32_t>(ad) : 90;
        const float f = ad - static_cast<float>(k);
        float theta = rmolle[k] + (rmolle[k + 1] - rmolle[k]) * f;
        if (d < 0.0f) theta = -theta;
        const float theta_rad = theta * d2r;
        xx = two_over_pi * dlam * std::cos(theta_rad);
        yy = std::sin(theta_rad);
    });
}

// Polyconic: the equator is (dlon, 0); elsewhere E = dlon sin lat,
// X = sin E / tan lat, Y = lat + (1 - cos E) / tan lat.
void polyco2(float* x, float* y, const float* lon, const float* lat, int32_t n) {
    const float lon0 = llp.p(1);
    project_points(x, y, lon, lat, n, [=](float lam, float phi, float& xx, float& yy) {
        const float dlam = lam - lon0;
        xx = dlam;
        yy = 0.0f;
        if (phi != 0.0f) {
            const float sin_phi = std::sin(phi);
            const float e = dlam * sin_phi;
            const float t = sin_phi / std::cos(phi);  // tan lat
            xx = std::sin(e) / t;
            yy = phi + (1.0f - std::cos(e)) / t;
        }
    });
}

namespace {

// sqrt(1 - 4 a^2/pi^2) for the latitude a, its argument factored as
// (1 - 2a/pi)(1 + 2a/pi) so that it keeps its digits near the poles.
double grinten_r1(double pi, float a) {
    const double alpha = a / pi;
    return std::sqrt(((pi - 2.0 * a) / pi) * (1.0 + 2.0 * alpha));
}

// The ordinate of the latitude a on the central meridian,
// 2 (a/pi) / (1 + sqrt(1 - 4 a^2/pi^2)): the point (0, b) of its parallel.
double grinten_b(double pi, float a, double r1) { return 2.0 * (a / pi) / (1.0 + r1); }

// The point of Van der Grinten's construction for the latitude a > 0 and
// the longitude l > 0 from the central meridian (both taken positive), pi
// being the program's single-precision pi. The circle of the parallel passes
// through (0, b) on the central meridian and through (r2, q) on the bounding
// circle; its radius e is (c^2 + r2^2) / (2c) with c = q - b. The circle of
// the meridian passes through both poles and through (l/pi, 0); its centre
// is (-h, 0). Near the equator the parallel's radius grows as 1/a^2 and near
// the central meridian the meridian's as 1/l, so that the plain steps
// subtract nearly equal radii: here c comes from its own closed form, the
// meeting point from the radical line of the two circles,
// h X + f (Y - b) = k with f = b + e and k = (1 - b^2)/2, and the root of the
// quadratic along that line that keeps its digits. Every step is in double;
// the range of double holds the radii of any single-precision latitude.
void grinten_point(double pi, float a, float l, float& xx, float& yy) {
    const double alpha = a / pi;                     // 0 < alpha < 1/2
    const double one_minus_2alpha = (pi - 2.0 * a) / pi;
    const double r1 = grinten_r1(pi, a);
    const double b = grinten_b(pi, a, r1);
    const double one_minus_b_scaled = r1 + one_minus_2alpha;  // (1 - b) (1 + r1)
    const double c = 2.0 * alpha * alpha * one_minus_b_scaled / ((1.0 - alpha) * (1.0 + r1) * (1.0 + r1));
    const double r2_squared = one_minus_2alpha / ((1.0 - alpha) * (1.0 - alpha));
    const double e = 0.5 * c + r2_squared / (2.0 * c);
    const double f = b + e;
    const double k = 0.5 * (one_minus_b_scaled / (1.0 + r1)) * (1.0 + b);
    const double lp = l / pi;
    const double h = 0.5 * ((pi - l) / pi) * (1.0 + lp) / lp;
    // Along the radical line the point is at sigma / (h^2 + f^2) from the
    // foot of the perpendicular from (0, b), sigma the larger root of
    // sigma^2 + 2 e h sigma - k (2 e f - k) = 0.
    const double eh = e * h;
    const double two_ef_minus_k = 2.0 * e * f - k;
    const double disc = std::sqrt(eh * eh + k * two_ef_minus_k);
    double sigma, rise;  // rise: (Y - b) / X
    if (h >= 0.0) {
        sigma = k * two_ef_minus_k / (disc + eh);
        rise = k / (eh + disc);
    } else {
        sigma = disc - eh;
        rise = (disc - eh) / two_ef_minus_k;
    }
    const double x = (k * h + sigma * f) / (h * h + f * f);
    xx = static_cast<float>(x);
    yy = static_cast<float>(b + rise * x);
}

}  // namespace

// Van der Grinten (I) divided by pi: the point is where the circle of its
// meridian meets the circle of its parallel, in units in which the bounding
// circle has radius 1. Points less than half a degree off the central
// meridian are drawn on it. A latitude beyond a pole is the pole.
void grinte2(float* x, float* y, const float* lon, const float* lat, int32_t n) {
    const float pi = geometry::angles.pi();
    const float pi2 = geometry::angles.pi2();
    const float snap = geometry::rad(0.5f);
    const float lon0 = llp.p(1);
    project_points(x, y, lon, lat, n, [=](float lam, float phi, float& xx, float& yy) {
        float dlam = lam - lon0;
        if (std::fabs(dlam) < snap) dlam = 0.0f;
        xx = 0.0f;
        yy = 0.0f;
        if (phi != 0.0f || dlam != 0.0f) {
            const float a = std::min(std::fabs(phi), pi2);
            const float l = std::fabs(dlam);
            if (phi == 0.0f) xx = l / pi;
            else if (dlam == 0.0f) yy = static_cast<float>(grinten_b(pi, a, grinten_r1(pi, a)));
            else if (std::fabs(a - pi2) > 1.0e-5f) grinten_point(pi, a, l, xx, yy);
            else yy = 1.0f;
        }
        if (!(dlam > 0.0f)) xx = -xx;
        if (phi < 0.0f) yy = -yy;
    });
}

}  // namespace mapping
