// Lines, pen moves and polygons in the plot window, and the line width.
//
// Every entry but deplot first strokes a path that deplot left open, so
// that path is drawn in the colour and width in force while it was drawn.
#include <algorithm>

#include "console/boxes.hpp"
#include "console/iocom.hpp"
#include "plot/device.hpp"
#include "plot/state.hpp"
#include "screen/view.hpp"

namespace screen {

namespace {

namespace win = platform::window;

constexpr console::RoutineId kDeplot{"deplot.qz  ", " 1.0", "12-11-2005"};

// The path through the n points from a move to the first; a single point
// gets a segment of zero length to itself.
void trace(const float* x, const float* y, int32_t n) {
    win::begin_path(qz.qzcontext);
    win::move_to(qz.qzcontext, x[0], y[0]);
    path_start(x[0], y[0]);
    if (n == 1) {
        win::line_to(qz.qzcontext, x[0], y[0]);
        path_draw(x[0], y[0]);
        return;
    }
    for (int32_t i = 1; i < n; ++i) {
        win::line_to(qz.qzcontext, x[i], y[i]);
        path_draw(x[i], y[i]);
    }
}

}  // namespace

}  // namespace screen

namespace plot {

using screen::qz;
namespace win = platform::window;

void deline(float* x, float* y, int32_t n) {
    screen::endpath();
    if (plt2.icolorplot != 0) screen::stroke_colour(plt2.ilinecolor);
    screen::trace(x, y, n);
    win::stroke_path(qz.qzcontext, screen::path_is_dot());
    win::synchronize(qz.qzcontext);
}

void deplot(float x, float y, int32_t ipen) {
    if (ipen != 0 && ipen != 1) {
        console::warninghead(screen::kDeplot);
        console::put(console::io.stdout_unit, "1X,A,1X,I6", "deplot called with ipen =", ipen);
        console::say("=> NO ACTION");
        console::warningtail00();
        return;
    }
    // A move ends the curve before it.
    if (qz.qzpath == 1 && ipen == 0) screen::endpath();
    if (qz.qzpath == 0) {
        if (ipen == 1) {
            console::warninghead(screen::kDeplot);
            console::say("Path begins with Draw instead of Move");
            console::say("=> Start new path at current point");
            console::warningtail00();
        }
        if (plt2.icolorplot != 0) screen::stroke_colour(plt2.ilinecolor);
        qz.qzpath = 1;
        win::begin_path(qz.qzcontext);
        win::move_to(qz.qzcontext, x, y);
        screen::path_start(x, y);
    }
    if (ipen == 1) {
        win::line_to(qz.qzcontext, x, y);
        screen::path_draw(x, y);
    }
}

void depolygon(float* x, float* y, int32_t n) {
    screen::endpath();
    if (plt2.icolorplot != 0) {
        screen::stroke_colour(plt2.ilinecolor);
        if (plt2.ifillstyle != 0) screen::fill_colour(plt2.ifillcolor);
    }
    screen::trace(x, y, n);
    win::close_path(qz.qzcontext);
    if (plt2.ifillstyle == 0) win::stroke_path(qz.qzcontext, screen::path_is_dot());
    else win::fill_stroke_path(qz.qzcontext, screen::path_is_dot());
    win::synchronize(qz.qzcontext);
}

void intslinewidth(float width) {
    screen::endpath();
    win::set_line_width(qz.qzcontext, std::max(width, 1.0f));
}

}  // namespace plot
