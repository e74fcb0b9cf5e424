// Temporary stand-ins (see README).
#include "mapping/pending/projection.hpp"
namespace mapping {
// Leaves every point where it is: x takes each longitude, y each latitude.
void projlln(float* x, float* y, const float* lon, const float* lat, int32_t n) {
    for (int32_t i = 0; i < n; ++i) { x[i] = lon[i]; y[i] = lat[i]; }
}
}
