// The registry of running routines: which routines run now (the main
// program and the plotting command it has entered) with their names,
// versions and dates, the command being run, the run info code, and the
// data of the start of the run with the machine's system, processor, host
// and user. The program header, the tail and the run stamp only read it.
#pragma once

#include <cstdint>
#include <string_view>

#include "console/array1.hpp"
#include "console/text.hpp"

namespace runinfo {

// Number of routine levels whose identities are stored.
inline constexpr int32_t max_routine_level = 3;

struct runinfo3com {
    int32_t level = 0;        // 1 main program, 2 a command entered from it, 3 ...; counts on above 3
    int32_t command = 0;      // command number for the run stamp
    int32_t code = 0;         // run info code 0..3 (what the header and the stamp show)
    int32_t start_count = 0;  // system clock count at start-up
    float start_cpu = 0.0f;   // processor time used at start-up, seconds
    console::Array1<console::Text<11>, max_routine_level> routname;  // routine name per level
    console::Array1<console::Text<4>, max_routine_level> routvers;   // routine version per level
    console::Array1<console::Text<10>, max_routine_level> routdate;  // routine date per level
    console::Text<13> system;       // system version
    console::Text<15> hardware;     // processor description
    console::Text<35> host;         // host name
    console::Text<10> user;         // login name
    console::Text<10> start_date;   // yyyy-mm-dd
    console::Text<8> start_time;    // hh:mm:ss
};

// The one registry of the run.
extern runinfo3com runinfo3;

// Registers the main program as level 1, sets the run info code to 0 (with
// the initialisation lines) and fills the start data.
void smaininfo2(std::string_view name, std::string_view version, std::string_view date);
// A command module enters the registry (one level deeper).
void ssubinfo2(std::string_view name, std::string_view version, std::string_view date);
// A command module leaves the registry; the identity names the error box.
void ssubexitinfo(std::string_view name, std::string_view version, std::string_view date);
// Stores the command number for the next run stamp.
void scmndinfo(int32_t command);

// Sets, fetches or asks the run info code:
//   0, 1  the caller's code (a code outside 0..3 is reported and reset)
//   2, 3  the stored code
//   4, 5  the default 0 (5 prints the initialisation lines)
// Even modes then show the run info screen and ask the code. Every mode 0
// to 5 stores the result and returns it in code; any other mode changes
// nothing and says so.
void swpinfo(int32_t& code, int32_t mode);

}  // namespace runinfo
