/*
 * Builds, checks and lets the user edit the correspondence between the caller's variables, its
 * array columns and the file's columns, then stores the result in rrset. scol2var2 first fills the
 * caller's arrays according to the mode: from those arrays, from rrset or from defaults. In even
 * modes it also reads the file's title for the listing. A Work record carries the arrays, counts
 * and limits to the helpers. Each pass of the menu loop runs check_and_name, which clamps the
 * column numbers, recomputes rrset.nfcol and ncolu and names the array columns, before
 * show_listing draws the table and modify_row edits one row. Odd modes run one check and store
 * without any display.
 */
#include "columns/correspondence.hpp"

#include <algorithm>
#include <string>

#include "columns/header.hpp"
#include "columns/settings.hpp"
#include "console/boxes.hpp"
#include "console/checks.hpp"
#include "console/iocom.hpp"
#include "console/prompts.hpp"
#include "console/units.hpp"

namespace columns {

namespace {

using console::trimmed;

constexpr std::string_view dashes43 = "-------------------------------------------";

constexpr std::string_view listing_head[] = {
    "        PROGRAM            <-->  INPUT FILE",
    dashes43,
    "VARIABLE <--> ARRAY COLUMN <--> FILE COLUMN",
    "RECORD   <--> ARRAY LINE   <--> FILE LINE",
    " CAN ALTER THE COLUMN CORRESPONDANCE ONLY ",
    dashes43,
};

constexpr std::string_view array_status_head[] = {
    "|-----------------------------------------|",
    "|               ARRAY STATUS              |",
    "|-----------------------------------------|",
    "|  ARRAY col  |                           |",
    "|-------------|---------------------------|",
    "|nb|   name   |                           |",
    "|--|----------|---------------------------|",
};

constexpr std::string_view correspondence_head[] = {
    "|-----------------------------------------|",
    "|          CORRESPONDANCE STATUS          |",
    "|-----------------------------------------|",
    "|   VARIABLE  |  ARRAY col  |  FILE col   |",
    "|-------------|-------------|-------------|",
    "|nb|   name   |nb|   name   |nb|   name   |",
    "|--|----------|--|----------|--|----------|",
};

// The caller's arrays with the reader's stored settings and the counts and
// limits of one call.
struct Work {
    // The views are const, but element access still writes into the caller's arrays, as
    // set_variable_defaults and check_and_name do.
    const IntList& jcola;
    const IntList& jfcola;
    const TextList& namvara;
    int32_t& nvar;
    const TextList& namrcol;
    int32_t& ncolu;
    int32_t maxcol;      // array columns (and array column names) available
    int32_t limit;       // most variables
    std::string_view fname;
    int32_t unit;
    // True in modes 1, 3 and 5: the loop in scol2var2 runs the checks once and stores, with no
    // listing and no menu.
    bool odd;
    int32_t inter;
    int32_t& ierr;
};

// Defaults of row k: file column k and array column k, each capped at its maximum. With maxcol 3,
// row 5 takes array column 3. The name is built from "Variable." and k.
void set_variable_defaults(const Work& w, int32_t k) {
    w.jfcola(k) = std::min(k, maxfcol);
    w.jcola(k) = std::min(w.maxcol, k);
    default_name(w.namvara(k), "Variable.", k);
}

// Too many variables: the count is reset to the limit.
void check_count(int32_t& count, int32_t limit, bool stored) {
    // An excess in the stored settings opens an error box, and an excess in the caller's count
    // opens a warning box. Example: limit 20 and count 25 give a reset to 20.
    if (count <= limit) return;
    if (stored) console::errorhead(scol2var_id);
    else console::warninghead(scol2var_id);
    number_line(stored ? "Currently set nvar =" : "Trying to set nvar =", count, "variables");
    number_line("Max nb of variables =", limit);
    count = limit;
    number_line("===> RESET nvar =", count);
    if (stored) console::errortail00();
    else console::warningtail00();
}

// The checks of the columns and the names of the file and array columns,
// run before every display and before the result is stored.
void check_and_name(const Work& w, bool unit_open) {
    // s.nfcol is rebuilt here as the highest file column any variable reads, which fixes how many
    // names are read or defaulted below.
    readrealsetup& s = rrset;
    s.nfcol = 0;
    for (int32_t k = 1; k <= w.nvar; ++k) {
        // A file column outside 1..maxfcol is set to 1.
        if (w.jfcola(k) > maxfcol || w.jfcola(k) < 1) {
            console::warninghead(scol2var_id);
            number_line("            variable nb =", k);
            number_line("    file col nb to read =", w.jfcola(k));
            number_line("max file col nb to read =", maxfcol);
            w.jfcola(k) = 1;
            number_line("====> RESET file col nb =", w.jfcola(k));
            console::warningtail00();
        }
        s.nfcol = std::max(s.nfcol, w.jfcola(k));
    }

    // Without an array column no variable can be stored.
    if (w.maxcol < 1 && w.nvar > 0) {
        console::errorhead(scol2var_id);
        number_line("max array col nb available =", w.maxcol);
        w.nvar = 0;
        number_line("===> RESET nvar =", w.nvar);
        console::errortail00();
        s.nfcol = 0;
    }
    w.ncolu = 0;
    for (int32_t k = 1; k <= w.nvar; ++k) {
        // An array column out of range moves to the nearest bound: 0 becomes 1, and maxcol+2
        // becomes maxcol.
        if (w.jcola(k) > w.maxcol || w.jcola(k) < 1) {
            console::warninghead(scol2var_id);
            number_line("               variable nb =", k);
            number_line("    array col nb to store  =", w.jcola(k));
            number_line("max array col nb available =", w.maxcol);
            console::warningtail00();
            w.jcola(k) = w.jcola(k) < 1 ? 1 : w.maxcol;
        }
        w.ncolu = std::max(w.ncolu, w.jcola(k));
    }

    const TextList namfcol(s.namfcol);
    bool defaults = !unit_open;
    if (unit_open) {
        int32_t e = 0;
        // Reads s.nfcol names from head line s.iheader of the open unit; the final 0 makes
        // getfnamcol list them.
        getfnamcol(e, namfcol, maxfcol, s.nfcol, w.fname, w.unit, s.iheader, 0);
        if (e != 0) {
            console::errorhead(scol2var_id);
            text_line("COULD NOT READ COLUMN HEADERS");
            items_line("IN FILE:", trimmed(w.fname));
            text_line("===> setting default header");
            console::errortail00();
            // The read failure only sets ierr; the set-up goes on with default file column names.
            w.ierr = 1;
            defaults = true;
        }
    } else if (w.inter == 4 || w.inter == 5) {
        console::submenuhead(scol2var_id);
        text_line("Input file not yet open");
        text_line("===> initializing header");
    } else {
        console::warninghead(scol2var_id);
        text_line("Input file is not opened");
        text_line("===> cannot read header");
        text_line("===> setting default header");
        console::warningtail00();
    }
    // Default names are used when the unit is closed or the header read failed.
    if (defaults)
        for (int32_t f = 1; f <= s.nfcol; ++f) default_name(namfcol(f), "File.col.", f);

    // Every array column starts as "Nodata." plus its number, then each variable's array column
    // takes its file column's name. When two rows share an array column, the later row's name
    // stays.
    for (int32_t c = 1; c <= w.maxcol; ++c) default_name(w.namrcol(c), "Nodata.", c);
    for (int32_t k = 1; k <= w.nvar; ++k) w.namrcol(w.jcola(k)).assign(s.namfcol(w.jfcola(k)).view());
}

// listing 1 adds the table of all maxcol array column names. With level 1 or more, each row ends
// with its own number repeated: the menu choice that edits it.
void show_listing(const Work& w, std::string_view title, int32_t listing, int32_t level) {
    const readrealsetup& s = rrset;
    const int32_t out = console::io.stdout_unit;
    console::submenuhead(scol2var_id);
    for (std::string_view l : listing_head) text_line(l);
    text_line("    Input file status");
    items_line("Input file name:", trimmed(w.fname));
    items_line("Title:", trimmed(title));
    text_line("    Number of variable status");
    number_line("Could read up to     :", w.limit);
    number_line("Planning to read     :", w.nvar);
    text_line("    Number of array columns status");
    number_line("Can use up to        :", w.maxcol);
    number_line("Planning to use up to:", w.ncolu);
    text_line("    Number of input file columns status");
    number_line("Can read up to       :", maxfcol);
    number_line("Planning to read     :", s.nfcol);
    text_line("    Listing type");
    number_line("ilist                :", listing);
    if (listing == 1) {
        for (std::string_view l : array_status_head) text_line(l);
        for (int32_t c = 1; c <= w.maxcol; ++c)
            console::put(out, "(1X,'|',I2,'|',A10,'|')", c, w.namrcol(c).view());
    }
    for (std::string_view l : correspondence_head) text_line(l);
    for (int32_t k = 1; k <= w.nvar; ++k) {
        const std::string_view vname = w.namvara(k).view();
        const std::string_view aname = w.namrcol(w.jcola(k)).view();
        const std::string_view fname = s.namfcol(w.jfcola(k)).view();
        if (level >= 1)
            console::put(out, "(1X,'|',I2,'|',A10,'|',I2,'|',A10,'|',I2,'|',A10,'|',I2)", k, vname, w.jcola(k),
                         aname, w.jfcola(k), fname, k);
        else
            console::put(out, "(1X,'|',I2,'|',A10,'|',I2,'|',A10,'|',I2,'|',A10,'|')", k, vname, w.jcola(k),
                         aname, w.jfcola(k), fname);
    }
    if (level >= 1) {
        text_line("------------------------------------------- |");
        text_line("Command to modify correspondance <----------+");
    } else {
        text_line(dashes43);
    }
}

// The level decides what may change: the name only at 3 and up, the array column (1..maxcol) at 2
// and up, and the file column (1..maxfcol) at every level. Each prompt offers the current value as
// default, so accepting it keeps the value.
void modify_row(const Work& w, int32_t k, int32_t level) {
    int32_t e = 0;
    text_line("Modifying correspondance");
    items_line(" Variable name  =", w.namvara(k).view());
    number_line(" Array col nb   =", w.jcola(k));
    items_line(" Array col name =", w.namrcol(w.jcola(k)).view());
    number_line(" File col nb    =", w.jfcola(k));
    items_line(" File col name  =", rrset.namfcol(w.jfcola(k)).view());
    if (level >= 3) console::inchardef(w.namvara(k), "New variable name", w.namvara(k).view(), e);
    const int32_t one = 1;
    if (level >= 2) {
        const int32_t d = w.jcola(k);
        console::inintegvindef(w.jcola(k), "New array column nb", d, one, w.maxcol, e);
    }
    const int32_t d = w.jfcola(k);
    console::inintegvindef(w.jfcola(k), "New file column nb", d, one, maxfcol, e);
}

// Only the count and the first nvar rows are copied; stored rows beyond nvar keep their old
// contents.
void store(const Work& w) {
    readrealsetup& s = rrset;
    s.nvar = w.nvar;
    for (int32_t k = 1; k <= w.nvar; ++k) {
        s.jcol(k) = w.jcola(k);
        s.jfcol(k) = w.jfcola(k);
        s.namvar(k) = w.namvara(k).view();
    }
}

}  // namespace

void scol2var2(int32_t& ierr, const IntList& jcola, const IntList& jfcola, const TextList& namvara, int32_t& nvar,
               int32_t nvarmax, const TextList& namrcol, int32_t& ncolu, int32_t maxcol, std::string_view fname,
               int32_t unit, int32_t ilist, int32_t inter) {
    ierr = 0;
    int32_t listing = 0;
    // The caller's arrays bound every count: the declared size and the
    // views' own sizes.
    const int32_t capacity = std::min({nvarmax, jcola.size(), jfcola.size(), namvara.size()});
    // Example: nvarmax 30, arrays of 25 entries and maxvar 20 give limit 20. A negative nvarmax
    // gives 0.
    const int32_t limit = std::max(0, std::min(capacity, maxvar));
    // maxcol is capped by the number of array column names, before Work is built, so every helper
    // sees the capped value.
    maxcol = std::min(maxcol, namrcol.size());
    // Any ilist outside 1..4 becomes level 0: list only, with no row editing.
    const int32_t level = (ilist >= 1 && ilist <= 4) ? ilist : 0;
    const bool odd = (inter & 1) != 0;
    const Work w{jcola, jfcola, namvara, nvar, namrcol, ncolu, maxcol, limit, fname, unit, odd, inter, ierr};
    readrealsetup& s = rrset;

    switch (inter) {
    case 2:
    case 3:
        // Modes 2/3: the stored count is checked as an error, then the stored rows are copied to
        // the caller's arrays.
        check_count(s.nvar, limit, true);
        nvar = s.nvar;
        for (int32_t k = 1; k <= nvar; ++k) {
            jcola(k) = s.jcol(k);
            jfcola(k) = s.jfcol(k);
            namvara(k).assign(s.namvar(k).view());
        }
        break;
    case 4:
    case 5:
        console::submenuhead(scol2var_id);
        text_line("INITIALIZING VARIABLES<->COLUMNS");
        nvar = 0;
        // Modes 4/5: the caller's rows up to capacity and the stored rows up to maxvar receive
        // defaults, while both counts start at 0.
        for (int32_t k = 1; k <= capacity; ++k) set_variable_defaults(w, k);
        s.nvar = 0;
        for (int32_t k = 1; k <= maxvar; ++k) {
            s.jfcol(k) = k;
            s.jcol(k) = std::min(maxcol, k);
            default_name(s.namvar(k).ref(), "Variable.", k);
        }
        ncolu = 0;
        for (int32_t c = 1; c <= maxcol; ++c) default_name(namrcol(c), "Nodata.", c);
        break;
    default:
        if (inter != 0 && inter != 1) {
            int32_t e = 0;
            console::cinvin(inter, 0, 5, scol2var_id.name, "inter", e);
        }
        // The count is checked in every mode: a count beyond the arrays
        // would take entries that are not there.
        check_count(nvar, limit, false);
        break;
    }

    const bool unit_open = console::unit_is_open(unit);
    console::Text<50> title("Untitled");
    // The title is read only in even modes, since only the listing shows it. Its failure sets ierr
    // 1 but keeps "Untitled".
    if (!odd) {
        if (unit_open) {
            int32_t e = 0;
            getftitle1(e, title.ref(), fname, unit, s.ititle, 1);
            if (e != 0) ierr = 1;
        } else if (inter == 4) {
            console::submenuhead(scol2var_id);
            text_line("Input file not yet open");
            items_line("===> initializing title =", title.view());
        } else {
            console::warninghead(scol2var_id);
            text_line("Input file is not opened");
            text_line("===> cannot read title");
            items_line("setting title =", title.view());
            console::warningtail00();
        }
    }

    while (true) {
        // The checks run before every display, so values entered in the last pass are clamped and
        // the names refreshed before they are shown or stored.
        check_and_name(w, unit_open);
        if (odd) break;
        show_listing(w, title.view(), listing, level);
        if (level == 4) text_line("Change nb of variables to read...200");
        text_line("Change listing type .............300");
        text_line("SET UP IS OK, EXIT AND PROCEED ...99");
        console::menutail();
        int32_t choice = 99;
        int32_t e = 0;
        const int32_t def = 99;
        console::inintegdef(choice, "your choice", def, e);
        // The exit is tested before the rows: with 99 variables row 99
        // would otherwise leave no way out.
        if (choice == 99) break;
        // Only level 4 can change the count, kept within 0..limit. Rows from max(old,1) up to the
        // new count receive defaults.
        if (choice == 200 && level == 4) {
            const int32_t old = nvar;
            const int32_t zero = 0;
            console::inintegvindef(nvar, "total nb of variables to store", old, zero, limit, e);
            for (int32_t k = std::max(old, 1); k <= nvar; ++k) set_variable_defaults(w, k);
        } else if (choice >= 1 && choice <= nvar && level >= 1) {
            modify_row(w, choice, level);
        } else if (choice == 300) {
            const int32_t d = listing;
            const int32_t zero = 0;
            const int32_t one = 1;
            console::inintegvindef(listing, "Show array status ? (0/1)", d, zero, one, e);
        }
    }
    // Reached only through a break, so rrset always receives the values checked in the last pass.
    store(w);
}

}  // namespace columns
