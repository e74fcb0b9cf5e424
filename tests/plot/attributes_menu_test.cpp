// The plot attributes taken together: the modes of splotattributes, its menu
// and the re-sending of the driver's attributes at each plot opening.
#include <string>
#include <vector>

#include "plot/attribute_lines.hpp"
#include "plot/attributes.hpp"
#include "plot/lifecycle.hpp"
#include "plot/plot_fixture.hpp"
#include "plot/setters.hpp"

namespace plot_test {
namespace {

using namespace plot;
using Entries = std::vector<std::string>;

class AttributesMenu : public PlotTest {
protected:
    void SetUp() override {
        PlotTest::SetUp();
        splotattributes(5);
        out.clear();
    }
};

// Mode 7 is checked twice: first with the plot closed, then with console::io.plot_open set.
// Closed, it prints the starred warning box and sends nothing to the driver. Open, it sends the
// line width, text size and font in that order. The width is scaled by plt1.cmtodelen: 0.02 cm
// times 28.35 gives 0.567. The text size of 0.5 and font 1 go out as stored.
TEST_F(AttributesMenu, PropagateModeSendsWidthSizeFontOnlyToAnOpenPlot) {
    splotattributes(7);
    EXPECT_TRUE(has_lines(out, {" " + std::string(50, '*'), " TRYING TO PROPAGATE PLOT ATTRIBUTES",
                                "  WITH CLOSED PLOT FILE", " ===> NO ACTION"}))
        << out;
    EXPECT_TRUE(driver_log.empty());

    // Only the flag is set, so the driver log stays free of an opening call and holds just the
    // three attribute calls.
    console::io.plot_open = true;
    plt1.cmtodelen = 28.35f;
    out.clear();
    splotattributes(7);
    EXPECT_TRUE(has_lines(out, {" UPDATING PLOT ATTRIBUTESS"}));
    EXPECT_EQ(driver_entries(), (Entries{"intslinewidth", "intstextsize", "intstextfont"}));
    EXPECT_FLOAT_EQ(driver_log[0].r, 0.567f);
    EXPECT_FLOAT_EQ(driver_log[1].r, 0.5f);
    EXPECT_EQ(driver_log[2].i, 1);
}

// Modes 1, 3, 9 and -1 print nothing and reach no driver entry.
TEST_F(AttributesMenu, OddModesDoNothing) {
    for (int32_t mode : {1, 3, 9, -1}) splotattributes(mode);
    EXPECT_EQ(out, "");
    EXPECT_TRUE(driver_log.empty());
}

// While the plot is closed the setters only store their values. plinit then logs its own two calls
// and re-sends width, size and font: the width as 0.1 times 28.35, the size and font unscaled.
// Line colour and fill style are not re-sent; they only stay stored in plt2.
TEST_F(AttributesMenu, OpeningAPlotResendsTheStoredValues) {
    float width = 0.1f, height = 0.25f;
    int32_t font = 7, colour = 4, style = 0;
    slinewidth(width, 1);
    stextsize(height, 1);
    stextfont(font, 1);
    slinecolor(colour, 1);
    sfillstyle(style, 1);
    EXPECT_TRUE(driver_log.empty());  // stored only while the plot is closed
    console::Text<35> name("seis.ps");
    plinit(name, 2);
    EXPECT_EQ(driver_entries(), (Entries{"intplinit", "scm2de", "intslinewidth", "intstextsize", "intstextfont"}));
    EXPECT_FLOAT_EQ(driver_log[2].r, 0.1f * 28.35f);
    EXPECT_FLOAT_EQ(driver_log[3].r, 0.25f);
    EXPECT_EQ(driver_log[4].i, 7);
    EXPECT_EQ(plt2.ilinecolor, 4);
    EXPECT_EQ(plt2.ifillstyle, 0);
}

TEST_F(AttributesMenu, MenuCommandsReachTheSetters) {
    // 31 from the stored height, then 1 = no and 31 again from the default.
    plt2.textsize = 0.8f;
    answers("31\n1.5\n1\nn\n31\n\n99\n");
    splotattributes(0);
    // Cutting at the first and the last "TEXT SIZE" confines each check to one of the two text
    // size screens.
    const std::string first = out.substr(out.find("TEXT SIZE"));
    EXPECT_TRUE(has_lines(first, {" present value in cm ..........     0.800"})) << out;
    EXPECT_TRUE(has_lines(out, {" GET SETTINGS", "  from currently stored..... 1 F",
                                "  from initialisation....... 1 T"}))
        << out;
    const std::string second = out.substr(out.rfind("TEXT SIZE"));
    EXPECT_TRUE(has_lines(second, {" present value in cm ..........     0.500"})) << out;
    EXPECT_EQ(plt2.textsize, 0.5f);

    // Entering again brings back the stored settings.
    out.clear();
    // Re-entering with only the exit command shows the source switched back to the stored
    // settings.
    answers("99\n");
    splotattributes(0);
    EXPECT_TRUE(has_lines(out, {"  from currently stored..... 1 T", "  from initialisation....... 1 F"}));
}

// Commands 11, 13 and 100 take no action here. Each one redraws the menu, so its head and exit
// line appear four times: once on entry and once after each of the three commands.
TEST_F(AttributesMenu, CommandsWithoutActionBringTheMenuBack) {
    answers("11\n13\n100\n99\n");
    splotattributes(6);
    EXPECT_EQ(count_lines(out, "          SETTING PLOT ATTRIBUTES"), 4);
    EXPECT_EQ(count_lines(out, " EXIT THIS SET UP  .........99"), 4);
}

TEST_F(AttributesMenu, MoreLevelOffShowsOnlyHeadAndPrompt) {
    // With this level switched off, the menu body is not printed, yet command 41 still reads and
    // stores the symbol size.
    console::io.lwito(2) = false;
    answers("41\n0.7\n99\n");
    splotattributes(2);
    EXPECT_EQ(out.find("SETTING PLOT ATTRIBUTES"), std::string::npos);
    EXPECT_EQ(out.find("EXIT THIS SET UP"), std::string::npos);
    EXPECT_NE(out.find("@ subroutine splotattributes"), std::string::npos);
    EXPECT_NE(out.find("Enter your choice"), std::string::npos);
    EXPECT_EQ(plt2.symbolsize, 0.7f);
}

TEST_F(AttributesMenu, ModeFourShowsEveryScreenInTurnThenTheMenu) {
    plt2.linewidth = 0.9f;
    plt2.ifillcolor = 3;
    // The colour table menu, then eleven prompts taking their defaults,
    // then the menu of this routine.
    answers("99\n" + std::string(11, '\n') + "99\n");
    // Mode 4 shows every screen in turn, with blank answers taking the defaults. That replaces the
    // preset width 0.9 and fill colour 3 by 0.02 and 8.
    splotattributes(4);
    const std::vector<std::string> order = {
        "INITIALIZING PLOT ATTRIBUTESS", "SETTING COLOR TABLE",   "     LINE COLOR", "SETTING TEXT ALIGNMENT",
        "TEXT ANGLE (degrees)",          "TEXT COLOR",            "     FILL COLOR", "POLYGON FILL STYLES",
        "SYMBOL SIZE (cm):",             "SYMBOL TYPE:",          "LINE THICKNESS", "                TEXT SIZE",
        "                 TEXT FONT",    "SETTING PLOT ATTRIBUTES"};
    // The search for each text starts at the previous match, so the texts must appear in this
    // order. The ASSERT stops at the first one missing.
    std::size_t at = 0;
    for (const std::string& text : order) {
        const std::size_t found = out.find(text, at);
        ASSERT_NE(found, std::string::npos) << text;
        at = found;
    }
    EXPECT_EQ(plt2.linewidth, 0.02f);
    EXPECT_EQ(plt2.ifillcolor, 8);
    EXPECT_EQ(plt2.colornb, 18);
}

}  // namespace
}  // namespace plot_test
