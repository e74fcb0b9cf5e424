#include "console/prompts.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "console/boxes.hpp"
#include "console/freeread.hpp"
#include "console/input.hpp"
#include "console/iocom.hpp"
#include "console/open_reason.hpp"

namespace console {

namespace {

constexpr RoutineId kIninteg1{"ininteg1   ", "1.1 ", "08-03-2000"};
constexpr RoutineId kInintegdef{"inintegdef ", "1.3 ", "08-03-2000"};
constexpr RoutineId kInintegvin1{"inintegvin1", "1.1 ", "08-03-2000"};
constexpr RoutineId kInintegvindef{"inintegvind", "1.3 ", "08-03-2000"};
constexpr RoutineId kInrealdef{"inrealdef  ", "1.2 ", "08-03-2000"};
constexpr RoutineId kInrealvindef{"inrealvinde", "1.5 ", "15-11-2005"};
constexpr RoutineId kInchar1{"inchar1    ", "1.4 ", "08-03-2000"};
constexpr RoutineId kInchardef{"inchardef  ", "1.4 ", "08-03-2000"};
constexpr RoutineId kInlogicdef{"inlogicdef ", " 1.2", "02-05-99  "};
constexpr RoutineId kInlogicdef2{"inlogicdef2", " 1.0", "08-03-2000"};

const std::string kDots(42, '.');

bool more() { return io.lwito(2); }
int32_t out() { return io.stdout_unit; }

void dots() {
    if (more()) put(out(), "1X,A42", kDots);
}
void enter(std::string_view question) { put(out(), "1X,A5,1X,A", "Enter", trimmed(question)); }
void hint() {
    if (more()) put(out(), "1X,A27", "or return for default value");
}

// `reason`: why the answer was refused, when that is not plain (a line
// that was read but does not fit); empty for none.
void read_error_box(const RoutineId& id, std::string_view question, std::string_view reason = {}) {
    errorhead(id);
    put(out(), "1X,A14,1X,A", "could not read", trimmed(question));
    if (!reason.empty()) reason_line(reason);
    put(out(), "1X,A12", "==> RETRYING");
    errortail00();
}

// The answer buffer of the prompts with a default: the first w characters of
// the line, blank-padded.
std::string answer_buffer(const std::string& line, std::size_t w) {
    std::string b = line.substr(0, std::min(line.size(), w));
    b.resize(w, ' ');
    return b;
}

// Whether the text of an answer line fits `width` characters, its trailing
// blanks not counted: a longer text is refused, not cut into another name.
// A line cut before its end may hold more text past what was kept of it, so
// it is not known to fit.
bool text_fits(const std::string& line, bool cut, std::size_t width) {
    const std::size_t last = line.find_last_not_of(' ');
    const std::size_t used = last == std::string::npos ? 0 : last + 1;
    return !cut && used <= width;
}

// The default rule: a line feed, carriage return or blank first.
bool takes_default(const std::string& buffer) {
    const char c = buffer.empty() ? ' ' : buffer[0];
    return c == ' ' || c == '\r' || c == '\n';
}

// Integer interval line and box layout, with field widths from integlen.
std::string int_interval(std::string_view lead, int32_t min, int32_t max) {
    const int wmin = std::min(integlen(min), 11);
    const int wmax = std::min(integlen(max), 11);
    std::string s = " ";
    put_a(s, lead, 9);
    put_i(s, min, wmin);
    s += ',';
    put_i(s, max, wmax);
    s += ']';
    return s;
}

// Real interval layout, chosen by the larger bound magnitude.
std::string real_interval(std::string_view lead, float min, float max) {
    const double a = std::max(std::fabs(static_cast<double>(min)), std::fabs(static_cast<double>(max)));
    std::string s = " ";
    put_a(s, lead, 9);
    if (a < 10) {
        put_f(s, min, 6, 3);
        s += ',';
        put_f(s, max, 6, 3);
    } else if (a < 100) {
        put_f(s, min, 7, 3);
        s += ',';
        put_f(s, max, 7, 3);
    } else if (a < 1000) {
        put_f(s, min, 7, 2);
        s += ',';
        put_f(s, max, 7, 2);
    } else if (a < 1000000) {
        put_f(s, min, 9, 1);
        s += ',';
        put_f(s, max, 7, 2);
    } else if (a < 1e10) {
        put_f(s, min, 13, 1);
        s += ',';
        put_f(s, max, 13, 1);
    } else {
        put_g(s, min, 20, 1);
        s += ',';
        put_g(s, max, 20, 1);
    }
    s += ']';
    return s;
}

std::string real_default_line(float def, double b) {
    std::string s = " ";
    put_a(s, "Default =", 9);
    s += ' ';
    if (b < 10) put_f(s, def, 6, 3);
    else if (b < 100) put_f(s, def, 7, 3);
    else if (b < 1000) put_f(s, def, 7, 2);
    else put_g(s, def, 20, 1);
    return s;
}

void echo_int(int32_t v) { put(out(), "1X,A12,1X,I12", "New value = ", v); }
void echo_real(float v) { put(out(), "1X,A12,1X,G12.6", "New value = ", v); }

// Reads one answer line for a prompt with a default; false when the question
// must be asked again (a read error after its box, or the keyboard handed back).
// `cut`: the line was longer than what was kept of it.
bool read_default_answer(const RoutineId& id, std::string_view question, std::string& line, bool& cut) {
    const AnswerStatus s = read_answer_line(line, cut);
    if (s == AnswerStatus::ok) return true;
    if (s == AnswerStatus::error) read_error_box(id, question);
    return false;
}

// The same for the number prompts, which read the first 20 characters of the
// line only: the rest of a longer line is not needed.
bool read_default_answer(const RoutineId& id, std::string_view question, std::string& line) {
    bool cut = false;
    return read_default_answer(id, question, line, cut);
}

// The interval check of the integer prompts: false after the interval box.
bool inside_or_box(const RoutineId& id, std::string_view question, int32_t value, int32_t min, int32_t max) {
    if (value >= min && value <= max) return true;
    errorhead(id);
    put(out(), "1X,A,1X,I12", std::string(trimmed(question)) + " =", value);
    write_line(out(), int_interval("outside [", min, max));
    errortail00();
    return false;
}

// Integer prompts with a default (interval optional).
void integer_with_default(const RoutineId& id, int32_t& value, std::string_view question, const int32_t& def,
                          const int32_t* min, const int32_t* max) {
    std::string line;
    while (true) {
        dots();
        enter(question);
        if (min) write_line(out(), int_interval("inside  [", *min, *max));
        hint();
        if (more()) put(out(), "1X,A9,1X,I12", "Default =", def);
        if (!read_default_answer(id, question, line)) continue;
        const std::string buf = answer_buffer(line, 20);
        if (takes_default(buf)) {
            value = def;
        } else if (read_free_text_items(buf, value) != FreeStatus::ok) {
            read_error_box(id, question);
            continue;
        }
        if (min && !inside_or_box(id, question, value, *min, *max)) continue;
        break;
    }
    echo_int(value);
    dots();
}

void integer_free(const RoutineId& id, int32_t& value, std::string_view question, const int32_t* min,
                  const int32_t* max) {
    // The value is an output only: a null answer or a slash leaves 0.
    value = 0;
    while (true) {
        dots();
        enter(question);
        if (min) write_line(out(), int_interval("inside  [", *min, *max));
        FreeStatus fs = FreeStatus::ok;
        const FreeTarget t[] = {FreeTarget(value)};
        const AnswerStatus s = read_answer_free(t, fs);
        if (s == AnswerStatus::ask_again) continue;
        if (s == AnswerStatus::error) {
            read_error_box(id, question);
            continue;
        }
        if (min && !inside_or_box(id, question, value, *min, *max)) continue;
        break;
    }
    echo_int(value);
    dots();
}

// The yes/no prompt; `two` marks the prompt on given units of the
// stop-or-resume questions (every line at every level, dots once).
void logical_prompt(const RoutineId& id, bool& value, std::string_view question, const bool& def, int32_t inunit,
                    int32_t outunit, bool two) {
    const std::string deftext = def ? "Yes" : "No ";
    const bool defv = def;
    // Decided at every asking: a command file that ends hands the keyboard
    // back with the more output level on, and the question asked again there
    // shows its frame and default.
    auto show = [two] { return two || more(); };
    bool first_pass = true;
    while (true) {
        if (show() && (!two || first_pass)) put(outunit, "1X,A42", kDots);
        first_pass = false;
        put(outunit, "1X,A,1X,A1", trimmed(question), "?");
        if (show()) {
            put(outunit, "1X,A5,1X,A15", "Enter", "(0/1)(n/y)(N/Y)");
            put(outunit, "1X,A41", "or return for default value or h for help");
            put(outunit, "1X,A9,1X,A3", "Default =", deftext);
        }
        std::string line;
        char c = ' ';
        if (two) {
            // The stop-or-resume questions: the end of the input takes the default.
            if (!read_question_line(inunit, line)) line.clear();
        } else {
            bool cut = false;  // only the first character counts
            const AnswerStatus s = read_answer_line(line, cut);
            if (s == AnswerStatus::ask_again) {
                first_pass = true;
                continue;
            }
            if (s == AnswerStatus::error) {
                errorhead(id);
                put(outunit, "1X,A24,1X,A", "could not read answer to", question);
                put(outunit, "1X,A27", "==> WILL ASK QUESTION AGAIN");
                errortail00();
                continue;
            }
        }
        if (!line.empty()) c = line[0];
        if (c == 'y' || c == 'Y' || c == '1') {
            value = true;
        } else if (c == 'n' || c == 'N' || c == '0') {
            value = false;
        } else if (c == '\n' || c == '\r' || c == ' ') {
            value = defv;
        } else {
            if (c != 'h' && c != 'H') {
                errorhead(id);
                put(outunit, "1X,A17,1X,A1", "incorrect answer:", std::string(1, c));
                put(outunit, "1X,A27", "==> WILL ASK QUESTION AGAIN");
                errortail00();
            }
            submenuhead(id);
            put(outunit, "1X,A29", "   To         type           ");
            put(outunit, "1X,A29", "-----------------------------");
            put(outunit, "1X,A29", "get help      h or H         ");
            put(outunit, "1X,A29", "answer Yes    y or Y or 1    ");
            put(outunit, "1X,A29", "answer No     n or N or 0    ");
            put(outunit, "1X,A29", "use default   Carriage Return");
            menutail();
            continue;
        }
        break;
    }
    put(outunit, "1X,A12,1X,A3", "New value = ", value ? "Yes" : "No ");
    if (show()) put(outunit, "1X,A42", kDots);
}

}  // namespace

void ininteg1(int32_t& value, std::string_view question, int32_t& ierr) {
    ierr = 0;
    integer_free(kIninteg1, value, question, nullptr, nullptr);
}

void inintegvin1(int32_t& value, std::string_view question, const int32_t& min, const int32_t& max, int32_t& ierr) {
    ierr = 0;
    const int32_t lo = min, hi = max;
    integer_free(kInintegvin1, value, question, &lo, &hi);
}

void inintegdef(int32_t& value, std::string_view question, const int32_t& def, int32_t& ierr) {
    ierr = 0;
    integer_with_default(kInintegdef, value, question, def, nullptr, nullptr);
}

void inintegvindef(int32_t& value, std::string_view question, const int32_t& def, const int32_t& min,
                   const int32_t& max, int32_t& ierr) {
    ierr = 0;
    const int32_t lo = min, hi = max;
    integer_with_default(kInintegvindef, value, question, def, &lo, &hi);
}

void inrealdef(float& value, std::string_view question, const float& def, int32_t& ierr) {
    ierr = 0;
    std::string line;
    while (true) {
        dots();
        enter(question);
        hint();
        if (more()) put(out(), "1X,A9,1X,G12.6", "Default =", def);
        if (!read_default_answer(kInrealdef, question, line)) continue;
        const std::string buf = answer_buffer(line, 20);
        if (takes_default(buf)) {
            value = def;
        } else if (read_free_text_items(buf, value) != FreeStatus::ok) {
            read_error_box(kInrealdef, question);
            continue;
        }
        break;
    }
    echo_real(value);
    dots();
}

void inrealvindef(float& value, std::string_view question, const float& def, const float& min, const float& max,
                  int32_t& ierr) {
    ierr = 0;
    const float lo = min, hi = max;
    // Layouts are chosen once on entry; a retry keeps them.
    const double a = std::max(std::fabs(static_cast<double>(lo)), std::fabs(static_cast<double>(hi)));
    const double b = std::max({a, std::fabs(static_cast<double>(value)), std::fabs(static_cast<double>(def))});
    std::string line;
    while (true) {
        dots();
        enter(question);
        write_line(out(), real_interval("inside  [", lo, hi));
        hint();
        if (more()) write_line(out(), real_default_line(def, b));
        if (!read_default_answer(kInrealvindef, question, line)) continue;
        const std::string buf = answer_buffer(line, 20);
        if (takes_default(buf)) {
            value = def;
        } else if (read_free_text_items(buf, value) != FreeStatus::ok) {
            read_error_box(kInrealvindef, question);
            continue;
        }
        if (lo > value || value > hi) {
            errorhead(kInrealvindef);
            put(out(), "1X,A,1X,G12.6", std::string(trimmed(question)) + " =", value);
            write_line(out(), real_interval("outside [", lo, hi));
            errortail00();
            continue;
        }
        break;
    }
    echo_real(value);
    dots();
}

void inchar1(TextRef value, std::string_view question, int32_t& ierr, LongAnswer long_answer) {
    ierr = 0;
    std::string line;
    while (true) {
        dots();
        enter(question);
        bool cut = false;
        const AnswerStatus s = read_answer_line(line, cut);
        if (s == AnswerStatus::ask_again) continue;
        if (s == AnswerStatus::error || (long_answer == LongAnswer::refuse && !text_fits(line, cut, value.size()))) {
            read_error_box(kInchar1, question);
            continue;
        }
        value.assign(line);
        break;
    }
    put(out(), "1X,A11,1X,A", "New value =", value.view());
    dots();
}

void inchardef(TextRef value, std::string_view question, std::string_view def, int32_t& ierr) {
    ierr = 0;
    const std::string defcopy(def);
    std::string line;
    while (true) {
        dots();
        enter(question);
        hint();
        if (more()) put(out(), "1X,A9,1X,A", "Default =", trimmed(defcopy));
        bool cut = false;
        if (!read_default_answer(kInchardef, question, line, cut)) continue;
        if (!text_fits(line, cut, 80)) {
            // Refused rather than cut into another name (a file name).
            read_error_box(kInchardef, question, "the answer is longer than 80 characters");
            continue;
        }
        const std::string buf = answer_buffer(line, 80);
        if (takes_default(buf)) {
            put(out(), "1X,A7,1X,I3,1X,A20", "ichar =", static_cast<int32_t>(static_cast<unsigned char>(buf[0])),
                "=> use default value");
            value.assign(defcopy);
        } else {
            value.assign(buf);
        }
        break;
    }
    put(out(), "1X,A11,1X,A", "New value =", value.view());
    dots();
}

void inlogicdef(bool& value, std::string_view question, const bool& def, int32_t& ierr) {
    ierr = 0;
    logical_prompt(kInlogicdef, value, question, def, io.stdin_unit, io.stdout_unit, false);
}

void inlogicdef2(bool& value, std::string_view question, const bool& def, int32_t inunit, int32_t outunit,
                 int32_t& ierr) {
    ierr = 0;
    logical_prompt(kInlogicdef2, value, question, def, inunit, outunit, true);
}

}  // namespace console
