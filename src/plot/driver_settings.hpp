// The settings file of a plot driver: its settings line followed by a blank
// line, in the working directory.
#pragma once

#include <cstdint>
#include <string_view>

#include "console/boxes.hpp"

namespace plot {

// Writes the file on the unit (created or replaced). False, after an error
// box headed by `routine`, when it could not be written in full.
bool write_settings_file(int32_t unit, std::string_view file, std::string_view line,
                         const console::RoutineId& routine);

}  // namespace plot
