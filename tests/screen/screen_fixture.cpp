/*
 * Sets up and drives each screen test: the driver's records qz and wds are emptied and the window
 * layer is forced off screen before any plot opens. A plot is then opened through the plotting
 * library or through the driver alone, and its window's pixels are read back and measured for
 * their non-white extent.
 */
#include "screen_fixture.hpp"

#include "console/iocom.hpp"
#include "platform/window/window.hpp"
#include "plot/attributes.hpp"
#include "plot/device.hpp"
#include "plot/lifecycle.hpp"
#include "plot/scaling.hpp"
#include "plot/state.hpp"
#include "screen/view.hpp"

namespace screen_test {

void ScreenTest::SetUp() {
    DriverTest::SetUp();
    screen::qz = screen::view{};
    screen::wds = screen::windevsize{};
    platform::window::force_offscreen(true);
}

// A plot left open by a failed test is closed, so the next test finds the
// driver closed.
void ScreenTest::TearDown() {
    // plend asks for a Return before closing, so one is queued first.
    if (console::io.plot_open) {
        answers("\n");
        plot::plend();
    }
    DriverTest::TearDown();
}

void ScreenTest::open_plot(const std::string& settings_line) {
    settings_file(settings_line + "\n\n");
    plot::splotscaling(5);
    plot::splotattributes(5);
    // Answers yes to keeping the settings just written; inter 3 being odd, no window-name question
    // follows.
    answers("\n");
    console::Text<50> name("seis.ps");
    plot::plinit(name.ref(), 3);
}

void ScreenTest::open_driver(const std::string& dialogue, int inter) {
    answers(dialogue);
    console::Text<50> name("seis.ps");
    plot::intplinit(name.ref(), inter);
}

void ScreenTest::read_window() { platform::window::read_pixels(screen::qz.qzwindow, pixels, width, height); }

uint32_t ScreenTest::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return kWhite;
    // The buffer holds rows from the top down, so y counts up from its last row: with height 812,
    // y = 0 reads row 811.
    return pixels[static_cast<std::size_t>(height - 1 - y) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)];
}

bool ScreenTest::ink_box(int& xmin, int& ymin, int& xmax, int& ymax) const {
    bool any = false;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            if (pixel(x, y) == kWhite) continue;
            // The first inked pixel seeds all four bounds; when none is found they keep whatever
            // the caller passed in.
            if (!any) {
                xmin = xmax = x;
                ymin = ymax = y;
                any = true;
            }
            xmin = std::min(xmin, x);
            xmax = std::max(xmax, x);
            ymin = std::min(ymin, y);
            ymax = std::max(ymax, y);
        }
    return any;
}

}  // namespace screen_test
