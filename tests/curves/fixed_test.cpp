// The fixed curve parameters: the count, the slots with their derived
// values and texts, the repairs of bad counts, types and indexes, and the
// menu commands.
#include <cstdint>
#include <vector>

#include "console/stop.hpp"
#include "curves/fixed.hpp"
#include "curves_fixture.hpp"

namespace curves_test {
namespace {

using curves::pfixblk;
using curves::scparfix1;
using curves::scparfixnb;

// One scparfixnb call: the count given, the mode, the keyboard text, the count expected back and
// stored, and the lines that must be printed.
struct CountCase {
    const char* what;
    int32_t count;
    int32_t inter;
    const char* keyboard;  // answers to the stop question and the menu
    int32_t expected;
    std::vector<std::string> printed;
};

class FixedCount : public CurvesTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(FixedCount, CheckedAndStored) {
    const CountCase& c = GetParam();
    // The stored count is set to 2 first, so the mode 3 case shows the stored value being returned
    // instead of the one passed in.
    pfixblk.nparfix = 2;
    answers(c.keyboard);
    int32_t n = c.count;
    // n is passed by reference and is rewritten with the checked count.
    scparfixnb(n, c.inter);
    EXPECT_EQ(n, c.expected);
    EXPECT_EQ(pfixblk.nparfix, c.expected);
    for (const auto& line : c.printed) EXPECT_TRUE(printed(line + "\n")) << line << "\n" << out;
    // With no expected lines, the call must print nothing.
    if (c.printed.empty()) {
        EXPECT_TRUE(out.empty()) << out;
    }
}

// Mode 5 sets the count to 0, mode 1 keeps 3 because it lies within [0, 4], and mode 3 returns the
// stored 2. Counts of 7 or -1 are reset to the maximum of 4 after the answer n to the stop
// question and a Return to close the box. In the menu case, 10 asks for a new count and 99 leaves
// the menu.
INSTANTIATE_TEST_SUITE_P(
    Cases, FixedCount,
    ::testing::Values(
        CountCase{"mode 5", 3, 5, "", 0, {}}, CountCase{"mode 1 within", 3, 1, "", 3, {}},
        CountCase{"mode 3 stored", 3, 3, "", 2, {}},
        CountCase{"mode 1 above",
                  7,
                  1,
                  "n\n\n",
                  4,
                  {" nparfixa =            7", " outside [            0 ,            4 ]", "  ===> reset nparfixa =      4"}},
        CountCase{"mode 1 negative", -1, 1, "n\n\n", 4, {"  ===> reset nparfixa =      4"}},
        // The menu: 0 and 5 are refused, 3 is taken.
        CountCase{"menu",
                  0,
                  0,
                  "10\n0\n5\n3\n99\n",
                  3,
                  {"          CURVES FIXED PARAMETERS   ", " max nb of fixed params ..........      4",
                   " current nb of fixed params ....10      0", " current nb of fixed params ....10      3"}}),
    [](const auto& info) { return case_name(info.param.what); });

// Answering y to the stop question after a bad count of 9 throws RunStop out of scparfixnb.
TEST_F(CurvesTest, FixedCountStopAtTheCheckEndsTheRun) {
    answers("y\n");
    int32_t n = 9;
    EXPECT_THROW(scparfixnb(n, 1), console::RunStop);
}

// One slot as the record holds it.
struct Slot {
    // The name is compared as five characters, so longer names are stored cut short, as with colou
    // and veloc.
    const char* name;
    int32_t type;
    float real;
    int32_t integer;
    const char* value;
    const char* info;
};

// Compares all six fields of slot k. The texts go through fixed-width Text views, so padding and
// cut-off lengths (5, 12 and 17 characters) take part in the comparison.
void expect_slot(int32_t k, const Slot& s) {
    EXPECT_EQ(pfixblk.pfixname(k).view(), console::Text<5>(s.name).view()) << k;
    EXPECT_EQ(pfixblk.ipfixtype(k), s.type) << k;
    EXPECT_EQ(pfixblk.pfix(k), s.real) << k;
    EXPECT_EQ(pfixblk.ipfix(k), s.integer) << k;
    EXPECT_EQ(pfixblk.pfixvalue(k).view(), console::Text<12>(s.value).view()) << k;
    EXPECT_EQ(pfixblk.pfixinfo(k).view(), console::Text<17>(s.info).view()) << k;
}

// One scparfix1 call: the caller's slot contents, the slot index and the mode, then the slot
// expected to be written and its content.
struct SlotCase {
    const char* what;
    int32_t count;
    // The caller's values:
    const char* name;
    int32_t type;
    float real;
    int32_t integer;
    const char* value;
    int32_t index;
    int32_t inter;
    const char* keyboard;
    // Expected: the slot written (0: none) and its content.
    int32_t slot;
    // The content the written slot must hold, in the order of expect_slot.
    Slot stored;
    std::vector<std::string> printed;
};

class FixedSlot : public CurvesTest, public ::testing::WithParamInterface<SlotCase> {};

TEST_P(FixedSlot, DerivedAndStored) {
    const SlotCase& c = GetParam();
    pfixblk.nparfix = c.count;
    // Slot 2 as stored earlier, which modes 2 and 3 read.
    pfixblk.pfixname(2) = "speed";
    pfixblk.ipfixtype(2) = 2;
    pfixblk.pfix(2) = 0.0f;
    pfixblk.ipfix(2) = 9;
    pfixblk.pfixvalue(2) = "9";
    const curves::pfixblock before = pfixblk;
    answers(c.keyboard);
    console::Text<10> name(c.name);
    console::Text<35> value(c.value);
    int32_t type = c.type, integer = c.integer, index = c.index;
    float real = c.real;
    // Every argument except the mode is passed by reference.
    scparfix1(name, type, real, integer, value, index, c.inter);
    for (int32_t k = 1; k <= 4; ++k) {
        // Only slot c.slot may change. A slot of 0 matches no k, so all four slots must keep their
        // name, info and type.
        if (k == c.slot) {
            expect_slot(k, c.stored);
        } else {
            EXPECT_EQ(pfixblk.pfixname(k).view(), before.pfixname(k).view()) << k;
            EXPECT_EQ(pfixblk.pfixinfo(k).view(), before.pfixinfo(k).view()) << k;
            EXPECT_EQ(pfixblk.ipfixtype(k), before.ipfixtype(k)) << k;
        }
    }
    for (const auto& line : c.printed) EXPECT_TRUE(printed(line + "\n")) << line << "\n" << out;
    if (c.printed.empty()) {
        EXPECT_TRUE(out.empty()) << out;
    }
}

// Worked cases: a real of -2.7 gives the integer -2, truncated toward zero. A real of 3e9 is above
// the int32 range, so the integer is capped at INT32_MAX and the texts switch to exponent form. A
// type of 5 is reset to 0, which stores the name with the value text ---. An index of 3 above the
// count of 2 is reset to 2. A character value is cut to 12 characters and the info to 17. With a
// count of 0, modes 1, 2, 3 and 4 print NO ACTION and write no slot.
INSTANTIATE_TEST_SUITE_P(
    Cases, FixedSlot,
    ::testing::Values(
        SlotCase{"defaults mode 5",
                 1,
                 "x",
                 3,
                 5.0f,
                 5,
                 "x",
                 1,
                 5,
                 "",
                 1,
                 {"param", 1, 0.0f, 0, " 0.000000", "parameter = 0.000"},
                 {}},
        SlotCase{"count 0 mode 1",
                 0,
                 "x",
                 1,
                 5.0f,
                 5,
                 "x",
                 1,
                 1,
                 "",
                 0,
                 {},
                 {" nparfix =      0", " =====> NO ACTION", " OUTDATED    warningtail0"}},
        SlotCase{"count 0 mode 4", 0, "x", 1, 5.0f, 5, "x", 1, 4, "", 0, {}, {" =====> NO ACTION"}},
        SlotCase{"count 0 mode 2", 0, "x", 1, 5.0f, 5, "x", 2, 2, "", 0, {}, {" =====> NO ACTION"}},
        SlotCase{"type 5",
                 2,
                 "colour",
                 5,
                 5.0f,
                 5,
                 "x",
                 1,
                 1,
                 "n\n\n",
                 1,
                 {"colou", 0, 0.0f, 0, "---", "colour"},
                 {" ipfixtypea =            5", "  ===> reset ipfixtypea =      0"}},
        SlotCase{"index above count",
                 2,
                 "dip",
                 1,
                 45.0f,
                 0,
                 "x",
                 3,
                 1,
                 "n\n\n",
                 2,
                 {"dip", 1, 45.0f, 45, " 45.00000", "dip = 45.00000"},
                 {" ifix1 =            3", "  ===> reset ifix1 =      2"}},
        SlotCase{"negative real", 1, "a", 1, -2.7f, 0, "x", 1, 1, "", 1, {"a", 1, -2.7f, -2, "-2.700000", "a = -2.700000"}, {}},
        SlotCase{"huge real", 1, "a", 1, 3e9f, 0, "x", 1, 1, "", 1, {"a", 1, 3e9f, INT32_MAX, " 0.30E+10", "a = 0.30E+10"}, {}},
        SlotCase{"integer", 1, "count", 2, 0.5f, 12345, "x", 1, 1, "", 1, {"count", 2, 12345.0f, 12345, "12345", "count = 12345"}, {}},
        SlotCase{"character",
                 4,
                 "unit",
                 3,
                 2.0f,
                 2,
                 "centimetres per km",
                 4,
                 1,
                 "",
                 4,
                 {"unit", 3, 0.0f, 0, "centimetres ", "unit = centimetre"},
                 {}},
        SlotCase{"mode 3 resumes slot 2", 2, "x", 1, 5.0f, 5, "x", 2, 3, "", 2, {"speed", 2, 9.0f, 9, "9", "speed = 9"}, {}},
        // An index outside the four slots is tested before a slot is read.
        SlotCase{"mode 3 index 7",
                 2,
                 "x",
                 1,
                 5.0f,
                 5,
                 "x",
                 7,
                 3,
                 "n\n\n",
                 2,
                 {"speed", 2, 9.0f, 9, "9", "speed = 9"},
                 {" ifix1 =            7", "  ===> reset ifix1 =      2"}},
        SlotCase{"mode 3 index -100000 count 0", 0, "x", 1, 5.0f, 5, "x", -100000, 3, "", 0, {}, {" =====> NO ACTION"}}),
    [](const auto& info) { return case_name(info.param.what); });

// Mode 5 gives slot 1 its defaults with a count of 1; the later calls in mode 2 open the menu,
// where 99 leaves it.
TEST_F(CurvesTest, FixedSlotMenuCommands) {
    pfixblk.nparfix = 1;
    console::Text<10> name;
    console::Text<35> value;
    int32_t type = 0, integer = 0, index = 1;
    float real = 0.0f;
    scparfix1(name, type, real, integer, value, index, 5);

    // A name of eight characters; a wrong-type command; the real value;
    // then the type changed to 0 and left.
    answers("10\nvelocity\n40\n30\n-2.7\n20\n0\n99\n");
    // Command 40 asks for an integer and is refused while the type is 1; command 30 sets the real
    // value, from which the integer -2 is derived.
    scparfix1(name, type, real, integer, value, index, 2);
    EXPECT_TRUE(printed(" name ..........................10 velocity  \n")) << out;
    EXPECT_TRUE(printed(" info: velocity = 0.000000 \n"));
    EXPECT_TRUE(printed(" Wrong type of parameter\n =====> NO ACTION\n"));
    EXPECT_TRUE(printed(" real      value ...............30   -2.700\n"));
    EXPECT_TRUE(printed(" integer   value .................     -2\n"));
    EXPECT_TRUE(printed(" info: velocity = -2.700000\n"));
    EXPECT_TRUE(printed(" name only - no value ......0\n real.......................1\n"));
    EXPECT_TRUE(printed(" type ..........................20      0\n"));
    EXPECT_TRUE(printed(" real      value ................. "));
    // Stored with type 0 but the texts of the real value.
    expect_slot(1, {"veloc", 0, -2.7f, -2, "-2.700000", "velocity = -2.700"});
    // The next call rebuilds them for the name only.
    scparfix1(name, type, real, integer, value, index, 3);
    expect_slot(1, {"veloc", 0, 0.0f, 0, "---", "veloc"});

    // Type 3 through the menu: the type, then the text.
    out.clear();
    // Command 20 sets type 3, then command 50 asks for the character value, showing --- before the
    // answer south.
    answers("20\n3\n50\nsouth\n99\n");
    scparfix1(name, type, real, integer, value, index, 2);
    expect_slot(1, {"veloc", 3, 0.0f, 0, "south", "veloc = south"});
    EXPECT_TRUE(printed(" character value ...............50 ---"));

    // Type 2: 40 asks the integer with the name as the question.
    out.clear();
    // Once the type is 2, command 40 is accepted and the real value follows the integer 12345.
    answers("20\n2\n40\n12345\n99\n");
    scparfix1(name, type, real, integer, value, index, 2);
    expect_slot(1, {"veloc", 2, 12345.0f, 12345, "12345", "veloc = 12345"});
    EXPECT_TRUE(printed(" Enter veloc\n"));

    // The end of the input inside the menu ends the call.
    answers("10\n");
    // No answer follows command 10, so reading the name reaches the end of the input.
    EXPECT_THROW(scparfix1(name, type, real, integer, value, index, 2), console::EndOfInput);
}

}  // namespace
}  // namespace curves_test
