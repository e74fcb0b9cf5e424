// Temporary stand-in: the forward projection (identity) until the projection
// subsystem lands.
#pragma once
#include <cstdint>
namespace mapping {
void projlln(float* x, float* y, float* lon, float* lat, int32_t n);
}
