// The unit arrow and bar: their vertices, and arrays too small for them.
//
// Expected coordinates are the float values of the fractions 3/7, 3/14,
// 5/14, 1/14 and 3/28 (bit patterns checked with gfortran REAL*4).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "console/stop.hpp"
#include "geometry/figures.hpp"
#include "geometry_test_support.hpp"

namespace {

using geotest::bits;
using geotest::from_bits;
using geotest::GeometryTest;

// Vertices are compared bit for bit, so each coordinate must equal these constants to the last
// bit; the lower half of each figure uses their negations.
const float k3_7 = from_bits(0x3EDB6DB7);
const float k3_14 = from_bits(0x3E5B6DB7);
const float k5_14 = from_bits(0x3EB6DB6E);
const float k1_14 = from_bits(0x3D924925);
const float k3_28 = from_bits(0x3DDB6DB7);
// Every element is filled with this before a call, so a test can tell written elements from
// untouched ones; no vertex coordinate equals it.
constexpr float kSentinel = -999.0f;

// The arrow starts at the origin, runs out above the axis to x = 1, then comes back below it.
// Element 8 must keep the sentinel, so arrow2d writes no more than the count it reports, and
// nothing is printed.
TEST_F(GeometryTest, ArrowVertices) {
    float x[8], y[8];
    for (int k = 0; k < 8; ++k) x[k] = y[k] = kSentinel;
    int32_t n = 0;
    geometry::arrow2d(x, y, n, 7);
    EXPECT_EQ(n, 7);
    const float ex[7] = {0, k3_7, k5_14, 1, 1, k5_14, k3_7};
    const float ey[7] = {0, k3_14, k1_14, k3_28, -k3_28, -k1_14, -k3_14};
    for (int k = 0; k < 7; ++k) {
        EXPECT_EQ(bits(x[k]), bits(ex[k])) << "vertex " << k + 1;
        EXPECT_EQ(bits(y[k]), bits(ey[k])) << "vertex " << k + 1;
    }
    // Exactly symmetric: the lower half mirrors the upper half.
    EXPECT_EQ(y[4], -y[3]);
    EXPECT_EQ(y[5], -y[2]);
    EXPECT_EQ(y[6], -y[1]);
    // With nmax = 7 exactly filled, this checks that the call does not write one past the vertex
    // count.
    EXPECT_EQ(x[7], kSentinel);
    EXPECT_EQ(out, "");
}

TEST_F(GeometryTest, BarVerticesLeaveTheRestUntouched) {
    float x[10], y[10];
    for (int k = 0; k < 10; ++k) x[k] = y[k] = kSentinel;
    int32_t n = 0;
    // nmax = 10 is more than the four vertices needed: n reports 4, and elements 5 to 10 must keep
    // the sentinel.
    geometry::rectangle1(x, y, n, 10);
    EXPECT_EQ(n, 4);
    const float ex[4] = {0, 1, 1, 0};
    // The bar runs from x = 0 to x = 1 with half-height k3_28. Its corners are listed
    // counter-clockwise, starting from the lower left.
    const float ey[4] = {-k3_28, -k3_28, k3_28, k3_28};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(bits(x[k]), bits(ex[k])) << "vertex " << k + 1;
        EXPECT_EQ(bits(y[k]), bits(ey[k])) << "vertex " << k + 1;
    }
    for (int k = 4; k < 10; ++k) {
        EXPECT_EQ(x[k], kSentinel) << k + 1;
        EXPECT_EQ(y[k], kSentinel) << k + 1;
    }
    EXPECT_EQ(out, "");
}

// name is padded to eleven characters, as printed after "subroutine". n is the count the routine
// must still report. The two lines are the expected report, with each number right-aligned in the
// seven characters after "=".
struct SmallCase {
    const char* name;
    void (*routine)(float*, float*, int32_t&, int32_t);
    int32_t nmax;
    int32_t n;
    const char* size_line;
    const char* count_line;
};

// The cases are nmax one short, 1, 0 and negative. n always gets the full count, and the report
// appears together with the warning line. Only the first nmax elements are written, which means
// none at all for 0 and -2.
TEST_F(GeometryTest, TooSmallArraysAreReportedAndNeverOverrun) {
    const SmallCase table[] = {
        {"arrow2d    ", geometry::arrow2d, 6, 7, " Array size         =      6\n", " Number of vertices =      7\n"},
        {"arrow2d    ", geometry::arrow2d, 1, 7, " Array size         =      1\n", " Number of vertices =      7\n"},
        {"arrow2d    ", geometry::arrow2d, 0, 7, " Array size         =      0\n", " Number of vertices =      7\n"},
        {"rectangle1 ", geometry::rectangle1, 3, 4, " Array size         =      3\n", " Number of vertices =      4\n"},
        {"rectangle1 ", geometry::rectangle1, -2, 4, " Array size         =     -2\n", " Number of vertices =      4\n"},
    };
    for (const auto& c : table) {
        out.clear();
        feed("n\n\n");  // resume, then Return
        float x[8], y[8];
        for (int k = 0; k < 8; ++k) x[k] = y[k] = kSentinel;
        int32_t n = 0;
        c.routine(x, y, n, c.nmax);
        EXPECT_EQ(n, c.n) << c.name;
        const std::string lines = std::string(c.size_line) + c.count_line + " => ARRAY TO SMALL TO PROCEED\n";
        EXPECT_NE(out.find(lines), std::string::npos) << out;
        EXPECT_NE(out.find("subroutine   " + std::string(c.name)), std::string::npos) << out;
        EXPECT_NE(out.find(" ENTERING THE TWILIGHT ZONE OF COMPUTING !\n"), std::string::npos) << out;
        // The first nmax vertices are stored, nothing beyond them.
        for (int k = 0; k < 8; ++k) {
            if (k < c.nmax) {
                // A stored vertex is recognised by its x alone, since no vertex has x equal to the
                // sentinel. Past nmax, both arrays are checked.
                EXPECT_NE(x[k], kSentinel) << c.name << " " << k + 1;
            } else {
                EXPECT_EQ(x[k], kSentinel) << c.name << " " << k + 1;
                EXPECT_EQ(y[k], kSentinel) << c.name << " " << k + 1;
            }
        }
    }
}

// Answering "y" to the prompt raises console::RunStop out of arrow2d. The seventh vertex, which
// would not fit in six elements, is never written.
TEST_F(GeometryTest, TooSmallArrayStopsTheRunOnYes) {
    float x[7], y[7];
    for (int k = 0; k < 7; ++k) x[k] = y[k] = kSentinel;
    int32_t n = 0;
    feed("y\n");
    EXPECT_THROW(geometry::arrow2d(x, y, n, 6), console::RunStop);
    EXPECT_EQ(x[6], kSentinel);
}

}  // namespace
