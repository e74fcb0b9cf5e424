// The readers of the six kinds of line file drawn by the line-file plotter
// (contours1), and the three ways of drawing a line on the map.
//
// Every reader starts on the file open on unit 2, reads it line (curve)
// after line, counts and lists each line in the console table and draws it
// in the current subplot, whose user units are map coordinates. Longitudes
// and latitudes are read in degrees. A line is held in the shared curve
// buffers of 1000 points: `xp`, `yp` (longitudes, latitudes) and `xe`, `ye`
// (projected points); the kinds drawn point by point have no length limit.
#pragma once

#include <cstdint>
#include <string_view>

#include "console/text.hpp"
#include "mapping/mapdraw.hpp"

namespace mapping {

// The unit the line file is read on and the curve buffer size.
inline constexpr int32_t line_unit = 2;
inline constexpr int32_t line_buffer = 1000;

// The kinds, numbered as in the plotter's menu.
enum class linekind : int32_t { utig = 1, ign = 2, gebco = 3, usgs = 4, gshhs = 5, selpoly = 6 };

// How a file run ended.
enum class runend { end_of_file, abandon, read_error };

// The turns of longitude on which the points of one line are drawn, so
// that the map shows what lies in its box however a file writes longitudes
// (-175 or 185) and no step runs across the map: the first point on the
// turn that puts it in the box, where one does; each following point on the
// turn nearest the point drawn before it. A point that lies in the box on
// another turn than that one (the line went out past one edge of a
// full-turn box and comes in at the other, or comes back from a whole turn
// away) is drawn in the box, and the step to it is drawn from each end out
// past the edge it crosses. Longitudes are in degrees (period 360) or
// radians (period 2 pi), as the line's points are.
struct lineturns {
    float lo = 0.0f, hi = 0.0f;  // longitude bounds of the box
    float period = 360.0f;
    float prevlon = 0.0f, prevlat = 0.0f;  // where the previous point is drawn

    // Where one point is drawn.
    struct step {
        float lon;      // the point
        float across;   // the point on the turn nearest the previous one
        float back;     // the previous point on the turn nearest `lon`
        float backlat;  // and its latitude
        // The step to the point crosses an edge of the box: it is drawn
        // from each end, to `across` and from `back`.
        bool crosses() const { return lon != across; }
    };

    // Within the edge allowance (edge_allowance) of the box.
    bool in_box(float lon) const;
    // The longitude on its turn in the box; itself when no turn puts it there.
    float boxed(float lon) const;
    // Places a point read at (lon, lat), `boxed` being its longitude on a
    // turn in the box and `inside` whether the point counts as in the box,
    // and makes it the previous point.
    step place(float lon, float boxed, bool inside, float lat, bool first);
};

// Work values of one file run.
struct linerun {
    // Clip box as passed (degrees).
    float lonmin = 0.0f, lonmax = 0.0f, latmin = 0.0f, latmax = 0.0f;
    // The longitude window of GSHHS clipping: points are reduced into
    // [lonorig, lonorig + 360) and tested against [lonminr, lonmaxr].
    float lonorig = 0.0f, lonminr = 0.0f, lonmaxr = 0.0f;
    bool clip = false;
    int32_t count = 0;  // lines counted so far
    console::Text<30> fname;
    // The turns of the line being drawn (degrees), and the box code of its
    // previous point in clipped drawing.
    lineturns turns;
    int32_t qcode = 0;
    // Record number of the last record read (for the messages of a damaged file).
    int64_t record = 0;
    mappen pen;  // the pen of the lines drawn point by point
};

// Reads and draws the whole file by its kind; the caller closes the unit.
runend readutig(linerun& run);
runend readign(linerun& run);
runend readgebco(linerun& run);
runend readusgs(linerun& run);
runend readgshhs(linerun& run);
runend readselpoly(linerun& run);

// The heading block of the console table of a kind (more output level).
void linetablehead(linekind kind, std::string_view caption);

}  // namespace mapping
