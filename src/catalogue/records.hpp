// Reading one catalogue record line straight into a slot of the event store.
//
// A dek event takes four lines, an ndk event five. Each line is read by the
// fixed columns of its layout (the layouts that the catalogue writer
// produces; plunges, azimuths, strikes, dips and rakes are read as reals with
// no implied decimals). A line shorter than its layout reads as if padded
// with blanks; characters past the layout's last column are ignored.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "console/format.hpp"

namespace catalogue {

// The fields of one fixed-column layout, worked out once from its edit
// descriptors so that reading a line walks a flat table of columns.
// Numbers are converted by the reading layer's field readers.
class FieldPlan {
public:
    enum class Kind : uint8_t { integer, real, text };
    struct Field {
        uint16_t col = 0;  // 0-based first column
        uint16_t w = 0;    // width in columns
        int8_t d = 0;      // implied decimals of a real field
        Kind kind = Kind::text;
    };
    static constexpr std::size_t max_fields = 32;

    explicit FieldPlan(const console::Format& layout);

    std::size_t size() const { return n_; }
    const Field& field(std::size_t k) const { return fields_[k]; }

private:
    std::array<Field, max_fields> fields_{};
    std::size_t n_ = 0;
};

// The columns of a record line that the layouts can use: every layout ends
// before them, and later columns are ignored (so they need not be stored).
constexpr std::size_t record_columns = 96;

// Number of record lines of one event: 4 for dek, 5 for ndk.
int32_t record_lines(int32_t datatype);

// Reads record line `line_no` (1-based) of a dek (datatype 1) or ndk
// (datatype 2) event into store slot `slot` (1..40000). False when a field
// of the line does not convert.
bool read_record_line(int32_t datatype, int32_t line_no, std::string_view line, int32_t slot);

}  // namespace catalogue
