// The two catalogue tables: one tab-separated row per stored event with every
// field of its record, in the record's order, and the three quality numbers
// that the reader computed (Fclvd, Erel, Nfree).
//
// Every line begins with a blank. Line 1 is the output file's name between
// single quotes (40 characters, blank-padded); line 2 the column names, each
// between single quotes; then the rows. Text fields stand between single
// quotes, every field has a fixed width, so every row of a table has the same
// length: dek rows 62 fields, 61 separators, 398 characters; ndk rows 70
// fields, 69 separators, 499 characters. The axis and nodal-plane angles are
// written rounded to whole numbers with a decimal point (F3.0 to F5.0), not
// truncated as the records write them.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace catalogue {

// The field separator of both tables.
inline constexpr char table_separator = '\t';

inline constexpr int32_t dek_table_columns = 62;
inline constexpr int32_t ndk_table_columns = 70;

// Column names of line 2, in column order.
std::span<const std::string_view> dek_table_names();
std::span<const std::string_view> ndk_table_names();

// Line 1 and line 2 (the same for both tables but for the names).
void table_title_line(std::string_view file_name, std::string& out);
void table_names_line(std::span<const std::string_view> names, std::string& out);

// Appends the row of store event i.
void dek_table_row(int32_t i, std::string& out);
void ndk_table_row(int32_t i, std::string& out);

// Number of value fields of each row layout (for the consistency check of
// the names against the layout).
int dek_table_row_fields();
int ndk_table_row_fields();

// Writes lines 1 and 2 on the unit; false at the first line that fails.
bool write_dek_table_head(int32_t unit, std::string_view file_name, std::string& line);
bool write_ndk_table_head(int32_t unit, std::string_view file_name, std::string& line);

// Writes the row of event i; false when it could not be written.
bool write_dek_table_row(int32_t unit, int32_t i, std::string& line);
bool write_ndk_table_row(int32_t unit, int32_t i, std::string& line);

}  // namespace catalogue
