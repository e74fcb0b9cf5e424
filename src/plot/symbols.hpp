// Symbols at points given in user units.
#pragma once

#include <cstdint>

namespace plot {

// Draws the current symbol (type isymboltype, full width symbolsize cm, of
// plt2) centred on each of the n points. The figure is built in device units,
// so its size on the page does not depend on the subplot's scale. A negative
// type asks for the filled form of the closed outlines. Any type is safe:
// one without a shape of its own is drawn as a circle.
void ussymbol(const float* x, const float* y, int32_t n);

}  // namespace plot
