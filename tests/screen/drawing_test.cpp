// Lines, pen paths, polygons, line widths, smoothing and the new page, read
// back from the pixels of the off-screen window. Device units are pixels
// from the lower-left corner; a line along y = k + 0.5 covers pixel row k.
#include <cmath>
#include <vector>

#include "plot/device.hpp"
#include "plot/lifecycle.hpp"
#include "plot/state.hpp"
#include "screen/plotwindow.hpp"
#include "screen/view.hpp"
#include "screen_fixture.hpp"

namespace screen_test {
namespace {

using plot::plt2;

constexpr uint32_t kRed = 0xFF0000;
constexpr uint32_t kBlue = 0x0000FF;

class ScreenDrawing : public ScreenTest {
protected:
    // Pixels that are neither white nor one of the given colours.
    int mixed_pixels(uint32_t a, uint32_t b) const {
        int n = 0;
        for (uint32_t p : pixels)
            if (p != kWhite && p != a && p != b) ++n;
        return n;
    }
    static void line(float x0, float y0, float x1, float y1) {
        float x[] = {x0, x1}, y[] = {y0, y1};
        plot::deline(x, y, 2);
    }
    // A five-pointed star drawn in one stroke: its centre is wound twice.
    static void star(float cx, float cy, float r) {
        float x[5], y[5];
        for (int k = 0; k < 5; ++k) {
            const float a = 1.5707964f + static_cast<float>(k) * 2.5132742f;  // 90 + 144 k degrees
            x[k] = cx + r * std::cos(a);
            y[k] = cy + r * std::sin(a);
        }
        plot::depolygon(x, y, 5);
    }
};

TEST_F(ScreenDrawing, LineRunsWithYUpFromTheBottomEdge) {
    open_plot(" 3 0");
    line(100.0f, 20.5f, 300.0f, 20.5f);
    line(50.5f, 100.0f, 50.5f, 200.0f);
    read_window();
    EXPECT_EQ(width, 744);
    EXPECT_EQ(height, 812);
    EXPECT_EQ(pixel(100, 20), kBlack);
    EXPECT_EQ(pixel(299, 20), kBlack);
    EXPECT_EQ(pixel(200, 19), kWhite);
    EXPECT_EQ(pixel(200, 21), kWhite);
    EXPECT_EQ(pixel(99, 20), kWhite);
    EXPECT_EQ(pixel(300, 20), kWhite);
    EXPECT_EQ(pixel(50, 150), kBlack);
    EXPECT_EQ(pixel(50, 99), kWhite);
    EXPECT_EQ(pixel(50, 200), kWhite);
    // Nothing where a y-down drawing would have put the line.
    EXPECT_EQ(pixel(200, height - 1 - 20), kWhite);
}

TEST_F(ScreenDrawing, LineWidthIsAtLeastOnePixel) {
    open_plot(" 3 0");
    const struct {
        float width;
        int rows;  // pixel rows covered by a line along y = 200.5
    } cases[] = {{0.0f, 1}, {0.4f, 1}, {1.0f, 1}, {2.7f, 3}, {5.0f, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        plot::intnewpage();
        plot::intslinewidth(c.width);
        line(100.0f, 200.5f, 300.0f, 200.5f);
        read_window();
        int rows = 0;
        for (int y = 190; y <= 210; ++y) rows += pixel(200, y) == kBlack ? 1 : 0;
        EXPECT_EQ(rows, c.rows);
    }
}

TEST_F(ScreenDrawing, SmoothingOnAndOff) {
    for (const char* settings : {" 3 0", " 3 1"}) {
        SCOPED_TRACE(settings);
        open_plot(settings);
        line(10.0f, 10.0f, 400.0f, 170.0f);
        read_window();
        if (settings[3] == '1') EXPECT_GT(mixed_pixels(kBlack, kBlack), 100);
        else EXPECT_EQ(mixed_pixels(kBlack, kBlack), 0);
        answers("\n");
        plot::plend();
    }
}

TEST_F(ScreenDrawing, PolygonFilledByTheNonZeroRuleAndOutlined) {
    open_plot(" 3 0");
    plt2.icolorplot = 1;
    plt2.ilinecolor = 4;
    plt2.ifillcolor = 2;
    plt2.ifillstyle = 1;
    star(200.0f, 300.0f, 100.0f);
    read_window();
    EXPECT_EQ(pixel(200, 300), kRed);  // wound twice: inside by the non-zero rule
    EXPECT_EQ(pixel(200, 380), kRed);  // the upper point
    EXPECT_EQ(pixel(200, 405), kWhite);
    int blue = 0;
    for (uint32_t p : pixels) blue += p == kBlue ? 1 : 0;
    EXPECT_GT(blue, 500);  // the outline, over the fill

    // Hollow: the outline alone.
    plot::intnewpage();
    plt2.ifillstyle = 0;
    star(200.0f, 300.0f, 100.0f);
    read_window();
    EXPECT_EQ(pixel(200, 300), kWhite);
    EXPECT_EQ(pixel(200, 380), kWhite);

    // Black and white from the opening: filled and outlined in black.
    answers("\n");
    plot::plend();
    open_plot(" 3 0");
    plt2.icolorplot = 0;
    plt2.ifillstyle = 1;
    star(200.0f, 300.0f, 100.0f);
    read_window();
    EXPECT_EQ(pixel(200, 300), kBlack);
    EXPECT_EQ(pixel(200, 380), kBlack);
}

// A line of one point, a pen path that comes back to its start and a
// polygon of one point paint a dot of the line width: a stroke with no
// length must still show.
TEST_F(ScreenDrawing, DotsShow) {
    open_plot(" 3 0");
    plt2.icolorplot = 0;
    plt2.ifillstyle = 0;
    plot::intslinewidth(5.0f);
    float x = 100.5f, y = 100.5f;
    plot::deline(&x, &y, 1);
    plot::deplot(200.5f, 100.5f, 0);
    plot::deplot(200.5f, 100.5f, 1);
    plot::deplot(300.5f, 100.5f, 0);  // ends the path above
    x = 400.5f;
    plot::depolygon(&x, &y, 1);
    read_window();
    for (int cx : {100, 200, 400}) {
        SCOPED_TRACE(cx);
        EXPECT_EQ(pixel(cx, 100), kBlack);
        EXPECT_EQ(pixel(cx + 2, 100), kBlack);  // a dot of the line width, not a pixel
        EXPECT_EQ(pixel(cx + 4, 100), kWhite);
    }
    EXPECT_EQ(pixel(300, 100), kWhite);  // a move alone paints nothing
    // A real segment keeps its square ends.
    line(500.0f, 100.5f, 600.0f, 100.5f);
    read_window();
    EXPECT_EQ(pixel(499, 100), kWhite);
}

TEST_F(ScreenDrawing, PenPathIsStrokedLaterInItsOwnColour) {
    open_plot(" 3 0");
    plt2.icolorplot = 1;
    plt2.ilinecolor = 2;
    plot::deplot(10.0f, 10.5f, 0);
    plot::deplot(100.5f, 10.5f, 1);
    plot::deplot(100.5f, 100.0f, 1);
    EXPECT_EQ(screen::qz.qzpath, 1);
    read_window();
    EXPECT_EQ(pixel(50, 10), kWhite);  // not drawn yet
    plt2.ilinecolor = 4;
    line(300.0f, 300.5f, 400.0f, 300.5f);
    EXPECT_EQ(screen::qz.qzpath, 0);
    read_window();
    EXPECT_EQ(pixel(50, 10), kRed);
    EXPECT_EQ(pixel(100, 50), kRed);
    EXPECT_EQ(pixel(350, 300), kBlue);

    // A move ends the path before it.
    plot::deplot(10.0f, 500.5f, 0);
    plot::deplot(50.0f, 500.5f, 1);
    plot::deplot(10.0f, 600.5f, 0);
    read_window();
    EXPECT_EQ(pixel(30, 500), kBlue);
}

// A pen path still open when the program waits for an answer is shown
// there, and stays one path: drawn on and ended, it paints exactly the
// pixels of the same path never shown (smoothed, so that a stroke painted
// twice would darken its edges, and wide, so that a join missing at the
// point where it was shown would show).
TEST_F(ScreenDrawing, OpenPenPathShowsWhileWaitingAndStaysOnePath) {
    // A zigzag of wide smoothed segments (points 1 to 5), then a dot (point
    // 6), shown after each of the given points.
    const float zx[] = {100.0f, 300.0f, 180.0f, 420.0f, 260.0f};
    const float zy[] = {100.0f, 140.0f, 330.0f, 360.0f, 520.0f};
    auto draw = [&](const std::vector<int>& show_after) {
        plot::intnewpage();
        plot::intslinewidth(9.0f);
        for (int k = 0; k < 5; ++k) {
            plot::deplot(zx[k], zy[k], k == 0 ? 0 : 1);
            for (int s : show_after)
                if (s == k + 1) screen::show_open_path();
        }
        plot::deplot(600.5f, 600.5f, 0);  // ends the zigzag
        plot::deplot(600.5f, 600.5f, 1);
        for (int s : show_after)
            if (s == 6) screen::show_open_path();
        plot::intslinewidth(9.0f);  // ends the dot
    };
    open_plot(" 3 1");
    draw({});
    read_window();
    const std::vector<uint32_t> once = pixels;
    EXPECT_EQ(pixel(200, 120), kBlack);
    EXPECT_EQ(pixel(600, 600), kBlack);

    const std::vector<int> cases[] = {{1}, {2}, {3}, {5}, {2, 2, 4}, {2, 3, 4, 5}, {6}};
    for (const auto& show_after : cases) {
        SCOPED_TRACE(testing::PrintToString(show_after));
        draw(show_after);
        read_window();
        int differing = 0;
        for (std::size_t i = 0; i < pixels.size(); ++i) differing += pixels[i] != once[i] ? 1 : 0;
        EXPECT_EQ(differing, 0);
    }

    // While the answer is awaited the window holds what was drawn so far.
    plot::intnewpage();
    plot::deplot(zx[0], zy[0], 0);
    plot::deplot(zx[1], zy[1], 1);
    read_window();
    EXPECT_EQ(pixel(200, 120), kWhite);
    screen::show_open_path();
    EXPECT_EQ(screen::qz.qzpath, 1);
    read_window();
    EXPECT_EQ(pixel(200, 120), kBlack);
    // With no path open there is nothing to show.
    plot::intnewpage();
    screen::show_open_path();
    read_window();
    int xmin = 0, ymin = 0, xmax = 0, ymax = 0;
    EXPECT_FALSE(ink_box(xmin, ymin, xmax, ymax));
}

// Without a display nobody sees the window: a wait for input copies
// nothing and leaves the picture as it is, the open path unstroked.
TEST_F(ScreenDrawing, AWaitOffScreenShowsNothing) {
    open_plot(" 3 1");
    plot::deplot(100.0f, 100.0f, 0);
    plot::deplot(300.0f, 140.0f, 1);
    const platform::window::Work before = platform::window::work_done();
    screen::before_input_wait();
    EXPECT_EQ(platform::window::work_done().copies, before.copies);
    EXPECT_EQ(screen::qz.qzpath, 1);
    read_window();
    int xmin = 0, ymin = 0, xmax = 0, ymax = 0;
    EXPECT_FALSE(ink_box(xmin, ymin, xmax, ymax));
}

TEST_F(ScreenDrawing, PenWarnings) {
    open_plot(" 3 0");
    out.clear();
    plot::deplot(5.0f, 5.5f, 1);
    EXPECT_TRUE(printed("///          subroutine   deplot.qz            ///"));
    EXPECT_TRUE(printed(" Path begins with Draw instead of Move\n => Start new path at current point\n"));
    plot::deplot(15.0f, 5.5f, 1);
    out.clear();
    plot::deplot(25.0f, 5.5f, 2);
    EXPECT_TRUE(printed(" deplot called with ipen =      2\n => NO ACTION\n"));
    EXPECT_EQ(screen::qz.qzpath, 1);  // still open, still extended
    plot::deplot(25.0f, 5.5f, 1);
    // The path began at the draw's own point and went on from there.
    plot::intslinewidth(1.0f);        // strokes it
    read_window();
    EXPECT_EQ(pixel(4, 5), kWhite);
    EXPECT_EQ(pixel(5, 5), kBlack);
    EXPECT_EQ(pixel(10, 5), kBlack);
    EXPECT_EQ(pixel(24, 5), kBlack);
    EXPECT_EQ(pixel(25, 5), kWhite);
    plot::deplot(5.0f, 50.5f, 0);
    plot::deplot(25.0f, 50.5f, 1);
    plot::intnewpage();               // strokes it first, then clears
    read_window();
    EXPECT_EQ(pixel(10, 5), kWhite);
    EXPECT_EQ(pixel(10, 50), kWhite);
}

TEST_F(ScreenDrawing, NewPageClearsToWhiteAndKeepsTheFillColour) {
    open_plot(" 3 1");
    plt2.icolorplot = 1;
    plt2.ifillstyle = 1;
    plt2.ifillcolor = 2;
    star(200.0f, 300.0f, 100.0f);
    line(0.0f, 0.5f, 744.0f, 811.5f);
    plot::intnewpage();
    read_window();
    int xmin = 0, ymin = 0, xmax = 0, ymax = 0;
    EXPECT_FALSE(ink_box(xmin, ymin, xmax, ymax));
    // The colour switch off: drawing goes on in the colours last set.
    plt2.icolorplot = 0;
    star(200.0f, 300.0f, 100.0f);
    read_window();
    EXPECT_EQ(pixel(200, 300), kRed);
}

}  // namespace
}  // namespace screen_test
