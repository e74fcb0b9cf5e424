// Whole plots drawn through the plotting library and rendered with
// Ghostscript: a render error fails the test, and the renderer must count
// as many pages as the trailer states.
#include <cmath>
#include <cstdlib>
#include <regex>
#include <sstream>

#include "console/iocom.hpp"
#include "console/text.hpp"
#include "plot/attributes.hpp"
#include "plot/lifecycle.hpp"
#include "plot/primitives.hpp"
#include "plot/scaling.hpp"
#include "plot/setups.hpp"
#include "plot/state.hpp"
#include "plot/symbols.hpp"
#include "ps_fixture.hpp"

namespace ps_test {
namespace {

using plot::plt2;

const char* kNoGs =
    "Ghostscript (gs) is needed to render the PostScript files of these tests: install the Debian package "
    "ghostscript (scripts/setup.sh installs it)";

struct RenderCase {
    int type;
    const char* orient;
    bool colour;
};

class PsRender : public PsTest, public ::testing::WithParamInterface<RenderCase> {
protected:
    // A colour table with distinct colours 0..18.
    static void colour_table() {
        for (int i = 0; i < plot::kColours; ++i) {
            plt2.red[static_cast<std::size_t>(i)] = static_cast<float>((i * 37) % 101);
            plt2.green[static_cast<std::size_t>(i)] = static_cast<float>((i * 59) % 101);
            plt2.blue[static_cast<std::size_t>(i)] = static_cast<float>((i * 83) % 101);
        }
    }

    // Draws one page of every kind of primitive.
    static void draw_page(int page) {
        float xcm0 = 2.0f, ycm0 = 2.0f, xx = 1.0f, xy = 0.0f, yx = 0.0f, yy = 1.0f;
        plot::sus2cm1(xcm0, ycm0, xx, xy, yx, yy, 1);

        // A curve of 1000 points: two chunks of the plot buffer.
        float x[1000], y[1000];
        for (int i = 0; i < 1000; ++i) {
            x[i] = 0.017f * static_cast<float>(i);
            y[i] = 22.0f + 2.0f * std::sin(0.05f * static_cast<float>(i + page));
        }
        plt2.ilinecolor = 2;
        plot::usline(x, y, 1000);

        // Polygons, filled and hollow, and a pen path left open.
        float px[] = {1.0f, 5.0f, 4.0f, 1.5f}, py[] = {16.0f, 16.5f, 19.0f, 18.0f};
        plt2.ifillstyle = 1;
        plt2.ifillcolor = 4;
        plot::uspolygon(px, py, 4);
        for (float& v : px) v += 6.0f;
        plt2.ifillstyle = 0;
        plot::uspolygon(px, py, 4);
        plot::usplot(13.0f, 16.0f, 0);
        plot::usplot(16.0f, 19.0f, 1);
        plot::usplot(16.0f, 16.0f, 1);

        // Every symbol type, hollow and filled.
        plt2.ifillstyle = 1;
        for (int t = -41; t <= 41; ++t) {
            plt2.isymboltype = t;
            plt2.ilinecolor = 1 + (t + 41) % 18;
            const float sx = 0.5f + 0.4f * static_cast<float>((t + 41) % 42);
            const float sy = t < 0 ? 13.0f : 11.5f;
            plot::ussymbol(&sx, &sy, 1);
        }

        // Texts at every alignment, level and rotated.
        const int codes[] = {1, 2, 3, 5, 6, 7, 9, 10, 11};
        int k = 0;
        for (int sign : {1, -1}) {
            for (int code : codes) {
                plt2.itextalign = sign * code;
                plt2.itextcolor = 1 + k % 18;
                plt2.textangle = 0.0f;
                plot::ustext2(1.0f + 1.8f * static_cast<float>(k % 9), sign > 0 ? 9.0f : 7.5f, " Ab ");
                plt2.textangle = 30.0f;
                plot::ustext2(1.0f + 1.8f * static_cast<float>(k % 9), sign > 0 ? 4.0f : 2.0f, "rot");
                ++k;
            }
        }
        plt2.textangle = 0.0f;
        plt2.itextalign = -1;
        plot::cmtext2(2.0f, 1.0f, "f(x) = (a\\b) + )( page");
    }
};

TEST_P(PsRender, LibraryPlotRendersWithTheStatedPageCount) {
    if (!have_gs()) FAIL() << kNoGs;
    const RenderCase c = GetParam();
    settings_file(std::string("  F   1 ") + c.orient + "  " + std::to_string(c.type) + "\n");
    plot::splotscaling(5);
    plot::splotattributes(5);
    colour_table();
    plt2.icolorplot = c.colour ? 1 : 0;

    // Settings yes; new page twice; Return to close.
    answers("\n0\n0\n\n");
    console::Text<50> file("plot.ps");
    plot::plinit(file.ref(), 3);
    ASSERT_TRUE(console::io.plot_open);
    for (int page = 1; page <= 3; ++page) {
        if (page > 1) plot::newpage();
        draw_page(page);
    }
    plot::plend();
    EXPECT_TRUE(printed("The PostScript plot file is closed"));

    const auto lines = file_lines("plot.ps");
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[lines.size() - 2], "%%Pages:   3");
    for (const std::string& l : lines) {
        EXPECT_EQ(l.find("nan"), std::string::npos) << l;
        EXPECT_EQ(l.find('*'), std::string::npos) << l;
    }

    std::string gs_out;
    const int rc = run("gs -dSAFER -dBATCH -dNOPAUSE -sDEVICE=bbox " + (dir / "plot.ps").string(), gs_out);
    EXPECT_EQ(rc, 0) << gs_out;
    EXPECT_EQ(gs_out.find("Error"), std::string::npos) << gs_out;
    std::size_t pages = 0;
    for (std::size_t p = gs_out.find("%%HiResBoundingBox"); p != std::string::npos;
         p = gs_out.find("%%HiResBoundingBox", p + 1))
        ++pages;
    EXPECT_EQ(pages, 3u) << gs_out;

    // The text with parentheses and backslashes comes out as written.
    std::string text_out;
    const int trc = run("gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=txtwrite -sOutputFile=- " +
                            (dir / "plot.ps").string(),
                        text_out);
    EXPECT_EQ(trc, 0) << text_out;
    std::size_t found = 0;
    for (std::size_t p = text_out.find("f(x) = (a\\b) + )( page"); p != std::string::npos;
         p = text_out.find("f(x) = (a\\b) + )( page", p + 1))
        ++found;
    EXPECT_EQ(found, 3u) << text_out;
}

// The grey level of the darkest pixel within one pixel of (column, row) of a
// binary grey map ("P5" header); 255 when the map cannot be read.
int darkest_near(const std::string& pgm, int column, int row) {
    std::istringstream in(pgm);
    // The header's fields, past any comment lines between them.
    const auto field = [&in]() {
        std::string t;
        while (in >> t && t[0] == '#') std::getline(in, t);
        return t;
    };
    const std::string magic = field();
    const int width = std::atoi(field().c_str());
    const int height = std::atoi(field().c_str());
    field();   // the largest grey level
    in.get();  // the one white space before the pixels
    if (magic != "P5" || width <= 0 || height <= 0) return 255;
    const std::size_t start = static_cast<std::size_t>(in.tellg());
    int darkest = 255;
    for (int r = row - 1; r <= row + 1; ++r)
        for (int c = column - 1; c <= column + 1; ++c) {
            if (r < 0 || c < 0 || r >= height || c >= width) continue;
            const std::size_t at = start + static_cast<std::size_t>(r) * static_cast<std::size_t>(width) +
                                   static_cast<std::size_t>(c);
            if (at < pgm.size()) darkest = std::min(darkest, static_cast<int>(static_cast<unsigned char>(pgm[at])));
        }
    return darkest;
}

// A line of one point and the symbols that are or end with a dot (types 10,
// 20 and -20) paint their centres: a stroke with no length must still show.
TEST_F(PsTest, DotsShowOnThePage) {
    if (!have_gs()) FAIL() << kNoGs;
    for (int type : {1, 2}) {
        SCOPED_TRACE(type);
        settings_file("  F   1 P    " + std::to_string(type) + "\n");
        plot::splotscaling(5);
        plot::splotattributes(5);
        plt2.icolorplot = 0;
        answers("\n\n");
        console::Text<50> file("dots.ps");
        plot::plinit(file.ref(), 3);
        ASSERT_TRUE(console::io.plot_open);
        // User units are centimetres from the lower-left corner of the page.
        float xcm0 = 0.0f, ycm0 = 0.0f, xx = 1.0f, xy = 0.0f, yx = 0.0f, yy = 1.0f;
        plot::sus2cm1(xcm0, ycm0, xx, xy, yx, yy, 1);
        const float cx[] = {3.0f, 6.0f, 9.0f, 12.0f};
        const float cy = 5.0f;
        plot::usline(&cx[0], &cy, 1);
        const int types[] = {10, 20, -20};
        for (int k = 0; k < 3; ++k) {
            plt2.isymboltype = types[k];
            plot::ussymbol(&cx[k + 1], &cy, 1);
        }
        plot::plend();

        std::string pgm;
        ASSERT_EQ(run("gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=pgmraw -r300 -dDEVICEWIDTHPOINTS=400 "
                      "-dDEVICEHEIGHTPOINTS=200 -dFIXEDMEDIA "
                      "-sOutputFile=- " + (dir / "dots.ps").string(), pgm), 0);
        // The lower part of the page, 200 points high; 300 pixels to the
        // inch of 72 points.
        const auto pixel = [](float cm) { return static_cast<int>(std::lround(cm / 2.54f * 300.0f)); };
        const int row = static_cast<int>(std::lround(200.0 / 72.0 * 300.0)) - pixel(cy);
        for (int k = 0; k < 4; ++k) EXPECT_LT(darkest_near(pgm, pixel(cx[k]), row), 64) << "centre " << k;
        // Between the marks the page stays white.
        EXPECT_EQ(darkest_near(pgm, pixel(4.5f), row), 255);
    }
}

INSTANTIATE_TEST_SUITE_P(TypesOrientationsColours, PsRender,
                         ::testing::Values(RenderCase{1, "P  ", true}, RenderCase{1, "P  ", false},
                                           RenderCase{1, "LUS", true}, RenderCase{1, "LA4", false},
                                           RenderCase{2, "P  ", true}, RenderCase{2, "P  ", false},
                                           RenderCase{2, "LUS", false}, RenderCase{2, "LA4", true}),
                         [](const ::testing::TestParamInfo<RenderCase>& info) {
                             // For example "type1_P_colour", "type2_LA4_black".
                             std::string orient(info.param.orient);
                             orient.erase(orient.find_last_not_of(' ') + 1);
                             return console::joined({"type", std::to_string(info.param.type), "_", orient,
                                                     info.param.colour ? "_colour" : "_black"});
                         });

}  // namespace
}  // namespace ps_test
