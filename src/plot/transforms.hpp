// Coordinate conversions between user units, centimetres on the page and
// device units, for the current subplot of `plt1`.
//
//  user units --(ustocm, us0tocm)--> cm --(cmtode, cm0tode)--> device units
//  user units --(ustode, us0tode)--> device units (the composition)
//  cm --(cmtous, cm0tous)--> user units (the inverse of the first link)
//
// Point conversions take the outputs first; the output arrays may be the
// input arrays (each point is read whole before it is written). A count of
// 0 or less reads and writes nothing.
#pragma once

#include <cstdint>

namespace plot {

void us2cm(float* xcm, float* ycm, const float* xus, const float* yus, int32_t n);
void us2de(float* xde, float* yde, const float* xus, const float* yus, int32_t n);
void cm2de(float* xde, float* yde, const float* xcm, const float* ycm, int32_t n);
void cm2us(float* xus, float* yus, const float* xcm, const float* ycm, int32_t n);

// A length in cm on the page to device units: cmtodelen x lcm.
void lengthcm2de(float& lde, float lcm);

// Derives the cm-to-user transform of the current subplot from its
// user-to-cm transform. A singular matrix, or an inverse that is not finite,
// is reported and the previous cm-to-user transform is kept.
void scm2us();

// Derives the user-to-device transform of the current subplot from its
// user-to-cm transform and the cm-to-device link. A result that is not
// finite is reported and the previous user-to-device transform is kept.
void sus2de();

}  // namespace plot
