// Draws the test picture through the driver this program is linked with,
// with the driver's own dialogue read from standard input as the user's
// answers: the screen program in a window (or off screen), the PostScript
// program into a file.
//
//   picture             open the plot (inter 2), draw, close
//   picture --ppm FILE  also write the window's content as a PPM image
//                       before closing (screen program only)
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "console/iocom.hpp"
#include "console/stop.hpp"
#include "geometry/angles.hpp"
#include "picture.hpp"
#include "plot/attributes.hpp"
#include "plot/lifecycle.hpp"
#include "plot/scaling.hpp"
#include "runinfo/registry.hpp"

#ifdef KOV_PICTURE_SCREEN
#include "platform/window/window.hpp"
#include "screen/view.hpp"
#endif

namespace {

#ifdef KOV_PICTURE_SCREEN
constexpr int kHelvetica = 13;

// Written under another name first, so that a reader never sees it half
// written.
bool write_ppm(const char* path) {
    std::vector<uint32_t> pixels;
    int32_t width = 0, height = 0;
    platform::window::read_pixels(screen::qz.qzwindow, pixels, width, height);
    const std::string part = std::string(path) + ".part";
    std::FILE* f = std::fopen(part.c_str(), "wb");
    if (!f) return false;
    std::fprintf(f, "P6\n%d %d\n255\n", width, height);
    for (uint32_t p : pixels) {
        const unsigned char rgb[3] = {static_cast<unsigned char>(p >> 16), static_cast<unsigned char>(p >> 8),
                                      static_cast<unsigned char>(p)};
        std::fwrite(rgb, 1, 3, f);
    }
    return std::fclose(f) == 0 && std::rename(part.c_str(), path) == 0;
}
#else
constexpr int kHelvetica = 1;
#endif

}  // namespace

int main(int argc, char** argv) {
    const char* ppm = (argc == 3 && std::strcmp(argv[1], "--ppm") == 0) ? argv[2] : nullptr;
    console::initsio2(5);
    console::io.pause_on = false;
    runinfo::smaininfo2("picture    ", "1.0 ", "2026-12-12");
    geometry::trigoset();
    plot::splotscaling(5);
    plot::splotattributes(5);
    try {
        console::Text<50> name("picture.ps");
        plot::plinit(name.ref(), 2);
        screen_test::draw_picture(kHelvetica);
#ifdef KOV_PICTURE_SCREEN
        if (ppm && !write_ppm(ppm)) return 2;
#else
        if (ppm) return 2;
#endif
        plot::plend();
    } catch (const console::EndOfInput&) {
        return 3;
    }
    return 0;
}
