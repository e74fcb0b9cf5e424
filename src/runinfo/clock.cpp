/*
 * Keeps a process-wide table of clock readers, filled with the platform's calls at start-up, and
 * reads through it. An entry that has been emptied yields fixed failure values instead of a call.
 */
#include "runinfo/clock.hpp"

#include "platform/sysinfo.hpp"

namespace runinfo {

namespace {

RunClock platform_clock() {
    RunClock c;
    c.date_time = [](console::TextRef date, console::TextRef time) { platform::date10_time8(date, time); };
    c.system_clock = [](int32_t& count, int32_t& rate, int32_t& max) { platform::system_clock(count, rate, max); };
    c.cpu_time = [](float& seconds) { platform::cpu_time(seconds); };
    return c;
}

// Built once during static initialisation; run_clock hands it out by reference so that entries can
// be replaced.
RunClock g_clock = platform_clock();

}  // namespace

RunClock& run_clock() { return g_clock; }

void reset_run_clock() { g_clock = platform_clock(); }

void read_date_time(console::TextRef date, console::TextRef time) {
    if (g_clock.date_time) {
        g_clock.date_time(date, time);
        return;
    }
    date.assign("????" "-??" "-??");
    time.assign("??" ":??" ":??");
}

void read_system_clock(int32_t& count, int32_t& rate, int32_t& max) {
    if (g_clock.system_clock) {
        g_clock.system_clock(count, rate, max);
        return;
    }
    count = 0;
    rate = 0;
    max = 0;
}

void read_cpu_time(float& seconds) {
    if (g_clock.cpu_time) {
        g_clock.cpu_time(seconds);
        return;
    }
    seconds = -1.0f;
}

}  // namespace runinfo
