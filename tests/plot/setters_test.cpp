// The attribute setters: the checks of a caller's value, the modes and what
// reaches the driver.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "plot/attribute_lines.hpp"
#include "plot/attributes.hpp"
#include "plot/plot_fixture.hpp"
#include "plot/setters.hpp"

namespace plot_test {
namespace {

using namespace plot;
using Lines = std::vector<std::string>;
using Entries = std::vector<std::string>;

// Head and tail row of a warning box: one blank followed by 50 slashes.
const std::string kSlashes = " " + std::string(50, '/');

// The lines of a warning box between its last head row and its tail row.
Lines warning_box(Lines inner) {
    inner.insert(inner.begin(), kSlashes);
    inner.push_back(kSlashes);
    return inner;
}

class Setters : public PlotTest {
protected:
    // After this, plt2 holds the values the cases rely on: width 0.02, text size 0.5, font 1, fill
    // colour 8, alignment -1 and symbol type 1.
    void SetUp() override {
        PlotTest::SetUp();
        splotattributes(5);  // the start-up defaults: 19 colours, N = 18
        out.clear();
    }
    // The plot as the PostScript driver leaves it: open, 28.35 points per cm.
    void open_plot() {
        // Only the flag and the cm link are set, and no driver entry is called, so each case's log
        // starts empty.
        console::io.plot_open = true;
        plt1.cmtodelen = 28.35f;
    }
};

// ---------------------------------------------------------------------------
// Mode 1, the silent set: the caller's value is checked, reset when it is
// refused, stored and given back.

struct SilentSet {
    const char* label;
    std::function<std::pair<double, double>(double)> set;  // value given back, value stored
    double given;
    // Expected for both the given-back value and the stored field, which in mode 1 always agree.
    double expected;
    Lines box;  // the lines of the warning box; none: nothing is printed
};

// Each set_ helper casts the case value to the setter's type and calls mode 1. It returns the
// caller's variable after the call together with the plt2 field, so one case checks both the reset
// and the store.
std::pair<double, double> set_linewidth(double v) {
    float w = static_cast<float>(v);
    slinewidth(w, 1);
    return {w, plt2.linewidth};
}
std::pair<double, double> set_textsize(double v) {
    float h = static_cast<float>(v);
    stextsize(h, 1);
    return {h, plt2.textsize};
}
std::pair<double, double> set_font(double v) {
    int32_t f = static_cast<int32_t>(v);
    stextfont(f, 1);
    return {f, plt2.itextfont};
}
std::pair<double, double> set_angle(double v) {
    float a = static_cast<float>(v);
    stextangle(a, 1);
    return {a, plt2.textangle};
}
std::pair<double, double> set_fillstyle(double v) {
    int32_t s = static_cast<int32_t>(v);
    sfillstyle(s, 1);
    return {s, plt2.ifillstyle};
}
std::pair<double, double> set_symbolsize(double v) {
    float s = static_cast<float>(v);
    ssymbolsize(s, 1);
    return {s, plt2.symbolsize};
}
std::pair<double, double> set_symboltype(double v) {
    int32_t t = static_cast<int32_t>(v);
    ssymboltype(t, 1);
    return {t, plt2.isymboltype};
}
std::pair<double, double> set_align(double v) {
    int32_t j = static_cast<int32_t>(v);
    stextalign(j, 1);
    return {j, plt2.itextalign};
}
std::pair<double, double> set_linecolor(double v) {
    int32_t c = static_cast<int32_t>(v);
    slinecolor(c, 1);
    return {c, plt2.ilinecolor};
}
std::pair<double, double> set_fillcolor(double v) {
    int32_t c = static_cast<int32_t>(v);
    sfillcolor(c, 1);
    return {c, plt2.ifillcolor};
}
std::pair<double, double> set_textcolor(double v) {
    int32_t c = static_cast<int32_t>(v);
    stextcolor(c, 1);
    return {c, plt2.itextcolor};
}

Lines colour_reset_box(const std::string& given, const std::string& reset) {
    return warning_box({" trying to set color nb = " + given, " when max color nb      =     18",
                        " ===> RESET color nb    = " + reset});
}
Lines align_position_box(const std::string& given, const std::string& reset) {
    return warning_box({" just = " + given, " ===> RESET just = " + reset});
}
Lines align_range_box(const std::string& given) {
    return warning_box({" trying to set justif = " + given, " justif must be in [-11,11]",
                        " ===> RESET justif =     -1"});
}
Lines font_box(const std::string& given) {
    return warning_box({" trying to set font number = " + given, " font number must be in [1,16]",
                        " ===> RESET font number =      1"});
}

// Worked resets for widths and heights. Width 0.01 is refused and the default 0.02 comes back,
// while 1000, the maximum, is kept. A text height below the range goes to the minimum 0.02, and
// one above it goes to the default 0.5.
const std::vector<SilentSet> kSilentSets = {
    {"width 0.01 is refused", set_linewidth, 0.01, 0.02,
     warning_box({" LINE THICKNESS OUT OF RANGE:", "  line thickness (cm) =    0.010", "  min =    0.010",
                  "  max = 1000.000", " ==> RESET line thickness =    0.020"})},
    {"width 1000 is taken", set_linewidth, 1000.0, 1000.0, {}},
    {"width 1000.5 is refused", set_linewidth, 1000.5, 0.02,
     warning_box({" LINE THICKNESS OUT OF RANGE:", "  line thickness (cm) = 1000.500", "  min =    0.010",
                  "  max = 1000.000", " ==> RESET line thickness =    0.020"})},
    {"width 0.3 is taken", set_linewidth, 0.3, 0.3, {}},
    {"height 0.02 goes to the minimum", set_textsize, 0.02, 0.02,
     warning_box({" TEXT HEIGHT (cm) OUT OF RANGE:", "  text height =    0.020", "  min         =    0.020",
                  "  max         = 1000.000", " ==> RESET text height =    0.020"})},
    {"height 2000 goes to the default", set_textsize, 2000.0, 0.5,
     warning_box({" TEXT HEIGHT (cm) OUT OF RANGE:", "  text height = 2000.000", "  min         =    0.020",
                  "  max         = 1000.000", " ==> RESET text height =    0.500"})},
    {"height -1 goes to the minimum", set_textsize, -1.0, 0.02,
     warning_box({" TEXT HEIGHT (cm) OUT OF RANGE:", "  text height =   -1.000", "  min         =    0.020",
                  "  max         = 1000.000", " ==> RESET text height =    0.020"})},
    {"font 0", set_font, 0, 1, font_box("     0")},
    {"font 17", set_font, 17, 1, font_box("    17")},
    {"font 16", set_font, 16, 16, {}},
    {"angle -30", set_angle, -30.0, -30.0, {}},
    {"fill style 2 is hollow", set_fillstyle, 2, 0,
     warning_box({" trying to set style nb =      2", " max style nb =      1", " ===> RESET style nb =      0"})},
    {"fill style 3 is filled", set_fillstyle, 3, 1,
     warning_box({" trying to set style nb =      3", " max style nb =      1", " ===> RESET style nb =      1"})},
    {"fill style -5 is filled", set_fillstyle, -5, 1,
     warning_box({" trying to set nb of style  =     -5", " min style nb = 0", " ===> RESET style nb =      1"})},
    {"fill style 0", set_fillstyle, 0, 0, {}},
    {"symbol size -2", set_symbolsize, -2.0, -2.0, {}},
    {"symbol type -40", set_symboltype, -40, -40, {}},
    {"symbol type 999", set_symboltype, 999, 999, {}},
    {"alignment 12", set_align, 12, -1, align_range_box("    12")},
    {"alignment -12", set_align, -12, -1, align_range_box("   -12")},
    {"alignment 4", set_align, 4, 1, align_position_box("     4", "     1")},
    {"alignment 8", set_align, 8, 1, align_position_box("     8", "     1")},
    {"alignment 0", set_align, 0, -1, align_position_box("     0", "    -1")},
    {"alignment -4", set_align, -4, -1, align_position_box("    -4", "    -1")},
    {"alignment -8", set_align, -8, -1, align_position_box("    -8", "    -1")},
    {"alignment -10", set_align, -10, -10, {}},
    {"line colour 19", set_linecolor, 19, 1, colour_reset_box("    19", "     1")},
    {"line colour 38", set_linecolor, 38, 1, colour_reset_box("    38", "     1")},
    {"line colour 20", set_linecolor, 20, 1, colour_reset_box("    20", "     1")},
    {"fill colour 37", set_fillcolor, 37, 18, colour_reset_box("    37", "    18")},
    {"text colour 25", set_textcolor, 25, 6, colour_reset_box("    25", "     6")},
    {"text colour -5", set_textcolor, -5, 1,
     warning_box({" trying to set color nb =     -5", " when min color nb      = 0",
                  " ===> RESET color nb    =      1"})},
    {"fill colour 0, the background", set_fillcolor, 0, 0, {}},
    {"line colour 18", set_linecolor, 18, 18, {}},
};

// For each case the given-back and stored values must both equal expected, and a case without box
// lines must print nothing at all.
TEST_F(Setters, SilentSetChecksStoresAndGivesBack) {
    for (const SilentSet& c : kSilentSets) {
        out.clear();
        const auto [back, stored] = c.set(c.given);
        EXPECT_FLOAT_EQ(static_cast<float>(back), static_cast<float>(c.expected)) << c.label;
        EXPECT_FLOAT_EQ(static_cast<float>(stored), static_cast<float>(c.expected)) << c.label;
        if (c.box.empty()) EXPECT_EQ(out, "") << c.label;
        else EXPECT_TRUE(has_lines(out, c.box)) << c.label << "\n" << out;
    }
}

// With colornb = 1 the same rule works mod 2: 2 gives 0, which becomes 1, and 3 gives 1.
TEST_F(Setters, ColourIndexesAgainstABlackAndWhiteTable) {
    plt2.colornb = 1;
    const Lines box = warning_box({" trying to set color nb =      2", " when max color nb      =      1",
                                   " ===> RESET color nb    =      1"});
    int32_t c = 2;
    slinecolor(c, 1);
    EXPECT_EQ(c, 1);
    EXPECT_TRUE(has_lines(out, box)) << out;
    c = 3;
    stextcolor(c, 1);
    EXPECT_EQ(c, 1);
    // The fill default 8 names its colour first, then is reset to 1.
    out.clear();
    // Mode 5 first takes the default 8 and prints its colour name. Only then does the check reduce
    // it to 1, so the init line precedes the box.
    sfillcolor(c, 5);
    EXPECT_EQ(plt2.ifillcolor, 1);
    EXPECT_EQ(c, 1);
    const Lines init{" INITIALISING FILL COLOR TO: Grey20  "};
    EXPECT_TRUE(has_lines(out, init)) << out;
    EXPECT_LT(out.find("INITIALISING FILL COLOR"), out.find("when max color nb"));
    EXPECT_TRUE(has_lines(out, warning_box({" trying to set color nb =      8", " when max color nb      =      1",
                                            " ===> RESET color nb    =      1"})));
}

// ---------------------------------------------------------------------------
// The modes: what is stored, given back, sent and printed.

struct ModeCase {
    const char* label;
    int32_t inter;
    bool plot_open;
    Entries sent;       // driver entries called
    float sent_value;   // value handed to the driver (device units, cm or font)
    float given_back;   // first argument on return
    float stored;       // field of plt2 on return
    Lines box;          // box lines, or none
    bool silent;        // nothing at all printed
};

// The box expected when a propagate mode, 6 or 7, meets a closed plot.
const Lines kPropagate = warning_box(
    {" TRYING TO PROPAGATE PLOT ATTRIBUTE", "  WITH CLOSED PLOT FILE", " ===> NO ACTION"});
// The box for a mode outside 0..7; in that case neither the caller's argument nor the plt2 field
// changes.
Lines wrong_mode_box(const std::string& mode) {
    return warning_box({" inter = " + mode, " Accepted range = [0,7]", " ===> NO ACTION"});
}

// Sent widths are in device units: 0.3 * 28.35 = 8.505 for the stored value, 0.5 * 28.35 for mode
// 1, and 0.02 * 28.35 = 0.567 for the mode-5 default. Modes 6 and 7 neither store the caller's 99
// nor give the stored value back. Mode 3 gives the stored value back without sending it.
TEST_F(Setters, LineWidthModes) {
    // Stored 0.3 cm; the caller passes 99 (or 0.5 in mode 1).
    const std::vector<ModeCase> cases = {
        {"mode 7 open sends the stored width", 7, true, {"intslinewidth"}, 0.3f * 28.35f, 99, 0.3f, {}, true},
        {"mode 6 open sends it too", 6, true, {"intslinewidth"}, 0.3f * 28.35f, 99, 0.3f, {}, true},
        {"mode 7 closed warns", 7, false, {}, 0, 99, 0.3f, kPropagate, false},
        {"mode 6 closed warns, no screen", 6, false, {}, 0, 99, 0.3f, kPropagate, false},
        {"mode 3 open is a pure read", 3, true, {}, 0, 0.3f, 0.3f, {}, true},
        {"mode 1 open stores then sends", 1, true, {"intslinewidth"}, 0.5f * 28.35f, 0.5f, 0.5f, {}, true},
        {"mode 1 closed only stores", 1, false, {}, 0, 0.5f, 0.5f, {}, true},
        {"mode 5 open stores the default and sends it", 5, true, {"intslinewidth"}, 0.567f, 0.02f, 0.02f, {}, false},
        {"mode 8 is refused", 8, true, {}, 0, 99, 0.3f, wrong_mode_box("     8"), false},
        {"mode -1 is refused", -1, false, {}, 0, 99, 0.3f, wrong_mode_box("    -1"), false},
    };
    for (const ModeCase& c : cases) {
        // Each case starts from a stored 0.3 and a closed plot, so open_plot alone decides the
        // plot_open column.
        plt2.linewidth = 0.3f;
        console::io.plot_open = false;
        if (c.plot_open) open_plot();
        driver_log.clear();
        out.clear();
        // Mode 1 gets 0.5 so that a store shows against the stored 0.3. The other modes get 99 to
        // show that the caller's value is ignored.
        float width = c.inter == 1 ? 0.5f : 99.0f;
        slinewidth(width, c.inter);
        EXPECT_EQ(driver_entries(), c.sent) << c.label;
        if (!c.sent.empty()) {
            EXPECT_FLOAT_EQ(driver_log[0].r, c.sent_value) << c.label;
        }
        EXPECT_FLOAT_EQ(width, c.given_back) << c.label;
        EXPECT_FLOAT_EQ(plt2.linewidth, c.stored) << c.label;
        if (c.silent) {
            EXPECT_EQ(out, "") << c.label;
        }
        if (!c.box.empty()) {
            EXPECT_TRUE(has_lines(out, c.box)) << c.label << "\n" << out;
        }
    }
}

// Unlike the width, height 0.7 and font 5 reach the driver without the 28.35 factor, and mode 7
// leaves the callers' 99 untouched. Mode 1 stores font 12 and, with the plot open, sends it at
// once.
TEST_F(Setters, TextSizeAndFontSendTheirStoredValuesUnconverted) {
    plt2.textsize = 0.7f;
    plt2.itextfont = 5;
    open_plot();
    float height = 99.0f;
    int32_t font = 99;
    stextsize(height, 7);
    stextfont(font, 7);
    EXPECT_EQ(driver_entries(), (Entries{"intstextsize", "intstextfont"}));
    EXPECT_FLOAT_EQ(driver_log[0].r, 0.7f);
    EXPECT_EQ(driver_log[1].i, 5);
    EXPECT_EQ(height, 99.0f);
    EXPECT_EQ(font, 99);
    EXPECT_EQ(out, "");

    driver_log.clear();
    font = 12;
    stextfont(font, 1);
    EXPECT_EQ(driver_entries(), Entries{"intstextfont"});
    EXPECT_EQ(driver_log[0].i, 12);
    EXPECT_EQ(plt2.itextfont, 12);
}

// Angle, fill style, line colour and alignment have no driver entry. With the plot open, modes 6
// and 7 send and print nothing and leave the arguments alone, and mode 1 only stores.
TEST_F(Setters, AttributesTheDriverDoesNotKeepAreNeverSent) {
    open_plot();
    float angle = 99.0f;
    int32_t style = 99, colour = 99, just = 99;
    stextangle(angle, 7);
    sfillstyle(style, 6);
    slinecolor(colour, 7);
    stextalign(just, 7);
    EXPECT_TRUE(driver_log.empty());
    EXPECT_EQ(out, "");
    EXPECT_EQ(angle, 99.0f);
    EXPECT_EQ(style, 99);
    EXPECT_EQ(colour, 99);
    EXPECT_EQ(just, 99);

    angle = 45.0f;
    stextangle(angle, 1);
    style = 0;
    sfillstyle(style, 1);
    EXPECT_TRUE(driver_log.empty());
    EXPECT_EQ(plt2.textangle, 45.0f);
    EXPECT_EQ(plt2.ifillstyle, 0);

    // With the plot closed the propagate modes of all of them warn.
    console::io.plot_open = false;
    // Both propagate modes print the closed-plot box for the angle, the fill colour and the
    // alignment alike.
    for (int32_t mode : {6, 7}) {
        out.clear();
        stextangle(angle, mode);
        EXPECT_TRUE(has_lines(out, kPropagate));
        out.clear();
        sfillcolor(colour, mode);
        EXPECT_TRUE(has_lines(out, kPropagate));
        out.clear();
        stextalign(just, mode);
        EXPECT_TRUE(has_lines(out, kPropagate));
    }
}

// Each refused mode leaves both the argument and the field as they were, so the fill colour keeps
// its default 8 and the alignment keeps -1. ssymboltype refuses mode 7 with a shorter box that
// states no accepted range, and its type stays at the default 1.
TEST_F(Setters, RefusedModesChangeNothing) {
    plt2.textangle = 12.0f;
    float angle = 5.0f;
    stextangle(angle, 8);
    EXPECT_TRUE(has_lines(out, wrong_mode_box("     8")));
    EXPECT_EQ(angle, 5.0f);
    EXPECT_EQ(plt2.textangle, 12.0f);

    out.clear();
    int32_t colour = 3;
    sfillcolor(colour, -1);
    EXPECT_TRUE(has_lines(out, wrong_mode_box("    -1")));
    EXPECT_EQ(colour, 3);
    EXPECT_EQ(plt2.ifillcolor, 8);

    out.clear();
    int32_t just = 3;
    stextalign(just, 8);
    EXPECT_TRUE(has_lines(out, wrong_mode_box("     8")));
    EXPECT_EQ(just, 3);
    EXPECT_EQ(plt2.itextalign, -1);

    out.clear();
    int32_t type = 3;
    ssymboltype(type, 7);
    EXPECT_TRUE(has_lines(out, warning_box({" inter =    7", " ===> NO ACTION"}))) << out;
    EXPECT_EQ(plt2.isymboltype, 1);
}

TEST_F(Setters, ScreensStartFromStoredOrDefaultAndStoreTheAnswer) {
    // The screen accepts 0.01 although a caller's 0.01 is refused.
    plt2.linewidth = 0.3f;
    answers("0.01\n");
    float width = 0.0f;
    // Mode 2 shows the stored 0.3 as the present value, and the answer is both stored and given
    // back to the caller.
    slinewidth(width, 2);
    EXPECT_TRUE(has_lines(out, {" present value in cm .......     0.300"})) << out;
    EXPECT_EQ(plt2.linewidth, 0.01f);
    EXPECT_EQ(width, 0.01f);

    // Mode 4 offers the default, an empty answer takes it.
    plt2.textsize = 0.9f;
    out.clear();
    answers("\n");
    float height = 0.0f;
    // The 0.500 on the screen is the default, not the stored 0.9.
    stextsize(height, 4);
    EXPECT_TRUE(has_lines(out, {" present value in cm ..........     0.500"})) << out;
    EXPECT_EQ(plt2.textsize, 0.5f);

    // Mode 0 checks the caller's value first and offers the reset one.
    out.clear();
    answers("\n");
    int32_t font = 40;
    // Font 40 lies outside [1,16], so the reset value 1 is offered. The listing runs from
    // Helvetica at 1, through Courier-Bold at 10, to Symbol-BoldOblique at 16, and the empty
    // answer keeps 1.
    stextfont(font, 0);
    EXPECT_TRUE(has_lines(out, {" present value.=      1", " Helvetica...............................1"}));
    EXPECT_TRUE(has_lines(out, {" Courier-Bold...........................10"}));
    EXPECT_TRUE(has_lines(out, {" Symbol-BoldOblique.....................16"}));
    EXPECT_EQ(plt2.itextfont, 1);

    out.clear();
    answers("0\n");
    int32_t style = 1;
    // The fill-style screen shows the stored and suggested values, both 1 here, and the answer 0
    // makes the fill hollow.
    sfillstyle(style, 2);
    EXPECT_TRUE(has_lines(out, {" currently stored   :      1", " suggested new value:      1",
                                " hollow ....................0", " filled ....................1"}));
    EXPECT_EQ(plt2.ifillstyle, 0);
}

TEST_F(Setters, SymbolSizeKeepsItsOwnModes) {
    plt2.symbolsize = 0.25f;
    // Mode 6 shows the screen and asks, then refuses: nothing stored.
    answers("0.9\n");
    float size = 1.0f;
    // The stored size is 0.25 and the caller's is 1.0, and mode 6 shows both. It reads 0.9 into
    // the caller's variable and then refuses to store it.
    ssymbolsize(size, 6);
    EXPECT_TRUE(has_lines(out, {" currently stored size =    0.250", " ready to  store  size =    1.000"})) << out;
    EXPECT_TRUE(has_lines(out, warning_box({" inter =      6", " ===> NO ACTION"}))) << out;
    EXPECT_EQ(size, 0.9f);
    EXPECT_EQ(plt2.symbolsize, 0.25f);

    // Mode 7: the box only.
    out.clear();
    // Mode 7 shows no screen and asks nothing; only the refusal box is printed.
    ssymbolsize(size, 7);
    EXPECT_EQ(out.find("symbol size in cm"), std::string::npos);
    EXPECT_TRUE(has_lines(out, warning_box({" inter =      7", " ===> NO ACTION"})));

    // The more output level off: the frame head and the question only.
    out.clear();
    console::io.lwito(2) = false;
    answers("0.6\n");
    // Only the subroutine frame and the question must remain, the SYMBOL SIZE heading being
    // absent, and the answer 0.6 is still stored.
    ssymbolsize(size, 2);
    EXPECT_EQ(out.find("SYMBOL SIZE (cm):"), std::string::npos);
    EXPECT_NE(out.find("@ subroutine ssymbolsize"), std::string::npos);
    EXPECT_NE(out.find("symbol size in cm"), std::string::npos);
    EXPECT_EQ(plt2.symbolsize, 0.6f);
}

TEST_F(Setters, SymbolTypeListAndAskOnly) {
    plt2.isymboltype = 4;
    int32_t type = 9;
    // Mode 102 lists exactly 24 lines, from circle at 0 to square at 40, then a closing line for
    // other values, and it changes neither the caller's type nor the stored one.
    ssymboltype(type, 102);
    const Lines lines = lines_of(out);
    ASSERT_EQ(lines.size(), 24u);
    EXPECT_EQ(lines[0], " circle   .................. 0");
    EXPECT_EQ(lines[22], " square   ..................40");
    EXPECT_EQ(lines[23], " circle   ....... other values");
    EXPECT_EQ(type, 9);
    EXPECT_EQ(plt2.isymboltype, 4);

    out.clear();
    console::io.lwito(2) = false;
    // With lwito(2) cleared, the list mode prints nothing at all.
    ssymboltype(type, 102);
    EXPECT_EQ(out, "");
    // Restored so that the mode-200 screen prints its lines.
    console::io.lwito(2) = true;

    // Mode 200 asks and gives the answer back without storing it.
    answers("-6\n");
    // Mode 200 shows the caller's 9 as the value ready to set and reads -6 into the caller's
    // variable. It prints no stored-type line and leaves the stored 4 in place.
    ssymboltype(type, 200);
    EXPECT_TRUE(has_lines(out, {" ready to set type =    9"})) << out;
    EXPECT_EQ(out.find("currently stored type"), std::string::npos);
    EXPECT_EQ(type, -6);
    EXPECT_EQ(plt2.isymboltype, 4);

    // Mode 0 with the more level off: frame head and prompt only.
    out.clear();
    console::io.lwito(2) = false;
    answers("7\n");
    // Mode 0 still stores the answer 7 while the heading and the list are suppressed.
    ssymboltype(type, 0);
    EXPECT_EQ(out.find("SYMBOL TYPE:"), std::string::npos);
    EXPECT_EQ(out.find("circle"), std::string::npos);
    EXPECT_EQ(plt2.isymboltype, 7);
}

TEST_F(Setters, AlignmentScreenAsksAgainAfterACodeWithoutPosition) {
    // The answer 8 names no position, so it is reset to 1 and the grid is shown again with 1
    // suggested. The empty second answer takes that 1, which gives two grids of three rows and six
    // separator lines.
    answers("8\n\n");
    int32_t just = -2;
    stextalign(just, 0);
    EXPECT_TRUE(has_lines(out, align_position_box("     8", "     1"))) << out;
    EXPECT_TRUE(has_lines(out, {" currently stored   :     -1", " suggested new value:      1"})) << out;
    EXPECT_EQ(count_lines(out, " -------------------------------------------"), 6);  // two grids of three rows
    EXPECT_EQ(just, 1);
    EXPECT_EQ(plt2.itextalign, 1);
}

TEST_F(Setters, ReadsBeforeTheStartUpGiveValidValues) {
    // A zeroed plt2 stands for the state before splotattributes has run.
    plt2 = plt2blk{};
    // The stored alignment 0 names no position: reported, -1 given back.
    int32_t just = 5;
    // Mode 3 gives back -1 in place of the stored 0 but leaves the field at 0, and it reports the
    // position box.
    stextalign(just, 3);
    EXPECT_EQ(just, -1);
    EXPECT_EQ(plt2.itextalign, 0);
    EXPECT_TRUE(has_lines(out, align_position_box("     0", "    -1")));
}

TEST_F(Setters, ColourIndexScreens) {
    plt2.ilinecolor = 5;
    answers("\n");
    int32_t colour = 0;
    // Mode 2 shows the stored 5 as both the current and the new value and lists the named colours
    // from 0 up to 18. The empty answer keeps 5.
    slinecolor(colour, 2);
    EXPECT_TRUE(has_lines(out, {" current value:      5", " new     value:      5"})) << out;
    EXPECT_TRUE(has_lines(out, {" White-bk.................  0", " Black   .................  1"})) << out;
    EXPECT_TRUE(has_lines(out, {" Rose    ................. 18"})) << out;
    EXPECT_EQ(plt2.ilinecolor, 5);

    // Mode 4: the stored index and the default; the list has N + 1 lines.
    plt2.colornb = 3;
    out.clear();
    answers("2\n");
    sfillcolor(colour, 4);
    // The default 8 lies above N = 3: 8 mod 4 = 0 becomes 1.
    EXPECT_TRUE(has_lines(out, {" current value:      8", " new     value:      1", " White-bk.................  0",
                                " Black   .................  1", " Red     .................  2",
                                " Green   .................  3", " " + std::string(50, '@')}))
        << out;
    // The answer 2 lies within 0..3 and is stored as given.
    EXPECT_EQ(plt2.ifillcolor, 2);
}

TEST_F(Setters, StartUpLinesComeInOrder) {
    // plt2 is zeroed so that mode 5 starts from nothing. Each expected line is searched from the
    // previous match onward, so the lines must appear in this order.
    plt2 = plt2blk{};
    splotattributes(5);
    const std::vector<std::string> order = {
        "INITIALIZING PLOT ATTRIBUTESS",       "INITIALIZING COLOR TABLE WITH 19 COLORS",
        "INITIALISING LINE COLOR TO: Black",   "INITIALISING TEXT ALIGNMENT TO: -1",
        "INITIALISING TEXT ANGLE TO: 0.0",     "INITIALISING TEXT COLOR TO: Black",
        "INITIALISING FILL COLOR TO: Grey20",  "INITIALISING FILL STYLE TO: filled",
        "INITIALISING SYMBOL SIZE (cm) =    0.400", "INITIALISING SYMBOL TYPE =    1",
        "INITIALISING LINE THICKNESS TO:    0.020 cm", "INITIALISING TEXT SIZE TO:    0.500 cm",
        "INITIALISING TEXT FONT TO: 1 = Helvetica"};
    std::size_t at = 0;
    for (const std::string& text : order) {
        const std::size_t found = out.find(text, at);
        ASSERT_NE(found, std::string::npos) << text;
        at = found;
    }
    EXPECT_EQ(out.find("Enter"), std::string::npos);  // nothing asked
    EXPECT_EQ(plt2.linewidth, 0.02f);
    EXPECT_EQ(plt2.textsize, 0.5f);
    EXPECT_EQ(plt2.textangle, 0.0f);
    EXPECT_EQ(plt2.symbolsize, 0.4f);
    EXPECT_EQ(plt2.itextfont, 1);
    EXPECT_EQ(plt2.ifillstyle, 1);
    EXPECT_EQ(plt2.ilinecolor, 1);
    EXPECT_EQ(plt2.ifillcolor, 8);
    EXPECT_EQ(plt2.itextcolor, 1);
    EXPECT_EQ(plt2.itextalign, -1);
    EXPECT_EQ(plt2.isymboltype, 1);
    EXPECT_EQ(plt2.colornb, 18);
    EXPECT_EQ(plt2.icolorplot, 1);
    // The plot is closed, so loading the defaults sends nothing to the driver.
    EXPECT_TRUE(driver_log.empty());
}

}  // namespace
}  // namespace plot_test
