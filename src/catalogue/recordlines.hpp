// The catalogue record lines as the writer writes them: four lines per event
// in dek format, five in ndk format, from the event store.
//
// Each layout is defined once here and parsed once. Texts longer than their
// field give their first characters (a dek record carries the first 8 of the
// 16-character identifier, an ndk record the first 2 of each 3-character
// data-set label); plunges, azimuths, strikes, dips and rakes are written as
// integers truncated toward zero; the moment values are mantissas of the
// power of ten iexmomt, written as stored.
#pragma once

#include <cstdint>
#include <string>

namespace catalogue {

inline constexpr int32_t dek_record_lines = 4;
inline constexpr int32_t ndk_record_lines = 5;

// Appends record line `line_no` (1-based) of store event i to `out`.
void dek_record_line(int32_t line_no, int32_t i, std::string& out);
void ndk_record_line(int32_t line_no, int32_t i, std::string& out);

// Writes every line of event i's record on the unit, building each line in
// `line`. False at the first line that could not be written: the lines of
// the event before it stay written, no later line is written.
bool write_dek_record(int32_t unit, int32_t i, std::string& line);
bool write_ndk_record(int32_t unit, int32_t i, std::string& line);

}  // namespace catalogue
