// Common set-up of the curve tests: the plotting test set-up (console
// captured, answers fed from a text, recording driver) with the curve
// records zeroed as at program start.
#pragma once

#include <cctype>
#include <string>

#include "curves/fixed.hpp"
#include "curves/level.hpp"
#include "curves/running_point.hpp"
#include "plot/plot_fixture.hpp"

namespace curves_test {

// A case description as a test name: every character but letters and
// digits becomes '_'.
inline std::string case_name(const char* what) {
    std::string n = what;
    for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
}

class CurvesTest : public plot_test::PlotTest {
protected:
    void SetUp() override {
        PlotTest::SetUp();
        curves::ptblk = curves::ptblock{};
        curves::cc2d = curves::cc2dbuff{};
        curves::cc3d = curves::cc3dbuff{};
        curves::plevblk = curves::plevblock{};
        curves::pfixblk = curves::pfixblock{};
    }

    // Keyboard answers for what follows, on a keyboard that has not ended.
    void answers(std::string text) {
        console::reset_input_state();
        PlotTest::answers(std::move(text));
    }

    // How many times a text was printed.
    int count(const std::string& text) const {
        int n = 0;
        for (std::size_t p = out.find(text); p != std::string::npos; p = out.find(text, p + 1)) ++n;
        return n;
    }
};

}  // namespace curves_test
