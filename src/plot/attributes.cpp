/*
 * Sets the plot attributes as a group. Modes 4 and 5 run the colour table and every setter with
 * that same mode, while mode 7 runs only the line width, text size and font setters, and only with
 * a plot open. Even modes then loop on a menu whose numbered choices each call one setter. The
 * menu's GET SETTINGS switch picks the mode those setters get: 2 starts each one from its stored
 * value, and 4 starts it from its default. The colour table runs before the colour indexes because
 * the index setters check against its count.
 */
#include "plot/attributes.hpp"

#include <array>
#include <string_view>

#include "console/boxes.hpp"
#include "console/iocom.hpp"
#include "console/prompts.hpp"
#include "plot/colour_table.hpp"
#include "plot/primitives.hpp"
#include "plot/setter_lines.hpp"
#include "plot/setters.hpp"

namespace plot {

namespace {

using console::io;
using console::say;

// Names this routine in the headings of its menu, error and information boxes.
constexpr console::RoutineId kSplotattributes{"splotattributes     ", " 1.0", "2020-10-16"};

// The menu lines after the choice between stored and initial settings.
constexpr std::array<std::string_view, 20> kMenuItems{
    "LINE ATTRIBUTES:",
    " thickness ................10",
    " style ....................11",
    " color ....................12",
    "POLYGON FILL ATTRIBUTES:",
    " interior style ...........20",
    " interior color ...........21",
    "TEXT ATTRIBUTES:",
    " font .....................30",
    " size .....................31",
    " justification ............32",
    " angle ....................33",
    " color ....................34",
    "SYMBOL ATTRIBUTES:",
    " type .....................40",
    " size .....................41",
    "COLOR:",
    " color table ..............50",
    "-------------------------------------------",
    "EXIT THIS SET UP  .........99"};

// When io.lwito(2) is false only the heading is printed. The two GET SETTINGS lines print the flag
// and its negation, so exactly one source is marked as chosen.
void show_menu(bool stored_settings) {
    console::submenuhead(kSplotattributes);
    if (!io.lwito(2)) return;
    setter_lines::dashes43();
    say("         SETTING PLOT ATTRIBUTES");
    setter_lines::dashes43();
    say("GET SETTINGS");
    console::put(io.stdout_unit, "1X,A,1X,L1", " from currently stored..... 1", stored_settings);
    console::put(io.stdout_unit, "1X,A,1X,L1", " from initialisation....... 1", !stored_settings);
    setter_lines::dashes43();
    for (std::string_view line : kMenuItems) say(line);
    console::menutail();
}

}  // namespace

void splotattributes(int32_t inter) {
    // Mode 7 is refused with the plot closed, before any setter can run.
    if (inter == 7 && !io.plot_open) {
        console::errorhead(kSplotattributes);
        say("TRYING TO PROPAGATE PLOT ATTRIBUTES");
        say(" WITH CLOSED PLOT FILE");
        say("===> NO ACTION");
        console::errortail00();
        return;
    }

    // Scratch values for the setters: in the modes used here each setter
    // replaces them by its stored value or default, or ignores them.
    int32_t ivalue = 0;
    float rvalue = 0.0f;

    if (inter == 4 || inter == 5 || inter == 7) {
        console::submenuhead(kSplotattributes);
        say(inter == 7 ? "UPDATING PLOT ATTRIBUTESS" : "INITIALIZING PLOT ATTRIBUTESS");
        if (inter != 7) {
            // The colour table first: the colour indexes are tested against
            // the number of colours it sets.
            scolortable(inter);
            // These calls receive only the scratch values, which each setter overwrites or
            // ignores.
            slinestyle(ivalue, inter);
            slinecolor(ivalue, inter);
            stextalign(ivalue, inter);
            stextangle(rvalue, inter);
            stextcolor(ivalue, inter);
            sfillcolor(ivalue, inter);
            sfillstyle(ivalue, inter);
            ssymbolsize(rvalue, inter);
            ssymboltype(ivalue, inter);
        }
        // The three that the driver keeps itself.
        slinewidth(rvalue, inter);
        stextsize(rvalue, inter);
        stextfont(ivalue, inter);
    }
    // Odd modes end here: 5, 7, any other odd value, and negative odd ones too, since -1 % 2 is
    // -1. Mode 4 and the other even modes go on to the menu.
    if (inter % 2 != 0) return;

    bool stored_settings = true;
    // Mode 2 matches stored_settings starting as true.
    int32_t mode = 2;
    while (true) {
        show_menu(stored_settings);
        int32_t choice = 99;
        int32_t ierr = 0;
        // 99, the exit choice, is handed over as the default answer.
        console::inintegdef(choice, "your choice", choice, ierr);
        switch (choice) {
        case 1:
            console::inlogicdef(stored_settings, "whether to use current(1) or initial(0) parameters",
                                stored_settings, ierr);
            // For example, answering 0 gives mode 4, so choice 10 then opens the line width screen
            // at its default instead of the stored width.
            mode = stored_settings ? 2 : 4;
            break;
        case 10: slinewidth(rvalue, mode); break;
        case 11: slinestyle(ivalue, mode); break;
        case 12: slinecolor(ivalue, mode); break;
        case 20: sfillstyle(ivalue, mode); break;
        case 21: sfillcolor(ivalue, mode); break;
        case 30: stextfont(ivalue, mode); break;
        case 31: stextsize(rvalue, mode); break;
        case 32: stextalign(ivalue, mode); break;
        case 33: stextangle(rvalue, mode); break;
        case 34: stextcolor(ivalue, mode); break;
        case 40: ssymboltype(ivalue, mode); break;
        case 41: ssymbolsize(rvalue, mode); break;
        // In mode 4 the colour table reloads the default table of 19 colours before showing its
        // own menu, which replaces every stored entry.
        case 50: scolortable(mode); break;
        case 99: return;
        // Unknown numbers, including the heading lines, just show the menu again.
        default: break;
        }
    }
}

}  // namespace plot
