/*
 * Keeps the program's single console record and writes formatted lines through it. put turns a
 * layout and its arguments into one line in put_line's kept buffer and passes it to write_line;
 * say and say_err are one-field shorthands for the standard and error output units. Until initsio2
 * runs, all four units hold 0 from the record's defaults. initsio2 then sets the units, the output
 * levels and the pause, prints its banner and, for flag 0, lists every setting through writesio.
 */
#include "console/iocom.hpp"

#include <string>

#include "console/boxes.hpp"

namespace console {

iocom io;

namespace {
constexpr RoutineId kInitsio2{"initsio2   ", " 4.0", "2012-04-25"};
constexpr RoutineId kWritesio{"writesio   ", " 1.1", "2019-09-20"};
}  // namespace

void put_line(int32_t unit, const Format& layout, std::span<const FArg> args) {
    // One buffer kept from line to line: building a line and writing it
    // write no other line (a failed write is only marked on its unit), so
    // the buffer is never in use twice.
    static std::string line;
    line.clear();
    layout.append(line, args);
    write_line(unit, line);
}

void say(std::string_view text) { put(io.stdout_unit, "1X,A", text); }
void say_err(std::string_view text) { put(io.errout_unit, "1X,A", text); }

void initsio2(int32_t flag) {
    // Input and error input share unit 5, and output and error output share unit 6, so prompts,
    // answers, boxes and messages all meet on two units until something changes them.
    io.stdin_unit = 5;
    io.stdout_unit = 6;
    io.errin_unit = 5;
    io.errout_unit = 6;
    io.plot_open = false;
    io.cmdfile_open = false;
    io.lwito(1) = true;
    io.lwito(2) = true;
    io.lwito(3) = false;
    io.pause_on = true;
    submenuhead(kInitsio2);
    put(io.stdout_unit, "1X,A25", "INITIALIZING INPUT/OUTPUT");
    if (flag == 0) writesio(io.stdout_unit);
}

void writesio(int32_t unit) {
    submenuhead(kWritesio);
    put(unit, "1X,A20", "INPUT/OUTPUT SET UP:");
    put(unit, "1X,A29,1X,I2", "standard  input unit        =", io.stdin_unit);
    put(unit, "1X,A29,1X,I2", "standard output unit        =", io.stdout_unit);
    put(unit, "1X,A29,1X,I2", "error     input unit        =", io.errin_unit);
    put(unit, "1X,A29,1X,I2", "error    output unit        =", io.errout_unit);
    put(unit, "1X,A29,1X,L2", "minimum output enabled      :", io.lwito(1));
    put(unit, "1X,A29,1X,L2", "more    output enabled      :", io.lwito(2));
    put(unit, "1X,A29,1X,L2", "maximum output enabled      :", io.lwito(3));
    put(unit, "1X,A29,1X,L2", "command file open status    :", io.cmdfile_open);
    put(unit, "1X,A29,1X,L2", "plot    file open status    :", io.plot_open);
    put(unit, "1X,A29,1X,L2", "pause after warning or error:", io.pause_on);
    menutail();
}

}  // namespace console
