#include "postscript/text.hpp"

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "console/boxes.hpp"
#include "console/convert.hpp"
#include "console/iocom.hpp"
#include "console/text.hpp"
#include "geometry/angles.hpp"
#include "plot/device.hpp"
#include "plot/state.hpp"
#include "postscript/params.hpp"
#include "postscript/paths.hpp"

namespace postscript {

void append_ps_string(std::string& out, std::string_view text) {
    for (char c : text) {
        if (c == '(' || c == ')' || c == '\\') out.push_back('\\');
        out.push_back(c);
    }
}

std::string ps_string(std::string_view text) {
    std::string s;
    s.reserve(text.size() + 8);
    append_ps_string(s, text);
    return s;
}

namespace {

// The part of the text that is written: with a negative alignment code the
// text from its first to its last non-blank character (a text of blanks
// keeps one blank), otherwise the whole text.
std::string_view written_part(std::string_view text, int32_t just) {
    if (just >= 0 || text.empty()) return text;
    int32_t first = 0, last = 0;
    console::textlen(first, last, text);
    if (first > last) return text.substr(text.size() - 1);
    if (first == last && text[static_cast<std::size_t>(first - 1)] == ' ') return text.substr(text.size() - 1);
    return text.substr(static_cast<std::size_t>(first - 1), static_cast<std::size_t>(last - first + 1));
}

// The text size truncated to whole points, as text without blanks,
// appended to a line.
void append_size_text(std::string& line) {
    float size = ps.pssize;
    // Keeps the conversion to an integer defined for any stored size.
    if (!(size > -1.0e9f && size < 1.0e9f)) size = 0.0f;
    console::Text<10> text;
    int32_t count = 0;
    console::intg2char(text.ref(), count, 10, static_cast<int32_t>(size));
    line.append(text.view().substr(0, static_cast<std::size_t>(count)));
}

std::string size_text() {
    std::string text;
    append_size_text(text);
    return text;
}

void text_types_1_2(float x, float y, std::string_view text, int32_t a) {
    const bool compressed = ps.pstype == 1;
    const float angle = plot::plt2.textangle;
    // Vertical place: the base line lies k half sizes below the point,
    // measured across the text direction.
    const int32_t k = a / 4;
    if (k == 0) {
        psmoveto(x, y, 0);
    } else {
        const float d = static_cast<float>(k) * (0.5f * ps.pssize);
        const float t = geometry::rad(angle);
        float xs = x + std::sin(t) * d;
        float ys = y - std::cos(t) * d;
        psmoveto(xs, ys, 0);
    }
    // The user space turns about its origin while the current point stays,
    // so the text runs from the moved point in the direction of the angle.
    if (angle != 0.0f) console::put(ps.psunit, "F7.2,1X,A", angle, "rotate");
    // The lines are built in one buffer that keeps its capacity.
    static std::string line;
    line.clear();
    append_size_text(line);
    line += ' ';
    line += font_name(ps.psfont);
    line += compressed ? " sym" : " findfont exch scalefont setfont";
    psline(line);
    psrgbcolor(3);
    const int32_t h = a % 4;
    line.clear();
    line += '(';
    append_ps_string(line, text);
    line += ')';
    if (h <= 1) {
        line += " show";
        psline(line);
    } else {
        // Back along the text by half (centre) or all (right) of its width.
        const int32_t m = h - 4;
        psline(line);
        if (compressed) console::put(ps.psunit, "A,1X,I2,1X,A", "sl", m, "div 0 G");
        else console::put(ps.psunit, "A,1X,I2,1X,A", "dup stringwidth pop", m, "div 0 rmoveto");
        psline("show");
    }
    if (angle != 0.0f) console::put(ps.psunit, "F7.2,1X,A", -angle, "rotate");
}

// An Illustrator 88 text object with its own matrix; the vertical part of
// the alignment code has no effect there.
void text_type_3(float x, float y, std::string_view text, int32_t a) {
    psstrokepath();
    // Only a value that is not finite is replaced: it could not be written.
    if (!std::isfinite(x)) clamp_coordinate(x, 'x', kPsmoveto);
    if (!std::isfinite(y)) clamp_coordinate(y, 'y', kPsmoveto);
    const float t = geometry::rad(plot::plt2.textangle);
    const float c = std::cos(t);
    const float s = std::sin(t);
    const int32_t h = a % 4;
    const int32_t j = (a <= 11 && h >= 1) ? h - 1 : 0;
    console::put(ps.psunit, "'/_',A,2(1X,A),' 0',I2,' z [',4F7.3,2F8.1,']e'", font_name(ps.psfont), size_text(),
                 number_text(ps.pssize * 1.64f), j, c, s, -s, c, x, y);
    psline(console::joined({"(", ps_string(text), ")t T"}));
}

}  // namespace

}  // namespace postscript

namespace plot {

using postscript::ps;

void detext2(float x, float y, std::string_view text) {
    const int32_t just = plt2.itextalign;
    const int32_t a = std::abs(just);
    const std::string_view part = postscript::written_part(text, just);
    if (ps.pstype == 3) postscript::text_type_3(x, y, part, a);
    else postscript::text_types_1_2(x, y, part, a);
}

void intstextfont(int32_t ifont) {
    ps.psfont = ifont;
    postscript::psstrokepath();
}

void intstextsize(float height) { ps.pssize = height * plt1.cmtodelen; }

}  // namespace plot
