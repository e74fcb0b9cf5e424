// Principal stress axes, regime and SHmax direction, and the console table.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "console/units.hpp"
#include "geometry/angles.hpp"
#include "seismo/stress.hpp"
#include "seismo/stress_fixture.hpp"

namespace {

using geometry::deg;
using geometry::rad;
using seismotest::SeismoTest;

// Adds nothing to SeismoTest, so each test starts with the console captured in out, an empty
// keyboard and the angle constants filled.
class StressAxes : public SeismoTest {};

// An expected axis: azimuth and plunge in degrees to 0.1 degree; a vertical
// axis (plunge +90 or -90) has no azimuth to compare.
struct Axis {
    // Plunge keeps its sign: the rake 180 case expects S2 at -90, pointing up.
    double az, pl;
};

TEST_F(StressAxes, PrincipalAxesOfWorkedMechanisms) {
    struct Case {
        float strike, dip, rake, phi;
        Axis s[3];
    };
    // The last case is the first with a friction angle of 30. S1 and S3 both turn by 15 degrees,
    // half that angle: S1 goes from 0 to -15 and S3 from 90 to 75.
    const Case cases[] = {
        {0, 45, 90, 0, {{-90, 0}, {0, 0}, {0, 90}}},                      // reverse fault, S3 vertical
        {0, 90, 0, 0, {{-45, 0}, {0, 90}, {-135, 0}}},                    // vertical strike-slip plane
        {0, 90, 180, 0, {{-135, 0}, {0, -90}, {-45, 0}}},                 // S2 points upward
        {30, 60, 45, 0, {{-29.9, -4.6}, {56.6, 37.8}, {-114.1, 51.9}}},   // oblique
        {120, 30, -120, 0, {{-86.6, 66.7}, {-33.4, -14.5}, {51.8, 17.8}}},
        {0, 45, 90, 30, {{-90, -15}, {0, 0}, {-90, 75}}},                 // friction angle 30
    };
    for (const Case& c : cases) {
        float az[3], pl[3];
        // fsadr2steff takes strike, dip, rake and friction angle in radians and writes the three
        // axes, S1 to S3, into az and pl, also in radians.
        seismo::fsadr2steff(az, pl, rad(c.strike), rad(c.dip), rad(c.rake), rad(c.phi));
        for (int k = 0; k < 3; ++k) {
            SCOPED_TRACE(testing::Message() << c.strike << "/" << c.dip << "/" << c.rake << " phi " << c.phi
                                            << " axis S" << k + 1);
            // The azimuth must lie in (-pi, pi], so an axis due south should come out as +180 and
            // never as -180.
            EXPECT_GT(az[k], -geometry::angles.pi());
            EXPECT_LE(az[k], geometry::angles.pi());
            // The expected plunges are literals, so this exact test picks out the vertical axes,
            // whether they point down (+90) or up (-90).
            if (std::fabs(c.s[k].pl) == 90.0) {
                // Single precision leaves a vertical axis a few hundredths
                // of a degree off, but on the right side.
                EXPECT_NEAR(deg(pl[k]), c.s[k].pl, 0.05);
            } else {
                // The 0.06 tolerance covers the rounding of the expected values to 0.1 degree (at
                // most 0.05) plus single precision.
                EXPECT_NEAR(deg(az[k]), c.s[k].az, 0.06);
                EXPECT_NEAR(deg(pl[k]), c.s[k].pl, 0.06);
            }
        }
    }
}

// Axes handed straight to siap2sv2 (degrees), with the expected regime.
TEST_F(StressAxes, RegimeAndShmaxByWhichAxisIsHorizontal) {
    struct Case {
        const char* what;
        float az1, pl1, az2, pl2, az3, pl3;
        // isv is the number of the most vertical axis, whatever the sign of its plunge. Reverse
        // gives 3 and strike-slip gives 2; on a tie, as with 45 and -45, the lower number wins.
        int32_t isv;
        // The expected SHmax comes from the most horizontal axis: S1 gives its own azimuth and S3
        // gives its azimuth plus 90. S2 gives its own azimuth when S1 is vertical and its azimuth
        // plus 90 when S3 is vertical. The result is taken modulo 180: in the fifth case S3 at 170
        // gives 260, which becomes 80.
        double shmax;
    };
    const Case cases[] = {
        {"reverse: S1 west", -90, 0, 0, 0, 0, 90, 3, 90},
        {"strike-slip: S1 at -45", -45, 0, 0, 90, -135, 0, 2, 135},
        {"S2 horizontal, S3 vertical: S2 + 90, not S1", 20, 30, 100, 0, 280, 60, 3, 10},
        {"S2 horizontal, S1 vertical: S2", 20, 60, 100, 0, 280, 30, 1, 100},
        {"S3 most horizontal: S3 + 90", 0, 60, 90, 25, 170, 5, 1, 80},
        {"tie for the most vertical: S1", 10, 45, 100, -45, 55, 0, 1, 145},
        {"tie for the most horizontal: S1", 10, 10, 100, -10, 0, 80, 3, 10},
        {"upward S3 vertical", 30, 5, 120, 20, 0, -85, 3, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const float az[3] = {rad(c.az1), rad(c.az2), rad(c.az3)};
        const float pl[3] = {rad(c.pl1), rad(c.pl2), rad(c.pl3)};
        float shmax = -1.0f;
        int32_t isv = -1, ivqual = -1;
        // Each datum is passed as an array of one. The threshold 0 is the next to last argument,
        // and the count 1 is the last.
        seismo::siap2sv2(&shmax, &isv, &ivqual, &az[0], &pl[0], &az[1], &pl[1], &az[2], &pl[2], 0.0f, 1);
        EXPECT_EQ(isv, c.isv);
        EXPECT_NEAR(deg(shmax), c.shmax, 1e-3);
        EXPECT_GE(shmax, 0.0f);
        EXPECT_LT(shmax, geometry::angles.pi());
        // With threshold 0, any most-vertical plunge reaches it, so every case is flagged 1.
        EXPECT_EQ(ivqual, 1);
    }
    EXPECT_EQ(out, "");  // no box for valid axes
}

TEST_F(StressAxes, MechanismsGiveTheirRegime) {
    struct Case {
        float strike, dip, rake;
        int32_t isv;
        double shmax;  // degrees, compared modulo 180
    };
    const Case cases[] = {
        {0, 45, 90, 3, 90},    // reverse: S1 to the west
        {0, 45, -90, 1, 0},    // normal fault striking north: along the strike
        {0, 90, 0, 2, 135},    // strike-slip: S1 at -45
        {45, 90, 180, 2, 90},  // the same turned 45 degrees: S1 at -90
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.strike << "/" << c.dip << "/" << c.rake);
        seismo::EventStress s;
        // Unlike fsadr2steff, event_stress takes its angles in degrees; it fills isv and shmax,
        // the latter in radians.
        seismo::event_stress(s, c.strike, c.dip, c.rake, 0.0f);
        EXPECT_EQ(s.isv, c.isv);
        // Compared modulo 180 because this path may give pi, as the upper bound on the next lines
        // allows, where siap2sv2 keeps below pi.
        EXPECT_LT(seismotest::direction_difference(deg(s.shmax), c.shmax), 0.01);
        EXPECT_GE(s.shmax, 0.0f);
        EXPECT_LE(s.shmax, geometry::angles.pi());
    }
}

TEST_F(StressAxes, AzimuthOfPiIsReducedToZero) {
    const float az[3] = {geometry::angles.pi(), 0.5f, 1.0f};
    const float pl[3] = {0.0f, 0.2f, 1.2f};
    float shmax = -1.0f;
    int32_t isv = 0, ivqual = 0;
    // S1 has plunge 0, so it is the most horizontal axis and SHmax takes its azimuth pi; this is
    // expected to wrap to exactly 0.
    seismo::siap2sv2(&shmax, &isv, &ivqual, &az[0], &pl[0], &az[1], &pl[1], &az[2], &pl[2], 0.0f, 1);
    EXPECT_EQ(shmax, 0.0f);
}

TEST_F(StressAxes, QualityFlagAgainstThePlungeThreshold) {
    const float az[3] = {0.1f, 0.2f, 0.3f};
    // The most vertical plunge is 1.0 rad, since |0.1| and |-0.2| are smaller.
    const float pl[3] = {0.1f, 1.0f, -0.2f};  // S2 most vertical, 1.0 rad
    struct Case {
        float threshold;
        int32_t ivqual;
    };
    // The flag is 1 while the threshold is at most 1.0, negative thresholds included. It drops to
    // 0 at the next float above 1.0, so equality counts as passing.
    const Case cases[] = {{0.0f, 1}, {-0.5f, 1}, {1.0f, 1}, {std::nextafter(1.0f, 2.0f), 0}, {rad(91.0f), 0}};
    for (const Case& c : cases) {
        float shmax = 0.0f;
        int32_t isv = 0, ivqual = -1;
        seismo::siap2sv2(&shmax, &isv, &ivqual, &az[0], &pl[0], &az[1], &pl[1], &az[2], &pl[2], c.threshold, 1);
        EXPECT_EQ(ivqual, c.ivqual) << "threshold " << c.threshold;
        // The threshold changes only the flag, never the choice of the vertical axis.
        EXPECT_EQ(isv, 2);
    }
}

TEST_F(StressAxes, ArraysOfSeveralData) {
    // Datum 2 is the reverse case, datum 1 the strike-slip case.
    const float az1[2] = {rad(-45.0f), rad(-90.0f)}, pl1[2] = {0.0f, 0.0f};
    const float az2[2] = {0.0f, 0.0f}, pl2[2] = {rad(90.0f), 0.0f};
    const float az3[2] = {rad(-135.0f), 0.0f}, pl3[2] = {0.0f, rad(90.0f)};
    float shmax[2];
    int32_t isv[2], ivqual[2];
    // All nine inputs are arrays indexed by datum. The threshold just under 90 degrees lets the
    // exactly vertical axes of both data pass.
    seismo::siap2sv2(shmax, isv, ivqual, az1, pl1, az2, pl2, az3, pl3, rad(89.999f), 2);
    EXPECT_EQ(isv[0], 2);
    EXPECT_EQ(isv[1], 3);
    EXPECT_NEAR(deg(shmax[0]), 135.0, 1e-3);
    EXPECT_NEAR(deg(shmax[1]), 90.0, 1e-3);
    EXPECT_EQ(ivqual[0], 1);
    EXPECT_EQ(ivqual[1], 1);
}

TEST_F(StressAxes, PlungeOutOfRangeIsReportedAndTakenAtTheBound) {
    const float az[3] = {0.1f, 0.2f, 0.3f};
    const float pl[3] = {2.0f, 1.0f, 0.0f};
    float shmax = 0.0f;
    int32_t isv = 0, ivqual = 0;
    seismo::siap2sv2(&shmax, &isv, &ivqual, &az[0], &pl[0], &az[1], &pl[1], &az[2], &pl[2], 0.0f, 1);
    EXPECT_EQ(isv, 1);  // the reset plunge pi/2 + 1e-5 is the largest
    // S3, at plunge 0, is the most horizontal axis, so SHmax follows the S3 + 90 rule of the
    // regime cases: 0.3 rad plus a quarter turn.
    EXPECT_NEAR(shmax, 0.3f + geometry::angles.pi2(), 1e-6);
    EXPECT_NE(out.find(" Problem in subroutine: siap2sv"), std::string::npos) << out;
    // The box names the axis (iSi) and the datum counted from 1, each number right-aligned.
    EXPECT_NE(out.find(" Out of range plunge for\n iSi     =          1\n data nb =          1\n"), std::string::npos)
        << out;
    EXPECT_EQ(pl[0], 2.0f);  // the caller's plunge is not changed
}

TEST_F(StressAxes, NotANumberGivesTheOutOfRangeValueBox) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float az[3] = {0.1f, 0.2f, 0.3f};
    const float pl[3] = {nan, nan, nan};
    float shmax = 0.25f;
    int32_t isv = 7, ivqual = 7;
    seismo::siap2sv2(&shmax, &isv, &ivqual, &az[0], &pl[0], &az[1], &pl[1], &az[2], &pl[2], 0.0f, 1);
    // With every plunge NaN, no axis is picked. isv is set to 0, shmax is left unchanged, and
    // ivqual is not checked.
    EXPECT_EQ(isv, 0);
    EXPECT_EQ(shmax, 0.25f);  // the entry keeps what it held
    EXPECT_NE(out.find(" Out of range value\n iShmax  =          0\n iSv     =          0\n data nb =          1\n"),
              std::string::npos)
        << out;
}

TEST_F(StressAxes, TableOfUnqualifiedDataOnTheConsoleAndOnAFile) {
    const float az1[2] = {rad(-90.0f), rad(-45.0f)}, pl1[2] = {0.0f, 0.0f};
    const float az2[2] = {0.0f, 0.0f}, pl2[2] = {0.0f, rad(90.0f)};
    const float az3[2] = {0.0f, rad(-135.0f)}, pl3[2] = {rad(90.0f), 0.0f};
    const float shmax[2] = {rad(90.0f), rad(135.0f)};
    const int32_t isv[2] = {3, 2};
    const int32_t ivqual[2] = {0, 1};
    const std::string dashes = " " + std::string(72, '-');
    const std::string head = " |Data nb|isv|AzShmax|S1_azim|S1_plg|S2_azim|S2_plg|S3_azim|S3_plg|vqual|";
    const std::string row = " |      1| 3 |   90.0|  -90.0|   0.0|    0.0|   0.0|    0.0|  90.0|  0  |";
    // Unit 6 gets a dashed frame around the header, then one row only for each datum with ivqual
    // 0. Here that is datum 1; angles are in degrees with one decimal.
    seismo::writepbsv2(shmax, isv, ivqual, az1, pl1, az2, pl2, az3, pl3, 2, 6);
    EXPECT_EQ(out, dashes + "\n" + head + "\n" + dashes + "\n" + row + "\n");
    EXPECT_EQ(head.size(), 73u);
    EXPECT_EQ(row.size(), 73u);

    out.clear();
    // Offsetting every pointer by one passes datum 2 alone, with a count of 1.
    seismo::writepbsv2(shmax + 1, isv + 1, ivqual + 1, az1 + 1, pl1 + 1, az2 + 1, pl2 + 1, az3 + 1, pl3 + 1, 1, 6);
    EXPECT_EQ(out, dashes + "\n" + head + "\n" + dashes + "\n");  // a qualified datum: no row

    std::string file;
    console::attach_output_string(22, &file);
    // On a unit other than 6 the same table has no dash lines, and tabs stand in for the bars.
    seismo::writepbsv2(shmax, isv, ivqual, az1, pl1, az2, pl2, az3, pl3, 2, 22);
    std::string tab_head = head, tab_row = row;
    for (char& ch : tab_head)
        if (ch == '|') ch = '\t';
    for (char& ch : tab_row)
        if (ch == '|') ch = '\t';
    EXPECT_EQ(file, tab_head + "\n" + tab_row + "\n");
}

}  // namespace
