/*
 * Draws in map coordinates while leaving out points with no finite image. mapplot records a gap in
 * the caller's mappen, and mapline and mapsymbols skip such points within one array.
 */
#include "mapping/mapdraw.hpp"

#include "mapping/layer_deps.hpp"
#include "plot/primitives.hpp"
#include "plot/symbols.hpp"

namespace mapping {

void mapplot(mappen& pen, float x, float y, int32_t ipen) {
    if (is_infinite_point(x, y)) {
        pen.broken = true;
        return;
    }
    // After a left-out point the pen only moves, so no stroke spans the gap; any drawn point
    // clears the break.
    plot::usplot(x, y, pen.broken ? 0 : ipen);
    pen.broken = false;
}

void mapplot_ll(mappen& pen, float lon, float lat, int32_t ipen) {
    float x = lon, y = lat;
    projlln(&x, &y, &x, &y, 1);
    mapplot(pen, x, y, ipen);
}

void mapline(const float* x, const float* y, int32_t n) {
    int32_t start = 0;
    while (start < n) {
        while (start < n && is_infinite_point(x[start], y[start])) ++start;
        int32_t end = start;
        while (end < n && !is_infinite_point(x[end], y[end])) ++end;
        const int32_t count = end - start;
        // For A, ∞, B, C the lone piece A is dropped and B–C is drawn; a one-point piece is drawn
        // only when n is 1.
        if (count >= 2 || (count == 1 && n == 1)) plot::usline(x + start, y + start, count);
        start = end;
    }
}

void mapsymbols(const float* x, const float* y, int32_t n) {
    for (int32_t i = 0; i < n; ++i)
        if (!is_infinite_point(x[i], y[i])) plot::ussymbol(x + i, y + i, 1);
}

}  // namespace mapping
