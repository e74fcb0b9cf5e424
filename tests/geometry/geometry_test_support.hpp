// Shared set-up of the geometry tests: the console units captured into a
// string, the keyboard fed from a text, and the angle constants filled.
#pragma once

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>

#include "console/iocom.hpp"
#include "console/units.hpp"
#include "geometry/angles.hpp"

namespace geotest {

inline uint32_t bits(float x) { return std::bit_cast<uint32_t>(x); }
inline float from_bits(uint32_t b) { return std::bit_cast<float>(b); }

// Distance in units in the last place between two finite floats.
inline int64_t ulps(float a, float b) {
    auto key = [](float x) {
        const int32_t i = std::bit_cast<int32_t>(x);
        return i < 0 ? int64_t{INT32_MIN} - i : int64_t{i};
    };
    return std::llabs(key(a) - key(b));
}

// Within 2 ulp, or within 1e-7 of an expected zero (results such as
// cos(pi/2) are a few 1e-8 from 0).
#define EXPECT_FLOAT_CLOSE(actual, expected)                                              \
    do {                                                                                  \
        const float a_ = (actual), e_ = (expected);                                       \
        if (e_ == 0.0f) {                                                                 \
            EXPECT_LE(std::fabs(a_), 1.0e-7f) << #actual;                                 \
        } else {                                                                          \
            EXPECT_LE(geotest::ulps(a_, e_), 2) << #actual << " = " << a_ << " vs " << e_; \
        }                                                                                 \
    } while (0)

// Captures units 5 and 6, sets the console record to its defaults and fills
// the angle constants; what those print is dropped.
class GeometryTest : public ::testing::Test {
protected:
    void SetUp() override {
        console::attach_output_string(6, &out);
        console::initsio2(5);
        geometry::trigoset();
        out.clear();
    }
    void TearDown() override { console::reset_units(); }
    void feed(const std::string& text) { console::attach_input_text(5, text); }

    std::string out;
};

}  // namespace geotest
