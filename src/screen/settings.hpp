// The screen driver's two settings, their file "tolvu1_ini_u.txt" in the
// working directory, and the settings dialogue run at every opening.
//
// Line 1 of the file holds the page set-up and the aliasing choice as
// 1X,I1,1X,I1 (only columns 2 and 4 count); line 2 is blank and never read.
#pragma once

#include <cstdint>
#include <string_view>

namespace screen {

inline constexpr std::string_view kSettingsFile = "tolvu1_ini_u.txt";
inline constexpr int32_t kSettingsUnit = 50;

struct Settings {
    int32_t ipagesetup = 1;  // page set-up; a digit outside 0..4 read from the file is kept
    int32_t aliasing = 1;    // 1 smoothing on, anything else off
};

// Reads line 1 of the settings file. False (s unchanged) when the file is
// missing, empty, or its line 1 does not hold a digit in columns 2 and 4.
bool read_settings(Settings& s);

// Writes the settings file; false (after an error box) when it could not be
// written in full.
bool write_settings(const Settings& s);

// The settings box, the question whether to use the settings and, on a no,
// the update dialogue. True when the user kept the settings (a yes).
bool settings_dialogue(Settings& s);

}  // namespace screen
