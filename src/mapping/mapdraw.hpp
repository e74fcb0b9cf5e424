// Drawing in map coordinates: points that a projection places at infinity
// (a coordinate of 1e20, or not a number) are left out and break the line
// they belong to, so that no line runs off to the edge of the page.
#pragma once

#include <cstdint>

namespace mapping {

// A map box's longitude edges, given back from radians, lie a few units of
// the last place inside their degrees (200 as 199.999985), and float sums of
// a line's steps end as far past them: a longitude within this part of a
// turn of an edge counts as on it (a ten-thousandth of a degree, some 10 m).
constexpr float edge_allowance = 1.0e-4f / 360.0f;

// The pen of a line drawn point by point: after a point left out, the next
// point drawn is reached with the pen up.
struct mappen {
    bool broken = true;
};

// A pen move (0) or draw (1) to a map point.
void mapplot(mappen& pen, float x, float y, int32_t ipen);
// The same to the projection of a point given in radians.
void mapplot_ll(mappen& pen, float lon, float lat, int32_t ipen);

// The polyline through n map points, in pieces between the points left out
// (a piece of one point is drawn only when it is the whole line).
void mapline(const float* x, const float* y, int32_t n);

// The current symbol at each of n map points but those left out.
void mapsymbols(const float* x, const float* y, int32_t n);

}  // namespace mapping
