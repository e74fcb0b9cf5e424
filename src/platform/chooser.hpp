// The file chooser: the user names the file to open on the keyboard.
//
// It stands in for a platform file dialog. The caller has already shown the
// question ("Choose ... file name"); the chooser reads one line on the
// keyboard and opens the file it names on the caller's unit. A name that the
// caller proposes for a file to be written is shown as the default and an
// empty answer takes it, as a save dialog offers a name; without one an
// empty answer cancels. A file to be written that exists already is
// replaced only when the user says so, as a save dialog asks; a no cancels.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

enum class FileStatus {
    old_file,  // an existing file, opened for reading
    new_file,  // a file that must not exist, created for writing
    unknown    // a file to write, created or overwritten
};

// Opens the chosen file on the unit. True with the file's full name; false
// when the user cancelled or the file could not be opened (one line says
// why), with the reason in `why`: in plain words, after the chosen name and
// ": " when a name was chosen. `proposed`: the name offered for a file to be
// written (ignored for a file to read; blank for none). Throws
// console::EndOfInput when the keyboard has ended.
bool choose_file(int32_t unit, FileStatus status, std::string_view proposed, std::string& full_name,
                 std::string& why);

}  // namespace platform
