#include "console/files.hpp"

#include <string>

#include "console/boxes.hpp"
#include "console/input.hpp"
#include "console/iocom.hpp"
#include "console/open_reason.hpp"
#include "console/prompts.hpp"
#include "console/stop.hpp"
#include "console/units.hpp"
#include "platform/chooser.hpp"

namespace console {

fiocom fio;

namespace {

constexpr RoutineId kInitfio{"initfio", "1.00", "25-03-94"};
constexpr RoutineId kListfio{"listfio", "1.00", "25-03-94"};
constexpr RoutineId kOpefin{"opefin", "1.00", "25-03-94"};
constexpr RoutineId kOpefou{"opefou", "1.00", "25-03-94"};
constexpr RoutineId kClofin{"clofin", "1.00", "25-03-94"};
constexpr RoutineId kClofou{"clofou", "1.00", "25-03-94"};
constexpr RoutineId kOpef2{"opef2               ", " 5.1", "2022-08-01"};

constexpr int32_t kMaxIn = 1;   // input slots of the table
constexpr int32_t kMaxOut = 2;  // output slots of the table
constexpr int32_t kKeyboard = 5;

const std::string kDashes43(43, '-');
const std::string kDashes14(14, '-');
const std::string kStars36(36, '*');

int32_t out() { return io.stdout_unit; }

void dashes() { put(out(), "1X,A43", kDashes43); }

// The six lines of one slot of the listing.
void list_slot(int32_t index, const Text<40>& explanation, const Text<40>& name, bool opened, int32_t unit) {
    put(out(), "1X,A14,1X,I2", "FILE INDEX   =", index);
    put(out(), "1X,A14,1X,A40", " explanation :", explanation);
    put(out(), "1X,A14,1X,A40", "    filename =", name);
    put(out(), "1X,A14,1X,L1", "      opened :", opened);
    put(out(), "1X,A14,1X,I2", "        unit =", unit);
    put(out(), "1X,A14", kDashes14);
}

// A slot of either side of the table, seen through references to its fields.
struct Slot {
    const RoutineId& id;
    const char* side;        // "INPUT FILE" or "OUTPUT FILE"
    const char* side_layout;  // its width
    const char* opening;     // "OPENING  INPUT FILE" or "OPENING OUTPUT FILE"
    const char* status;      // status of the file opened there
    bool output;             // the slot's file is written
    int32_t& unit;
    bool& opened;
    Text<40>& name;
    Text<40>& explanation;
};

void open_slot(Slot s, int32_t k, std::string_view explanation, int32_t iopt) {
    const std::string side_line = std::string("1X,") + s.side_layout + ",1X,I2,1X,A16";
    if (s.opened) {
        dashes();
        put(out(), side_line, s.side, k, "ALREADY OPENED !");
        dashes();
        return;
    }
    s.explanation = explanation;
    dashes();
    put(out(), "1X,A19,1X,I2", s.opening, k);
    dashes();
    opef2(s.name.ref(), s.explanation.view(), s.unit, s.status, iopt);
    s.opened = true;
}

void close_slot(Slot s) {
    const std::string side_line = std::string("1X,") + s.side_layout + ",1X,A40,1X,A16";
    if (!s.opened) {
        dashes();
        put(out(), side_line, s.side, s.name, "ALREADY CLOSED !");
        dashes();
        return;
    }
    // The unit is closed in any case; lines that could not be written are
    // reported, so that nothing claims the file holds them.
    const bool write_failed = s.output && unit_failed(s.unit);
    const bool close_ok = close_unit(s.unit);
    if (s.output && (write_failed || !close_ok)) {
        errorhead(s.id);
        say(std::string("COULD NOT WRITE ") + s.side + " " + std::string(trimmed(s.name)) + " IN FULL");
        put(out(), "1X,A10,1X,I4", "for unit =", s.unit);
        write_reason_line(s.unit);
        say("===> ITS LAST LINES MAY BE MISSING");
        errortail00();
    }
    dashes();
    put(out(), std::string("1X,") + s.side_layout + ",1X,A40,1X,A6", s.side, s.name, "CLOSED");
    dashes();
    s.opened = false;
}

Slot input_slot(const RoutineId& id, int32_t k) {
    return Slot{id, "INPUT FILE", "A10", "OPENING  INPUT FILE", "old", false,
                fio.iinf(k), fio.iopin(k), fio.infnam(k), fio.infexpl(k)};
}

Slot output_slot(const RoutineId& id, int32_t k) {
    return Slot{id, "OUTPUT FILE", "A11", "OPENING OUTPUT FILE", "new", true,
                fio.iouf(k), fio.iopou(k), fio.oufnam(k), fio.oufexpl(k)};
}

// Maps the status text of an opening; anything but "old" and "new" is a file
// to write that may or may not exist.
platform::FileStatus file_status(std::string_view status) {
    const std::string_view s = trimmed(status);
    auto is = [&](std::string_view word) {
        if (s.size() != word.size()) return false;
        for (std::size_t i = 0; i < s.size(); ++i) {
            const char c = (s[i] >= 'A' && s[i] <= 'Z') ? static_cast<char>(s[i] - 'A' + 'a') : s[i];
            if (c != word[i]) return false;
        }
        return true;
    };
    if (is("old")) return platform::FileStatus::old_file;
    if (is("new")) return platform::FileStatus::new_file;
    return platform::FileStatus::unknown;
}

OpenStatus open_status(platform::FileStatus status) {
    switch (status) {
    case platform::FileStatus::old_file: return OpenStatus::old_file;
    case platform::FileStatus::new_file: return OpenStatus::new_file;
    case platform::FileStatus::unknown: break;
    }
    return OpenStatus::unknown;
}

// The name as a path to open: without its surrounding blanks (empty when
// it is all blank).
std::string path_of(std::string_view name) {
    std::size_t first = 0;
    std::size_t last = name.size();
    while (first < last && name[first] == ' ') ++first;
    while (last > first && name[last - 1] == ' ') --last;
    return std::string(name.substr(first, last - first));
}

}  // namespace

void initfio(int32_t nin, int32_t nout, int32_t flag) {
    subhead(kInitfio);
    submenuhead(kInitfio);
    dashes();
    put(out(), "1X,A43", "       INITIALIZING I/O FILES              ");
    dashes();
    if (nin < 0 || nin > kMaxIn) {
        put(out(), "1X,A36", kStars36);
        put(out(), "1X,A36", "***           ERROR              ***");
        put(out(), "1X,A36", kStars36);
        put(out(), "1X,A30,1X,I2", "    number of  input files   =", nin);
        put(out(), "1X,A30,1X,I2", "max number of  input files   =", kMaxIn);
        put(out(), "1X,A36", kStars36);
        stop_run();
    }
    fio.ninf = nin;
    if (nout < 0 || nout > kMaxOut) {
        put(out(), "1X,A36", kStars36);
        put(out(), "1X,A36", "***           ERROR              ***");
        put(out(), "1X,A36", kStars36);
        put(out(), "1X,A36", kStars36);
        stop_run();
    }
    fio.nouf = nout;
    // Every slot of the table, whatever the counts in use.
    for (int32_t i = 1; i <= kMaxIn; ++i) {
        fio.iopin(i) = false;
        fio.infnam(i) = "";
        fio.infexpl(i) = "";
        fio.iinf(i) = 10 + i;
    }
    for (int32_t i = 1; i <= kMaxOut; ++i) {
        fio.iopou(i) = false;
        fio.oufnam(i) = "";
        fio.oufexpl(i) = "";
        fio.iouf(i) = 20 + i;
    }
    listfio(flag);
    subtail(kInitfio);
}

void listfio(int32_t /*flag*/) {
    subhead(kListfio);
    dashes();
    put(out(), "1X,A43", "             I/O FILES STATUS              ");
    dashes();
    put(out(), "1X,A26,1X,I2", "NUMBER OF  INPUT FILES   =", fio.ninf);
    dashes();
    for (int32_t i = 1; i <= fio.ninf && i <= kMaxIn; ++i)
        list_slot(i, fio.infexpl(i), fio.infnam(i), fio.iopin(i), fio.iinf(i));
    dashes();
    put(out(), "1X,A26,1X,I2", "NUMBER OF OUTPUT FILES   =", fio.nouf);
    dashes();
    for (int32_t i = 1; i <= fio.nouf && i <= kMaxOut; ++i)
        list_slot(i, fio.oufexpl(i), fio.oufnam(i), fio.iopou(i), fio.iouf(i));
    subtail(kListfio);
}

void opefin(int32_t k, std::string_view explanation, int32_t iopt) {
    subhead(kOpefin);
    if (k >= 1 && k <= fio.ninf && k <= kMaxIn) open_slot(input_slot(kOpefin, k), k, explanation, iopt);
    listfio(iopt);
    subtail(kOpefin);
}

void opefou(int32_t k, std::string_view explanation, int32_t iopt) {
    subhead(kOpefou);
    if (k >= 1 && k <= fio.nouf && k <= kMaxOut) open_slot(output_slot(kOpefou, k), k, explanation, iopt);
    listfio(iopt);
    subtail(kOpefou);
}

void clofin(int32_t k, int32_t flag) {
    subhead(kClofin);
    if (k >= 1 && k <= fio.ninf && k <= kMaxIn) close_slot(input_slot(kClofin, k));
    listfio(flag);
    subtail(kClofin);
}

void clofou(int32_t k, int32_t flag) {
    subhead(kClofou);
    if (k >= 1 && k <= fio.nouf && k <= kMaxOut) close_slot(output_slot(kClofou, k));
    listfio(flag);
    subtail(kClofou);
}

void opef2(TextRef name, std::string_view explanation, int32_t unit, std::string_view status, int32_t iopt) {
    const std::string title(trimmed(explanation));
    const Text<40> prompt(title + " file name");
    const platform::FileStatus fstatus = file_status(status);
    // Any option but 0 opens the name as given and stops the run when that
    // fails: retrying the same name without asking could never end.
    const bool ask = iopt == 0;

    Text<250> work(name.view());
    while (true) {
        const bool chooser = ask && io.stdin_unit == kKeyboard;
        // After the keyboard has ended a new attempt could only fail again:
        // end the run instead.
        if (chooser && keyboard_ended()) {
            note_keyboard_end();
            throw EndOfInput{};
        }
        submenuhead(kOpef2);
        say("OPENING " + title + " FILE");
        menutail();

        bool opened = false;
        std::string opened_path;
        std::string why;  // the reason of a failed open, in plain words
        if (chooser) {
            say("Choose " + std::string(prompt.trimmed_right()));
            // The name in hand is offered for a file to be written. The base
            // name comes from the full name as the system reports it, which
            // may be longer than the working name holds.
            opened = platform::choose_file(unit, fstatus, work.view(), opened_path, why);
        } else {
            if (ask) {
                int32_t ierr = 0;
                inchardef(work.ref(), prompt.view(), work.view(), ierr);
            }
            // An empty name is refused by the open itself, with its reason.
            opened_path = path_of(work.view());
            opened = open_unit(unit, opened_path, open_status(fstatus), fstatus == platform::FileStatus::old_file, why);
        }

        if (opened) {
            int32_t length = 0;
            path2basename(length, name, opened_path);
            return;
        }

        if (ask) warninghead(kOpef2);
        else errorhead(kOpef2);
        say("COULD NOT OPEN " + title + " FILE");
        put(out(), "1X,A11,1X,A250", "File name =", work);
        put(out(), "1X,A10,1X,I4", "for unit =", unit);
        reason_line(why);
        if (ask) {
            say("===> RETRYING");
            warningtail00();
        } else {
            say("===> STOPPING EXECUTION");
            errortail00();
            sorryface();
            stop_run();
        }
    }
}

void path2basename(int32_t& length, TextRef base, std::string_view path) {
    int32_t first = 0;
    int32_t last = 0;
    textlen(first, last, path);
    if (first == last) {
        base.assign(path.substr(static_cast<std::size_t>(first - 1), 1));
        length = 1;
        return;
    }
    // The last "/" before the last character: a "/" that ends the path stays
    // in the base.
    int32_t start = first;
    for (int32_t i = last - 1; i >= first; --i) {
        if (path[static_cast<std::size_t>(i - 1)] == '/') {
            start = i + 1;
            break;
        }
    }
    length = last - start + 1;
    if (length <= 0) {
        length = 0;
        base.assign("");
        return;
    }
    base.assign(path.substr(static_cast<std::size_t>(start - 1), static_cast<std::size_t>(length)));
}

}  // namespace console
