// Stand-in for the line-file set-up of the map layers, which is built
// elsewhere: the projection menu's initialisation calls it to give the
// line-file settings their defaults. Removed when the map layers land.
#pragma once

#include <cstdint>

namespace mapping::pending {

// Does nothing.
void contours1(float& lonmin, float& lonmax, float& latmin, float& latmax, int32_t inter);

}  // namespace mapping::pending
