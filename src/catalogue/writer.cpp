#include "catalogue/writer.hpp"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/listing.hpp"
#include "catalogue/recordlines.hpp"
#include "catalogue/store.hpp"
#include "catalogue/tables.hpp"
#include "console/files.hpp"
#include "console/iocom.hpp"
#include "console/prompts.hpp"
#include "console/units.hpp"

namespace catalogue {

namespace {

constexpr std::string_view dashes43 = "-------------------------------------------";
constexpr std::string_view equals43 = "===========================================";

// Menu commands.
constexpr int32_t cmd_exit = 99;
constexpr int32_t cmd_open = 12;
constexpr int32_t cmd_close = 22;
constexpr int32_t cmd_help = 900;
constexpr int32_t cmd_dek = 1000;
constexpr int32_t cmd_ndk = 1001;
constexpr int32_t cmd_list = 1100;
constexpr int32_t cmd_dek_table = 2000;
constexpr int32_t cmd_ndk_table = 2001;
constexpr int32_t cmd_dek_other = 3000;  // announced formats without a writer
constexpr int32_t cmd_ndk_other = 3001;

// One of the four ways of writing the store: the command and data type that
// select it, its console lines, its head lines (tables only) and its lines
// per event.
struct StoreWriter {
    int32_t command;
    int32_t datatype;
    std::string_view console_lines[2];
    bool (*head)(int32_t unit, std::string_view file_name, std::string& line);
    bool (*event)(int32_t unit, int32_t i, std::string& line);
};

constexpr StoreWriter store_writers[] = {
    {cmd_dek, datatype_dek, {"ORIGINAL 4 LINES dek CMT", {}}, nullptr, write_dek_record},
    {cmd_dek_table,
     datatype_dek,
     {"TABULATED dek CMT ORIGINAL ORDER", "+ Computed Fclvd, Erel, Nfree"},
     write_dek_table_head,
     write_dek_table_row},
    {cmd_ndk, datatype_ndk, {"ORIGINAL 5 LINES ndk CMT", {}}, nullptr, write_ndk_record},
    {cmd_ndk_table,
     datatype_ndk,
     {"TABULATED ndk CMT ORIGINAL ORDER", "+ Computed Fclvd, Erel, Nfree"},
     write_ndk_table_head,
     write_ndk_table_row},
};

const StoreWriter* find_writer(int32_t command, int32_t datatype) {
    for (const StoreWriter& w : store_writers)
        if (w.command == command && w.datatype == datatype) return &w;
    return nullptr;
}

// The explanation of the file opened for a command; empty for a command
// that opens nothing.
std::string_view open_explanation(int32_t command) {
    switch (command) {
    case cmd_dek: return "cmt-dek output";
    case cmd_ndk: return "cmt-ndk output";
    case cmd_dek_table: return "cmt-dek-table output";
    case cmd_ndk_table: return "cmt-ndk-table output";
    case cmd_open: return "data output";
    default: return {};
    }
}

bool is_format_command(int32_t command) {
    return command == cmd_dek || command == cmd_dek_table || command == cmd_dek_other || command == cmd_ndk ||
           command == cmd_ndk_table || command == cmd_ndk_other;
}

int32_t out_unit() { return console::io.stdout_unit; }

void rule() { console::put(out_unit(), "1X,A", dashes43); }

void show_menu_lines(int32_t k) {
    const int32_t out = out_unit();
    const console::Text<40>& name = console::fio.oufnam(k);
    const int32_t type = gcmt.datatype;
    rule();
    console::put(out, "1X,A,1X,I6", "Maximum nb of stored data=", maxevents);
    console::put(out, "1X,A,1X,I6", "Current nb of stored data=", gcmt.nevents);
    console::put(out, "1X,A,1X,I6", "Current data type        =", type);
    console::put(out, "1X,A,1X,A", "OPEN  DATA OUTPUT FILE .......12", name);
    console::put(out, "1X,A,1X,A", "CLOSE DATA OUTPUT FILE .......22", name);
    rule();
    console::say(type >= 1 ? "WRITE DATA TO OUTPUT FILE IN FORMAT:" : "CANNOT WRITE THIS DATA TYPE");
    if (type == datatype_dek) {
        console::say(" dek format CMT file .......1000");
        console::say(" Table dek CMT order .......2000");
    } else if (type == datatype_ndk) {
        console::say(" ndk format CMT file .......1001");
        console::say(" Table ndk CMT order .......2001");
    }
    console::say("LIST DATA TO SCREEN ........1100");
    rule();
    console::say("HELP ........................900");
    console::say("EXIT .........................99");
}

void show_help() {
    console::say(equals43);
    console::say("                  HELP");
    console::say(equals43);
    console::say("GLOBAL CMT DATA FORMAT ARE DESCRIBED AT:");
    console::say("    https://www.globalcmt.org/CMTfiles.html");
    console::say("Other help:");
    console::say("    the kovgcmt developers' issue tracker");
    console::say(equals43);
}

// A write command whose format does not fit the stored data type.
void format_warning(int32_t command) {
    const int32_t out = out_unit();
    console::warninghead(gcmtwrite1_id);
    console::put(out, "1X,A,1X,I6", "DATA TYPE ID   =", gcmt.datatype);
    console::put(out, "1X,A,1X,I6", "FORMAT COMMAND =", command);
    console::say("NO WRITING PROCEDURE FOR THIS");
    console::say("FORMAT - DATA TYPE COMBINATION");
    console::say("==> NO ACTION");
    console::say("OUTPUT FILE HAS NOT BEEN WRITTEN");
    console::say("====> DATA ARE UNSAVED");
    console::warningtail00();
}

// A write to the file failed: the box names the event being written (0 for
// a table's head lines) and the file, and the slot is closed; what was
// written before the failure stays in the file.
void write_error(int32_t k, int32_t ievent) {
    const int32_t out = out_unit();
    const console::Text<40>& name = console::fio.oufnam(k);
    console::errorhead(gcmtwrite1_id);
    console::put(out, "1X,A,1X,I6,1X,A", "  WHILE WRITING", ievent, "th DATA");
    console::put(out, "1X,A,1X,A", "  IN FILE:", name);
    if (console::fio.iopou(k)) {
        console::say("  closing the file");
        console::clofou(k, 0);
    }
    console::put(out, "1X,A,1X,A,1X,A", "FILE", name, "IS CLOSED");
    console::errortail00();
}

// The completion lines and the close question.
void completion(int32_t k, int32_t nsaved) {
    const int32_t out = out_unit();
    const console::Text<40>& name = console::fio.oufnam(k);
    console::say("WRITING COMPLETED");
    console::put(out, "1X,A,1X,I6", "NUMBER OF SAVED DATA =", nsaved);
    console::put(out, "1X,A,1X,A,1X,A", "FILE", name, "IS STILL OPEN");
    rule();
    if (console::fio.iopou(k)) {
        bool close = true;
        const bool def = true;
        int32_t ierr = 0;
        console::inlogicdef(close, "close output file", def, ierr);
        if (close) {
            console::clofou(k, 0);
            console::put(out, "1X,A,1X,A,1X,A", "output file", name, "closed");
        }
    }
    console::menutail();
}

// After a failed write: the first event whose lines did not all reach the
// file (0 for the head lines). ends[i] holds the bytes handed to the unit up
// to the end of event i (ends[0]: of the head lines), from `handed0` on;
// `last` is the last event handed over. The unit's buffer holds many events,
// so the event in hand when the failure shows may be far beyond the first
// one lost. When the file cannot tell what it holds, that event is named.
int32_t first_lost_event(int32_t unit, int64_t on_file0, int64_t handed0, const std::vector<int64_t>& ends,
                         int32_t last) {
    const int64_t on_file = console::unit_bytes_on_file(unit);
    if (on_file < 0 || on_file0 < 0) return last;
    const int64_t kept = on_file - on_file0;
    for (int32_t i = 0; i <= last; ++i)
        if (ends[static_cast<std::size_t>(i)] - handed0 > kept) return i;
    return last;
}

// Writes the whole store on slot k with one of the four writers. The lines
// are built in one buffer that keeps its capacity, and the unit's own buffer
// collects them, so an event costs no allocation and no system call. Every
// line is checked as it is handed over; the final flush is checked too, so
// that "WRITING COMPLETED" never follows lines that did not reach the file.
void write_store(const StoreWriter& w, int32_t k, int32_t& ievent) {
    const int32_t out = out_unit();
    console::submenuhead(gcmtwrite1_id);
    rule();
    console::put(out, "1X,A,1X,A", "WRITING DATA TO FILE", console::fio.oufnam(k));
    for (std::string_view text : w.console_lines)
        if (!text.empty()) console::say(text);

    const int32_t unit = console::fio.iouf(k);
    std::string line;
    line.reserve(512);
    // The count is read once; the store never holds more than its capacity.
    const int32_t n = std::clamp(gcmt.nevents, int32_t{0}, maxevents);
    // Where each event ends among the bytes handed over, so that a failure
    // names the first event lost; what the file held before is left aside.
    std::vector<int64_t> ends(static_cast<std::size_t>(n) + 1);
    const int64_t on_file0 = console::unit_bytes_on_file(unit);
    const int64_t handed0 = console::unit_bytes_handed(unit);
    bool ok = true;
    ievent = 0;  // no event is being written yet
    if (w.head) ok = w.head(unit, console::fio.oufnam(k).view(), line);
    ends[0] = console::unit_bytes_handed(unit);
    if (ok) {
        for (int32_t i = 1; i <= n; ++i) {
            ievent = i;
            const bool written = w.event(unit, i, line);
            ends[static_cast<std::size_t>(i)] = console::unit_bytes_handed(unit);
            if (!written) {
                ok = false;
                break;
            }
        }
    }
    // Lines still buffered after the last event may not reach the file.
    if (ok && !console::flush_unit(unit)) ok = false;
    if (!ok) {
        write_error(k, first_lost_event(unit, on_file0, handed0, ends, ievent));
        return;
    }
    completion(k, n);
}

void slot_error(int32_t k) {
    console::errorhead(gcmtwrite1_id);
    console::say("NO SUCH OUTPUT FILE SLOT");
    console::put(out_unit(), "1X,A,1X,I6", "slot =", k);
    console::say("==> NO ACTION");
    console::errortail00();
}

}  // namespace

void gcmtwrite1(const int32_t& k, const int32_t& /*inter*/) {
    // Only a slot of the file table can be written through.
    if (k < 1 || k > console::fio.nouf || k > 2) {
        slot_error(k);
        return;
    }
    int32_t ievent = 0;  // event of the last write loop, named by the write-error box
    int32_t ierr = 0;
    for (;;) {
        console::submenuhead(gcmtwrite1_id);
        if (console::io.lwito(2)) {
            show_menu_lines(k);
            console::menutail();
        }
        int32_t command = cmd_exit;
        const int32_t def = cmd_exit;
        console::inintegdef(command, "your choice", def, ierr);

        if (command == cmd_help) {
            console::submenuhead(gcmtwrite1_id);
            show_help();
        }
        // A closed slot is opened for 12 and the write commands (also one
        // whose format turns out not to fit the data type); an open one is
        // closed for 22 and 99.
        if (!console::fio.iopou(k)) {
            const std::string_view explanation = open_explanation(command);
            if (!explanation.empty()) console::opefou(k, explanation, 0);
        } else if (command == cmd_close || command == cmd_exit) {
            console::clofou(k, 0);
        }
        if (command == cmd_exit) return;
        if (command == cmd_list) extracted_listing(gcmtwrite1_id, false, cmd_list);

        if (const StoreWriter* w = find_writer(command, gcmt.datatype)) {
            if (console::fio.iopou(k)) write_store(*w, k, ievent);
        } else if (is_format_command(command)) {
            format_warning(command);
        }
    }
}

}  // namespace catalogue
