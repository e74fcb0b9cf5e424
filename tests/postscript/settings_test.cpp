// The settings file "kadro7_ini.txt" and the settings dialogue of the
// PostScript driver, seen through the opening of a plot.
#include <filesystem>
#include <fstream>

#include "console/iocom.hpp"
#include "console/stop.hpp"
#include "plot/device.hpp"
#include "plot/state.hpp"
#include "postscript/params.hpp"
#include "ps_fixture.hpp"

namespace ps_test {
namespace {

using postscript::ps;

const std::string kDefaultFile = "  F   1 P    2\n    \n";
const std::string kUpdated = "kadro7_ini.txt updated or created";

using PsSettings = PsTest;

TEST_F(PsSettings, MissingFileGivesDefaultsAndIsCreated) {
    open_plot("a.ps", "\n");
    EXPECT_TRUE(printed("\n          Default Settings:            \n --------------------------------------\n"));
    EXPECT_TRUE(printed("\n Overlay ?  = No\n # Copies   =   1\n System     = Portrait\n"
                        " PostScript = NeWS                \n"));
    EXPECT_TRUE(printed(" (vorlig) Use default settings ?"));
    EXPECT_EQ(count_printed(kUpdated), 1);
    EXPECT_EQ(settings_content(), kDefaultFile);
    EXPECT_EQ(ps.pstype, 2);
    EXPECT_EQ(ps.psorient.view(), "P  ");
    EXPECT_EQ(name.view().substr(0, 5), "a.ps ");
    const auto lines = file_lines("a.ps");
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], "%!");
    EXPECT_EQ(lines[3], "%%BoundingBox: 0 0 595 842");

    // A second opening with the file read and the answer yes leaves the file
    // untouched, whatever else it holds, and says nothing about it.
    answers("\n");
    plot::intplend();
    settings_file("  F   1 P    2 kept as it is\nsecond line\n");
    open_plot("b.ps", "\n");
    EXPECT_EQ(count_printed(kUpdated), 1);
    EXPECT_EQ(settings_content(), "  F   1 P    2 kept as it is\nsecond line\n");
}

// A file that is there but does not read: the defaults are used and the file
// is written again even though the answer is yes.
TEST_F(PsSettings, UnreadableFileGivesDefaultsAndIsRewritten) {
    const std::string cases[] = {
        "",                   // empty file: no line 1
        "\n",                 // blank line: the overlay field is empty
        "garbage\n",          // letters everywhere
        "  X   1 P    2\n",   // overlay neither T nor F
        "  T   a P    2\n",   // letter in the copies field
        "  T   1 LA4  x\n",   // letter in the type field
        "  F  -  P    2\n",   // a sign without digits
    };
    for (const std::string& content : cases) {
        SCOPED_TRACE("file: [" + content + "]");
        out.clear();
        settings_file(content);
        open_plot("a.ps", "\n");
        EXPECT_TRUE(printed(" Overlay ?  = No\n # Copies   =   1\n System     = Portrait\n"));
        EXPECT_EQ(count_printed(kUpdated), 1);
        EXPECT_EQ(settings_content(), kDefaultFile);
        EXPECT_EQ(ps.pstype, 2);
        answers("\n");
        plot::intplend();
    }
}

TEST_F(PsSettings, ShortLineReadsAsBlankFilled) {
    // The line ends after the orientation code: the type reads 0 and type 2
    // is used; the file is left as it is.
    settings_file("  T   2 LA4\n");
    open_plot("a.ps", "\n");
    EXPECT_TRUE(printed(" Overlay ?  = Yes\n # Copies   =   2\n System     = Landscape A4\n"
                        " PostScript = NeWS                \n"));
    EXPECT_EQ(ps.pstype, 2);
    EXPECT_EQ(count_printed(kUpdated), 0);
    EXPECT_EQ(settings_content(), "  T   2 LA4\n");
}

TEST_F(PsSettings, TypeOutsideRangeUsesNewsAndKeepsTheFile) {
    settings_file("  F   1 P    9\n    \n");
    open_plot("a.ps", "\n");
    EXPECT_TRUE(printed(" PostScript = NeWS                \n"));
    EXPECT_EQ(ps.pstype, 2);
    EXPECT_EQ(settings_content(), "  F   1 P    9\n    \n");
}

TEST_F(PsSettings, OverlayFieldForms) {
    // T or F in either case, after blanks and an optional point.
    const std::pair<std::string, const char*> cases[] = {
        {" .T   1 P    1\n", "Yes"}, {"  t   1 P    1\n", "Yes"}, {" .f   1 P    1\n", "No"}, {" Fx   1 P    1\n", "No"}};
    for (const auto& [content, shown] : cases) {
        SCOPED_TRACE(content);
        out.clear();
        settings_file(content);
        open_plot("a.ps", "\n");
        EXPECT_TRUE(printed(std::string(" Overlay ?  = ") + shown + "\n"));
        EXPECT_EQ(count_printed(kUpdated), 0);
        answers("\n");
        plot::intplend();
    }
}

TEST_F(PsSettings, CopiesBelowOneReadAsOne) {
    // Copies are kept within 1..999, so that what is written reads back.
    settings_file("  F -12 P    1\n");
    open_plot("a.ps", "\n");
    EXPECT_TRUE(printed(" # Copies   =   1\n"));
}

TEST_F(PsSettings, DialogueChangesAndRewritesTheFile) {
    // no; overlay yes; 1000 copies refused, then 3; Lus unknown, then la4x;
    // type 5 refused, then 1.
    open_plot("a.ps", "n\ny\n1000\n3\nLus\nla4x\n5\n1\n");
    EXPECT_TRUE(printed("\n" + std::string(8, ' ') + "Updating Default Settings:" + std::string(6, ' ') + "\n " +
                        std::string(39, '-') + "\n"));
    EXPECT_TRUE(printed(" (vorlig) Is this an overlay?"));
    EXPECT_TRUE(printed(" (vorlig) number of copies:"));
    EXPECT_EQ(count_printed(" Unknown command ==> Asking again\n"), 1);
    EXPECT_EQ(count_printed(" Page orientation...Command\n Portrait.................P\n"
                            " Landscape US Letter....LUS\n Landscape A4...........LA4\n"),
              2);
    EXPECT_TRUE(printed(" choose Postscript type\n Compressed             1\n NeWS                   2\n"
                        " Illustrator v.2 = 88   3\n"));
    EXPECT_EQ(count_printed("outside ["), 2);  // copies 1000 and type 5
    EXPECT_EQ(count_printed(kUpdated), 1);
    EXPECT_EQ(settings_content(), "  T   3 LA4  1\n    \n");
    EXPECT_EQ(ps.pstype, 1);
    EXPECT_EQ(ps.psorient.view(), "LA4");
    // An overlay of type 1: the file holds no prolog.
    EXPECT_EQ(file_lines("a.ps"), std::vector<std::string>{"% Ready to go"});
}

TEST_F(PsSettings, NoWithEveryDefaultStillRewrites) {
    settings_file("  F   1 LUS  1\nmore\n");
    open_plot("a.ps", "n\n\n\n\n\n");
    EXPECT_EQ(count_printed(kUpdated), 1);
    EXPECT_EQ(settings_content(), "  F   1 LUS  1\n    \n");
    EXPECT_TRUE(printed(" System     = Landscape US Letter\n"));
}

TEST_F(PsSettings, OrientationAnswers) {
    const std::pair<std::string, std::string> cases[] = {
        {"lus", "LUS"}, {"LUS", "LUS"}, {"la4x", "LA4"}, {"LA4", "LA4"},
        {"portrait", "P  "}, {"p", "P  "}, {"Lus\nP", "P  "}, {"", "LUS"}};
    for (const auto& [answer, code] : cases) {
        SCOPED_TRACE(answer);
        settings_file("  F   1 LUS  2\n");
        open_plot("a.ps", "n\n\n\n" + answer + "\n\n");
        EXPECT_EQ(ps.psorient.view(), code);
        EXPECT_EQ(settings_content(), "  F   1 " + code + "  2\n    \n");
        answers("\n");
        plot::intplend();
    }
}

TEST_F(PsSettings, OnlyTheFrameHeadWithoutTheMoreLevel) {
    console::io.lwito(2) = false;
    settings_file("  F   1 P    2\n");
    open_plot("a.ps", "\n");
    EXPECT_TRUE(printed(" @ subroutine intplinit             v8.0 19-03-2009\n @====="));
    EXPECT_FALSE(printed("Default Settings:"));
    EXPECT_FALSE(printed("Overlay ?"));
}

TEST_F(PsSettings, UnwritableSettingsFileIsReportedAndThePlotOpens) {
    std::filesystem::create_directory(dir / "kadro7_ini.txt");
    open_plot("a.ps", "\n");
    EXPECT_TRUE(printed("COULD NOT WRITE THE SETTINGS FILE kadro7_ini.txt"));
    EXPECT_TRUE(printed(" Reason = it is a folder\n"));
    EXPECT_EQ(ps.pstype, 2);
    EXPECT_EQ(file_lines("a.ps").at(0), "%!");
}

TEST_F(PsSettings, PlotFileIsOverwrittenAndNamedByItsBaseName) {
    std::filesystem::create_directory(dir / "out");
    { std::ofstream(dir / "out" / "x.ps") << "old content\n"; }
    open_plot("out/x.ps", "\n");
    EXPECT_EQ(name.view().substr(0, 5), "x.ps ");
    EXPECT_EQ(file_lines("out/x.ps").at(0), "%!");
}

TEST_F(PsSettings, EvenModeAsksForTheFile) {
    answers("\nchosen.ps\n");
    name = "seis.ps";
    plot::intplinit(name.ref(), 2);
    EXPECT_TRUE(printed(" Choose postcript plot file name"));
    EXPECT_EQ(name.view().substr(0, 10), "chosen.ps ");
    EXPECT_TRUE(std::filesystem::exists(dir / "chosen.ps"));
}

// A plot file that cannot be created: an even mode asks for another name, an
// odd mode ends the run.
TEST_F(PsSettings, UncreatablePlotFile) {
    answers("\nno/such/folder/a.ps\nsecond.ps\n");
    name = "seis.ps";
    plot::intplinit(name.ref(), 2);
    EXPECT_TRUE(printed("COULD NOT OPEN"));
    EXPECT_EQ(count_printed(" Choose postcript plot file name"), 2);
    EXPECT_EQ(name.view().substr(0, 10), "second.ps ");
    EXPECT_TRUE(std::filesystem::exists(dir / "second.ps"));
    answers("\n");
    plot::intplend();

    out.clear();
    answers("\n");
    name = "no/such/folder/b.ps";
    EXPECT_THROW(plot::intplinit(name.ref(), 3), console::RunStop);
    EXPECT_TRUE(printed("COULD NOT OPEN"));
    EXPECT_FALSE(printed("Choose postcript plot file name"));
}

TEST_F(PsSettings, Scm2deSetsPointsPerCentimetre) {
    plot::plt1.cm0tode.fill(5.0f);
    plot::scm2de();
    EXPECT_EQ(plot::plt1.cmtodelen, 28.35f);
    EXPECT_EQ(plot::plt1.cmtode(1, 1), 28.35f);
    EXPECT_EQ(plot::plt1.cmtode(2, 2), 28.35f);
    EXPECT_EQ(plot::plt1.cmtode(1, 2), 0.0f);
    EXPECT_EQ(plot::plt1.cmtode(2, 1), 0.0f);
    for (int k = 1; k <= 40; ++k) {
        EXPECT_EQ(plot::plt1.cm0tode(1, k), 0.0f);
        EXPECT_EQ(plot::plt1.cm0tode(2, k), 0.0f);
    }
}

}  // namespace
}  // namespace ps_test
