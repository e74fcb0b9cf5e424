#include "console/freeread.hpp"

#include "console/format.hpp"

namespace console {

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The token buffer of a read (for quoted texts), kept between reads so that
// reading the records of a file allocates nothing once it has grown. A read
// made while another is under way (a line source that reads in its turn)
// uses a buffer of its own.
struct ReadBuffers {
    std::string token;
    bool busy = false;
};
ReadBuffers g_buffers;

class BufferLease {
public:
    BufferLease() : shared_(!g_buffers.busy) {
        if (shared_) g_buffers.busy = true;
    }
    ~BufferLease() {
        if (shared_) g_buffers.busy = false;
    }
    BufferLease(const BufferLease&) = delete;
    BufferLease& operator=(const BufferLease&) = delete;
    std::string& token() { return shared_ ? g_buffers.token : own_.token; }

private:
    bool shared_;
    ReadBuffers own_;
};

// Walks the characters of the current line and fetches further lines. The
// line is a view: the source keeps it valid until it is asked for the next.
// The source also tells whether the line was cut (longer than what was kept
// of it): a value wanted past the end of a cut line, or one that reaches
// that end and so may go on past it, is not readable.
template <class Source>
class Scanner {
public:
    explicit Scanner(Source& src) : src_(src) {}

    // Positions on the next non-blank character, fetching lines while the
    // current one is exhausted. Returns ok, or eof/error from the source.
    ReadStatus next_nonblank() {
        while (true) {
            if (!have_line_) {
                const ReadStatus s = src_(line_, cut_);
                if (s != ReadStatus::ok) return s;
                have_line_ = true;
                pos_ = 0;
            }
            while (pos_ < line_.size() && is_blank(line_[pos_])) ++pos_;
            if (pos_ < line_.size()) return ReadStatus::ok;
            if (cut_) return ReadStatus::error;
            have_line_ = false;
        }
    }

    char peek() const { return line_[pos_]; }
    void advance() { ++pos_; }
    std::string_view line() const { return line_; }
    std::size_t pos() const { return pos_; }
    void set_pos(std::size_t p) { pos_ = p; }
    bool at_line_end() const { return pos_ >= line_.size(); }
    bool line_cut() const { return cut_; }

    // After a value: blanks and at most one comma are its separator.
    void consume_separator() {
        while (pos_ < line_.size() && is_blank(line_[pos_])) ++pos_;
        sep_done_ = false;
        if (pos_ < line_.size() && line_[pos_] == ',') {
            ++pos_;
            sep_done_ = true;
        }
    }

    bool sep_done_ = false;  // a comma was consumed since the last value

private:
    Source& src_;
    std::string_view line_;
    bool cut_ = false;
    bool have_line_ = false;
    std::size_t pos_ = 0;
};

// Whether a text that runs past the end of a cut line, of which `kept`
// characters are known, is known as far as the item keeps it: a text item
// keeps the leftmost characters of a longer text.
bool known_as_kept(const FreeTarget& t, std::size_t kept) {
    return t.kind == FreeTarget::Kind::text && kept >= t.s.size();
}

bool assign_item(const FreeTarget& t, std::string_view token, bool quoted) {
    switch (t.kind) {
    case FreeTarget::Kind::integer: {
        if (quoted) return false;
        return convert_free_int(token, *t.i);
    }
    case FreeTarget::Kind::real: {
        if (quoted) return false;
        return convert_free_real(token, *t.r);
    }
    case FreeTarget::Kind::text: {
        TextRef s = t.s;
        s.assign(token);
        return true;
    }
    }
    return false;
}

}  // namespace

bool convert_free_int(std::string_view token, int32_t& value) {
    if (token.empty()) return false;
    std::size_t k = 0;
    bool neg = false;
    if (token[0] == '+' || token[0] == '-') {
        neg = token[0] == '-';
        k = 1;
    }
    if (k >= token.size()) return false;
    int64_t v = 0;
    for (; k < token.size(); ++k) {
        const char c = token[k];
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
        if (v > 2147483648LL) return false;
    }
    if (neg) v = -v;
    if (v > INT32_MAX || v < INT32_MIN) return false;
    value = static_cast<int32_t>(v);
    return true;
}

bool convert_free_real(std::string_view token, float& value) {
    if (token.empty()) return false;
    // Only digits, one point, a sign and an exponent letter may appear; the
    // fixed-field parser refuses the rest (nan, inf, hexadecimal forms).
    for (char c : token) {
        const bool ok = (c >= '0' && c <= '9') || c == '.' || c == '+' || c == '-' || c == 'e' || c == 'E' ||
                        c == 'd' || c == 'D';
        if (!ok) return false;
    }
    return read_real_field(token, 0, value);
}

namespace {

template <class Source>
FreeStatus read_free_lines(Source& next_line, std::span<const FreeTarget> items, FreeNulls nulls,
                           std::string& quoted_text) {
    const bool refuse = nulls == FreeNulls::refuse;
    Scanner<Source> sc(next_line);
    std::size_t idx = 0;
    bool first = true;
    while (idx < items.size()) {
        const ReadStatus rs = sc.next_nonblank();
        if (rs == ReadStatus::eof) return FreeStatus::eof;
        if (rs == ReadStatus::error) return FreeStatus::error;
        const char c = sc.peek();
        if (c == '/') return refuse ? FreeStatus::error : FreeStatus::ok;
        if (c == ',') {
            // A comma first, or a second comma: a null value.
            if (first || sc.sep_done_) {
                if (refuse) return FreeStatus::error;
                sc.advance();
                ++idx;
                sc.sep_done_ = true;
                first = false;
                continue;
            }
            sc.advance();
            sc.sep_done_ = true;
            continue;
        }
        // A value token: a quoted text is copied (its doubled quotes become
        // one), any other token is a view of the line.
        std::string_view token;
        bool quoted = false;
        if (c == '\'' || c == '"') {
            const char q = c;
            sc.advance();
            quoted = true;
            quoted_text.clear();
            bool closed = false;
            while (!sc.at_line_end()) {
                const char d = sc.peek();
                sc.advance();
                if (d == q) {
                    if (!sc.at_line_end() && sc.peek() == q) {
                        quoted_text += q;
                        sc.advance();
                        continue;
                    }
                    closed = true;
                    break;
                }
                quoted_text += d;
            }
            // An unclosed quote, unless the line was cut before it closes.
            if (!closed && !sc.line_cut()) return FreeStatus::error;
            token = quoted_text;
        } else {
            const std::size_t start = sc.pos();
            while (!sc.at_line_end()) {
                const char d = sc.peek();
                if (is_blank(d) || d == ',' || d == '/') break;
                sc.advance();
            }
            token = sc.line().substr(start, sc.pos() - start);
        }
        // A token that reaches the end of a cut line may go on past it (a
        // quote there may be the first of a doubled one): only its first
        // characters are known.
        const bool runs_past_cut = sc.at_line_end() && sc.line_cut();
        first = false;
        // r*v and r*
        int32_t repeat = 1;
        std::string_view value = token;
        if (!quoted) {
            const auto star = token.find('*');
            // Digits that reach the end of a cut line may be the count of
            // an r*v that goes on past it.
            if (runs_past_cut && star == std::string::npos &&
                token.find_first_not_of("0123456789") == std::string::npos)
                return FreeStatus::error;
            if (star != std::string::npos) {
                if (!convert_free_int(std::string_view(token).substr(0, star), repeat) || repeat < 1 ||
                    token[0] == '+' || token[0] == '-')
                    return FreeStatus::error;
                value = std::string_view(token).substr(star + 1);
                if (value.empty()) {
                    if (refuse || runs_past_cut) return FreeStatus::error;
                    // r null values
                    idx += static_cast<std::size_t>(repeat);
                    sc.consume_separator();
                    continue;
                }
                if (value[0] == '\'' || value[0] == '"') {
                    const char q = value[0];
                    if (value.size() < 2 || value.back() != q) return FreeStatus::error;
                    value = value.substr(1, value.size() - 2);
                    quoted = true;
                }
            }
        }
        for (int32_t r = 0; r < repeat && idx < items.size(); ++r) {
            if (runs_past_cut && !known_as_kept(items[idx], value.size())) return FreeStatus::error;
            if (!assign_item(items[idx], value, quoted)) return FreeStatus::error;
            ++idx;
        }
        sc.sep_done_ = false;
        sc.consume_separator();
    }
    return FreeStatus::ok;
}

}  // namespace

FreeStatus read_free(const LineSource& next_line, std::span<const FreeTarget> items, FreeNulls nulls) {
    BufferLease buffers;
    return read_free_lines(next_line, items, nulls, buffers.token());
}

FreeStatus read_free_text(std::string_view text, std::span<const FreeTarget> items, bool cut) {
    BufferLease buffers;
    bool given = false;
    auto src = [&](std::string_view& line, bool& line_cut) {
        line_cut = cut;
        if (given) return ReadStatus::eof;
        given = true;
        line = text;
        return ReadStatus::ok;
    };
    return read_free_lines(src, items, FreeNulls::keep, buffers.token());
}

FreeStatus read_free_unit(int32_t unit, std::span<const FreeTarget> items, FreeNulls nulls) {
    if (items.empty()) {
        std::string_view line;
        const ReadStatus s = read_line_view(unit, line, 0);
        if (s == ReadStatus::ok) return FreeStatus::ok;
        return s == ReadStatus::eof ? FreeStatus::eof : FreeStatus::error;
    }
    // The unit's own line buffer is read in place: nothing is copied.
    BufferLease buffers;
    auto src = [unit](std::string_view& line, bool& cut) {
        const ReadStatus s = read_line_view(unit, line, free_line_chars, LeadingBlanks::passed_over);
        cut = line_was_cut(unit);
        return s;
    };
    return read_free_lines(src, items, nulls, buffers.token());
}

}  // namespace console
