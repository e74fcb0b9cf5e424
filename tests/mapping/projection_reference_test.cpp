// The 25 projections against PROJ: tests/data/mapping/proj_reference.txt,
// made by make_proj_reference.py beside it with PROJ's `proj` tool at the
// scales of this program. Single precision allows about 1e-6 of the
// coordinates; the Mollweide table rounds the auxiliary angle to 0.1 degree.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "mapping/projection.hpp"
#include "projection_fixture.hpp"

namespace {

using projtest::ProjectionTest;

struct Reference {
    int32_t iproj;
    float lon0, lat1, lat2, angle, clon, clat, lon, lat;
    double x, y;
};

std::vector<Reference> load_reference() {
    std::ifstream in(std::string(KOV_TEST_DATA) + "/mapping/proj_reference.txt");
    std::vector<Reference> rows;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream s(line);
        Reference r{};
        s >> r.iproj >> r.lon0 >> r.lat1 >> r.lat2 >> r.angle >> r.clon >> r.clat >> r.lon >> r.lat >> r.x >> r.y;
        rows.push_back(r);
    }
    return rows;
}

TEST_F(ProjectionTest, AgreesWithProjOnEveryProjectionButTheModifiedPolyconic) {
    const std::vector<Reference> rows = load_reference();
    ASSERT_GT(rows.size(), 150u);
    bool seen[26] = {};
    for (const Reference& r : rows) {
        use(r.iproj, r.lon0, r.lat1, r.lat2, r.angle, r.clon, r.clat);
        float x = 0.0f, y = 0.0f;
        project_deg(r.lon, r.lat, x, y);
        double tol_abs = 2.0e-6;
        double tol_rel = 2.0e-6;
        if (r.iproj == 24) {
            tol_abs = 1.5e-3;  // the table of the auxiliary angle
            tol_rel = 0.0;
        }
        EXPECT_NEAR(x, r.x, tol_abs + tol_rel * std::fabs(r.x))
            << "projection " << r.iproj << " at (" << r.lon << ", " << r.lat << ")";
        EXPECT_NEAR(y, r.y, tol_abs + tol_rel * std::fabs(r.y))
            << "projection " << r.iproj << " at (" << r.lon << ", " << r.lat << ")";
        seen[r.iproj] = true;
    }
    for (int32_t k = 1; k <= 25; ++k)
        if (k != 14) {
            EXPECT_TRUE(seen[k]) << "no reference for projection " << k;
        }
}

// The modified polyconic against tests/data/mapping/imw_reference.txt, the
// sheet construction computed in 40 digits by make_imw_reference.py beside
// it: sheets north and south of the equator, across it and at the pole, with
// points on the equator and within a hundred-thousandth of a degree of it.
TEST_F(ProjectionTest, ModifiedPolyconicAgreesWithTheConstructionInHighPrecision) {
    std::ifstream in(std::string(KOV_TEST_DATA) + "/mapping/imw_reference.txt");
    std::string line;
    int32_t rows = 0;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream s(line);
        float lon0, lat1, lat2, lon, lat;
        double xr, yr;
        s >> lon0 >> lat1 >> lat2 >> lon >> lat >> xr >> yr;
        use(14, lon0, lat1, lat2);
        float x = 0.0f, y = 0.0f;
        project_deg(lon, lat, x, y);
        // The coordinates come from longitudes and meridian distances of up
        // to 1.7, whose single-precision spacing is 1.2e-7.
        EXPECT_NEAR(x, xr, 5.0e-7) << "sheet " << lat1 << " to " << lat2 << " at (" << lon << ", " << lat << ")";
        EXPECT_NEAR(y, yr, 5.0e-7) << "sheet " << lat1 << " to " << lat2 << " at (" << lon << ", " << lat << ")";
        ++rows;
    }
    EXPECT_GT(rows, 30);
}

}  // namespace
