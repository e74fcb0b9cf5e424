// Angle constants and angle arithmetic.
//
// Conventions of the whole geometry subsystem:
//  - every real is single precision (float) and every operation is done and
//    stored in single precision, with the float functions of the C library;
//  - angles are in radians except on the degree side of a conversion;
//  - arrays are passed as pointers to their first element and indexed from
//    1 in the comments (element i is p[i - 1]); matrices are stored column
//    after column;
//  - results come first in every argument list, and a count of 0 or less
//    does nothing;
//  - an output array may be the very same array as an input array (each
//    element is read before it is written), so every routine works in place.
#pragma once

#include <cstdint>

#include "console/array1.hpp"

namespace geometry {

// Multiples of pi and the degree/radian factors. Entry 3 is the float
// nearest to pi/2; every other entry is formed from it in float arithmetic.
struct anglerad {
    console::Array1<float, 9> e{};  // entries 1..9, zero until trigoset runs

    float operator()(int32_t k) const { return e(k); }
    float pi4() const { return e(1); }   // pi/4
    float pi3() const { return e(2); }   // pi/3
    float pi2() const { return e(3); }   // pi/2
    float pi34() const { return e(4); }  // 3pi/4
    float pi() const { return e(5); }    // pi
    float pi32() const { return e(6); }  // 3pi/2
    float twopi() const { return e(7); } // 2pi
    float d2r() const { return e(8); }   // degrees to radians (pi/180)
    float r2d() const { return e(9); }   // radians to degrees (180/pi)
};

// The seven multiples of pi of `anglerad` lowered (angleradi) or raised
// (anglerads) by 1e-5: the bounds of tolerant angle tests.
struct pi_multiples {
    console::Array1<float, 7> e{};

    float operator()(int32_t k) const { return e(k); }
    float pi4() const { return e(1); }
    float pi3() const { return e(2); }
    float pi2() const { return e(3); }
    float pi34() const { return e(4); }
    float pi() const { return e(5); }
    float pi32() const { return e(6); }
    float twopi() const { return e(7); }
};
struct angleradi : pi_multiples {};
struct anglerads : pi_multiples {};

// The one instance of each record; written only by trigoset.
extern anglerad angles;      // /anglerad/
extern angleradi angles_lo;  // /angleradi/: entry - 1e-5
extern anglerads angles_hi;  // /anglerads/: entry + 1e-5

// Prints its menu head and one line, and fills the three records.
void trigoset();

// Degrees to radians and back, by the stored factors (0 before trigoset).
float rad(float x_deg);
float deg(float x_rad);

// out(i) = in(i) converted, i = 1..n.
void deg2rad(float* out_rad, const float* in_deg, int32_t n);
void rad2deg(float* out_deg, const float* in_rad, int32_t n);

// out(i) = in(i) reduced into [0, period); period > 0.
void modulr(float* out, const float* in, float period, int32_t n);
// out(i) = in(i) reduced into [origin, origin + period); period > 0.
void modulro(float* out, const float* in, float period, float origin, int32_t n);
// The value that differs from v by a whole number of periods and lies
// within half a period of ref (in (ref - period/2, ref + period/2]); v itself
// when it already does. Keeps a longitude on the turn of its neighbour.
float nearest_turn(float v, float ref, float period);
// The value that differs from v by a whole number of periods and lies in
// [lo, hi], the nearest to v where several do; v itself when v already lies
// there, when no such value does, or when v or the period is not finite.
// Puts a longitude written -180..180 into a map box written 0..360 or
// 160..200.
float turn_into_box(float v, float lo, float hi, float period);
// out(i) = in(i) reduced into 1..p; p >= 1 (for p < 1 nothing is written).
void moduri(int32_t* out, const int32_t* in, int32_t p, int32_t n);

// t(i) = polar angle of (x(i), y(i)), counter-clockwise from the x axis, in
// [-pi, pi]; the origin gives pi/2.
void xy2t(float* t, const float* x, const float* y, int32_t n);

}  // namespace geometry
