// The plot window and its 2-D drawing context, on X11 through Xlib and Cairo.
//
// The screen plot driver needs a fixed-size titled window at a given place
// on the main screen and a drawing context on it with the origin at the
// lower-left corner of the content area, y upwards, in pixels. This layer
// gives exactly that and nothing more.
//
// The program runs one thread and never reads window events while it waits
// at the console. So the drawing goes into a server-side pixmap that is the
// window's background: the X server repaints the window from it by itself
// whenever it is uncovered. Pushing the drawing to the screen (synchronise)
// is batched in time; what is still pending is pushed by flush() and by
// push_pending(), which the driver runs before the program waits at the
// keyboard.
//
// When no X display can be opened (no DISPLAY, a refused connection) the
// layer says so once through the reporter and draws on an image surface
// of a standard screen size (1440 by 900) instead; the same happens for a
// window or context that cannot be created. No call ever hands back a null
// handle, and the drawing calls never fail: a context that went into an
// error state is reported and begun afresh.
//
// Texts are single bytes as the program holds them: a text that is valid
// UTF-8 is drawn (and set as a window title) as it is, any other is read as
// ISO 8859-1. Fonts are asked by their PostScript names
// ("Helvetica-BoldOblique", "Times-Roman", ...) and found through fontconfig.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform::window {

// A rectangle in screen pixels: x to the right, y downwards from the top of
// the main screen.
struct Bounds {
    int32_t top = 0;
    int32_t left = 0;
    int32_t bottom = 0;
    int32_t right = 0;
};

// The regions of a window whose bounds can be asked.
enum class Region {
    content,    // the drawing area
    port,       // the drawable of the drawing context (the content area)
    structure,  // the whole window with its frame and title bar
    title_bar   // the strip of the frame above the content
};

struct Window;   // the plot window (or its stand-in image)
struct Port;     // the window's drawing port
struct Context;  // a drawing context begun on a port

// Where the layer's notes go (one line each); nothing is printed until a
// reporter is set.
using Reporter = void (*)(std::string_view line);
void set_reporter(Reporter reporter);

// Test hook: true keeps the layer off any display (image surfaces only).
void force_offscreen(bool offscreen);
// Whether windows are real X windows (false: image surfaces).
bool on_screen();
// Test hook: what the layer has done since the program started: pictures
// copied to show a path (show_path) and pushes of drawing to an X window.
struct Work {
    int64_t copies = 0;
    int64_t pushes = 0;
};
Work work_done();

// The main screen's bounds; opens the display connection at the first call.
Bounds main_screen_bounds();

// Creates the window, not yet shown, with its content area on `content`;
// the user cannot resize it and a close from the window manager does not
// end the program. Its content is white. Only one window exists at a time:
// a window still open is disposed of first.
Window* create_window(const Bounds& content);
void set_title(Window* window, std::string_view title);
void show_window(Window* window);
Port* window_port(Window* window);
Bounds window_bounds(Window* window, Region region);
void dispose_window(Window* window);

// The content as 0xRRGGBB values, row after row from the top; width and
// height in pixels.
void read_pixels(Window* window, std::vector<uint32_t>& pixels, int32_t& width, int32_t& height);

// Begins a drawing context on the port: units of one pixel, origin at the
// lower-left corner, y upwards; stroke and fill colours black, line width 1.
Context* begin_context(Port* port);
void end_context(Context* context);

// Paths of straight segments (coordinates in pixels).
void begin_path(Context* c);
void move_to(Context* c, float x, float y);
void line_to(Context* c, float x, float y);
void close_path(Context* c);
// Stroked (after a fill by the non-zero rule), then emptied. Line ends are
// cut square at the end points, or rounded with `round_caps`, which paints a
// segment of no length as a dot of the line width.
void stroke_path(Context* c, bool round_caps = false);
void fill_stroke_path(Context* c, bool round_caps = false);
// Strokes the path as it stands and keeps it, so that it shows while the
// program waits and can still be drawn on. The picture under the stroke is
// kept too: the next drawing call puts it back first, so the path, drawn on
// or not, is painted once when it is stroked, as if it had never been
// shown. Showing it again before that does nothing. When the picture
// cannot be kept, the path is not shown. True when it was shown now.
bool show_path(Context* c, bool round_caps = false);

// Colours with components 0 to 1; the fill colour also paints texts.
void set_stroke_rgb(Context* c, float red, float green, float blue, float alpha);
void set_fill_rgb(Context* c, float red, float green, float blue, float alpha);
void fill_rgb(Context* c, float& red, float& green, float& blue, float& alpha);
void set_line_width(Context* c, float width);
void set_antialias(Context* c, bool on);

// Fonts by PostScript name at a size in pixels (the em height).
void select_font(Context* c, std::string_view name, float size);
void set_font_size(Context* c, float size);
// The advance of the text: the distance that drawing it moves the pen.
float text_advance(Context* c, std::string_view text);
// Draws the text with the start of its baseline at the point, in the fill
// colour, upright.
void show_text_at(Context* c, float x, float y, std::string_view text);

// Rectangles in pixels from their lower-left corner.
void clear_rect(Context* c, float x, float y, float width, float height);
void fill_rect(Context* c, float x, float y, float width, float height);

// Shows all drawing at once.
void flush(Context* c);
// Shows the drawing soon: at once unless the last push is very recent.
void synchronize(Context* c);
// Shows what synchronize left pending (before the program waits).
void push_pending();
// Waits until the X server has done all that was sent to it (one round
// trip), so that what was pushed is on the screen when this returns.
void wait_for_display();

// The text as valid UTF-8 (see above); `out` is reused.
void to_utf8(std::string_view text, std::string& out);

// How many of the text's first `max_bytes` bytes to keep so that a cut never
// splits a character: a UTF-8 sequence that the limit (or an earlier cut of
// the text) leaves incomplete at the end is dropped whole. A text that is
// not UTF-8 holds single-byte characters and is cut at the limit itself.
std::size_t utf8_cut(std::string_view text, std::size_t max_bytes);

}  // namespace platform::window
