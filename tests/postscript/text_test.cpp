// Texts, fonts and text sizes.
#include <cmath>

#include "plot/device.hpp"
#include "plot/state.hpp"
#include "postscript/params.hpp"
#include "postscript/text.hpp"
#include "ps_fixture.hpp"

namespace ps_test {
namespace {

using Lines = std::vector<std::string>;
using plot::plt2;
using postscript::ps;

// Each test calls start() once per case, so one test body can compare several types, alignments or
// fonts in turn against a freshly opened string plot.
class PsText : public PsTest {
protected:
    // A plot of the type with text size 0.5 cm, font 1, the alignment code
    // and angle given.
    void start(int type, int just, float angle, bool colour = false) {
        // Emptying the string first makes plot_lines() hold only what this case writes, not the
        // lines left by an earlier start() in the same test.
        plot.clear();
        plot_into_string(type, colour);
        // At 28.35 points to the centimetre, 0.5 cm is 14.175 points, written as the "14" of the
        // font lines; half of it, 7.0875, is the row step of the vertical alignment.
        plot::intstextsize(0.5f);
        plot::intstextfont(1);
        plt2.itextalign = just;
        plt2.textangle = angle;
    }
};

// Code 2 centres the text: after the string is pushed, half its width is moved back ("-2 div"),
// and the rotation is undone after show, so later drawing is level again.
TEST_F(PsText, CentredRotatedNews) {
    start(2, 2, 30.0f);
    plot::detext2(100.0f, 200.0f, "ABC");
    EXPECT_EQ(plot_lines(), (Lines{"100.00 200.00 moveto", "  30.00 rotate", "14 /Helvetica findfont exch scalefont setfont",
                                   "(ABC)", "dup stringwidth pop -2 div 0 rmoveto", "show", " -30.00 rotate"}));
    EXPECT_FALSE(ps.pspath);
}

// Type 1 writes the same sequence as type 2, with M, "HPP sym", sl and G standing where type 2
// writes moveto, the font line, the width and the relative move.
TEST_F(PsText, CentredRotatedCompressed) {
    start(1, 2, 30.0f);
    plot::detext2(100.0f, 200.0f, "ABC");
    EXPECT_EQ(plot_lines(), (Lines{"100.00 200.00 M", "  30.00 rotate", "14 HPP sym", "(ABC)", "sl -2 div 0 G", "show",
                                   " -30.00 rotate"}));
}

// Code 3 moves back the whole width ("-1 div"); code 11 also lowers the point by two rows: 100 - 2
// × 7.0875 = 85.825, written 85.82.
TEST_F(PsText, RightAlignedAndOtherFonts) {
    start(1, 3, 0.0f);
    plot::intstextfont(16);
    plot::detext2(1.0f, 2.0f, "R");
    EXPECT_EQ(plot_lines(), (Lines{"1.00 2.00 M", "14 SBI sym", "(R)", "sl -1 div 0 G", "show"}));
    start(2, 11, 0.0f);
    plot::intstextfont(6);
    plot::detext2(1.0f, 100.0f, "R");
    EXPECT_EQ(plot_lines(), (Lines{"1.00 85.82 moveto", "14 /Times-Bold findfont exch scalefont setfont", "(R)",
                                   "dup stringwidth pop -1 div 0 rmoveto", "show"}));
}

// An empty text gives "() show" with no width step; a negative code trims blanks at both ends, an
// all-blank text keeping one blank, while code 1 keeps the text as given.
TEST_F(PsText, EmptyAndBlankTexts) {
    start(2, 1, 0.0f);
    plot::detext2(1.0f, 2.0f, "");
    EXPECT_EQ(plot_lines(), (Lines{"1.00 2.00 moveto", "14 /Helvetica findfont exch scalefont setfont", "() show"}));
    start(2, -1, 0.0f);
    plot::detext2(1.0f, 2.0f, "   ");
    EXPECT_EQ(plot_lines()[2], "( ) show");
    start(2, 1, 0.0f);
    plot::detext2(1.0f, 2.0f, "   ");
    EXPECT_EQ(plot_lines()[2], "(   ) show");
    start(1, -2, 0.0f);
    plot::detext2(1.0f, 2.0f, "  ab c  ");
    EXPECT_EQ(plot_lines(), (Lines{"1.00 2.00 M", "14 HPP sym", "(ab c)", "sl -2 div 0 G", "show"}));
}

TEST_F(PsText, VerticalPlaceOfThePoint) {
    // Half a size (7.0875 points) per row below the point, across the text
    // direction; values rounded by hand from the single-precision sums.
    const std::pair<int, const char*> rows[] = {{1, "100.00 200.00 moveto"}, {5, "100.00 192.91 moveto"},
                                                {9, "100.00 185.82 moveto"}, {-10, "100.00 185.82 moveto"}};
    // Codes 1, 5 and 9 put the point 0, 1 and 2 rows below, e.g. 200 - 7.0875 = 192.91 for code 5;
    // -10 lands where 9 does, so the sign does not change the row.
    for (const auto& [just, move] : rows) {
        start(2, just, 0.0f);
        plot::detext2(100.0f, 200.0f, "T");
        EXPECT_EQ(plot_lines()[0], move) << just;
    }
    // At 90 degrees the row step goes across the text direction, so x moves by 7.09 and y stays at
    // 200.
    start(2, 5, 90.0f);
    plot::detext2(100.0f, 200.0f, "T");
    EXPECT_EQ(plot_lines(), (Lines{"107.09 200.00 moveto", "  90.00 rotate",
                                   "14 /Helvetica findfont exch scalefont setfont", "(T) show", " -90.00 rotate"}));
}

// Blue 100 of colour 3 is written as 1.000; the second text, in the same colour, gets no
// setrgbcolor line.
TEST_F(PsText, TextColourOnlyWhenItChanges) {
    start(2, 1, 0.0f, true);
    plt2.itextcolor = 3;
    plt2.blue[3] = 100.0f;
    plot::detext2(1.0f, 2.0f, "a");
    plot::detext2(1.0f, 2.0f, "b");
    EXPECT_EQ(plot_lines(), (Lines{"1.00 2.00 moveto", "14 /Helvetica findfont exch scalefont setfont",
                                   " 0.000  0.000  1.000 setrgbcolor", "(a) show", "1.00 2.00 moveto",
                                   "14 /Helvetica findfont exch scalefont setfont", "(b) show"}));
}

// The open pen path survives the size change but is stroked by the font change, in line colour 2,
// black here; the 1 cm size is kept as 28.35 points.
TEST_F(PsText, PendingPathIsStrokedBeforeTheMove) {
    start(2, 1, 0.0f, true);
    plt2.ilinecolor = 2;
    plot::deplot(0.0f, 0.0f, 0);
    plot::deplot(1.0f, 1.0f, 1);
    plot::intstextsize(1.0f);
    EXPECT_TRUE(ps.pspath);
    plot::intstextfont(2);
    EXPECT_FALSE(ps.pspath);
    EXPECT_EQ(plot_lines(), (Lines{"newpath", "0.00 0.00 moveto", "1.00 1.00 lineto", " 0.000  0.000  0.000 setrgbcolor",
                                   "stroke"}));
    EXPECT_EQ(ps.pssize, 1.0f * 28.35f);
}

// Type 3 writes one text object per text: font, size, a justification field and a matrix with the
// point, then the string with "t T".
TEST_F(PsText, IllustratorTextObject) {
    start(3, 1, 0.0f);
    plot::detext2(100.0f, 200.0f, "Hi");
    const Lines left = {"/_Helvetica 14 23.25 0 0 z [  1.000  0.000  0.000  1.000   100.0   200.0]e", "(Hi)t T"};
    EXPECT_EQ(plot_lines(), left);
    // The vertical part of the code has no effect; the column gives J.
    for (int just : {5, 9, -1}) {
        start(3, just, 0.0f);
        plot::detext2(100.0f, 200.0f, "Hi");
        EXPECT_EQ(plot_lines(), left) << just;
    }
    for (int just : {2, 6, 10}) {
        start(3, just, 0.0f);
        plot::detext2(100.0f, 200.0f, "Hi");
        EXPECT_EQ(plot_lines()[0], "/_Helvetica 14 23.25 0 1 z [  1.000  0.000  0.000  1.000   100.0   200.0]e");
    }
    // Code 7 is column 3 and gives 2; at 90 degrees the matrix reads 0 1 -1 0, and no colour line
    // is written here even in colour.
    start(3, 7, 90.0f, true);
    plt2.itextcolor = 4;
    plot::intstextfont(9);
    plot::detext2(1.0f, 2.0f, "V");
    EXPECT_EQ(plot_lines(), (Lines{"/_Courier 14 23.25 0 2 z [  0.000  1.000 -1.000  0.000     1.0     2.0]e", "(V)t T"}));
}

TEST_F(PsText, NonFiniteIllustratorPointIsReplaced) {
    start(3, 1, 0.0f);
    // A NaN x is written as 0.0, y kept, with one warning printed.
    plot::detext2(std::nanf(""), 5.0f, "a");
    EXPECT_EQ(count_printed("WARNING"), 1);
    EXPECT_EQ(plot_lines()[0], "/_Helvetica 14 23.25 0 0 z [  1.000  0.000  0.000  1.000     0.0     5.0]e");
}

// The escaped string sits differently per type: before show on the third line for type 1, alone on
// the third line for centred type 2, and before "t T" on the second line for type 3.
TEST_F(PsText, ParenthesesAndBackslashesAreEscapedInEveryType) {
    const std::string text = "a(b)c\\d)";
    const std::string inside = "a\\(b\\)c\\\\d\\)";
    EXPECT_EQ(postscript::ps_string(text), inside);
    start(1, 1, 0.0f);
    plot::detext2(0.0f, 0.0f, text);
    EXPECT_EQ(plot_lines()[2], "(" + inside + ") show");
    start(2, 2, 0.0f);
    plot::detext2(0.0f, 0.0f, text);
    EXPECT_EQ(plot_lines()[2], "(" + inside + ")");
    start(3, 1, 0.0f);
    plot::detext2(0.0f, 0.0f, text);
    EXPECT_EQ(plot_lines()[1], "(" + inside + ")t T");
}

}  // namespace
}  // namespace ps_test
