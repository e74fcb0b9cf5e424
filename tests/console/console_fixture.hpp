// Captures the console: answers in on unit 5, transcript out of unit 6.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "console/input.hpp"
#include "console/iocom.hpp"
#include "console/units.hpp"

// A fresh console for a test: the transcript into `out`, no answers yet,
// the end of the keyboard forgotten, pauses off.
inline void start_test_console(std::string& out) {
    console::reset_units();
    console::reset_input_state();
    console::attach_output_string(6, &out);
    console::attach_input_text(5, "");
    console::initsio2(5);
    console::io.pause_on = false;
    out.clear();
}

class ConsoleTest : public ::testing::Test {
protected:
    std::string out;

    void SetUp() override { capture(""); }
    void TearDown() override { console::reset_units(); }

    // Starts a fresh console with the given keyboard answers.
    void capture(const std::string& answers) {
        console::reset_units();
        out.clear();
        console::attach_output_string(6, &out);
        console::attach_input_text(5, answers);
        console::initsio2(5);
        out.clear();
    }
    void keyboard(const std::string& answers) { console::attach_input_text(5, answers); }

    std::vector<std::string> lines() const {
        std::vector<std::string> v;
        std::istringstream in(out);
        std::string l;
        while (std::getline(in, l)) v.push_back(l);
        return v;
    }
    bool has_line(const std::string& l) const {
        for (const auto& x : lines())
            if (x == l) return true;
        return false;
    }
};
