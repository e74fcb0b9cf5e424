/*
 * Switches the standard input between the keyboard, unit 5, and a command file. beginaltsi opens
 * the file through opef2, then points io.stdin_unit at it, sets io.cmdfile_open, turns level 2
 * output off and keeps the name. endaltsi closes the unit and undoes each of these steps. altsio
 * is the menu that calls both functions, and command_file_ended ends the replay using the kept
 * name.
 */
#include "console/cmdfile.hpp"

#include <string>

#include "console/boxes.hpp"
#include "console/files.hpp"
#include "console/input.hpp"
#include "console/iocom.hpp"
#include "console/prompts.hpp"
#include "console/stop.hpp"
#include "console/units.hpp"

namespace console {

namespace {
constexpr RoutineId kAltsio{"altsio     ", " 1.6", "2019-09-20"};
constexpr RoutineId kBeginaltsi{"beginaltsi ", " 3.1", "2015-02-19"};
constexpr RoutineId kEndaltsi{"endaltsi   ", " 3.1", "2015-02-19"};

// The name of the command file being replayed, for the hand-back at its end.
std::string g_active_name;
}  // namespace

void altsio(int32_t unit, TextRef name, int32_t& choice, int32_t flag) {
    while (true) {
        submenuhead(kAltsio);
        const int32_t u = io.stdout_unit;
        put(u, "1X,A", std::string(43, '-'));
        put(u, "1X,A", "ALTERNATE STANDARD INPUT");
        put(u, "1X,A", std::string(43, '-'));
        put(u, "1X,A", "START COMMAND FILE ..................5001");
        put(u, "1X,A", "EXIT COMMAND FILE AND CONTINUE.......5002");
        put(u, "1X,A", "EXIT COMMAND FILE AND QUIT ..........5003");
        put(u, "1X,A", "EXIT THIS SUBROUTINE ..................99");
        menutail();
        // 99 is both the preset answer and the default offered to inintegdef, so accepting the
        // default leaves the menu.
        choice = 99;
        int32_t ierr = 0;
        inintegdef(choice, Text<25>("your choice"), choice, ierr);
        if (choice == 5001) {
            beginaltsi(unit, name, flag);
            return;
        }
        if (choice == 5002 || choice == 5003) {
            endaltsi(unit, name, flag);
            if (choice == 5003) choice = 9999;
            return;
        }
        if (choice == 99) return;
        // Any other answer shows the menu again, except when flag is 1: then an error box opens
        // and stop_run is called.
        if (flag == 1) {
            errorhead(kAltsio);
            put(u, "1X,A21,1X,I6", "Unknown answer irep =", choice);
            put(u, "1X,A", "===> STOPPING EXECUTION");
            errortail00();
            stop_run();
        }
    }
}

void beginaltsi(int32_t unit, TextRef name, int32_t flag) {
    if (io.cmdfile_open) {
        warninghead(kBeginaltsi);
        say("COMMAND FILE ALREADY OPEN");
        say("==> NO ACTION");
        warningtail00();
        return;
    }
    if (io.lwito(1)) submenuhead(kBeginaltsi);
    // opef2 returns only once the file is open; with a nonzero flag, a failed open calls stop_run
    // instead of asking again. It runs before stdin_unit is switched, so any name it asks for is
    // still read from the current input.
    opef2(name, Text<25>("alternate standard input"), unit, "old", flag);
    // Each answer line is read whole, so that a line without end is refused
    // once, as a line, and ends the command file.
    pass_over_cut_lines_at_once(unit);
    io.stdin_unit = unit;
    io.cmdfile_open = true;
    io.lwito(2) = false;
    g_active_name = std::string(name.view());
    if (io.lwito(1)) {
        say("Standard input redirected from");
        put(io.stdout_unit, "1X,A,1X,A", "   Command file:", trimmed(name.view()));
        say("Response to error or warning");
        say("   remains from keyboard");
        say("Level 2 standard output disabled");
        menutail();
    }
}

// The flag is unused. The unit passed in is the one closed, and the standard input always goes
// back to unit 5.
void endaltsi(int32_t unit, std::string_view name, int32_t) {
    if (!io.cmdfile_open) {
        warninghead(kEndaltsi);
        say("NO OPEN COMMAND FILE");
        say("==> NO ACTION");
        warningtail00();
        return;
    }
    if (io.lwito(1)) submenuhead(kEndaltsi);
    close_unit(unit);
    io.stdin_unit = 5;
    io.cmdfile_open = false;
    io.lwito(2) = true;
    if (io.lwito(1)) {
        put(io.stdout_unit, "1X,A,1X,A,1X,A", "Command file", trimmed(name), "closed");
        say("Standard input redirected from keyboard");
        say("Level 2 standard output enabled");
    }
}

// While a command file is open, io.stdin_unit is its unit; when none is open, endaltsi only prints
// its warning.
void command_file_ended() {
    const std::string name = g_active_name;
    endaltsi(io.stdin_unit, name, 0);
}

}  // namespace console
