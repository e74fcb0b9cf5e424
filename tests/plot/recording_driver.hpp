// A plot driver for the tests: every device-interface call is logged with
// its arguments, and scm2de sets the PostScript link (28.35 points per cm).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace plot_test {

struct DriverCall {
    std::string entry;        // name of the device-interface entry
    std::vector<float> x, y;  // points handed over (deline, depolygon, deplot, detext2)
    int32_t i = 0;            // n, ipen, inter or font number
    float r = 0.0f;           // line width or text height
    std::string text;         // text, or the name handed to intplinit
    int32_t align = 0;        // text alignment code in force (detext2)
};

extern std::vector<DriverCall> driver_log;

// The entry names of the log, in order.
std::vector<std::string> driver_entries();

}  // namespace plot_test
