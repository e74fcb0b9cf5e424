/*
 * Reads the driver's settings from its file, shows them in a console dialogue that may change
 * them, writes them back when they changed or could not be read, and then opens the plot file with
 * the chosen type and orientation. intplinit fixes the order: read, dialogue, write, then open the
 * file, fill the font table and write the prolog. This way the prolog always sees the final
 * settings. scm2de separately sets the scale from centimetres to device points in the plot state.
 */
#include "postscript/settings.hpp"

#include <algorithm>
#include <string>

#include "console/boxes.hpp"
#include "console/format.hpp"
#include "console/iocom.hpp"
#include "console/files.hpp"
#include "console/prompts.hpp"
#include "console/units.hpp"
#include "plot/device.hpp"
#include "plot/driver_settings.hpp"
#include "plot/state.hpp"
#include "postscript/document.hpp"
#include "postscript/params.hpp"

namespace postscript {

namespace {

using console::io;
using console::put;
using console::say;

// Names the routine in the settings boxes and is handed to the file writer for its box.
constexpr console::RoutineId kIntplinit{"intplinit  ", " 8.0", "19-03-2009"};

// Device units are PostScript points; one centimetre is taken as 28.35
// points on the page.
constexpr float kPointsPerCm = 28.35f;

// The layout the settings are written in. Reading uses the same columns but takes the overlay
// field as two characters, which read_logical_field then parses.
constexpr std::string_view kLayout = "1X,L2,1X,I3,1X,A3,1X,I2";

// An L field: optional blanks and point, then T or F in either case.
bool read_logical_field(std::string_view field, bool& value) {
    std::size_t i = 0;
    while (i < field.size() && field[i] == ' ') ++i;
    // A leading point is skipped, so both " T" and ".T" read as true.
    if (i < field.size() && field[i] == '.') ++i;
    // A field of blanks only, or of blanks and a point, is no logical value and fails the whole
    // read.
    if (i >= field.size()) return false;
    const char c = field[i];
    if (c == 'T' || c == 't') value = true;
    else if (c == 'F' || c == 'f') value = false;
    else return false;
    return true;
}

void settings_box(const Settings& s) {
    const int32_t u = io.stdout_unit;
    console::submenuhead(kIntplinit);
    // The body of the box is printed only when io.lwito(2) holds; otherwise only the head appears.
    if (!io.lwito(2)) return;
    say("PostScript plot driver: A4 pages in PostScript points,");
    say("28.35 points per cm, three PostScript types.");
    say("Settings are kept in kadro7_ini.txt in the working folder.");
    say(std::string(9, ' ') + "Default Settings:" + std::string(12, ' '));
    say(std::string(38, '-'));
    put(u, "1X,A,1X,A", "Overlay ?  =", s.overlay ? "Yes" : "No");
    put(u, "1X,A,1X,I3", "# Copies   =", s.copies);
    std::string orient(orientation_name(s.orient.view()));
    // An unrecognised code is shown as its raw text rather than as an empty entry.
    if (orient.empty()) orient = "unknown code " + s.orient.str();
    put(u, "1X,A,1X,A", "System     =", orient);
    put(u, "1X,A,1X,A20", "PostScript =", console::Text<20>(type_name(s.type)));
    console::menutail();
}

void ask_orientation(Settings& s) {
    int32_t ierr = 0;
    while (true) {
        say("Page orientation...Command");
        say("Portrait.................P");
        say("Landscape US Letter....LUS");
        say("Landscape A4...........LA4");
        console::Text<3> answer = s.orient;
        // The current code is offered as the default answer.
        console::inchardef(answer.ref(), "(vorlig) command", s.orient.view(), ierr);
        const std::string_view a = answer.view();
        if (a == "LUS" || a == "lus") {
            s.orient = "LUS";
            return;
        }
        if (a == "LA4" || a == "la4") {
            s.orient = "LA4";
            return;
        }
        // Any answer starting with P or p counts as portrait, e.g. "Pxx". The two landscape codes
        // must match in full and in one case, so "Lus" is asked again.
        if (a[0] == 'P' || a[0] == 'p') {
            s.orient = "P  ";
            return;
        }
        say("Unknown command ==> Asking again");
    }
}

}  // namespace

bool read_settings(Settings& s) {
    const console::Format& layout = console::cached_format("1X,A2,1X,I3,1X,A3,1X,I2");
    std::string line;
    if (!plot::read_settings_line(kPlotUnit, kSettingsFile, layout, line)) return false;

    console::Text<2> overlay_field;
    console::Text<3> orient;
    int32_t copies = 0;
    int32_t type = 0;
    bool overlay = false;
    if (!console::read_fixed_line(line, layout, overlay_field, copies, orient, type)) {
        return false;
    }
    // An overlay field that is not T or F rejects the whole line, so the caller keeps the defaults
    // and rewrites the file.
    if (!read_logical_field(overlay_field.view(), overlay)) return false;
    s.overlay = overlay;
    // A number of copies outside 1..999 could not be written back in I3.
    s.copies = std::clamp(copies, 1, 999);
    s.orient = orient;
    // An unknown type, e.g. 0 or 7, becomes 2, the default type.
    s.type = (type >= 1 && type <= 3) ? type : 2;
    return true;
}

bool write_settings(const Settings& s) {
    return plot::write_settings_file(kPlotUnit, kSettingsFile,
                                     console::format_line(kLayout, s.overlay, s.copies, s.orient, s.type), kIntplinit);
}

bool settings_dialogue(Settings& s) {
    int32_t ierr = 0;
    settings_box(s);
    bool use = true;
    console::inlogicdef(use, "(vorlig) Use default settings ?", true, ierr);
    // A yes returns at once with s as read; the caller then writes only if the file could not be
    // read.
    if (use) return true;

    console::submenuhead(kIntplinit);
    say(std::string(7, ' ') + "Updating Default Settings:" + std::string(6, ' '));
    say(std::string(39, '-'));
    console::inlogicdef(s.overlay, "(vorlig) Is this an overlay?", s.overlay, ierr);
    // Kept within 1..999 so that the settings file always reads back.
    const int32_t min_copies = 1;
    const int32_t max_copies = 999;
    console::inintegvindef(s.copies, "(vorlig) number of copies:", s.copies, min_copies, max_copies, ierr);
    ask_orientation(s);
    say("choose Postscript type");
    for (int32_t t = 1; t <= kTypes; ++t) put(io.stdout_unit, "1X,A20,1X,I3", console::Text<20>(type_name(t)), t);
    const int32_t min_type = 1;
    const int32_t max_type = kTypes;
    console::inintegvindef(s.type, "your choice", s.type, min_type, max_type, ierr);
    // Any pass through the update counts as a change, even when every answer kept its old value,
    // so the file is rewritten.
    return false;
}

}  // namespace postscript

namespace plot {

using postscript::ps;

void intplinit(console::TextRef name, int32_t inter) {
    ps.psunit = postscript::kPlotUnit;
    postscript::Settings s;
    const bool file_read = postscript::read_settings(s);
    // A failed read leaves the defaults in s, and the dialogue runs on them.
    if (!file_read) s = postscript::Settings{};
    const bool kept = postscript::settings_dialogue(s);
    // The file is said to be written only once it is written and closed; a
    // failure has its own box instead.
    if ((!kept || !file_read) && postscript::write_settings(s)) {
        console::submenuhead(postscript::kIntplinit);
        console::say("kadro7_ini.txt updated or created");
        console::menutail();
    }
    // Type and orientation reach the shared state only after the dialogue, whatever happened to
    // the file.
    ps.pstype = s.type;
    ps.psorient = s.orient;

    console::opef2(name, "postcript plot", ps.psunit, "unknown", inter % 2);
    ps.pspage = 1;
    // A new file has no pending path, so the first stroke request finds nothing open.
    ps.pspath = false;
    // The font table is filled for the chosen type before the prolog, which is written with the
    // same settings.
    postscript::fill_font_table(ps.pstype);
    postscript::write_prolog(name.view(), s);
}

// Sets a pure scale with no offset for every subplot. The 2x2 matrix is diagonal, so 10 cm on
// either axis lands at 283.5 points and the axes keep their directions.
void scm2de() {
    plt1.cmtodelen = postscript::kPointsPerCm;
    for (int32_t k = 1; k <= kSubplots; ++k) {
        plt1.cm0tode(1, k) = 0.0f;
        plt1.cm0tode(2, k) = 0.0f;
    }
    plt1.cmtode(1, 1) = postscript::kPointsPerCm;
    plt1.cmtode(2, 1) = 0.0f;
    plt1.cmtode(1, 2) = 0.0f;
    plt1.cmtode(2, 2) = postscript::kPointsPerCm;
}

}  // namespace plot
