// The Si-Sh file: per map run one header line, then one fixed-column row per
// event with its date, time, place, the nodal plane mapped, the three
// principal stress axes, the most vertical axis, the SHmax azimuth and the
// quality flag. Angles in the file are degrees.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "seismo/stress.hpp"

namespace seismo {

// The 116-character header line.
void write_sish_header(int32_t unit);

// One event's row (113 columns). `line` is the caller's buffer, kept from
// row to row so that a row allocates nothing.
void write_sish_row(int32_t unit, std::string& line, std::string_view date, std::string_view time, float lat,
                    float lon, float depth, float strike, float dip, float rake, const EventStress& s);

}  // namespace seismo
