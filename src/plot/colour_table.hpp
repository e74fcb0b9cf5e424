// The colour table: 19 entries, indexes 0..18, each a red, green and blue
// component in percent and a name of 8 characters; the number of colours N
// (1..18) says that the indexes 0..N are in use, N = 1 making a black and
// white plot. The drivers read the table from `plt2` when they set a colour.
#pragma once

#include <cstdint>

#include "console/text.hpp"

namespace plot {

// Modes 4 and 5 load the default table of 19 colours (N = 18); 4 and every
// other even mode then show the "SETTING COLOR TABLE" menu (change N, set
// one entry, read a colour table file); other odd modes do nothing.
void scolortable(int32_t inter);

// Sets the number of colours (1..18) and the colour-plot switch. Modes 0 to
// 5 as the attribute setters have them (4 and 5 load 4 colours). Lowering N
// has the stored colour indexes tested against the new N and reported.
void scolornb(int32_t& ncolor, int32_t inter);

// Sets entry `index` (0..N) of the table: its name (stored as its first 8
// characters) and components in percent (each held to 0..100). Modes 0 to 5
// as the attribute setters have them (4 and 5 load "50% Grey").
void scolorrgb(int32_t index, console::TextRef name, float& red, float& green, float& blue, int32_t inter);

}  // namespace plot
