// The running point of a curve and the shared point buffers.
//
// Every curve drawn point by point is a function of one parameter, the
// running point, which goes from `pti` to `ptf` in `np` points (at most the
// curve buffer size, 1000) with the increment `ptd`. A drawing routine sets
// it up with scptnp (number of points), scptif (initial and final values),
// optionally scptnam and scptd, completes it with scptend, then loops
// ip = 1..np with pt = pti + ptd (ip - 1) and puts point ip into xp(ip),
// yp(ip) of cc2dbuff (or xe, ye, ze of cc3dbuff). The records hold one curve
// at a time and start zeroed; nothing initialises them at start-up.
//
// Modes (`inter`) of scptnp, scptif, scptd, scptnam: 0 and 1 (and any other
// value) start from the caller's argument, 2 and 3 from the stored value, 4
// and 5 from the default (np 11, 0.0 to 1.0, increment 0.1, name
// "Point.parameter"); even modes show the routine's menu. Each routine
// stores the value it ends with and returns it in its argument. scptnp alone
// prints its initialisation line in modes 4 and 5 and accepts a single point
// without a warning in modes 6 and 7.
#pragma once

#include <cstdint>

#include "console/text.hpp"

namespace curves {

// Capacity of the point buffers: the most points of one curve.
constexpr int32_t kCurveBufferSize = 1000;

struct ptblock {
    float pt = 0.0f;     // current value of the running point
    float pti = 0.0f;    // initial value
    float ptf = 0.0f;    // final value
    float ptd = 0.0f;    // increment
    float rnp = 0.0f;    // np as a real
    float rnseg = 0.0f;  // rnp - 1, the number of segments
    int32_t np = 0;      // number of points, 1..1000 after scptnp
    int32_t ip = 0;      // index of the current point, 1..np
    console::Text<5> ptname;   // name of the running point
    console::Text<51> pttext;  // " init = " pti " final = " ptf " inc = " ptd
    console::Text<56> ptinfo;  // the trimmed name followed by pttext
};

// The 2-D point buffer: x (or longitude) and y (or latitude); point ip of a
// curve is xp[ip - 1], yp[ip - 1].
struct cc2dbuff {
    float xp[kCurveBufferSize] = {};
    float yp[kCurveBufferSize] = {};
};

// The 3-D point buffer: components of unit vectors (before conversion to
// longitude and latitude or projection, which happen in place).
struct cc3dbuff {
    float xe[kCurveBufferSize] = {};
    float ye[kCurveBufferSize] = {};
    float ze[kCurveBufferSize] = {};
};

// The one instance of each record.
extern ptblock ptblk;
extern cc2dbuff cc2d;
extern cc3dbuff cc3d;

// Number of points: more than 1000 is cut to 1000 (warning), exactly 1 is
// kept with a warning (none in modes 6 and 7), fewer than 1 becomes 1 after
// an error box. The caller's variable gets the value stored.
void scptnp(int32_t& np, int32_t inter);
// Initial and final values (no check).
void scptif(float& pti, float& ptf, int32_t inter);
// Increment (no check here; scptend checks it for the types that use it).
void scptd(float& ptd, int32_t inter);
// Name: the first five characters are stored. In modes 2 and 3 the stored
// name is copied back into the caller's text, blank-padded.
void scptnam(console::TextRef name, int32_t inter);
// A constant name (the value copied back in modes 2 to 5 is dropped).
void scptnam(const char* name, int32_t inter);

// Completes the running point by its calculation type: 0 or 1 the increment
// from the number of points; 2 the number of points from the increment, the
// increment recomputed when it does not divide the interval; 3 the number of
// points from the increment, kept; +100 the same without new description
// texts; any other type becomes 1 with a warning. Values that cannot be
// completed give an error box and then the curve parameters menu (scall),
// until they can. An even `inter` also opens that menu once first. It reads
// pti, ptf, ptd and np from ptblock only.
void scptend(int32_t ictype, int32_t inter);

}  // namespace curves
