// Transcripts of the curve menus driven from a command file, as a user's
// command file drives them: each case of tests/curves/transcripts has its
// answers (<case>.cmd, replayed as the command file), optionally the
// keyboard lines for the Return pauses (<case>.keys), and the expected
// transcript (<case>.expected). A case whose transcript differs leaves it as
// <case>.actual in the test's working folder; check it by eye before copying
// it over the expected one.
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include <unistd.h>

#include "console/cmdfile.hpp"
#include "console/stop.hpp"
#include "curves/curve_menu.hpp"
#include "curves_fixture.hpp"

namespace curves_test {
namespace {

namespace fs = std::filesystem;

std::string read_file(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

struct Scenario {
    const char* name;
    std::function<void()> run;
};

const Scenario kScenarios[] = {
    // Initialised, listed, then every command of the menu.
    {"curves_menu_commands",
     [] {
         curves::scall(5);
         curves::scall(6);
         curves::scall(0);
     }},
    // A zero increment: the error box and the menu, left unchanged once
    // (the same box again), then repaired with command 320.
    {"curves_inconsistent_loop",
     [] {
         curves::scptnam("Angle (radians)", 1);
         float pti = 0.0f, ptf = 1.0f, ptd = 0.0f;
         curves::scptif(pti, ptf, 1);
         curves::scptd(ptd, 1);
         curves::scptend(2, 1);
         console::say(curves::ptblk.ptinfo.view());
         curves::scall(6);
     }},
    // Mode 4: every set-up routine's menu in turn, then the curve menu.
    {"curves_initialise_mode4", [] { curves::scall(4); }},
    // The command file ends inside the level menu and the keyboard has no
    // more lines: the run ends.
    {"curves_input_ends", [] { curves::scall(0); }},
};

void PrintTo(const Scenario& s, std::ostream* os) { *os << s.name; }

class Transcript : public CurvesTest, public ::testing::WithParamInterface<Scenario> {
protected:
    void SetUp() override {
        CurvesTest::SetUp();
        old_dir_ = fs::current_path();
        dir_ = fs::temp_directory_path() / ("kov_curves_" + std::to_string(::getpid()) + "_" + GetParam().name);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        fs::current_path(dir_);
    }
    void TearDown() override {
        fs::current_path(old_dir_);
        fs::remove_all(dir_);
        CurvesTest::TearDown();
    }
    fs::path old_dir_, dir_;
};

TEST_P(Transcript, MatchesExpected) {
    const Scenario& s = GetParam();
    const fs::path cases = KOV_CURVES_TRANSCRIPTS;
    const std::string name = s.name;
    fs::copy_file(cases / (name + ".cmd"), dir_ / "answers.txt");
    const fs::path keys = cases / (name + ".keys");
    answers(fs::exists(keys) ? read_file(keys) : "");
    console::io.pause_on = true;

    console::Text<40> file("answers.txt");
    console::beginaltsi(15, file, 1);
    try {
        s.run();
    } catch (const console::EndOfInput&) {
        console::say("(end of input)");
    }
    const std::string expected = read_file(cases / (name + ".expected"));
    if (out != expected) {
        std::ofstream(old_dir_ / (name + ".actual"), std::ios::binary) << out;
        FAIL() << "transcript differs from " << name << ".expected; see " << (old_dir_ / (name + ".actual"));
    }
}

TEST_F(CurvesTest, CurveMenuModes) {
    // Odd modes other than 5 do nothing; 6 lists without reading.
    for (int32_t inter : {1, 3, 7, -1}) curves::scall(inter);
    EXPECT_TRUE(out.empty()) << out;
    curves::scall(6);
    EXPECT_TRUE(printed(" current nb of fixed params:      0\n"));
    EXPECT_FALSE(printed("your choice"));

    // Mode 5: the defaults, the description texts and rnseg left alone.
    curves::ptblk.rnseg = 7.0f;
    curves::ptblk.pttext = "earlier";
    curves::scall(5);
    EXPECT_EQ(curves::pfixblk.nparfix, 0);
    EXPECT_EQ(curves::pfixblk.pfixname(4).view(), "param");
    EXPECT_EQ(curves::plevblk.nlev, 11);
    EXPECT_EQ(curves::plevblk.plevd, 0.1f);
    EXPECT_EQ(curves::ptblk.np, 11);
    EXPECT_EQ(curves::ptblk.ptd, 0.1f);
    EXPECT_EQ(curves::ptblk.ptname.view(), "Point");
    EXPECT_EQ(curves::ptblk.rnseg, 7.0f);
    EXPECT_EQ(curves::ptblk.pttext.view(), console::Text<51>("earlier").view());

    // With no fixed parameter in use, commands 1 to 4 redraw the menu; 1500
    // points are refused in the menu of command 300; 99 leaves.
    out.clear();
    answers("1\n4\n300\n10\n1500\n12\n99\n99\n");
    curves::scall(2);
    EXPECT_EQ(count("           CURVES PARAMETERS\n"), 4);
    EXPECT_EQ(curves::ptblk.np, 12);
    EXPECT_TRUE(printed("outside"));
    EXPECT_TRUE(printed(" name       value     type   index\n -------"));
}

INSTANTIATE_TEST_SUITE_P(Cases, Transcript, ::testing::ValuesIn(kScenarios),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace curves_test
