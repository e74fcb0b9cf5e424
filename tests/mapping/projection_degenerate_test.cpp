// Degenerate parameters and points with no finite image: every projection
// returns finite coordinates (1e20 standing for an infinite one), the
// degenerate parameters take the limits of the formulas, and an IMW sheet
// without height is refused.
#include <gtest/gtest.h>

#include <cmath>

#include "geometry/angles.hpp"
#include "mapping/formulas.hpp"
#include "mapping/projection.hpp"
#include "projection_fixture.hpp"

namespace {

using geometry::rad;
using projtest::ProjectionTest;

bool finite(float v) { return std::isfinite(v); }

// Parameter sets, degenerate ones included, each tried with all 25
// projections: (central longitude, first and second latitude, central angle,
// oblique centre).
struct Params {
    float lon0, lat1, lat2, angle, clon, clat;
};
const Params kParams[] = {
    {0, 30, 60, 180, 0, 45},      // the start-up values
    {0, 45, 45, 90, 0, 90},       // equal parallels, centre at the pole
    {0, -30, 30, 0, 0, -90},      // symmetric parallels, no central angle
    {0, 0, 0, 360, 180, 0},       // latitudes 0, a full turn
    {0, 90, 90, -180, 0, 0},      // parallels at the pole, negative angle
    {-170, -90, 80, 179.99f, 90, 10},
    {20, 100, -100, 270, 0, 100},  // beyond the poles
};

TEST_F(ProjectionTest, EveryProjectionGivesFiniteCoordinatesForEveryPoint) {
    const float lons[] = {-720, -360, -180, -179.9f, -90, -0.3f, 0, 1e-30f, 45, 90, 179.99f, 180, 270, 540};
    const float lats[] = {-100, -90, -89.99999f, -60, -1e-30f, 0, 1e-30f, 0.5f, 45, 89.99999f, 90, 100};
    for (const Params& p : kParams) {
        for (int32_t iproj = 1; iproj <= 25; ++iproj) {
            use(iproj, p.lon0, p.lat1, p.lat2, p.angle, p.clon, p.clat);
            for (float lon : lons) {
                for (float lat : lats) {
                    float x, y;
                    project_deg(lon, lat, x, y);
                    ASSERT_TRUE(finite(x) && finite(y))
                        << "projection " << iproj << " parameters (" << p.lon0 << ", " << p.lat1 << ", " << p.lat2
                        << ", " << p.angle << ", " << p.clon << ", " << p.clat << ") point (" << lon << ", " << lat
                        << "): " << x << ", " << y;
                }
            }
        }
    }
}

// Points with no finite image are at 1e20 (a radius of 1e20 for the polar
// and conic maps); their neighbours stay ordinary.
TEST_F(ProjectionTest, PointsWithoutFiniteImage) {
    struct Row {
        int32_t iproj;
        float lat1, lat2, angle, lon, lat;
    };
    const Row rows[] = {
        {15, 30, 60, 180, 10, 90},    {15, 30, 60, 180, 10, -90},  // Mercator poles
        {16, 30, 60, 180, 10, 90},    {16, 30, 60, 180, 10, -90},
        {3, 30, 60, 180, 10, -90},    {3, -60, -30, 180, 10, 90},  // far pole of the cone
        {4, 30, 60, 180, 10, -90},    {4, -60, -30, 180, 10, 90},
        {3, -30, 30, 180, 10, 90},    {4, -30, 30, 180, 10, -90},  // the cylinder limit's poles
        {7, 30, 60, 180, 25, -90},                                 // antipode of the stereographic centre
        {17, 30, 60, 180, 25, 0},     {1, 30, 60, 180, 90, 0},     // gnomonic equator, TM at 90 degrees
    };
    for (const Row& r : rows) {
        use(r.iproj, 0, r.lat1, r.lat2, r.angle);
        float x, y;
        project_deg(r.lon, r.lat, x, y);
        EXPECT_TRUE(mapping::is_infinite_point(x, y)) << r.iproj << ": " << x << ", " << y;
        EXPECT_TRUE(finite(x) && finite(y)) << r.iproj;
        EXPECT_GE(std::hypot(double(x), double(y)), 0.99e20) << r.iproj;
        // A tenth of a degree away the point is ordinary.
        project_deg(r.lon + 0.1f, r.lat > 0 ? r.lat - 0.1f : r.lat + 0.1f, x, y);
        EXPECT_FALSE(mapping::is_infinite_point(x, y)) << r.iproj << ": " << x << ", " << y;
    }

    // The signs of the Mercator's infinities.
    use(15);
    float x, y;
    project_deg(0, 90, x, y);
    EXPECT_EQ(y, 1e20f);
    project_deg(0, -90, x, y);
    EXPECT_EQ(y, -1e20f);
}

// The oblique stereographic antipode and the oblique gnomonic horizon have
// no finite image. Rotated in single precision they land a few 1e-7 off the
// far pole or the horizon: given exactly, or one rounding step away, they
// still get the radius 1e20; a thousandth of a degree away they are
// ordinary points.
TEST_F(ProjectionTest, ObliqueAntipodeAndHorizonWithinRounding) {
    struct Centre {
        float lon, lat;
    };
    // Centres whose antipodes and horizons the rotation misses the most.
    const Centre centres[] = {{0, 45},        {149.009f, 7.67441f}, {128.069f, 13.0008f},  {138.747f, 0},
                              {-54.1234f, -53.8161f}, {169.665f, 59.187f}, {-179.693f, -31.1922f}, {25, -90}};
    const auto radius = [](float x, float y) { return std::hypot(double(x), double(y)); };
    for (const Centre& c : centres) {
        // Stereographic: the antipode, one rounding step off it, and a
        // thousandth of a degree off it.
        use(8, 0, 30, 60, 180, c.lon, c.lat);
        const float alon = c.lon + 180.0f;
        const float alat = -c.lat;
        float lon = rad(alon), lat = rad(alat), x, y;
        mapping::projlln(&x, &y, &lon, &lat, 1);
        EXPECT_GE(radius(x, y), 0.99e20) << "antipode of (" << c.lon << ", " << c.lat << ")";
        EXPECT_TRUE(finite(x) && finite(y));
        lat = std::nextafter(rad(alat), 0.0f);
        mapping::projlln(&x, &y, &lon, &lat, 1);
        EXPECT_GE(radius(x, y), 0.99e20) << "near the antipode of (" << c.lon << ", " << c.lat << ")";
        project_deg(alon, alat + (alat < 0 ? 0.001f : -0.001f), x, y);
        EXPECT_FALSE(mapping::is_infinite_point(x, y)) << c.lon << ", " << c.lat;
        EXPECT_NEAR(radius(x, y), 2.0 / rad(0.001f), 0.01 * 2.0 / rad(0.001f)) << c.lon << ", " << c.lat;

        // Gnomonic: the point of the centre's meridian 90 degrees away lies
        // on the horizon; a thousandth of a degree inside it, at the radius
        // cot(0.001 degree).
        if (std::fabs(c.lat) == 90.0f) continue;
        use(18, 0, 30, 60, 180, c.lon, c.lat);
        const float hlat = c.lat >= 0 ? c.lat - 90.0f : c.lat + 90.0f;
        project_deg(c.lon, hlat, x, y);
        EXPECT_GE(radius(x, y), 0.99e20) << "horizon of (" << c.lon << ", " << c.lat << ")";
        EXPECT_TRUE(finite(x) && finite(y));
        project_deg(c.lon, hlat + (c.lat >= 0 ? 0.001f : -0.001f), x, y);
        EXPECT_FALSE(mapping::is_infinite_point(x, y)) << c.lon << ", " << c.lat;
        EXPECT_NEAR(radius(x, y), 1.0 / rad(0.001f), 0.01 / rad(0.001f)) << c.lon << ", " << c.lat;
    }
}

// Degenerate parameters take the limits of the formulas.
TEST_F(ProjectionTest, DegenerateParametersTakeTheLimits) {
    const float lon = rad(40), lat = rad(35);
    float x, y, xe, ye;

    // Equal standard parallels: the tangent cone n = sin phi1.
    use(3, 0, 45, 45);
    EXPECT_NEAR(mapping::llp.p(5), std::sqrt(0.5), 1e-7);
    use(4, 0, 45, 45);
    EXPECT_NEAR(mapping::llp.p(5), std::sqrt(0.5), 1e-7);
    // A parallel at the pole: the polar stereographic limit n = 1.
    use(3, 0, 90, 90);
    EXPECT_NEAR(mapping::llp.p(5), 1.0, 1e-6);

    // Symmetric parallels: the cylinder, Mercator scaled by cos phi1.
    use(3, 0, -30, 30);
    EXPECT_EQ(mapping::llp.p(5), 0.0f);
    mapping::projlln(&x, &y, &lon, &lat, 1);
    EXPECT_NEAR(x, std::cos(rad(30)) * rad(40), 1e-6);
    EXPECT_NEAR(y, std::cos(rad(30)) * std::log(std::tan(M_PI / 4 + rad(35) / 2)), 1e-6);

    // The limits that are other projections of the menu: Albers and Bonne
    // with a first latitude of 0, the cylindrical equal-area and the
    // Sanson-Flamsteed maps; Bonne with the parallel at the pole, Werner's.
    struct Limit {
        int32_t iproj;
        float lat1;
        int32_t limit;
    };
    for (const Limit& l : {Limit{19, 0, 23}, Limit{20, 0, 22}, Limit{20, 90, 21}}) {
        use(l.iproj, 0, l.lat1);
        mapping::projlln(&x, &y, &lon, &lat, 1);
        use(l.limit);
        mapping::projlln(&xe, &ye, &lon, &lat, 1);
        EXPECT_NEAR(x, xe, 1e-6) << l.iproj;
        EXPECT_NEAR(y, ye, 1e-6) << l.iproj;
    }
}

// A sheet of the modified polyconic without height is refused: set
// silently, the second parallel is moved 4 degrees north of the first, with
// a warning.
TEST_F(ProjectionTest, FlatImwSheetIsRefused) {
    start_up();
    mapping::llp.p(3) = rad(40);
    mapping::llp.p(4) = rad(40);
    int32_t iproj = 14;
    out.clear();
    mapping::sprojll2(iproj, 1);
    EXPECT_TRUE(printed(" THE TWO SHEET PARALLELS ARE EQUAL\n ==> SECOND LATITUDE = FIRST LATITUDE + 4 DEGREES\n"))
        << out;
    EXPECT_NEAR(mapping::llp.p(4), rad(44), 1e-6);
    EXPECT_NEAR(mapping::imw.dy00, 0.069635, 2e-6);

    // A first parallel so large that 4 degrees are lost in its rounding:
    // one warning, no endless moving, and finite points from the sheet
    // constants left as they were.
    mapping::llp.p(3) = rad(1e9f);
    mapping::llp.p(4) = rad(1e9f);
    out.clear();
    mapping::sprojll2(iproj, 1);
    EXPECT_EQ(out.find("ARE EQUAL"), out.rfind("ARE EQUAL")) << out;
    float x, y;
    project_deg(5, 42, x, y);
    EXPECT_TRUE(finite(x) && finite(y));
}

// An origin with no finite image cannot be the centre of the map: offsets 0.
TEST_F(ProjectionTest, OriginWithoutFiniteImage) {
    start_up();
    float lon = 0, lat = 90;
    mapping::sllorig(lon, lat, 1);
    EXPECT_TRUE(printed(" MAP ORIGIN WITHOUT FINITE IMAGE")) << out;
    EXPECT_EQ(mapping::llo.o(1), 0.0f);
    EXPECT_EQ(mapping::llo.o(2), 0.0f);
}

}  // namespace
