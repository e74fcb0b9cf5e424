/*
 * Implements the plot device entries for the tests: each entry appends one DriverCall with its
 * arguments to the shared driver_log, in call order, and driver_entries reads back only the entry
 * names. scm2de also sets the cm-to-device link to 28.35 with no rotation and zeroes the cm origin
 * of every subplot, which the tests' scaling expectations rely on. Tests clear driver_log between
 * steps to inspect one stretch of calls at a time.
 */
#include "plot/recording_driver.hpp"

#include "plot/device.hpp"
#include "plot/state.hpp"

namespace plot_test {

std::vector<DriverCall> driver_log;

std::vector<std::string> driver_entries() {
    std::vector<std::string> names;
    for (const auto& c : driver_log) names.push_back(c.entry);
    return names;
}

namespace {

// Copies the n points into the record so the log keeps them after the caller's buffer is refilled
// for the next chunk.
void log_points(const char* entry, const float* x, const float* y, int32_t n) {
    DriverCall c;
    c.entry = entry;
    c.i = n;
    c.x.assign(x, x + n);
    c.y.assign(y, y + n);
    driver_log.push_back(c);
}

}  // namespace

}  // namespace plot_test

namespace plot {

using plot_test::DriverCall;
using plot_test::driver_log;

void intplinit(console::TextRef name, int32_t inter) {
    DriverCall c;
    c.entry = "intplinit";
    // The whole view is kept, trailing blanks included, which is what the lifecycle tests compare
    // against.
    c.text = std::string(name.view());
    c.i = inter;
    driver_log.push_back(c);
}

namespace {
void log_entry(const char* entry) {
    DriverCall c;
    c.entry = entry;
    driver_log.push_back(c);
}
}  // namespace

void intplend() { log_entry("intplend"); }
void intnewpage() { log_entry("intnewpage"); }

// Fills in the device link that plinit and newpage need: 28.35 on the diagonal, 0 off it, and
// origin (0, 0) for every subplot.
void scm2de() {
    log_entry("scm2de");
    plt1.cmtodelen = 28.35f;
    plt1.cmtode(1, 1) = 28.35f;
    plt1.cmtode(2, 1) = 0.0f;
    plt1.cmtode(1, 2) = 0.0f;
    plt1.cmtode(2, 2) = 28.35f;
    for (int32_t k = 1; k <= kSubplots; ++k) {
        plt1.cm0tode(1, k) = 0.0f;
        plt1.cm0tode(2, k) = 0.0f;
    }
}

void deline(float* x, float* y, int32_t n) { plot_test::log_points("deline", x, y, n); }
void depolygon(float* x, float* y, int32_t n) { plot_test::log_points("depolygon", x, y, n); }

void deplot(float x, float y, int32_t ipen) {
    DriverCall c;
    c.entry = "deplot";
    c.x = {x};
    c.y = {y};
    c.i = ipen;
    driver_log.push_back(c);
}

void detext2(float x, float y, std::string_view text) {
    DriverCall c;
    c.entry = "detext2";
    c.x = {x};
    c.y = {y};
    // Alignment and size are read from plt2 at call time, so the record shows the state in force
    // for this text.
    c.text = std::string(text);
    c.align = plt2.itextalign;
    c.r = plt2.textsize;
    driver_log.push_back(c);
}

void intslinewidth(float width) {
    DriverCall c;
    c.entry = "intslinewidth";
    c.r = width;
    driver_log.push_back(c);
}

void intstextsize(float height) {
    DriverCall c;
    c.entry = "intstextsize";
    c.r = height;
    driver_log.push_back(c);
}

void intstextfont(int32_t ifont) {
    DriverCall c;
    c.entry = "intstextfont";
    c.i = ifont;
    driver_log.push_back(c);
}

}  // namespace plot
