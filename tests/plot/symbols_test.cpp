// Each symbol type draws its figures with the right driver entries, point
// counts, positions and size.
#include <climits>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "plot/lifecycle.hpp"
#include "plot/plot_fixture.hpp"
#include "plot/symbols.hpp"

namespace plot_test {
namespace {

using namespace plot;

// Converts the degree angles of the symbol table to radians for the polar offsets.
constexpr double kDeg = 3.14159265358979323846 / 180.0;

class Symbols : public PlotTest {
protected:
    // Opens the plot and then clears driver_log last, so the tests see only the calls that the
    // symbol drawing makes.
    void SetUp() override {
        PlotTest::SetUp();
        console::Text<35> name("seis.ps");
        plinit(name, 2);
        // One user unit is one device unit in subplot 1.
        plt1.ustode(1, 1, 1) = 1;
        plt1.ustode(2, 2, 1) = 1;
        // With this size the tests expect a symbol radius of 5.67 device units.
        plt2.symbolsize = 0.4f;
        driver_log.clear();
    }
};

using Offsets = std::vector<std::pair<double, double>>;

// One expected driver call: its entry name and the vertex offsets from the symbol centre.
struct Figure {
    std::string entry;
    Offsets points;
};

// The figures of a type as the symbol table defines them, radius r.
std::vector<Figure> expected_figures(int type, double r) {
    // A negative type draws its closed figures filled. Bars stay "deline" either way.
    const bool filled = type < 0;
    // std::abs(INT_MIN) would overflow, so it becomes 0. That value, like any unlisted type, falls
    // to the default circle.
    const int a = type == INT_MIN ? 0 : std::abs(type);
    const std::string closed = filled ? "depolygon" : "deline";
    auto polar = [r](double deg) { return std::make_pair(r * std::cos(deg * kDeg), r * std::sin(deg * kDeg)); };
    auto circle = [&] {
        Offsets p;
        // The circle has 20 points 360/19 degrees apart, so point 20 lands on 360 degrees and
        // repeats point 1.
        for (int i = 1; i <= 20; ++i) p.push_back(polar((i - 1) * 360.0 / 19.0));
        return Figure{closed, p};
    };
    auto bar = [](double x1, double y1, double x2, double y2) { return Figure{"deline", {{x1, y1}, {x2, y2}}}; };
    // h is r·cos 45°, and c, s are r·cos 30° and r·sin 30° for the diagonal and three-way bars.
    const double h = r * std::sqrt(0.5), c = r * std::sqrt(3.0) / 2, s = r / 2;
    if (a >= 3 && a <= 9) {
        Offsets p;
        // A regular polygon uses a+1 points that start at 90°, so the last point closes the
        // figure. For a = 4 the points are (0,r), (-r,0), (0,-r), (r,0), (0,r).
        for (int i = 1; i <= a + 1; ++i) p.push_back(polar(90 + (i - 1) * 360.0 / a));
        return {{closed, p}};
    }
    switch (a) {
    // A zero-length bar draws a dot at the centre.
    case 10: return {bar(0, 0, 0, 0)};
    case 11: return {bar(-r, 0, r, 0)};
    case 12: return {bar(0, -r, 0, r)};
    case 13: return {bar(-r, 0, r, 0), bar(0, -r, 0, r)};
    case 14: return {bar(h, h, -h, -h), bar(-h, h, h, -h)};
    case 15: return {bar(c, s, -c, -s), bar(0, r, 0, -r), bar(-c, s, c, -s)};
    case 16: return {bar(0, 0, c, -s), bar(0, 0, 0, r), bar(0, 0, -c, -s)};
    case 17: {
        // The spokes at 90°, 18°, 162°, -54° and 234° lie 72° apart.
        const auto [c54, s54] = polar(54);
        const auto [c18, s18] = polar(18);
        return {bar(0, 0, c54, -s54), bar(0, 0, c18, s18), bar(0, 0, 0, r), bar(0, 0, -c18, s18),
                bar(0, 0, -c54, -s54)};
    }
    // The circle comes first in driver order, before the bars.
    case 20: return {circle(), bar(0, 0, 0, 0)};
    case 21: return {circle(), bar(-r, 0, r, 0)};
    case 22: return {circle(), bar(0, -r, 0, r)};
    case 23: return {circle(), bar(0, -r, 0, r), bar(-r, 0, r, 0)};
    case 40: {
        const double q = r / std::sqrt(2.0);
        // q = r/√2 puts the corners at distance r, with the sides parallel to the axes.
        return {{closed, {{q, q}, {-q, q}, {-q, -q}, {q, -q}, {q, q}}}};
    }
    default: return {circle()};
    }
}

TEST_F(Symbols, EveryTypeDrawsItsFigureAtItsSize) {
    const double r = 5.67;  // 0.4 cm at 28.35 points per cm, halved
    const int types[] = {1,  -1, 0,  2,  3,  -3, 4,  5,   6,   7,   8,  9,  -9,  10, -10, 11, -11,
                         12, 13, -13, 14, 15, -15, 16, -16, 17, -17, 18, 19, 20, -20, 21, -21, 22,
                         23, -23, 24, 39, 40, -40, 41, 1000, -1000, INT_MAX, INT_MIN};
    // Expected points are these centre coordinates plus the offsets.
    const float xc = 100, yc = 200;
    for (int type : types) {
        plt2.isymboltype = type;
        driver_log.clear();
        ussymbol(&xc, &yc, 1);
        const auto figures = expected_figures(type, r);
        // Each figure is one driver call, in the same order.
        ASSERT_EQ(driver_log.size(), figures.size()) << "type " << type;
        for (std::size_t f = 0; f < figures.size(); ++f) {
            const auto& call = driver_log[f];
            EXPECT_EQ(call.entry, figures[f].entry) << "type " << type << " figure " << f;
            ASSERT_EQ(call.x.size(), figures[f].points.size()) << "type " << type << " figure " << f;
            for (std::size_t i = 0; i < call.x.size(); ++i) {
                // Allows for the float path of the plotting code against these double
                // expectations.
                EXPECT_NEAR(call.x[i], xc + figures[f].points[i].first, 2e-4) << "type " << type << " point " << i;
                EXPECT_NEAR(call.y[i], yc + figures[f].points[i].second, 2e-4) << "type " << type << " point " << i;
            }
        }
    }
}

TEST_F(Symbols, SquaresStandOnACornerOrOnASide) {
    plt2.isymboltype = 4;
    const float x = 0, y = 0;
    ussymbol(&x, &y, 1);
    plt2.isymboltype = 40;
    ussymbol(&x, &y, 1);
    ASSERT_EQ(driver_log.size(), 2u);
    // Type 4: the first vertex on the positive y axis, at r = 5.67.
    EXPECT_NEAR(driver_log[0].x[0], 0, 1e-5);
    EXPECT_NEAR(driver_log[0].y[0], 5.67, 1e-5);
    EXPECT_NEAR(driver_log[0].x[1], -5.67, 1e-5);
    // Type 40: corners at distance r too, sides parallel to the axes.
    EXPECT_NEAR(std::hypot(driver_log[1].x[0], driver_log[1].y[0]), 5.67, 1e-5);
    // Both points are built from the same q, so exact equality holds. The same goes for the
    // closing point below.
    EXPECT_EQ(driver_log[1].y[0], driver_log[1].y[1]);
    EXPECT_EQ(driver_log[1].x[0], driver_log[1].x[4]);
}

TEST_F(Symbols, CountsOfCallsAndPointsThatAreNotFinite) {
    const float xs[3] = {1, 2, 3}, ys[3] = {1, 2, 3};
    plt2.isymboltype = 23;
    ussymbol(xs, ys, 3);
    // Type 23 draws three figures per symbol, so three symbols give 9 calls.
    EXPECT_EQ(driver_log.size(), 9u);
    driver_log.clear();
    ussymbol(xs, ys, 0);
    // A zero or negative count draws nothing.
    ussymbol(xs, ys, -2);
    EXPECT_TRUE(driver_log.empty());

    const float bad[2] = {NAN, 5};
    // A NaN coordinate skips only that symbol, so the symbol at (5, 2) still draws its three
    // figures.
    ussymbol(bad, ys, 2);
    EXPECT_EQ(driver_log.size(), 3u);  // only the second symbol
    // Every point of that symbol lies within r = 5.67 of x = 5, so a tolerance of 6 holds.
    for (const auto& c : driver_log) EXPECT_NEAR(c.x[0], 5, 6);
}

}  // namespace
}  // namespace plot_test
