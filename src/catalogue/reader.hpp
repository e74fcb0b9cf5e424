// The catalogue reader: its menu "READ AND EXTRACT CMT DATA" and the reading
// of dek and ndk files into the event store through the extraction tests.
#pragma once

#include <cstdint>

#include "console/boxes.hpp"

namespace catalogue {

inline constexpr console::RoutineId gcmtreadex1_id{"gcmtreadex1", " 8.1", "2015-11-17"};

// Values the reader keeps between calls.
struct gcmtreadstate {
    int32_t nread = 0;      // events read whole by the last read, retained or not
    bool listall = false;   // one progress line per event read
    bool listsel = false;   // one progress line per retained event
};
extern gcmtreadstate gcmtread;

// k: the input slot of the file table. inter 4 or 5: defaults (store
// emptied, extraction tests reset) and return; any other value: the menu,
// until 99 or the end of a read.
void gcmtreadex1(const int32_t& k, const int32_t& inter);

}  // namespace catalogue
