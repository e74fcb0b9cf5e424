/*
 * Runs the "READ AND EXTRACT CMT DATA" menu and reads a dek or ndk catalogue from input slot k
 * into the event store gcmt. gcmtreadex1 either resets the store and the tests (inter 4 or 5) or
 * loops over menu choices, opening and closing the slot and starting read_catalogue on choice 1000
 * or 1001. read_catalogue reads each event line by line through read_record_line into slot
 * tally.islot and lets event_step decide whether to go on. Every read ends in one of two ways:
 * read_summary sets the counts and closes the slot, or read_error empties the store and then
 * rewinds or closes the file. State is shared through gcmt, gcmtread, seistest and the console
 * file table fio.
 */
#include "catalogue/reader.hpp"

#include <string_view>

#include "catalogue/extraction.hpp"
#include "catalogue/records.hpp"
#include "catalogue/settings.hpp"
#include "catalogue/store.hpp"
#include "console/boxes.hpp"
#include "console/files.hpp"
#include "console/iocom.hpp"
#include "console/open_reason.hpp"
#include "console/prompts.hpp"
#include "console/units.hpp"

namespace catalogue {

// Defined here; gcmtread is declared extern in reader.hpp, so these values outlive each call of
// gcmtreadex1.
gcmtblk gcmt;
gcmtreadstate gcmtread;

namespace {

constexpr std::string_view dashes43 = "-------------------------------------------";
constexpr std::string_view equals43 = "===========================================";

int32_t out_unit() { return console::io.stdout_unit; }

// The one input slot of the file table that the reader may use.
bool slot_valid(int32_t k) { return k >= 1 && k <= console::fio.ninf && k <= 1; }

// The numbers at the end of each label are the menu choices that gcmtreadex1 handles; the file
// name is printed twice, once beside open and once beside close.
void show_menu_lines(int32_t k) {
    const int32_t out = out_unit();
    console::put(out, "(3(1x,a))", dashes43);
    console::put(out, "(3(1x,a))", "READ AND EXTRACT CMT DATA");
    console::put(out, "(3(1x,a))", dashes43);
    console::put(out, "(3(1x,a))", "PARAMETERS:");
    console::put(out, "(1x,a,1x,i6)", "Maximum nb of stored data=", maxevents);
    console::put(out, "(1x,a,1x,i6)", "Current nb of stored data=", gcmt.nevents);
    console::put(out, "(1x,a,1x,l1)", "WRITE ALL READ DATA TO SCREEN .4", gcmtread.listall);
    console::put(out, "(1x,a,1x,l1)", "WRITE SELECTED DATA TO SCREEN .5", gcmtread.listsel);
    // When k is not a usable slot, a default Text is printed instead, so infnam is only indexed
    // with a valid slot.
    const console::Text<40> none;
    const console::Text<40>& name = slot_valid(k) ? console::fio.infnam(k) : none;
    console::put(out, "(1x,a,1x,a)", "OPEN  INPUT FILE .............11", name);
    console::put(out, "(1x,a,1x,a)", "CLOSE INPUT FILE .............21", name);
    console::put(out, "(1x,a,1x,l1)", "EXTRACTION CRITERIA .........100", seistest.testgen);
    console::put(out, "(3(1x,a))", dashes43);
    console::put(out, "(3(1x,a))", "READ, EXTRACT, AND EXIT:");
    console::put(out, "(3(1x,a))", " dek format CMT file .......1000");
    console::put(out, "(3(1x,a))", " ndk format CMT file .......1001");
    console::put(out, "(3(1x,a))", dashes43);
    console::put(out, "(3(1x,a))", "HELP ........................900");
    console::put(out, "(3(1x,a))", "EXIT .........................99");
}

void show_help() {
    const int32_t out = out_unit();
    console::submenuhead(gcmtreadex1_id);
    console::put(out, "(3(1x,a))", equals43);
    console::put(out, "(3(1x,a))", "                  HELP");
    console::put(out, "(3(1x,a))", equals43);
    console::put(out, "(3(1x,a))", "DEK & NDK FORMATS AS DESCRIBED AT:");
    console::put(out, "(3(1x,a))", "    https://www.globalcmt.org/CMTfiles.html");
    console::put(out, "(3(1x,a))", "Other help:");
    console::put(out, "(3(1x,a))", "    the kovgcmt developers' issue tracker");
    console::put(out, "(3(1x,a))", equals43);
}

// A table row of the read listing: two items in 7 columns between bars.
void table_row_text(std::string_view a, std::string_view b) {
    console::put(out_unit(), "(1x,'|',1x,a7,1x,'|',1x,a7,1x,'|')", a, b);
}

// Printed only when listall or listsel is on; the two columns match the rows that read_catalogue
// prints, the event number read and the store slot it went to.
void listing_heading(int32_t k, int32_t type) {
    const int32_t out = out_unit();
    console::put(out, "(3(1x,a))", dashes43);
    console::put(out, "(1x,a,1x,a)", type == datatype_dek ? "READING IN DEK FILE:" : "READING IN NDK FILE:",
                 console::fio.infnam(k));
    console::put(out, "(3(1x,a))", "---------------------");
    console::put(out, "(3(1x,a))", "|      data nb      |");
    console::put(out, "(3(1x,a))", "|-------------------|");
    table_row_text("reading", "storing");
    console::put(out, "(3(1x,a))", "|-------------------|");
}

// The read summary: counts, tests in force, extremes; the slot is closed.
void read_summary(int32_t k, const ReadTally& tally) {
    const seistest2& t = seistest;
    const int32_t out = out_unit();
    // ievent and islot count from 1 and name the next event and the next slot, so the totals are
    // one less: with ievent 4 and islot 3, 3 events were read and 2 were kept.
    gcmtread.nread = tally.ievent - 1;
    gcmt.nevents = tally.islot - 1;

    // The three row formats are parsed once and reused for every row of the table.
    const console::Format& text_row = console::cached_format("(1x,'|',1x,a10,1x,'|',1x,a10,1x,'|',1x,a10,1x,'|')");
    const console::Format& int_row = console::cached_format("(1x,'|',1x,a10,1x,'|',1x,i10,1x,'|',1x,i10,1x,'|')");
    const console::Format& real_row =
        console::cached_format("(1x,'|',1x,a10,1x,'|',1x,f10.3,1x,'|',1x,f10.3,1x,'|')");
    auto rule = [&] { console::put(out, "(3(1x,a))", dashes43); };

    rule();
    console::put(out, "(3(1x,a))", "Input file:", console::fio.infnam(k));
    console::put(out, "(1x,a,1x,i6,1x,a)", "Could store up to :", maxevents, "data");
    console::put(out, "(1x,a,1x,i6,1x,a)", "Data type ID      =", gcmt.datatype);
    if (t.testgen) {
        rule();
        console::put(out, text_row, "Test on:", "Mini", "Maxi");
        rule();
        if (t.testpoly) {
            // The polygon row gives the vertex range 1 to nvrtx, not two bounds.
            console::put(out, int_row, "Polygon", 1, t.nvrtx);
            if (t.polygc) console::put(out, text_row, "Bounds", "great", "circles");
            else console::put(out, text_row, "Bounds", "straight", "lines");
        }
        if (t.testlat) console::put(out, real_row, "Latitude ", t.latmin, t.latmax);
        if (t.testlon) console::put(out, real_row, "Longitude", t.lonmin, t.lonmax);
        if (t.testdep) console::put(out, real_row, "Depth    ", t.depmin, t.depmax);
        // Interval 1 is listed whenever the rake test is on; intervals 2 and 3 each follow their
        // own flag.
        if (t.testrake(1)) {
            console::put(out, text_row, "Rake test", "Planes", t.rakeboth ? "1 AND 2" : "1 OR 2");
            console::put(out, real_row, "Rake int1", t.rakeint(1, 1), t.rakeint(2, 1));
            if (t.testrake(2)) console::put(out, real_row, "Rake int2", t.rakeint(1, 2), t.rakeint(2, 2));
            // Interval 3 joins the test whenever it is on, with or without interval 2.
            if (t.testrake(3)) console::put(out, real_row, "Rake int3", t.rakeint(1, 3), t.rakeint(2, 3));
        }
        if (t.testfroh) {
            // Only one side of these tests is in force, so the other column shows the fixed limit:
            // 0 for |fclvd| and Erel, 6 for Nfree.
            console::put(out, real_row, "|fclvd|", 0.0f, t.fclvdmax);
            console::put(out, real_row, "Erel", 0.0f, t.erelmax);
            console::put(out, int_row, "Nfree", t.nfreemin, 6);
        }
    } else {
        console::put(out, "(1x,a,1x,i6,1x,a)", "No test => retain all data");
    }
    rule();
    console::put(out, text_row, "Parameter", "Read", "Retained");
    rule();
    console::put(out, int_row, "Nb of data", gcmtread.nread, gcmt.nevents);
    // Extremes: 1 latitude, 2 longitude, 3 depth.
    console::put(out, real_row, "Long  maxi", tally.readmax(2), tally.keptmax(2));
    console::put(out, real_row, "Long  mini", tally.readmin(2), tally.keptmin(2));
    console::put(out, real_row, "Lat   maxi", tally.readmax(1), tally.keptmax(1));
    console::put(out, real_row, "Lat   mini", tally.readmin(1), tally.keptmin(1));
    console::put(out, real_row, "Depth maxi", tally.readmax(3), tally.keptmax(3));
    console::put(out, real_row, "Depth mini", tally.readmin(3), tally.keptmin(3));

    // A full store could not have taken another event, so this warning appears even when the file
    // happened to end exactly there.
    if (gcmt.nevents == maxevents) {
        console::warninghead(gcmtreadex1_id);
        console::put(out, "(3(1x,a))", "data may not have been fully read");
        console::warningtail00();
    }
    // The slot is closed after every complete read, so a new read first reopens the file through
    // the opening rule of the menu.
    console::clofin(k, 0);
}

// A record line that cannot be read: the store is emptied; the file is
// rewound (answer 1, when it can go back to its start) or closed.
void read_error(int32_t k, int32_t ievent) {
    // Afterwards the caller goes back to the menu loop, which may start the read again on a
    // rewound file.
    const int32_t out = out_unit();
    console::errorhead(gcmtreadex1_id);
    console::put(out, "(1x,a,1x,i6,1x,a)", "  WHILE READING", ievent, "th DATA");
    console::put(out, "(1x,a,1x,a)", "  IN FILE:", console::fio.infnam(k));
    console::put(out, "(3(1x,a))", "--------------------------------");
    console::put(out, "(3(1x,a))", "  Try again on same file ......1");
    console::put(out, "(3(1x,a))", "  close that file .............2");
    console::errortail00();
    // Emptied before the question, so that the store is consistent even
    // when the input ends here and the run stops.
    gcmtread.nread = 0;
    gcmt.nevents = 0;
    gcmt.datatype = datatype_none;
    // Default answer 2 closes the file; answer 1 keeps it open only when the rewind succeeds.
    int32_t answer = 2;
    int32_t ierr = 0;
    const int32_t def = 2;
    console::inintegdef(answer, "your choice", def, ierr);
    // The rewind is tried only for answer 1, and the && stops it from being tried for any other
    // answer.
    if (answer == 1 && console::rewind_unit(console::fio.iinf(k))) {
        console::put(out, "(1x,a,1x,a,1x,a)", "input file ", console::fio.infnam(k), " rewound");
        return;
    }
    if (answer == 1) {
        // A pipe read past what is kept of it cannot go back to its first
        // record: it is closed, as for any other answer.
        console::errorhead(gcmtreadex1_id);
        console::put(out, "(1x,a,1x,a,1x,a)", "input file ", console::fio.infnam(k),
                     " cannot be read again from its start");
        console::reason_line(console::rewind_failure_reason());
        console::errortail00();
    }
    // Reached for answer 2, for any other answer, and for a failed rewind.
    console::clofin(k, 0);
}

// complete ends the menu in gcmtreadex1; error shows the menu again.
enum class ReadEnd { complete, error };

// Reads the open slot's file event by event into the store.
ReadEnd read_catalogue(int32_t k, int32_t type) {
    // The store is tagged with the file type before the first record line is read.
    gcmt.datatype = type;
    ReadTally tally;
    tally.start();
    const bool listall = gcmtread.listall;
    const bool listsel = gcmtread.listsel;
    if (listall || listsel) listing_heading(k, type);

    const int32_t unit = console::fio.iinf(k);
    // 4 lines per event for dek, 5 for ndk; every line of one event goes into the same slot
    // tally.islot.
    const int32_t nlines = record_lines(type);
    const console::Format& row = console::cached_format("(1x,'|',1x,i7,1x,'|',1x,i7,1x,'|')");
    std::string_view line;
    for (;;) {
        for (int32_t l = 1; l <= nlines; ++l) {
            // Each line is viewed through at most record_columns columns.
            const console::ReadStatus st = console::read_line_view(unit, line, record_columns);
            // An end of file on any line of an event ends the read normally; a partly filled slot
            // lies beyond nevents = islot - 1, so it is not counted.
            if (st == console::ReadStatus::eof) {
                read_summary(k, tally);
                return ReadEnd::complete;
            }
            // A failed read status and a field that cannot be parsed are handled alike, by the
            // error path.
            if (st != console::ReadStatus::ok || !read_record_line(type, l, line, tally.islot)) {
                read_error(k, tally.ievent);
                return ReadEnd::error;
            }
        }
        if (listall) console::put(out_unit(), row, tally.ievent, tally.islot);
        // When event_step returns false, the loop stops without reading further and the summary is
        // written as for an end of file.
        if (!event_step(tally, listall, listsel)) break;
    }
    read_summary(k, tally);
    return ReadEnd::complete;
}

}  // namespace

void gcmtreadex1(const int32_t& k, const int32_t& inter) {
    // Initialisation only: the store is emptied, gcmtread goes back to its defaults, inter is
    // passed on to setseistest6, and no menu is shown.
    if (inter == 4 || inter == 5) {
        console::submenuhead(gcmtreadex1_id);
        console::put(out_unit(), "(3(1x,a))", "INITIALIZING INPUT PARAMETERS");
        gcmt.datatype = datatype_none;
        gcmt.nevents = 0;
        gcmtread = gcmtreadstate{};
        setseistest6(inter);
        return;
    }
    int32_t choice = 99;
    int32_t ierr = 0;
    for (;;) {
        console::submenuhead(gcmtreadex1_id);
        // The menu lines are printed only when console output flag 2 is on; the question is asked
        // in every case.
        if (console::io.lwito(2)) {
            show_menu_lines(k);
            console::menutail();
        }
        const int32_t def = 99;
        console::inintegdef(choice, "your choice", def, ierr);
        // The switch handles only the settings; the file choices are handled by the open and close
        // rules below, which every choice passes through.
        switch (choice) {
        case 4: console::inlogicdef(gcmtread.listall, "write data sorting to screen", gcmtread.listall, ierr); break;
        case 5:
            console::inlogicdef(gcmtread.listsel, "write extracted data to screen", gcmtread.listsel, ierr);
            break;
        case 100: setseistest6(2); break;
        case 900: show_help(); break;
        default: break;
        }
        const bool valid = slot_valid(k);
        // Opening rule: a closed slot is opened for 11, 1000 and 1001.
        if (valid && !console::fio.iopin(k)) {
            if (choice == 11) console::opefin(k, "unknown data input", 0);
            else if (choice == 1000) console::opefin(k, "cmt dek input", 0);
            else if (choice == 1001) console::opefin(k, "cmt ndk input", 0);
        }
        // Closing rule: an open slot is closed for 21 and 99.
        if (valid && console::fio.iopin(k) && (choice == 21 || choice == 99)) console::clofin(k, 0);
        // 99 returns only after the closing rule has run, so the slot is never left open on exit.
        if (choice == 99) return;
        // The iopin check is repeated because opefin may have failed to open the file.
        if ((choice == 1000 || choice == 1001) && valid && console::fio.iopin(k)) {
            if (read_catalogue(k, choice == 1000 ? datatype_dek : datatype_ndk) == ReadEnd::complete) return;
        }
    }
}

}  // namespace catalogue
