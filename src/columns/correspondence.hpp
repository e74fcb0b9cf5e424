// The correspondence of the caller's variables, the columns of its data
// array and the columns of a column data file: variable k takes file column
// jfcola(k) of each record into array column jcola(k).
#pragma once

#include <cstdint>
#include <string_view>

#include "columns/views.hpp"

namespace columns {

// Set-up screen of the correspondence. Modes: 0/1 the caller's arrays, 2/3
// the stored settings, 4/5 the defaults; even modes list it and show the
// menu until 99. ilist is the modification level: 1 file columns, 2 also
// array columns, 3 also names, 4 also the number of variables; any other
// value lists only. ierr 1 when the title or the column names of the open
// file cannot be read. The result is stored in rrset.
void scol2var2(int32_t& ierr, const IntList& jcola, const IntList& jfcola, const TextList& namvara, int32_t& nvar,
               int32_t nvarmax, const TextList& namrcol, int32_t& ncolu, int32_t maxcol, std::string_view fname,
               int32_t unit, int32_t ilist, int32_t inter);

}  // namespace columns
