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

// Projects one point given in radians.
void project1(float& x, float& y, float lon, float lat) {
    x = lon;
    y = lat;
    projlln(&x, &y, &x, &y, 1);
}

// A pen move (0) or draw (1) to a point given in radians.
void pen_to(linerun& run, float lon, float lat, int32_t ipen) {
    float x = 0.0f, y = 0.0f;
    project1(x, y, lon, lat);
    mapplot(run.pen, x, y, ipen);
}

// Point-by-point drawing: pen up (0) to the first point of a line, down (1)
// to the others.
void draw_point(linerun& run, float lon_deg, float lat_deg, int32_t ipen) {
    pen_to(run, geometry::rad(lon_deg), geometry::rad(lat_deg), ipen);
}

// Clipped point-by-point drawing against [lon0, lon1] x [latmin, latmax]
// (degrees, edges inside). A segment with one end inside is drawn whole; a
// segment with both ends outside is left out.
void clip_point(linerun& run, float lon_deg, float lat_deg, float lon0, float lon1, bool first) {
    int32_t code = 0;
    console::locate2dbox(&code, lon0, lon1, run.latmin, run.latmax, &lon_deg, &lat_deg, 1);
    const float lon = geometry::rad(lon_deg);
    const float lat = geometry::rad(lat_deg);
    if (first) {
        if (code == 0) pen_to(run, lon, lat, 0);
    } else if (code == 0) {
        if (run.qcode != 0) pen_to(run, run.qlon, run.qlat, 0);
        pen_to(run, lon, lat, 1);
    } else if (run.qcode == 0) {
        pen_to(run, lon, lat, 1);
    }
    run.qlon = lon;
    run.qlat = lat;
    run.qcode = code;
}

// Clipped drawing against the box as passed (UTIG, IGN).
void clip_box(linerun& run, float lon_deg, float lat_deg, bool first) {
    clip_point(run, lon_deg, lat_deg, run.lonmin, run.lonmax, first);
}

// Clipped drawing in the GSHHS longitude window. The box test takes the
// longitude reduced into the window. A point is drawn on the turn nearest the
// point before it (the first point of a line: nearest its longitude as read),
// so that a segment never runs across the whole map: the reduction alone
// would send a point at the window's end (180 on a full turn from -180) or
// west of its margin to the other edge of the map. A point in the box for
// which that turn lies outside the box is drawn in the box; the segment to
// it, which crosses the edge of a full turn, is then drawn from each end to
// beyond the edge it crosses.
void clip_window(linerun& run, float lon_deg, float lat_deg, bool first) {
    float lon_window = lon_deg;
    geometry::modulro(&lon_window, &lon_window, 360.0f, run.lonorig, 1);
    int32_t code = 0;
    console::locate2dbox(&code, run.lonminr, run.lonmaxr, run.latmin, run.latmax, &lon_window, &lat_deg, 1);
    const float next_to = geometry::nearest_turn(lon_window, first ? lon_deg : run.qturn, 360.0f);
    const bool in_box = run.lonminr <= next_to && next_to <= run.lonmaxr;
    const float drawn = code == 0 && !in_box ? lon_window : next_to;
    const float lat = geometry::rad(lat_deg);
    // The previous point on the turn nearest this one.
    auto previous_next_to_this = [&] { return geometry::rad(geometry::nearest_turn(run.qturn, drawn, 360.0f)); };
    if (first) {
        if (code == 0) pen_to(run, geometry::rad(drawn), lat, 0);
    } else if (code == 0) {
        if (run.qcode != 0) {
            pen_to(run, previous_next_to_this(), run.qlat, 0);
        } else if (drawn != next_to) {
            pen_to(run, geometry::rad(next_to), lat, 1);
            pen_to(run, previous_next_to_this(), run.qlat, 0);
        }
        pen_to(run, geometry::rad(drawn), lat, 1);
    } else if (run.qcode == 0) {
        pen_to(run, geometry::rad(drawn), lat, 1);
    }
    run.qturn = drawn;
    run.qlat = lat;
    run.qcode = code;
}

// Whole-line drawing of the n points of xp, yp: points `from` to n are
// converted from degrees to radians (the earlier ones already are), all are
// projected into xe, ye and drawn as one polyline.
void draw_whole(int32_t n, int32_t from = 1) {
    if (n < 1) return;
    auto& b2 = cc2();
    auto& b3 = cc3();
    if (from <= n) {
        geometry::deg2rad(b2.xp + (from - 1), b2.xp + (from - 1), n - from + 1);
        geometry::deg2rad(b2.yp + (from - 1), b2.yp + (from - 1), n - from + 1);
    }
    projlln(b3.xe, b3.ye, b2.xp, b2.yp, n);
    mapline(b3.xe, b3.ye, n);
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
FreeStatus read_values(linerun&, Args&... args) {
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

// Tells on the console that the file ended inside a line: the run ends as at
// the end of the file, but the user learns that the file was cut short.
void say_cut_short() { console::say("FILE ENDS BEFORE THE LAST POINT OF ITS LAST CURVE"); }

}  // namespace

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
            draw_whole(n);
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
        else draw_point(run, lon, lat, new_line ? 0 : 1);
    }
}

// ---------------------------------------------------------------------------
// GEBCO file, free format: a header (code, number of points), then the
// points, latitude first. The first point is read whatever the count.

runend readgebco(linerun& run) {
    for (;;) {
        int32_t code = 0, n = 0;
        const FreeStatus h = read_values(run, code, n);
        if (h != FreeStatus::ok) return end_of(h);
        ++run.count;
        if (more()) console::put(out(), row_layout(), run.count, code, n);
        for (int32_t k = 1; k == 1 || k <= n; ++k) {
            float lat = 0.0f, lon = 0.0f;
            const FreeStatus p = read_values(run, lat, lon);
            if (p == FreeStatus::eof) {
                say_cut_short();
                return runend::end_of_file;
            }
            if (p != FreeStatus::ok) return runend::read_error;
            draw_point(run, lon, lat, k == 1 ? 0 : 1);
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
    for (;;) {
        float lat = 0.0f, lon = 0.0f;
        if (read_record(lat, lon, true) == rec::end) return ending;
        ++run.count;
        if (more()) row1(run.count);
        if (lat <= end_mark) continue;
        draw_point(run, lon, lat, 0);
        for (;;) {
            const rec r = read_record(lat, lon, false);
            if (r == rec::end) return ending;
            if (r == rec::blank || lat <= end_mark) break;
            draw_point(run, lon, lat, 1);
        }
    }
}

// ---------------------------------------------------------------------------
// GSHHS ASCII polygon file: a fixed-column header, then the points in free
// format, longitude first.

namespace {

// Reads point k of a polygon (longitude, latitude) in free format.
FreeStatus gshhs_point(linerun& run, float& lon, float& lat) { return read_values(run, lon, lat); }

runend gshhs_point_end(FreeStatus s) {
    if (s == FreeStatus::eof) {
        say_cut_short();
        return runend::end_of_file;
    }
    return runend::read_error;
}

}  // namespace

runend readgshhs(linerun& run) {
    static const console::Format layout("(2x,i6,i8,i2,2x,f13.3,4f10.5)");
    static FixedFields head(3, 5);
    auto& b2 = cc2();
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
            FreeStatus p = gshhs_point(run, b2.xp[0], b2.yp[0]);
            if (p != FreeStatus::ok) return gshhs_point_end(p);
            b2.xp[0] = geometry::rad(b2.xp[0]);
            b2.yp[0] = geometry::rad(b2.yp[0]);
            // Pieces of at most 1000 points, each starting at the last point
            // of the one before.
            for (int32_t left = n - 1; left > 0;) {
                const int32_t m = std::min(line_buffer - 1, left);
                for (int32_t k = 2; k <= m + 1; ++k) {
                    p = gshhs_point(run, b2.xp[k - 1], b2.yp[k - 1]);
                    if (p != FreeStatus::ok) return gshhs_point_end(p);
                }
                draw_whole(m + 1, 2);
                b2.xp[0] = b2.xp[m];
                b2.yp[0] = b2.yp[m];
                left -= m;
            }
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
                const FreeStatus p = gshhs_point(run, lon, lat);
                if (p != FreeStatus::ok) return gshhs_point_end(p);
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
            const FreeStatus p = gshhs_point(run, lon, lat);
            if (p != FreeStatus::ok) return gshhs_point_end(p);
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

// One great-circle side from point i to point i + 1 (radians in xp, yp).
void great_circle_side(int32_t i, float p) {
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
        return;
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
    geometry::cc2lln(b3.xe, b3.ye, b3.xe, b3.ye, b3.ze, np);
    // The longitudes come back in [-pi, pi]: each is put on the turn nearest
    // the point before it, from the side's first vertex as read, so that a
    // side across 180 runs on instead of jumping to the other edge of the map.
    const float twopi = geometry::angles.twopi();
    float turn = b2.xp[i - 1];
    for (int32_t ip = 1; ip <= np; ++ip) turn = b3.xe[ip - 1] = geometry::nearest_turn(b3.xe[ip - 1], turn, twopi);
    projlln(b3.xe, b3.ye, b3.xe, b3.ye, np);
    mapline(b3.xe, b3.ye, np);
}

// One side straight in longitude and latitude, its number of points set by
// the great-circle angle between its ends.
void lonlat_side(int32_t i, float p) {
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
    projlln(b3.xe, b3.ye, b3.xe, b3.ye, np);
    mapline(b3.xe, b3.ye, np);
}

}  // namespace

runend readselpoly(linerun& run) {
    auto& b2 = cc2();
    const int32_t o = out();
    int32_t n = 0, sidetype = 0, closing = 0;
    float ptsperdeg = contset.ptsperdeg;
    const FreeStatus h = read_values(run, n, sidetype, closing, ptsperdeg);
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
        const FreeStatus v = read_values(run, b2.xp[i - 1], b2.yp[i - 1]);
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
    const float deg180 = 180.0f;
    float pi = 0.0f;
    geometry::deg2rad(&pi, &deg180, 1);
    const float p = contset.ptsperdeg * 180.0f / pi;
    if (sidetype == 1) {
        if (more()) console::put(o, "(1x,a)", "Boundaries = great circles");
        curves::scptnam("Angle (radians)", 1);
        for (int32_t i = 1; i <= m - 1; ++i) great_circle_side(i, p);
    } else if (sidetype == 2) {
        if (more()) console::put(o, "(1x,a)", "Boundaries = long,lat lines");
        curves::scptnam("Barycentic coef", 1);
        for (int32_t i = 1; i <= m - 1; ++i) lonlat_side(i, p);
    } else {
        if (more()) {
            console::put(o, "(1x,a)", "Boundaries = Xp-Yp lines");
            console::put(o, "(1x,a,1x,i6)", "Number of sides =", m - 1);
        }
        if (m >= 1) {
            projlln(b2.xp, b2.yp, b2.xp, b2.yp, m);
            mapline(b2.xp, b2.yp, m);
        }
    }
    run.count = 1;
    return runend::end_of_file;
}

}  // namespace mapping
