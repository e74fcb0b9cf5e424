/*
 * Chooses the current subplot and refreshes the coordinate links of all 40 subplots. splotscaling
 * first lets the driver set the cm-to-device link when a plot is open. For modes 4 and 5 it then
 * loads the default user-to-cm transform. For mode 7 it makes each subplot current in turn, so the
 * argument-less sus2de works on it, and ends with subplot 1 current. The current subplot is held
 * in plt1.isubplot.
 */
#include "plot/scaling.hpp"

#include <string>

#include "console/boxes.hpp"
#include "console/iocom.hpp"
#include "plot/device.hpp"
#include "plot/setups.hpp"
#include "plot/state.hpp"
#include "plot/transforms.hpp"

namespace plot {

namespace {

using console::io;
using console::put;
using console::say;

constexpr console::RoutineId kSsubplot{"ssubplot            ", " 1.4", "2019-09-29"};
constexpr console::RoutineId kSplotscaling{"splotscaling        ", " 1.1", "2020-11-20"};

const std::string kDash43(43, '-');
constexpr const char* kNumberLine = "1X,A,1X,I3";

}  // namespace

void ssubplot(int32_t& isub, int32_t inter) {
    const int32_t u = io.stdout_unit;
    // Modes 2 and 3 only read: isub gets the current subplot, and the store at the end writes back
    // the same value.
    if (inter == 2 || inter == 3) {
        isub = plt1.isubplot;
    } else if (inter >= 4 && inter <= 7) {
        console::submenuhead(kSsubplot);
        isub = 1;
        put(u, kNumberLine, "INITIALISING SUBPLOT =", isub);
    } else if (isub < 1 || isub > kSubplots) {
        console::errorhead(kSsubplot);
        put(u, kNumberLine, "trying to set subplot nb =", isub);
        put(u, kNumberLine, "max subpplot nb          =", kSubplots);
        say("===> NO ACTION");
        console::errortail00();
        return;
    }
    // The screen only reports the switch and asks nothing, so isub is not changed by it; even
    // modes outside 2..7 show it too, after the range check.
    if (inter % 2 == 0) {
        console::submenuhead(kSsubplot);
        say(kDash43);
        say("             CHANGING SUBPLOT");
        say(kDash43);
        put(u, kNumberLine, "Maximum nb of subplots :", kSubplots);
        say(kDash43);
        say("CURRENT SUBPLOT:");
        put(u, kNumberLine, "Subplot nb     :", plt1.isubplot);
        put(u, "1X,A,1X,A20", "Subplot name   :", pltchar.subplotitle(current_subplot()));
        say(kDash43);
        say("SWITCHING TO SUBPLOT:");
        put(u, kNumberLine, "Subplot nb     :", isub);
        // isub may be 0 here only when the current subplot was never chosen.
        const int32_t shown = (isub >= 1 && isub <= kSubplots) ? isub : current_subplot();
        put(u, "1X,A,1X,A20", "Subplot name   :", pltchar.subplotitle(shown));
        console::menutail();
    }
    plt1.isubplot = isub;
}

void splotscaling(int32_t inter) {
    // Only 4, 5 and 7 are accepted.
    if (inter < 4 || inter > 7 || inter == 6) {
        console::warninghead(kSplotscaling);
        put(io.stdout_unit, kNumberLine, "inter =", inter);
        say("Accepted values = 4,5,7");
        say("===> NO ACTION");
        console::warningtail00();
        return;
    }
    // Mode 7 needs an open plot, because there is no device link to derive the transforms from
    // otherwise.
    if (inter == 7 && !io.plot_open) {
        console::errorhead(kSplotscaling);
        say("TRYING TO UPDATE PLOT SCALING");
        say("WITH CLOSED PLOT FILE");
        say("===> NO ACTION");
        console::errortail00();
        return;
    }
    console::submenuhead(kSplotscaling);
    say(inter == 7 ? "UPDATING SUBPLOT SCALING" : "INITIALIZING SUBPLOT SCALING");
    if (io.plot_open) {
        say(" 1: CM <-> DE updating (plot file open)");
        // The driver fills in the cm-to-device link of plt1 before any transform is derived from
        // it.
        scm2de();
    } else {
        say(" 1: CM <-> DE untouched (plot file closed)");
    }

    int32_t isub = 1;
    if (inter == 4 || inter == 5) {
        say(" 2: US <-> CM initializing");
        say(io.plot_open ? " 3: US <-> DE updating (plot file open)" : " 3: US <-> DE: untouched (plot file closed)");
        // Mode 5 makes subplot 1 current silently, with no screen, before the default transform is
        // loaded.
        ssubplot(isub, 5);
        float xcm0 = 0.0f, ycm0 = 0.0f, xx = 0.0f, xy = 0.0f, yx = 0.0f, yy = 0.0f;
        // splotscaling mode 4 is passed on as 6 and mode 5 as 7; the six zeroed values are the
        // arguments it takes by reference.
        sus2cm1(xcm0, ycm0, xx, xy, yx, yy, inter == 4 ? 6 : 7);
    } else {
        say(" 2: US <-> CM untouched (set before)");
        say(" 3: US <-> DE updating (plot file open)");
        for (int32_t k = 1; k <= kSubplots; ++k) {
            isub = k;
            // Mode 1 makes subplot k current after the range check and shows no screen, so sus2de
            // then works on subplot k.
            ssubplot(isub, 1);
            sus2de();
        }
        // Subplot 1 becomes current again after the loop and its initialising line is printed.
        ssubplot(isub, 5);
    }
}

}  // namespace plot
