// What the map layers use of the curves and projection subsystems: the
// shared curve buffers and running point, and the forward projection.
#pragma once

#include "mapping/projection.hpp"
#include "curves/running_point.hpp"

namespace mapping {

// The shared curve buffers and running point, by their record names.
inline curves::cc2dbuff& cc2() { return curves::cc2d; }
inline curves::cc3dbuff& cc3() { return curves::cc3d; }
inline curves::ptblock& ptb() { return curves::ptblk; }

}  // namespace mapping
