// Why a file could not be opened, in plain words: the one wording that every
// box and line reporting a refused file uses.
#pragma once

#include <string>
#include <string_view>

namespace console {

// The reason for a failed open. `error`: the errno value of the failed open
// (ECANCELED when no file was chosen at all); `path`: the name that was
// opened (empty: no name was given, whatever the error); `creating`: a
// missing file would have been created (a file to write), so that a missing
// name means a missing folder.
std::string open_failure_reason(int error, std::string_view path, bool creating);

// Why a file could not be read again from its start (console::rewind_unit).
std::string_view rewind_failure_reason();

// The box line that gives the reason: "Reason =", a blank and the reason, on
// the standard output unit.
void reason_line(std::string_view reason);

}  // namespace console
