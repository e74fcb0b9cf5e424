/*
 * Keeps the run's one registry. The main program and nested command modules record their
 * identities by level, the run info code is set or asked through swpinfo, and smaininfo2 fills the
 * start data that the header and tail later read. smaininfo2 must run first, since it sets level
 * 1, resets the code to 0 and records the start date, processor time and clock count. ssubinfo2
 * and ssubexitinfo are called in pairs around each command; levels beyond the stored ones are
 * counted but not recorded.
 */
#include "runinfo/registry.hpp"

#include <string>

#include "console/boxes.hpp"
#include "console/iocom.hpp"
#include "console/prompts.hpp"
#include "platform/sysinfo.hpp"
#include "runinfo/clock.hpp"

namespace runinfo {

runinfo3com runinfo3;

namespace {

using console::io;
using console::put;

constexpr console::RoutineId kSwpinfo{"swpinfo", " 1.1", "2021-02-27"};

constexpr int32_t kMinCode = 0;
constexpr int32_t kMaxCode = 3;

// What each run info code shows, one screen line per code.
constexpr std::string_view kCodeLines[] = {
    "date+user+host+os+hardw+main+subr+cmnd...0",
    "date+user+host+os+hardw+main+subr     ...1",
    "date          +os+hardw+main+subr+cmnd...2",
    "date          +os+hardw+main+subr     ...3",
};

bool code_in_range(int32_t code) { return code >= kMinCode && code <= kMaxCode; }

// A code outside 0..3 falls back to the code in force, so that a wrong
// request leaves the stamps as they were.
void report_code_out_of_range(int32_t& code) {
    // The fallback is the code in force when that is valid, otherwise 0; e.g. a request of 7 with
    // code 2 stored becomes 2.
    const int32_t reset = code_in_range(runinfo3.code) ? runinfo3.code : kMinCode;
    const int32_t u = io.stdout_unit;
    console::warninghead(kSwpinfo);
    put(u, "1X,A", "RUN INFO CODE OUT OF RANGE:");
    put(u, "1X,A,1X,I5", " run info code =", code);
    put(u, "1X,A,1X,I5", " min =", kMinCode);
    put(u, "1X,A,1X,I5", " max =", kMaxCode);
    put(u, "1X,A,1X,I5", "==> RESET run info code =", reset);
    console::warningtail00();
    code = reset;
}

// The run info screen and its one question.
void ask_code(int32_t& code) {
    const int32_t u = io.stdout_unit;
    const std::string dashes(43, '-');
    console::submenuhead(kSwpinfo);
    put(u, "1X,A", dashes);
    put(u, "1X,A", "   RUN INFORMATION TO WRITE AND PLOT");
    put(u, "1X,A", dashes);
    put(u, "1X,A,1X,I5", "run info code current value =", code);
    for (std::string_view line : kCodeLines) put(u, "1X,A", line);
    console::menutail();
    // The current code is the default answer, and the answer is bounded to 0..3.
    const int32_t def = code;
    int32_t ierr = 0;
    console::inintegvindef(code, "run info code", def, kMinCode, kMaxCode, ierr);
}

}  // namespace

void smaininfo2(std::string_view name, std::string_view version, std::string_view date) {
    runinfo3.level = 1;
    runinfo3.routname(1) = name;
    runinfo3.routvers(1) = version;
    runinfo3.routdate(1) = date;
    runinfo3.command = 0;
    int32_t code = 0;
    // Mode 5 sets the code to 0 and prints the initialisation lines; being odd, it asks nothing.
    swpinfo(code, 5);
    platform::username(runinfo3.user);
    platform::hostname(runinfo3.host);
    platform::osversion(runinfo3.system);
    platform::hardinfo(runinfo3.hardware);
    // Start date, time and processor time are read through the clock table, so any replaced
    // entries apply here too.
    read_date_time(runinfo3.start_date, runinfo3.start_time);
    read_cpu_time(runinfo3.start_cpu);
    // Rate and maximum are asked again by the program tail.
    int32_t rate = 0;
    int32_t max = 0;
    read_system_clock(runinfo3.start_count, rate, max);
}

void ssubinfo2(std::string_view name, std::string_view version, std::string_view date) {
    runinfo3.level += 1;
    const int32_t level = runinfo3.level;
    // Only levels 1..3 have slots; e.g. a third nested command reaches level 4, gets the warning
    // and is not stored.
    if (level >= 1 && level <= max_routine_level) {
        runinfo3.routname(level) = name;
        runinfo3.routvers(level) = version;
        runinfo3.routdate(level) = date;
        return;
    }
    // Too deep: the level still counts, so that the matching exit balances it.
    const int32_t u = io.stdout_unit;
    console::warninghead(name, version, date);
    put(u, "1X,A,1X,I4", "Current routine level =", level);
    put(u, "1X,A,1X,I4", "Can store up to level =", max_routine_level);
    put(u, "1X,A", "=> Subroutine information not registered");
    console::warningtail00();
}

void ssubexitinfo(std::string_view name, std::string_view version, std::string_view date) {
    // At level 1 or below the level stays unchanged and an error box is shown. Above the stored
    // levels it simply counts down with no box.
    if (runinfo3.level >= 2) {
        runinfo3.level -= 1;
        return;
    }
    // The main program stays registered.
    const int32_t u = io.stdout_unit;
    console::errorhead(name, version, date);
    put(u, "1X,A,1X,I4", "Current routine level =", runinfo3.level);
    put(u, "1X,A", "Cannot decrease subroutine level");
    console::errortail00();
}

void scmndinfo(int32_t command) { runinfo3.command = command; }

void swpinfo(int32_t& code, int32_t mode) {
    // An out-of-range mode returns before anything is stored, so both code and registry stay as
    // they were.
    if (mode < 0 || mode > 5) {
        const int32_t u = io.stdout_unit;
        console::warninghead(kSwpinfo);
        put(u, "1X,A,1X,I5", "inter =", mode);
        put(u, "1X,A", "===> NO ACTION");
        console::warningtail00();
        return;
    }
    if (mode <= 1) {
        if (!code_in_range(code)) report_code_out_of_range(code);
    } else if (mode <= 3) {
        // Mode 2 then asks with the stored code as the default; mode 3 only returns it.
        code = runinfo3.code;
    } else {
        code = 0;
        if (mode == 5) {
            console::submenuhead(kSwpinfo);
            console::say("INITIALISING RUN INFO");
        }
    }
    // Even modes 0, 2 and 4 show the screen and ask; e.g. mode 4 asks with 0 as the default.
    if (mode % 2 == 0) ask_code(code);
    // Every accepted mode stores the result, so mode 3 writes back the same value.
    runinfo3.code = code;
}

}  // namespace runinfo
