/*
 * Writes numbers as text. intg2char and real2charf1 find the smallest width that holds the value,
 * with real2charf1 sizing it through finite_width. real2charfe fits a value into a given width,
 * choosing Fm.n or Em.n. A value that cannot fit is reported in an error box: the text gets '9'
 * when the width is too small and 'X' when the format pair is refused.
 */
#include "console/convert.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "console/boxes.hpp"
#include "console/format.hpp"
#include "console/iocom.hpp"

namespace console {

namespace {
constexpr RoutineId kIntg2char{"intg2char  ", "3.00", "16-12-98  "};
constexpr RoutineId kReal2charf1{"real2charf1", " 1.3", "30-01-2010"};
constexpr RoutineId kReal2charfe{"real2charfe", " 2.0", "2015-11-19"};
constexpr RoutineId kCareafmpn{"careafmpn  ", " 1.2", "16-04-2010"};
constexpr RoutineId kCareaempn{"careaempn  ", " 1.1", "16-04-2010"};

void nine_fill(TextRef text, int32_t n) {
    // The fill is capped at the text's size and floored at zero, so n = -3 fills nothing;
    // characters past k keep their old content.
    const std::size_t k = std::min(static_cast<std::size_t>(std::max(n, 0)), text.size());
    std::fill(text.data(), text.data() + k, '9');
}

void cannot_write_lines(int32_t maximum, bool with_count) {
    const int32_t u = io.stdout_unit;
    put(u, "1X,A,1X,I20,1X,A", "with only ", maximum, "digits");
    put(u, "1X,A", "==> NEED LONGER CHARACTER STRING");
    if (with_count) put(u, "1X,A,1X,I20", "==> fill with 9 and set nchar =", maximum);
    else put(u, "1X,A", "==> fill with 9");
}

void refused(const RoutineId& id, std::string_view message, TextRef text, int32_t m, int32_t n) {
    errorhead(id);
    put(io.stdout_unit, "1X,A3,1X,I10,1X,A3,1X,I10", "m =", m, "n =", n);
    put(io.stdout_unit, "1X,A", message);
    put(io.stdout_unit, "1X,A", " ===> fill with X");
    errortail00();
    text.fill('X');
}
}  // namespace

void intg2char(TextRef text, int32_t& count, int32_t maximum, int32_t value) {
    count = integlen(value);
    if (count > maximum) {
        errorhead(kIntg2char);
        put(io.stdout_unit, "1X,A,1X,I20", "Cannot write integer =", value);
        cannot_write_lines(maximum, true);
        errortail00();
        nine_fill(text, maximum);
        count = maximum;
        return;
    }
    std::string s;
    put_i(s, value, count);
    text.assign(s);
}

void careafmpn(TextRef text, int32_t m, int32_t n, float value) {
    // The pair is accepted only when 1 <= m <= 99 and 0 <= n < m: F8.3 passes, F3.3 is refused.
    if (!(m >= 1 && m <= 99 && n < m) || n < 0) {
        refused(kCareafmpn, "fm.n is not a valid format", text, m, n);
        return;
    }
    std::string s;
    put_f(s, value, m, n);
    text.assign(s);
}

void careaempn(TextRef text, int32_t m, int32_t n, float value) {
    // The width must leave seven columns beside the n digits: m = 12 allows n up to 5, and any m
    // below 7 is refused.
    if (!(m >= 7 && m <= 99 && n <= m - 7) || n < 0) {
        refused(kCareaempn, "em.n is not a valid format", text, m, n);
        return;
    }
    std::string s;
    put_e(s, value, m, n);
    text.assign(s);
}

namespace {

// 10**-d + 1e-7, computed once per number of decimals (a plotter writes
// every coordinate with the same decimals).
float decimal_margin(int32_t d) {
    // INT32_MIN marks the cache as empty, so the first call computes the margin; for d = 2 it is
    // 0.01 + 1e-7.
    static int32_t last_d = INT32_MIN;
    static float last_margin = 0.0f;
    if (d != last_d) {
        last_margin = std::pow(10.0f, static_cast<float>(-d)) + 1e-7f;
        last_d = d;
    }
    return last_margin;
}

// int(log10(v)) + 1 for v >= 1: the digits before the point. Away from the
// powers of ten the count is read from a table; close to one (where the
// rounding of the logarithm decides) the logarithm itself is taken.
int32_t integer_digits(float v) {
    // The table range [lower[k], upper[k]] gives k + 1 digits. Values in the gaps between ranges
    // or past 9990000 take the logarithm: 10.006 gives int(1.0003) + 1 = 2.
    static constexpr float lower[] = {1.001f, 10.01f, 100.1f, 1001.0f, 10010.0f, 100100.0f, 1001000.0f};
    static constexpr float upper[] = {9.99f, 99.9f, 999.0f, 9990.0f, 99900.0f, 999000.0f, 9990000.0f};
    for (int32_t k = 0; k < 7; ++k)
        if (v >= lower[k] && v <= upper[k]) return k + 1;
    return static_cast<int32_t>(std::log10(v)) + 1;
}

// The digits before the point (n) and the width of a finite value x written
// with d decimals. The margin makes room for a value that rounds up to the
// next power of ten.
void finite_width(float x, int32_t d, int32_t& n, int32_t& width) {
    const float e = decimal_margin(d);
    // Widths by case: x at or below -1 (after the margin) takes digits, point and sign; other
    // negatives take sign, 0 and point; 0 <= x < 1 + e takes 0 and point; larger values take
    // digits and point. Example: x = 9.996 with d = 2 gives x + e = 10.006, so n = 2 and width 5,
    // enough for 10.00.
    if (x + e <= -1.0f) {
        n = integer_digits(std::fabs(x) + e);
        width = n + d + 2;
    } else if (x < 0.0f) {
        n = 1;
        width = d + 3;
    } else if (x - e < 1.0f) {
        n = 1;
        width = d + 2;
    } else {
        n = integer_digits(x + e);
        width = n + d + 1;
    }
}

}  // namespace

void real2charf1(TextRef text, int32_t& count, int32_t decimals, int32_t maximum, float value) {
    const float x = value;
    const int32_t d = decimals;
    int32_t n = 0, width = 0;
    if (!std::isfinite(x)) {
        n = 4;
        width = d + 5;
        errorhead(kReal2charf1);
        const int32_t u = io.stdout_unit;
        put(u, "1X,A,1X,F30.5", "Cannot get size of real =", x);
        put(u, "1X,A,1X,I20", "set n before =", n);
        put(u, "1X,A,1X,I20", "set nchar =", width);
        put(u, "1X,A", "Watch for NaN or +/-Inf in output ?");
        errortail00();
    } else {
        finite_width(x, d, n, width);
    }
    int32_t dec = d;
    // When the width shrinks, decimals are dropped first, keeping n digits and two more columns.
    // Example: x = 123.4567 with d = 4 has width 8; with maximum 6 it becomes F6.1.
    if (width > maximum) {
        width = maximum;
        dec = maximum - n - 2;
    }
    // A maximum too small even for the integer digits gives a negative dec; for example, maximum 4
    // with n = 5 gives -3, and the text is filled with 9.
    if (dec < 0) {
        errorhead(kReal2charf1);
        put(io.stdout_unit, "1X,A,1X,F30.5", "Cannot write real =", x);
        cannot_write_lines(maximum, true);
        errortail00();
        nine_fill(text, maximum);
        count = maximum;
        return;
    }
    careafmpn(text, width, dec, x);
    count = width;
}

int32_t real2charf1_width(float value, int32_t decimals) {
    int32_t n = 0, width = 0;
    finite_width(value, decimals, n, width);
    return width;
}

void real2charfe(TextRef text, int32_t width, float value) {
    const float x = value;
    const int32_t w = width;
    const float a = std::fabs(x);
    auto fail = [&] {
        errorhead(kReal2charfe);
        if (x == 0.0f) put(io.stdout_unit, "1X,A,1X,F12.5", "Cannot write real =", x);
        else put(io.stdout_unit, "1X,A,1X,E12.5", "Cannot write real =", x);
        cannot_write_lines(w, false);
        errortail00();
        nine_fill(text, w);
    };
    auto exponent = [&] {
        if (w - 7 >= 1) careaempn(text, w, w - 7, x);
        else fail();
    };
    auto fixed = [&](int32_t dec) {
        if (dec >= 1) careafmpn(text, w, dec, x);
        else fail();
    };
    // For width w: non-finite values use Ew.(w-7). Zero and magnitudes from 1e-5 to 9 use
    // Fw.(w-3). Magnitudes above 9 use Fw.(w-n-2), falling back to E when no decimal is left.
    // Smaller magnitudes use E. With w = 10, 1234.5 gives F10.4, while 123456789 gives dec -1 and
    // then E10.3. The text is filled with 9 when E has no digit (w < 8) or F has none.
    if (!std::isfinite(x)) {
        exponent();
    } else if (x == 0.0f) {
        fixed(w - 3);
    } else if (a > 9.0f) {
        const int32_t n = static_cast<int32_t>(std::log10(a)) + 1;
        if (w - n - 2 >= 1) careafmpn(text, w, w - n - 2, x);
        else exponent();
    } else if (a >= 1e-5f) {
        fixed(w - 3);
    } else {
        exponent();
    }
}

}  // namespace console
