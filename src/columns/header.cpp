/*
 * Sets up and reads the head of a column data file: how many head lines come before the data, and
 * which of them holds the title and which the column names. sfheader1 takes these numbers by mode
 * from the caller, from rrset or from defaults, and checks them. In even modes it shows the file's
 * first lines through showfhead1 with a menu until 99, then stores the numbers in rrset.
 * getftitle1 and getfnamcol read the title and the names in free format through read_head_texts.
 * After a read the unit is rewound and that is reported, so the next reader starts from the first
 * line; a line number below 1 leaves the file untouched.
 */
#include "columns/header.hpp"

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "columns/settings.hpp"
#include "console/boxes.hpp"
#include "console/checks.hpp"
#include "console/freeread.hpp"
#include "console/iocom.hpp"
#include "console/prompts.hpp"
#include "console/units.hpp"

namespace columns {

namespace {

using console::trimmed;

constexpr std::string_view dashes43 = "-------------------------------------------";

// Characters of a head line that the display shows.
constexpr std::size_t display_width = 400;
// showfhead1 prints each displayed line in pieces of this width, so a 400-character line takes up
// to four pieces.
constexpr std::size_t piece_width = 100;

constexpr std::string_view help_lines[] = {
    "          ACCEPTABLE FILE FORMAT           ",
    dashes43,
    "Default file header",
};
constexpr std::string_view help_lines_after[] = {
    dashes43,
    "line nb for title  = 0 => do not read title",
    "line nb for header = 0 => do not read header",
    dashes43,
    "numerical data are read in",
};

// Reads the texts of head line `line` in free format, after passing over
// the lines before it, and rewinds the file (`rewound`: whether it could).
// Returns 0, or opens the routine's error box with the line that says where
// it failed: 2 on a line before it, 1 on the line itself (also at the end
// of the file).
int32_t read_head_texts(int32_t unit, int32_t line, std::span<const console::FreeTarget> targets,
                        const console::RoutineId& id, std::string_view skip_label, std::string_view read_label,
                        bool& rewound) {
    int32_t result = 0;
    int32_t failed = 0;
    // Skips line-1 lines; on failure, failed holds the line number where skipping stopped, and
    // that number is shown.
    if (!skip_lines(unit, line - 1, failed)) {
        console::errorhead(id);
        number_line(skip_label, failed, "th LINE");
        result = 2;
    } else if (console::read_free_unit(unit, targets) != console::FreeStatus::ok) {
        console::errorhead(id);
        number_line(read_label, line, "th LINE");
        result = 1;
    }
    // The rewind is tried on every outcome, failure included. An error box opened above stays
    // open: the caller adds its lines and closes it with errortail00.
    rewound = console::rewind_unit(unit);
    return result;
}

// A reader whose text was read, but whose file could not go back to its
// start: an error box that says so; the step counts as failed, since the
// next step would read the file from where it stands.
void not_rewound_box(const console::RoutineId& id, std::string_view fname) {
    console::errorhead(id);
    rewind_said(false, "INPUT FILE", fname, true);
    console::errortail00();
}

void show_help() {
    console::submenuhead(sfheader1_id);
    for (std::string_view l : help_lines) text_line(l);
    items_line("line nb", "content");
    text_line(dashes43);
    items_line("1", "  'Title of the data set'");
    items_line("2", "  'header1'   'header2'   'header3'");
    items_line("3", "      65.3           5         6.3");
    for (std::string_view l : help_lines_after) text_line(l);
    items_line("  ", "free format");
    text_line("  => they can be separated by tabs or spaces");
    text_line(" ");
    text_line("character strings are read in");
    items_line("  ", "free format");
    text_line("  => they must be enclosed within quotes");
    text_line("     as above. If not, do not read them.");
    console::menutail();
}

void show_menu(int32_t ndisp, int32_t iskip, int32_t ititle, int32_t iheader) {
    console::submenuhead(sfheader1_id);
    text_line("            FILE HEADER SET UP             ");
    text_line(dashes43);
    number_line("nb of lines to display in dialog.100", ndisp);
    number_line("nb of header lines without data .110", iskip);
    number_line("line nb to read title ...........120", ititle);
    number_line("line nb to read column header....130", iheader);
    text_line("HELP ............................900");
    text_line("SET UP IS OK, EXIT AND PROCEED ...99");
    console::menutail();
}

// A title or column-name line beyond the header lines is none.
void check_line(int32_t& line, int32_t iskip, std::string_view name) {
    // Example: with iskip 2, a line number of 3 becomes 0, which means the title or the names are
    // not read. A value equal to iskip is kept.
    if (line <= iskip) return;
    console::warninghead(sfheader1_id);
    console::put(console::io.stdout_unit, "1X,A,1X,I3,1X,A,1X,I3", std::string(name) + " =", line, "> iskip =", iskip);
    line = 0;
    number_line("===> RESET " + std::string(name) + " =", line);
    console::warningtail00();
}

// The number of header lines, refused below 0 (no line can be skipped a
// negative number of times, and the title and name lines would have no
// admissible value).
void ask_iskip(int32_t& iskip) {
    int32_t ierr = 0;
    // Asks again until the answer is 0 or more; iskip changes only on an accepted value.
    while (true) {
        const int32_t def = iskip;
        int32_t value = def;
        console::inintegdef(value, "Number of dataless lines to skip", def, ierr);
        if (value >= 0) {
            iskip = value;
            return;
        }
        console::errorhead(sfheader1_id);
        number_line("iskip =", value, "< 0");
        text_line("==> WILL ASK QUESTION AGAIN");
        console::errortail00();
    }
}

void store(int32_t ndisp, int32_t iskip, int32_t ititle, int32_t iheader) {
    rrset.ndisp = ndisp;
    rrset.iskip = iskip;
    rrset.ititle = ititle;
    rrset.iheader = iheader;
}

}  // namespace

void sfheader1(int32_t& ierr, int32_t& ndisp, int32_t& iskip, int32_t& ititle, int32_t& iheader,
               std::string_view fname, int32_t unit, int32_t inter) {
    ierr = 0;
    // Modes as in scol2var2: 0/1 keep the caller's values, 2/3 take rrset, 4/5 set the defaults;
    // other modes go to cinvin with the range 0..5.
    switch (inter) {
    case 0:
    case 1: break;
    case 2:
    case 3:
        ndisp = rrset.ndisp;
        iskip = rrset.iskip;
        ititle = rrset.ititle;
        iheader = rrset.iheader;
        break;
    case 4:
    case 5:
        console::submenuhead(sfheader1_id);
        text_line("INITIALIZING INPUT FILE HEADER");
        ndisp = 3;
        iskip = 2;
        ititle = 1;
        iheader = 2;
        break;
    default: {
        int32_t e = 0;
        console::cinvin(inter, 0, 5, sfheader1_id.name, "inter", e);
        break;
    }
    }

    // A negative iskip is raised to 0 before the title and names lines are checked against it.
    // With iskip 0, any positive title or names line is reset to 0.
    if (iskip < 0) {
        console::warninghead(sfheader1_id);
        number_line("iskip =", iskip, "< 0");
        iskip = 0;
        number_line("===> RESET iskip =", iskip);
        console::warningtail00();
    }
    check_line(ititle, iskip, "ititle");
    check_line(iheader, iskip, "iheader");

    // Odd modes store the checked values and return without reading the file or showing anything.
    if ((inter & 1) != 0) {
        store(ndisp, iskip, ititle, iheader);
        return;
    }

    int32_t e = 0;
    while (true) {
        // With a closed unit the menu is still shown, so the numbers can be changed without a
        // display.
        if (!console::unit_is_open(unit)) {
            console::warninghead(sfheader1_id);
            items_line("Input file", trimmed(fname), "is not opened");
            text_line("======> cannot display header");
            console::warningtail00();
        } else {
            // ierr is set again on each display with an open unit, so on exit it holds the result
            // of the last such display.
            showfhead1(ierr, fname, unit, ndisp, iskip, ititle, iheader);
        }
        show_menu(ndisp, iskip, ititle, iheader);
        int32_t choice = 99;
        const int32_t def = 99;
        console::inintegdef(choice, "your choice", def, e);
        const int32_t zero = 0;
        switch (choice) {
        case 100: {
            const int32_t d = ndisp;
            console::inintegdef(ndisp, "Number of header lines to display", d, e);
            break;
        }
        case 110: ask_iskip(iskip); break;
        case 120: {
            const int32_t d = ititle;
            // The title and names lines are limited to 0..iskip, so they stay among the head
            // lines; 0 means the line is not read.
            console::inintegvindef(ititle, "line number to read title from", d, zero, iskip, e);
            break;
        }
        case 130: {
            const int32_t d = iheader;
            console::inintegvindef(iheader, "line number to read column headers from", d, zero, iskip, e);
            break;
        }
        case 900: show_help(); break;
        case 99: store(ndisp, iskip, ititle, iheader); return;
        default: break;
        }
    }
}

// Shows the first ndisp lines of the unit, each labelled as head line, title, column names or
// data, then rewinds. ierr 1 on a failed read or rewind.
void showfhead1(int32_t& ierr, std::string_view fname, int32_t unit, int32_t ndisp, int32_t iskip, int32_t ititle,
                int32_t iheader) {
    ierr = 0;
    console::submenuhead(showfhead1_id);
    text_line("         DISPLAYING FILE HEADER            ");
    items_line("OF FILE:", trimmed(fname));
    text_line(dashes43);
    console::Text<display_width> shown;
    for (int32_t i = 1; i <= ndisp; ++i) {
        // A line within iskip is a head line. It is labelled title and/or names when it is ititle
        // or iheader, and gets both labels when they are equal.
        if (i <= iskip) {
            if (i != ititle && i != iheader) number_line("==>Line nb:", i, "= Header to skip ==========");
            if (i == ititle) number_line("==>Line nb:", i, "= Header: Title ===========");
            if (i == iheader) number_line("==>Line nb:", i, "= Header: Column names ====");
        } else {
            number_line("==>Line nb:", i, "= Data ====================");
        }
        std::string_view line;
        const console::ReadStatus s = console::read_line_view(unit, line, display_width);
        // The end of the file gets a warning box and any other failure an error box. Both rewind,
        // set ierr 1 and stop the display at line i.
        if (s != console::ReadStatus::ok) {
            if (s == console::ReadStatus::eof) {
                console::warninghead(showfhead1_id);
                text_line("REACHED END OF FILE");
                items_line("IN FILE:", trimmed(fname));
                number_line("WHILE READING", i, "th LINE");
            } else {
                console::errorhead(showfhead1_id);
                number_line("WHILE READING", i, "th LINE");
                items_line("IN FILE:", trimmed(fname));
            }
            rewind_said(console::rewind_unit(unit), "==> FILE", fname, true);
            ierr = 1;
            if (s == console::ReadStatus::eof) console::warningtail00();
            else console::errortail00();
            return;
        }
        shown.assign(line);
        // Pieces of 100 characters up to the last non-blank one (a blank
        // line shows all 400).
        const std::string_view v = shown.view();
        std::size_t n = shown.trimmed_right().size();
        if (n == 0) n = display_width;
        // Example: a 250-character line prints pieces 0–99, 100–199 and 200–249.
        for (std::size_t start = 0; start < n; start += piece_width)
            text_line(v.substr(start, std::min(piece_width, n - start)));
    }
    text_line("===========================================");
    // The final rewind is reported inside the display box on success. On failure the display is
    // closed first, an error box follows and ierr becomes 1.
    if (console::rewind_unit(unit)) {
        rewind_said(true, "==> FILE", fname, true);
        console::menutail();
        return;
    }
    console::menutail();
    console::errorhead(showfhead1_id);
    rewind_said(false, "==> FILE", fname, true);
    console::errortail00();
    ierr = 1;
}

void getftitle1(int32_t& ierr, console::TextRef title, std::string_view fname, int32_t unit, int32_t line,
                int32_t listing) {
    ierr = 0;
    // The title starts as "Untitled", so every return, the early one included, leaves a defined
    // title.
    title.assign("Untitled");
    // A line number below 1 reads nothing and does not rewind; ierr stays 0.
    if (line < 1) {
        console::warninghead(getftitle1_id);
        items_line("Input file name  :", trimmed(fname));
        number_line("Title line nb =", line);
        text_line("==> NOT ATTEMPTING TO READ TITLE");
        items_line("Title set to default:", trimmed(title.view()));
        items_line("INPUT FILE", trimmed(fname), "UNTOUCHED");
        console::warningtail00();
        return;
    }
    // One free-format target: the quoted title text on line `line`.
    const console::FreeTarget target[] = {title};
    bool rewound = true;
    ierr = read_head_texts(unit, line, target, getftitle1_id, "READING ERROR WHILE SKIPPING",
                           "WHILE TRYING TO READ TITLE IN", rewound);
    if (ierr != 0) {
        // The title is set back after a failed read, and the error box opened by read_head_texts
        // is closed here.
        title.assign("Untitled");
        text_line("==> COULD NOT READ TITLE");
        items_line("IN INPUT FILE:", trimmed(fname));
        items_line("==> SETTING title =", trimmed(title.view()));
        rewind_said(rewound, "INPUT FILE", fname, true);
        console::errortail00();
        return;
    }
    // The title was read but the unit stayed where it stood: ierr 1, and the title read is kept.
    if (!rewound) {
        not_rewound_box(getftitle1_id, fname);
        ierr = 1;
        return;
    }
    if (listing == 0) {
        console::submenuhead(getftitle1_id);
        items_line("Input file name:", trimmed(fname));
        items_line("Read title from header:", trimmed(title.view()));
        rewind_said(true, "INPUT FILE", fname, true);
        console::menutail();
    }
}

void getfnamcol(int32_t& ierr, const TextList& names, int32_t capacity, int32_t count, std::string_view fname,
                int32_t unit, int32_t line, int32_t listing) {
    ierr = 0;
    // Example: capacity 10, 8 names and count 12 give 8; a negative count gives 0.
    count = std::clamp(count, 0, std::min(capacity, names.size()));
    // Defaults are set first, so with no line to read the columns still have names.
    for (int32_t k = 1; k <= count; ++k) default_name(names(k), "File.col.", k);
    auto list_names = [&] {
        for (int32_t k = 1; k <= count; ++k) number_line("Name of column", k, trimmed(names(k).view()));
    };
    if (line < 1) {
        console::warninghead(getfnamcol_id);
        items_line("Input file name  :", trimmed(fname));
        number_line("Column headers line nb =", line);
        text_line("==> NOT ATTEMPTING TO READ HEADERS");
        text_line("==> Headers set to defaults:");
        if (listing == 0) list_names();
        console::warningtail00();
        return;
    }
    std::vector<console::FreeTarget> targets;
    targets.reserve(static_cast<std::size_t>(count));
    // One target per name, so the read takes count quoted texts from the line, in column order.
    for (int32_t k = 1; k <= count; ++k) targets.emplace_back(names(k));
    bool rewound = true;
    ierr = read_head_texts(unit, line, targets, getfnamcol_id, "WHILE SKIPPING", "WHILE TRYING TO READ HEADERS IN",
                           rewound);
    if (ierr != 0) {
        items_line("IN FILE:", trimmed(fname));
        rewind_said(rewound, "INPUT FILE", fname, true);
        console::errortail00();
        return;
    }
    if (!rewound) {
        not_rewound_box(getfnamcol_id, fname);
        ierr = 1;
        return;
    }
    // The box and the rewind line are shown at every listing value; only the list of names depends
    // on listing 0.
    console::submenuhead(getfnamcol_id);
    if (listing == 0) {
        items_line("Input file name  :", trimmed(fname));
        list_names();
    }
    rewind_said(true, "INPUT FILE", fname, true);
    console::menutail();
}

}  // namespace columns
