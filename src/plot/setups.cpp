/*
 * Sets up, for the current subplot or for all 40, the transform from user units to centimetres on
 * the page. sus2cm1 takes it as an affine map given directly; sus2cm3 derives it from a user
 * window and a page box. Each set-up picks its subplots from the mode and fills its arguments from
 * the caller, the store or the defaults. In even modes the matching screen then lets the user edit
 * them. The result is checked to be finite before it is written into the plt1 arrays of subplot k,
 * and derive recomputes the dependent links after each store.
 */
#include "plot/setups.hpp"

#include <cmath>
#include <string>

#include "console/boxes.hpp"
#include "console/iocom.hpp"
#include "console/prompts.hpp"
#include "plot/state.hpp"
#include "plot/transforms.hpp"

namespace plot {

namespace {

using console::io;
using console::put;
using console::say;

// These identify the four routines in the headers of their error boxes and screens.
constexpr console::RoutineId kSus2cm1{"sus2cm1             ", " 3.1", "          "};
constexpr console::RoutineId kSus2cm3{"sus2cm3             ", " 3.1", "          "};
constexpr console::RoutineId kMus2cm1{"mus2cm1             ", " 6.6", "2019-10-02"};
constexpr console::RoutineId kMus2cm3{"mus2cm3             ", " 4.5", "2019-10-02"};

// Rules of 42 characters, drawn between the parts of both screens.
const std::string kEq42(42, '=');
const std::string kDash42(42, '-');

// Parity decides whether a screen is shown; a negative odd mode gives remainder -1, so it counts
// as odd too.
bool is_even(int32_t inter) { return inter % 2 == 0; }

// The subplots a set-up works on: all 40 in modes 6 and 7, else the current.
void subplot_range(int32_t inter, int32_t& first, int32_t& last) {
    // Modes 6 and 7 reload the defaults everywhere, so they walk every subplot; every other mode,
    // listed or not, touches only the current one.
    if (inter == 6 || inter == 7) {
        first = 1;
        last = kSubplots;
    } else {
        first = last = current_subplot();
    }
}

// Derives the other links of the current subplot after a store.
void derive() {
    // This runs only after the plt1 arrays are written, so the links it derives follow the
    // transform just stored.
    scm2us();
    if (io.plot_open) sus2de();
}

// An empty list counts as finite; one infinity or NaN among the values makes the whole set fail.
bool finite(std::initializer_list<float> values) {
    for (float v : values)
        if (!std::isfinite(v)) return false;
    return true;
}

// Prints the subplot number and each labelled value in an error box and announces that the old
// transform is kept. Callers must therefore skip the store after calling it, as both set-ups do
// with continue.
void report_not_finite(const console::RoutineId& id, int32_t k,
                       std::initializer_list<std::pair<const char*, float>> values) {
    console::errorhead(id);
    say("USER -> CM TRANSFORM NOT FINITE");
    put(io.stdout_unit, "1X,A,1X,I3", "subplot nb =", k);
    for (const auto& [label, value] : values) put(io.stdout_unit, "1X,A,1X,G14.6", label, value);
    say("===> PREVIOUS TRANSFORM KEPT");
    console::errortail00();
}

}  // namespace

// With the defaults of modes 4 to 7, user point (0, 0) sits at (10 cm, 10 cm), with one cm per
// user unit and no rotation. For example, user (2, -1) lands on (12 cm, 9 cm).
void sus2cm1(float& xcm0, float& ycm0, float& xx, float& xy, float& yx, float& yy, int32_t inter) {
    int32_t first = 0, last = 0;
    subplot_range(inter, first, last);
    for (int32_t k = first; k <= last; ++k) {
        if (inter == 2 || inter == 3) {
            xcm0 = plt1.us0tocm(1, k);
            ycm0 = plt1.us0tocm(2, k);
            xx = plt1.ustocm(1, 1, k);
            xy = plt1.ustocm(1, 2, k);
            yx = plt1.ustocm(2, 1, k);
            yy = plt1.ustocm(2, 2, k);
            // Mode 3 leaves before any check or store, so it never reports a non-finite stored
            // map.
            if (inter == 3) return;
        }
        // The defaults replace the arguments on every pass, so in modes 6 and 7 each subplot gets
        // them afresh.
        if (inter >= 4 && inter <= 7) {
            xcm0 = 10.0f;
            ycm0 = 10.0f;
            xx = 1.0f;
            xy = 0.0f;
            yx = 0.0f;
            yy = 1.0f;
        }
        // Modes 0, 2, 4 and 6 let the screen edit the values before they are checked; in mode 6
        // the screen comes up once per subplot.
        if (is_even(inter)) mus2cm1(xcm0, ycm0, xx, xy, yx, yy);

        // A rejected set skips only this subplot, and the arguments still hold the rejected values
        // on return.
        if (!finite({xcm0, ycm0, xx, xy, yx, yy})) {
            report_not_finite(kSus2cm1, k,
                              {{"xcm0 =", xcm0}, {"ycm0 =", ycm0}, {"xx   =", xx},
                               {"xy   =", xy},   {"yx   =", yx},   {"yy   =", yy}});
            continue;
        }
        plt1.us0tocm(1, k) = xcm0;
        plt1.us0tocm(2, k) = ycm0;
        plt1.ustocm(1, 1, k) = xx;
        plt1.ustocm(1, 2, k) = xy;
        plt1.ustocm(2, 1, k) = yx;
        plt1.ustocm(2, 2, k) = yy;
        derive();
    }
}

// Modes work as in sus2cm1. With the defaults, the window -10..10 on both axes fills a 15 cm
// square whose lower-left corner is at (2 cm, 2 cm).
void sus2cm3(float& xcm0, float& ycm0, float& xlcm, float& ylcm, float& xumin, float& xumax, float& yumin,
             float& yumax, int32_t& ixy, int32_t inter) {
    int32_t first = 0, last = 0;
    subplot_range(inter, first, last);
    for (int32_t k = first; k <= last; ++k) {
        if (inter == 2 || inter == 3) {
            xcm0 = plt1.usmintocm(1, k);
            ycm0 = plt1.usmintocm(2, k);
            xlcm = plt1.cmaxlength(1, k);
            ylcm = plt1.cmaxlength(2, k);
            xumin = plt1.usextr(1, 1, k);
            xumax = plt1.usextr(2, 1, k);
            yumin = plt1.usextr(1, 2, k);
            yumax = plt1.usextr(2, 2, k);
            ixy = plt1.isoxy(k);
            if (inter == 3) return;
        }
        if (inter >= 4 && inter <= 7) {
            xcm0 = 2.0f;
            ycm0 = 2.0f;
            xlcm = 15.0f;
            ylcm = 15.0f;
            xumin = -10.0f;
            xumax = 10.0f;
            yumin = -10.0f;
            yumax = 10.0f;
            ixy = 1;
        }
        if (is_even(inter)) mus2cm3(xcm0, ycm0, xlcm, ylcm, xumin, xumax, yumin, yumax, ixy);

        // Scales in cm per user unit; with equal scales the smaller magnitude
        // wins, each axis keeping its own sign (a mirrored axis stays
        // mirrored), so the window fits inside the box. The window corner
        // (xumin, yumin) stays on (xcm0, ycm0).
        float sx = xlcm / (xumax - xumin);
        float sy = ylcm / (yumax - yumin);
        // Only ixy == 1 forces equal scales; any other value keeps them apart, as 0 does. For
        // example, a 20 cm by 10 cm box on the window 0..10 by 0..10 gives sx = 2 and sy = 1. With
        // ixy = 1, sx drops to 1, so the drawing is 10 cm wide and the right half of the box stays
        // empty.
        if (ixy == 1) {
            if (std::fabs(sx) > std::fabs(sy)) {
                sx = sx < 0.0f ? -std::fabs(sy) : std::fabs(sy);
            } else {
                sy = sy < 0.0f ? -std::fabs(sx) : std::fabs(sx);
            }
        }
        // The origin is where user (0, 0) falls. With the defaults, sx = 0.75 and xumin = -10, so
        // ox = 2 + 7.5 = 9.5 cm, the middle of the box.
        const float ox = xcm0 - sx * xumin;
        const float oy = ycm0 - sy * yumin;

        // A window of zero width or height (or values that are not finite)
        // gives no usable transform: the subplot keeps the one it has.
        if (!finite({sx, sy, ox, oy})) {
            report_not_finite(kSus2cm3, k,
                              {{"xumin =", xumin}, {"xumax =", xumax}, {"yumin =", yumin}, {"yumax =", yumax},
                               {"xcm0  =", xcm0}, {"ycm0  =", ycm0}, {"xlcm  =", xlcm}, {"ylcm  =", ylcm}});
            continue;
        }
        // The box and window are stored as given, not the part of the box the equal scales
        // actually fill, so mode 2 shows the values that were entered.
        plt1.usmintocm(1, k) = xcm0;
        plt1.usmintocm(2, k) = ycm0;
        plt1.cmaxlength(1, k) = xlcm;
        plt1.cmaxlength(2, k) = ylcm;
        plt1.usextr(1, 1, k) = xumin;
        plt1.usextr(2, 1, k) = xumax;
        plt1.usextr(1, 2, k) = yumin;
        plt1.usextr(2, 2, k) = yumax;
        plt1.isoxy(k) = ixy;

        // The transform is written as a pure scale plus shift: zeroing the off-diagonals drops any
        // rotation or shear that sus2cm1 had stored for this subplot.
        plt1.ustocm(1, 1, k) = sx;
        plt1.ustocm(2, 2, k) = sy;
        plt1.ustocm(1, 2, k) = 0.0f;
        plt1.ustocm(2, 1, k) = 0.0f;
        plt1.us0tocm(1, k) = ox;
        plt1.us0tocm(2, k) = oy;
        derive();
    }
}

// The current values are drawn only when io.lwito(2) holds, but the alter question is always
// asked. Answering no returns the arguments untouched; answering yes prompts for each one with its
// present value as the default.
void mus2cm1(float& xcm0, float& ycm0, float& xx, float& xy, float& yx, float& yy) {
    console::submenuhead(kMus2cm1);
    if (io.lwito(2)) {
        const int32_t u = io.stdout_unit;
        say(kEq42);
        say("          CONVERSION SET UP               ");
        say(kEq42);
        say("|  cm  |                   |user units|");
        say("|  on  | <---------------- |   used   |");
        say("| plot |                   | in calls |");
        say(" ");
        say(" |xcm|                         |xu|");
        say(" |   | <---------------------- |  |");
        say(" |ycm|                         |yu|");
        say(" ");
        say(" |xcm|     |xx   xy|   |xu|   |xcm0|");
        say(" |   |  =  |       | * |  | + |    |");
        say(" |ycm|     |yx   yy|   |yu|   |ycm0|");
        say(kEq42);
        say("            Current set up:");
        say(kEq42);
        const char* row = "1X,A,3X,A,F7.3,1X,F7.3,A,3X,A,3X,A,F7.3,A";
        put(u, row, "|xcm|", "|", xx, xy, "|", "|xu|", "|", xcm0, "|");
        say("|   | = |               | * |  | + |       |");
        put(u, row, "|ycm|", "|", yx, yy, "|", "|yu|", "|", ycm0, "|");
        say(kEq42);
    }
    bool alter = false;
    int32_t ierr = 0;
    console::inlogicdef(alter, "Do you want to alter this", false, ierr);
    if (!alter) return;
    console::inrealdef(xcm0, "xcm0", xcm0, ierr);
    console::inrealdef(ycm0, "ycm0", ycm0, ierr);
    console::inrealdef(xx, "xx", xx, ierr);
    console::inrealdef(xy, "xy", xy, ierr);
    console::inrealdef(yx, "yx", yx, ierr);
    console::inrealdef(yy, "yy", yy, ierr);
}

// Works like mus2cm1, with a picture of the window and the box. The window is asked for before the
// box, and ixy comes last, limited to 0 or 1.
void mus2cm3(float& xcm0, float& ycm0, float& xlcm, float& ylcm, float& xumin, float& xumax, float& yumin,
             float& yumax, int32_t& ixy) {
    console::submenuhead(kMus2cm3);
    if (io.lwito(2)) {
        const int32_t u = io.stdout_unit;
        say(kEq42);
        say("          CONVERSION SET UP               ");
        say(kEq42);
        say("|  cm  |                     |user units|");
        say("|  on  | <------------------ |   used   |");
        say("| plot |                     | in calls |");
        say(" ");
        say(" |xcm|                           |xu|");
        say(" |   | <------------------------ |  |");
        say(" |ycm|                           |yu|");
        say(kEq42);
        say("            Current set up:");
        say(kEq42);
        say(kDash42);
        say("     1 - USER UNITS IN USER SPACE         ");
        say(kDash42);
        put(u, "1X,A,F9.3", "   _|_________________|_  yumax = ", yumax);
        say("    |                 |");
        say("    |                 |");
        put(u, "1X,A,F9.3", "   _|_________________|_  yumin = ", yumin);
        say("    |                 |");
        say("  xumin             xumax");
        put(u, "2X,F9.3,9X,F9.3", xumin, xumax);
        say("");
        say(" user limits:          xu,yu in user units");
        put(u, "1X,A,F9.3,1X,A,F9.3", " xumin = ", xumin, " yumin = ", yumin);
        put(u, "1X,A,F9.3,1X,A,F9.3", " xumax = ", xumax, " yumax = ", yumax);
        say(kDash42);
        say("     2 - CM UNITS ON PLOT                 ");
        say(kDash42);
        say("   _|_________________|_  ");
        say("    |                 |  |");
        put(u, "1X,A,F9.3", "    |                 |  | ylcm = ", ylcm);
        put(u, "1X,A,F9.3", "   _|_________________|_ | _ ycm0 = ", ycm0);
        say("    |                 |");
        say("    <---- xlcm -------> ");
        put(u, "1X,A,F9.3", "    |   ", xlcm);
        put(u, "1X,A,F9.3", "  xcm0 = ", xcm0);
        say("");
        say(" paper limits:               xcm,ycm in cm");
        put(u, "1X,A,F9.3,1X,A,F9.3", " xlcm  = ", xlcm, " ylcm  = ", ylcm);
        put(u, "1X,A,F9.3,1X,A,F9.3", " xcm0  = ", xcm0, " ycm0  = ", ycm0);
        say(kDash42);
        // A value other than 0 or 1 can reach here from the caller in modes 0 and 4. The warning
        // agrees with sus2cm3, which equalises scales only for exactly 1.
        if (ixy == 1) {
            say("X & Y scale imposed equal");
        } else if (ixy == 0) {
            say("X & Y scale will adjust xlcm & ylcm");
        } else {
            put(u, "1X,A,1X,I8,1X,A", "WARNING: ixy = ", ixy, " neither 0 nor 1");
            say("      will have same effect as ixy = 0");
        }
        say(kDash42);
    }
    bool alter = false;
    int32_t ierr = 0;
    console::inlogicdef(alter, "Do you want to alter this", false, ierr);
    if (!alter) return;
    console::inrealdef(xumin, "xumin", xumin, ierr);
    console::inrealdef(xumax, "xumax", xumax, ierr);
    console::inrealdef(yumin, "yumin", yumin, ierr);
    console::inrealdef(yumax, "yumax", yumax, ierr);
    console::inrealdef(xcm0, "xcm0", xcm0, ierr);
    console::inrealdef(ycm0, "ycm0", ycm0, ierr);
    console::inrealdef(xlcm, "xlcm", xlcm, ierr);
    console::inrealdef(ylcm, "ylcm", ylcm, ierr);
    console::inintegvindef(ixy, "Whether X scale = Y scale (0/1) ?", ixy, 0, 1, ierr);
}

}  // namespace plot
