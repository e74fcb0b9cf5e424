// Numbered input/output units.
//
// Unit 5 is the keyboard (standard input), unit 6 the console (standard
// output; the error output is the same stream so a transcript keeps its
// order). Files are opened on other units: 11 (catalogue input), 15 (command
// file), 21 and 22 (catalogue output and Si-Sh file), and the units that
// later modules use for their own files. All units are line oriented.
// Output to unit 6 is flushed before every read of the keyboard and of the
// command file (the questions show before their answers are read).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace console {

enum class ReadStatus { ok, eof, error };

enum class OpenStatus { old_file, new_file, replace, unknown, append };

// Opens a file on a unit. old_file: must exist (read); new_file: created
// exclusively, fails when it exists; replace/unknown: created or truncated;
// append: created or appended to. Returns false with the reason in plain
// words in `why` (console/open_reason.hpp).
bool open_unit(int32_t unit, const std::string& path, OpenStatus status, bool for_input, std::string& why);
// Closes a unit; false when flushing or closing failed (the unit is closed anyway).
bool close_unit(int32_t unit);
bool unit_is_open(int32_t unit);
// The absolute name of the file open on a unit, symbolic links not resolved
// (empty for the console units).
std::string unit_file_name(int32_t unit);

// Writes one line and its line feed.
void write_line(int32_t unit, std::string_view line);
// Writes text that holds whole lines, each ended by its line feed (a record
// of several lines built in one buffer).
void write_lines(int32_t unit, std::string_view text);
// Whether a write, flush or close on the unit has failed since it was opened.
bool unit_failed(int32_t unit);
// The errno value of the first write, flush or close on the unit that
// failed since it was opened (EBADF for a write to a unit on which nothing
// is open); 0 when none failed. It stays after the unit is closed, until it
// is opened again, so that the box that reports the failure gives its
// reason (console/open_reason.hpp).
int unit_write_error(int32_t unit);
// Flushes a unit; false when the data could not be written.
bool flush_unit(int32_t unit);
// Bytes handed to an output file unit since it was opened, line feeds
// included, whether or not they reached the file yet.
int64_t unit_bytes_handed(int32_t unit);
// Bytes of those that reached the file (what is still buffered does not
// count; nothing is flushed, so that after a failed write no later bytes
// follow the lost ones); -1 when that cannot be known (not a file unit, or
// a file that cannot tell its position, such as a pipe).
int64_t unit_bytes_on_file(int32_t unit);
// Flushes every open unit (before a stop at once).
void flush_all_units();

// The input-wait hook: a routine run just before a read of the keyboard or
// of a file unit (a command file, a data file on a named pipe) waits, once
// for each wait: when none of what the read needs has arrived yet, neither
// held from an earlier read nor ready on the descriptor (the screen driver
// shows its pending drawing there). A regular file never waits. Null for
// none.
void set_input_wait_hook(void (*hook)());
// Shows the question before an answer is read from a unit that is not the
// keyboard (a command file), as every read of the keyboard does itself:
// the input-wait hook runs when the read is going to wait, then the
// console is flushed, so that the question shows after what was drawn
// before it.
void show_question_before_read(int32_t unit);

// Lines are read up to what their reader can use. A reader names the most
// characters of a line it needs (`max_chars`); of a longer line only that
// many are stored, and the rest is passed over without being stored when
// the next line of the unit is read (a reader that stops after one line
// never reads it). So memory stays bounded whatever a file holds, a file
// without line feeds included.
//
// The characters that free-format readers keep of a line: answers, data
// records of numbers, the texts of a column file's head, counted from the
// first that is not a blank. 64 Ki characters hold 99 values of over 600
// characters each; a value that would lie past them, or run into their end,
// makes the read fail rather than be taken from a cut line (a text whose
// kept characters fill its item excepted: the item keeps the leftmost
// characters of a longer text).
constexpr std::size_t free_line_chars = 65536;

// How the blanks and tabs that start a line are read: `kept` as any other
// character; `passed_over` (free-format readers, for which they only
// separate values) not stored and not counted, so that `max_chars`
// characters are kept from the first that is not one.
enum class LeadingBlanks { kept, passed_over };

// Reads one line without its line feed; a trailing carriage return is
// dropped, and a UTF-8 byte-order mark at the start of a file's first line.
// At most `max_chars` characters are kept (see above). A line that goes on
// past a gigabyte is a read error, found where its rest is passed over, and
// the input (file or standard input) then counts as ended, so that an input
// that never ends its line (a device such as /dev/zero) cannot hold the
// program for ever and no part of that line is read as a line.
ReadStatus read_line(int32_t unit, std::string& line, std::size_t max_chars,
                     LeadingBlanks leading = LeadingBlanks::kept);
// As read_line; the view stays valid until the next read of the unit.
ReadStatus read_line_view(int32_t unit, std::string_view& line, std::size_t max_chars,
                          LeadingBlanks leading = LeadingBlanks::kept);
// Makes a file unit pass over the rest of a cut line as the line is read,
// as the keyboard does, instead of at the next read: each line read is then
// a whole line, and one that goes on past a gigabyte is the read error of
// that line itself (for a command file, whose lines are answers).
void pass_over_cut_lines_at_once(int32_t unit);
// Gives back what the standard input's unit read ahead and did not use,
// at the end of the run: a standard input that can seek (a file) then
// stands just after the last line read, as a program that reads it through
// the C library leaves it, so that a job or a command that shares it reads
// the rest. What a pipe or a terminal gave cannot be given back.
void give_back_unread_input();
// Whether the last line read on the unit was longer than what was kept of it.
bool line_was_cut(int32_t unit);
// Rewinds an input unit to its first line. A file that cannot seek (a named
// pipe) keeps its first megabyte to be read again; once more of it has been
// read, it cannot go back: false, and every later read of the unit fails
// until it is closed, so that no line from where it stands is taken for its
// first ones (rewind_failure_reason says why, in plain words).
bool rewind_unit(int32_t unit);

// Test hooks: a unit reading from a text or writing into a string.
void attach_input_text(int32_t unit, std::string text);
void attach_output_string(int32_t unit, std::string* sink);
// Restores units 5 and 6 to the process's standard input and output and
// closes every other unit.
void reset_units();

}  // namespace console
