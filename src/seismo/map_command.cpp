/*
 * Draws a map of the stored events through a numbered console menu whose switches and file name
 * persist in kept between calls. mapseis4 gathers the caller's arrays into Events. Modes 4 and 5
 * reset kept and pass the mode to the subplot, grid, projection, map-point and symbol set-ups,
 * while other modes loop over the menu until 99. command runs a choice's set-up first, then opens,
 * pages or ends the plot, and calls run for 1000. run writes the page texts, can fit the grid to
 * the page, draws grid and map points, projects epicentres into xd and yd, then draws epicentres,
 * stress symbols with the Si-Sh file, and contours, in that order.
 */
#include "seismo/map_command.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "catalogue/settings.hpp"
#include "console/boxes.hpp"
#include "console/convert.hpp"
#include "console/files.hpp"
#include "console/iocom.hpp"
#include "console/open_reason.hpp"
#include "console/prompts.hpp"
#include "console/units.hpp"
#include "geometry/angles.hpp"
#include "mapping/contours.hpp"
#include "mapping/grid.hpp"
#include "mapping/mappoint.hpp"
#include "mapping/projection.hpp"
#include "plot/attributes.hpp"
#include "plot/lifecycle.hpp"
#include "plot/scaling.hpp"
#include "plot/setter_lines.hpp"
#include "plot/setters.hpp"
#include "plot/setups.hpp"
#include "runinfo/registry.hpp"
#include "runinfo/stamp.hpp"
#include "seismo/sish.hpp"
#include "seismo/stress.hpp"
#include "seismo/stress_symbols.hpp"

namespace seismo {

namespace {

using plot::setter_lines::dashes43;
using plot::setter_lines::text_int;
using plot::setter_lines::text_logical;
using plot::setter_lines::text_real;

constexpr console::RoutineId kMapseis{"mapseis    ", " 8.2", "2020-11-07"};

// Values kept between calls.
struct MapSettings {
    // initialise restores these declared defaults through kept = MapSettings{}: every layer switch
    // starts on and the plunge threshold starts at 0 degrees.
    console::Text<50> plot_name{"seis.map.ps"};
    bool contours = true;
    bool epicentres = true;
    bool stress = true;
    bool map_points = true;
    bool scale_to_fit = true;
    float threshold_deg = 0.0f;
};
MapSettings kept;

// The events of one call, as the main program hands them.
struct Events {
    // Overwritten by each RUN that draws epicentres or stress: xd first takes the turned
    // longitudes, then both hold projected coordinates.
    float* xd;
    float* yd;
    const float* rlong;
    const float* rlat;
    const float* depth;
    const console::Text<10>* date1;
    const console::Text<10>* time1;
    const float* azd1;
    const float* dipd1;
    const float* rakd1;
    int32_t n;
    int32_t nmax;
    // Slot index: fio.iouf(k) gives the Si-Sh file's unit and fio.oufnam(k) gives its name for the
    // error report.
    int32_t k;
    bool lsish;
    int32_t isub;
};

int32_t out() { return console::io.stdout_unit; }

// A console message block of RUN: the lines between two rules of "=".
void message(std::string_view line1, std::string_view line2 = {}) {
    // A rule of 36 '=' above and below; an empty second line is left out, so a one-line message
    // takes three lines.
    const std::string rule(36, '=');
    console::say(rule);
    console::say(line1);
    if (!line2.empty()) console::say(line2);
    console::say(rule);
}

void show_menu(const Events& ev) {
    const std::string rule32(32, '-');
    const int32_t u = out();
    dashes43();
    console::say("SET UP:");
    console::say(rule32);
    console::say("PLOT:");
    console::put(u, "1X,A,1X,A20", "plot file name:", kept.plot_name);
    console::say("open plot file  ..............10");
    console::say("scaling ......................11");
    console::say("plot parameters ..............12");
    // text_logical prints the label with the switch's current value, so the menu shows each
    // toggle's state.
    text_logical("scale to fit grid ............15", kept.scale_to_fit);
    console::say("close file = end plot ........20");
    console::say(rule32);
    console::say("MAP:");
    console::say("projection ..................300");
    console::say("Epicenter symbol + Sh type ..315");
    console::say("lat long grid ...............320");
    console::say("grid bounds from test bounds 330");
    text_logical("Plot contours ...............340", kept.contours);
    text_logical("plot epicenters .............341", kept.epicentres);
    text_logical("plot sh directions ..........342", kept.stress);
    text_logical("plot symbol lat-long ........343", kept.map_points);
    console::say(rule32);
    console::say("DATA:");
    text_int("maximum nb of data =", ev.nmax);
    text_int("current nb of data =", ev.n);
    text_real("plunge threshold for isv ....400", kept.threshold_deg);
    console::say("help ........................900");
    dashes43();
    console::say("RUN = CREATE MAP ...........1000");
    console::say("EXIT .........................99");
}

void show_help() {
    const std::string rule(43, '=');
    console::submenuhead(kMapseis);
    console::say(rule);
    console::say("                HELP DESK:                 ");
    console::say("   the kovgcmt developers' issue tracker   ");
    console::say(rule);
}

// The grid box and settings, as the grid set-up keeps them (degrees).
struct Grid {
    float latmin = 0, latmax = 0, lonmin = 0, lonmax = 0, dlat = 0, dlon = 0, ticksize = 0;
    int32_t npts = 0, nptick = 0, itype = 0, ndec = 0;
    void call(int32_t inter) {
        mapping::sllgrid3(latmin, latmax, lonmin, lonmax, dlat, dlon, npts, ticksize, nptick, itype, ndec, inter);
    }
};

// Command 330: the extraction tests' latitude and longitude bounds become
// the grid box; the rest of the grid stays.
void grid_from_test_bounds() {
    float latmin, latmax, lonmin, lonmax, depmin, depmax;
    catalogue::gscseistest(latmin, latmax, lonmin, lonmax, depmin, depmax);
    Grid g;
    // Mode 3 fills g with the current grid, so spacing, ticks and decimals survive, and mode 1
    // stores it back with only the four bounds replaced; the depth bounds of the tests are not
    // used.
    g.call(3);
    g.latmin = latmin;
    g.latmax = latmax;
    g.lonmin = lonmin;
    g.lonmax = lonmax;
    g.call(1);
}

void page_texts(int32_t n) {
    int32_t saved_align = 0;
    // Mode 3 reads the current alignment so it can be set back at the end, after the texts have
    // used -2 and -1.
    plot::stextalign(saved_align, 3);
    int32_t align = -2;
    plot::stextalign(align, 1);
    runinfo::scmndinfo(1000);
    runinfo::cmplotruninfo2(10.5f, 28.0f);
    align = -1;
    plot::stextalign(align, 1);
    console::Text<7> count;
    int32_t nchar = 0;
    console::intg2char(count.ref(), nchar, 7, n);
    console::Text<35> text;
    // Only the nchar digits that intg2char wrote are appended: n = 57 gives "Number of data: 57".
    text = std::string("Number of data: ") + std::string(count.view().substr(0, static_cast<std::size_t>(nchar)));
    runinfo::cmplotcharinfo2(text.view(), 1, 2.0f, 28.0f, 1);
    plot::stextalign(saved_align, 1);
}

// RUN step 9: per event the stress axes, the regime and SHmax, the console
// line of an unqualified event, the symbol and the Si-Sh row. Events whose
// plane gives no finite axes (a damaged record) are skipped and reported
// once for the run; a failed write of the Si-Sh file is reported once too.
// n: the events stored, within the arrays' capacity.
void stress_directions(const Events& ev, int32_t n) {
    // The threshold is converted once per run because event_stress takes radians.
    const float threshold_rad = geometry::rad(kept.threshold_deg);
    message("PLOTTING STRESS DIRECTIONS");
    const int32_t unit = console::fio.iouf(ev.k);
    bool write_ok = true;
    if (ev.lsish) {
        write_sish_header(unit);
        // A failed header write turns off every row of this run, and the failure is reported once
        // after the loop.
        write_ok = !console::unit_failed(unit);
    }
    static std::string row;  // kept from run to run: no allocation per event
    row.reserve(128);
    int32_t skipped = 0, first_skipped = 0;
    for (int32_t j = 1; j <= n; ++j) {
        EventStress s;
        const float strike = ev.azd1[j - 1], dip = ev.dipd1[j - 1], rake = ev.rakd1[j - 1];
        if (!event_stress(s, strike, dip, rake, threshold_rad)) {
            // Every skipped event is counted but only the first is recorded: failures at events 3
            // and 7 give skipped = 2 and first_skipped = 3.
            if (skipped++ == 0) first_skipped = j;
            continue;
        }
        // Only events whose ivqual is not 1 get a console line.
        if (s.ivqual != 1) write_event_stress(s, out());
        // The symbol needs a finite projected point, but the Si-Sh row below is written either
        // way.
        if (!mapping::is_infinite_point(ev.xd[j - 1], ev.yd[j - 1]))
            dmapsh2(&ev.xd[j - 1], &ev.yd[j - 1], &s.shmax, &s.isv, 1, kept.epicentres);
        if (ev.lsish && write_ok) {
            write_sish_row(unit, row, ev.date1[j - 1].view(), ev.time1[j - 1].view(), ev.rlat[j - 1],
                           ev.rlong[j - 1], ev.depth[j - 1], strike, dip, rake, s);
            // After the first failed row, no further row is tried.
            write_ok = !console::unit_failed(unit);
        }
    }
    // The flush happens only after successful writes, and a failed flush also counts as a write
    // failure.
    if (ev.lsish && write_ok) write_ok = console::flush_unit(unit);
    if (skipped > 0) {
        console::errorhead(kMapseis);
        console::put(out(), "1X,A,1X,I6", "events without valid nodal plane =", skipped);
        console::put(out(), "1X,A,1X,I6", "first of them: data nb           =", first_skipped);
        console::say("==> NO STRESS SYMBOL AND NO Si-Sh ROW FOR THEM");
        console::errortail00();
    }
    if (!write_ok) {
        console::errorhead(kMapseis);
        console::put(out(), "1X,A,1X,A", "COULD NOT WRITE THE Si-Sh FILE", console::fio.oufnam(ev.k));
        console::put(out(), "1X,A,1X,I4", "for unit =", unit);
        console::write_reason_line(unit);
        console::say("===> ITS ROWS OF THIS RUN MAY BE MISSING");
        console::errortail00();
    }
}

void run(const Events& ev) {
    int32_t isub = ev.isub;
    // The map's subplot is selected first, so the scaling, grid and symbols of this run all go to
    // it.
    plot::ssubplot(isub, 1);
    message("PLOTTING INFORMATION");
    page_texts(ev.n);
    if (kept.scale_to_fit) {
        message("SCALING GRID IN A4 Portrait");
        float xmin, ymin, xmax, ymax;
        mapping::extrllgrid(xmin, ymin, xmax, ymax);
        // The grid's projected extremes are fitted into 17 by 26 cm with the lower-left corner at
        // 2, 2 cm, so the map ends by 19, 28 cm on the A4 portrait page.
        float x0 = 2.0f, y0 = 2.0f, xl = 17.0f, yl = 26.0f;
        int32_t equal = 1;
        plot::sus2cm3(x0, y0, xl, yl, xmin, xmax, ymin, ymax, equal, 1);
    }
    message("PLOTTING LAT LONG GRID");
    mapping::drawllgrid();
    if (kept.map_points) {
        message("PLOTTING LOCATION");
        bool projected = true;
        mapping::mappoint(projected, 0);
    }
    // n = 30 with nmax = 25 handles 25 events, and a negative n handles none.
    const int32_t n = std::clamp(ev.n, int32_t{0}, ev.nmax);
    // Stress symbols need the projected points too, so the projection runs when either layer is
    // on.
    if (kept.epicentres || kept.stress) {
        message("PROJECTING EPICENTERS", "LONG, LAT --> X, Y");
        // Each longitude on the turn of the grid box: on a map boxed across
        // 180 an event written -175 is drawn at 185, with its stress symbol.
        mapping::turn_into_grid_box(ev.xd, ev.rlong, n);
        // The steps work in place: xd goes from turned longitudes to radians, yd takes the
        // latitudes in radians, then both become projected x and y.
        geometry::deg2rad(ev.xd, ev.xd, n);
        geometry::deg2rad(ev.yd, ev.rlat, n);
        mapping::projlln(ev.xd, ev.yd, ev.xd, ev.yd, n);
    }
    if (kept.epicentres) {
        message("PLOTTING EPICENTERS");
        // Runs of events the projection placed: a symbol at infinity would
        // only reach the plot driver as coordinates it has to clamp.
        int32_t first = 0;
        // j = n closes the last run: with n = 5 and point 2 at infinity, points 0 and 1 are drawn
        // at j = 2, then points 3 and 4 at j = 5.
        for (int32_t j = 0; j <= n; ++j) {
            if (j < n && !mapping::is_infinite_point(ev.xd[j], ev.yd[j])) continue;
            if (j > first) dmapstloc(&ev.xd[first], &ev.yd[first], j - first);
            first = j + 1;
        }
    }
    if (kept.stress) stress_directions(ev, n);
    if (kept.contours) {
        message("PLOTTING LAT LONG CONTOURS");
        Grid g;
        // The contours are clipped to the current grid box, which is read back in mode 3.
        g.call(3);
        mapping::contours1(g.lonmin, g.lonmax, g.latmin, g.latmax, 1);
    }
}

void initialise(const Events& ev, int32_t inter) {
    console::submenuhead(kMapseis);
    console::say("INITIALIZING MAP PARAMETERS");
    // Settings go back to their declared defaults before the set-ups receive the mode.
    kept = MapSettings{};
    int32_t isub = ev.isub;
    plot::ssubplot(isub, 1);
    // Default map transform: origin at 10, 8 cm with 2.5 cm per user unit and no shear.
    float x0 = 10.0f, y0 = 8.0f, xx = 2.5f, xy = 0.0f, yx = 0.0f, yy = 2.5f;
    plot::sus2cm1(x0, y0, xx, xy, yx, yy, 1);
    Grid g;
    // Each set-up gets the caller's mode 4 or 5, along with local variables it may fill.
    g.call(inter);
    int32_t iproj = 0;
    mapping::sprojll2(iproj, inter);
    bool projected = true;
    mapping::mappoint(projected, inter);
    float sizmaxa = 0, sizmina = 0;
    int32_t iepisym = 0, isha = 0;
    smapsh2(sizmaxa, sizmina, iepisym, isha, inter);
}

// One command of the menu: the first pass (set-ups and switches), then the
// second (plot closing, opening or new page, leaving).
bool command(const Events& ev, int32_t c) {
    int32_t ierr = 0;
    switch (c) {
    case 11: {
        // Choice 11 selects the map's subplot so that the scaling screen works on its transform.
        int32_t isub = ev.isub;
        plot::ssubplot(isub, 1);
        float x0 = 0, y0 = 0, xx = 0, xy = 0, yx = 0, yy = 0;
        plot::sus2cm1(x0, y0, xx, xy, yx, yy, 2);
        break;
    }
    case 12: plot::splotattributes(0); break;
    case 15: console::inlogicdef(kept.scale_to_fit, "scale plot to grid", kept.scale_to_fit, ierr); break;
    case 300: {
        int32_t iproj = 1;
        mapping::sprojll2(iproj, 2);
        break;
    }
    case 315: {
        float sizmaxa = 0, sizmina = 0;
        int32_t iepisym = 0, isha = 0;
        smapsh2(sizmaxa, sizmina, iepisym, isha, 2);
        break;
    }
    case 320: {
        Grid g;
        g.call(2);
        break;
    }
    case 330: grid_from_test_bounds(); break;
    case 340: console::inlogicdef(kept.contours, "Plot contours", kept.contours, ierr); break;
    case 341: console::inlogicdef(kept.epicentres, "Plot epicenters", kept.epicentres, ierr); break;
    case 342: console::inlogicdef(kept.stress, "plot sh directions", kept.stress, ierr); break;
    case 343: console::inlogicdef(kept.map_points, "symbol lat-long", kept.map_points, ierr); break;
    case 400:
        console::inrealdef(kept.threshold_deg, "plunge threshold for isv in deg", kept.threshold_deg, ierr);
        break;
    case 900: show_help(); break;
    // Unknown choices do nothing, and the menu is shown again.
    default: break;
    }
    // Second pass: 20 ends the plot; 1000 starts a new page on an open file, otherwise it opens
    // one as 10 does; 99 leaves before any RUN.
    if (c == 20) plot::plend();
    else if (c == 1000 && console::io.plot_open) plot::newpage();
    else if (c == 10 || c == 1000) plot::plinit(kept.plot_name.ref(), 2);
    else if (c == 99) return false;
    // A RUN comes only after the plot file has been opened or paged above.
    if (c == 1000) run(ev);
    return true;
}

}  // namespace

void mapseis4(float* xd, float* yd, const float* rlong, const float* rlat, const float* depth,
              const console::Text<10>* date1, const console::Text<10>* time1, const float* azd1, const float* dipd1,
              const float* rakd1, int32_t n, int32_t nmax, int32_t k, bool lsish, int32_t isub, int32_t inter) {
    runinfo::ssubinfo2(kMapseis.name, kMapseis.version, kMapseis.date);
    const Events ev{xd, yd, rlong, rlat, depth, date1, time1, azd1, dipd1, rakd1, n, nmax, k, lsish, isub};
    if (inter == 4 || inter == 5) {
        initialise(ev, inter);
    } else {
        for (;;) {
            console::submenuhead(kMapseis);
            // The menu text appears only when lwito(2) holds; the prompt comes either way, with 99
            // as its default.
            if (console::io.lwito(2)) {
                show_menu(ev);
                console::menutail();
            }
            int32_t c = 99;
            int32_t ierr = 0;
            console::inintegdef(c, "your choice", c, ierr);
            if (!command(ev, c)) break;
        }
    }
    // The exit is logged after either branch returns normally.
    runinfo::ssubexitinfo(kMapseis.name, kMapseis.version, kMapseis.date);
}

}  // namespace seismo
