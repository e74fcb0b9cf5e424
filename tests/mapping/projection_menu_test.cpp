// The set-up screens of the projections, driven as a user drives them: from
// a command file (the "more" output level off) or from the keyboard. Each
// case compares the whole transcript with tests/data/mapping/menus/<case>.txt
// (checked by eye when made; KOV_UPDATE_TRANSCRIPTS=1 rewrites them).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "console/cmdfile.hpp"
#include "console/text.hpp"
#include "console/units.hpp"
#include "geometry/angles.hpp"
#include "mapping/projection.hpp"
#include "projection_fixture.hpp"

namespace {

using geometry::rad;
using projtest::ProjectionTest;

class MenuTest : public ProjectionTest {
protected:
    // Runs body with the answers coming from a command file, and compares
    // what it printed after the command file was opened.
    void from_command_file(const std::string& name, const std::string& commands, const std::function<void()>& body) {
        const std::string path = ::testing::TempDir() + "proj_" + name + ".cmd";
        std::ofstream(path) << commands;
        answers(path + "\n");
        console::Text<250> file(path);
        console::beginaltsi(15, file, 0);
        out.clear();
        body();
        check(name);
        // Every answer was read, and no more.
        std::string rest;
        EXPECT_EQ(console::read_line(15, rest, console::free_line_chars), console::ReadStatus::eof) << name << ": left " << rest;
        console::endaltsi(15, file.view(), 0);
    }
    // The same with the answers typed on the keyboard.
    void from_keyboard(const std::string& name, const std::string& typed, const std::function<void()>& body) {
        answers(typed);
        out.clear();
        body();
        check(name);
    }

    void check(const std::string& name) {
        const std::string file = std::string(KOV_TEST_DATA) + "/mapping/menus/" + name + ".txt";
        if (std::getenv("KOV_UPDATE_TRANSCRIPTS")) std::ofstream(file) << out;
        std::ifstream in(file);
        std::stringstream expected;
        expected << in.rdbuf();
        EXPECT_EQ(out, expected.str()) << "transcript " << name;
    }
};

// Start-up: every set-up prints its initialisation lines and asks nothing;
// the records get their start-up values.
TEST_F(MenuTest, StartUp) {
    from_keyboard("startup", "", [] {
        int32_t iproj = 0;
        mapping::sprojll2(iproj, 5);
        EXPECT_EQ(iproj, 15);
    });
    EXPECT_EQ(mapping::proj.iproj, 15);
    const float expected_llp[8] = {0, 0, rad(30), rad(60), 0, 0, 0, rad(180)};
    for (int k = 1; k <= 8; ++k) EXPECT_EQ(mapping::llp.p(k), expected_llp[k - 1]) << "slot " << k;
    EXPECT_EQ(mapping::llo.o(1), 0.0f);
    EXPECT_NEAR(mapping::llo.o(2), 0.8813736f, 1e-7);
    EXPECT_EQ(mapping::llo.o(3), 0.0f);
    EXPECT_EQ(mapping::llo.o(4), rad(45));
    const float r = 0.7071068f;
    const float frame[9] = {r, 0, r, 0, 1, 0, -r, 0, r};  // column after column
    for (int k = 1; k <= 9; ++k) EXPECT_NEAR(mapping::lframe.m(k), frame[k - 1], 1e-7) << k;
}

// Choosing 3, then 19, then leaving: only 19 is set, with its own set-ups.
TEST_F(MenuTest, OnlyTheLastChoiceIsSet) {
    start_up();
    from_command_file("choose_3_then_19", "3\n19\n99\n1\n25\n99\n99\n", [] {
        int32_t iproj = 1;
        mapping::sprojll2(iproj, 2);
        EXPECT_EQ(iproj, 19);
    });
    EXPECT_EQ(mapping::proj.iproj, 19);
    EXPECT_NEAR(mapping::llp.p(5), std::sin(rad(25)), 1e-7);
}

// Projection 14: the ellipsoid, the description, the central meridian, the
// true-scale meridian starting 2 degrees east of it whatever it held, the
// sheet parallels and the origin; set again, the true-scale meridian
// restarts from the central meridian plus 2 degrees.
TEST_F(MenuTest, ModifiedPolyconicRestartsItsSecondMeridian) {
    start_up();
    mapping::llp.p(2) = rad(50);
    from_command_file("set_14",
                      "14\n99\n"          // projection menu
                      "99\n"              // ellipsoid
                      "1\n10\n99\n"       // central meridian 10
                      "1\n7\n99\n"        // true-scale meridian, shown 12, set 7
                      "1\n40\n99\n"       // first sheet parallel
                      "1\n44\n99\n"       // second sheet parallel
                      "99\n"              // origin
                      "99\n99\n99\n99\n99\n99\n99\n",  // all again
                      [] {
                          int32_t iproj = 1;
                          mapping::sprojll2(iproj, 2);
                          EXPECT_NEAR(mapping::llp.p(2), rad(7), 1e-7);
                          mapping::sprojll2(iproj, 2);
                      });
    EXPECT_NEAR(mapping::llp.p(2), rad(12), 1e-7);
}

// Unknown answers: a warning box each, the menu again with the working
// number unchanged; then 99 sets the current projection again.
TEST_F(MenuTest, UnknownAnswersAndCallerNumbers) {
    start_up();
    from_command_file("unknown_answers", "0\n26\n100\n99\n99\n", [] {
        int32_t iproj = 1;
        mapping::sprojll2(iproj, 2);
        EXPECT_EQ(iproj, 15);
    });
    start_up();
    from_command_file("caller_number_30", "99\n99\n", [] {
        int32_t iproj = 30;
        mapping::sprojll2(iproj, 0);
        EXPECT_EQ(iproj, 15);
    });
}

// Silent settings: mode 1 with 7 prints only the description block; mode 3
// before any initialisation reports that there is no projection to set.
TEST_F(MenuTest, SilentSettings) {
    start_up();
    from_keyboard("silent_7", "", [] {
        int32_t iproj = 7;
        mapping::sprojll2(iproj, 1);
    });
    EXPECT_EQ(mapping::proj.iproj, 7);
    mapping::reset_projection_records();
    from_keyboard("before_initialisation", "", [] {
        int32_t iproj = 5;
        mapping::sprojll2(iproj, 3);
        EXPECT_EQ(iproj, 0);
    });
    EXPECT_EQ(mapping::proj.iproj, 0);
}

// The ellipsoid menu: the current and the setting number, an answer out of
// range, then Clarke 1880 set; a caller's number out of range in mode 1.
TEST_F(MenuTest, EllipsoidMenu) {
    start_up();
    from_keyboard("ellipsoid_menu", "4\n10\n99\n", [] {
        int32_t iell = 0;
        mapping::sellipsoid(iell, 2);
        EXPECT_EQ(iell, 4);
    });
    EXPECT_EQ(mapping::ellip.e(1), 6378249.0f);
    from_keyboard("ellipsoid_12", "", [] {
        int32_t iell = 12;
        mapping::sellipsoid(iell, 1);
        EXPECT_EQ(iell, 1);
    });
    EXPECT_EQ(mapping::ellip.e(1), 6378137.0f);
}

// The one-value and origin screens at the "more" output level: a value too
// wide for its field, the offsets recomputed after every command.
TEST_F(MenuTest, ParameterAndOriginScreens) {
    start_up();
    from_keyboard("value_and_origin", "99\n1\n10\n2\n20\n5\n99\n", [] {
        float value = 10000.0f;
        mapping::slong1(value, 0);
        EXPECT_EQ(mapping::llp.p(1), rad(10000.0f));
        float lon = 0, lat = 0;
        mapping::sllorig(lon, lat, 2);
        EXPECT_EQ(lon, 10.0f);
        EXPECT_EQ(lat, 20.0f);
    });
    EXPECT_EQ(mapping::llo.o(3), rad(10));
    // Mode 3 keeps the origin exactly and recomputes the offsets in the
    // projection now in force.
    const float lon_slot = mapping::llo.o(3), lat_slot = mapping::llo.o(4);
    mapping::proj.iproj = 23;
    float lon = 0, lat = 0;
    mapping::sllorig(lon, lat, 3);
    EXPECT_EQ(mapping::llo.o(3), lon_slot);
    EXPECT_EQ(mapping::llo.o(4), lat_slot);
    EXPECT_NEAR(mapping::llo.o(2), std::sin(rad(20)), 1e-7);
    float value = 12.5f;
    out.clear();
    mapping::slat2(value, 1);
    EXPECT_EQ(out, "");
    EXPECT_EQ(mapping::llp.p(4), rad(12.5f));
}

// The oblique centre menu prints all its lines from a command file too; a
// sheet without height is refused and its second parallel asked again.
TEST_F(MenuTest, ObliqueCentreAndFlatSheet) {
    start_up();
    from_command_file("oblique_10", "10\n99\n1\n20\n2\n-10\n99\n99\n", [] {
        int32_t iproj = 1;
        mapping::sprojll2(iproj, 2);
    });
    float x, y;
    project_deg(20, -10, x, y);  // origin still (0, 45): not at the centre
    EXPECT_NE(y, 0.0f);
    start_up();
    from_command_file("flat_sheet", "14\n99\n99\n99\n99\n1\n40\n99\n1\n40\n99\n1\n36\n99\n99\n", [] {
        int32_t iproj = 1;
        mapping::sprojll2(iproj, 2);
    });
    EXPECT_EQ(mapping::llp.p(4), rad(36));
}

// Mode 4: the initialisation, then every set-up's menu, the picture again
// and the projection menu.
TEST_F(MenuTest, ReinitialisationShowsEveryMenu) {
    from_keyboard("mode_4", "99\n99\n99\n99\n99\n99\n99\n99\n99\n99\n", [] {
        int32_t iproj = 3;
        mapping::sprojll2(iproj, 4);
        EXPECT_EQ(iproj, 15);
    });
}

// A projection number that was never set: the dispatcher's error box, the
// initialisation with every set-up's menu, then the point projected by the
// projection chosen (15 when the menu is left at once).
TEST_F(MenuTest, ProjectionNeverSet) {
    mapping::reset_projection_records();
    from_command_file("never_set", "99\n99\n99\n99\n99\n99\n99\n99\n99\n99\n", [this] {
        float x = 1, y = 1;
        project_deg(0, 45, x, y);
        EXPECT_EQ(x, 0.0f);
        EXPECT_EQ(y, 0.0f);
    });
    EXPECT_EQ(mapping::proj.iproj, 15);
}

}  // namespace
