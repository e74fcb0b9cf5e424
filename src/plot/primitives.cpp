/*
 * Draws polylines, polygons, pen moves and texts given in user units. buffer2 copies points in
 * chunks into the shared plot buffer pltbuff, us2de turns them into device units in place, and the
 * driver receives them with non-finite points left out. Each chunk is drawn before the next one is
 * copied over it. One file-level flag carries across usplot calls, so a draw after a skipped point
 * starts a new path.
 */
#include "plot/primitives.hpp"

#include <algorithm>
#include <cmath>

#include "console/boxes.hpp"
#include "console/iocom.hpp"
#include "plot/device.hpp"
#include "plot/state.hpp"
#include "plot/transforms.hpp"

namespace plot {

namespace {

using console::io;
using console::put;

constexpr console::RoutineId kBuffer2{"buffer2             ", " 2.4", "2019-10-02"};
constexpr console::RoutineId kUspolygon{"uspolygon           ", " 3.2", "2019-10-01"};

bool finite_point(float x, float y) { return std::isfinite(x) && std::isfinite(y); }

// After a pen point that could not be drawn, the next draw starts a new path
// instead of joining the gap.
bool pen_path_broken = false;

}  // namespace

void buffer2(float* xbuf, float* ybuf, int32_t nbuf, int32_t& nout, const float* x, const float* y, int32_t nx,
             int32_t& is) {
    // On error nout and is keep their values; usline and uspolygon call it with n < 1 only to get
    // this report.
    if (is > nx || is < 1) {
        console::errorhead(kBuffer2);
        if (is < 1) {
            put(io.stdout_unit, "1X,A,1X,I6,1X,A", "is =", is, "< 1");
        } else {
            put(io.stdout_unit, "1X,A,1X,I6,1X,A,1X,I6", "is =", is, "> nx =", nx);
        }
        console::say("attempt to read past array");
        console::errortail00();
        return;
    }
    // Example: nbuf 501, nx 1200, is 1 gives nout 501 and is 501; the next call copies points
    // 501..1001 and sets is to 1001; the last copies 1001..1200 (nout 200) and sets is to 1200.
    nout = std::min(nbuf, nx - is + 1);
    std::copy_n(x + (is - 1), nout, xbuf);
    std::copy_n(y + (is - 1), nout, ybuf);
    is = is + nout - 1;
}

void buffer_line(int32_t n) {
    float* xb = pltbuff.xdevbuff.data();
    float* yb = pltbuff.ydevbuff.data();
    if (n < 1) return;
    // A single finite point goes to the driver as a dot; a single non-finite point draws nothing.
    if (n == 1) {
        if (finite_point(xb[0], yb[0])) deline(xb, yb, 1);
        return;
    }
    // Each run of two or more finite points is a polyline of its own.
    int32_t i = 0;
    while (i < n) {
        while (i < n && !finite_point(xb[i], yb[i])) ++i;
        const int32_t start = i;
        while (i < n && finite_point(xb[i], yb[i])) ++i;
        const int32_t count = i - start;
        // count equals n only when every point is finite and the inner loop ran to the end, so the
        // buffer is passed whole; a lone finite point between gaps (count 1) is not drawn.
        if (count == n) {
            deline(xb, yb, n);
        } else if (count >= 2) {
            deline(xb + start, yb + start, count);
        }
    }
}

void buffer_polygon(int32_t n) {
    float* xb = pltbuff.xdevbuff.data();
    float* yb = pltbuff.ydevbuff.data();
    int32_t kept = 0;
    // Finite points are packed to the front of the buffer in place, so the polygon closes across
    // the left-out points; entries from kept onward keep their old values.
    for (int32_t i = 0; i < n; ++i) {
        if (!finite_point(xb[i], yb[i])) continue;
        xb[kept] = xb[i];
        yb[kept] = yb[i];
        ++kept;
    }
    if (kept >= 1) depolygon(xb, yb, kept);
}

void usline(const float* x, const float* y, int32_t n) {
    float* xb = pltbuff.xdevbuff.data();
    float* yb = pltbuff.ydevbuff.data();
    int32_t is = 1;
    int32_t nout = 0;
    if (n < 1) {
        buffer2(xb, yb, kPlotBuffer, nout, x, y, n, is);  // reports the empty line
        return;
    }
    do {
        buffer2(xb, yb, kPlotBuffer, nout, x, y, n, is);
        // The buffer is both input and output of us2de, so the device values overwrite the user
        // values.
        us2de(xb, yb, xb, yb, nout);
        buffer_line(nout);
    } while (n > is);
}

void uspolygon(const float* x, const float* y, int32_t n) {
    float* xb = pltbuff.xdevbuff.data();
    float* yb = pltbuff.ydevbuff.data();
    int32_t is = 1;
    int32_t nout = 0;
    if (n < 1) {
        buffer2(xb, yb, kPlotBuffer, nout, x, y, n, is);  // reports the empty polygon
        return;
    }
    for (;;) {
        buffer2(xb, yb, kPlotBuffer, nout, x, y, n, is);
        us2de(xb, yb, xb, yb, nout);
        buffer_polygon(nout);
        // The warning comes before each further chunk, never after the last one.
        if (n <= is) break;
        console::warninghead(kUspolygon);
        put(io.stdout_unit, "1X,A,1X,I6", "Polygone vertices =", n);
        put(io.stdout_unit, "1X,A,1X,I6", "Plot buffer size  =", kPlotBuffer);
        console::say("==> Decomposing in smaller polygons");
        console::warningtail00();
    }
}

void usplot(float x, float y, int32_t ipen) {
    float xd = 0.0f, yd = 0.0f;
    us2de(&xd, &yd, &x, &y, 1);
    // A point that cannot be drawn is skipped whatever ipen is, and it marks the path as broken.
    if (!finite_point(xd, yd)) {
        pen_path_broken = true;
        return;
    }
    if (ipen == 0) pen_path_broken = false;
    // Example: move, draw, draw to a non-finite point, draw: the last draw goes to the driver as
    // ipen 0, so no line crosses the gap. Values other than 0 and 1 pass on and leave the flag as
    // it was.
    if (ipen == 1 && pen_path_broken) {
        pen_path_broken = false;
        ipen = 0;
    }
    deplot(xd, yd, ipen);
}

void ustext2(float x, float y, std::string_view text) {
    float xd = 0.0f, yd = 0.0f;
    us2de(&xd, &yd, &x, &y, 1);
    if (finite_point(xd, yd)) detext2(xd, yd, text);
}

void cmtext2(float x, float y, std::string_view text) {
    float xd = 0.0f, yd = 0.0f;
    // Same as ustext2, but the point is in cm on the page and goes through cm2de instead of the
    // subplot transform.
    cm2de(&xd, &yd, &x, &y, 1);
    if (finite_point(xd, yd)) detext2(xd, yd, text);
}

void slinestyle(int32_t, int32_t) {}

}  // namespace plot
