/*
 * Holds the driver's run-wide record ps and its fixed tables: font selectors, type names and
 * orientation names. fill_font_table fills ps.fonts for the type chosen at opening, and font_name
 * reads from it afterwards, so the order is fill first, then select.
 */
#include "postscript/params.hpp"

#include "console/text.hpp"
#include "console/units.hpp"

namespace postscript {

psparams ps;

namespace {

// Font families in the order of the font indexes: Helvetica, Times,
// Courier and Symbol, each plain, bold, oblique and bold oblique.
constexpr std::array<std::string_view, kFonts> kKeys = {
    "HPP", "HBP", "HPI", "HBI", "TPP", "TBP", "TPI", "TBI",
    "CPP", "CBP", "CPI", "CBI", "SPP", "SBP", "SPI", "SBI"};

constexpr std::array<std::string_view, kFonts> kNames = {
    "Helvetica",   "Helvetica-Bold",   "Helvetica-Oblique",   "Helvetica-BoldOblique",
    "Times-Roman", "Times-Bold",       "Times-Italic",        "Times-BoldItalic",
    "Courier",     "Courier-Bold",     "Courier-Oblique",     "Courier-BoldOblique",
    "Symbol",      "Symbol-Bold",      "Symbol-Oblique",      "Symbol-BoldOblique"};

constexpr std::array<std::string_view, kTypes> kTypeNames = {"Compressed", "NeWS", "Illustrator v.2 = 88"};

}  // namespace

// Index 2, for example, becomes "HBP" for type 1, "/Helvetica-Bold" for type 2 and
// "Helvetica-Bold" for type 3 or any other type.
void fill_font_table(int32_t type) {
    for (int32_t i = 0; i < kFonts; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (type == 1) {
            ps.fonts[k] = kKeys[k];
        } else if (type == 2) {
            ps.fonts[k] = console::joined({"/", kNames[k]});
        } else {
            ps.fonts[k] = kNames[k];
        }
    }
}

std::string_view font_name(int32_t i) {
    // An index outside 1..16 reads font 1 instead of going past the table.
    if (i < 1 || i > kFonts) i = 1;
    return ps.fonts[static_cast<std::size_t>(i - 1)].trimmed_right();
}

std::string_view type_name(int32_t type) {
    if (type < 1 || type > kTypes) return "";
    return kTypeNames[static_cast<std::size_t>(type - 1)];
}

std::string_view orientation_name(std::string_view code) {
    // The codes are three characters wide, so portrait carries two trailing blanks and "P" alone
    // does not match.
    if (code == "P  ") return "Portrait";
    if (code == "LUS") return "Landscape US Letter";
    if (code == "LA4") return "Landscape A4";
    return "";
}

void psline(std::string_view line) { console::write_line(ps.psunit, line); }

}  // namespace postscript
