/*
 * Tests the range checks: cinvin and cinmax for integers, crevin2 for reals, and locate2dbox for
 * points around a box. In crevin2 a gravity decides between reset, stop and advice, and
 * locate2dbox codes each point's place. A passing check writes nothing and leaves ierr at 0. A
 * failing check writes a box and sets ierr or throws RunStop, so the answers given to capture must
 * cover its questions and pauses.
 */
#include "console/checks.hpp"

#include <cmath>

#include "console/stop.hpp"
#include "console_fixture.hpp"

using namespace console;

namespace {

class Checks : public ConsoleTest {};

// Bounds are inclusive: 5 and 10 pass for [5, 10], and an ierr that starts at 9 is reset to 0.
TEST_F(Checks, IntegerChecks) {
    int32_t ierr = 9;
    cinvin(5, 5, 10, "caller", "k", ierr);
    EXPECT_EQ(ierr, 0);
    cinvin(10, 5, 10, "caller", "k", ierr);
    EXPECT_EQ(ierr, 0);
    cinmax(10, 10, "caller", "k", ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(out, "");
    capture("n\n\n");
    cinvin(4, 5, 10, "caller", " k ", ierr);
    EXPECT_EQ(ierr, 1);
    // The name is written as given, blanks included, and each number is right-aligned in 13
    // columns.
    EXPECT_TRUE(has_line(" k =            4"));
    EXPECT_TRUE(has_line(" outside [            5 ,           10 ]"));
    EXPECT_TRUE(has_line(" subroutine: caller"));
    capture("n\n\n");
    cinmax(11, 10, "caller", "k", ierr);
    EXPECT_TRUE(has_line(" k =           11 > max =           10"));
}

TEST_F(Checks, RealCheckByGravity) {
    capture("\n");
    float v = 120.0f;
    int32_t ierr = 0;
    // Gravity 0 resets the value to the bound it passed (here 120 becomes 100) and titles the
    // warning box crevin, not the caller.
    crevin2("red", v, 0.0f, 100.0f, "scolour", 0, ierr);
    EXPECT_EQ(ierr, 1);
    EXPECT_EQ(v, 100.0f);
    EXPECT_TRUE(has_line(" ///" + std::string(10, ' ') + "subroutine   crevin     " + std::string(10, ' ') + "///"));
    EXPECT_TRUE(has_line(" ==> RESET red =      100.000000"));
    capture("");
    v = 120.0f;
    // Gravity 4 stops before any reset, so v keeps 120.
    EXPECT_THROW(crevin2("red", v, 0.0f, 100.0f, "x", 4, ierr), RunStop);
    EXPECT_EQ(v, 120.0f);
    capture("\n");
    v = -1.0f;
    crevin2("p", v, 5.0f, 1.0f, "x", 1, ierr);  // minimum above maximum: the minimum
    EXPECT_EQ(v, 5.0f);
    capture("n\n\n");
    v = 3.0f;
    // An unknown gravity is reported and replaced by 3, and advice to quit is written.
    crevin2("p", v, 0.0f, 1.0f, "x", 7, ierr);
    EXPECT_TRUE(has_line(" unknown  gravity =            7"));
    EXPECT_TRUE(has_line(" ==> RESET gravity =            3"));
    EXPECT_TRUE(has_line(" UNRECOVERABLE ERROR ==> QUITTING ADVISED"));
    capture("");
    v = std::nanf("");
    // A NaN fails every comparison, so it passes silently with ierr 0.
    crevin2("p", v, 0.0f, 1.0f, "x", 1, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(out, "");
}

TEST_F(Checks, LocationCodes) {
    const float x[] = {5, -1, 11, 11, 11, 5, -1, -1, 0, 10, std::nanf(""), 5};
    const float y[] = {2, 6, 6, 2, -1, -1, -1, 2, 5, 0, 1, std::nanf("")};
    const int32_t want[] = {0, 1, 3, 4, 5, 6, 7, 8, 0, 0, -1, -2};
    int32_t codes[12];
    capture("\n\n");
    // A point inside or on an edge gets 0, as (0, 5) and (10, 0) show. Outside, the codes are 1
    // for left-above, 3 right-above, 4 right, 5 right-below, 6 below, 7 left-below and 8 left. A
    // NaN x gives -1 and a NaN y gives -2.
    locate2dbox(codes, 0, 10, 0, 5, x, y, 12);
    for (int k = 0; k < 12; ++k) EXPECT_EQ(codes[k], want[k]) << k;
    EXPECT_TRUE(has_line(" X RANGE TEST FAILED FOR:"));
    EXPECT_TRUE(has_line(" Y RANGE TEST FAILED FOR:"));
    EXPECT_TRUE(has_line(" => SET LOCATION =  -2"));
}

}  // namespace
