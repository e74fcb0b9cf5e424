/*
 * Defines the driver's window and geometry records, the page set-up table, and the tracking of the
 * path being built. Each path is begun with path_start and grown with path_draw for each further
 * point. endpath and show_open_path then ask path_is_dot how to stroke or show the path deplot
 * left open: endpath clears qzpath, while show_open_path keeps it.
 */
#include "screen/view.hpp"

#include <array>

#include "plot/state.hpp"

namespace screen {

view qz;
windevsize wds;

namespace {

constexpr std::array<PageSetup, 5> kSetups = {{
    {"Fit  Portrait  A4 + Full screen...0", "Fit Portrait A4 + Full screen", "QZ Fit A4P + Full width"},
    {"Fit  Portrait  A4 ................1", "Fit Portrait A4", "QZ Fit A4P"},
    {"Fit  Landscape A4.................2", "Fit Landscape A4", "QZ Fit A4L"},
    {"100% Portrait  A4.................3", "100% Portrait A4", "QZ 100% A4P"},
    {"100% Landscape A4.................4", "100% Landscape A4", "QZ 100% A4L"},
}};
// page_setup returns this entry for any set-up outside 0..4, so a stray value never indexes past
// kSetups.
constexpr PageSetup kUnexpected{"", "ERROR: Unexpected set up", "ERROR: Unexpected set up"};

struct DotTrack {
    float x = 0.0f, y = 0.0f;  // the first point of the path
    bool drawn = false;        // a segment has been added
    bool dot = false;          // every point so far is the first one
};
DotTrack track;

void rgb(int32_t i, float& r, float& g, float& b) {
    // The plotting library keeps the indices in range; this only keeps a
    // stray one inside the table.
    const auto k = static_cast<std::size_t>(i >= 0 && i < plot::kColours ? i : 1);
    // The table values are divided by 100: a red of 50 becomes 0.5.
    r = plot::plt2.red[k] / 100.0f;
    g = plot::plt2.green[k] / 100.0f;
    b = plot::plt2.blue[k] / 100.0f;
}

}  // namespace

const PageSetup& page_setup(int32_t ipagesetup) {
    if (ipagesetup < 0 || ipagesetup > 4) return kUnexpected;
    return kSetups[static_cast<std::size_t>(ipagesetup)];
}

// dot starts true but drawn starts false, so a path that has only been moved to is no dot.
void path_start(float x, float y) { track = {x, y, false, true}; }

void path_draw(float x, float y) {
    track.drawn = true;
    // From path_start(1, 2), path_draw(1, 2) leaves a dot. A later path_draw(3, 2) clears dot for
    // the rest of the path, even if a later point returns to (1, 2).
    if (x != track.x || y != track.y) track.dot = false;
}

bool path_is_dot() { return track.drawn && track.dot; }

void endpath() {
    // Only a path deplot opened counts here; deline and depolygon stroke their own paths at once.
    if (qz.qzpath != 1) return;
    platform::window::stroke_path(qz.qzcontext, path_is_dot());
    platform::window::synchronize(qz.qzcontext);
    qz.qzpath = 0;
}

void show_open_path() {
    if (qz.qzpath != 1) return;
    if (platform::window::show_path(qz.qzcontext, path_is_dot())) platform::window::synchronize(qz.qzcontext);
}

void stroke_colour(int32_t i) {
    float r = 0.0f, g = 0.0f, b = 0.0f;
    rgb(i, r, g, b);
    platform::window::set_stroke_rgb(qz.qzcontext, r, g, b, 1.0f);
}

void fill_colour(int32_t i) {
    float r = 0.0f, g = 0.0f, b = 0.0f;
    rgb(i, r, g, b);
    platform::window::set_fill_rgb(qz.qzcontext, r, g, b, 1.0f);
}

}  // namespace screen
