/*
 * Keeps the Sh map settings in the global shpar and draws stress symbols on a plot. smapsh2 takes
 * the four settings from shpar, from the defaults or from the caller, may let the user edit them
 * in a console menu, and writes them back to shpar. dmapsh2 and dmapstloc only read shpar. dmapsh2
 * saves the plotting symbol and draws the epicentres. For each datum it then draws a pair of
 * figures along SHmax and a pair along SHmin, chosen by the regime, and restores the symbol at the
 * end.
 */
#include "seismo/stress_symbols.hpp"

#include <cmath>
#include <string>

#include "console/boxes.hpp"
#include "console/checks.hpp"
#include "console/iocom.hpp"
#include "console/prompts.hpp"
#include "geometry/angles.hpp"
#include "geometry/figures.hpp"
#include "geometry/matrix.hpp"
#include "plot/primitives.hpp"
#include "plot/setters.hpp"
#include "plot/symbols.hpp"
#include "plot/transforms.hpp"

namespace seismo {

mapshpar shpar;

namespace {

constexpr console::RoutineId kSmapsh2{"smapsh2    ", " 2.0", "2013-03-08"};
constexpr console::RoutineId kDmapsh2{"dmapsh2    ", " 6.0", "2013-03-08"};

// The largest figure (the arrow) has 7 points.
constexpr int32_t kFigureSize = 7;

int32_t out() { return console::io.stdout_unit; }

void dash_line(int32_t count) { console::say(std::string(static_cast<std::size_t>(count), '-')); }

// Warning box showing a bad value and the value that replaces it; the caller makes the replacement
// itself.
void reset_real(const char* name, float value, float reset) {
    console::warninghead(kSmapsh2);
    console::put(out(), "1X,A,1X,F10.3", name, value);
    console::say("==> RESET TO:");
    console::put(out(), "1X,A,1X,F10.3", name, reset);
    console::warningtail00();
}

// Each line pairs a current value with the command code that edits it in menu_loop.
void show_menu(float sizmaxa, float sizmina, int32_t iepisym, int32_t isha) {
    console::submenuhead(kSmapsh2);
    dash_line(43);
    console::say("Sh MAP PARAMETERS :");
    dash_line(43);
    console::say("Major size = epicenter symbol size");
    dash_line(30);
    console::put(out(), "1X,A,1X,F10.3", "Major size ................10", sizmaxa);
    console::put(out(), "1X,A,1X,F10.3", "Minor size ................20", sizmina);
    console::put(out(), "1X,A,1X,I6", "Epicenter type ............30", iepisym);
    console::put(out(), "1X,A,1X,I6", "Sh type ...................40", isha);
    dash_line(43);
    console::say("EXIT ..........................99");
    console::menutail();
}

// Loops until command 99, redrawing the menu with the current values on each pass. 99 is offered
// as the default answer, and a code other than 10, 20, 30 or 40 just shows the menu again. Sizes
// are asked within 0 and 100, and the Sh type within -2 and 2.
void menu_loop(float& sizmaxa, float& sizmina, int32_t& iepisym, int32_t& isha) {
    int32_t ierr = 0;
    for (;;) {
        show_menu(sizmaxa, sizmina, iepisym, isha);
        int32_t command = 99;
        console::inintegdef(command, "your choice", command, ierr);
        switch (command) {
        case 10: console::inrealvindef(sizmaxa, "Major size", sizmaxa, 0.0f, 100.0f, ierr); break;
        case 20: console::inrealvindef(sizmina, "Minor size", sizmina, 0.0f, 100.0f, ierr); break;
        case 30:
            dash_line(30);
            console::say("epicenter type:");
            console::say("0 => no plot");
            console::say("else = symbol #");
            dash_line(30);
            console::inintegdef(iepisym, "Epicenter type", iepisym, ierr);
            break;
        case 40:
            dash_line(30);
            console::say("Sh type:");
            console::say("-2 => Shmin only");
            console::say("-1 => Shmin + Shmax small");
            console::say("0  => Shmin + Shmax");
            console::say("+1 => Shmax + Shmin small");
            console::say("+2 => Shmax only");
            dash_line(30);
            console::inintegvindef(isha, "Sh type", isha, -2, 2, ierr);
            break;
        case 99: return;
        default: break;
        }
    }
}

// The warning for a regime index outside 1..3; `which` names the pair.
void bad_isv(int32_t j, int32_t isv, const char* which) {
    console::warninghead(kDmapsh2);
    console::put(out(), "1X,A,1X,I4", "data nb =", j);
    console::put(out(), "1X,A,1X,I4", "isv     =", isv);
    console::say("isv outside [1,3]");
    console::say(which);
    console::warningtail00();
}

// A unit figure scaled by `length` (user units).
struct Figure {
    float x[kFigureSize];
    float y[kFigureSize];
    // n is passed to every transform and to uspolygon.
    int32_t n = 0;
};

// Draws the figure moved by (dx, dy), turned about (xc, yc) by `angle`, and
// once more turned by a further pi.
void draw_pair(const Figure& f, float dx, float dy, float xc, float yc, float angle) {
    float wx[kFigureSize], wy[kFigureSize];
    // The figure is moved before it is turned, so the offset ends up along the turned direction.
    // The second turn by pi acts on the already turned points and gives the copy on the opposite
    // side of (xc, yc).
    geometry::transl2d1(wx, wy, f.x, f.y, f.n, dx, dy);
    geometry::rot2daff(wx, wy, wx, wy, f.n, xc, yc, angle);
    plot::uspolygon(wx, wy, f.n);
    geometry::rot2daff(wx, wy, wx, wy, f.n, xc, yc, geometry::angles.pi());
    plot::uspolygon(wx, wy, f.n);
}

// The plotting library's symbol, kept while the epicentre symbol is drawn.
struct SavedSymbol {
    float size = 0.0f;
    int32_t type = 0;
};

SavedSymbol epicentre_symbol() {
    SavedSymbol saved;
    // The pair is read with argument 3 and written back by restore with argument 1. Between the
    // two, the symbol takes sizmaxa and iepisym.
    plot::ssymbolsize(saved.size, 3);
    plot::ssymboltype(saved.type, 3);
    float size = shpar.sizmaxa;
    int32_t type = shpar.iepisym;
    plot::ssymbolsize(size, 1);
    plot::ssymboltype(type, 1);
    return saved;
}

void restore(SavedSymbol saved) {
    plot::ssymbolsize(saved.size, 1);
    plot::ssymboltype(saved.type, 1);
}

}  // namespace

void smapsh2(float& sizmaxa, float& sizmina, int32_t& iepisym, int32_t& isha, int32_t inter) {
    if (inter == 2 || inter == 3) {
        sizmaxa = shpar.sizmaxa;
        sizmina = shpar.sizmina;
        iepisym = shpar.iepisym;
        isha = shpar.isha;
    } else if (inter == 4 || inter == 5) {
        console::submenuhead(kSmapsh2);
        console::say("INITIALIZING Sh MAP PARAMETERS");
        sizmaxa = 0.4f;
        sizmina = 0.13f;
        iepisym = -1;
        isha = 0;
    } else {
        // The negated test also catches a NaN size, since NaN compares false with 0.
        if (!(sizmaxa > 0.0f)) {
            reset_real("sizmaxa =", sizmaxa, 0.4f);
            sizmaxa = 0.4f;
        }
        // A bad minor size becomes 0.2, while modes 4 and 5 start it at 0.13.
        if (!(sizmina > 0.0f)) {
            reset_real("sizmina =", sizmina, 0.2f);
            sizmina = 0.2f;
        }
        // iepisym is not checked: any symbol number is kept.
        if (isha < -2 || isha > 2) {
            console::warninghead(kSmapsh2);
            console::put(out(), "1X,A,1X,I6", "isha =", isha);
            console::say("==> RESET TO:");
            console::put(out(), "1X,A,1X,I6", "isha =", 0);
            console::warningtail00();
            isha = 0;
        }
    }
    // Any even inter, 0 and negative values included, opens the menu; odd modes store the values
    // as they stand.
    if (inter % 2 == 0) menu_loop(sizmaxa, sizmina, iepisym, isha);
    // Stored after the menu, so shpar holds the edited values that dmapsh2 and dmapstloc read.
    shpar = mapshpar{sizmaxa, sizmina, iepisym, isha};
}

// Draws with iepisym as stored, without the zero test that dmapsh2 makes.
void dmapstloc(const float* x, const float* y, int32_t n) {
    const SavedSymbol saved = epicentre_symbol();
    plot::ussymbol(x, y, n);
    restore(saved);
}

void dmapsh2(const float* x, const float* y, const float* shmax, const int32_t* isv, int32_t n, bool epicentres) {
    const SavedSymbol saved = epicentre_symbol();
    if (epicentres && shpar.iepisym != 0) plot::ussymbol(x, y, n);

    // The user-unit length of 1 cm along the page's x axis; figures are
    // measured in units of 5 cm.
    const float xcm[2] = {0.0f, 1.0f}, ycm[2] = {0.0f, 0.0f};
    float xu[2], yu[2];
    plot::cm2us(xu, yu, xcm, ycm, 2);
    // cm2us maps the page points (0,0) and (1,0) cm into user units, and their distance is 1 cm in
    // user units. If 1 cm is 2 user units, length is 10, and the defaults 0.4 and 0.13 give lmax 4
    // and lmin 1.3.
    const float l1 = std::sqrt((xu[1] - xu[0]) * (xu[1] - xu[0]) + (yu[1] - yu[0]) * (yu[1] - yu[0]));
    const float length = 5.0f * l1;
    const float lmax = shpar.sizmaxa * length;
    const float lmin = shpar.sizmina * length;

    Figure bar_big, bar_small, arrow_big, arrow_small;
    geometry::rectangle1(bar_big.x, bar_big.y, bar_big.n, kFigureSize);
    geometry::arrow2d(arrow_big.x, arrow_big.y, arrow_big.n, kFigureSize);
    // The small copies are taken before scaling, so each figure is scaled just once from the unit
    // shape about the origin.
    bar_small = bar_big;
    arrow_small = arrow_big;
    geometry::homot02d1(bar_big.x, bar_big.y, bar_big.x, bar_big.y, bar_big.n, lmax);
    geometry::homot02d1(bar_small.x, bar_small.y, bar_small.x, bar_small.y, bar_small.n, lmin);
    geometry::homot02d1(arrow_big.x, arrow_big.y, arrow_big.x, arrow_big.y, arrow_big.n, lmax);
    geometry::homot02d1(arrow_small.x, arrow_small.y, arrow_small.x, arrow_small.y, arrow_small.n, lmin);
    int32_t ierr = 0;
    console::cinmax(kFigureSize, kFigureSize, kDmapsh2.name, "shsymb array dimension", ierr);

    const float half_pi = geometry::angles.pi2();
    const int32_t isha = shpar.isha;
    // isha -2 means SHmin only, which skips this SHmax pass; isha -1 makes its figures small.
    if (isha != -2) {
        for (int32_t j = 1; j <= n; ++j) {
            const float xe = x[j - 1], ye = y[j - 1];
            const int32_t regime = isv[j - 1];
            // Regimes 2 and 3 get arrows. Regime 1 gets bars, and so does any other value, after a
            // warning.
            const bool arrow = regime == 2 || regime == 3;
            if (!arrow && regime != 1) bad_isv(j, regime, "=> will plot bars for Shmax");
            const bool small = isha == -1;
            const Figure& f = arrow ? (small ? arrow_small : arrow_big) : (small ? bar_small : bar_big);
            // pi/2 - shmax turns an azimuth clockwise from up into an angle counter-clockwise from
            // the x axis. The 0.2 lmax shift is the same for small figures.
            draw_pair(f, xe + 0.2f * lmax, ye, xe, ye, half_pi - shmax[j - 1]);
        }
    }
    // isha 2 means SHmax only, which skips this pass; isha 1 makes the SHmin figures small.
    if (isha != 2) {
        for (int32_t j = 1; j <= n; ++j) {
            const float xe = x[j - 1], ye = y[j - 1];
            const int32_t regime = isv[j - 1];
            const bool small = isha == 1;
            // SHmin lies at right angles to SHmax, so its angle pi/2 - (shmax + pi/2) is -shmax.
            if (regime == 1 || regime == 2) {
                // The arrow's tip at the far end: pointing away from E.
                if (small) draw_pair(arrow_small, xe - 0.2f * lmax - lmin, ye, xe, ye, -shmax[j - 1]);
                else draw_pair(arrow_big, xe - 1.2f * lmax, ye, xe, ye, -shmax[j - 1]);
            } else {
                // Regime 3 gets bars along SHmin, and so does any value outside 1..3, after a
                // warning.
                if (regime != 3) bad_isv(j, regime, "=> will plot bars for Shmin");
                draw_pair(small ? bar_small : bar_big, xe + 0.2f * lmax, ye, xe, ye, -shmax[j - 1]);
            }
        }
    }
    // Puts back the symbol saved at the start, so later plotting no longer uses sizmaxa and
    // iepisym.
    restore(saved);
}

}  // namespace seismo
