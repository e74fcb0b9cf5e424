// Cylindrical projections of the sphere: Mercator, Lambert's cylindrical
// equal-area and the transverse Mercator.
#include <cmath>

#include "geometry/angles.hpp"
#include "mapping/formula_loop.hpp"
#include "mapping/formulas.hpp"
#include "mapping/projection.hpp"

namespace mapping {

// X = lon; Y = ln tan(pi/4 + lat/2). The poles (and latitudes beyond them)
// have no finite image: Y = +-1e20.
void mersphe2(float* x, float* y, const float* lon, const float* lat, int32_t n) {
    const float pi2 = geometry::angles.pi2();
    project_points(x, y, lon, lat, n, [=](float lam, float phi, float& xx, float& yy) {
        xx = lam;
        yy = std::fabs(phi) < pi2 ? isometric_latitude(std::sin(phi), std::cos(phi)) : infinite_like(phi);
    });
}

// X = lon; Y = sin lat.
void lcnesphe2(float* x, float* y, const float* lon, const float* lat, int32_t n) {
    project_points(x, y, lon, lat, n, [](float lam, float phi, float& xx, float& yy) {
        xx = lam;
        yy = std::sin(phi);
    });
}

// Transverse Mercator with scale 1 on the central meridian. The hemisphere
// beyond 90 degrees from the central meridian is drawn above the near one:
// Y runs from -pi/2 (south pole, near side) through pi/2 (north pole) to
// 3pi/2 (south pole, far side). The two points of the equator at 90 degrees
// from the central meridian are at X = +-1e20.
void tm2(float* x, float* y, const float* lon, const float* lat, int32_t n) {
    const float pi2 = geometry::angles.pi2();
    const float pi = geometry::angles.pi();
    const float pi32 = geometry::angles.pi32();
    const float pi2_lo = geometry::angles_lo.pi2();  // pi/2 - 1e-5
    const float pi2_hi = geometry::angles_hi.pi2();  // pi/2 + 1e-5
    const float lon0 = llp.p(1);
    project_points(x, y, lon, lat, n, [=](float lam, float phi, float& xx, float& yy) {
        const float dlam = lam - lon0;
        const float cos_phi = std::cos(phi);
        const float cos_dlam = std::cos(dlam);
        const float b = std::sin(dlam) * cos_phi;
        xx = std::fabs(b) < 1.0f ? 0.5f * std::log((1.0f + b) / (1.0f - b)) : infinite_like(b);

        // arctan(tan lat / cos dlon), the tangent taken as sin lat / cos lat
        // from the pair that the abscissa needs.
        const auto arctan_ratio = [&] { return std::atan(std::sin(phi) / (cos_phi * cos_dlam)); };
        const float adlam = std::fabs(dlam);
        const bool inner = std::fabs(phi) < pi2_lo;
        if (adlam < pi2_lo) {
            if (inner) yy = arctan_ratio();
            else yy = phi > 0.0f ? pi2 : -pi2;
        } else if (adlam > pi2_hi) {
            if (inner) yy = arctan_ratio() + pi;
            else yy = phi > 0.0f ? pi2 : pi32;
        } else {
            yy = phi == 0.0f ? 0.0f : (phi > 0.0f ? pi2 : -pi2);
        }
    });
}

}  // namespace mapping
