#include "platform/window/window.hpp"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <cairo-xlib.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace platform::window {

struct Port {
    cairo_surface_t* surface = nullptr;
    int32_t width = 0;
    int32_t height = 0;
};

struct Window {
    bool in_use = false;
    bool on_x = false;          // an X window (else an image stands in)
    ::Window xwindow = 0;
    Pixmap pixmap = 0;          // the window's background: every drawing lands here
    Bounds requested{};
    Port port{};
};

struct Rgba {
    double r = 0.0, g = 0.0, b = 0.0, a = 1.0;
};

struct Context {
    bool in_use = false;
    Port* port = nullptr;
    cairo_t* cr = nullptr;
    Rgba stroke{};
    Rgba fill{};
    double line_width = 1.0;
    bool antialias = true;
    bool has_font = false;
    char font_family[32] = {};
    cairo_font_slant_t slant = CAIRO_FONT_SLANT_NORMAL;
    cairo_font_weight_t weight = CAIRO_FONT_WEIGHT_NORMAL;
    double font_size = 12.0;
    // The picture as it was before a path was shown (show_path); null when
    // no shown path is on it.
    cairo_surface_t* under_path = nullptr;
};

namespace {

// The screen that stands in when there is no display.
constexpr int32_t kStandardWidth = 1440;
constexpr int32_t kStandardHeight = 900;
// Pushes closer together than this are merged into the next one.
constexpr auto kPushInterval = std::chrono::milliseconds(40);
// Cairo keeps coordinates in 24.8 fixed point; far points are held within
// this many pixels of the origin, which no window comes near.
constexpr double kFar = 1.0e6;
// The longest wait for the window manager to show a new window.
constexpr auto kMapWait = std::chrono::milliseconds(1500);

enum class DisplayState { untried, open, none };

struct Layer {
    Reporter reporter = nullptr;
    bool offscreen = false;
    DisplayState state = DisplayState::untried;
    Display* display = nullptr;
    Atom wm_delete = 0;
    Atom net_wm_name = 0;
    Atom utf8_string = 0;
    Window window{};
    Context context{};
    bool pending = false;
    std::chrono::steady_clock::time_point last_push{};
    std::string text;          // converted texts, reused
    int x_error = 0;           // code of the last X protocol error, 0 when none
    bool lost = false;         // the connection to the display broke
    Work work{};
};

Layer layer;

void report(std::string_view line) {
    if (layer.reporter) layer.reporter(line);
}

// X protocol errors are recorded and checked where they matter; the default
// handler would end the program.
int record_x_error(Display*, XErrorEvent* event) {
    layer.x_error = event->error_code;
    return 0;
}

// A broken connection (the X server ended) is recorded; the exit handler
// returns instead of ending the program, and the layer goes on off screen.
int record_lost_display(Display*) {
    layer.lost = true;
    return 0;
}
void keep_running(Display*, void*) { layer.lost = true; }

bool display_lost();

// At the end of the program: the context and window that are still there
// are let go, then the font caches of Cairo and fontconfig, so that a leak
// checker sees only the program's own memory.
void release_at_exit() {
    if (layer.context.in_use) end_context(&layer.context);
    if (layer.window.in_use) dispose_window(&layer.window);
    cairo_debug_reset_static_data();
    FcFini();
}

void register_release() {
    static const bool registered = std::atexit(release_at_exit) == 0;
    (void)registered;
}

bool open_display() {
    if (layer.state == DisplayState::open) return true;
    if (layer.state == DisplayState::none) return false;
    layer.state = DisplayState::none;
    if (layer.offscreen) return false;
    layer.display = XOpenDisplay(nullptr);
    if (!layer.display) {
        report("No X display could be opened (DISPLAY unset or connection refused):");
        report("plots are drawn off screen, on an image of 1440 by 900 pixels.");
        return false;
    }
    XSetErrorHandler(record_x_error);
    XSetIOErrorHandler(record_lost_display);
    XSetIOErrorExitHandler(layer.display, keep_running, nullptr);
    // Writing to a server that has gone raises SIGPIPE, which would end the
    // program before the broken connection could be handled.
    std::signal(SIGPIPE, SIG_IGN);
    layer.wm_delete = XInternAtom(layer.display, "WM_DELETE_WINDOW", False);
    layer.net_wm_name = XInternAtom(layer.display, "_NET_WM_NAME", False);
    layer.utf8_string = XInternAtom(layer.display, "UTF8_STRING", False);
    layer.state = DisplayState::open;
    return true;
}

double finite_near(float v) {
    if (std::isnan(v)) return 0.0;
    return std::clamp(static_cast<double>(v), -kFar, kFar);
}

// Device y (up from the bottom edge) to Cairo y (down from the top edge).
double flip(const Context* c, float y) { return static_cast<double>(c->port->height) - finite_near(y); }

void source(Context* c, const Rgba& k) { cairo_set_source_rgba(c->cr, k.r, k.g, k.b, k.a); }

void apply_antialias(Context* c) {
    cairo_set_antialias(c->cr, c->antialias ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, c->antialias ? CAIRO_ANTIALIAS_GRAY : CAIRO_ANTIALIAS_NONE);
    // Advances unrounded, as the text is placed by them.
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(c->cr, options);
    cairo_font_options_destroy(options);
}

void apply_font(Context* c) {
    if (c->has_font) cairo_select_font_face(c->cr, c->font_family, c->slant, c->weight);
    cairo_set_font_size(c->cr, c->font_size);
}

// A new cairo_t on the port with the context's state.
bool make_cairo(Context* c) {
    if (c->cr) cairo_destroy(c->cr);
    c->cr = cairo_create(c->port->surface);
    if (cairo_status(c->cr) != CAIRO_STATUS_SUCCESS) return false;
    cairo_set_line_width(c->cr, c->line_width);
    cairo_set_fill_rule(c->cr, CAIRO_FILL_RULE_WINDING);
    apply_antialias(c);
    apply_font(c);
    return cairo_status(c->cr) == CAIRO_STATUS_SUCCESS;
}

// A context in an error state draws nothing more: report it and begin it
// again with the same colours, width and font (the path is lost).
void check(Context* c) {
    const cairo_status_t status = cairo_status(c->cr);
    if (status == CAIRO_STATUS_SUCCESS) return;
    report(std::string("The drawing context failed: ") + cairo_status_to_string(status));
    if (make_cairo(c)) {
        report("==> begun again; the path being drawn is lost");
    } else {
        report("==> could not begin it again: the plot stays as it is");
    }
}

void drop_under_path(Context* c) {
    if (c->under_path) cairo_surface_destroy(c->under_path);
    c->under_path = nullptr;
}

// Takes a shown path's stroke off the picture again, before anything else
// is drawn; the path itself stays.
void unshow(Context* c) {
    if (!c->under_path) return;
    cairo_save(c->cr);
    cairo_set_operator(c->cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(c->cr, c->under_path, 0.0, 0.0);
    cairo_paint(c->cr);
    cairo_restore(c->cr);
    drop_under_path(c);
    check(c);
}

// Strokes the path in the stroke colour; `keep` leaves the path in place.
void stroke(Context* c, bool round_caps, bool keep) {
    source(c, c->stroke);
    if (round_caps) cairo_set_line_cap(c->cr, CAIRO_LINE_CAP_ROUND);
    if (keep) cairo_stroke_preserve(c->cr);
    else cairo_stroke(c->cr);
    if (round_caps) cairo_set_line_cap(c->cr, CAIRO_LINE_CAP_BUTT);
    check(c);
}

// Nothing reads the window's events (close messages of the window
// manager): those already received are dropped so they cannot pile up.
void drop_events() {
    XEvent event;
    while (!layer.lost && XQLength(layer.display) > 0) XNextEvent(layer.display, &event);
    display_lost();
}

void push_now() {
    Window& w = layer.window;
    layer.pending = false;
    layer.last_push = std::chrono::steady_clock::now();
    if (display_lost() || !w.in_use || !w.on_x) return;
    ++layer.work.pushes;
    cairo_surface_flush(w.port.surface);
    // Setting the background again makes sure the server repaints from the
    // pixmap's present content.
    XSetWindowBackgroundPixmap(layer.display, w.xwindow, w.pixmap);
    XClearWindow(layer.display, w.xwindow);
    XFlush(layer.display);
    drop_events();
}

void paint_white(cairo_surface_t* surface) {
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1.0, 1.0, 1.0);
    cairo_paint(cr);
    cairo_destroy(cr);
}

// The image that stands in for a window.
bool make_image(Window& w) {
    w.on_x = false;
    w.port.surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w.port.width, w.port.height);
    if (cairo_surface_status(w.port.surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(w.port.surface);
        // The smallest image keeps every later call valid.
        w.port.width = 1;
        w.port.height = 1;
        w.port.surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1);
        paint_white(w.port.surface);
        return false;
    }
    paint_white(w.port.surface);
    return true;
}

// After the connection broke: says so once and puts an image in place of
// the window (its drawing is lost) and of the context's target. Xlib
// answers every later call on the broken connection without sending
// anything, so the X objects can be let go as usual.
bool display_lost() {
    if (!layer.lost) return false;
    if (layer.state != DisplayState::open) return true;
    layer.state = DisplayState::none;
    report("The connection to the X display was lost:");
    report("==> plots are drawn off screen from here on");
    Window& w = layer.window;
    if (w.in_use && w.on_x) {
        Context& c = layer.context;
        const bool drawing = c.in_use && c.port == &w.port;
        if (drawing && c.cr) cairo_destroy(c.cr);
        c.cr = nullptr;
        if (drawing) drop_under_path(&c);
        cairo_surface_destroy(w.port.surface);
        w.port.surface = nullptr;
        w.xwindow = 0;
        w.pixmap = 0;
        make_image(w);
        if (drawing) make_cairo(&c);
    }
    // The broken connection stays as it is: closing it would make Cairo
    // lose its records of the display without freeing them.
    return true;
}

void release_x(Window& w) {
    if (w.port.surface) cairo_surface_destroy(w.port.surface);
    w.port.surface = nullptr;
    if (w.pixmap) XFreePixmap(layer.display, w.pixmap);
    if (w.xwindow) XDestroyWindow(layer.display, w.xwindow);
    w.pixmap = 0;
    w.xwindow = 0;
    XSync(layer.display, False);
}

bool make_x_window(Window& w) {
    Display* d = layer.display;
    const int screen = DefaultScreen(d);
    const auto width = static_cast<unsigned>(w.port.width);
    const auto height = static_cast<unsigned>(w.port.height);
    layer.x_error = 0;
    w.xwindow = XCreateSimpleWindow(d, RootWindow(d, screen), w.requested.left, w.requested.top, width, height, 0,
                                    BlackPixel(d, screen), WhitePixel(d, screen));
    XSync(d, False);
    if (!w.xwindow || layer.x_error) return false;

    // Fixed size at the requested place: the window manager may neither
    // resize it nor move its content for the frame.
    XSizeHints* hints = XAllocSizeHints();
    if (hints) {
        hints->flags = USPosition | PPosition | PSize | PMinSize | PMaxSize | PWinGravity;
        hints->x = w.requested.left;
        hints->y = w.requested.top;
        hints->width = hints->min_width = hints->max_width = static_cast<int>(width);
        hints->height = hints->min_height = hints->max_height = static_cast<int>(height);
        hints->win_gravity = StaticGravity;
        XSetWMNormalHints(d, w.xwindow, hints);
        XFree(hints);
    }
    // A close from the window manager becomes a message nobody reads,
    // instead of the end of the connection.
    XSetWMProtocols(d, w.xwindow, &layer.wm_delete, 1);

    w.pixmap = XCreatePixmap(d, w.xwindow, width, height, static_cast<unsigned>(DefaultDepth(d, screen)));
    XSync(d, False);
    if (!w.pixmap || layer.x_error) return false;
    w.port.surface = cairo_xlib_surface_create(d, w.pixmap, DefaultVisual(d, screen), w.port.width, w.port.height);
    if (cairo_surface_status(w.port.surface) != CAIRO_STATUS_SUCCESS) return false;
    paint_white(w.port.surface);
    cairo_surface_flush(w.port.surface);
    XSetWindowBackgroundPixmap(d, w.xwindow, w.pixmap);
    XSync(d, False);
    if (layer.x_error) return false;
    w.on_x = true;
    return true;
}

// The child of the root window that holds the window: the window manager's
// frame, or the window itself when there is no window manager.
::Window top_level(::Window xwindow) {
    ::Window current = xwindow;
    while (true) {
        ::Window root = 0, parent = 0;
        ::Window* children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(layer.display, current, &root, &parent, &children, &count)) return current;
        if (children) XFree(children);
        if (parent == root || parent == 0) return current;
        current = parent;
    }
}

// The window's rectangle on the screen: its inside, or with `outer` its
// border too (a window manager's frame draws one around the title bar and
// the content).
bool x_bounds(::Window xwindow, Bounds& b, bool outer) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(layer.display, xwindow, &a)) return false;
    int x = 0, y = 0;
    ::Window child = 0;
    // The origin of a window's coordinates is inside its border.
    if (!XTranslateCoordinates(layer.display, xwindow, DefaultRootWindow(layer.display), 0, 0, &x, &y, &child))
        return false;
    const int border = outer ? a.border_width : 0;
    b.top = y - border;
    b.left = x - border;
    b.bottom = y + a.height + border;
    b.right = x + a.width + border;
    return true;
}

// The length of the UTF-8 sequence that a byte starts: 1 for ASCII, 0 for
// a byte that starts none (a continuation byte, or one never used).
std::size_t sequence_length(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

bool is_utf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        const std::size_t length = sequence_length(c);
        if (length == 0) return false;
        if (length == 1) {
            ++i;
            continue;
        }
        // The lead byte's value bits, then n continuation bytes.
        const std::size_t n = length - 1;
        uint32_t cp = c & (0x7Fu >> length);
        if (i + n >= s.size()) return false;  // the sequence runs past the end
        for (std::size_t k = 1; k <= n; ++k) {
            const auto t = static_cast<unsigned char>(s[i + k]);
            if ((t & 0xC0u) != 0x80u) return false;
            cp = (cp << 6) | (t & 0x3Fu);
        }
        // Overlong forms, surrogates and values beyond U+10FFFF.
        if ((n == 2 && cp < 0x800) || (n == 3 && cp < 0x10000) || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += n + 1;
    }
    return true;
}

}  // namespace

void set_reporter(Reporter reporter) { layer.reporter = reporter; }

void force_offscreen(bool offscreen) {
    layer.offscreen = offscreen;
    if (offscreen && layer.state != DisplayState::open) layer.state = DisplayState::none;
    if (!offscreen && layer.state == DisplayState::none) layer.state = DisplayState::untried;
}

bool on_screen() { return layer.window.in_use ? layer.window.on_x : layer.state == DisplayState::open; }

Work work_done() { return layer.work; }

Bounds main_screen_bounds() {
    if (open_display() && !layer.offscreen) {
        const int screen = DefaultScreen(layer.display);
        return {0, 0, DisplayHeight(layer.display, screen), DisplayWidth(layer.display, screen)};
    }
    return {0, 0, kStandardHeight, kStandardWidth};
}

Window* create_window(const Bounds& content) {
    Window& w = layer.window;
    if (w.in_use) dispose_window(&w);
    w = Window{};
    w.in_use = true;
    w.requested = content;
    // A window of at least one pixel each way, whatever was asked.
    w.port.width = std::max(1, content.right - content.left);
    w.port.height = std::max(1, content.bottom - content.top);
    if (open_display() && !layer.offscreen) {
        if (make_x_window(w)) return &w;
        release_x(w);
        report("The plot window could not be created on the X display:");
        report("==> the plot is drawn off screen");
    }
    if (!make_image(w)) report("The off-screen image could not be made at that size: it has one pixel");
    return &w;
}

void set_title(Window* window, std::string_view title) {
    display_lost();
    if (!window->on_x) return;
    std::string utf8;
    to_utf8(title.substr(0, utf8_cut(title, 255)), utf8);
    // Window managers of today read the UTF-8 name; older ones read WM_NAME,
    // as Latin-1 (STRING) or, for other characters, as compound text.
    XChangeProperty(layer.display, window->xwindow, layer.net_wm_name, layer.utf8_string, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(utf8.data()), static_cast<int>(utf8.size()));
    char* list[] = {utf8.data()};
    XTextProperty legacy{};
    if (Xutf8TextListToTextProperty(layer.display, list, 1, XStdICCTextStyle, &legacy) >= 0) {
        XSetWMName(layer.display, window->xwindow, &legacy);
        XFree(legacy.value);
    } else {
        // Without a converter the legacy name keeps its ASCII characters.
        std::string ascii(utf8);
        for (char& ch : ascii)
            if (static_cast<unsigned char>(ch) >= 0x80) ch = '?';
        XStoreName(layer.display, window->xwindow, ascii.c_str());
    }
    XFlush(layer.display);
}

void show_window(Window* window) {
    display_lost();
    if (!window->on_x) return;
    Display* d = layer.display;
    // Waits (briefly) until the window is on the screen, so that the bounds
    // asked next are the granted ones; no event is read after this.
    XSelectInput(d, window->xwindow, StructureNotifyMask);
    XMapWindow(d, window->xwindow);
    XFlush(d);
    const auto until = std::chrono::steady_clock::now() + kMapWait;
    XEvent event;
    bool mapped = false;
    while (!mapped && std::chrono::steady_clock::now() < until) {
        if (XCheckTypedWindowEvent(d, window->xwindow, MapNotify, &event)) mapped = true;
        else std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    XSelectInput(d, window->xwindow, NoEventMask);
    // Discards what was queued for the window while waiting.
    while (XCheckWindowEvent(d, window->xwindow, StructureNotifyMask, &event)) {
    }
    XSync(d, False);
}

Port* window_port(Window* window) { return &window->port; }

Bounds window_bounds(Window* window, Region region) {
    display_lost();
    Bounds content = window->requested;
    content.bottom = content.top + window->port.height;
    content.right = content.left + window->port.width;
    if (!window->on_x) {
        // An image has neither frame nor title bar.
        if (region == Region::title_bar) content.bottom = content.top;
        return content;
    }
    x_bounds(window->xwindow, content, false);
    if (region == Region::content || region == Region::port) return content;
    Bounds frame = content;
    x_bounds(top_level(window->xwindow), frame, true);
    if (region == Region::structure) return frame;
    return {frame.top, frame.left, content.top, frame.right};
}

void dispose_window(Window* window) {
    display_lost();
    if (!window->in_use) return;
    if (layer.context.in_use && layer.context.port == &window->port) end_context(&layer.context);
    if (window->on_x) {
        release_x(*window);
    } else if (window->port.surface) {
        cairo_surface_destroy(window->port.surface);
    }
    *window = Window{};
    layer.pending = false;
    display_lost();  // a connection that broke while the window was removed
}

void read_pixels(Window* window, std::vector<uint32_t>& pixels, int32_t& width, int32_t& height) {
    display_lost();
    width = window->port.width;
    height = window->port.height;
    pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0xFFFFFFu);
    cairo_surface_flush(window->port.surface);
    if (!window->on_x) {
        const unsigned char* data = cairo_image_surface_get_data(window->port.surface);
        const int stride = cairo_image_surface_get_stride(window->port.surface);
        for (int32_t y = 0; y < height; ++y) {
            const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
            for (int32_t x = 0; x < width; ++x)
                pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] =
                    row[x] & 0xFFFFFFu;
        }
        return;
    }
    XImage* image = XGetImage(layer.display, window->pixmap, 0, 0, static_cast<unsigned>(width),
                              static_cast<unsigned>(height), AllPlanes, ZPixmap);
    if (!image) return;
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x)
            pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] =
                static_cast<uint32_t>(XGetPixel(image, x, y)) & 0xFFFFFFu;
    XDestroyImage(image);
}

Context* begin_context(Port* port) {
    display_lost();
    register_release();
    Context& c = layer.context;
    if (c.in_use) end_context(&c);
    c = Context{};
    c.in_use = true;
    c.port = port;
    if (!make_cairo(&c)) {
        report(std::string("The drawing context could not be begun: ") + cairo_status_to_string(cairo_status(c.cr)));
        // Draws on an image of the same size from here on.
        Window& w = layer.window;
        if (port == &w.port && w.on_x) {
            cairo_destroy(c.cr);
            c.cr = nullptr;
            release_x(w);
            make_image(w);
            report("==> the plot is drawn off screen");
            make_cairo(&c);
        }
    }
    return &c;
}

void end_context(Context* c) {
    if (!c->in_use) return;
    drop_under_path(c);
    if (c->cr) {
        cairo_surface_flush(c->port->surface);
        cairo_destroy(c->cr);
    }
    *c = Context{};
}

void begin_path(Context* c) {
    display_lost();
    unshow(c);
    cairo_new_path(c->cr);
}

void move_to(Context* c, float x, float y) {
    unshow(c);
    cairo_move_to(c->cr, finite_near(x), flip(c, y));
}

void line_to(Context* c, float x, float y) {
    unshow(c);
    // A segment needs a current point; without one it starts at its end.
    if (!cairo_has_current_point(c->cr)) cairo_move_to(c->cr, finite_near(x), flip(c, y));
    cairo_line_to(c->cr, finite_near(x), flip(c, y));
}

void close_path(Context* c) {
    unshow(c);
    cairo_close_path(c->cr);
}

void stroke_path(Context* c, bool round_caps) {
    unshow(c);
    stroke(c, round_caps, false);
}

bool show_path(Context* c, bool round_caps) {
    if (c->under_path) return false;
    // The picture is copied where it lives (on the X server for a window).
    const Port* port = c->port;
    cairo_surface_t* kept = cairo_surface_create_similar(port->surface, CAIRO_CONTENT_COLOR, port->width, port->height);
    cairo_t* copy = cairo_create(kept);
    cairo_set_operator(copy, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(copy, port->surface, 0.0, 0.0);
    cairo_paint(copy);
    const bool copied = cairo_status(copy) == CAIRO_STATUS_SUCCESS;
    cairo_destroy(copy);
    if (!copied) {
        cairo_surface_destroy(kept);
        return false;
    }
    c->under_path = kept;
    ++layer.work.copies;
    stroke(c, round_caps, true);
    return true;
}

void fill_stroke_path(Context* c, bool round_caps) {
    unshow(c);
    source(c, c->fill);
    cairo_fill_preserve(c->cr);
    stroke_path(c, round_caps);
}

void set_stroke_rgb(Context* c, float red, float green, float blue, float alpha) {
    c->stroke = {red, green, blue, alpha};
}

void set_fill_rgb(Context* c, float red, float green, float blue, float alpha) { c->fill = {red, green, blue, alpha}; }

void fill_rgb(Context* c, float& red, float& green, float& blue, float& alpha) {
    red = static_cast<float>(c->fill.r);
    green = static_cast<float>(c->fill.g);
    blue = static_cast<float>(c->fill.b);
    alpha = static_cast<float>(c->fill.a);
}

void set_line_width(Context* c, float width) {
    c->line_width = std::isfinite(width) && width > 0.0f ? std::min(static_cast<double>(width), kFar) : 1.0;
    cairo_set_line_width(c->cr, c->line_width);
}

void set_antialias(Context* c, bool on) {
    c->antialias = on;
    apply_antialias(c);
}

void select_font(Context* c, std::string_view name, float size) {
    // "Family-Style": Bold, Oblique or Italic in the style; Roman is plain.
    const std::size_t dash = name.find('-');
    const std::string_view family = name.substr(0, dash);
    const std::string_view style = dash == std::string_view::npos ? std::string_view{} : name.substr(dash + 1);
    const std::size_t n = std::min(family.size(), sizeof c->font_family - 1);
    std::memcpy(c->font_family, family.data(), n);
    c->font_family[n] = '\0';
    c->weight = style.find("Bold") != std::string_view::npos ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL;
    c->slant = style.find("Italic") != std::string_view::npos    ? CAIRO_FONT_SLANT_ITALIC
               : style.find("Oblique") != std::string_view::npos ? CAIRO_FONT_SLANT_OBLIQUE
                                                                 : CAIRO_FONT_SLANT_NORMAL;
    c->has_font = true;
    set_font_size(c, size);
}

void set_font_size(Context* c, float size) {
    // A size of zero would make the font matrix singular and stop the
    // context; texts that small are invisible anyway.
    c->font_size = std::isfinite(size) ? std::clamp(static_cast<double>(size), 0.01, kFar) : 12.0;
    apply_font(c);
    check(c);
}

float text_advance(Context* c, std::string_view text) {
    to_utf8(text, layer.text);
    cairo_text_extents_t e;
    cairo_text_extents(c->cr, layer.text.c_str(), &e);
    check(c);
    return static_cast<float>(std::sqrt(e.x_advance * e.x_advance + e.y_advance * e.y_advance));
}

void show_text_at(Context* c, float x, float y, std::string_view text) {
    to_utf8(text, layer.text);
    unshow(c);
    source(c, c->fill);
    cairo_move_to(c->cr, finite_near(x), flip(c, y));
    cairo_show_text(c->cr, layer.text.c_str());
    cairo_new_path(c->cr);
    check(c);
}

void clear_rect(Context* c, float x, float y, float width, float height) {
    unshow(c);
    cairo_save(c->cr);
    cairo_set_operator(c->cr, CAIRO_OPERATOR_CLEAR);
    cairo_rectangle(c->cr, finite_near(x), flip(c, y + height), finite_near(width), finite_near(height));
    cairo_fill(c->cr);
    cairo_restore(c->cr);
    check(c);
}

void fill_rect(Context* c, float x, float y, float width, float height) {
    unshow(c);
    source(c, c->fill);
    cairo_rectangle(c->cr, finite_near(x), flip(c, y + height), finite_near(width), finite_near(height));
    cairo_fill(c->cr);
    check(c);
}

void flush(Context* c) {
    cairo_surface_flush(c->port->surface);
    push_now();
}

void synchronize(Context*) {
    if (std::chrono::steady_clock::now() - layer.last_push >= kPushInterval) push_now();
    else layer.pending = true;
}

void push_pending() {
    if (layer.pending) push_now();
}

void wait_for_display() {
    const Window& w = layer.window;
    if (display_lost() || !w.in_use || !w.on_x) return;
    XSync(layer.display, False);
    drop_events();
}

std::size_t utf8_cut(std::string_view text, std::size_t max_bytes) {
    const std::size_t kept = std::min(text.size(), max_bytes);
    const std::string_view head = text.substr(0, kept);
    if (is_utf8(head)) return kept;
    // The start of the last sequence: its lead byte before at most three
    // continuation bytes.
    std::size_t start = kept;
    while (start > 0 && kept - start < 3 && (static_cast<unsigned char>(head[start - 1]) & 0xC0u) == 0x80u) --start;
    if (start == 0) return kept;
    --start;
    const std::size_t length = sequence_length(static_cast<unsigned char>(head[start]));
    // Not a sequence cut short, or a text of single-byte characters.
    if (length < 2 || kept - start >= length || !is_utf8(head.substr(0, start))) return kept;
    // Where the text goes on, the rest of the sequence must be there.
    if (text.size() >= start + length && !is_utf8(text.substr(start, length))) return kept;
    return start;
}

void to_utf8(std::string_view text, std::string& out) {
    out.clear();
    // A zero byte would end the text early: it is drawn as a blank.
    if (is_utf8(text)) {
        out.assign(text);
        std::replace(out.begin(), out.end(), '\0', ' ');
        return;
    }
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == 0) {
            out.push_back(' ');
        } else if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
}

}  // namespace platform::window
