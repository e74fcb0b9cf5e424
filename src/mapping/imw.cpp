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
            const float angle = dlam2 * s;
            xk[k - 1] = imw.r00(k) * std::sin(angle);
            yk[k - 1] = imw.r00(k) * (1.0f - std::cos(angle));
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
        xx = dlam;
        yy = 0.0f;
        if (std::fabs(phi) >= equator_band) {
            // The true-scale meridian's point of this parallel.
            const float sin_phi = std::sin(phi);
            const float cos_phi = std::cos(phi);
            const float mphi = meridian(phi, sin_phi, cos_phi);
            const float xt = c.ax00 + c.bx00 * mphi;
            const float yt = c.ay00 + c.by00 * mphi;
            // The parallel's circle: radius r, centre (0, y0c + r).
            float r = 0.0f;
            if (!(phi > pi2_lo)) {
                // N cot lat = 1 / (tan lat sqrt(1 - e^2 sin^2 lat)).
                const float tan_phi = sin_phi / cos_phi;
                r = 1.0f / (tan_phi * std::sqrt(1.0f - e2 * sin_phi * sin_phi));
            }
            const float g = phi >= 0.0f ? 1.0f : -1.0f;
            const float r2 = r * r;
            float y0c = yt - r;
            if (r2 >= xt * xt) y0c = yt - r + g * std::sqrt(r2 - xt * xt);
            // The meridian's points on the two sheet parallels.
            const float xc1 = c.lat00(1) != 0.0f ? c.r00(1) * std::sin(dlam * s1) : dlam;
            const float yc1 = c.r00(1) * (1.0f - std::cos(dlam * s1));
            const float xc2 = c.lat00(2) != 0.0f ? c.r00(2) * std::sin(dlam * s2) : dlam;
            const float yc2 = c.r00(2) * (1.0f - std::cos(dlam * s2));
            // The meridian line: its change of abscissa per unit of ordinate
            // and its abscissa at the ordinate of the circle's centre.
            const float rise = yc2 + c.dy00 - yc1;
            const float t = (xc2 - xc1) / rise;
            const float u = xc1 + t * (r + y0c - yc1);
            const float tt = 1.0f + t * t;
            const float d = tt * r2 - u * u;
            xx = d >= 0.0f ? (u - g * t * std::sqrt(d)) / tt : u / tt;
            const float ee = r2 - xx * xx;
            yy = ee >= 0.0f ? r + y0c - g * std::sqrt(ee) : r + y0c;
            // A meridian line parallel to the sheet parallels (only far
            // outside any sheet) meets the circle nowhere: its point on the
            // first sheet parallel stands in for it.
            if (!(std::isfinite(xx) && std::isfinite(yy))) {
                xx = xc1;
                yy = yc1;
            }
        }
    });
}

}  // namespace mapping
