// Polylines, polygons, pen moves and texts through the 501-point buffer.
#include <cmath>
#include <limits>
#include <vector>

#include "plot/lifecycle.hpp"
#include "plot/plot_fixture.hpp"
#include "plot/primitives.hpp"
#include "plot/scaling.hpp"
#include "plot/setups.hpp"

namespace plot_test {
namespace {

using namespace plot;

// Non-finite inputs for the filtering test: a quiet NaN and a positive infinity.
const float kNaN = std::numeric_limits<float>::quiet_NaN();
const float kInf = std::numeric_limits<float>::infinity();

// With the unit plot open, a driver point equals the user point, so the logged x values are the
// point numbers themselves.
class Primitives : public PlotTest {
protected:
    void SetUp() override {
        PlotTest::SetUp();
        open_unit_plot();
    }
    // Points numbered 1..n: x(i) = i, y(i) = -i.
    static void numbered(std::vector<float>& x, std::vector<float>& y, int32_t n) {
        // Setting x(i) = i lets chunks() read point numbers straight from the log, and y = -x lets
        // a test check that x and y stayed paired.
        x.resize(static_cast<std::size_t>(n));
        y.resize(static_cast<std::size_t>(n));
        for (int32_t i = 0; i < n; ++i) {
            x[static_cast<std::size_t>(i)] = static_cast<float>(i + 1);
            y[static_cast<std::size_t>(i)] = -static_cast<float>(i + 1);
        }
    }
};

// Each driver call as (first point, last point, number of points).
struct Chunk {
    int first, last, count;
};

// Reduces each logged call to its first and last x and the count n it was given. This only makes
// sense when every call in the log carries points, as deline and depolygon calls do.
std::vector<Chunk> chunks() {
    std::vector<Chunk> p;
    for (const auto& c : driver_log)
        p.push_back({static_cast<int>(c.x.front()), static_cast<int>(c.x.back()), c.i});
    return p;
}

// Needed so that EXPECT_EQ can compare vectors of Chunk.
bool operator==(const Chunk& a, const Chunk& b) { return a.first == b.first && a.last == b.last && a.count == b.count; }

struct ChunkCase {
    int32_t n;
    std::vector<Chunk> expected;
};

// Consecutive chunks share one point, so the drawn line stays joined. Each chunk after the first
// starts at the previous one's last point: 1002 points need 1..501, 501..1001 and 1001..1002, the
// last holding only 2 points.
TEST_F(Primitives, UslineSplitsIntoChunksSharingAPoint) {
    const ChunkCase cases[] = {
        {1, {{1, 1, 1}}},
        {2, {{1, 2, 2}}},
        {501, {{1, 501, 501}}},
        {502, {{1, 501, 501}, {501, 502, 2}}},
        {1001, {{1, 501, 501}, {501, 1001, 501}}},
        {1002, {{1, 501, 501}, {501, 1001, 501}, {1001, 1002, 2}}},
    };
    for (const auto& c : cases) {
        std::vector<float> x, y;
        numbered(x, y, c.n);
        driver_log.clear();
        usline(x.data(), y.data(), c.n);
        EXPECT_EQ(chunks(), c.expected) << c.n;
        for (const auto& call : driver_log) {
            EXPECT_EQ(call.entry, "deline");
            // Each logged point must keep y = -x, which shows that x and y were moved together.
            EXPECT_EQ(call.y.back(), -call.x.back());
        }
    }
}

// Polygons split the same way, with one warning box printed per split, so the box count is the
// chunk count minus one. For example, 600 points give a chunk of 501 and then one of 100.
TEST_F(Primitives, UspolygonDrawsClosedChunksWithAWarningBetween) {
    const ChunkCase cases[] = {
        {3, {{1, 3, 3}}},
        {501, {{1, 501, 501}}},
        {600, {{1, 501, 501}, {501, 600, 100}}},
        {1002, {{1, 501, 501}, {501, 1001, 501}, {1001, 1002, 2}}},
    };
    for (const auto& c : cases) {
        std::vector<float> x, y;
        numbered(x, y, c.n);
        driver_log.clear();
        out.clear();
        uspolygon(x.data(), y.data(), c.n);
        EXPECT_EQ(chunks(), c.expected) << c.n;
        for (const auto& call : driver_log) EXPECT_EQ(call.entry, "depolygon");
        std::size_t boxes = 0;
        for (auto at = out.find("Polygone vertices"); at != std::string::npos; at = out.find("Polygone vertices", at + 1))
            ++boxes;
        EXPECT_EQ(boxes, c.expected.size() - 1) << c.n;
    }
    // The box reports the full vertex count, the buffer size and the decomposition.
    EXPECT_TRUE(printed("\n Polygone vertices =   1002\n Plot buffer size  =    501\n"
                        " ==> Decomposing in smaller polygons\n"));
}

// Counts of 0 and -1 reach neither driver entry and print the read-past-array message. For -1 the
// start index 1 is shown against nx = -1.
TEST_F(Primitives, FewerThanOnePointMakesNoDriverCall) {
    float x[1] = {1}, y[1] = {1};
    for (int32_t n : {0, -1}) {
        out.clear();
        usline(x, y, n);
        uspolygon(x, y, n);
        EXPECT_TRUE(driver_log.empty()) << n;
        EXPECT_TRUE(printed("attempt to read past array")) << n;
    }
    EXPECT_TRUE(printed("\n is =      1 > nx =     -1\n"));
}

// The pen code 0, 1 or 2 is handed over unchanged, and a text of only blanks is still sent.
// cmtext2 converts cm to device units: 1 cm gives 28.35 and 2 cm gives 56.7. slinestyle in mode 0
// adds no driver entry.
TEST_F(Primitives, PenTextAndCentimetreText) {
    usplot(3, 4, 0);
    usplot(5, 6, 1);
    usplot(7, 8, 2);
    ustext2(1, 2, "   ");
    cmtext2(1, 2, "cm");
    ASSERT_EQ(driver_entries(), (std::vector<std::string>{"deplot", "deplot", "deplot", "detext2", "detext2"}));
    EXPECT_EQ(driver_log[0].i, 0);
    EXPECT_EQ(driver_log[1].i, 1);
    EXPECT_EQ(driver_log[2].i, 2);
    EXPECT_EQ(driver_log[2].x[0], 7);
    EXPECT_EQ(driver_log[3].text, "   ");
    EXPECT_FLOAT_EQ(driver_log[4].x[0], 28.35f);
    EXPECT_FLOAT_EQ(driver_log[4].y[0], 56.7f);
    EXPECT_EQ(driver_log[4].text, "cm");
    slinestyle(3, 0);
    EXPECT_EQ(driver_log.size(), 5u);
}

// Coordinates that are not finite never reach the driver.
TEST_F(Primitives, PointsThatAreNotFiniteAreLeftOut) {
    // The NaN at point 3 and the infinity at point 6 cut the line into the runs 1..2 and 4..5.
    const float x[6] = {1, 2, kNaN, 4, 5, kInf};
    const float y[6] = {1, 2, 3, 4, 5, 6};
    usline(x, y, 6);
    ASSERT_EQ(chunks(), (std::vector<Chunk>{{1, 2, 2}, {4, 5, 2}}));

    driver_log.clear();
    const float lone[3] = {1, kNaN, 3};
    usline(lone, y, 3);  // single points between gaps are no line
    EXPECT_TRUE(driver_log.empty());

    driver_log.clear();
    // The polygon drops the two bad points and stays one polygon of the other four: points 1, 2, 4
    // and 5.
    uspolygon(x, y, 6);
    ASSERT_EQ(chunks(), (std::vector<Chunk>{{1, 5, 4}}));

    driver_log.clear();
    const float none[2] = {kNaN, kNaN};
    uspolygon(none, y, 2);
    usline(none, y, 2);
    usline(none, y, 1);
    ustext2(kNaN, 0, "x");
    cmtext2(0, kInf, "x");
    EXPECT_TRUE(driver_log.empty());

    // A pen path through an undefined point is broken there: the next draw
    // becomes a move.
    usplot(1, 1, 0);
    // The NaN draw is skipped, so the following draw to (3, 3) is logged as a move, and only (4,
    // 4) is logged as a draw.
    usplot(kNaN, 2, 1);
    usplot(3, 3, 1);
    usplot(4, 4, 1);
    ASSERT_EQ(driver_log.size(), 3u);
    EXPECT_EQ(driver_log[0].i, 0);
    EXPECT_EQ(driver_log[1].i, 0);
    EXPECT_EQ(driver_log[1].x[0], 3);
    EXPECT_EQ(driver_log[2].i, 1);
    // No logged coordinate may be NaN or infinite.
    for (const auto& c : driver_log)
        for (std::size_t i = 0; i < c.x.size(); ++i) EXPECT_TRUE(std::isfinite(c.x[i]) && std::isfinite(c.y[i]));
}

// With is = 4 past nx = 3, nothing is copied, and nout, is and the buffer keep their values. From
// is = 2, points 2 and 3 are copied, nout becomes 2 and is stops at 3, the last point copied,
// which is where the next chunk starts.
TEST_F(Primitives, Buffer2ReportsReadsPastTheArray) {
    float xb[4] = {9, 9, 9, 9}, yb[4] = {9, 9, 9, 9};
    const float x[3] = {1, 2, 3}, y[3] = {4, 5, 6};
    int32_t nout = 77, is = 4;
    buffer2(xb, yb, 4, nout, x, y, 3, is);
    EXPECT_EQ(nout, 77);
    EXPECT_EQ(is, 4);
    EXPECT_EQ(xb[0], 9);
    EXPECT_TRUE(printed("\n is =      4 > nx =      3\n attempt to read past array\n"));
    is = 2;
    buffer2(xb, yb, 4, nout, x, y, 3, is);
    EXPECT_EQ(nout, 2);
    EXPECT_EQ(is, 3);
    EXPECT_EQ(xb[0], 2);
    EXPECT_EQ(yb[1], 6);
}

}  // namespace
}  // namespace plot_test
