// The dispatcher: in-place projection, the origin at (0, 0), the oblique
// rotation, and the recovery from a projection number that was never set.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "geometry/angles.hpp"
#include "mapping/projection.hpp"
#include "projection_fixture.hpp"

namespace {

using geometry::rad;
using projtest::ProjectionTest;

constexpr int kPoints = 12;
const float kLon[kPoints] = {-3.0f, -2.0f, -1.2f, -0.5f, 0.0f, 0.1f, 0.4f, 0.9f, 1.3f, 2.0f, 2.9f, 0.25f};
const float kLat[kPoints] = {-1.2f, 0.3f, 1.0f, -0.2f, 0.0f, 0.7f, 0.75f, 0.1f, -0.6f, 1.4f, 0.5f, 0.72f};


class DispatchTest : public ProjectionTest {
protected:
    void use_busy(int32_t iproj) { use(iproj, 5.0f, 40.0f, 44.0f, 150.0f, 10.0f, 35.0f); }
};

TEST_F(DispatchTest, InPlaceEqualsSeparateArraysAndInputsStayUnchanged) {
    for (int32_t iproj = 1; iproj <= 25; ++iproj) {
        use_busy(iproj);
        float x[kPoints], y[kPoints];
        float lon[kPoints], lat[kPoints];
        std::memcpy(lon, kLon, sizeof lon);
        std::memcpy(lat, kLat, sizeof lat);
        mapping::projlln(x, y, lon, lat, kPoints);
        EXPECT_EQ(std::memcmp(lon, kLon, sizeof lon), 0) << iproj;
        EXPECT_EQ(std::memcmp(lat, kLat, sizeof lat), 0) << iproj;
        mapping::projlln(lon, lat, lon, lat, kPoints);
        for (int i = 0; i < kPoints; ++i) {
            EXPECT_EQ(lon[i], x[i]) << "projection " << iproj << " point " << i;
            EXPECT_EQ(lat[i], y[i]) << "projection " << iproj << " point " << i;
        }
        // One point at a time gives the same as the whole array.
        for (int i = 0; i < kPoints; ++i) {
            float xi, yi;
            mapping::projlln(&xi, &yi, &kLon[i], &kLat[i], 1);
            EXPECT_EQ(xi, x[i]) << iproj;
            EXPECT_EQ(yi, y[i]) << iproj;
        }
    }
    EXPECT_EQ(out, "");  // nothing reported
}

TEST_F(DispatchTest, TheOriginProjectsToZeroInEveryProjection) {
    for (int32_t iproj = 1; iproj <= 25; ++iproj) {
        use_busy(iproj);
        float olon = 12.0f, olat = 38.0f;
        mapping::sllorig(olon, olat, 1);
        EXPECT_NEAR(mapping::llo.o(3), rad(12.0f), 1e-7);
        float x = 1, y = 1;
        project_deg(12.0f, 38.0f, x, y);
        EXPECT_EQ(x, 0.0f) << iproj;
        EXPECT_EQ(y, 0.0f) << iproj;
    }
}

// The oblique centre maps to (0, 0) before the offsets, and a centre at the
// north pole gives the polar maps.
TEST_F(DispatchTest, ObliqueCentreAndPolarCentre) {
    const int32_t oblique[] = {6, 8, 10, 12, 18};
    const int32_t polar[] = {5, 7, 9, 11, 17};
    for (int k = 0; k < 5; ++k) {
        // The residue of the rotation of the centre is a few 1e-8, scaled
        // by up to 3.7 in the perspective.
        use(oblique[k], 0, 30, 60, 120, -71.5f, -33.4f);
        float x = 1, y = 1;
        project_deg(-71.5f, -33.4f, x, y);
        EXPECT_NEAR(x, 0.0f, 5e-7) << oblique[k];
        EXPECT_NEAR(y, 0.0f, 5e-7) << oblique[k];

        // The polar orthographic caps its points at the central angle, the
        // oblique one does not: compare them with no cap.
        const float angle = oblique[k] == 10 ? 180.0f : 120.0f;
        float xo[kPoints], yo[kPoints], xp[kPoints], yp[kPoints];
        use(oblique[k], 0, 30, 60, angle, 0, 90);
        mapping::projlln(xo, yo, kLon, kLat, kPoints);
        use(polar[k], 0, 30, 60, angle, 0, 90);
        mapping::projlln(xp, yp, kLon, kLat, kPoints);
        for (int i = 0; i < kPoints; ++i) {
            // Gnomonic: the equator seen from a rotated pole is a few 1e-8
            // off the equator, at a radius of some 1e7 instead of 1e20.
            if (oblique[k] == 18 && kLat[i] <= 0.0f) continue;
            EXPECT_NEAR(xo[i], xp[i], 2e-6 * (1 + std::fabs(xp[i]))) << oblique[k] << " " << i;
            EXPECT_NEAR(yo[i], yp[i], 2e-6 * (1 + std::fabs(yp[i]))) << oblique[k] << " " << i;
        }
    }
}

TEST_F(DispatchTest, NoPointsChangeNothing) {
    start_up();
    float x = 7, y = 8;
    const float lon = 1, lat = 1;
    mapping::projlln(&x, &y, &lon, &lat, 0);
    EXPECT_EQ(x, 7.0f);
    EXPECT_EQ(y, 8.0f);
    EXPECT_EQ(out, "");
}

// Before the projection menu was ever initialised: the error box, the
// initialisation with its menus (each left at once), then the points are
// projected with the spherical Mercator.
TEST_F(DispatchTest, ProjectionNeverSetIsReportedAndTheMenuRuns) {
    answers("99\n99\n99\n99\n99\n99\n99\n99\n99\n99\n");
    float x = 0, y = 0;
    project_deg(0.0f, 45.0f, x, y);
    EXPECT_TRUE(printed(" iproj =     0\n NO SUCH PROJECTION AVALAIBLE\n ==> RESET PROJECTION\n")) << out;
    EXPECT_TRUE(printed(" INITIALIZING MAP PROJECTION"));
    EXPECT_TRUE(printed(" MERCATOR SPHERICAL EARTH"));
    EXPECT_EQ(mapping::proj.iproj, 15);
    EXPECT_EQ(x, 0.0f);
    EXPECT_EQ(y, 0.0f);  // the default origin is this very point
}

}  // namespace
