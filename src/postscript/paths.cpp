#include "postscript/paths.hpp"

#include <cmath>
#include <string_view>

#include "console/boxes.hpp"
#include "console/convert.hpp"
#include "console/iocom.hpp"
#include "plot/device.hpp"
#include "plot/state.hpp"
#include "postscript/params.hpp"

namespace postscript {

namespace {

using console::io;
using console::put;

constexpr console::RoutineId kIntslinewidth{"intslinewidth", " 1.0", "2026-12-12"};

// Coordinates stay within eight integer digits so that their two-decimal
// text always fits in ten characters.
constexpr float kMaxPoints = 99000000.0f;
// Points to metres, for the messages.
constexpr float kPointsToMetres = 0.00035278f;

// The operators of the three types.
struct Operators {
    std::string_view newpath, moveto, lineto, stroke, linewidth;
};
constexpr Operators kOps[3] = {
    {"np", "M", "L", "sk", "slw"},
    {"newpath", "moveto", "lineto", "stroke", "setlinewidth"},
    {"", "m", "l", "S", "w"},
};

// Whether the open path has only come back to the point where it began: a
// stroke of such a path has no length and paints nothing with the default
// butt caps, so it is stroked with round caps, which paint a dot of the line
// width. The points are compared as written, two decimals.
struct DotTrack {
    std::string start;   // the first point of the path, as written
    bool drawn = false;  // a draw has been written
    bool dot = false;    // every point written so far is the first one
};
DotTrack g_dot;

void track_path_start(const std::string& point) {
    g_dot.start = point;
    g_dot.drawn = false;
    g_dot.dot = true;
}

void track_draw(const std::string& point) {
    g_dot.drawn = true;
    if (g_dot.dot && point != g_dot.start) g_dot.dot = false;
}

// The line-cap operator of the type, with its argument.
std::string_view round_caps() { return ps.pstype == 3 ? "1 J" : "1 setlinecap"; }
std::string_view butt_caps() { return ps.pstype == 3 ? "0 J" : "0 setlinecap"; }

const Operators& ops() {
    const int32_t t = (ps.pstype >= 1 && ps.pstype <= 3) ? ps.pstype : 2;
    return kOps[t - 1];
}

int32_t colour_index(int32_t i) { return (i >= 0 && i < plot::kColours) ? i : 1; }

// The line being written, kept from line to line: drawing a path or a
// polygon allocates nothing once it has grown.
std::string& line_buffer() {
    static std::string line;
    return line;
}

// One formatted line on the PostScript unit, through the line buffer.
template <class... Args>
void put_ps(std::string_view layout, const Args&... args) {
    const console::FArg a[] = {console::FArg(args)...};
    std::string& line = line_buffer();
    line.clear();
    console::cached_format(layout).append(line, a);
    psline(line);
}

// Appends the text of number_text to a line.
void append_number(std::string& line, float value) {
    console::Text<10> text;
    int32_t count = 0;
    console::real2charf1(text.ref(), count, 2, 10, value);
    line.append(text.view().substr(0, static_cast<std::size_t>(count)));
}

// The text "x y" of a point, in a buffer kept from point to point.
const std::string& point_text(float x, float y) {
    static std::string point;
    point.clear();
    append_number(point, x);
    point += ' ';
    append_number(point, y);
    return point;
}

// A point and an operator: "x y op".
void point_line(const std::string& point, std::string_view op) {
    std::string& line = line_buffer();
    line.clear();
    line += point;
    line += ' ';
    line += op;
    psline(line);
}

// A colour line (3(F6.3,1X),A): red, green and blue as fractions.
void colour_line(int32_t index, std::string_view tail) {
    const auto k = static_cast<std::size_t>(colour_index(index));
    put_ps("3(F6.3,1X),A", plot::plt2.red[k] / 100.0f, plot::plt2.green[k] / 100.0f, plot::plt2.blue[k] / 100.0f,
           tail);
}

}  // namespace

std::string number_text(float value) {
    std::string text;
    append_number(text, value);
    return text;
}

void clamp_coordinate(float& v, char axis, const console::RoutineId& routine) {
    const std::string a(1, axis);
    float reset = 0.0f;
    std::string bound;
    if (v > kMaxPoints) {
        reset = kMaxPoints;
        bound = a + "max";
    } else if (v < -kMaxPoints) {
        reset = -kMaxPoints;
        bound = a + "min";
    } else if (std::isnan(v)) {
        // A coordinate that is not a number has no side to clamp to; the
        // page origin keeps the file valid.
        reset = 0.0f;
        bound = a + "   ";
    } else {
        return;
    }
    console::warninghead(routine);
    put(io.stdout_unit, "1X,A,1X,G10.3", a + " in meters =", v * kPointsToMetres);
    v = reset;
    put(io.stdout_unit, "1X,A,1X,G10.3", "==> reset to " + bound + " =", v * kPointsToMetres);
    console::warningtail00();
}

void psrgbcolor(int32_t kind) {
    if (plot::plt2.icolorplot == 0) return;
    if (kind == -1) {
        plot::plt2.icurcolor = 1;
        colour_line(1, "setrgbcolor");
        return;
    }
    int32_t wanted = 0;
    if (kind == 1) wanted = plot::plt2.ilinecolor;
    else if (kind == 3) wanted = plot::plt2.itextcolor;
    else return;
    if (wanted == plot::plt2.icurcolor) return;
    colour_line(wanted, "setrgbcolor");
    plot::plt2.icurcolor = wanted;
}

void psstrokepath() {
    if (!ps.pspath) return;
    psrgbcolor(1);
    const bool dot = g_dot.dot && g_dot.drawn;
    if (dot) psline(round_caps());
    psline(ops().stroke);
    if (dot) psline(butt_caps());
    ps.pspath = false;
    g_dot.dot = false;
}

void psmoveto(float& x, float& y, int32_t mode) {
    clamp_coordinate(x, 'x', kPsmoveto);
    clamp_coordinate(y, 'y', kPsmoveto);
    const std::string& point = point_text(x, y);
    psstrokepath();
    if (mode == 1) {
        if (ps.pstype != 3) psline(ops().newpath);
        point_line(point, ops().moveto);
        ps.pspath = true;
        track_path_start(point);
    } else {
        point_line(point, ops().moveto);
    }
}

void pslineto(float* x, float* y, int32_t n) {
    if (n < 1) return;
    int32_t first = 0;
    if (!ps.pspath) {
        console::warninghead(kPslineto);
        console::say("Path begins with Draw instead of Move");
        console::say("==> the path begins with a Move to its first point");
        console::warningtail00();
        psmoveto(x[0], y[0], 1);
        first = 1;
    }
    for (int32_t i = first; i < n; ++i) {
        clamp_coordinate(x[i], 'x', kPslineto);
        clamp_coordinate(y[i], 'y', kPslineto);
        const std::string& point = point_text(x[i], y[i]);
        track_draw(point);
        point_line(point, ops().lineto);
    }
}

}  // namespace postscript

namespace plot {

using postscript::ps;
using postscript::psline;

void deline(float* x, float* y, int32_t n) {
    if (n < 1) return;
    postscript::psmoveto(x[0], y[0], 1);
    if (n == 1) {
        // A draw back to the start point marks a dot.
        postscript::pslineto(x, y, 1);
    } else {
        postscript::pslineto(x + 1, y + 1, n - 1);
    }
    postscript::psstrokepath();
}

void deplot(float x, float y, int32_t ipen) {
    if (ipen == 0) {
        postscript::psmoveto(x, y, 1);
    } else if (ipen == 1) {
        postscript::pslineto(&x, &y, 1);
    }
}

void depolygon(float* x, float* y, int32_t n) {
    if (n < 1) return;
    postscript::psmoveto(x[0], y[0], 1);
    postscript::pslineto(x + 1, y + 1, n - 1);
    const bool filled = plt2.ifillstyle != 0;
    const bool colour = plt2.icolorplot != 0;
    if (ps.pstype == 3) {
        // Illustrator closes, fills and strokes in one operator.
        psline(filled ? "b" : "s");
        ps.pspath = false;
        return;
    }
    const bool compressed = ps.pstype == 1;
    if (filled) {
        psline(compressed ? "cp gs" : "closepath gsave");
        // The fill colour is set inside the saved graphics state, so the
        // current colour index still holds after the restore.
        if (colour) {
            const auto k = static_cast<std::size_t>(
                (plt2.ifillcolor >= 0 && plt2.ifillcolor < kColours) ? plt2.ifillcolor : 1);
            postscript::put_ps("3(F6.3,1X),A", plt2.red[k] / 100.0f, plt2.green[k] / 100.0f, plt2.blue[k] / 100.0f,
                               compressed ? "setrgbcolor fill gr" : "setrgbcolor fill grestore");
        } else {
            postscript::put_ps("F6.3,1X,A", 0.5f, compressed ? "stg fill gr" : "setgray fill grestore");
        }
    } else {
        psline(compressed ? "cp" : "closepath");
    }
    postscript::psstrokepath();
}

void intslinewidth(float width) {
    postscript::psstrokepath();
    static constexpr std::string_view kOp[3] = {"slw", "setlinewidth", "w"};
    const int32_t t = (ps.pstype >= 1 && ps.pstype <= 3) ? ps.pstype : 2;
    if (!std::isfinite(width)) {
        // Nothing sensible to write: the line width in force stays.
        console::warninghead(postscript::kIntslinewidth);
        console::say("line width is not a number");
        console::say("==> line width unchanged");
        console::warningtail00();
        return;
    }
    psline(postscript::number_text(width) + " " + std::string(kOp[t - 1]));
}

}  // namespace plot
