// The latitude-longitude grid: its screen, counts, drawing order, ticks and
// labels, and the extent of its box.
#include <cmath>
#include <string>
#include <vector>

#include "console/stop.hpp"
#include "mapping/grid.hpp"
#include "mapping/layers_fixture.hpp"
#include "plot/state.hpp"

namespace layers_test {
namespace {

struct Label {
    Pt at;
    std::string text;
};

class Grid : public LayersTest {
protected:
    // The grid record from values in degrees (mode 1).
    static void set_grid(float latmin, float latmax, float lonmin, float lonmax, float dlat, float dlon,
                         int32_t itype, int32_t ndec = 1, int32_t npts = 3, int32_t nptick = 2, float tick = 1) {
        mapping::sllgrid3(latmin, latmax, lonmin, lonmax, dlat, dlon, npts, tick, nptick, itype, ndec, 1);
    }
    static std::vector<Label> labels() {
        std::vector<Label> l;
        for (const auto& c : driver_log)
            if (c.entry == "detext2") l.push_back({{c.x[0], c.y[0], -1}, c.text});
        return l;
    }
    // The label texts without their trailing blanks.
    static std::vector<std::string> label_texts(std::size_t from, std::size_t count) {
        std::vector<std::string> t;
        const auto l = labels();
        for (std::size_t k = from; k < from + count && k < l.size(); ++k)
            t.push_back(l[k].text.substr(0, l[k].text.find_last_not_of(' ') + 1));
        return t;
    }
    static int moves() {
        int n = 0;
        for (const Pt& p : pens()) n += p.pen == 0;
        return n;
    }
};

TEST_F(Grid, DefaultGridDrawsInOrder) {
    int32_t it = 0, nd = 0, np = 0, nt = 0;
    float a = 0, b = 0, c = 0, d = 0, e = 0, f = 0, g = 0;
    mapping::sllgrid3(a, b, c, d, e, f, np, g, nt, it, nd, 5);
    EXPECT_TRUE(out.empty());  // no initialisation message
    mapping::drawllgrid();
    EXPECT_TRUE(printed(" LAT-LONG GRID TYPE =    1\n nb of meridians =   17\n"));
    EXPECT_TRUE(printed(" nb of parallels =   17\n"));
    // 17 meridians and 17 parallels, then 4 x 17 ticks: one move each.
    EXPECT_EQ(moves(), 17 + 17 + 4 * 17);
    // The first meridian, 80 E, from south to north, its first point twice.
    const float step = 160.0f / 3.0f;
    const auto all = pens();
    std::vector<Pt> first(all.begin(), all.begin() + 5);
    EXPECT_TRUE(same_points(first, {at(80, -80, 0), at(80, -80, 1), at(80, -80 + step, 1), at(80, -80 + 2 * step, 1),
                                    at(80, 80, 1)}));
    // Southern labels east to west, 1.5 degrees below the box; northern,
    // eastern and western labels follow.
    const auto l = labels();
    ASSERT_EQ(l.size(), 68u);
    EXPECT_EQ(label_texts(0, 3), (std::vector<std::string>{"80.0", "70.0", "60.0"}));
    EXPECT_EQ(label_texts(16, 1), (std::vector<std::string>{"-80.0"}));
    EXPECT_TRUE(same_points({l[0].at, l[17].at, l[34].at, l[51].at},
                            {at(80, -81.5f, -1), at(80, 81.5f, -1), at(81.5f, -80, -1), at(-81.5f, -80, -1)}));
    // The first southern tick points out of the box: 1 degree in 2 steps.
    const auto p = pens();
    EXPECT_TRUE(same_points(std::vector<Pt>(p.begin() + 17 * 5, p.begin() + 17 * 5 + 4),
                            {at(80, -80, 0), at(80, -80, 1), at(80, -80.5f, 1), at(80, -81, 1)}));
    EXPECT_EQ(plot::plt2.itextalign, -7);
}

TEST_F(Grid, SpacingIsTheRangeOverTheCount) {
    set_grid(-80, 80, -80, 80, 30, 10, 1);
    mapping::drawllgrid();
    EXPECT_TRUE(printed(" nb of parallels =    6\n"));
    // Eastern labels, south to north.
    EXPECT_EQ(label_texts(34, 6), (std::vector<std::string>{"-80.0", "-48.0", "-16.0", "16.0", "48.0", "80.0"}));
}

TEST_F(Grid, CountingRuleAndLabelDecimals) {
    struct Case {
        float range;
        std::string meridians;
    };
    const Case cases[] = {{9.9996f, " nb of meridians =   11\n"}, {9.9994f, " nb of meridians =   10\n"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.range);
        out.clear();
        set_grid(0, 10, 0, c.range, 10, 1, 1, 0);
        mapping::drawllgrid();
        EXPECT_TRUE(printed(c.meridians));
    }
    EXPECT_EQ(label_texts(0, 1), (std::vector<std::string>{"10."}));
}

TEST_F(Grid, GridTypes) {
    set_grid(-80, 80, -80, 80, 10, 10, 0);
    mapping::drawllgrid();
    EXPECT_TRUE(printed(" NO LAT-LONG GRID\n @@@@"));
    EXPECT_TRUE(driver_log.empty());

    // Ticks grids: the frame only, but every tick and label.
    for (int32_t type : {2, 3}) {
        SCOPED_TRACE(type);
        driver_log.clear();
        out.clear();
        set_grid(-80, 80, -80, 80, 10, 10, type);
        mapping::drawllgrid();
        EXPECT_TRUE(printed(" nb of meridians =   17\n"));
        EXPECT_EQ(moves(), 2 + 2 + 4 * 17);
        EXPECT_EQ(labels().size(), 68u);
        // The second meridian drawn is the western edge; ticks follow.
        const auto p = pens();
        EXPECT_TRUE(same_points({p[5]}, {at(-80, -80, 0)}));
        const float inward = type == 3 ? 1.0f : -1.0f;
        EXPECT_TRUE(same_points({p[13]}, {at(80, -80 + inward, 1)}));
        // Labels stay outside.
        EXPECT_TRUE(same_points({labels()[0].at}, {at(80, -81.5f, -1)}));
    }

    // A box upside down: no parallels but the two edges of a ticks grid.
    driver_log.clear();
    out.clear();
    set_grid(80, 60, 0, 10, 10, 10, 1);
    mapping::drawllgrid();
    EXPECT_TRUE(printed(" nb of parallels =    0\n"));
    EXPECT_EQ(labels().size(), 4u);
}

TEST_F(Grid, ScreenModesAndTickWarning) {
    float a = 0, b = 0, c = 0, d = 0, e = 0, f = 0, g = 0;
    int32_t np = 0, nt = 0, it = 0, nd = 0;
    mapping::sllgrid3(a, b, c, d, e, f, np, g, nt, it, nd, 5);
    float v[7] = {};
    int32_t w[4] = {};
    mapping::sllgrid3(v[0], v[1], v[2], v[3], v[4], v[5], w[0], v[6], w[1], w[2], w[3], 3);
    const float want_v[7] = {-80, 80, -80, 80, 10, 10, 1};
    for (int k = 0; k < 7; ++k) EXPECT_NEAR(v[k], want_v[k], 1e-4f * (1 + std::abs(want_v[k])));
    EXPECT_EQ(std::vector<int32_t>(w, w + 4), (std::vector<int32_t>{3, 2, 1, 1}));
    // Mode 1 with a new box and the fetched rest changes the box only.
    v[0] = 0, v[1] = 60;
    mapping::sllgrid3(v[0], v[1], v[2], v[3], v[4], v[5], w[0], v[6], w[1], w[2], w[3], 1);
    EXPECT_FLOAT_EQ(mapping::grid.latmax, geometry::rad(60));
    EXPECT_EQ(mapping::grid.npts, 3);

    // The tick warning: type 2, 3 points per line, 3 per tick; not type 1.
    struct Case {
        int32_t type;
        bool warned;
    };
    for (const Case& k : {Case{2, true}, Case{1, false}}) {
        out.clear();
        answers("99\n");
        int32_t type = k.type, npts = 3, nptick = 3;
        mapping::sllgrid3(v[0], v[1], v[2], v[3], v[4], v[5], npts, v[6], nptick, type, w[3], 0);
        EXPECT_EQ(printed("too many points for tick marks ?"), k.warned);
    }
}

TEST_F(Grid, ThreeValuesInOneAnswerAndRefusedIncrements) {
    float a = 0, b = 0, c = 0, d = 0, e = 0, f = 0, g = 0;
    int32_t np = 0, nt = 0, it = 0, nd = 0;
    mapping::sllgrid3(a, b, c, d, e, f, np, g, nt, it, nd, 5);
    // Command 10 on two lines; command 20 refused twice (0 and too fine),
    // then taken; command 13 refuses a negative increment.
    answers("10\n0, 60\n5\n20\n0 10 0\n0 10 1e-4\nx\n-20 20 4\n13\n-1\n2\n99\n");
    mapping::sllgrid3(a, b, c, d, e, f, np, g, nt, it, nd, 0);
    EXPECT_EQ((std::vector<float>{a, b, e, c, d, f}), (std::vector<float>{0, 60, 2, -20, 20, 4}));
    EXPECT_TRUE(printed("  enter latitude mini, maxi and increment\n" + std::string(31, ' ') + "in degrees\n"));
    EXPECT_TRUE(printed("  enter longitude mini, maxi and increment\n" + std::string(32, ' ') + "in degrees\n"));
    std::size_t refusals = 0;
    for (std::size_t p = out.find("MUST BE ABOVE 0"); p != std::string::npos; p = out.find("MUST BE ABOVE 0", p + 1))
        ++refusals;
    EXPECT_EQ(refusals, 3u);

    // The end of the input at the three values ends the run.
    answers("10\n1 2\n");
    EXPECT_THROW(mapping::sllgrid3(a, b, c, d, e, f, np, g, nt, it, nd, 0), console::EndOfInput);
}

TEST_F(Grid, BoxSmallerThanOneIncrement) {
    // No interval: the eastern and southern edges alone are grid positions;
    // a line of no points is drawn as one interval.
    set_grid(0, 5, 0, 5, 10, 10, 1, 1, 0, 2, 1);
    mapping::drawllgrid();
    EXPECT_TRUE(printed(" nb of meridians =    1\n"));
    EXPECT_TRUE(printed(" nb of parallels =    1\n"));
    EXPECT_EQ(label_texts(0, 4), (std::vector<std::string>{"5.0", "5.0", "0.0", "0.0"}));
    const auto p = pens();
    EXPECT_TRUE(same_points(std::vector<Pt>(p.begin(), p.begin() + 3), {at(5, 0, 0), at(5, 0, 1), at(5, 5, 1)}));
}

TEST_F(Grid, NegativePointCountsDrawOnlyMoves) {
    // A line or tick of a negative number of intervals has no point to draw
    // to: the pen only moves to its start; the labels stay.
    set_grid(0, 20, 0, 20, 10, 10, 1, 1, -3, -2, 1);
    mapping::drawllgrid();
    EXPECT_EQ(moves(), static_cast<int>(pens().size()));
    EXPECT_EQ(labels().size(), 12u);
}

TEST_F(Grid, TinyIncrementsAreClampedWhenDrawing) {
    // Stored silently, a tiny increment draws at most 3600 intervals and a
    // zero one none.
    set_grid(-10, 10, 0, 1, 0, 1e-30f, 1);
    mapping::drawllgrid();
    EXPECT_TRUE(printed(" nb of meridians = 3601\n"));
    EXPECT_TRUE(printed(" nb of parallels =    1\n"));
}

TEST_F(Grid, ExtentOfACylindricalMapIsItsCorners) {
    set_grid(-20, 40, -30, 50, 10, 10, 1);
    float xmin = 0, ymin = 0, xmax = 0, ymax = 0;
    mapping::extrllgrid(xmin, ymin, xmax, ymax);
    const Pt sw = at(-30, -20, 0), ne = at(50, 40, 0), se = at(50, -20, 0), nw = at(-30, 40, 0);
    EXPECT_FLOAT_EQ(xmin, std::min(sw.x, nw.x));
    EXPECT_FLOAT_EQ(xmax, std::max(se.x, ne.x));
    EXPECT_FLOAT_EQ(ymin, std::min(sw.y, se.y));
    EXPECT_FLOAT_EQ(ymax, std::max(nw.y, ne.y));
}

TEST_F(Grid, ExtentOfTheDrawnLinesWhereTheCornersFallShort) {
    // The whole map of a world or hemisphere box, whose corners meet at the
    // poles or at longitude 180: the Mollweide ellipse of semi-axes 2 and 1;
    // the Van der Grinten circle of radius 1; polar hemispheres of radius
    // tan 45 = 1 (stereographic) and sin 45 (Lambert equal-area).
    struct Case {
        int32_t iproj;
        float latmin, width, height;
    };
    const float r2 = std::sqrt(2.0f);
    for (const Case& c : {Case{24, -90, 4, 2}, Case{25, -90, 2, 2}, Case{7, 0, 2, 2}, Case{5, 0, r2, r2}}) {
        SCOPED_TRACE(c.iproj);
        int32_t iproj = c.iproj;
        mapping::sprojll2(iproj, 1);
        set_grid(c.latmin, 90, -180, 180, 30, 30, 1, 1, 36);
        float xmin = 0, ymin = 0, xmax = 0, ymax = 0;
        mapping::extrllgrid(xmin, ymin, xmax, ymax);
        EXPECT_NEAR(xmax - xmin, c.width, 1e-4f);
        EXPECT_NEAR(ymax - ymin, c.height, 1e-4f);
    }
}

}  // namespace
}  // namespace layers_test
