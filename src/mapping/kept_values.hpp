// Values that the set-ups keep between calls and that no other routine
// reads: the ellipsoid number of sellipsoid and the centre of soblique.
#pragma once

#include <cstdint>

namespace mapping {

struct KeptSetupValues {
    int32_t ellipsoid_number = 0;  // 1 to 9 once an ellipsoid was set
    float oblique_lon = 0.0f;      // centre of the oblique projections, radians
    float oblique_lat = 0.0f;
};

extern KeptSetupValues kept;

}  // namespace mapping
