/*
 * Reads a column data file into a caller's real array. readreal6 runs the dialogue: it opens the
 * file on unit, then runs the head set-up (sfheader1), the title read (getftitle1) and the
 * correspondence screen (scol2var2) in that order, and finally calls getfreal for the records.
 * getfreal reads each record into the record buffer rr of the global settings rrset, copies each
 * variable's value into its array column, and closes the unit itself unless a line fails. When a
 * line fails it rewinds the file and leaves it open, so readreal6 can offer another try on the
 * same file. OpenFile tracks whether the unit is open, so a run that unwinds still closes it.
 */
#include "columns/reader.hpp"

#include <algorithm>
#include <span>
#include <vector>

#include "console/boxes.hpp"
#include "console/checks.hpp"
#include "console/files.hpp"
#include "console/freeread.hpp"
#include "console/iocom.hpp"
#include "console/prompts.hpp"
#include "console/units.hpp"

namespace columns {

namespace {

using console::trimmed;

// The destinations of one record: the values of file columns 1..99, bound
// once to the record buffer of the stored settings.
std::span<const console::FreeTarget> record_targets(int32_t nfcol) {
    // Built on the first call only. rrset is one global, so the addresses of rr(1..99) stay valid
    // for the whole run. The span holds just the first nfcol targets, and getfreal clamps nfcol to
    // 0..maxfcol, so the span never runs past the vector.
    static const std::vector<console::FreeTarget> targets = [] {
        std::vector<console::FreeTarget> t;
        t.reserve(maxfcol);
        for (int32_t i = 1; i <= maxfcol; ++i) t.emplace_back(rrset.rr(i));
        return t;
    }();
    return std::span<const console::FreeTarget>(targets.data(), static_cast<std::size_t>(nfcol));
}

// A header or data line that cannot be read: the file is rewound and stays
// open.
void line_error(int32_t number, std::string_view what, std::string_view fname, int32_t unit) {
    // Reports the line number and the file, then rewinds the unit and says whether the rewind
    // worked. The caller then returns ierr 1 with the file still open, which readreal6's retry
    // relies on.
    console::errorhead(getfreal_id);
    number_line("WHILE READING", number, what);
    items_line("IN FILE:", trimmed(fname));
    rewind_said(console::rewind_unit(unit), "input file", fname, false);
    console::errortail00();
}

// Closes the file if the run unwinds (a stop, the end of the keyboard)
// while it is open.
class OpenFile {
public:
    explicit OpenFile(int32_t unit) : unit_(unit) {}
    ~OpenFile() {
        if (open_) console::close_unit(unit_);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    // opened must follow each successful opef2. closed_elsewhere must follow each path where the
    // unit was already closed (getfreal's success, the exit choice); otherwise the destructor
    // would close it a second time.
    void opened() { open_ = true; }
    void close(std::string_view fname) {
        console::close_unit(unit_);
        open_ = false;
        items_line("input file", trimmed(fname), "closed");
    }
    void closed_elsewhere() { open_ = false; }

private:
    int32_t unit_;
    bool open_ = false;
};

// Ends the error box the caller opened. The three choices shown are the ones readreal6 tests: 1
// the same file, 0 a new file, 99 exit.
void show_retry_lines(std::string_view fname) {
    items_line("IN FILE:", trimmed(fname));
    text_line("------------------------------");
    text_line("Try again on same file ......1");
    text_line("New file ....................0");
    text_line("Exit .......................99");
    console::errortail00();
}

}  // namespace

void getfreal(int32_t& ierr, int32_t& nlines, int32_t& ncolu, const RealColumns& rdat, int32_t maxlines,
              int32_t maxcol, std::string_view fname, int32_t unit, int32_t inter) {
    readrealsetup& s = rrset;
    ierr = 0;
    ncolu = 0;
    // The caller's array bounds every index.
    maxlines = std::clamp(maxlines, 0, rdat.rows());
    // maxcol is only lowered, never raised, so a zero or negative value stays. It then turns off
    // the column check below, and the store guard drops every value.
    maxcol = std::min(maxcol, rdat.cols());
    const int32_t nvar = std::clamp(s.nvar, 0, maxvar);
    const int32_t nfcol = std::clamp(s.nfcol, 0, maxfcol);

    for (int32_t k = 1; k <= nvar; ++k) {
        // A column outside 1..maxcol is moved to the nearest bound and ierr becomes 2, but reading
        // goes on. Example: maxcol 5 turns jcol(k) 7 into 5, and jcol(k) 0 into 1.
        if (maxcol >= 1 && (s.jcol(k) > maxcol || s.jcol(k) < 1)) {
            console::errorhead(getfreal_id);
            number_line("         variable nb   =", k);
            number_line("array col nb to fill   =", s.jcol(k));
            number_line("max array col nb       =", maxcol);
            s.jcol(k) = s.jcol(k) < 1 ? 1 : maxcol;
            number_line("==> RESET array col nb =", s.jcol(k));
            text_line("==> NEED TO GO BACK TO SETTINGS");
            text_line("==> AND READ THE FILE AGAIN");
            console::errortail00();
            ierr = 2;
        }
        // After any resets, ncolu ends as the highest array column that some variable targets.
        ncolu = std::max(ncolu, s.jcol(k));
    }

    console::Text<50> title;
    int32_t e = 0;
    // The title is wanted only for the summary, so its error is ignored. The title reader rewinds
    // the file, so the header lines must be passed over next.
    getftitle1(e, title.ref(), fname, unit, s.ititle, 0);

    int32_t failed = 0;
    // Leaves the file on the first data line. On failure, failed holds the number of the header
    // line that could not be read.
    if (!skip_lines(unit, s.iskip, failed)) {
        line_error(failed, "th HEADER LINE", fname, unit);
        ierr = 1;
        return;
    }

    const std::span<const console::FreeTarget> targets = record_targets(nfcol);
    int32_t l = 1;
    // Record l goes into row l. The loop ends at the end of the file, at a read error, or after
    // maxlines records.
    for (; l <= maxlines; ++l) {
        const console::FreeStatus st = console::read_free_unit(unit, targets, console::FreeNulls::refuse);
        if (st == console::FreeStatus::error) {
            line_error(l, "th DATA LINE", fname, unit);
            ierr = 1;
            return;
        }
        if (st == console::FreeStatus::eof) break;
        for (int32_t k = 1; k <= nvar; ++k) {
            const int32_t j = s.jcol(k);
            const int32_t f = s.jfcol(k);
            // Pairs outside the read file columns or the array are skipped. Example: jfcol(k) 3
            // and jcol(k) 1 copy the third value of record l into rdat(l, 1).
            if (j >= 1 && j <= maxcol && f >= 1 && f <= nfcol) rdat(l, j) = s.rr(f);
        }
    }
    // l passes maxlines only when every row was filled before any end of file was met. Otherwise
    // the end came at record l, so l - 1 records were stored. Example: three records and maxlines
    // 10 give eof at l 4, so nlines is 3. With maxlines 0 the warning shows and nlines is 0.
    if (l > maxlines) {
        // The end of the file is not looked for after the last record.
        console::warninghead(getfreal_id);
        text_line("The array size has been reached");
        text_line("==> the data may not have been fully read");
        console::warningtail00();
        nlines = maxlines;
    } else {
        nlines = l - 1;
    }

    // The unit is closed on every path that reaches here, ierr 2 included. readreal6 therefore
    // marks its guard as closed elsewhere.
    console::close_unit(unit);
    console::submenuhead(getfreal_id);
    if ((inter & 1) == 0) {
        items_line("Input file name:", trimmed(fname));
        items_line("Title:", trimmed(title.view()));
        text_line("    Number of variable status");
        number_line("Could read up to:", maxvar);
        number_line("Actually read   :", nvar);
        text_line("        Array status             ");
        number_line5("Could read up to:", maxlines, "lines");
        number_line5("Actually read   :", nlines, "lines");
        number_line("Can use up to   :", maxcol, "columns");
        number_line("Actually used   :", ncolu, "columns");
    } else {
        console::put(console::io.stdout_unit, "1X,A,1X,I3,1X,A,1X,I5,1X,A", "Stored", nvar, "variables and", nlines,
                     "lines");
    }
    items_line("input file", trimmed(fname), "closed");
    console::menutail();
}

void readreal6(int32_t& ierr, console::TextRef title, console::TextRef fname, std::string_view prompt, int32_t unit,
               int32_t& ndisp, int32_t& iskip, int32_t& ititle, int32_t& iheader, const IntList& jcola,
               const IntList& jfcola, const TextList& namvara, int32_t& nvar, int32_t nvarmax,
               const RealColumns& rdat, const TextList& namrcol, int32_t& nlines, int32_t& ncolu, int32_t maxlines,
               int32_t maxcol, int32_t ilist, int32_t inter) {
    ierr = 0;
    // The caller's arrays bound the counts it declares.
    maxlines = std::clamp(maxlines, 0, rdat.rows());
    // One bound serves both rdat and the column-name list namrcol.
    maxcol = std::min({maxcol, rdat.cols(), namrcol.size()});
    int32_t e = 0;

    // Modes 4 and 5 only set the defaults of the head and the correspondence. No file is opened or
    // read, and ierr stays 0.
    if (inter == 4 || inter == 5) {
        console::submenuhead(readreal6_id);
        text_line("INITIALIZING INPUT FILE TYPE");
        sfheader1(e, ndisp, iskip, ititle, iheader, fname.view(), unit, inter);
        scol2var2(e, jcola, jfcola, namvara, nvar, nvarmax, namrcol, ncolu, maxcol, fname.view(), unit, 1, inter);
        return;
    }
    if (inter < 0 || inter > 5) console::cinvin(inter, 0, 5, readreal6_id.name, "inter", e);
    const bool odd = (inter & 1) != 0;

    OpenFile file(unit);
    bool need_open = true;
    // Each pass runs the stages in order. The first stage that reports 1 names the failure and
    // skips the stages after it.
    while (true) {
        if (need_open) {
            // Opened only on the first pass and after choice 0. A retry on the same file keeps the
            // unit and relies on the rewind.
            console::opef2(fname, prompt, unit, "old", odd ? 1 : 0);
            file.opened();
            need_open = false;
        }

        std::string_view failure;
        sfheader1(e, ndisp, iskip, ititle, iheader, fname.view(), unit, inter);
        if (e == 1) failure = "WHILE READING HEADER LINES";
        if (failure.empty()) {
            // The title line comes from the stored settings rrset, not from the caller's ititle.
            getftitle1(e, title, fname.view(), unit, rrset.ititle, 0);
            if (e == 1) failure = "WHILE READING TITLE";
        }
        if (failure.empty()) {
            scol2var2(e, jcola, jfcola, namvara, nvar, nvarmax, namrcol, ncolu, maxcol, fname.view(), unit, ilist,
                      inter);
            if (e == 1) failure = "WHILE READING COLUMN HEADERS";
        }
        if (failure.empty()) {
            int32_t choice = 1000;
            // Odd modes skip this menu, so choice stays 1000 and the data are read at once.
            if (!odd) {
                console::submenuhead(readreal6_id);
                text_line("READ AND EXIT ..................1000");
                text_line("EXIT WITHOUT READING .............99");
                console::menutail();
                const int32_t def = 1000;
                console::inintegdef(choice, "your choice", def, e);
            }
            if (choice == 1000) {
                getfreal(e, nlines, ncolu, rdat, maxlines, maxcol, fname.view(), unit, inter);
                // For getfreal, 0 and 2 both count as read, so the caller gets ierr 0 even after a
                // column reset. A result of 1 means the file was rewound and left open.
                if (e != 1) {
                    file.closed_elsewhere();
                    return;
                }
                failure = "WHILE READING DATA";
            } else if (choice == 99) {
                console::close_unit(unit);
                file.closed_elsewhere();
                console::submenuhead(readreal6_id);
                text_line("EXITING WITHOUT READING DATA FILE");
                items_line("input file", trimmed(fname.view()), "closed");
                console::menutail();
                ierr = 1;
                return;
            }
        }

        if (!failure.empty()) {
            console::errorhead(readreal6_id);
            text_line(failure);
        }
        int32_t choice = 0;
        // The question is asked again while the user picks the same file and the file cannot be
        // rewound. A successful rewind or any other choice ends it.
        while (true) {
            show_retry_lines(fname.view());
            const int32_t def = 0;
            console::inintegdef(choice, "your choice", def, e);
            if (choice != 1 || console::rewind_unit(unit)) break;
            // The same file cannot be tried again from its start: the
            // choice is asked again, for another file or none.
            console::errorhead(readreal6_id);
            rewind_said(false, "input file", fname.view(), false);
        }
        // The rewind is already done, so the loop goes back to sfheader1 without reopening the
        // file.
        if (choice == 1) {
            rewind_said(true, "input file", fname.view(), false);
            continue;
        }
        // A new file (0) and giving up both close the unit through the guard. Any choice other
        // than 0 or 1 ends with ierr 1.
        file.close(fname.view());
        if (choice == 0) {
            need_open = true;
            continue;
        }
        ierr = 1;
        return;
    }
}

}  // namespace columns
