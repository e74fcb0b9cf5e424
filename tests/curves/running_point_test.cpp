// The running point: the limits of the number of points, the set-up modes,
// the completion by calculation type and the description texts. Expected
// numbers come from tests/curves/reference.py (single precision).
#include <cmath>
#include <limits>
#include <vector>

#include "console/stop.hpp"
#include "curves_fixture.hpp"

namespace curves_test {
namespace {

using curves::ptblk;
using curves::scptd;
using curves::scptend;
using curves::scptif;
using curves::scptnam;
using curves::scptnp;

const float kInf = std::numeric_limits<float>::infinity();

struct NpCase {
    const char* what;
    int32_t np;
    int32_t inter;
    int32_t expected;
    std::vector<std::string> printed;  // lines expected in the transcript
    std::vector<std::string> absent;   // texts that must not be printed
};

class NumberOfPoints : public CurvesTest, public ::testing::WithParamInterface<NpCase> {};

TEST_P(NumberOfPoints, LimitsAndModes) {
    const NpCase& c = GetParam();
    ptblk.np = 42;  // the stored value that modes 2 and 3 start from
    int32_t np = c.np;
    scptnp(np, c.inter);
    EXPECT_EQ(np, c.expected);
    EXPECT_EQ(ptblk.np, c.expected);
    for (const auto& line : c.printed) EXPECT_TRUE(printed(line + "\n")) << line << "\n" << out;
    for (const auto& text : c.absent) EXPECT_FALSE(printed(text)) << text << "\n" << out;
}

// The name line of a box of the routine.
std::string box_line(char edge, const std::string& name) {
    const std::string e(3, edge);
    return e + std::string(10, ' ') + "subroutine   " + name + std::string(11 - name.size(), ' ') + std::string(10, ' ') + e;
}
const std::string kWarn = box_line('/', "scptnp");
const std::string kError = box_line('*', "scptnp");

INSTANTIATE_TEST_SUITE_P(
    Cases, NumberOfPoints,
    ::testing::Values(
        NpCase{"within", 500, 1, 500, {}, {"subroutine", "INITIALIZING"}},
        NpCase{"above the buffer",
               1500,
               1,
               1000,
               {kWarn, " nb of points =    1500 > curve buffer size =    1000", " ===> reset nb of points =    1000",
                " ===> WILL NOT PLOT ALL THE DATA"},
               {}},
        NpCase{"one point", 1, 1, 1, {kWarn, " nb of points =       1", " ===> WILL PLOT ONLY ONE POINT"}, {}},
        NpCase{"one point, mode 7", 1, 7, 1, {}, {"subroutine", "ONE POINT"}},
        NpCase{"no point",
               0,
               1,
               1,
               {kError, " nb of points np =       0", " ===> UPSTREAM PROBLEM ?", " Increment inconsistent with bounds ?",
                " ===> RESETTING np =       1"},
               {}},
        NpCase{"negative", -2147483647 - 1, 1, 1, {" nb of points np = *******", " ===> RESETTING np =       1"}, {}},
        NpCase{"mode 5", 3, 5, 11, {" INITIALIZING NUMBER OF POINTS TO:      11"}, {"RUNNING POINT PARAMETERS"}},
        NpCase{"mode 3", 3, 3, 42, {}, {"subroutine"}},
        NpCase{"mode 9 (odd)", 3, 9, 3, {}, {"subroutine"}}),
    [](const auto& info) { return case_name(info.param.what); });

TEST_F(CurvesTest, NumberOfPointsMenuInModes4And6) {
    // Mode 4: the initialisation line, then the menu; 1500 is refused at the
    // prompt and 7 taken.
    answers("10\n1500\n7\n99\n");
    int32_t np = 0;
    scptnp(np, 4);
    EXPECT_EQ(np, 7);
    EXPECT_TRUE(printed(" INITIALIZING NUMBER OF POINTS TO:      11\n"));
    EXPECT_TRUE(printed(" nb of points ..................10      11\n"));
    EXPECT_TRUE(printed(" nb of segments ..................      10\n"));
    EXPECT_TRUE(printed(" max nb of points ................    1000\n"));
    EXPECT_TRUE(printed("RUNNING POINT PARAMETERS:                  \n"));
    EXPECT_TRUE(printed("outside"));
    // Mode 6 shows the menu and accepts one point silently.
    out.clear();
    answers("10\n1\n99\n");
    scptnp(np, 6);
    EXPECT_EQ(ptblk.np, 1);
    EXPECT_FALSE(printed("ONE POINT"));
}

TEST_F(CurvesTest, ValueSetUpsByMode) {
    float a = 5.0f, b = 6.0f, d = 7.0f;
    scptif(a, b, 5);
    scptd(d, 5);
    EXPECT_EQ(a, 0.0f);
    EXPECT_EQ(b, 1.0f);
    EXPECT_EQ(d, 0.1f);
    a = 2.0f, b = -3.0f, d = -0.5f;
    scptif(a, b, 1);
    scptd(d, 1);
    EXPECT_EQ(ptblk.pti, 2.0f);
    EXPECT_EQ(ptblk.ptf, -3.0f);
    EXPECT_EQ(ptblk.ptd, -0.5f);
    a = b = d = 0.0f;
    scptif(a, b, 3);
    scptd(d, 3);
    EXPECT_EQ(a, 2.0f);
    EXPECT_EQ(b, -3.0f);
    EXPECT_EQ(d, -0.5f);
    EXPECT_TRUE(out.empty()) << out;

    // The menus: initial value 10, final value 11, increment 10.
    answers("10\n1.5\n11\n\n99\n10\n0.25\n99\n");
    scptif(a, b, 2);
    scptd(d, 0);
    EXPECT_EQ(ptblk.pti, 1.5f);
    EXPECT_EQ(ptblk.ptf, -3.0f);
    EXPECT_EQ(ptblk.ptd, 0.25f);
    EXPECT_TRUE(printed(" initial value .................10    2.000\n"));
    EXPECT_TRUE(printed(" final   value .................11   -3.000\n"));
    EXPECT_TRUE(printed(" increment .....................10   -0.500\n"));
}

TEST_F(CurvesTest, NameKeepsFiveCharacters) {
    scptnam("Point.parameter", 1);
    EXPECT_EQ(ptblk.ptname.view(), "Point");
    console::Text<15> name("something else");
    scptnam(name, 3);
    EXPECT_EQ(name.view(), "Point          ");
    // Mode 5 gives the default cut to the caller's length.
    console::Text<3> short_name;
    scptnam(short_name, 5);
    EXPECT_EQ(short_name.view(), "Poi");
    EXPECT_EQ(ptblk.ptname.view(), "Poi  ");
    // The menu: a new name typed at command 10.
    answers("10\nAngle (radians)\n99\n");
    scptnam(name, 2);
    EXPECT_EQ(name.view(), "Angle (radians)");
    EXPECT_EQ(ptblk.ptname.view(), "Angle");
    EXPECT_TRUE(printed(" name ..........................10 Poi            \n"));
}

struct EndCase {
    const char* what;
    float pti, ptf, ptd;
    int32_t np;
    int32_t type;
    int32_t expected_np;
    float expected_ptd;
    std::vector<std::string> printed;
    std::vector<std::string> absent;
};

class Completion : public CurvesTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(Completion, ByCalculationType) {
    const EndCase& c = GetParam();
    ptblk.pti = c.pti;
    ptblk.ptf = c.ptf;
    ptblk.ptd = c.ptd;
    ptblk.np = c.np;
    scptend(c.type, 1);
    EXPECT_EQ(ptblk.np, c.expected_np);
    EXPECT_EQ(ptblk.ptd, c.expected_ptd);
    EXPECT_EQ(ptblk.rnp, static_cast<float>(c.expected_np));
    EXPECT_EQ(ptblk.rnseg, static_cast<float>(c.expected_np - 1));
    for (const auto& line : c.printed) EXPECT_TRUE(printed(line + "\n")) << line << "\n" << out;
    for (const auto& text : c.absent) EXPECT_FALSE(printed(text)) << text << "\n" << out;
}

const std::string kEndWarn = box_line('/', "scptend");

INSTANTIATE_TEST_SUITE_P(
    Cases, Completion,
    ::testing::Values(
        EndCase{"type 1, 11 points", 0.0f, 1.0f, 9.0f, 11, 1, 11, 0.1f, {}, {"subroutine"}},
        EndCase{"type 0, downward", 1.0f, 0.0f, 9.0f, 5, 0, 5, -0.25f, {}, {"subroutine"}},
        EndCase{"type 1, one point", 0.5f, 1.0f, 9.0f, 1, 1, 1, 0.0f, {}, {"subroutine"}},
        EndCase{"type 1, equal bounds", 2.0f, 2.0f, 9.0f, 5, 1, 5, 0.0f, {}, {"subroutine"}},
        EndCase{"type 2, exact", 0.0f, 1.0f, 0.1f, 3, 2, 11, 0.1f, {}, {"subroutine"}},
        EndCase{"type 2, large remainder",
                0.0f,
                1.0f,
                0.3f,
                3,
                2,
                4,
                0.333333343f,
                {kEndWarn, " Calculation type =      2", " np computed from td with:", " mp  =   1000", " np  =      4",
                 " remainder/ptd =    0.333", " ==> large remainder", " RECOMPUTED VALUE:", " ptd =    0.333"},
                {"not reached"}},
        EndCase{"type 3, large remainder",
                0.0f,
                1.0f,
                0.3f,
                3,
                3,
                4,
                0.3f,
                {kEndWarn, " ==> large remainder", " ==> final point is not reached"},
                {"RECOMPUTED"}},
        EndCase{"type 2, small remainder recomputed silently", 0.0f, 1.0f, 0.09999f, 3, 2, 11, 0.1f, {}, {"subroutine"}},
        EndCase{"type 3, small remainder kept silently", 0.0f, 1.0f, 0.09999f, 3, 3, 11, 0.09999f, {}, {"subroutine"}},
        // The rounding of the count puts the last point just past ptf:
        // type 2 still ends on ptf, type 3 keeps its increment.
        EndCase{"type 2, just past recomputed silently", 0.0f, 1.0f, 0.33344448f, 3, 2, 4, 0.333333343f, {},
                {"subroutine"}},
        EndCase{"type 3, just past kept silently", 0.0f, 1.0f, 0.33344448f, 3, 3, 4, 0.33344448f, {}, {"subroutine"}},
        EndCase{"type 2, capped at the buffer",
                0.0f,
                1.0f,
                0.0001f,
                3,
                2,
                1000,
                0.001001001f,
                {" nb of points =   10001 > curve buffer size =    1000", " ===> WILL NOT PLOT ALL THE DATA",
                 " remainder/ptd = 9001.000", " RECOMPUTED VALUE:"},
                {}},
        EndCase{"type 2, equal bounds", 0.5f, 0.5f, 0.1f, 3, 2, 1, 0.1f, {" ===> WILL PLOT ONLY ONE POINT"}, {"remainder"}},
        // A quotient beyond the integer range saturates and is capped.
        EndCase{"type 3, huge interval",
                0.0f,
                1e30f,
                1.0f,
                3,
                3,
                1000,
                1.0f,
                {" nb of points = ******* > curve buffer size =    1000", " ===> WILL NOT PLOT ALL THE DATA",
                 " ==> final point is not reached"},
                {}},
        // Infinite equal bounds give no quotient: refused as no point.
        EndCase{"type 2, infinite bounds",
                kInf,
                kInf,
                1.0f,
                3,
                2,
                1,
                1.0f,
                {" nb of points np =       0", " ===> UPSTREAM PROBLEM ?"},
                {"remainder"}},
        EndCase{"type 7",
                0.0f,
                1.0f,
                9.0f,
                11,
                7,
                11,
                0.1f,
                {kEndWarn, " Calculation type =      7", " ==> Unknown", " ==> RESETTING TYPE TO USE NP",
                 " Calculation type =      1"},
                {}},
        EndCase{"type 104", 0.0f, 1.0f, 9.0f, 11, 104, 11, 0.1f, {" Calculation type =      4", " ==> Unknown"}, {}},
        EndCase{"type -1", 0.0f, 1.0f, 9.0f, 11, -1, 11, 0.1f, {" Calculation type =     -1", " ==> Unknown"}, {}}),
    [](const auto& info) { return case_name(info.param.what); });

TEST_F(CurvesTest, DescriptionTexts) {
    scptnam("Angle (radians)", 1);
    int32_t np = 11;
    scptnp(np, 1);
    float a = 0.0f, b = 1.0f;
    scptif(a, b, 1);
    scptend(1, 1);
    const std::string text = " init =  0.000000 final =  1.000000 inc =  0.100000";
    ASSERT_EQ(text.size(), 51u);
    EXPECT_EQ(ptblk.pttext.view(), text);
    EXPECT_EQ(ptblk.ptinfo.view(), "Angle" + text);

    // Type 101 completes but keeps both texts.
    np = 3;
    scptnp(np, 1);
    b = 4.0e6f;
    scptif(a, b, 1);
    scptend(101, 1);
    EXPECT_EQ(ptblk.ptd, 2.0e6f);
    EXPECT_EQ(ptblk.pttext.view(), text);

    // Large, small and negative values: F9.d narrowing, then E9.2.
    ptblk.ptname = "";
    scptend(1, 1);
    EXPECT_EQ(ptblk.pttext.view(), " init =  0.000000 final =  0.40E+07 inc =  0.20E+07");
    EXPECT_EQ(ptblk.ptinfo.view(), "  init =  0.000000 final =  0.40E+07 inc =  0.20E+07    ");
    a = -12.5f, b = 0.000001f;
    scptif(a, b, 1);
    scptend(1, 1);
    EXPECT_EQ(ptblk.pttext.view(), " init = -12.50000 final =  0.10E-05 inc =  6.250000");
}

TEST_F(CurvesTest, PointLoopOfTheProtocol) {
    int32_t np = 11;
    scptnp(np, 1);
    float a = 0.0f, b = 1.0f;
    scptif(a, b, 1);
    scptend(1, 1);
    for (ptblk.ip = 1; ptblk.ip <= ptblk.np; ++ptblk.ip) {
        ptblk.pt = ptblk.pti + ptblk.ptd * static_cast<float>(ptblk.ip - 1);
        curves::cc2d.xp[ptblk.ip - 1] = ptblk.pt;
    }
    EXPECT_EQ(curves::cc2d.xp[0], 0.0f);
    EXPECT_NEAR(curves::cc2d.xp[5], 0.5f, 1e-7f);
    EXPECT_NEAR(curves::cc2d.xp[10], 1.0f, 1e-6f);
}

// Values that cannot be completed open the curve parameters menu, again and
// again until they are repaired; the end of the input ends the loop.
TEST_F(CurvesTest, InconsistentLoopAsksUntilRepairedOrInputEnds) {
    struct Bad {
        float pti, ptf, ptd;
    };
    for (const Bad b : {Bad{0.0f, 1.0f, 0.0f}, Bad{1.0f, 0.0f, 0.5f}, Bad{0.0f, 1.0f, -0.5f}}) {
        for (int32_t type : {2, 3}) {
            out.clear();
            ptblk.pti = b.pti, ptblk.ptf = b.ptf, ptblk.ptd = b.ptd;
            answers("99\n");
            EXPECT_THROW(scptend(type, 1), console::EndOfInput);
            EXPECT_EQ(count(" ==> INCONSISTENT LOOP\n"), 2) << out;
            EXPECT_EQ(count("           CURVES PARAMETERS\n"), 2);
        }
    }

    // Repaired through the menu: command 320, increment 0.25.
    out.clear();
    ptblk.pti = 0.0f, ptblk.ptf = 1.0f, ptblk.ptd = 0.0f;
    answers("320\n10\n0.25\n99\n99\n");
    scptend(2, 1);
    EXPECT_EQ(ptblk.np, 5);
    EXPECT_EQ(ptblk.ptd, 0.25f);
    EXPECT_EQ(count(" ==> INCONSISTENT LOOP\n"), 1);

    // No point for type 1: command 300 sets 5 points.
    out.clear();
    ptblk.np = 0;
    answers("300\n10\n5\n99\n99\n");
    scptend(1, 1);
    EXPECT_EQ(ptblk.np, 5);
    EXPECT_EQ(ptblk.ptd, 0.25f);
    EXPECT_TRUE(printed(" Computing increment from np =      0\n ==> NEED TO SET np > 0\n")) << out;
}

TEST_F(CurvesTest, EvenModeOpensTheMenuFirstAndShowsTheCount) {
    ptblk.pti = 0.0f, ptblk.ptf = 1.0f, ptblk.ptd = 0.25f;
    // The curve parameters menu (left at once), then the menu of scptnp
    // for the count from the increment (changed to 3).
    answers("99\n10\n3\n99\n");
    scptend(3, 0);
    EXPECT_EQ(ptblk.np, 3);
    EXPECT_EQ(ptblk.ptd, 0.25f);
    EXPECT_TRUE(printed(" nb of points ..................10       5\n"));
    // 3 points of 0.25 stop short of 1: the remainder 2 warns.
    EXPECT_TRUE(printed(" ==> final point is not reached\n"));
}

// In an even mode the user may raise the count that the increment gives:
// type 2 then spreads the points so that the last lies on ptf, type 3 keeps
// the increment and says that its points run past ptf.
TEST_F(CurvesTest, EvenModeRaisedCountEndsOnFinalValueOrWarns) {
    struct Raised {
        int32_t type;
        int32_t np;
        float expected_ptd;
        std::vector<std::string> printed;
        std::vector<std::string> absent;
    };
    const Raised cases[] = {
        {2, 1000, 0.001001001f,
         {" ==> final point is passed", " RECOMPUTED VALUE:", " ptd =    0.001"}, {"not reached"}},
        {2, 5, 0.25f, {" remainder/ptd =   -0.667", " RECOMPUTED VALUE:", " ptd =    0.250"}, {"not reached"}},
        {3, 1000, 0.3f,
         {" Calculation type =      3", " np  =   1000", " remainder/ptd = -995.667", " ==> final point is passed"},
         {"RECOMPUTED", "large remainder", "not reached"}},
        {3, 5, 0.3f, {" remainder/ptd =   -0.667", " ==> final point is passed"}, {"RECOMPUTED"}},
    };
    for (const Raised& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << ", np " << c.np);
        out.clear();
        ptblk.pti = 0.0f, ptblk.ptf = 1.0f, ptblk.ptd = 0.3f;
        // The curve parameters menu (left at once), then the count of 4 from
        // the increment raised in the menu of scptnp.
        answers("99\n10\n" + std::to_string(c.np) + "\n99\n");
        scptend(c.type, 0);
        EXPECT_TRUE(printed(" nb of points ..................10       4\n")) << out;
        EXPECT_EQ(ptblk.np, c.np);
        EXPECT_EQ(ptblk.ptd, c.expected_ptd);
        const float last = ptblk.pti + ptblk.ptd * static_cast<float>(ptblk.np - 1);
        if (c.type == 2) {
            EXPECT_NEAR(last, 1.0f, 1e-5f);
        }
        for (const auto& line : c.printed) EXPECT_TRUE(printed(line + "\n")) << line << "\n" << out;
        for (const auto& text : c.absent) EXPECT_FALSE(printed(text)) << text << "\n" << out;
    }
}

}  // namespace
}  // namespace curves_test
