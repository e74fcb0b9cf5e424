// Planes and axes on a stereonet, in the user units of the current subplot
// (the horizontal is the unit circle): planes given by strike and dip as
// half great circles of the lower hemisphere, axes given by azimuth and
// plunge as symbols, short radial lines or short radial arrows. Angles are
// in radians, azimuths clockwise from north, plunges positive downward.
#pragma once

#include <cstdint>

namespace seismo {

struct dspgcbk {
    int32_t np = 0;  // points of each half great circle
};

struct dspaxbk {
    int32_t standard = 0;   // symbol of an axis of the lower hemisphere; 100 line, 101 arrow
    int32_t alternate = 0;  // symbol of an axis given pointing upward, drawn at its opposite
};

extern dspgcbk dspgc;
extern dspaxbk dspax;

// Draws the n planes of strikes az and dips dip as half great circles.
void dspgcfadn(const float* az, const float* dip, int32_t n);

// Draws the n axes of azimuths az and plunges pl with the symbols of dspax;
// the symbol type and size are as before on return.
void dspaxfapn2(const float* az, const float* pl, int32_t n);

// Points per great circle (in and out): 4 and 5 load 40, even modes ask.
void sdspgc(int32_t& np, int32_t inter);

// The standard and alternate axis symbols (in and out). Mode 200 shows the
// screen on the caller's pair and hands it back without storing it.
void sdspaxsymb(int32_t& standard, int32_t& alternate, int32_t inter);

}  // namespace seismo
