// The driver's four settings, their file "kadro7_ini.txt" in the working
// directory, and the settings dialogue run at every opening of a plot.
//
// Line 1 of the file holds the settings in fixed columns
// (1X,L2,1X,I3,1X,A3,1X,I2): overlay switch, number of copies, orientation
// code and PostScript type; line 2 is blank. Only line 1 is read.
#pragma once

#include <cstdint>
#include <string_view>

#include "console/text.hpp"

namespace postscript {

inline constexpr std::string_view kSettingsFile = "kadro7_ini.txt";

struct Settings {
    bool overlay = false;        // draw over another plot: no prolog
    int32_t copies = 1;          // copies printed (type 1 only), 1..999
    console::Text<3> orient{"P  "};  // "P  ", "LUS" or "LA4"
    int32_t type = 2;            // PostScript type 1..3
};

// Reads line 1 of the settings file into s. False (s unchanged) when the
// file is missing or its line does not read with the layout. A type
// outside 1..3 reads as 2, a number of copies outside 1..999 as the
// nearer bound.
bool read_settings(Settings& s);

// Writes the settings file; false (after an error box) when it could not
// be written in full.
bool write_settings(const Settings& s);

// The settings box, the question whether to use the settings and, on a no,
// the update dialogue. Returns true when the user changed nothing (a yes).
bool settings_dialogue(Settings& s);

}  // namespace postscript
