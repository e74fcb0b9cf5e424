#include "platform/chooser.hpp"

#include <sys/stat.h>

#include <cerrno>
#include <string>
#include <string_view>

#include "console/input.hpp"
#include "console/iocom.hpp"
#include "console/open_reason.hpp"
#include "console/prompts.hpp"
#include "console/stop.hpp"
#include "console/text.hpp"
#include "console/units.hpp"

namespace platform {

namespace {

constexpr int32_t kKeyboard = 5;
constexpr int32_t kConsole = 6;

// Failed keyboard reads since the last good one.
int g_failed_reads = 0;

std::string_view strip_blanks(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

bool exists_not_directory(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

}  // namespace

bool choose_file(int32_t unit, FileStatus status, std::string_view proposed, std::string& full_name,
                 std::string& why) {
    if (console::keyboard_ended()) {
        console::note_keyboard_end();
        throw console::EndOfInput{};
    }
    const bool for_input = status == FileStatus::old_file;
    // Only a file to be written is offered a name.
    const std::string offered(for_input ? std::string_view{} : strip_blanks(proposed));
    if (!offered.empty() && console::io.lwito(2)) {
        console::put(console::io.stdout_unit, "1X,A27", "or return for default value");
        console::put(console::io.stdout_unit, "1X,A9,1X,A", "Default =", offered);
    }
    console::flush_unit(kConsole);
    // Blanks before the name are passed over, not counted against what is
    // kept of the line.
    std::string line;
    const console::ReadStatus status_read =
        console::read_line(kKeyboard, line, console::free_line_chars, console::LeadingBlanks::passed_over);
    if (status_read == console::ReadStatus::eof) {
        // The keyboard has ended at the file-name question: one line says
        // so and the run ends, with no retry box before it.
        g_failed_reads = 0;
        console::note_keyboard_end();
        throw console::EndOfInput{};
    }
    if (status_read != console::ReadStatus::ok) {
        // A failed read closes the dialog like a cancel; a second one in a
        // row ends the run, never re-asking.
        if (++g_failed_reads >= 2) {
            g_failed_reads = 0;
            console::note_keyboard_end();
            throw console::EndOfInput{};
        }
        why = console::open_failure_reason(ECANCELED, {}, !for_input);
        return false;
    }
    g_failed_reads = 0;
    if (console::line_was_cut(kKeyboard)) {
        // Never cut into another name.
        console::say("Cannot open a file whose name is longer than " + std::to_string(console::free_line_chars) +
                     " characters");
        why = console::open_failure_reason(ENAMETOOLONG, line, !for_input);
        return false;
    }

    std::string path(strip_blanks(line));
    if (path.empty()) path = offered;
    if (path.empty()) {  // cancelled
        why = console::open_failure_reason(ECANCELED, path, !for_input);
        return false;
    }

    console::OpenStatus open_status = console::OpenStatus::old_file;
    if (!for_input) {
        if (exists_not_directory(path)) {
            // A file to write that exists already is replaced only on a yes.
            bool replace = false;
            int32_t ierr = 0;
            console::inlogicdef(replace, "Replace the existing file " + path, false, ierr);
            if (!replace) {
                why = console::joined({path, ": ", console::open_failure_reason(EEXIST, path, true)});
                return false;
            }
            open_status = console::OpenStatus::replace;
        } else {
            // Created exclusively: a file that appeared meanwhile is not
            // overwritten without asking.
            open_status = console::OpenStatus::new_file;
        }
    }

    std::string reason;
    if (!console::open_unit(unit, path, open_status, for_input, reason)) {
        // The reason names the chosen file: the caller's box names the file
        // it asked for, which may be another.
        why = console::joined({path, ": ", reason});
        console::say("Cannot open " + why);
        return false;
    }
    full_name = console::unit_file_name(unit);
    if (full_name.empty()) full_name = path;
    return true;
}

}  // namespace platform
