// The run stamp on plot pages, checked through the recording driver: the
// texts handed to detext2, their positions (device units, 28.35 per cm) and
// the text heights sent around them. Expected texts and positions are
// worked by hand from the stamp's layout rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/iocom.hpp"
#include "plot/device.hpp"
#include "plot/recording_driver.hpp"
#include "plot/state.hpp"
#include "runinfo/registry.hpp"
#include "runinfo_fixture.hpp"
#include "runinfo/stamp.hpp"

namespace {

using plot_test::driver_log;

// Device units per cm of the recording driver.
constexpr float kDe = 28.35f;
constexpr float kTol = 2e-3f;

struct Drawn {
    std::string text;  // as handed to detext2
    float x, y;        // device units
};

class StampTest : public runinfo_test::RunInfoTest {
protected:
    void SetUp() override {
        RunInfoTest::SetUp();
        plot::plt1 = plot::plt1blk{};
        plot::plt2 = plot::plt2blk{};
        plot::scm2de();  // centimetres to points, page origin at (0, 0)
        console::io.plot_open = true;
        plot::plt2.textsize = 0.5f;
        plot::plt2.itextalign = -2;
        driver_log.clear();

        auto& r = runinfo::runinfo3;
        r.level = 2;
        r.command = 1000;
        r.code = 2;
        r.routname(1) = "kovgcmt";
        r.routvers(1) = "10.1";
        r.routdate(1) = "2022-07-29";
        r.routname(2) = "mapseis";
        r.routvers(2) = " 8.2";
        r.routdate(2) = "2020-11-07";
        r.user = "alice";
        r.host = "myhost.example";
        r.system = "Linux_6.1";
        r.hardware = "x86_64-2900MHz";
        clock.date = "2026-12-12";
        clock.time = "14:21:11";
    }
    void TearDown() override {
        console::io.plot_open = false;
        plot_test::driver_log.clear();
        RunInfoTest::TearDown();
    }

    static std::vector<Drawn> texts() {
        std::vector<Drawn> d;
        for (const auto& c : driver_log)
            if (c.entry == "detext2") d.push_back({c.text, c.x.at(0), c.y.at(0)});
        return d;
    }
    static std::vector<float> heights_sent() {
        std::vector<float> h;
        for (const auto& c : driver_log)
            if (c.entry == "intstextsize") h.push_back(c.r);
        return h;
    }
    static std::string rtrim(std::string s) {
        while (!s.empty() && s.back() == ' ') s.pop_back();
        return s;
    }

    // Stamp lines drawn: each a 60-character blank-padded text, with the
    // expected texts at x = 10.5 cm and y going down from 28 cm by `step` cm.
    void expect_stamp(const std::vector<std::string>& expected, float step = 0.375f) {
        const auto d = texts();
        ASSERT_EQ(d.size(), expected.size()) << out;
        for (std::size_t k = 0; k < d.size(); ++k) {
            SCOPED_TRACE("line " + std::to_string(k + 1));
            EXPECT_EQ(d[k].text.size(), 60u);
            EXPECT_EQ(rtrim(d[k].text), expected[k]);
            EXPECT_NEAR(d[k].x, 10.5f * kDe, kTol);
            EXPECT_NEAR(d[k].y, (28.0f - step * static_cast<float>(k)) * kDe, kTol);
        }
    }
};

TEST_F(StampTest, MapPageCodeTwoAtHalfHeightAndHeightRestored) {
    runinfo::cmplotruninfo2(10.5f, 28.0f);
    // 0.25 cm high lines at 28.0, 27.625 and 27.25 cm: 297.675 points
    // across, 793.8, 783.16875 and 772.5375 up.
    const auto d = texts();
    ASSERT_EQ(d.size(), 3u);
    EXPECT_EQ(rtrim(d[0].text), "Run on 2026-12-12 at 14:21:11");
    EXPECT_EQ(rtrim(d[1].text), "System : Linux_6.1 x86_64-2900MHz");
    EXPECT_EQ(rtrim(d[2].text), "kovgcmt_10.1 -> mapseis_8.2 Command = 1000");
    EXPECT_NEAR(d[0].x, 297.675f, kTol);
    EXPECT_NEAR(d[0].y, 793.8f, kTol);
    EXPECT_NEAR(d[1].y, 783.16875f, kTol);
    EXPECT_NEAR(d[2].y, 772.5375f, kTol);
    // Half height sent before the first line, the stored height after the last.
    EXPECT_EQ(driver_log.front().entry, "intstextsize");
    EXPECT_EQ(driver_log.back().entry, "intstextsize");
    EXPECT_EQ(heights_sent(), (std::vector<float>{0.25f, 0.5f}));
    EXPECT_EQ(plot::plt2.textsize, 0.5f);
    EXPECT_EQ(plot::plt2.itextalign, -2);
    EXPECT_EQ(out, "");  // nothing on the console
}

TEST_F(StampTest, RunInfoCodeChoosesUserLineAndCommand) {
    struct Case {
        int32_t code;
        std::vector<std::string> lines;
    };
    const std::string date = "Run on 2026-12-12 at 14:21:11";
    const std::string by = "by alice on myhost.example";
    const std::string sys = "System : Linux_6.1 x86_64-2900MHz";
    const Case cases[] = {
        {0, {date, by, sys, "kovgcmt_10.1 -> mapseis_8.2 Command = 1000"}},
        {1, {date, by, sys, "kovgcmt_10.1 -> mapseis_8.2"}},
        {2, {date, sys, "kovgcmt_10.1 -> mapseis_8.2 Command = 1000"}},
        {3, {date, sys, "kovgcmt_10.1 -> mapseis_8.2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("code " + std::to_string(c.code));
        driver_log.clear();
        runinfo::runinfo3.code = c.code;
        runinfo::cmplotruninfo2(10.5f, 28.0f);
        expect_stamp(c.lines);
    }
}

TEST_F(StampTest, FocalMechanismPageWithOddCode) {
    auto& r = runinfo::runinfo3;
    r.code = 3;
    r.routname(2) = "fpsbchbll";
    r.routvers(2) = " 9.0";
    runinfo::cmplotruninfo2(10.5f, 28.0f);
    expect_stamp({"Run on 2026-12-12 at 14:21:11", "System : Linux_6.1 x86_64-2900MHz", "kovgcmt_10.1 -> fpsbchbll_9.0"});
}

TEST_F(StampTest, MainProgramAloneAndCommandNumbersInFourColumns) {
    auto& r = runinfo::runinfo3;
    r.level = 1;
    runinfo::cmplotruninfo2(10.5f, 28.0f);
    EXPECT_EQ(rtrim(texts().back().text), "kovgcmt_10.1 Command = 1000");

    r.level = 2;
    const std::pair<int32_t, std::string> numbers[] = {
        {0, "0"}, {9999, "9999"}, {10000, "****"}, {-999, "-999"}, {-1000, "****"}};
    for (const auto& [command, shown] : numbers) {
        driver_log.clear();
        r.command = command;
        runinfo::cmplotruninfo2(10.5f, 28.0f);
        EXPECT_EQ(rtrim(texts().back().text), "kovgcmt_10.1 -> mapseis_8.2 Command = " + shown);
    }
}

TEST_F(StampTest, CommandThatDoesNotFitGetsItsOwnLine) {
    // Three levels of full-length names and versions: a chain of
    // 16 + 20 + 20 = 56 characters, too long for " Command = 1000" (71).
    auto& r = runinfo::runinfo3;
    r.level = 3;
    r.routname(1) = "abcdefghijk";
    r.routvers(1) = "12.3";
    r.routname(2) = "lmnopqrstuv";
    r.routvers(2) = "45.6";
    r.routname(3) = "wxyzabcdefg";
    r.routvers(3) = "78.9";
    runinfo::cmplotruninfo2(10.5f, 28.0f);
    expect_stamp({"Run on 2026-12-12 at 14:21:11", "System : Linux_6.1 x86_64-2900MHz",
                  "abcdefghijk_12.3 -> lmnopqrstuv_45.6 -> wxyzabcdefg_78.9", " Command = 1000"});

    // Without the command part the chain stays on one line.
    driver_log.clear();
    r.code = 3;
    runinfo::cmplotruninfo2(10.5f, 28.0f);
    expect_stamp({"Run on 2026-12-12 at 14:21:11", "System : Linux_6.1 x86_64-2900MHz",
                  "abcdefghijk_12.3 -> lmnopqrstuv_45.6 -> wxyzabcdefg_78.9"});
    EXPECT_EQ(out, "");
}

TEST_F(StampTest, JoiningAllowsExactlySixtyCharacters) {
    struct Case {
        int32_t level;
        const char* name3;
        const char* vers3;
        std::vector<std::string> chain;  // lines after the system line
    };
    const Case cases[] = {
        // "kovgcmt_10.1 -> mapseis_8.2" (27) + " -> abcdefghij_3.0" (18) = 45;
        // + " Command = 1000" (15) = 60: joined.
        {3, "abcdefghij", "3.0", {"kovgcmt_10.1 -> mapseis_8.2 -> abcdefghij_3.0 Command = 1000"}},
        // One character more (61): the command goes on its own line.
        {3, "abcdefghijk", "3.0", {"kovgcmt_10.1 -> mapseis_8.2 -> abcdefghijk_3.0", " Command = 1000"}},
        // Level 4: 27 + " -> abcdefghijk_12.3 -> x" (25) = 52; the command
        // (52 + 15 = 67) on its own line.
        {4, "abcdefghijk", "12.3", {"kovgcmt_10.1 -> mapseis_8.2 -> abcdefghijk_12.3 -> x", " Command = 1000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name3) + " level " + std::to_string(c.level));
        driver_log.clear();
        auto& r = runinfo::runinfo3;
        r.level = c.level;
        r.routname(3) = c.name3;
        r.routvers(3) = c.vers3;
        runinfo::cmplotruninfo2(10.5f, 28.0f);
        std::vector<std::string> lines = {"Run on 2026-12-12 at 14:21:11", "System : Linux_6.1 x86_64-2900MHz"};
        lines.insert(lines.end(), c.chain.begin(), c.chain.end());
        expect_stamp(lines);
    }

    // The mark joins at exactly 60: 36 + " -> wxyzabcdef_78.9 -> x" (24).
    driver_log.clear();
    auto& r = runinfo::runinfo3;
    r.level = 4;
    r.code = 3;
    r.routname(1) = "abcdefghijk";
    r.routvers(1) = "12.3";
    r.routname(2) = "lmnopqrstuv";
    r.routvers(2) = "45.6";
    r.routname(3) = "wxyzabcdef";
    r.routvers(3) = "78.9";
    runinfo::cmplotruninfo2(10.5f, 28.0f);
    expect_stamp({"Run on 2026-12-12 at 14:21:11", "System : Linux_6.1 x86_64-2900MHz",
                  "abcdefghijk_12.3 -> lmnopqrstuv_45.6 -> wxyzabcdef_78.9 -> x"});
}

TEST_F(StampTest, LevelAboveThreeMarkedAndWarned) {
    auto& r = runinfo::runinfo3;
    r.routname(3) = "fpsbchbll";
    r.routvers(3) = " 9.0";

    // 27 + 9 + 3 + 10 = 49: the third element and the mark join the chain;
    // the command then needs 49 + 4 + 11 = 64 and goes on a line of its own.
    r.level = 4;
    runinfo::cmplotruninfo2(10.5f, 28.0f);
    expect_stamp({"Run on 2026-12-12 at 14:21:11", "System : Linux_6.1 x86_64-2900MHz",
                  "kovgcmt_10.1 -> mapseis_8.2 -> fpsbchbll_9.0 -> x", " Command = 1000"});
    EXPECT_NE(out.find(" Current subroutine level     =    3\n"), std::string::npos) << out;
    EXPECT_NE(out.find(" Information only up to level =    2\n"), std::string::npos) << out;
    EXPECT_NE(out.find("cmplotrunin"), std::string::npos);

    // Full-length names: 36 + 15 + 10 = 61, so the third element and the
    // mark start a new line; the command (24 + 4 + 11 = 39) joins that line,
    // which loses its leading blank in the joining.
    driver_log.clear();
    out.clear();
    r.level = 6;
    r.command = 2001;
    r.routname(1) = "abcdefghijk";
    r.routvers(1) = "12.3";
    r.routname(2) = "lmnopqrstuv";
    r.routvers(2) = "45.6";
    r.routname(3) = "wxyzabcdefg";
    r.routvers(3) = "78.9";
    runinfo::cmplotruninfo2(10.5f, 28.0f);
    expect_stamp({"Run on 2026-12-12 at 14:21:11", "System : Linux_6.1 x86_64-2900MHz",
                  "abcdefghijk_12.3 -> lmnopqrstuv_45.6", "-> wxyzabcdefg_78.9 -> x Command = 2001"});
    EXPECT_NE(out.find(" Current subroutine level     =    5\n"), std::string::npos) << out;
}

TEST_F(StampTest, LevelBelowOneGivesErrorLineInPlaceOfChain) {
    auto& r = runinfo::runinfo3;
    r.level = 0;
    r.code = 0;
    runinfo::cmplotruninfo2(10.5f, 28.0f);
    expect_stamp({"Run on 2026-12-12 at 14:21:11", "by alice on myhost.example", "System : Linux_6.1 x86_64-2900MHz",
                  "*** program information ERROR : routine level < 1 ***"});
    EXPECT_NE(out.find(" Current routine level =    0\n"), std::string::npos) << out;
    EXPECT_NE(out.find(" Can store up to level =    3\n"), std::string::npos);
    EXPECT_NE(out.find(" => No program information\n"), std::string::npos);
    EXPECT_NE(out.find("ERROR"), std::string::npos);
    EXPECT_EQ(plot::plt2.textsize, 0.5f);
}

TEST_F(StampTest, TooSmallHalfHeightReplacedAndSetsSpacing) {
    // Stored 0.04 cm: the half height 0.02 is refused and replaced by
    // 0.02, which also gives the spacing of 0.03 cm.
    plot::plt2.textsize = 0.04f;
    runinfo::cmplotruninfo2(10.5f, 28.0f);
    expect_stamp({"Run on 2026-12-12 at 14:21:11", "System : Linux_6.1 x86_64-2900MHz",
                  "kovgcmt_10.1 -> mapseis_8.2 Command = 1000"},
                 0.03f);
    EXPECT_NE(out.find(" TEXT HEIGHT (cm) OUT OF RANGE:\n"), std::string::npos) << out;
    EXPECT_NE(out.find(" ==> RESET text height =    0.020\n"), std::string::npos) << out;
    EXPECT_EQ(heights_sent(), (std::vector<float>{0.02f, 0.04f}));
    EXPECT_EQ(plot::plt2.textsize, 0.04f);

    // A stored 0.02 cm, which the attribute screen accepts, comes back
    // unchanged and without a second box.
    driver_log.clear();
    out.clear();
    plot::plt2.textsize = 0.02f;
    runinfo::cmplotruninfo2(10.5f, 28.0f);
    EXPECT_EQ(heights_sent(), (std::vector<float>{0.02f, 0.02f}));
    EXPECT_EQ(plot::plt2.textsize, 0.02f);
    std::size_t boxes = 0;
    for (std::size_t p = out.find("OUT OF RANGE"); p != std::string::npos; p = out.find("OUT OF RANGE", p + 1)) ++boxes;
    EXPECT_EQ(boxes, 1u) << out;
}

TEST_F(StampTest, CallerLinesSpacedAsTheStamp) {
    runinfo::cmplotcharinfo2("Number of data: 25", 1, 2.0f, 28.0f, 1);
    runinfo::cmplotcharinfo2("Page 3", 2, 2.0f, 28.0f, 1);
    runinfo::cmplotcharinfo2("third", 3, 2.0f, 28.0f, 1);
    const auto d = texts();
    ASSERT_EQ(d.size(), 3u);
    EXPECT_EQ(d[0].text, "Number of data: 25");  // drawn whole, not padded
    EXPECT_EQ(d[1].text, "Page 3");
    EXPECT_NEAR(d[0].x, 56.7f, kTol);             // 2.0 cm
    EXPECT_NEAR(d[0].y, 793.8f, kTol);            // 28.0 cm
    EXPECT_NEAR(d[1].y, 783.16875f, kTol);        // 27.625 cm
    EXPECT_NEAR(d[2].y, 772.5375f, kTol);         // 27.25 cm
    EXPECT_EQ(heights_sent(), (std::vector<float>{0.25f, 0.5f, 0.25f, 0.5f, 0.25f, 0.5f}));
    EXPECT_EQ(plot::plt2.textsize, 0.5f);
}

TEST_F(StampTest, ClosedPlotStillKeepsTextHeight) {
    // The stamp expects an open plot; without one the height is only
    // stored and put back, and nothing reaches the driver's text size.
    console::io.plot_open = false;
    plot::plt2.textsize = 0.6f;
    runinfo::cmplotcharinfo2("x", 1, 2.0f, 28.0f, 1);
    EXPECT_TRUE(heights_sent().empty());
    EXPECT_EQ(plot::plt2.textsize, 0.6f);
}

}  // namespace
