// Drawing primitives in user units (or cm on the page for cmtext2), through
// the current subplot's transform and the 501-point plot buffer.
//
// They are called only while the plot is open and change no attribute.
// Points whose device coordinates are not finite never reach the driver: a
// polyline is broken at them, a polygon leaves them out, a pen move, a text
// or a symbol at such a point is not drawn.
#pragma once

#include <cstdint>
#include <string_view>

namespace plot {

// Copies the next chunk of at most nbuf points of x, y (nx points), starting
// at point is (1-based), into xbuf, ybuf; nout is the number copied and is
// becomes the last point copied, so consecutive chunks share one point.
// With is outside 1..nx it reports an error and changes nothing.
void buffer2(float* xbuf, float* ybuf, int32_t nbuf, int32_t& nout, const float* x, const float* y, int32_t nx,
             int32_t& is);

// The polyline through n points: one driver call per chunk of 501 points,
// consecutive chunks sharing a point. Fewer than one point: an error report
// and no drawing.
void usline(const float* x, const float* y, int32_t n);

// The closed polygon through n points; above 501 points it is drawn as
// chunks of 501 points, each closed on itself, with a warning between them.
void uspolygon(const float* x, const float* y, int32_t n);

// Pen move (ipen 0) or draw (ipen 1) to one point; ipen passed on unchanged.
void usplot(float x, float y, int32_t ipen);

// A text at a point in user units, or in cm on the page.
void ustext2(float x, float y, std::string_view text);
void cmtext2(float x, float y, std::string_view text);

// The line-style set-up: no line style is kept, so it does nothing.
void slinestyle(int32_t style, int32_t inter);

// Driver calls on the first n points of the plot buffer, with the points
// that are not finite left out (used by the symbols too).
void buffer_line(int32_t n);
void buffer_polygon(int32_t n);

}  // namespace plot
