/*
 * Sets up the level curves of a curve family. sclevel2 first picks its starting values by mode and
 * repairs an unknown calculation type. It then completes the missing value from the others, runs
 * the menu in even modes and stores the result in plevblk with its description texts. Completion
 * also runs after each menu edit, so the stored values always come out of the completion rules
 * even after interactive changes.
 */
#include "curves/level.hpp"

#include <cmath>
#include <string>

#include "console/boxes.hpp"
#include "console/convert.hpp"
#include "console/iocom.hpp"
#include "console/prompts.hpp"
#include "curves/count.hpp"
#include "curves/menu_lines.hpp"
#include "plot/setter_lines.hpp"

namespace curves {

// The single stored record: read back in modes 2 and 3, rewritten by store at the end of every
// call.
plevblock plevblk;

namespace {

using console::io;
using console::put;
using console::say;
using plot::setter_lines::dashes43;

constexpr console::RoutineId kSclevel2{"sclevel2   ", " 4.1", "2015-11-16"};

using plot::setter_lines::text_int;
using plot::setter_lines::text_real;
using plot::setter_lines::text_text;

// The working values of one call.
struct Level {
    // References to the caller's arguments, so every repair and menu edit made through a Level is
    // what the caller finds on return.
    float& plevi;
    float& plevf;
    float& plevd;
    int32_t& nlev;
    // Bound to ictype: the type reset in sclevel2 and the type changes made by the menu reach the
    // caller too.
    int32_t& type;
};

void value_lines(const Level& v) {
    text_real(" initial             =", v.plevi);
    text_real(" final               =", v.plevf);
    text_real(" increment           =", v.plevd);
}

// Types 0 and 1: the increment from the number of level curves.
void complete_from_count(Level& v) {
    // A count below 1 is reset to 1, which then gives the increment 1.
    if (v.nlev < 1) {
        console::errorhead(kSclevel2);
        say("Computing increment from nb of curves");
        text_int(" Calculation type =", v.type, 4);
        text_int(" nb of curves =", v.nlev, 4);
        say("==> NEED nb > 0");
        v.nlev = 1;
        text_int("==> RESET nb =", v.nlev, 4);
        console::errortail00();
    }
    // For example, 0 to 1 over 11 curves gives (1 - 0) / 10 = 0.1; a single curve gets the
    // increment 1 whatever the bounds.
    v.plevd = v.nlev == 1 ? 1.0f : (v.plevf - v.plevi) / static_cast<float>(v.nlev - 1);
}

// Types 2 and 3: the number of level curves from the increment. A NaN
// quotient (infinite bounds) is refused like inconsistent values; a huge one
// is capped at the 32-bit range.
void complete_from_increment(Level& v) {
    // The increment must point from plevi toward plevf; a zero increment or any NaN makes both
    // tests false.
    const bool consistent = (v.plevf >= v.plevi && v.plevd > 0.0f) || (v.plevi > v.plevf && v.plevd < 0.0f);
    // The 0.002 lets a quotient just below a whole number, such as 9.9999 from rounding, count as
    // that number.
    const float q = (v.plevf - v.plevi) / v.plevd + 0.002f;
    if (!consistent || std::isnan(q)) {
        console::errorhead(kSclevel2);
        say("Levels computed from increment:");
        text_int(" Calculation type    =", v.type, 4);
        value_lines(v);
        say("==> INCONSISTENT LOOP");
        say("==> NEED TO CORRECT IT");
        say("==> SETTING SINGLE LEVEL");
        v.nlev = 1;
        v.type = 1;
        text_int(" Nb of levels        =", v.nlev, 4);
        text_int(" Calculation type    =", v.type, 4);
        console::errortail00();
        // With nlev 1 and type 1 this sets the increment to 1.
        complete_from_count(v);
        return;
    }
    v.nlev = truncated_count_plus_one(q);
    // With one level there is no last step to check.
    if (v.nlev <= 1) return;
    // The part of an increment by which the last level misses the final value.
    const float r = ((v.plevf - v.plevi) - v.plevd * static_cast<float>(v.nlev - 1)) / v.plevd;
    // Written negated so that a NaN remainder also returns; a remainder at or below 0.00005 is
    // ignored.
    if (!(r > 0.00005f)) return;
    // A remainder between 0.00005 and 0.001 is still handled below, but without a warning box.
    const bool large = r > 0.001f;
    if (large) {
        console::warninghead(kSclevel2);
        say("Levels computed from increment:");
        text_int(" Calculation type    =", v.type, 4);
        text_int(" nb of levels        =", v.nlev, 4);
        value_lines(v);
        text_real(" remainder/increment =", r);
        say("==> large remainder");
    }
    if (v.type == 2) {
        // For example, 0 to 1 by 0.3 with a count of 4 leaves r = (1 - 0.9) / 0.3 ≈ 0.33, and type
        // 2 gets the increment 1 / 3 so the fourth level is 1.
        v.plevd = (v.plevf - v.plevi) / static_cast<float>(v.nlev - 1);
        if (large) {
            say("==> RECOMPUTED:");
            text_real(" increment =", v.plevd);
        }
    } else if (large) {
        // Type 3 keeps its increment, so the last level stays short of the final value.
        say("==> final level not reached");
    }
    if (large) console::warningtail00();
}

// Type 4: a single level.
void complete_single(Level& v) {
    // Only the count is forced; the bounds and increment are left as they are.
    if (v.nlev == 1) return;
    console::warninghead(kSclevel2);
    say("Single level:");
    text_int(" Calculation type    =", v.type, 4);
    text_int(" nb of levels        =", v.nlev, 4);
    value_lines(v);
    say("==> RESETTING:");
    v.nlev = 1;
    text_int(" Nb of levels        =", v.nlev, 4);
    console::warningtail00();
}

void complete(Level& v) {
    // Any type outside 0..3 is treated as a single level.
    if (v.type == 0 || v.type == 1) complete_from_count(v);
    else if (v.type == 2 || v.type == 3) complete_from_increment(v);
    else complete_single(v);
}

void show_menu(const Level& v, std::string_view name) {
    console::submenuhead(kSclevel2);
    dashes43();
    say("         CURVES LEVEL PARAMETER");
    dashes43();
    text_text("level name       :", name);
    text_int("Calculation type =", v.type, 4);
    // The numbers at the ends of the lines are the commands handled in menu; 20 shows plevi
    // because a single level stores its value there.
    text_real("level initial value ...........10", v.plevi);
    text_real("level final   value ...........11", v.plevf);
    text_real("level increment ...............12", v.plevd);
    say("modify init, final & inc ......13");
    text_int("nb of level curves ............14", v.nlev, 4);
    say("modify init, final & nb .......15");
    text_real("single level value ............20", v.plevi);
    menu_lines::exit_and_tail();
}

void ask_initial(Level& v) {
    int32_t ierr = 0;
    // The current value is the default and the error flag is not read.
    console::inrealdef(v.plevi, "level initial value", v.plevi, ierr);
}

void ask_final(Level& v) {
    int32_t ierr = 0;
    console::inrealdef(v.plevf, "level final value", v.plevf, ierr);
}

// The increment, asked again until it is not zero.
void ask_increment(Level& v) {
    // Giving an increment switches to the count-from-increment type, so completion derives nlev.
    v.type = 2;
    while (true) {
        int32_t ierr = 0;
        console::inrealdef(v.plevd, "level increment value >0<", v.plevd, ierr);
        // Only an exact zero is refused here; a sign that does not match the bounds is repaired by
        // completion.
        if (v.plevd != 0.0f) return;
        console::warninghead(kSclevel2);
        text_real("Increment =", v.plevd);
        say("Increment MUST be non zero");
        say("==> BACK TO QUERY");
        console::warningtail00();
    }
}

// The number of level curves, asked again until it is above zero.
void ask_count(Level& v) {
    // Giving a count switches to the increment-from-count type.
    v.type = 1;
    while (true) {
        int32_t ierr = 0;
        console::inintegdef(v.nlev, "nb of level curves", v.nlev, ierr);
        if (v.nlev > 0) return;
        console::warninghead(kSclevel2);
        text_int("Nb of level curves =", v.nlev, 4);
        say("MUST BE > 0");
        say("==> BACK TO QUERY");
        console::warningtail00();
    }
}

// The menu, until 99; the values are completed again after each command but
// 20 (a single level, set here) and 99.
void menu(Level& v, std::string_view name) {
    while (true) {
        show_menu(v, name);
        const int32_t choice = menu_lines::menu_choice();
        int32_t ierr = 0;
        switch (choice) {
        // No completion is needed: the values were completed after the previous command or before
        // the menu.
        case 99: return;
        case 10: ask_initial(v); break;
        case 11: ask_final(v); break;
        case 12: ask_increment(v); break;
        case 13:
            ask_initial(v);
            ask_final(v);
            ask_increment(v);
            break;
        case 14: ask_count(v); break;
        case 15:
            ask_initial(v);
            ask_final(v);
            ask_count(v);
            break;
        case 20:
            console::inrealdef(v.plevi, "single level value", v.plevi, ierr);
            v.nlev = 1;
            v.plevf = v.plevi;
            v.plevd = 1.0f;
            v.type = 4;
            // Skips completion, because these values already form a complete single level.
            continue;
        default: break;
        }
        complete(v);
    }
}

// A value of the description: 3 decimals in the width it needs, at most 9.
void append_value(std::string& text, float value) {
    // real2charf1 fills t and reports the used width in nchar; only those characters are kept.
    console::Text<9> t;
    int32_t nchar = 0;
    console::real2charf1(t, nchar, 3, 9, value);
    text += t.view().substr(0, static_cast<std::size_t>(nchar));
}

void store(const Level& v, std::string_view name) {
    plevblk.plevi = v.plevi;
    plevblk.plevf = v.plevf;
    plevblk.plevd = v.plevd;
    plevblk.nlev = v.nlev;
    // Only the first 5 characters fit the stored name.
    plevblk.plevname = name.substr(0, 5);
    std::string text = " init = ";
    append_value(text, plevblk.plevi);
    text += " final = ";
    append_value(text, plevblk.plevf);
    text += " inc = ";
    append_value(text, plevblk.plevd);
    // At most 8 + 9 + 9 + 9 + 7 + 9 = 51 characters, the size of plevtext.
    plevblk.plevtext = text;
    std::string info(console::trimmed(plevblk.plevname.view()));
    info += plevblk.plevtext.view();
    // The trimmed name of at most 5 characters plus the 51 of plevtext fits the 56 of plevinfo.
    plevblk.plevinfo = info;
}

}  // namespace

void sclevel2(float& plevi, float& plevf, float& plevd, int32_t& nlev, int32_t& ictype, console::TextRef name,
              int32_t inter) {
    // The stored record holds no type, so modes 2 and 3 keep the caller's ictype.
    if (inter == 2 || inter == 3) {
        plevi = plevblk.plevi;
        plevf = plevblk.plevf;
        plevd = plevblk.plevd;
        nlev = plevblk.nlev;
        name.assign(plevblk.plevname.view());
    } else if (inter == 4 || inter == 5) {
        plevi = 0.0f;
        plevf = 1.0f;
        plevd = 0.1f;
        nlev = 11;
        name.assign("level");
        ictype = 1;
    }
    // Built before the type check; through the reference, the reset below is seen by v.
    Level v{plevi, plevf, plevd, nlev, ictype};

    if (ictype < 0 || ictype > 4) {
        console::warninghead(kSclevel2);
        text_int("Calculation type =", ictype, 4);
        say("==> Unknown");
        say("==> RESETTING TYPE TO USE INCREMENT");
        ictype = 2;
        text_int("Calculation type =", ictype, 4);
        console::warningtail00();
    }
    complete(v);
    // Odd modes complete and store without asking anything.
    if (inter % 2 == 0) menu(v, name.view());
    // The stored values are those left after completion and any menu edits.
    store(v, name.view());
}

}  // namespace curves
