// Counts of points and of level curves computed from real quotients.
#pragma once

#include <cmath>
#include <cstdint>

namespace curves {

// The quotient truncated toward zero, as a count. A quotient beyond the
// 32-bit range saturates at its bound and a NaN gives 0, so that a huge or
// meaningless interval ends as a capped or refused count (with the caller's
// own warning) and never as an undefined conversion.
inline int32_t truncated_count(float q) {
    if (std::isnan(q)) return 0;
    if (q >= 2147483520.0f) return INT32_MAX;  // the largest float below 2^31
    if (q <= -2147483648.0f) return INT32_MIN;
    return static_cast<int32_t>(q);
}

// int(q) + 1, the count of points or levels of an interval of q steps,
// saturated as above; a NaN quotient gives 0, a refused count.
inline int32_t truncated_count_plus_one(float q) {
    if (std::isnan(q)) return 0;
    const int32_t n = truncated_count(q);
    return n == INT32_MAX ? n : n + 1;
}

}  // namespace curves
