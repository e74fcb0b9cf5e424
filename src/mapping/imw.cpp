// The modified polyconic projection of the International Map of the World
// (Lallemand), on the ellipsoid.
//
// A sheet lies between two parallels. Each sheet parallel is a circle centred
// on the central meridian, of radius N cot lat, on which the meridian dlon
// lies at the angle dlon sin lat from the central meridian; the frame of the
// second sheet parallel is moved along the central meridian by dy00 so that
// the true-scale meridian keeps its true length between the two. Every
// meridian is the straight line through its two points on the sheet
// parallels; every other parallel is the circle of radius N cot lat through
// the point of the true-scale meridian that divides it in proportion to the
// meridian distance. The ordinate grows from the first sheet parallel to the
// second.
#include <algorithm>
#include <cmath>

#include "geometry/angles.hpp"
#include "mapping/ellipsoid_support.hpp"
#include "mapping/formula_loop.hpp"
#include "mapping/formulas.hpp"
#include "mapping/projection.hpp"

namespace mapping {

namespace {

// A latitude closer to the equator than this is the equator: the radius of
// its parallel's circle would overflow when squared.
constexpr float equator_band = 1.0e-10f;

// The meridian dlam on a sheet parallel of radius r and sine s, in that
// parallel's own frame: (r sin(dlam s), r (1 - cos(dlam s))), the second as
// 2 r sin^2(dlam s / 2), which keeps its digits for the small angles of a
// sheet. On the equator (s = 0) the parallel is the line through (dlam, 0).
void on_sheet_parallel(float r, float s, float dlam, float& xk, float& yk) {
    const float angle = dlam * s;
    const float half_sin = std::sin(0.5f * angle);
    xk = s == 0.0f ? dlam : r * std::sin(angle);
    yk = r * (2.0f * half_sin * half_sin);
}

// r - g sqrt(r^2 - v2), the distance along the central meridian from the
// centre of a circle of radius |r| (r signed as the latitude, g = +1 or -1)
// to its chord at the squared half-width v2 <= r^2. Near the equator |r|
// runs to millions: when g has the sign of r the difference is taken as
// g v2 / (|r| + sqrt(r^2 - v2)), which subtracts nothing.
float chord_offset(float r, float g, float v2) {
    const float root = std::sqrt(r * r - v2);
    if (g * r > 0.0f) return g * v2 / (std::fabs(r) + root);
    return r - g * root;
}

}  // namespace

bool imw_sheet_is_flat() {
    const MeridianSeries meridian;
    return meridian(llp.p(3)) == meridian(llp.p(4));
}

// Sheet constants from the central meridian (slot 1), the true-scale meridian
// (slot 2) and the sheet parallels (slots 3 and 4). A flat sheet (both
// parallels at one meridian distance) has no constants: the record is left
// as it is (the projection menu refuses such a sheet).
void simwpoly2() {
    const float pi2_lo = geometry::angles_lo.pi2();
    const float e2 = ellip.e(4);
    const MeridianSeries meridian;
    const float m1 = meridian(llp.p(3));
    const float m2 = meridian(llp.p(4));
    const float dm = m2 - m1;
    if (dm == 0.0f) return;

    imw.lat00(1) = llp.p(3);
    imw.lat00(2) = llp.p(4);
    const float dlam2 = llp.p(2) - llp.p(1);
    float xk[2];
    float yk[2];
    for (int k = 1; k <= 2; ++k) {
        const float phik = imw.lat00(k);
        if (phik == 0.0f) {
            xk[k - 1] = dlam2;
            yk[k - 1] = 0.0f;
        } else if (phik > pi2_lo) {
            imw.r00(k) = 0.0f;
            xk[k - 1] = 0.0f;
            yk[k - 1] = 0.0f;
        } else {
            const float s = std::sin(phik);
            imw.r00(k) = 1.0f / (std::tan(phik) * std::sqrt(1.0f - e2 * s * s));
            on_sheet_parallel(imw.r00(k), s, dlam2, xk[k - 1], yk[k - 1]);
        }
    }
    const float dx = xk[1] - xk[0];
    float s = dm * dm - dx * dx;
    if (s < 0.0f) s = 0.0f;
    s = std::sqrt(s) + yk[0];
    imw.dy00 = s - yk[1];
    imw.ay00 = (yk[0] * m2 - m1 * s) / dm;
    imw.by00 = (s - yk[0]) / dm;
    imw.ax00 = (xk[0] * m2 - m1 * xk[1]) / dm;
    imw.bx00 = dx / dm;
}

// A point is where its meridian's line meets its parallel's circle. The
// circle of a parallel near the equator has a radius of millions, and the
// ordinates of the circle's lowest point and of the meeting point differ
// from the centre's by nearly that radius: both are taken as the centre's
// small distance from a chord (chord_offset), and the meeting point's
// abscissa from the root of its quadratic that subtracts nothing. The
// equator itself is the limit of its neighbours: the straight line through
// the true-scale meridian's point, at the ordinate ay00.
void imwpoly2(float* x, float* y, const float* lon, const float* lat, int32_t n) {
    const float pi2_lo = geometry::angles_lo.pi2();
    const float e2 = ellip.e(4);
    const MeridianSeries meridian;
    const float lon0 = llp.p(1);
    const forimwpoly c = imw;
    const float s1 = std::sin(c.lat00(1));
    const float s2 = std::sin(c.lat00(2));
    project_points(x, y, lon, lat, n, [&](float lam, float phi, float& xx, float& yy) {
        const float dlam = lam - lon0;
        // The meridian's points on the two sheet parallels, and its line:
        // the change of abscissa per unit of ordinate.
        float xc1, yc1, xc2, yc2;
        on_sheet_parallel(c.r00(1), s1, dlam, xc1, yc1);
        on_sheet_parallel(c.r00(2), s2, dlam, xc2, yc2);
        const float t = (xc2 - xc1) / (yc2 + c.dy00 - yc1);
        // The true-scale meridian's point of this parallel.
        const float sin_phi = std::sin(phi);
        const float cos_phi = std::cos(phi);
        const float mphi = meridian(phi, sin_phi, cos_phi);
        const float xt = c.ax00 + c.bx00 * mphi;
        const float yt = c.ay00 + c.by00 * mphi;
        if (std::fabs(phi) < equator_band) {
            xx = xc1 + t * (yt - yc1);
            yy = yt;
        } else {
            // The parallel's circle: radius r, lowest (or, south of the
            // equator, highest) point (0, y0c), centre (0, y0c + r).
            float r = 0.0f;
            if (!(phi > pi2_lo)) {
                // N cot lat = 1 / (tan lat sqrt(1 - e^2 sin^2 lat)).
                const float tan_phi = sin_phi / cos_phi;
                r = 1.0f / (tan_phi * std::sqrt(1.0f - e2 * sin_phi * sin_phi));
            }
            const float g = phi >= 0.0f ? 1.0f : -1.0f;
            const float r2 = r * r;
            const float xt2 = xt * xt;
            const float y0c = r2 >= xt2 ? yt - chord_offset(r, g, xt2) : yt - r;
            // The meridian line's abscissa at the circle's near side y0c,
            // at its centre y0c + r (u) and at its far side y0c + 2r.
            const float near = xc1 + t * (y0c - yc1);
            const float u = near + t * r;
            const float far = near + 2.0f * t * r;
            const float tt = 1.0f + t * t;
            // D = (1 + t^2) r^2 - u^2; X = (u - g t sqrt D) / (1 + t^2),
            // taken as near far / (u + g t sqrt D) when the plain form
            // subtracts.
            const float d = r2 - near * far;
            if (d >= 0.0f) {
                const float gt_root = g * t * std::sqrt(d);
                xx = u * gt_root > 0.0f ? near * far / (u + gt_root) : (u - gt_root) / tt;
            } else {
                xx = u / tt;
            }
            const float xx2 = xx * xx;
            yy = r2 - xx2 >= 0.0f ? y0c + chord_offset(r, g, xx2) : r + y0c;
        }
        // A meridian line parallel to the sheet parallels (only far outside
        // any sheet) meets the circle nowhere: its point on the first sheet
        // parallel stands in for it.
        if (!(std::isfinite(xx) && std::isfinite(yy))) {
            xx = xc1;
            yy = yc1;
        }
    });
}

}  // namespace mapping
