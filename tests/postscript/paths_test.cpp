// Paths, polylines, polygons, colours and the line width.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "console/convert.hpp"
#include "console/text.hpp"
#include "plot/device.hpp"
#include "plot/state.hpp"
#include "postscript/params.hpp"
#include "postscript/paths.hpp"
#include "ps_fixture.hpp"

namespace ps_test {
namespace {

using Lines = std::vector<std::string>;
using plot::plt2;
using postscript::ps;
using PsPaths = PsTest;

// The text takes at most 10 characters. With two decimals, -1234567.00 would need 11, so one
// decimal is dropped. 12345678.00 would also need 11, so no decimals remain and the 9-character
// text is padded on the left to 10. Rounding can add a digit, as 9.996 becomes 10.00.
TEST(PsNumberText, TwoDecimalsInTheWidthNeeded) {
    const std::pair<float, const char*> cases[] = {
        {0.0f, "0.00"},          {12.5f, "12.50"},          {595.276f, "595.28"},
        {9.996f, "10.00"},       {-0.5f, "-0.50"},          {-1.0f, "-1.00"},
        {0.567f, "0.57"},        {1234567.0f, "1234567.00"}, {12345678.0f, " 12345678."},
        {-1234567.0f, "-1234567.0"}, {-12345678.0f, "-12345678."}, {99000000.0f, " 99000000."},
    };
    for (const auto& [v, text] : cases) EXPECT_EQ(postscript::number_text(v), text) << v;
}

// Below a million the coordinate text is written by a direct conversion;
// it must agree with the formatting layer's two-decimal conversion
// everywhere, ties and values that round to zero included.
TEST(PsNumberText, DirectConversionAgreesWithTheFormattingLayer) {
    // Reference text from the formatting layer with 2 decimals in a 10-character field, cut to the
    // count of characters it reports.
    auto reference = [](float v) {
        console::Text<10> text;
        int32_t count = 0;
        console::real2charf1(text.ref(), count, 2, 10, v);
        return std::string(text.view().substr(0, static_cast<std::size_t>(count)));
    };
    // Values at or near halfway points of the second decimal, signed and tiny zeros, and values
    // next to the million limit, where a wrong rounding direction would show.
    std::vector<float> values = {0.125f, 0.375f, 2.675f, 1.005f, -0.004f, -0.005f, -0.0f, 0.005f, 0.015f,
                                 999999.94f, -999999.94f, 999999.99f, 524287.5f, 1e-30f, -1e-30f, 0.995f};
    // Around the powers of ten, where the width gains a digit.
    for (float p = 1.0f; p <= 1.0e5f; p *= 10.0f) {
        // For p = 1, 10, ..., 100000 the walk covers 80 neighbouring floats around each of p -
        // 0.01, p - 0.005 and p, in both signs.
        for (float base : {p - 0.01f, p - 0.005f, p}) {
            float v = base;
            // Stepping 40 floats down first makes the following 80 steps straddle the base value.
            for (int k = 0; k < 40; ++k) v = std::nextafter(v, 0.0f);
            for (int k = 0; k < 80; ++k, v = std::nextafter(v, 2.0f * p)) {
                values.push_back(v);
                values.push_back(-v);
            }
        }
    }
    // A linear congruential generator with a fixed seed gives the same 200000 values on each run.
    uint32_t seed = 12345;
    for (int i = 0; i < 200000; ++i) {
        seed = seed * 1664525u + 1013904223u;
        // The top 24 bits divided by 2^24 make a float in [0, 1) with no rounding error.
        const float unit = static_cast<float>(seed >> 8) / 16777216.0f;  // [0, 1)
        // As i % 8 runs from 0 to 7 the scale runs from 0.01 to 100000, and the sign alternates,
        // so every value stays below a million.
        const float scale = std::pow(10.0f, static_cast<float>(i % 8) - 2.0f);
        values.push_back((i % 2 ? -1.0f : 1.0f) * unit * scale);
    }
    // ASSERT stops at the first disagreement and prints that value.
    for (float v : values) ASSERT_EQ(postscript::number_text(v), reference(v)) << v;
}

// Type 2 writes the full operator names. The polyline is stroked at once, so no path stays open.
TEST_F(PsPaths, PolylineNewsBlackAndWhite) {
    plot_into_string(2, false);
    float x[] = {10.0f, 20.0f}, y[] = {30.0f, 40.5f};
    plot::deline(x, y, 2);
    EXPECT_EQ(plot_lines(), (Lines{"newpath", "10.00 30.00 moveto", "20.00 40.50 lineto", "stroke"}));
    EXPECT_FALSE(ps.pspath);
}

// Red at 100 percent is written as 1.000. The colour line comes after the path, just before the
// stroke, and becomes the current colour.
TEST_F(PsPaths, PolylineCompressedColourChangesColourOnce) {
    plot_into_string(1, true);
    plt2.ilinecolor = 2;
    plt2.red[2] = 100.0f;
    float x[] = {100.0f, 150.5f}, y[] = {200.0f, 210.25f};
    plot::deline(x, y, 2);
    EXPECT_EQ(plot_lines(),
              (Lines{"np", "100.00 200.00 M", "150.50 210.25 L", " 1.000  0.000  0.000 setrgbcolor", "sk"}));
    EXPECT_EQ(plt2.icurcolor, 2);
    // The same colour again: no colour line.
    plot.clear();
    plot::deline(x, y, 2);
    EXPECT_EQ(plot_lines(), (Lines{"np", "100.00 200.00 M", "150.50 210.25 L", "sk"}));
}

// A path that only comes back to its start is stroked with round caps (a
// dot of the line width) in every type; the caps go back to butt after it,
// and a path that leaves its start, even for a point written the same, keeps
// the butt caps.
TEST_F(PsPaths, SinglePointIsADot) {
    // Type 3 uses one-letter operators; "1 J" and "0 J" set round and butt caps around the stroke.
    plot_into_string(3, false);
    float x[] = {5.0f}, y[] = {6.0f};
    plot::deline(x, y, 1);
    EXPECT_EQ(plot_lines(), (Lines{"5.00 6.00 m", "5.00 6.00 l", "1 J", "S", "0 J"}));

    plot.clear();
    plot_into_string(1, false);
    float bx[] = {5.0f, 5.001f}, by[] = {6.0f, 6.0f};  // the same point at two decimals
    plot::deline(bx, by, 2);
    // Coordinates that differ only past the second decimal are expected to give the dot caps too.
    EXPECT_EQ(plot_lines(), (Lines{"np", "5.00 6.00 M", "5.00 6.00 L", "1 setlinecap", "sk", "0 setlinecap"}));

    plot.clear();
    plot_into_string(2, false);
    // This path goes out to 3,2 and back, so it gets no cap change even though it ends where it
    // began.
    plot::deplot(1.0f, 2.0f, 0);
    plot::deplot(1.0f, 2.0f, 1);
    plot::deplot(3.0f, 2.0f, 1);
    plot::deplot(1.0f, 2.0f, 1);
    plot::deplot(0.0f, 0.0f, 0);  // a lone move strokes the first path and paints nothing
    // The second lone move leaves its path open, since nothing follows to stroke it.
    plot::deplot(0.0f, 0.0f, 0);
    EXPECT_EQ(plot_lines(), (Lines{"newpath", "1.00 2.00 moveto", "1.00 2.00 lineto", "3.00 2.00 lineto",
                                   "1.00 2.00 lineto", "stroke", "newpath", "0.00 0.00 moveto", "stroke",
                                   "newpath", "0.00 0.00 moveto"}));
}

// Pen code 2 writes nothing and leaves the path open. The next deline first strokes that path,
// then draws its own.
TEST_F(PsPaths, PenPathStaysOpenUntilTheNextPrimitive) {
    plot_into_string(2, false);
    plot::deplot(1.0f, 2.0f, 0);
    plot::deplot(3.0f, 4.0f, 1);
    plot::deplot(5.0f, 6.0f, 2);  // neither move nor draw
    plot::deplot(7.0f, 8.0f, 1);
    plot::deplot(9.0f, 10.0f, 1);
    plot::intstextsize(1.0f);  // the size alone strokes nothing
    EXPECT_TRUE(ps.pspath);
    float x[] = {0.0f, 1.0f}, y[] = {0.0f, 1.0f};
    plot::deline(x, y, 2);
    EXPECT_EQ(plot_lines(), (Lines{"newpath", "1.00 2.00 moveto", "3.00 4.00 lineto", "7.00 8.00 lineto",
                                   "9.00 10.00 lineto", "stroke", "newpath", "0.00 0.00 moveto", "1.00 1.00 lineto",
                                   "stroke"}));
}

TEST_F(PsPaths, DrawWithoutPathBeginsWithAMove) {
    // No file may hold a draw without a current point.
    for (int type : {1, 2, 3}) {
        SCOPED_TRACE(type);
        out.clear();
        plot.clear();
        plot_into_string(type, false);
        // The first draw with no open path prints a warning naming pslineto and is written as a
        // move to its point, so the later draw has a current point.
        plot::deplot(3.0f, 4.0f, 1);
        plot::deplot(5.0f, 6.0f, 1);
        EXPECT_TRUE(printed("Path begins with Draw instead of Move"));
        EXPECT_TRUE(printed("subroutine   pslineto"));
        const Lines expected[] = {{"np", "3.00 4.00 M", "5.00 6.00 L"},
                                  {"newpath", "3.00 4.00 moveto", "5.00 6.00 lineto"},
                                  {"3.00 4.00 m", "5.00 6.00 l"}};
        EXPECT_EQ(plot_lines(), expected[type - 1]);
        EXPECT_TRUE(ps.pspath);
    }
}

// The fill colour is set inside gsave and grestore, so the stroke afterwards keeps line colour 1
// and needs no colour line. Fill values of 25, 12.5 and 100 percent give 0.250 0.125 1.000.
TEST_F(PsPaths, FilledPolygonColourNews) {
    plot_into_string(2, true);
    plt2.ifillstyle = 1;
    plt2.ifillcolor = 4;
    plt2.ilinecolor = 1;
    plt2.red[4] = 25.0f;
    plt2.green[4] = 12.5f;
    plt2.blue[4] = 100.0f;
    float x[] = {0.0f, 10.0f, 10.0f}, y[] = {0.0f, 0.0f, 10.0f};
    plot::depolygon(x, y, 3);
    EXPECT_EQ(plot_lines(), (Lines{"newpath", "0.00 0.00 moveto", "10.00 0.00 lineto", "10.00 10.00 lineto",
                                   "closepath gsave", " 0.250  0.125  1.000 setrgbcolor fill grestore", "stroke"}));
    EXPECT_EQ(plt2.icurcolor, 1);
}

TEST_F(PsPaths, PolygonEnds) {
    float x[] = {0.0f, 10.0f, 10.0f}, y[] = {0.0f, 0.0f, 10.0f};
    struct Case {
        int type;
        bool colour;
        int fill;
        Lines tail;
    };
    // In black and white, fill colour 5 is written as setgray 0.500, and a zero fill style only
    // closes and strokes. Type 3 uses b to fill and stroke and s to stroke a closed path.
    const Case cases[] = {
        {1, false, 1, {"cp gs", " 0.500 stg fill gr", "sk"}},
        {2, false, 1, {"closepath gsave", " 0.500 setgray fill grestore", "stroke"}},
        {1, false, 0, {"cp", "sk"}},
        {2, true, 0, {"closepath", "stroke"}},
        {3, true, 1, {"b"}},
        {3, false, 0, {"s"}},
    };
    for (const Case& c : cases) {
        // Trace label 11 means type 1 with fill 1; 30 means type 3 without fill.
        SCOPED_TRACE(c.type * 10 + c.fill);
        plot.clear();
        plot_into_string(c.type, c.colour);
        plt2.ifillstyle = c.fill;
        plt2.ifillcolor = 5;
        plt2.ilinecolor = 1;
        plot::depolygon(x, y, 3);
        Lines l = plot_lines();
        ASSERT_GE(l.size(), c.tail.size());
        // Only the tail is checked, since the path lines before it are the same in every case.
        EXPECT_EQ(Lines(l.end() - static_cast<long>(c.tail.size()), l.end()), c.tail);
        EXPECT_FALSE(ps.pspath);
    }
}

// The bound is 99000000 in each direction, and the clamped value is stored back into the caller's
// array.
TEST_F(PsPaths, FarCoordinateIsClampedIntoTheCallersArray) {
    plot_into_string(2, false);
    float x[] = {100000000.0f, 0.0f}, y[] = {200.0f, -1.0e9f};
    plot::deline(x, y, 2);
    EXPECT_EQ(count_printed("subroutine   psmoveto"), 1);
    EXPECT_EQ(count_printed("subroutine   pslineto"), 1);
    // The box reports meters at 28.35 units per centimetre. 100000000 / 28.35 / 100 is about
    // 35273, shown as 0.353E+05; the bound 99000000 gives about 34921, shown as 0.349E+05.
    EXPECT_TRUE(printed(" x in meters =  0.353E+05\n ==> reset to xmax =  0.349E+05\n"));
    EXPECT_TRUE(printed(" y in meters = -0.353E+06\n ==> reset to ymin = -0.349E+05\n"));
    EXPECT_EQ(x[0], 99000000.0f);
    EXPECT_EQ(y[1], -99000000.0f);
    EXPECT_EQ(plot_lines(), (Lines{"newpath", " 99000000. 200.00 moveto", "0.00 -99000000. lineto", "stroke"}));
    // A coordinate on the bound passes without a box.
    out.clear();
    // The second call reads the clamped arrays, whose values already sit on the bound.
    plot::deline(x, y, 2);
    EXPECT_FALSE(printed("WARNING"));
}

TEST_F(PsPaths, NonFiniteCoordinatesNeverReachTheFile) {
    plot_into_string(2, false);
    const float inf = std::numeric_limits<float>::infinity();
    float x[] = {std::numeric_limits<float>::quiet_NaN(), inf, 1.0f}, y[] = {-inf, 2.0f, std::nanf("")};
    plot::depolygon(x, y, 3);
    // Four bad values give four warnings: NaN becomes 0, and positive and negative infinity become
    // the upper and lower bounds.
    EXPECT_EQ(count_printed("WARNING"), 4);
    EXPECT_EQ(x[0], 0.0f);
    EXPECT_EQ(y[0], -99000000.0f);
    EXPECT_EQ(x[1], 99000000.0f);
    EXPECT_EQ(y[2], 0.0f);
    EXPECT_EQ(plot_lines()[1], "0.00 -99000000. moveto");
    EXPECT_EQ(plot_lines()[2], " 99000000. 2.00 lineto");
    EXPECT_EQ(plot_lines()[3], "1.00 0.00 lineto");
    // No line may carry NaN, infinity or overflow asterisks.
    for (const std::string& l : plot_lines()) {
        EXPECT_EQ(l.find("nan"), std::string::npos) << l;
        EXPECT_EQ(l.find("inf"), std::string::npos) << l;
        EXPECT_EQ(l.find("*"), std::string::npos) << l;
    }
}

// Setting the width first strokes the open path, so the new width applies only to later paths;
// 0.567 rounds to 0.57.
TEST_F(PsPaths, LineWidthStrokesFirst) {
    const std::pair<int, Lines> cases[] = {
        {1, {"np", "0.00 0.00 M", "sk", "0.57 slw"}},
        {2, {"newpath", "0.00 0.00 moveto", "stroke", "0.57 setlinewidth"}},
        {3, {"0.00 0.00 m", "S", "0.57 w"}},
    };
    for (const auto& [type, lines] : cases) {
        plot.clear();
        plot_into_string(type, false);
        plot::deplot(0.0f, 0.0f, 0);
        plot::intslinewidth(0.567f);
        EXPECT_EQ(plot_lines(), lines);
    }
    // The line colour is due at the stroke that comes first.
    plot.clear();
    plot_into_string(2, true);
    plt2.ilinecolor = 3;
    plt2.green[3] = 100.0f;
    plot::deplot(0.0f, 0.0f, 0);
    // 0.02 times 28.35 is 0.567, written as 0.57 after the colour line and the stroke.
    plot::intslinewidth(0.02f * 28.35f);
    EXPECT_EQ(plot_lines(),
              (Lines{"newpath", "0.00 0.00 moveto", " 0.000  1.000  0.000 setrgbcolor", "stroke", "0.57 setlinewidth"}));
}

TEST_F(PsPaths, NonFiniteLineWidthIsNotWritten) {
    plot_into_string(2, false);
    // An infinite width writes no line and warns once; with no open path, nothing is stroked
    // either.
    plot::intslinewidth(std::numeric_limits<float>::infinity());
    EXPECT_TRUE(plot.empty());
    EXPECT_EQ(count_printed("WARNING"), 1);
}

TEST_F(PsPaths, ColourLinesOnlyInColourPlots) {
    plot_into_string(1, false);
    plt2.ilinecolor = 5;
    plt2.itextcolor = 6;
    // In black and white, no colour kind writes a line or changes the current colour.
    for (int kind : {-1, 1, 3}) postscript::psrgbcolor(kind);
    EXPECT_TRUE(plot.empty());
    EXPECT_EQ(plt2.icurcolor, 1);

    plot_into_string(1, true);
    plt2.icurcolor = 7;
    plt2.red[1] = 100.0f;
    // Kind -1 writes colour 1 although the current colour is 7.
    postscript::psrgbcolor(-1);
    // Kind 3 takes the text colour 6 here. The repeat writes nothing, since 6 is then current.
    postscript::psrgbcolor(3);
    postscript::psrgbcolor(3);
    EXPECT_EQ(plot_lines(), (Lines{" 1.000  0.000  0.000 setrgbcolor", " 0.000  0.000  0.000 setrgbcolor"}));
    EXPECT_EQ(plt2.icurcolor, 6);
}

}  // namespace
}  // namespace ps_test
