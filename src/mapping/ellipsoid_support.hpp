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
};

}  // namespace mapping
