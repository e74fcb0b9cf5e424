// The map command's scale to fit: world and hemisphere grids in projections
// whose box corners do not bound the map (a pole drawn as a point, corners
// at -180 and 180 that coincide, edges that bulge past the corners) are
// drawn whole on the A4 page and fill the width or height of the fit.
// Drawn through the recording plot driver (28.35 device units per cm, page
// origin at 0).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "console/text.hpp"
#include "mapping/grid.hpp"
#include "mapping/projection.hpp"
#include "plot/attributes.hpp"
#include "plot/plot_fixture.hpp"
#include "seismo/map_command.hpp"
#include "seismo/stress_symbols.hpp"

namespace {

using plot_test::driver_log;

constexpr float kDevPerCm = 28.35f;
constexpr float kPageWidthCm = 21.0f, kPageHeightCm = 29.7f;
// The rectangle the map is fitted into: 17 cm by 26 cm, 2 cm from the
// lower left corner of the page.
constexpr float kFitWidthCm = 17.0f, kFitHeightCm = 26.0f;

class MapFit : public plot_test::PlotTest {
protected:
    void SetUp() override {
        PlotTest::SetUp();
        plot::splotattributes(5);
        seismo::mapseis4(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0,
                         0, 2, false, 1, 5);
    }
    void TearDown() override {
        if (console::io.plot_open) plot::plend();
        PlotTest::TearDown();
    }

    // A regular grid over the box (degrees), 30-degree spacing, with
    // `npts` intervals per line.
    static void set_grid(float latmin, float latmax, float lonmin, float lonmax, int32_t npts) {
        float dlat = 30, dlon = 30, tick = 1;
        int32_t nptick = 2, itype = 1, ndec = 0;
        mapping::sllgrid3(latmin, latmax, lonmin, lonmax, dlat, dlon, npts, tick, nptick, itype, ndec, 1);
    }

    // RUN of the map command with no events, drawing the grid alone.
    void run_map() {
        answers("340\nn\n341\nn\n342\nn\n343\nn\n1000\n99\n");
        seismo::mapseis4(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0,
                         0, 2, false, 1, 0);
    }
};

struct Box {
    float xmin = 1e30f, xmax = -1e30f, ymin = 1e30f, ymax = -1e30f;
    void add(float x, float y) {
        xmin = std::min(xmin, x), xmax = std::max(xmax, x);
        ymin = std::min(ymin, y), ymax = std::max(ymax, y);
    }
};

TEST_F(MapFit, WorldAndPolarMapsFillTheFitWithEveryPointOnThePage) {
    struct Case {
        const char* what;
        int32_t iproj;
        float latmin, latmax;
    };
    const Case cases[] = {
        {"Mollweide world", 24, -90, 90},
        {"Van der Grinten world", 25, -90, 90},
        {"Albers world", 19, -90, 90},
        {"Lambert conformal conic world", 3, -90, 90},
        {"Lambert azimuthal equal-area, northern hemisphere", 5, 0, 90},
        {"polar stereographic, northern hemisphere", 7, 0, 90},
        {"polar stereographic Arctic", 7, 60, 90},
        {"Mercator", 15, -80, 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int32_t iproj = c.iproj;
        mapping::sprojll2(iproj, 1);
        set_grid(c.latmin, c.latmax, -180, 180, 36);
        driver_log.clear();
        out.clear();
        run_map();
        EXPECT_FALSE(printed("NOT FINITE")) << out;
        // Every point handed to the driver, in cm: the grid lines, ticks and
        // label anchors, and the page texts. The grid's pen points alone
        // (lines and ticks) show how much of the fit the map takes.
        Box all, grid;
        for (const auto& call : driver_log) {
            for (std::size_t k = 0; k < call.x.size(); ++k) {
                const float x = call.x[k] / kDevPerCm, y = call.y[k] / kDevPerCm;
                all.add(x, y);
                if (call.entry == "deplot") grid.add(x, y);
            }
        }
        EXPECT_GE(all.xmin, 0.0f);
        EXPECT_LE(all.xmax, kPageWidthCm);
        EXPECT_GE(all.ymin, 0.0f);
        EXPECT_LE(all.ymax, kPageHeightCm);
        // Ticks reach a little past the fitted lines: the map spans at least
        // the whole width or the whole height of the fit.
        const bool wide = grid.xmax - grid.xmin >= kFitWidthCm * 0.999f;
        const bool tall = grid.ymax - grid.ymin >= kFitHeightCm * 0.999f;
        EXPECT_TRUE(wide || tall) << "grid spans " << grid.xmax - grid.xmin << " cm by " << grid.ymax - grid.ymin
                                  << " cm";
        plot::plend();
    }
}

}  // namespace
