// Map points at infinity are left out and break their lines.
#include <limits>
#include <vector>

#include "mapping/layers_fixture.hpp"
#include "mapping/mapdraw.hpp"

namespace layers_test {
namespace {

using MapDraw = LayersTest;

// Both kFar and kNaN count as points at infinity in these cases.
constexpr float kFar = 1e20f;
const float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST_F(MapDraw, PolylinesBreakAtPointsAtInfinity) {
    struct Case {
        std::vector<float> x;
        std::vector<std::size_t> pieces;
    };
    // Each case lists the sizes of the polylines drawn: {1, 2, kFar, 4, 5, 6} gives pieces of 2
    // and 3 points, and all-infinite input draws none.
    const Case cases[] = {
        {{1, 2, kFar, 4, 5, 6}, {2, 3}},
        {{kFar, 2, 3, kNaN, 5, kFar}, {2}},  // single points between breaks are left out
        {{7}, {1}},                          // a line of one point is a dot
        {{kFar, kFar}, {}},
    };
    for (const Case& c : cases) {
        driver_log.clear();
        // With y held at 1, only x decides where a line breaks.
        const std::vector<float> y(c.x.size(), 1.0f);
        mapping::mapline(c.x.data(), y.data(), static_cast<int32_t>(c.x.size()));
        std::vector<std::size_t> got;
        for (const auto& l : polylines()) got.push_back(l.size());
        EXPECT_EQ(got, c.pieces);
    }
}

TEST_F(MapDraw, PenGoesUpAfterAPointAtInfinity) {
    mapping::mappen pen;
    mapping::mapplot(pen, 1, 1, 0);
    mapping::mapplot(pen, 2, 2, 1);
    mapping::mapplot(pen, 3, kFar, 1);
    mapping::mapplot(pen, 4, 4, 1);
    mapping::mapplot(pen, 5, 5, 1);
    // The point at kFar is never plotted, and the next point is a move with pen 0 rather than a
    // draw.
    EXPECT_TRUE(same_points(pens(), {{1, 1, 0}, {2, 2, 1}, {4, 4, 0}, {5, 5, 1}}));
    driver_log.clear();
    const float x[3] = {1, kFar, 3}, y[3] = {1, 1, 1};
    mapping::mapsymbols(x, y, 3);
    std::size_t symbols = 0;
    // Of three symbols, the one at kFar is skipped, so two figures are expected; either a filled
    // or an outline entry counts as one.
    for (const auto& c : driver_log) symbols += c.entry == "depolygon" || c.entry == "deline";
    EXPECT_EQ(symbols, 2u);
}

}  // namespace
}  // namespace layers_test
