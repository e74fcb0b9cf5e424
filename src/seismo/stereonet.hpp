// Stereonet projections: directions in space (azimuth, plunge) as points of
// the plane, the lower hemisphere inside the unit circle.
//
// Four projection types: Wulff (stereographic, conformal) or Schmidt
// (Lambert azimuthal equal-area), each with north along x and east along y
// ("direct", types 1 and 3) or with the two exchanged ("retrograde", types 2
// and 4, north up and east to the right on the page). Angles are in
// radians: azimuth clockwise from north, plunge positive downward. The
// horizontal maps onto the unit circle and the downward vertical onto its
// centre.
#pragma once

#include <cstdint>
#include <string_view>

#include "console/boxes.hpp"

namespace seismo {

struct sprojtype {
    int32_t iproj = 0;  // projection type 1..4 (0 until sspro first runs)
};

struct schmidtparams {
    float cap = 0.0f;    // largest colatitude projected, radians
    float scale = 0.0f;  // radius factor: the horizontal lands on radius 1
};

struct wulfparams {
    float cap = 0.0f;  // largest colatitude projected, radians
};

// The one instance of each record.
extern sprojtype sproj;
extern schmidtparams schmidt;
extern wulfparams wulf;

// The projection screen: chooses the type (starting from iproj, the stored
// type or the default 4 by mode), stores it and initialises that
// projection. Modes 4 to 7 load the default; even modes show the screen.
void sspro(int32_t& iproj, int32_t inter);

// Projects n directions with the stored type. The outputs may be the inputs.
void spron(float* x, float* y, const float* azimuths, const float* plunges, int32_t n);

// The two formulas: x = r cos(azimuth), y = r sin(azimuth), with the
// colatitude pi/2 - plunge bounded by the stored cap.
void wulfn(float* x, float* y, const float* azimuths, const float* plunges, int32_t n);
void schmidtn(float* x, float* y, const float* azimuths, const float* plunges, int32_t n);

// Parameter set-ups: cap in degrees (in and out); modes 4 to 7 load 180.
void swulf(float& cap_deg, int32_t inter);
void sschmidt(float& cap_deg, int32_t inter);

// The screens of a number of points (the frame circle, the great circles):
// one value in [1, 1000], the stored one in modes 2 and 3, the default
// with its initialisation line in modes 4 and 5, the caller's otherwise;
// even modes show the screen until 99.
struct PointsScreen {
    console::RoutineId id;
    std::string_view init_line;  // after the head in modes 4 and 5
    std::string_view title;      // screen title line
    std::string_view question;   // prompt of command 10
    bool foot;                   // the screen ends with the menu foot (else a dashed line)
};
void points_setup(int32_t& np, int32_t inter, int32_t stored, int32_t default_np, const PointsScreen& screen);

}  // namespace seismo
