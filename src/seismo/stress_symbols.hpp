// Stress symbols on the map: at each epicentre a symbol, and a pair of
// figures along SHmax and a pair along SHmin whose shapes show the regime:
// arrows pointing at the epicentre along SHmax where S1 is horizontal,
// arrows pointing away along SHmin where S3 is horizontal, bars along the
// direction in which S2 lies horizontal.
#pragma once

#include <cstdint>

namespace seismo {

// The Sh map settings, written only by smapsh2.
struct mapshpar {
    float sizmaxa = 0.0f;  // epicentre symbol size (cm); big figure length in units of 5 cm
    float sizmina = 0.0f;  // small figure length in units of 5 cm
    int32_t iepisym = 0;   // epicentre symbol type (0: none in dmapsh2)
    int32_t isha = 0;      // Sh type -2..2: which pairs are drawn, and how big
};

extern mapshpar shpar;

// The set-up of the four settings. Modes 2 and 3 start from the stored
// values, 4 and 5 from the defaults (0.4, 0.13, -1, 0) with an
// initialisation line, others from the caller's values, checked. Even modes
// show the "Sh MAP PARAMETERS" menu. The values ended with are stored and
// returned in the arguments.
void smapsh2(float& sizmaxa, float& sizmina, int32_t& iepisym, int32_t& isha, int32_t inter);

// The epicentre symbols and the Sh figures of n data at map positions x, y
// (user units), with SHmax azimuths (radians, clockwise from the page's up
// direction) and regimes isv (1, 2, 3). With `epicentres` false (the map's
// epicentre switch off) only the Sh figures are drawn.
void dmapsh2(const float* x, const float* y, const float* shmax, const int32_t* isv, int32_t n,
             bool epicentres = true);

// The epicentre symbols alone at n map positions.
void dmapstloc(const float* x, const float* y, int32_t n);

}  // namespace seismo
