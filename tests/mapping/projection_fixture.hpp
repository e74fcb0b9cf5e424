// Common set-up of the projection tests: console captured, answers fed from
// a text, angle constants filled, projection records as at program start.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "console/console_fixture.hpp"
#include "console/input.hpp"
#include "console/iocom.hpp"
#include "console/units.hpp"
#include "geometry/angles.hpp"
#include "mapping/projection.hpp"

namespace projtest {

class ProjectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        start_test_console(out);
        geometry::trigoset();
        mapping::reset_projection_records();
        out.clear();
    }
    void TearDown() override {
        console::reset_units();
        console::reset_input_state();
    }

    void answers(std::string text) { console::attach_input_text(5, std::move(text)); }

    // The records as the map command's start-up leaves them (mode 5).
    void start_up() {
        int32_t iproj = 0;
        mapping::sprojll2(iproj, 5);
        out.clear();
    }

    // Projection iproj set silently from parameters given in degrees (the
    // derived constants computed as the menu computes them), both offsets 0.
    void use(int32_t iproj, float lon0 = 0.0f, float lat1 = 30.0f, float lat2 = 60.0f, float angle = 180.0f,
             float clon = 0.0f, float clat = 45.0f) {
        start_up();
        mapping::llp.p(1) = geometry::rad(lon0);
        mapping::llp.p(3) = geometry::rad(lat1);
        mapping::llp.p(4) = geometry::rad(lat2);
        mapping::llp.p(8) = geometry::rad(angle);
        mapping::soblique(clon, clat, 1);
        mapping::sprojll2(iproj, 1);
        mapping::llo.o(1) = 0.0f;
        mapping::llo.o(2) = 0.0f;
        out.clear();
    }

    // One point in degrees through the dispatcher.
    static void project_deg(float lon_deg, float lat_deg, float& x, float& y) {
        const float lon = geometry::rad(lon_deg);
        const float lat = geometry::rad(lat_deg);
        mapping::projlln(&x, &y, &lon, &lat, 1);
    }

    bool printed(const std::string& text) const { return out.find(text) != std::string::npos; }

    std::string out;
};

}  // namespace projtest
