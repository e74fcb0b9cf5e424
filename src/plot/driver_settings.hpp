// The settings file of a plot driver: its settings line followed by a blank
// line, in the working directory.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "console/boxes.hpp"
#include "console/format.hpp"

namespace plot {

// Reads the settings line of the file on the unit, only the columns of its
// layout (the file is closed after them, whatever follows). False when the
// file is missing or the line cannot be read.
bool read_settings_line(int32_t unit, std::string_view file, const console::Format& layout, std::string& line);

// Writes the file on the unit (created or replaced). False, after an error
// box headed by `routine`, when it could not be written in full.
bool write_settings_file(int32_t unit, std::string_view file, std::string_view line,
                         const console::RoutineId& routine);

}  // namespace plot
