// The formatting layer: every fixed field of the program is written here.
//
// A Format is parsed once from the edit-descriptor notation used throughout
// the program's layouts, for example "1X,A29,1X,I2" or "(a16,1x,3f7.2)":
//   Iw Iw.m  integer right-aligned in w columns
//   Fw.d     real rounded to d decimals
//   Ew.d     real in the form 0.ddddE+ee
//   Gw.d     real with d significant digits, fixed form plus 4 blanks when its
//            magnitude lies in [0.1, 10**d), else Ew.d
//   Zw       integer in hexadecimal digits
//   Aw, A    text cut to w or right-aligned in w; A: the full text
//   Lw       logical as T or F right-aligned in w
//   nX       n blanks (only written when something follows on the line)
//   '...'    a literal text; n(...) a repeated group; / a new line
// Numbers that need more than w columns fill the field with asterisks.
// A value that rounds to zero is written without a sign.
//
// The same Format reads fixed columns (read_fixed): Iw, Fw.d, Ew.d, Aw and
// nX, with blanks ignored, an all-blank numeric field read as zero and a
// short line padded with blanks.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "console/text.hpp"

namespace console {

// One value handed to a formatted write.
struct FArg {
    enum class Kind : uint8_t { integer, real, text, logical };
    Kind kind;
    int64_t i = 0;
    double r = 0.0;
    std::string_view s;

    FArg(int32_t v) : kind(Kind::integer), i(v) {}
    FArg(int64_t v) : kind(Kind::integer), i(v) {}
    FArg(long long v) : kind(Kind::integer), i(static_cast<int64_t>(v)) {}
    FArg(unsigned v) : kind(Kind::integer), i(v) {}
    FArg(float v) : kind(Kind::real), r(v) {}
    FArg(double v) : kind(Kind::real), r(v) {}
    FArg(bool v) : kind(Kind::logical), i(v ? 1 : 0) {}
    FArg(std::string_view v) : kind(Kind::text), s(v) {}
    FArg(const char* v) : kind(Kind::text), s(v) {}
    FArg(const std::string& v) : kind(Kind::text), s(v) {}
    FArg(const TextRef& v) : kind(Kind::text), s(v.view()) {}
    template <std::size_t N>
    FArg(const Text<N>& v) : kind(Kind::text), s(v.view()) {}
};

// Field writers, appending to a line.
void put_i(std::string& out, int64_t value, int w, int m = -1);
void put_f(std::string& out, double value, int w, int d);
void put_e(std::string& out, double value, int w, int d);
void put_g(std::string& out, double value, int w, int d);
void put_z(std::string& out, int64_t value, int w);
void put_l(std::string& out, bool value, int w);
void put_a(std::string& out, std::string_view value, int w);  // w < 0: full text

class Format {
public:
    enum class Op : uint8_t { I, F, E, G, Z, A, L, X, Lit, Slash, GroupBegin, GroupEnd };
    struct Item {
        Op op = Op::X;
        int w = -1;     // width (-1: none given)
        int d = -1;     // decimals, digits or minimum digits (-1: none given)
        int repeat = 1; // for groups: repeat count; for data items: already expanded
        int match = -1; // for groups: index of the matching end/begin
        std::string lit;
    };

    Format() = default;
    explicit Format(std::string_view spec);
    const std::vector<Item>& items() const { return items_; }

    // Formats the values into one or more lines (a '/' or format reversion
    // starts a new line); lines carry no line feed.
    void write(std::vector<std::string>& lines, std::span<const FArg> args) const;
    // Convenience: the first line only (the layouts of this program are
    // single lines unless they say otherwise).
    std::string line(std::span<const FArg> args) const;

    // Appends one line to a caller's buffer, allocating nothing once the
    // buffer has grown: the fields up to the first '/' or the end of the
    // layout (no format reversion: values beyond the last field are ignored).
    void append(std::string& out, std::span<const FArg> args) const;
    // The same in table form: `separator` between two fields and none after
    // the last, every A field between single quotes (its text in Aw,
    // nothing escaped).
    void append_table(std::string& out, std::span<const FArg> args, char separator) const;
    // The number of value fields of one line, groups repeated.
    int count_fields() const;
    // The columns that one line of the layout spans, to the end of its last
    // field: all that a fixed-column read of a line can use (npos when a
    // field has no width).
    std::size_t line_columns() const;

private:
    // One line of the layout with its groups expanded: each value field
    // with the blanks and literal text that stand before it.
    struct Field {
        Item item;
        int blanks = 0;         // nX before the field (after the literal)
        std::string lead;       // blanks and literals written before the field
        std::size_t lit_end = 0; // end of its last literal (what is written when no value follows)
    };

    std::vector<Item> items_;
    int reversion_ = 0;  // item index where a format reversion restarts
    std::vector<Field> line_fields_;
    std::string line_tail_;  // literals after the last field (written when all fields were)
    void expand_line();
};

// Formats values into a single line.
template <class... Args>
std::string format_line(const Format& f, const Args&... args) {
    const FArg a[] = {FArg(args)..., FArg(0)};
    return f.line(std::span<const FArg>(a, sizeof...(Args)));
}

// Formats with a layout given as text; parsed formats are cached by text.
const Format& cached_format(std::string_view spec);

template <class... Args>
std::string format_line(std::string_view spec, const Args&... args) {
    return format_line(cached_format(spec), args...);
}

// ---------------------------------------------------------------------------
// Fixed-column reading.

// One destination of a read (fixed columns or free format).
struct RArg {
    enum class Kind : uint8_t { integer, real, text };
    Kind kind;
    int32_t* i = nullptr;
    float* r = nullptr;
    TextRef s{nullptr, 0};

    RArg(int32_t& v) : kind(Kind::integer), i(&v) {}
    RArg(float& v) : kind(Kind::real), r(&v) {}
    RArg(TextRef v) : kind(Kind::text), s(v) {}
    template <std::size_t N>
    RArg(Text<N>& v) : kind(Kind::text), s(v.ref()) {}
};

// Reads one field of Fortran fixed-column input. Blanks are ignored; an
// all-blank field is zero; without a decimal point a real field carries
// d implied decimals. Refuses nan, inf and anything but a number.
bool read_int_field(std::string_view field, int32_t& value);
bool read_real_field(std::string_view field, int d, float& value);

// Reads the fields of one line by the format; false when a field does not
// convert (the destinations read before it keep their new values).
bool read_fixed(std::string_view line, const Format& f, std::span<const RArg> args);

template <class... Args>
bool read_fixed_line(std::string_view line, const Format& f, Args&&... args) {
    const RArg a[] = {RArg(args)...};
    return read_fixed(line, f, std::span<const RArg>(a, sizeof...(Args)));
}

}  // namespace console
