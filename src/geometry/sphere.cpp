// Unit vectors from longitude and latitude and back, the local frame, frame
// changes, and scalar and cross products of arrays of vectors.
#include "geometry/sphere.hpp"

#include <algorithm>
#include <cmath>

#include "console/boxes.hpp"
#include "console/iocom.hpp"
#include "geometry/angles.hpp"

namespace geometry {

void ll2ccn(float* x, float* y, float* z, const float* lon, const float* lat, int32_t n) {
    for (int32_t i = 0; i < n; ++i) {
        const float lon_i = lon[i];
        const float lat_i = lat[i];
        const float c = std::cos(lat_i);
        const float xi = std::cos(lon_i) * c;
        const float yi = std::sin(lon_i) * c;
        const float zi = std::sin(lat_i);
        x[i] = xi;
        y[i] = yi;
        z[i] = zi;
    }
}

namespace {

constexpr console::RoutineId kCc2lln{"cc2lln     ", " 3.4", "2017-03-08"};

void report_not_unitary(int32_t n, int32_t i, float x, float y, float z, float r) {
    using console::io;
    using console::put;
    console::warninghead(kCc2lln);
    put(io.stdout_unit, "1X,A", "Expecting unitary V = (Vx,Vy,Vz)");
    put(io.stdout_unit, "1X,A,1X,I6", "Loop final   index =", n);
    put(io.stdout_unit, "1X,A,1X,I6", "Loop current index =", i);
    put(io.stdout_unit, "1X,A,1X,F8.4,1X,A,1X,F8.4,1X,A,1X,F8.4", "Vx =", x, "Vy =", y, "Vz =", z);
    put(io.stdout_unit, "1X,A,1X,F8.4", "||V|| =", r);
    put(io.stdout_unit, "1X,A", "V is not unitary");
    put(io.stdout_unit, "1X,A", "==> Normalizing it to 1");
    console::warningtail00();
}

}  // namespace

void cc2lln(float* lon, float* lat, const float* x, const float* y, const float* z, int32_t n) {
    const float half_pi = angles.e(3);
    const float pi = angles.e(5);
    for (int32_t i = 0; i < n; ++i) {
        float xi = x[i];
        float yi = y[i];
        float zi = z[i];

        const float s = (xi * xi + yi * yi) + zi * zi;
        if (std::fabs(s - 1.0f) > 5.0e-5f) {
            float r = std::sqrt(s);
            if (std::fabs(r - 1.0f) > 1.0e-4f) report_not_unitary(n, i + 1, xi, yi, zi, r);
            if (r == 0.0f || std::isinf(r)) {
                // The squared length under- or overflowed: measure the length
                // on the vector scaled by its largest component. An all-zero
                // vector has no direction and is taken as (lon, lat) = (0, 0).
                const float big = std::max({std::fabs(xi), std::fabs(yi), std::fabs(zi)});
                if (big == 0.0f) {
                    lon[i] = 0.0f;
                    lat[i] = 0.0f;
                    continue;
                }
                xi /= big;
                yi /= big;
                zi /= big;
                r = std::sqrt((xi * xi + yi * yi) + zi * zi);
            }
            xi /= r;
            yi /= r;
            zi /= r;
        }

        float lon_i;
        if (xi > 0.0f) {
            lon_i = std::atan(yi / xi);
        } else if (xi < 0.0f) {
            lon_i = yi >= 0.0f ? std::atan(yi / xi) + pi : std::atan(yi / xi) - pi;
        } else if (yi > 0.0f) {
            lon_i = half_pi;
        } else if (yi < 0.0f) {
            lon_i = -half_pi;
        } else {
            lon_i = 0.0f;  // a pole
        }
        // A vector accepted as unit length, or rounded in its division, may
        // have |z| a little above 1; the latitude is then the pole's.
        const float lat_i = std::asin(std::clamp(zi, -1.0f, 1.0f));
        lon[i] = lon_i;
        lat[i] = lat_i;
    }
}

void ll2g2g1(float* m, float lon, float lat) {
    const float cl = std::cos(lon);
    const float sl = std::sin(lon);
    const float cb = std::cos(lat);
    const float sb = std::sin(lat);
    // Column 1: south.
    m[0] = sb * cl;
    m[1] = sb * sl;
    m[2] = -cb;
    // Column 2: east.
    m[3] = -sl;
    m[4] = cl;
    m[5] = 0.0f;
    // Column 3: up (outward).
    m[6] = cl * cb;
    m[7] = cb * sl;
    m[8] = sb;
}

void cca2ccbm(float* xb, float* yb, float* zb, const float* xa, const float* ya, const float* za, int32_t n,
              const float* abmat) {
    // abmat(k, j) at abmat[(k - 1) + 3 (j - 1)].
    float m[9];
    std::copy(abmat, abmat + 9, m);
    for (int32_t i = 0; i < n; ++i) {
        const float p1 = xa[i];
        const float p2 = ya[i];
        const float p3 = za[i];
        float t[3];
        for (int k = 0; k < 3; ++k) t[k] = (m[k] * p1 + m[k + 3] * p2) + m[k + 6] * p3;
        xb[i] = t[0];
        yb[i] = t[1];
        zb[i] = t[2];
    }
}

void scalprodn(float* s, const float* ua, const float* va, int32_t nd, int32_t n) {
    const int32_t ld = std::max(nd, int32_t{0});
    for (int32_t i = 0; i < n; ++i) {
        // Summed in increasing component order; kept in a local so that the
        // result may be written over an input.
        float sum = 0.0f;
        const float* u = ua + static_cast<std::ptrdiff_t>(ld) * i;
        const float* v = va + static_cast<std::ptrdiff_t>(ld) * i;
        for (int32_t j = 0; j < nd; ++j) sum = sum + u[j] * v[j];
        s[i] = sum;
    }
}

void vecnorm(float* norm, const float* v, int32_t nd, int32_t n) {
    scalprodn(norm, v, v, nd, n);
    for (int32_t i = 0; i < n; ++i) norm[i] = std::sqrt(norm[i]);
}

void vecprod3d(float* wa, const float* ua, const float* va, int32_t n) {
    // Components k = 1..3 take (j1, j2) = (2, 3), (3, 1), (1, 2): the axes
    // following k cyclically.
    static constexpr int j1[3] = {1, 2, 0};
    static constexpr int j2[3] = {2, 0, 1};
    for (int32_t i = 0; i < n; ++i) {
        const float* u = ua + 3 * static_cast<std::ptrdiff_t>(i);
        const float* v = va + 3 * static_cast<std::ptrdiff_t>(i);
        float w[3];
        for (int k = 0; k < 3; ++k) w[k] = u[j1[k]] * v[j2[k]] - u[j2[k]] * v[j1[k]];
        float* out = wa + 3 * static_cast<std::ptrdiff_t>(i);
        out[0] = w[0];
        out[1] = w[1];
        out[2] = w[2];
    }
}

namespace {

// u x v in double; a product of two floats is exact in double.
void cross_double(double w[3], const float* u, const float* v) {
    w[0] = static_cast<double>(u[1]) * v[2] - static_cast<double>(u[2]) * v[1];
    w[1] = static_cast<double>(u[2]) * v[0] - static_cast<double>(u[0]) * v[2];
    w[2] = static_cast<double>(u[0]) * v[1] - static_cast<double>(u[1]) * v[0];
}

}  // namespace

void vecprod3d_exact(float* wa, const float* ua, const float* va, int32_t n) {
    for (int32_t i = 0; i < n; ++i) {
        const std::ptrdiff_t at = 3 * static_cast<std::ptrdiff_t>(i);
        double w[3];
        cross_double(w, ua + at, va + at);
        for (int k = 0; k < 3; ++k) wa[at + k] = static_cast<float>(w[k]);
    }
}

float arcangle(const float* u, const float* v) {
    double w[3];
    cross_double(w, u, v);
    const double sine = std::sqrt(w[0] * w[0] + w[1] * w[1] + w[2] * w[2]);
    const double cosine = static_cast<double>(u[0]) * v[0] + static_cast<double>(u[1]) * v[1] +
                          static_cast<double>(u[2]) * v[2];
    return static_cast<float>(std::atan2(sine, cosine));
}

}  // namespace geometry
