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
    // Previous point of the clipped drawing (radians) and its box code.
    float qlon = 0.0f, qlat = 0.0f;
    int32_t qcode = 0;
    // Longitude (degrees) at which the previous point of a GSHHS line is
    // drawn: the next point is drawn on the turn nearest it.
    float qturn = 0.0f;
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
