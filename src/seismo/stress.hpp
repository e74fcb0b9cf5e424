// Principal stress axes of a focal mechanism and the horizontal stress
// direction derived from them.
//
// Directions are given in the geographic frame x north, y east, z down:
// azimuths in radians clockwise from north in (-pi, pi], plunges in radians
// positive downward. Fault planes follow Aki and Richards: the plane dips to
// the right of its strike, and the rake is measured in the plane from the
// strike direction to the slip of the hanging wall. Every value is single
// precision. Arrays of n data are passed as pointers to their first element.
#pragma once

#include <cstdint>

namespace seismo {

// The principal stress axes S1 (most compressive), S2 and S3 of the fault
// plane (strike, dip, rake) with the friction angle phi: azsr(j), plsr(j) for
// Sj. With phi = 0 they are the P, B and T axes. Axes are given as they come
// out of the rotation, not turned into the lower hemisphere: an axis can
// point upward (negative plunge).
void fsadr2steff(float* azsr, float* plsr, float strike, float dip, float rake, float phi);

// For each datum: isv, the index of the most vertical axis (1 normal, 2
// strike-slip, 3 reverse faulting), the SHmax azimuth reduced into [0, pi),
// and ivqual, 1 when the most vertical axis plunges at least `threshold`
// (radians), else 0. Ties go to the lower index. An absolute plunge outside
// [0, pi/2 + 1e-5] is reported in error boxes and taken at the nearer bound.
void siap2sv2(float* shmax, int32_t* isv, int32_t* ivqual, const float* az1, const float* pl1, const float* az2,
              const float* pl2, const float* az3, const float* pl3, float threshold, int32_t n);

// The table of the data whose ivqual is below 1: a header (between dash
// lines on the console, unit 6) and one row per such datum, angles in
// degrees; "|" separates the columns on unit 6, a TAB on any other unit.
void writepbsv2(const float* shmax, const int32_t* isv, const int32_t* ivqual, const float* az1, const float* pl1,
                const float* az2, const float* pl2, const float* az3, const float* pl3, int32_t n, int32_t unit);

}  // namespace seismo

namespace seismo {

// What the map works out for one event: the three axes, the regime, the
// SHmax azimuth in [0, pi) and the quality flag (radians).
struct EventStress {
    float azsr[3] = {};
    float plsr[3] = {};
    float shmax = 0.0f;
    int32_t isv = 0;
    int32_t ivqual = 0;
};

// The stress of one event from its nodal plane in degrees: fsadr2steff with
// friction angle 0, then siap2sv2 against the plunge threshold (radians).
// False, with the regime left unset, when the plane gives no finite axes (a
// strike, dip or rake that is not a number): such an event has no regime.
bool event_stress(EventStress& s, float strike_deg, float dip_deg, float rake_deg, float threshold);

// writepbsv2 for that one event.
void write_event_stress(const EventStress& s, int32_t unit);

}  // namespace seismo
