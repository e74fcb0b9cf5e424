// Circles, arcs and arrows written by the PostScript driver and rendered
// with Ghostscript: a render error fails the test.
#include <cstdio>

#include "console/iocom.hpp"
#include "curves/figures.hpp"
#include "plot/attributes.hpp"
#include "plot/lifecycle.hpp"
#include "plot/scaling.hpp"
#include "plot/setups.hpp"
#include "postscript/ps_fixture.hpp"

namespace ps_test {
namespace {

TEST_F(PsTest, FiguresRenderInGhostscript) {
    if (!have_gs())
        FAIL() << "Ghostscript (gs) is needed to render the PostScript files of these tests: install the Debian "
                  "package ghostscript (scripts/setup.sh installs it)";
    settings_file("  F   1 P    1\n");
    plot::splotscaling(5);
    plot::splotattributes(5);
    answers("\n\n");  // settings yes; Return to close
    console::Text<50> file("figures.ps");
    plot::plinit(file.ref(), 3);
    ASSERT_TRUE(console::io.plot_open);

    // A user unit of 4 cm around the page centre.
    float xcm0 = 10.5f, ycm0 = 14.8f, xx = 4.0f, xy = 0.0f, yx = 0.0f, yy = 4.0f;
    plot::sus2cm1(xcm0, ycm0, xx, xy, yx, yy, 1);
    curves::uscircle(0.0f, 0.0f, 1.0f, 360);
    curves::uscircle(0.0f, 0.0f, 0.5f, 5);  // a square
    curves::usacircle(0.0f, 0.0f, 1.5f, 0.0f, 3.1415927f, 72);
    const float x1[] = {0.0f, 0.0f}, y1[] = {0.0f, 0.0f}, x2[] = {0.9f, -0.6f}, y2[] = {0.0f, 0.6f};
    curves::usarrow1(x1, y1, x2, y2, 2);
    plot::plend();

    const auto lines = file_lines("figures.ps");
    for (const std::string& l : lines) {
        EXPECT_EQ(l.find("nan"), std::string::npos) << l;
        EXPECT_EQ(l.find('*'), std::string::npos) << l;
    }
    std::string gs_out;
    const int rc = run("gs -dSAFER -dBATCH -dNOPAUSE -sDEVICE=bbox " + (dir / "figures.ps").string(), gs_out);
    EXPECT_EQ(rc, 0) << gs_out;
    EXPECT_EQ(gs_out.find("Error"), std::string::npos) << gs_out;
    // The drawing fills the box of the half circle of radius 1.5 user units
    // (6 cm, 170 points) around the page centre (298, 420 points): at least
    // 340 points wide.
    const auto p = gs_out.find("%%HiResBoundingBox:");
    ASSERT_NE(p, std::string::npos) << gs_out;
    double llx = 0, lly = 0, urx = 0, ury = 0;
    ASSERT_EQ(std::sscanf(gs_out.c_str() + p, "%%%%HiResBoundingBox: %lf %lf %lf %lf", &llx, &lly, &urx, &ury), 4);
    EXPECT_NEAR(urx - llx, 340.0, 3.0) << gs_out;
}

}  // namespace
}  // namespace ps_test
