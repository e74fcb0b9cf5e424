// Worked values: the published examples of the USGS projection manual
// (Snyder 1987, rescaled to the unit sphere or the unit equatorial radius)
// and the values that follow from the definitions by hand: tangent points,
// limits, symmetric points, the Mollweide table and the ellipsoid shapes.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "geometry/angles.hpp"
#include "mapping/formulas.hpp"
#include "mapping/projection.hpp"
#include "projection_fixture.hpp"

namespace {

using geometry::rad;
using projtest::ProjectionTest;

constexpr double kPi = std::numbers::pi;

// The USGS examples: Mercator, Lambert conformal conic, transverse Mercator,
// on the sphere (R = 1) and on the Clarke 1866 ellipsoid (metres over the
// equatorial radius; the manual's transverse Mercator has k0 = 0.9996).
TEST_F(ProjectionTest, PublishedExamplesOfTheUsgsManual) {
    const double a_clarke66 = 6378206.5;
    struct Row {
        int32_t iproj;
        int32_t iell;  // 0: sphere
        float lon0, lat1, lat2, olon, olat, lon, lat;
        double x, y, tol;
    };
    const Row rows[] = {
        {15, 0, 0, 30, 60, -180, 0, -75, 35, 1.8325957, 0.6528366, 1e-6},
        {3, 0, -96, 33, 45, -96, 23, -75, 35, 0.2966785, 0.2462112, 1e-6},
        {16, 5, 0, 30, 60, -180, 0, -75, 35, 11688673.7 / a_clarke66, 4139145.6 / a_clarke66, 1e-6},
        {4, 5, -96, 33, 45, -96, 23, -75, 35, 1894410.9 / a_clarke66, 1564649.5 / a_clarke66, 1e-6},
        {2, 5, -75, 30, 60, -75, 0, -73.5, 40.5, 127106.5 / 0.9996 / a_clarke66, 4484124.4 / 0.9996 / a_clarke66,
         1e-6},
    };
    for (const Row& r : rows) {
        use(r.iproj, r.lon0, r.lat1, r.lat2);
        if (r.iell != 0) {
            int32_t iell = r.iell;
            mapping::sellipsoid(iell, 1);
            int32_t iproj = r.iproj;
            mapping::sprojll2(iproj, 1);  // constants on this ellipsoid
        }
        float olon = r.olon, olat = r.olat;
        mapping::sllorig(olon, olat, 1);
        float x = 0, y = 0;
        project_deg(r.lon, r.lat, x, y);
        EXPECT_NEAR(x, r.x, r.tol) << "projection " << r.iproj;
        EXPECT_NEAR(y, r.y, r.tol) << "projection " << r.iproj;
    }
}

// Values that follow from the definitions (offsets 0).
TEST_F(ProjectionTest, SphericalValuesByHand) {
    struct Row {
        int32_t iproj;
        float lon0, lat1, lat2, angle, clon, clat, lon, lat;
        double x, y;
    };
    const double r2 = std::sqrt(0.5);
    const Row rows[] = {
        {15, 0, 30, 60, 180, 0, 45, 0, 45, 0.0, 0.8813736},
        {15, 0, 30, 60, 180, 0, 45, 0, 0, 0.0, 0.0},
        {1, 20, 30, 60, 180, 0, 45, 20, 33, 0.0, 33 * kPi / 180},          // central meridian: (0, lat)
        {1, 20, 30, 60, 180, 0, 45, 200, 0, 0.0, kPi},                       // far side of the equator
        {3, 0, 30, 60, 180, 0, 45, 0, 30, 0.0, 0.582761},
        {19, 0, 30, 60, 180, 0, 45, 0, 30, 0.0, 0.0},                        // Albers: standard parallel
        {20, 0, 50, 60, 180, 0, 45, 0, 50, 0.0, 0.0},                        // Bonne: standard parallel
        {21, 0, 30, 60, 180, 0, 45, 30, 90, 0.0, 0.0},                       // Werner: north pole
        {13, 10, 30, 60, 180, 0, 45, 40, 0, 30 * kPi / 180, 0.0},           // polyconic: equator
        {13, 10, 30, 60, 180, 0, 45, 10, 50, 0.0, 50 * kPi / 180},          // and central meridian
        {24, 0, 30, 60, 180, 0, 45, 180, 0, 2.0, 0.0},
        {24, 0, 30, 60, 180, 0, 45, 0, 90, 0.0, 1.0},
        {24, 0, 30, 60, 180, 0, 45, 90, 45, 0.805928, 0.592013},
        {25, 0, 30, 60, 180, 0, 45, 90, 0, 0.5, 0.0},
        {25, 0, 30, 60, 180, 0, 45, 180, 0, 1.0, 0.0},
        {25, 0, 30, 60, 180, 0, 45, 40, 90, 0.0, 1.0},
        {25, 0, 30, 60, 180, 0, 45, 40, -90, 0.0, -1.0},
        {25, 0, 30, 60, 180, 0, 45, 120, 50, 0.612279, 0.338942},
        {25, 10, 30, 60, 180, 0, 45, 10.3, 40, 0.0, 0.2344355},  // within 0.5 degree: on the meridian (tan(asin(2 lat/pi)/2))
        {5, 0, 30, 60, 180, 0, 45, 90, 0, r2, 0.0},                          // equator at sin(pi/4)
        {5, 0, 30, 60, 180, 0, 45, 0, -90, 0.0, -1.0},                       // south pole on the unit circle
        {5, 0, 30, 60, 90, 0, 45, 180, -40, 0.0, r2},                        // capped at the equator
        {7, 0, 30, 60, 180, 0, 45, -90, 0, -1.0, 0.0},
        {7, 0, 30, 60, 90, 0, 45, 0, -60, 0.0, -1.0},                        // capped at 90 degrees
        {9, 0, 30, 60, 180, 0, 45, 45, 0, r2, -r2},
        {9, 0, 30, 60, 180, 0, 45, 0, -30, 0.0, -0.8660254},                // far side comes back inside
        {9, 0, 30, 60, 100, 0, 45, 0, -30, 0.0, -0.9848078},                // capped at 100 degrees
        {17, 0, 30, 60, 180, 0, 45, 0, 45, 0.0, -1.0},
        {17, 0, 30, 60, 180, 0, 45, 0, -45, 0.0, 1.0},                       // south: opposite side
        {11, 0, 30, 60, 90, 0, 45, 90, 45, 1.0, 0.0},                        // horizon on the unit circle
        {11, 0, 30, 60, 90, 0, 45, 0, 90, 0.0, 0.0},
        {12, 0, 30, 60, 90, 30, -20, 30, -20, 0.0, 0.0},                     // oblique centre
        {10, 0, 30, 60, 180, 0, 45, 0, 45, 0.0, 0.0},
        {10, 0, 30, 60, 180, 0, 45, 77, 90, 0.0, r2},                        // north pole
        {6, 0, 30, 60, 180, -60, 35, -60, 35, 0.0, 0.0},
        {8, 0, 30, 60, 180, 130, -75, 130, -75, 0.0, 0.0},
        {18, 0, 30, 60, 180, 45, 10, 45, 10, 0.0, 0.0},
        {6, 0, 30, 60, 180, 0, 90, 90, 0, r2, 0.0},                          // centre at the pole: polar map
    };
    for (const Row& r : rows) {
        use(r.iproj, r.lon0, r.lat1, r.lat2, r.angle, r.clon, r.clat);
        float x = 0, y = 0;
        project_deg(r.lon, r.lat, x, y);
        EXPECT_NEAR(x, r.x, 2e-6) << "projection " << r.iproj << " at (" << r.lon << ", " << r.lat << ")";
        EXPECT_NEAR(y, r.y, 2e-6) << "projection " << r.iproj << " at (" << r.lon << ", " << r.lat << ")";
    }
}

TEST_F(ProjectionTest, DerivedConstantsOfTheConics) {
    use(3);
    EXPECT_NEAR(mapping::llp.p(5), 0.715567, 1e-6);
    EXPECT_NEAR(mapping::llp.p(6), 1.793026, 1e-6);
    use(4);
    EXPECT_NEAR(mapping::llp.p(5), 0.715671, 1e-6);
    EXPECT_NEAR(mapping::llp.p(6), 1.790074, 1e-6);
    float x = 0, y = 0;
    project_deg(0, 30, x, y);
    EXPECT_NEAR(x, 0.0, 1e-7);
    EXPECT_NEAR(y, 0.578971, 1e-6);
    use(19, 0, 30);
    EXPECT_FLOAT_EQ(mapping::llp.p(5), 0.5f);
    EXPECT_NEAR(mapping::llp.p(7), 1.25, 1e-7);
    use(12, 0, 30, 60, 90);
    EXPECT_NEAR(mapping::llp.p(5), std::sqrt(0.5), 1e-7);
    EXPECT_NEAR(mapping::llp.p(6), std::sqrt(0.5), 1e-7);
}

// The perspective seen under 180 degrees collapses onto its centre.
TEST_F(ProjectionTest, PerspectiveUnder180DegreesCollapsesOntoTheCentre) {
    for (int32_t iproj : {11, 12}) {
        use(iproj, 0, 30, 60, 180);
        for (float lat : {90.0f, 45.0f, 0.0f, -60.0f}) {
            float x = 1, y = 1;
            project_deg(30, lat, x, y);
            EXPECT_NEAR(x, 0.0, 1e-6) << iproj << " " << lat;
            EXPECT_NEAR(y, 0.0, 1e-6) << iproj << " " << lat;
        }
    }
}

TEST_F(ProjectionTest, EllipsoidalValuesOnGrs80) {
    struct Row {
        int32_t iproj;
        float lon, lat;
        double x, y;
    };
    const Row rows[] = {
        {2, 0, 45, 0.0, 0.781568},   // central meridian: the meridian distance
        {2, 3, 0, NAN, 0.0},         // equator: y = 0 (x is checked against PROJ)
        {16, 0, 45, 0.0, 0.876635},
        {16, 0.5f, 0, 0.5 * kPi / 180, 0.0},
    };
    for (const Row& r : rows) {
        use(r.iproj);
        float x = 0, y = 0;
        project_deg(r.lon, r.lat, x, y);
        if (!std::isnan(r.x)) {
            EXPECT_NEAR(x, r.x, 2e-6) << r.iproj;
        }
        EXPECT_NEAR(y, r.y, 2e-6) << r.iproj;
    }
    // On the central meridian the transverse Mercator's ordinate is the
    // meridian distance of lat2disel, to a unit of its last place.
    use(2);
    for (float lat_deg = -89.5f; lat_deg < 90.0f; lat_deg += 7.25f) {
        const float lat = rad(lat_deg);
        float dist = 0, x = 1, y = 0;
        mapping::lat2disel(&dist, &lat, 1);
        project_deg(0, lat_deg, x, y);
        EXPECT_EQ(x, 0.0f) << lat_deg;
        EXPECT_NEAR(y, dist, 1.2e-7) << lat_deg;
    }
}

TEST_F(ProjectionTest, EllipsoidRecordAndMeridianDistance) {
    start_up();
    const mapping::ellipsoid& e = mapping::ellip;
    EXPECT_EQ(e.e(1), 6378137.0f);
    EXPECT_EQ(e.e(2), 6356752.5f);
    EXPECT_NEAR(e.e(4), 0.006694, 1e-6);
    EXPECT_NEAR(e.e(3), 0.08182, 1e-5);
    EXPECT_NEAR(e.e(7), 0.006739, 1e-6);
    EXPECT_NEAR(e.e(8), 0.998324, 1e-6);
    const float lat[4] = {rad(90), rad(45), rad(-45), 0};
    float dist[4];
    mapping::lat2disel(dist, lat, 4);
    EXPECT_NEAR(dist[0], 1.568164, 2e-6);
    EXPECT_NEAR(dist[1], 0.781568, 2e-6);
    EXPECT_NEAR(dist[2], -0.781568, 2e-6);
    EXPECT_EQ(dist[3], 0.0f);
}

// The table is the rounded solution of 2 theta + sin 2 theta = pi sin lat,
// with the two entries the maps have always used.
TEST_F(ProjectionTest, MollweideTable) {
    for (int k = 0; k <= 89; ++k) {
        const double phi = k * kPi / 180;
        double t = phi;
        for (int it = 0; it < 60; ++it) t -= (2 * t + std::sin(2 * t) - kPi * std::sin(phi)) / (2 + 2 * std::cos(2 * t));
        double expected = std::round(t * 1800 / kPi) / 10;
        if (k == 44) expected = 35.5;
        if (k == 72) expected = 61.6;
        EXPECT_NEAR(mapping::rmolle[k], expected, 1e-5) << "entry " << k;
    }
    EXPECT_EQ(mapping::rmolle[90], 90.0f);
    EXPECT_EQ(mapping::rmolle[91], 90.0f);

    // 44.5 degrees interpolates halfway between 35.5 and 36.3.
    use(24);
    float x = 0, y = 0;
    project_deg(0, 44.5f, x, y);
    EXPECT_NEAR(y, std::sin(35.9 * kPi / 180), 2e-6);
    // Beyond the pole theta stays 90 degrees.
    project_deg(0, 95.0f, x, y);
    EXPECT_NEAR(y, 1.0, 1e-6);
}

// The modified polyconic: the sheet 40 to 44 degrees north, central meridian
// 0, true-scale meridian 2 degrees east.
TEST_F(ProjectionTest, ModifiedPolyconicSheet) {
    use(14, 0, 40, 44);
    EXPECT_NEAR(mapping::llp.p(2), rad(2), 1e-7);
    EXPECT_NEAR(mapping::imw.dy00, 0.069635, 2e-6);
    struct Row {
        float lon, lat;
        double x, y;
    };
    const Row rows[] = {
        {0, 40, 0.0, 0.0}, {0, 44, 0.0, 0.069635}, {2, 40, 0.026775, 0.000300}, {2, 44, 0.025148, 0.069940},
    };
    for (const Row& r : rows) {
        float x = 0, y = 0;
        project_deg(r.lon, r.lat, x, y);
        EXPECT_NEAR(x, r.x, 2e-6) << r.lon << " " << r.lat;
        EXPECT_NEAR(y, r.y, 2e-6) << r.lon << " " << r.lat;
    }
    // The true-scale meridian keeps its length between the sheet parallels.
    float x1, y1, x2, y2;
    project_deg(2, 40, x1, y1);
    project_deg(2, 44, x2, y2);
    EXPECT_NEAR(std::hypot(x2 - x1, y2 - y1), 0.069659, 2e-6);
    // Meridians symmetric about the central one.
    float xe, ye, xw, yw;
    project_deg(3, 42, xe, ye);
    project_deg(-3, 42, xw, yw);
    EXPECT_NEAR(xe, -xw, 1e-6);
    EXPECT_NEAR(ye, yw, 1e-6);
    EXPECT_GT(xe, 0.0f);

    // The sheet given the other way round: the ordinate still grows from the
    // first sheet parallel to the second.
    use(14, 0, 44, 40);
    project_deg(0, 44, x1, y1);
    project_deg(0, 40, x2, y2);
    EXPECT_NEAR(y1, 0.0, 1e-6);
    EXPECT_NEAR(y2, 0.069644, 2e-6);
}

// A sheet parallel on the equator is the straight line through (dlon, 0) of
// its own frame: the equator lies at ordinate 0 on a sheet that starts there
// and at dy00 on one that ends there, whichever end the sheet is given from.
TEST_F(ProjectionTest, ModifiedPolyconicEquatorAsSheetParallel) {
    struct Row {
        float lat1, lat2;
        bool equator_first;
    };
    const Row sheets[] = {{0, 4, true}, {0, -4, true}, {-4, 0, false}, {4, 0, false}};
    for (const Row& sh : sheets) {
        use(14, 99, sh.lat1, sh.lat2);
        const double y_equator = sh.equator_first ? 0.0 : mapping::imw.dy00;
        EXPECT_GT(std::fabs(mapping::imw.dy00), 0.069f);
        for (float lon : {96.0f, 99.0f, 100.5f, 102.0f}) {
            float x = 0, y = 0;
            project_deg(lon, 0, x, y);
            EXPECT_NEAR(x, rad(lon) - rad(99), 2e-7) << "sheet " << sh.lat1 << " to " << sh.lat2 << " at " << lon;
            EXPECT_NEAR(y, y_equator, 2e-7) << "sheet " << sh.lat1 << " to " << sh.lat2 << " at " << lon;
        }
    }
}

}  // namespace
