// The foot and the command question shared by the menus of the curve
// set-ups (their labelled lines are those of plot::setter_lines).
#pragma once

#include <cstdint>

namespace curves::menu_lines {

// Dashes, the exit line "EXIT ....99" and the foot of the menu.
void exit_and_tail();

// The menu command, asked with "your choice" and the default 99 (exit).
int32_t menu_choice();

}  // namespace curves::menu_lines
