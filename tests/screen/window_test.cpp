// The window's rectangle and scale for each page set-up, the window opened
// without a display, the bounds table, the window-name question, the new
// page and the closing.
#include <cstdlib>

#include "console/iocom.hpp"
#include "platform/window/window.hpp"
#include "plot/device.hpp"
#include "plot/lifecycle.hpp"
#include "plot/state.hpp"
#include "screen/plotwindow.hpp"
#include "screen/view.hpp"
#include "screen_fixture.hpp"

namespace screen_test {
namespace {

using screen::wds;

// One expectation for window_rectangle: a screen size and page set-up, the top, left, bottom and
// right in pixels that wds must then hold, and the scale page_scale must report.
struct RectangleCase {
    int screen_width, screen_height, setup;
    int top, left, bottom, right;
    float scale;  // pixels per cm
};

// Screens of 1440 x 900 (usable 44, 0, 856, 1396) and 1280 x 1024 (usable
// 44, 0, 980, 1236). Scales: the content height (812, 936) or width (1148,
// 1236) over 29.7 cm, or 90 / 2.54 pixels per cm.
const RectangleCase kRectangles[] = {
    {1440, 900, 0, 44, 0, 856, 1396, 27.340067f},
    {1440, 900, 1, 44, 822, 856, 1396, 27.340067f},   // 574 = trunc(0.70707 * 812) wide
    {1440, 900, 2, 44, 248, 856, 1396, 38.653199f},   // 44 + 987 > 856: 1148 = trunc(1.4143 * 812) wide
    {1440, 900, 3, 44, 652, 856, 1396, 35.433071f},   // 744 wide; 1052 does not fit under 44
    {1440, 900, 4, 112, 344, 856, 1396, 35.433071f},  // 1052 x 744
    {1440, 900, 5, 44, 0, 856, 1396, 1.0f},
    {1440, 900, -1, 44, 0, 856, 1396, 1.0f},
    {1280, 1024, 1, 44, 575, 980, 1236, 31.515150f},  // 661 = trunc(0.70707 * 936) wide
    {1280, 1024, 2, 44, 0, 980, 1236, 41.616162f},    // 44 + 873 = 917 fits: usable rectangle
    {1280, 1024, 3, 44, 492, 980, 1236, 35.433071f},
    {1280, 1024, 4, 236, 184, 980, 1236, 35.433071f},
};

TEST(ScreenRectangle, EachSetUpOnTwoScreens) {
    for (const RectangleCase& c : kRectangles) {
        SCOPED_TRACE("screen " + std::to_string(c.screen_width) + "x" + std::to_string(c.screen_height) +
                     " set-up " + std::to_string(c.setup));
        // Each case starts from empty records, so nothing from the case before can carry over.
        wds = screen::windevsize{};
        wds.ipagesetup = c.setup;
        // The screen is given as top, left, bottom, right, the same order as the wds fields
        // checked below.
        screen::window_rectangle({0, 0, c.screen_height, c.screen_width});
        // For set-up 4 on 1440 x 900 the landscape page is trunc(29.7 * 35.433) = 1052 by trunc(21
        // * 35.433) = 744 pixels, placed at the bottom right: left 1396 - 1052 = 344, top 856 -
        // 744 = 112.
        EXPECT_EQ(wds.itop, c.top);
        EXPECT_EQ(wds.ileft, c.left);
        EXPECT_EQ(wds.ibottom, c.bottom);
        EXPECT_EQ(wds.iright, c.right);
        // The 100% scale does not depend on the set-up: 90 / 2.54 = 35.433071 pixels per cm.
        EXPECT_EQ(wds.pxpercm100, 35.433071f);
        EXPECT_NEAR(screen::page_scale(), c.scale, 2e-5f);
    }
}

using ScreenWindow = ScreenTest;

TEST_F(ScreenWindow, ScaleGoesIntoThePlotTransforms) {
    // Set-up 2 on the 1440 x 900 image gives 1148 / 29.7 = 38.653199 pixels per cm, as in the
    // rectangle table.
    open_plot(" 2 1");
    EXPECT_NEAR(plot::plt1.cmtodelen, 38.653199f, 2e-5f);
    EXPECT_EQ(plot::plt1.cmtode(1, 1), plot::plt1.cmtodelen);
    EXPECT_EQ(plot::plt1.cmtode(2, 2), plot::plt1.cmtodelen);
    EXPECT_EQ(plot::plt1.cmtode(1, 2), 0.0f);
    EXPECT_EQ(plot::plt1.cmtode(2, 1), 0.0f);
    // Only the scale enters the transforms; no subplot gets an offset.
    for (int k = 1; k <= plot::kSubplots; ++k) {
        EXPECT_EQ(plot::plt1.cm0tode(1, k), 0.0f);
        EXPECT_EQ(plot::plt1.cm0tode(2, k), 0.0f);
    }
    read_window();
    // The window is the set-up 2 rectangle: 1396 - 248 = 1148 wide, 856 - 44 = 812 tall.
    EXPECT_EQ(width, 1148);
    EXPECT_EQ(height, 812);
}

TEST_F(ScreenWindow, BoundsTableAndWindowName) {
    settings_file(" 4 1\n");
    // Inter 2 is even, so two answers are queued: yes to the kept settings, then Return for the
    // default window name.
    open_driver("\n\n", 2);
    EXPECT_TRUE(printed(" -------------------------------------------\n OPENING QUARTZ WINDOW\n"));
    EXPECT_TRUE(printed(" Enter plot window name\n or return for default value\n Default = QZ 100% A4L\n"));
    const std::string rule = " |-------------------------------------------------|\n";
    // Set-up 4 puts every obtained rectangle at 112, 856, 344, 1396, matching its row in the
    // rectangle table; the title bar has zero height.
    const std::string table = " ---------------------------------------------------\n"
                              " |                                Bounds in pixels:|\n"
                              " |                   Domain|  Top|Botto| Left|Right|\n" +
                              rule + " |              Full screen|   0 | 900 |   0 |1440 |\n" + rule +
                              " | Requested Window content| 112 | 856 | 344 |1396 |\n" + rule +
                              " |  Obtained Window content| 112 | 856 | 344 |1396 |\n" + rule +
                              " |     Obtained Window Port| 112 | 856 | 344 |1396 |\n" + rule +
                              " |     Obtained Full Window| 112 | 856 | 344 |1396 |\n" + rule +
                              " |Obtained Window Title Bar| 112 | 112 | 344 |1396 |\n"
                              " ---------------------------------------------------\n"
                              " Obtained Window Content: Collapsed => 0 ?    \n"
                              " Obtained Window Port   : Collapsed => not 0 ?\n"
                              " -------------------------------------------\n"
                              " Starting QZ context\n";
    EXPECT_TRUE(printed(table)) << out;
    EXPECT_EQ(screen::qz.qzpath, 0);
    ASSERT_NE(screen::qz.qzcontext, nullptr);
    answers("\n");
    plot::intplend();

    // An odd inter never asks.
    out.clear();
    open_driver("\n", 3);
    EXPECT_FALSE(printed("plot window name"));
    answers("\n");
    plot::intplend();
}

TEST_F(ScreenWindow, NoDisplayIsSaidOnceAndTheImageStandsIn) {
    // The real fall-back: no DISPLAY to connect to.
    const char* display = std::getenv("DISPLAY");
    // The value is copied before unsetenv, since the string getenv returned need not survive a
    // change to the environment.
    const std::string kept = display ? display : "";
    ::unsetenv("DISPLAY");
    // With forcing off, the window layer tries a real display and falls back to the image by
    // itself.
    platform::window::force_offscreen(false);
    for (int k = 0; k < 2; ++k) {
        open_driver("\n");
        answers("\n");
        plot::intplend();
    }
    // Both are restored before any check; a DISPLAY that was unset stays unset.
    if (display) ::setenv("DISPLAY", kept.c_str(), 1);
    platform::window::force_offscreen(true);
    // Two openings but one notice, while each opening prints its 1440 by 900 full-screen row.
    EXPECT_EQ(count_printed(" No X display could be opened (DISPLAY unset or connection refused):\n"
                            " plots are drawn off screen, on an image of 1440 by 900 pixels.\n"),
              1);
    EXPECT_EQ(count_printed(" |              Full screen|   0 | 900 |   0 |1440 |\n"), 2);
    EXPECT_EQ(count_printed("The plot window is closed"), 2);
}

TEST_F(ScreenWindow, NewPageScreenAndClosing) {
    // Set-up 3 gives the port 44, 856, 652, 1396, a page 744 pixels wide at the right; the drawing
    // rectangle runs from 0 to 812 up and 0 to 744 across.
    open_plot(" 3 1");
    out.clear();
    plot::intnewpage();
    EXPECT_TRUE(printed(" @ subroutine intnewpage            v6.0 17-03-2009\n"
                        " @=================================================\n"
                        " -------------------------------------------\n"
                        " |           Domain|  Top|Botto| Left|Right|\n"
                        " |      Window Port|  44 | 856 | 652 |1396 |\n"
                        " | Quartz rectangle| 812 |   0 |   0 | 744 |\n"
                        " -------------------------------------------\n"
                        " @@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@\n"))
        << out;
    out.clear();
    // Any line serves as the Return that disposes of the plot.
    answers("anything\n");
    plot::plend();
    EXPECT_TRUE(printed(" @ subroutine intplend              v6.0 17-03-2009\n"
                        " @=================================================\n"
                        " Ready to close the Quartz plot window\n"));
    EXPECT_TRUE(printed(" Enter CR = Return to dispose of the plot\n"));
    EXPECT_TRUE(printed(" Ending QZ context\n The plot window is closed\n"
                        " @@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@\n"));
    EXPECT_EQ(screen::qz.qzwindow, nullptr);

    // The end of the keyboard at the closing Return still closes.
    open_plot(" 3 1");
    // An empty keyboard reaches the closing Return; the count is 2 because out still holds the
    // first closing's message.
    answers("");
    plot::plend();
    EXPECT_EQ(count_printed("The plot window is closed"), 2);
}

}  // namespace
}  // namespace screen_test
