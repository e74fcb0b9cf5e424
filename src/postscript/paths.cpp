#include "postscript/paths.hpp"

#include <cmath>
#include <cstdint>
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

void track_path_start(std::string_view point) {
    g_dot.start.assign(point);
    g_dot.drawn = false;
    g_dot.dot = true;
}

void track_draw(std::string_view point) {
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

// A colour line (3(F6.3,1X),A): red, green and blue as fractions.
void colour_line(int32_t index, std::string_view tail) {
    const auto k = static_cast<std::size_t>(colour_index(index));
    console::put(ps.psunit, "3(F6.3,1X),A", plot::plt2.red[k] / 100.0f, plot::plt2.green[k] / 100.0f,
                 plot::plt2.blue[k] / 100.0f, tail);
}

}  // namespace

void append_number_text(std::string& line, float value) {
    // Below 1e5 the text always fits in ten characters and is written here
    // directly, in the width that the general conversion (real2charf1)
    // gives it, the digits from the exact value (a float times 100 is exact
    // in double, and rounding it to the nearest integer, ties to even, is
    // the correctly rounded two-decimal conversion). Zero is written
    // without a sign.
    const float x = value;
    if (x > -1.0e5f && x < 1.0e5f) {
        const int32_t width = console::real2charf1_width(x, 2);
        const double hundredths = std::nearbyint(static_cast<double>(x) * 100.0);
        const auto n = static_cast<int64_t>(std::fabs(hundredths));
        char text[16];
        int len = 0;
        text[len++] = static_cast<char>('0' + n % 10);
        text[len++] = static_cast<char>('0' + (n / 10) % 10);
        text[len++] = '.';
        int64_t whole = n / 100;
        do {
            text[len++] = static_cast<char>('0' + whole % 10);
            whole /= 10;
        } while (whole > 0);
        if (n != 0 && hundredths < 0.0) text[len++] = '-';
        if (len <= width) {
            line.append(static_cast<std::size_t>(width - len), ' ');
            while (len > 0) line += text[--len];
            return;
        }
    }
    console::Text<10> text;
    int32_t count = 0;
    console::real2charf1(text.ref(), count, 2, 10, value);
    line.append(text.view().substr(0, static_cast<std::size_t>(count)));
}

std::string number_text(float value) {
    std::string text;
    append_number_text(text, value);
    return text;
}

void clamp_coordinate(float& v, char axis, const console::RoutineId& routine) {
    if (v >= -kMaxPoints && v <= kMaxPoints) return;  // the usual case, at once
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

namespace {

// "x y op", in one buffer that keeps its capacity: the points of a path
// are written without allocating. point_length: the length of "x y".
const std::string& point_line(float x, float y, std::string_view op, std::size_t& point_length) {
    static std::string line;
    line.clear();
    append_number_text(line, x);
    line += ' ';
    append_number_text(line, y);
    point_length = line.size();
    line += ' ';
    line += op;
    return line;
}

}  // namespace

void psmoveto(float& x, float& y, int32_t mode) {
    clamp_coordinate(x, 'x', kPsmoveto);
    clamp_coordinate(y, 'y', kPsmoveto);
    std::size_t point_length = 0;
    const std::string& move = point_line(x, y, ops().moveto, point_length);
    psstrokepath();
    if (mode == 1) {
        if (ps.pstype != 3) psline(ops().newpath);
        psline(move);
        ps.pspath = true;
        track_path_start(std::string_view(move).substr(0, point_length));
    } else {
        psline(move);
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
        std::size_t point_length = 0;
        const std::string& line = point_line(x[i], y[i], ops().lineto, point_length);
        track_draw(std::string_view(line).substr(0, point_length));
        psline(line);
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
            postscript::colour_line(plt2.ifillcolor, compressed ? "setrgbcolor fill gr" : "setrgbcolor fill grestore");
        } else {
            console::put(ps.psunit, "F6.3,1X,A", 0.5f, compressed ? "stg fill gr" : "setgray fill grestore");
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
