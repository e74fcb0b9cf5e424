// System information for the run stamps: date and time, host, user,
// processor and system version, and the clocks of the elapsed and processor
// time.
//
// Each routine fills a fixed-length text; none prints anything or fails.
// Where the system gives no answer, a fixed fall-back text stands in.
// The system queries behind them are held in one table of functions so that
// a test can replace any of them by one that fails.
#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <string>

#include "console/text.hpp"

namespace platform {

// The system queries. Each returns false when the system gives no answer.
struct SystemQueries {
    std::function<bool(std::tm&)> local_time;              // current local date and time
    std::function<bool(std::string&)> node_name;           // uname nodename
    std::function<bool(std::string&)> login_name;          // getlogin
    std::function<bool(std::string&)> real_user_name;      // password entry of the real user id
    std::function<bool(std::string&)> machine;             // uname machine ("x86_64")
    std::function<bool(double&)> cpu_mhz;                  // "cpu MHz" of /proc/cpuinfo
    std::function<bool(double&)> cpu_max_khz;              // cpufreq maximum of processor 0, kHz
    std::function<bool(std::string&)> kernel_release;      // uname release
    std::function<bool(int64_t&)> monotonic_ms;            // monotonic clock, milliseconds
    std::function<bool(double&)> process_cpu_seconds;      // processor time of the process
};

// The queries in use; a test may replace entries and call
// reset_system_queries() afterwards.
SystemQueries& system_queries();
void reset_system_queries();

// Current local date as yyyy-mm-dd (10 characters) and time as hh:mm:ss
// (8 characters); longer texts are blank-filled after them.
void date10_time8(console::TextRef date, console::TextRef time);

// Host name of the machine, or "Macintosh" when it cannot be had.
void hostname(console::TextRef host);

// Login name of the user (or the name of the real user id), or blanks.
void username(console::TextRef user);

// Processor text, "-" and clock text, for example "x86_64-2900MHz";
// "CPU?" for an unknown processor, "?MHz" for an unknown clock.
void hardinfo(console::TextRef cpu);

// "Linux_" and the kernel release, or "MacOS?" when it cannot be had.
void osversion(console::TextRef os);

// The elapsed-time clock in milliseconds: count (0..max, counted from the
// first call, wrapping after max), rate 1000 counts per second, max
// 2147483647. Without a clock: count -2147483647, rate 0, max 0.
void system_clock(int32_t& count, int32_t& rate, int32_t& max);

// Processor time used by the process, seconds; -1 when it cannot be had.
void cpu_time(float& seconds);

}  // namespace platform
