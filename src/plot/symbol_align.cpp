// The symbol type and the text alignment code.
#include <array>
#include <string>
#include <string_view>

#include "console/boxes.hpp"
#include "console/iocom.hpp"
#include "console/prompts.hpp"
#include "plot/setter_lines.hpp"
#include "plot/setters.hpp"
#include "plot/state.hpp"

namespace plot {

namespace {

using console::io;
using console::RoutineId;
using console::say;
using namespace setter_lines;

// These name the two routines in the headers of their boxes and screens.
constexpr RoutineId kSsymboltype{"ssymboltype         ", " 2.6", "2019-10-04"};
constexpr RoutineId kStextalign{"stextalign          ", " 3.0", "2020-10-12"};

constexpr int32_t kSymbolTypeDefault = 1;
constexpr int32_t kAlignDefault = -1;  // left-bottom, leading and trailing blanks ignored
// Bound on the size of the code, used both by the range check of modes 0 and 1 and as the limits
// of the screen prompt.
constexpr int32_t kAlignMax = 11;

// The types the symbol drawer knows; any other type is drawn as a circle.
constexpr std::array<std::string_view, 24> kSymbolTypes{
    "circle   .................. 0", "circle   .................. 1", "circle   .................. 2",
    "triangle .................. 3", "square   .................. 4", "pentagon .................. 5",
    "hexagon  .................. 6", "heptagon .................. 7", "octogon  .................. 8",
    "enneagon .................. 9", "   .     ................. 10", "   -     ................. 11",
    "   |     ................. 12", "   +     ................. 13", "   x     ................. 14",
    "   *     ................. 15", "   *     ................. 16", "   *     ................. 17",
    "circle . ................. 20", "circle - ................. 21", "circle | ................. 22",
    "circle + ................. 23", "square   ..................40", "circle   ....... other values"};

// Prints the table above line by line; used by mode 102 and by the symbol type screen.
void list_symbol_types() {
    for (std::string_view line : kSymbolTypes) say(line);
}

// Where the point lies on the box of the text, for each alignment code.
constexpr std::array<std::string_view, 15> kAlignGrid{
    "-------------------------------------------",
    "          SETTING TEXT ALIGNMENT           ",
    "-------------------------------------------",
    " |just| indicates where the x,y point      ",
    "      is relative to the textstring        ",
    " if just < 0 leading and trailing blanks   ",
    "      will be ignored                      ",
    "                                           ",
    "   9              10              11       ",
    "   |---------------|---------------|       ",
    "   5<==textstring==6==============>7       ",
    "   |---------------|---------------|       ",
    "   1               2               3       ",
    "                                           ",
    "-------------------------------------------"};

// The codes 0, +-4 and +-8 name no position: negative ones (and 0) become
// -1, positive ones 1. Returns whether the code was reset.
bool reset_no_position(int32_t& just) {
    int32_t reset = 0;
    // For example, just = -8 prints a warning showing -8 and leaves just at -1. A code that names
    // a position returns false at once, with no output.
    if (just == 0 || just == -4 || just == -8) reset = -1;
    else if (just == 4 || just == 8) reset = 1;
    else return false;
    console::warninghead(kStextalign);
    text_int("just =", just);
    just = reset;
    text_int("===> RESET just =", just);
    console::warningtail00();
    return true;
}

}  // namespace

// Mode 102 only lists the types, and only when io.lwito(2) holds, leaving itype and the store
// untouched. Mode 200 shows the screen and asks, but the answer goes back to the caller without
// being stored.
void ssymboltype(int32_t& itype, int32_t inter) {
    if (inter == 102) {
        if (io.lwito(2)) list_symbol_types();
        return;
    }
    // Modes 0 and 1 keep the caller's integer as it is, since any type is accepted.
    if (inter == 2 || inter == 3) {
        itype = plt2.isymboltype;
    } else if (inter == 4 || inter == 5) {
        itype = kSymbolTypeDefault;
        if (inter == 5) {
            console::submenuhead(kSsymboltype);
            text_int("INITIALISING SYMBOL TYPE =", itype, 4);
        }
    }
    // The prompt offers itype as its default, so accepting it keeps the stored type in mode 2 and
    // the default type in mode 4.
    if (inter == 0 || inter == 2 || inter == 4 || inter == 200) {
        console::submenuhead(kSsymboltype);
        if (io.lwito(2)) {
            dashes43();
            say("SYMBOL TYPE:");
            say(" Negative number => filled symbol");
            say(" N.B. Symbols also depend on");
            say("      polygon & line attributes");
            dashes43();
            if (inter == 200) {
                text_int("ready to set type =", itype, 4);
            } else {
                text_int("currently stored type =", plt2.isymboltype, 4);
                text_int("ready to  store  type =", itype, 4);
            }
            dashes43();
            say("Symbol type ... symbol number");
            list_symbol_types();
            console::menutail();
        }
        int32_t ierr = 0;
        console::inintegdef(itype, "symbol number", itype, ierr);
    }
    // Mode 3 writes back the value it has just read, so the store is unchanged.
    if (inter >= 0 && inter <= 5) {
        plt2.isymboltype = itype;
    } else if (inter != 200) {
        // Other modes (6 included) show no screen: they only warn.
        wrong_mode(kSsymboltype, inter, 4, {});
    }
}

// Modes outside 0..7 warn and return before just is read or written. Modes 6 and 7 only warn, and
// only when no plot is open, also leaving just untouched.
void stextalign(int32_t& just, int32_t inter) {
    if (inter < 0 || inter > 7) {
        wrong_mode(kStextalign, inter, 6, "Accepted range = [0,7]");
        return;
    }
    if (inter == 6 || inter == 7) {
        // The drivers read the code when they draw: nothing to send.
        if (!io.plot_open) closed_plot(kStextalign);
        return;
    }
    if (inter == 0 || inter == 1) {
        // For example, just = 15 in mode 1 is reset to -1 with a warning and then stored.
        if (just < -kAlignMax || just > kAlignMax) {
            console::warninghead(kStextalign);
            text_int("trying to set justif =", just);
            say("justif must be in [-11,11]");
            just = kAlignDefault;
            text_int("===> RESET justif =", just);
            console::warningtail00();
        }
    } else if (inter == 2 || inter == 3) {
        // A stored code of 0, as before any initialisation, comes back from mode 3 as -1 after a
        // reset warning.
        just = plt2.itextalign;
    } else {
        just = kAlignDefault;
        if (inter == 5) {
            console::submenuhead(kStextalign);
            say("INITIALISING TEXT ALIGNMENT TO: -1");
            say("=====> left-bottom trimmed");
        }
    }
    // Only screen modes can repeat the loop. After a reset, for example when the user enters 4,
    // the screen shows again with 1 as the suggestion, until the answer names a position.
    const bool screen = inter == 0 || inter == 2 || inter == 4;
    do {
        if (screen) {
            console::submenuhead(kStextalign);
            for (std::string_view line : kAlignGrid) say(line);
            text_int("currently stored   :", plt2.itextalign);
            text_int("suggested new value:", just);
            console::menutail();
            int32_t ierr = 0;
            // The prompt is limited to -11..11, so only the codes 0, +-4 and +-8 are left for the
            // reset below.
            console::inintegvindef(just, "value of just", just, -kAlignMax, kAlignMax, ierr);
        }
        // A reset code names a position, so the silent modes pass at most once.
    } while (reset_no_position(just) && screen);
    // Every mode but 3 stores the final code, whether or not it was reset.
    if (inter != 3) plt2.itextalign = just;
}

}  // namespace plot
