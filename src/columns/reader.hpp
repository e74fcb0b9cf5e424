// Reading a column data file into a caller's real array.
//
// readreal6 opens the file, lets the user set up its head (header lines,
// title line, column-name line) and the correspondence of variables, array
// columns and file columns, then reads the data records: record l goes into
// row l, variable k into column jcol(k). A stage that fails offers to try
// again on the same file, to take another file or to give up.
#pragma once

#include <cstdint>
#include <string_view>

#include "columns/correspondence.hpp"
#include "columns/header.hpp"
#include "columns/settings.hpp"
#include "columns/views.hpp"
#include "console/text.hpp"

namespace columns {

// ierr: 0 the data were read (or modes 4 and 5, which only set the
// defaults); 1 the user left without reading. title receives the file's
// title; fname is the name offered and receives the base name of the file
// opened; prompt explains the file when it is asked for; unit is the unit
// it is opened on. ndisp, iskip, ititle, iheader: the head settings.
// Variable k (of nvar, at most nvarmax) is named namvara(k) and goes from
// file column jfcola(k) to array column jcola(k) of rdat (maxlines rows,
// maxcol columns); namrcol receives the array column names, nlines the
// records stored, ncolu the highest array column filled. ilist is the
// modification level of the correspondence screen. Even modes ask for the
// file and show the screens; odd modes open fname and work silently. The
// file is closed on return.
void readreal6(int32_t& ierr, console::TextRef title, console::TextRef fname, std::string_view prompt, int32_t unit,
               int32_t& ndisp, int32_t& iskip, int32_t& ititle, int32_t& iheader, const IntList& jcola,
               const IntList& jfcola, const TextList& namvara, int32_t& nvar, int32_t nvarmax,
               const RealColumns& rdat, const TextList& namrcol, int32_t& nlines, int32_t& ncolu, int32_t maxlines,
               int32_t maxcol, int32_t ilist, int32_t inter);

// Reads the data records of the file open on unit (at its first line) by
// the stored settings. ierr 0 read, 2 read after an array column was reset,
// 1 a header or data line was not readable (the file is then rewound and
// left open; otherwise it is closed).
void getfreal(int32_t& ierr, int32_t& nlines, int32_t& ncolu, const RealColumns& rdat, int32_t maxlines,
              int32_t maxcol, std::string_view fname, int32_t unit, int32_t inter);

}  // namespace columns
