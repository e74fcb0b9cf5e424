// The extracted data listing: date, latitude, longitude and region of every
// stored event, in a framed table.
#pragma once

#include <cstdint>

#include "console/boxes.hpp"

namespace catalogue {

// Heads the listing with the main menu head (main_head) or a submenu head,
// under the caller's identity; command is the number its warning box shows.
void extracted_listing(const console::RoutineId& id, bool main_head, int32_t command);

}  // namespace catalogue
