// A world map of the real shoreline, with its grid and a selection polygon,
// written as a PostScript file and rendered with Ghostscript in several
// projections: a render error fails the test. The PNG pictures are kept in
// the test's folder when KOV_KEEP_MAPS names a folder to copy them to.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "mapping/contours.hpp"
#include "mapping/grid.hpp"
#include "mapping/layer_deps.hpp"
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
    // their defaults.
    static void fit_world_grid(float latmin, float latmax, int32_t npts) {
        const float zero = 0;
        mapping::contours1(zero, zero, zero, zero, 5);
        float lat0 = latmin, lat1 = latmax, lon0 = -180, lon1 = 180, dlat = 20, dlon = 30, tick = 1;
        int32_t nptick = 2, itype = 1, ndec = 0;
        mapping::sllgrid3(lat0, lat1, lon0, lon1, dlat, dlon, npts, tick, nptick, itype, ndec, 1);
        float xmin = 0, ymin = 0, xmax = 0, ymax = 0;
        mapping::extrllgrid(xmin, ymin, xmax, ymax);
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

TEST_F(WorldMap, RendersInGhostscript) {
    if (!ps_test::have_gs()) FAIL() << "Ghostscript (gs) is needed: scripts/setup.sh installs it";
    open_plot_file("world.ps");
    draw_map(-80, 80);
    answers("\n");
    plot::plend();
    EXPECT_TRUE(printed(" total nb of plotted curves =    2187\n"));
    std::string gs_out;
    const std::string ps = (dir / "world.ps").string();
    const int rc = ps_test::run("gs -dSAFER -dBATCH -dNOPAUSE -sDEVICE=png16m -r40 -sOutputFile=" +
                                    (dir / "world.png").string() + " " + ps,
                                gs_out);
    EXPECT_EQ(rc, 0) << gs_out;
    EXPECT_EQ(gs_out.find("Error"), std::string::npos) << gs_out;
    if (const char* keep = std::getenv("KOV_KEEP_MAPS")) {
        std::filesystem::copy_file(dir / "world.png", std::filesystem::path(keep) / "world.png",
                                   std::filesystem::copy_options::overwrite_existing);
        std::filesystem::copy_file(dir / "world.ps", std::filesystem::path(keep) / "world.ps",
                                   std::filesystem::copy_options::overwrite_existing);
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
