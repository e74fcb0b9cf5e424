// Common set-up of the plotting tests: console output captured, answers fed
// from a text, plot records and the driver log emptied, angle constants set;
// on request, a plot open with user units equal to device units.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "console/console_fixture.hpp"
#include "console/input.hpp"
#include "console/iocom.hpp"
#include "console/units.hpp"
#include "geometry/angles.hpp"
#include "plot/lifecycle.hpp"
#include "plot/recording_driver.hpp"
#include "plot/setups.hpp"
#include "plot/state.hpp"

namespace plot_test {

class PlotTest : public ::testing::Test {
protected:
    void SetUp() override {
        start_test_console(out);
        geometry::trigoset();
        plot::plt1 = plot::plt1blk{};
        plot::plt2 = plot::plt2blk{};
        plot::pltbuff = plot::pltbuff1{};
        driver_log.clear();
        out.clear();
    }
    void TearDown() override {
        console::reset_units();
        console::reset_input_state();
    }

    // Opens the plot (seis.ps, on the recording driver) with subplot 1 set
    // so that one user unit is one device unit: the driver receives the
    // user coordinates themselves. What that prints is dropped.
    void open_unit_plot() {
        console::Text<35> name("seis.ps");
        plot::plinit(name, 2);
        float x0 = 0, y0 = 0, xx = 1 / 28.35f, xy = 0, yx = 0, yy = 1 / 28.35f;
        plot::sus2cm1(x0, y0, xx, xy, yx, yy, 1);
        plot::plt1.ustode(1, 1, 1) = 1;
        plot::plt1.ustode(2, 2, 1) = 1;
        driver_log.clear();
        out.clear();
    }

    // Answers for the prompts and pauses that follow.
    void answers(std::string text) { console::attach_input_text(5, std::move(text)); }

    bool printed(const std::string& text) const { return out.find(text) != std::string::npos; }

    std::string out;
};

}  // namespace plot_test
