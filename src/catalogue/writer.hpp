// The catalogue writer: its menu, and the writing of the whole event store to
// an output slot of the file table as dek or ndk records (the format the
// events were read in) or as the dek or ndk table, and the extracted data
// listing on the console.
#pragma once

#include <cstdint>

#include "console/boxes.hpp"

namespace catalogue {

inline constexpr console::RoutineId gcmtwrite1_id{"gcmtwrite  ", " 2.3", "2017-07-21"};

// k: the output slot of the file table to write through (1 or 2). inter: the
// mode that every command module takes last; the writer always shows its
// menu. Returns when the user leaves the menu with 99; slot k is then closed.
void gcmtwrite1(const int32_t& k, const int32_t& inter);

}  // namespace catalogue
