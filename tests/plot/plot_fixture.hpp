// Common set-up of the plotting tests: console output captured, answers fed
// from a text, plot records and the driver log emptied, angle constants set.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "console/console_fixture.hpp"
#include "console/input.hpp"
#include "console/iocom.hpp"
#include "console/units.hpp"
#include "geometry/angles.hpp"
#include "plot/recording_driver.hpp"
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

    // Answers for the prompts and pauses that follow.
    void answers(std::string text) { console::attach_input_text(5, std::move(text)); }

    bool printed(const std::string& text) const { return out.find(text) != std::string::npos; }

    std::string out;
};

}  // namespace plot_test
