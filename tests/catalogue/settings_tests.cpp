// The extraction-test menu and the selection polygon file.
#include <cmath>

#include "catalogue/extraction.hpp"
#include "catalogue/polygon.hpp"
#include "catalogue_fixture.hpp"

using catalogue::seistest;

namespace {

class SettingsTest : public CatalogueTest {
protected:
    // Runs the extraction-test menu (mode 2) on the answers; false when the
    // answers ran out before it returned.
    bool run_menu(const std::string& answers, int32_t mode = 2) {
        keyboard(answers);
        out.clear();
        try {
            catalogue::setseistest6(mode);
        } catch (const console::EndOfInput&) {
            return false;
        }
        return true;
    }

    std::string polygon_file(const std::string& name, const std::string& content) { return scratch(name, content); }
};

// 120 vertices on a circle of radius 10 degrees about (20, 40), counter-clockwise.
std::string many_vertices(int n) {
    std::string s = std::to_string(n) + " 2 1 10.0\n";
    for (int k = 0; k < n; ++k) {
        const double a = 2 * 3.14159265358979 * k / n;
        s += std::to_string(20 + 10 * std::cos(a)) + " " + std::to_string(40 + 10 * std::sin(a)) + "\n";
    }
    return s;
}

}  // namespace

TEST_F(SettingsTest, DefaultsAndGscseistest) {
    EXPECT_EQ(seistest.nfreemin, 6);
    EXPECT_EQ(seistest.nvrtx, 3);
    EXPECT_FLOAT_EQ(seistest.fclvdmax, 0.2f);
    EXPECT_FLOAT_EQ(seistest.erelmax, 0.15f);
    EXPECT_FALSE(seistest.testgen);
    EXPECT_TRUE(seistest.polygc);
    EXPECT_EQ(seistest.vrtxlat(2), 60.0f);
    EXPECT_EQ(seistest.vrtxlong(3), 60.0f);
    seistest.latmin = 50;  // stored as given, bounds not ordered
    float b[6];
    catalogue::gscseistest(b[0], b[1], b[2], b[3], b[4], b[5]);
    EXPECT_EQ(b[0], 50.0f);
    EXPECT_EQ(b[1], 90.0f);
    EXPECT_EQ(b[2], -180.0f);
    EXPECT_EQ(b[3], 180.0f);
    EXPECT_EQ(b[4], 0.0f);
    EXPECT_EQ(b[5], 50.0f);

    // Mode 4 loads the defaults and shows the menu.
    ASSERT_TRUE(run_menu("99\n", 4));
    EXPECT_TRUE(has_line(" INITIALIZING EXTRACTION TESTS"));
    EXPECT_TRUE(has_line(" WHAT IS TO BE TESTED ? (Angles in degrees) "));
    EXPECT_EQ(seistest.latmin, -90.0f);
}

TEST_F(SettingsTest, MenuCommandsSetTheRecord) {
    ASSERT_TRUE(run_menu("10\ny\n100\ny\n110\n-30\n30.5\n200\n1\n210\n100\n180\n300\ny\n310\n5\n60\n"
                         "501\ny\n500\ny\n510\n-170\n-100\n520\ny\n530\n10\n20\n540\ny\n550\n100\n170\n"
                         "600\ny\n610\n0.3\n620\n0.25\n630\n5\n99\n"));
    EXPECT_TRUE(seistest.testgen);
    EXPECT_TRUE(seistest.testlat);
    EXPECT_EQ(seistest.latmin, -30.0f);
    EXPECT_EQ(seistest.latmax, 30.5f);
    EXPECT_TRUE(seistest.testlon);
    EXPECT_EQ(seistest.lonmin, 100.0f);
    EXPECT_TRUE(seistest.testdep);
    EXPECT_EQ(seistest.depmax, 60.0f);
    EXPECT_TRUE(seistest.rakeboth);
    EXPECT_EQ(seistest.rakeint(1, 1), -170.0f);
    EXPECT_EQ(seistest.rakeint(2, 2), 20.0f);
    EXPECT_EQ(seistest.rakeint(1, 3), 100.0f);
    EXPECT_TRUE(seistest.testrake(3));
    EXPECT_TRUE(seistest.testfroh);
    EXPECT_EQ(seistest.fclvdmax, 0.3f);
    EXPECT_EQ(seistest.erelmax, 0.25f);
    EXPECT_EQ(seistest.nfreemin, 5);

    // The menu shows the values just set.
    ASSERT_TRUE(run_menu("99\n"));
    EXPECT_TRUE(has_line(" general test switch ..........10 T"));
    EXPECT_TRUE(has_line(" latitude mini ...............110  -30.000"));
    EXPECT_TRUE(has_line(" rake maxi interval 3.........550  170.000"));
    EXPECT_TRUE(has_line(" moment free components min ..630      5"));
    EXPECT_FALSE(contains("test polygon ................250 T"));
}

TEST_F(SettingsTest, VertexCommandsAndListing) {
    // Raise the count to 5 while the polygon test is off: nothing checked.
    ASSERT_TRUE(run_menu("253\n5\n265\n-3.5\n7.25\n266\n99\n"));
    EXPECT_EQ(seistest.nvrtx, 5);
    EXPECT_EQ(seistest.vrtxlong(5), -3.5f);
    EXPECT_EQ(seistest.vrtxlat(5), 7.25f);
    EXPECT_TRUE(has_line(" vertex number =      5"));
    EXPECT_FALSE(has_line(" vertex number =      6"));

    // 45 vertices: only 39 listed and editable.
    seistest.nvrtx = 45;
    seistest.testpoly = true;
    ASSERT_TRUE(run_menu("250\nn\n99\n"));
    EXPECT_TRUE(has_line(" longitud latitude .......command"));
    int listed = 0;
    for (const auto& l : split_lines(out))
        if (l.size() == 33 && l[5] == '.' && l[14] == '.' && l.substr(19, 11) == "...........") ++listed;
    EXPECT_EQ(listed, 39);
    EXPECT_TRUE(contains("...........299"));
    EXPECT_TRUE(has_line("    0.000    0.000 ...........261"));
}

TEST_F(SettingsTest, DegenerateSidesAreReportedOnLeaving) {
    // Fresh run: vertices 4 and 5 are (0, 0) like vertex 1.
    ASSERT_TRUE(run_menu("250\ny\n253\n5\n99\n250\nn\n99\n"));
    EXPECT_EQ(seistest.nvrtx, 5);
    EXPECT_EQ(count_lines(" ||OV1 x OV2|| = 0"), 2) << out;  // sides 4-5 and 5-1
    EXPECT_TRUE(has_line(" NEED TO FIX POLYGON CONTOUR"));
    EXPECT_TRUE(has_line(" => BACK TO INTERACTIVE MENU"));
    EXPECT_FALSE(seistest.testpoly);

    // Under a command file the run goes on with the polygon as it is.
    seistest.testpoly = true;
    console::io.cmdfile_open = true;
    ASSERT_TRUE(run_menu("99\n"));
    EXPECT_TRUE(has_line(" => PROCEEDING WITH COMMAND FILE"));
    EXPECT_TRUE(seistest.testpoly);
    console::io.cmdfile_open = false;

    // Odd modes show the menu only when the polygon is bad.
    seistest.testpoly = false;
    ASSERT_TRUE(run_menu("", 3));
    EXPECT_FALSE(contains("your choice"));
}

TEST_F(SettingsTest, PolygonFileGoodAndSidesTypes) {
    // The box of the file format: counter-clockwise, great circles.
    const std::string box = polygon_file("box.txt", "4, 1, 1, 10.0\n-10.0 30.0\n10.0 30.0\n10.0 50.0\n-10.0 50.0\n");
    ASSERT_TRUE(run_menu("250\ny\n252\n" + box + "\n99\n"));
    EXPECT_EQ(seistest.nvrtx, 4);
    EXPECT_TRUE(seistest.polygc);
    EXPECT_EQ(seistest.vrtxlong(3), 10.0f);
    EXPECT_EQ(seistest.vrtxlat(4), 50.0f);
    EXPECT_TRUE(has_line(" Polygon file box.txt is closed"));
    EXPECT_TRUE(has_line(" Could read up to:    100 vertices"));
    EXPECT_TRUE(has_line(" Actually read   :      4 vertices"));
    EXPECT_FALSE(contains("NEED TO FIX"));
    EXPECT_TRUE(catalogue::inside_polygon(0.0f, 40.0f));
    EXPECT_FALSE(catalogue::inside_polygon(0.0f, 29.0f));
    EXPECT_FALSE(catalogue::inside_polygon(180.0f, -40.0f));
    // Great-circle sides bulge poleward of the parallel between two vertices.
    EXPECT_TRUE(catalogue::inside_polygon(0.0f, 50.2f));

    // Side type 2: straight sides in longitude and latitude.
    const std::string llbox = polygon_file("llbox.txt", "4 2\n-10 30\n10 30\n10 50\n-10 50\n");
    ASSERT_TRUE(run_menu("252\n" + llbox + "\n99\n"));
    EXPECT_FALSE(seistest.polygc);
    EXPECT_TRUE(catalogue::inside_polygon(0.0f, 50.0f));
    EXPECT_FALSE(catalogue::inside_polygon(0.0f, 50.2f));
    EXPECT_TRUE(catalogue::inside_polygon(-10.0f, 30.0f));  // a vertex

    // Clockwise: nothing inside with straight sides.
    const std::string cw = polygon_file("cw.txt", "4 3\n-10 50\n10 50\n10 30\n-10 30\n");
    ASSERT_TRUE(run_menu("252\n" + cw + "\n99\n"));
    EXPECT_FALSE(seistest.polygc);
    EXPECT_FALSE(catalogue::inside_polygon(0.0f, 40.0f));
    EXPECT_FALSE(catalogue::inside_polygon(100.0f, -40.0f));
}

TEST_F(SettingsTest, PolygonFileTooManyVertices) {
    const std::string f = polygon_file("many.txt", many_vertices(120));
    ASSERT_TRUE(run_menu("250\ny\n252\n" + f + "\n99\n"));
    EXPECT_TRUE(has_line(" Read number of vertices =    120"));
    EXPECT_TRUE(has_line(" Reset number of vertices =    100"));
    EXPECT_TRUE(has_line(" Actually read   :    100 vertices"));
    EXPECT_EQ(seistest.nvrtx, 100);
    EXPECT_FALSE(seistest.polygc);
}

// Failed polygon files leave a count of 0; leaving with the polygon test on
// then reports the polygon instead of keeping every event.
TEST_F(SettingsTest, PolygonFileFailures) {
    struct Case {
        const char* name;
        const char* content;
        const char* message;
    } cases[] = {
        {"short.txt", "4 1\n-10 30\n10 30\n", " END OF FILE REACHED UNEXPECTEDLY"},
        {"empty.txt", "", " END OF FILE REACHED UNEXPECTEDLY"},
        {"count_only.txt", "4\n", " END OF FILE REACHED UNEXPECTEDLY"},
        {"letters.txt", "3 1\n0 0\n10 abc\n0 10\n", " Error while reading data # =      2"},
        {"nan.txt", "3 1\n0 0\nnan 10\n0 10\n", " Error while reading data # =      2"},
        {"bad_count.txt", "three 1\n", " END OF FILE REACHED UNEXPECTEDLY"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        catalogue::setseistest6(5);
        const std::string f = polygon_file(c.name, c.content);
        // Polygon test on, read the file, try to leave (refused), switch the test off, leave.
        ASSERT_TRUE(run_menu("250\ny\n252\n" + f + "\n99\n250\nn\n99\n"));
        EXPECT_TRUE(has_line(c.message)) << out;
        EXPECT_TRUE(has_line(" => POLYGON INPUT FAILED"));
        EXPECT_TRUE(has_line(" RESETTING # vertices =      0"));
        EXPECT_TRUE(has_line(" Polygon file " + std::string(c.name) + " is closed"));
        EXPECT_EQ(seistest.nvrtx, 0);
        EXPECT_TRUE(has_line(" Number of vertices =      0"));
        EXPECT_TRUE(has_line(" NEED TO FIX POLYGON CONTOUR"));
        EXPECT_FALSE(console::unit_is_open(61));
    }
    // Count 0 in the file is read without error, and refused on leaving too.
    catalogue::setseistest6(5);
    const std::string zero = polygon_file("zero.txt", "0 1\n");
    ASSERT_TRUE(run_menu("250\ny\n252\n" + zero + "\n99\n250\nn\n99\n"));
    EXPECT_TRUE(has_line(" Actually read   :      0 vertices"));
    EXPECT_TRUE(has_line(" NEED TO FIX POLYGON CONTOUR"));
    // The count prompt refuses the default 0 and takes a good answer.
    ASSERT_TRUE(run_menu("253\n\n3\n99\n"));
    EXPECT_EQ(seistest.nvrtx, 3);

    // A polygon of two vertices is refused as well.
    catalogue::setseistest6(5);
    const std::string two = polygon_file("two.txt", "2 2\n0 0\n10 10\n");
    ASSERT_TRUE(run_menu("250\ny\n252\n" + two + "\n99\n250\nn\n99\n"));
    EXPECT_TRUE(has_line(" Number of vertices =      2"));
    EXPECT_TRUE(has_line(" NEED TO FIX POLYGON CONTOUR"));
}

// A failed polygon with its test on reaches the reader only through a
// command file, after the warning; the read then goes on.
TEST_F(SettingsTest, ReaderMenuReachesSettings) {
    ASSERT_TRUE(run_reader("100\n10\ny\n100\ny\n110\n-30\n30\n99\n1001\n" + data_path("jan06.ndk") + "\n"));
    EXPECT_TRUE(seistest.testgen);
    EXPECT_EQ(catalogue::gcmt.nevents, 77);
}

// Line 1 with the count alone: the side type is taken from the next line,
// the rest of that line is skipped, and the vertices follow one line later.
// A count of 0 or less reads no vertex and succeeds with that count.
TEST_F(SettingsTest, PolygonFileLineOneRunsOn) {
    const std::string f = polygon_file("count_alone.txt", "3\n1 99 99\n0 10\n10 10\n0 20\n");
    ASSERT_TRUE(run_menu("252\n" + f + "\n99\n"));
    EXPECT_EQ(seistest.nvrtx, 3);
    EXPECT_TRUE(seistest.polygc);
    EXPECT_EQ(seistest.vrtxlong(1), 0.0f);
    EXPECT_EQ(seistest.vrtxlat(1), 10.0f);
    EXPECT_EQ(seistest.vrtxlong(2), 10.0f);
    EXPECT_EQ(seistest.vrtxlat(3), 20.0f);
    EXPECT_FALSE(contains("FAILED"));

    seistest.vrtxlong(1) = 7.0f;
    const std::string neg = polygon_file("negative.txt", "-2 2\n");
    ASSERT_TRUE(run_menu("252\n" + neg + "\n99\n"));
    EXPECT_EQ(seistest.nvrtx, -2);
    EXPECT_FALSE(seistest.polygc);
    EXPECT_TRUE(has_line(" Actually read   :     -2 vertices"));
    EXPECT_EQ(seistest.vrtxlong(1), 7.0f);  // vertices keep their values
    EXPECT_FALSE(contains("FAILED"));
}
