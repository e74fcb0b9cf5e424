// The unit arrow and the unit bar.
#include "geometry/figures.hpp"

#include <algorithm>
#include <string_view>

#include "console/boxes.hpp"
#include "console/iocom.hpp"

namespace geometry {

namespace {

constexpr std::string_view kVersion = " 2.1";
constexpr std::string_view kDate = "2017-03-20";

// Reports arrays too small for the figure; the run stops here if the user
// answers yes to the stop question.
void report_too_small(std::string_view name, int32_t nmax, int32_t n) {
    using console::io;
    using console::put;
    console::errorhead(name, kVersion, kDate);
    put(io.stdout_unit, "1X,A,1X,I6", "Array size         =", nmax);
    put(io.stdout_unit, "1X,A,1X,I6", "Number of vertices =", n);
    put(io.stdout_unit, "1X,A", "=> ARRAY TO SMALL TO PROCEED");
    console::errortail01(1);
}

// Copies the first min(n, nmax) vertices: nothing is ever written beyond the
// caller's capacity.
void store(float* x1, float* y1, const float* x, const float* y, int32_t n, int32_t nmax) {
    const int32_t count = std::min(n, nmax);
    for (int32_t k = 0; k < count; ++k) {
        x1[k] = x[k];
        y1[k] = y[k];
    }
}

}  // namespace

void arrow2d(float* x1, float* y1, int32_t& n, int32_t nmax) {
    n = 7;
    if (n > nmax) report_too_small("arrow2d    ", nmax, n);

    // Vertices 1..4: the tip, the upper barb, the upper corner where head
    // and shaft meet, the upper end of the shaft.
    float x[7] = {0.0f, 3.0f / 7.0f, 5.0f / 14.0f, 1.0f};
    float y[7] = {0.0f, 3.0f / 14.0f, 1.0f / 14.0f, 3.0f / 28.0f};
    // Vertices 5..7 mirror 4..2, so the figure is exactly symmetric.
    for (int32_t k = 5; k <= 7; ++k) {
        x[k - 1] = x[9 - k - 1];
        y[k - 1] = -y[9 - k - 1];
    }
    store(x1, y1, x, y, n, nmax);
}

void rectangle1(float* x1, float* y1, int32_t& n, int32_t nmax) {
    n = 4;
    if (n > nmax) report_too_small("rectangle1 ", nmax, n);

    float x[4] = {0.0f, 1.0f};
    float y[4] = {-3.0f / 28.0f};
    y[1] = y[0];
    for (int32_t k = 3; k <= 4; ++k) {
        x[k - 1] = x[5 - k - 1];
        y[k - 1] = -y[5 - k - 1];
    }
    store(x1, y1, x, y, n, nmax);
}

}  // namespace geometry
