/*
 * Opens, pages and closes the program's single plot, and keeps io.plot_open in step with the
 * driver. plinit opens through the driver and then sends the subplot scaling and the attributes.
 * plend closes. newpage asks the user what to do, and its reopen path runs plend and then plinit.
 */
#include "plot/lifecycle.hpp"

#include <string>

#include "console/boxes.hpp"
#include "console/iocom.hpp"
#include "console/prompts.hpp"
#include "plot/attributes.hpp"
#include "plot/device.hpp"
#include "plot/scaling.hpp"

namespace plot {

namespace {

using console::io;
using console::say;

constexpr console::RoutineId kPlinit{"plinit     ", " 7.0", "2020-10-15"};
constexpr console::RoutineId kPlend{"plend      ", " 6.1", "2017-07-27"};
constexpr console::RoutineId kNewpage{"newpage    ", " 6.1", "2016-01-07"};

}  // namespace

void plinit(console::TextRef name, int32_t inter) {
    // A second open only warns and leaves the open plot and its settings as they are.
    if (io.plot_open) {
        console::warninghead(kPlinit);
        say("Plot file or window is already opened");
        say("==> appending to current plot file/window");
        console::warningtail00();
        return;
    }
    intplinit(name, inter);
    // On before the set-ups run: they send to the driver only while it is on.
    io.plot_open = true;
    // Modes 2 and 3 become 7, which makes splotscaling derive every subplot's user-to-device
    // transform again from what is stored; any other mode becomes 5, which starts from defaults.
    const int32_t mode = (inter == 2 || inter == 3) ? 7 : 5;
    splotscaling(mode);
    splotattributes(mode);
}

void plend() {
    // The switch is cleared only after the driver has closed the plot; a close with no plot open
    // never reaches the driver.
    if (io.plot_open) {
        intplend();
        io.plot_open = false;
        return;
    }
    console::warninghead(kPlend);
    say("The plot window or file is already closed");
    console::warningtail00();
}

void newpage() {
    console::submenuhead(kNewpage);
    say("IT IS SUGGESTED TO CLEAR THE PLOT");
    say("You can:");
    say("clear the window / add a page to the file ..0");
    say("close the window / file and open a new one .1");
    say("append to the current window / file ........2");
    console::menutail();

    int32_t choice = 0;
    int32_t ierr = 0;
    // Default 0, accepted range 0..2; choice 2 matches neither branch and leaves the page as it
    // is.
    console::inintegvindef(choice, "your choice", 0, 0, 2, ierr);
    if (choice == 0) {
        intnewpage();
    } else if (choice == 1) {
        plend();
        console::Text<50> next("Next_plot");
        // plend has just cleared the switch, so this open does not warn; mode 2 lets the driver
        // ask for the name, proposes "Next_plot", and keeps the stored scaling and attributes.
        plinit(next, 2);
    }
}

}  // namespace plot
