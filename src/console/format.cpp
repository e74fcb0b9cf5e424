#include "console/format.hpp"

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

void stars(std::string& out, int w) { out.append(static_cast<std::size_t>(std::max(w, 0)), '*'); }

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
        right(out, w >= 3 ? "NaN" : "", w);
        return;
    }
    const bool neg = value < 0;
    std::string s = neg ? "-" : "";
    s += (w >= static_cast<int>(s.size()) + 8) ? "Infinity" : "Inf";
    right(out, s, w);
}

bool all_zero_digits(std::string_view s) {
    for (char c : s)
        if (c >= '1' && c <= '9') return false;
    return true;
}

}  // namespace

void put_i(std::string& out, int64_t value, int w, int m) {
    char buf[32];
    const uint64_t mag = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    auto res = std::to_chars(buf, buf + sizeof buf, mag);
    std::string digits(buf, res.ptr);
    if (m >= 0) {
        if (m == 0 && mag == 0) digits.clear();
        else if (static_cast<int>(digits.size()) < m) digits.insert(0, static_cast<std::size_t>(m) - digits.size(), '0');
    }
    if (value < 0) digits.insert(0, 1, '-');
    right(out, digits, w);
}

void put_f(std::string& out, double value, int w, int d) {
    if (!std::isfinite(value)) {
        put_nonfinite(out, value, w);
        return;
    }
    if (d < 0) d = 0;
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.*f", d, std::fabs(value));
    std::string s(buf);
    const bool neg = std::signbit(value) && !all_zero_digits(s);
    if (d == 0) s += '.';
    // The 0 before the point of a value below 1 is kept only when it fits.
    const bool optional_zero = d > 0 && s.size() > 1 && s[0] == '0' && s[1] == '.';
    int need = static_cast<int>(s.size()) + (neg ? 1 : 0);
    if (need > w && optional_zero) {
        s.erase(0, 1);
        --need;
    }
    if (need > w) {
        stars(out, w);
        return;
    }
    out.append(static_cast<std::size_t>(w - need), ' ');
    if (neg) out += '-';
    out += s;
}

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
        for (std::size_t k = 0; k < epos; ++k)
            if (s[k] != '.') mant += s[k];
        exp10 = std::atoi(buf + epos + 1) + 1;
        if (d == 0) mant.clear();
    }
    const bool neg = std::signbit(value) && mag != 0.0;
    std::string expo;
    const int ax = std::abs(exp10);
    char eb[16];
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
        const int x = std::atoi(e + 1) + 1;  // rounded value = 0.ddd * 10**x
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
    const uint64_t bits = value < 0 ? static_cast<uint32_t>(value) : static_cast<uint64_t>(value);
    std::snprintf(buf, sizeof buf, "%llX", static_cast<unsigned long long>(bits));
    right(out, buf, w);
}

void put_l(std::string& out, bool value, int w) {
    if (w < 1) w = 1;
    out.append(static_cast<std::size_t>(w - 1), ' ');
    out += value ? 'T' : 'F';
}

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
    std::vector<int> open;
    pos = 0;
    while (pos < body.size()) {
        skip_blanks(body, pos);
        if (pos >= body.size()) break;
        char c = body[pos];
        if (c == ',') {
            ++pos;
            continue;
        }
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
            items_[static_cast<std::size_t>(open.back())].match = static_cast<int>(items_.size());
            open.pop_back();
            items_.push_back(it);
            ++pos;
            continue;
        }
        int count = parse_uint(body, pos);
        skip_blanks(body, pos);
        if (pos >= body.size()) throw std::invalid_argument("format ends after a count");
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
}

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
        const double real = a.kind == FArg::Kind::real ? a.r : static_cast<double>(a.i);
        switch (it.op) {
        case Op::I: put_i(cur, a.kind == FArg::Kind::real ? static_cast<int64_t>(a.r) : a.i, it.w, it.d); break;
        case Op::F: put_f(cur, real, it.w, it.d); break;
        case Op::E: put_e(cur, real, it.w, it.d); break;
        case Op::G: put_g(cur, real, it.w, it.d); break;
        case Op::Z: put_z(cur, a.i, it.w); break;
        case Op::L: put_l(cur, a.i != 0, it.w); break;
        case Op::A:
            if (a.kind == FArg::Kind::text) put_a(cur, a.s, it.w);
            else put_a(cur, "", it.w);
            break;
        default: break;
        }
        ++k;
    }
    lines.push_back(std::move(cur));
}

std::string Format::line(std::span<const FArg> args) const {
    std::vector<std::string> lines;
    write(lines, args);
    return std::move(lines.front());
}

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

bool is_field_blank(char c) { return c == ' ' || c == '\r' || c == '\n'; }

// Parses [sign] digits [. digits] [exponent] in one pass over a field,
// ignoring blanks anywhere in it. Returns false for anything else.
bool parse_real(const char* p, const char* end, int implied, float& value) {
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
            if (nd == 0 && c == '0') {
                if (point) --scale;
                continue;  // leading zeros
            }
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
            if (ev < 100000) ev = ev * 10 + (*p - '0');
        }
        if (!edigit) return false;
        expo = eneg ? -ev : ev;
    }
    if (!point) scale -= implied;
    const int e10 = scale + expo;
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
        if (static_cast<double>(mant) * static_cast<double>(kPow10f[e10]) <= 16777216.0) {
            f *= kPow10f[e10];
            value = neg ? -f : f;
            return true;
        }
    }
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
    if (sign_seen && !any) return false;
    if (neg) v = -v;
    if (v > INT32_MAX || v < INT32_MIN) return false;
    value = static_cast<int32_t>(v);
    return true;
}

bool read_real_field(std::string_view field, int d, float& value) {
    return parse_real(field.data(), field.data() + field.size(), d < 0 ? 0 : d, value);
}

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
