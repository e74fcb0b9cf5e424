/*
 * Prints the exit line and foot shared by the curve set-up menus and reads the command; each menu
 * prints its own lines, calls exit_and_tail, then menu_choice.
 */
#include "curves/menu_lines.hpp"

#include "console/boxes.hpp"
#include "console/iocom.hpp"
#include "console/prompts.hpp"
#include "plot/setter_lines.hpp"

namespace curves::menu_lines {

void exit_and_tail() {
    plot::setter_lines::dashes43();
    console::say("EXIT ..........................99");
    console::menutail();
}

int32_t menu_choice() {
    int32_t choice = 99;
    int32_t ierr = 0;
    console::inintegdef(choice, "your choice", choice, ierr);
    return choice;
}

}  // namespace curves::menu_lines
