// Lines and boxes shared by the menus and boxes of the set-up routines (the
// attribute setters, the colour table, curves, map layers, stereonets).
// Every line goes to the standard output unit and begins with one blank.
#pragma once

#include <cstdint>
#include <string_view>

#include "console/boxes.hpp"

namespace plot::setter_lines {

// A row of 43 "-".
void dashes43();

// " text" followed by a real, F8.3, after one blank (and a unit word after
// one further blank when given).
void text_real(std::string_view text, float value, std::string_view unit = {});

// " text" followed by an integer right-aligned in `width` columns after one
// blank.
void text_int(std::string_view text, int64_t value, int width = 6);

// " text" followed by a text at its full length after one blank.
void text_text(std::string_view text, std::string_view value);

// " text" followed by a logical, L1 (T or F), after one blank.
void text_logical(std::string_view text, bool value);

// The warning box of a mode the setter does not accept: "inter =" and the
// mode in `width` columns, the accepted range when it is given, then
// "===> NO ACTION".
void wrong_mode(const console::RoutineId& id, int32_t inter, int width, std::string_view range);

// The warning box of a propagate mode (6 or 7) with no plot open.
void closed_plot(const console::RoutineId& id);

}  // namespace plot::setter_lines
