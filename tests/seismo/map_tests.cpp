// Stress symbols on the map and the map command's RUN, drawn through the
// recording plot driver (28.35 device units per cm, page origin at 0).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "console/files.hpp"
#include "console/input.hpp"
#include "console/iocom.hpp"
#include "console/text.hpp"
#include "console/units.hpp"
#include "catalogue/reader.hpp"
#include "catalogue/settings.hpp"
#include "catalogue/store.hpp"
#include "geometry/angles.hpp"
#include "mapping/grid.hpp"
#include "mapping/projection.hpp"
#include "plot/attributes.hpp"
#include "plot/lifecycle.hpp"
#include "plot/plot_fixture.hpp"
#include "plot/recording_driver.hpp"
#include "plot/scaling.hpp"
#include "plot/setters.hpp"
#include "plot/setups.hpp"
#include "plot/state.hpp"
#include "seismo/map_command.hpp"
#include "seismo/stress_symbols.hpp"

namespace {

using plot_test::driver_log;

constexpr float kDevPerCm = 28.35f;

class MapTest : public plot_test::PlotTest {
protected:
    void SetUp() override {
        PlotTest::SetUp();
        plot::splotattributes(5);
        float a = 0, b = 0;
        int32_t c = 0, d = 0;
        seismo::smapsh2(a, b, c, d, 5);
        driver_log.clear();
        out.clear();
    }
    void TearDown() override {
        if (console::io.plot_open) plot::plend();
        PlotTest::TearDown();
    }

    // Opens the plot; subplot 1 maps user unit (0, 0) to (10 cm, 8 cm), with
    // 2.5 cm per user unit.
    void open_plot() {
        console::Text<35> name("seis.ps");
        plot::plinit(name, 2);
        int32_t isub = 1;
        plot::ssubplot(isub, 1);
        float x0 = 10, y0 = 8, xx = 2.5f, xy = 0, yx = 0, yy = 2.5f;
        plot::sus2cm1(x0, y0, xx, xy, yx, yy, 1);
        driver_log.clear();
        out.clear();
    }
    std::vector<plot_test::DriverCall> polygons() const {
        std::vector<plot_test::DriverCall> v;
        for (const auto& c : driver_log)
            if (c.entry == "depolygon") v.push_back(c);
        return v;
    }
};

// ---------------------------------------------------------------------------
// Settings screen.

TEST_F(MapTest, SettingsDefaultsResetsAndMenu) {
    float maj = 0, min = 0;
    int32_t epi = 0, sha = 0;
    seismo::smapsh2(maj, min, epi, sha, 5);
    EXPECT_EQ(maj, 0.4f);
    EXPECT_EQ(min, 0.13f);
    EXPECT_EQ(epi, -1);
    EXPECT_EQ(sha, 0);
    EXPECT_TRUE(printed(" INITIALIZING Sh MAP PARAMETERS\n"));

    // Mode 1: bad values reset with warnings, no menu.
    out.clear();
    maj = -1.0f, min = 0.0f, epi = 7, sha = 5;
    seismo::smapsh2(maj, min, epi, sha, 1);
    EXPECT_EQ(maj, 0.4f);
    EXPECT_EQ(min, 0.2f);  // the reset value, not the default
    EXPECT_EQ(epi, 7);     // not checked
    EXPECT_EQ(sha, 0);
    EXPECT_TRUE(printed(" sizmaxa =     -1.000\n ==> RESET TO:\n sizmaxa =      0.400\n"));
    EXPECT_TRUE(printed(" sizmina =      0.000\n ==> RESET TO:\n sizmina =      0.200\n"));
    EXPECT_TRUE(printed(" isha =      5\n ==> RESET TO:\n isha =      0\n"));
    EXPECT_FALSE(printed("Sh MAP PARAMETERS :"));
    EXPECT_EQ(seismo::shpar.iepisym, 7);

    // Mode 2: the menu from the stored values; a minor size of 0 is taken.
    out.clear();
    answers("10\n0.8\n20\n0\n40\n3\n-2\n30\n0\n\n");
    seismo::smapsh2(maj, min, epi, sha, 2);
    EXPECT_EQ(maj, 0.8f);
    EXPECT_EQ(min, 0.0f);
    EXPECT_EQ(sha, -2);  // 3 refused, then -2
    EXPECT_EQ(epi, 0);
    EXPECT_TRUE(printed(" Major size ................10      0.400\n"));
    EXPECT_TRUE(printed(" Epicenter type ............30      7\n"));
    EXPECT_TRUE(printed(" +1 => Shmax + Shmin small\n"));
    float r1 = 0, r2 = 0;
    int32_t i1 = 0, i2 = 0;
    seismo::smapsh2(r1, r2, i1, i2, 3);
    EXPECT_EQ(r1, 0.8f);
    EXPECT_EQ(i2, -2);
}

// ---------------------------------------------------------------------------
// Sh figures. A figure runs along its own x axis from its start (x = 0: the
// arrow's tip, the bar's near side) to its end (x = 1); each is checked by
// where its start and end lie on the page, in cm from the epicentre.

struct Placed {
    int n;             // 7 arrow, 4 bar
    double sx, sy;     // start, cm from the epicentre
    double ex, ey;     // end
};

Placed placed(const plot_test::DriverCall& c, double xe_cm, double ye_cm) {
    auto px = [&](int k) { return c.x[static_cast<std::size_t>(k)] / kDevPerCm - xe_cm; };
    auto py = [&](int k) { return c.y[static_cast<std::size_t>(k)] / kDevPerCm - ye_cm; };
    if (c.i == 7) return {7, px(0), py(0), (px(3) + px(4)) / 2, (py(3) + py(4)) / 2};
    return {c.i, (px(0) + px(3)) / 2, (py(0) + py(3)) / 2, (px(1) + px(2)) / 2, (py(1) + py(2)) / 2};
}

TEST_F(MapTest, ShFiguresByRegimeAndShType) {
    // Figures along the unit direction (ux, uy) on the page from `near` to
    // `far` cm from the epicentre (start at near, end at far), then the same
    // mirrored through the epicentre.
    struct Pair {
        int n;
        double ux, uy, start, end;
    };
    struct Case {
        const char* what;
        int32_t isv, isha;
        float az_deg;
        std::vector<Pair> pairs;  // SHmax pairs first
    };
    const double s30 = 0.5, c30 = std::sqrt(3.0) / 2;
    const Case cases[] = {
        {"strike-slip, SHmax north", 2, 0, 0, {{7, 0, 1, 0.4, 2.4}, {7, -1, 0, 2.4, 0.4}}},
        {"normal: SHmax bars", 1, 0, 0, {{4, 0, 1, 0.4, 2.4}, {7, -1, 0, 2.4, 0.4}}},
        {"reverse: SHmin bars", 3, 0, 0, {{7, 0, 1, 0.4, 2.4}, {4, 1, 0, 0.4, 2.4}}},
        {"azimuth 30 clockwise from up", 2, 0, 30, {{7, s30, c30, 0.4, 2.4}, {7, -c30, s30, 2.4, 0.4}}},
        {"Sh type -1: small SHmax", 2, -1, 0, {{7, 0, 1, 0.4, 1.05}, {7, -1, 0, 2.4, 0.4}}},
        {"Sh type 1: small SHmin", 2, 1, 0, {{7, 0, 1, 0.4, 2.4}, {7, -1, 0, 1.05, 0.4}}},
        {"Sh type 2: SHmax only", 1, 2, 0, {{4, 0, 1, 0.4, 2.4}}},
        {"Sh type -2: SHmin only", 3, -2, 0, {{4, 1, 0, 0.4, 2.4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        seismo::shpar = seismo::mapshpar{0.4f, 0.13f, 0, c.isha};
        open_plot();
        const float x = 0.4f, y = -0.8f;  // (11 cm, 6 cm) on the page
        const float az = geometry::rad(c.az_deg);
        seismo::dmapsh2(&x, &y, &az, &c.isv, 1);
        const auto poly = polygons();
        ASSERT_EQ(poly.size(), 2 * c.pairs.size());
        for (std::size_t p = 0; p < c.pairs.size(); ++p) {
            const Pair& e = c.pairs[p];
            for (int side = 0; side < 2; ++side) {
                const double sign = side == 0 ? 1.0 : -1.0;
                const Placed f = placed(poly[2 * p + static_cast<std::size_t>(side)], 11.0, 6.0);
                SCOPED_TRACE(testing::Message() << "pair " << p << " side " << side);
                EXPECT_EQ(f.n, e.n);
                EXPECT_NEAR(f.sx, sign * e.ux * e.start, 1e-3);
                EXPECT_NEAR(f.sy, sign * e.uy * e.start, 1e-3);
                EXPECT_NEAR(f.ex, sign * e.ux * e.end, 1e-3);
                EXPECT_NEAR(f.ey, sign * e.uy * e.end, 1e-3);
            }
        }
        plot::plend();
    }
    EXPECT_FALSE(printed("isv outside"));
}

TEST_F(MapTest, RegimeOutsideOneToThreeDrawsBarsAfterTwoWarnings) {
    seismo::shpar = seismo::mapshpar{0.4f, 0.13f, 0, 0};
    open_plot();
    const float x = 0.0f, y = 0.0f, az = 0.0f;
    const int32_t isv = 5;
    seismo::dmapsh2(&x, &y, &az, &isv, 1);
    const auto poly = polygons();
    ASSERT_EQ(poly.size(), 4u);
    for (const auto& p : poly) EXPECT_EQ(p.i, 4);
    EXPECT_TRUE(printed(" data nb =    1\n isv     =    5\n isv outside [1,3]\n => will plot bars for Shmax\n"));
    EXPECT_TRUE(printed(" => will plot bars for Shmin\n"));
}

TEST_F(MapTest, EpicentreSymbolsAndTheSymbolSettingsRestored) {
    open_plot();
    float size = 0.25f;
    int32_t type = 3;
    plot::ssymbolsize(size, 1);
    plot::ssymboltype(type, 1);
    const float x[2] = {0.0f, 1.0f}, y[2] = {0.0f, 1.0f};
    seismo::shpar = seismo::mapshpar{0.4f, 0.13f, 0, 0};
    seismo::dmapstloc(x, y, 2);  // type 0 is drawn by dmapstloc
    EXPECT_FALSE(driver_log.empty());
    EXPECT_EQ(plot::plt2.symbolsize, 0.25f);
    EXPECT_EQ(plot::plt2.isymboltype, 3);

    driver_log.clear();
    const float az = 0.0f;
    const int32_t isv = 2;
    seismo::dmapsh2(x, y, &az, &isv, 1);  // but not by dmapsh2
    EXPECT_EQ(polygons().size(), 4u);
    EXPECT_EQ(driver_log.size(), 4u);
    EXPECT_EQ(plot::plt2.symbolsize, 0.25f);
}

// ---------------------------------------------------------------------------
// The map command.

class MapCommand : public MapTest {
protected:
    static constexpr int32_t kMax = 4;
    float xd[kMax] = {}, yd[kMax] = {};
    float lon[kMax] = {10.0f, 20.0f, -30.0f, 5.0f};
    float lat[kMax] = {45.0f, -10.0f, 60.0f, 0.0f};
    float depth[kMax] = {10.0f, 33.0f, 600.5f, 15.0f};
    console::Text<10> date[kMax] = {console::Text<10>("2006/01/01"), console::Text<10>("2006/01/02"),
                                    console::Text<10>("2006/01/03"), console::Text<10>("2006/01/04")};
    console::Text<10> time[kMax] = {console::Text<10>("00:00:01.0"), console::Text<10>("00:00:02.0"),
                                    console::Text<10>("00:00:03.0"), console::Text<10>("00:00:04.0")};
    float strike[kMax] = {0.0f, 0.0f, 0.0f, 45.0f};
    float dip[kMax] = {45.0f, 90.0f, 45.0f, 90.0f};
    float rake[kMax] = {90.0f, 0.0f, -90.0f, 180.0f};
    std::string sish;

    void SetUp() override {
        MapTest::SetUp();
        console::initfio(1, 2, 1);
        console::attach_output_string(console::fio.iouf(2), &sish);
        seismo::mapseis4(xd, yd, lon, lat, depth, date, time, strike, dip, rake, 0, kMax, 2, false, 1, 5);
        out.clear();
        driver_log.clear();
    }
    // Runs the map command on the answers, the line-file and map-point
    // switches first turned off (their menus are tested with the layers)
    // unless `layers` is true.
    void map(const std::string& answers_text, int32_t n, bool lsish, bool layers = false) {
        answers((layers ? "" : "340\nn\n343\nn\n") + answers_text);
        seismo::mapseis4(xd, yd, lon, lat, depth, date, time, strike, dip, rake, n, kMax, 2, lsish, 1, 0);
    }
    int header_lines() const {
        int k = 0;
        for (std::size_t p = sish.find("       Date"); p != std::string::npos; p = sish.find("       Date", p + 1)) ++k;
        return k;
    }
    int rows() const {
        int k = 0;
        for (char ch : sish) k += ch == '\n';
        return k - header_lines();
    }
};

TEST_F(MapCommand, RunWritesOneHeaderPerRunAndOneRowPerEvent) {
    map("1000\n1000\n\n99\n", kMax, true);
    EXPECT_EQ(header_lines(), 2);
    EXPECT_EQ(rows(), 2 * kMax);
    EXPECT_NE(sish.find(" 2006/01/03 00:00:03.0  60.00  -30.00 600.5    0.  45.  -90."), std::string::npos) << sish;
    EXPECT_TRUE(printed(" RUN = CREATE MAP ...........1000\n"));
    EXPECT_TRUE(printed(" current nb of data =      4\n"));
    EXPECT_TRUE(printed(" plunge threshold for isv ....400    0.000\n"));
    EXPECT_TRUE(printed(" PROJECTING EPICENTERS\n LONG, LAT --> X, Y\n"));
    EXPECT_FALSE(printed("Data nb"));  // threshold 0: every event qualifies
    // Epicentres projected into the work arrays; page texts written.
    EXPECT_NE(xd[0], 0.0f);
    bool count_text = false;
    for (const auto& c : driver_log) count_text |= c.text.find("Number of data: 4") == 0;
    EXPECT_TRUE(count_text);
}

TEST_F(MapCommand, NoEventsStillWriteTheHeader) {
    // The map-points and line-file menus are offered all the same.
    map("1000\n99\n99\n99\n", 0, true, true);
    EXPECT_EQ(header_lines(), 1);
    EXPECT_EQ(rows(), 0);
    EXPECT_TRUE(printed(" PLOTTING LOCATION\n"));
    EXPECT_TRUE(printed(" PLOTTING LAT LONG CONTOURS\n"));
}

TEST_F(MapCommand, SwitchesDecideWhatIsProjectedDrawnAndWritten) {
    // Stress off: nothing written, even with the Si-Sh switch on.
    map("342\nn\n1000\n99\n", kMax, true);
    EXPECT_EQ(sish, "");
    EXPECT_TRUE(printed(" PLOTTING EPICENTERS\n"));
    EXPECT_FALSE(printed("PLOTTING STRESS DIRECTIONS"));
    // Both off: the work arrays are not touched.
    xd[0] = 123.0f;
    out.clear();
    map("341\nn\n1000\n\n99\n", kMax, true);
    EXPECT_EQ(xd[0], 123.0f);
    EXPECT_FALSE(printed("PROJECTING EPICENTERS"));
    map("341\ny\n342\ny\n99\n", kMax, true);
}

TEST_F(MapCommand, ThresholdAboveNinetyListsEveryEvent) {
    map("400\n95\n1000\n99\n", 2, true);
    int tables = 0;
    for (std::size_t p = out.find("|Data nb|"); p != std::string::npos; p = out.find("|Data nb|", p + 1)) ++tables;
    EXPECT_EQ(tables, 2);
    EXPECT_TRUE(printed(" |      1| 3 |   90.0|"));
    EXPECT_NE(sish.find("   0\n"), std::string::npos);  // ivqual 0 in the rows
    map("400\n0\n99\n", 2, true);
}

TEST_F(MapCommand, DamagedPlanesAreSkippedWithOneBoxForTheRun) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    rake[1] = nan;
    dip[2] = nan;
    map("1000\n99\n", kMax, true);
    EXPECT_EQ(rows(), 2);
    int boxes = 0;
    for (std::size_t p = out.find("events without valid nodal plane"); p != std::string::npos;
         p = out.find("events without valid nodal plane", p + 1))
        ++boxes;
    EXPECT_EQ(boxes, 1);
    EXPECT_TRUE(printed(" events without valid nodal plane =      2\n first of them: data nb           =      2\n"));
    EXPECT_FALSE(printed("Out of range value"));
}

TEST_F(MapCommand, EventsTheProjectionCannotPlaceGetNoSymbolButTheirRow) {
    lat[0] = 90.0f;  // the pole of the default Mercator map lies at infinity
    seismo::shpar.iepisym = 0;
    map("341\nn\n1000\n99\n", kMax, true);
    EXPECT_GE(std::fabs(yd[0]), 1.0e19f);
    EXPECT_EQ(polygons().size(), 4u * (kMax - 1));
    EXPECT_EQ(rows(), kMax);
}

TEST_F(MapCommand, EpicentresTheProjectionCannotPlaceAreNotDrawn) {
    // An epicentre symbol at infinity would reach the plot driver as
    // coordinates it can only clamp, with a warning per vertex; the events on
    // either side of it keep theirs.
    lat[1] = 90.0f;
    lat[3] = -90.0f;
    map("342\nn\n1000\n99\n", kMax, false);
    ASSERT_GE(std::fabs(yd[1]), 1.0e19f);
    std::size_t figures = 0;
    for (const auto& c : driver_log) {
        if (c.entry != "depolygon") continue;
        ++figures;
        for (std::size_t k = 0; k < c.x.size(); ++k) {
            EXPECT_LT(std::fabs(c.x[k]), 1.0e6f);
            EXPECT_LT(std::fabs(c.y[k]), 1.0e6f);
        }
    }
    EXPECT_GE(figures, 2u);  // events 1 and 3 (at least one figure each)
}

TEST_F(MapCommand, FailedSiShWriteIsReported) {
    // The slot's unit is not open: every write fails.
    console::close_unit(console::fio.iouf(2));
    map("1000\n99\n", kMax, true);
    EXPECT_TRUE(printed(" COULD NOT WRITE THE Si-Sh FILE"));
    EXPECT_TRUE(printed(" Reason = the file is not open\n ===> ITS ROWS OF THIS RUN MAY BE MISSING\n"));
}

TEST_F(MapCommand, GridBoundsFromTheExtractionTests) {
    // Taken whether the tests are on or not; the depth bounds and the rest
    // of the grid are left alone.
    catalogue::seistest.testgen = false;
    catalogue::seistest.latmin = -45.0f, catalogue::seistest.latmax = 10.0f;
    catalogue::seistest.lonmin = -85.0f, catalogue::seistest.lonmax = -60.0f;
    const mapping::gridll before = mapping::grid;
    map("330\n900\n99\n", 0, false);
    EXPECT_EQ(mapping::grid.latmin, geometry::rad(-45.0f));
    EXPECT_EQ(mapping::grid.latmax, geometry::rad(10.0f));
    EXPECT_EQ(mapping::grid.lonmin, geometry::rad(-85.0f));
    EXPECT_EQ(mapping::grid.lonmax, geometry::rad(-60.0f));
    EXPECT_FLOAT_EQ(mapping::grid.dlat, before.dlat);  // through degrees and back
    EXPECT_EQ(mapping::grid.npts, before.npts);
    EXPECT_EQ(mapping::grid.itype, before.itype);
    EXPECT_TRUE(printed(" plot file name: seis.map.ps         \n"));  // its first 20 characters
    EXPECT_TRUE(printed("                HELP DESK:                 \n"));
}

// ---------------------------------------------------------------------------
// Maps whose grid box crosses 180. The Tonga-Fiji events of January 2006
// (25 to 10 S, within 10 degrees of 180) are written -180..180, as every
// catalogue writes them.

class PacificMap : public MapCommand {
protected:
    void SetUp() override {
        MapCommand::SetUp();
        catalogue::gcmtreadex1(1, 5);
        answers("1001\n" + std::string(KOV_TEST_DATA) + "/seismo/tonga_fiji_jan06.ndk\n");
        catalogue::gcmtreadex1(1, 0);
        ASSERT_EQ(catalogue::gcmt.nevents, 12);
        for (int32_t j = 1; j <= 12; ++j) as_read.push_back(catalogue::gcmt.rlong(j));
        out.clear();
    }
    // Sets the map up with the answers given, maps the stored events with
    // the longitudes given (Si-Sh rows on) and returns the figures drawn.
    std::vector<plot_test::DriverCall> draw(const std::string& setup, const std::vector<float>& lon_deg) {
        auto& g = catalogue::gcmt;
        driver_log.clear();
        sish.clear();
        answers("340\nn\n343\nn\n" + setup + (console::io.plot_open ? "1000\n\n99\n" : "1000\n99\n"));
        seismo::mapseis4(g.work1.data(), g.work2.data(), lon_deg.data(), g.rlat.data(), g.depth.data(),
                         g.date1.data(), g.time.data(), g.azd0.column(1), g.dipd0.column(1), g.rakd0.column(1),
                         g.nevents, static_cast<int32_t>(lon_deg.size()), 2, true, 1, 0);
        return polygons();
    }
    std::vector<float> as_read;
};

TEST_F(PacificMap, EventsAndSymbolsDrawnWhereTheSameEventsWrittenInTheBoxAre) {
    struct Case {
        const char* what;
        std::string setup;  // projection and grid box
        bool turned;        // whether the events west of 180 lie a whole turn east in the box
    };
    const Case cases[] = {
        {"Mercator centred on 180, box 160..200 by -35..0",
         "300\n15\n99\n1\n180\n2\n-17.5\n99\n320\n21\n160\n22\n200\n11\n-35\n12\n0\n99\n", true},
        {"Mollweide centred on 180, box 0..360 by -90..90",
         "300\n24\n99\n1\n180\n99\n1\n180\n2\n0\n99\n320\n21\n0\n22\n360\n23\n30\n11\n-90\n12\n90\n99\n", true},
        {"Mercator centred on 0, box -180..180 by -80..80",
         "300\n15\n99\n1\n0\n2\n0\n99\n320\n21\n-180\n22\n180\n23\n30\n11\n-80\n12\n80\n99\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<float> in_box = as_read;
        for (float& lon : in_box)
            if (c.turned && lon < 0.0f) lon += 360.0f;
        const auto drawn = draw(c.setup, as_read);
        // The Si-Sh rows keep the longitudes as read.
        EXPECT_EQ(rows(), 12);
        EXPECT_NE(sish.find(" -20.75 -178.88 620.3"), std::string::npos) << sish;
        // Every projected epicentre is the projection of its longitude in the box.
        for (std::size_t j = 0; j < in_box.size(); ++j) {
            float x = geometry::rad(in_box[j]), y = geometry::rad(catalogue::gcmt.rlat(static_cast<int32_t>(j) + 1));
            mapping::projlln(&x, &y, &x, &y, 1);
            EXPECT_EQ(catalogue::gcmt.work1(static_cast<int32_t>(j) + 1), x) << "event " << j + 1;
            EXPECT_EQ(catalogue::gcmt.work2(static_cast<int32_t>(j) + 1), y) << "event " << j + 1;
        }
        // Epicentre symbols and stress figures: the same as for the events
        // written in the box; on the Pacific maps, whose events lie well
        // inside the box, all on the A4 page (on the world map those at its
        // edge reach beyond it).
        const auto expected = draw(c.setup, in_box);
        ASSERT_EQ(drawn.size(), expected.size());
        EXPECT_GE(drawn.size(), 12u * 3);  // a symbol and two figures per event at least
        for (std::size_t k = 0; k < drawn.size(); ++k) {
            EXPECT_EQ(drawn[k].x, expected[k].x) << "figure " << k;
            EXPECT_EQ(drawn[k].y, expected[k].y) << "figure " << k;
            bool on_page = true;
            for (std::size_t v = 0; v < drawn[k].x.size(); ++v)
                on_page = on_page && drawn[k].x[v] >= 0.0f && drawn[k].x[v] <= 21.0f * kDevPerCm &&
                          drawn[k].y[v] >= 0.0f && drawn[k].y[v] <= 29.7f * kDevPerCm;
            EXPECT_TRUE(on_page || !c.turned) << "figure " << k;
        }
    }
}

}  // namespace
