// The head of a column data file: its set-up screen with the tagged display
// of its first lines, and the readers of its title and column names. Every
// routine that reads the file starts at its first line and rewinds it when
// done; none opens or closes it.
#pragma once

#include <cstdint>
#include <string_view>

#include "columns/views.hpp"
#include "console/text.hpp"

namespace columns {

// Set-up of the four header settings (lines shown, header lines, title line,
// column-name line). Modes: 0/1 the caller's values, 2/3 the stored ones,
// 4/5 the defaults; even modes show the file head and the menu until 99.
// ierr 1 when the last display of the file failed.
void sfheader1(int32_t& ierr, int32_t& ndisp, int32_t& iskip, int32_t& ititle, int32_t& iheader,
               std::string_view fname, int32_t unit, int32_t inter);

// Shows the first ndisp lines of the file, each tagged with what the
// settings make of it; ierr 1 when a line cannot be read or the file ends.
void showfhead1(int32_t& ierr, std::string_view fname, int32_t unit, int32_t ndisp, int32_t iskip, int32_t ititle,
                int32_t iheader);

// Reads the quoted title from line `line` ("Untitled" when not read).
// ierr 1: the title line cannot be read; 2: a line before it cannot.
// listing 0 shows what was read, 1 shows nothing when it was read.
void getftitle1(int32_t& ierr, console::TextRef title, std::string_view fname, int32_t unit, int32_t line,
                int32_t listing);

// Reads `count` quoted column names from line `line` into names(1..count),
// after setting them to "File.col." and the number. ierr as getftitle1.
void getfnamcol(int32_t& ierr, const TextList& names, int32_t capacity, int32_t count, std::string_view fname,
                int32_t unit, int32_t line, int32_t listing);

}  // namespace columns
