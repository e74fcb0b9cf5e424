// Number-to-text conversions: the shortest text that holds a number, written
// from the first character of the text and padded with blanks.
#pragma once

#include <cstdint>
#include <string>

#include "console/text.hpp"

namespace console {

void intg2char(TextRef text, int32_t& count, int32_t maximum, int32_t value);
void real2charf1(TextRef text, int32_t& count, int32_t decimals, int32_t maximum, float value);
// The width real2charf1 gives a finite value with `decimals` decimals
// before any maximum: its digits, point, decimals and sign.
int32_t real2charf1_width(float value, int32_t decimals);
void real2charfe(TextRef text, int32_t width, float value);
// The value written as Fm.n / Em.n; a refused pair fills the text with X.
void careafmpn(TextRef text, int32_t m, int32_t n, float value);
void careaempn(TextRef text, int32_t m, int32_t n, float value);

}  // namespace console
