// The level parameter: completion by calculation type with its repairs, the
// modes, the menu commands and the description texts. Expected numbers are
// single-precision hand values (tests/curves/reference.py for the counts).
#include <cstdint>
#include <limits>
#include <vector>

#include "console/stop.hpp"
#include "curves_fixture.hpp"

namespace curves_test {
namespace {

using curves::plevblk;
using curves::sclevel2;

// An unbounded level value, used for the infinite-bounds case.
const float kInf = std::numeric_limits<float>::infinity();

// One sclevel2 call: the initial and final values, the increment, the count, the calculation type
// and the mode, then the values expected back, the lines that must be printed and the texts that
// must not appear.
struct LevelCase {
    const char* what;
    float plevi, plevf, plevd;
    int32_t nlev, type, inter;
    // Expected:
    float e_plevi, e_plevf, e_plevd;
    int32_t e_nlev, e_type;
    std::vector<std::string> printed;
    std::vector<std::string> absent;
};

class LevelCompletion : public CurvesTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(LevelCompletion, RepairsAndStores) {
    const LevelCase& c = GetParam();
    // Stored values that modes 2 and 3 start from.
    plevblk.plevi = 0.0f, plevblk.plevf = 2.0f, plevblk.plevd = 0.5f, plevblk.nlev = 2;
    plevblk.plevname = "stor";
    float i = c.plevi, f = c.plevf, d = c.plevd;
    int32_t n = c.nlev, type = c.type;
    console::Text<35> name("depth");
    // All arguments but the name and the mode are passed by reference, and the results are also
    // written to plevblk.
    sclevel2(i, f, d, n, type, name, c.inter);
    EXPECT_EQ(i, c.e_plevi);
    EXPECT_EQ(f, c.e_plevf);
    EXPECT_EQ(d, c.e_plevd);
    EXPECT_EQ(n, c.e_nlev);
    EXPECT_EQ(type, c.e_type);
    EXPECT_EQ(plevblk.plevi, c.e_plevi);
    EXPECT_EQ(plevblk.plevf, c.e_plevf);
    EXPECT_EQ(plevblk.plevd, c.e_plevd);
    EXPECT_EQ(plevblk.nlev, c.e_nlev);
    for (const auto& line : c.printed) EXPECT_TRUE(printed(line + "\n")) << line << "\n" << out;
    // Cases that expect quiet completion list kNone here.
    for (const auto& text : c.absent) EXPECT_FALSE(printed(text)) << text << "\n" << out;
}

// A text that must not be printed in cases that expect no box.
const std::string kNone = "subroutine";

// Type 2 from 0 to 1 by 0.1 gives 11 levels. By 0.3 it gives 4 levels with a remainder of 0.333,
// so type 2 recomputes the increment to 1/3, while type 3 keeps 0.3 and warns that the final level
// is not reached. A near increment of 0.09999 is rounded to 0.1 by type 2 only. Type 1 computes
// the increment from the count: the stored 0 to 2 over 2 levels gives 2. A zero increment or a
// wrong sign falls back to a single level of type 1. Types 7 and -1 become type 2, giving 5 levels
// by 0.25. A huge range caps the count at INT32_MAX.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelCompletion,
    ::testing::Values(
        LevelCase{"defaults mode 5", 7, 8, 9, 3, 3, 5, 0.0f, 1.0f, 0.1f, 11, 1, {}, {kNone}},
        LevelCase{"stored mode 3, type 1", 7, 8, 9, 3, 1, 3, 0.0f, 2.0f, 2.0f, 2, 1, {}, {kNone}},
        LevelCase{"type 2 exact", 0, 1, 0.1f, 3, 2, 1, 0.0f, 1.0f, 0.1f, 11, 2, {}, {kNone}},
        LevelCase{"type 2 large remainder",
                  0,
                  1,
                  0.3f,
                  3,
                  2,
                  1,
                  0.0f,
                  1.0f,
                  0.333333343f,
                  4,
                  2,
                  {" Levels computed from increment:", "  Calculation type    =    2", "  nb of levels        =    4",
                   "  increment           =    0.300", "  remainder/increment =    0.333", " ==> large remainder",
                   " ==> RECOMPUTED:", "  increment =    0.333"},
                  {"not reached"}},
        LevelCase{"type 3 large remainder",
                  0,
                  1,
                  0.3f,
                  3,
                  3,
                  1,
                  0.0f,
                  1.0f,
                  0.3f,
                  4,
                  3,
                  {" ==> large remainder", " ==> final level not reached"},
                  {"RECOMPUTED"}},
        LevelCase{"type 2 small remainder", 0, 1, 0.09999f, 3, 2, 1, 0.0f, 1.0f, 0.1f, 11, 2, {}, {kNone}},
        LevelCase{"type 3 small remainder", 0, 1, 0.09999f, 3, 3, 1, 0.0f, 1.0f, 0.09999f, 11, 3, {}, {kNone}},
        LevelCase{"type 2 zero increment",
                  0,
                  1,
                  0.0f,
                  3,
                  2,
                  1,
                  0.0f,
                  1.0f,
                  1.0f,
                  1,
                  1,
                  {" ==> INCONSISTENT LOOP", " ==> NEED TO CORRECT IT", " ==> SETTING SINGLE LEVEL",
                   "  Nb of levels        =    1", "  Calculation type    =    1"},
                  {}},
        LevelCase{"type 3 wrong sign", 1, 0, 0.5f, 3, 3, 1, 1.0f, 0.0f, 1.0f, 1, 1, {" ==> INCONSISTENT LOOP"}, {}},
        LevelCase{"type 2 downward", 1, 0, -0.25f, 3, 2, 1, 1.0f, 0.0f, -0.25f, 5, 2, {}, {kNone}},
        LevelCase{"type 2 range shorter than increment", 0, 0.5f, 1.0f, 3, 2, 1, 0.0f, 0.5f, 1.0f, 1, 2, {}, {kNone}},
        LevelCase{"type 2 equal bounds", 2, 2, 0.5f, 3, 2, 1, 2.0f, 2.0f, 0.5f, 1, 2, {}, {kNone}},
        LevelCase{"type 1 one level", 0, 1, 9, 1, 1, 1, 0.0f, 1.0f, 1.0f, 1, 1, {}, {kNone}},
        LevelCase{"type 0 no level",
                  0,
                  1,
                  9,
                  0,
                  0,
                  1,
                  0.0f,
                  1.0f,
                  1.0f,
                  1,
                  0,
                  {" Computing increment from nb of curves", "  Calculation type =    0", "  nb of curves =    0",
                   " ==> NEED nb > 0", " ==> RESET nb =    1"},
                  {}},
        LevelCase{"type 4 five levels",
                  3,
                  4,
                  0.5f,
                  5,
                  4,
                  1,
                  3.0f,
                  4.0f,
                  0.5f,
                  1,
                  4,
                  {" Single level:", "  nb of levels        =    5", " ==> RESETTING:", "  Nb of levels        =    1"},
                  {}},
        LevelCase{"type 7",
                  0,
                  1,
                  0.25f,
                  3,
                  7,
                  1,
                  0.0f,
                  1.0f,
                  0.25f,
                  5,
                  2,
                  {" Calculation type =    7", " ==> Unknown", " ==> RESETTING TYPE TO USE INCREMENT",
                   " Calculation type =    2"},
                  {}},
        LevelCase{"type -1", 0, 1, 0.25f, 3, -1, 1, 0.0f, 1.0f, 0.25f, 5, 2, {" Calculation type =   -1"}, {}},
        // A count beyond the integer range is capped; the increment is then
        // recomputed from the capped count.
        LevelCase{"type 2 huge range",
                  0,
                  1e30f,
                  1.0f,
                  3,
                  2,
                  1,
                  0.0f,
                  1e30f,
                  1e30f / static_cast<float>(INT32_MAX - 1),
                  INT32_MAX,
                  2,
                  {" ==> large remainder"},
                  {}},
        // Infinite equal bounds give no count: refused like inconsistent values.
        LevelCase{"type 2 infinite bounds", kInf, kInf, 1.0f, 3, 2, 1, kInf, kInf, 1.0f, 1, 1, {" ==> INCONSISTENT LOOP"}, {}},
        LevelCase{"stored mode 2 via mode 3", 7, 8, 9, 3, 2, 3, 0.0f, 2.0f, 0.5f, 5, 2, {}, {kNone}}),
    [](const auto& info) { return case_name(info.param.what); });

// With the record zeroed, mode 3 resumes zero bounds, increment and count; both type 1 and type 2
// must still end with one level and an increment of 1.
TEST_F(CurvesTest, ZeroRecordResumedEndsAsOneLevel) {
    for (int32_t type : {1, 2}) {
        plevblk = curves::plevblock{};
        float i = 5, f = 5, d = 5;
        int32_t n = 5, t = type;
        console::Text<35> name;
        sclevel2(i, f, d, n, t, name, 3);
        EXPECT_EQ(plevblk.nlev, 1);
        EXPECT_EQ(plevblk.plevd, 1.0f);
    }
}

TEST_F(CurvesTest, LevelTexts) {
    float i = 0, f = 0, d = 0;
    int32_t n = 0, type = 0;
    console::Text<35> name;
    // Mode 5 fills in the default name level with 0 to 1 by 0.1; the texts show each value with
    // three decimals.
    sclevel2(i, f, d, n, type, name, 5);
    EXPECT_EQ(name.view(), console::Text<35>("level").view());
    const std::string text = " init = 0.000 final = 1.000 inc = 0.100";
    EXPECT_EQ(plevblk.plevtext.view(), console::Text<51>(text).view());
    EXPECT_EQ(plevblk.plevinfo.view(), console::Text<56>("level" + text).view());

    // A long name is stored as its first five characters; wide values lose
    // decimals to fit 9 characters.
    name = "temperature";
    // With type 1 and a count of 2, the increment is the whole range: 123456.7 - (-12345.5) =
    // 135802.2.
    i = -12345.5f, f = 123456.7f, n = 2, type = 1;
    answers("99\n");
    sclevel2(i, f, d, n, type, name, 0);  // the menu, left at once
    EXPECT_EQ(plevblk.plevname.view(), "tempe");
    EXPECT_EQ(plevblk.plevtext.view(), console::Text<51>(" init = -12345.50 final =  123456.7 inc =  135802.2").view());
    EXPECT_EQ(plevblk.plevinfo.view().substr(0, 13), "tempe init = ");
}

TEST_F(CurvesTest, LevelMenuCommands) {
    float i = 0, f = 1, d = 0.1f;
    int32_t n = 11, type = 1;
    console::Text<35> name("level");
    // 20: a single level of 2.5; no box and the menu again.
    answers("20\n2.5\n99\n");
    sclevel2(i, f, d, n, type, name, 0);
    EXPECT_EQ(plevblk.plevi, 2.5f);
    EXPECT_EQ(plevblk.plevf, 2.5f);
    // A single level stores equal bounds, an increment of 1, a count of 1 and calculation type 4.
    EXPECT_EQ(plevblk.plevd, 1.0f);
    EXPECT_EQ(plevblk.nlev, 1);
    EXPECT_EQ(type, 4);
    EXPECT_FALSE(printed("WARNING"));
    EXPECT_FALSE(printed("ERROR"));
    // The menu title appears twice: before command 20 and again after it.
    EXPECT_EQ(count("         CURVES LEVEL PARAMETER\n"), 2);

    // 13: initial, final and an increment; a zero increment is refused.
    out.clear();
    // Command 13 reads the initial value 0 and the final value 2; the increment 0 is refused and
    // 0.5 is taken, giving 5 levels of type 2.
    answers("13\n0\n2\n0\n0.5\n99\n");
    sclevel2(i, f, d, n, type, name, 2);
    EXPECT_TRUE(printed(" Increment =    0.000\n Increment MUST be non zero\n ==> BACK TO QUERY\n")) << out;
    EXPECT_EQ(type, 2);
    EXPECT_EQ(plevblk.nlev, 5);
    EXPECT_EQ(plevblk.plevd, 0.5f);

    // 15: initial, final and a count; zero and negative counts are refused.
    out.clear();
    // Command 15 reads the bounds 1 and 3; the counts 0 and -2 are refused and 3 is taken, so type
    // 1 gives an increment of (3 - 1) / (3 - 1) = 1.
    answers("15\n1\n3\n0\n-2\n3\n99\n");
    sclevel2(i, f, d, n, type, name, 2);
    EXPECT_EQ(count(" MUST BE > 0\n"), 2);
    EXPECT_TRUE(printed(" Nb of level curves =   -2\n"));
    EXPECT_EQ(type, 1);
    EXPECT_EQ(plevblk.nlev, 3);
    EXPECT_EQ(plevblk.plevd, 1.0f);
    EXPECT_TRUE(printed(" level name       : " + console::Text<35>("level").str() + "\n"));
    EXPECT_TRUE(printed(" Calculation type =    1\n"));
    // Each menu line shows its command number before the value: 14 for the count and 12 for the
    // increment.
    EXPECT_TRUE(printed(" nb of level curves ............14    3\n"));
    EXPECT_TRUE(printed(" level increment ...............12    1.000\n"));

    // The end of the input inside the menu ends the call.
    answers("10\n");
    // Command 10 gets no answer, so the menu reads past the end of the input.
    EXPECT_THROW(sclevel2(i, f, d, n, type, name, 2), console::EndOfInput);
}

}  // namespace
}  // namespace curves_test
