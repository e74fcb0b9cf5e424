#include "mapping/grid.hpp"

#include <algorithm>
#include <cmath>

#include "console/convert.hpp"
#include "console/input.hpp"
#include "console/iocom.hpp"
#include "console/prompts.hpp"
#include "geometry/angles.hpp"
#include "mapping/layer_deps.hpp"
#include "mapping/mapdraw.hpp"
#include "plot/primitives.hpp"
#include "plot/setter_lines.hpp"
#include "plot/setters.hpp"

namespace mapping {

gridll grid;

namespace {

int32_t out() { return console::io.stdout_unit; }

// The values of the screen, in degrees, in the argument order.
struct gridargs {
    float& latmin;
    float& latmax;
    float& lonmin;
    float& lonmax;
    float& dlat;
    float& dlon;
    int32_t& npts;
    float& ticksize;
    int32_t& nptick;
    int32_t& itype;
    int32_t& ndec;
};

// An increment must be above 0 and give a line count that can be drawn.
bool increment_refused(float range, float inc) {
    return !(inc > 0.0f) || !(std::fabs(range) / inc <= max_grid_intervals);
}

void report_refused(float inc) {
    console::errorhead(sllgrid3_id);
    console::put(out(), "(1x,a,1x,g12.5)", "increment (degrees) =", inc);
    console::put(out(), "(1x,a)", "=> MUST BE ABOVE 0 AND GIVE AT MOST 3600 INTERVALS");
    console::put(out(), "(1x,a)", "=> ENTER IT AGAIN");
    console::errortail00();
}

// An increment asked alone, until one is accepted.
void ask_increment(float& inc, std::string_view question, float range) {
    int32_t ierr = 0;
    for (;;) {
        const float def = inc;
        console::inrealdef(inc, question, def, ierr);
        if (!increment_refused(range, inc)) return;
        report_refused(inc);
        inc = def;
    }
}

// Minimum, maximum and increment read in one free-format answer (commands
// 10 and 20); an unreadable answer or a refused increment asks again.
void ask_three(float& min, float& max, float& inc, std::string_view request, int blanks) {
    for (;;) {
        console::say(request);
        console::put(out(), "(1x,a,a)", std::string(static_cast<std::size_t>(blanks), ' '), "in degrees");
        float v[3] = {min, max, inc};
        const console::FreeTarget items[3] = {v[0], v[1], v[2]};
        console::FreeStatus status = console::FreeStatus::ok;
        if (console::read_answer_free(items, status) != console::AnswerStatus::ok) continue;
        if (increment_refused(v[1] - v[0], v[2])) {
            report_refused(v[2]);
            continue;
        }
        min = v[0];
        max = v[1];
        inc = v[2];
        return;
    }
}

void show_menu(const gridargs& a) {
    console::submenuhead(sllgrid3_id);
    if (!console::io.lwito(2)) return;
    using console::say;
    using plot::setter_lines::dashes43;
    using plot::setter_lines::text_int;
    using plot::setter_lines::text_real;
    dashes43();
    say("LATITUDE-LONGITUDE GRID PARAMETERS");
    dashes43();
    say("latitude min, max and inc .....10");
    text_real("latitude minimum ..............11", a.latmin);
    text_real("latitude maximum ..............12", a.latmax);
    text_real("latitude increment ............13", a.dlat);
    say("longitude min, max and inc ....20");
    text_real("longitude minimum .............21", a.lonmin);
    text_real("longitude maximum .............22", a.lonmax);
    text_real("longitude increment ...........23", a.dlon);
    text_int("nb of points to draw grid......31", a.npts);
    text_int("nb of points to draw tick......32", a.nptick);
    text_real("tic size (degrees) ............33", a.ticksize);
    text_int("nb of decimals ................34", a.ndec);
    text_int("grid type .....................40", a.itype);
    if ((a.itype == 2 || a.itype == 3) && a.nptick > std::max(2, a.npts / 3)) {
        dashes43();
        say("WARNING:");
        say("too many points for tick marks ?");
        dashes43();
    }
    dashes43();
    say("EXIT ..........................99");
    console::menutail();
}

void run_command(const gridargs& a, int32_t choice) {
    int32_t ierr = 0;
    auto real = [&](float& v, std::string_view q) { console::inrealdef(v, q, v, ierr); };
    auto integ = [&](int32_t& v, std::string_view q) { console::inintegdef(v, q, v, ierr); };
    switch (choice) {
    case 10: ask_three(a.latmin, a.latmax, a.dlat, " enter latitude mini, maxi and increment", 30); return;
    case 11: real(a.latmin, "latitude minimum"); return;
    case 12: real(a.latmax, "latitude maximum"); return;
    case 13: ask_increment(a.dlat, "latitude increment", a.latmax - a.latmin); return;
    case 20: ask_three(a.lonmin, a.lonmax, a.dlon, " enter longitude mini, maxi and increment", 31); return;
    case 21: real(a.lonmin, "longitude minimum"); return;
    case 22: real(a.lonmax, "longitude maximum"); return;
    case 23: ask_increment(a.dlon, "longitude increment", a.lonmax - a.lonmin); return;
    case 31: integ(a.npts, "nb of pts per grid line"); return;
    case 32: integ(a.nptick, "nb of pts per tick"); return;
    case 33: real(a.ticksize, "tic size in degrees"); return;
    case 34: {
        const int32_t def = a.ndec, lo = 0, hi = 4;
        console::inintegvindef(a.ndec, "nb of tick labels decimals", def, lo, hi, ierr);
        return;
    }
    case 40: {
        console::say("no grid ..........0");
        console::say("regular grid .....1");
        console::say("ticks out grid ...2");
        console::say("ticks in  grid....3");
        const int32_t def = a.itype, lo = 0, hi = 3;
        console::inintegvindef(a.itype, "your choice", def, lo, hi, ierr);
        return;
    }
    default: return;
    }
}

// ---------------------------------------------------------------------------
// Drawing.

// Intervals of a range at a nominal increment: the quotient counts as the
// next whole number within 0.0005 of it. An increment of 0 or less gives no
// interval; the quotient is clamped in floating point before the conversion,
// so that a tiny increment cannot overflow it.
int32_t interval_count(float range, float inc) {
    if (!(inc > 0.0f)) return 0;
    float q = range / inc + 0.0005f;
    if (std::isnan(q)) q = 0.0f;
    q = std::clamp(q, -max_grid_intervals, max_grid_intervals);
    return static_cast<int32_t>(q);
}

// Position i of n equal parts of a range from an edge (sign -1: downward).
// With no interval the edge alone is a position.
float grid_position(float edge, float range, int32_t i, int32_t n, float sign) {
    if (n == 0) return edge;
    return edge + sign * (range * static_cast<float>(i) / static_cast<float>(n));
}

mappen grid_pen;

void plot_ll(float lon, float lat, int32_t ipen) { mapplot_ll(grid_pen, lon, lat, ipen); }

// A curve of n intervals from (lon0, lat0) by steps (dlon, dlat): its start
// (pen 0), then each of its n + 1 points (pen 1), handed to point(lon, lat,
// ipen).
template <class Point>
void walk_curve(Point&& point, float lon0, float lat0, float dlon, float dlat, int32_t n) {
    point(lon0, lat0, 0);
    // A 64-bit counter: the loop runs to n inclusive, which may be the
    // largest 32-bit count a user can type.
    for (int64_t j = 0; j <= n; ++j)
        point(lon0 + dlon * static_cast<float>(j), lat0 + dlat * static_cast<float>(j), 1);
}

void draw_curve(float lon0, float lat0, float dlon, float dlat, int32_t n) {
    walk_curve(plot_ll, lon0, lat0, dlon, dlat, n);
}

// The counts of a grid: intervals between meridians and between parallels,
// and of each line and tick. A line or tick of no interval is drawn as one
// interval; a negative count has no point to draw to (its lines and ticks
// are only moves).
struct gridcounts {
    float rlat, rlon;
    int32_t nmer, npar, npts, nptick;
};

gridcounts counts_of(const gridll& g) {
    gridcounts c{};
    c.rlat = g.latmax - g.latmin;
    c.rlon = g.lonmax - g.lonmin;
    c.nmer = interval_count(c.rlon, g.dlon);
    c.npar = interval_count(c.rlat, g.dlat);
    c.npts = g.npts == 0 ? 1 : g.npts;
    c.nptick = g.nptick == 0 ? 1 : g.nptick;
    return c;
}

// Meridians from east to west, each from south to north, with nlines
// intervals between them.
template <class Point>
void walk_meridians(Point&& point, const gridll& g, const gridcounts& c, int32_t nlines) {
    const float lat_step = c.rlat / static_cast<float>(c.npts);
    for (int32_t i = 0; i <= nlines; ++i)
        walk_curve(point, grid_position(g.lonmax, c.rlon, i, nlines, -1.0f), g.latmin, 0.0f, lat_step, c.npts);
}

// Parallels from south to north, each from east to west, with nlines
// intervals between them.
template <class Point>
void walk_parallels(Point&& point, const gridll& g, const gridcounts& c, int32_t nlines) {
    const float lon_step = c.rlon / static_cast<float>(c.npts);
    for (int32_t i = 0; i <= nlines; ++i)
        walk_curve(point, g.lonmax, grid_position(g.latmin, c.rlat, i, nlines, 1.0f), -lon_step, 0.0f, c.npts);
}

void label(float lon, float lat, float value_rad, int32_t ndec) {
    console::Text<9> text;
    int32_t nchar = 0;
    console::real2charf1(text, nchar, ndec, 9, geometry::deg(value_rad));
    float x = lon, y = lat;
    projlln(&x, &y, &x, &y, 1);
    if (!is_infinite_point(x, y)) plot::ustext2(x, y, text);
}

void set_align(int32_t code) { plot::stextalign(code, 1); }

}  // namespace

void sllgrid3(float& latmin, float& latmax, float& lonmin, float& lonmax, float& dlat, float& dlon,
              int32_t& npts, float& ticksize, int32_t& nptick, int32_t& itype, int32_t& ndec, int32_t inter) {
    gridll& g = grid;
    if (inter == 2 || inter == 3) {
        latmin = geometry::deg(g.latmin);
        latmax = geometry::deg(g.latmax);
        lonmin = geometry::deg(g.lonmin);
        lonmax = geometry::deg(g.lonmax);
        dlat = geometry::deg(g.dlat);
        dlon = geometry::deg(g.dlon);
        ticksize = geometry::deg(g.ticksize);
        npts = g.npts;
        nptick = g.nptick;
        itype = g.itype;
        ndec = g.ndec;
    } else if (inter == 4 || inter == 5) {
        latmin = -80.0f, latmax = 80.0f;
        lonmin = -80.0f, lonmax = 80.0f;
        dlat = 10.0f, dlon = 10.0f;
        ticksize = 1.0f;
        npts = 3, nptick = 2, itype = 1, ndec = 1;
    }
    if (inter % 2 == 0) {
        const gridargs a{latmin, latmax, lonmin, lonmax, dlat, dlon, npts, ticksize, nptick, itype, ndec};
        int32_t choice = 99;
        int32_t ierr = 0;
        for (;;) {
            show_menu(a);
            const int32_t def = 99;
            console::inintegdef(choice, "your choice", def, ierr);
            if (choice == 99) break;
            run_command(a, choice);
        }
    }
    if (inter == 3) return;
    g.latmin = geometry::rad(latmin);
    g.latmax = geometry::rad(latmax);
    g.lonmin = geometry::rad(lonmin);
    g.lonmax = geometry::rad(lonmax);
    g.dlat = geometry::rad(dlat);
    g.dlon = geometry::rad(dlon);
    g.ticksize = geometry::rad(ticksize);
    g.npts = npts;
    g.nptick = nptick;
    g.itype = itype;
    g.ndec = ndec;
}

void drawllgrid() {
    const gridll& g = grid;
    const int32_t o = out();
    console::submenuhead(drawllgrid_id);
    if (g.itype == 0) {
        console::say("NO LAT-LONG GRID");
        console::menutail();
        return;
    }
    console::put(o, "(1x,a,1x,i4)", "LAT-LONG GRID TYPE =", g.itype);
    const gridcounts c = counts_of(g);
    const bool regular = g.itype == 1;
    console::put(o, "(1x,a,1x,i4)", "nb of meridians =", c.nmer + 1);
    walk_meridians(plot_ll, g, c, regular ? c.nmer : 1);

    // Ticks point out of the box but for the ticks-in grid.
    float t = g.ticksize / static_cast<float>(c.nptick);
    if (g.itype != 3) t = -t;
    const float gap = 1.5f * g.ticksize;  // from the box to a label
    // Ticks of tick length (dlon, dlat) at every meridian on the parallel
    // lat, or at every parallel on the meridian lon, each with its label.
    auto meridian_ticks = [&](int32_t align, float lat, float dlat, float label_lat) {
        set_align(align);
        for (int32_t i = 0; i <= c.nmer; ++i) {
            const float lon = grid_position(g.lonmax, c.rlon, i, c.nmer, -1.0f);
            draw_curve(lon, lat, 0.0f, dlat, c.nptick);
            label(lon, label_lat, lon, g.ndec);
        }
    };
    auto parallel_ticks = [&](int32_t align, float lon, float dlon, float label_lon) {
        set_align(align);
        for (int32_t i = 0; i <= c.npar; ++i) {
            const float lat = grid_position(g.latmin, c.rlat, i, c.npar, 1.0f);
            draw_curve(lon, lat, dlon, 0.0f, c.nptick);
            label(label_lon, lat, lat, g.ndec);
        }
    };
    meridian_ticks(-10, g.latmin, t, g.latmin - gap);
    meridian_ticks(-2, g.latmax, -t, g.latmax + gap);

    console::put(o, "(1x,a,1x,i4)", "nb of parallels =", c.npar + 1);
    walk_parallels(plot_ll, g, c, regular ? c.npar : 1);

    parallel_ticks(-5, g.lonmax, -t, g.lonmax + gap);
    parallel_ticks(-7, g.lonmin, t, g.lonmin - gap);
    console::menutail();
}

void extrllgrid(float& xmin, float& ymin, float& xmax, float& ymax) {
    const gridll& g = grid;
    // Points at infinity have no place on the page: they are left out (none
    // left gives an empty box at the origin).
    xmin = ymin = xmax = ymax = 0.0f;
    bool first = true;
    // A grid point, brought back into the box where the sums of the steps
    // overshoot its edge by a rounding, so that a map whose x follows the
    // longitude and y the latitude alone keeps the box of its corners.
    const float latlo = std::min(g.latmin, g.latmax), lathi = std::max(g.latmin, g.latmax);
    const float lonlo = std::min(g.lonmin, g.lonmax), lonhi = std::max(g.lonmin, g.lonmax);
    auto widen = [&](float lon, float lat, int32_t) {
        float x = std::clamp(lon, lonlo, lonhi), y = std::clamp(lat, latlo, lathi);
        projlln(&x, &y, &x, &y, 1);
        if (is_infinite_point(x, y)) return;
        if (first) {
            first = false;
            xmin = xmax = x;
            ymin = ymax = y;
            return;
        }
        xmin = std::min(xmin, x);
        xmax = std::max(xmax, x);
        ymin = std::min(ymin, y);
        ymax = std::max(ymax, y);
    };
    // The corners, then every meridian and parallel of a regular grid at the
    // grid's points per line, whatever the grid type (the ticks stand at all
    // those positions): a pole drawn as a point, corners that meet, or edges
    // that bulge past the corners leave the map wider than its corners.
    widen(g.lonmin, g.latmin, 0);
    widen(g.lonmax, g.latmin, 0);
    widen(g.lonmax, g.latmax, 0);
    widen(g.lonmin, g.latmax, 0);
    const gridcounts c = counts_of(g);
    walk_meridians(widen, g, c, c.nmer);
    walk_parallels(widen, g, c, c.npar);
}

void turn_into_grid_box(float* out_deg, const float* lon_deg, int32_t n) {
    // The box in degrees, as the grid screen gives it back, widened by the
    // edge allowance: a point a whole turn from an edge is drawn on it.
    const float allowance = 360.0f * edge_allowance;
    const float lonmin = geometry::deg(grid.lonmin) - allowance;
    const float lonmax = geometry::deg(grid.lonmax) + allowance;
    for (int32_t i = 0; i < n; ++i) out_deg[i] = geometry::turn_into_box(lon_deg[i], lonmin, lonmax, 360.0f);
}

}  // namespace mapping
