// Value checks reported in error and warning boxes.
#pragma once

#include <cstdint>
#include <string_view>

namespace console {

// minimum <= value <= maximum, else an error box with the stop question.
void cinvin(int32_t value, int32_t min, int32_t max, std::string_view routine, std::string_view variable,
            int32_t& ierr);
// value <= maximum, else an error box with the stop question.
void cinmax(int32_t value, int32_t max, std::string_view routine, std::string_view variable, int32_t& ierr);
// minimum <= value <= maximum, else a box by gravity (0 warning ... 4 stop)
// and, but for gravity 4, the value reset to the nearer bound.
void crevin2(std::string_view variable, float& value, float min, float max, std::string_view routine,
             int32_t gravity, int32_t& ierr);
// Location code of each point against the rectangle: 0 inside, 1 to 8
// clockwise from the upper left, -1/-2 for a point in no column/row.
void locate2dbox(int32_t* codes, float xmin, float xmax, float ymin, float ymax, const float* x, const float* y,
                 int32_t n);

}  // namespace console
