#include "plot/attributes.hpp"

#include "console/boxes.hpp"
#include "console/iocom.hpp"
#include "plot/device.hpp"
#include "plot/state.hpp"
#include "plot/transforms.hpp"

namespace plot {

namespace {

using console::io;
using console::say;

constexpr console::RoutineId kSplotattributes{"splotattributes     ", " 1.0", "2020-10-16"};

// The three attributes that the driver keeps itself, in this order: line
// width (converted to device units), text height (cm) and font.
void send_driver_attributes() {
    float width_de = 0.0f;
    lengthcm2de(width_de, plt2.linewidth);
    intslinewidth(width_de);
    intstextsize(plt2.textsize);
    intstextfont(plt2.itextfont);
}

void load_defaults() {
    plt2.ilinecolor = 1;
    plt2.itextalign = -1;
    plt2.textangle = 0.0f;
    plt2.itextcolor = 1;
    plt2.ifillcolor = 8;
    plt2.ifillstyle = 1;
    plt2.symbolsize = 0.4f;
    plt2.isymboltype = 1;
    plt2.linewidth = 0.02f;
    plt2.textsize = 0.5f;
    plt2.itextfont = 1;
}

}  // namespace

void splotattributes(int32_t inter) {
    if (inter == 7 && !io.plot_open) {
        console::errorhead(kSplotattributes);
        say("TRYING TO PROPAGATE PLOT ATTRIBUTES");
        say(" WITH CLOSED PLOT FILE");
        say("===> NO ACTION");
        console::errortail00();
        return;
    }
    if (inter != 4 && inter != 5 && inter != 7) return;
    console::submenuhead(kSplotattributes);
    say(inter == 7 ? "UPDATING PLOT ATTRIBUTESS" : "INITIALIZING PLOT ATTRIBUTESS");
    if (inter != 7) load_defaults();
    if (io.plot_open) send_driver_attributes();
}

}  // namespace plot
