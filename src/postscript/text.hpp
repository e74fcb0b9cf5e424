// Texts on the plot file.
#pragma once

#include <string>
#include <string_view>

namespace postscript {

// The text as the inside of a PostScript string: each "(", ")" and "\" gets
// a backslash in front, so any text reads back as written.
std::string ps_string(std::string_view text);
// The same appended to a line.
void append_ps_string(std::string& out, std::string_view text);

}  // namespace postscript
