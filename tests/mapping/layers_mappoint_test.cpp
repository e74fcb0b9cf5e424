// Map points: the menu, a typed point, the listing and the attributes swap.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "console/cmdfile.hpp"
#include "console/stop.hpp"
#include "mapping/grid.hpp"
#include "mapping/layers_fixture.hpp"
#include "mapping/mappoint.hpp"
#include "plot/setters.hpp"
#include "plot/state.hpp"
#include "plot/symbols.hpp"

namespace layers_test {
namespace {

class MapPoint : public LayersTest {
protected:
    void SetUp() override {
        LayersTest::SetUp();
        plot::plt2.colornb = 18;
        bool unused = true;
        mapping::mappoint(unused, 5);
        out.clear();
    }
    // Whether the first figure drawn is the symbol of the given type and
    // size drawn at the map point p.
    static bool symbol_at(const Pt& p, int32_t type, float size) {
        if (driver_log.empty()) return false;
        const auto drawn = driver_log.front();
        driver_log.clear();
        plot::ssymboltype(type, 1);
        plot::ssymbolsize(size, 1);
        plot::ussymbol(&p.x, &p.y, 1);
        return !driver_log.empty() && driver_log.front().entry == drawn.entry && driver_log.front().x == drawn.x &&
               driver_log.front().y == drawn.y;
    }
};

TEST_F(MapPoint, DefaultsAndATypedPointProjected) {
    bool lproj = true;
    // An empty line at the question is skipped, not taken as 99.
    answers("\n100\n99\n");
    mapping::mappoint(lproj, 0);
    for (const char* line : {" use projection .............13 T", " screen listing .............14 T",
                             " line color .................51      1", " fill color .................52      1",
                             " symbol type ................53     -5", " symbol size ................54    0.300",
                             " X or longitude .............10    0.000", " Y or latitude ..............20    0.000"})
        EXPECT_TRUE(printed(std::string(line) + "\n")) << line;
    EXPECT_TRUE(printed(" PROJECTING LOCATIONS\n LONG, LAT (input) --> X, Y\n ======================\n"
                        " PLOTTING LOCATION\n"));
    // A filled pentagon of 0.3 cm at the projected point.
    const Pt origin = at(0, 0, -1);
    EXPECT_EQ(driver_log.at(0).entry, "depolygon");
    EXPECT_TRUE(symbol_at(origin, -5, 0.3f));
    // Names of 10 characters cut to their first 8.
    EXPECT_TRUE(printed(" Plotted coordinates:\n ======================\n | nb|X-long  |Y-lat   |\n"
                        " | nb|X-long  |Y-lat   |\n"));
    char row[64];
    std::snprintf(row, sizeof row, " |  1|%8.3f|%8.3f|\n", origin.x, origin.y);
    EXPECT_TRUE(printed(row));
}

TEST_F(MapPoint, UnprojectedPointAndCallerVariable) {
    bool lproj = true;
    answers("13\nn\n10\n100\n20\n-50\n100\n99\n");
    mapping::mappoint(lproj, 0);
    EXPECT_FALSE(lproj);
    EXPECT_TRUE(printed(" NO PROJECTION\n X, Y = input \n ======================\n ======================\n"
                        " PLOTTING LOCATION\n"));
    EXPECT_TRUE(printed(" |  1| 100.000| -50.000|\n"));
    EXPECT_TRUE(symbol_at({100, -50, -1}, -5, 0.3f));
}

TEST_F(MapPoint, CallerAttributesComeBackAtExit) {
    int32_t line = 3, fill = 4, type = 2;
    float size = 0.7f;
    plot::slinecolor(line, 1);
    plot::sfillcolor(fill, 1);
    plot::ssymboltype(type, 1);
    plot::ssymbolsize(size, 1);
    mapping::mapptset.symtype = 4;
    bool lproj = true;
    answers("14\nn\n100\n99\n");
    mapping::mappoint(lproj, 1);
    EXPECT_FALSE(printed("Plotted coordinates:"));
    EXPECT_EQ(plot::plt2.ilinecolor, 3);
    EXPECT_EQ(plot::plt2.ifillcolor, 4);
    EXPECT_EQ(plot::plt2.isymboltype, 2);
    EXPECT_FLOAT_EQ(plot::plt2.symbolsize, 0.7f);
    EXPECT_EQ(mapping::mapptset.symtype, 4);
    EXPECT_FALSE(mapping::mapptset.list);
}

TEST_F(MapPoint, EndOfInputAtTheQuestionEndsTheRun) {
    bool lproj = true;
    answers("\n");
    EXPECT_THROW(mapping::mappoint(lproj, 0), console::EndOfInput);
}

}  // namespace
}  // namespace layers_test

namespace layers_test {
namespace {

TEST_F(MapPoint, PointsFromAColumnFile) {
    // Tabs, commas and CRLF line ends; a title line and column names.
    const std::string path =
        file("points.txt", "\"Two points\"\r\n\"longitude\"\t\"latitude\"\r\n10\t20\r\n-30,40.5\r\n");
    bool lproj = false;
    answers("200\n" + path + "\n\n\n\n99\n");
    mapping::mappoint(lproj, 0);
    EXPECT_TRUE(printed(" INPUT FILE HAS BEEN READ\n NB OF DATA =      2\n ====> GOING TO PLOT\n"));
    // The second header shows the array column names the reader returned.
    EXPECT_TRUE(printed(" | nb|X-long  |Y-lat   |\n | nb|longitud|latitude|\n |  1|  10.000|  20.000|\n"
                        " |  2| -30.000|  40.500|\n ======================\n"));
    EXPECT_TRUE(symbol_at({10, 20, -1}, -5, 0.3f));
}

TEST_F(MapPoint, FromACommandFile) {
    // A typed point moved, then a file of tab- and comma-separated CRLF
    // records; the command file ends at 99 and every answer is read.
    const std::string points =
        file("points.txt", "\"Two points\"\r\n\"longitude\"\t\"latitude\"\r\n10\t20\r\n-30,40.5\r\n");
    const std::string commands = "13\nn\n10\n2.5\n20\n-7\n100\n200\n" + points + "\n\n\n\n99\n";
    const std::string cmd = file("points.cmd", commands);
    answers(cmd + "\n");
    console::Text<250> name(cmd);
    console::beginaltsi(15, name, 0);
    out.clear();
    bool lproj = true;
    mapping::mappoint(lproj, 0);
    std::string rest;
    EXPECT_EQ(console::read_line(15, rest, console::free_line_chars), console::ReadStatus::eof) << rest;
    console::endaltsi(15, name.view(), 0);
    EXPECT_TRUE(printed(" |  1|   2.500|  -7.000|\n"));
    EXPECT_TRUE(printed(" NB OF DATA =      2\n"));
    EXPECT_TRUE(printed(" |  1|  10.000|  20.000|\n |  2| -30.000|  40.500|\n"));
}

TEST_F(MapPoint, PointFileEdgeCases) {
    const std::string head = "\"t\"\n\"x\" \"y\"\n";
    std::string thousand = head;
    for (int k = 1; k <= 1000; ++k) thousand += std::to_string(k) + " 1\n";
    struct Case {
        std::string name, text, choice, expected;
        std::size_t symbols;
    };
    const Case cases[] = {
        // 1000 points: the last row number does not fit its 3 characters.
        {"thousand", thousand, "\n", " |***|1000.000|   1.000|\n", 1000},
        {"left", head + "1 2\n3 4\n", "99\n", " INPUT FILE HAS NOT BEEN READ\n ====> NO DATA\n ====> SKIPPING PLOT\n", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        out.clear();
        driver_log.clear();
        bool lproj = false;
        answers("200\n" + file("p.txt", c.text) + "\n\n\n" + c.choice + "99\n");
        mapping::mappoint(lproj, 0);
        EXPECT_TRUE(printed(c.expected));
        EXPECT_EQ(driver_log.size(), c.symbols);
    }
}

// The grid box's longitudes set (degrees), the rest of the grid at its
// defaults.
void set_grid_longitudes(float lonmin, float lonmax) {
    float latmin = 0, latmax = 0, lo = 0, hi = 0, dlat = 0, dlon = 0, tick = 0;
    int32_t npts = 0, nptick = 0, itype = 0, ndec = 0;
    mapping::sllgrid3(latmin, latmax, lo, hi, dlat, dlon, npts, tick, nptick, itype, ndec, 5);
    mapping::sllgrid3(latmin, latmax, lonmin, lonmax, dlat, dlon, npts, tick, nptick, itype, ndec, 1);
}

// The filled figures handed to the driver.
std::vector<plot_test::DriverCall> figures() {
    std::vector<plot_test::DriverCall> v;
    for (const auto& c : driver_log)
        if (c.entry == "depolygon") v.push_back(c);
    return v;
}

// Points written -180..180 on a map whose grid box crosses 180: those that a
// whole turn puts in the box are drawn there, those of a file and a typed
// one alike; map coordinates taken as they are never move.
TEST_F(MapPoint, PointsAcross180DrawnInTheGridBox) {
    // The Mw 7 centroids of Tonga, Fiji and Kermadec (12 of 13 west of 180).
    const std::string path = std::string(KOV_TEST_DATA) + "/columns/tonga_kermadec_mw7.txt";
    std::vector<Pt> written;
    {
        std::ifstream f(path);
        std::string line;
        std::getline(f, line);
        std::getline(f, line);
        while (std::getline(f, line)) {
            std::istringstream row(line);
            Pt p{0, 0, -1};
            row >> p.x >> p.y;
            written.push_back(p);
        }
    }
    ASSERT_EQ(written.size(), 13u);
    struct Case {
        float lonmin, lonmax;
        bool turned;  // whether the points west of 180 lie a whole turn east in the box
    };
    for (const Case& c : {Case{160, 200, true}, Case{0, 360, true}, Case{-180, 180, false}}) {
        SCOPED_TRACE(testing::Message() << "box " << c.lonmin << ".." << c.lonmax);
        set_grid_longitudes(c.lonmin, c.lonmax);
        auto drawn_at = [&](float lon, float lat) { return at(c.turned && lon < 0 ? lon + 360 : lon, lat, -1); };
        // The symbols expected, drawn by hand at the map points in the box.
        driver_log.clear();
        plot::ssymboltype(mapping::mapptset.symtype, 1);
        plot::ssymbolsize(mapping::mapptset.symsize, 1);
        for (const Pt& w : written) {
            const Pt p = drawn_at(w.x, w.y);
            plot::ussymbol(&p.x, &p.y, 1);
        }
        const Pt typed = drawn_at(-175.0f, -20.0f);
        plot::ussymbol(&typed.x, &typed.y, 1);
        plot::ussymbol(&written[0].x, &written[0].y, 1);  // -177.72, -19.8 as map coordinates
        const auto expected = figures();

        driver_log.clear();
        out.clear();
        bool lproj = true;
        answers("200\n" + path + "\n\n\n\n10\n-175\n20\n-20\n100\n13\nn\n10\n-177.72\n20\n-19.8\n100\n99\n");
        mapping::mappoint(lproj, 0);
        const auto drawn = figures();
        ASSERT_EQ(drawn.size(), expected.size());
        for (std::size_t k = 0; k < drawn.size(); ++k) {
            EXPECT_EQ(drawn[k].x, expected[k].x) << "symbol " << k;
            EXPECT_EQ(drawn[k].y, expected[k].y) << "symbol " << k;
        }
        // The listing shows where the first point was drawn.
        const Pt first = drawn_at(written[0].x, written[0].y);
        char row[64];
        std::snprintf(row, sizeof row, " |  1|%8.3f|%8.3f|\n", first.x, first.y);
        EXPECT_TRUE(printed(row)) << row;
    }
}

// The box's edges come back from radians a little inside (200 as
// 199.999985): a point a whole turn from an edge still lands on it, and the
// world box leaves both its edges where they are.
TEST_F(MapPoint, PointsATurnFromTheGridBoxEdgesLandOnThem) {
    struct Row {
        float lonmin, lonmax, lon, expected;
    };
    const Row table[] = {
        {160, 200, -160.0f, 200.0f}, {160, 200, 520.0f, 160.0f},   {160, 200, -159.9f, -159.9f},
        {0, 360, 0.0f, 0.0f},        {0, 360, -180.0f, 180.0f},    {-180, 180, 180.0f, 180.0f},
        {-180, 180, -180.0f, -180.0f}, {-180, 180, 180.01f, -179.99f}, {120, 240, 100.0f, 100.0f},
    };
    for (const Row& r : table) {
        set_grid_longitudes(r.lonmin, r.lonmax);
        float out = 0;
        mapping::turn_into_grid_box(&out, &r.lon, 1);
        EXPECT_FLOAT_EQ(out, r.expected) << r.lon << " on " << r.lonmin << ".." << r.lonmax;
    }
}

}  // namespace
}  // namespace layers_test
