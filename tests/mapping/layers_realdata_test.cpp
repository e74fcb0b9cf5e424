// Real shoreline files: the crude world shoreline in the UTIG layout, the
// same 150 pieces in four other layouts, which must draw the same points, and
// its Pacific pieces in the five layouts, which must draw the same coastline
// on a map across 180.
#include <algorithm>
#include <cmath>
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

// The Pacific pieces of the world shoreline (those reaching into 110 E ..
// 110 W) in the five layouts, drawn on a Mercator map of 120..240 by -70..70
// with and without clipping, draw the coastline that the GSHHS layout draws
// with clipping: every point of it in the box, Alaska, Hawaii and the
// American coast east of 180 included, is drawn by every layout (the UTIG
// layout within its rounding to 0.1 degree), every point a layout draws in
// the box lies on it, and no line runs across the map (no step is wider
// than the widest of the file, 13.31 degrees).
TEST_F(RealLines, FiveLayoutsDrawTheSameCoastlineOnAPacificMap) {
    const float degree = 0.017453292f;
    const float lonmin = 120, lonmax = 240, latmin = -70, latmax = 70;
    const Pt sw = at(lonmin, latmin, 0), ne = at(lonmax, latmax, 0);
    auto in_box = [&](const Pt& p, float margin_deg) {
        return p.x >= sw.x + margin_deg * degree && p.x <= ne.x - margin_deg * degree && p.y >= sw.y && p.y <= ne.y;
    };
    // Distances in degrees of longitude and of latitude: Mercator stretches
    // the latitude by at most 1 / cos 70 here, so y is shrunk by that much.
    const float stretch = 2.93f;
    auto near = [&](const Pt& a, const Pt& b, float d) {
        return std::abs(a.x - b.x) <= d * degree && std::abs(a.y - b.y) <= d * degree * stretch;
    };
    auto near_segment = [&](const Pt& p, const Pt& a, const Pt& b, float d) {
        const float ux = b.x - a.x, uy = (b.y - a.y) / stretch;
        const float px = p.x - a.x, py = (p.y - a.y) / stretch;
        const float len2 = ux * ux + uy * uy;
        const float t = len2 > 0 ? std::clamp((px * ux + py * uy) / len2, 0.0f, 1.0f) : 0.0f;
        return std::hypot(px - t * ux, py - t * uy) <= d * degree;
    };
    auto run = [&](int kind, const char* name, bool clip) {
        mapping::contset.clip = clip;
        driver_log.clear();
        out.clear();
        run_file(kind, data(name), lonmin, lonmax, latmin, latmax);
        EXPECT_TRUE(printed(" total nb of plotted curves =")) << name;
        return strokes();
    };
    const auto east_of = [&](const std::vector<Pt>& pts, float lon) {
        return std::count_if(pts.begin(), pts.end(), [&](const Pt& p) { return p.x > lon * degree; });
    };

    const std::vector<std::vector<Pt>> reference_strokes = run(5, "pacific.gshhs", true);
    std::vector<Pt> reference;
    for (const auto& s : reference_strokes)
        for (const Pt& p : s)
            if (in_box(p, 0)) reference.push_back(p);
    // Hawaii (the Big Island) and the American coast are in it.
    ASSERT_GT(east_of(reference, 190), 300);
    const Pt hawaii = at(204.5f, 19.5f, 0);
    ASSERT_TRUE(std::any_of(reference.begin(), reference.end(), [&](const Pt& p) { return near(p, hawaii, 1); }));

    struct Layout {
        int kind;
        const char* file;
        float tolerance;  // degrees
    };
    for (bool clip : {true, false}) {
        for (const Layout& l : {Layout{5, "pacific.gshhs", 1e-4f}, Layout{1, "pacific.utig", 0.08f},
                                Layout{2, "pacific.ign", 1e-4f}, Layout{3, "pacific.gebco", 1e-4f},
                                Layout{4, "pacific.usgs", 1e-4f}}) {
            SCOPED_TRACE(std::string(l.file) + (clip ? " with clipping" : " without clipping"));
            std::vector<Pt> points, in_box_drawn;
            float widest = 0;
            for (const auto& s : run(l.kind, l.file, clip)) {
                for (std::size_t k = 0; k < s.size(); ++k) {
                    points.push_back(s[k]);
                    if (in_box(s[k], 0.1f)) in_box_drawn.push_back(s[k]);
                    if (k > 0) widest = std::max(widest, std::abs(s[k].x - s[k - 1].x));
                }
            }
            EXPECT_LE(widest, 13.32f * degree);
            // Every point of the reference (but those within the UTIG
            // rounding of the box's edges) is drawn.
            int missing = 0, missing_east = 0;
            for (const Pt& r : reference) {
                if (!in_box(r, 0.1f)) continue;
                if (std::none_of(points.begin(), points.end(), [&](const Pt& p) { return near(p, r, l.tolerance); })) {
                    ++missing;
                    if (r.x > 180 * degree) ++missing_east;
                }
            }
            EXPECT_EQ(missing, 0) << missing_east << " of them east of 180";
            // Every point drawn in the box (but within the UTIG rounding of
            // its edges) lies on the reference: near one of its points or,
            // for the UTIG layout, whose long steps are cut into several,
            // near one of its segments.
            int stray = 0;
            for (const Pt& p : in_box_drawn) {
                bool on = std::any_of(reference.begin(), reference.end(),
                                      [&](const Pt& r) { return near(p, r, l.tolerance); });
                for (std::size_t s = 0; !on && l.kind == 1 && s < reference_strokes.size(); ++s)
                    for (std::size_t k = 1; !on && k < reference_strokes[s].size(); ++k)
                        on = near_segment(p, reference_strokes[s][k - 1], reference_strokes[s][k], l.tolerance);
                if (!on) ++stray;
            }
            EXPECT_EQ(stray, 0);
        }
    }
}

}  // namespace
}  // namespace layers_test
