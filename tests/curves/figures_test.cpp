// Circles, arcs and arrows drawn through the recording driver. Point counts
// come from tests/curves/reference.py (single precision).
#include <cmath>
#include <limits>
#include <vector>

#include "curves/figures.hpp"
#include "curves_fixture.hpp"
#include "plot/lifecycle.hpp"
#include "plot/setups.hpp"
#include "plot/state.hpp"

namespace curves_test {
namespace {

using plot_test::driver_log;

// Every test in this fixture first runs open_unit_plot after the common set-up, so each figure is
// drawn on an already open plot.
class Figures : public CurvesTest {
protected:
    void SetUp() override {
        CurvesTest::SetUp();
        open_unit_plot();
    }
    // The points of all deline calls, in order.
    static int32_t drawn_points() {
        // Sums the field i of every logged call; test 194 shows that field is the point count of a
        // deline call (36 for a 36-point circle).
        int32_t n = 0;
        for (const auto& c : driver_log) n += c.i;
        return n;
    }
};

// One usacircle call per case: the angles a1 to a2 in radians, the requested count n, and np, the
// number of points expected in the running point record.
struct ArcCase {
    const char* what;
    float a1, a2;
    int32_t n;
    int32_t points;
    const char* box;  // a text of the box printed, or "" for none
};

class ArcCount : public Figures, public ::testing::WithParamInterface<ArcCase> {};

TEST_P(ArcCount, PointsPerTurnInSinglePrecision) {
    const ArcCase& c = GetParam();
    curves::ptblk.pttext = "kept";
    curves::usacircle(1.0f, 2.0f, 3.0f, c.a1, c.a2, c.n);
    EXPECT_EQ(curves::ptblk.np, c.points);
    // A curve split over several deline calls repeats the last point of each call at the start of
    // the next, so the distinct points are the summed counts minus the calls plus one; with a
    // single call this is just its count.
    EXPECT_EQ(drawn_points() - static_cast<int32_t>(driver_log.size()) + 1, c.points);  // chunks share a point
    EXPECT_EQ(driver_log.front().entry, "deline");
    // The first point lies at a1 (a single point too).
    EXPECT_NEAR(driver_log.front().x[0], 1.0f + 3.0f * std::cos(c.a1), 1e-6f);
    EXPECT_NEAR(driver_log.front().y[0], 2.0f + 3.0f * std::sin(c.a1), 1e-6f);
    // An empty box text means the call must print nothing at all.
    if (*c.box) EXPECT_TRUE(printed(c.box)) << out;
    else EXPECT_TRUE(out.empty()) << out;
    EXPECT_EQ(curves::ptblk.pttext, console::Text<51>("kept").view());
}

// 2π and π/2 rounded to float, so the expected counts match a single-precision computation of the
// arc length.
const float kTwoPi = 6.2831855f;
const float kHalfPi = 1.5707964f;
const float kInf = std::numeric_limits<float>::infinity();
const float kNaN = std::numeric_limits<float>::quiet_NaN();

// n counts points for a whole turn: a quarter turn at 36 gives 9 points, the same in either
// direction. A range too short, a count of zero or below, or an end that is infinite or NaN gives
// one point and the UPSTREAM box. A count of 2000 is capped at 1000 points with the WILL NOT PLOT
// box.
INSTANTIATE_TEST_SUITE_P(
    Cases, ArcCount,
    ::testing::Values(ArcCase{"circle36", 0.0f, kTwoPi, 36, 36, ""}, ArcCase{"circle23", 0.0f, kTwoPi, 23, 22, ""},
                      ArcCase{"circle4", 0.0f, kTwoPi, 4, 4, ""},
                      ArcCase{"circle2000", 0.0f, kTwoPi, 2000, 1000, "===> WILL NOT PLOT ALL THE DATA"},
                      ArcCase{"quarter", 0.0f, kHalfPi, 36, 9, ""}, ArcCase{"quarterBack", kHalfPi, 0.0f, 36, 9, ""},
                      ArcCase{"short", 0.0f, 0.1f, 36, 1, "===> UPSTREAM PROBLEM ?"},
                      ArcCase{"noTurn", 0.0f, kTwoPi, 0, 1, "===> UPSTREAM PROBLEM ?"},
                      ArcCase{"negativeCount", 0.0f, kTwoPi, -5, 1, "===> UPSTREAM PROBLEM ?"},
                      ArcCase{"twoPoints", 0.0f, kTwoPi, 2, 2, ""},
                      // An angle without end gives no count of points: refused
                      // like a NaN one, one point at a1.
                      ArcCase{"infiniteEnd", 0.0f, kInf, 36, 1, "===> UPSTREAM PROBLEM ?"},
                      ArcCase{"minusInfiniteEnd", 0.5f, -kInf, 36, 1, "===> UPSTREAM PROBLEM ?"},
                      ArcCase{"nanEnd", 0.0f, kNaN, 36, 1, "===> UPSTREAM PROBLEM ?"}),
    [](const auto& info) { return case_name(info.param.what); });

TEST_F(Figures, CircleOf36PointsClosesOnItsFirstPoint) {
    curves::uscircle(0.0f, 0.0f, 1.0f, 36);
    ASSERT_EQ(driver_log.size(), 1u);
    const auto& c = driver_log[0];
    ASSERT_EQ(c.i, 36);
    // 36 points on a closed circle span 35 intervals, so the step is 2π/35 and point 35 lands back
    // on point 0.
    const double step = 2.0 * M_PI / 35.0;
    for (int k = 0; k < 36; ++k) {
        EXPECT_NEAR(c.x[k], std::cos(step * k), 2e-6) << k;
        EXPECT_NEAR(c.y[k], std::sin(step * k), 2e-6) << k;
    }
    EXPECT_NEAR(c.x[35], c.x[0], 2e-6);
    EXPECT_NEAR(c.y[35], c.y[0], 2e-6);
    // The buffer and the running point hold the curve.
    EXPECT_EQ(curves::cc2d.xp[0], 1.0f);
    EXPECT_EQ(curves::ptblk.pti, 0.0f);
    EXPECT_EQ(curves::ptblk.ptf, kTwoPi);
    // ip is 37 after the 36 points of the curve.
    EXPECT_EQ(curves::ptblk.ip, 37);
}

TEST_F(Figures, ArcBackwardsRunsClockwiseThroughTheSamePoints) {
    curves::usacircle(0.0f, 0.0f, 2.0f, 0.0f, kHalfPi, 36);
    const auto forward = driver_log.back();
    curves::usacircle(0.0f, 0.0f, 2.0f, kHalfPi, 0.0f, 36);
    const auto backward = driver_log.back();
    ASSERT_EQ(forward.i, 9);
    ASSERT_EQ(backward.i, 9);
    for (int k = 0; k < 9; ++k) {
        // The backward arc visits the forward points in reverse: point k of one is point 8 - k of
        // the other.
        EXPECT_NEAR(backward.x[k], forward.x[8 - k], 2e-6) << k;
        EXPECT_NEAR(backward.y[k], forward.y[8 - k], 2e-6) << k;
        // Nine points over a quarter turn make eight steps of (π/2)/8 = π/16.
        EXPECT_NEAR(forward.x[k], 2.0 * std::cos(M_PI / 16.0 * k), 4e-6) << k;
    }
    EXPECT_NEAR(forward.x[8], 0.0f, 1e-6f);
    EXPECT_NEAR(forward.y[8], 2.0f, 1e-6f);
}

TEST_F(Figures, ArrowsShaftAndOpenHead) {
    const float x1[] = {0.0f, 1.0f}, y1[] = {0.0f, 1.0f}, x2[] = {10.0f, 1.0f}, y2[] = {0.0f, 6.0f};
    curves::usarrow1(x1, y1, x2, y2, 2);
    ASSERT_EQ(driver_log.size(), 4u);
    struct Line {
        std::vector<float> x, y;
    };
    // Each arrow takes two deline calls: a shaft from the tail to M, 0.6 of the length along, then
    // a four-point triangle that starts and ends on the same base corner. The half-width is 0.15
    // of the length: for length 10, M = (6, 0) and the half-width is 1.5.
    const Line expected[] = {
        {{0.0f, 6.0f}, {0.0f, 0.0f}},
        {{6.0f, 6.0f, 10.0f, 6.0f}, {1.5f, -1.5f, 0.0f, 1.5f}},
        // Tail (1, 1), tip (1, 6): M = (1, 4), half-width 0.75 to the left.
        {{1.0f, 1.0f}, {1.0f, 4.0f}},
        {{0.25f, 1.75f, 1.0f, 0.25f}, {4.0f, 4.0f, 6.0f, 4.0f}},
    };
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(driver_log[k].entry, "deline");
        EXPECT_EQ(driver_log[k].x, expected[k].x) << k;
        EXPECT_EQ(driver_log[k].y, expected[k].y) << k;
    }
    // The log is cleared first, so the emptiness below comes from the zero-count call alone.
    driver_log.clear();
    curves::usarrow1(x1, y1, x2, y2, 0);
    EXPECT_TRUE(driver_log.empty());
}

}  // namespace
}  // namespace curves_test
