// Conversions between user units, centimetres and device units, and the two
// user-to-centimetre set-ups. Expected values are the worked examples of the
// design and hand computations.
#include <cmath>
#include <limits>

#include "plot/lifecycle.hpp"
#include "plot/plot_fixture.hpp"
#include "plot/scaling.hpp"
#include "plot/setups.hpp"
#include "plot/transforms.hpp"

namespace plot_test {
namespace {

using namespace plot;

class Transforms : public PlotTest {
protected:
    // Subplot 1 as the map command leaves it at start-up: origin (10, 8) cm,
    // 2.5 cm per user unit.
    void map_subplot() {
        int32_t isub = 1;
        ssubplot(isub, 1);
        float x0 = 10, y0 = 8, xx = 2.5f, xy = 0, yx = 0, yy = 2.5f;
        sus2cm1(x0, y0, xx, xy, yx, yy, 1);
    }
    void open_plot() {
        answers("\n\n\n");
        console::Text<35> name("seis.ps");
        plinit(name, 2);
        driver_log.clear();
    }
};

struct ConversionCase {
    const char* what;
    void (*convert)(float*, float*, const float*, const float*, int32_t);
    float x, y;
    float ex, ey;
};

TEST_F(Transforms, WorkedExamplesOfTheMapSubplot) {
    map_subplot();
    open_plot();
    const ConversionCase cases[] = {
        {"us2cm user (2,-1)", us2cm, 2.0f, -1.0f, 15.0f, 5.5f},
        {"cm2us cm (15,5.5)", cm2us, 15.0f, 5.5f, 2.0f, -1.0f},
        {"cm2de cm (1,2)", cm2de, 1.0f, 2.0f, 28.35f, 56.7f},
        {"us2de user (0,0)", us2de, 0.0f, 0.0f, 283.5f, 226.8f},
        {"us2de user (1,1)", us2de, 1.0f, 1.0f, 354.375f, 297.675f},
    };
    for (const auto& c : cases) {
        float xo = -1, yo = -1;
        c.convert(&xo, &yo, &c.x, &c.y, 1);
        EXPECT_FLOAT_EQ(xo, c.ex) << c.what;
        EXPECT_FLOAT_EQ(yo, c.ey) << c.what;
    }
    float lde = 0;
    lengthcm2de(lde, 0.02f);
    EXPECT_FLOAT_EQ(lde, 0.567f);
}

// Values chosen so that another order of the single-precision sums (or a
// multiplication by 1/det in place of the division) gives other bits. The
// expected values were worked in Python with every operation rounded to
// 32 bits.
TEST_F(Transforms, SinglePrecisionOrderOfOperations) {
    // x' = (o1 + m11 x) + m12 y: (1 + 1e8) - 1e8 is 0, where 1 + (1e8 - 1e8)
    // would be 1.
    plt1.isubplot = 5;
    plt1.us0tode(1, 5) = 1.0f;
    plt1.us0tode(2, 5) = 0.5f;
    plt1.ustode(1, 1, 5) = 1e8f;
    plt1.ustode(2, 1, 5) = 3.0f;
    plt1.ustode(1, 2, 5) = -1e8f;
    plt1.ustode(2, 2, 5) = 1e8f;
    const float one = 1.0f;
    float xo = -1, yo = -1;
    us2de(&xo, &yo, &one, &one, 1);
    EXPECT_EQ(xo, 0.0f);
    EXPECT_EQ(yo, 1e8f);

    // sus2de: d = cmtode us0tocm (each sum from 0), then the device origin
    // added last: (1e8 - 1e8) + 1 = 1, where (1 + 1e8) - 1e8 would be 0.
    plt1.cmtode(1, 1) = 1e8f;
    plt1.cmtode(2, 1) = 0.0f;
    plt1.cmtode(1, 2) = -1e8f;
    plt1.cmtode(2, 2) = 2.0f;
    plt1.cm0tode(1, 5) = 1.0f;
    plt1.cm0tode(2, 5) = 0.25f;
    plt1.us0tocm(1, 5) = 1.0f;
    plt1.us0tocm(2, 5) = 1.0f;
    plt1.ustocm(1, 1, 5) = 1.5f;
    plt1.ustocm(2, 1, 5) = 0.0f;
    plt1.ustocm(1, 2, 5) = 0.0f;
    plt1.ustocm(2, 2, 5) = 2.5f;
    sus2de();
    EXPECT_EQ(plt1.us0tode(1, 5), 1.0f);
    EXPECT_EQ(plt1.us0tode(2, 5), 2.25f);
    EXPECT_EQ(plt1.ustode(1, 1, 5), 1.5e8f);
    EXPECT_EQ(plt1.ustode(2, 1, 5), 0.0f);
    EXPECT_EQ(plt1.ustode(1, 2, 5), -2.5e8f);
    EXPECT_EQ(plt1.ustode(2, 2, 5), 5.0f);

    // scm2us: the adjugate divided by the determinant (0.1 / -20 is not
    // 0.1 * (1 / -20) in 32 bits), then the origin -(inverse c0).
    float x0 = 1, y0 = 2, xx = 10, xy = 3, yx = 7, yy = 0.1f;
    sus2cm1(x0, y0, xx, xy, yx, yy, 1);
    EXPECT_EQ(plt1.cmtous(1, 1, 5), -0.004999999888241291f);
    EXPECT_EQ(plt1.cmtous(2, 1, 5), 0.3499999940395355f);
    EXPECT_EQ(plt1.cmtous(1, 2, 5), 0.15000000596046448f);
    EXPECT_EQ(plt1.cmtous(2, 2, 5), -0.5f);
    EXPECT_EQ(plt1.cm0tous(1, 5), -0.29500001668930054f);
    EXPECT_EQ(plt1.cm0tous(2, 5), 0.6499999761581421f);
}

TEST_F(Transforms, RotatedTransformAndItsInverse) {
    plt1.isubplot = 4;
    float x0 = 10, y0 = 10, xx = 0, xy = -1, yx = 1, yy = 0;
    sus2cm1(x0, y0, xx, xy, yx, yy, 1);
    const ConversionCase cases[] = {
        {"us2cm (1,0)", us2cm, 1, 0, 10, 11},
        {"us2cm (0,1)", us2cm, 0, 1, 9, 10},
        {"cm2us (10,11)", cm2us, 10, 11, 1, 0},
        {"cm2us (9,10)", cm2us, 9, 10, 0, 1},
    };
    for (const auto& c : cases) {
        float xo = -1, yo = -1;
        c.convert(&xo, &yo, &c.x, &c.y, 1);
        EXPECT_FLOAT_EQ(xo, c.ex) << c.what;
        EXPECT_FLOAT_EQ(yo, c.ey) << c.what;
    }
}

TEST_F(Transforms, InPlaceEqualsSeparateAndEmptyCountsTouchNothing) {
    map_subplot();
    float xs[3] = {2, -1, 0.5f}, ys[3] = {-1, 3, 7};
    float xo[3], yo[3];
    us2cm(xo, yo, xs, ys, 3);
    us2cm(xs, ys, xs, ys, 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(xs[i], xo[i]);
        EXPECT_EQ(ys[i], yo[i]);
    }
    for (int32_t n : {0, -3}) {
        float xd[1] = {42}, yd[1] = {43}, xi[1] = {1}, yi[1] = {1};
        us2de(xd, yd, xi, yi, n);
        EXPECT_EQ(xd[0], 42);
        EXPECT_EQ(yd[0], 43);
    }
}

TEST_F(Transforms, SubplotsKeepTheirOwnTransforms) {
    map_subplot();
    int32_t isub = 2;
    ssubplot(isub, 1);
    float x0 = 0, y0 = 0, xx = 1, xy = 0, yx = 0, yy = 1;
    sus2cm1(x0, y0, xx, xy, yx, yy, 1);
    float x = 2, y = -1, xo, yo;
    us2cm(&xo, &yo, &x, &y, 1);
    EXPECT_FLOAT_EQ(xo, 2);
    isub = 1;
    ssubplot(isub, 1);
    us2cm(&xo, &yo, &x, &y, 1);
    EXPECT_FLOAT_EQ(xo, 15);
    EXPECT_FLOAT_EQ(yo, 5.5f);
}

TEST_F(Transforms, SetUpWithoutOpenPlotLeavesDeviceTransformUntilOpening) {
    map_subplot();
    float x = 0, y = 0, xo = -1, yo = -1;
    us2de(&xo, &yo, &x, &y, 1);
    EXPECT_EQ(xo, 0);
    EXPECT_EQ(yo, 0);
    open_plot();
    us2de(&xo, &yo, &x, &y, 1);
    EXPECT_FLOAT_EQ(xo, 283.5f);
    // A set-up while the plot is open takes effect at once.
    float x0 = 1, y0 = 2, xx = 1, xy = 0, yx = 0, yy = 1;
    sus2cm1(x0, y0, xx, xy, yx, yy, 1);
    us2de(&xo, &yo, &x, &y, 1);
    EXPECT_FLOAT_EQ(xo, 28.35f);
    EXPECT_FLOAT_EQ(yo, 56.7f);
}

TEST_F(Transforms, Sus2cm1Modes) {
    plt1.isubplot = 1;
    float v[6] = {0, 0, 0, 0, 0, 0};
    sus2cm1(v[0], v[1], v[2], v[3], v[4], v[5], 5);
    const float defaults[6] = {10, 10, 1, 0, 0, 1};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(v[i], defaults[i]);
    float x = 1, y = 2, xo, yo;
    us2cm(&xo, &yo, &x, &y, 1);
    EXPECT_FLOAT_EQ(xo, 11);
    EXPECT_FLOAT_EQ(yo, 12);

    // Mode 3 returns the stored values and changes nothing.
    float w[6] = {7, 7, 7, 7, 7, 7};
    sus2cm1(w[0], w[1], w[2], w[3], w[4], w[5], 3);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(w[i], defaults[i]);

    // Mode 7 loads the default in all 40 subplots; only the current one
    // gets its cm-to-user transform.
    plt1.isubplot = 3;
    float s[6] = {0, 0, 2, 0, 0, 2};
    sus2cm1(s[0], s[1], s[2], s[3], s[4], s[5], 1);
    EXPECT_EQ(plt1.cmtous(1, 1, 3), 0.5f);
    sus2cm1(w[0], w[1], w[2], w[3], w[4], w[5], 7);
    for (int32_t k = 1; k <= kSubplots; ++k) {
        EXPECT_EQ(plt1.us0tocm(1, k), 10) << k;
        EXPECT_EQ(plt1.ustocm(2, 2, k), 1) << k;
        EXPECT_EQ(plt1.cmtous(1, 1, k), k == 3 || k == 1 ? 1.0f : 0.0f) << k;
    }
}

TEST_F(Transforms, Mus2cm1ScreenLinesAndAnswers) {
    plt1.isubplot = 1;
    float v[6] = {0, 0, 0, 0, 0, 0};
    answers("\n");
    sus2cm1(v[0], v[1], v[2], v[3], v[4], v[5], 4);
    EXPECT_TRUE(printed("\n |xcm|   |  1.000   0.000|   |xu|   | 10.000|\n"));
    EXPECT_TRUE(printed("\n |   | = |               | * |  | + |       |\n"));
    EXPECT_TRUE(printed("\n |ycm|   |  0.000   1.000|   |yu|   | 10.000|\n"));
    EXPECT_EQ(v[0], 10);

    out.clear();
    answers("y\n5\n\n2\n\n\n3\n");
    sus2cm1(v[0], v[1], v[2], v[3], v[4], v[5], 0);
    const float expected[6] = {5, 10, 2, 0, 0, 3};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(v[i], expected[i]) << i;
    EXPECT_EQ(plt1.ustocm(2, 2, 1), 3);

    // With the more output level off only the frame head and the question.
    out.clear();
    console::io.lwito(2) = false;
    answers("\n");
    sus2cm1(v[0], v[1], v[2], v[3], v[4], v[5], 2);
    EXPECT_FALSE(printed("CONVERSION SET UP"));
    EXPECT_TRUE(printed("Do you want to alter this"));
}

struct WindowCase {
    const char* what;
    float xcm0, ycm0, xlcm, ylcm, xumin, xumax, yumin, yumax;
    int32_t ixy;
    float sx, sy, ox, oy;
};

TEST_F(Transforms, Sus2cm3Windows) {
    const WindowCase cases[] = {
        {"defaults", 2, 2, 15, 15, -10, 10, -10, 10, 1, 0.75f, 0.75f, 9.5f, 9.5f},
        {"equal scales", 2, 2, 17, 26, 0, 2, 0, 1, 1, 8.5f, 8.5f, 2, 2},
        {"independent scales", 2, 2, 17, 26, 0, 2, 0, 1, 0, 8.5f, 26, 2, 2},
        {"other ixy works as 0", 2, 2, 17, 26, 0, 2, 0, 1, 5, 8.5f, 26, 2, 2},
        {"mirrored x", 2, 2, 15, 15, 10, -10, -10, 10, 1, -0.75f, 0.75f, 9.5f, 9.5f},
        {"negative sx shrinks keeping sign", 0, 0, 4, 1, 1, -1, -1, 1, 1, -0.5f, 0.5f, 0.5f, 0.5f},
    };
    plt1.isubplot = 1;
    for (const auto& c : cases) {
        float a[8] = {c.xcm0, c.ycm0, c.xlcm, c.ylcm, c.xumin, c.xumax, c.yumin, c.yumax};
        int32_t ixy = c.ixy;
        sus2cm3(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], ixy, 1);
        EXPECT_FLOAT_EQ(plt1.ustocm(1, 1, 1), c.sx) << c.what;
        EXPECT_FLOAT_EQ(plt1.ustocm(2, 2, 1), c.sy) << c.what;
        EXPECT_EQ(plt1.ustocm(1, 2, 1), 0) << c.what;
        EXPECT_EQ(plt1.ustocm(2, 1, 1), 0) << c.what;
        EXPECT_FLOAT_EQ(plt1.us0tocm(1, 1), c.ox) << c.what;
        EXPECT_FLOAT_EQ(plt1.us0tocm(2, 1), c.oy) << c.what;
        EXPECT_EQ(plt1.cmaxlength(1, 1), c.xlcm) << c.what;
        EXPECT_EQ(plt1.cmaxlength(2, 1), c.ylcm) << c.what;
    }
    // The defaults map the window corners onto the box corners, and the
    // mirrored window puts user x 10 on 2 cm and -10 on 17 cm.
    float a[8] = {};
    int32_t ixy = 0;
    sus2cm3(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], ixy, 5);
    float xs[2] = {-10, 10}, ys[2] = {-10, 10}, xc[2], yc[2];
    us2cm(xc, yc, xs, ys, 2);
    EXPECT_FLOAT_EQ(xc[0], 2);
    EXPECT_FLOAT_EQ(yc[0], 2);
    EXPECT_FLOAT_EQ(xc[1], 17);
    EXPECT_FLOAT_EQ(yc[1], 17);
}

TEST_F(Transforms, Sus2cm3Mode3ReturnsItsOwnWindowAfterSus2cm1) {
    plt1.isubplot = 2;
    float a[8] = {2, 2, 17, 26, 0, 2, 0, 1};
    int32_t ixy = 1;
    sus2cm3(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], ixy, 1);
    float x0 = 1, y0 = 1, xx = 1, xy = 0, yx = 0, yy = 1;
    sus2cm1(x0, y0, xx, xy, yx, yy, 1);
    float b[8] = {};
    int32_t ixy2 = 0;
    sus2cm3(b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[7], ixy2, 3);
    const float expected[8] = {2, 2, 17, 26, 0, 2, 0, 1};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(b[i], expected[i]) << i;
    EXPECT_EQ(ixy2, 1);
    EXPECT_EQ(plt1.us0tocm(1, 2), 1);  // mode 3 stored nothing
}

TEST_F(Transforms, Mus2cm3RefusesIxyOutsideZeroOne) {
    plt1.isubplot = 1;
    float a[8] = {};
    int32_t ixy = 7;
    answers("y\n\n\n\n\n\n\n\n\n2\n0\n");
    sus2cm3(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], ixy, 4);
    EXPECT_EQ(ixy, 0);
    EXPECT_FLOAT_EQ(plt1.ustocm(2, 2, 1), 0.75f);
    EXPECT_TRUE(printed("X & Y scale imposed equal"));
    EXPECT_TRUE(printed("outside ["));

    // A caller's ixy other than 0 or 1 is shown with its warning lines.
    out.clear();
    ixy = 3;
    answers("\n");
    sus2cm3(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], ixy, 0);
    EXPECT_TRUE(printed("\n WARNING: ixy =         3  neither 0 nor 1\n"));
    EXPECT_TRUE(printed("\n       will have same effect as ixy = 0\n"));
}

// A zero-width window, a singular matrix or values that are not finite give
// no usable transform: reported, and the subplot keeps the one it had.
TEST_F(Transforms, UnusableTransformsAreReportedAndThePreviousKept) {
    map_subplot();
    open_plot();
    const float before_cm = plt1.us0tocm(1, 1), before_de = plt1.us0tode(1, 1), before_us = plt1.cm0tous(1, 1);

    float a[8] = {2, 2, 15, 15, 3, 3, -10, 10};
    int32_t ixy = 0;
    sus2cm3(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], ixy, 1);
    EXPECT_TRUE(printed("USER -> CM TRANSFORM NOT FINITE"));
    EXPECT_TRUE(printed("===> PREVIOUS TRANSFORM KEPT"));

    const float nan = std::numeric_limits<float>::quiet_NaN();
    float x0 = nan, y0 = 0, xx = 1, xy = 0, yx = 0, yy = 1;
    sus2cm1(x0, y0, xx, xy, yx, yy, 1);

    EXPECT_EQ(plt1.us0tocm(1, 1), before_cm);
    EXPECT_EQ(plt1.us0tode(1, 1), before_de);
    EXPECT_EQ(plt1.cm0tous(1, 1), before_us);
    EXPECT_EQ(plt1.ustocm(1, 1, 1), 2.5f);

    // A singular matrix: the inversion reports it and asks whether to stop;
    // resuming keeps the previous cm-to-user transform.
    out.clear();
    answers("n\n");
    float s0 = 10, s1 = 8, s2 = 1, s3 = 2, s4 = 2, s5 = 4;
    sus2cm1(s0, s1, s2, s3, s4, s5, 1);
    EXPECT_TRUE(printed("=> Cannot Invert B"));
    EXPECT_EQ(plt1.cmtous(1, 1, 1), 0.4f);
    EXPECT_EQ(plt1.cm0tous(1, 1), before_us);
    float x = 15, y = 5.5f, xo, yo;
    cm2us(&xo, &yo, &x, &y, 1);
    EXPECT_TRUE(std::isfinite(xo) && std::isfinite(yo));
}

TEST_F(Transforms, CurrentSubplotOutsideRangeNeverIndexesOutside) {
    for (int32_t bad : {0, 41, -5}) {
        plt1.isubplot = bad;
        float v[6] = {1, 1, 1, 0, 0, 1};
        sus2cm1(v[0], v[1], v[2], v[3], v[4], v[5], 1);
        float x = 1, y = 1, xo = -1, yo = -1;
        us2cm(&xo, &yo, &x, &y, 1);
        us2de(&xo, &yo, &x, &y, 1);
        cm2us(&xo, &yo, &x, &y, 1);
        cm2de(&xo, &yo, &x, &y, 1);
        scm2us();
        sus2de();
        EXPECT_EQ(plt1.us0tocm(1, 1), 1) << bad;
    }
}

}  // namespace
}  // namespace plot_test
