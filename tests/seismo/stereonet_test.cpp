// The four stereonet projections against hand values, and the projection
// screen's modes and errors.
#include <cmath>
#include <string>
#include <vector>

#include "seismo/stereonet.hpp"
#include "seismo_fixture.hpp"

namespace seismo_test {
namespace {

using seismo::spron;
using seismo::sspro;

constexpr double kPi = 3.14159265358979323846;

struct ProjectionCase {
    int32_t type;
    double az, pl;  // radians
    double x, y;    // expected, from the closed forms
};

// Hand values: Wulff r = tan(c/2), Schmidt r = sqrt 2 sin(c/2), colatitude
// c = pi/2 - plunge; direct types put north on x, retrograde ones on y.
const double kWulff45 = std::tan(kPi / 8);                 // 0.41421356
const double kSchmidt45 = std::sqrt(2.0) * std::sin(kPi / 8);  // 0.54119610
const double kWulff30 = std::tan(kPi / 6);                 // 0.57735027 (plunge 30)
const double kSchmidt30 = std::sqrt(2.0) * std::sin(kPi / 6);  // 0.70710678
const double kDiag = std::sqrt(0.5);

const std::vector<ProjectionCase> kCases = {
    // Horizontal directions land on the unit circle.
    {4, 0, 0, 0, 1},
    {4, kPi / 2, 0, 1, 0},
    {4, kPi, 0, 0, -1},
    {3, 0, 0, 1, 0},
    {3, kPi / 2, 0, 0, 1},
    {1, kPi / 2, 0, 0, 1},
    {2, kPi / 2, 0, 1, 0},
    {2, -kPi / 2, 0, -1, 0},
    // The downward vertical projects to the centre whatever the azimuth.
    {4, 1.0, kPi / 2, 0, 0},
    {1, -2.5, kPi / 2, 0, 0},
    // Plunge 45 at azimuth 0.
    {1, 0, kPi / 4, kWulff45, 0},
    {2, 0, kPi / 4, 0, kWulff45},
    {3, 0, kPi / 4, kSchmidt45, 0},
    {4, 0, kPi / 4, 0, kSchmidt45},
    // Plunge 30 at azimuth 45 (north-east): equal coordinates.
    {1, kPi / 4, kPi / 6, kWulff30 * kDiag, kWulff30 * kDiag},
    {4, kPi / 4, kPi / 6, kSchmidt30 * kDiag, kSchmidt30 * kDiag},
    // Azimuth 120, plunge 30, retrograde Schmidt: (r sin az, r cos az).
    {4, 2 * kPi / 3, kPi / 6, kSchmidt30 * std::sqrt(3.0) / 2, -kSchmidt30 / 2},
    // The upward vertical lies on the Schmidt circle of radius sqrt 2; the
    // cap of pi stops plunges beyond -pi/2 from folding back.
    {3, 0, -kPi / 2, std::sqrt(2.0), 0},
    {3, 0, -2.0, std::sqrt(2.0), 0},
};

TEST_F(StereoTest, ProjectionsMatchTheClosedForms) {
    for (const auto& c : kCases) {
        use_projection(c.type);
        const float az = static_cast<float>(c.az);
        const float pl = static_cast<float>(c.pl);
        float x = 99.0f, y = 99.0f;
        spron(&x, &y, &az, &pl, 1);
        EXPECT_NEAR(x, c.x, 2e-6) << "type " << c.type << " az " << c.az << " pl " << c.pl;
        EXPECT_NEAR(y, c.y, 2e-6) << "type " << c.type << " az " << c.az << " pl " << c.pl;
    }
}

TEST_F(StereoTest, ProjectionInPlaceAndEmpty) {
    use_projection(2);
    float a[3] = {0.0f, static_cast<float>(kPi / 2), 0.0f};
    float p[3] = {0.0f, 0.0f, static_cast<float>(kPi / 4)};
    spron(a, p, a, p, 3);  // outputs are the inputs
    EXPECT_NEAR(a[0], 0.0, 1e-6);
    EXPECT_NEAR(p[0], 1.0, 1e-6);
    EXPECT_NEAR(a[1], 1.0, 1e-6);
    EXPECT_NEAR(p[1], 0.0, 1e-6);
    EXPECT_NEAR(a[2], 0.0, 1e-6);
    EXPECT_NEAR(p[2], kWulff45, 1e-6);

    float x = 5.0f, y = 6.0f;
    spron(&x, &y, &x, &y, 0);
    EXPECT_EQ(x, 5.0f);
    EXPECT_EQ(y, 6.0f);
    EXPECT_TRUE(out.empty());
}

TEST_F(StereoTest, StartUpModeLoadsSchmidtRetrograde) {
    for (int32_t mode : {5, 7}) {
        seismo::sproj = {};
        out.clear();
        int32_t iproj = 0;
        sspro(iproj, mode);
        EXPECT_EQ(iproj, 4);
        EXPECT_EQ(seismo::sproj.iproj, 4);
        EXPECT_FLOAT_EQ(seismo::schmidt.scale, 1.4142135f);
        EXPECT_FLOAT_EQ(seismo::schmidt.cap, geometry::angles.pi());
        EXPECT_EQ(seismo::wulf.cap, 0.0f);  // the projection not chosen is left alone
        EXPECT_TRUE(printed_in_order({" @ subroutine sspro", " INITIALIZING STEREOGRAPHIC PROJECTION\n",
                                      " projection number =    4\n",
                                      " projection = Schmidt, retrograde X,Y axis\n",
                                      " @ subroutine sschmidt", " INITIALIZING SCHMIDT PROJECTION\n",
                                      " Azimuthal Equal Area (Lambert,1772)\n"}))
            << out;
        EXPECT_FALSE(printed("STEREOGRAPHIC PROJECTION SET UP"));
    }
}

TEST_F(StereoTest, EvenModesShowTheScreen) {
    // Mode 4: defaults, then the screen with the default answer.
    answers("\n");
    int32_t iproj = 0;
    sspro(iproj, 4);
    EXPECT_EQ(iproj, 4);
    EXPECT_TRUE(printed_in_order({" INITIALIZING STEREOGRAPHIC PROJECTION\n", " STEREOGRAPHIC PROJECTION SET UP\n",
                                  " (azimuth,plunge) ---> (x,y) in plane\n",
                                  "           &&&&&&&&&&&&&             \n",
                                  " /*****************************/     \n",
                                  " current projection number =    4\n",
                                  "    retrograde X,Y axis ............4\n", " INITIALIZING SCHMIDT PROJECTION\n"}))
        << out;

    // Mode 2 starts from the stored type; an answer outside 1..4 is asked
    // again; Wulff gets its parameters when chosen.
    out.clear();
    answers("5\n1\n");
    iproj = 3;
    sspro(iproj, 2);
    EXPECT_EQ(iproj, 1);
    EXPECT_EQ(seismo::sproj.iproj, 1);
    EXPECT_FLOAT_EQ(seismo::wulf.cap, geometry::angles.pi());
    EXPECT_TRUE(printed(" current projection number =    4\n"));
    EXPECT_TRUE(printed(" INITIALIZING WULFF PROJECTION\n Inversion or stereographic conformal\n"));
}

TEST_F(StereoTest, BadTypesGoToTheScreen) {
    // An odd mode with a caller's type outside 1..4: error box, then the
    // screen although the mode is odd.
    answers("3\n");
    int32_t iproj = 7;
    sspro(iproj, 1);
    EXPECT_EQ(iproj, 3);
    EXPECT_TRUE(printed_in_order({" iproj =     7\n", " NO SUCH PROJECTION AVALAIBLE\n",
                                  " STEREOGRAPHIC PROJECTION SET UP\n", " current projection number =    7\n"}))
        << out;

    // Projecting before any type is stored: the box of spron, the screen,
    // then the projection with the type chosen there.
    seismo::sproj = {};
    out.clear();
    answers("2\n");
    const float az = 0.0f, pl = 0.0f;
    float x = 0.0f, y = 0.0f;
    spron(&x, &y, &az, &pl, 1);
    EXPECT_TRUE(printed_in_order({"subroutine   spron", " iproj =      0\n", " NO SUCH PROJECTION AVALAIBLE\n",
                                  " STEREOGRAPHIC PROJECTION SET UP\n"}))
        << out;
    EXPECT_EQ(seismo::sproj.iproj, 2);
    EXPECT_NEAR(x, 0.0, 1e-6);
    EXPECT_NEAR(y, 1.0, 1e-6);
}

TEST_F(StereoTest, ParameterScreensAskNothing) {
    float cap = 90.0f;
    seismo::sschmidt(cap, 2);  // keeps the caller's cap, shows the screen
    EXPECT_FLOAT_EQ(seismo::schmidt.cap, geometry::angles.pi2());
    EXPECT_TRUE(printed(" SCHMIDT PROJECTION\n Azimuthal Equal Area (Lambert,1772)\n"));
    EXPECT_FALSE(printed("INITIALIZING"));
    cap = 10.0f;
    seismo::swulf(cap, 6);  // defaults and the screen
    EXPECT_FLOAT_EQ(cap, 180.0f);
    EXPECT_TRUE(printed(" INITIALIZING WULFF PROJECTION\n Inversion or stereographic conformal\n"));
    EXPECT_TRUE(printed(" WULFF PROJECTION\n"));
}

}  // namespace
}  // namespace seismo_test
