// Map projections: the records every forward projection reads, the forward
// projection dispatcher and the set-ups that fill the records.
//
// Conventions of the whole projection code:
//  - every real is single precision and every operation is done in single
//    precision with the float functions of the C library;
//  - longitudes and latitudes are in radians in the records and in the
//    arrays handed to the projections, in degrees in the arguments, screens
//    and prompts of the set-ups;
//  - map coordinates are dimensionless (unit sphere, or unit equatorial
//    radius on the ellipsoid) and measured from the map origin, which
//    projects to (0, 0);
//  - longitudes are never brought into a range of one turn;
//  - a point with no finite image gets a coordinate of magnitude 1e20
//    (`infinite_coordinate`); no projection returns a NaN or an infinity for
//    a finite longitude and latitude.
#pragma once

#include <cmath>
#include <cstdint>

#include "console/array1.hpp"

namespace mapping {

// The value that stands for an infinite map coordinate.
inline constexpr float infinite_coordinate = 1.0e20f;

// True when a projected point has no finite image: one of its coordinates is
// a stand-in for infinity (a point at a radius of 1e20 has a coordinate of at
// least 7e19), or is not a number at all. Map layers break lines at such
// points and leave them out of the fit of the map to the page.
inline bool is_infinite_point(float x, float y) {
    return !(std::fabs(x) < 1.0e19f && std::fabs(y) < 1.0e19f);
}

// The current projection number, 1 to 25 once the projection menu has been
// initialised (0 before). Only sprojll2 writes it.
struct projtype {
    int32_t iproj = 0;
};

// Projection parameters, radians:
//  1 central longitude, 2 second central longitude (true-scale meridian of
//  projection 14), 3 first latitude, 4 second latitude, 5 to 7 constants
//  derived from them by the set-up of the projection in force, 8 central
//  angle.
struct llpparam {
    console::Array1<float, 8> p{};
};

// Map origin: 1 X offset, 2 Y offset (the projected origin, subtracted from
// every projected point), 3 origin longitude, 4 origin latitude (radians).
struct llorig {
    console::Array1<float, 4> o{};
};

// Reference ellipsoid: 1 equatorial radius a (m), 2 polar radius b (m),
// 3 e, 4 e^2, 5 e^4, 6 e^6, 7 e'^2, 8 to 11 the coefficients of the meridian
// distance series (latitude, sin 2phi, sin 4phi, sin 6phi).
struct ellipsoid {
    console::Array1<float, 11> e{};
};

// Sheet constants of the modified polyconic (projection 14).
struct forimwpoly {
    console::Array1<float, 2> lat00{};  // the two sheet parallels (radians)
    float ax00 = 0.0f;                  // true-scale meridian line: abscissa at meridian distance 0
    float bx00 = 0.0f;                  // and its change per unit of meridian distance
    float ay00 = 0.0f;                  // its ordinate at meridian distance 0
    float by00 = 0.0f;                  // and its change per unit of meridian distance
    console::Array1<float, 2> r00{};    // radius of each sheet parallel's circle
    float dy00 = 0.0f;                  // ordinate of the second sheet parallel on the central meridian
};

// Rotation to the local axes at the oblique centre: rows south, east, up in
// geocentric components, stored column after column (element (i, j) at
// m(i + 3 (j - 1))).
struct localframe {
    console::Array1<float, 9> m{};
};

// The one instance of each record.
extern projtype proj;        // projtype
extern llpparam llp;         // llpparam
extern llorig llo;           // llorig
extern ellipsoid ellip;      // ellipsoid
extern forimwpoly imw;       // forimwpoly
extern localframe lframe;    // localframe

// Every record and every value a set-up keeps back to zero, as at program
// start (before the projection menu is first initialised).
void reset_projection_records();

// Forward projection of n points by the projection in force: x, y from
// lon, lat (radians). x and y may be the very arrays lon and lat. A
// projection number outside 1 to 25 is reported, the projection menu is
// initialised again (mode 4) and the points are then projected.
void projlln(float* x, float* y, const float* lon, const float* lat, int32_t n);

// The projection menu "EARTH MAP PROJECTIONS" (modes as every set-up).
void sprojll2(int32_t& iproj, int32_t inter);
// The globe-and-plane picture of the projection menu.
void screenproj();

// One-value set-ups of llpparam (value in degrees).
void slong1(float& value_deg, int32_t inter);   // slot 1, central longitude
void slong2(float& value_deg, int32_t inter);   // slot 2, second central longitude
void slat1(float& value_deg, int32_t inter);    // slot 3, first latitude
void slat2(float& value_deg, int32_t inter);    // slot 4, second latitude
void sangle1(float& value_deg, int32_t inter);  // slot 8, central angle
// The map origin (degrees) and its offsets in the projection in force.
void sllorig(float& lon_deg, float& lat_deg, int32_t inter);
// The centre of the oblique projections (degrees) and localframe.
void soblique(float& lon_deg, float& lat_deg, int32_t inter);
// The reference ellipsoid, 1 to 9.
void sellipsoid(int32_t& iell, int32_t inter);
// dist(i) = meridian distance from the equator to lat(i) over the
// equatorial radius.
void lat2disel(float* dist, const float* lat, int32_t n);

// Derived constants, computed when their projection is set.
void slcc2();      // 3: cone constant and scale of the conformal conic
void salbesph2();  // 19: Albers
void sbonnesph2(); // 20: Bonne
void spers2();     // 11, 12: perspective
void slcce2();     // 4: conformal conic on the ellipsoid
void simwpoly2();  // 14: sheet constants of the modified polyconic

// True when the two sheet parallels of projection 14 (slots 3 and 4) are
// one parallel for the meridian distance: the sheet has no height.
bool imw_sheet_is_flat();

}  // namespace mapping
