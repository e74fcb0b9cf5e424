// Texts in the plot window: fonts, sizes and placement by the alignment
// code. Texts are never rotated.
#include <array>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "console/text.hpp"
#include "plot/device.hpp"
#include "plot/state.hpp"
#include "screen/view.hpp"

namespace screen {

namespace {

namespace win = platform::window;

// Points per centimetre (72 / 2.54).
constexpr float kPointsPerCm = 28.346457f;
// At most this many bytes of one text are drawn.
constexpr std::size_t kMaxChars = 199;

constexpr std::array<std::string_view, 16> kFonts = {
    "Geneva",      "Helvetica-Bold", "Helvetica-Oblique", "Helvetica-BoldOblique",
    "Times-Roman", "Times-Bold",     "Times-Italic",      "Times-BoldItalic",
    "Courier",     "Courier-Bold",   "Courier-Oblique",   "Courier-BoldOblique",
    "Helvetica",   "Helvetica-Bold", "Helvetica-Oblique", "Helvetica-BoldOblique"};

// The font size for a text height in centimetres: a text 1 cm high gets
// 28.35 points at the 100% scale, scaled with the window.
float font_size(float height_cm) { return (kPointsPerCm * height_cm) * (plot::plt1.cmtodelen / wds.pxpercm100); }

}  // namespace

}  // namespace screen

namespace plot {

using screen::qz;
namespace win = platform::window;

void detext2(float x, float y, std::string_view text) {
    screen::endpath();
    if (plt2.icolorplot != 0) {
        screen::stroke_colour(plt2.itextcolor);
        screen::fill_colour(plt2.itextcolor);
    }
    const int32_t ia = plt2.itextalign;
    std::string_view chars = ia < 0 ? console::trimmed(text) : text;
    // Cut at a character: a UTF-8 text loses no more than the character
    // that straddles the limit.
    chars = chars.substr(0, win::utf8_cut(chars, screen::kMaxChars));

    const int32_t a = std::abs(ia);
    float dx = 0.0f;
    if (a == 2 || a == 6 || a == 10) dx = 0.5f * win::text_advance(qz.qzcontext, chars);
    else if (a == 3 || a == 7 || a == 11) dx = win::text_advance(qz.qzcontext, chars);
    const float h = plt1.cmtodelen * plt2.textsize;
    float dy = 0.0f;
    if (a >= 5 && a <= 8) dy = h / 2.0f;
    else if (a >= 9 && a <= 11) dy = h;

    win::show_text_at(qz.qzcontext, x - dx, y - dy, chars);
    win::synchronize(qz.qzcontext);
}

void intstextsize(float height) {
    screen::endpath();
    win::set_font_size(qz.qzcontext, screen::font_size(height));
}

void intstextfont(int32_t ifont) {
    screen::endpath();
    const std::size_t k = (ifont >= 1 && ifont <= 16) ? static_cast<std::size_t>(ifont - 1) : 0;
    win::select_font(qz.qzcontext, screen::kFonts[k], screen::font_size(plt2.textsize));
}

}  // namespace plot
