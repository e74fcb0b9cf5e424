// The screen driver on a real window, which display_xvfb.sh gives it on a
// private Xvfb: what a wait for input costs on the X server.
#include "platform/window/window.hpp"
#include "plot/device.hpp"
#include "plot/lifecycle.hpp"
#include "screen/plotwindow.hpp"
#include "screen/view.hpp"
#include "screen_fixture.hpp"

namespace screen_test {
namespace {

namespace win = platform::window;

class ScreenOnDisplay : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        win::force_offscreen(false);
    }
};

// A wait shows the open path with one copy of the picture and one push;
// further waits with nothing drawn since copy and push nothing; drawn on,
// the path is shown again, and once ended it paints the pixels of the same
// path never shown (wide and smoothed, so that a stroke painted twice or a
// missing join would show).
TEST_F(ScreenOnDisplay, AWaitShowsTheOpenPathOnceUntilMoreIsDrawn) {
    const float zx[] = {100.0f, 300.0f, 180.0f};
    const float zy[] = {100.0f, 140.0f, 330.0f};
    open_plot(" 3 1");
    ASSERT_TRUE(win::on_screen()) << "the plot window is not on an X display";
    plot::intslinewidth(9.0f);
    for (int k = 0; k < 3; ++k) plot::deplot(zx[k], zy[k], k == 0 ? 0 : 1);
    plot::intslinewidth(9.0f);  // ends the path
    read_window();
    const std::vector<uint32_t> never_shown = pixels;

    plot::intnewpage();
    plot::deplot(zx[0], zy[0], 0);
    plot::deplot(zx[1], zy[1], 1);
    const win::Work start = win::work_done();
    screen::before_input_wait();
    const win::Work shown = win::work_done();
    EXPECT_EQ(shown.copies - start.copies, 1);
    EXPECT_EQ(shown.pushes - start.pushes, 1);
    read_window();
    EXPECT_EQ(pixel(200, 120), kBlack);

    for (int k = 0; k < 3; ++k) screen::before_input_wait();
    EXPECT_EQ(win::work_done().copies, shown.copies);
    EXPECT_EQ(win::work_done().pushes, shown.pushes);

    plot::deplot(zx[2], zy[2], 1);
    screen::before_input_wait();
    EXPECT_EQ(win::work_done().copies - shown.copies, 1);
    plot::intslinewidth(9.0f);
    read_window();
    int differing = 0;
    for (std::size_t i = 0; i < pixels.size(); ++i) differing += pixels[i] != never_shown[i] ? 1 : 0;
    EXPECT_EQ(differing, 0);
}

}  // namespace
}  // namespace screen_test
