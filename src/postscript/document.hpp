// The lines of the plot file outside the drawing primitives: the prolog,
// the page change and the trailer of each PostScript type.
#pragma once

#include <string_view>

#include "postscript/settings.hpp"

namespace postscript {

// Writes the prolog of ps.pstype for the settings; `title` is the plot
// file's name as the opening returned it (type 3 writes it in its title).
void write_prolog(std::string_view title, const Settings& s);

// Writes the trailer of ps.pstype and closes the plot file. False (after an
// error box) when a line could not be written or the file not closed.
bool psend();

}  // namespace postscript
