// Opening, paging and closing the plot, and the subplot screens, as the
// recording driver sees them.
#include <string>
#include <vector>

#include "plot/attributes.hpp"
#include "plot/lifecycle.hpp"
#include "plot/plot_fixture.hpp"
#include "plot/scaling.hpp"
#include "plot/setups.hpp"
#include "plot/transforms.hpp"

namespace plot_test {
namespace {

using namespace plot;
using Entries = std::vector<std::string>;

// Every test here starts from the fixture's emptied records and then the mode-5 attribute
// defaults, with the start-up lines cleared from out so that each test sees only what it causes
// itself.
class Lifecycle : public PlotTest {
protected:
    void SetUp() override {
        PlotTest::SetUp();
        splotattributes(5);  // the start-up defaults
        out.clear();
    }
};

TEST_F(Lifecycle, OpeningSendsScalingOfAllSubplotsThenWidthSizeFont) {
    // Give every subplot its own origin while no plot is open.
    for (int32_t k = 1; k <= kSubplots; ++k) {
        int32_t isub = k;
        ssubplot(isub, 1);
        float x0 = static_cast<float>(k), y0 = 2, xx = 1, xy = 0, yx = 0, yy = 0.5f;
        sus2cm1(x0, y0, xx, xy, yx, yy, 1);
    }
    plt2.linewidth = 0.02f;
    plt2.textsize = 0.3f;
    plt2.itextfont = 5;
    console::Text<35> name("seis.ps");
    // Mode 2 pushes the stored transforms and attributes to the newly opened driver. The log must
    // show the open, the cm-to-device link, then width, size and font, in that order.
    plinit(name, 2);

    EXPECT_TRUE(console::io.plot_open);
    EXPECT_EQ(driver_entries(), (Entries{"intplinit", "scm2de", "intslinewidth", "intstextsize", "intstextfont"}));
    // The name reaches the driver at the full width of Text<35>: the seven characters of seis.ps
    // plus 28 blanks.
    EXPECT_EQ(driver_log[0].text, std::string("seis.ps") + std::string(28, ' '));
    EXPECT_EQ(driver_log[0].i, 2);
    // The width is converted to device units, 0.02 * 28.35 = 0.567. The text size 0.3 and font 5
    // arrive exactly as they were stored.
    EXPECT_FLOAT_EQ(driver_log[2].r, 0.567f);
    EXPECT_FLOAT_EQ(driver_log[3].r, 0.3f);
    EXPECT_EQ(driver_log[4].i, 5);
    for (int32_t k = 1; k <= kSubplots; ++k) {
        EXPECT_FLOAT_EQ(plt1.us0tode(1, k), 28.35f * static_cast<float>(k)) << k;
        EXPECT_FLOAT_EQ(plt1.us0tode(2, k), 56.7f) << k;
        EXPECT_FLOAT_EQ(plt1.ustode(2, 2, k), 14.175f) << k;
    }
    // The stored transforms and attributes keep their values; subplot 1 is current.
    EXPECT_EQ(plt1.isubplot, 1);
    // Subplot 40 was the last one set in the loop, and its 40 cm x origin survives the opening.
    EXPECT_EQ(plt1.us0tocm(1, 40), 40.0f);
    EXPECT_EQ(plt2.textsize, 0.3f);
    EXPECT_TRUE(printed("UPDATING SUBPLOT SCALING"));
    EXPECT_TRUE(printed("UPDATING PLOT ATTRIBUTESS"));
}

// Mode 5 replaces the stored width 0.5 and the subplot-1 transform with defaults before sending.
// The width therefore arrives as 0.567, and the x origin returns to 10 cm, which is 10 * 28.35 =
// 283.5 device units.
TEST_F(Lifecycle, OpeningWithOtherModesLoadsTheDefaultsFirst) {
    plt2.linewidth = 0.5f;
    int32_t isub = 1;
    ssubplot(isub, 1);
    float x0 = 3, y0 = 3, xx = 2, xy = 0, yx = 0, yy = 2;
    sus2cm1(x0, y0, xx, xy, yx, yy, 1);
    console::Text<35> name("seis.ps");
    plinit(name, 5);
    EXPECT_EQ(driver_entries(), (Entries{"intplinit", "scm2de", "intslinewidth", "intstextsize", "intstextfont"}));
    EXPECT_FLOAT_EQ(driver_log[2].r, 0.567f);
    EXPECT_EQ(plt1.us0tocm(1, 1), 10.0f);
    EXPECT_FLOAT_EQ(plt1.us0tode(1, 1), 283.5f);
    EXPECT_TRUE(printed("INITIALIZING SUBPLOT SCALING"));
}

// A second plinit leaves the driver alone and appends to the open plot. plend clears the open
// flag, and a plend on a closed plot only prints a warning box.
TEST_F(Lifecycle, SecondOpeningOnlyWarnsAndClosingTwiceOnlyWarns) {
    console::Text<35> name("seis.ps");
    plinit(name, 2);
    driver_log.clear();
    out.clear();
    plinit(name, 2);
    EXPECT_TRUE(driver_log.empty());
    EXPECT_TRUE(printed(" Plot file or window is already opened\n ==> appending to current plot file/window\n"));

    plend();
    EXPECT_EQ(driver_entries(), (Entries{"intplend"}));
    EXPECT_FALSE(console::io.plot_open);
    driver_log.clear();
    out.clear();
    plend();
    EXPECT_TRUE(driver_log.empty());
    EXPECT_TRUE(printed(" The plot window or file is already closed\n"));
    EXPECT_TRUE(printed("WARNING"));
}

struct NewpageCase {
    const char* answer;
    Entries calls;
};

TEST_F(Lifecycle, NewpageFollowsTheAnswer) {
    // Each answer is fed to the newpage prompt. An empty line or 0 clears the page, and 2 appends
    // with no driver call. The input 3 followed by 2 also ends with no call. The answer 1 closes
    // and reopens the plot, which resends the scaling and the three attributes.
    const NewpageCase cases[] = {
        {"\n", {"intnewpage"}},
        {"0\n", {"intnewpage"}},
        {"2\n", {}},
        {"3\n2\n", {}},
        {"1\n",
         {"intplend", "intplinit", "scm2de", "intslinewidth", "intstextsize", "intstextfont"}},
    };
    for (const auto& c : cases) {
        console::Text<35> name("seis.ps");
        // Resetting the flag makes each plinit a real opening; with the plot still open it would
        // only warn, as the previous test shows.
        console::io.plot_open = false;
        plinit(name, 2);
        driver_log.clear();
        out.clear();
        answers(c.answer);
        newpage();
        EXPECT_EQ(driver_entries(), c.calls) << c.answer;
        EXPECT_TRUE(console::io.plot_open) << c.answer;
        EXPECT_TRUE(printed(" @ subroutine newpage               v6.1 2016-01-07\n @" + std::string(49, '=') + "\n"
                            " IT IS SUGGESTED TO CLEAR THE PLOT\n You can:\n"
                            " clear the window / add a page to the file ..0\n"
                            " close the window / file and open a new one .1\n"
                            " append to the current window / file ........2\n " +
                            std::string(50, '@') + "\n"))
            << c.answer;
        // On a reopen the second log entry is the new intplinit. Its name is Next_plot padded with
        // blanks to 50 characters, and its mode is 2.
        if (!c.calls.empty() && c.calls[0] == "intplend") {
            EXPECT_EQ(driver_log[1].text, std::string("Next_plot") + std::string(41, ' '));
            EXPECT_EQ(driver_log[1].i, 2);
            // The caller's plot file name is untouched.
            EXPECT_EQ(name.trimmed_right(), "seis.ps");
        }
    }
}

// Mode 6 is rejected with the list of accepted modes, and mode 7 with the plot closed only warns.
// Neither changes the current subplot 3 or reaches the driver.
TEST_F(Lifecycle, SplotscalingRefusesModesAndClosedPlot) {
    plt1.isubplot = 3;
    splotscaling(6);
    EXPECT_TRUE(printed("\n inter =   6\n"));
    EXPECT_TRUE(printed("Accepted values = 4,5,7"));
    out.clear();
    splotscaling(7);
    EXPECT_TRUE(printed("TRYING TO UPDATE PLOT SCALING"));
    EXPECT_EQ(plt1.isubplot, 3);
    EXPECT_TRUE(driver_log.empty());

    out.clear();
    // Mode 5 with the plot closed initialises only the user-to-cm transforms and makes subplot 1
    // current. Both device links are reported untouched, so the driver log stays empty, and the y
    // origin of subplot 40 becomes 10 cm.
    splotscaling(5);
    EXPECT_TRUE(printed("\n  1: CM <-> DE untouched (plot file closed)\n"));
    EXPECT_TRUE(printed("\n  2: US <-> CM initializing\n"));
    EXPECT_TRUE(printed("\n  3: US <-> DE: untouched (plot file closed)\n"));
    EXPECT_TRUE(printed("\n INITIALISING SUBPLOT =   1\n"));
    EXPECT_EQ(plt1.isubplot, 1);
    EXPECT_EQ(plt1.us0tocm(2, 40), 10.0f);
    EXPECT_TRUE(driver_log.empty());
}

// Numbers above 40, and 0, are refused, and the caller's number is left as given. Mode 1 with 3
// switches silently, and mode 3 gives back that current 3. Mode 5 resets to subplot 1 and gives
// back 1. Mode 0 reports the current subplot before the one it switches to.
TEST_F(Lifecycle, SsubplotModes) {
    int32_t isub = 41;
    plt1.isubplot = 2;
    ssubplot(isub, 1);
    EXPECT_TRUE(printed("\n trying to set subplot nb =  41\n max subpplot nb          =  40\n ===> NO ACTION\n"));
    EXPECT_EQ(plt1.isubplot, 2);
    EXPECT_EQ(isub, 41);
    isub = 0;
    ssubplot(isub, 1);
    EXPECT_EQ(plt1.isubplot, 2);

    out.clear();
    isub = 3;
    ssubplot(isub, 1);
    EXPECT_TRUE(out.empty());
    int32_t k = 0;
    ssubplot(k, 3);
    EXPECT_EQ(k, 3);

    isub = 17;
    ssubplot(isub, 5);
    EXPECT_EQ(isub, 1);
    EXPECT_EQ(plt1.isubplot, 1);
    EXPECT_TRUE(printed("INITIALISING SUBPLOT =   1"));

    out.clear();
    isub = 5;
    ssubplot(isub, 0);
    EXPECT_EQ(plt1.isubplot, 5);
    const auto current = out.find("CURRENT SUBPLOT:\n Subplot nb     :   1");
    const auto next = out.find("SWITCHING TO SUBPLOT:\n Subplot nb     :   5");
    EXPECT_NE(current, std::string::npos);
    EXPECT_NE(next, std::string::npos);
    EXPECT_LT(current, next);
}

}  // namespace
}  // namespace plot_test
