// The stored settings of the column data file reader, and the line layouts
// its routines share.
//
// A column data file is a numeric text table: `iskip` header lines (among
// them an optional quoted title line `ititle` and an optional line of quoted
// column names `iheader`, 0 for none), then one data record per line, read
// in free format. Variable k takes file column jfcol(k) of each record into
// array column jcol(k) of the caller's array.
#pragma once

#include <cstdint>
#include <string_view>

#include "console/array1.hpp"
#include "console/boxes.hpp"
#include "console/text.hpp"

namespace columns {

// Variables, and file columns of a record, that the reader can handle.
constexpr int32_t maxvar = 99;
constexpr int32_t maxfcol = 99;

struct readrealsetup {
    int32_t ndisp = 0;    // first lines of the file shown by the header display
    int32_t iskip = 0;    // header lines without data
    int32_t ititle = 0;   // title line, 0 none
    int32_t iheader = 0;  // column-name line, 0 none
    console::Array1<int32_t, maxvar> jcol{};   // array column of variable k
    console::Array1<int32_t, maxvar> jfcol{};  // file column of variable k
    int32_t nvar = 0;                          // number of variables
    int32_t nfcol = 0;                         // values read from each record
    console::Array1<float, maxfcol> rr{};      // the record being read, by file column
    console::Array1<console::Text<11>, maxvar> namvar{};   // variable names
    console::Array1<console::Text<11>, maxfcol> namfcol{}; // file column names
};

// The one record of the run.
extern readrealsetup rrset;

constexpr console::RoutineId sfheader1_id{"sfheader1  ", " 2.2", "2012-05-03"};
constexpr console::RoutineId showfhead1_id{"showfhead1 ", " 3.2", "2012-05-03"};
constexpr console::RoutineId getftitle1_id{"getftitle1 ", " 1.4", "2012-05-03"};
constexpr console::RoutineId getfnamcol_id{"getfnamcol ", " 1.3", "2015-11-17"};
constexpr console::RoutineId scol2var_id{"scol2var   ", " 3.4", "2015-11-17"};
constexpr console::RoutineId readreal6_id{"readreal6  ", " 3.3", "2012-05-03"};
constexpr console::RoutineId getfreal_id{"getfreal   ", " 5.3", "2012-05-03"};

// Line layouts of the reader, all on the standard output unit.
// " text"
void text_line(std::string_view text);
// " label nnn" (I3), " label nnn word"
void number_line(std::string_view label, int32_t value, std::string_view word = {});
// " label nnnnn word" (I5)
void number_line5(std::string_view label, int32_t value, std::string_view word);
// " a b": each item after a blank; texts of names shown trimmed by the caller
void items_line(std::string_view a, std::string_view b);
void items_line(std::string_view a, std::string_view b, std::string_view c);

// The line that says a rewind of the file was done: lead, name, "IS REWOUND"
// (`upper`) or "rewound". A file that could not go back to its start (a
// pipe read past what is kept of it, console::rewind_unit) gets instead the
// line that says it cannot be read again from its start, and the reason.
void rewind_said(bool rewound, std::string_view lead, std::string_view fname, bool upper);

// Passes over lines 1 .. last of the file open on unit; false at the first
// line that cannot be read or is missing (its number in `failed`).
bool skip_lines(int32_t unit, int32_t last, int32_t& failed);

// A default name: the prefix and the number, written with room for two
// digits (a larger number is reported and written as 99).
void default_name(console::TextRef name, std::string_view prefix, int32_t number);

}  // namespace columns
