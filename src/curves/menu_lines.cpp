#include "curves/menu_lines.hpp"

#include "console/boxes.hpp"
#include "console/iocom.hpp"
#include "console/prompts.hpp"
#include "plot/setter_lines.hpp"

namespace curves::menu_lines {

using console::io;
using console::put;

void label_i4(std::string_view label, int64_t value) { put(io.stdout_unit, "1X,A,1X,I4", label, value); }
void label_i6(std::string_view label, int64_t value) { put(io.stdout_unit, "1X,A,1X,I6", label, value); }
void label_i7(std::string_view label, int64_t value) { put(io.stdout_unit, "1X,A,1X,I7", label, value); }
void label_f83(std::string_view label, float value) { put(io.stdout_unit, "1X,A,1X,F8.3", label, value); }
void label_text(std::string_view label, std::string_view value) { put(io.stdout_unit, "1X,A,1X,A", label, value); }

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
