// The line-file plotter: the six kinds of file, the three drawing methods,
// the clip box, the console table and the ends of a file run.
#include <cstdio>
#include <string>
#include <vector>

#include "mapping/layers_fixture.hpp"

namespace layers_test {
namespace {

std::string ign(int c1, int c2, float lon, float lat) {
    char b[64];
    std::snprintf(b, sizeof b, "%d%d %9.4f %9.4f\n", c1, c2, lon, lat);
    return b;
}

std::string gshhs_head(int id, int n, int level, float w, float e, float s, float north) {
    char b[128];
    std::snprintf(b, sizeof b, "> %6d%8d%2d  %13.3f%10.5f%10.5f%10.5f%10.5f\n", id, n, level, 0.0, w, e, s, north);
    return b;
}

std::string lonlat_lines(const std::vector<std::pair<float, float>>& pts) {
    std::string s;
    for (auto [lon, lat] : pts) s += std::to_string(lon) + " " + std::to_string(lat) + "\n";
    return s;
}

// Sizes of the polylines handed to the driver.
std::vector<std::size_t> sizes(const std::vector<std::vector<Pt>>& lines) {
    std::vector<std::size_t> n;
    for (const auto& l : lines) n.push_back(l.size());
    return n;
}

using LineFiles = LayersTest;

// ---------------------------------------------------------------------------
// UTIG: counts, continuation records and difference codes.

TEST_F(LineFiles, UtigDecodesDifferenceCodesAndContinuationRecords) {
    // Line 1: count 8, 4 points; latitude codes 50, 00, 99 keep, add 5.0,
    // take 4.9. Line 2: count 35, 17 points, no continuation record
    // (latitude +0.1 a point). Line 3: count 36, 18 points, one continuation
    // record of which only the first pair is used (the rest is not numeric).
    std::string utig = "  8  45.0   10.0505000509950\n";
    utig += " 35  10.0   20.0";
    for (int k = 0; k < 16; ++k) utig += "4950";
    utig += "\n 36 -10.0  -20.0";
    for (int k = 0; k < 16; ++k) utig += "5051";
    utig += "\n4851" + std::string(76, 'z') + "\n";
    run_text(1, utig);
    // The caption is left-aligned in its 35 characters.
    ASSERT_TRUE(printed("\n UTIG coastline with clipping       \n | line #|# point|\n"));
    // The default clipping is on and the box is the whole sphere.
    std::vector<Pt> want = {at(10, 45, 0), at(10, 45, 1), at(10, 50, 1), at(10, 45.1f, 1)};
    for (int k = 0; k < 17; ++k) want.push_back(at(20, 10 + 0.1f * k, k == 0 ? 0 : 1));
    for (int k = 0; k < 17; ++k) want.push_back(at(-20 - 0.1f * k, -10, k == 0 ? 0 : 1));
    want.push_back(at(-20 - 1.6f - 0.1f, -10 + 0.2f, 1));
    EXPECT_TRUE(same_points(pens(), want));
    EXPECT_TRUE(printed(" |     3 |    18 |\n"));
    EXPECT_TRUE(printed(" total nb of plotted curves =       3"));

    // Without clipping each line is one polyline.
    driver_log.clear();
    answers("10\nn\n1\n" + (dir / "lines.txt").string() + "\n99\n");
    const float lo = -180, hi = 180, s = -90, n = 90;
    mapping::contours1(lo, hi, s, n, 1);
    EXPECT_EQ(sizes(polylines()), (std::vector<std::size_t>{4, 17, 18}));
    EXPECT_TRUE(printed("\n UTIG coastline without clipping    \n"));
}

TEST_F(LineFiles, UtigEndInsideContinuationLosesTheLine) {
    run_text(1, "  8  45.0   10.0505000509950\n 40  45.0   10.0\n", -180, 180, -90, 90);
    EXPECT_EQ(pens().size(), 4u);
    EXPECT_TRUE(printed(" total nb of plotted curves =       2"));
}

// ---------------------------------------------------------------------------
// IGN: lines made by the codes; clipped point-by-point drawing.

TEST_F(LineFiles, IgnCodesStartLines) {
    const std::string text = ign(1, 1, 1, 1) + ign(1, 1, 2, 2) + ign(3, 1, 3, 3) + ign(1, 1, 4, 4) + ign(1, 2, 5, 5);
    answers("10\nn\n2\n" + file("ign.txt", text) + "\n99\n");
    const float lo = -180, hi = 180, s = -90, n = 90;
    mapping::contours1(lo, hi, s, n, 1);
    EXPECT_TRUE(same_points(pens(), {at(1, 1, 0), at(2, 2, 1), at(3, 3, 0), at(4, 4, 0), at(5, 5, 0)}));
    EXPECT_TRUE(printed(" total nb of plotted curves =       4"));
    EXPECT_TRUE(printed("IGN line without clipping"));
}

TEST_F(LineFiles, ClippedDrawingKeepsSegmentsWithOneEndInTheBox) {
    // Box 0..10 x 0..10. Line 1: in, in, out, out, out across the box, in,
    // on the corner. Line 2 starts outside. Line 3 lies wholly outside:
    // counted, nothing drawn.
    std::string text;
    for (auto [lon, lat] : std::vector<std::pair<float, float>>{{5, 5}, {6, 6}, {15, 5}, {20, 5}, {-5, 5}, {5, 8}, {10, 10}})
        text += ign(1, 1, lon, lat);
    text += ign(2, 1, 50, 50) + ign(2, 1, 5, 5);
    text += ign(1, 1, 20, 20) + ign(1, 1, 30, 30);
    run_file(2, file("ign.txt", text), 0, 10, 0, 10);
    EXPECT_TRUE(same_points(pens(), {at(5, 5, 0), at(6, 6, 1), at(15, 5, 1), at(-5, 5, 0), at(5, 8, 1),
                                     at(10, 10, 1), at(50, 50, 0), at(5, 5, 1)}));
    EXPECT_TRUE(printed(" total nb of plotted curves =       3"));
}

// ---------------------------------------------------------------------------
// GEBCO and USGS: point by point, never clipped.

TEST_F(LineFiles, GebcoReadsLatitudeFirstAndOnePointForAnEmptyHeader) {
    run_text(3, "7 2\n45 10\n46, 11\n8 0\n50 20\n", 0, 1, 0, 1);
    EXPECT_TRUE(same_points(pens(), {at(10, 45, 0), at(11, 46, 1), at(20, 50, 0)}));
    EXPECT_TRUE(printed(" |     1 |     7 |      2|"));
    EXPECT_TRUE(printed(" |     2 |     8 |      0|"));
    EXPECT_TRUE(printed(" total nb of plotted curves =       2"));
}

TEST_F(LineFiles, UsgsLinesEndAtBlankRecordsAndEndMarks) {
    // A -999 latitude after a blank record is a line of its own that draws
    // nothing; characters after column 25 are ignored.
    const std::string text = "\n   45.0   10.0\n   46.0   11.0           junk\n\n  -999.0    0.0\n"
                             "   47.0   12.0\n  -999.0    0.0\n   48.0   13.0\n";
    run_text(4, text, 0, 1, 0, 1);
    EXPECT_TRUE(same_points(pens(), {at(10, 45, 0), at(11, 46, 1), at(12, 47, 0), at(13, 48, 0)}));
    EXPECT_TRUE(printed(" total nb of plotted curves =       4"));
}

TEST_F(LineFiles, UsgsRecordWithOneNumberEndsTheRunAndSaysWhere) {
    run_text(4, "   45.0   10.0\n   46.0   11.0\n   12\n   47.0   12.0\n");
    EXPECT_EQ(pens().size(), 2u);
    EXPECT_TRUE(printed("RECORD WITHOUT LATITUDE AND LONGITUDE: LINE         3"));
    EXPECT_TRUE(printed(" total nb of plotted curves =       1"));
}

// ---------------------------------------------------------------------------
// GSHHS: pieces of at most 1000 points without clipping; the longitude
// window with clipping.

TEST_F(LineFiles, GshhsPiecesShareTheirEndPoints) {
    struct Case {
        int n;
        std::vector<std::size_t> chunks;  // driver polylines (501-point plot buffer)
        std::vector<int> piece_ends;      // last point of each piece but the last
    };
    const Case cases[] = {
        {1000, {501, 500}, {}},
        {1001, {501, 500, 2}, {1000}},
        {1999, {501, 500, 501, 500}, {1000}},
        {1, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        std::string text = gshhs_head(1, c.n, 1, 0, 20, 0, 1);
        for (int k = 1; k <= c.n; ++k) text += std::to_string(0.01 * k) + " 0.5\n";
        answers("10\nn\n5\n" + file("g.txt", text) + "\n99\n");
        driver_log.clear();
        const float lo = -180, hi = 180, s = -90, n = 90;
        mapping::contours1(lo, hi, s, n, 1);
        const auto lines = polylines();
        EXPECT_EQ(sizes(lines), c.chunks);
        if (!c.piece_ends.empty()) {
            const Pt shared = at(0.01f * c.piece_ends[0], 0.5f, -1);
            EXPECT_TRUE(same_points({lines[1].back()}, {shared}));
            EXPECT_TRUE(same_points({lines[2].front()}, {shared}));
        }
    }
}

TEST_F(LineFiles, GshhsWindowKeepsPointsJustWestOfTheBox) {
    // Box -10..30: window [-13, 347); 345 stays outside, 348 becomes -12
    // (outside), 351 becomes -9 (inside), 350 becomes -10 (on the edge).
    std::string text = gshhs_head(7, 4, 1, 340, 352, 0, 1) + lonlat_lines({{345, 0.5f}, {348, 0.5f}, {351, 0.5f}, {350, 0.5f}});
    // Wholly east of the box, then wholly south: skipped, no row, not counted.
    text += gshhs_head(8, 1, 1, 50, 60, 0, 1) + "55 0.5\n";
    text += gshhs_head(9, 1, 1, 0, 20, -80, -70) + "10 -75\n";
    run_text(5, text, -10, 30, -60, 60);
    EXPECT_TRUE(same_points(pens(), {at(-12, 0.5f, 0), at(-9, 0.5f, 1), at(-10, 0.5f, 1)}));
    EXPECT_TRUE(printed(" |     1 |     7 |      4|     1 |  340.0|  352.0|    0.0|    1.0|"));
    EXPECT_TRUE(printed(" |       |       |       |       |  340.0|   -8.0|       |       |"));
    EXPECT_FALSE(printed("|     8 |"));
    EXPECT_TRUE(printed(" total nb of plotted curves =       1"));
}

// A point is drawn next to the point before it, never at the other edge of
// the map: on a full turn a point at 180 stays at 180, a point just west of
// the margin stays west, and a step across the edge of a full turn is drawn
// beyond each edge.
TEST_F(LineFiles, GshhsPointsStayNextToTheirNeighbours) {
    struct Case {
        const char* name;
        float lonmin, lonmax;
        std::vector<std::pair<float, float>> points;
        std::vector<Pt> want;
    };
    const Case cases[] = {
        {"full turn, points at 180", -180, 180, {{179, 1}, {180, 1}, {179.5f, 2}},
         {at(179, 1, 0), at(180, 1, 1), at(179.5f, 2, 1)}},
        {"full turn, first point at 180", -180, 180, {{180, 3}, {179, 3}}, {at(180, 3, 0), at(179, 3, 1)}},
        {"full turn, step across the edge", -180, 180, {{179.5f, 4}, {-179.5f, 4}, {-179, 4}},
         {at(179.5f, 4, 0), at(180.5f, 4, 1), at(-180.5f, 4, 0), at(-179.5f, 4, 1), at(-179, 4, 1)}},
        // Window [167, 527): 165 lies 2 degrees west of it.
        {"box across 180, point west of the margin", 170, -170, {{165, 0.5f}, {172, 0.5f}, {-175, 0.5f}, {-168, 0.5f}},
         {at(165, 0.5f, 0), at(172, 0.5f, 1), at(185, 0.5f, 1), at(192, 0.5f, 1)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        driver_log.clear();
        const std::string text = gshhs_head(1, static_cast<int>(c.points.size()), 1, -180, 180, -10, 10) +
                                 lonlat_lines(c.points);
        run_text(5, text, c.lonmin, c.lonmax, -60, 60);
        EXPECT_TRUE(same_points(pens(), c.want));
    }
}

// One line in each of the five layouts, from points (longitude, latitude)
// in whole tenths of a degree. The UTIG layout writes a line by its steps
// (at most 5 degrees), so its longitudes run on past 180.
std::string one_line(int kind, const std::vector<std::pair<float, float>>& pts) {
    std::string text;
    char b[128];
    switch (kind) {
    case 1: {
        std::snprintf(b, sizeof b, "%3d%6.1f%7.1f", 2 * static_cast<int>(pts.size()), pts[0].second, pts[0].first);
        text = b;
        for (std::size_t k = 1; k < pts.size(); ++k) {
            const long dlat = std::lround(10 * (pts[k].second - pts[k - 1].second));
            const long dlon = std::lround(10 * (pts[k].first - pts[k - 1].first));
            std::snprintf(b, sizeof b, "%02ld%02ld", 50 - dlat, 50 - dlon);
            text += b;
        }
        return text + "\n";
    }
    case 2:
        for (auto [lon, lat] : pts) text += ign(1, 1, lon, lat);
        return text;
    case 3:
        text = "1 " + std::to_string(pts.size()) + "\n";
        for (auto [lon, lat] : pts) text += std::to_string(lat) + " " + std::to_string(lon) + "\n";
        return text;
    case 4:
        for (auto [lon, lat] : pts) text += std::to_string(lat) + " " + std::to_string(lon) + "\n";
        return text + "\n";
    default:
        return gshhs_head(1, static_cast<int>(pts.size()), 1, -180, 180, -90, 90) + lonlat_lines(pts);
    }
}

// Strokes equal to single-precision rounding, whatever their pens.
::testing::AssertionResult same_strokes(const std::vector<std::vector<Pt>>& got,
                                        const std::vector<std::vector<Pt>>& want) {
    if (got.size() != want.size())
        return ::testing::AssertionFailure() << got.size() << " strokes, expected " << want.size();
    for (std::size_t k = 0; k < got.size(); ++k) {
        std::vector<Pt> g = got[k];
        for (Pt& p : g) p.pen = 0;
        if (auto r = same_points(g, want[k]); !r) return r << " in stroke " << k;
    }
    return ::testing::AssertionSuccess();
}

// A line is drawn where the map's box holds it, however its longitudes are
// written, by every layout with and without clipping: its first point on
// the turn that puts it in the box, each other point on the turn nearest the
// point before it, a point that lies in the box on another turn drawn there
// with the step to it drawn from each end out past the edge it crosses.
TEST_F(LineFiles, LinesAcross180AreDrawnInTheBox) {
    using Pts = std::vector<std::pair<float, float>>;
    using Strokes = std::vector<std::vector<Pt>>;
    struct Case {
        const char* name;
        float lonmin, lonmax;
        Pts written, utig;  // the UTIG layout writes its longitudes by steps
        Strokes clipped, unclipped;
    };
    const Strokes fiji = {{at(182, -20, 0), at(178, -18, 0), at(175, -15, 0)}};
    const Strokes dateline = {{at(179.5f, 4, 0), at(180.5f, 4, 0)},
                              {at(-180.5f, 4, 0), at(-179.5f, 4, 0), at(-179, 4, 0)}};
    const Strokes east_edge = {{at(200, -20, 0), at(196, -20, 0), at(192, -20, 0)}};
    const Case cases[] = {
        // The grid gives its box back from radians, 200 as 199.999985: a
        // line that starts a whole turn from that edge starts on it.
        {"box 160..200 as the grid gives it, first point a turn from its edge", 160, 199.999985f,
         {{-160, -20}, {-164, -20}, {-168, -20}}, {{-160, -20}, {-164, -20}, {-168, -20}}, east_edge, east_edge},
        {"box 160..200, first point written west of 180", 160, 200, {{-178, -20}, {178, -18}, {175, -15}},
         {{-178, -20}, {-182, -18}, {-185, -15}}, fiji, fiji},
        {"world box, a step across 180", -180, 180, {{179.5f, 4}, {-179.5f, 4}, {-179, 4}},
         {{179.5f, 4}, {180.5f, 4}, {181, 4}}, dateline, dateline},
        // Out of the box 120..230 past its east edge and back.
        {"box 120..230, a line leaving the box", 120, 230,
         {{-131, 40}, {-127, 40}, {-123, 41}, {-127.5f, 42}, {-131.5f, 43}},
         {{-131, 40}, {-127, 40}, {-123, 41}, {-127.5f, 42}, {-131.5f, 43}},
         {{at(229, 40, 0), at(233, 40, 0)}, {at(232.5f, 42, 0), at(228.5f, 43, 0)}},
         {{at(229, 40, 0), at(233, 40, 0), at(237, 41, 0), at(232.5f, 42, 0), at(228.5f, 43, 0)}}},
    };
    for (const Case& c : cases) {
        for (int kind = 1; kind <= 5; ++kind) {
            for (bool clip : {true, false}) {
                SCOPED_TRACE(std::string(c.name) + ", kind " + std::to_string(kind) + (clip ? ", clipped" : ""));
                mapping::contset.clip = clip;
                driver_log.clear();
                run_text(kind, one_line(kind, kind == 1 ? c.utig : c.written), c.lonmin, c.lonmax, -60, 60);
                // GEBCO and USGS files are never clipped.
                EXPECT_TRUE(same_strokes(strokes(), clip && kind != 3 && kind != 4 ? c.clipped : c.unclipped));
            }
        }
    }
}

TEST_F(LineFiles, GshhsWestAboveEastIsTestedByLatitudeOnly) {
    const std::string text = gshhs_head(3, 2, 1, 170, -170, 0, 1) + lonlat_lines({{175, 0.5f}, {-175, 0.5f}});
    run_text(5, text, -10, 30, -60, 60);
    EXPECT_TRUE(printed("longitude mini > maxi"));
    EXPECT_TRUE(printed("=> No global longitude clipping for this polygon"));
    EXPECT_TRUE(printed(" |     0 |     3 |      2|     1 |  170.0| -170.0|    0.0|    1.0|"));
    EXPECT_TRUE(printed(" total nb of plotted curves =       1"));
    EXPECT_TRUE(pens().empty());
}

// ---------------------------------------------------------------------------
// Selection polygon: closing switch, side types, the 1000-point limit.

TEST_F(LineFiles, SelectionPolygonProjectedSides) {
    struct Case {
        std::string first;
        std::size_t points;
        std::string sides;
    };
    const Case cases[] = {{"4 3 1 10", 5, "Number of sides =      4"}, {"4 3 0 10", 4, "Number of sides =      3"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        driver_log.clear();
        out.clear();
        run_text(6, c.first + "\n0 0\n10 0\n10 10\n0 10\n");
        ASSERT_EQ(polylines().size(), 1u);
        EXPECT_EQ(polylines()[0].size(), c.points);
        EXPECT_TRUE(printed(c.sides));
        EXPECT_TRUE(printed("\n Selection polygons (no clipping)   \n -----"));
        EXPECT_TRUE(printed(" total nb of plotted curves =       1"));
    }
}

TEST_F(LineFiles, SelectionPolygonOfTooManyVerticesIsCut) {
    std::string text = "1000 3 1 10\n";
    for (int k = 0; k < 1000; ++k) text += std::to_string(0.01 * k) + " 1\n";
    run_text(6, text);
    EXPECT_TRUE(printed(" Number of vertices to plot     =   1001"));
    EXPECT_TRUE(printed(" Number of vertices to read     =    999"));
    EXPECT_TRUE(printed(" Number of vertices to plot     =   1000"));
    EXPECT_EQ(sizes(polylines()), (std::vector<std::size_t>{501, 500}));
    // The closing point is vertex 1.
    EXPECT_TRUE(same_points({polylines()[1].back()}, {at(0, 1, -1)}));
}

TEST_F(LineFiles, SelectionPolygonFirstLineGoesOnOnTheNextLine) {
    run_text(6, "4 3\n1 20\n0 0\n10 0\n10 10\n0 10\n");
    EXPECT_EQ(mapping::contset.ptsperdeg, 20.0f);
    EXPECT_EQ(polylines().at(0).size(), 5u);
    // The menu shows the new density.
    EXPECT_TRUE(printed(" Nb of points for 1 deg .....11    20.000"));
}

TEST_F(LineFiles, SelectionPolygonGreatCircleSides) {
    // Sides at 10 points per degree: a zero side is skipped with its box,
    // a 0.1-degree side has 2 points, the side of exactly 20 degrees 199
    // (p x a is 199.99998 in float: p = 1800 / pi, pi rounded up in float,
    // is 572.95776, and 20 degrees is 0.34906584 radians; Python, single
    // precision emulated), the closing side of 20.0002 degrees 200.
    run_text(6, "4 1 1 10\n0 0\n0 0\n0.1 0\n0.1 20\n");
    EXPECT_TRUE(printed("||(OV1 x OV2) x OV1|| = 0"));
    EXPECT_TRUE(printed("==> SKIPPING THIS SIDE"));
    EXPECT_TRUE(printed("Boundaries = great circles"));
    const auto lines = polylines();
    // Sides 2, 3 and 4 (the closing side back to vertex 1, 20 degrees).
    ASSERT_EQ(sizes(lines), (std::vector<std::size_t>{2, 199, 200}));
    EXPECT_TRUE(same_points({lines[0].front(), lines[0].back()}, {at(0, 0, -1), at(0.1f, 0, -1)}));
    EXPECT_TRUE(same_points({lines[1].back()}, {at(0.1f, 20, -1)}));
    EXPECT_TRUE(printed(" Side #    3 Angle =    20.0000"));
}

// Short sides keep their length: the angles are those of the great circle
// (Python in double: 0.098481 and 0.009848 degrees at 10 N).
TEST_F(LineFiles, SelectionPolygonShortGreatCircleSides) {
    struct Case {
        float dlon;
        const char* angle;
    };
    for (const Case& c : {Case{0.1f, " Side #    1 Angle =     0.0985"}, Case{0.01f, " Side #    1 Angle =     0.0098"}}) {
        SCOPED_TRACE(c.angle);
        driver_log.clear();
        out.clear();
        run_text(6, "2 1 0 10\n0 10\n" + std::to_string(c.dlon) + " 10\n");
        EXPECT_TRUE(printed(c.angle));
        const auto lines = polylines();
        ASSERT_EQ(sizes(lines), (std::vector<std::size_t>{2}));
        // The end of the side within a metre of the vertex.
        EXPECT_NEAR(lines[0].back().x, at(c.dlon, 10, -1).x, 2e-7f);
        EXPECT_NEAR(lines[0].back().y, at(c.dlon, 10, -1).y, 2e-7f);
    }
}

// A great-circle side across 180 runs on from its first vertex: on a map
// of 160..200, 175 to 185 degrees; on the world map out past 180 and on
// from out past -180, with no jump across the map.
TEST_F(LineFiles, SelectionPolygonGreatCircleSideAcross180) {
    const float step = at(0.2f, 10, -1).x - at(0, 10, -1).x;
    struct Case {
        float lonmin, lonmax;
        std::vector<std::size_t> sizes;
        std::vector<Pt> ends;  // first and last point of each polyline
    };
    const Case cases[] = {
        {160, 200, {98}, {at(175, 10, -1), at(185, 10, -1)}},
        // Points 49 and 50 of 98 at 179.9484 and 180.0516 E, 10.0374 N
        // (Python, in double).
        {-180, 180, {50, 50},
         {at(175, 10, -1), at(180.0516f, 10.0374f, -1), at(-180.0516f, 10.0374f, -1), at(-175, 10, -1)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lonmin);
        driver_log.clear();
        run_text(6, "2 1 0 10\n175 10\n-175 10\n", c.lonmin, c.lonmax);
        const auto lines = polylines();
        ASSERT_EQ(sizes(lines), c.sizes);  // 98 points for 9.8477 degrees
        std::vector<Pt> ends;
        for (const auto& l : lines) {
            ends.push_back(l.front());
            ends.push_back(l.back());
            for (std::size_t k = 1; k < l.size(); ++k) EXPECT_LT(std::abs(l[k].x - l[k - 1].x), step) << k;
        }
        EXPECT_TRUE(same_points(ends, c.ends));
    }
}

// The Fiji-Tonga box with great-circle sides, written with -170, with 190
// or with -190 for the same meridians, draws one outline: its first vertex
// on the turn in the map's box, each side from where the one before it
// ended. On a map of 160..200 every side lies between 170 and 190; on the
// world map the outline is drawn out past each edge where it crosses 180.
TEST_F(LineFiles, SelectionPolygonAcross180DrawsOneOutlineHoweverWritten) {
    const char* writings[] = {"170 -25\n-170 -25\n-170 -10\n170 -10\n", "170 -25\n190 -25\n190 -10\n170 -10\n",
                              "-190 -25\n-170 -25\n-170 -10\n-190 -10\n"};
    const float degree = 0.017453292f;
    struct Box {
        float lonmin, lonmax, west, east;  // every point drawn between west and east
    };
    for (const Box& b : {Box{160, 200, 170, 190}, Box{-180, 180, -180.2f, 180.2f}}) {
        std::vector<std::vector<Pt>> first;
        for (const char* w : writings) {
            SCOPED_TRACE(std::to_string(b.lonmin) + ": " + w);
            driver_log.clear();
            run_text(6, std::string("4 1 1 10\n") + w, b.lonmin, b.lonmax, -35, 0);
            const auto lines = polylines();
            ASSERT_GE(lines.size(), 4u);
            for (const auto& l : lines)
                for (const Pt& p : l) {
                    EXPECT_GE(p.x, b.west * degree - 1e-5f);
                    EXPECT_LE(p.x, b.east * degree + 1e-5f);
                }
            if (first.empty()) first = lines;
            ASSERT_EQ(sizes(lines), sizes(first));
            for (std::size_t k = 0; k < lines.size(); ++k) EXPECT_TRUE(same_points(lines[k], first[k])) << k;
        }
    }
}

TEST_F(LineFiles, SelectionPolygonLonLatSideRunsTheLongWay) {
    run_text(6, "2 2 0 10\n170 10\n-170 10\n");
    EXPECT_TRUE(printed("Boundaries = long,lat lines"));
    const auto lines = polylines();
    ASSERT_EQ(sizes(lines), (std::vector<std::size_t>{196}));  // 19.7 degrees of great circle
    // Points about 1.7 degrees apart, one within a degree of longitude 0.
    const float x0 = at(0, 10, -1).x, one_degree = at(1, 10, -1).x - x0;
    bool through_zero = false;
    for (const Pt& p : lines[0]) through_zero |= std::abs(p.x - x0) < one_degree;
    EXPECT_TRUE(through_zero);
}

// ---------------------------------------------------------------------------
// The menu and the clip box.

TEST_F(LineFiles, InitialisationShowsNoMenu) {
    const float zero = 0;
    mapping::contours1(zero, zero, zero, zero, 4);
    EXPECT_TRUE(printed("INITIALIZING MAP CONTOURS"));
    EXPECT_FALSE(printed("MAPPING CONTOURS\n"));
    EXPECT_TRUE(mapping::contset.clip);
    EXPECT_EQ(mapping::contset.ptsperdeg, 10.0f);
}

TEST_F(LineFiles, ClipBoxLongitudeWindow) {
    struct Case {
        float lonmin, lonmax;
        std::string reduced, origin;
        bool warning;
    };
    const Case cases[] = {
        {170, -170, "   170.000         190.000", "Longitude origin =   167.000", false},
        {-180, 180, "  -180.000         180.000", "Longitude origin =  -180.000", false},
        {-10, 30, "   -10.000          30.000", "Longitude origin =   -13.000", false},
        {20, 20, "    20.000          20.000", "Longitude origin =    17.000", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lonmin);
        out.clear();
        answers("99\n");
        const float s = -5, n = 5;
        mapping::contours1(c.lonmin, c.lonmax, s, n, 1);
        EXPECT_TRUE(printed(c.reduced + "\n"));
        EXPECT_TRUE(printed(c.origin));
        EXPECT_EQ(printed("INCONSISTENT BOUNDS"), c.warning);
    }
}

TEST_F(LineFiles, MenuCommands) {
    // 7 and 98 do nothing; 10 answered no drops the box picture; 11 sets the
    // density of polygon sides.
    answers("7\n98\n10\nn\n11\n25\n99\n");
    const float lo = 0, hi = 10, s = 0, n = 10;
    mapping::contours1(lo, hi, s, n, 1);
    EXPECT_FALSE(mapping::contset.clip);
    EXPECT_EQ(mapping::contset.ptsperdeg, 25.0f);
    const auto last_menu = out.rfind(" MAPPING CONTOURS");
    EXPECT_EQ(out.find("latmax", last_menu), std::string::npos);
    EXPECT_NE(out.find("Clipping on ................10 F", last_menu), std::string::npos);
}

TEST_F(LineFiles, QuietWithoutTheMoreOutputLevel) {
    // As while a command file runs: the frame head, the question and the
    // end-of-file lines only.
    console::io.lwito(2) = false;
    run_text(3, "7 2\n45 10\n46 11\n", 0, 1, 0, 1);
    EXPECT_FALSE(printed("MAPPING CONTOURS"));
    EXPECT_FALSE(printed("GEBCO line (no clipping)"));
    EXPECT_FALSE(printed("|     1 |"));
    EXPECT_TRUE(printed(" @ subroutine contours1"));
    EXPECT_TRUE(printed(" total nb of plotted curves =       1\n"));
    EXPECT_EQ(pens().size(), 2u);
}

// ---------------------------------------------------------------------------
// Empty and damaged files: the messages of a file run's ends, never a crash
// or a hang.

TEST_F(LineFiles, EmptyFilesEndAtOnce) {
    for (int kind = 1; kind <= 5; ++kind) {
        SCOPED_TRACE(kind);
        out.clear();
        run_text(kind, "");
        EXPECT_TRUE(printed(" total nb of plotted curves =       0"));
    }
    out.clear();
    run_text(6, "");
    EXPECT_TRUE(printed("WHILE READING 1st LINE OF FILE"));
    EXPECT_TRUE(printed("WHILE READING FILE"));
    EXPECT_TRUE(driver_log.empty());
}

TEST_F(LineFiles, DamagedFiles) {
    std::string binary;
    for (int r = 0; r < 64; ++r)
        for (int b = 0; b < 256; ++b) binary += static_cast<char>(b);
    struct Case {
        int kind;
        std::string text;
        std::string message;
    };
    const Case cases[] = {
        {1, "abc  45.0   10.0\n", "WHILE READING FILE"},
        {1, "  8  4x.0   10.0\n", "WHILE READING FILE"},
        {1, "-10  45.0   10.0\n", " total nb of plotted curves =       1"},
        {1, " 40  45.0   10.0\n50505050\n", " total nb of plotted curves =       1"},
        {2, "11   10.0000   4y.0000\n", "WHILE READING FILE"},
        {3, "1 2147483647\n45 10\n46 11\n", "FILE ENDS BEFORE THE LAST POINT OF ITS LAST CURVE"},
        {3, "1 -5\n45 10\n", " total nb of plotted curves =       1"},
        {3, "1 x\n", "WHILE READING FILE"},
        {3, "1 3\n45 10\n46\n", "FILE ENDS BEFORE THE LAST POINT OF ITS LAST CURVE"},
        {4, "   45.0   1o.0\n", "WHILE READING FILE"},
        {5, gshhs_head(1, 99999999, 1, 0, 1, 0, 1) + "0.5 0.5\n", "FILE ENDS BEFORE THE LAST POINT OF ITS LAST CURVE"},
        // (With clipping a polygon reads exactly its count of points.)
        {5, gshhs_head(1, -5, 1, 0, 1, 0, 1) + "0.5 0.5\n", "WHILE READING FILE"},
        {5, gshhs_head(1, 0, 1, 0, 1, 0, 1) + gshhs_head(2, 1, 1, 0, 1, 0, 1) + "0.5 0.5\n",
         " total nb of plotted curves =       2"},
        {5, "> 12a456       3 1\n", "WHILE READING FILE"},
        {6, "2147483647 3 1 10\n0 0\n1 1\n", "WHILE READING DATA LINE #      3"},
        {6, "-4 3 1 10\n0 0\n", " total nb of plotted curves =       1"},
        {6, "4 3 1 10\n0 0\n1 x\n", "WHILE READING DATA LINE #      2"},
        {6, "4 3 1 1e30\n0 0\n0 60\n60 0\n30 30\n", " total nb of plotted curves =       1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40));
        out.clear();
        run_text(c.kind, c.text);
        EXPECT_TRUE(printed(c.message));
    }
    for (int kind = 1; kind <= 6; ++kind) {
        SCOPED_TRACE(kind);
        out.clear();
        run_text(kind, binary);
        EXPECT_TRUE(printed("WHILE READING FILE"));
    }
    // Every run closed its file: the unit is free for the next one.
    EXPECT_FALSE(console::unit_is_open(mapping::line_unit));
}

}  // namespace
}  // namespace layers_test
