// The focal-mechanism command: defaults, menu, and the pages of a RUN as
// the driver receives them (stereonet centres, labels, page texts, ticks,
// axes of a real event), with the run info code and attributes restored.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "console/stop.hpp"
#include "console/text.hpp"
#include "plot/setters.hpp"
#include "runinfo/registry.hpp"
#include "seismo/focal_command.hpp"
#include "seismo/stereo_draw.hpp"
#include "seismo/stereo_frame.hpp"
#include "seismo_fixture.hpp"

namespace seismo_test {
namespace {

using plot_test::DriverCall;
using plot_test::driver_log;

constexpr double kPi = 3.14159265358979323846;

class Focal : public StereoTest {
protected:
    // Events: planes 1 and 2 in degrees, a date label each.
    std::vector<float> az1, dip1, rak1, az2, dip2, rak2;
    std::vector<console::Text<10>> labels;

    void SetUp() override {
        StereoTest::SetUp();
        seismo::fps = {};
        seismo::dspgc = {};
        seismo::dspax = {};
        seismo::stefram = {};
        runinfo::runinfo3 = runinfo::runinfo3com{};
        runinfo::runinfo3.level = 1;
        runinfo::runinfo3.routname(1) = "kovgcmt";
        runinfo::runinfo3.command = 3000;
        int32_t iproj = 0;
        seismo::sspro(iproj, 5);
        seismo::fpsbchbll(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 40000, 0, 2, 1, 5);
        out.clear();
    }

    // n events: the Tohoku mechanism (203/10/88 and 25/80/90), labelled
    // "#" and their numbers.
    void events(int n) {
        for (int i = 1; i <= n; ++i) {
            az1.push_back(203);
            dip1.push_back(10);
            rak1.push_back(88);
            az2.push_back(25);
            dip2.push_back(80);
            rak2.push_back(90);
            labels.emplace_back(console::joined({"#", std::to_string(i)}));
        }
    }

    void command(int32_t iangdeg = 1) {
        const int n = static_cast<int>(labels.size());
        seismo::fpsbchbll(az1.data(), dip1.data(), rak1.data(), az2.data(), dip2.data(), rak2.data(), labels.data(),
                          40000, n, 2, iangdeg, 0);
    }

    static std::vector<DriverCall> calls(const std::string& entry, int points = -1) {
        std::vector<DriverCall> v;
        for (const auto& c : driver_log)
            if (c.entry == entry && (points < 0 || c.i == points)) v.push_back(c);
        return v;
    }
    static float cm(float device) { return device / 28.35f; }
    // A page text as printed: padded with blanks to 35 characters.
    static std::string pad35(std::string text) {
        text.resize(35, ' ');
        return text + "\n";
    }
};

TEST_F(Focal, DefaultsAtStartUp) {
    for (int32_t mode : {4, 5}) {
        seismo::fps = {};
        out.clear();
        seismo::fpsbchbll(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 40000, 0, 2, 1, mode);
        EXPECT_TRUE(printed_in_order({" @ subroutine fpsbchbll", " INITIALIZING FPS PLOT PARAMETERS\n"})) << out;
        EXPECT_FALSE(printed("SET UP:"));
        EXPECT_EQ(seismo::fps.plot_name.trimmed_right(), "fps_bb.ps");
        const int32_t expected[2][3] = {{1, 4, 3}, {-1, -4, -3}};
        for (int row = 1; row <= 2; ++row)
            for (int k = 1; k <= 3; ++k) EXPECT_EQ(seismo::fps.ipbtsymb(row, k), expected[row - 1][k - 1]);
        EXPECT_EQ(seismo::fps.xcm0, 4.0f);
        EXPECT_EQ(seismo::fps.ycm0, 4.0f);
        EXPECT_EQ(seismo::fps.xx, 1.5f);
        EXPECT_EQ(seismo::fps.xy, 0.0f);
        EXPECT_EQ(seismo::fps.yx, 0.0f);
        EXPECT_EQ(seismo::fps.yy, 1.5f);
        EXPECT_EQ(seismo::fps.symbol_size, 0.3f);
        EXPECT_EQ(runinfo::runinfo3.level, 1);
    }
}

TEST_F(Focal, Menu) {
    events(3);
    answers("99\n");
    command(0);
    EXPECT_TRUE(printed_in_order({" INITIALIZING STEREO FRAME\n", " @ subroutine fpsbchbll",
                                  " -------------------------------------------\n SET UP:\n"
                                  " --------------------------------\n DATA:\n"
                                  " maximum nb of data =  40000\n current nb of data =      3\n"
                                  " angles in radians  : T\n --------------------------------\n PLOT:\n"
                                  " plot file name: fps_bb.ps           \n"
                                  " open plot file  ..............10\n scaling ......................11\n"
                                  " plot attributes ..............12\n close file = end plot ........20\n"
                                  " stereo type..................300\n symbol types ................310\n"
                                  " -------------------------------------------\n"
                                  " RUN = PLOT FPS .............1000\n EXIT .........................99\n"}))
        << out;
    EXPECT_EQ(runinfo::runinfo3.level, 1);
    EXPECT_FALSE(console::io.plot_open);
}

TEST_F(Focal, TwentyOneEventsGiveTwoPages) {
    events(21);
    int32_t code = 2;
    runinfo::swpinfo(code, 1);
    float symbol_size = 0.25f, text_size = 0.33f, angle = 12.0f;
    int32_t align = 3, fill = 0;
    plot::ssymbolsize(symbol_size, 1);
    plot::stextsize(text_size, 1);
    plot::stextalign(align, 1);
    plot::sfillstyle(fill, 1);
    plot::stextangle(angle, 1);
    out.clear();

    answers("1000\n\n99\n");  // RUN opens the plot; the default new page
    command();

    EXPECT_TRUE(printed_in_order({" PLOTTING " + pad35("Page 1/2"), " " + pad35("Data 1 -> 20"),
                                  " IT IS SUGGESTED TO CLEAR THE PLOT\n", " PLOTTING " + pad35("Page 2/2"),
                                  " " + pad35("Data 21 -> 21")}))
        << out;
    EXPECT_EQ(calls("intplinit").size(), 1u);
    EXPECT_EQ(calls("intplinit")[0].text.substr(0, 9), "fps_bb.ps");
    EXPECT_EQ(calls("intnewpage").size(), 1u);

    // The circles: four columns of five filled bottom up, 4.5 cm apart.
    const auto circles = calls("deline", 200);
    ASSERT_EQ(circles.size(), 21u);
    for (int i = 0; i < 21; ++i) {
        const int k = i % 20;
        double x = 0, y = 0;
        for (int p = 0; p < 199; ++p) {  // the last point closes the circle
            x += cm(circles[static_cast<std::size_t>(i)].x[static_cast<std::size_t>(p)]);
            y += cm(circles[static_cast<std::size_t>(i)].y[static_cast<std::size_t>(p)]);
        }
        EXPECT_NEAR(x / 199, 4.0 + 4.5 * (k / 5), 1e-3) << "event " << i + 1;
        EXPECT_NEAR(y / 199, 4.0 + 4.5 * (k % 5), 1e-3) << "event " << i + 1;
        EXPECT_NEAR(cm(circles[static_cast<std::size_t>(i)].x[0]), 4.0 + 4.5 * (k / 5) + 1.5, 1e-4);
    }

    // The texts: the stamp and the two lines of each page, a date label
    // under each net (1.8 cm below its centre, middle centre, 0.4 cm).
    int stamp_lines = 0, dates = 0;
    std::vector<std::string> page_lines;
    for (const auto& t : calls("detext2")) {
        if (t.text.rfind("#", 0) == 0) {
            const int i = std::stoi(t.text.substr(1)) - 1;
            const int k = i % 20;
            EXPECT_EQ(dates, i);
            EXPECT_NEAR(cm(t.x[0]), 4.0 + 4.5 * (k / 5), 1e-4);
            EXPECT_NEAR(cm(t.y[0]), 4.0 + 4.5 * (k % 5) - 1.8, 1e-4);
            EXPECT_EQ(t.align, -6);
            EXPECT_FLOAT_EQ(t.r, 0.4f);
            ++dates;
        } else if (t.text.rfind("Page", 0) == 0 || t.text.rfind("Data", 0) == 0) {
            page_lines.push_back(t.text.substr(0, t.text.find_last_not_of(' ') + 1));
            EXPECT_NEAR(cm(t.x[0]), 2.0, 1e-4);
            EXPECT_NEAR(cm(t.y[0]), t.text[0] == 'P' ? 28.0 : 27.7, 1e-4);
            EXPECT_EQ(t.align, -1);
            EXPECT_FLOAT_EQ(t.r, 0.2f);
        } else if (t.text != "North          " && t.text != "East           ") {
            ++stamp_lines;
            EXPECT_EQ(t.text.find("Command"), std::string::npos) << t.text;  // code 3 during the RUN
            EXPECT_EQ(t.align, -2);
        }
    }
    EXPECT_EQ(dates, 21);
    EXPECT_EQ(page_lines, (std::vector<std::string>{"Page 1/2", "Data 1 -> 20", "Page 2/2", "Data 21 -> 21"}));
    EXPECT_GE(stamp_lines, 2 * 3);

    // Every net: two diameters and 40 tick strokes; two half great circles.
    EXPECT_EQ(calls("deline", 2).size(), 21u * 42u);
    EXPECT_EQ(calls("deline", 40).size(), 21u * 2u);

    // Restored afterwards; the plot stays open.
    runinfo::swpinfo(code, 3);
    EXPECT_EQ(code, 2);
    EXPECT_EQ(plot::plt2.symbolsize, 0.25f);
    EXPECT_EQ(plot::plt2.textsize, 0.33f);
    EXPECT_EQ(plot::plt2.itextalign, 3);
    EXPECT_EQ(plot::plt2.ifillstyle, 0);
    EXPECT_EQ(plot::plt2.textangle, 12.0f);
    EXPECT_TRUE(console::io.plot_open);
    EXPECT_EQ(runinfo::runinfo3.level, 1);
    EXPECT_EQ(seismo::dspgc.np, 40);
    EXPECT_EQ(seismo::dspax.standard, 3);  // the T pair was stored last
}

TEST_F(Focal, TohokuAxes) {
    // The catalogue's own axes of the event: P 115/35, T 295/55 (azimuth
    // and plunge, degrees). Both nodal planes give them.
    events(1);
    answers("1000\n99\n");
    command();
    auto project = [](double az, double pl) {
        const double r = std::sqrt(2.0) * std::sin((kPi / 2 - pl * kPi / 180) / 2);
        return std::make_pair(4.0 + 1.5 * r * std::sin(az * kPi / 180), 4.0 + 1.5 * r * std::cos(az * kPi / 180));
    };
    const auto p = project(115, 35), t = project(295, 55);
    int near_p = 0, near_t = 0;
    for (const auto& c : driver_log) {
        if ((c.entry != "deline" && c.entry != "depolygon") || c.i == 200 || c.i == 40 || c.i == 2) continue;
        double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
        for (int k = 0; k < c.i; ++k) {
            x0 = std::fmin(x0, cm(c.x[static_cast<std::size_t>(k)]));
            x1 = std::fmax(x1, cm(c.x[static_cast<std::size_t>(k)]));
            y0 = std::fmin(y0, cm(c.y[static_cast<std::size_t>(k)]));
            y1 = std::fmax(y1, cm(c.y[static_cast<std::size_t>(k)]));
        }
        const double x = (x0 + x1) / 2, y = (y0 + y1) / 2;
        // P is a circle (20 points), T a triangle (4), each 0.3 cm wide.
        if (c.i == 20 && std::hypot(x - p.first, y - p.second) < 0.05) ++near_p;
        if (c.i == 4 && std::hypot(x - t.first, y - t.second) < 0.1) ++near_t;
    }
    EXPECT_EQ(near_p, 2);
    EXPECT_EQ(near_t, 2);
}

TEST_F(Focal, NoEventsDrawNothing) {
    answers("1000\n99\n");
    command();
    EXPECT_TRUE(console::io.plot_open);
    EXPECT_FALSE(printed("PLOTTING"));
    EXPECT_FALSE(printed("IT IS SUGGESTED TO CLEAR THE PLOT"));
    EXPECT_TRUE(calls("detext2").empty());
    // A second RUN on the open plot asks the new-page question first.
    out.clear();
    answers("1000\n\n99\n");
    command();
    EXPECT_TRUE(printed("IT IS SUGGESTED TO CLEAR THE PLOT"));
}

TEST_F(Focal, DamagedEventIsAnEmptyFrame) {
    events(3);
    dip2[1] = std::numeric_limits<float>::quiet_NaN();
    answers("1000\n99\n");
    command();
    EXPECT_TRUE(printed(" EVENT      2 #2         ANGLES NOT FINITE: NOTHING DRAWN\n")) << out;
    EXPECT_EQ(out.find("ANGLES NOT FINITE"), out.rfind("ANGLES NOT FINITE"));
    EXPECT_EQ(calls("deline", 200).size(), 3u);  // three frames
    EXPECT_EQ(calls("deline", 40).size(), 4u);   // planes of events 1 and 3 only
    int dates = 0;
    for (const auto& t : calls("detext2")) dates += t.text.rfind("#", 0) == 0 ? 1 : 0;
    EXPECT_EQ(dates, 3);
    for (const auto& c : driver_log)
        for (std::size_t k = 0; k < c.x.size(); ++k) ASSERT_TRUE(std::isfinite(c.x[k]) && std::isfinite(c.y[k]));
}

TEST_F(Focal, EndOfInputAtTheNewPageQuestion) {
    events(21);
    int32_t code = 2;
    runinfo::swpinfo(code, 1);
    float size = 0.25f;
    plot::ssymbolsize(size, 1);
    answers("1000\n");  // the keyboard ends at the second page's question
    EXPECT_THROW(command(), console::EndOfInput);
    EXPECT_EQ(calls("deline", 200).size(), 20u);
    runinfo::swpinfo(code, 3);
    EXPECT_EQ(code, 2);
    EXPECT_EQ(plot::plt2.symbolsize, 0.25f);
    EXPECT_EQ(runinfo::runinfo3.level, 1);
}

TEST_F(Focal, MenuCommands) {
    events(7);
    // RUN; scaling kept as is; P standard symbol 5; Wulff direct; exit.
    answers("1000\n11\n\n310\n10\n5\n99\n99\n99\n300\n1\n99\n");
    command();
    // The scaling screen starts from the kept lower-left scaling, not from
    // the last stereonet drawn (event 7, at 8.5 cm, 8.5 cm), and keeps it.
    EXPECT_TRUE(printed(" ===============================\n  SCALING FOR LOWER LEFT STEREO \n")) << out;
    EXPECT_TRUE(printed(" |xcm|   |  1.500   0.000|   |xu|   |  4.000|\n")) << out;
    EXPECT_FLOAT_EQ(seismo::fps.xcm0, 4.0f);
    EXPECT_FLOAT_EQ(seismo::fps.ycm0, 4.0f);
    EXPECT_FLOAT_EQ(seismo::fps.xx, 1.5f);
    // The symbol screens edit the kept pairs only.
    EXPECT_TRUE(printed_in_order({" " + std::string(43, ':') + "\n choose symbols for P               \n",
                                  " set up:\n", " choose symbols for B               \n",
                                  " choose symbols for T               \n"}))
        << out;
    EXPECT_EQ(seismo::fps.ipbtsymb(1, 1), 5);
    EXPECT_EQ(seismo::fps.ipbtsymb(2, 1), -1);
    EXPECT_EQ(seismo::fps.ipbtsymb(1, 3), 3);
    EXPECT_EQ(seismo::dspax.standard, 3);  // still the T pair of the RUN
    EXPECT_EQ(seismo::sproj.iproj, 1);
}

TEST_F(Focal, QuietMenuStillReportsPages) {
    events(2);
    console::io.lwito(2) = false;
    answers("1000\n99\n");
    command();
    EXPECT_FALSE(printed("SET UP:"));
    EXPECT_TRUE(printed(" PLOTTING Page 1/1"));
    EXPECT_TRUE(printed(" " + pad35("Data 1 -> 2")));
}

}  // namespace
}  // namespace seismo_test
