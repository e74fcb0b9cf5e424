/*
 * Formats the shared report lines of the set-up routines on the standard output unit. It uses
 * Fortran-style edit descriptors through console::put, and builds the two standard warning boxes
 * from those lines.
 */
#include "plot/setter_lines.hpp"

#include <string>

#include "console/iocom.hpp"

namespace plot::setter_lines {

using console::io;
using console::put;
using console::say;

void dashes43() { say(std::string(43, '-')); }

void text_real(std::string_view text, float value, std::string_view unit) {
    // With no unit word the line ends right after the number, with no trailing blank.
    if (unit.empty()) put(io.stdout_unit, "1X,A,1X,F8.3", text, value);
    else put(io.stdout_unit, "1X,A,1X,F8.3,1X,A", text, value, unit);
}

// The line is built by hand instead of through put, so the integer field can take the width the
// caller asks for.
void text_int(std::string_view text, int64_t value, int width) {
    std::string line(" ");
    line += text;
    line += ' ';
    console::put_i(line, value, width);
    console::write_line(io.stdout_unit, line);
}

void text_text(std::string_view text, std::string_view value) { put(io.stdout_unit, "1X,A,1X,A", text, value); }

void text_logical(std::string_view text, bool value) { put(io.stdout_unit, "1X,A,1X,L1", text, value); }

// An empty range leaves out the range line; ssymbolsize relies on this.
void wrong_mode(const console::RoutineId& id, int32_t inter, int width, std::string_view range) {
    console::warninghead(id);
    text_int("inter =", inter, width);
    if (!range.empty()) say(range);
    say("===> NO ACTION");
    console::warningtail00();
}

void closed_plot(const console::RoutineId& id) {
    console::warninghead(id);
    say("TRYING TO PROPAGATE PLOT ATTRIBUTE");
    say(" WITH CLOSED PLOT FILE");
    say("===> NO ACTION");
    console::warningtail00();
}

}  // namespace plot::setter_lines
