// Why a file could not be opened, in plain words: the one wording that every
// box and line reporting a refused file uses.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace console {

// The reason for a failed open. `error`: the errno value of the failed open
// (ECANCELED when no file was chosen at all); `path`: the name that was
// opened (empty: no name was given, whatever the error); `creating`: a
// missing file would have been created (a file to write), so that a missing
// name means a missing folder.
// The errors that a write, flush or close can meet have the same words
// whatever the name (write_reason_line).
std::string open_failure_reason(int error, std::string_view path, bool creating);

// Why a file could not be read again from its start (console::rewind_unit).
std::string_view rewind_failure_reason();

// The box line that gives the reason: "Reason =", a blank and the reason, on
// the standard output unit.
void reason_line(std::string_view reason);

// The reason line of a box that reports a failed write, flush or close of
// the file on `unit` (open or closed since): the error the unit kept, in
// the words of open_failure_reason. Nothing when the unit kept none.
void write_reason_line(int32_t unit);

}  // namespace console
