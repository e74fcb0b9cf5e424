// Unit vectors, longitude and latitude, local frames and vector products.
//
// Expected values: hand computation, and gfortran REAL*4 for the generic
// trigonometric cases (compared within 2 ulp).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "geometry/angles.hpp"
#include "geometry/sphere.hpp"
#include "geometry_test_support.hpp"

namespace {

using geotest::bits;
using geotest::from_bits;
using geotest::GeometryTest;

// Counts matches of what in text, resuming one character past each match start, so overlapping
// matches are counted too.
int count_of(const std::string& text, const std::string& what) {
    int count = 0;
    for (std::size_t pos = text.find(what); pos != std::string::npos; pos = text.find(what, pos + 1)) ++count;
    return count;
}

// ll2ccn gives (cos lat cos lon, cos lat sin lon, sin lat). At lon 0.5 and lat 0.3 all three
// components are positive; negating both angles keeps x and negates y and z.
TEST_F(GeometryTest, Ll2ccnGivesUnitVectors) {
    const float pi2 = geometry::angles.pi2();
    struct Row {
        float lon, lat;
        float x, y, z;
    };
    const Row table[] = {
        {0.0f, 0.0f, 1.0f, 0.0f, 0.0f},
        {pi2, 0.0f, 0.0f, 1.0f, 0.0f},   // x about -4.4e-8
        {0.0f, pi2, 0.0f, 0.0f, 1.0f},   // x about -4.4e-8
        {0.5f, 0.3f, from_bits(0x3F56A082), from_bits(0x3EEA80A5), from_bits(0x3E974E6D)},
        {-0.5f, -0.3f, from_bits(0x3F56A082), from_bits(0xBEEA80A5), from_bits(0xBE974E6D)},
    };
    for (const auto& r : table) {
        float x = 9.0f, y = 9.0f, z = 9.0f;
        geometry::ll2ccn(&x, &y, &z, &r.lon, &r.lat, 1);
        EXPECT_FLOAT_CLOSE(x, r.x);
        EXPECT_FLOAT_CLOSE(y, r.y);
        EXPECT_FLOAT_CLOSE(z, r.z);
    }
    // At the origin meridian the result must be exactly (1, 0, 0), not just within the macro's
    // tolerance.
    float x = 9.0f, y = 9.0f, z = 9.0f;
    const float zero = 0.0f;
    geometry::ll2ccn(&x, &y, &z, &zero, &zero, 1);
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(y, 0.0f);
    EXPECT_EQ(z, 0.0f);
}

// x and y overwrite lon and lat point by point, so each point's lon and lat must both be read
// before either output is stored. A count of 0 writes nothing, even when all three outputs name
// one float.
TEST_F(GeometryTest, Ll2ccnWorksInPlace) {
    // x over lon and y over lat, as the polygon test calls it.
    float lon[2] = {0.5f, 0.0f};
    float lat[2] = {0.3f, 0.0f};
    float z[2] = {};
    geometry::ll2ccn(lon, lat, z, lon, lat, 2);
    EXPECT_FLOAT_CLOSE(lon[0], from_bits(0x3F56A082));
    EXPECT_FLOAT_CLOSE(lat[0], from_bits(0x3EEA80A5));
    EXPECT_FLOAT_CLOSE(z[0], from_bits(0x3E974E6D));
    EXPECT_EQ(lon[1], 1.0f);
    EXPECT_EQ(lat[1], 0.0f);
    EXPECT_EQ(z[1], 0.0f);

    float keep = 5.0f;
    geometry::ll2ccn(&keep, &keep, &keep, lon, lat, 0);
    EXPECT_EQ(keep, 5.0f);
}

// One cc2lln input vector with the expected longitude and latitude. what names the case in failure
// messages.
struct Cc2llnCase {
    const char* what;
    float x, y, z;
    float lon, lat;
};

// Near-unit vectors convert with no warning box. z a little beyond plus or minus 1 must still give
// the pole and a finite latitude, not the NaN that an arc sine of such a z would give.
TEST_F(GeometryTest, Cc2llnConvertsWithoutBoxNearUnitLength) {
    const float pi = geometry::angles.pi();
    const float pi2 = geometry::angles.pi2();
    // The opposite meridian must give +pi even when y is -0, whereas atan2 of the raw components
    // would give -pi there.
    const Cc2llnCase table[] = {
        {"north pole", 0.0f, 0.0f, 1.0f, 0.0f, pi2},
        {"south pole", 0.0f, 0.0f, -1.0f, 0.0f, -pi2},
        {"meridian pi", -1.0f, 0.0f, 0.0f, pi, 0.0f},
        {"meridian pi, y = -0", -1.0f, -0.0f, 0.0f, pi, 0.0f},
        {"west on equator", 0.0f, -1.0f, 0.0f, -pi2, 0.0f},
        {"east on equator", 0.0f, 1.0f, 0.0f, pi2, 0.0f},
        {"origin meridian", 1.0f, 0.0f, 0.0f, 0.0f, 0.0f},
        {"fourth quadrant", 0.6f, -0.8f, 0.0f, from_bits(0xBF6D6338), 0.0f},
        {"third quadrant", -0.6f, -0.8f, 0.0f, from_bits(0xC00DB70D), 0.0f},
        {"second quadrant", -0.6f, 0.8f, 0.0f, from_bits(0x400DB70D), 0.0f},
        // Squared length 1.00004: used as it is; z beyond 1 gives the pole.
        {"z slightly above 1", 0.0f, 0.0f, 1.00002f, 0.0f, pi2},
        {"z slightly below -1", 0.0f, 0.0f, -1.00002f, 0.0f, -pi2},
        // Length 1.00005: normalised silently.
        {"length 1.00005", 1.00005f, 0.0f, 0.0f, 0.0f, 0.0f},
        {"length 1.00005 at the pole", 0.0f, 0.0f, 1.00005f, 0.0f, pi2},
    };
    for (const auto& c : table) {
        float lon = 99.0f, lat = 99.0f;
        geometry::cc2lln(&lon, &lat, &c.x, &c.y, &c.z, 1);
        EXPECT_FLOAT_CLOSE(lon, c.lon);
        EXPECT_FLOAT_CLOSE(lat, c.lat);
        EXPECT_TRUE(std::isfinite(lat)) << c.what;
    }
    EXPECT_EQ(out, "");  // no box
}

// Each vector here draws exactly one warning report, answered by one Return, and is still
// converted. The zero vectors get longitude and latitude 0 instead of a direction.
TEST_F(GeometryTest, Cc2llnReportsVectorsFarFromUnitLength) {
    const float pi = geometry::angles.pi();
    const float pi2 = geometry::angles.pi2();
    // 1e-23 and 1e-25 squared fall below the smallest float, and 3e19 squared exceeds the largest.
    // A squared length formed directly would therefore be 0 or infinite, yet the expected
    // direction must still come out.
    const Cc2llnCase table[] = {
        {"length 1.0001", 1.0001f, 0.0f, 0.0f, 0.0f, 0.0f},
        {"length 2", 2.0f, 0.0f, 0.0f, 0.0f, 0.0f},
        {"length 5", 0.0f, 3.0f, 4.0f, pi2, from_bits(0x3F6D6338)},
        {"(1,1,1)", 1.0f, 1.0f, 1.0f, from_bits(0x3F490FDB), from_bits(0x3F1D9014)},
        // No direction: longitude and latitude 0, never NaN.
        {"zero vector", 0.0f, 0.0f, 0.0f, 0.0f, 0.0f},
        {"negative zero vector", -0.0f, -0.0f, -0.0f, 0.0f, 0.0f},
        // The squared length underflows or overflows; the direction is kept.
        {"tiny east", 0.0f, 1e-23f, 0.0f, pi2, 0.0f},
        {"tiny up", 0.0f, 0.0f, 1e-25f, 0.0f, pi2},
        {"huge west", -3e19f, 0.0f, 0.0f, pi, 0.0f},
        {"huge down", 0.0f, 0.0f, -3e19f, 0.0f, -pi2},
    };
    for (const auto& c : table) {
        out.clear();
        // out is cleared so that each case's report is counted on its own.
        feed("\n");
        float lon = 99.0f, lat = 99.0f;
        geometry::cc2lln(&lon, &lat, &c.x, &c.y, &c.z, 1);
        EXPECT_FLOAT_CLOSE(lon, c.lon);
        EXPECT_FLOAT_CLOSE(lat, c.lat);
        EXPECT_EQ(count_of(out, " V is not unitary\n"), 1) << c.what;
    }
}

// Of the three vectors, the unit (1,0,0) draws no report, while (0,3,4) and (0,0,2) each draw one.
// A report gives the loop bounds counted from 1, the components as received before scaling, and
// the length, in fixed point with four decimals.
TEST_F(GeometryTest, Cc2llnBoxShowsTheVectorAsReceived) {
    const float x[3] = {1.0f, 0.0f, 0.0f};
    const float y[3] = {0.0f, 3.0f, 0.0f};
    const float z[3] = {0.0f, 4.0f, 2.0f};
    float lon[3], lat[3];
    feed("\n\n");
    geometry::cc2lln(lon, lat, x, y, z, 3);

    // The box is a row of 50 slashes, the routine name, WARNING between /// margins, and another
    // row of slashes. It must come right before the first report.
    const std::string box = " " + std::string(50, '/') + "\n" +
                            " ///          subroutine   cc2lln               ///\n" +
                            " ///" + std::string(18, ' ') + "WARNING" + std::string(19, ' ') + "///\n" +
                            " " + std::string(50, '/') + "\n";
    const std::string lines2 =
        " Expecting unitary V = (Vx,Vy,Vz)\n"
        " Loop final   index =      3\n"
        " Loop current index =      2\n"
        " Vx =   0.0000 Vy =   3.0000 Vz =   4.0000\n"
        " ||V|| =   5.0000\n"
        " V is not unitary\n"
        " ==> Normalizing it to 1\n";
    const std::string lines3 =
        " Loop current index =      3\n"
        " Vx =   0.0000 Vy =   0.0000 Vz =   2.0000\n"
        " ||V|| =   2.0000\n";
    EXPECT_NE(out.find(box + lines2), std::string::npos) << out;
    // The third report is matched without the box and header, so this test does not fix whether
    // they repeat.
    EXPECT_NE(out.find(lines3), std::string::npos) << out;
    EXPECT_EQ(count_of(out, " V is not unitary\n"), 2);
    // (0,3,4) must give the same angles as its unit form (0, 0.6, 0.8), and (0,0,2) gives the
    // pole. Some results are compared bit for bit, not within 2 ulp.
    EXPECT_EQ(lon[0], 0.0f);
    EXPECT_EQ(lat[0], 0.0f);
    EXPECT_EQ(bits(lon[1]), 0x3FC90FDBu);
    EXPECT_FLOAT_CLOSE(lat[1], from_bits(0x3F6D6338));
    EXPECT_EQ(lon[2], 0.0f);
    EXPECT_EQ(bits(lat[2]), 0x3FC90FDBu);
}

// Longitude overwrites x and latitude overwrites y, so each point's x and y must be read before
// either is stored. All three vectors have unit length, so nothing is printed.
TEST_F(GeometryTest, Cc2llnWorksInPlace) {
    // lon over x and lat over y.
    float x[3] = {-1.0f, 0.0f, 0.6f};
    float y[3] = {0.0f, -1.0f, -0.8f};
    const float z[3] = {0.0f, 0.0f, 0.0f};
    geometry::cc2lln(x, y, x, y, z, 3);
    EXPECT_EQ(bits(x[0]), 0x40490FDBu);
    EXPECT_EQ(bits(x[1]), 0xBFC90FDBu);
    EXPECT_FLOAT_CLOSE(x[2], from_bits(0xBF6D6338));
    EXPECT_EQ(y[0], 0.0f);
    EXPECT_EQ(y[1], 0.0f);
    EXPECT_EQ(y[2], 0.0f);
    EXPECT_EQ(out, "");
}

// The columns of ll2g2g1 are the local south, east and up vectors. At lon 0, lat 0 they are
// (0,0,-1), (0,1,0) and (1,0,0). At the pole the near-zero terms fall into the macro's 1e-7
// branch. In the generic case the up column matches ll2ccn at the same angles, and east has a z of
// 0.
TEST_F(GeometryTest, Ll2g2g1BuildsTheLocalFrame) {
    float m[9];
    geometry::ll2g2g1(m, 0.0f, 0.0f);
    const float at_origin[9] = {0, 0, -1, 0, 1, 0, 1, 0, 0};  // south, east, up
    for (int k = 0; k < 9; ++k) EXPECT_EQ(m[k], at_origin[k]) << k;

    geometry::ll2g2g1(m, 0.0f, geometry::angles.pi2());
    const float at_pole[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};  // (1,0,~0), (0,1,0), (~0,0,1)
    for (int k = 0; k < 9; ++k) EXPECT_FLOAT_CLOSE(m[k], at_pole[k]);

    geometry::ll2g2g1(m, 0.5f, 0.3f);
    const uint32_t generic[9] = {0x3E84C8A8, 0x3E11148C, 0xBF7490EF, 0xBEF57744, 0x3F60A940,
                                 0x00000000, 0x3F56A082, 0x3EEA80A5, 0x3E974E6D};
    for (int k = 0; k < 9; ++k) EXPECT_FLOAT_CLOSE(m[k], from_bits(generic[k]));

    // Right-handed: south x east = up.
    float up[3];
    // m and m + 3 are the first two columns, and their cross product must equal the third column
    // within 1e-6.
    geometry::vecprod3d(up, m, m + 3, 1);
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(up[k], m[6 + k], 1e-6f);
}

// cca2ccbm applies M to each point (xa, ya, za), with M stored column by column. The identity must
// return the input exactly.
TEST_F(GeometryTest, Cca2ccbmAppliesTheMatrixInItsOrder) {
    const float identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    const float xa[2] = {1.5f, -2.0f}, ya[2] = {0.25f, 3.0f}, za[2] = {-7.0f, 0.0f};
    float xb[2], yb[2], zb[2];
    geometry::cca2ccbm(xb, yb, zb, xa, ya, za, 2, identity);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(xb[i], xa[i]);
        EXPECT_EQ(yb[i], ya[i]);
        EXPECT_EQ(zb[i], za[i]);
    }

    // Row 1 = (1e8, 1, -1e8): (1e8 + 1) rounds to 1e8 before the third term,
    // so the sum is 0 (summed in another order it would be 1).
    float m[9] = {1e8f, 0, 0, 1, 1, 0, -1e8f, 0, 1};
    const float one = 1.0f;
    float x, y, z;
    geometry::cca2ccbm(&x, &y, &z, &one, &one, &one, 1, m);
    EXPECT_EQ(x, 0.0f);
    EXPECT_EQ(y, 1.0f);
    EXPECT_EQ(z, 1.0f);

    // In place with a permutation: rows (0,1,0), (0,0,1), (1,0,0).
    const float perm[9] = {0, 0, 1, 1, 0, 0, 0, 1, 0};
    float px[2] = {1, 4}, py[2] = {2, 5}, pz[2] = {3, 6};
    // Each output component draws on a different input, so a point's three inputs must all be read
    // before any is overwritten: (1,2,3) becomes (2,3,1).
    geometry::cca2ccbm(px, py, pz, px, py, pz, 2, perm);
    EXPECT_EQ(px[0], 2.0f);
    EXPECT_EQ(py[0], 3.0f);
    EXPECT_EQ(pz[0], 1.0f);
    EXPECT_EQ(px[1], 5.0f);
    EXPECT_EQ(py[1], 6.0f);
    EXPECT_EQ(pz[1], 4.0f);
}

// scalprodn and vecnorm take n vectors of nd components, packed one after another. With nd = 3,
// (1,2,3).(7,8,9) = 50 and (4,5,6).(1,0,-1) = -2.
TEST_F(GeometryTest, ScalprodnAndVecnorm) {
    const float ua[6] = {1, 2, 3, 4, 5, 6};
    const float va[6] = {7, 8, 9, 1, 0, -1};
    float s[2] = {99, 99};
    geometry::scalprodn(s, ua, va, 3, 2);
    EXPECT_EQ(s[0], 50.0f);
    EXPECT_EQ(s[1], -2.0f);

    geometry::scalprodn(s, ua, va, 2, 2);  // vectors (1,2).(7,8) and (3,4).(9,1)
    EXPECT_EQ(s[0], 23.0f);
    EXPECT_EQ(s[1], 31.0f);

    // A component count of 0 or less stores zero products over the 99s; it does not leave the
    // output alone.
    for (int32_t nd : {0, -2}) {
        float z[2] = {99, 99};
        geometry::scalprodn(z, ua, va, nd, 2);
        EXPECT_EQ(z[0], 0.0f) << nd;
        EXPECT_EQ(z[1], 0.0f) << nd;
    }

    // Summed in increasing component order: ((0 + 1e8) + 1) - 1e8 = 0.
    const float big[3] = {1e8f, 1, -1e8f};
    const float ones[3] = {1, 1, 1};
    float t = 99;
    geometry::scalprodn(&t, big, ones, 3, 1);
    EXPECT_EQ(t, 0.0f);

    // In place: the products written over the first array.
    float u2[6] = {1, 2, 3, 4, 5, 6};
    // s(1) lands on u2[0] after the first vector is summed. s(2) lands on u2[1], also part of the
    // first vector, so the second vector from u2[3] is still intact when it is read.
    geometry::scalprodn(u2, u2, va, 3, 2);
    EXPECT_EQ(u2[0], 50.0f);
    EXPECT_EQ(u2[1], -2.0f);

    const float v[6] = {3, 4, 0, 0, 0, -2};
    float norm[2] = {};
    // The lengths are Euclidean: (3,4,0) has length 5 and (0,0,-2) has length 2.
    geometry::vecnorm(norm, v, 3, 2);
    EXPECT_EQ(norm[0], 5.0f);
    EXPECT_EQ(norm[1], 2.0f);

    float w[8] = {1, 1, 1, 1, 0, 0, -3, 4};
    // With nd = 4 the second vector starts at w[4], beyond the two stored norms.
    geometry::vecnorm(w, w, 4, 2);
    EXPECT_EQ(w[0], 2.0f);
    EXPECT_EQ(w[1], 5.0f);

    float keep = 7;
    // A vector count of 0 leaves the output unchanged, unlike a component count of 0 in scalprodn,
    // which writes zeros.
    geometry::vecnorm(&keep, v, 3, 0);
    EXPECT_EQ(keep, 7.0f);
}

// The rows cover the cyclic unit products, the sign change when operands swap, (1,2,3) x (4,5,6) =
// (2*6 - 3*5, 3*4 - 1*6, 1*5 - 2*4) = (-3, 6, -3), and parallel vectors giving zero.
TEST_F(GeometryTest, Vecprod3dGivesCrossProducts) {
    struct Row {
        float u[3], v[3], w[3];
    };
    const Row table[] = {
        {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
        {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}},
        {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}},
        {{1, 2, 3}, {4, 5, 6}, {-3, 6, -3}},
        {{2, 0, 0}, {4, 0, 0}, {0, 0, 0}},
    };
    for (const auto& r : table) {
        float w[3] = {99, 99, 99};
        geometry::vecprod3d(w, r.u, r.v, 1);
        for (int k = 0; k < 3; ++k) EXPECT_EQ(w[k], r.w[k]) << k;
    }

    // Two vectors at once, written over ua, then over va.
    float ua[6] = {1, 0, 0, 1, 2, 3};
    float va[6] = {0, 1, 0, 4, 5, 6};
    // The result replaces u one triple at a time, so each triple's three components must be formed
    // before any of them is stored.
    geometry::vecprod3d(ua, ua, va, 2);
    const float expect_u[6] = {0, 0, 1, -3, 6, -3};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(ua[k], expect_u[k]) << k;

    float a[3] = {0, 1, 0};
    float b[3] = {0, 0, 1};
    // Here the output overwrites the second operand: (0,1,0) x (0,0,1) = (1,0,0).
    geometry::vecprod3d(b, a, b, 1);
    EXPECT_EQ(b[0], 1.0f);
    EXPECT_EQ(b[1], 0.0f);
    EXPECT_EQ(b[2], 0.0f);
}

// Two unit vectors 0.01 degree apart at 10 N (the unit vectors of 100 E and
// 100.01 E rounded to float): their cross product and angle to float
// precision, where the float cross product is off by 1e-9 and the arc cosine
// by 1e-4 radians; and angles up to the antipode. Expected values in Python,
// double, from the float components.
TEST_F(GeometryTest, CrossProductAndAngleOfNearlyEqualVectors) {
    const float u[3] = {-0.171010077f, 0.969846308f, 0.173648179f};
    const float v[3] = {-0.171179339f, 0.969816446f, 0.173648179f};
    const double cross[3] = {5.18546924e-06, -2.93920884e-05, 0.000169265098};
    float w[3];
    geometry::vecprod3d_exact(w, u, v, 1);
    // The expected components lie between about 5e-6 and 2e-4, so a 2e-11 tolerance leaves far
    // less room than the float cross product's error.
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(w[k], cross[k], 2e-11) << k;
    EXPECT_NEAR(geometry::arcangle(u, v), 0.000171876286, 2e-11);

    struct Row {
        float u[3], v[3];
        double angle;
    };
    // The third row is nearly antipodal, at pi - 1e-4 = 3.14149265. The fourth is exactly
    // antipodal: the cross product there is zero, yet the angle must still come out as pi.
    const Row table[] = {
        {{1, 0, 0}, {0, 1, 0}, 1.57079633},
        {{1, 0, 0}, {0.540302277f, 0.841470957f, 0}, 1.00000001},
        {{1, 0, 0}, {-1, 9.99999975e-05f, 0}, 3.14149265},
        {{0, 0, 1}, {0, 0, -1}, 3.14159265},
    };
    for (const auto& r : table) EXPECT_NEAR(geometry::arcangle(r.u, r.v), r.angle, 1e-7) << r.angle;
}

}  // namespace
