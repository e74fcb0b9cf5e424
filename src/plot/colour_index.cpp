// The line, fill and text colour indexes: one routine with three sets of
// items (field, default, identity and texts).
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
using console::put;
using console::RoutineId;
using console::say;
using namespace setter_lines;

// One set of items for each colour index. It holds the plt2blk member written through a pointer to
// member, the index used by modes 4 and 5, the routine id for box headings, and the texts for the
// initialisation line, the screen title and the prompt.
struct ColourIndexItems {
    int32_t plt2blk::*field;
    int32_t default_index;
    RoutineId id;
    std::string_view init_text;
    std::string_view title;
    std::string_view question;
};

constexpr ColourIndexItems kLine{&plt2blk::ilinecolor,
                                 1,
                                 {"slinecolor          ", " 3.0", "2020-10-12"},
                                 "INITIALISING LINE COLOR TO:",
                                 "     LINE COLOR",
                                 "color number"};
constexpr ColourIndexItems kFill{&plt2blk::ifillcolor,
                                 8,
                                 {"sfillcolor          ", " 3.0", "2020-10-16"},
                                 "INITIALISING FILL COLOR TO:",
                                 "     FILL COLOR",
                                 "your choice"};
constexpr ColourIndexItems kText{&plt2blk::itextcolor,
                                 1,
                                 {"stextcolor          ", " 2.5", "2020-10-12"},
                                 "INITIALISING TEXT COLOR TO:",
                                 "TEXT COLOR                                 ",
                                 "your choice"};

// The name of colour i (the first entry when i lies outside the table).
std::string_view colour_name(int32_t i) {
    // An out-of-range index falls back to entry 0, so the lookup never leaves colornam.
    if (i < 0 || i >= kColours) i = 0;
    return pltchar.colornam[static_cast<std::size_t>(i)].view();
}

// Modes 2 and 3 start from the stored index, 4 and 5 start from the default, and 0 and 1 take
// icolor as given. Only 0, 2 and 4 show the choice screen. Every mode from 0 to 5 is first held to
// the table's range.
void scolorindex(const ColourIndexItems& c, int32_t& icolor, int32_t inter) {
    if (inter < 0 || inter > 7) {
        wrong_mode(c.id, inter, 6, "Accepted range = [0,7]");
        return;
    }
    // A reference into plt2, so assigning to stored writes the attribute itself.
    int32_t& stored = plt2.*c.field;
    if (inter == 6 || inter == 7) {
        // The drivers read the index when they draw: nothing to send.
        if (!io.plot_open) closed_plot(c.id);
        return;
    }
    if (inter == 2 || inter == 3) {
        icolor = stored;
    } else if (inter == 4 || inter == 5) {
        icolor = c.default_index;
        if (inter == 5) {
            console::submenuhead(c.id);
            put(io.stdout_unit, "1X,A,1X,A8", c.init_text, colour_name(icolor));
        }
    }

    // The index must name an entry of the table in use, 0..N.
    const int32_t n = plt2.colornb;
    // A worked case with colornb 4: icolor 7 becomes 7 % 5 = 2, and icolor 5 becomes 0 and then 1,
    // so a wrapped index never lands on the background. A negative count takes modulo 1 instead of
    // 0.
    if (icolor > n) {
        console::warninghead(c.id);
        text_int("trying to set color nb =", icolor);
        text_int("when max color nb      =", n);
        icolor %= (n >= 0 ? n + 1 : 1);
        if (icolor == 0) icolor = 1;
        text_int("===> RESET color nb    =", icolor);
        console::warningtail00();
    } else if (icolor < 0) {
        console::warninghead(c.id);
        text_int("trying to set color nb =", icolor);
        say("when min color nb      = 0");
        // A negative index is reset to the foreground entry 1.
        icolor = 1;
        text_int("===> RESET color nb    =", icolor);
        console::warningtail00();
    }

    if (inter == 0 || inter == 2 || inter == 4) {
        console::submenuhead(c.id);
        dashes43();
        say(c.title);
        dashes43();
        text_int("current value:", stored);
        text_int("new     value:", icolor);
        // The list is bounded by both n and kColours, so a count beyond the table cannot read past
        // colornam.
        for (int32_t i = 0; i <= n && i < kColours; ++i)
            put(io.stdout_unit, "1X,A8,A17,I3", colour_name(i), std::string(17, '.'), i);
        console::menutail();
        int32_t ierr = 0;
        const int32_t top = n;
        // The answer is held to 0..n, with the checked index as its default.
        console::inintegvindef(icolor, c.question, icolor, 0, top, ierr);
    }
    // Mode 3 only checks and reports. The colour count setter uses it after lowering the count, so
    // the stored index is left unchanged.
    if (inter != 3) stored = icolor;
}

}  // namespace

void slinecolor(int32_t& icolor, int32_t inter) { scolorindex(kLine, icolor, inter); }
void sfillcolor(int32_t& icolor, int32_t inter) { scolorindex(kFill, icolor, inter); }
void stextcolor(int32_t& icolor, int32_t inter) { scolorindex(kText, icolor, inter); }

}  // namespace plot
