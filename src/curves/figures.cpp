#include "curves/figures.hpp"

#include <cmath>

#include "curves/count.hpp"
#include "curves/running_point.hpp"
#include "geometry/angles.hpp"
#include "plot/primitives.hpp"

namespace curves {

void uscircle(float xc, float yc, float r, int32_t n) {
    usacircle(xc, yc, r, 0.0f, geometry::angles.twopi(), n);
}

void usacircle(float xc, float yc, float r, float a1, float a2, int32_t n) {
    // Points of the arc at n points per full turn, in single precision: the
    // product first, then the quotient, truncated.
    const float turn = geometry::angles.twopi();
    // An infinite quotient (an infinite angle) is refused like a NaN one, as
    // no point: a capped count would spread its points over no real arc.
    const float q = std::fabs(a2 - a1) * static_cast<float>(n) / turn;
    int32_t np = std::isinf(q) ? 0 : truncated_count(q);
    scptnp(np, 1);
    float pti = a1, ptf = a2;
    scptif(pti, ptf, 1);
    scptend(101, 1);

    // The angle is accumulated step by step.
    ptblk.pt = ptblk.pti - ptblk.ptd;
    for (ptblk.ip = 1; ptblk.ip <= ptblk.np; ++ptblk.ip) {
        ptblk.pt = ptblk.pt + ptblk.ptd;
        cc2d.xp[ptblk.ip - 1] = xc + r * std::cos(ptblk.pt);
        cc2d.yp[ptblk.ip - 1] = yc + r * std::sin(ptblk.pt);
    }
    plot::usline(cc2d.xp, cc2d.yp, ptblk.np);
}

void usarrow1(const float* x1, const float* y1, const float* x2, const float* y2, int32_t n) {
    for (int32_t k = 0; k < n; ++k) {
        // The head's base point M at 0.6 of the way to the tip, and the
        // half-width vector q, a quarter of that distance to the left.
        const float dx = 0.6f * (x2[k] - x1[k]);
        const float dy = 0.6f * (y2[k] - y1[k]);
        const float mx = x1[k] + dx;
        const float my = y1[k] + dy;
        const float qx = 0.25f * -dy;
        const float qy = 0.25f * dx;
        const float shaft_x[2] = {x1[k], mx};
        const float shaft_y[2] = {y1[k], my};
        plot::usline(shaft_x, shaft_y, 2);
        const float head_x[4] = {mx + qx, mx - qx, x2[k], mx + qx};
        const float head_y[4] = {my + qy, my - qy, y2[k], my + qy};
        plot::usline(head_x, head_y, 4);
    }
}

}  // namespace curves
