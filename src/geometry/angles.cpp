// Angle constants, degree/radian conversions, modulo reductions and the
// polar angle of plane points.
#include "geometry/angles.hpp"

#include <cmath>

#include "console/boxes.hpp"
#include "console/iocom.hpp"

namespace geometry {

namespace {
constexpr console::RoutineId kTrigoset{"trigoset   ", " 8.0", "2017-03-10"};
}  // namespace

anglerad angles;
angleradi angles_lo;
anglerads angles_hi;

void trigoset() {
    console::submenuhead(kTrigoset);
    console::say("Initializing /anglerad/ block");

    anglerad& a = angles;
    // Every entry derives from the float nearest to pi/2, each product and
    // quotient rounded to float (3 * pi is rounded before it is scaled).
    a.e(3) = 1.57079637f;
    a.e(5) = 2.0f * a.e(3);
    a.e(2) = a.e(5) / 3.0f;
    a.e(1) = 0.25f * a.e(5);
    const float three_pi = 3.0f * a.e(5);
    a.e(4) = 0.25f * three_pi;
    a.e(6) = 0.5f * three_pi;
    a.e(7) = 2.0f * a.e(5);

    const float tolerance = 1.0e-5f;
    for (int32_t k = 1; k <= 7; ++k) angles_lo.e(k) = a.e(k) + (-tolerance);
    for (int32_t k = 1; k <= 7; ++k) angles_hi.e(k) = a.e(k) + tolerance;

    // 180 divided by the stored pi, which lies above the true pi: one unit in
    // the last place below the float nearest to 180/pi.
    a.e(8) = a.e(5) / 180.0f;
    a.e(9) = 180.0f / a.e(5);
}

float rad(float x_deg) { return x_deg * angles.e(8); }

float deg(float x_rad) { return x_rad * angles.e(9); }

void deg2rad(float* out_rad, const float* in_deg, int32_t n) {
    const float f = angles.e(8);
    for (int32_t i = 0; i < n; ++i) out_rad[i] = in_deg[i] * f;
}

void rad2deg(float* out_deg, const float* in_rad, int32_t n) {
    const float f = angles.e(9);
    for (int32_t i = 0; i < n; ++i) out_deg[i] = in_rad[i] * f;
}

namespace {

// Reduces one value into [0, period) with the exact remainder of the
// division truncated toward zero. A tiny negative value may round up to the
// period itself (-1e-8 + 360 is 360 in float).
float reduce(float v, float period) {
    if (v >= period) return std::fmod(v, period);
    if (v >= 0.0f) return v;
    const float r = std::fmod(v, period);  // in (-period, 0]
    return r != 0.0f ? r + period : r;
}

}  // namespace

void modulr(float* out, const float* in, float period, int32_t n) {
    for (int32_t i = 0; i < n; ++i) out[i] = reduce(in[i], period);
}

void modulro(float* out, const float* in, float period, float origin, int32_t n) {
    for (int32_t i = 0; i < n; ++i) {
        const float d = in[i] - origin;
        out[i] = reduce(d, period) + origin;
    }
}

float nearest_turn(float v, float ref, float period) {
    if (!(period > 0.0f)) return v;
    const double p = period;
    if (const double d = static_cast<double>(v) - ref; -0.5 * p < d && d <= 0.5 * p) return v;
    // Both reduced first (fmod is exact), so that a huge value cannot take
    // the digits of the other: their difference, brought into
    // (-period/2, period/2], is added to ref.
    const double diff = std::fmod(static_cast<double>(v), p) - std::fmod(static_cast<double>(ref), p);
    const double near = diff - p * std::ceil((diff - 0.5 * p) / p);
    return static_cast<float>(ref + near);
}

float turn_into_box(float v, float lo, float hi, float period) {
    if (lo <= v && v <= hi) return v;
    if (!std::isfinite(v) || !std::isfinite(period) || !(period > 0.0f) || !(lo <= hi)) return v;
    const double p = period;
    const double x = v;
    // Below the box: the first value at or above lo; above it: the last at
    // or below hi. Either is the nearest to v of those in the box.
    const double k = x < lo ? std::ceil((lo - x) / p) : -std::ceil((x - hi) / p);
    const float moved = static_cast<float>(x + k * p);
    return lo <= moved && moved <= hi ? moved : v;
}

void moduri(int32_t* out, const int32_t* in, int32_t p, int32_t n) {
    // A period below 1 has no residues; writing nothing avoids a division by
    // zero.
    if (p < 1) return;
    for (int32_t i = 0; i < n; ++i) {
        const int32_t v = in[i];
        if (v > p) {
            const int32_t r = v % p;
            out[i] = r == 0 ? p : r;
        } else if (v >= 1) {
            out[i] = v;
        } else {
            out[i] = v % p + p;  // v % p lies in (-p, 0]
        }
    }
}

void xy2t(float* t, const float* x, const float* y, int32_t n) {
    const float half_pi = angles.e(3);
    const float pi = angles.e(5);
    for (int32_t i = 0; i < n; ++i) {
        const float xi = x[i];
        const float yi = y[i];
        float ti;
        if (xi > 0.0f) {
            ti = std::atan(yi / xi);
        } else if (xi == 0.0f) {
            ti = yi >= 0.0f ? half_pi : -half_pi;
        } else if (yi >= 0.0f) {
            ti = std::atan(yi / xi) + pi;
        } else {
            ti = std::atan(yi / xi) - pi;
        }
        t[i] = ti;
    }
}

}  // namespace geometry
