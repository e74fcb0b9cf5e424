// Circles, arcs and arrows in plot user units of the current subplot, drawn
// with the current line attributes (the caller has selected the subplot and
// the plot is open). Angles in radians, counter-clockwise from the x axis.
#pragma once

#include <cstdint>

namespace curves {

// The full circle: the arc from 0 to 2 pi with n points per full turn; its
// first and last points coincide, so n points give n - 1 segments.
void uscircle(float xc, float yc, float r, int32_t n);

// The arc from angle a1 to a2 (a2 < a1 runs clockwise) with n points per
// full turn: int(|a2 - a1| n / 2pi) points (at least one, at most 1000,
// through the running point's limits and warnings), both end points
// included. Uses the running point and the buffer xp, yp of cc2dbuff.
void usacircle(float xc, float yc, float r, float a1, float a2, int32_t n);

// n arrows from the tails (x1[k], y1[k]) to the tips (x2[k], y2[k]): a shaft
// to 0.6 of the length and an open triangular head from there to the tip,
// of half-width 0.15 of the length.
void usarrow1(const float* x1, const float* y1, const float* x2, const float* y2, int32_t n);

}  // namespace curves
