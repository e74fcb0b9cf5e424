// Line width, text height, font, text angle, fill style and symbol size.
#include "plot/setters.hpp"

#include <array>
#include <string>
#include <string_view>

#include "console/boxes.hpp"
#include "console/iocom.hpp"
#include "console/prompts.hpp"
#include "plot/device.hpp"
#include "plot/setter_lines.hpp"
#include "plot/state.hpp"
#include "plot/transforms.hpp"

namespace plot {

namespace {

using console::io;
using console::RoutineId;
using console::say;
using namespace setter_lines;

constexpr RoutineId kSlinewidth{"slinewidth ", " 7.0", "2020-10-11"};
constexpr RoutineId kStextsize{"stextsize  ", " 8.0", "2020-10-12"};
constexpr RoutineId kStextfont{"stextfont           ", " 4.0", "2020-10-13"};
constexpr RoutineId kStextangle{"stextangle          ", " 3.0", "2020-10-12"};
constexpr RoutineId kSfillstyle{"sfillstyle          ", " 4.0", "2020-10-12"};
constexpr RoutineId kSsymbolsize{"ssymbolsize         ", " 3.0", "2020-10-14"};

constexpr float kLineWidthDefault = 0.02f;  // cm
// Callers must pass a width above this value; it is also the lower bound of the prompt.
constexpr float kLineWidthMin = 0.01f;      // cm, refused from a caller, accepted at the screen
constexpr float kLineWidthMax = 1000.0f;
constexpr float kTextSizeDefault = 0.5f;    // cm
// Caller heights at or below this value are raised to it; the prompt accepts it.
constexpr float kTextSizeMin = 0.02f;
constexpr float kTextSizeMax = 1000.0f;
constexpr int32_t kFontDefault = 1;
constexpr int32_t kFonts = 16;
constexpr float kTextAngleDefault = 0.0f;   // degrees
constexpr int32_t kFillStyleDefault = 1;    // filled
// Styles are 0 for hollow and 1 for filled.
constexpr int32_t kFillStyleMax = 1;
constexpr float kSymbolSizeDefault = 0.4f;  // cm

// Modes 0 to 7 are the protocol; anything else is refused with a warning.
bool accepted(const RoutineId& id, int32_t inter) {
    if (inter >= 0 && inter <= 7) return true;
    wrong_mode(id, inter, 6, "Accepted range = [0,7]");
    return false;
}

// Modes 0, 2 and 4 ask the user; 1, 3 and 5 are silent; 6 and 7 only send the stored value.
bool shows_screen(int32_t inter) { return inter == 0 || inter == 2 || inter == 4; }
// Modes 3, 6 and 7 never store: 3 only reads the stored value back, and 6 and 7 send it as it is.
bool stores(int32_t inter) { return inter == 0 || inter == 1 || inter == 2 || inter == 4 || inter == 5; }

// After storing: a sender hands the stored value to an open plot in every
// mode but 3; with the plot closed only the propagate modes say anything.
void finish(const RoutineId& id, int32_t inter, void (*send)()) {
    // Mode 3 sends nothing even with a plot open; with the plot closed, modes 0 to 5 store without
    // any message.
    if (io.plot_open) {
        if (inter != 3 && send != nullptr) send();
    } else if (inter == 6 || inter == 7) {
        closed_plot(id);
    }
}

void send_linewidth() {
    float width_de = 0.0f;
    // The width is stored in cm and converted to a device length before it goes to the driver; the
    // text height goes to the driver in cm, as stored.
    lengthcm2de(width_de, plt2.linewidth);
    intslinewidth(width_de);
}
void send_textsize() { intstextsize(plt2.textsize); }
void send_textfont() { intstextfont(plt2.itextfont); }

void screen_title(const RoutineId& id, std::string_view title) {
    console::submenuhead(id);
    dashes43();
    say(title);
    dashes43();
}

// The font lines of the font screen: the name, dots and the number
// right-aligned, 41 characters in all.
constexpr std::array<std::string_view, kFonts> kFontNames{
    "Helvetica",   "Helvetica-Bold",   "Helvetica-Oblique",   "Helvetica-BoldOblique",
    "Times-Roman", "Times-Bold",       "Times-Italic",        "Times-BoldItalic",
    "Courier",     "Courier-Bold",     "Courier-Oblique",     "Courier-BoldOblique",
    "Symbol",      "Symbol-Bold",      "Symbol-Oblique",      "Symbol-BoldOblique"};

std::string font_line(int32_t number) {
    // number must lie in 1..16; the array index starts at 0.
    const std::string_view name = kFontNames[static_cast<std::size_t>(number - 1)];
    const std::size_t digits = number >= 10 ? 2 : 1;
    std::string line(name);
    // Example: Helvetica (9 characters) with number 1 gets 41 - 9 - 1 = 31 dots, then "1", 41
    // characters in all.
    line.append(41 - name.size() - digits, '.');
    console::put_i(line, number, static_cast<int>(digits));
    return line;
}

}  // namespace

void slinewidth(float& width, int32_t inter) {
    if (!accepted(kSlinewidth, inter)) return;
    // Only caller values are checked here; values that come from the store or the defaults are
    // used as they stand.
    if (inter == 0 || inter == 1) {
        // Written so that a value that is not a number is refused as well.
        if (!(width > kLineWidthMin && width <= kLineWidthMax)) {
            console::warninghead(kSlinewidth);
            say("LINE THICKNESS OUT OF RANGE:");
            text_real(" line thickness (cm) =", width);
            text_real(" min =", kLineWidthMin);
            text_real(" max =", kLineWidthMax);
            // An out-of-range width is reset to the default, not clamped to the nearer bound.
            width = kLineWidthDefault;
            text_real("==> RESET line thickness =", width);
            console::warningtail00();
        }
    } else if (inter == 2 || inter == 3) {
        // Modes 2 and 3 start from the stored width; mode 2 then offers it at the prompt.
        width = plt2.linewidth;
    } else if (inter == 4 || inter == 5) {
        width = kLineWidthDefault;
        if (inter == 5) {
            console::submenuhead(kSlinewidth);
            text_real("INITIALISING LINE THICKNESS TO:", width, "cm");
        }
    }
    if (shows_screen(inter)) {
        screen_title(kSlinewidth, "          LINE THICKNESS");
        text_real("present value in cm ....... ", width);
        console::menutail();
        int32_t ierr = 0;
        // The prompt's default is the value reached so far, so in mode 0 the caller's width (or
        // its reset value) is offered.
        console::inrealvindef(width, "line thickness in cm", width, kLineWidthMin, kLineWidthMax, ierr);
    }
    // Example: mode 0 with width 0.005 resets it to 0.02, offers it at the prompt, stores the
    // answer and, with a plot open, sends it to the driver.
    if (stores(inter)) plt2.linewidth = width;
    finish(kSlinewidth, inter, send_linewidth);
}

void stextsize(float& height, int32_t inter) {
    if (!accepted(kStextsize, inter)) return;
    if (inter == 0 || inter == 1) {
        if (!(height > kTextSizeMin && height <= kTextSizeMax)) {
            console::warninghead(kStextsize);
            say("TEXT HEIGHT (cm) OUT OF RANGE:");
            text_real(" text height =", height);
            text_real(" min         =", kTextSizeMin);
            text_real(" max         =", kTextSizeMax);
            // Too small goes to the smallest height; too large (or not a
            // number) to the default.
            height = height <= kTextSizeMin ? kTextSizeMin : kTextSizeDefault;
            text_real("==> RESET text height =", height);
            console::warningtail00();
        }
    } else if (inter == 2 || inter == 3) {
        height = plt2.textsize;
    } else if (inter == 4 || inter == 5) {
        height = kTextSizeDefault;
        if (inter == 5) {
            console::submenuhead(kStextsize);
            text_real("INITIALISING TEXT SIZE TO:", height, "cm");
        }
    }
    if (shows_screen(inter)) {
        screen_title(kStextsize, "                TEXT SIZE");
        text_real("present value in cm .......... ", height);
        console::menutail();
        int32_t ierr = 0;
        console::inrealvindef(height, "text height in cm", height, kTextSizeMin, kTextSizeMax, ierr);
    }
    if (stores(inter)) plt2.textsize = height;
    finish(kStextsize, inter, send_textsize);
}

void stextfont(int32_t& ifont, int32_t inter) {
    if (!accepted(kStextfont, inter)) return;
    if (inter == 0 || inter == 1) {
        // A font outside 1..16 goes back to font 1.
        if (ifont < 1 || ifont > kFonts) {
            console::warninghead(kStextfont);
            text_int("trying to set font number =", ifont);
            say("font number must be in [1,16]");
            ifont = kFontDefault;
            text_int("===> RESET font number =", ifont);
            console::warningtail00();
        }
    } else if (inter == 2 || inter == 3) {
        ifont = plt2.itextfont;
    } else if (inter == 4 || inter == 5) {
        ifont = kFontDefault;
        if (inter == 5) {
            console::submenuhead(kStextfont);
            say("INITIALISING TEXT FONT TO: 1 = Helvetica");
        }
    }
    if (shows_screen(inter)) {
        screen_title(kStextfont, "                 TEXT FONT");
        // The screen lists all 16 fonts with their numbers before the prompt, which accepts 1..16.
        text_int("present value.=", ifont);
        for (int32_t k = 1; k <= kFonts; ++k) say(font_line(k));
        console::menutail();
        int32_t ierr = 0;
        console::inintegvindef(ifont, "your choice", ifont, 1, kFonts, ierr);
    }
    if (stores(inter)) plt2.itextfont = ifont;
    finish(kStextfont, inter, send_textfont);
}

void stextangle(float& angle, int32_t inter) {
    if (!accepted(kStextangle, inter)) return;
    // There is no range check in modes 0 and 1, so any angle the caller passes is stored.
    if (inter == 2 || inter == 3) {
        angle = plt2.textangle;
    } else if (inter == 4 || inter == 5) {
        angle = kTextAngleDefault;
        if (inter == 5) {
            console::submenuhead(kStextangle);
            say("INITIALISING TEXT ANGLE TO: 0.0");
        }
    }
    if (shows_screen(inter)) {
        screen_title(kStextangle, "         TEXT ANGLE (degrees)");
        // The screen shows the stored angle next to the suggested one: the caller's in mode 0, the
        // stored one in mode 2, the default in mode 4.
        text_real("currently stored   :", plt2.textangle);
        text_real("suggested new value:", angle);
        console::menutail();
        int32_t ierr = 0;
        // This prompt has no bounds, unlike the other setters.
        console::inrealdef(angle, "text angle in degrees", angle, ierr);
    }
    if (stores(inter)) plt2.textangle = angle;
    // There is no sender: the angle is only stored, even with a plot open, so it reaches the
    // driver some other way.
    finish(kStextangle, inter, nullptr);
}

void sfillstyle(int32_t& istyle, int32_t inter) {
    if (!accepted(kSfillstyle, inter)) return;
    if (inter == 0 || inter == 1) {
        // Too high a style is reset by parity (4 becomes 0, 5 becomes 1); any negative style
        // becomes 1 (filled).
        if (istyle > kFillStyleMax) {
            console::warninghead(kSfillstyle);
            text_int("trying to set style nb =", istyle);
            text_int("max style nb =", kFillStyleMax);
            istyle %= 2;  // 2 gives hollow, 3 filled
            text_int("===> RESET style nb =", istyle);
            console::warningtail00();
        } else if (istyle < 0) {
            console::warninghead(kSfillstyle);
            text_int("trying to set nb of style  =", istyle);
            say("min style nb = 0");
            istyle = 1;
            text_int("===> RESET style nb =", istyle);
            console::warningtail00();
        }
    } else if (inter == 2 || inter == 3) {
        istyle = plt2.ifillstyle;
    } else if (inter == 4 || inter == 5) {
        istyle = kFillStyleDefault;
        if (inter == 5) {
            console::submenuhead(kSfillstyle);
            say("INITIALISING FILL STYLE TO: filled");
        }
    }
    if (shows_screen(inter)) {
        screen_title(kSfillstyle, "     POLYGON FILL STYLES");
        text_int("currently stored   :", plt2.ifillstyle);
        text_int("suggested new value:", istyle);
        say("hollow ....................0");
        say("filled ....................1");
        console::menutail();
        int32_t ierr = 0;
        // The prompt accepts only 0 and 1.
        console::inintegvindef(istyle, "your choice", istyle, 0, kFillStyleMax, ierr);
    }
    if (stores(inter)) plt2.ifillstyle = istyle;
    // There is no sender: the fill style is only stored for later polygons.
    finish(kSfillstyle, inter, nullptr);
}

void ssymbolsize(float& size, int32_t inter) {
    // There is no accepted() check first; the mode is checked only after the prompt, at the store.
    if (inter == 2 || inter == 3) {
        size = plt2.symbolsize;
    } else if (inter == 4 || inter == 5) {
        size = kSymbolSizeDefault;
        if (inter == 5) {
            console::submenuhead(kSsymbolsize);
            text_real("INITIALISING SYMBOL SIZE (cm) =", size);
        }
    }
    // Every even mode shows the screen, refused ones included; the
    // explanation lines only at the more output level.
    if (inter % 2 == 0) {
        console::submenuhead(kSsymbolsize);
        if (io.lwito(2)) {
            dashes43();
            say("SYMBOL SIZE (cm):");
            dashes43();
            text_real("currently stored size =", plt2.symbolsize);
            text_real("ready to  store  size =", size);
            console::menutail();
        }
        int32_t ierr = 0;
        // The symbol size prompt has no bounds, and the caller's value is not checked in modes 0
        // and 1 either.
        console::inrealdef(size, "symbol size in cm", size, ierr);
    }
    // Modes 0 to 5 store the size; mode 3 writes back the value it just read. Modes 6 and 7 and
    // all others only warn, after any prompt, and nothing goes to the driver.
    if (inter >= 0 && inter <= 5) {
        plt2.symbolsize = size;
    } else {
        wrong_mode(kSsymbolsize, inter, 6, {});
    }
}

}  // namespace plot
