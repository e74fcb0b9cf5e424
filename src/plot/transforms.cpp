/*
 * Converts point arrays between user units, page centimetres and device units through the affine
 * transform of the current subplot, and derives two of those transforms from the others. Each
 * conversion picks the subplot, takes its offset column and 2x2 matrix from plt1 and runs one
 * shared affine loop. scm2us and sus2de work on copies and write plt1 only after every check
 * passes.
 */
#include "plot/transforms.hpp"

#include <cmath>

#include "console/boxes.hpp"
#include "console/iocom.hpp"
#include "geometry/matrix.hpp"
#include "plot/state.hpp"

namespace plot {

plt1blk plt1;
plt2blk plt2;
pltcharblk pltchar;
pltbuff1 pltbuff;

// A subplot number outside 1..kSubplots falls back to subplot 1, so an unset isubplot of 0 still
// reads a stored transform.
int32_t current_subplot() {
    const int32_t k = plt1.isubplot;
    return (k >= 1 && k <= kSubplots) ? k : 1;
}

namespace {

constexpr console::RoutineId kScm2us{"scm2us              ", " 1.6", "          "};
constexpr console::RoutineId kSus2de{"sus2de              ", " 1.4", "          "};

// out = o + m in, each coordinate summed as (o + m(i,1) x) + m(i,2) y.
// The matrix m is stored column after column.
void affine(float* xo, float* yo, const float* xi, const float* yi, int32_t n, const float* o, const float* m) {
    // The matrix is read as m11, m21, m12, m22 because it is stored column after column; each
    // point's x and y go into locals before either output is written, which is what lets the
    // outputs be the inputs.
    const float o1 = o[0], o2 = o[1];
    const float m11 = m[0], m21 = m[1], m12 = m[2], m22 = m[3];
    for (int32_t i = 0; i < n; ++i) {
        const float x = xi[i];
        const float y = yi[i];
        xo[i] = (o1 + m11 * x) + m12 * y;
        yo[i] = (o2 + m21 * x) + m22 * y;
    }
}

bool all_finite(const float* v, int n) {
    for (int i = 0; i < n; ++i)
        if (!std::isfinite(v[i])) return false;
    return true;
}

}  // namespace

void us2cm(float* xcm, float* ycm, const float* xus, const float* yus, int32_t n) {
    const int32_t k = current_subplot();
    affine(xcm, ycm, xus, yus, n, plt1.us0tocm.column(k), plt1.ustocm.block(k));
}

void us2de(float* xde, float* yde, const float* xus, const float* yus, int32_t n) {
    const int32_t k = current_subplot();
    affine(xde, yde, xus, yus, n, plt1.us0tode.column(k), plt1.ustode.block(k));
}

void cm2de(float* xde, float* yde, const float* xcm, const float* ycm, int32_t n) {
    const int32_t k = current_subplot();
    // The cm-to-device matrix is one for all subplots; only its offset is taken per subplot.
    affine(xde, yde, xcm, ycm, n, plt1.cm0tode.column(k), plt1.cmtode.v.data());
}

void cm2us(float* xus, float* yus, const float* xcm, const float* ycm, int32_t n) {
    const int32_t k = current_subplot();
    affine(xus, yus, xcm, ycm, n, plt1.cm0tous.column(k), plt1.cmtous.block(k));
}

void lengthcm2de(float& lde, float lcm) { lde = plt1.cmtodelen * lcm; }

void scm2us() {
    const int32_t k = current_subplot();
    // Copies, so that the matrix can be inverted in place while plt1 still holds the previous
    // transform.
    float c0[2] = {plt1.us0tocm(1, k), plt1.us0tocm(2, k)};
    float cu[4];
    for (int i = 0; i < 4; ++i) cu[i] = plt1.ustocm.block(k)[i];

    // A zero determinant is reported by the inversion itself; whatever it
    // leaves, the previous cm-to-user transform stays in use.
    const float det = cu[0] * cu[3] - cu[2] * cu[1];
    geometry::m22invert(cu, cu);
    if (det == 0.0f) return;

    // For cm = o + M u the inverse is u = inv(M) cm - inv(M) o, so c0 becomes inv(M) o and is
    // negated below; with M = 2I and o = (1, 3), inv(M) = 0.5I, c0 = (0.5, 1.5) and cm0tous =
    // (-0.5, -1.5).
    geometry::mnpxvp(c0, cu, c0, 2, 2);
    if (!all_finite(cu, 4) || !all_finite(c0, 2)) {
        console::errorhead(kScm2us);
        console::say("cm -> user transform not finite");
        console::put(console::io.stdout_unit, "1X,A,1X,I3", "subplot nb =", k);
        console::put(console::io.stdout_unit, "1X,A,1X,G14.6", "det(B)     =", det);
        console::say("===> PREVIOUS TRANSFORM KEPT");
        console::errortail00();
        return;
    }
    plt1.cm0tous(1, k) = -c0[0];
    plt1.cm0tous(2, k) = -c0[1];
    for (int i = 0; i < 4; ++i) plt1.cmtous.block(k)[i] = cu[i];
}

void sus2de() {
    const int32_t k = current_subplot();
    float a[4];
    for (int i = 0; i < 4; ++i) a[i] = plt1.ustocm.block(k)[i];
    float d[2] = {plt1.us0tocm(1, k), plt1.us0tocm(2, k)};

    // The user offset is carried through the cm-to-device matrix before the device offset is
    // added, and the matrices multiply in the same order, which gives the composition of the two
    // links.
    geometry::mnpxvp(d, plt1.cmtode.v.data(), d, 2, 2);
    d[0] = d[0] + plt1.cm0tode(1, k);
    d[1] = d[1] + plt1.cm0tode(2, k);
    geometry::mnpxmpq(a, plt1.cmtode.v.data(), a, 2, 2, 2);

    if (!all_finite(a, 4) || !all_finite(d, 2)) {
        console::errorhead(kSus2de);
        console::say("user -> device transform not finite");
        console::put(console::io.stdout_unit, "1X,A,1X,I3", "subplot nb =", k);
        console::say("===> PREVIOUS TRANSFORM KEPT");
        console::errortail00();
        return;
    }
    plt1.us0tode(1, k) = d[0];
    plt1.us0tode(2, k) = d[1];
    for (int i = 0; i < 4; ++i) plt1.ustode.block(k)[i] = a[i];
}

}  // namespace plot
