/*
 * Writes numbers, logicals and text into fixed-width fields described by Fortran-style edit
 * descriptors, and reads such fields back from fixed columns. The Format constructor parses a spec
 * into a flat item list, where groups are linked to their closing items by index, and records the
 * reversion point, then calls expand_line to flatten the first output line into fields with their
 * leading text. append and append_table fill only that first line, while write walks the items
 * with a repeat stack, slashes and reversion to produce as many lines as the arguments need.
 * read_fixed walks the same items to cut columns out of a line and parse them. cached_format keeps
 * each parsed Format in a static map keyed by its spec.
 */
#include "console/format.hpp"

#include <bit>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <stdexcept>

namespace console {

namespace {

// A negative width writes nothing.
void stars(std::string& out, int w) { out.append(static_cast<std::size_t>(std::max(w, 0)), '*'); }

// Right-justifies s in w columns, or fills all w columns with asterisks when s is longer.
void right(std::string& out, std::string_view s, int w) {
    if (static_cast<int>(s.size()) > w) {
        stars(out, w);
        return;
    }
    out.append(static_cast<std::size_t>(w) - s.size(), ' ');
    out.append(s);
}

// Non-finite values as the Fortran run time writes them.
void put_nonfinite(std::string& out, double value, int w) {
    if (std::isnan(value)) {
        right(out, "NaN", w);  // asterisks when the field is narrower than 3
        return;
    }
    const bool neg = value < 0;
    std::string s = neg ? "-" : "";
    // "Infinity" is used only when there is room for the sign and eight letters, so -inf in a
    // width of 8 gives "-Inf".
    s += (w >= static_cast<int>(s.size()) + 8) ? "Infinity" : "Inf";
    right(out, s, w);
}

// Tells whether a rounded magnitude printed as zero, so that no minus sign is written for it.
bool all_zero_digits(std::string_view s) {
    for (char c : s)
        if (c >= '1' && c <= '9') return false;
    return true;
}

// A non-negative finite value rounded to d decimals as "%.*f" rounds it:
// the exact binary value rounded half to even, computed in integers; ip is
// the integer part, fp the d decimals as an integer. False when the value is
// too large for this path.
constexpr uint64_t kPow10[] = {1ULL, 10ULL, 100ULL, 1000ULL, 10000ULL, 100000ULL, 1000000ULL,
                               10000000ULL, 100000000ULL, 1000000000ULL, 10000000000ULL,
                               100000000000ULL, 1000000000000ULL, 10000000000000ULL,
                               100000000000000ULL, 1000000000000000ULL, 10000000000000000ULL,
                               100000000000000000ULL, 1000000000000000000ULL};

// The 19-entry power table bounds d at 18; values of 1e18 or more, and d above 18, go to the
// caller's snprintf path.
bool fixed_parts(double mag, int d, uint64_t& ip, uint64_t& fp) {
    if (d > 18 || !(mag < 1e18)) return false;
    // mag = m * 2**e exactly, from the bits of the double.
    const uint64_t bits = std::bit_cast<uint64_t>(mag);
    // mag is non-negative, so the sign bit is clear and the shift leaves just the biased exponent.
    const int biased = static_cast<int>(bits >> 52);
    uint64_t m = bits & ((1ULL << 52) - 1);
    int e = 0;
    if (biased == 0) {
        e = -1074;  // subnormal
    } else {
        m |= 1ULL << 52;
        // With the implicit bit, m is a 53-bit integer and the value is m * 2**(biased - 1023 -
        // 52).
        e = biased - 1075;
    }
    using u128 = unsigned __int128;
    u128 r = 0;
    if (m != 0) {
        // Drop trailing zero bits: a float widened to double keeps at most 24
        // significant bits, so the usual case fits in 64-bit arithmetic.
        const int tz = std::countr_zero(m);
        m >>= tz;
        e += tz;
    }
    if (m == 0) {
        r = 0;
    } else if (e < 0 && -e < 64 && m <= UINT64_MAX / kPow10[d]) {
        const uint64_t n = m * kPow10[d];
        const int k = -e;
        const uint64_t q = n >> k;
        const uint64_t rem = n - (q << k);
        const uint64_t half = 1ULL << (k - 1);
        r = q + ((rem > half || (rem == half && (q & 1) != 0)) ? 1 : 0);
    } else if (e >= 0) {
        // An exponent up to 10 keeps m * 2**e below 2**63 and the product with 10**18 below
        // 2**128; larger exponents fall back to snprintf.
        if (e > 10) return false;
        r = (static_cast<u128>(m) << e) * kPow10[d];
    } else {
        const u128 n = static_cast<u128>(m) * kPow10[d];  // below 2**113
        const int k = -e;
        // n is below 2**113, so for k of 120 or more it is under half of 2**k and rounds to zero.
        if (k >= 120) {
            r = 0;  // far below half a unit of the last decimal
        } else {
            const u128 q = n >> k;
            const u128 rem = n - (q << k);
            const u128 half = static_cast<u128>(1) << (k - 1);
            r = q;
            if (rem > half || (rem == half && (q & 1) != 0)) ++r;
        }
    }
    // Integer part and d decimals.
    if (r < (static_cast<u128>(1) << 64)) {
        // Constant divisors for the usual decimals let the compiler multiply.
        const auto r64 = static_cast<uint64_t>(r);
        // r holds the value times 10**d, so the quotient is the integer part and the remainder is
        // the d decimals.
        switch (d) {
#define KOV_DIV_CASE(n) \
    case n: ip = r64 / kPow10[n]; fp = r64 % kPow10[n]; break;
            KOV_DIV_CASE(0) KOV_DIV_CASE(1) KOV_DIV_CASE(2) KOV_DIV_CASE(3) KOV_DIV_CASE(4)
            KOV_DIV_CASE(5) KOV_DIV_CASE(6)
#undef KOV_DIV_CASE
        default: ip = r64 / kPow10[d]; fp = r64 % kPow10[d]; break;
        }
    } else {
        ip = static_cast<uint64_t>(r / kPow10[d]);  // below 1e18: fits
        fp = static_cast<uint64_t>(r % kPow10[d]);
    }
    return true;
}


}  // namespace

namespace {

// Appends a field of width w: blanks, an optional minus sign and the body,
// in one append; asterisks when it does not fit.
void put_signed_field(std::string& out, bool neg, std::string_view body, int w) {
    const int need = static_cast<int>(body.size()) + (neg ? 1 : 0);
    if (need > w) {
        stars(out, w);
        return;
    }
    const std::size_t pos = out.size();
    out.resize(pos + static_cast<std::size_t>(w));
    char* p = out.data() + pos;
    const int lead = w - need;
    std::memset(p, ' ', static_cast<std::size_t>(lead));
    p += lead;
    if (neg) *p++ = '-';
    std::memcpy(p, body.data(), body.size());
}

}  // namespace

// m is the minimum digit count of Iw.m, and a negative m means none was given. Example: -7 with w
// = 5 and m = 3 gives body "007" and field " -007". With m = 0 a zero value has an empty body, so
// the field is all blanks.
void put_i(std::string& out, int64_t value, int w, int m) {
    char buf[48];
    // Negating in unsigned arithmetic also gives the magnitude 2**63 of the most negative value.
    const uint64_t mag = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    char* start = buf + 24;  // room for leading zeros of Iw.m
    char* end = std::to_chars(start, buf + sizeof buf, mag).ptr;
    if (m >= 0) {
        if (m == 0 && mag == 0) end = start;
        // Capped at 24 because there are 24 bytes in front of start for the zeros.
        const int m_capped = std::min(m, 24);
        while (end - start < m_capped) *--start = '0';
    }
    put_signed_field(out, value < 0, std::string_view(start, static_cast<std::size_t>(end - start)), w);
}

void put_f(std::string& out, double value, int w, int d) {
    if (!std::isfinite(value)) {
        put_nonfinite(out, value, w);
        return;
    }
    if (d < 0) d = 0;
    uint64_t ip = 0, fp = 0;
    if (fixed_parts(std::fabs(value), d, ip, fp)) {
        // Written from the right into the field: decimals, point, integer
        // digits, sign, blanks.
        int nint = 1;
        for (uint64_t t = ip; t >= 10; t /= 10) ++nint;
        // The sign appears only when a non-zero digit is written: -0.001 in F6.2 gives "  0.00".
        const bool neg = std::signbit(value) && (ip != 0 || fp != 0);
        int need = nint + 1 + d + (neg ? 1 : 0);
        // The 0 before the point of a value below 1 is kept only when it fits.
        const bool drop_zero = need > w && d > 0 && ip == 0;
        if (drop_zero) --need;
        if (need > w) {
            stars(out, w);
            return;
        }
        const std::size_t pos = out.size();
        out.resize(pos + static_cast<std::size_t>(w));
        char* const start = out.data() + pos;
        char* p = start + w;
        for (int k = 0; k < d; ++k) {
            *--p = static_cast<char>('0' + fp % 10);
            fp /= 10;
        }
        *--p = '.';
        if (!drop_zero) {
            do {
                *--p = static_cast<char>('0' + ip % 10);
                ip /= 10;
            } while (ip != 0);
        }
        if (neg) *--p = '-';
        std::memset(start, ' ', static_cast<std::size_t>(p - start));
        return;
    }
    char buf[400];
    // One byte is held back so that Fw.0 can append its point; a return value over the buffer
    // means the output was truncated.
    int len = std::snprintf(buf, sizeof buf - 1, "%.*f", d, std::fabs(value));
    if (len < 0 || len > static_cast<int>(sizeof buf) - 2) {
        stars(out, w);  // wider than any field this program writes
        return;
    }
    std::string_view s(buf, static_cast<std::size_t>(len));
    const bool neg = std::signbit(value) && !all_zero_digits(s);
    if (d == 0) {
        buf[len] = '.';  // Fw.0 writes the rounded whole number and the point
        s = std::string_view(buf, static_cast<std::size_t>(len + 1));
    }
    // The zero before the point is removed only if the field would otherwise overflow.
    const bool optional_zero = d > 0 && s.size() > 1 && s[0] == '0' && s[1] == '.';
    if (optional_zero && static_cast<int>(s.size()) + (neg ? 1 : 0) > w) s.remove_prefix(1);
    put_signed_field(out, neg, s, w);
}

// Writes the form 0.ddddE+xx. Example: 1234.6 in E12.4 is printed by "%.3e" as 1.235e+03, giving
// mant "1235" and exp10 4, so the field is "  0.1235E+04".
void put_e(std::string& out, double value, int w, int d) {
    if (!std::isfinite(value)) {
        put_nonfinite(out, value, w);
        return;
    }
    if (d < 0) d = 0;
    std::string mant;
    int exp10 = 0;
    const double mag = std::fabs(value);
    if (mag == 0.0) {
        mant.assign(static_cast<std::size_t>(d), '0');
    } else {
        // d significant digits, correctly rounded: m.mmm e X -> 0.mmmm E X+1
        char buf[400];
        std::snprintf(buf, sizeof buf, "%.*e", d > 0 ? d - 1 : 0, mag);
        std::string_view s(buf);
        const auto epos = s.find('e');
        if (epos == std::string_view::npos) {
            stars(out, w);  // more digits than the buffer holds
            return;
        }
        for (std::size_t k = 0; k < epos; ++k)
            if (s[k] != '.') mant += s[k];
        exp10 = std::atoi(buf + epos + 1) + 1;
        // Ed.0 writes no mantissa digits, giving "0.E+xx".
        if (d == 0) mant.clear();
    }
    const bool neg = std::signbit(value) && mag != 0.0;
    std::string expo;
    const int ax = std::abs(exp10);
    char eb[16];
    // Exponents up to 99 keep the E; from 100 to 999 the E gives way to a three-digit exponent;
    // anything larger gives asterisks.
    if (ax <= 99) {
        std::snprintf(eb, sizeof eb, "E%c%02d", exp10 < 0 ? '-' : '+', ax);
    } else if (ax <= 999) {
        std::snprintf(eb, sizeof eb, "%c%03d", exp10 < 0 ? '-' : '+', ax);
    } else {
        stars(out, w);
        return;
    }
    expo = eb;
    std::string body = "0." + mant + expo;
    int need = static_cast<int>(body.size()) + (neg ? 1 : 0);
    // When the field is one column short, the leading 0 is dropped before falling back to
    // asterisks.
    if (need > w) {
        body.erase(0, 1);
        --need;
    }
    if (need > w) {
        stars(out, w);
        return;
    }
    out.append(static_cast<std::size_t>(w - need), ' ');
    if (neg) out += '-';
    out += body;
}

// When the exponent x after rounding to d significant digits lies in 0..d, the value is written as
// F with d - x decimals in w - 4 columns, followed by four blanks; otherwise it goes to E.
// Example: 12.34 in G10.4 has x = 2, so F6.2 gives " 12.34" and the result is " 12.34    ". Zero
// and d <= 0 always take the E form.
void put_g(std::string& out, double value, int w, int d) {
    if (!std::isfinite(value)) {
        put_nonfinite(out, value, w);
        return;
    }
    const double mag = std::fabs(value);
    if (mag != 0.0 && d > 0) {
        // Exponent after rounding to d significant digits decides the form.
        char buf[400];
        std::snprintf(buf, sizeof buf, "%.*e", d - 1, mag);
        const char* e = std::strchr(buf, 'e');
        // Without an 'e' in the buffer, x = d + 1 forces the E form.
        const int x = e ? std::atoi(e + 1) + 1 : d + 1;  // rounded value = 0.ddd * 10**x
        if (x >= 0 && x <= d) {
            std::string field;
            put_f(field, value, w - 4, d - x);
            if (w - 4 < 0 || field.find('*') != std::string::npos) {
                stars(out, w);
                return;
            }
            out += field;
            out.append(4, ' ');
            return;
        }
    }
    put_e(out, value, w, d);
}

void put_z(std::string& out, int64_t value, int w) {
    char buf[32];
    // A negative value is written as its low 32 bits, so -1 becomes FFFFFFFF.
    const uint64_t bits = value < 0 ? static_cast<uint32_t>(value) : static_cast<uint64_t>(value);
    std::snprintf(buf, sizeof buf, "%llX", static_cast<unsigned long long>(bits));
    right(out, buf, w);
}

void put_l(std::string& out, bool value, int w) {
    // Widths below 1 are taken as 1, so a T or F is always written.
    if (w < 1) w = 1;
    out.append(static_cast<std::size_t>(w - 1), ' ');
    out += value ? 'T' : 'F';
}

// A without a width (w < 0) writes the whole text. Longer text keeps its first w characters, and
// shorter text is right-justified.
void put_a(std::string& out, std::string_view value, int w) {
    if (w < 0) {
        out.append(value);
        return;
    }
    if (static_cast<int>(value.size()) >= w) {
        out.append(value.substr(0, static_cast<std::size_t>(w)));
    } else {
        out.append(static_cast<std::size_t>(w) - value.size(), ' ');
        out.append(value);
    }
}

// ---------------------------------------------------------------------------
// Parsing the notation.

namespace {

// Returns -1 when no digit is at pos, leaving pos unchanged.
int parse_uint(std::string_view s, std::size_t& pos) {
    int v = 0;
    bool any = false;
    while (pos < s.size() && std::isdigit(static_cast<unsigned char>(s[pos]))) {
        v = v * 10 + (s[pos] - '0');
        ++pos;
        any = true;
    }
    return any ? v : -1;
}

void skip_blanks(std::string_view s, std::size_t& pos) {
    while (pos < s.size() && (s[pos] == ' ' || s[pos] == '\t')) ++pos;
}

}  // namespace

Format::Format(std::string_view spec) {
    std::size_t pos = 0;
    skip_blanks(spec, pos);
    // Strip one pair of enclosing parentheses.
    std::string_view body = spec;
    {
        std::size_t a = pos, b = spec.size();
        while (b > a && (spec[b - 1] == ' ' || spec[b - 1] == '\t')) --b;
        // The pair is stripped only when the first '(' closes at the last ')': "(I5),(F5.2)" is
        // left as it is.
        if (b > a && spec[a] == '(' && spec[b - 1] == ')') {
            int depth = 0;
            bool outer = true;
            for (std::size_t k = a; k < b; ++k) {
                if (spec[k] == '(') ++depth;
                else if (spec[k] == ')') {
                    --depth;
                    if (depth == 0 && k != b - 1) outer = false;
                }
            }
            if (outer) body = spec.substr(a + 1, b - a - 2);
        }
    }
    // Indices of GroupBegin items still waiting for their ')'.
    std::vector<int> open;
    // body is a separate view, so the scan restarts at its beginning.
    pos = 0;
    while (pos < body.size()) {
        skip_blanks(body, pos);
        if (pos >= body.size()) break;
        char c = body[pos];
        if (c == ',') {
            ++pos;
            continue;
        }
        // A doubled quote inside a literal stands for one quote: 'it''s' gives it's.
        if (c == '\'' || c == '"') {
            const char q = c;
            std::string lit;
            ++pos;
            while (pos < body.size()) {
                if (body[pos] == q) {
                    if (pos + 1 < body.size() && body[pos + 1] == q) {
                        lit += q;
                        pos += 2;
                        continue;
                    }
                    break;
                }
                lit += body[pos++];
            }
            // The loop breaks at the closing quote with pos still inside, so reaching the end
            // means the quote was never closed.
            if (pos >= body.size()) throw std::invalid_argument("unterminated literal in format");
            ++pos;
            Item it; it.op = Op::Lit;
            it.lit = lit;
            items_.push_back(it);
            continue;
        }
        if (c == '/') {
            { Item sl; sl.op = Op::Slash; items_.push_back(sl); }
            ++pos;
            continue;
        }
        if (c == ')') {
            if (open.empty()) throw std::invalid_argument("unbalanced ) in format");
            Item it; it.op = Op::GroupEnd;
            it.match = open.back();
            // Both ends are linked: the GroupBegin's match is the GroupEnd's index, and the
            // GroupEnd's match is the GroupBegin's index.
            items_[static_cast<std::size_t>(open.back())].match = static_cast<int>(items_.size());
            open.pop_back();
            items_.push_back(it);
            ++pos;
            continue;
        }
        int count = parse_uint(body, pos);
        skip_blanks(body, pos);
        if (pos >= body.size()) throw std::invalid_argument("format ends after a count");
        // Descriptors are upper-cased, so lower-case letters are accepted.
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(body[pos])));
        if (c == '(') {
            Item it; it.op = Op::GroupBegin;
            it.repeat = count < 0 ? 1 : count;
            open.push_back(static_cast<int>(items_.size()));
            items_.push_back(it);
            ++pos;
            continue;
        }
        ++pos;
        Item it{};
        switch (c) {
        case 'I': it.op = Op::I; break;
        case 'F': it.op = Op::F; break;
        case 'E': it.op = Op::E; break;
        case 'G': it.op = Op::G; break;
        case 'Z': it.op = Op::Z; break;
        case 'A': it.op = Op::A; break;
        case 'L': it.op = Op::L; break;
        case 'X': it.op = Op::X; break;
        default: throw std::invalid_argument(std::string("unknown edit descriptor in format: ") + std::string(spec));
        }
        // For nX the count is the number of blanks, and a bare X is one blank.
        if (it.op == Op::X) {
            it.w = count < 0 ? 1 : count;
            items_.push_back(it);
            continue;
        }
        it.w = parse_uint(body, pos);
        if (pos < body.size() && body[pos] == '.') {
            ++pos;
            it.d = parse_uint(body, pos);
        }
        if (it.w < 0 && it.op != Op::A) {
            // A number field without a width: I12, F15.6, E15.6, G15.6; L2.
            if (it.op == Op::I || it.op == Op::Z) it.w = 12;
            else if (it.op == Op::L) it.w = 2;
            else {
                it.w = 15;
                it.d = 6;
            }
        }
        const int n = count < 0 ? 1 : count;
        // A repeat count on a descriptor becomes that many copies, so 3I4 becomes three I4 items;
        // groups instead keep their count in repeat.
        for (int k = 0; k < n; ++k) items_.push_back(it);
    }
    if (!open.empty()) throw std::invalid_argument("unbalanced ( in format");
    // Format reversion restarts at the last top-level group, else at the start.
    reversion_ = 0;
    int depth = 0;
    for (std::size_t k = 0; k < items_.size(); ++k) {
        if (items_[k].op == Op::GroupBegin) {
            if (depth == 0) reversion_ = static_cast<int>(k);
            ++depth;
        } else if (items_[k].op == Op::GroupEnd) {
            --depth;
        }
    }
    // Run last, because the flattened fields are built from the finished item list.
    expand_line();
}

namespace {

// The integer part of a real written in an integer field; a value with no
// integer part of at most 18 digits (NaN and infinities too) fills the field
// with asterisks.
void put_truncated(std::string& out, double value, int w, int m) {
    // Reals of 1e18 or more, NaN and infinities get asterisks instead of converting out of the
    // int64 range.
    if (!std::isfinite(value) || std::fabs(value) >= 1e18) {
        stars(out, w);
        return;
    }
    put_i(out, static_cast<int64_t>(std::trunc(value)), w, m);
}

// Writes one value field.
void put_field(std::string& out, const Format::Item& it, const FArg& a, bool quote_text) {
    using Op = Format::Op;
    const bool real = a.kind == FArg::Kind::real;
    const double value = real ? a.r : static_cast<double>(a.i);
    switch (it.op) {
    case Op::I:
        if (real) put_truncated(out, a.r, it.w, it.d);
        else put_i(out, a.i, it.w, it.d);
        break;
    case Op::F: put_f(out, value, it.w, it.d); break;
    case Op::E: put_e(out, value, it.w, it.d); break;
    case Op::G: put_g(out, value, it.w, it.d); break;
    case Op::Z: put_z(out, a.i, it.w); break;
    case Op::L: put_l(out, a.i != 0, it.w); break;
    case Op::A: {
        // A non-text argument under A is written as empty text.
        const std::string_view text = a.kind == FArg::Kind::text ? a.s : std::string_view{};
        // quote_text puts quotes around A values; only append_table sets it.
        if (quote_text) out += '\'';
        put_a(out, text, it.w);
        if (quote_text) out += '\'';
        break;
    }
    default: break;
    }
}

}  // namespace

// The fields of the first line, groups expanded once, so that appending a
// line is a plain loop that allocates nothing.
void Format::expand_line() {
    // lead gathers the blanks and literals before the next field; lit_end marks where the last
    // literal ended, so trailing nX blanks can be dropped. The walk repeats each group in full and
    // stops at the first slash, so only the first line is flattened.
    std::string lead;
    std::size_t lit_end = 0;
    int pending = 0;
    bool stop = false;
    auto walk = [&](auto&& self, std::size_t first, std::size_t last) -> void {
        for (std::size_t k = first; k < last && !stop; ++k) {
            const Item& it = items_[k];
            switch (it.op) {
            case Op::GroupBegin: {
                const auto end = static_cast<std::size_t>(it.match);
                for (int r = 0; r < it.repeat && !stop; ++r) self(self, k + 1, end);
                // The recursion already walked the group's items, so k jumps to its GroupEnd and
                // the loop's ++k steps past it.
                k = end;
                break;
            }
            case Op::GroupEnd: break;
            case Op::Slash: stop = true; break;
            case Op::X: pending += it.w; break;
            case Op::Lit:
                lead.append(static_cast<std::size_t>(pending), ' ');
                pending = 0;
                lead += it.lit;
                lit_end = lead.size();
                break;
            default: {
                Field f;
                f.item = it;
                lead.append(static_cast<std::size_t>(pending), ' ');
                pending = 0;
                f.lead = lead;
                f.lit_end = lit_end;
                lead.clear();
                lit_end = 0;
                line_fields_.push_back(std::move(f));
                break;
            }
            }
        }
    };
    walk(walk, 0, items_.size());
    line_tail_ = lead.substr(0, lit_end);  // blanks of a trailing nX are never written
}

// Fills only the first line, one field per argument; extra arguments are ignored and there is no
// reversion. Example: "'x=',I3,' y=',I3" with the single value 5 gives "x=  5 y=".
void Format::append(std::string& out, std::span<const FArg> args) const {
    const std::size_t n = std::min(args.size(), line_fields_.size());
    for (std::size_t k = 0; k < n; ++k) {
        const Field& f = line_fields_[k];
        if (!f.lead.empty()) out += f.lead;
        put_field(out, f.item, args[k], false);
    }
    // The literals up to the first field without a value are written.
    if (n == line_fields_.size()) out += line_tail_;
    else out.append(line_fields_[n].lead, 0, line_fields_[n].lit_end);
}

// The separator goes after each field's lead and before every field but the first.
void Format::append_table(std::string& out, std::span<const FArg> args, char separator) const {
    const std::size_t n = std::min(args.size(), line_fields_.size());
    for (std::size_t k = 0; k < n; ++k) {
        const Field& f = line_fields_[k];
        if (!f.lead.empty()) out += f.lead;
        if (k > 0) out += separator;
        put_field(out, f.item, args[k], true);
    }
    if (n == line_fields_.size()) out += line_tail_;
    else out.append(line_fields_[n].lead, 0, line_fields_[n].lit_end);
}

int Format::count_fields() const { return static_cast<int>(line_fields_.size()); }

// Returns npos when any field has no width; line_tail_ is not counted.
std::size_t Format::line_columns() const {
    std::size_t n = 0;
    for (const Field& f : line_fields_) {
        if (f.item.w < 0) return std::string::npos;
        n += f.lead.size() + static_cast<std::size_t>(f.item.w);
    }
    return n;
}

// Unlike append, this follows slashes, group repeats and reversion. Each reversion starts a new
// line, and output stops at the first value field that has no argument left.
void Format::write(std::vector<std::string>& lines, std::span<const FArg> args) const {
    std::string cur;
    std::size_t pending = 0;  // blanks of nX, written only when something follows
    std::size_t ai = 0;
    auto flush_pending = [&] {
        cur.append(pending, ' ');
        pending = 0;
    };
    struct Frame {
        int begin;
        int left;
    };
    std::vector<Frame> stack;
    std::size_t k = 0;
    bool consumed_in_pass = false;
    while (true) {
        if (k >= items_.size()) {
            // Stopping when a pass consumed no argument keeps a format without value fields from
            // looping forever.
            if (ai >= args.size() || !consumed_in_pass) break;
            lines.push_back(std::move(cur));
            cur.clear();
            pending = 0;
            k = static_cast<std::size_t>(reversion_);
            consumed_in_pass = false;
            stack.clear();
            continue;
        }
        const Item& it = items_[k];
        switch (it.op) {
        case Op::GroupBegin:
            stack.push_back({static_cast<int>(k), it.repeat});
            ++k;
            continue;
        case Op::GroupEnd:
            // Example: 2(I3) starts with left = 2; after the first pass left is 1 and the group
            // repeats, after the second it is 0 and the frame is popped.
            if (!stack.empty() && --stack.back().left > 0) {
                k = static_cast<std::size_t>(stack.back().begin) + 1;
            } else {
                if (!stack.empty()) stack.pop_back();
                ++k;
            }
            continue;
        case Op::X:
            pending += static_cast<std::size_t>(it.w);
            ++k;
            continue;
        case Op::Lit:
            flush_pending();
            cur += it.lit;
            ++k;
            continue;
        case Op::Slash:
            lines.push_back(std::move(cur));
            cur.clear();
            pending = 0;
            ++k;
            continue;
        default: break;
        }
        if (ai >= args.size()) break;
        const FArg& a = args[ai++];
        consumed_in_pass = true;
        flush_pending();
        put_field(cur, it, a, false);
        ++k;
    }
    // The last line is always pushed, even when empty.
    lines.push_back(std::move(cur));
}

std::string Format::line(std::span<const FArg> args) const {
    std::string out;
    append(out, args);
    return out;
}

// Format(spec) is built before emplace, so a spec that throws is never cached. std::map nodes do
// not move, so returned references stay valid.
const Format& cached_format(std::string_view spec) {
    static std::map<std::string, Format, std::less<>> cache;
    auto it = cache.find(spec);
    if (it == cache.end()) it = cache.emplace(std::string(spec), Format(spec)).first;
    return it->second;
}

// ---------------------------------------------------------------------------
// Fixed-column reading.

namespace {

// Exact powers of ten representable in float.
constexpr float kPow10f[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f, 1e8f, 1e9f, 1e10f};
// 10**22 is the largest power of ten exactly representable in a double, and 10**10 the largest in
// the float table.
constexpr double kPow10d[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                               1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

bool is_field_blank(char c) { return c == ' ' || c == '\r' || c == '\n'; }

// Parses [sign] digits [. digits] [exponent] in one pass over a field,
// ignoring blanks anywhere in it. Returns false for anything else.
bool parse_real(const char* p, const char* end, int implied, float& value) {
    // implied is the number of decimals assumed when the field has no point.
    auto skip = [&] {
        while (p < end && is_field_blank(*p)) ++p;
    };
    skip();
    if (p == end) {
        value = 0.0f;  // an all-blank field
        return true;
    }
    bool neg = false;
    if (*p == '+' || *p == '-') {
        neg = *p == '-';
        ++p;
        skip();
    }
    uint64_t mant = 0;
    int nd = 0;      // significant digits kept
    int scale = 0;   // decimal exponent adjustment
    bool any = false, point = false;
    char digits[40];
    for (; p < end; ++p) {
        const char c = *p;
        if (c >= '0' && c <= '9') {
            any = true;
            // Leading zeros are not stored, but after the point each one lowers the scale: "0.05"
            // gives digit 5 with scale -2.
            if (nd == 0 && c == '0') {
                if (point) --scale;
                continue;  // leading zeros
            }
            // Up to 36 digits are kept for the exact conversion, but mant takes only the first 19
            // so it fits in 64 bits. Extra digits before the point raise the scale; extra digits
            // after it are dropped.
            if (nd < 36) {
                digits[nd++] = c;
                if (nd <= 19) mant = mant * 10 + static_cast<uint64_t>(c - '0');
                if (point) --scale;
            } else if (!point) {
                ++scale;
            }
        } else if (c == '.' && !point) {
            point = true;
        } else if (!is_field_blank(c)) {
            // The first character that is not a digit, point or blank ends the mantissa; what
            // follows must be an exponent.
            break;
        }
    }
    if (!any) return false;
    int expo = 0;
    if (p < end) {
        const char c = *p;
        if (c == 'e' || c == 'E' || c == 'd' || c == 'D' || c == 'q' || c == 'Q') ++p;
        else if (c != '+' && c != '-') return false;
        skip();
        bool eneg = false;
        if (p < end && (*p == '+' || *p == '-')) {
            eneg = *p == '-';
            ++p;
        }
        bool edigit = false;
        int ev = 0;
        for (; p < end; ++p) {
            if (is_field_blank(*p)) continue;
            if (*p < '0' || *p > '9') return false;
            edigit = true;
            // The value is capped so a long exponent cannot overflow int.
            if (ev < 100000) ev = ev * 10 + (*p - '0');
        }
        if (!edigit) return false;
        expo = eneg ? -ev : ev;
    }
    // Example: "1234" read with d = 2 has no point, so scale becomes -2 and the value is 12.34.
    if (!point) scale -= implied;
    const int e10 = scale + expo;
    // Only zeros were seen, so the result is a zero carrying the sign.
    if (nd == 0) {
        value = neg ? -0.0f : 0.0f;
        return true;
    }
    // Fast path: a mantissa below 2**24 and an exact power of ten give the
    // correctly rounded result in one float operation.
    if (nd <= 7 && e10 >= -10 && e10 <= 10) {
        float f = static_cast<float>(mant);
        if (e10 <= 0) {
            f = e10 < 0 ? f / kPow10f[-e10] : f;
            value = neg ? -f : f;
            return true;
        }
        // The product stays an integer no larger than 2**24, so the float multiplication is exact.
        if (static_cast<double>(mant) * static_cast<double>(kPow10f[e10]) <= 16777216.0) {
            f *= kPow10f[e10];
            value = neg ? -f : f;
            return true;
        }
    }
    // Exact in double: a mantissa below 2**53 and a power of ten up to
    // 10**22, one correctly rounded double operation. Its rounding to float
    // is the correct one unless the double lies exactly half-way between two
    // floats (the exact value may then lie on either side): that case, and
    // every other, takes the exact conversion below.
    if (nd <= 15 && e10 >= -22 && e10 <= 22) {
        const double m = static_cast<double>(mant);
        const double d = e10 < 0 ? m / kPow10d[-e10] : m * kPow10d[e10];
        // In the range of normal floats a double lies half-way when the 29
        // bits of its mantissa below float precision are 1 followed by zeros.
        const bool normal = d >= 0x1p-126 && d < 0x1p127;
        const bool halfway = (std::bit_cast<uint64_t>(d) & ((1ULL << 29) - 1)) == (1ULL << 28);
        if (normal && !halfway) {
            const float f = static_cast<float>(d);
            value = neg ? -f : f;
            return true;
        }
    }
    // The kept digits and the combined exponent are rebuilt as text for from_chars. Example:
    // digits "123" with e10 = -40 give "123e-40".
    char buf[64];
    std::memcpy(buf, digits, static_cast<std::size_t>(nd));
    int len = nd;
    len += std::snprintf(buf + len, sizeof buf - static_cast<std::size_t>(len), "e%d", e10);
    float f = 0.0f;
    auto res = std::from_chars(buf, buf + len, f, std::chars_format::scientific);
    if (res.ec == std::errc::result_out_of_range) {
        // Underflow gives zero; overflow is not a number this program accepts.
        if (e10 < 0) f = 0.0f;
        else return false;
    } else if (res.ec != std::errc()) {
        return false;
    }
    if (!std::isfinite(f)) return false;
    value = neg ? -f : f;
    return true;
}

}  // namespace

// Blanks are ignored anywhere, and a sign is accepted only before the first digit; an all-blank
// field reads as 0. Accumulation stops past 2**31, so -2147483648 is accepted and anything larger
// fails.
bool read_int_field(std::string_view field, int32_t& value) {
    bool neg = false, any = false, sign_seen = false;
    int64_t v = 0;
    for (char c : field) {
        if (c == ' ' || c == '\r' || c == '\n') continue;
        if ((c == '+' || c == '-') && !any && !sign_seen) {
            neg = c == '-';
            sign_seen = true;
            continue;
        }
        if (c < '0' || c > '9') return false;
        any = true;
        v = v * 10 + (c - '0');
        if (v > 2147483648LL) return false;
    }
    // A lone sign is not a number.
    if (sign_seen && !any) return false;
    if (neg) v = -v;
    if (v > INT32_MAX || v < INT32_MIN) return false;
    value = static_cast<int32_t>(v);
    return true;
}

// A negative d, meaning no decimals were given, implies no decimals.
bool read_real_field(std::string_view field, int d, float& value) {
    return parse_real(field.data(), field.data() + field.size(), d < 0 ? 0 : d, value);
}

// Walks the items as write does, but without reversion: it stops when either the items or the
// arguments run out, and a slash ends the read with success. It returns false at the first field
// that does not parse, leaving values assigned before it in place.
bool read_fixed(std::string_view line, const Format& f, std::span<const RArg> args) {
    const auto& items = f.items();
    std::size_t col = 0, ai = 0;
    struct Frame {
        int begin;
        int left;
    };
    Frame stack[16];
    int depth = 0;
    auto field = [&](std::size_t w) -> std::string_view {
        // A field starting past the end of the line is empty, so it reads as blank: 0 for numbers.
        if (col >= line.size()) return {};
        return line.substr(col, std::min(w, line.size() - col));
    };
    std::size_t k = 0;
    while (k < items.size() && ai < args.size()) {
        const auto& it = items[k];
        using Op = Format::Op;
        switch (it.op) {
        case Op::GroupBegin:
            if (depth < 16) stack[depth++] = {static_cast<int>(k), it.repeat};
            ++k;
            continue;
        case Op::GroupEnd:
            if (depth > 0 && --stack[depth - 1].left > 0) k = static_cast<std::size_t>(stack[depth - 1].begin) + 1;
            else {
                if (depth > 0) --depth;
                ++k;
            }
            continue;
        case Op::X: col += static_cast<std::size_t>(it.w); ++k; continue;
        case Op::Lit: col += it.lit.size(); ++k; continue;
        case Op::Slash: return true;
        default: break;
        }
        const RArg& a = args[ai++];
        // A without a width reads as many columns as the text destination holds.
        std::size_t w = it.w < 0 ? (a.kind == RArg::Kind::text ? a.s.size() : 0) : static_cast<std::size_t>(it.w);
        std::string_view fld = field(w);
        col += w;
        switch (a.kind) {
        case RArg::Kind::integer:
            if (!read_int_field(fld, *a.i)) return false;
            break;
        case RArg::Kind::real:
            if (it.op == Op::I) {
                int32_t iv = 0;
                if (!read_int_field(fld, iv)) return false;
                *a.r = static_cast<float>(iv);
            } else if (!read_real_field(fld, it.d, *a.r)) {
                return false;
            }
            break;
        case RArg::Kind::text: {
            // Field of width w: a longer destination gets the w characters
            // and blanks; a shorter one the last characters of the field.
            TextRef t = a.s;
            // Example: A8 into a 5-character text skips 3 columns and takes the last 5.
            if (w > t.size()) {
                // The last characters of the field, blank-padded where the line ended.
                const std::size_t skip = w - t.size();
                t.assign(skip < fld.size() ? fld.substr(skip) : std::string_view());
            } else {
                t.assign(fld);
            }
            break;
        }
        }
        ++k;
    }
    return true;
}

}  // namespace console
