// Common set-up of the stereonet tests: the plotting fixture (console
// captured, recording driver) with the stereonet records emptied.
#pragma once

#include <cmath>
#include <string>

#include "plot/lifecycle.hpp"
#include "plot/plot_fixture.hpp"
#include "plot/setups.hpp"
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

    // Opens the plot (recording driver) with one user unit per cm and the
    // origin at the page's corner, and makes a projection type current.
    void open_plot(int32_t type) {
        use_projection(type);
        console::Text<35> name("test.ps");
        plot::plinit(name, 2);
        float xcm0 = 0.0f, ycm0 = 0.0f, xx = 1.0f, xy = 0.0f, yx = 0.0f, yy = 1.0f;
        plot::sus2cm1(xcm0, ycm0, xx, xy, yx, yy, 1);
        plot_test::driver_log.clear();
        out.clear();
    }

    // Device units of the recording driver back to user units (cm).
    static float user(float device) { return device / 28.35f; }

    // Whether the lines appear in the output in this order.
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
