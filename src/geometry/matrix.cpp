// Rotation matrices, transpose, products, the 2 x 2 inverse and the plane
// point operators.
#include "geometry/matrix.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

#include "console/boxes.hpp"
#include "console/iocom.hpp"

namespace geometry {

namespace {

constexpr console::RoutineId kM22invert{"m22invert  ", " 1.3", "2017-12-22"};

// Element (i, j), 1-based, of a column-major matrix with ld rows.
inline std::size_t at(int32_t i, int32_t j, int32_t ld) {
    return static_cast<std::size_t>(i - 1) + static_cast<std::size_t>(ld) * static_cast<std::size_t>(j - 1);
}

// Scratch space for a whole result, so that it can be copied over an input
// at the end. The system's matrices are 2 x 2 and 3 x 3; the stack buffer
// covers them and anything up to 16 x 16.
class Scratch {
public:
    explicit Scratch(std::size_t size) {
        if (size > small_.size()) {
            large_.assign(size, 0.0f);
            data_ = large_.data();
        } else {
            data_ = small_.data();
        }
    }
    float* data() { return data_; }

private:
    std::array<float, 256> small_;  // written before it is read
    std::vector<float> large_;
    float* data_ = nullptr;
};

void set_m33(float* m, float a11, float a21, float a31, float a12, float a22, float a32, float a13, float a23,
             float a33) {
    m[0] = a11;
    m[1] = a21;
    m[2] = a31;
    m[3] = a12;
    m[4] = a22;
    m[5] = a32;
    m[6] = a13;
    m[7] = a23;
    m[8] = a33;
}

}  // namespace

void m22rot(float* m, float angle) {
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    m[0] = c;
    m[1] = s;
    m[2] = -s;
    m[3] = c;
}

void m33xrot(float* m, float angle) {
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    set_m33(m, 1.0f, 0.0f, 0.0f, 0.0f, c, s, 0.0f, -s, c);
}

void m33yrot(float* m, float angle) {
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    set_m33(m, c, 0.0f, -s, 0.0f, 1.0f, 0.0f, s, 0.0f, c);
}

void m33zrot(float* m, float angle) {
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    set_m33(m, c, s, 0.0f, -s, c, 0.0f, 0.0f, 0.0f, 1.0f);
}

void mnntransp(float* ta, const float* a, int32_t n) {
    if (n <= 0) return;
    const std::size_t size = static_cast<std::size_t>(n) * static_cast<std::size_t>(n);
    Scratch tmp(size);
    float* t = tmp.data();
    for (int32_t i = 1; i <= n; ++i)
        for (int32_t j = 1; j <= n; ++j) t[at(j, i, n)] = a[at(i, j, n)];
    std::copy(t, t + size, ta);
}

void mnpxmpq(float* anq, const float* bnp, const float* cpq, int32_t n, int32_t p, int32_t q) {
    if (n <= 0 || q <= 0) return;
    const std::size_t size = static_cast<std::size_t>(n) * static_cast<std::size_t>(q);
    Scratch tmp(size);
    float* t = tmp.data();
    for (int32_t j = 1; j <= q; ++j) {
        for (int32_t i = 1; i <= n; ++i) {
            float sum = 0.0f;
            for (int32_t k = 1; k <= p; ++k) sum = sum + bnp[at(i, k, n)] * cpq[at(k, j, p)];
            t[at(i, j, n)] = sum;
        }
    }
    std::copy(t, t + size, anq);
}

void mnpxvp(float* vn, const float* anp, const float* vp, int32_t n, int32_t p) {
    if (n <= 0) return;
    const std::size_t size = static_cast<std::size_t>(n);
    Scratch tmp(size);
    float* t = tmp.data();
    for (int32_t i = 1; i <= n; ++i) {
        float sum = 0.0f;
        for (int32_t k = 1; k <= p; ++k) sum = sum + anp[at(i, k, n)] * vp[k - 1];
        t[i - 1] = sum;
    }
    std::copy(t, t + size, vn);
}

void m22invert(float* a, const float* b) {
    const float b11 = b[0];
    const float b21 = b[1];
    const float b12 = b[2];
    const float b22 = b[3];
    const float det = b11 * b22 - b21 * b12;

    if (det == 0.0f) {
        using console::io;
        using console::put;
        console::errorhead(kM22invert);
        put(io.stdout_unit, "1X,A,1X,G15.3", "det(B) =", det);
        put(io.stdout_unit, "1X,A,1X,G15.3,1X,A,1X,G15.3", "b(1,1) =", b11, "b(1,2) =", b12);
        put(io.stdout_unit, "1X,A,1X,G15.3,1X,A,1X,G15.3", "b(2,1) =", b21, "b(2,2) =", b22);
        put(io.stdout_unit, "1X,A", "=> Cannot Invert B");
        // The only caller inverts a subplot's user-to-centimetre matrix, so a
        // singular one is a zero scale: advise quitting. When the user goes
        // on, hand back the zero matrix rather than the infinities or NaNs a
        // division by zero would give, so nothing non-finite is drawn.
        console::errorstop(1);
        std::fill(a, a + 4, 0.0f);
        return;
    }

    // Adjugate, each element divided by the determinant.
    const float adj[4] = {b22, -b21, -b12, b11};
    for (int k = 0; k < 4; ++k) a[k] = adj[k] / det;
}

void homot02d1(float* xo, float* yo, const float* xi, const float* yi, int32_t n, float f) {
    for (int32_t i = 0; i < n; ++i) {
        const float x = xi[i];
        const float y = yi[i];
        xo[i] = x * f;
        yo[i] = y * f;
    }
}

void rot2daff(float* xo, float* yo, const float* xi, const float* yi, int32_t n, float xc, float yc, float angle) {
    if (n <= 0) return;
    float r[4];
    m22rot(r, angle);
    // p goes to R p + (c - R c), with c = (xc, yc).
    const float c[2] = {xc, yc};
    float t[2];
    for (int k = 0; k < 2; ++k) t[k] = (c[k] - r[k] * xc) - r[k + 2] * yc;
    for (int32_t i = 0; i < n; ++i) {
        const float x = xi[i];
        const float y = yi[i];
        const float w1 = r[0] * x + r[2] * y;
        const float w2 = r[1] * x + r[3] * y;
        xo[i] = t[0] + w1;
        yo[i] = t[1] + w2;
    }
}

void transl2d1(float* xo, float* yo, const float* xi, const float* yi, int32_t n, float dx, float dy) {
    for (int32_t i = 0; i < n; ++i) {
        const float x = xi[i];
        const float y = yi[i];
        xo[i] = x + dx;
        yo[i] = y + dy;
    }
}

}  // namespace geometry
