/*
 * Drives the curve parameter screen. scall picks the mode and then does one of three things: it
 * runs every set-up routine in its default mode (initialise), prints a listing, or loops over a
 * menu whose command numbers dispatch to the fixed-parameter, level and running-point routines.
 * The values shown are read straight from the shared blocks pfixblk, plevblk and ptblk, while a
 * Work value carries the arguments those routines fill and store back. The listing and the menu
 * print the same rows through fixed_lines and running_point_lines, which choose between
 * colon-ended and command-numbered labels.
 */
#include "curves/curve_menu.hpp"

#include "console/boxes.hpp"
#include "console/iocom.hpp"
#include "console/prompts.hpp"
#include "curves/fixed.hpp"
#include "curves/level.hpp"
#include "curves/menu_lines.hpp"
#include "curves/running_point.hpp"
#include "plot/setter_lines.hpp"

namespace curves {

namespace {

using console::io;
using console::put;
using console::say;
using plot::setter_lines::dashes43;

constexpr console::RoutineId kScall{"scall      ", " 7.1", "2015-11-16"};

using plot::setter_lines::text_int;
using plot::setter_lines::text_real;
using plot::setter_lines::text_text;

// The working values handed to the set-up routines, which fill or replace
// them and store what they end with.
struct Work {
    console::Text<10> name10;
    console::Text<35> text35;
    // Passed by reference to scparfix1 and sclevel2; before sclevel2 it holds 1 for command 200
    // and 2 for command 210.
    int32_t type = 0;
    int32_t index = 0;
    int32_t count = 0;
    int32_t integer = 0;
    float real = 0.0f;
    float level_i = 0.0f, level_f = 0.0f, level_d = 0.0f;
    int32_t nlev = 0;
    int32_t np = 0;
    float pti = 0.0f, ptf = 0.0f, ptd = 0.0f;
};

// The table of the fixed parameters in use; the last number of each row is
// the menu command that edits it.
void fixed_table() {
    // Header row; each following row ends in the slot number k, which is also the menu command
    // that opens that slot.
    put(io.stdout_unit, "1X,A4,7X,A5,5X,A4,3X,A5", "name", "value", "type", "index");
    for (int32_t k = 1; k <= pfixblk.nparfix; ++k)
        put(io.stdout_unit, "1X,A10,1X,A9,2X,I1,1X,'.......',I2", pfixblk.pfixname(k), pfixblk.pfixvalue(k),
            pfixblk.ipfixtype(k), k);
}

// Every curve parameter set to its defaults by its own set-up routine.
void initialise(Work& w, int32_t inter) {
    console::submenuhead(kScall);
    say("INITIALIZING CURVES PARAMETERS");
    // Mode 1 (odd, no menu, the caller's value) first makes four slots in use, so that scparfix1
    // accepts every index 1..4 below instead of refusing them while nparfix is 0.
    w.count = kMaxFixedParameters;
    scparfixnb(w.count, 1);
    for (int32_t k = 1; k <= kMaxFixedParameters; ++k) {
        w.index = k;
        w.type = k;
        // In modes 4 and 5 scparfix1 replaces the name, type and real with its own defaults, and
        // in mode 4 it shows each slot's menu in turn.
        scparfix1(w.name10, w.type, w.real, w.integer, w.text35, w.index, inter);
    }
    // The count then goes through its own default: modes 4 and 5 reset it to 0 and mode 4 lets the
    // user pick it, so the slots filled above stay stored but out of use until the count covers
    // them.
    scparfixnb(w.count, inter);
    // Type 2 is the one that command 210 passes in the menu.
    w.type = 2;
    sclevel2(w.level_i, w.level_f, w.level_d, w.nlev, w.type, w.text35, inter);
    scptnam(w.name10, inter);
    scptnp(w.np, inter);
    scptif(w.pti, w.ptf, inter);
    scptd(w.ptd, inter);
}

// A label of the listing (ending in a colon) or of the menu (ending in the
// command number).
struct Label {
    std::string_view listing;
    std::string_view menu;
};

// The fixed parameters: their count and table.
void fixed_lines(bool listing) {
    // pick returns the colon-ended label for the listing and the command-numbered one for the
    // menu.
    auto pick = [&](const Label& l) { return listing ? l.listing : l.menu; };
    say("         1 - FIXED PARAMETERS");
    text_int(pick({"max nb of fixed params    :", "max nb of fixed params .........."}), kMaxFixedParameters);
    // Command 100 edits this count; the row shows the stored nparfix.
    text_int(pick({"current nb of fixed params:", "current nb of fixed params ...100"}), pfixblk.nparfix);
    say("current fixed parameters:");
    fixed_table();
    dashes43();
}

// The running point.
void running_point_lines(bool listing) {
    auto pick = [&](const Label& l) { return listing ? l.listing : l.menu; };
    say("         3 - RUNNING POINT PARAMETERS");
    text_int(pick({"max nb of points .........:", "max nb of points ................"}), kCurveBufferSize);
    // These rows show the stored running point in ptblk, not the Work copy.
    text_int(pick({"nb of points to draw .....:", "nb of points to draw .........300"}), ptblk.np);
    text_real(pick({"nb of segments to draw ...:", "nb of segments to draw .......300"}), ptblk.rnseg);
    text_real(pick({"initial value ............:", "initial value ................310"}), ptblk.pti);
    text_real(pick({"final   value ............:", "final   value ................310"}), ptblk.ptf);
    text_real(pick({"increment ................:", "increment ....................320"}), ptblk.ptd);
    text_text(pick({"name .....................:", "name .........................330"}), ptblk.ptname);
}

// Every curve parameter without command numbers.
void list() {
    console::submenuhead(kScall);
    dashes43();
    say("                 CURVES");
    fixed_lines(true);
    say("         2 - LEVEL PARAMETERS");
    text_text("level name ...............:", plevblk.plevname);
    text_real("level initial value ......:", plevblk.plevi);
    text_real("level final   value ......:", plevblk.plevf);
    text_real("level increment ..........:", plevblk.plevd);
    // The single level is shown as the level's initial value plevi, as in the menu.
    text_real("single level value .......:", plevblk.plevi);
    text_int("nb of level curves .......:", plevblk.nlev);
    dashes43();
    running_point_lines(true);
    console::menutail();
}

void show_menu() {
    console::submenuhead(kScall);
    dashes43();
    say("           CURVES PARAMETERS");
    dashes43();
    fixed_lines(false);
    say("         2 - LEVEL PARAMETERS");
    // Commands 200 and 210 both call sclevel2, with type 1 and 2 respectively.
    text_int("nb of level curves ...........200", plevblk.nlev);
    text_real("level initial value ..........210", plevblk.plevi);
    text_real("level final   value ..........210", plevblk.plevf);
    text_real("level increment ..............210", plevblk.plevd);
    text_real("single level value ...........210", plevblk.plevi);
    text_text("level name ...................210", plevblk.plevname);
    dashes43();
    running_point_lines(false);
    menu_lines::exit_and_tail();
}

void menu(Work& w) {
    while (true) {
        show_menu();
        const int32_t choice = menu_lines::menu_choice();
        // 99 leaves; otherwise the screen is drawn again after every command, so each row reflects
        // what the routine just stored.
        if (choice == 99) return;
        // Slot commands are tested before the switch: choices 1..nparfix open that slot in mode 2
        // (stored values, with its menu). With a count of 2, choices 3 and 4 fall to the default
        // and do nothing.
        if (choice >= 1 && choice <= pfixblk.nparfix) {
            w.index = choice;
            scparfix1(w.name10, w.type, w.real, w.integer, w.text35, w.index, 2);
            continue;
        }
        switch (choice) {
        case 100: scparfixnb(w.count, 2); break;
        case 200:
        case 210:
            w.type = choice == 200 ? 1 : 2;
            sclevel2(w.level_i, w.level_f, w.level_d, w.nlev, w.type, w.text35, 2);
            break;
        case 300: scptnp(w.np, 2); break;
        case 310: scptif(w.pti, w.ptf, 2); break;
        case 320: scptd(w.ptd, 2); break;
        case 330: scptnam(w.name10, 2); break;
        default: break;
        }
    }
}

}  // namespace

void scall(int32_t inter) {
    Work w;
    // For example, 4 initialises and then falls through to the menu, 5 only initialises and 6
    // lists. 3 or -1 return at once, since their remainder is not 0, while 2, 0 or -2 show the
    // menu.
    if (inter == 4 || inter == 5) {
        initialise(w, inter);
        if (inter == 5) return;
    } else if (inter == 6) {
        list();
        return;
    } else if (inter % 2 != 0) {
        return;
    }
    menu(w);
}

}  // namespace curves
