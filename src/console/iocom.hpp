// The console record: where every dialogue line goes and where every answer
// comes from, and the three output levels.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "console/array1.hpp"
#include "console/format.hpp"
#include "console/units.hpp"

namespace console {

struct iocom {
    int32_t stdin_unit = 0;    // unit of every prompt's read (5, or the command file's)
    int32_t stdout_unit = 0;   // unit of every menu, prompt and message line
    int32_t errin_unit = 0;    // unit of the Return pauses and stop questions
    int32_t errout_unit = 0;   // unit of the box heads and tails
    bool plot_open = false;    // a plot file or window is open
    bool cmdfile_open = false; // a command file is the standard input
    bool pause_on = false;     // the box tails wait for Return
    Array1<bool, 3> lwito{};   // output levels: minimum, more, maximum
};

// The one console record of the program.
extern iocom io;

// Sets iocom to its defaults and prints the banner; lists the settings when
// the flag is 0.
void initsio2(int32_t flag);
// Lists the ten settings on a unit.
void writesio(int32_t unit);

// One formatted line (the first line of the layout) on a unit, built in a
// buffer that keeps its capacity, so that a line written over and over
// allocates nothing.
void put_line(int32_t unit, const Format& layout, std::span<const FArg> args);

// Output helpers: one formatted line on a unit.
template <class... Args>
void put(int32_t unit, const Format& layout, const Args&... args) {
    const FArg a[] = {FArg(args)..., FArg(0)};
    put_line(unit, layout, std::span<const FArg>(a, sizeof...(Args)));
}
template <class... Args>
void put(int32_t unit, std::string_view layout, const Args&... args) {
    put(unit, cached_format(layout), args...);
}
// A line " text" (1X,A) on the standard output unit.
void say(std::string_view text);
// The same on the error output unit.
void say_err(std::string_view text);

}  // namespace console
