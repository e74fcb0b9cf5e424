// Vectors and coordinates on the unit sphere.
//
// Geocentric frame: right-handed, x toward longitude 0 on the equator, y
// toward longitude pi/2 (east), z toward the north pole. Longitude is counted
// eastward, latitude northward, both in radians. A set of n points is three
// arrays of n components (or two of longitude and latitude); a set of n
// vectors of dimension nd is one array of nd * n reals, component j of
// vector i at position j + nd (i - 1). 3 x 3 matrices are column-major.
// Outputs may be the same arrays as inputs (see angles.hpp).
#pragma once

#include <cstdint>

namespace geometry {

// Unit-vector components of n points given by longitude and latitude.
void ll2ccn(float* x, float* y, float* z, const float* lon, const float* lat, int32_t n);

// Longitude in [-pi, pi] and latitude in [-pi/2, pi/2] of n vectors. A
// vector whose squared length is more than 5e-5 from 1 is divided by its
// length, after a warning box when that length is more than 1e-4 from 1. A
// zero vector has no direction: it gets longitude 0 and latitude 0 after its
// box.
void cc2lln(float* lon, float* lat, const float* x, const float* y, const float* z, int32_t n);

// The local frame at (lon, lat): columns south, east and up, in geocentric
// components.
void ll2g2g1(float* m, float lon, float lat);

// Point k of frame B = abmat times point k of frame A, k = 1..n.
void cca2ccbm(float* xb, float* yb, float* zb, const float* xa, const float* ya, const float* za, int32_t n,
              const float* abmat);

// s(i) = scalar product of vector i of ua and of va (dimension nd).
void scalprodn(float* s, const float* ua, const float* va, int32_t nd, int32_t n);

// Euclidean norms of n vectors of dimension nd.
void vecnorm(float* norm, const float* v, int32_t nd, int32_t n);

// Vector i of wa = vector i of ua cross vector i of va (3 components each).
void vecprod3d(float* wa, const float* ua, const float* va, int32_t n);

// Vector i of wa = vector i of ua cross vector i of va, each component
// evaluated in double and rounded once. The float form loses the digits of
// the cross product of two nearly equal vectors (the normal of a short
// great-circle arc: each component is off by up to about 1e-7, whatever the
// length of the arc); this one keeps float precision relative to its size.
void vecprod3d_exact(float* wa, const float* ua, const float* va, int32_t n);

// The angle between two unit vectors in radians, in [0, pi]:
// atan2(|u x v|, u . v) in double, exact to float precision for short arcs as
// for long ones (the arc cosine of the scalar product in float is off by up
// to 3.5e-4 radians near 0).
float arcangle(const float* u, const float* v);

}  // namespace geometry
