#include "seismo/sish.hpp"

#include <cmath>

#include "console/format.hpp"
#include "console/units.hpp"
#include "geometry/angles.hpp"

namespace seismo {

namespace {

// Each label after one blank in the width of the row field below it.
const console::Format& header_layout() {
    static const console::Format f(
        "1X,A10,1X,A10,1X,A6,1X,A7,1X,A5,1X,A5,1X,A4,1X,A5,1X,A6,1X,A5,1X,A6,1X,A5,1X,A6,1X,A5,1X,A2,1X,A6,1X,A6");
    return f;
}

const console::Format& row_layout() {
    static const console::Format f("1X,A10,1X,A10,1X,F6.2,1X,F7.2,1X,F5.1,1X,F5.0,1X,F4.0,1X,F5.0,"
                                   "1X,F6.1,1X,F5.1,1X,F6.1,1X,F5.1,1X,F6.1,1X,F5.1,1X,I1,2X,F6.1,1X,I3");
    return f;
}

}  // namespace

void write_sish_header(int32_t unit) {
    console::write_line(unit, console::format_line(header_layout(), "Date", "Time", "Latitude", "Longitude", "Depth",
                                                   "Strike", "Dip", "Rake", "S1_azi", "S1_plg", "S2_azi", "S2_plg",
                                                   "S3_azi", "S3_plg", "Sv", "AzSHmx", "ivqual"));
}

void write_sish_row(int32_t unit, std::string& line, std::string_view date, std::string_view time, float lat,
                    float lon, float depth, float strike, float dip, float rake, const EventStress& s) {
    using geometry::deg;
    // The SHmax azimuth in degrees, brought into [0, 180) once more: a value
    // that rounded up to 180 in the conversion becomes 0.
    const float azshmax = std::fmod(deg(s.shmax), 180.0f);
    const console::FArg args[] = {date,        time,         lat,          lon,          depth,
                                  strike,      dip,          rake,         deg(s.azsr[0]), deg(s.plsr[0]),
                                  deg(s.azsr[1]), deg(s.plsr[1]), deg(s.azsr[2]), deg(s.plsr[2]), s.isv,
                                  azshmax,     s.ivqual};
    line.clear();
    row_layout().append(line, args);
    console::write_line(unit, line);
}

}  // namespace seismo
