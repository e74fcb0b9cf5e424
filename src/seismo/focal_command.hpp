// The focal-mechanism command: every stored mechanism as a small stereonet
// with both nodal planes and their P, B and T axes, twenty to a page in four
// columns of five, each labelled underneath (with the event date).
#pragma once

#include <cstdint>

#include "console/array1.hpp"
#include "console/text.hpp"

namespace seismo {

// Values the command keeps between calls.
struct fpskept {
    console::Text<50> plot_name;                 // plot file name
    console::Array2<int32_t, 2, 3> ipbtsymb{};   // row 1 standard, row 2 alternate; columns P, B, T
    float xcm0 = 0.0f, ycm0 = 0.0f;              // origin of the lower-left stereonet, cm
    float xx = 0.0f, xy = 0.0f, yx = 0.0f, yy = 0.0f;  // cm per user unit
    float symbol_size = 0.0f;                    // axis symbol size, cm
};

extern fpskept fps;

// azd, dipd, rakd: strike, dip and rake of nodal planes 1 and 2 of each
// event (degrees when iangdeg is 1, else radians); label0: the text under
// each stereonet; nmax the size of the arrays, n the events drawn; isub the
// subplot whose transform places the stereonets. Modes 4 and 5 load the
// defaults; any other mode shows the menu until 99.
void fpsbchbll(const float* azd1, const float* dipd1, const float* rakd1, const float* azd2, const float* dipd2,
               const float* rakd2, const console::Text<10>* label0, int32_t nmax, int32_t n, int32_t isub,
               int32_t iangdeg, int32_t inter);

}  // namespace seismo
