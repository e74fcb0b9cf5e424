// Console capture and fixed clocks for the run information tests.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "console/console_fixture.hpp"
#include "console/input.hpp"
#include "console/iocom.hpp"
#include "console/units.hpp"
#include "runinfo/clock.hpp"
#include "runinfo/registry.hpp"

namespace runinfo_test {

// The values the fixed clocks return; tests change them between calls.
struct FixedClock {
    std::string date = "2026-12-12";
    std::string time = "14:21:11";
    int32_t count = 0;
    int32_t rate = 1000;
    int32_t max = 2147483647;
    float cpu = 0.0f;
};

class RunInfoTest : public ::testing::Test {
protected:
    std::string out;
    FixedClock clock;

    void SetUp() override {
        start_test_console(out);
        out.clear();
        runinfo::runinfo3 = runinfo::runinfo3com{};
        auto& c = runinfo::run_clock();
        c.date_time = [this](console::TextRef d, console::TextRef t) {
            d.assign(clock.date);
            t.assign(clock.time);
        };
        c.system_clock = [this](int32_t& count, int32_t& rate, int32_t& max) {
            count = clock.count;
            rate = clock.rate;
            max = clock.max;
        };
        c.cpu_time = [this](float& s) { s = clock.cpu; };
    }

    void TearDown() override {
        runinfo::reset_run_clock();
        runinfo::runinfo3 = runinfo::runinfo3com{};
        console::reset_units();
        console::reset_input_state();
    }

    void feed(const std::string& text) { console::attach_input_text(5, text); }

    // What a console routine prints, captured apart from the test's output.
    std::string capture(const std::function<void()>& print) {
        std::string s;
        console::attach_output_string(6, &s);
        print();
        console::attach_output_string(6, &out);
        return s;
    }
};

}  // namespace runinfo_test
