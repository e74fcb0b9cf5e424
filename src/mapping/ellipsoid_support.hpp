// The meridian distance of the current ellipsoid, shared by lat2disel and
// the ellipsoidal formulas that need it one point at a time.
#pragma once

#include <cmath>

#include "mapping/projection.hpp"

namespace mapping {

// The four series coefficients, slots 8 to 11 of the ellipsoid record.
struct MeridianSeries {
    float c0, c2, c4, c6;

    MeridianSeries() : c0(ellip.e(8)), c2(ellip.e(9)), c4(ellip.e(10)), c6(ellip.e(11)) {}

    // Meridian distance from the equator to lat over the equatorial radius,
    // summed from left to right.
    float operator()(float phi) const {
        return ((c0 * phi + c2 * std::sin(2.0f * phi)) + c4 * std::sin(4.0f * phi)) + c6 * std::sin(6.0f * phi);
    }

    // The same for a formula that has the sine and cosine of lat at hand:
    // sin 2lat, sin 4lat and sin 6lat by the double-angle and addition
    // formulas instead of three sines. Their rounding (a few units of
    // 1e-7) is multiplied by coefficients below 3e-3, so the sum agrees with
    // the one above to a unit of its last place, at a fraction of the cost.
    float operator()(float phi, float sin_phi, float cos_phi) const {
        const float sin2 = 2.0f * sin_phi * cos_phi;
        const float cos2 = (cos_phi - sin_phi) * (cos_phi + sin_phi);
        const float sin4 = 2.0f * sin2 * cos2;
        const float cos4 = (cos2 - sin2) * (cos2 + sin2);
        const float sin6 = sin4 * cos2 + cos4 * sin2;
        return ((c0 * phi + c2 * sin2) + c4 * sin4) + c6 * sin6;
    }
};

}  // namespace mapping
