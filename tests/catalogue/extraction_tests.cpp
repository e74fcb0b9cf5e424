// Extraction tests and quality numbers against independently computed tables
// (tests/catalogue/reference.py) and hand-worked cases.
#include <cmath>
#include <map>
#include <sstream>

#include "catalogue/extraction.hpp"
#include "catalogue/polygon.hpp"
#include "catalogue/quality.hpp"
#include "catalogue_fixture.hpp"
#include "console/text.hpp"

using catalogue::gcmt;
using catalogue::seistest;

namespace {

std::vector<std::string> split(const std::string& s, char sep) {
    std::vector<std::string> v;
    std::string item;
    std::istringstream in(s);
    while (std::getline(in, item, sep)) v.push_back(item);
    return v;
}

float to_f(const std::string& s) { return std::stof(s); }

// Applies one settings line of the scenario table to seistest2.
void apply_settings(const std::string& settings) {
    std::istringstream in(settings);
    std::string kv;
    while (in >> kv) {
        const auto eq = kv.find('=');
        const std::string key = kv.substr(0, eq), val = kv.substr(eq + 1);
        const auto parts = split(val, ',');
        if (key == "testgen") seistest.testgen = val == "1";
        else if (key == "lat") {
            seistest.testlat = true;
            seistest.latmin = to_f(parts[0]);
            seistest.latmax = to_f(parts[1]);
        } else if (key == "lon") {
            seistest.testlon = true;
            seistest.lonmin = to_f(parts[0]);
            seistest.lonmax = to_f(parts[1]);
        } else if (key == "dep") {
            seistest.testdep = true;
            seistest.depmin = to_f(parts[0]);
            seistest.depmax = to_f(parts[1]);
        } else if (key == "gc") seistest.polygc = val == "1";
        else if (key == "both") seistest.rakeboth = val == "1";
        else if (key == "froh") {
            seistest.testfroh = true;
            seistest.fclvdmax = to_f(parts[0]);
            seistest.erelmax = to_f(parts[1]);
            seistest.nfreemin = std::stoi(parts[2]);
        } else if (key == "rake") {
            const auto iv = split(val, ';');
            for (int k = 1; k <= 3; ++k) {
                const std::string& t = iv[static_cast<std::size_t>(k - 1)];
                seistest.testrake(k) = t != "-";
                if (t == "-") continue;
                const auto mm = split(t, ',');
                seistest.rakeint(1, k) = to_f(mm[0]);
                seistest.rakeint(2, k) = to_f(mm[1]);
            }
        } else if (key == "poly") {
            const auto vs = split(val, ';');
            seistest.testpoly = true;
            seistest.nvrtx = static_cast<int32_t>(vs.size());
            for (std::size_t k = 0; k < vs.size(); ++k) {
                const auto ll = split(vs[k], ',');
                seistest.vrtxlong(static_cast<int32_t>(k + 1)) = to_f(ll[0]);
                seistest.vrtxlat(static_cast<int32_t>(k + 1)) = to_f(ll[1]);
            }
        }
    }
}

}  // namespace

TEST_F(CatalogueTest, QualityNumbersMatchReferenceTable) {
    std::istringstream in(file_text(data_path("expected_quality.txt")));
    std::string line, loaded;
    int rows = 0;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream f(line);
        std::string file;
        int32_t i = 0, nfree = 0;
        float fclvd = 0, erelm = 0;
        f >> file >> i >> fclvd >> erelm >> nfree;
        if (file != loaded) {
            ASSERT_TRUE(read_file(data_path(file), file.ends_with(".dek")));
            loaded = file;
        }
        SCOPED_TRACE(file + " event " + std::to_string(i));
        ASSERT_LE(i, gcmt.nevents);
        EXPECT_NEAR(gcmt.fclvd(i), fclvd, 2e-7f * std::max(1.0f, std::fabs(fclvd)));
        EXPECT_NEAR(gcmt.erelm(i), erelm, 2e-7f * std::max(1.0f, std::fabs(erelm)));
        EXPECT_EQ(gcmt.nmfree(i), nfree);
        ++rows;
    }
    EXPECT_EQ(rows, 106 + 66 + 9);
}

TEST_F(CatalogueTest, ExtractionScenariosMatchReferenceTable) {
    std::istringstream in(file_text(data_path("expected_extraction.txt")));
    std::string line;
    int rows = 0;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        const auto bar = line.find('|');
        std::istringstream f(line.substr(0, bar));
        std::string name, file, label;
        int32_t kept = 0;
        float ex[6];
        f >> name >> file >> kept >> label;
        for (float& x : ex) f >> x;
        SCOPED_TRACE(name + " on " + file);

        catalogue::setseistest6(5);
        apply_settings(line.substr(bar + 1));
        if (seistest.testpoly) {
            int32_t ierr = -1;
            catalogue::spolygontst(ierr);
            ASSERT_EQ(ierr, 0);
        }
        ASSERT_TRUE(read_file(data_path(file), file.ends_with(".dek")));
        EXPECT_EQ(gcmt.nevents, kept);
        if (kept > 0) {
            EXPECT_EQ(std::string(console::trimmed(gcmt.cmtlabel(1).view())), label);
        }
        float mn[3] = {10000, 10000, 10000}, mx[3] = {-10000, -10000, -10000};
        for (int32_t s = 1; s <= gcmt.nevents; ++s) {
            const float v[3] = {gcmt.rlat(s), gcmt.rlong(s), gcmt.depth(s)};
            for (int k = 0; k < 3; ++k) {
                mn[k] = std::min(mn[k], v[k]);
                mx[k] = std::max(mx[k], v[k]);
            }
        }
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(mn[k], ex[2 * k]) << k;
            EXPECT_EQ(mx[k], ex[2 * k + 1]) << k;
        }
        // Every retained event has its quality numbers.
        for (int32_t s = 1; s <= gcmt.nevents; ++s) ASSERT_GE(gcmt.nmfree(s), 0);
        ++rows;
    }
    EXPECT_EQ(rows, 32);
}

// Worked cases of the quality numbers.
TEST_F(CatalogueTest, QualityNumbersWorkedCases) {
    auto tensor = [](int32_t i, std::array<float, 3> eig, std::array<float, 6> m, std::array<float, 6> e) {
        for (int k = 1; k <= 3; ++k) gcmt.tmval(i, k) = eig[static_cast<std::size_t>(k - 1)];
        for (int k = 1; k <= 6; ++k) {
            gcmt.tmomt(k, i) = m[static_cast<std::size_t>(k - 1)];
            gcmt.tmomte(k, i) = e[static_cast<std::size_t>(k - 1)];
        }
    };
    // (T, N, P) = (1, 0.1, -1.1): fclvd = -0.1/1.1.
    tensor(1, {1.0f, 0.1f, -1.1f}, {1, 1, 1, 0, 0, 0}, {0.2f, 0.2f, 0.2f, 0.1f, 0.1f, 0.1f});
    catalogue::quality_numbers(1);
    EXPECT_NEAR(gcmt.fclvd(1), -0.0909090936f, 1e-8f);
    // D2 = 0.12 + 0.06, M2 = 3: erelm = sqrt(0.06).
    EXPECT_NEAR(gcmt.erelm(1), 0.244948974f, 1e-7f);
    EXPECT_EQ(gcmt.nmfree(1), 6);
    EXPECT_TRUE(out.empty());

    // A pure double couple has no CLVD part; errors of 0.001 count as free, 0.0009 not.
    tensor(2, {2.0f, 0.0f, -2.0f}, {1, -1, 0, 0.5f, 0, 0}, {0.001f, 0.0009f, 0.0f, 0.001f, 0.002f, 0.0f});
    catalogue::quality_numbers(2);
    EXPECT_EQ(gcmt.fclvd(2), 0.0f);
    EXPECT_EQ(gcmt.nmfree(2), 3);

    // Zero eigenvalues and a zero tensor: both boxes, fclvd box first; 10 stored.
    out.clear();
    tensor(3, {0, 0, 0}, {0, 0, 0, 0, 0, 0}, {0.1f, 0, 0, 0, 0, 0});
    catalogue::quality_numbers(3);
    EXPECT_EQ(gcmt.fclvd(3), 10.0f);
    EXPECT_EQ(gcmt.erelm(3), 10.0f);
    const auto p1 = out.find(" Max(|mT|,|mP|) =        0.000");
    const auto p2 = out.find(" setting fclvd  =       10.000");
    const auto p3 = out.find(" ||M0||**2  =        0.000");
    const auto p4 = out.find(" ||DM0||**2 =        0.010");
    const auto p5 = out.find(" Setting ||DM0||/||M0|| =       10.000");
    ASSERT_NE(p1, std::string::npos) << out;
    EXPECT_LT(p1, p2);
    EXPECT_LT(p2, p3);
    EXPECT_LT(p3, p4);
    EXPECT_LT(p4, p5);
    EXPECT_NE(p5, std::string::npos);
    EXPECT_EQ(gcmt.nmfree(3), 1);
}

// Bounds, rake intervals and switches on hand-made events.
TEST_F(CatalogueTest, PositionAndRakeTestsOnHandMadeEvents) {
    auto event = [](float lat, float lon, float dep, float r1, float r2) {
        gcmt.rlat(1) = lat;
        gcmt.rlong(1) = lon;
        gcmt.depth(1) = dep;
        gcmt.rakd0(1, 1) = r1;
        gcmt.rakd0(1, 2) = r2;
        return catalogue::passes_position_tests(1);
    };
    seistest.testgen = true;
    seistest.testlat = seistest.testlon = seistest.testdep = true;
    seistest.latmin = 10, seistest.latmax = 20;
    seistest.lonmin = 170, seistest.lonmax = 190;
    seistest.depmin = 0, seistest.depmax = 50;
    EXPECT_TRUE(event(10, 175, 50, 0, 0));    // on the bounds
    EXPECT_TRUE(event(20, 170, 0, 0, 0));
    EXPECT_FALSE(event(9.99f, 175, 10, 0, 0));
    EXPECT_FALSE(event(15, -175, 10, 0, 0));  // longitudes are not reduced
    EXPECT_FALSE(event(15, 175, 50.01f, 0, 0));
    seistest.testlat = seistest.testlon = seistest.testdep = false;

    // Intervals 1 [-180, -90] and 3 [90, 180].
    seistest.testrake(1) = true;
    seistest.testrake(3) = true;
    seistest.rakeint(1, 1) = -180, seistest.rakeint(2, 1) = -90;
    seistest.rakeint(1, 3) = 90, seistest.rakeint(2, 3) = 180;
    EXPECT_TRUE(event(0, 0, 0, -100, 80));
    EXPECT_TRUE(event(0, 0, 0, -100, 95));
    EXPECT_TRUE(event(0, 0, 0, 80, -90));  // interval end
    EXPECT_FALSE(event(0, 0, 0, 80, -89));
    seistest.rakeboth = true;
    EXPECT_FALSE(event(0, 0, 0, -100, 80));
    EXPECT_TRUE(event(0, 0, 0, -100, 95));
    // Interval 3 alone makes no test.
    seistest.testrake(1) = false;
    EXPECT_TRUE(event(0, 0, 0, 0, 0));
    // An interval whose minimum exceeds its maximum holds nothing.
    seistest.testrake(1) = true;
    seistest.testrake(3) = false;
    seistest.rakeint(1, 1) = 10, seistest.rakeint(2, 1) = -10;
    seistest.rakeboth = false;
    EXPECT_FALSE(event(0, 0, 0, 0, 0));
    // The general switch off: nothing is tested.
    seistest.testgen = false;
    EXPECT_TRUE(event(0, 0, 0, 0, 0));
}

// The default triangle runs clockwise: no event inside with straight sides;
// with great circles only the antipodal triangle.
TEST_F(CatalogueTest, DefaultTriangleIsClockwise) {
    ASSERT_EQ(seistest.nvrtx, 3);
    ASSERT_TRUE(seistest.polygc);
    EXPECT_TRUE(catalogue::inside_polygon(-157.0f, -22.0f));
    EXPECT_FALSE(catalogue::inside_polygon(20.0f, 20.0f));
    EXPECT_FALSE(catalogue::inside_polygon(-170.0f, 30.0f));
    seistest.polygc = false;
    int32_t ierr = -1;
    catalogue::spolygontst(ierr);
    EXPECT_EQ(ierr, 0);
    for (float lon = -180; lon <= 180; lon += 15)
        for (float lat = -90; lat <= 90; lat += 15) EXPECT_FALSE(catalogue::inside_polygon(lon, lat)) << lon << " " << lat;

    // Counter-clockwise: the triangle itself, vertices included.
    std::swap(seistest.vrtxlong(2), seistest.vrtxlong(3));
    std::swap(seistest.vrtxlat(2), seistest.vrtxlat(3));
    catalogue::spolygontst(ierr);
    EXPECT_TRUE(catalogue::inside_polygon(10, 10));
    EXPECT_TRUE(catalogue::inside_polygon(0, 60));
    EXPECT_TRUE(catalogue::inside_polygon(30, 30));  // on the hypotenuse
    EXPECT_FALSE(catalogue::inside_polygon(31, 31));
    EXPECT_FALSE(catalogue::inside_polygon(-1, 10));
    seistest.polygc = true;
    catalogue::spolygontst(ierr);
    EXPECT_TRUE(catalogue::inside_polygon(10, 10));
    EXPECT_FALSE(catalogue::inside_polygon(-157, -22));
}

// A square of great-circle sides 0.01 degree long (about 1.1 km) at 10 N,
// counter-clockwise: events 22 m inside each side are kept, events 22 m
// outside are not (the sides checked in Python, in double).
TEST_F(CatalogueTest, ShortGreatCircleSidesSelectToTheMetre) {
    seistest.polygc = true;
    seistest.nvrtx = 4;
    const float lon[4] = {100.0f, 100.01f, 100.01f, 100.0f}, lat[4] = {10.0f, 10.0f, 10.01f, 10.01f};
    for (int32_t k = 1; k <= 4; ++k) {
        seistest.vrtxlong(k) = lon[k - 1];
        seistest.vrtxlat(k) = lat[k - 1];
    }
    int32_t ierr = -1;
    catalogue::spolygontst(ierr);
    ASSERT_EQ(ierr, 0);
    const float d = 0.0002f;  // 22 m
    struct Event {
        float lon, lat;
        bool inside;
    };
    const Event events[] = {
        {100.005f, 10.0f + d, true},  {100.005f, 10.0f - d, false},  // south side
        {100.01f - d, 10.005f, true}, {100.01f + d, 10.005f, false}, // east side
        {100.005f, 10.01f - d, true}, {100.005f, 10.01f + d, false}, // north side
        {100.0f + d, 10.005f, true},  {100.0f - d, 10.005f, false},  // west side
    };
    for (const Event& e : events) EXPECT_EQ(catalogue::inside_polygon(e.lon, e.lat), e.inside) << e.lon << " " << e.lat;
}

// The event step on hand-made events: the quality limits are inclusive, the
// quality numbers are computed only for events that passed the position and
// rake tests, and a coordinate that is not a number passes the bounds and the
// polygon but becomes no extreme, while a rake that is not a number lies in
// no interval.
TEST_F(CatalogueTest, EventStepLimitsAndNotANumber) {
    auto place = [](float lat, float lon, float dep) {
        gcmt.rlat(1) = lat;
        gcmt.rlong(1) = lon;
        gcmt.depth(1) = dep;
        gcmt.rakd0(1, 1) = 90, gcmt.rakd0(1, 2) = 90;
        // (T, N, P) = (1, 0.2, -0.5): fclvd = -0.2; one free component of
        // error 0.15 on a unit tensor: erelm = 0.15, nmfree = 1.
        gcmt.tmval(1, 1) = 1.0f, gcmt.tmval(1, 2) = 0.2f, gcmt.tmval(1, 3) = -0.5f;
        for (int k = 1; k <= 6; ++k) gcmt.tmomt(k, 1) = gcmt.tmomte(k, 1) = 0.0f;
        gcmt.tmomt(1, 1) = 1.0f;
        gcmt.tmomte(1, 1) = 0.15f;
    };
    auto step = [](catalogue::ReadTally& t) {
        const int32_t before = t.islot;
        catalogue::event_step(t, false, false);
        return t.islot == before + 1;  // retained
    };
    catalogue::ReadTally tally;
    tally.start();
    seistest.testgen = true;
    seistest.testfroh = true;
    seistest.fclvdmax = 0.2f, seistest.erelmax = 0.15f, seistest.nfreemin = 1;
    place(10, 20, 30);
    EXPECT_TRUE(step(tally));  // every quality number on its limit
    EXPECT_EQ(gcmt.fclvd(1), -0.2f);
    EXPECT_EQ(gcmt.erelm(1), 0.15f);
    EXPECT_EQ(gcmt.nmfree(1), 1);
    struct Limit {
        float fclvdmax, erelmax;
        int32_t nfreemin;
    } beyond[] = {{std::nextafter(0.2f, 0.0f), 0.15f, 1}, {0.2f, std::nextafter(0.15f, 0.0f), 1}, {0.2f, 0.15f, 2}};
    for (const Limit& l : beyond) {
        seistest.fclvdmax = l.fclvdmax, seistest.erelmax = l.erelmax, seistest.nfreemin = l.nfreemin;
        tally.start();
        place(10, 20, 30);
        EXPECT_FALSE(step(tally));
        EXPECT_EQ(tally.ievent, 2);
        EXPECT_EQ(tally.keptmax(1), -10000.0f);
        EXPECT_EQ(tally.readmax(1), 10.0f);
    }

    // Rejected by the latitude test: no quality numbers computed.
    seistest.testlat = true;
    seistest.latmin = 0, seistest.latmax = 5;
    tally.start();
    place(10, 20, 30);
    gcmt.fclvd(1) = 123.0f, gcmt.erelm(1) = 456.0f, gcmt.nmfree(1) = -1;
    EXPECT_FALSE(step(tally));
    EXPECT_EQ(gcmt.fclvd(1), 123.0f);
    EXPECT_EQ(gcmt.erelm(1), 456.0f);
    EXPECT_EQ(gcmt.nmfree(1), -1);

    // Not a number: through the bounds and the polygon, never an extreme.
    const float nan = std::nanf("");
    seistest.testfroh = false;
    seistest.testlon = seistest.testdep = seistest.testpoly = true;
    seistest.polygc = false;
    int32_t ierr = -1;
    catalogue::spolygontst(ierr);  // the default triangle, clockwise: nothing inside
    tally.start();
    place(nan, nan, nan);
    EXPECT_TRUE(step(tally));
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(tally.readmax(k), -10000.0f) << k;
        EXPECT_EQ(tally.readmin(k), 10000.0f) << k;
        EXPECT_EQ(tally.keptmin(k), 10000.0f) << k;
    }
    // A rake that is not a number lies in no interval, [-180, 180] included.
    seistest.testlat = seistest.testlon = seistest.testdep = seistest.testpoly = false;
    seistest.testrake(1) = true;
    place(0, 0, 0);
    gcmt.rakd0(1, 1) = nan, gcmt.rakd0(1, 2) = nan;
    EXPECT_FALSE(catalogue::passes_position_tests(1));
    gcmt.rakd0(1, 2) = 180.0f;
    EXPECT_TRUE(catalogue::passes_position_tests(1));
    seistest.rakeboth = true;
    EXPECT_FALSE(catalogue::passes_position_tests(1));
}
