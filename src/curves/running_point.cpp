#include "curves/running_point.hpp"

#include <string>

#include "console/boxes.hpp"
#include "console/convert.hpp"
#include "console/iocom.hpp"
#include "console/prompts.hpp"
#include "curves/count.hpp"
#include "curves/curve_menu.hpp"
#include "curves/menu_lines.hpp"
#include "plot/setter_lines.hpp"

namespace curves {

ptblock ptblk;
cc2dbuff cc2d;
cc3dbuff cc3d;

namespace {

using console::io;
using console::put;
using console::say;
using plot::setter_lines::dashes43;

constexpr console::RoutineId kScptnp{"scptnp     ", " 1.2", "2015-11-16"};
constexpr console::RoutineId kScptif{"scptif     ", " 1.1", "2015-11-16"};
constexpr console::RoutineId kScptd{"scptd      ", " 1.1", "2015-11-16"};
constexpr console::RoutineId kScptnam{"scptnam    ", " 1.1", "2015-11-16"};
constexpr console::RoutineId kScptend{"scptend    ", " 2.1", "2015-11-20"};

constexpr int32_t kDefaultNp = 11;
constexpr float kDefaultPti = 0.0f;
constexpr float kDefaultPtf = 1.0f;
constexpr float kDefaultPtd = 0.1f;
constexpr std::string_view kDefaultName = "Point.parameter";

bool is_even(int32_t inter) { return inter % 2 == 0; }

// Head, dashes, the title padded to 43 characters, dashes.
void menu_top(const console::RoutineId& id, std::string_view title) {
    console::submenuhead(id);
    dashes43();
    say(console::Text<43>(title).view());
    dashes43();
}

using menu_lines::exit_and_tail;
using plot::setter_lines::text_int;
using plot::setter_lines::text_real;
using plot::setter_lines::text_text;
using menu_lines::menu_choice;

// The menu of scptnp, until 99.
void menu_np(int32_t& np) {
    while (true) {
        menu_top(kScptnp, "RUNNING POINT PARAMETERS:");
        text_int("max nb of points ................", kCurveBufferSize, 7);
        text_int("nb of points ..................10", np, 7);
        text_int("nb of segments ..................", static_cast<int64_t>(np) - 1, 7);
        exit_and_tail();
        const int32_t choice = menu_choice();
        if (choice == 99) return;
        if (choice == 10) {
            int32_t ierr = 0;
            const int32_t one = 1;
            console::inintegvindef(np, "nb of pts per curve", np, one, kCurveBufferSize, ierr);
        }
    }
}

// The value text of pttext: the real in 9 characters, fixed or exponent form.
console::Text<9> value_text(float value) {
    console::Text<9> t;
    console::real2charfe(t, 9, value);
    return t;
}

// pttext and ptinfo from the stored values.
void write_texts() {
    std::string text = " init = ";
    text += value_text(ptblk.pti).view();
    text += " final = ";
    text += value_text(ptblk.ptf).view();
    text += " inc = ";
    text += value_text(ptblk.ptd).view();
    ptblk.pttext = text;
    std::string info(console::trimmed(ptblk.ptname.view()));
    info += ptblk.pttext.view();
    ptblk.ptinfo = info;
}

void error_type_line(int32_t type) { text_int("Calculation type =", type); }

// Types 0 and 1: the increment from the number of points. False when there
// is no point to compute it from (after the error box).
bool complete_from_np(int32_t type) {
    ptblk.rnp = static_cast<float>(ptblk.np);
    ptblk.rnseg = ptblk.rnp - 1.0f;
    if (ptblk.np > 1) {
        ptblk.ptd = (ptblk.ptf - ptblk.pti) / ptblk.rnseg;
        return true;
    }
    if (ptblk.np == 1) {
        ptblk.ptd = 0.0f;
        return true;
    }
    console::errorhead(kScptend);
    error_type_line(type);
    text_int("Computing increment from np =", ptblk.np);
    say("==> NEED TO SET np > 0");
    console::errortail00();
    return false;
}

// Types 2 and 3: the number of points from the increment. False when the
// increment does not lead from pti to ptf (after the error box).
bool complete_from_increment(int32_t type, int32_t inter) {
    const float pti = ptblk.pti, ptf = ptblk.ptf, ptd = ptblk.ptd;
    // A comparison with a NaN is false: such values are never consistent.
    const bool consistent = (ptf >= pti && ptd > 0.0f) || (pti > ptf && ptd < 0.0f);
    if (!consistent) {
        console::errorhead(kScptend);
        error_type_line(type);
        say("Computing np from td with:");
        text_real("  pti =", pti);
        text_real("  ptf =", ptf);
        text_real("  ptd =", ptd);
        say("==> INCONSISTENT LOOP");
        say("==> NEED TO CORRECT IT");
        console::errortail00();
        return false;
    }
    // A quotient up to 0.002 below a whole number counts as that number.
    int32_t n = truncated_count_plus_one((ptf - pti) / ptd + 0.002f);
    scptnp(n, is_even(inter) ? 0 : 1);
    ptblk.rnp = static_cast<float>(ptblk.np);
    ptblk.rnseg = ptblk.rnp - 1.0f;
    // The part of an increment by which the last point misses ptf; it is
    // negative when the last point lies beyond ptf, by at most 0.002 from
    // the rounding of the count, or by whole increments when the user raised
    // the count in the menu of scptnp.
    const float r = ((ptf - pti) - ptd * static_cast<float>(n - 1)) / ptd;
    const bool large = r > 0.001f;
    const bool passed = r < -0.002f;
    if (large || passed) {
        console::warninghead(kScptend);
        error_type_line(type);
        say("np computed from td with:");
        text_int(" mp  =", kCurveBufferSize);
        text_int(" np  =", ptblk.np);
        text_real(" pti =", pti);
        text_real(" ptf =", ptf);
        text_real(" ptd =", ptd);
        text_real(" remainder/ptd =", r);
        say(large ? "==> large remainder" : "==> final point is passed");
    }
    // Type 2 ends on ptf: any remainder recomputes the increment from the
    // count (a NaN one, from infinite bounds, is none). Type 3 keeps its
    // increment whatever the remainder.
    if (type == 2 && (r > 0.0f || r < 0.0f)) {
        ptblk.ptd = n == 1 ? 0.0f : (ptf - pti) / ptblk.rnseg;
        if (large || passed) {
            say("RECOMPUTED VALUE:");
            text_real(" ptd =", ptblk.ptd);
        }
    } else if (type == 3 && large) {
        say("==> final point is not reached");
    }
    if (large || passed) console::warningtail00();
    return true;
}

}  // namespace

void scptnp(int32_t& np, int32_t inter) {
    if (inter == 2 || inter == 3) {
        np = ptblk.np;
    } else if (inter == 4 || inter == 5) {
        np = kDefaultNp;
        console::submenuhead(kScptnp);
        text_int("INITIALIZING NUMBER OF POINTS TO:", np, 7);
    }
    if (is_even(inter)) menu_np(np);

    if (np > kCurveBufferSize) {
        console::warninghead(kScptnp);
        put(io.stdout_unit, "1X,A,1X,I7,1X,A,1X,I7", "nb of points =", np, "> curve buffer size =",
            kCurveBufferSize);
        np = kCurveBufferSize;
        text_int("===> reset nb of points =", np, 7);
        say("===> WILL NOT PLOT ALL THE DATA");
        console::warningtail00();
    } else if (np == 1 && inter != 6 && inter != 7) {
        console::warninghead(kScptnp);
        text_int("nb of points =", np, 7);
        say("===> WILL PLOT ONLY ONE POINT");
        console::warningtail00();
    } else if (np < 1) {
        console::errorhead(kScptnp);
        text_int("nb of points np =", np, 7);
        say("===> UPSTREAM PROBLEM ?");
        say("Increment inconsistent with bounds ?");
        np = 1;
        text_int("===> RESETTING np =", np, 7);
        console::errortail00();
    }
    ptblk.np = np;
}

void scptif(float& pti, float& ptf, int32_t inter) {
    if (inter == 2 || inter == 3) {
        pti = ptblk.pti;
        ptf = ptblk.ptf;
    } else if (inter == 4 || inter == 5) {
        pti = kDefaultPti;
        ptf = kDefaultPtf;
    }
    while (is_even(inter)) {
        menu_top(kScptif, "RUNNING POINT parameters :");
        text_real("initial value .................10", pti);
        text_real("final   value .................11", ptf);
        exit_and_tail();
        const int32_t choice = menu_choice();
        if (choice == 99) break;
        int32_t ierr = 0;
        if (choice == 10) console::inrealdef(pti, "initial value", pti, ierr);
        if (choice == 11) console::inrealdef(ptf, "final value", ptf, ierr);
    }
    ptblk.pti = pti;
    ptblk.ptf = ptf;
}

void scptd(float& ptd, int32_t inter) {
    if (inter == 2 || inter == 3) ptd = ptblk.ptd;
    else if (inter == 4 || inter == 5) ptd = kDefaultPtd;
    while (is_even(inter)) {
        menu_top(kScptd, "RUNNING POINT parameters :");
        text_real("increment .....................10", ptd);
        exit_and_tail();
        const int32_t choice = menu_choice();
        if (choice == 99) break;
        int32_t ierr = 0;
        if (choice == 10) console::inrealdef(ptd, "increment", ptd, ierr);
    }
    ptblk.ptd = ptd;
}

void scptnam(console::TextRef name, int32_t inter) {
    if (inter == 2 || inter == 3) name.assign(ptblk.ptname.view());
    else if (inter == 4 || inter == 5) name.assign(kDefaultName);
    while (is_even(inter)) {
        menu_top(kScptnam, "RUNNING POINT parameters :");
        text_text("name ..........................10", name.view());
        exit_and_tail();
        const int32_t choice = menu_choice();
        if (choice == 99) break;
        int32_t ierr = 0;
        if (choice == 10) console::inchardef(name, "running point parameter name", name.view(), ierr);
    }
    ptblk.ptname = name.view().substr(0, 5);
}

void scptnam(const char* name, int32_t inter) {
    std::string copy(name);
    scptnam(console::TextRef(copy.data(), copy.size()), inter);
}

void scptend(int32_t ictype, int32_t inter) {
    const bool keep_texts = ictype >= 100;
    int32_t type = keep_texts ? ictype - 100 : ictype;
    if (is_even(inter)) scall(0);
    while (true) {
        bool done = false;
        if (type == 0 || type == 1) {
            done = complete_from_np(type);
        } else if (type == 2 || type == 3) {
            done = complete_from_increment(type, inter);
        } else {
            console::warninghead(kScptend);
            error_type_line(type);
            say("==> Unknown");
            say("==> RESETTING TYPE TO USE NP");
            type = 1;
            error_type_line(type);
            console::warningtail00();
            continue;
        }
        if (done) break;
        // The user repairs the values in the curve parameters menu.
        scall(0);
    }
    if (!keep_texts) write_texts();
}

}  // namespace curves
