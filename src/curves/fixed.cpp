/*
 * Keeps the table of up to four fixed parameters in pfixblk and lets a caller set its count and
 * each slot. scparfixnb chooses a starting count by mode, checks it, optionally edits it in a menu
 * and stores it. scparfix1 loads a slot's starting values into the caller's variables and checks
 * the type and index. It then binds those variables in a Fixed record of references and derives
 * the real, integer and text values and the info text from the type. Even modes edit them in the
 * slot menu, and the slot is finally stored cut to the stored text widths. A slot is refused while
 * the count is 0, so scparfixnb must set a count of at least one before any slot can be written.
 */
#include "curves/fixed.hpp"

#include <string>

#include "console/boxes.hpp"
#include "console/checks.hpp"
#include "console/convert.hpp"
#include "console/iocom.hpp"
#include "console/prompts.hpp"
#include "curves/count.hpp"
#include "curves/menu_lines.hpp"
#include "plot/setter_lines.hpp"

namespace curves {

// The one shared table; curve_menu reads it for its table and count rows.
pfixblock pfixblk;

namespace {

using console::io;
using console::put;
using console::say;
using plot::setter_lines::dashes43;

constexpr console::RoutineId kScparfixnb{"scparfixnb ", " 2.1", "2015-11-16"};
constexpr console::RoutineId kScparfix{"scparfix   ", " 6.2", "2015-11-20"};

using plot::setter_lines::text_int;
using plot::setter_lines::text_real;
using plot::setter_lines::text_text;
using menu_lines::menu_choice;

void show_count_menu(int32_t count) {
    console::submenuhead(kScparfixnb);
    dashes43();
    say("          CURVES FIXED PARAMETERS   ");
    dashes43();
    text_int("max nb of fixed params ..........", kMaxFixedParameters);
    // Shows the working count, not nparfix, which is stored only when scparfixnb ends.
    text_int("current nb of fixed params ....10", count);
    menu_lines::exit_and_tail();
}

// The working values of one call of scparfix1.
struct Fixed {
    // Every member but info refers to the caller's arguments, so edits in the slot menu land in
    // them directly and scparfix1 stores them from there.
    console::TextRef name;
    int32_t& type;
    float& real;
    int32_t& integer;
    console::TextRef value;
    // Rebuilt from the name and value; only its first 17 characters are stored.
    console::Text<20> info;
};

// The real value, integer value and value text that follow from the type.
void derive_values(Fixed& f) {
    switch (f.type) {
    case 0:
        f.real = 0.0f;
        f.integer = 0;
        f.value.assign("---");
        break;
    case 1: {
        // Truncated toward zero: a real of 3.7 gives 3, -3.7 gives -3 and a NaN gives 0.
        f.integer = truncated_count(f.real);
        console::Text<9> t;
        // The value text is rewritten from the number, so it follows every edit of the real.
        console::real2charfe(t, 9, f.real);
        f.value.assign(t.view());
        break;
    }
    case 2: {
        f.real = static_cast<float>(f.integer);
        console::Text<9> t;
        int32_t nchar = 0;
        console::intg2char(t, nchar, 9, f.integer);
        f.value.assign(t.view());
        break;
    }
    // Type 3 (character) keeps its text as entered and clears both numbers.
    default:
        f.real = 0.0f;
        f.integer = 0;
        break;
    }
}

// The info text: the name alone for a name-only parameter, else
// "name = value", each trimmed, in 20 characters.
void build_info(Fixed& f) {
    // For example, the name " amp " with type 1 gives "amp = " followed by the trimmed value text,
    // while a type 0 slot gives just "amp".
    std::string info(console::trimmed(f.name.view()));
    if (f.type != 0) {
        info += " = ";
        info += console::trimmed(f.value.view());
    }
    f.info = info;
}

void show_slot_menu(const Fixed& f, int32_t index) {
    console::submenuhead(kScparfix);
    dashes43();
    say("          CURVES FIXED PARAMETERS    ");
    dashes43();
    text_int("max nb of fixed params .........", kMaxFixedParameters);
    text_int("current nb of fixed params .....", pfixblk.nparfix);
    dashes43();
    say("Parameter to modify");
    dashes43();
    text_int("index  ..........................", index);
    text_text("name ..........................10", f.name.view());
    text_int("type ..........................20", f.type);
    // Only the value row of the slot's type carries its command (30 real, 40 integer, 50
    // character).
    text_real(f.type == 1 ? "real      value ...............30" : "real      value .................", f.real);
    text_int(f.type == 2 ? "integer   value ...............40" : "integer   value .................", f.integer);
    text_text(f.type == 3 ? "character value ...............50" : "character value .................",
               f.value.view());
    text_text("info:", f.info.view());
    menu_lines::exit_and_tail();
}

void no_action_box(std::string_view line, const int32_t* count) {
    console::warninghead(kScparfix);
    // With a count, the line is followed by that count, as in the "nparfix =" box; otherwise the
    // line is printed alone.
    if (count != nullptr) text_int(line, *count);
    else say(line);
    say("=====> NO ACTION");
    console::warningtail0();
}

void ask_type(Fixed& f) {
    say(std::string(28, '-'));
    say("Parameter type:");
    say(std::string(28, '-'));
    say("name only - no value ......0");
    say("real.......................1");
    say("integer....................2");
    say("character..................3");
    say(std::string(28, '-'));
    int32_t ierr = 0;
    const int32_t lowest = 0, highest = 3;
    // The current type is the default answer, and the answer is kept within 0..3.
    console::inintegvindef(f.type, "your choice", f.type, lowest, highest, ierr);
}

void slot_menu(Fixed& f, int32_t index) {
    while (true) {
        show_slot_menu(f, index);
        const int32_t choice = menu_choice();
        int32_t ierr = 0;
        // The trimmed name is the prompt for a value; it is taken again on each pass, so a renamed
        // parameter is asked for under its new name.
        const std::string question(console::trimmed(f.name.view()));
        switch (choice) {
        case 99: return;
        case 10:
            console::inchardef(f.name, "parameter name", f.name.view(), ierr);
            if (f.type == 0) derive_values(f);
            // The new name enters the info text at once.
            build_info(f);
            break;
        case 20: ask_type(f); break;
        case 30:
        case 40:
        case 50:
            // choice / 10 - 2 maps 30, 40 and 50 to types 1, 2 and 3; a value of another type is
            // refused with a box and nothing changes.
            if (f.type != choice / 10 - 2) {
                no_action_box("Wrong type of parameter", nullptr);
                break;
            }
            if (choice == 30) console::inrealdef(f.real, question, f.real, ierr);
            if (choice == 40) console::inintegdef(f.integer, question, f.integer, ierr);
            if (choice == 50) console::inchardef(f.value, question, f.value.view(), ierr);
            // After an edit, the other number and the text follow from the one entered; for
            // example, integer 7 gives real 7.0.
            derive_values(f);
            build_info(f);
            break;
        default: break;
        }
    }
}

}  // namespace

void scparfixnb(int32_t& nparfixa, int32_t inter) {
    // The starting count is the stored one for modes 2 and 3, 0 for modes 4 and 5, and the
    // caller's for any other mode.
    if (inter == 2 || inter == 3) nparfixa = pfixblk.nparfix;
    else if (inter == 4 || inter == 5) nparfixa = 0;

    int32_t ierr = 0;
    console::cinvin(nparfixa, 0, kMaxFixedParameters, "scparfixnb", "nparfixa", ierr);
    // A count outside 0..4 becomes 4, with a line saying so; 9 and -1 both end as 4.
    if (ierr != 0) {
        nparfixa = kMaxFixedParameters;
        text_int("  ===> reset nparfixa =", nparfixa);
    }

    // Only even modes show the menu. Command 10 accepts 1..4, so the menu itself never sets the
    // count back to 0.
    while (inter % 2 == 0) {
        show_count_menu(nparfixa);
        const int32_t choice = menu_choice();
        if (choice == 99) break;
        if (choice == 10) {
            const int32_t lowest = 1;
            console::inintegvindef(nparfixa, "nb of fixed parameters", nparfixa, lowest, kMaxFixedParameters, ierr);
        }
    }
    // Stored in every mode, whether or not the menu was shown.
    pfixblk.nparfix = nparfixa;
}

void scparfix1(console::TextRef pfixnamea, int32_t& ipfixtypea, float& pfixa, int32_t& ipfixa,
               console::TextRef pfixvaluea, int32_t& ifix1, int32_t inter) {
    // Whether the slot index lies within the count in use; when not, it is
    // reported and reset to the count. False while no parameter is in use.
    auto slot_in_use = [&]() {
        const int32_t count = pfixblk.nparfix;
        if (count < 1) {
            no_action_box("nparfix =", &count);
            return false;
        }
        int32_t ierr = 0;
        // A slot beyond the count becomes the last slot in use: with a count of 2, ifix1 = 3 ends
        // as 2, and the caller's variable changes too, as it is a reference.
        console::cinvin(ifix1, 1, count, "scparfix", "ifix1", ierr);
        if (ierr != 0) {
            ifix1 = count;
            text_int("  ===> reset ifix1 =", ifix1);
        }
        return true;
    };

    if (inter == 2 || inter == 3) {
        // The stored slot is read only through a valid index: an index
        // outside the four slots is tested against the count first.
        if ((ifix1 < 1 || ifix1 > kMaxFixedParameters) && !slot_in_use()) return;
        pfixnamea.assign(pfixblk.pfixname(ifix1).view());
        ipfixtypea = pfixblk.ipfixtype(ifix1);
        pfixa = pfixblk.pfix(ifix1);
        ipfixa = pfixblk.ipfix(ifix1);
        pfixvaluea.assign(pfixblk.pfixvalue(ifix1).view());
    } else if (inter == 4 || inter == 5) {
        // Only the name, type and real get defaults; derive_values below then sets the integer to
        // 0 and the value text from the real 0.0.
        pfixnamea.assign("parameter");
        ipfixtypea = 1;
        pfixa = 0.0f;
    }

    int32_t ierr = 0;
    // A type outside 0..3 becomes 0, name only.
    console::cinvin(ipfixtypea, 0, 3, "scparfix", "ipfixtypea", ierr);
    if (ierr != 0) {
        ipfixtypea = 0;
        text_int("  ===> reset ipfixtypea =", ipfixtypea);
    }
    // Checked in every mode, so nothing is derived or stored while the count is 0.
    if (!slot_in_use()) return;

    Fixed f{pfixnamea, ipfixtypea, pfixa, ipfixa, pfixvaluea, {}};
    derive_values(f);
    build_info(f);
    if (inter % 2 == 0) slot_menu(f, ifix1);

    // The stored texts are narrower than the working ones: the name keeps 5 characters, the value
    // 12 and the info 17. "amplitude" is stored as "ampli", while its info was built from the
    // whole name.
    pfixblk.pfixname(ifix1) = pfixnamea.view().substr(0, 5);
    pfixblk.ipfixtype(ifix1) = ipfixtypea;
    pfixblk.pfix(ifix1) = pfixa;
    pfixblk.ipfix(ifix1) = ipfixa;
    pfixblk.pfixvalue(ifix1) = pfixvaluea.view().substr(0, 12);
    pfixblk.pfixinfo(ifix1) = f.info.view().substr(0, 17);
}

}  // namespace curves
