// Nodal planes as half great circles and axes as symbols, lines or arrows,
// as the driver receives them, against hand values and an independent
// computation of the nets on real events; the two set-ups.
#include <cmath>
#include <string>
#include <vector>

#include "curves/running_point.hpp"
#include "plot/setters.hpp"
#include "seismo/stereo_draw.hpp"
#include "seismo_fixture.hpp"

namespace seismo_test {
namespace {

using plot_test::DriverCall;
using plot_test::driver_log;
using seismo::dspaxfapn2;
using seismo::dspgcfadn;

constexpr double kPi = 3.14159265358979323846;

class Draw : public StereoTest {
protected:
    void SetUp() override {
        StereoTest::SetUp();
        seismo::dspgc = {};
        seismo::dspax = {};
        open_plot(4);
    }

    // The polyline of one plane, in user units.
    void plane(float strike, float dip, std::vector<float>& x, std::vector<float>& y) {
        driver_log.clear();
        dspgcfadn(&strike, &dip, 1);
        x.clear();
        y.clear();
        for (const auto& c : driver_log) {
            ASSERT_EQ(c.entry, "deline");
            for (int k = 0; k < c.i; ++k) {
                x.push_back(user(c.x[k]));
                y.push_back(user(c.y[k]));
            }
        }
    }

    // The centre of the box around the single figure drawn.
    static void centre(const DriverCall& c, double& x, double& y) {
        double x0 = 1e30, x1 = -1e30, y0 = 1e30, y1 = -1e30;
        for (int k = 0; k < c.i; ++k) {
            x0 = std::fmin(x0, user(c.x[k]));
            x1 = std::fmax(x1, user(c.x[k]));
            y0 = std::fmin(y0, user(c.y[k]));
            y1 = std::fmax(y1, user(c.y[k]));
        }
        x = (x0 + x1) / 2;
        y = (y0 + y1) / 2;
    }
};

// Distance from a point to a polyline.
double distance_to(const std::vector<float>& x, const std::vector<float>& y, double px, double py) {
    double best = 1e30;
    for (std::size_t k = 0; k + 1 < x.size(); ++k) {
        const double dx = x[k + 1] - x[k], dy = y[k + 1] - y[k];
        const double len2 = dx * dx + dy * dy;
        double t = len2 > 0 ? ((px - x[k]) * dx + (py - y[k]) * dy) / len2 : 0.0;
        t = std::fmin(1.0, std::fmax(0.0, t));
        best = std::fmin(best, std::hypot(px - (x[k] + t * dx), py - (y[k] + t * dy)));
    }
    return best;
}

TEST_F(Draw, HalfGreatCirclesOfSpecialPlanes) {
    int32_t np = 40;
    seismo::sdspgc(np, 1);
    std::vector<float> x, y;

    // Dip 0: along the frame circle from the strike direction (azimuth 30)
    // to the opposite one.
    plane(static_cast<float>(kPi / 6), 0.0f, x, y);
    ASSERT_EQ(x.size(), 40u);
    for (std::size_t k = 0; k < x.size(); ++k) EXPECT_NEAR(std::hypot(x[k], y[k]), 1.0, 2e-6);
    EXPECT_NEAR(x.front(), 0.5, 2e-6);  // (sin 30, cos 30)
    EXPECT_NEAR(y.front(), std::sqrt(3.0) / 2, 2e-6);
    EXPECT_NEAR(x.back(), -0.5, 2e-6);
    EXPECT_NEAR(y.back(), -std::sqrt(3.0) / 2, 2e-6);

    // Dip 90 with strike 0: the north-south diameter.
    plane(0.0f, static_cast<float>(kPi / 2), x, y);
    for (std::size_t k = 0; k < x.size(); ++k) EXPECT_NEAR(x[k], 0.0, 2e-6);
    EXPECT_NEAR(y.front(), 1.0, 2e-6);
    EXPECT_NEAR(y.back(), -1.0, 2e-6);

    // 41 points: the 21st of strike 0, dip 45 is its steepest point,
    // azimuth 90 and plunge 45 (Schmidt radius sqrt 2 sin 22.5).
    np = 41;
    seismo::sdspgc(np, 1);
    plane(0.0f, static_cast<float>(kPi / 4), x, y);
    ASSERT_EQ(x.size(), 41u);
    EXPECT_NEAR(x[20], std::sqrt(2.0) * std::sin(kPi / 8), 2e-6);
    EXPECT_NEAR(y[20], 0.0, 2e-6);
    // The running point is left as its loop over the base half circle left
    // it: the index one past the last point, the value at pi.
    EXPECT_EQ(curves::ptblk.ip, 42);
    EXPECT_NEAR(curves::ptblk.pt, kPi, 1e-6);
}

// Nodal planes of real events against points of the nets computed apart.
struct NetPoint {
    int32_t type;
    double strike, dip;  // degrees
    double x, y;
};
const NetPoint kNetPoints[] = {
#include "nodal_plane_points.inc"
};

TEST_F(Draw, RealNodalPlanesPassThroughTheNetPoints) {
    int32_t np = 40;
    seismo::sdspgc(np, 1);
    std::vector<float> x, y;
    for (const auto& p : kNetPoints) {
        use_projection(p.type);
        plane(geometry::rad(static_cast<float>(p.strike)), geometry::rad(static_cast<float>(p.dip)), x, y);
        // Chords of 40 points stay within 1e-3 of the true curve.
        EXPECT_LT(distance_to(x, y, p.x, p.y), 1.5e-3)
            << "type " << p.type << " strike " << p.strike << " dip " << p.dip << " point " << p.x << ", " << p.y;
    }
}

// The largest distance from a point of one polyline to the nearest point of
// the other, both ways: zero when they hold the same points in any order.
double point_set_gap(const std::vector<float>& xa, const std::vector<float>& ya, const std::vector<float>& xb,
                     const std::vector<float>& yb) {
    auto one_way = [](const std::vector<float>& x0, const std::vector<float>& y0, const std::vector<float>& x1,
                      const std::vector<float>& y1) {
        double worst = 0;
        for (std::size_t i = 0; i < x0.size(); ++i) {
            double best = 1e30;
            for (std::size_t k = 0; k < x1.size(); ++k) best = std::fmin(best, std::hypot(x0[i] - x1[k], y0[i] - y1[k]));
            worst = std::fmax(worst, best);
        }
        return worst;
    };
    return std::fmax(one_way(xa, ya, xb, yb), one_way(xb, yb, xa, ya));
}

TEST_F(Draw, DipsOutsideZeroToNinetyDrawTheLowerHalfOfTheSamePlane) {
    // Dips read from a damaged catalogue, with the same plane given by a dip
    // in [0, 90] worked out by hand: d and d + 180 are the same plane, and
    // (s, -d) is (s + 180, d).
    struct DipCase {
        float dip;                    // degrees, strike 30
        float strike_hand, dip_hand;  // the same plane, dip in [0, 90]
    };
    const DipCase cases[] = {
        {-90.0f, 210.0f, 90.0f},
        {120.0f, 210.0f, 60.0f},  // 120 - 180 = -60
        {270.0f, 210.0f, 90.0f},  // 270 - 360 = -90
        {999.0f, 210.0f, 81.0f},  // 999 - 1080 = -81
        {-30.0f, 210.0f, 30.0f},
        {200.0f, 30.0f, 20.0f},   // 200 - 180
        {0.0f, 30.0f, 0.0f},
        {90.0f, 30.0f, 90.0f},
    };
    int32_t np = 40;
    seismo::sdspgc(np, 1);
    std::vector<float> x, y, xh, yh;
    for (int32_t type : {4, 1}) {  // Schmidt and Wulff nets
        use_projection(type);
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << "type " << type << " dip " << c.dip);
            plane(geometry::rad(30.0f), geometry::rad(c.dip), x, y);
            ASSERT_EQ(x.size(), 40u);
            double radius = 0;
            for (std::size_t k = 0; k < x.size(); ++k) radius = std::fmax(radius, std::hypot(x[k], y[k]));
            EXPECT_LE(radius, 1.0 + 2e-6);
            plane(geometry::rad(c.strike_hand), geometry::rad(c.dip_hand), xh, yh);
            EXPECT_LT(point_set_gap(x, y, xh, yh), 2e-5);
        }
    }
    // A dip of 90 degrees keeps its strike: strike 30 runs from azimuth 30
    // to 210, not the other way.
    use_projection(4);
    plane(geometry::rad(30.0f), geometry::rad(90.0f), x, y);
    EXPECT_NEAR(x.front(), 0.5, 2e-6);
    EXPECT_NEAR(x.back(), -0.5, 2e-6);
}

TEST_F(Draw, AxisSymbols) {
    int32_t standard = 1, alternate = -1;  // circle, filled circle
    seismo::sdspaxsymb(standard, alternate, 1);
    int32_t type = 9;
    float size = 0.7f;
    plot::ssymboltype(type, 1);
    plot::ssymbolsize(size, 1);

    struct AxisCase {
        float az, pl;
        std::string entry;  // outline (standard) or filled (alternate)
        double x, y;        // where it lands (retrograde Schmidt)
    };
    const double r30 = std::sqrt(2.0) * std::sin(kPi / 6);
    const double r03 = std::sqrt(2.0) * std::sin((kPi / 2 - 0.3) / 2);
    const AxisCase cases[] = {
        {0.0f, 0.0f, "deline", 0.0, 1.0},  // plunge exactly 0: standard
        {static_cast<float>(kPi / 2), static_cast<float>(kPi / 6), "deline", r30, 0.0},
        // Upward: alternate symbol at the opposite direction, azimuth 1 + pi, plunge 0.3.
        {1.0f, -0.3f, "depolygon", r03 * std::sin(1.0 + kPi), r03 * std::cos(1.0 + kPi)},
    };
    for (const auto& c : cases) {
        driver_log.clear();
        dspaxfapn2(&c.az, &c.pl, 1);
        ASSERT_EQ(driver_log.size(), 1u) << c.az;
        EXPECT_EQ(driver_log[0].entry, c.entry);
        double x = 0, y = 0;
        centre(driver_log[0], x, y);
        // The circle symbol is a 19-sided polygon: its box is off centre by
        // at most 0.0024 cm at this size.
        EXPECT_NEAR(x, c.x, 3e-3) << c.az;
        EXPECT_NEAR(y, c.y, 3e-3) << c.az;
    }
    EXPECT_EQ(plot::plt2.isymboltype, 9);
    EXPECT_EQ(plot::plt2.symbolsize, 0.7f);
}

TEST_F(Draw, AxisLinesAndArrows) {
    int32_t standard = 100, alternate = 0;
    seismo::sdspaxsymb(standard, alternate, 1);
    const float az[] = {0.0f, 2.0f, 0.5f};
    const float pl[] = {0.0f, static_cast<float>(kPi / 2), -0.2f};
    dspaxfapn2(az, pl, 3);
    ASSERT_EQ(driver_log.size(), 3u);
    // Horizontal axis: a segment from radius 1.0 to 1.2 toward north.
    EXPECT_EQ(driver_log[0].entry, "deline");
    EXPECT_NEAR(user(driver_log[0].x[0]), 0.0, 1e-6);
    EXPECT_NEAR(user(driver_log[0].y[0]), 1.0, 1e-6);
    EXPECT_NEAR(user(driver_log[0].y[1]), 1.2, 1e-6);
    // Vertical axis: the small type 6 mark (0.08 user units) at the centre.
    double x = 9, y = 9;
    centre(driver_log[1], x, y);
    EXPECT_NEAR(x, 0.0, 0.01);
    EXPECT_NEAR(y, 0.0, 0.01);
    // Upward axis: from the opposite point, 0.2 toward the centre.
    const auto& in = driver_log[2];
    const double r1 = std::hypot(user(in.x[0]), user(in.y[0])), r2 = std::hypot(user(in.x[1]), user(in.y[1]));
    EXPECT_NEAR(r1 - r2, 0.2, 1e-5);
    EXPECT_NEAR(std::atan2(user(in.x[0]), user(in.y[0])), 0.5 - kPi, 1e-5);

    // 101: an arrow (shaft and head) from the axis outward; other types
    // of 100 or more draw nothing.
    driver_log.clear();
    standard = 101;
    seismo::sdspaxsymb(standard, alternate, 1);
    dspaxfapn2(az, pl, 1);
    ASSERT_FALSE(driver_log.empty());
    float ymax = -1;
    for (const auto& c : driver_log)
        for (float v : c.y) ymax = std::fmax(ymax, user(v));
    EXPECT_NEAR(ymax, 1.2, 1e-5);
    for (int32_t other : {102, -100}) {
        driver_log.clear();
        seismo::dspax.standard = other;
        dspaxfapn2(az, pl, 3);
        EXPECT_TRUE(driver_log.empty()) << other;
    }
}

TEST_F(Draw, AxisSymbolSetUp) {
    // Mode 1 with valid types: silent store.
    int32_t standard = 3, alternate = -3;
    seismo::sdspaxsymb(standard, alternate, 1);
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(seismo::dspax.standard, 3);
    EXPECT_EQ(seismo::dspax.alternate, -3);

    // Mode 200 with a bad standard type: warned, reset, shown, not stored.
    standard = 150;
    alternate = -1;
    answers("\n99\n");
    seismo::sdspaxsymb(standard, alternate, 200);
    EXPECT_EQ(standard, 1);
    EXPECT_EQ(seismo::dspax.standard, 3);
    EXPECT_TRUE(printed_in_order({" Standard  symbol =  150\n", " outside [  -99 ,  101 ]\n", " ==> RESETTING TO:\n",
                                  " Standard  symbol =    1\n", " set up:\n", " standard  type =    1\n",
                                  " SET UP IS OK ==> EXIT ........ 99\n"}))
        << out;
    EXPECT_FALSE(printed("currently stored:"));

    // Mode 2 edits the stored pair and stores the result.
    out.clear();
    answers("20\n-5\n99\n");
    seismo::sdspaxsymb(standard, alternate, 2);
    EXPECT_EQ(seismo::dspax.alternate, -5);
    EXPECT_EQ(seismo::dspax.standard, 3);
    EXPECT_TRUE(printed_in_order({" currently stored:\n", " standard  type =    3\n", " alternate type =   -3\n",
                                  " ready to store:\n", " STORE AND EXIT ............... 99\n"}))
        << out;
}

TEST_F(Draw, GreatCircleSetUp) {
    int32_t np = 0;
    seismo::sdspgc(np, 5);
    EXPECT_EQ(np, 40);
    EXPECT_TRUE(printed(" INITIALIZING GREAT CIRCLE PARAMETERS\n"));
    answers("10\n0\n120\n99\n");  // 0 is outside [1, 1000]
    seismo::sdspgc(np, 2);
    EXPECT_EQ(seismo::dspgc.np, 120);
    EXPECT_TRUE(printed("       GREAT CIRCLES PARAMETERS: \n"));
}

}  // namespace
}  // namespace seismo_test
