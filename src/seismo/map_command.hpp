// The map command: epicentres of the stored events in a map projection,
// with a latitude-longitude grid, map points, line files and, at each
// epicentre, the symbol of the horizontal stress direction of its focal
// mechanism; its RUN also writes the Si-Sh file.
#pragma once

#include <cstdint>

#include "console/text.hpp"

namespace seismo {

// xd, yd: work arrays that receive the projected epicentres; rlong, rlat
// (degrees), depth (km), date1, time1: the events; azd1, dipd1, rakd1: the
// nodal plane to map (degrees); n events of arrays of nmax; k: the output
// slot of the Si-Sh file, written while lsish is true; isub: the map's
// subplot. Modes 4 and 5 load the defaults; any other shows the menu.
void mapseis4(float* xd, float* yd, const float* rlong, const float* rlat, const float* depth,
              const console::Text<10>* date1, const console::Text<10>* time1, const float* azd1, const float* dipd1,
              const float* rakd1, int32_t n, int32_t nmax, int32_t k, bool lsish, int32_t isub, int32_t inter);

}  // namespace seismo
