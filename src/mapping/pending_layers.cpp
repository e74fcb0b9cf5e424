/*
 * An empty contours1: any call leaves its four bounds unchanged.
 */
#include "mapping/pending_layers.hpp"

namespace mapping::pending {

void contours1(float&, float&, float&, float&, int32_t) {}

}  // namespace mapping::pending
