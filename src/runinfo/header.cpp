#include "runinfo/header.hpp"

#include <string>
#include <string_view>

#include "console/input.hpp"
#include "console/iocom.hpp"
#include "console/pictures.hpp"
#include "console/text.hpp"
#include "runinfo/clock.hpp"
#include "runinfo/registry.hpp"

namespace runinfo {

namespace {

using console::io;
using console::put;
using console::trimmed;

const std::string kAt50(50, '@');
const std::string kRule = console::joined({"@", std::string(49, '-')});

// Times up to two minutes are shown in seconds, longer ones in minutes.
constexpr float kSecondsShownUpTo = 120.0f;

// The credits block of the header box.
constexpr std::string_view kCredits[] = {
    "@   Focal mechanisms and stress directions",
    "@   from Global CMT catalogues",
    "@",
    "@   Written by the kovgcmt developers",
};

void line(std::string_view text) { put(io.stdout_unit, "1X,A", text); }

void labelled(std::string_view label, std::string_view value) { put(io.stdout_unit, "1X,A,1X,A", label, value); }

void date_time_line(std::string_view label, std::string_view date, std::string_view at, std::string_view time) {
    put(io.stdout_unit, "1X,A,1X,A,1X,A,1X,A", label, date, at, time);
}

// A duration in seconds, or in minutes beyond two minutes.
void duration_line(std::string_view label, float seconds) {
    if (seconds <= kSecondsShownUpTo) {
        put(io.stdout_unit, "1X,A,1X,F11.3,1X,A", label, seconds, "seconds");
    } else {
        put(io.stdout_unit, "1X,A,1X,F11.3,1X,A", label, seconds / 60.0f, "mn");
    }
}

// Elapsed clock time since start-up, and the clock's period in minutes.
void elapsed_lines() {
    int32_t current = 0;
    int32_t rate = 0;
    int32_t max = 0;
    read_system_clock(current, rate, max);
    const int32_t start = runinfo3.start_count;
    // Counts of a working clock lie in 0..max; a negative count means the
    // clock gave nothing when it was read (at start-up or now).
    if (rate <= 0 || max <= 0 || start < 0 || current < 0) {
        line("@ Could not compute elapsed system clock time");
        return;
    }
    // A count below the start count means the clock wrapped (once) in
    // between. An equal count is no time at all: within one clock tick is
    // far likelier than exactly one full period. Computed in 64 bits so that
    // current + max cannot overflow.
    int64_t elapsed = 0;
    if (current > start) {
        elapsed = static_cast<int64_t>(current) - start;
    } else if (current < start) {
        elapsed = static_cast<int64_t>(current) + max - start;
    }
    const float seconds = static_cast<float>(elapsed) / static_cast<float>(rate);
    duration_line("@ ELAPSED TIME =", seconds);
    const float period_mn = static_cast<float>(max) / (60.0f * static_cast<float>(rate));
    put(io.stdout_unit, "1X,A,1X,F11.3,1X,A", "@       modulo  ", period_mn, "mn");
}

// Processor time used since start-up.
void cpu_line() {
    float now = 0.0f;
    read_cpu_time(now);
    if (now < 0.0f || runinfo3.start_cpu < 0.0f) {
        line("@ Could not compute processor time");
        return;
    }
    duration_line("@ CPU TIME     =", now - runinfo3.start_cpu);
}

}  // namespace

void progheadvx2() {
    const runinfo3com& r = runinfo3;
    line(kAt50);
    line("@");
    labelled("@          MAIN PROGRAM:", trimmed(r.routname(1)));
    labelled("@               Version:", trimmed(r.routvers(1)));
    labelled("@                  Date:", r.routdate(1));
    line("@");
    line(kRule);
    line("@");
    date_time_line("@       Starting on", r.start_date, "at", r.start_time);
    if (r.code == 0 || r.code == 1) {
        labelled("@      User:", trimmed(r.user));
        labelled("@      Host:", trimmed(r.host));
    }
    labelled("@    System:", trimmed(r.system));
    labelled("@       CPU:", trimmed(r.hardware));
    line("@");
    line(kRule);
    for (std::string_view credit : kCredits) line(credit);
    line(kRule);
    line("@             HIT RETURN TO CONTINUE");
    line(kAt50);
    // Any line will do; the end of the input counts as Return.
    console::wait_return(io.stdin_unit);
}

void progtail2() {
    const runinfo3com& r = runinfo3;
    line(kAt50);
    labelled("@ PROGRAM", trimmed(r.routname(1)));
    labelled("@ Version:", trimmed(r.routvers(1)));
    date_time_line("@ STARTED    ON:", r.start_date, "AT", r.start_time);
    console::Text<10> end_date;
    console::Text<8> end_time;
    read_date_time(end_date, end_time);
    date_time_line("@ TERMINATED ON:", end_date, "AT", end_time);
    elapsed_lines();
    cpu_line();
    line(kRule);
    // The units digit of the seconds chooses the picture.
    console::closing_picture(end_time[end_time.size() - 1]);
    line(kAt50);
}

}  // namespace runinfo
