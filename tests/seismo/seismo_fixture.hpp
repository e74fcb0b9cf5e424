// Common set-up of the stereonet tests: the plotting fixture (console
// captured, recording driver) with the stereonet records emptied.
#pragma once

#include <cmath>
#include <string>

#include "plot/plot_fixture.hpp"
#include "seismo/stereonet.hpp"

namespace seismo_test {

class StereoTest : public plot_test::PlotTest {
protected:
    void SetUp() override {
        PlotTest::SetUp();
        seismo::sproj = {};
        seismo::schmidt = {};
        seismo::wulf = {};
    }

    // The text printed from the position of `from` on (the whole output
    // when it is empty), for checks of the order of lines.
    bool printed_in_order(std::initializer_list<std::string> lines) const {
        std::size_t at = 0;
        for (const auto& line : lines) {
            at = out.find(line, at);
            if (at == std::string::npos) return false;
            at += line.size();
        }
        return true;
    }

    // Makes a projection type current without its console lines mattering.
    void use_projection(int32_t type) {
        int32_t iproj = type;
        seismo::sspro(iproj, 1);
        out.clear();
    }
};

}  // namespace seismo_test
