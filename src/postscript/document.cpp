/*
 * Writes the plot file's text outside the drawing itself: the prolog chosen by ps.pstype, the page
 * change and the trailer, then closes the file. write_prolog runs once after opening, intnewpage
 * between pages, and intplend at the end, which reads one answer line and then calls psend. The
 * page counter in ps is advanced here and written in each page comment and, for types 1 and 2, in
 * the final page count.
 */
#include "postscript/document.hpp"

#include <array>
#include <string>

#include "console/boxes.hpp"
#include "console/iocom.hpp"
#include "console/open_reason.hpp"
#include "console/prompts.hpp"
#include "console/stop.hpp"
#include "console/units.hpp"
#include "plot/device.hpp"
#include "postscript/params.hpp"
#include "postscript/paths.hpp"

namespace postscript {

namespace {

using console::io;
using console::put;

constexpr console::RoutineId kIntplend{"intplend   ", " 5.1", "2015-02-18"};
constexpr console::RoutineId kPsend{"psend      ", " 5.1", "2015-02-18"};

// The A4 portrait page in points, written only when the orientation code is one of the three known
// ones.
constexpr std::string_view kBoundingBox = "%%BoundingBox: 0 0 595 842";

// The short operators of the "Compressed" type, defined once in its prolog.
constexpr std::array<std::string_view, 42> kMacros = {
    "/L {lineto} def",
    "/D {rlineto} def",
    "/M {moveto} def",
    "/G {rmoveto} def",
    "/slw {setlinewidth} def",
    "/stg {setgray} def",
    "/sym {findfont exch scalefont setfont} def",
    "/HPP {/Helvetica} def",
    "/HBP {/Helvetica-Bold} def",
    "/HPI {/Helvetica-Oblique} def",
    "/HBI {/Helvetica-BoldOblique} def",
    "/TPP {/Times-Roman}def",
    "/TBP {/Times-Bold} def",
    "/TPI {/Times-Italic} def",
    "/TBI {/Times-BoldItalic} def",
    "/CPP {/Courier} def",
    "/CBP {/Courier-Bold} def",
    "/CPI {/Courier-Oblique} def",
    "/CBI {/Courier-BoldOblique} def",
    "/SPP {/Symbol} def",
    "/SBP {/Symbol-Bold} def",
    "/SPI {/Symbol-Oblique} def",
    "/SBI {/Symbol-BoldOblique} def",
    "/np {newpath} def",
    "/sk {stroke} def",
    "/cp {closepath} def",
    "/gs {gsave} def",
    "/gr {grestore} def",
    "/dot {sk arc gs stg fill gr sk} def",
    "/dotf {sk arc gs stg fill gr np} def",
    "/bx {3 {D} repeat cp gs stg fill gr sk} def",
    "/bxf {3 {D} repeat cp gs stg fill gr np} def",
    "/rect {3 {L} repeat cp gs stg fill gr sk} def",
    "/rectf {3 {L} repeat cp gs stg fill gr np} def",
    "/tri {D D cp gs stg fill gr sk} def",
    "/trif {D D cp gs stg fill gr np} def",
    "/pie {sk M arc cp gs stg fill gr sk} def",
    "/x {D G D sk} def",
    "/R {rotate} def",
    "/sl {dup stringwidth pop} def",
    "/sh {show} def",
    "/sd {setdash} def",
};

// An unknown code has an empty name.
bool known_orientation(std::string_view code) { return !orientation_name(code).empty(); }

// Turns the page for the two landscape codes (A4 width 595, US letter 612).
void landscape_rotation(std::string_view code) {
    // The translation by the page width comes before the quarter turn, so that the turned drawing
    // lands on the page and not beside it.
    if (code == "LUS") psline(" 612 0 translate 90 rotate");
    else if (code == "LA4") psline(" 595 0 translate 90 rotate");
}

// The page counter goes out twice, as the page's label and as its ordinal.
void page_comment() { put(ps.psunit, "A,2(1X,I3)", "%%Page:", ps.pspage, ps.pspage); }

void prolog_compressed(const Settings& s) {
    psline("%!");
    psline("%%Pages: (atend)");
    if (known_orientation(ps.psorient.view())) psline(kBoundingBox);
    psline("%% Define macros etc");
    // The type-1 operators in paths.cpp (np, M, L, sk, slw) and the type-1 font keys from
    // fill_font_table are these macros, so a type-1 file can be read only with this prolog ahead
    // of its drawing.
    for (std::string_view m : kMacros) psline(m);
    psline("% Initialize coordinate system and scales");
    // A single copy needs no line.
    if (s.copies > 1) put(ps.psunit, "A,1X,I3,A", "/#copies", s.copies, " def");
    landscape_rotation(ps.psorient.view());
    // Resets the current colour index to 1 and writes that colour when colour plotting is on, so
    // the file and plt2.icurcolor agree from the first page.
    psrgbcolor(-1);
    psline("% Ready to go");
    page_comment();
}

void prolog_news() {
    psline("%!");
    psline("% Initialize coordinate system and scales");
    psline("%%Pages: (atend)");
    if (known_orientation(ps.psorient.view())) {
        psline(kBoundingBox);
        landscape_rotation(ps.psorient.view());
    }
    psrgbcolor(-1);
    psline("% Ready to go");
    page_comment();
}

void prolog_illustrator(std::string_view title) {
    psline("%!PS-Adobe-2.0 EPSF-1.2");
    psline("%%Title: " + std::string(title));
    psline("%%DocumentProcessColors: Black");
    psline("%%DocumentFonts: Helvetica");
    psline("%%DocumentProcSets: Adobe_packedarray 1.0 0");
    psline("%%DocumentProcSets: Adobe_cmykcolor 1.1 0");
    psline("%%DocumentProcSets: Adobe_cshow 1.1 0");
    psline("%%DocumentProcSets: Adobe_customcolor 1.0 0");
    psline("%%DocumentProcSets: Adobe_Illustrator881 1.19 0");
    if (known_orientation(ps.psorient.view())) psline(kBoundingBox);
    psline("%AI3_IncludePlacedImages");
    psline("%%TemplateBox:297.5 421 297.5 421");
    psline("%%TileBox: 10 10 585 832");
    psline("%%DocumentPreview: None");
    psline("%%EndComments");
    psline("%%EndProlog");
    psline("%%BeginSetup");
    psline("Adobe_cshow /initialize get exec");
    psline("Adobe_customcolor /initialize get exec");
    psline("Adobe_Illustrator881 /initialize get exec");
    psline("%%EndSetup");
    landscape_rotation(ps.psorient.view());
    // The stroke grey (G) and the fill grey (g) start at 0, black, before the colour line.
    put(ps.psunit, "F5.2,1X,A", 0.0f, "G");
    put(ps.psunit, "F5.2,1X,A", 0.0f, "g");
    psrgbcolor(-1);
}

}  // namespace

void write_prolog(std::string_view title, const Settings& s) {
    // Type 3 is tested before the overlay flag, so an Illustrator file always gets its full
    // prolog; any type other than 1 or 3 gets the NeWS prolog.
    if (ps.pstype == 3) {
        prolog_illustrator(title);
    } else if (s.overlay) {
        // Drawn over another plot: that plot's prolog is in force.
        psline("% Ready to go");
    } else if (ps.pstype == 1) {
        prolog_compressed(s);
    } else {
        prolog_news();
    }
}

bool psend() {
    // A path still open is stroked first, or its last lines would never be painted.
    psstrokepath();
    if (ps.pstype == 3) {
        psline("%%PageTrailer");
        psline("%%Trailer");
        psline("Adobe_Illustrator881 /terminate get exec");
        psline("Adobe_customcolor /terminate get exec");
        psline("Adobe_cshow /terminate get exec");
        psline("Adobe_packedarray /terminate get exec");
        psline("%%EOF");
    } else {
        psline("showpage");
        psline("%%End Page");
        psline("%%Trailer");
        // The total that the prolog's "(atend)" promised.
        put(ps.psunit, "A,1X,I3", "%%Pages:", ps.pspage);
        psline("%%EOF");
    }
    // Both results are taken before the test, so the file is closed even when a line failed to be
    // written.
    const bool written = !console::unit_failed(ps.psunit);
    const bool closed = console::close_unit(ps.psunit);
    if (written && closed) return true;
    console::errorhead(kPsend);
    console::say("COULD NOT WRITE THE POSTSCRIPT PLOT FILE IN FULL");
    put(io.stdout_unit, "1X,A10,1X,I4", "for unit =", ps.psunit);
    console::write_reason_line(ps.psunit);
    console::say("===> ITS LAST LINES MAY BE MISSING");
    console::errortail00();
    return false;
}

}  // namespace postscript

namespace plot {

using postscript::ps;
using postscript::psline;

void intnewpage() {
    // The open path must be stroked before showpage paints the page.
    postscript::psstrokepath();
    // The save and restore around showpage carry the graphics state of the
    // finished page (rotation, line width, font, colour) to the next one.
    psline("gsave showpage");
    psline("%%End Page");
    psline("grestore");
    // The counter is advanced before the next page's comment is written, so pages are numbered 1,
    // 2, 3 in order.
    ps.pspage = ps.pspage + 1;
    postscript::page_comment();
}

void intplend() {
    console::submenuhead(postscript::kIntplend);
    if (console::io.lwito(2)) console::say("Ready to close the PostScript plot file");
    console::Text<80> answer;
    int32_t ierr = 0;
    try {
        // The answer is thrown away: any line closes the file, so that a
        // command file stays in step whatever the line holds.
        console::inchar1(answer.ref(), "CR = Return to close the PostScript file", ierr, console::LongAnswer::cut);
    } catch (const console::EndOfInput&) {
        // The end of the keyboard counts as the Return: the file still gets
        // its trailer, also when the run ends because the input has ended.
    }
    // On failure psend has already shown its error box, so only success is announced here.
    if (postscript::psend()) console::say("The PostScript plot file is closed");
    console::menutail();
}

}  // namespace plot
