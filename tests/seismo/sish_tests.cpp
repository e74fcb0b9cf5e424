// The Si-Sh header and rows, and the rows of real events against an
// independent double-precision computation (tests/seismo/stress_reference.py).
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "console/units.hpp"
#include "geometry/angles.hpp"
#include "seismo/sish.hpp"
#include "seismo/stress_fixture.hpp"

namespace {

using geometry::rad;
using seismotest::SeismoTest;

// Fixture that attaches console unit 22 to the string `file`, so each test reads back exactly what
// the Si-Sh writers printed; `buffer` is handed to write_sish_row on every call.
class SishFile : public SeismoTest {
protected:
    std::string file;
    std::string buffer;
    void SetUp() override {
        SeismoTest::SetUp();
        console::attach_output_string(22, &file);
    }
};

TEST_F(SishFile, HeaderLine) {
    seismo::write_sish_header(22);
    const std::string header =
        "       Date       Time Latitu Longitu Depth Strik  Dip  Rake S1_azi S1_pl S2_azi S2_pl S3_azi S3_pl Sv "
        "AzSHmx ivqual";
    // The header is 116 characters wide, three more than the 113 of a row.
    EXPECT_EQ(header.size(), 116u);
    EXPECT_EQ(file, header + "\n");
}

TEST_F(SishFile, RowColumnsAtTheirWidestValues) {
    seismo::EventStress s;
    // These are the widest values each column takes: -pi and -pi/2 print as -180.0 and -90.0,
    // while 179.96 and -0.04 degrees round to "  180.0" and "   0.0", the second with no minus
    // sign.
    s.azsr[0] = -geometry::angles.pi();
    s.plsr[0] = -geometry::angles.pi2();
    s.azsr[1] = rad(12.34f);
    s.plsr[1] = rad(45.67f);
    s.azsr[2] = rad(179.96f);
    s.plsr[2] = rad(-0.04f);
    s.isv = 3;
    s.shmax = rad(90.0f);
    s.ivqual = 0;
    seismo::write_sish_row(22, buffer, "2006/01/01", "07:11:57.0", -33.45f, -179.99f, 700.0f, 360.0f, 90.0f,
                           -180.0f, s);
    const std::string row = std::string(" 2006/01/01") + " 07:11:57.0" + " -33.45" + " -179.99" + " 700.0" +
                            "  360." + "  90." + " -180." + " -180.0" + " -90.0" + "   12.3" + "  45.7" +
                            "  180.0" + "   0.0" + " 3" + "  " + "  90.0" + " " + "  0";
    // The pieces above are the row column by column; they add up to 113 characters.
    EXPECT_EQ(row.size(), 113u);
    EXPECT_EQ(file, row + "\n");
}

TEST_F(SishFile, TooWideValuesFillTheirFieldWithAsterisks) {
    seismo::EventStress s;
    s.isv = 12;
    seismo::write_sish_row(22, buffer, "2006/01/01", "07:11:57.0", -100.0f, 10000.0f, 1000.0f, 0.0f, 0.0f, 0.0f, s);
    // Fields keep fixed offsets: latitude 23..28, longitude 30..36, depth 38..42 and the Sv digit
    // at 100. -100.00 needs 7 characters for a 6-wide field, 1000.0 needs 6 for 5, and 12 needs 2
    // for 1.
    EXPECT_EQ(file.substr(23, 6), "******");
    EXPECT_EQ(file.substr(30, 7), "*******");
    EXPECT_EQ(file.substr(38, 5), "*****");
    EXPECT_EQ(file.substr(100, 1), "*");
}

TEST_F(SishFile, RowsOfRealEventsAgreeWithTheIndependentComputation) {
    std::ifstream ref(std::string(KOV_TEST_DATA) + "/seismo/stress_reference.txt");
    ASSERT_TRUE(ref.good());
    std::string line;
    int rows = 0;
    while (std::getline(ref, line)) {
        // Blank lines and lines starting with '#' are skipped, so only data rows count toward the
        // total.
        if (line.empty() || line[0] == '#') continue;
        std::istringstream in(line);
        int event = 0, plane = 0, isv = 0;
        float strike, dip, rake;
        double az[3], pl[3], shmax, gap, cat[6];
        in >> event >> plane >> strike >> dip >> rake;
        for (int k = 0; k < 3; ++k) in >> az[k] >> pl[k];
        in >> isv >> shmax >> gap;
        for (double& v : cat) in >> v;
        ASSERT_FALSE(in.fail()) << line;
        SCOPED_TRACE(line);

        seismo::EventStress s;
        seismo::event_stress(s, strike, dip, rake, 0.0f);
        file.clear();
        seismo::write_sish_row(22, buffer, "2006/01/01", "00:00:00.0", 0.0f, 0.0f, 0.0f, strike, dip, rake, s);
        // The row must reach 113 characters before the fixed-offset substr calls below can read
        // from it.
        ASSERT_GE(file.size(), 113u);
        // The printed axes (one decimal) as lines against the double-precision
        // axes and against the catalogue's own P, N, T axes, which differ by
        // the rounding of the integer planes.
        for (int k = 0; k < 3; ++k) {
            // Axis k sits in a 13-character block: azimuth 6 wide at 61 + 13k, plunge 5 wide at 68
            // + 13k. For S2, that is azimuth at 74..79 and plunge at 81..85.
            const double row_az = std::stod(file.substr(61 + 13 * k, 6));
            const double row_pl = std::stod(file.substr(68 + 13 * k, 5));
            EXPECT_LT(seismotest::line_angle(row_az, row_pl, az[k], pl[k]), 0.1) << "axis S" << k + 1;
            EXPECT_LT(seismotest::line_angle(row_az, row_pl, cat[2 * k], cat[2 * k + 1]), 2.0) << "axis S" << k + 1;
        }
        // A near tie of plunges can fall either way in single precision.
        if (gap > 0.01) {
            EXPECT_EQ(file.substr(100, 1), std::to_string(isv));
            EXPECT_LT(seismotest::direction_difference(std::stod(file.substr(103, 6)), shmax), 0.06);
        }
        // Every real-event row ends with ivqual printed as "  1" in columns 110..112.
        EXPECT_EQ(file.substr(110, 3), "  1");
        ++rows;
    }
    EXPECT_EQ(rows, 212);  // both planes of the 106 events of the file
}

}  // namespace
