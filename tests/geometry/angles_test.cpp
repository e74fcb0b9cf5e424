// Angle constants, conversions, modulo reductions and polar angles.
//
// Expected bit patterns are those of the constants' own definition (the
// float nearest pi/2 and the operations that derive the others), checked
// independently with gfortran REAL*4; other values are hand computed.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "geometry/angles.hpp"
#include "geometry_test_support.hpp"

namespace {

using geotest::bits;
using geotest::from_bits;
using geotest::GeometryTest;

struct EntryBits {
    int32_t k;
    uint32_t expected;
};

TEST_F(GeometryTest, AngleradEntriesHaveTheirBitPatterns) {
    const EntryBits table[] = {
        {1, 0x3F490FDB},  // pi/4
        {2, 0x3F860A92},  // pi/3
        {3, 0x3FC90FDB},  // pi/2
        {4, 0x4016CBE4},  // 3pi/4
        {5, 0x40490FDB},  // pi
        {6, 0x4096CBE4},  // 3pi/2
        {7, 0x40C90FDB},  // 2pi
        {8, 0x3C8EFA35},  // degree-to-radian factor
        {9, 0x42652EE0},  // radian-to-degree factor, 1 ulp below the float nearest 180/pi
    };
    for (const auto& row : table) {
        EXPECT_EQ(bits(geometry::angles(row.k)), row.expected) << "entry " << row.k;
    }
    EXPECT_EQ(bits(geometry::angles.pi2()), 0x3FC90FDBu);
    EXPECT_EQ(bits(geometry::angles.pi()), 0x40490FDBu);
    EXPECT_EQ(bits(geometry::angles.twopi()), 0x40C90FDBu);
    EXPECT_EQ(bits(geometry::angles.d2r()), 0x3C8EFA35u);
    EXPECT_EQ(bits(geometry::angles.r2d()), 0x42652EE0u);
}

TEST_F(GeometryTest, ToleranceRecordsHaveTheirBitPatterns) {
    struct Row {
        int32_t k;
        uint32_t lo;
        uint32_t hi;
    };
    const Row table[] = {
        {1, 0x3F490F33, 0x3F491083}, {2, 0x3F860A3E, 0x3F860AE6}, {3, 0x3FC90F87, 0x3FC9102F},
        {4, 0x4016CBBA, 0x4016CC0E}, {5, 0x40490FB1, 0x40491005}, {6, 0x4096CBCF, 0x4096CBF9},
        {7, 0x40C90FC6, 0x40C90FF0},
    };
    for (const auto& row : table) {
        EXPECT_EQ(bits(geometry::angles_lo(row.k)), row.lo) << "angleradi entry " << row.k;
        EXPECT_EQ(bits(geometry::angles_hi(row.k)), row.hi) << "anglerads entry " << row.k;
    }
    EXPECT_EQ(bits(geometry::angles_lo.pi2()), 0x3FC90F87u);
    EXPECT_EQ(bits(geometry::angles_hi.pi2()), 0x3FC9102Fu);
}

TEST_F(GeometryTest, TrigosetPrintsItsHeadAndLine) {
    geometry::trigoset();
    const std::string expected = " " + std::string(50, '@') + "\n" +
                                 " @ subroutine trigoset              v8.0 2017-03-10\n" +
                                 " @" + std::string(49, '=') + "\n" +
                                 " Initializing /anglerad/ block\n";
    EXPECT_EQ(out, expected);
    // A second call writes the same values.
    EXPECT_EQ(bits(geometry::angles(9)), 0x42652EE0u);
}

TEST_F(GeometryTest, ConversionsUseTheStoredFactorsAndAreZeroBeforeTrigoset) {
    EXPECT_EQ(bits(geometry::rad(180.0f)), 0x40490FDBu);  // the stored pi
    EXPECT_EQ(geometry::deg(geometry::angles.pi()), 180.0f);
    EXPECT_EQ(bits(geometry::deg(1.0f)), 0x42652EE0u);  // 57.2957764, not 57.2957802
    EXPECT_EQ(geometry::rad(0.0f), 0.0f);

    const auto saved = geometry::angles;
    geometry::angles = geometry::anglerad{};
    EXPECT_EQ(geometry::rad(180.0f), 0.0f);
    EXPECT_EQ(geometry::deg(3.0f), 0.0f);
    const float x[2] = {0.0f, -1.0f};
    const float y[2] = {1.0f, 0.0f};
    float t[2] = {9.0f, 9.0f};
    geometry::xy2t(t, x, y, 2);
    EXPECT_EQ(t[0], 0.0f);  // the y axis reads the (zero) pi/2
    EXPECT_EQ(t[1], 0.0f);  // atan(-0) + 0
    geometry::angles = saved;
}

TEST_F(GeometryTest, ArrayConversionsWorkInPlaceAndIgnoreEmptyCounts) {
    float a[3] = {180.0f, -90.0f, 45.0f};
    geometry::deg2rad(a, a, 3);
    EXPECT_EQ(bits(a[0]), 0x40490FDBu);
    EXPECT_EQ(bits(a[1]), 0xBFC90FDBu);  // -90 * d2r
    EXPECT_EQ(a[2], 45.0f * from_bits(0x3C8EFA35));
    geometry::rad2deg(a, a, 3);
    EXPECT_EQ(a[0], 180.0f);
    EXPECT_EQ(a[1], -90.0f);

    float out[2] = {7.0f, 8.0f};
    const float in[2] = {1.0f, 2.0f};
    geometry::deg2rad(out, in, 0);
    geometry::rad2deg(out, in, -3);
    EXPECT_EQ(out[0], 7.0f);
    EXPECT_EQ(out[1], 8.0f);

    float d[2] = {0.0f, 0.0f};
    geometry::rad2deg(d, in, 2);
    EXPECT_EQ(bits(d[0]), 0x42652EE0u);
    EXPECT_EQ(d[1], 2.0f * from_bits(0x42652EE0));
}

struct ModCase {
    float in;
    float period;
    float expected;
    bool negative_zero;
};

TEST_F(GeometryTest, ModulrReducesIntoZeroToPeriod) {
    const float twopi = geometry::angles.twopi();
    const ModCase table[] = {
        {360.0f, 360.0f, 0.0f, false},
        {725.0f, 360.0f, 5.0f, false},
        {-30.0f, 360.0f, 330.0f, false},
        {-360.0f, 360.0f, -0.0f, true},  // remainder -0 is kept (equal to 0)
        {0.0f, 360.0f, 0.0f, false},
        {359.5f, 360.0f, 359.5f, false},
        {-1e-8f, 360.0f, 360.0f, false},  // 360 - 1e-8 rounds to the period
        {-750.0f, 360.0f, 330.0f, false},
        {7.5f, twopi, from_bits(0x3F9BC094), false},
        {-7.5f, twopi, from_bits(0x40A21FB6), false},
    };
    for (const auto& c : table) {
        float out = 99.0f;
        geometry::modulr(&out, &c.in, c.period, 1);
        EXPECT_EQ(bits(out), bits(c.expected)) << c.in << " mod " << c.period;
        EXPECT_EQ(std::signbit(out), c.negative_zero) << c.in;
    }

    float a[4] = {725.0f, -30.0f, 10.0f, 360.0f};
    geometry::modulr(a, a, 360.0f, 4);
    EXPECT_EQ(a[0], 5.0f);
    EXPECT_EQ(a[1], 330.0f);
    EXPECT_EQ(a[2], 10.0f);
    EXPECT_EQ(a[3], 0.0f);

    float untouched = 42.0f;
    geometry::modulr(&untouched, a, 360.0f, 0);
    EXPECT_EQ(untouched, 42.0f);
}

TEST_F(GeometryTest, ModulroReducesIntoOriginPlusPeriod) {
    struct Row {
        float in;
        float expected;
    };
    const Row table[] = {
        {190.0f, -170.0f}, {-180.0f, -180.0f}, {180.0f, -180.0f}, {540.0f, -180.0f},
        {-540.0f, -180.0f}, {0.0f, 0.0f},      {179.0f, 179.0f},  {-181.0f, 179.0f},
    };
    for (const auto& r : table) {
        float out = 99.0f;
        geometry::modulro(&out, &r.in, 360.0f, -180.0f, 1);
        EXPECT_EQ(out, r.expected) << r.in;
    }
    float a[3] = {190.0f, 180.0f, -181.0f};
    geometry::modulro(a, a, 360.0f, -180.0f, 3);
    EXPECT_EQ(a[0], -170.0f);
    EXPECT_EQ(a[1], -180.0f);
    EXPECT_EQ(a[2], 179.0f);
}

// Values within half a turn of the reference come back unchanged, bit for
// bit; others move by whole turns into (ref - 180, ref + 180]; a huge value
// on either side keeps the digits of the other (1e30 in float is 120 more
// than a multiple of 360, 1e7 is 280 more; Python, exact).
TEST_F(GeometryTest, NearestTurnKeepsNeighboursTogether) {
    struct Row {
        float v, ref, expected;
    };
    const Row table[] = {
        {179.2f, -0.7f, 179.2f}, {-180.0f, 179.0f, 180.0f}, {180.0f, -179.0f, -180.0f}, {525.0f, 172.0f, 165.0f},
        {0.0f, 180.0f, 360.0f},  {-9.0f, 348.0f, 351.0f},   {1.0e30f, 10.0f, 120.0f},  {-175.0f, 1.0e7f, 9999905.0f},
    };
    for (const auto& r : table) EXPECT_EQ(geometry::nearest_turn(r.v, r.ref, 360.0f), r.expected) << r.v << " " << r.ref;
    EXPECT_EQ(geometry::nearest_turn(7.0f, 1000.0f, 0.0f), 7.0f);  // no period: unchanged
}

// A value moves by whole turns only when that puts it in the box, to the
// place nearest where it was; the box -180..180 leaves every longitude of a
// catalogue where it is.
TEST_F(GeometryTest, TurnIntoBoxMovesOnlyIntoTheBox) {
    struct Row {
        float v, lo, hi, expected;
    };
    const float inf = std::numeric_limits<float>::infinity();
    const Row table[] = {
        {-175.0f, 160.0f, 200.0f, 185.0f}, {-160.0f, 160.0f, 200.0f, 200.0f}, {-159.5f, 160.0f, 200.0f, -159.5f},
        {170.0f, 160.0f, 200.0f, 170.0f},  {-175.0f, 0.0f, 360.0f, 185.0f},   {-180.0f, -180.0f, 180.0f, -180.0f},
        {180.0f, -180.0f, 180.0f, 180.0f}, {100.0f, 120.0f, 240.0f, 100.0f},  {250.0f, -180.0f, 180.0f, -110.0f},
        {-10.0f, 0.0f, 720.0f, 350.0f},    {730.0f, 0.0f, 720.0f, 370.0f},    {-175.0f, 200.0f, 160.0f, -175.0f},
        {inf, 0.0f, 360.0f, inf},
    };
    for (const auto& r : table)
        EXPECT_EQ(geometry::turn_into_box(r.v, r.lo, r.hi, 360.0f), r.expected) << r.v << " " << r.lo << " " << r.hi;
    EXPECT_EQ(geometry::turn_into_box(-175.0f, 160.0f, 200.0f, 0.0f), -175.0f);  // no period: unchanged
}

TEST_F(GeometryTest, ModuriReducesIntoOneToP) {
    const int32_t in[] = {4, 5, 3, 0, -1, 6, 1, 2, -3, -7, 301, std::numeric_limits<int32_t>::min()};
    const int32_t expected[] = {1, 2, 3, 3, 2, 3, 1, 2, 3, 2, 1, 1};
    constexpr int32_t n = 12;
    int32_t out[n] = {};
    geometry::moduri(out, in, 3, n);
    for (int32_t i = 0; i < n; ++i) EXPECT_EQ(out[i], expected[i]) << in[i];

    int32_t a[3] = {4, 0, -1};
    geometry::moduri(a, a, 3, 3);
    EXPECT_EQ(a[0], 1);
    EXPECT_EQ(a[1], 3);
    EXPECT_EQ(a[2], 2);

    int32_t one[2] = {17, -4};
    geometry::moduri(one, one, 1, 2);  // p = 1: everything is 1
    EXPECT_EQ(one[0], 1);
    EXPECT_EQ(one[1], 1);

    // A period below 1 has no residues: nothing is written (and no division
    // by zero happens).
    int32_t keep[1] = {-5};
    geometry::moduri(keep, keep, 0, 1);
    EXPECT_EQ(keep[0], -5);
}

TEST_F(GeometryTest, Xy2tGivesThePolarAngle) {
    struct Row {
        float x;
        float y;
        uint32_t expected;
        bool exact;  // false: an arctangent, compared within 2 ulp
    };
    const Row table[] = {
        {1.0f, 0.0f, 0x00000000, true},
        {0.0f, 0.0f, 0x3FC90FDB, true},    // the origin gives pi/2
        {0.0f, 5.0f, 0x3FC90FDB, true},
        {0.0f, -2.0f, 0xBFC90FDB, true},
        {-0.0f, -2.0f, 0xBFC90FDB, true},  // a negative zero x is on the axis
        {-1.0f, 0.0f, 0x40490FDB, true},   // the stored pi
        {-1.0f, -0.0f, 0x40490FDB, true},  // a negative zero y counts as y >= 0
        {-1.0f, -1.0f, 0xC016CBE4, false}, // -2.35619450
        {-1.0f, -1e-30f, 0xC0490FDB, true},  // minus the stored pi
        {3.0f, 4.0f, 0x3F6D6338, false},
        {-3.0f, 4.0f, 0x400DB70D, false},
        {3.0f, -4.0f, 0xBF6D6338, false},
    };
    for (const auto& r : table) {
        float t = 99.0f;
        geometry::xy2t(&t, &r.x, &r.y, 1);
        if (r.exact) {
            EXPECT_EQ(bits(t), r.expected) << "(" << r.x << ", " << r.y << ")";
        } else {
            EXPECT_FLOAT_CLOSE(t, from_bits(r.expected));
        }
    }

    // In place: t written over x.
    float x[3] = {1.0f, 0.0f, -1.0f};
    const float y[3] = {0.0f, -2.0f, 0.0f};
    geometry::xy2t(x, x, y, 3);
    EXPECT_EQ(x[0], 0.0f);
    EXPECT_EQ(bits(x[1]), 0xBFC90FDBu);
    EXPECT_EQ(bits(x[2]), 0x40490FDBu);
}

}  // namespace
