// The registry of running routines and the run info code.
#include <string>
#include <vector>

#include "console/boxes.hpp"
#include "console/text.hpp"
#include "platform/sysinfo.hpp"
#include "runinfo/registry.hpp"
#include "runinfo_fixture.hpp"

namespace {

using console::Text;
using runinfo::runinfo3;
using runinfo_test::RunInfoTest;

// kSwp is the identity that swpinfo prints in its own boxes; kMap and kFps carry names
// blank-padded to 11 characters, which the stored names are compared against after rtrim.
constexpr console::RoutineId kSwp{"swpinfo", " 1.1", "2021-02-27"};
constexpr console::RoutineId kMap{"mapseis    ", " 8.2", "2020-11-07"};
constexpr console::RoutineId kFps{"fpsbchbll  ", " 9.0", "2020-11-07"};

using RegistryTest = RunInfoTest;

// A blank-padded text without its trailing blanks.
std::string rtrim(std::string_view s) {
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    // A copy is returned so the result does not refer to the registry's field.
    return std::string(s);
}

// smaininfo2 must overwrite the command and code set just before, and take the start count, CPU
// time, date and time from the fixture's fixed clock.
TEST_F(RegistryTest, MainProgramRegistersAndFillsStartData) {
    runinfo3.command = 55;
    runinfo3.code = 2;
    clock.count = 4321;
    clock.cpu = 0.125f;
    runinfo::smaininfo2("kovgcmt    ", "10.1", "2022-07-29");

    EXPECT_EQ(runinfo3.level, 1);
    EXPECT_EQ(rtrim(runinfo3.routname(1)), rtrim("kovgcmt"));
    EXPECT_EQ(rtrim(runinfo3.routvers(1)), rtrim("10.1"));
    EXPECT_EQ(rtrim(runinfo3.routdate(1)), rtrim("2022-07-29"));
    EXPECT_EQ(runinfo3.command, 0);
    EXPECT_EQ(runinfo3.code, 0);
    EXPECT_EQ(runinfo3.start_count, 4321);
    EXPECT_EQ(runinfo3.start_cpu, 0.125f);
    EXPECT_EQ(rtrim(runinfo3.start_date), rtrim("2026-12-12"));
    EXPECT_EQ(rtrim(runinfo3.start_time), rtrim("14:21:11"));

    // The machine texts are those of the system queries, cut to the fields.
    Text<10> user;
    Text<35> host;
    Text<13> os;
    Text<15> cpu;
    // The same system queries run again here, so the expected values hold on any machine.
    platform::username(user);
    platform::hostname(host);
    platform::osversion(os);
    platform::hardinfo(cpu);
    EXPECT_EQ(runinfo3.user, user);
    EXPECT_EQ(runinfo3.host, host);
    EXPECT_EQ(runinfo3.system, os);
    EXPECT_EQ(runinfo3.hardware, cpu);

    // Start-up prints the run info screen head and the initialisation line.
    const std::string head = capture([] { console::submenuhead(kSwp); });
    // Registration prints exactly the head and one line, and nothing else.
    EXPECT_EQ(out, head + " INITIALISING RUN INFO\n");
}

// Each ssubinfo2 at level 1 fills slot 2, and ssubexitinfo only lowers the level, so the same slot
// is reused on every pass.
TEST_F(RegistryTest, CommandEntersAndLeaves) {
    runinfo::smaininfo2("kovgcmt    ", "10.1", "2022-07-29");
    // Cleared so that the final check sees only what entering and leaving print, which should be
    // nothing.
    out.clear();
    // The map command's start-up call and a later one with the focal
    // mechanisms in between: the level is 1 whenever the main menu shows.
    for (const auto& id : {kMap, kFps, kMap}) {
        runinfo::ssubinfo2(id.name, id.version, id.date);
        EXPECT_EQ(runinfo3.level, 2);
        EXPECT_EQ(rtrim(runinfo3.routname(2)), rtrim(id.name));
        EXPECT_EQ(rtrim(runinfo3.routvers(2)), rtrim(id.version));
        EXPECT_EQ(rtrim(runinfo3.routdate(2)), rtrim(id.date));
        runinfo::ssubexitinfo(id.name, id.version, id.date);
        EXPECT_EQ(runinfo3.level, 1);
        // Leaving does not clear the entry.
        EXPECT_EQ(rtrim(runinfo3.routname(2)), rtrim(id.name));
    }
    EXPECT_EQ(rtrim(runinfo3.routname(1)), rtrim("kovgcmt"));
    EXPECT_EQ(out, "");
}

// Only three slots exist. A fourth entry still raises the level to 4, but warns and leaves slot 3
// holding "third".
TEST_F(RegistryTest, FourthLevelIsCountedButNotStored) {
    runinfo::smaininfo2("kovgcmt    ", "10.1", "2022-07-29");
    runinfo::ssubinfo2("second", " 1.0", "2020-01-01");
    runinfo::ssubinfo2("third", " 2.0", "2020-01-02");
    // Cleared so the comparison covers the warning box alone.
    out.clear();
    runinfo::ssubinfo2("fourth", " 3.0", "2020-01-03");
    EXPECT_EQ(runinfo3.level, 4);
    EXPECT_EQ(rtrim(runinfo3.routname(1)), rtrim("kovgcmt"));
    EXPECT_EQ(rtrim(runinfo3.routname(2)), rtrim("second"));
    EXPECT_EQ(rtrim(runinfo3.routname(3)), rtrim("third"));
    EXPECT_EQ(rtrim(runinfo3.routvers(3)), rtrim(" 2.0"));
    // The box head and tail come from the same console routines, so only the middle lines are
    // fixed text here.
    const std::string expected = capture([] { console::warninghead("fourth", " 3.0", "2020-01-03"); }) +
                                 " Current routine level =    4\n"
                                 " Can store up to level =    3\n"
                                 " => Subroutine information not registered\n" +
                                 capture([] { console::warningtail00(); });
    EXPECT_EQ(out, expected);

    out.clear();
    // Leaving an unstored level lowers the level silently.
    runinfo::ssubexitinfo("fourth", " 3.0", "2020-01-03");
    EXPECT_EQ(runinfo3.level, 3);
    EXPECT_EQ(out, "");
}

// At level 1 the exit is refused. The error box names the identity the caller passed, not swpinfo.
TEST_F(RegistryTest, LeavingAtLevelOneKeepsTheMainProgram) {
    runinfo::smaininfo2("kovgcmt    ", "10.1", "2022-07-29");
    out.clear();
    runinfo::ssubexitinfo(kMap.name, kMap.version, kMap.date);
    EXPECT_EQ(runinfo3.level, 1);
    const std::string expected = capture([] { console::errorhead(kMap); }) +
                                 " Current routine level =    1\n"
                                 " Cannot decrease subroutine level\n" +
                                 capture([] { console::errortail00(); });
    EXPECT_EQ(out, expected);
}

TEST_F(RegistryTest, CommandNumberStoresAnyInteger) {
    // The smallest int32 is written as -2147483647 - 1 because the literal 2147483648 does not fit
    // an int.
    for (int32_t n : {1000, 0, -999, 10000, -2147483647 - 1, 2147483647}) {
        runinfo::scmndinfo(n);
        EXPECT_EQ(runinfo3.command, n);
    }
    EXPECT_EQ(out, "");
}

// Silent modes: the caller's code (in range), the stored code, the default.
TEST_F(RegistryTest, SilentModes) {
    struct Case {
        int32_t stored, code, mode, expected;
    };
    // Mode 3 copies the stored code into the caller's variable, whatever it held (9, -4). Mode 1
    // stores the caller's in-range code. Neither mode prints.
    const Case cases[] = {
        {2, 9, 3, 2},  // fetch: whatever the caller held
        {0, -4, 3, 0},
        {2, 0, 1, 0},  // the caller's code, stored silently
        {2, 1, 1, 1},
        {0, 3, 1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stored " << c.stored << " code " << c.code << " mode " << c.mode);
        // runinfo3 persists between iterations, so each case sets its own stored code.
        runinfo3.code = c.stored;
        out.clear();
        int32_t code = c.code;
        runinfo::swpinfo(code, c.mode);
        EXPECT_EQ(code, c.expected);
        EXPECT_EQ(runinfo3.code, c.expected);
        EXPECT_EQ(out, "");
    }
}

// Mode 5 resets both codes to 0 and prints the same start-up lines as smaininfo2.
TEST_F(RegistryTest, DefaultModeFivePrintsInitialisation) {
    runinfo3.code = 3;
    int32_t code = 2;
    runinfo::swpinfo(code, 5);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(runinfo3.code, 0);
    EXPECT_EQ(out, capture([] { console::submenuhead(kSwp); }) + " INITIALISING RUN INFO\n");
}

// A caller's code outside 0..3 is reported and replaced by the code in force.
TEST_F(RegistryTest, CodeOutOfRangeFallsBackToCodeInForce) {
    // -1 and 4 lie just outside 0..3; 99999 fills the whole five-character field of put_i.
    for (int32_t bad : {-1, 4, 99999}) {
        SCOPED_TRACE(bad);
        runinfo3.code = 2;
        out.clear();
        int32_t code = bad;
        runinfo::swpinfo(code, 1);
        EXPECT_EQ(code, 2);
        EXPECT_EQ(runinfo3.code, 2);
        std::string value;
        // The value is formatted five wide, as the routine prints it, so the expected text follows
        // its layout.
        console::put_i(value, bad, 5);
        const std::string expected = capture([] { console::warninghead(kSwp); }) +
                                     " RUN INFO CODE OUT OF RANGE:\n"
                                     "  run info code = " + value + "\n"
                                     "  min =     0\n"
                                     "  max =     3\n"
                                     " ==> RESET run info code =     2\n" +
                                     capture([] { console::warningtail00(); });
        EXPECT_EQ(out, expected);
    }
}

TEST_F(RegistryTest, UnknownModeChangesNothing) {
    // 6 is just above the handled modes and -1 just below. The caller's variable and the stored
    // code both stay as they were.
    for (int32_t mode : {6, -1, 99}) {
        SCOPED_TRACE(mode);
        runinfo3.code = 2;
        out.clear();
        int32_t code = 1;
        runinfo::swpinfo(code, mode);
        EXPECT_EQ(code, 1);
        EXPECT_EQ(runinfo3.code, 2);
        std::string value;
        console::put_i(value, mode, 5);
        const std::string expected = capture([] { console::warninghead(kSwp); }) + " inter = " + value + "\n" +
                                     " ===> NO ACTION\n" + capture([] { console::warningtail00(); });
        EXPECT_EQ(out, expected);
    }
}

// The lines of the run info screen down to its foot, for a current code.
std::string screen_lines(int32_t code) {
    // Only the lines between the head and the foot are built here; callers add head and foot
    // themselves.
    std::string value;
    console::put_i(value, code, 5);
    return " -------------------------------------------\n"
           "    RUN INFORMATION TO WRITE AND PLOT\n"
           " -------------------------------------------\n"
           " run info code current value = " + value + "\n"
           " date+user+host+os+hardw+main+subr+cmnd...0\n"
           " date+user+host+os+hardw+main+subr     ...1\n"
           " date          +os+hardw+main+subr+cmnd...2\n"
           " date          +os+hardw+main+subr     ...3\n";
}

// Even modes show the screen with the code as default and ask once.
TEST_F(RegistryTest, ScreenAsksTheCode) {
    // shown is the default printed on the screen; expected is the code held after the answers.
    struct Case {
        int32_t stored, code, mode;
        const char* answers;
        int32_t shown, expected;
    };
    // Mode 4 offers 0, mode 0 offers the caller's code and mode 2 offers the stored code. An empty
    // answer takes the default. In the last case 4 is rejected and 0 is then accepted.
    const Case cases[] = {
        {2, 3, 4, "\n", 0, 0},        // the default 0 offered and taken
        {2, 3, 4, "2\n", 0, 2},
        {2, 1, 0, "3\n", 1, 3},       // the caller's code as default
        {2, 1, 0, "\n", 1, 1},
        {2, 0, 2, "1\n", 2, 1},       // the stored code as default
        {3, 0, 2, "\n", 3, 3},
        {2, 1, 0, "4\n0\n", 1, 0},    // out of range: asked again
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " answers " << c.answers);
        runinfo3.code = c.stored;
        // Input must be attached before the call, since swpinfo reads its answers from unit 5.
        feed(c.answers);
        out.clear();
        int32_t code = c.code;
        runinfo::swpinfo(code, c.mode);
        EXPECT_EQ(code, c.expected);
        EXPECT_EQ(runinfo3.code, c.expected);
        const std::string head = capture([] { console::submenuhead(kSwp); });
        const std::string foot = capture([] { console::menutail(); });
        EXPECT_EQ(out.substr(0, head.size()), head);
        const std::string body = head + screen_lines(c.shown) + foot;
        // Only a prefix is compared, because the prompt and any re-asking follow the foot.
        EXPECT_EQ(out.substr(0, body.size()), body);
    }
}

// With mode 0 and an out-of-range 7, the warning resets the code to the stored 2. The screen then
// offers 2, and the empty answer keeps it.
TEST_F(RegistryTest, OutOfRangeCodeThenScreenOffersTheFallback) {
    runinfo3.code = 2;
    feed("\n");
    int32_t code = 7;
    runinfo::swpinfo(code, 0);
    EXPECT_EQ(code, 2);
    EXPECT_NE(out.find(" ==> RESET run info code =     2\n"), std::string::npos);
    EXPECT_NE(out.find(" run info code current value =     2\n"), std::string::npos);
}

// The focal-mechanism command raises an even code by one for its pages and
// restores it afterwards.
TEST_F(RegistryTest, FocalMechanismRaisesAnEvenCode) {
    struct Case {
        int32_t before, during;
    };
    // Even codes 2 and 0 are raised to 3 and 1 while the pages are drawn; odd codes 1 and 3 are
    // left as they are.
    for (const Case& c : {Case{2, 3}, Case{0, 1}, Case{1, 1}, Case{3, 3}}) {
        SCOPED_TRACE(c.before);
        runinfo3.code = c.before;
        int32_t fetched = -1;
        // The -1 is never used, since mode 3 overwrites the caller's variable with the stored
        // code.
        runinfo::swpinfo(fetched, 3);
        if (fetched % 2 == 0) {
            int32_t raised = fetched + 1;
            runinfo::swpinfo(raised, 1);
        }
        EXPECT_EQ(runinfo3.code, c.during);
        // Restoring with mode 1 works because the fetched value is always within 0..3, so it is
        // stored without a warning.
        runinfo::swpinfo(fetched, 1);
        EXPECT_EQ(runinfo3.code, c.before);
    }
    // Fetching, raising and restoring all run silently.
    EXPECT_EQ(out, "");
}

}  // namespace
