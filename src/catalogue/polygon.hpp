// The selection polygon: its side normals and its file.
//
// Side k runs from vertex k to vertex k+1 (vertex 1 after the last). An
// event passes when it lies on or to the left of every side, walking along
// it: the vertices must run counter-clockwise on a map with east to the
// right and north up (for great circles, as seen from outside the sphere).
#pragma once

#include <cstdint>

#include "console/boxes.hpp"

namespace catalogue {

inline constexpr console::RoutineId spolygontst_id{"spolygontst", " 1.0", "01-04-2010"};

// Error codes of spolygontst.
inline constexpr int32_t polygon_ok = 0;
inline constexpr int32_t polygon_zero_gc_side = 10;   // a great-circle side of zero normal
inline constexpr int32_t polygon_zero_ll_side = 20;   // a latitude-longitude side of zero normal
inline constexpr int32_t polygon_too_few = 30;        // fewer than 3 vertices

// Computes the vertex unit vectors (great circles) and the side normals of
// the current polygon and reports, each in its own error box, every side
// whose normal is exactly zero, and a polygon of fewer than 3 vertices, which
// encloses nothing. ierr: 0 when the polygon is usable, else the code of the
// last problem found.
void spolygontst(int32_t& ierr);

// Reads a selection polygon file (asked through the file opener on unit
// 61): vertex count and side type on the first line, then one longitude,
// latitude pair per line. A failed read leaves a count of 0.
void readpolygonfile();

}  // namespace catalogue
