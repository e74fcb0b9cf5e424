// Small matrices and operators on sets of plane points.
//
// Matrices are column-major: element (i, j) of a matrix with r rows is at
// position i + r (j - 1); a 2 x 2 matrix is (1,1), (2,1), (1,2), (2,2).
// Rotation matrices turn a vector counter-clockwise by the angle (radians),
// seen from the positive rotation axis toward the origin.
//
// The matrix routines form the whole result before writing it, so a result
// may be written over an input of the same shape; the point operators read
// each point before writing it, so xo may be xi and yo may be yi (but xo must
// not be yi, nor yo xi).
#pragma once

#include <cstdint>

namespace geometry {

// Plane rotation: (1,1) = c, (2,1) = s, (1,2) = -s, (2,2) = c.
void m22rot(float* m, float angle);
// Rotations of space about the x, y and z axes (all nine elements written).
void m33xrot(float* m, float angle);
void m33yrot(float* m, float angle);
void m33zrot(float* m, float angle);

// ta(n, n) = transpose of a(n, n).
void mnntransp(float* ta, const float* a, int32_t n);
// anq(n, q) = bnp(n, p) times cpq(p, q); p <= 0 gives the zero matrix.
void mnpxmpq(float* anq, const float* bnp, const float* cpq, int32_t n, int32_t p, int32_t q);
// vn(n) = anp(n, p) times vp(p); p <= 0 gives zeros.
void mnpxvp(float* vn, const float* anp, const float* vp, int32_t n, int32_t p);
// a = inverse of the 2 x 2 matrix b. A zero determinant is reported in an
// error box; when the run goes on, a is the zero matrix.
void m22invert(float* a, const float* b);

// xo(i) = xi(i) f, yo(i) = yi(i) f: scaling about the origin.
void homot02d1(float* xo, float* yo, const float* xi, const float* yi, int32_t n, float f);
// The points rotated by angle (counter-clockwise) about (xc, yc).
void rot2daff(float* xo, float* yo, const float* xi, const float* yi, int32_t n, float xc, float yc, float angle);
// xo(i) = xi(i) + dx, yo(i) = yi(i) + dy.
void transl2d1(float* xo, float* yo, const float* xi, const float* yi, int32_t n, float dx, float dy);

}  // namespace geometry
