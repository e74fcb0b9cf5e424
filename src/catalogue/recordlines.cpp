/*
 * Turns one stored event back into its catalogue text, 4 lines in dek format or 5 in ndk format.
 * Each line has a layout Format, parsed once into a static table, and a list of store fields given
 * in the layout's field order; append formats them onto a string. write_record builds every line
 * of an event into one buffer, ending each with a newline, writes the buffer in a single call and
 * then checks the unit for failure.
 */
#include "catalogue/recordlines.hpp"

#include "catalogue/store.hpp"
#include "console/format.hpp"
#include "console/units.hpp"

namespace catalogue {

using console::FArg;
using console::Format;

namespace {

// The dek record: identifier, date and time, hypocentre and magnitudes,
// region; data sets and centroid; moment-rate function and tensor; principal
// axes, scalar moment and nodal planes.
const Format& dek_layout(int32_t line_no) {
    // Built on the first call and kept; line_no must lie between 1 and dek_record_lines, since it
    // is not checked before indexing.
    static const Format lines[dek_record_lines] = {
        Format("A8,1X,A8,1X,A10,1X,F6.2,1X,F7.2,1X,F5.1,F3.1,F3.1,A24"),
        Format("A3,2(1X,A3,I2,I3,1X,I3),1X,A3,F6.1,F4.1,1X,F6.2,1X,F4.2,1X,F7.2,1X,F4.2,1X,F5.1,1X,F4.1"),
        Format("1X,A3,F4.1,1X,A2,I3,6(F6.2,F5.2)"),
        Format("3(F7.2,I3,I4),F7.2,2(I4,I3,1X,I4)"),
    };
    return lines[line_no - 1];
}

// The ndk record: hypocentre; identifier, data sets, inversion and
// moment-rate function; centroid, depth type and stamp; exponent and tensor;
// version, principal axes, scalar moment and nodal planes.
const Format& ndk_layout(int32_t line_no) {
    // The ndk table, parsed on first use like the dek one; line_no must lie between 1 and
    // ndk_record_lines.
    static const Format lines[ndk_record_lines] = {
        Format("A4,1X,A10,1X,A10,F7.2,F8.2,F6.1,F4.1,F4.1,1X,A24"),
        Format("A16,3(1X,A2,I3,I5,I4),1X,A4,I2,1X,A6,F5.1"),
        Format("A9,F9.1,F4.1,F7.2,F5.2,F8.2,F5.2,F6.1,F5.1,1X,A4,1X,A16"),
        Format("I2,6(F7.3,F6.3)"),
        Format("A3,3(F8.3,I3,I4),F8.3,2(I4,I3,I5)"),
    };
    return lines[line_no - 1];
}

// N is taken from the array type, so the span always covers exactly the arguments listed.
template <std::size_t N>
void append(std::string& out, const Format& layout, const FArg (&args)[N]) {
    layout.append(out, std::span<const FArg>(args, N));
}

}  // namespace

void dek_record_line(int32_t line_no, int32_t i, std::string& out) {
    const gcmtblk& g = gcmt;
    const Format& f = dek_layout(line_no);
    switch (line_no) {
    case 1: {
        const FArg a[] = {g.cmtlabel(i), g.date1(i), g.time(i), g.rlat(i),  g.rlong(i),
                          g.depth(i),    g.rmb(i),   g.rms(i),  g.region(i)};
        append(out, f, a);
        break;
    }
    case 2: {
        const FArg a[] = {g.hyporef(i), g.bwc(i),    g.ibstatn(i), g.ibrec(i),  g.ibcutf(i), g.mwc(i),
                          g.imstatn(i), g.imrec(i),  g.imcutf(i),  g.clab(i),   g.cdt(i),    g.cdte(i),
                          g.clat(i),    g.clate(i),  g.clong(i),   g.clonge(i), g.cdepth(i), g.cdepthe(i)};
        append(out, f, a);
        break;
    }
    case 3: {
        // The six tensor components alternate with their errors, matching the repeated group
        // 6(F6.2,F5.2).
        const FArg a[] = {g.mtrttypc(i),  g.rmtrtdur(i),  g.cdeptyp(i),   g.iexmomt(i),   g.tmomt(1, i),
                          g.tmomte(1, i), g.tmomt(2, i),  g.tmomte(2, i), g.tmomt(3, i),  g.tmomte(3, i),
                          g.tmomt(4, i),  g.tmomte(4, i), g.tmomt(5, i),  g.tmomte(5, i), g.tmomt(6, i),
                          g.tmomte(6, i)};
        append(out, f, a);
        break;
    }
    default: {
        const FArg a[] = {g.tmval(i, 1),   g.tmvecpl(i, 1), g.tmvecaz(i, 1), g.tmval(i, 2),  g.tmvecpl(i, 2),
                          g.tmvecaz(i, 2), g.tmval(i, 3),   g.tmvecpl(i, 3), g.tmvecaz(i, 3), g.tmt0(i),
                          g.azd0(i, 1),    g.dipd0(i, 1),   g.rakd0(i, 1),   g.azd0(i, 2),   g.dipd0(i, 2),
                          g.rakd0(i, 2)};
        append(out, f, a);
        break;
    }
    }
}

void ndk_record_line(int32_t line_no, int32_t i, std::string& out) {
    const gcmtblk& g = gcmt;
    const Format& f = ndk_layout(line_no);
    switch (line_no) {
    case 1: {
        const FArg a[] = {g.hyporef(i), g.date1(i), g.time(i), g.rlat(i),  g.rlong(i),
                          g.depth(i),   g.rmb(i),   g.rms(i),  g.region(i)};
        append(out, f, a);
        break;
    }
    case 2: {
        const FArg a[] = {g.cmtlabel(i), g.bwc(i),     g.ibstatn(i), g.ibrec(i),    g.ibcutf(i),   g.swc(i),
                          g.isstatn(i),  g.isrec(i),   g.iscutf(i),  g.mwc(i),      g.imstatn(i),  g.imrec(i),
                          g.imcutf(i),   g.invtypc(i), g.invtypi(i), g.mtrttypc(i), g.rmtrtdur(i)};
        append(out, f, a);
        break;
    }
    case 3: {
        const FArg a[] = {g.clab(i),   g.cdt(i),    g.cdte(i),    g.clat(i),    g.clate(i), g.clong(i),
                          g.clonge(i), g.cdepth(i), g.cdepthe(i), g.cdeptyp(i), g.cstamp(i)};
        append(out, f, a);
        break;
    }
    case 4: {
        const FArg a[] = {g.iexmomt(i),   g.tmomt(1, i),  g.tmomte(1, i), g.tmomt(2, i),  g.tmomte(2, i),
                          g.tmomt(3, i),  g.tmomte(3, i), g.tmomt(4, i),  g.tmomte(4, i), g.tmomt(5, i),
                          g.tmomte(5, i), g.tmomt(6, i),  g.tmomte(6, i)};
        append(out, f, a);
        break;
    }
    default: {
        const FArg a[] = {g.cvers(i),      g.tmval(i, 1),   g.tmvecpl(i, 1), g.tmvecaz(i, 1), g.tmval(i, 2),
                          g.tmvecpl(i, 2), g.tmvecaz(i, 2), g.tmval(i, 3),   g.tmvecpl(i, 3), g.tmvecaz(i, 3),
                          g.tmt0(i),       g.azd0(i, 1),    g.dipd0(i, 1),   g.rakd0(i, 1),   g.azd0(i, 2),
                          g.dipd0(i, 2),   g.rakd0(i, 2)};
        append(out, f, a);
        break;
    }
    }
}

namespace {

// The caller's buffer is reused from one event to the next, so it is cleared before the first line
// is appended.
bool write_record(int32_t unit, int32_t i, std::string& line, int32_t nlines,
                  void (*build)(int32_t, int32_t, std::string&)) {
    // The lines of one event are built in one buffer and written at once.
    line.clear();
    for (int32_t l = 1; l <= nlines; ++l) {
        build(l, i, line);
        line += '\n';
    }
    console::write_lines(unit, line);
    // Success is judged from the unit's state after the single write, not line by line.
    return !console::unit_failed(unit);
}

}  // namespace

bool write_dek_record(int32_t unit, int32_t i, std::string& line) {
    return write_record(unit, i, line, dek_record_lines, dek_record_line);
}

bool write_ndk_record(int32_t unit, int32_t i, std::string& line) {
    return write_record(unit, i, line, ndk_record_lines, ndk_record_line);
}

}  // namespace catalogue
