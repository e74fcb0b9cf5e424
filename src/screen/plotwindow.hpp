// The plot window's geometry: the usable part of the main screen and the
// content rectangle of each page set-up.
#pragma once

#include "platform/window/window.hpp"

namespace screen {

// Sets itop, ileft, ibottom, iright and pxpercm100 of `wds` for its page
// set-up on a main screen of the given bounds: 44 pixels are kept free at
// the top, the bottom and the right, and the window is anchored at the lower
// right of what remains.
void window_rectangle(const platform::window::Bounds& screen_bounds);

// Run by the console just before a read waits for input (the keyboard, a
// command file, a data file on a pipe): a window on a display shows all
// that was drawn, the pen path that is still open included; what it shows
// already is not shown or pushed again.
void before_input_wait();

// Pixels per centimetre of the page set-up of `wds` for its rectangle.
float page_scale();

}  // namespace screen
