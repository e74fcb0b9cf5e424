// The forward formulas of the 25 projections, one routine per formula.
//
// Every routine turns n longitude-latitude pairs (radians) into map
// coordinates and subtracts the X and Y offsets of the map origin; points
// are handled in order and each point's lon and lat are read before its x
// and y are written, so x may be lon and y may be lat. Nothing is done when
// n < 1. The routines keep nothing between calls; they read the records of
// projection.hpp as they are at the call (the polar routines take their
// constants as arguments instead).
#pragma once

#include <cstdint>

namespace mapping {

// Spherical, cylindrical.
void mersphe2(float* x, float* y, const float* lon, const float* lat, int32_t n);   // 15 Mercator
void lcnesphe2(float* x, float* y, const float* lon, const float* lat, int32_t n);  // 23 cylindrical equal-area
void tm2(float* x, float* y, const float* lon, const float* lat, int32_t n);        // 1 transverse Mercator

// Spherical, conic and pseudo-conic.
void lcc2(float* x, float* y, const float* lon, const float* lat, int32_t n);        // 3 conformal conic
void albesph2(float* x, float* y, const float* lon, const float* lat, int32_t n);    // 19 Albers
void bonnesph2(float* x, float* y, const float* lon, const float* lat, int32_t n);   // 20 Bonne
void wernesphe2(float* x, float* y, const float* lon, const float* lat, int32_t n);  // 21 Werner

// Spherical, pseudo-cylindrical, polyconic and Van der Grinten.
void sanflamsph2(float* x, float* y, const float* lon, const float* lat, int32_t n);  // 22 Sanson-Flamsteed
void mollw2(float* x, float* y, const float* lon, const float* lat, int32_t n);       // 24 Mollweide
void polyco2(float* x, float* y, const float* lon, const float* lat, int32_t n);      // 13 polyconic
void grinte2(float* x, float* y, const float* lon, const float* lat, int32_t n);      // 25 Van der Grinten

// The Mollweide auxiliary angle in degrees for latitudes 0 to 91 degrees,
// index 0 to 91.
extern const float rmolle[92];

// Spherical, azimuthal. The polar routines centre the map on the north pole
// (or on the oblique centre when the points were rotated first); meridian 0
// points down, meridian 90 degrees east to the right.
void lazea2(float* x, float* y, const float* lon, const float* lat, int32_t n);  // 5, 6 equal-area
void inverspsll(float* x, float* y, const float* lon, const float* lat, int32_t n, float cmax, float xoff,
                float yoff);  // 7, 8 stereographic
void orthogpsll(float* x, float* y, const float* lon, const float* lat, int32_t n, float cmax, float xoff,
                float yoff);  // 9 orthographic
void gnomopsll(float* x, float* y, const float* lon, const float* lat, int32_t n, float xoff,
               float yoff);  // 17, 18 gnomonic
void perspvpsll2(float* x, float* y, const float* lon, const float* lat, int32_t n, float pc, float ps, float xoff,
                 float yoff);                                                    // 11 perspective
void orthobl2(float* x, float* y, const float* lon, const float* lat, int32_t n);  // 10 oblique orthographic
void persobl2(float* x, float* y, const float* lon, const float* lat, int32_t n);  // 12 oblique perspective

// Ellipsoidal.
void tme2(float* x, float* y, const float* lon, const float* lat, int32_t n);      // 2 transverse Mercator
void lcce2(float* x, float* y, const float* lon, const float* lat, int32_t n);     // 4 conformal conic
void merel2(float* x, float* y, const float* lon, const float* lat, int32_t n);    // 16 Mercator
void imwpoly2(float* x, float* y, const float* lon, const float* lat, int32_t n);  // 14 modified polyconic

}  // namespace mapping
