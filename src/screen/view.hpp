// The screen driver's records: the open window with its drawing context
// (`view`) and the window geometry and scale (`windevsize`), and the page
// set-ups that give the window its place, title and scale.
//
// Device units are pixels of the window's content area, origin at its
// lower-left corner, x to the right and y upwards. Screen pixels (the
// fields of windevsize) run from the top-left corner of the main screen,
// y downwards.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/window/window.hpp"

namespace screen {

struct view {
    platform::window::Window* qzwindow = nullptr;    // the plot window
    platform::window::Port* qzport = nullptr;        // its drawing port
    platform::window::Context* qzcontext = nullptr;  // the context every drawing goes to
    int32_t qzpath = 0;                               // 1 while a path begun by deplot is not stroked
};

struct windevsize {
    int32_t itop = 0;         // content area of the window, screen pixels
    int32_t ileft = 0;
    int32_t ibottom = 0;
    int32_t iright = 0;
    int32_t ipagesetup = 0;   // page set-up 0..4
    float pxpercm100 = 0.0f;  // pixels per cm at 100% scale (90 pixels per inch)
};

extern view qz;
extern windevsize wds;

// 90 pixels per inch: a plot at true size on a screen of 0.28 mm pitch.
inline constexpr float kPxPerCm100 = 35.433071f;

// A page set-up: its menu line, the name the settings box shows and the
// window's default title. A set-up outside 0..4 gets the error entry.
struct PageSetup {
    std::string_view menu_line;
    std::string_view name;
    std::string_view title;
};
const PageSetup& page_setup(int32_t ipagesetup);

// Strokes the path that deplot left open, pushes it to the window and
// clears qzpath; nothing when no path is open.
void endpath();

// Shows the path that deplot left open, as it stands, while the program
// waits for an answer; the path stays open and goes on as one path. A path
// already shown, with nothing drawn since, is left as it is on the screen.
void show_open_path();

// The path being built, for its stroke: after path_start at its first
// point and path_draw at each further one, path_is_dot tells whether it has
// only come back to where it began. A stroke of such a path has no length
// and would paint nothing, so it is stroked with round line ends, a dot of
// the line width.
void path_start(float x, float y);
void path_draw(float x, float y);
bool path_is_dot();

// Sets the stroke colour, or the fill colour, to colour index i of the
// colour table.
void stroke_colour(int32_t i);
void fill_colour(int32_t i);

}  // namespace screen
