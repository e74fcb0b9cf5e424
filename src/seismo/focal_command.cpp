/*
 * Plots stored focal mechanisms as small stereonets through a numbered console menu, with its
 * settings kept in the global fps between calls. Modes 4 and 5 of fpsbchbll only load defaults
 * into fps. Any other mode loops over the menu until 99, and choice 1000 opens the plot file or
 * starts a new page, then hands the events to run. run saves the plot attributes and run info
 * code, draws twenty events per page from the kept lower-left origin and scale, and restores the
 * saved values after a normal end or an end of input. draw_event writes each event's label,
 * converts and checks its angles, then draws its nodal planes and P, B and T axes.
 */
#include "seismo/focal_command.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "console/boxes.hpp"
#include "console/convert.hpp"
#include "console/iocom.hpp"
#include "console/prompts.hpp"
#include "console/stop.hpp"
#include "geometry/angles.hpp"
#include "plot/attributes.hpp"
#include "plot/lifecycle.hpp"
#include "plot/primitives.hpp"
#include "plot/scaling.hpp"
#include "plot/setter_lines.hpp"
#include "plot/setters.hpp"
#include "plot/setups.hpp"
#include "runinfo/registry.hpp"
#include "runinfo/stamp.hpp"
#include "seismo/stereo_draw.hpp"
#include "seismo/stereo_frame.hpp"
#include "seismo/stereonet.hpp"
#include "seismo/stress.hpp"

namespace seismo {

// Shared by every call of the command: defaults are loaded only in modes 4 and 5, and menu choices
// 11 and 310 hand its fields to the set-up screens.
fpskept fps;

namespace {

using console::io;
using console::put;
using console::say;
using console::Text;
using plot::setter_lines::dashes43;
using plot::setter_lines::text_int;
using plot::setter_lines::text_logical;
using plot::setter_lines::text_text;

constexpr console::RoutineId kFpsbchbll{"fpsbchbll  ", " 9.0", "2020-11-07"};

// Twenty nets per page laid out in columns of kRows, so a full page fills four columns of five.
constexpr int32_t kPerPage = 20;
constexpr int32_t kRows = 5;
constexpr float kSpacing = 3.0f;  // user units between neighbouring stereonets

constexpr std::string_view kDashes32 = "--------------------------------";

void load_defaults() {
    fps.plot_name = "fps_bb.ps";
    // Column k of ipbtsymb is axis P, B or T; row 1 takes the standard symbol number and row 2 its
    // negative, so B gets 4 and -4.
    const int32_t standard[3] = {1, 4, 3};  // P circle, B diamond, T triangle
    for (int32_t k = 1; k <= 3; ++k) {
        fps.ipbtsymb(1, k) = standard[k - 1];
        fps.ipbtsymb(2, k) = -standard[k - 1];
    }
    // Origin at 4, 4 cm with 1.5 cm per user unit and no shear, so nets kSpacing user units apart
    // sit 4.5 cm apart.
    fps.xcm0 = 4.0f;
    fps.ycm0 = 4.0f;
    fps.xx = 1.5f;
    fps.xy = 0.0f;
    fps.yx = 0.0f;
    fps.yy = 1.5f;
    fps.symbol_size = 0.3f;
}

void show_menu(int32_t nmax, int32_t n, bool radians) {
    console::submenuhead(kFpsbchbll);
    // When lwito(2) is false nothing is printed between head and tail and menutail is skipped too;
    // fpsbchbll still prompts for a choice.
    if (!io.lwito(2)) return;
    const int32_t u = io.stdout_unit;
    dashes43();
    say("SET UP:");
    say(kDashes32);
    say("DATA:");
    text_int("maximum nb of data =", nmax);
    text_int("current nb of data =", n);
    text_logical("angles in radians  :", radians);
    say(kDashes32);
    say("PLOT:");
    put(u, "1X,A,1X,A20", "plot file name:", fps.plot_name);
    say("open plot file  ..............10");
    say("scaling ......................11");
    say("plot attributes ..............12");
    say("close file = end plot ........20");
    say("stereo type..................300");
    say("symbol types ................310");
    dashes43();
    say("RUN = PLOT FPS .............1000");
    say("EXIT .........................99");
    console::menutail();
}

void scaling_screen(int32_t isub) {
    plot::ssubplot(isub, 1);
    say("===============================");
    say(" SCALING FOR LOWER LEFT STEREO ");
    say("===============================");
    // The subplot holds no transform before the first RUN and the last net's
    // after one: the screen starts from the kept lower-left scaling, so that
    // keeping it unchanged keeps that scaling.
    plot::sus2cm1(fps.xcm0, fps.ycm0, fps.xx, fps.xy, fps.yx, fps.yy, 1);
    plot::sus2cm1(fps.xcm0, fps.ycm0, fps.xx, fps.xy, fps.yx, fps.yy, 2);
}

void symbol_screens() {
    constexpr std::string_view colons = ":::::::::::::::::::::::::::::::::::::::::::";
    constexpr std::string_view kAxis[3] = {"P", "B", "T"};
    for (int32_t k = 1; k <= 3; ++k) {
        say(colons);
        Text<35> title("choose symbols for ");
        // The title text is 19 characters long, so index 19 is the place right after it: k = 2
        // gives "choose symbols for B".
        title[19] = kAxis[k - 1][0];
        say(title);
        say(colons);
        sdspaxsymb(fps.ipbtsymb(1, k), fps.ipbtsymb(2, k), 200);
    }
}

// "<word> <first><middle><second>" with the numbers written without
// blanks, padded to 35 characters.
void range_text(Text<35>& text, std::string_view word, int32_t first, std::string_view middle, int32_t second) {
    Text<35> a, b;
    int32_t na = 0, nb = 0;
    // intg2char fills the buffer and returns the digit count in na, so only those characters are
    // joined: "Page ", 3, "/", 12 gives "Page 3/12".
    console::intg2char(a, na, 35, first);
    console::intg2char(b, nb, 35, second);
    text.assign(console::joined({word, a.view().substr(0, static_cast<std::size_t>(na)), middle,
                                 b.view().substr(0, static_cast<std::size_t>(nb))}));
}

// Angles of one event in radians; false when one of them is not finite.
bool event_planes(float* azr, float* dipr, float* rakr, const float* const* planes, int32_t i, bool degrees) {
    for (int32_t j = 0; j < 2; ++j) {
        // Plane 1's strike, dip and rake are at indices 0 to 2 of planes and plane 2's are at 3 to
        // 5, each an array over events.
        azr[j] = planes[3 * j][i];
        dipr[j] = planes[3 * j + 1][i];
        rakr[j] = planes[3 * j + 2][i];
        if (degrees) {
            azr[j] = geometry::rad(azr[j]);
            dipr[j] = geometry::rad(dipr[j]);
            rakr[j] = geometry::rad(rakr[j]);
        }
    }
    // The check runs on the converted values, and one bad angle in either plane rejects the whole
    // event.
    for (int32_t j = 0; j < 2; ++j) {
        if (!std::isfinite(azr[j]) || !std::isfinite(dipr[j]) || !std::isfinite(rakr[j])) return false;
    }
    return true;
}

// Attributes and run info code that a RUN changes and gives back.
struct SavedState {
    int32_t code = 0;
    float symbol_size = 0.0f;
    float text_size = 0.0f;
    int32_t text_align = 0;
    int32_t fill_style = 0;
    float text_angle = 0.0f;

    // save reads the current values into the fields and restore writes them back, both through
    // each, so a restore must follow a save.
    void save() { each(3); }
    void restore() { each(1); }

private:
    // Every value through its setter in the mode given (3 reads, 1 sets).
    void each(int32_t mode) {
        runinfo::swpinfo(code, mode);
        plot::ssymbolsize(symbol_size, mode);
        plot::stextsize(text_size, mode);
        plot::stextalign(text_align, mode);
        plot::sfillstyle(fill_style, mode);
        plot::stextangle(text_angle, mode);
    }
};

void draw_event(int32_t i, const float* const* planes, const console::Text<10>* label0, bool degrees) {
    // The label is written before the angle check, so an event with non-finite angles still shows
    // its label.
    const console::Text<10>& label = label0[i];
    plot::ustext2(0.0f, -1.2f, label);
    float azr[2], dipr[2], rakr[2];
    if (!event_planes(azr, dipr, rakr, planes, i, degrees)) {
        put(io.stdout_unit, "1X,A,1X,I6,1X,A,1X,A", "EVENT", i + 1, label, "ANGLES NOT FINITE: NOTHING DRAWN");
        return;
    }
    dspgcfadn(azr, dipr, 2);
    for (int32_t j = 0; j < 2; ++j) {
        float azsr[3], plsr[3];
        // Plane j gives the azimuths and plunges of the three axes, and since this runs once per
        // plane, every axis symbol is plotted twice.
        fsadr2steff(azsr, plsr, azr[j], dipr[j], rakr[j], 0.0f);
        for (int32_t k = 1; k <= 3; ++k) {
            // Each axis gets its own symbol pair just before its single point is plotted, so P, B
            // and T follow the columns of ipbtsymb.
            sdspaxsymb(fps.ipbtsymb(1, k), fps.ipbtsymb(2, k), 1);
            dspaxfapn2(&azsr[k - 1], &plsr[k - 1], 1);
        }
    }
}

void run(const float* const* planes, const console::Text<10>* label0, int32_t n, int32_t isub, bool degrees) {
    SavedState saved;
    saved.save();
    // An even run info code is raised by one for the run; restore writes back the saved value,
    // even or odd.
    if (saved.code % 2 == 0) {
        int32_t odd = saved.code + 1;
        runinfo::swpinfo(odd, 1);
    }

    // An end of the keyboard at a new-page question ends the run: the
    // attributes and the code are given back first.
    try {
        int32_t fill = 0;
        plot::sfillstyle(fill, 5);
        plot::ssymbolsize(fps.symbol_size, 1);
        float text_size = 0.4f;
        plot::stextsize(text_size, 1);
        float angle = 0.0f;
        plot::stextangle(angle, 1);
        int32_t circle_points = 40;
        sdspgc(circle_points, 1);
        plot::ssubplot(isub, 1);

        // Ceiling of n over kPerPage: n = 45 gives 3 pages, n = 40 gives 2, and n = 0 gives none,
        // so nothing is drawn.
        const int32_t pages = n / kPerPage + (n % kPerPage != 0 ? 1 : 0);
        Text<35> text;
        for (int32_t p = 1; p <= pages; ++p) {
            if (p > 1) plot::newpage();
            // 1-based event range of page p: p = 3 with n = 45 runs from 41 to 45.
            const int32_t a = kPerPage * (p - 1) + 1;
            const int32_t b = p == pages ? n : kPerPage * p;

            // Alignment -2 places the run info, -1 the page and data texts at 2, 28, and -6 the
            // event labels drawn later on this page.
            int32_t align = -2;
            plot::stextalign(align, 1);
            runinfo::cmplotruninfo2(10.5f, 28.0f);
            align = -1;
            plot::stextalign(align, 1);
            range_text(text, "Page ", p, "/", pages);
            text_text("PLOTTING", text);
            runinfo::cmplotcharinfo2(text, 1, 2.0f, 28.0f, 1);
            range_text(text, "Data ", a, " -> ", b);
            say(text);
            runinfo::cmplotcharinfo2(text, 2, 2.0f, 28.0f, 1);
            align = -6;
            plot::stextalign(align, 1);

            for (int32_t i = a; i <= b; ++i) {
                const int32_t k = i - a;
                // A column fills with increasing y before x moves on: k = 7 gives column 1, row 2,
                // so with the defaults x0 = 4 + 3 × 1.5 × 1 = 8.5 cm and y0 = 4 + 3 × 1.5 × 2 = 13
                // cm.
                const int32_t column = k / kRows;
                const int32_t row = k % kRows;
                float x0 = fps.xcm0 + kSpacing * fps.xx * static_cast<float>(column);
                float y0 = fps.ycm0 + kSpacing * fps.yy * static_cast<float>(row);
                // Each net keeps the kept scale and shear and only shifts its origin; sus2cm1
                // receives local copies rather than the fps fields.
                float xx = fps.xx, xy = fps.xy, yx = fps.yx, yy = fps.yy;
                plot::sus2cm1(x0, y0, xx, xy, yx, yy, 1);
                repstereo();
                draw_event(i - 1, planes, label0, degrees);
            }
        }
    } catch (const console::EndOfInput&) {
        // Attributes and code are given back before the end of input goes on to fpsbchbll, which
        // logs the exit and rethrows in turn.
        saved.restore();
        throw;
    }
    saved.restore();
}

}  // namespace

void fpsbchbll(const float* azd1, const float* dipd1, const float* rakd1, const float* azd2, const float* dipd2,
               const float* rakd2, const console::Text<10>* label0, int32_t nmax, int32_t n, int32_t isub,
               int32_t iangdeg, int32_t inter) {
    // The entry is logged here, and leave logs the exit on each way out: defaults loaded, choice
    // 99, or an end of input.
    runinfo::ssubinfo2(kFpsbchbll.name, kFpsbchbll.version, kFpsbchbll.date);
    auto leave = [] { runinfo::ssubexitinfo(kFpsbchbll.name, kFpsbchbll.version, kFpsbchbll.date); };

    if (inter == 4 || inter == 5) {
        console::submenuhead(kFpsbchbll);
        say("INITIALIZING FPS PLOT PARAMETERS");
        load_defaults();
        leave();
        return;
    }

    srepstereo0(5);
    // Only iangdeg equal to 1 means degrees; every other value reads the angles as radians.
    const bool radians = iangdeg != 1;
    const float* const planes[6] = {azd1, dipd1, rakd1, azd2, dipd2, rakd2};
    try {
        while (true) {
            show_menu(nmax, n, radians);
            int32_t choice = 99;
            int32_t ierr = 0;
            console::inintegdef(choice, "your choice", choice, ierr);
            switch (choice) {
            case 10: plot::plinit(fps.plot_name, 2); break;
            case 11: scaling_screen(isub); break;
            case 12: plot::splotattributes(0); break;
            case 20: plot::plend(); break;
            case 99: leave(); return;
            case 300: {
                int32_t iproj = 1;
                sspro(iproj, 2);
                break;
            }
            case 310: symbol_screens(); break;
            case 1000:
                // A RUN on an open plot file starts a new page instead of reopening the file.
                if (io.plot_open) plot::newpage();
                else plot::plinit(fps.plot_name, 2);
                // Only the entries 1 to nmax exist: a larger count is not
                // drawn beyond them.
                run(planes, label0, std::clamp(n, 0, std::max(nmax, 0)), isub, !radians);
                break;
            default: break;
            }
        }
    } catch (const console::EndOfInput&) {
        leave();
        throw;
    }
}

}  // namespace seismo
