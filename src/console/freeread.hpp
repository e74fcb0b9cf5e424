// The reading layer for free format (list-directed input).
//
// Values are separated by blanks, tabs, a comma or the end of a line; while
// values are still wanted, empty lines are skipped; once the last wanted
// value is read, the rest of its line is ignored; a slash ends the reading
// and leaves the items not yet read as they were; a null value (nothing
// between two commas, or a comma first) leaves its item as it was; r*v stands
// for r copies of v (r* for r null values); a text may stand between single
// or double quotes. Integers take an optional sign and digits (32 bits);
// reals an integer, fixed-point or exponent form. nan, inf, hexadecimal
// forms and trailing garbage such as 12x are refused.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "console/format.hpp"
#include "console/text.hpp"
#include "console/units.hpp"

namespace console {

// A destination of a free-format read: the same as of a fixed-column read.
using FreeTarget = RArg;

// ok: every item read (or a slash ended the reading); eof: the lines ended
// before every item had a value; error: a value did not convert (the items
// before it keep their new values).
enum class FreeStatus { ok, eof, error };

// Supplies the next line as a view that stays valid until the next call,
// and whether the line was cut (longer than what was kept of it); returns
// eof or error when there is none.
using LineSource = std::function<ReadStatus(std::string_view& line, bool& cut)>;

// What a null value (an empty place between commas, r*) or a slash before
// the last item does: `keep` leaves the items as they were, as answers and
// settings files rely on; `refuse` makes the read an error, for data records
// whose every value must come from the record itself.
enum class FreeNulls { keep, refuse };

// On a cut line, a value wanted past its kept part is not readable (error),
// nor is one that reaches the end of the kept part, and so may go on past
// it: except a text, when what was kept of it fills its item (an item keeps
// the leftmost characters of a longer text).
FreeStatus read_free(const LineSource& next_line, std::span<const FreeTarget> items,
                     FreeNulls nulls = FreeNulls::keep);

// Reads from one text (an internal record): its end before every item has a
// value is eof. `cut`: the text is what was kept of a longer line.
FreeStatus read_free_text(std::string_view text, std::span<const FreeTarget> items, bool cut = false);

// Reads from the lines of a unit, each kept up to free_line_chars
// characters after its leading blanks, which are passed over (as read_free
// for a longer line). No items: one line is passed over (eof when there is
// none), as an empty read list takes one record.
FreeStatus read_free_unit(int32_t unit, std::span<const FreeTarget> items, FreeNulls nulls = FreeNulls::keep);

// From what was kept of a line read on a unit, `cut` telling whether the
// line was longer (line_was_cut).
template <class... Args>
FreeStatus read_free_kept_items(std::string_view kept, bool cut, Args&&... args) {
    const FreeTarget a[] = {FreeTarget(args)...};
    return read_free_text(kept, std::span<const FreeTarget>(a, sizeof...(Args)), cut);
}

template <class... Args>
FreeStatus read_free_text_items(std::string_view text, Args&&... args) {
    return read_free_kept_items(text, false, std::forward<Args>(args)...);
}

template <class... Args>
FreeStatus read_free_unit_items(int32_t unit, Args&&... args) {
    const FreeTarget a[] = {FreeTarget(args)...};
    return read_free_unit(unit, std::span<const FreeTarget>(a, sizeof...(Args)));
}

// Converts one token; false when it is not a number of the kind.
bool convert_free_int(std::string_view token, int32_t& value);
bool convert_free_real(std::string_view token, float& value);

}  // namespace console
