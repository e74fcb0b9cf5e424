#include "mapping/linefiles.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "console/checks.hpp"
#include "console/format.hpp"
#include "console/freeread.hpp"
#include "console/iocom.hpp"
#include "console/units.hpp"
#include "geometry/angles.hpp"
#include "geometry/sphere.hpp"
#include "mapping/contours.hpp"
#include "mapping/layer_deps.hpp"
#include "mapping/mapdraw.hpp"

namespace mapping {

namespace {

using console::FreeStatus;
using console::ReadStatus;

int32_t out() { return console::io.stdout_unit; }
bool more() { return console::io.lwito(2); }

constexpr std::string_view dashes65 = "-----------------------------------------------------------------";

// ---------------------------------------------------------------------------
// Console table.

// A row: cells 1, 2 and 4 integers of 6 and a blank, cell 3 an integer of 7,
// cells 5 to 8 reals of 7 with 1 decimal; a row with fewer values ends with
// the bar that closes its last cell.
const console::Format& row_layout() {
    static const console::Format f("(1x,'|',i6,1x,'|',i6,1x,'|',i7,'|',i6,1x,'|',4(f7.1,'|'))");
    return f;
}

void row1(int32_t a) { console::put(out(), row_layout(), a); }
void row2(int32_t a, int32_t b) { console::put(out(), row_layout(), a, b); }

void gshhs_row(int32_t count, int32_t id, int32_t n, int32_t level, const float bounds[4]) {
    console::put(out(), row_layout(), count, id, n, level, bounds[0], bounds[1], bounds[2], bounds[3]);
}

void column_heads(linekind kind) {
    static const console::Format f("(1x,'|',8(a7,'|'))");
    switch (kind) {
    case linekind::utig: console::put(out(), f, "line #", "# points"); return;
    case linekind::ign:
    case linekind::usgs: console::put(out(), f, "line #"); return;
    case linekind::gebco: console::put(out(), f, "line #", "code", "# points"); return;
    case linekind::gshhs:
        console::put(out(), f, "line #", "code", "# points", "type", "west", "east", "south", "north");
        return;
    case linekind::selpoly: return;
    }
}

void dash_line() { console::put(out(), "(1x,a)", dashes65); }

// ---------------------------------------------------------------------------
// Drawing methods.

// A line drawn point by point with the pen; points in degrees.
struct penline {
    linerun& run;
    void move(float lon, float lat) { mapplot_ll(run.pen, geometry::rad(lon), geometry::rad(lat), 0); }
    void draw(float lon, float lat) { mapplot_ll(run.pen, geometry::rad(lon), geometry::rad(lat), 1); }
};

// A line drawn as polylines through points given one at a time (in
// degrees, or in radians when to_rad is 1), projected into a buffer of the
// curve buffers' size. A move hands on the polyline so far. A polyline that
// fills the buffer is handed on at once and the next goes on from its last
// point, so that a long line is drawn in pieces of at most 1000 points
// sharing their end points, each drawn as soon as its points are read.
class polyline {
public:
    explicit polyline(float to_rad) : to_rad_(to_rad) {}
    void move(float lon, float lat) {
        finish();
        add(lon, lat);
    }
    void draw(float lon, float lat) {
        add(lon, lat);
        if (n_ == line_buffer) {
            mapline(x_, y_, n_);
            x_[0] = x_[n_ - 1];
            y_[0] = y_[n_ - 1];
            n_ = 1;
            continued_ = true;
        }
    }
    // Hands on the polyline so far: a lone point only when it is the whole
    // polyline (as mapline draws it), not the end of a piece handed on.
    void finish() {
        if (n_ > 1 || (n_ == 1 && !continued_)) mapline(x_, y_, n_);
        n_ = 0;
        continued_ = false;
    }

private:
    void add(float lon, float lat) {
        x_[n_] = lon * to_rad_;
        y_[n_] = lat * to_rad_;
        projlln(&x_[n_], &y_[n_], &x_[n_], &y_[n_], 1);
        ++n_;
    }
    float to_rad_;
    int32_t n_ = 0;
    bool continued_ = false;  // the polyline goes on from a piece handed on
    inline static float x_[line_buffer] = {}, y_[line_buffer] = {};
};

// Draws one point of a line that is not clipped, through a penline or a
// polyline: a move to the first point of the line or of a new stroke
// (`first` also starts the line's turns), a draw to the others, a step that
// crosses an edge of the box drawn from each end.
template <class Line>
void turned_point(Line& line, lineturns& turns, float lon, float lat, bool first, bool new_stroke = false) {
    const float boxed = turns.boxed(lon);
    const lineturns::step s = turns.place(lon, boxed, turns.in_box(boxed), lat, first);
    if (first || new_stroke) {
        line.move(s.lon, lat);
        return;
    }
    if (s.crosses()) {
        line.draw(s.across, lat);
        line.move(s.back, s.backlat);
    }
    line.draw(s.lon, lat);
}

// Clipped point-by-point drawing of a point read at (lon, lat) degrees,
// whose longitude on a turn in the box is `boxed` and whose box location
// code (0 inside, edges included) is `code`. A segment with one end inside
// is drawn whole, out to its other end; a segment with both ends outside is
// left out.
void clip_point(linerun& run, float lon, float boxed, int32_t code, float lat, bool first) {
    penline pen{run};
    const lineturns::step s = run.turns.place(lon, boxed, code == 0, lat, first);
    if (first) {
        if (code == 0) pen.move(s.lon, lat);
    } else if (code == 0) {
        if (run.qcode != 0) {
            pen.move(s.back, s.backlat);
        } else if (s.crosses()) {
            pen.draw(s.across, lat);
            pen.move(s.back, s.backlat);
        }
        pen.draw(s.lon, lat);
    } else if (run.qcode == 0) {
        pen.draw(s.lon, lat);
    }
    run.qcode = code;
}

// The line's turns against the box as passed (degrees).
void set_box_turns(linerun& run) { run.turns = lineturns{run.lonmin, run.lonmax, 360.0f}; }

// Clipped drawing against the box as passed (UTIG, IGN): a point lies in
// the box when a whole turn puts it there.
void clip_box(linerun& run, float lon_deg, float lat_deg, bool first) {
    float boxed = run.turns.boxed(lon_deg);
    int32_t code = 0;
    console::locate2dbox(&code, run.lonmin, run.lonmax, run.latmin, run.latmax, &boxed, &lat_deg, 1);
    clip_point(run, lon_deg, boxed, code, lat_deg, first);
}

// Clipped drawing in the GSHHS longitude window: the box test takes the
// longitude reduced into [origin, origin + 360), and a point in the box is
// drawn there when the turn nearest its neighbour is not.
void clip_window(linerun& run, float lon_deg, float lat_deg, bool first) {
    float lon_window = lon_deg;
    geometry::modulro(&lon_window, &lon_window, 360.0f, run.lonorig, 1);
    int32_t code = 0;
    console::locate2dbox(&code, run.lonminr, run.lonmaxr, run.latmin, run.latmax, &lon_window, &lat_deg, 1);
    clip_point(run, lon_deg, lon_window, code, lat_deg, first);
}

// A point of a line drawn point by point without clipping (degrees).
void draw_point(linerun& run, float lon_deg, float lat_deg, bool first) {
    penline pen{run};
    turned_point(pen, run.turns, lon_deg, lat_deg, first);
}

// Whole-line drawing of the n points of xp, yp (degrees) as one polyline,
// broken only where a step crosses an edge of the box.
void draw_whole(linerun& run, int32_t n) {
    const auto& b2 = cc2();
    polyline line(geometry::angles.d2r());
    for (int32_t k = 1; k <= n; ++k) turned_point(line, run.turns, b2.xp[k - 1], b2.yp[k - 1], k == 1);
    line.finish();
}

// ---------------------------------------------------------------------------
// Reading.

// The next record of the line file, kept up to the `columns` its reader
// uses (the rest of a longer line is passed over).
ReadStatus next_record(linerun& run, std::string_view& line, std::size_t columns) {
    const ReadStatus s = console::read_line_view(line_unit, line, columns);
    if (s == ReadStatus::ok) ++run.record;
    return s;
}

runend end_of(ReadStatus s) { return s == ReadStatus::eof ? runend::end_of_file : runend::read_error; }
runend end_of(FreeStatus s) { return s == FreeStatus::eof ? runend::end_of_file : runend::read_error; }

// A free-format read of the values of one item list from the line file.
template <class... Args>
FreeStatus read_values(Args&... args) {
    return console::read_free_unit_items(line_unit, args...);
}

// Destinations of fixed-column reads bound once to scratch values, so that
// reading allocates nothing per record.
struct FixedFields {
    int32_t ints[4] = {};
    float reals[40] = {};
    std::vector<console::RArg> args;

    // ni integers then nr reals.
    FixedFields(int ni, int nr) {
        for (int k = 0; k < ni; ++k) args.emplace_back(ints[k]);
        for (int k = 0; k < nr; ++k) args.emplace_back(reals[k]);
    }
    bool read(std::string_view line, const console::Format& f, std::size_t nargs) {
        return console::read_fixed(line, f, std::span<const console::RArg>(args.data(), nargs));
    }
};

// The end of a run at a point that could not be read. A file that ends
// inside a line ends the run as at the end of the file, and the console
// tells that it was cut short; an unreadable point is a read error.
runend point_end(FreeStatus s) {
    if (s == FreeStatus::eof) {
        console::say("FILE ENDS BEFORE THE LAST POINT OF ITS LAST CURVE");
        return runend::end_of_file;
    }
    return runend::read_error;
}

}  // namespace

bool lineturns::in_box(float lon) const {
    const float a = period * edge_allowance;
    return lo - a <= lon && lon <= hi + a;
}

float lineturns::boxed(float lon) const {
    // Within the edge allowance of the box: a line that starts a whole turn
    // from an edge given back from radians starts on it.
    const float a = period * edge_allowance;
    return geometry::turn_into_box(lon, lo - a, hi + a, period);
}

lineturns::step lineturns::place(float lon, float boxed, bool inside, float lat, bool first) {
    step s{};
    // The first point of a line on the turn of its longitude as read. A
    // longitude within the edge allowance of an edge of the box (a UTIG line
    // summed in float up to 180 ends at 180.00003) is taken as on the edge:
    // the step to it does not cross.
    s.across = geometry::nearest_turn(boxed, first ? lon : prevlon, period);
    const bool across_in_box = in_box(s.across);
    s.lon = inside && !across_in_box ? boxed : s.across;
    s.back = geometry::nearest_turn(prevlon, s.lon, period);
    s.backlat = prevlat;
    prevlon = s.lon;
    prevlat = lat;
    return s;
}

void linetablehead(linekind kind, std::string_view caption) {
    dash_line();
    // The caption is a text of 35 characters: left-aligned, blanks after it.
    console::put(out(), "(1x,a)", console::Text<35>(caption));
    if (kind != linekind::utig) dash_line();
    if (kind == linekind::selpoly) return;
    column_heads(kind);
    dash_line();
}

// ---------------------------------------------------------------------------
// UTIG coast file: a first record with the count, point 1 and 16 pairs of
// difference codes, continuation records of 20 pairs.

runend readutig(linerun& run) {
    static const console::Format first_layout("(i3,f6.1,f7.1,32f2.1)");
    static const console::Format next_layout("(40f2.1)");
    static FixedFields first(1, 34);
    static FixedFields next(0, 40);
    auto& b2 = cc2();
    auto& b3 = cc3();
    // Codes of point k in xe(k), ye(k) until the line is decoded.
    float* latcode = b3.xe;
    float* loncode = b3.ye;
    set_box_turns(run);
    for (;;) {
        std::string_view line;
        const ReadStatus s = next_record(run, line, first_layout.line_columns());
        if (s != ReadStatus::ok) return end_of(s);
        if (!first.read(line, first_layout, 35)) return runend::read_error;
        ++run.count;
        int32_t n = first.ints[0] / 2;
        if (more()) row2(run.count, n);
        b2.yp[0] = first.reals[0];
        b2.xp[0] = first.reals[1];
        for (int k = 0; k < 16; ++k) {
            latcode[1 + k] = first.reals[2 + 2 * k];
            loncode[1 + k] = first.reals[3 + 2 * k];
        }
        bool abandon = false;
        if (n > 17) {
            if (n > line_buffer) {
                console::errorhead(contours1_id);
                console::put(out(), "(1x,a)", "PLOT BUFFER IS TOO SMALL");
                console::put(out(), "(1x,a,1x,i6)", "Contour  #       =", run.count);
                console::put(out(), "(1x,a,1x,i6)", "# of points      =", n);
                console::put(out(), "(1x,a,1x,i6)", "Plot buffer size =", line_buffer);
                n = line_buffer;
                console::put(out(), "(1x,a,1x,i6)", "==> Reading only up to:", line_buffer);
                console::put(out(), "(1x,a)", "==> Abandoning following contours");
                console::errortail00();
                abandon = true;
            }
            // Points 18 to n, 20 to a record.
            for (int32_t k = 18; k <= n; k += 20) {
                const int32_t pairs = std::min(20, n - k + 1);
                const ReadStatus r = next_record(run, line, next_layout.line_columns());
                if (r != ReadStatus::ok) return end_of(r);
                if (!next.read(line, next_layout, static_cast<std::size_t>(2 * pairs))) return runend::read_error;
                for (int32_t p = 0; p < pairs; ++p) {
                    latcode[k - 1 + p] = next.reals[2 * p];
                    loncode[k - 1 + p] = next.reals[2 * p + 1];
                }
            }
        }
        // A code of 5.0 keeps the coordinate; 0.0 adds 5.0, 9.9 takes 4.9.
        for (int32_t k = 2; k <= n; ++k) {
            b2.yp[k - 1] = b2.yp[k - 2] + (5.0f - latcode[k - 1]);
            b2.xp[k - 1] = b2.xp[k - 2] + (5.0f - loncode[k - 1]);
        }
        if (run.clip) {
            for (int32_t k = 1; k <= n; ++k) clip_box(run, b2.xp[k - 1], b2.yp[k - 1], k == 1);
        } else {
            draw_whole(run, n);
        }
        if (abandon) return runend::abandon;
    }
}

// ---------------------------------------------------------------------------
// IGN coast file: one record per point with two codes; a line is a run of
// records with the codes of its first one, first codes 3 and 4 alone.

runend readign(linerun& run) {
    static const console::Format layout("(i1,i1,1x,f9.4,1x,f9.4)");
    static FixedFields rec(2, 2);
    int32_t code1 = 0, code2 = 0;
    bool started = false;
    set_box_turns(run);
    for (;;) {
        std::string_view line;
        const ReadStatus s = next_record(run, line, layout.line_columns());
        if (s != ReadStatus::ok) return end_of(s);
        if (!rec.read(line, layout, 4)) return runend::read_error;
        const int32_t c1 = rec.ints[0], c2 = rec.ints[1];
        const float lon = rec.reals[0], lat = rec.reals[1];
        const bool new_line = !started || c1 != code1 || c2 != code2 || c1 == 3 || c1 == 4;
        if (new_line) {
            started = true;
            ++run.count;
            code1 = c1;
            code2 = c2;
            if (more()) row1(run.count);
        }
        if (run.clip) clip_box(run, lon, lat, new_line);
        else draw_point(run, lon, lat, new_line);
    }
}

// ---------------------------------------------------------------------------
// GEBCO file, free format: a header (code, number of points), then the
// points, latitude first. The first point is read whatever the count.

runend readgebco(linerun& run) {
    set_box_turns(run);
    for (;;) {
        int32_t code = 0, n = 0;
        const FreeStatus h = read_values(code, n);
        if (h != FreeStatus::ok) return end_of(h);
        ++run.count;
        if (more()) console::put(out(), row_layout(), run.count, code, n);
        for (int32_t k = 1; k == 1 || k <= n; ++k) {
            float lat = 0.0f, lon = 0.0f;
            const FreeStatus p = read_values(lat, lon);
            if (p != FreeStatus::ok) return point_end(p);
            draw_point(run, lon, lat, k == 1);
        }
    }
}

// ---------------------------------------------------------------------------
// USGS ASCII dump: the first 25 characters of each record, latitude then
// longitude; a blank record or a latitude of -998 or less ends a line.

runend readusgs(linerun& run) {
    constexpr std::size_t width = 25;
    constexpr float end_mark = -998.0f;
    // The next non-blank record's values; ok, or how the run ends.
    enum class rec { point, blank, end };
    runend ending = runend::end_of_file;
    auto read_record = [&](float& lat, float& lon, bool skip_blank) -> rec {
        for (;;) {
            std::string_view line;
            const ReadStatus s = next_record(run, line, width);
            if (s != ReadStatus::ok) {
                ending = end_of(s);
                return rec::end;
            }
            // The record is read in its first 25 columns only (the rest of
            // the line was not kept).
            if (line.find_first_not_of(' ') == std::string_view::npos) {
                if (skip_blank) continue;
                return rec::blank;
            }
            const FreeStatus f = console::read_free_text_items(line, lat, lon);
            if (f == FreeStatus::ok) return rec::point;
            if (f == FreeStatus::eof) {
                // Fewer than two values: the run ends as at the end of the
                // file, saying where.
                console::put(out(), "(1x,a,1x,i9)", "RECORD WITHOUT LATITUDE AND LONGITUDE: LINE", run.record);
                console::put(out(), "(1x,a)", "==> END OF THE FILE RUN");
                ending = runend::end_of_file;
            } else {
                ending = runend::read_error;
            }
            return rec::end;
        }
    };
    set_box_turns(run);
    for (;;) {
        float lat = 0.0f, lon = 0.0f;
        if (read_record(lat, lon, true) == rec::end) return ending;
        ++run.count;
        if (more()) row1(run.count);
        if (lat <= end_mark) continue;
        draw_point(run, lon, lat, true);
        for (;;) {
            const rec r = read_record(lat, lon, false);
            if (r == rec::end) return ending;
            if (r == rec::blank || lat <= end_mark) break;
            draw_point(run, lon, lat, false);
        }
    }
}

// ---------------------------------------------------------------------------
// GSHHS ASCII polygon file: a fixed-column header, then the points in free
// format, longitude first.

runend readgshhs(linerun& run) {
    static const console::Format layout("(2x,i6,i8,i2,2x,f13.3,4f10.5)");
    static FixedFields head(3, 5);
    auto& b2 = cc2();
    // Clipping keeps the points in the window of the clip box.
    if (run.clip) run.turns = lineturns{run.lonminr, run.lonmaxr, 360.0f};
    else set_box_turns(run);
    for (;;) {
        std::string_view line;
        const ReadStatus s = next_record(run, line, layout.line_columns());
        if (s != ReadStatus::ok) return end_of(s);
        if (!head.read(line, layout, 8)) return runend::read_error;
        const int32_t id = head.ints[0], n = head.ints[1], level = head.ints[2];
        const float* bounds = head.reals + 1;  // west, east, south, north
        if (!run.clip) {
            ++run.count;
            if (more()) gshhs_row(run.count, id, n, level, bounds);
            // Pieces of at most 1000 points, each starting at the last point
            // of the one before. The first point is read whatever the count;
            // a polygon of one point draws nothing.
            polyline pieces(geometry::angles.d2r());
            for (int32_t k = 1; k == 1 || k <= n; ++k) {
                const FreeStatus p = read_values(b2.xp[0], b2.yp[0]);
                if (p != FreeStatus::ok) return point_end(p);
                if (n > 1) turned_point(pieces, run.turns, b2.xp[0], b2.yp[0], k == 1);
            }
            pieces.finish();
            continue;
        }
        // Clipping: the polygon's bounds in the window of the clip box.
        float w = bounds[0], e = bounds[1];
        geometry::modulro(&w, &w, 360.0f, run.lonorig, 1);
        geometry::modulro(&e, &e, 360.0f, run.lonorig, 1);
        bool outside = false;
        if (bounds[0] > bounds[1]) {
            console::warninghead(contours1_id);
            console::put(out(), "(1x,a)", "PROBLEM IN INPUT FILE ?");
            dash_line();
            column_heads(linekind::gshhs);
            gshhs_row(run.count, id, n, level, bounds);
            dash_line();
            console::put(out(), "(1x,a)", "longitude mini > maxi");
            console::put(out(), "(1x,a)", "=> No global longitude clipping for this polygon");
            console::warningtail00();
        } else if (e >= w) {
            outside = w > run.lonmaxr || run.lonminr > e;
        } else {
            outside = w > run.lonmaxr && run.lonminr > e;
        }
        outside = outside || bounds[2] > run.latmax || run.latmin > bounds[3];
        if (outside) {
            for (int32_t k = 1; k <= n; ++k) {
                float lon = 0.0f, lat = 0.0f;
                const FreeStatus p = read_values(lon, lat);
                if (p != FreeStatus::ok) return point_end(p);
            }
            continue;
        }
        ++run.count;
        if (more()) {
            gshhs_row(run.count, id, n, level, bounds);
            console::put(out(), "(1x,'|',4(7x,'|'),2(f7.1,'|'),2(7x,'|'))", w, e);
        }
        for (int32_t k = 1; k <= n; ++k) {
            float lon = 0.0f, lat = 0.0f;
            const FreeStatus p = read_values(lon, lat);
            if (p != FreeStatus::ok) return point_end(p);
            clip_window(run, lon, lat, k == 1);
        }
    }
}

// ---------------------------------------------------------------------------
// Selection polygon file: the vertex count, side type, closing switch and
// points per degree, then one vertex (longitude, latitude) a line.

namespace {

// Sets the running point of a side of np points from `first` to `last`.
void side_running_point(int32_t& np, float first, float last) {
    curves::scptnp(np, 1);
    curves::scptif(first, last, 1);
    curves::scptend(1, 1);
}

// The side's angle (radians) and number of points at p points per radian.
void side_extent(float& angle, int32_t& np, const float v1[3], const float v2[3], float p) {
    angle = geometry::arcangle(v1, v2);
    // Clamped before the conversion: a huge density cannot overflow.
    const float count = std::min(p * angle, 2.0e9f);
    np = std::max(2, count > 0.0f ? static_cast<int32_t>(count) : 0);
}

void side_line(int32_t i, float angle) {
    if (!more()) return;
    console::put(out(), "(1x,a,1x,i3,1x,a,1x,f10.4)", "Side # ", i, "Angle =", geometry::deg(angle));
    console::put(out(), "(1x,a)", ptb().ptinfo);
}

// Draws the np points of a side held in xe, ye (radians) as a polyline on
// the outline's turns: the side starts where the one before it ended.
void draw_side(lineturns& turns, int32_t np, bool first) {
    const auto& b3 = cc3();
    polyline line(1.0f);
    for (int32_t ip = 1; ip <= np; ++ip)
        turned_point(line, turns, b3.xe[ip - 1], b3.ye[ip - 1], first && ip == 1, ip == 1);
    line.finish();
}

// One great-circle side from point i to point i + 1 (radians in xp, yp);
// false when it is skipped.
bool great_circle_side(lineturns& turns, int32_t i, float p, bool first) {
    auto& b2 = cc2();
    auto& b3 = cc3();
    auto& pt = ptb();
    float v1[3], v2[3], n12[3], w[3], norm = 0.0f;
    geometry::ll2ccn(&v1[0], &v1[1], &v1[2], &b2.xp[i - 1], &b2.yp[i - 1], 1);
    geometry::ll2ccn(&v2[0], &v2[1], &v2[2], &b2.xp[i], &b2.yp[i], 1);
    geometry::vecprod3d(n12, v1, v2, 1);
    geometry::vecprod3d(w, n12, v1, 1);
    geometry::vecnorm(&norm, w, 3, 1);
    if (!(norm > 0.0f)) {
        console::errorhead(contours1_id);
        console::put(out(), "(1x,a)", "INCONSISTENT POLYGON CONTOUR:");
        console::put(out(), "(1x,a,1x,i6)", "Side # ", i);
        console::put(out(), "(3(1x,a8))", "Vertex #", "longitude", "latitude");
        for (int32_t k = i; k <= i + 1; ++k)
            console::put(out(), "(1x,i8,2(1x,f8.3))", k, geometry::deg(b2.xp[k - 1]), geometry::deg(b2.yp[k - 1]));
        console::put(out(), "(1x,a)", "||(OV1 x OV2) x OV1|| = 0");
        console::put(out(), "(1x,a)", "V2 = V1 ?");
        console::put(out(), "(1x,a)", "==> SKIPPING THIS SIDE");
        console::errortail00();
        return false;
    }
    for (float& c : w) c /= norm;
    float angle = 0.0f;
    int32_t np = 0;
    side_extent(angle, np, v1, v2, p);
    side_running_point(np, 0.0f, angle);
    side_line(i, angle);
    for (int32_t ip = 1; ip <= np; ++ip) {
        const float t = pt.pti + pt.ptd * static_cast<float>(ip - 1);
        pt.pt = t;
        pt.ip = ip;
        const float c = std::cos(t), s = std::sin(t);
        b3.xe[ip - 1] = v1[0] * c + w[0] * s;
        b3.ye[ip - 1] = v1[1] * c + w[1] * s;
        b3.ze[ip - 1] = v1[2] * c + w[2] * s;
    }
    // The longitudes come back in [-pi, pi]; the outline's turns put them
    // on the map.
    geometry::cc2lln(b3.xe, b3.ye, b3.xe, b3.ye, b3.ze, np);
    draw_side(turns, np, first);
    return true;
}

// One side straight in longitude and latitude, its number of points set by
// the great-circle angle between its ends.
void lonlat_side(lineturns& turns, int32_t i, float p) {
    auto& b2 = cc2();
    auto& b3 = cc3();
    auto& pt = ptb();
    float v1[3], v2[3];
    geometry::ll2ccn(&v1[0], &v1[1], &v1[2], &b2.xp[i - 1], &b2.yp[i - 1], 1);
    geometry::ll2ccn(&v2[0], &v2[1], &v2[2], &b2.xp[i], &b2.yp[i], 1);
    float angle = 0.0f;
    int32_t np = 0;
    side_extent(angle, np, v1, v2, p);
    side_running_point(np, 0.0f, 1.0f);
    side_line(i, angle);
    for (int32_t ip = 1; ip <= np; ++ip) {
        const float t = pt.pti + pt.ptd * static_cast<float>(ip - 1);
        pt.pt = t;
        pt.ip = ip;
        b3.xe[ip - 1] = (1.0f - t) * b2.xp[i - 1] + t * b2.xp[i];
        b3.ye[ip - 1] = (1.0f - t) * b2.yp[i - 1] + t * b2.yp[i];
    }
    draw_side(turns, np, i == 1);
}

}  // namespace

runend readselpoly(linerun& run) {
    auto& b2 = cc2();
    const int32_t o = out();
    int32_t n = 0, sidetype = 0, closing = 0;
    float ptsperdeg = contset.ptsperdeg;
    const FreeStatus h = read_values(n, sidetype, closing, ptsperdeg);
    if (h != FreeStatus::ok) {
        console::errorhead(contours1_id);
        console::put(o, "(2(1x,a))", "WHILE READING 1st LINE OF FILE", run.fname);
        console::errortail00();
        return runend::read_error;
    }
    contset.ptsperdeg = ptsperdeg;
    // A negative count has no vertices; the count is checked against the
    // buffer before the closing point is added, so it cannot overflow.
    n = std::max(n, 0);
    const bool close = closing == 1;
    const int64_t m_read = int64_t{n} + (close ? 1 : 0);
    int32_t m = static_cast<int32_t>(std::min<int64_t>(m_read, line_buffer));
    if (m_read > line_buffer) {
        console::warninghead(contours1_id);
        console::put(o, "(1x,a,1x,i6)", "Number of vertices to read     =", n);
        console::put(o, "(1x,a,1x,i6)", "Number of vertices to plot     =", m_read);
        console::put(o, "(1x,a,1x,i6)", "Max number of vertices to plot =", line_buffer);
        console::put(o, "(1x,a)", "=> RESETTING TO:");
        m = line_buffer;
        n = close ? line_buffer - 1 : line_buffer;
        console::put(o, "(1x,a,1x,i6)", "Number of vertices to read     =", n);
        console::put(o, "(1x,a,1x,i6)", "Number of vertices to plot     =", m);
        console::warningtail00();
    }
    for (int32_t i = 1; i <= n; ++i) {
        const FreeStatus v = read_values(b2.xp[i - 1], b2.yp[i - 1]);
        if (v != FreeStatus::ok) {
            console::errorhead(contours1_id);
            console::put(o, "(1x,a,1x,i6)", "WHILE READING DATA LINE #", i);
            console::put(o, "(2(1x,a))", "IN FILE", run.fname);
            console::errortail00();
            return runend::read_error;
        }
    }
    if (close && n >= 1) {
        b2.xp[m - 1] = b2.xp[0];
        b2.yp[m - 1] = b2.yp[0];
    }
    if (close && n == 0) m = 0;  // nothing to close
    geometry::deg2rad(b2.xp, b2.xp, m);
    geometry::deg2rad(b2.yp, b2.yp, m);
    // Points per radian, with pi as 180 degrees converted.
    const float p = contset.ptsperdeg * 180.0f / geometry::rad(180.0f);
    // The outline is drawn on the turns of the map's box, in radians.
    lineturns turns{geometry::rad(run.lonmin), geometry::rad(run.lonmax), geometry::angles.twopi()};
    if (sidetype == 1) {
        if (more()) console::put(o, "(1x,a)", "Boundaries = great circles");
        curves::scptnam("Angle (radians)", 1);
        bool first = true;
        for (int32_t i = 1; i <= m - 1; ++i) first = !great_circle_side(turns, i, p, first) && first;
    } else if (sidetype == 2) {
        if (more()) console::put(o, "(1x,a)", "Boundaries = long,lat lines");
        curves::scptnam("Barycentic coef", 1);
        for (int32_t i = 1; i <= m - 1; ++i) lonlat_side(turns, i, p);
    } else {
        if (more()) {
            console::put(o, "(1x,a)", "Boundaries = Xp-Yp lines");
            console::put(o, "(1x,a,1x,i6)", "Number of sides =", m - 1);
        }
        polyline line(1.0f);
        for (int32_t k = 1; k <= m; ++k) turned_point(line, turns, b2.xp[k - 1], b2.yp[k - 1], k == 1);
        line.finish();
    }
    run.count = 1;
    return runend::end_of_file;
}

}  // namespace mapping
