#include "screen/plotwindow.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "console/boxes.hpp"
#include "console/iocom.hpp"
#include "console/prompts.hpp"
#include "console/stop.hpp"
#include "console/text.hpp"
#include "console/units.hpp"
#include "plot/device.hpp"
#include "plot/setter_lines.hpp"
#include "plot/state.hpp"
#include "screen/settings.hpp"
#include "screen/view.hpp"

namespace screen {

namespace {

namespace win = platform::window;
using console::io;
using console::put;
using console::say;

constexpr console::RoutineId kIntnewpage{"intnewpage ", " 6.0", "17-03-2009"};
constexpr console::RoutineId kIntplend{"intplend   ", " 6.0", "17-03-2009"};

constexpr int32_t kMargin = 44;          // screen pixels kept free at the top, bottom and right
constexpr float kPageHeightCm = 29.7f;   // A4
constexpr float kPageWidthCm = 21.0f;

void bounds_row(std::string_view label, const win::Bounds& b) {
    put(io.stdout_unit, "1X,'|',A25,'|',4(I4,1X,'|')", label, b.top, b.bottom, b.left, b.right);
}

void bounds_table(const win::Bounds& screen_bounds) {
    const std::string frame(51, '-');
    const std::string rule = "|" + std::string(49, '-') + "|";
    say(frame);
    put(io.stdout_unit, "1X,'|',A49,'|'", "Bounds in pixels:");
    put(io.stdout_unit, "1X,'|',A25,'|',4(A5,'|')", "Domain", "Top", "Bottom", "Left", "Right");
    const win::Bounds requested{wds.itop, wds.ileft, wds.ibottom, wds.iright};
    const struct {
        std::string_view label;
        win::Bounds bounds;
    } rows[] = {
        {"Full screen", screen_bounds},
        {"Requested Window content", requested},
        {"Obtained Window content", win::window_bounds(qz.qzwindow, win::Region::content)},
        {"Obtained Window Port", win::window_bounds(qz.qzwindow, win::Region::port)},
        {"Obtained Full Window", win::window_bounds(qz.qzwindow, win::Region::structure)},
        {"Obtained Window Title Bar", win::window_bounds(qz.qzwindow, win::Region::title_bar)},
    };
    for (const auto& row : rows) {
        say(rule);
        bounds_row(row.label, row.bounds);
    }
    say(frame);
}

// The layer's notes (no display, a failed window or context) on the console.
void report_line(std::string_view line) { say(line); }

// trunc(factor * length) in single precision.
int32_t truncated(float factor, int32_t length) {
    return static_cast<int32_t>(std::trunc(factor * static_cast<float>(length)));
}

}  // namespace

// The window follows the plot before the program waits for input (the
// keyboard, a command file or a data file on a pipe), the pen path that is
// still open included. Without a display nobody sees the window, so nothing
// is shown or copied.
void before_input_wait() {
    if (!win::on_screen()) return;
    show_open_path();
    win::push_pending();
    win::wait_for_display();
}

void window_rectangle(const win::Bounds& screen_bounds) {
    wds.itop = screen_bounds.top + kMargin;
    wds.ileft = screen_bounds.left;
    wds.ibottom = screen_bounds.bottom - kMargin;
    wds.iright = screen_bounds.right - kMargin;
    wds.pxpercm100 = kPxPerCm100;
    const int32_t h = wds.ibottom - wds.itop;
    const int32_t w = wds.iright - wds.ileft;
    switch (wds.ipagesetup) {
    case 1:
        wds.ileft = std::max(wds.iright - truncated(0.70707f, h), wds.ileft);
        break;
    case 2:
        // A landscape page as wide as the usable rectangle would be taller
        // than it: narrow the window to the page.
        if (wds.itop + truncated(0.70707f, w) > wds.ibottom)
            wds.ileft = std::max(wds.iright - truncated(1.4143f, h), wds.ileft);
        break;
    case 3:
        wds.ileft = std::max(wds.iright - static_cast<int32_t>(std::trunc(kPageWidthCm * wds.pxpercm100)), wds.ileft);
        wds.itop = std::max(wds.ibottom - static_cast<int32_t>(std::trunc(kPageHeightCm * wds.pxpercm100)), wds.itop);
        break;
    case 4:
        wds.ileft = std::max(wds.iright - static_cast<int32_t>(std::trunc(kPageHeightCm * wds.pxpercm100)), wds.ileft);
        wds.itop = std::max(wds.ibottom - static_cast<int32_t>(std::trunc(kPageWidthCm * wds.pxpercm100)), wds.itop);
        break;
    default:
        break;  // 0 and unexpected set-ups keep the usable rectangle
    }
}

float page_scale() {
    switch (wds.ipagesetup) {
    case 0:
    case 1:
        return static_cast<float>(wds.ibottom - wds.itop) / kPageHeightCm;
    case 2:
        return static_cast<float>(wds.iright - wds.ileft) / kPageHeightCm;
    case 3:
    case 4:
        return wds.pxpercm100;
    default:
        return 1.0f;
    }
}

}  // namespace screen

namespace plot {

using screen::qz;
using screen::wds;
namespace win = platform::window;

void intplinit(console::TextRef, int32_t inter) {
    win::set_reporter(screen::report_line);
    console::set_input_wait_hook(screen::before_input_wait);

    // 1 to 4: the settings file, the box and dialogue, the file rewritten.
    screen::Settings s;
    const bool file_read = screen::read_settings(s);
    const bool kept = screen::settings_dialogue(s);
    // The file is said to be written only once it is written and closed; a
    // failure has its own box instead.
    if ((!kept || !file_read) && screen::write_settings(s)) {
        plot::setter_lines::dashes43();
        console::say("tolvu1_ini_u.txt updated or created");
        plot::setter_lines::dashes43();
    }
    wds.ipagesetup = s.ipagesetup;

    // 5 to 8: the rectangle on the main screen and the window's title.
    const win::Bounds screen_bounds = win::main_screen_bounds();
    screen::window_rectangle(screen_bounds);
    plot::setter_lines::dashes43();
    console::say("OPENING QUARTZ WINDOW");
    console::Text<35> title(screen::page_setup(wds.ipagesetup).title);
    if (inter % 2 == 0) {
        int32_t ierr = 0;
        const console::Text<35> def = title;
        console::inchardef(title.ref(), "plot window name", def.view(), ierr);
    }

    // 9 to 11: the window, its bounds.
    qz.qzwindow = win::create_window({wds.itop, wds.ileft, wds.ibottom, wds.iright});
    // A typed title longer than its 35 bytes may end in part of a UTF-8
    // character: that part is dropped before the blanks are.
    const std::string_view typed = title.view();
    win::set_title(qz.qzwindow, console::trimmed(typed.substr(0, win::utf8_cut(typed, typed.size()))));
    win::show_window(qz.qzwindow);
    qz.qzport = win::window_port(qz.qzwindow);
    screen::bounds_table(screen_bounds);
    console::say("Obtained Window Content: Collapsed => 0 ?    ");
    console::say("Obtained Window Port   : Collapsed => not 0 ?");
    plot::setter_lines::dashes43();
    console::say("Starting QZ context");
    console::menutail();

    // 12: the drawing context.
    qz.qzcontext = win::begin_context(qz.qzport);
    win::set_antialias(qz.qzcontext, s.aliasing == 1);
    qz.qzpath = 0;
}

void scm2de() {
    const float scale = screen::page_scale();
    for (int32_t k = 1; k <= kSubplots; ++k) {
        plt1.cm0tode(1, k) = 0.0f;
        plt1.cm0tode(2, k) = 0.0f;
    }
    plt1.cmtode(1, 1) = scale;
    plt1.cmtode(2, 1) = 0.0f;
    plt1.cmtode(1, 2) = 0.0f;
    plt1.cmtode(2, 2) = scale;
    plt1.cmtodelen = scale;
}

void intnewpage() {
    screen::endpath();
    win::flush(qz.qzcontext);
    const win::Bounds port = win::window_bounds(qz.qzwindow, win::Region::port);
    const auto w = static_cast<float>(port.right - port.left);
    const auto h = static_cast<float>(port.bottom - port.top);

    console::submenuhead(screen::kIntnewpage);
    const std::string_view row = "1X,'|',A17,'|',4(I4,1X,'|')";
    plot::setter_lines::dashes43();
    console::put(console::io.stdout_unit, "1X,'|',A17,'|',4(A5,'|')", "Domain", "Top", "Bottom", "Left", "Right");
    console::put(console::io.stdout_unit, row, "Window Port", port.top, port.bottom, port.left, port.right);
    console::put(console::io.stdout_unit, row, "Quartz rectangle", port.bottom - port.top, 0, 0,
                 port.right - port.left);
    plot::setter_lines::dashes43();
    console::menutail();

    // White over the whole content; the fill colour for later drawing stays.
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 1.0f;
    win::fill_rgb(qz.qzcontext, r, g, b, a);
    win::clear_rect(qz.qzcontext, 0.0f, 0.0f, w, h);
    win::set_fill_rgb(qz.qzcontext, 1.0f, 1.0f, 1.0f, 1.0f);
    win::fill_rect(qz.qzcontext, 0.0f, 0.0f, w, h);
    win::set_fill_rgb(qz.qzcontext, r, g, b, a);
    win::flush(qz.qzcontext);
}

void intplend() {
    screen::endpath();
    win::flush(qz.qzcontext);
    console::submenuhead(screen::kIntplend);
    console::say("Ready to close the Quartz plot window");
    console::Text<80> answer;
    int32_t ierr = 0;
    try {
        // The answer is thrown away: any line closes the window, so that a
        // command file stays in step whatever the line holds.
        console::inchar1(answer.ref(), "CR = Return to dispose of the plot", ierr, console::LongAnswer::cut);
    } catch (const console::EndOfInput&) {
        // The end of the keyboard counts as the Return: the window is still
        // disposed of, also when the run ends because the input has ended.
    }
    console::say("Ending QZ context");
    win::end_context(qz.qzcontext);
    win::dispose_window(qz.qzwindow);
    qz = screen::view{};
    console::say("The plot window is closed");
    console::menutail();
}

}  // namespace plot
