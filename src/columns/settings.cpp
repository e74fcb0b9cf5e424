/*
 * Defines rrset, the single settings record the reader shares, and the output helpers, each
 * writing one line to the standard output unit through console::put. rewind_said reports the
 * result of a rewind, with the reason when it failed. skip_lines moves a unit past header lines.
 * default_name builds numbered fallback names.
 */
#include "columns/settings.hpp"

#include <string>

#include "console/convert.hpp"
#include "console/iocom.hpp"
#include "console/open_reason.hpp"
#include "console/text.hpp"
#include "console/units.hpp"

namespace columns {

readrealsetup rrset;

namespace {
int32_t out() { return console::io.stdout_unit; }
}  // namespace

void text_line(std::string_view text) { console::put(out(), "1X,A", text); }

void number_line(std::string_view label, int32_t value, std::string_view word) {
    // When word is empty it is left off, so no trailing blank item is printed.
    if (word.empty()) console::put(out(), "1X,A,1X,I3", label, value);
    else console::put(out(), "1X,A,1X,I3,1X,A", label, value, word);
}

void number_line5(std::string_view label, int32_t value, std::string_view word) {
    console::put(out(), "1X,A,1X,I5,1X,A", label, value, word);
}

void items_line(std::string_view a, std::string_view b) { console::put(out(), "1X,A,1X,A", a, b); }

void items_line(std::string_view a, std::string_view b, std::string_view c) {
    console::put(out(), "1X,A,1X,A,1X,A", a, b, c);
}

void rewind_said(bool rewound, std::string_view lead, std::string_view fname, bool upper) {
    const std::string_view name = console::trimmed(fname);
    if (rewound) {
        items_line(lead, name, upper ? "IS REWOUND" : "rewound");
        return;
    }
    items_line(lead, name, upper ? "CANNOT BE READ AGAIN FROM ITS START" : "cannot be read again from its start");
    console::reason_line(console::rewind_failure_reason());
}

// A last of zero or below reads nothing and returns true. On failure the file stays where the read
// stopped, which is why line_error rewinds it.
bool skip_lines(int32_t unit, int32_t last, int32_t& failed) {
    std::string_view line;
    for (int32_t k = 1; k <= last; ++k) {
        // Nothing of a passed-over line is kept.
        if (console::read_line_view(unit, line, 0) != console::ReadStatus::ok) {
            failed = k;
            return false;
        }
    }
    return true;
}

// intg2char gets room for two characters, and only the count it reports is appended. Example:
// prefix "File.col." and number 7 give that prefix followed by the characters written for 7.
void default_name(console::TextRef name, std::string_view prefix, int32_t number) {
    console::Text<2> digits;
    int32_t count = 0;
    console::intg2char(digits.ref(), count, 2, number);
    std::string s(prefix);
    s += digits.view().substr(0, static_cast<std::size_t>(count));
    name.assign(s);
}

}  // namespace columns
