/*
 * Sets the projection code to 4 whatever the second argument; the focal-mechanism plot does
 * nothing.
 */
#include "app/pending.hpp"

namespace app::pending {

void sspro(int32_t& iproj, int32_t) { iproj = 4; }
void fpsbchbll(const float*, const float*, const float*, const float*, const float*, const float*,
               const console::Text<10>*, int32_t, int32_t, int32_t, int32_t, int32_t) {}

}  // namespace app::pending
