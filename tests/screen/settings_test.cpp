// The settings file "tolvu1_ini_u.txt" and the settings dialogue of the
// screen driver, seen through the opening of a plot.
#include "console/iocom.hpp"
#include "plot/device.hpp"
#include "plot/lifecycle.hpp"
#include "plot/state.hpp"
#include "screen/view.hpp"
#include "screen_fixture.hpp"

namespace screen_test {
namespace {

using screen::wds;

const std::string kDefaultFile = " 1 1\n    \n";
const std::string kUpdated = "\n -------------------------------------------\n tolvu1_ini_u.txt updated or created\n";

using ScreenSettings = ScreenTest;

TEST_F(ScreenSettings, MissingFileGivesDefaultsAndIsCreatedEvenOnYes) {
    open_driver("\n");
    EXPECT_TRUE(printed(" @ subroutine intplinit             v6.2 2019-01-28\n"));
    EXPECT_TRUE(printed("\n              Default Settings:\n -------------------------------------------\n"
                        " Page setup = Fit Portrait A4                    \n Aliasing on\n"));
    EXPECT_EQ(count_printed(kUpdated), 1);
    EXPECT_EQ(settings_content(), kDefaultFile);
    EXPECT_EQ(wds.ipagesetup, 1);
    answers("\n");
    plot::intplend();
}

// A file that is there but holds no settings line: defaults, and the file
// is written again although the answer is yes.
TEST_F(ScreenSettings, UnreadableFileGivesDefaultsAndIsRewritten) {
    const std::string cases[] = {
        "",         // empty file
        "\n",       // empty line 1
        " 3\n",     // ends before the aliasing column
        "    \n",   // blank digits
        " 3  \n",   // blank aliasing digit
        " x 1\n",   // a letter for the set-up
        " 3 -\n",   // a sign for the aliasing
    };
    for (const std::string& content : cases) {
        SCOPED_TRACE("file: [" + content + "]");
        out.clear();
        settings_file(content);
        open_driver("\n");
        EXPECT_TRUE(printed(" Page setup = Fit Portrait A4 "));
        EXPECT_TRUE(printed(" Aliasing on\n"));
        EXPECT_EQ(count_printed(kUpdated), 1);
        EXPECT_EQ(settings_content(), kDefaultFile);
        answers("\n");
        plot::intplend();
    }
}

TEST_F(ScreenSettings, ReadableFileKeptOnYes) {
    // Only columns 2 and 4 count; what follows is ignored and kept.
    settings_file(" 3 0 and more\nsecond line\n");
    open_driver("\n");
    EXPECT_TRUE(printed(" Page setup = 100% Portrait A4                   \n Aliasing off\n"));
    EXPECT_FALSE(printed("updated or created"));
    EXPECT_EQ(settings_content(), " 3 0 and more\nsecond line\n");
    EXPECT_EQ(wds.ipagesetup, 3);
    answers("\n");
    plot::intplend();
}

TEST_F(ScreenSettings, UnexpectedSetUpIsShownAndUsed) {
    settings_file(" 7 1\n");
    open_driver("\n");
    EXPECT_TRUE(printed(" Page setup = ERROR: Unexpected set up           \n"));
    plot::scm2de();
    // The usable rectangle of the standard screen and one pixel per cm.
    EXPECT_EQ(wds.itop, 44);
    EXPECT_EQ(wds.ileft, 0);
    EXPECT_EQ(wds.ibottom, 856);
    EXPECT_EQ(wds.iright, 1396);
    EXPECT_EQ(plot::plt1.cmtodelen, 1.0f);
    answers("\n");
    plot::intplend();

    // Kept out of range, the limited prompt refuses it as its default until
    // a value in range is typed; the file is rewritten.
    out.clear();
    open_driver("n\n\n2\n\n");
    EXPECT_TRUE(printed("outside [0,4]"));
    EXPECT_EQ(wds.ipagesetup, 2);
    EXPECT_EQ(settings_content(), " 2 1\n    \n");
    answers("\n");
    plot::intplend();
}

TEST_F(ScreenSettings, DialogueOnNoRewritesTheFileEvenUnchanged) {
    settings_file(" 4 1\n");
    open_driver("n\n\n\n");
    EXPECT_TRUE(printed("\n -------------------------------------------\n        Updating Default Settings:\n"
                        "          N.B. 100% scale is for\n           90 dpi or 0.28 pitch\n"
                        " -------------------------------------------\n Page set up .................Command\n"
                        " Fit  Portrait  A4 + Full screen...0\n Fit  Portrait  A4 ................1\n"
                        " Fit  Landscape A4.................2\n 100% Portrait  A4.................3\n"
                        " 100% Landscape A4.................4\n -------------------------------------------\n"));
    EXPECT_TRUE(printed("\n Aliasing set up .............Command\n Off ..............................0\n"
                        " On ...............................1\n"));
    EXPECT_EQ(count_printed(kUpdated), 1);
    EXPECT_EQ(settings_content(), " 4 1\n    \n");
    answers("\n");
    plot::intplend();

    out.clear();
    open_driver("n\n0\n0\n");
    EXPECT_EQ(settings_content(), " 0 0\n    \n");
    EXPECT_EQ(wds.ipagesetup, 0);
    answers("\n");
    plot::intplend();
}

TEST_F(ScreenSettings, UnwritableFileIsReportedAndThePlotOpens) {
    // The settings file's name is taken by a folder.
    std::filesystem::create_directory(dir / "tolvu1_ini_u.txt");
    open_driver("\n");
    EXPECT_TRUE(printed("COULD NOT WRITE THE SETTINGS FILE tolvu1_ini_u.txt"));
    EXPECT_TRUE(printed(" Reason = it is a folder\n"));
    EXPECT_TRUE(printed("Starting QZ context"));
    answers("\n");
    plot::intplend();
    EXPECT_TRUE(printed("The plot window is closed"));
}

}  // namespace
}  // namespace screen_test
