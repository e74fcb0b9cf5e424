// Unit plane figures for the horizontal-stress symbols: an arrow and a bar,
// both along the x axis from x = 0 to x = 1 and symmetric about it. The
// symbol code scales, moves and turns them with the point operators of
// matrix.hpp and draws them as polygons.
#pragma once

#include <cstdint>

namespace geometry {

// The arrow, tip at the origin pointing toward negative x: n = 7 vertices,
// clockwise. x1 and y1 hold nmax values; when nmax < 7 an error box reports
// it and, if the run goes on, only the first nmax vertices are stored.
void arrow2d(float* x1, float* y1, int32_t& n, int32_t nmax);

// The bar, 3/14 wide: n = 4 vertices, counter-clockwise. When nmax < 4 it
// is reported as for arrow2d and only the first nmax vertices are stored.
void rectangle1(float* x1, float* y1, int32_t& n, int32_t nmax);

}  // namespace geometry
