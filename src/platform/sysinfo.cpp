/*
 * Reports the host's date, time, name, user, processor, clock rate, operating-system release and
 * clocks through a table of query functions that real_queries fills from POSIX and Linux calls.
 * Each report reaches its queries through ask, so a query cleared or replaced through
 * system_queries changes the answer, and reset_system_queries puts the real ones back. Every
 * report writes a fixed fallback when its queries fail.
 */
#include "platform/sysinfo.hpp"

#include <pwd.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string_view>

#include "console/format.hpp"
#include "console/freeread.hpp"

namespace platform {

namespace {

bool query_local_time(std::tm& tm) {
    const std::time_t now = std::time(nullptr);
    if (now == static_cast<std::time_t>(-1)) return false;
    return ::localtime_r(&now, &tm) != nullptr;
}

// Each uname query fails on a failed call or an empty field, leaving out untouched so the caller
// falls back.
bool query_node_name(std::string& out) {
    utsname u{};
    if (::uname(&u) != 0 || u.nodename[0] == '\0') return false;
    out = u.nodename;
    return true;
}

bool query_machine(std::string& out) {
    utsname u{};
    if (::uname(&u) != 0 || u.machine[0] == '\0') return false;
    out = u.machine;
    return true;
}

bool query_kernel_release(std::string& out) {
    utsname u{};
    if (::uname(&u) != 0 || u.release[0] == '\0') return false;
    out = u.release;
    return true;
}

bool query_login_name(std::string& out) {
    // getlogin fails without a controlling terminal (batch runs, containers).
    const char* name = ::getlogin();
    if (name == nullptr || name[0] == '\0') return false;
    out = name;
    return true;
}

bool query_real_user_name(std::string& out) {
    passwd entry{};
    passwd* found = nullptr;
    char buffer[4096];
    // getpwuid_r fails when the 4096-byte buffer cannot hold the entry; found stays null when the
    // uid has no entry.
    if (::getpwuid_r(::getuid(), &entry, buffer, sizeof buffer, &found) != 0 || found == nullptr) return false;
    if (found->pw_name == nullptr || found->pw_name[0] == '\0') return false;
    out = found->pw_name;
    return true;
}

// The value after the colon of the first "cpu MHz" line of /proc/cpuinfo.
bool query_cpu_mhz(double& mhz) {
    std::ifstream in("/proc/cpuinfo");
    std::string line;
    while (std::getline(in, line)) {
        // rfind at position 0 tests for the prefix only, so other lines are passed over.
        if (line.rfind("cpu MHz", 0) != 0) continue;
        const std::size_t colon = line.find(':');
        // The first matching line decides: without a colon or a readable positive number the
        // search fails instead of trying later lines.
        if (colon == std::string::npos) return false;
        float value = 0.0f;
        if (console::read_free_text_items(std::string_view(line).substr(colon + 1), value) != console::FreeStatus::ok)
            return false;
        // Written as !(value > 0) so that zero, negatives and NaN all fail.
        if (!(value > 0.0f)) return false;
        mhz = value;
        return true;
    }
    return false;
}

// The maximum frequency of processor 0 in kHz, where cpufreq reports it
// (processors whose /proc/cpuinfo gives no clock, such as most ARM ones).
bool query_cpu_max_khz(double& khz) {
    std::ifstream in("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq");
    std::string line;
    if (!std::getline(in, line)) return false;
    int32_t value = 0;
    // Read as an integer number of kHz; zero or negative fails.
    if (console::read_free_text_items(line, value) != console::FreeStatus::ok || value <= 0) return false;
    khz = value;
    return true;
}

bool query_monotonic_ms(int64_t& ms) {
    timespec ts{};
    if (::clock_gettime(CLOCK_MONOTONIC, &ts) != 0) return false;
    ms = static_cast<int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
    return true;
}

bool query_process_cpu_seconds(double& seconds) {
    timespec ts{};
    if (::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts) != 0) return false;
    seconds = static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1.0e-9;
    return true;
}

SystemQueries real_queries() {
    SystemQueries q;
    q.local_time = query_local_time;
    q.node_name = query_node_name;
    q.login_name = query_login_name;
    q.real_user_name = query_real_user_name;
    q.machine = query_machine;
    q.cpu_mhz = query_cpu_mhz;
    q.cpu_max_khz = query_cpu_max_khz;
    q.kernel_release = query_kernel_release;
    q.monotonic_ms = query_monotonic_ms;
    q.process_cpu_seconds = query_process_cpu_seconds;
    return q;
}

// Filled once at static initialisation; system_queries hands out this same object.
SystemQueries g_queries = real_queries();

// Calls a query that a test may have cleared: an empty one fails.
template <class F, class T>
bool ask(const F& query, T& out) {
    // An empty query fails without being called.
    return query && query(out);
}

// A whole number of MHz written I4 without its leading blanks, and "MHz".
std::string clock_text(double mhz) {
    std::string digits;
    // Example: 2400.9 truncates to 2400 and gives "2400MHz"; 800 is written " 800" and trimmed to
    // "800MHz".
    console::put_i(digits, static_cast<int64_t>(std::trunc(mhz)), 4);
    return std::string(console::trimmed(digits)) + "MHz";
}

}  // namespace

SystemQueries& system_queries() { return g_queries; }

void reset_system_queries() { g_queries = real_queries(); }

void date10_time8(console::TextRef date, console::TextRef time) {
    std::tm tm{};
    if (ask(g_queries.local_time, tm)) {
        // tm counts years from 1900 and months from 0, hence the offsets; the zero-padded fields
        // give the fixed widths 10 and 8.
        date.assign(console::format_line("I4.4,'-',I2.2,'-',I2.2", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday));
        time.assign(console::format_line("I2.2,':',I2.2,':',I2.2", tm.tm_hour, tm.tm_min, tm.tm_sec));
    } else {
        // The clock gave nothing: mark every digit as unknown.
        date.assign("????" "-??" "-??");
        time.assign("??" ":??" ":??");
    }
}

void hostname(console::TextRef host) {
    std::string name;
    host.assign(ask(g_queries.node_name, name) ? std::string_view(name) : std::string_view("Macintosh"));
}

void username(console::TextRef user) {
    // Blanked first, so the field stays all blanks when both lookups fail; the login name is tried
    // before the password entry.
    user.fill(' ');
    std::string name;
    if (ask(g_queries.login_name, name) || ask(g_queries.real_user_name, name)) user.assign(name);
}

void hardinfo(console::TextRef cpu) {
    std::string processor;
    if (!ask(g_queries.machine, processor)) processor = "CPU?";

    std::string clock = "?MHz";
    double mhz = 0.0;
    double khz = 0.0;
    // The /proc/cpuinfo figure comes first; otherwise the cpufreq maximum is turned into MHz, so
    // 1800000 kHz gives "1800MHz".
    if (ask(g_queries.cpu_mhz, mhz)) {
        clock = clock_text(mhz);
    } else if (ask(g_queries.cpu_max_khz, khz)) {
        clock = clock_text(khz / 1000.0);
    }
    // Machine and clock are joined with a dash, so every query failing gives "CPU?-?MHz".
    cpu.assign(processor + "-" + clock);
}

void osversion(console::TextRef os) {
    std::string release;
    if (ask(g_queries.kernel_release, release)) {
        os.assign("Linux_" + release);
    } else {
        os.assign("MacOS?");
    }
}

void system_clock(int32_t& count, int32_t& rate, int32_t& max) {
    constexpr int64_t kMax = 2147483647;
    // Counted from the first call, so that a run shorter than 24 days never
    // sees the count wrap.
    static int64_t origin_ms = -1;
    int64_t now_ms = 0;
    if (!ask(g_queries.monotonic_ms, now_ms)) {
        count = -2147483647;
        rate = 0;
        max = 0;
        return;
    }
    // The origin is taken on the first successful call and again whenever the time falls below it,
    // so count never goes negative.
    if (origin_ms < 0 || now_ms < origin_ms) origin_ms = now_ms;
    // The modulo keeps count within 0 to kMax; it only matters after about 24.8 days, which is
    // 2147483647 ms.
    count = static_cast<int32_t>((now_ms - origin_ms) % (kMax + 1));
    rate = 1000;
    max = static_cast<int32_t>(kMax);
}

void cpu_time(float& seconds) {
    double s = 0.0;
    seconds = ask(g_queries.process_cpu_seconds, s) ? static_cast<float>(s) : -1.0f;
}

}  // namespace platform
