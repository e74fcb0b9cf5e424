/*
 * Shows the line-file menu for a lon/lat box and draws the chosen coastline, contour or polygon
 * file over the map. contours1 either resets the kept settings in contset or loops on the menu:
 * prepare_window reduces the box longitudes for clipping, show_menu prints the current state, and
 * file_run opens a file, hands it to the reader from the kinds table and reports how the run
 * ended. One linerun carries the box, the reduced window and the counters from contours1 into the
 * readers. The window is recomputed whenever clipping is on at entry or is switched back on.
 */
#include "mapping/contours.hpp"

#include <algorithm>

#include "console/files.hpp"
#include "console/iocom.hpp"
#include "console/prompts.hpp"
#include "console/units.hpp"
#include "geometry/angles.hpp"
#include "mapping/linefiles.hpp"
#include "plot/setter_lines.hpp"

namespace mapping {

// Settings that outlive one call: contours1 modes 4 and 5 set them, menu choices 10 and 11 change
// them.
contourset contset;

namespace {

int32_t out() { return console::io.stdout_unit; }

using plot::setter_lines::dashes43;

// One kind of line file: the explanation shown when the file is asked and
// the captions of its console table with and without clipping.
struct kindinfo {
    std::string_view explanation;
    std::string_view caption_clip;
    std::string_view caption_noclip;
    runend (*read)(linerun&);
};

const kindinfo kinds[6] = {
    {"UTIG coastline", "UTIG coastline with clipping", "UTIG coastline without clipping", readutig},
    {"IGN line", "IGN line with clipping", "IGN line without clipping", readign},
    {"GEBCO line", "GEBCO line (no clipping)", "GEBCO line (no clipping)", readgebco},
    {"USGS ASCII dump line", "USGS ASCII dump line (no clipping)", "USGS ASCII dump line (no clipping)", readusgs},
    {"Tamrin ASCII polygons", "Tamrin ASCII polygons with clipping", "Tamrin ASCII polygons without clipping",
     readgshhs},
    {"Selection polygon", "Selection polygons (no clipping)", "Selection polygons (no clipping)", readselpoly},
};

// The longitude window of GSHHS clipping, with the period 360: the box's
// longitudes reduced into [origin, origin + 360), the origin a margin of at
// most 3 degrees west of lonmin so that points just west of the box stay on
// its west side.
void prepare_window(linerun& run) {
    const float lonmin = run.lonmin, lonmax = run.lonmax;
    run.lonorig = lonmin;
    run.lonminr = lonmin;
    // The east bound is reduced against lonmin alone first, so that the box width can be measured
    // before any margin is chosen.
    geometry::modulro(&run.lonmaxr, &lonmax, 360.0f, lonmin, 1);
    float width = run.lonmaxr - lonmin;
    // A zero width means lonmax reduced onto lonmin: either the bounds are reversed or equal, or
    // the box spans a whole turn or more.
    if (width == 0.0f) {
        if (lonmax - lonmin <= 0.0f) {
            console::warninghead(contours1_id);
            console::put(out(), "(1x,a)", "INCONSISTENT BOUNDS");
            console::put(out(), "(1x,a,1x,f9.3)", "longitude min =", lonmin);
            console::put(out(), "(1x,a,1x,f9.3)", "longitude max =", lonmax);
            console::warningtail00();
        } else if (lonmax - lonmin >= 360.0f) {
            // A box of 360 degrees or more is kept as one full turn starting at lonmin. With gap
            // 0, no margin is added below.
            run.lonmaxr = lonmin + 360.0f;
            width = 360.0f;
        }
    }
    // Example: lonmin -10, lonmax 20 gives width 30 and gap 330, so margin 3 and origin -13. With
    // lonmin 0 and lonmax 358 the gap is 2 and the margin 1. A reversed box still gets a margin of
    // 3 after the warning.
    const float gap = 360.0f - width;
    if (gap > 0.0f) {
        const float margin = std::min(3.0f, gap / 2.0f);
        run.lonorig = lonmin - margin;
        geometry::modulro(&run.lonminr, &lonmin, 360.0f, run.lonorig, 1);
        geometry::modulro(&run.lonmaxr, &lonmax, 360.0f, run.lonorig, 1);
    }
}

void show_menu(const linerun& run) {
    console::submenuhead(contours1_id);
    // The heading is always printed, but the rest of the menu only when lwito(2) holds.
    if (!console::io.lwito(2)) return;
    const int32_t o = out();
    auto line = [o](std::string_view text) { console::put(o, "(1x,a)", text); };
    auto value = [o](std::string_view text, float v) { console::put(o, "(1x,a,1x,f9.3)", text, v); };
    dashes43();
    line(" MAPPING CONTOURS");
    dashes43();
    console::put(o, "(1x,a,1x,l1)", "Clipping on ................10", contset.clip);
    if (contset.clip) {
        value("  _|_________________|_ latmax =", run.latmax);
        line("   |                 |");
        line("   |                 |");
        value("  _|_________________|_ latmin =", run.latmin);
        line("   |                 |");
        line("longmin           longmax");
        console::put(o, "(1x,f9.3,7x,f9.3)", run.lonmin, run.lonmax);
        // The reduced bounds printed under the raw ones show the window that clipping uses.
        console::put(o, "(1x,f9.3,7x,f9.3)", run.lonminr, run.lonmaxr);
        value("Longitude origin =", run.lonorig);
    }
    value("Nb of points for 1 deg .....11", contset.ptsperdeg);
    line("------------------------------");
    line("TYPE OF LINE FILE:");
    line(" UTIG coast file.............1");
    line(" IGN  coast file.............2");
    line(" GEBCO file..................3");
    line(" USGS ascii dump file .......4");
    line(" Tamrin gshhs ascii file ....5");
    line(" Selection polygon file .....6");
    dashes43();
    line("EXIT .......................99");
    console::menutail();
}

// Closes the line file whatever ends the run.
struct UnitCloser {
    // Because this closes line_unit when the block in file_run ends, the unit is closed even after
    // a reader error, and before the report says "closed".
    ~UnitCloser() { console::close_unit(line_unit); }
};

// One file run: asks for the file, reads and draws it, reports its end.
void file_run(linerun& run, int32_t choice) {
    // The caller passes only choices 1 to 6.
    const kindinfo& kind = kinds[choice - 1];
    const int32_t o = out();
    run.fname = "";
    // fname is cleared first so the prompt starts with no earlier name.
    console::opef2(run.fname, kind.explanation, line_unit, "old", 0);
    // An end that the reader never sets is reported as a read error.
    runend end = runend::read_error;
    {
        UnitCloser closer;
        // Only the UTIG, IGN and GSHHS kinds have separate captions for clipping on and off. The
        // others show the same caption either way.
        const bool clipped_kind = choice == 1 || choice == 2 || choice == 5;
        const std::string_view caption =
            clipped_kind && !contset.clip ? kind.caption_noclip : kind.caption_clip;
        // The curve count and record number restart for each file, so the totals below are per
        // file.
        run.count = 0;
        run.record = 0;
        if (console::io.lwito(2)) linetablehead(static_cast<linekind>(choice), caption);
        end = kind.read(run);
    }
    switch (end) {
    case runend::end_of_file:
        dashes43();
        console::put(o, "(1x,a,1x,i6)", "total nb of plotted curves = ", run.count);
        console::put(o, "(1x,a,1x,a30,1x,a)", "input file", run.fname, "closed");
        console::menutail();
        return;
    case runend::abandon:
        console::warninghead(contours1_id);
        console::put(o, "(1x,a,1x,i6)", "Stopped at curve #", run.count);
        console::put(o, "(1x,a)", "Because of insufficient buffer");
        console::put(o, "(1x,a,1x,i6)", "total nb of plotted curves = ", run.count);
        console::put(o, "(3(1x,a))", "input file", run.fname, "closed");
        console::warningtail00();
        return;
    case runend::read_error:
        console::errorhead(contours1_id);
        console::put(o, "(2(1x,a))", "WHILE READING FILE", run.fname);
        console::put(o, "(3(1x,a))", "input file", run.fname, "closed");
        console::errortail00();
        return;
    }
}

}  // namespace

void contours1(const float& lonmin, const float& lonmax, const float& latmin, const float& latmax,
               int32_t inter) {
    // Reset modes return without using the box or showing the menu.
    if (inter == 4 || inter == 5) {
        console::submenuhead(contours1_id);
        console::say("INITIALIZING MAP CONTOURS");
        contset.ptsperdeg = 10.0f;
        contset.clip = true;
        return;
    }
    linerun run;
    run.lonmin = lonmin;
    run.lonmax = lonmax;
    run.latmin = latmin;
    run.latmax = latmax;
    // The window fields are filled only while clipping is on. Otherwise they keep linerun's own
    // initial values.
    if (contset.clip) prepare_window(run);
    int32_t ierr = 0;
    for (;;) {
        show_menu(run);
        int32_t choice = 99;
        const int32_t def = 99, lo = 1, hi = 99;
        console::inintegvindef(choice, "type of line file", def, lo, hi, ierr);
        if (choice == 99) return;
        // Answers outside 1–6, 10, 11 and 99 just redraw the menu.
        if (choice >= 1 && choice <= 6) {
            // Copied at each run so that the reader sees a clip switch made earlier in the same
            // call.
            run.clip = contset.clip;
            file_run(run, choice);
        } else if (choice == 10) {
            console::inlogicdef(contset.clip, "clip to grid bounds", contset.clip, ierr);
            // Switching clipping off leaves the last window in run, where it is no longer shown or
            // used for clipping.
            if (contset.clip) prepare_window(run);
        } else if (choice == 11) {
            console::inrealdef(contset.ptsperdeg, "Nb of points for 1 deg (polygons)", contset.ptsperdeg, ierr);
        }
    }
}

}  // namespace mapping
