// Rotation matrices, transpose, products, the 2 x 2 inverse and the plane
// point operators.
//
// Expected values: hand computation (products of small integers are exact in
// float), and gfortran REAL*4 for the trigonometric cases (within 2 ulp).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "console/stop.hpp"
#include "geometry/angles.hpp"
#include "geometry/matrix.hpp"
#include "geometry_test_support.hpp"

namespace {

using geotest::bits;
using geotest::from_bits;
using geotest::GeometryTest;

// Matrices are stored column by column, so {cos, sin, -sin, cos} is the counter-clockwise
// rotation. At the stored pi/2 the sine entries come out exactly 1 and -1, while the cosine
// entries keep the rounding of pi/2.
TEST_F(GeometryTest, PlaneRotationMatrix) {
    float m[4];
    geometry::m22rot(m, geometry::angles.pi2());
    const float c = from_bits(0xB33BBD2E);  // cos of the stored pi/2, about -4.4e-8
    // The expected cosine is not zero, so the macro takes its 2-ulp branch rather than the 1e-7
    // branch.
    EXPECT_FLOAT_CLOSE(m[0], c);
    EXPECT_EQ(m[1], 1.0f);
    EXPECT_EQ(m[2], -1.0f);
    EXPECT_FLOAT_CLOSE(m[3], c);

    // An angle of 0 must give the identity exactly, with no tolerance.
    geometry::m22rot(m, 0.0f);
    EXPECT_EQ(m[0], 1.0f);
    EXPECT_EQ(m[1], 0.0f);
    EXPECT_EQ(m[2], 0.0f);
    EXPECT_EQ(m[3], 1.0f);
}

// In column order, m33xrot has -s at row 2, column 3; m33yrot has it at row 3, column 1; m33zrot
// has it at row 1, column 2. The element index k is the column-major position.
TEST_F(GeometryTest, SpaceRotationMatricesPutMinusSineWhereStated) {
    const float c = from_bits(0x3F43CCB3);  // cos 0.7
    const float s = from_bits(0x3F24EB73);  // sin 0.7
    struct Row {
        const char* name;
        void (*routine)(float*, float);
        float expected[9];
    };
    const Row table[] = {
        {"m33xrot", geometry::m33xrot, {1, 0, 0, 0, c, s, 0, -s, c}},
        {"m33yrot", geometry::m33yrot, {c, 0, -s, 0, 1, 0, s, 0, c}},
        {"m33zrot", geometry::m33zrot, {c, s, 0, -s, c, 0, 0, 0, 1}},
    };
    for (const auto& r : table) {
        float m[9];
        for (float& e : m) e = 99.0f;  // all nine are written
        r.routine(m, 0.7f);
        for (int k = 0; k < 9; ++k) {
            // Entries of 0 and 1 must come out exact and are compared as values. Only the sine and
            // cosine entries get the 2-ulp tolerance.
            if (r.expected[k] == 0.0f || r.expected[k] == 1.0f) {
                EXPECT_EQ(m[k], r.expected[k]) << r.name << " element " << k;
            } else {
                EXPECT_FLOAT_CLOSE(m[k], r.expected[k]);
            }
        }
    }
}

// A quarter turn takes each axis to the next in the cycle x, y, z: z rotation turns x into y, x
// rotation turns y into z, and y rotation turns z into x. Each is applied through mnpxvp with
// three rows and three columns.
TEST_F(GeometryTest, SpaceRotationsTurnCounterClockwise) {
    const float pi2 = geometry::angles.pi2();
    struct Row {
        void (*routine)(float*, float);
        float v[3];
        float expected[3];
    };
    const Row table[] = {
        {geometry::m33zrot, {1, 0, 0}, {0, 1, 0}},
        {geometry::m33xrot, {0, 1, 0}, {0, 0, 1}},
        {geometry::m33yrot, {0, 0, 1}, {1, 0, 0}},
    };
    for (const auto& r : table) {
        float m[9];
        r.routine(m, pi2);
        float w[3];
        geometry::mnpxvp(w, m, r.v, 3, 3);
        for (int k = 0; k < 3; ++k) EXPECT_FLOAT_CLOSE(w[k], r.expected[k]);
    }
}

// {1,3,2,4} holds the matrix with rows (1,2) and (3,4), so its transpose is stored as {1,2,3,4}.
// In place, the 3 x 3 case goes wrong if an element is overwritten before its mirror is read. A
// size of 0 leaves the output alone.
TEST_F(GeometryTest, TransposeAlsoInPlace) {
    const float a[4] = {1, 3, 2, 4};
    float ta[4];
    geometry::mnntransp(ta, a, 2);
    const float expected2[4] = {1, 2, 3, 4};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(ta[k], expected2[k]);

    float b[4] = {1, 3, 2, 4};
    geometry::mnntransp(b, b, 2);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(b[k], expected2[k]);

    float c[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    geometry::mnntransp(c, c, 3);
    const float expected3[9] = {1, 4, 7, 2, 5, 8, 3, 6, 9};
    for (int k = 0; k < 9; ++k) EXPECT_EQ(c[k], expected3[k]);

    float keep = 5;
    geometry::mnntransp(&keep, a, 0);
    EXPECT_EQ(keep, 5.0f);
}

// Each a(i,j) sums b(i,k) c(k,j) over column-major storage: a(1,1) = 1*9 + 4*8 + 7*7 = 90, and
// a(2,1) = 2*9 + 5*8 + 8*7 = 114. The output may share storage with b or with c and must still
// hold the same product.
TEST_F(GeometryTest, MatrixProductAlsoOverEitherInput) {
    const float b[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    const float c[9] = {9, 8, 7, 6, 5, 4, 3, 2, 1};
    const float expected[9] = {90, 114, 138, 54, 69, 84, 18, 24, 30};

    float a[9];
    geometry::mnpxmpq(a, b, c, 3, 3, 3);
    for (int k = 0; k < 9; ++k) EXPECT_EQ(a[k], expected[k]) << k;

    float b_in_place[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    geometry::mnpxmpq(b_in_place, b_in_place, c, 3, 3, 3);
    for (int k = 0; k < 9; ++k) EXPECT_EQ(b_in_place[k], expected[k]) << k;

    float c_in_place[9] = {9, 8, 7, 6, 5, 4, 3, 2, 1};
    geometry::mnpxmpq(c_in_place, b, c_in_place, 3, 3, 3);
    for (int k = 0; k < 9; ++k) EXPECT_EQ(c_in_place[k], expected[k]) << k;

    // (2 x 3) times (3 x 2).
    const float b23[6] = {1, 2, 3, 4, 5, 6};
    const float c32[6] = {1, 1, 1, 0, 1, -1};
    float a22[4];
    // The sizes follow the arrays as n, p, q, for an n x p matrix times a p x q matrix. For
    // example, a(1,2) = 1*0 + 3*1 + 5*(-1) = -2.
    geometry::mnpxmpq(a22, b23, c32, 2, 3, 2);
    EXPECT_EQ(a22[0], 9.0f);
    EXPECT_EQ(a22[1], 12.0f);
    EXPECT_EQ(a22[2], -2.0f);
    EXPECT_EQ(a22[3], -2.0f);

    // p = 0: the zero matrix.
    float z[4] = {7, 7, 7, 7};
    // The result is written even though the inner sum is empty, so all four 7s must be replaced.
    geometry::mnpxmpq(z, b, c, 2, 0, 2);
    for (float e : z) EXPECT_EQ(e, 0.0f);

    // Summed in increasing k: ((0 + 1e8) + 1) - 1e8 = 0.
    const float row[3] = {1e8f, 1, -1e8f};
    const float ones[3] = {1, 1, 1};
    float one_by_one = 99;
    geometry::mnpxmpq(&one_by_one, row, ones, 1, 3, 1);
    EXPECT_EQ(one_by_one, 0.0f);
}

// w = a v in column order: w(1) = 1*5 + 3*6 = 23 and w(2) = 2*5 + 4*6 = 34. In place, u(1) is
// still needed for w(2) after w(1) is stored.
TEST_F(GeometryTest, MatrixTimesVectorAlsoInPlace) {
    const float a[4] = {1, 2, 3, 4};
    const float v[2] = {5, 6};
    float w[2];
    geometry::mnpxvp(w, a, v, 2, 2);
    EXPECT_EQ(w[0], 23.0f);
    EXPECT_EQ(w[1], 34.0f);

    float u[2] = {5, 6};
    geometry::mnpxvp(u, a, u, 2, 2);
    EXPECT_EQ(u[0], 23.0f);
    EXPECT_EQ(u[1], 34.0f);

    float z[2] = {7, 7};
    // The sizes are rows, then columns. Zero columns writes zeros into every row, while zero rows
    // writes nothing.
    geometry::mnpxvp(z, a, v, 2, 0);
    EXPECT_EQ(z[0], 0.0f);
    EXPECT_EQ(z[1], 0.0f);

    float keep = 3;
    geometry::mnpxvp(&keep, a, v, 0, 2);
    EXPECT_EQ(keep, 3.0f);
}

// The inverse is the adjugate divided by the determinant. For diag(2,4), det = 8, and the
// off-diagonal entries are negated zeros divided by 8, which keep their sign bit.
TEST_F(GeometryTest, InverseOfTwoByTwoAlsoInPlace) {
    const float diag[4] = {2, 0, 0, 4};
    float a[4];
    geometry::m22invert(a, diag);
    EXPECT_EQ(a[0], 0.5f);
    EXPECT_EQ(a[3], 0.25f);
    EXPECT_EQ(bits(a[1]), 0x80000000u);  // -0 / 8
    EXPECT_EQ(bits(a[2]), 0x80000000u);

    // det = 4 * 6 - 2 * 7 = 10; each adjugate element divided by 10.
    float b[4] = {4, 2, 7, 6};
    // Every entry of the inverse depends on all four inputs, so the in-place call must read b
    // completely before storing into it.
    geometry::m22invert(b, b);
    const uint32_t expected[4] = {0x3F19999A, 0xBE4CCCCD, 0xBF333333, 0x3ECCCCCD};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(bits(b[k]), expected[k]) << k;
    EXPECT_EQ(out, "");
}

// In column order, b has rows (1,2) and (3,6), as the printed b(i,j) lines confirm. After "n" the
// routine carries on and stores zeros, not infinities or NaNs. After "y" it throws
// console::RunStop.
TEST_F(GeometryTest, SingularMatrixIsReportedAndGivesZerosWhenResumed) {
    float b[4] = {1, 3, 2, 6};  // det = 1 * 6 - 3 * 2 = 0
    feed("n\n");                // do not stop
    geometry::m22invert(b, b);
    const std::string lines =
        " det(B) =       0.000E+00\n"
        " b(1,1) =        1.00     b(1,2) =        2.00    \n"
        " b(2,1) =        3.00     b(2,2) =        6.00    \n"
        " => Cannot Invert B\n";
    // The determinant is printed in E format with three decimals and the elements with two
    // decimals. All the lines must appear together as one block.
    EXPECT_NE(out.find(lines), std::string::npos) << out;
    EXPECT_NE(out.find("subroutine   m22invert  "), std::string::npos) << out;
    EXPECT_NE(out.find(" UNRECOVERABLE ERROR ==> QUITTING ADVISED\n"), std::string::npos) << out;
    for (int k = 0; k < 4; ++k) {
        EXPECT_TRUE(std::isfinite(b[k])) << k;
        EXPECT_EQ(b[k], 0.0f) << k;
    }

    float zero[4] = {0, 0, 0, 0};
    float a[4] = {9, 9, 9, 9};
    feed("y\n");  // stop
    EXPECT_THROW(geometry::m22invert(a, zero), console::RunStop);
}

// A factor of 0 sends every point to the origin, and a zero shift copies the input. In place, each
// coordinate is scaled, then shifted, on its own: x(2) = -2 * 2.5 = -5, then -5 - 2.5 = -7.5.
// Counts of 0 or -1 write nothing.
TEST_F(GeometryTest, ScalingAndTranslationAlsoInPlace) {
    const float xi[3] = {1, -2, 0.5f};
    const float yi[3] = {-3, 4, 0};
    float xo[3], yo[3];
    geometry::homot02d1(xo, yo, xi, yi, 3, 0.0f);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(xo[i], 0.0f);
        EXPECT_EQ(yo[i], 0.0f);
    }
    geometry::transl2d1(xo, yo, xi, yi, 3, 0.0f, 0.0f);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(xo[i], xi[i]);
        EXPECT_EQ(yo[i], yi[i]);
    }

    float x[3] = {1, -2, 0.5f};
    float y[3] = {-3, 4, 0};
    geometry::homot02d1(x, y, x, y, 3, 2.5f);
    EXPECT_EQ(x[0], 2.5f);
    EXPECT_EQ(x[1], -5.0f);
    EXPECT_EQ(x[2], 1.25f);
    EXPECT_EQ(y[0], -7.5f);
    EXPECT_EQ(y[1], 10.0f);
    geometry::transl2d1(x, y, x, y, 3, -2.5f, 7.5f);
    EXPECT_EQ(x[0], 0.0f);
    EXPECT_EQ(x[1], -7.5f);
    EXPECT_EQ(y[0], 0.0f);
    EXPECT_EQ(y[1], 17.5f);

    float keep_x = 1, keep_y = 2;
    geometry::homot02d1(&keep_x, &keep_y, xi, yi, 0, 3.0f);
    geometry::transl2d1(&keep_x, &keep_y, xi, yi, -1, 3.0f, 3.0f);
    EXPECT_EQ(keep_x, 1.0f);
    EXPECT_EQ(keep_y, 2.0f);
}

// rot2daff turns points counter-clockwise about (xc, yc). For example, (1,0) about (1,1) lies at
// (0,-1) from the centre; a quarter turn makes that (1,0), giving (2,1).
TEST_F(GeometryTest, RotationAboutACentre) {
    const float pi2 = geometry::angles.pi2();
    struct Row {
        float x, y, xc, yc, angle;
        float xo, yo;
    };
    const Row table[] = {
        {1, 0, 0, 0, pi2, 0, 1},  // x about -4.4e-8
        {1, 0, 1, 1, pi2, 2, 1},
        {2, 1, 0.3f, -0.2f, 0.7f, from_bits(0x3F53C173), from_bits(0x3FE80FC0)},
        {-1, 0.5f, 0.3f, -0.2f, 0.7f, from_bits(0xBF929776), from_bits(0xBF008932)},
    };
    for (const auto& r : table) {
        float xo = 99, yo = 99;
        geometry::rot2daff(&xo, &yo, &r.x, &r.y, 1, r.xc, r.yc, r.angle);
        EXPECT_FLOAT_CLOSE(xo, r.xo);
        EXPECT_FLOAT_CLOSE(yo, r.yo);
    }

    float x[2] = {2, -1};
    float y[2] = {1, 0.5f};
    // The two-point call over its own input must reproduce the third and fourth single-point rows.
    geometry::rot2daff(x, y, x, y, 2, 0.3f, -0.2f, 0.7f);
    EXPECT_FLOAT_CLOSE(x[0], from_bits(0x3F53C173));
    EXPECT_FLOAT_CLOSE(y[0], from_bits(0x3FE80FC0));
    EXPECT_FLOAT_CLOSE(x[1], from_bits(0xBF929776));
    EXPECT_FLOAT_CLOSE(y[1], from_bits(0xBF008932));
}

}  // namespace
