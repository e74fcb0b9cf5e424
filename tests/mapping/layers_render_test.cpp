// A world map of the real shoreline, with its grid and a selection polygon,
// written as a PostScript file and rendered with Ghostscript in several
// projections: a render error fails the test. The PNG pictures are kept in
// the test's folder when KOV_KEEP_MAPS names a folder to copy them to.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "geometry/angles.hpp"
#include "mapping/contours.hpp"
#include "mapping/grid.hpp"
#include "mapping/layer_deps.hpp"
#include "mapping/projection.hpp"
#include "plot/attributes.hpp"
#include "plot/lifecycle.hpp"
#include "plot/scaling.hpp"
#include "plot/setups.hpp"
#include "plot/state.hpp"
#include "postscript/ps_fixture.hpp"

namespace layers_test {
namespace {

class WorldMap : public ps_test::PsTest {
protected:
    void SetUp() override {
        PsTest::SetUp();
        int32_t iproj = 15;
        mapping::sprojll2(iproj, 5);
    }
    // Makes projection iproj current, with its stored parameters.
    static void use_projection(int32_t iproj) { mapping::sprojll2(iproj, 1); }
    // Opens a PostScript plot file of the test's folder.
    void open_plot_file(const char* name) {
        settings_file("  F   1 P    1\n");
        plot::splotscaling(5);
        plot::splotattributes(5);
        answers("\n");
        console::Text<50> file(name);
        plot::plinit(file.ref(), 3);
    }
    // A world grid box fitted to the page, with the line-file settings at
    // their defaults. The fit takes the grid's extent and the projected
    // points of the whole box, every 2 degrees.
    static void fit_world_grid(float latmin, float latmax, int32_t npts) {
        const float zero = 0;
        mapping::contours1(zero, zero, zero, zero, 5);
        float lat0 = latmin, lat1 = latmax, lon0 = -180, lon1 = 180, dlat = 20, dlon = 30, tick = 1;
        int32_t nptick = 2, itype = 1, ndec = 0;
        mapping::sllgrid3(lat0, lat1, lon0, lon1, dlat, dlon, npts, tick, nptick, itype, ndec, 1);
        float xmin = 0, ymin = 0, xmax = 0, ymax = 0;
        mapping::extrllgrid(xmin, ymin, xmax, ymax);
        for (int i = 0; i <= 180; ++i) {
            for (int j = 0; j <= 80; ++j) {
                float x = geometry::rad(-180.0f + 2.0f * static_cast<float>(i));
                float y = geometry::rad(latmin + (latmax - latmin) * static_cast<float>(j) / 80.0f);
                mapping::projlln(&x, &y, &x, &y, 1);
                if (mapping::is_infinite_point(x, y)) continue;
                xmin = std::min(xmin, x), xmax = std::max(xmax, x);
                ymin = std::min(ymin, y), ymax = std::max(ymax, y);
            }
        }
        float x0 = 2, y0 = 2, xl = 17, yl = 26;
        int32_t ixy = 1;
        plot::sus2cm3(x0, y0, xl, yl, xmin, xmax, ymin, ymax, ixy, 1);
    }
    // Draws the grid with the shoreline (clipped to the box) and a
    // great-circle selection polygon.
    void draw_map(float latmin, float latmax) {
        fit_world_grid(latmin, latmax, 36);
        mapping::drawllgrid();
        const std::string coast = std::string(KOV_TEST_DATA) + "/mapping/world_coast_c.utig";
        std::ofstream(dir / "poly.txt") << "4 1 1 2\n-60 -40\n60 -40\n60 40\n-60 40\n";
        answers("1\n" + coast + "\n6\n" + (dir / "poly.txt").string() + "\n99\n");
        const float lonmin = -180, lonmax = 180;
        mapping::contours1(lonmin, lonmax, latmin, latmax, 1);
    }
};

// A cylindrical (spherical Mercator), a conic (Lambert conformal, standard
// parallels 30 and 60 N) and an oblique azimuthal (Lambert equal-area
// centred on 0 E, 45 N) world map.
TEST_F(WorldMap, RendersInGhostscriptInThreeProjections) {
    if (!ps_test::have_gs()) FAIL() << "Ghostscript (gs) is needed: scripts/setup.sh installs it";
    struct Map {
        int32_t iproj;
        const char* name;
        float latmin, latmax;
    };
    for (const Map& m : {Map{15, "mercator", -80, 80}, Map{3, "conic", 0, 80}, Map{6, "azimuthal", -80, 80}}) {
        SCOPED_TRACE(m.name);
        out.clear();
        const std::string ps = std::string(m.name) + ".ps", png = std::string(m.name) + ".png";
        use_projection(m.iproj);
        open_plot_file(ps.c_str());
        draw_map(m.latmin, m.latmax);
        answers("\n");
        plot::plend();
        EXPECT_TRUE(printed(" total nb of plotted curves =")) << out;
        std::string gs_out;
        const int rc = ps_test::run("gs -dSAFER -dBATCH -dNOPAUSE -sDEVICE=png16m -r40 -sOutputFile=" +
                                        (dir / png).string() + " " + (dir / ps).string(),
                                    gs_out);
        EXPECT_EQ(rc, 0) << gs_out;
        EXPECT_EQ(gs_out.find("Error"), std::string::npos) << gs_out;
        if (const char* keep = std::getenv("KOV_KEEP_MAPS")) {
            for (const std::string& f : {ps, png})
                std::filesystem::copy_file(dir / f, std::filesystem::path(keep) / f,
                                           std::filesystem::copy_options::overwrite_existing);
        }
    }
}

TEST_F(WorldMap, DamagedFilesLeaveAValidPlot) {
    if (!ps_test::have_gs()) FAIL() << "Ghostscript (gs) is needed: scripts/setup.sh installs it";
    open_plot_file("damaged.ps");
    fit_world_grid(-80, 80, 3);
    // Binary junk, and files cut inside a line, for every kind.
    std::string junk;
    for (int b = 0; b < 4096; ++b) junk += static_cast<char>((b * 37) % 256);
    std::ofstream(dir / "junk.bin", std::ios::binary) << junk;
    std::ofstream(dir / "cut.gebco") << "1 5\n45 10\n46 11\n";
    std::ofstream(dir / "cut.usgs") << "   45.0   10.0\n   46.0   11.0\n   12\n";
    std::ofstream(dir / "cut.poly") << "4 1 1 10\n0 0\n10 0\n";
    std::string run;
    for (int kind = 1; kind <= 6; ++kind) run += std::to_string(kind) + "\n" + (dir / "junk.bin").string() + "\n";
    run += "3\n" + (dir / "cut.gebco").string() + "\n4\n" + (dir / "cut.usgs").string() + "\n6\n" +
           (dir / "cut.poly").string() + "\n99\n";
    answers(run);
    const float lonmin = -180, lonmax = 180, latmin = -80, latmax = 80;
    mapping::contours1(lonmin, lonmax, latmin, latmax, 1);
    EXPECT_EQ(count_printed("WHILE READING FILE"), 7);
    answers("\n");
    plot::plend();
    std::string gs_out;
    const int rc = ps_test::run("gs -dSAFER -dBATCH -dNOPAUSE -sDEVICE=bbox " + (dir / "damaged.ps").string(), gs_out);
    EXPECT_EQ(rc, 0) << gs_out;
    EXPECT_EQ(gs_out.find("Error"), std::string::npos) << gs_out;
}

}  // namespace
}  // namespace layers_test
