/*
 * Range checks that return with ierr 0 when a value is in range; otherwise they set ierr 1 and
 * report the value in a box. cinvin and cinmax close with errortail01(1), whose stop question
 * defaults to yes. crevin2 lets gravity choose the box, reset the value and pick the tail.
 * locate2dbox gives each point a location code and opens a warning box only for points it cannot
 * place. Borders go to the error output unit and detail lines to the standard output unit.
 */
#include "console/checks.hpp"

#include <string>

#include "console/boxes.hpp"
#include "console/iocom.hpp"

namespace console {

namespace {
constexpr RoutineId kCinvin{"cinvin     ", " 3.1", "11-03-2000"};
constexpr RoutineId kCinmax{"cinmax     ", " 3.2", "11-03-2000"};
constexpr RoutineId kCrevin2{"crevin     ", " 3.0", "29-11-2001"};
constexpr RoutineId kLocate2dbox{"locate2dbox", " 1.0", "12-04-2007"};

void origin_lines(std::string_view routine) {
    put(io.stdout_unit, "1X,A", "Problem originated in :");
    put(io.stdout_unit, "1X,A,1X,A", "subroutine:", trimmed(routine));
}
}  // namespace

void cinvin(int32_t value, int32_t min, int32_t max, std::string_view routine, std::string_view variable,
            int32_t& ierr) {
    ierr = 0;
    // Both bounds are inclusive: with min 1 and max 4, value 4 passes and value 5 fails.
    if (value >= min && value <= max) return;
    ierr = 1;
    errorhead(kCinvin);
    put(io.stdout_unit, "1X,A,1X,I12", std::string(trimmed(variable)) + " =", value);
    put(io.stdout_unit, "1X,A9,1X,I12,1X,A1,1X,I12,1X,A1", "outside [", min, ",", max, "]");
    origin_lines(routine);
    errortail01(1);
}

void cinmax(int32_t value, int32_t max, std::string_view routine, std::string_view variable, int32_t& ierr) {
    ierr = 0;
    if (value <= max) return;
    ierr = 1;
    errorhead(kCinmax);
    put(io.stdout_unit, "1X,A,1X,I12,1X,A,1X,I12", std::string(trimmed(variable)) + " =", value, "> max =", max);
    origin_lines(routine);
    errortail01(1);
}

void crevin2(std::string_view variable, float& value, float min, float max, std::string_view routine,
             int32_t gravity, int32_t& ierr) {
    ierr = 0;
    // A comparison with a NaN is false, so a NaN value passes.
    if (!(min > value || value > max)) return;
    ierr = 1;
    if (gravity == 0) warninghead(kCrevin2);
    else errorhead(kCrevin2);
    const int32_t u = io.stdout_unit;
    const std::string var(trimmed(variable));
    put(u, "1X,A,1X,A", "Problem in subroutine:", trimmed(routine));
    put(u, "1X,A,1X,F15.6,1X,A,1X,F15.6,1X,A,1X,F15.6,1X,A", var + " =", value, "outside [", min, ",", max, "]");
    if (gravity != 4) {
        // The bound that was crossed replaces the value: with min 0, max 1 and value 1.5, min >
        // value is false, so the value becomes 1. Gravity 4 keeps the bad value.
        value = min > value ? min : max;
        put(u, "1X,A,1X,F15.6", "==> RESET " + var + " =", value);
    }
    // Gravities 2 to 4 call errorstop at levels 0 to 2 before closing the box. An unknown gravity
    // is treated like 3, after an error box has already been opened and the value reset.
    switch (gravity) {
    case 0: warningtail00(); break;
    case 1: errortail00(); break;
    case 2: errorstop(0); errortail00(); break;
    case 3: errorstop(1); errortail00(); break;
    case 4: errorstop(2); errortail00(); break;
    default:
        put(u, "1X,A,1X,I12", "unknown  gravity =", gravity);
        put(u, "1X,A,1X,I12", "==> RESET gravity =", 3);
        errorstop(1);
        errortail00();
        break;
    }
}

void locate2dbox(int32_t* codes, float xmin, float xmax, float ymin, float ymax, const float* x, const float* y,
                 int32_t n) {
    // Rows are above, within and below the y range; columns are left of, within and right of the x
    // range. Values equal to a bound count as within. Example: x inside with y above ymax gives
    // kCode[0][1] = 2.
    static const int32_t kCode[3][3] = {{1, 2, 3}, {8, 0, 4}, {7, 6, 5}};
    const int32_t u = io.stdout_unit;
    auto box = [&](char axis, float v, float lo, float hi, int32_t code) {
        warninghead(kLocate2dbox);
        const std::string a(1, axis);
        put(u, "1X,A", a + " RANGE TEST FAILED FOR:");
        put(u, "1X,A,1X,G12.5", a + "    =", v);
        put(u, "1X,A,1X,G12.5", a + "min =", lo);
        put(u, "1X,A,1X,G12.5", a + "max =", hi);
        put(u, "1X,A17,1X,I3", "=> SET LOCATION =", code);
        warningtail00();
    };
    for (int32_t i = 0; i < n; ++i) {
        int row = -1, col = -1;
        if (y[i] > ymax) row = 0;
        else if (y[i] >= ymin) row = 1;
        else if (y[i] < ymin) row = 2;
        // None of the three y tests holds only when a NaN is compared, either in y or in a bound.
        // Such a point gets -2 and a warning box, and its x is not tested.
        if (row < 0) {
            codes[i] = -2;
            box('Y', y[i], ymin, ymax, -2);
            continue;
        }
        if (xmin > x[i]) col = 0;
        else if (x[i] <= xmax) col = 1;
        else if (x[i] > xmax) col = 2;
        if (col < 0) {
            codes[i] = -1;
            box('X', x[i], xmin, xmax, -1);
            continue;
        }
        codes[i] = kCode[row][col];
    }
}

}  // namespace console
