// Lines shared by the menus and boxes of the curve set-ups. Every line goes
// to the standard output unit and begins with one blank.
#pragma once

#include <cstdint>
#include <string_view>

namespace curves::menu_lines {

// A label followed, after one blank, by an integer in 4, 6 or 7 columns, a
// real in F8.3 or a text at its full length.
void label_i4(std::string_view label, int64_t value);
void label_i6(std::string_view label, int64_t value);
void label_i7(std::string_view label, int64_t value);
void label_f83(std::string_view label, float value);
void label_text(std::string_view label, std::string_view value);

// Dashes, the exit line "EXIT ....99" and the foot of the menu.
void exit_and_tail();

// The menu command, asked with "your choice" and the default 99 (exit).
int32_t menu_choice();

}  // namespace curves::menu_lines
