// Temporary stand-in: the forward projection (identity) until the projection
// subsystem lands.
#pragma once
#include <cmath>
#include <cstdint>
namespace mapping {
void projlln(float* x, float* y, const float* lon, const float* lat, int32_t n);
inline bool is_infinite_point(float x, float y) { return !(std::fabs(x) < 1.0e19f && std::fabs(y) < 1.0e19f); }
}
