// The clocks that the registry and the program tail read: date and time,
// the elapsed-time system clock and the processor time.
//
// They go through this one table so that a test can hand the registry and
// the tail fixed values (a clock about to wrap, a clock without a rate, an
// end time whose seconds end in a given digit).
#pragma once

#include <cstdint>
#include <functional>

#include "console/text.hpp"

namespace runinfo {

struct RunClock {
    // Current date yyyy-mm-dd (10 characters) and time hh:mm:ss (8).
    std::function<void(console::TextRef date, console::TextRef time)> date_time;
    // System clock: current count (0..max), counts per second (0: no
    // clock), count after which it starts again from 0.
    std::function<void(int32_t& count, int32_t& rate, int32_t& max)> system_clock;
    // Processor time used by the program, seconds (negative: unknown).
    std::function<void(float& seconds)> cpu_time;
};

// The clocks in use; a test may replace entries and call reset_run_clock()
// afterwards.
RunClock& run_clock();
// Back to the platform's clocks.
void reset_run_clock();

// Readings through the table. An entry that a test has emptied reads as a
// failed query: "??" digits, no clock (rate 0), unknown processor time.
void read_date_time(console::TextRef date, console::TextRef time);
void read_system_clock(int32_t& count, int32_t& rate, int32_t& max);
void read_cpu_time(float& seconds);

}  // namespace runinfo
