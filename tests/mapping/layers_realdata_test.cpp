// Real shoreline files: the crude world shoreline in the UTIG layout, and the
// same 150 pieces in four other layouts, which must draw the same points.
#include <string>
#include <vector>

#include "mapping/layers_fixture.hpp"

namespace layers_test {
namespace {

using RealLines = LayersTest;

std::string data(const std::string& name) { return std::string(KOV_TEST_DATA) + "/mapping/" + name; }

// Every point handed to the driver, pen moves, draws and polylines alike
// (a polyline's chunks share a point: the repeated point is dropped).
std::vector<Pt> drawn_points() {
    std::vector<Pt> p;
    for (const auto& c : driver_log) {
        if (c.entry == "deplot") p.push_back({c.x[0], c.y[0], 0});
        if (c.entry != "deline") continue;
        for (std::size_t k = 0; k < c.x.size(); ++k) p.push_back({c.x[k], c.y[k], 0});
    }
    return p;
}

TEST_F(RealLines, FiveLayoutsDrawTheSameCoastline) {
    mapping::contset.clip = false;
    const float lo = -180, hi = 180, s = -90, n = 90;
    struct Layout {
        int kind;
        const char* file;
    };
    std::vector<std::vector<Pt>> points;
    for (const Layout& l : {Layout{5, "coast150.gshhs"}, Layout{2, "coast150.ign"}, Layout{3, "coast150.gebco"},
                            Layout{4, "coast150.usgs"}}) {
        SCOPED_TRACE(l.file);
        driver_log.clear();
        out.clear();
        answers(std::to_string(l.kind) + "\n" + data(l.file) + "\n99\n");
        mapping::contours1(lo, hi, s, n, 1);
        EXPECT_TRUE(printed(" total nb of plotted curves =     150\n"));
        points.push_back(drawn_points());
    }
    ASSERT_GT(points[0].size(), 1000u);
    for (std::size_t k = 1; k < points.size(); ++k) {
        ASSERT_EQ(points[k].size(), points[0].size());
        // IGN keeps 4 decimals of a degree, the others 5 (1e-5 allows the
        // Mercator scale at 80 degrees).
        for (std::size_t i = 0; i < points[0].size(); ++i) {
            ASSERT_NEAR(points[k][i].x, points[0][i].x, 1e-5f) << k << " " << i;
            ASSERT_NEAR(points[k][i].y, points[0][i].y, 1e-5f) << k << " " << i;
        }
    }
}

TEST_F(RealLines, WorldShorelineInUtigLayout) {
    const float lo = -180, hi = 180, s = -90, n = 90;
    for (bool clip : {false, true}) {
        SCOPED_TRACE(clip);
        mapping::contset.clip = clip;
        driver_log.clear();
        out.clear();
        run_file(1, data("world_coast_c.utig"), lo, hi, s, n);
        EXPECT_TRUE(printed(" total nb of plotted curves =    2187\n"));
        // Whole lines in one polyline each (none above 501 points), or
        // every point through the pen: 13,619 points either way.
        EXPECT_EQ(drawn_points().size(), 13619u);
    }
}

// The world shoreline in the GSHHS layout (the copy of the whole-program
// session that draws it) with clipping: no segment drawn is wider than the
// widest step between neighbouring points of the file, 13.31 degrees of
// longitude, on the world box as on a box across 180, which still draws on
// both sides of 180.
TEST_F(RealLines, WorldShorelineInGshhsLayoutDrawsNoLineAcrossTheMap) {
    const std::string path = std::string(KOV_TEST_DATA) + "/../sessions/cases/layers_coast.in.d/world_coast_c.gshhs";
    const float degree = 0.017453292f;
    struct Box {
        float lonmin, lonmax;
        const char* curves;  // pieces in the box (Python, from the headers)
    };
    for (const Box& b : {Box{-180, 180, "  2187"}, Box{120, 240, "   494"}}) {
        SCOPED_TRACE(b.lonmin);
        mapping::contset.clip = true;
        driver_log.clear();
        out.clear();
        run_file(5, path, b.lonmin, b.lonmax, -84, 84);
        EXPECT_TRUE(printed(std::string(" total nb of plotted curves =  ") + b.curves + "\n"));
        const std::vector<Pt> p = pens();
        ASSERT_GT(p.size(), 1000u);
        float widest = 0, west = p[0].x, east = p[0].x;
        for (std::size_t k = 1; k < p.size(); ++k) {
            if (p[k].pen == 1) widest = std::max(widest, std::abs(p[k].x - p[k - 1].x));
            west = std::min(west, p[k].x);
            east = std::max(east, p[k].x);
        }
        EXPECT_LE(widest, 13.32f * degree);
        // Every point drawn lies in the box or one step beyond its edges.
        EXPECT_GE(west, (b.lonmin - 13.32f) * degree);
        EXPECT_LE(east, (b.lonmax + 13.32f) * degree);
        if (b.lonmax > 180) {
            EXPECT_GT(east, 200 * degree);
        }
    }
}

}  // namespace
}  // namespace layers_test
