// Command modules that are not part of this build yet: each does nothing,
// silently, so that the main program already calls them where it must.
#pragma once

#include <cstdint>

#include "console/text.hpp"

namespace app::pending {

// Seismotectonic plots: the map command.
void mapseis4(float* xd, float* yd, const float* rlong, const float* rlat, const float* depth,
              const console::Text<10>* date1, const console::Text<10>* time1, const float* azd1,
              const float* dipd1, const float* rakd1, int32_t n, int32_t dimension, int32_t slot, bool sish,
              int32_t subplot, int32_t inter);

}  // namespace app::pending
