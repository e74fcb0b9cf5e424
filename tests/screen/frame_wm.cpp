// A minimal reparenting window manager for the window tests: each window
// that asks to be shown is put into a frame with a border and a title strip
// above it, the content staying where the window asked to be (as a window
// manager does for a window of static gravity). The frame is an X window of
// its own, so the tests see the frame as a real window manager makes it.
//
// Usage: frame_wm <border width> <title strip height>
// Prints "ready" once it manages the screen, then "framed <window> <frame>"
// (ids in hexadecimal) for each window it frames. It ends when the X server
// does.
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <map>

namespace {

int ignore_error(Display*, XErrorEvent*) { return 0; }
int end_with_server(Display*) { std::exit(0); }

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: frame_wm <border width> <title strip height>\n");
        return 2;
    }
    const int border = std::atoi(argv[1]);
    const int strip = std::atoi(argv[2]);
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "frame_wm: no display\n");
        return 1;
    }
    XSetErrorHandler(ignore_error);
    XSetIOErrorHandler(end_with_server);
    const ::Window root = DefaultRootWindow(d);
    XSelectInput(d, root, SubstructureRedirectMask);
    XSync(d, False);
    std::printf("ready\n");
    std::fflush(stdout);

    std::map<::Window, ::Window> frames;  // framed window -> its frame
    while (true) {
        XEvent e;
        XNextEvent(d, &e);
        if (e.type == MapRequest) {
            const ::Window client = e.xmaprequest.window;
            if (frames.count(client)) {
                XMapWindow(d, client);
                continue;
            }
            XWindowAttributes a;
            if (!XGetWindowAttributes(d, client, &a)) continue;
            // The frame's inside starts a strip above the content; its outer
            // corner lies one border further out.
            const ::Window frame = XCreateSimpleWindow(d, root, a.x - border, a.y - strip - border,
                                                       static_cast<unsigned>(a.width),
                                                       static_cast<unsigned>(a.height + strip),
                                                       static_cast<unsigned>(border), BlackPixel(d, 0),
                                                       WhitePixel(d, 0));
            XSelectInput(d, frame, SubstructureNotifyMask);
            XAddToSaveSet(d, client);
            XReparentWindow(d, client, frame, 0, strip);
            XMapWindow(d, frame);
            XMapWindow(d, client);
            XSync(d, False);
            frames[client] = frame;
            std::printf("framed 0x%lx 0x%lx\n", client, frame);
            std::fflush(stdout);
        } else if (e.type == ConfigureRequest) {
            const XConfigureRequestEvent& r = e.xconfigurerequest;
            XWindowChanges c{};
            c.x = r.x;
            c.y = r.y;
            c.width = r.width;
            c.height = r.height;
            c.border_width = r.border_width;
            c.sibling = r.above;
            c.stack_mode = r.detail;
            XConfigureWindow(d, r.window, static_cast<unsigned>(r.value_mask), &c);
        } else if (e.type == DestroyNotify) {
            const auto it = frames.find(e.xdestroywindow.window);
            if (it != frames.end()) {
                XDestroyWindow(d, it->second);
                frames.erase(it);
            }
        }
    }
}
