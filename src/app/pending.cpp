#include "app/pending.hpp"

namespace app::pending {

void mapseis4(float*, float*, const float*, const float*, const float*, const console::Text<10>*,
              const console::Text<10>*, const float*, const float*, const float*, int32_t, int32_t, int32_t, bool,
              int32_t, int32_t) {}

}  // namespace app::pending
