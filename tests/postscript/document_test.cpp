// Prolog, page change and trailer of the three PostScript types.
#include <algorithm>
#include <fstream>

#include "console/iocom.hpp"
#include "plot/device.hpp"
#include "plot/state.hpp"
#include "postscript/params.hpp"
#include "ps_fixture.hpp"

namespace ps_test {
namespace {

using Lines = std::vector<std::string>;
using PsDocument = PsTest;

// Macro definitions expected after "%% Define macros etc" in the compressed type 1 prolog. Their
// 42 entries are why the copies line sits at index 47 when a bounding box is written and at 46
// when it is not.
const Lines kMacros = {
    "/L {lineto} def",
    "/D {rlineto} def",
    "/M {moveto} def",
    "/G {rmoveto} def",
    "/slw {setlinewidth} def",
    "/stg {setgray} def",
    "/sym {findfont exch scalefont setfont} def",
    "/HPP {/Helvetica} def",
    "/HBP {/Helvetica-Bold} def",
    "/HPI {/Helvetica-Oblique} def",
    "/HBI {/Helvetica-BoldOblique} def",
    "/TPP {/Times-Roman}def",
    "/TBP {/Times-Bold} def",
    "/TPI {/Times-Italic} def",
    "/TBI {/Times-BoldItalic} def",
    "/CPP {/Courier} def",
    "/CBP {/Courier-Bold} def",
    "/CPI {/Courier-Oblique} def",
    "/CBI {/Courier-BoldOblique} def",
    "/SPP {/Symbol} def",
    "/SBP {/Symbol-Bold} def",
    "/SPI {/Symbol-Oblique} def",
    "/SBI {/Symbol-BoldOblique} def",
    "/np {newpath} def",
    "/sk {stroke} def",
    "/cp {closepath} def",
    "/gs {gsave} def",
    "/gr {grestore} def",
    "/dot {sk arc gs stg fill gr sk} def",
    "/dotf {sk arc gs stg fill gr np} def",
    "/bx {3 {D} repeat cp gs stg fill gr sk} def",
    "/bxf {3 {D} repeat cp gs stg fill gr np} def",
    "/rect {3 {L} repeat cp gs stg fill gr sk} def",
    "/rectf {3 {L} repeat cp gs stg fill gr np} def",
    "/tri {D D cp gs stg fill gr sk} def",
    "/trif {D D cp gs stg fill gr np} def",
    "/pie {sk M arc cp gs stg fill gr sk} def",
    "/x {D G D sk} def",
    "/R {rotate} def",
    "/sl {dup stringwidth pop} def",
    "/sh {show} def",
    "/sd {setdash} def",
};

// Closing lines shared by types 1 and 2 when a plot holds only its first page; the count line
// gives the number of pages written.
const Lines kTrailer12 = {"showpage", "%%End Page", "%%Trailer", "%%Pages:   1", "%%EOF"};

// Concatenates the groups in the given order, keeping duplicates, so an expected file can be
// assembled from shared blocks.
Lines join(std::initializer_list<Lines> parts) {
    Lines all;
    for (const Lines& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// Opens a plot with the settings line, closes it at once and returns the file.
class PsEmptyPlot : public PsTest {
protected:
    // Each call sets the settings and colour state again, so one test may call it several times,
    // each call overwriting the named file.
    Lines make(const std::string& settings, bool colour, const std::string& file = "p.ps") {
        settings_file(settings);
        plot::plt2.icolorplot = colour ? 1 : 0;
        // Colour 1 of the table, as the colour reset writes it.
        plot::plt2.red[1] = 0.0f;
        // Components are percentages written divided by 100, so 0, 50 and 100 appear as 0.000
        // 0.500 1.000 in the reset line.
        plot::plt2.green[1] = 50.0f;
        plot::plt2.blue[1] = 100.0f;
        // The first answer serves the opening dialogue, the second the Return asked for at the
        // close.
        open_plot(file, "\n");
        answers("\n");
        plot::intplend();
        return file_lines(file);
    }
};

// The settings fields are overlay flag, copies, orientation and type, as the echo in the overlay
// test shows. Type 2 portrait in black and white gets no macros, no rotation and no colour line.
TEST_F(PsEmptyPlot, NewsPortraitBlackAndWhite) {
    EXPECT_EQ(make("  F   1 P    2\n", false),
              join({{"%!", "% Initialize coordinate system and scales", "%%Pages: (atend)",
                     "%%BoundingBox: 0 0 595 842", "% Ready to go", "%%Page:   1   1"},
                    kTrailer12}));
    // The close prompt and the closing banner go to the console, not to the file.
    EXPECT_TRUE(printed(" Ready to close the PostScript plot file\n"));
    EXPECT_TRUE(printed(" CR = Return to close the PostScript file"));
    EXPECT_TRUE(printed(" The PostScript plot file is closed\n @@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@\n"));
    EXPECT_TRUE(printed(" @ subroutine intplend              v5.1 2015-02-18\n"));
}

TEST_F(PsEmptyPlot, NewsLandscapesAndColour) {
    // Both landscapes keep the A4 bounding box and turn the page after it.
    EXPECT_EQ(make("  F   5 LUS  2\n", true),
              join({{"%!", "% Initialize coordinate system and scales", "%%Pages: (atend)",
                     "%%BoundingBox: 0 0 595 842", " 612 0 translate 90 rotate", " 0.000  0.500  1.000 setrgbcolor",
                     "% Ready to go", "%%Page:   1   1"},
                    kTrailer12}));
    // The translation is the page width of the chosen size: 612 for US letter, 595 for A4.
    EXPECT_EQ(make("  F   1 LA4  2\n", false),
              join({{"%!", "% Initialize coordinate system and scales", "%%Pages: (atend)",
                     "%%BoundingBox: 0 0 595 842", " 595 0 translate 90 rotate", "% Ready to go",
                     "%%Page:   1   1"},
                    kTrailer12}));
    // After opening in colour, the current colour is the reset colour 1.
    EXPECT_EQ(plot::plt2.icurcolor, 1);
}

// In type 1 the page-count and bounding-box lines come before the macros and the "Initialize"
// comment after them, the reverse of type 2. Three copies add a copies line.
TEST_F(PsEmptyPlot, CompressedLandscapeA4ThreeCopiesColour) {
    EXPECT_EQ(make("  F   3 LA4  1\n", true),
              join({{"%!", "%%Pages: (atend)", "%%BoundingBox: 0 0 595 842", "%% Define macros etc"},
                    kMacros,
                    {"% Initialize coordinate system and scales", "/#copies   3 def", " 595 0 translate 90 rotate",
                     " 0.000  0.500  1.000 setrgbcolor", "% Ready to go", "%%Page:   1   1"},
                    kTrailer12}));
}

// One copy and zero copies both leave out the copies line.
TEST_F(PsEmptyPlot, CopiesLineOnlyInCompressedAboveOne) {
    const Lines portrait1 = join({{"%!", "%%Pages: (atend)", "%%BoundingBox: 0 0 595 842", "%% Define macros etc"},
                                  kMacros,
                                  {"% Initialize coordinate system and scales", "% Ready to go", "%%Page:   1   1"},
                                  kTrailer12});
    EXPECT_EQ(make("  F   1 P    1\n", false), portrait1);
    EXPECT_EQ(make("  F   0 P    1\n", false), portrait1);
    const Lines us2 = make("  F   2 LUS  1\n", false);
    // Index 47 is 4 header lines plus 42 macros plus the "Initialize" line; the size check keeps
    // both indices in range.
    ASSERT_GT(us2.size(), 49u);
    EXPECT_EQ(us2[47], "/#copies   2 def");
    EXPECT_EQ(us2[48], " 612 0 translate 90 rotate");
}

// An overlay writes no header at all, only the start marker and the usual trailer, whatever the
// type 1 or 2 settings.
TEST_F(PsEmptyPlot, OverlayWritesOnlyReadyToGo) {
    EXPECT_EQ(make("  T   2 LA4  1\n", true), join({{"% Ready to go"}, kTrailer12}));
    EXPECT_TRUE(printed(" Overlay ?  = Yes\n # Copies   =   2\n System     = Landscape A4\n"
                        " PostScript = Compressed          \n"));
    EXPECT_EQ(make("  T   1 P    2\n", true), join({{"% Ready to go"}, kTrailer12}));
}

// An unknown orientation writes neither a bounding box nor a translation.
TEST_F(PsEmptyPlot, UnknownOrientationHasNoBoxNorRotation) {
    EXPECT_EQ(make("  F   1 XYZ  2\n", false),
              join({{"%!", "% Initialize coordinate system and scales", "%%Pages: (atend)", "% Ready to go",
                     "%%Page:   1   1"},
                    kTrailer12}));
    // Without a box the macros start at index 2, so the copies line moves up one place to 46.
    const Lines t1 = make("  F   2 XYZ  1\n", false);
    ASSERT_GT(t1.size(), 3u);
    EXPECT_EQ(t1[2], "%% Define macros etc");
    EXPECT_EQ(t1[46], "/#copies   2 def");
    EXPECT_EQ(t1[47], "% Ready to go");
}

// Builds the type 3 prolog expected for one title line. box says whether the bounding box is
// written, rotation is the translate line or empty, and the colour lines follow the two grey
// settings.
Lines illustrator_prolog(const std::string& title_line, bool box, const std::string& rotation,
                         const Lines& colour) {
    Lines l = {"%!PS-Adobe-2.0 EPSF-1.2",
               title_line,
               "%%DocumentProcessColors: Black",
               "%%DocumentFonts: Helvetica",
               "%%DocumentProcSets: Adobe_packedarray 1.0 0",
               "%%DocumentProcSets: Adobe_cmykcolor 1.1 0",
               "%%DocumentProcSets: Adobe_cshow 1.1 0",
               "%%DocumentProcSets: Adobe_customcolor 1.0 0",
               "%%DocumentProcSets: Adobe_Illustrator881 1.19 0"};
    if (box) l.push_back("%%BoundingBox: 0 0 595 842");
    for (const char* s : {"%AI3_IncludePlacedImages", "%%TemplateBox:297.5 421 297.5 421", "%%TileBox: 10 10 585 832",
                          "%%DocumentPreview: None", "%%EndComments", "%%EndProlog", "%%BeginSetup",
                          "Adobe_cshow /initialize get exec", "Adobe_customcolor /initialize get exec",
                          "Adobe_Illustrator881 /initialize get exec", "%%EndSetup"})
        l.push_back(s);
    if (!rotation.empty()) l.push_back(rotation);
    l.push_back(" 0.00 G");
    l.push_back(" 0.00 g");
    l.insert(l.end(), colour.begin(), colour.end());
    return l;
}

// Type 3 ends without showpage and without a page count.
const Lines kTrailer3 = {"%%PageTrailer",
                         "%%Trailer",
                         "Adobe_Illustrator881 /terminate get exec",
                         "Adobe_customcolor /terminate get exec",
                         "Adobe_cshow /terminate get exec",
                         "Adobe_packedarray /terminate get exec",
                         "%%EOF"};

TEST_F(PsEmptyPlot, IllustratorPrologAndTrailer) {
    // The title is the base name in the caller's 50-character field.
    const std::string title = "%%Title: fps_bb.ps" + std::string(41, ' ');
    // The 9 characters of fps_bb.ps plus 41 spaces fill the 50-character field.
    EXPECT_EQ(make("  F   1 P    3\n", false, "fps_bb.ps"),
              join({illustrator_prolog(title, true, "", {}), kTrailer3}));
    // The overlay switch and the copies play no part; colour mode resets to colour 1.
    EXPECT_EQ(make("  T   4 LUS  3\n", true, "fps_bb.ps"),
              join({illustrator_prolog(title, true, " 612 0 translate 90 rotate", {" 0.000  0.500  1.000 setrgbcolor"}),
                    kTrailer3}));
    // A4 landscape in black and white gets the rotation but no colour line.
    EXPECT_EQ(make("  F   1 LA4  3\n", false, "fps_bb.ps"),
              join({illustrator_prolog(title, true, " 595 0 translate 90 rotate", {}), kTrailer3}));
    // An unknown orientation drops the box here too.
    EXPECT_EQ(make("  F   1 ZZZ  3\n", false, "fps_bb.ps"),
              join({illustrator_prolog(title, false, "", {}), kTrailer3}));
}

// Runs each type through two page changes on a file with an open path. It checks the page-change
// block, the page numbers 2 and 3, and that the trailer of types 1 and 2 counts three pages.
TEST_F(PsDocument, PagesAndTheirCount) {
    for (int type : {1, 2, 3}) {
        SCOPED_TRACE(type);
        settings_file("  F   1 P    " + std::to_string(type) + "\n");
        open_plot("p.ps", "\n");
        // A path left open is stroked before the page ends.
        plot::deplot(10.0f, 10.0f, 0);
        plot::deplot(20.0f, 20.0f, 1);
        plot::intnewpage();
        plot::intnewpage();
        answers("\n");
        plot::intplend();
        const Lines l = file_lines("p.ps");
        // Stroke operator per type: the macro sk, the full name stroke, or the letter S.
        const std::string stroke = type == 1 ? "sk" : type == 2 ? "stroke" : "S";
        const Lines page_change = {"gsave showpage", "%%End Page", "grestore"};
        // Finds the first page change; the line above it must be the stroke of the path left open.
        const auto at = std::find(l.begin(), l.end(), "gsave showpage");
        ASSERT_NE(at, l.end());
        ASSERT_NE(at, l.begin());
        EXPECT_EQ(*(at - 1), stroke);
        const Lines rest(at, l.end());
        if (type == 3) {
            EXPECT_EQ(rest, join({page_change, {"%%Page:   2   2"}, page_change, {"%%Page:   3   3"}, kTrailer3}));
        } else {
            EXPECT_EQ(rest, join({page_change, {"%%Page:   2   2"}, page_change, {"%%Page:   3   3"},
                                  {"showpage", "%%End Page", "%%Trailer", "%%Pages:   3", "%%EOF"}}));
        }
    }
}

// Page 999 turns to 1000, which needs four digits, so both three-wide page fields fill with
// asterisks.
TEST_F(PsDocument, PageNumbersAboveThreeDigitsShowAsterisks) {
    plot_into_string(2, false);
    postscript::ps.pspage = 999;
    plot::intnewpage();
    EXPECT_EQ(plot_lines(), (Lines{"gsave showpage", "%%End Page", "grestore", "%%Page: *** ***"}));
}

TEST_F(PsDocument, EndOfInputAtTheCloseCountsAsReturn) {
    settings_file("  F   1 P    2\n");
    open_plot("p.ps", "\n");
    // Empty answer input means end of input at the close prompt, which the close treats as Return;
    // the file still gets its last line.
    answers("");
    plot::intplend();
    EXPECT_TRUE(printed("The PostScript plot file is closed"));
    const Lines l = file_lines("p.ps");
    ASSERT_FALSE(l.empty());
    EXPECT_EQ(l.back(), "%%EOF");
}

TEST_F(PsDocument, FailedWriteIsReportedAndNotCalledClosed) {
    // /dev/full takes the opening but refuses every byte written to it.
    settings_file("  F   1 P    2\n");
    open_plot("/dev/full", "\n");
    answers("\n");
    plot::intplend();
    // The report names unit 50. The closing banner is still printed, but the "closed" line is not.
    EXPECT_TRUE(printed("COULD NOT WRITE THE POSTSCRIPT PLOT FILE IN FULL"));
    EXPECT_TRUE(printed(" for unit =   50\n Reason = the disk is full\n ===> ITS LAST LINES MAY BE MISSING\n"));
    EXPECT_FALSE(printed("The PostScript plot file is closed"));
    EXPECT_TRUE(printed(" @@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@\n"));
}

}  // namespace
}  // namespace ps_test
