// Shared set-up of the seismotectonic tests: the console captured into a
// string, the keyboard fed from a text, the angle constants filled.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "console/iocom.hpp"
#include "console/units.hpp"
#include "geometry/angles.hpp"

namespace seismotest {

inline constexpr double kPi = 3.14159265358979323846;

// Unit vector (north, east, down) of an azimuth and plunge in degrees.
struct Vec3 {
    double x, y, z;
};
inline Vec3 axis_vector(double az_deg, double pl_deg) {
    const double a = az_deg * kPi / 180.0, p = pl_deg * kPi / 180.0;
    return {std::cos(p) * std::cos(a), std::cos(p) * std::sin(a), std::sin(p)};
}
// Angle in degrees between two axes taken as lines (sense ignored).
inline double line_angle(double az1, double pl1, double az2, double pl2) {
    const Vec3 u = axis_vector(az1, pl1), v = axis_vector(az2, pl2);
    const double c = std::fabs(u.x * v.x + u.y * v.y + u.z * v.z);
    return std::acos(std::fmin(1.0, c)) * 180.0 / kPi;
}
// Difference of two directions modulo 180 degrees, in [0, 90].
inline double direction_difference(double a_deg, double b_deg) {
    const double d = std::fmod(std::fabs(a_deg - b_deg), 180.0);
    return std::fmin(d, 180.0 - d);
}

class SeismoTest : public ::testing::Test {
protected:
    std::string out;

    void SetUp() override {
        console::reset_units();
        console::attach_output_string(6, &out);
        console::attach_input_text(5, "");
        console::initsio2(5);
        geometry::trigoset();
        out.clear();
    }
    void TearDown() override { console::reset_units(); }
    void keyboard(const std::string& answers) { console::attach_input_text(5, answers); }

    static std::vector<std::string> split_lines(const std::string& text) {
        std::vector<std::string> v;
        std::istringstream in(text);
        std::string l;
        while (std::getline(in, l)) v.push_back(l);
        return v;
    }
    std::vector<std::string> lines() const { return split_lines(out); }
    int count_lines(const std::string& l) const {
        int k = 0;
        for (const auto& x : lines()) k += x == l;
        return k;
    }
};

}  // namespace seismotest
