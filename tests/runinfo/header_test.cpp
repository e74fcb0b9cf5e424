// The program header and tail: transcripts, the elapsed and processor time
// rules with fixed clocks, and the closing picture.
#include <functional>
#include <string>
#include <vector>

#include "console/pictures.hpp"
#include "console/stop.hpp"
#include "console/units.hpp"
#include "runinfo/header.hpp"
#include "runinfo/registry.hpp"
#include "runinfo_fixture.hpp"

namespace {

using runinfo::runinfo3;
using runinfo_test::RunInfoTest;

// The frame's top and bottom row: a blank and 50 '@', 51 characters wide like kRule.
const std::string kAt50 = " " + std::string(50, '@') + "\n";
// A rule inside the frame: " @" followed by 49 dashes.
const std::string kRule = " @" + std::string(49, '-') + "\n";

// Splits at each '\n' without keeping it; a final '\n' adds no empty line and an empty text gives
// none, so "a\n\nb\n" gives "a", "" and "b".
std::vector<std::string> split_lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// Replaces what follows each given line start by "#".
std::string mask(const std::string& text, const std::vector<std::string>& starts) {
    std::string masked;
    // Every line gets a '\n' back, so the result ends with one even if the text did not; a line
    // beginning with a given start keeps only that start and " #", e.g. " @      User: jdoe"
    // becomes " @      User: #".
    for (const std::string& line : split_lines(text)) {
        std::string l = line;
        for (const std::string& s : starts) {
            // rfind from position 0 can match only at the very start, so this is a prefix test.
            if (l.rfind(s, 0) == 0) l = s + " #";
        }
        masked += l + "\n";
    }
    return masked;
}

// The header lines whose values come from the machine running the test, masked before comparing.
const std::vector<std::string> kMachineLines = {" @      User:", " @      Host:", " @    System:", " @       CPU:"};

// The start date and time are those of the fixture's fixed clock at registration; fill_machine
// writes the same values into the registry.
const std::string kHeaderTop = kAt50 +
                               " @\n"
                               " @          MAIN PROGRAM: kovgcmt\n"
                               " @               Version: 10.1\n"
                               " @                  Date: 2022-07-29\n"
                               " @\n" +
                               kRule +
                               " @\n"
                               " @       Starting on 2026-12-12 at 14:21:11\n";

// The header ends by asking for Return and then draws the closing row.
const std::string kHeaderBottom = " @\n" + kRule +
                                  " @   Focal mechanisms and stress directions\n"
                                  " @   from Global CMT catalogues\n"
                                  " @\n"
                                  " @   Written by the kovgcmt developers\n" +
                                  kRule +
                                  " @             HIT RETURN TO CONTINUE\n" + kAt50;

using HeaderTest = RunInfoTest;

// Start-up as the main program does it: registration (code 0), header.
TEST_F(HeaderTest, StartUpHeaderShowsUserAndHost) {
    feed("whatever is typed\nNEXT\n");
    runinfo::smaininfo2("kovgcmt    ", "10.1", "2022-07-29");
    // Only the header is compared, not what the registration printed.
    out.clear();
    runinfo::progheadvx2();
    const std::string expected = kHeaderTop +
                                 " @      User: #\n"
                                 " @      Host: #\n"
                                 " @    System: #\n"
                                 " @       CPU: #\n" +
                                 kHeaderBottom;
    EXPECT_EQ(mask(out, kMachineLines), expected);
    // Exactly one line was read.
    std::string line;
    // NEXT still being there shows the header read just the first line, whatever it held.
    ASSERT_EQ(console::read_line(5, line, console::free_line_chars), console::ReadStatus::ok);
    EXPECT_EQ(line, "NEXT");
}

// Fills the registry directly instead of through smaininfo2, so the machine fields are known; the
// leading blanks of user and system exercise the trimming.
void fill_machine() {
    runinfo3.level = 1;
    runinfo3.routname(1) = "kovgcmt";
    runinfo3.routvers(1) = "10.1";
    runinfo3.routdate(1) = "2022-07-29";
    runinfo3.start_date = "2026-12-12";
    runinfo3.start_time = "14:21:11";
    runinfo3.user = "  jdoe";
    runinfo3.host = "seismo.example.org";
    runinfo3.system = " Linux_6.1.0";
    runinfo3.hardware = "x86_64-2900MHz";
}

// Codes 0 and 1 show the user and host, 2 and 3 go from the start line
// straight to the system line. Fields are shown trimmed on both sides.
TEST_F(HeaderTest, RunInfoCodeChoosesUserAndHost) {
    const std::string with = " @      User: jdoe\n @      Host: seismo.example.org\n";
    const std::string machine = " @    System: Linux_6.1.0\n @       CPU: x86_64-2900MHz\n";
    for (int32_t code : {0, 1, 2, 3}) {
        SCOPED_TRACE(code);
        fill_machine();
        // fill_machine does not touch the code, so each round sets it after the fill.
        runinfo3.code = code;
        feed("\n");
        out.clear();
        runinfo::progheadvx2();
        EXPECT_EQ(out, kHeaderTop + (code <= 1 ? with : "") + machine + kHeaderBottom);
    }
}

// The end of the keyboard at the header's Return counts as Return.
TEST_F(HeaderTest, EndOfInputCountsAsReturn) {
    fill_machine();
    runinfo3.code = 2;
    // With nothing left to read, the header must not throw, must still draw its closing row, and
    // leaves the keyboard marked as ended.
    feed("");
    EXPECT_NO_THROW(runinfo::progheadvx2());
    EXPECT_EQ(out.substr(out.size() - kAt50.size()), kAt50);
    EXPECT_TRUE(console::keyboard_ended());
}

using TailTest = RunInfoTest;

// Start data as smaininfo2 leaves them, with the fixed clocks.
void start_run(runinfo_test::FixedClock& clock, int32_t count, float cpu) {
    // The clocks are set before smaininfo2 so that it records this count and processor time as the
    // start of the run; tests change them afterwards to give the end values.
    clock.count = count;
    clock.cpu = cpu;
    runinfo::smaininfo2("kovgcmt    ", "10.1", "2022-07-29");
}

// The tail's first four lines; then come terminated (index 4), elapsed (5), the modulo line if any
// (6) and processor time, which the rule tests index.
const std::string kTailTop = kAt50 +
                             " @ PROGRAM kovgcmt\n"
                             " @ Version: 10.1\n"
                             " @ STARTED    ON: 2026-12-12 AT 14:21:11\n";

// The clock's period in minutes, max / rate / 60, for a rate of 1000 and a maximum of 2147483647.
const std::string kModulo1000 = " @       modulo     35791.395 mn\n";

// 121000 - 1000 = 120000 counts at 1000 per second is 120 s, still shown in seconds; the next
// day's date does not enter it; processor time is 120.25 - 0.25 = 120 s; the end seconds 10 end in
// 0, so happyface follows.
TEST_F(TailTest, Transcript) {
    start_run(clock, 1000, 0.25f);
    clock.date = "2026-12-13";
    clock.time = "00:02:10";
    clock.count = 121000;
    clock.cpu = 120.25f;
    out.clear();
    runinfo::progtail2();
    const std::string expected = kTailTop +
                                 " @ TERMINATED ON: 2026-12-13 AT 00:02:10\n"
                                 " @ ELAPSED TIME =     120.000 seconds\n" +
                                 kModulo1000 +
                                 " @ CPU TIME     =     120.000 seconds\n" + kRule +
                                 capture([] { console::happyface(); }) + kAt50;
    EXPECT_EQ(out, expected);
}

// The tail with the platform's own clocks: only the times are masked; the
// millisecond clock gives the period 2147483647 / 60000 minutes.
TEST_F(TailTest, PlatformClocksTranscript) {
    // Registration after the reset takes its start values from the platform clocks.
    runinfo::reset_run_clock();
    runinfo::smaininfo2("kovgcmt    ", "10.1", "2022-07-29");
    out.clear();
    runinfo::progtail2();
    const std::vector<std::string> lines = split_lines(out);
    ASSERT_GE(lines.size(), 10u);
    // Only the text above the first rule is compared, as the picture below it depends on the real
    // end second.
    const std::string top = mask(std::string(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(
                                                               out.find(" @------"))),
                                 {" @ STARTED    ON:", " @ TERMINATED ON:", " @ ELAPSED TIME =", " @ CPU TIME     ="});
    EXPECT_EQ(top, kAt50 +
                       " @ PROGRAM kovgcmt\n"
                       " @ Version: 10.1\n"
                       " @ STARTED    ON: #\n"
                       " @ TERMINATED ON: #\n"
                       " @ ELAPSED TIME = #\n" +
                       kModulo1000 + " @ CPU TIME     = #\n");
    // Whatever picture was drawn, the tail ends with the frame's row.
    EXPECT_EQ(lines.back() + "\n", kAt50);
}

// Elapsed clock time: seconds up to 120 s, minutes above, one wrap of the
// clock corrected, and the clock's period in minutes.
TEST_F(TailTest, ElapsedTimeRules) {
    struct Case {
        int32_t rate, max, start, end;
        const char* elapsed;  // the elapsed line, or the line that replaces both
        const char* modulo;   // the modulo line (empty: none)
    };
    // Worked through: 0 to 120001 at 1000 per second is 120.001 s, over 120, so 2.000 mn; the
    // wrapped case at a million per second counts 1000000 + 2147483647 - 2147000000 = 1483647, or
    // 1.484 s.
    const Case cases[] = {
        {1000, 2147483647, 1000, 121000, " @ ELAPSED TIME =     120.000 seconds", " @       modulo     35791.395 mn"},
        {1000, 2147483647, 0, 120001, " @ ELAPSED TIME =       2.000 mn", " @       modulo     35791.395 mn"},
        {1000, 2147483647, 0, 150000, " @ ELAPSED TIME =       2.500 mn", " @       modulo     35791.395 mn"},
        // Wrapped: 500 + 2147483647 - 2147483000 counts.
        {1000, 2147483647, 2147483000, 500, " @ ELAPSED TIME =       1.147 seconds",
         " @       modulo     35791.395 mn"},
        // The same count again: no time has passed within one tick.
        {1000, 2147483647, 5000, 5000, " @ ELAPSED TIME =       0.000 seconds", " @       modulo     35791.395 mn"},
        {1000000, 2147483647, 0, 2500000, " @ ELAPSED TIME =       2.500 seconds",
         " @       modulo        35.791 mn"},
        {1000000, 2147483647, 2147000000, 1000000, " @ ELAPSED TIME =       1.484 seconds",
         " @       modulo        35.791 mn"},
        // Too wide for F11.3.
        {1, 2147483647, 1, 0, " @ ELAPSED TIME = *********** mn", " @       modulo   *********** mn"},
        // No clock.
        {0, 0, 0, 0, " @ Could not compute elapsed system clock time", ""},
        {0, 2147483647, 10, 20, " @ Could not compute elapsed system clock time", ""},
        // The clock gave nothing at start-up.
        {1000, 2147483647, -2147483647, 20, " @ Could not compute elapsed system clock time", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rate << " " << c.max << " " << c.start << " " << c.end);
        clock.rate = c.rate;
        clock.max = c.max;
        // Rate and maximum are set before start_run so registration and tail both use them; only
        // the end count changes afterwards.
        start_run(clock, c.start, 1.0f);
        clock.count = c.end;
        out.clear();
        runinfo::progtail2();
        const std::vector<std::string> lines = split_lines(out);
        ASSERT_GE(lines.size(), 8u);
        EXPECT_EQ(lines[5], c.elapsed);
        // With no clock, the single failure line takes the place of both elapsed and modulo lines,
        // so the processor line moves up to index 6.
        if (c.modulo[0] != '\0') {
            EXPECT_EQ(lines[6], c.modulo);
            EXPECT_EQ(lines[7].substr(0, 17), " @ CPU TIME     =");
        } else {
            EXPECT_EQ(lines[6].substr(0, 17), " @ CPU TIME     =");
        }
    }
}

TEST_F(TailTest, ProcessorTimeRules) {
    struct Case {
        float start, end;
        const char* line;
    };
    const Case cases[] = {
        {0.25f, 120.25f, " @ CPU TIME     =     120.000 seconds"},
        {1.0f, 121.5f, " @ CPU TIME     =       2.008 mn"},
        {0.5f, 0.5f, " @ CPU TIME     =       0.000 seconds"},
        {0.0f, 0.125f, " @ CPU TIME     =       0.125 seconds"},
        {0.0f, 7200.0f, " @ CPU TIME     =     120.000 mn"},
        // The processor time could not be had at start-up or at the end.
        {-1.0f, 5.0f, " @ Could not compute processor time"},
        {0.5f, -1.0f, " @ Could not compute processor time"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " " << c.end);
        start_run(clock, 0, c.start);
        // Counts 0 to 10 keep the elapsed and modulo lines, so the processor line stays at index 7
        // and the rule at 8; for example 121.5 - 1 = 120.5 s, over 120, gives 120.5 / 60 = 2.008
        // mn.
        clock.count = 10;
        clock.cpu = c.end;
        out.clear();
        runinfo::progtail2();
        const std::vector<std::string> lines = split_lines(out);
        ASSERT_GE(lines.size(), 9u);
        EXPECT_EQ(lines[7], c.line);
        EXPECT_EQ(lines[8] + "\n", kRule);
    }
}

// The closing picture follows the units digit of the end time's seconds.
TEST_F(TailTest, ClosingPictureByLastDigit) {
    struct Case {
        char last;
        void (*picture)();
    };
    // Digits 4 and 9 both give tetrakis, so the ten digits use nine pictures.
    const Case cases[] = {
        {'0', console::happyface},    {'1', console::sator},        {'2', console::carmag33},
        {'3', console::endfun1},      {'4', console::tetrakis},     {'5', console::tetratemple1},
        {'6', console::tetratemple2}, {'7', console::offsetnf},     {'8', console::offsetrf},
        {'9', console::tetrakis},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.last);
        start_run(clock, 0, 0.0f);
        // Only the end time is set; its last character picks the picture.
        clock.time = std::string("23:59:5") + c.last;
        out.clear();
        runinfo::progtail2();
        // capture() returns what the picture prints, so the expected end is built from the same
        // function the tail calls.
        const std::string expected_end = kRule + capture(c.picture) + kAt50;
        ASSERT_GE(out.size(), expected_end.size());
        EXPECT_EQ(out.substr(out.size() - expected_end.size()), expected_end);
    }
}

// A clock that gives no date or time: "??" digits, and the last character,
// not a digit, gives endfun1.
TEST_F(TailTest, UnknownEndTime) {
    start_run(clock, 0, 0.0f);
    // Without the date_time function the end date and time come out as question marks.
    runinfo::run_clock().date_time = nullptr;
    out.clear();
    runinfo::progtail2();
    const std::vector<std::string> lines = split_lines(out);
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[4], " @ TERMINATED ON: ????" "-??" "-?? AT ??" ":??" ":??");
    const std::string expected_end = kRule + capture([] { console::endfun1(); }) + kAt50;
    EXPECT_EQ(out.substr(out.size() - expected_end.size()), expected_end);
}

}  // namespace
