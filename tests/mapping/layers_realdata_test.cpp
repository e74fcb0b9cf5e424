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

}  // namespace
}  // namespace layers_test
