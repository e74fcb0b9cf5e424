/*
 * Builds the two tab-separated catalogue tables from the event store. Each row function gathers
 * one event's fields from gcmt into an FArg array in column order and formats it with a fixed
 * layout through append_table. The head writer emits the title line and the names line. The write
 * functions clear the caller's buffer, build one line, hand it to the unit and report whether the
 * unit failed, so one string can serve every line. The static_asserts tie the name lists and the
 * argument arrays to the column counts.
 */
#include "catalogue/tables.hpp"

#include <iterator>

#include "catalogue/store.hpp"
#include "console/format.hpp"
#include "console/units.hpp"

namespace catalogue {

using console::FArg;
using console::Format;

namespace {

// Names follow the argument order of dek_table_row. Names such as "#stat", "#rec" and "cutoff"
// repeat for each wave group, so a name alone does not identify a column.
constexpr std::string_view dek_names[] = {
    "event_id", "date",    "time",   "latitude", "longitude", "depth",   "mb",     "Ms",     "region",
    "esrc",     "body",    "#stat",  "#rec",     "cutoff",    "mantl",   "#stat",  "#rec",   "cutoff",
    "dtc",      "cdt",     "Dcdt",   "clat",     "Dclat",     "clong",   "Dclong", "cdepth", "Dcdepth",
    "durc",     "hdur",    "ex",     "exp",      "Mrr",       "DMrr",    "Mss",    "DMss",   "Mee",
    "DMee",     "Mrs",     "DMrs",   "Mre",      "DMre",      "Mse",     "DMse",   "m1",     "v1plge",
    "v1azi",    "m2",      "v2plge", "v2azi",    "m3",        "v3plge",  "v3azi",  "M0",     "strike1",
    "dip1",     "rake1",   "strike2", "dip2",    "rake2",     "Fclvd",   "Erel",   "Nfree"};

constexpr std::string_view ndk_names[] = {
    "hyporef", "date",    "time",     "latitude", "longitude", "depth",   "mb",      "Ms",     "region",
    "cmt_id",  "body",    "#stat",    "#rec",     "cutoff",    "surf",    "#stat",   "#rec",   "cutoff",
    "mantl",   "#stat",   "#rec",     "cutoff",   "inv",       "inv_type", "mt_type", "mt_dur", "centroid",
    "cdt",     "Dcdt",    "clat",     "Dclat",    "clong",     "Dclong",  "cdepth",  "Dcdepth", "deptype",
    "stamp",   "exp",     "Mrr",      "DMrr",     "Mss",       "DMss",    "Mee",     "DMee",   "Mrs",
    "DMrs",    "Mre",     "DMre",     "Mse",      "DMse",      "vers",    "m1",      "v1plge", "v1azi",
    "m2",      "v2plge",  "v2azi",    "m3",       "v3plge",    "v3azi",   "M0",      "strike1", "dip1",
    "rake1",   "strike2", "dip2",     "rake2",    "Fclvd",     "Erel",    "Nfree"};
// These asserts catch a name list that falls out of step with the column count. They do not check
// the layout's field count, which dek_table_row_fields and ndk_table_row_fields expose for that
// purpose.
static_assert(std::size(dek_names) == dek_table_columns);
static_assert(std::size(ndk_names) == ndk_table_columns);

// The row layouts: the dek and ndk record fields in record order, the
// angles as rounded reals, then Fclvd, Erel and Nfree. The leading 1X is the
// blank that begins every line; A fields are quoted by the table writer.
const Format& dek_row_layout() {
    // As a function-local static, the layout is parsed once, on first use, and shared by every
    // later row. Its repeat groups expand to 9+1+8+9+4+12+9+1+6+3 = 62 value fields, matching
    // dek_table_columns.
    static const Format f(
        "1X,A8,A8,A10,F6.2,F7.2,F5.1,F3.1,F3.1,A24,"
        "A3,2(A3,I2,I3,I3),A3,F6.1,F4.1,F6.2,F4.2,F7.2,F4.2,F5.1,F4.1,"
        "A3,F4.1,A2,I3,6(F6.2,F5.2),"
        "3(F7.2,F4.0,F5.0),F7.2,2(F5.0,F5.0,F5.0),"
        "2F5.2,I1");
    return f;
}

const Format& ndk_row_layout() {
    // This layout expands to 9+1+12+4+11+1+12+1+9+1+6+3 = 70 value fields, matching
    // ndk_table_columns.
    static const Format f(
        "1X,A4,A10,A10,F7.2,F8.2,F6.1,F4.1,F4.1,A24,"
        "A16,3(A2,I3,I5,I4),A4,I2,A6,F5.1,"
        "A9,F9.1,F4.1,F7.2,F5.2,F8.2,F5.2,F6.1,F5.1,A4,A16,"
        "I2,6(F7.3,F6.3),"
        "A3,3(F8.3,F3.0,F4.0),F8.3,2(F4.0,F3.0,F5.0),"
        "2F5.2,I1");
    return f;
}

// Success means the unit reports no failure after the line is handed over.
bool write_checked(int32_t unit, const std::string& line) {
    console::write_line(unit, line);
    return !console::unit_failed(unit);
}

bool write_head(int32_t unit, std::string_view file_name, std::span<const std::string_view> names,
                std::string& line) {
    // The buffer is cleared before each line because the line builders append to it. The names
    // line is not attempted after a failed title line.
    line.clear();
    table_title_line(file_name, line);
    if (!write_checked(unit, line)) return false;
    line.clear();
    table_names_line(names, line);
    return write_checked(unit, line);
}

}  // namespace

std::span<const std::string_view> dek_table_names() { return dek_names; }
std::span<const std::string_view> ndk_table_names() { return ndk_names; }

void table_title_line(std::string_view file_name, std::string& out) {
    // The result is a blank, a quote, the name written in 40 columns and a closing quote, 43
    // characters in all.
    out += " '";
    console::put_a(out, file_name, 40);
    out += '\'';
}

void table_names_line(std::span<const std::string_view> names, std::string& out) {
    out += ' ';
    bool first = true;
    for (std::string_view name : names) {
        // The separator goes before every name but the first, so n names give n-1 tabs. An empty
        // list leaves only the leading blank.
        if (!first) out += table_separator;
        first = false;
        out += '\'';
        out += name;
        out += '\'';
    }
}

void dek_table_row(int32_t i, std::string& out) {
    const gcmtblk& g = gcmt;
    // The order must match dek_row_layout field by field. The tensor is indexed (component,
    // event), while the axes and planes are indexed (event, axis or plane), following the store's
    // layout. The assert checks only the count, not the order or the types.
    const FArg a[] = {
        g.cmtlabel(i),  g.date1(i),      g.time(i),       g.rlat(i),       g.rlong(i),      g.depth(i),
        g.rmb(i),       g.rms(i),        g.region(i),     g.hyporef(i),    g.bwc(i),        g.ibstatn(i),
        g.ibrec(i),     g.ibcutf(i),     g.mwc(i),        g.imstatn(i),    g.imrec(i),      g.imcutf(i),
        g.clab(i),      g.cdt(i),        g.cdte(i),       g.clat(i),       g.clate(i),      g.clong(i),
        g.clonge(i),    g.cdepth(i),     g.cdepthe(i),    g.mtrttypc(i),   g.rmtrtdur(i),   g.cdeptyp(i),
        g.iexmomt(i),   g.tmomt(1, i),   g.tmomte(1, i),  g.tmomt(2, i),   g.tmomte(2, i),  g.tmomt(3, i),
        g.tmomte(3, i), g.tmomt(4, i),   g.tmomte(4, i),  g.tmomt(5, i),   g.tmomte(5, i),  g.tmomt(6, i),
        g.tmomte(6, i), g.tmval(i, 1),   g.tmvecpl(i, 1), g.tmvecaz(i, 1), g.tmval(i, 2),   g.tmvecpl(i, 2),
        g.tmvecaz(i, 2), g.tmval(i, 3),  g.tmvecpl(i, 3), g.tmvecaz(i, 3), g.tmt0(i),       g.azd0(i, 1),
        g.dipd0(i, 1),  g.rakd0(i, 1),   g.azd0(i, 2),    g.dipd0(i, 2),   g.rakd0(i, 2),   g.fclvd(i),
        g.erelm(i),     g.nmfree(i)};
    static_assert(sizeof a / sizeof a[0] == dek_table_columns);
    dek_row_layout().append_table(out, a, table_separator);
}

void ndk_table_row(int32_t i, std::string& out) {
    const gcmtblk& g = gcmt;
    // The same rules apply against ndk_row_layout. The ndk-only fields (surface waves, inversion
    // type, stamp, version) sit where the ndk record has them.
    const FArg a[] = {
        g.hyporef(i),   g.date1(i),      g.time(i),       g.rlat(i),       g.rlong(i),      g.depth(i),
        g.rmb(i),       g.rms(i),        g.region(i),     g.cmtlabel(i),   g.bwc(i),        g.ibstatn(i),
        g.ibrec(i),     g.ibcutf(i),     g.swc(i),        g.isstatn(i),    g.isrec(i),      g.iscutf(i),
        g.mwc(i),       g.imstatn(i),    g.imrec(i),      g.imcutf(i),     g.invtypc(i),    g.invtypi(i),
        g.mtrttypc(i),  g.rmtrtdur(i),   g.clab(i),       g.cdt(i),        g.cdte(i),       g.clat(i),
        g.clate(i),     g.clong(i),      g.clonge(i),     g.cdepth(i),     g.cdepthe(i),    g.cdeptyp(i),
        g.cstamp(i),    g.iexmomt(i),    g.tmomt(1, i),   g.tmomte(1, i),  g.tmomt(2, i),   g.tmomte(2, i),
        g.tmomt(3, i),  g.tmomte(3, i),  g.tmomt(4, i),   g.tmomte(4, i),  g.tmomt(5, i),   g.tmomte(5, i),
        g.tmomt(6, i),  g.tmomte(6, i),  g.cvers(i),      g.tmval(i, 1),   g.tmvecpl(i, 1), g.tmvecaz(i, 1),
        g.tmval(i, 2),  g.tmvecpl(i, 2), g.tmvecaz(i, 2), g.tmval(i, 3),   g.tmvecpl(i, 3), g.tmvecaz(i, 3),
        g.tmt0(i),      g.azd0(i, 1),    g.dipd0(i, 1),   g.rakd0(i, 1),   g.azd0(i, 2),    g.dipd0(i, 2),
        g.rakd0(i, 2),  g.fclvd(i),      g.erelm(i),      g.nmfree(i)};
    static_assert(sizeof a / sizeof a[0] == ndk_table_columns);
    ndk_row_layout().append_table(out, a, table_separator);
}

int dek_table_row_fields() { return dek_row_layout().count_fields(); }
int ndk_table_row_fields() { return ndk_row_layout().count_fields(); }

bool write_dek_table_head(int32_t unit, std::string_view file_name, std::string& line) {
    return write_head(unit, file_name, dek_table_names(), line);
}

bool write_ndk_table_head(int32_t unit, std::string_view file_name, std::string& line) {
    return write_head(unit, file_name, ndk_table_names(), line);
}

bool write_dek_table_row(int32_t unit, int32_t i, std::string& line) {
    // Without this clear, each row would be appended after the previous line left in the reused
    // buffer.
    line.clear();
    dek_table_row(i, line);
    return write_checked(unit, line);
}

bool write_ndk_table_row(int32_t unit, int32_t i, std::string& line) {
    line.clear();
    ndk_table_row(i, line);
    return write_checked(unit, line);
}

}  // namespace catalogue
