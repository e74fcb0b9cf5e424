/*
 * Reads the text lines of dek and ndk records straight into slots of the event store. FieldPlan
 * flattens a layout's edit descriptors, with its repeated groups unrolled, into fields of absolute
 * start column, width, decimals and kind. Each BoundLine pairs those fields with store
 * destinations: it lists the destinations of slots 1 and 2 and keeps the first address and the
 * distance between the two, so reading into any slot needs only arithmetic. BoundRecords builds
 * all nine lines once, on the first call of read_record_line, and any layout that disagrees with
 * the store throws std::logic_error then.
 */
#include "catalogue/records.hpp"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "catalogue/store.hpp"

namespace catalogue {

using console::Format;
using console::RArg;

namespace {

// Appends the fields of items [first, last) of a layout, groups repeated.
void expand(const std::vector<Format::Item>& items, std::size_t first, std::size_t last, std::size_t& col,
            std::array<FieldPlan::Field, FieldPlan::max_fields>& out, std::size_t& n) {
    using Op = Format::Op;
    // col is the running column, shared across recursive calls, so fields after a group start
    // where the group's last repetition ended.
    for (std::size_t k = first; k < last; ++k) {
        const Format::Item& it = items[k];
        switch (it.op) {
        case Op::GroupBegin: {
            const auto end = static_cast<std::size_t>(it.match);
            // it.match is the index of the matching GroupEnd; the body is expanded repeat times,
            // e.g. 2(a8,1x) from column 0 gives a8 fields at columns 0 and 9 and leaves col at 18.
            for (int r = 0; r < it.repeat; ++r) expand(items, k + 1, end, col, out, n);
            // Jumping to the GroupEnd, followed by the loop's ++k, resumes just after the group.
            k = end;
            break;
        }
        case Op::GroupEnd: break;
        // nX and literals only move the column; they produce no field.
        case Op::X: col += static_cast<std::size_t>(it.w); break;
        case Op::Lit: col += it.lit.size(); break;
        case Op::I:
        case Op::F:
        case Op::E:
        case Op::A: {
            // A field beyond max_fields, or of no width, throws instead of overrunning the array.
            if (n >= FieldPlan::max_fields || it.w <= 0) throw std::invalid_argument("record layout too long");
            FieldPlan::Field& f = out[n++];
            f.col = static_cast<uint16_t>(col);
            f.w = static_cast<uint16_t>(it.w);
            // A missing decimal count is stored as 0.
            f.d = static_cast<int8_t>(it.d < 0 ? 0 : it.d);
            f.kind = it.op == Op::I   ? FieldPlan::Kind::integer
                     : it.op == Op::A ? FieldPlan::Kind::text
                                      : FieldPlan::Kind::real;
            col += static_cast<std::size_t>(it.w);
            break;
        }
        // Any other descriptor throws, since it gives no known column width.
        default: throw std::invalid_argument("record layout holds a descriptor that cannot be read");
        }
    }
}

}  // namespace

FieldPlan::FieldPlan(const Format& layout) {
    // Columns count from 0 at the first character of the line.
    std::size_t col = 0;
    expand(layout.items(), 0, layout.items().size(), col, fields_, n_);
}

// Every type other than dek is read as 5-line ndk.
int32_t record_lines(int32_t datatype) { return datatype == datatype_dek ? 4 : 5; }

namespace {

// The layouts of the record lines, as edit descriptors; plunges, azimuths,
// strikes, dips and rakes as reals with no implied decimals.
constexpr std::string_view dek_layouts[4] = {
    "(2(a8,1x),a10,1x,f6.2,1x,f7.2,1x,f5.1,2(f3.1),a24)",
    "(a3,2(1x,a3,i2,i3,1x,i3),1x,a3,f6.1,f4.1,1x,f6.2,1x,f4.2,1x,f7.2,1x,f4.2,1x,f5.1,1x,f4.1)",
    "(1x,a3,f4.1,1x,a2,i3,6(f6.2,f5.2))",
    "(3(f7.2,f3.0,f4.0),f7.2,2(f4.0,f3.0,1x,f4.0))",
};
// Same widths as the writer's layouts; the angle fields are f3.0, f4.0 or f5.0, so they read into
// reals with no implied decimals.
constexpr std::string_view ndk_layouts[5] = {
    "(a4,1x,a10,1x,a10,f7.2,f8.2,f6.1,2(f4.1),1x,a24)",
    "(a16,3(1x,a2,i3,i5,i4),1x,a4,i2,1x,a6,f5.1)",
    "(a9,f9.1,f4.1,f7.2,f5.2,f8.2,f5.2,f6.1,f5.1,1x,a4,1x,a16)",
    "(i2,6(f7.3,f6.3))",
    "(a3,3(f8.3,f3.0,f4.0),f8.3,2(f4.0,f3.0,f5.0))",
};

// The store fields that line `line_no` of a record fills in slot s, in the
// order of the line's fields.
std::size_t destinations(int32_t datatype, int32_t line_no, int32_t s, std::vector<RArg>& d) {
    gcmtblk& g = gcmt;
    // The vector is cleared first, so it can be reused; the returned count is its new size.
    d.clear();
    auto add = [&](RArg a) { d.push_back(a); };
    // The six moment-tensor components with their errors.
    auto moment_tensor = [&] {
        // Each component is followed by its error, matching the groups 6(f6.2,f5.2) and
        // 6(f7.3,f6.3).
        for (int j = 1; j <= 6; ++j) {
            add(RArg(g.tmomt(j, s)));
            add(RArg(g.tmomte(j, s)));
        }
    };
    // The three principal axes, the scalar moment and the two nodal planes.
    auto axes_and_planes = [&] {
        // Per axis: value, plunge, azimuth; then the scalar moment; then per plane: strike, dip,
        // rake, matching the repeated groups of the last line.
        for (int k = 1; k <= 3; ++k) {
            add(RArg(g.tmval(s, k)));
            add(RArg(g.tmvecpl(s, k)));
            add(RArg(g.tmvecaz(s, k)));
        }
        add(RArg(g.tmt0(s)));
        for (int k = 1; k <= 2; ++k) {
            add(RArg(g.azd0(s, k)));
            add(RArg(g.dipd0(s, k)));
            add(RArg(g.rakd0(s, k)));
        }
    };
    if (datatype == datatype_dek) {
        switch (line_no) {
        case 1:
            for (RArg a : {RArg(g.cmtlabel(s)), RArg(g.date1(s)), RArg(g.time(s)), RArg(g.rlat(s)), RArg(g.rlong(s)),
                           RArg(g.depth(s)), RArg(g.rmb(s)), RArg(g.rms(s)), RArg(g.region(s))})
                add(a);
            break;
        case 2:
            for (RArg a : {RArg(g.hyporef(s)), RArg(g.bwc(s)), RArg(g.ibstatn(s)), RArg(g.ibrec(s)), RArg(g.ibcutf(s)),
                           RArg(g.mwc(s)), RArg(g.imstatn(s)), RArg(g.imrec(s)), RArg(g.imcutf(s)), RArg(g.clab(s)),
                           RArg(g.cdt(s)), RArg(g.cdte(s)), RArg(g.clat(s)), RArg(g.clate(s)), RArg(g.clong(s)),
                           RArg(g.clonge(s)), RArg(g.cdepth(s)), RArg(g.cdepthe(s))})
                add(a);
            break;
        case 3:
            for (RArg a : {RArg(g.mtrttypc(s)), RArg(g.rmtrtdur(s)), RArg(g.cdeptyp(s)), RArg(g.iexmomt(s))}) add(a);
            moment_tensor();
            break;
        default:
            axes_and_planes();
            break;
        }
        return d.size();
    }
    switch (line_no) {
    case 1:
        for (RArg a : {RArg(g.hyporef(s)), RArg(g.date1(s)), RArg(g.time(s)), RArg(g.rlat(s)), RArg(g.rlong(s)),
                       RArg(g.depth(s)), RArg(g.rmb(s)), RArg(g.rms(s)), RArg(g.region(s))})
            add(a);
        break;
    case 2:
        for (RArg a : {RArg(g.cmtlabel(s)), RArg(g.bwc(s)), RArg(g.ibstatn(s)), RArg(g.ibrec(s)), RArg(g.ibcutf(s)),
                       RArg(g.swc(s)), RArg(g.isstatn(s)), RArg(g.isrec(s)), RArg(g.iscutf(s)), RArg(g.mwc(s)),
                       RArg(g.imstatn(s)), RArg(g.imrec(s)), RArg(g.imcutf(s)), RArg(g.invtypc(s)), RArg(g.invtypi(s)),
                       RArg(g.mtrttypc(s)), RArg(g.rmtrtdur(s))})
            add(a);
        break;
    case 3:
        for (RArg a : {RArg(g.clab(s)), RArg(g.cdt(s)), RArg(g.cdte(s)), RArg(g.clat(s)), RArg(g.clate(s)),
                       RArg(g.clong(s)), RArg(g.clonge(s)), RArg(g.cdepth(s)), RArg(g.cdepthe(s)), RArg(g.cdeptyp(s)),
                       RArg(g.cstamp(s))})
            add(a);
        break;
    case 4:
        add(RArg(g.iexmomt(s)));
        moment_tensor();
        break;
    default:
        add(RArg(g.cvers(s)));
        axes_and_planes();
        break;
    }
    return d.size();
}

// One record line bound to the store: each field's columns and the address
// of its destination in slot 1 with the step from one slot to the next, so
// that reading a line into slot s builds nothing.
class BoundLine {
public:
    // Lines are read through a blank-padded copy of this many columns.
    static constexpr std::size_t columns = record_columns;

    // Slots 1 and 2 are both listed so that each field's stride is the distance between its two
    // addresses; fields are taken to lie at that same step in every slot.
    BoundLine(int32_t datatype, int32_t line_no, std::string_view layout) : plan_(Format(layout)) {
        std::vector<RArg> first, second;
        const std::size_t n = destinations(datatype, line_no, 1, first);
        destinations(datatype, line_no, 2, second);
        // Each layout field must have exactly one store destination, in order.
        if (n != plan_.size()) throw std::logic_error("record layout and store fields disagree");
        for (std::size_t k = 0; k < n; ++k) {
            const FieldPlan::Field& f = plan_.field(k);
            // Every field must end within the padded copy's columns, so read never looks past its
            // buffer.
            if (f.col + f.w > columns) throw std::logic_error("record layout too wide");
            end_ = std::max<std::size_t>(end_, f.col + f.w);
            Target& t = targets_[k];
            t.kind = first[k].kind;
            char* a = address(first[k]);
            t.base = a;
            t.stride = address(second[k]) - a;
            t.length = first[k].kind == RArg::Kind::text ? first[k].s.size() : 0;
            // A text field may not be wider than its store text, since read copies w characters
            // and blank-fills the rest.
            if (t.kind == RArg::Kind::text && t.length < f.w) throw std::logic_error("text field wider than its store");
            // An integer field may not land in a float, because read would store an int32_t into
            // it.
            if (t.kind == RArg::Kind::real && f.kind == FieldPlan::Kind::integer)
                throw std::logic_error("integer field into a real");
        }
    }

    bool read(std::string_view line, int32_t slot) const {
        // A line shorter than the layout is read through a copy padded with
        // blanks, so that its missing columns read as blanks.
        char padded[columns];
        const char* buf = line.data();
        // Only lines shorter than the last field's end are copied; longer lines are read in place
        // and columns after end_ are ignored.
        if (line.size() < end_) {
            std::memcpy(padded, line.data(), line.size());
            std::memset(padded + line.size(), ' ', columns - line.size());
            buf = padded;
        }
        // Slot 1 is the base, so slot 3 writes at base + 2 * stride.
        const std::ptrdiff_t step = slot - 1;
        for (std::size_t k = 0; k < plan_.size(); ++k) {
            const FieldPlan::Field& f = plan_.field(k);
            const Target& t = targets_[k];
            const std::string_view fld(buf + f.col, f.w);
            char* dst = t.base + step * t.stride;
            switch (t.kind) {
            case RArg::Kind::integer:
                // On a failed parse the method stops; fields earlier on the line stay written in
                // the slot.
                if (!console::read_int_field(fld, *reinterpret_cast<int32_t*>(dst))) return false;
                break;
            case RArg::Kind::real:
                if (!console::read_real_field(fld, f.d, *reinterpret_cast<float*>(dst))) return false;
                break;
            case RArg::Kind::text:
                // w columns into a text of n >= w characters: left-justified, blank-padded.
                std::memcpy(dst, fld.data(), f.w);
                // Text fills the first w characters and blanks the rest of the store text, e.g. a8
                // into a text of 16 leaves 8 blanks.
                std::memset(dst + f.w, ' ', t.length - f.w);
                break;
            }
        }
        return true;
    }

private:
    struct Target {
        RArg::Kind kind = RArg::Kind::text;
        char* base = nullptr;
        std::ptrdiff_t stride = 0;
        std::size_t length = 0;
    };
    // Integer and real destinations are the stored pointers; a text's destination is its first
    // character.
    static char* address(const RArg& a) {
        switch (a.kind) {
        case RArg::Kind::integer: return reinterpret_cast<char*>(a.i);
        case RArg::Kind::real: return reinterpret_cast<char*>(a.r);
        default: {
            console::TextRef t = a.s;
            return t.data();
        }
        }
    }
    FieldPlan plan_;
    // Used to decide when a line needs padding.
    std::size_t end_ = 0;  // the column after the layout's last field
    std::array<Target, FieldPlan::max_fields> targets_{};
};

// The first argument of each line is the data type handed to destinations, the second the line
// number.
struct BoundRecords {
    BoundLine dek[4] = {{1, 1, dek_layouts[0]}, {1, 2, dek_layouts[1]}, {1, 3, dek_layouts[2]}, {1, 4, dek_layouts[3]}};
    BoundLine ndk[5] = {{2, 1, ndk_layouts[0]}, {2, 2, ndk_layouts[1]}, {2, 3, ndk_layouts[2]},
                        {2, 4, ndk_layouts[3]}, {2, 5, ndk_layouts[4]}};
};

const BoundRecords& bound_records() {
    // Built on the first call; a layout that disagrees with the store throws out of that first
    // read_record_line call.
    static const BoundRecords records;
    return records;
}

}  // namespace

bool read_record_line(int32_t datatype, int32_t line_no, std::string_view line, int32_t slot) {
    // Checked before any address is computed, since read writes wherever base + (slot - 1) *
    // stride points.
    if (slot < 1 || slot > maxevents) return false;  // never write outside the store
    const BoundRecords& r = bound_records();
    // An out-of-range line number gives false, as for an unreadable line.
    if (datatype == datatype_dek) return line_no >= 1 && line_no <= 4 && r.dek[line_no - 1].read(line, slot);
    return line_no >= 1 && line_no <= 5 && r.ndk[line_no - 1].read(line, slot);
}

}  // namespace catalogue
