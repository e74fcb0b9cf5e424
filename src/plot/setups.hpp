// The user-unit transform set-ups of the current subplot.
//
// sus2cm1 takes the transform as an affine map:
//   xcm = xcm0 + xx xu + xy yu,  ycm = ycm0 + yx xu + yy yu;
// sus2cm3 maps the user window xumin..xumax, yumin..yumax onto the page box
// with lower-left corner (xcm0, ycm0) and sides xlcm, ylcm (cm), with equal
// scales when ixy is 1.
//
// Modes (`inter`): 0 and 1 start from the caller's values, 2 and 3 from the
// stored ones (3 only returns them), 4 and 5 from the built-in defaults, 6
// and 7 load the defaults into all 40 subplots; even modes show the screen.
// After each store the cm-to-user transform of the current subplot is
// derived again, and its user-to-device transform too while a plot is open.
// A transform that would not be finite is reported and not stored.
#pragma once

#include <cstdint>

namespace plot {

void sus2cm1(float& xcm0, float& ycm0, float& xx, float& xy, float& yx, float& yy, int32_t inter);
void sus2cm3(float& xcm0, float& ycm0, float& xlcm, float& ylcm, float& xumin, float& xumax, float& yumin,
             float& yumax, int32_t& ixy, int32_t inter);

// The screens of the two set-ups: show the values, let the user change them.
void mus2cm1(float& xcm0, float& ycm0, float& xx, float& xy, float& yx, float& yy);
void mus2cm3(float& xcm0, float& ycm0, float& xlcm, float& ylcm, float& xumin, float& xumax, float& yumin,
             float& yumax, int32_t& ixy);

}  // namespace plot
