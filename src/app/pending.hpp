// Command modules that are not part of this build yet: each does nothing,
// silently, so that the main program already calls them where it must.
#pragma once

#include <cstdint>

#include "console/text.hpp"

namespace app::pending {

// Seismotectonic plots: stereonet projection, focal mechanisms.
void sspro(int32_t& iproj, int32_t inter);
void fpsbchbll(const float* azd1, const float* dipd1, const float* rakd1, const float* azd2, const float* dipd2,
               const float* rakd2, const console::Text<10>* label0, int32_t dimension, int32_t n, int32_t subplot,
               int32_t degrees, int32_t inter);

}  // namespace app::pending
