// System information: the texts from the real machine, checked against the
// system's own commands, and each fall-back by a failing query.
#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>
#include <string>

#include "console/text.hpp"
#include "platform/sysinfo.hpp"

using console::Text;

namespace {

// The first line a shell command prints, without its line feed; empty when
// it fails.
std::string shell(const char* command) {
    // Returns empty when popen fails, and reads only the first line of output, at most 511
    // characters.
    std::string result;
    FILE* p = ::popen(command, "r");
    if (p == nullptr) return result;
    char buf[512];
    if (std::fgets(buf, sizeof buf, p) != nullptr) result = buf;
    // pclose waits for the command to finish. A nonzero status discards any text already read, so
    // a failing command gives an empty string rather than a partial answer.
    const int status = ::pclose(p);
    if (status != 0) return {};
    while (!result.empty() && (result.back() == '\n' || result.back() == '\r')) result.pop_back();
    return result;
}

// Each test replaces single query functions through q. TearDown restores the real ones, so a stub
// never outlives its test.
class SysInfoTest : public ::testing::Test {
protected:
    void TearDown() override { platform::reset_system_queries(); }
    // Bound once to the shared query table, so every assignment through q changes what the
    // platform functions call next.
    platform::SystemQueries& q = platform::system_queries();
};

TEST_F(SysInfoTest, RealMachine) {
    Text<35> host;
    platform::hostname(host);
    EXPECT_EQ(host, Text<35>(shell("uname -n")));

    Text<13> os;
    platform::osversion(os);
    EXPECT_EQ(os, Text<13>("Linux_" + shell("uname -r")));

    Text<10> user;
    platform::username(user);
    // The user name falls back from the login name to the real user's name, as username does. The
    // same order is used here.
    std::string login = shell("logname 2>/dev/null");
    if (login.empty()) login = shell("id -un");
    EXPECT_EQ(user, Text<10>(login));

    Text<15> cpu;
    platform::hardinfo(cpu);
    // printf "%d" keeps the whole MHz of the first "cpu MHz" line, truncating as hardinfo does. It
    // prints nothing when /proc/cpuinfo has no such line.
    const std::string mhz = shell("awk -F: '/^cpu MHz/ { printf \"%d\", $2; exit }' /proc/cpuinfo");
    if (!mhz.empty()) {
        EXPECT_EQ(cpu, Text<15>(shell("uname -m") + "-" + mhz + "MHz"));
    } else {
        // With no "cpu MHz" line, the clock may come from another query or be "?", so only the
        // machine name and dash are compared.
        EXPECT_EQ(cpu.view().substr(0, shell("uname -m").size() + 1), shell("uname -m") + "-");
    }

    // The date and the time as the date command gives them; repeated when a
    // second boundary falls between the two reads.
    bool matched = false;
    // Up to five tries. The platform's reading must equal the date read just before or just after
    // it.
    for (int attempt = 0; attempt < 5 && !matched; ++attempt) {
        const std::string before = shell("date '+%Y-%m-%d %H:%M:%S'");
        Text<10> date;
        Text<8> time;
        platform::date10_time8(date, time);
        const std::string after = shell("date '+%Y-%m-%d %H:%M:%S'");
        const std::string got = date.str() + " " + time.str();
        matched = got == before || got == after;
    }
    EXPECT_TRUE(matched);
}

TEST_F(SysInfoTest, DateAndTimeLayout) {
    // A fixed 2024-03-05 07:08:09. tm_mon counts from zero, so 2 gives "03".
    q.local_time = [](std::tm& tm) {
        tm = std::tm{};
        tm.tm_year = 2024 - 1900;
        tm.tm_mon = 2;  // March
        tm.tm_mday = 5;
        tm.tm_hour = 7;
        tm.tm_min = 8;
        tm.tm_sec = 9;
        return true;
    };
    // Texts longer than the layout start as "junk". The expected trailing blanks show the whole
    // text is overwritten and padded, not just its first 10 or 8 characters.
    Text<12> date("junk");
    Text<9> time("junk");
    platform::date10_time8(date, time);
    EXPECT_EQ(date.str(), "2024-03-05  ");
    EXPECT_EQ(time.str(), "07:08:09 ");

    // A failing clock query keeps the same layout, with question marks for every digit.
    q.local_time = [](std::tm&) { return false; };
    Text<10> d;
    Text<8> t;
    platform::date10_time8(d, t);
    EXPECT_EQ(d.str(), std::string("????") + "-" + "??" + "-" + "??");
    EXPECT_EQ(t.str(), std::string("??") + ":" + "??" + ":" + "??");
}

TEST_F(SysInfoTest, FallBacksOfFailingQueries) {
    auto fails_s = [](std::string&) { return false; };
    auto fails_d = [](double&) { return false; };
    auto gives = [](std::string value) { return [value](std::string& out) { out = value; return true; }; };
    auto gives_d = [](double value) { return [value](double& out) { out = value; return true; }; };

    // Host: "Macintosh"; a long name is cut to the caller's text.
    Text<35> host("junk");
    q.node_name = fails_s;
    platform::hostname(host);
    EXPECT_EQ(host, Text<35>("Macintosh"));
    // A name of 48 characters keeps its first 35.
    q.node_name = gives("a-very-long-host-name.in.some.domain.example.org");
    platform::hostname(host);
    EXPECT_EQ(host.str(), "a-very-long-host-name.in.some.domai");

    // User: the login name, else the real user's name, else blanks.
    Text<10> user("junk");
    q.login_name = fails_s;
    // The real user's name is used only because the login name query fails.
    q.real_user_name = gives("seismo");
    platform::username(user);
    EXPECT_EQ(user, Text<10>("seismo"));
    q.login_name = gives("averylongloginname");
    platform::username(user);
    EXPECT_EQ(user.str(), "averylongl");
    q.login_name = fails_s;
    q.real_user_name = fails_s;
    platform::username(user);
    // With both queries failing, the text is all blanks, and nothing of "junk" is left.
    EXPECT_EQ(user.str(), std::string(10, ' '));

    // System: "Linux_" and the release cut to 13, or "MacOS?".
    Text<13> os("junk");
    // "Linux_" takes 6 of the 13 characters, leaving "6.18.44" of the release.
    q.kernel_release = gives("6.18.44-fc-v1607");
    platform::osversion(os);
    EXPECT_EQ(os.str(), "Linux_6.18.44");
    q.kernel_release = fails_s;
    platform::osversion(os);
    EXPECT_EQ(os, Text<13>("MacOS?"));

    // Processor: machine and clock, each with its own fall-back.
    struct Case {
        bool machine_ok;
        double mhz;  // <= 0: the query fails
        double khz;  // <= 0: the query fails
        const char* expected;
    };
    // The current MHz is used when present, otherwise kHz/1000 truncated, e.g. 800500 gives 800.5,
    // shown as 800.
    const Case cases[] = {
        {true, 2900.0, -1, "x86_64-2900MHz"},
        {true, 2893.9, -1, "x86_64-2893MHz"},  // whole MHz, truncated
        {true, 999.0, -1, "x86_64-999MHz"},
        {true, -1, 3500000.0, "x86_64-3500MHz"},
        {true, -1, 800500.0, "x86_64-800MHz"},
        {true, -1, -1, "x86_64-?MHz"},
        {false, 2900.0, -1, "CPU?-2900MHz"},
        {false, -1, -1, "CPU?-?MHz"},
    };
    for (const Case& c : cases) {
        // Both branches are wrapped in std::function because the two lambdas have distinct types
        // that a conditional cannot join.
        q.machine = c.machine_ok ? std::function<bool(std::string&)>(gives("x86_64"))
                                 : std::function<bool(std::string&)>(fails_s);
        q.cpu_mhz = c.mhz > 0 ? std::function<bool(double&)>(gives_d(c.mhz)) : std::function<bool(double&)>(fails_d);
        q.cpu_max_khz =
            c.khz > 0 ? std::function<bool(double&)>(gives_d(c.khz)) : std::function<bool(double&)>(fails_d);
        Text<15> cpu("junk");
        platform::hardinfo(cpu);
        EXPECT_EQ(cpu, Text<15>(c.expected)) << c.expected;
    }
    // A 15-character result fills the text exactly; a longer one is cut.
    q.machine = gives("aarch64");
    q.cpu_mhz = gives_d(2900.0);
    Text<15> cpu;
    platform::hardinfo(cpu);
    EXPECT_EQ(cpu.str(), "aarch64-2900MHz");
    // "loongarch64-2900MHz" has 19 characters and is cut to its first 15.
    q.machine = gives("loongarch64");
    platform::hardinfo(cpu);
    EXPECT_EQ(cpu.str(), "loongarch64-290");
}

TEST_F(SysInfoTest, Clocks) {
    // The real clock counts milliseconds, with 2147483647 as its largest count.
    int32_t count = 0, rate = 0, max = 0;
    platform::system_clock(count, rate, max);
    EXPECT_EQ(rate, 1000);
    EXPECT_EQ(max, 2147483647);
    EXPECT_GE(count, 0);

    // Counts follow the monotonic milliseconds.
    int64_t now = 5000;
    // now is captured by reference, so advancing it by 250 moves the next count by exactly 250.
    q.monotonic_ms = [&now](int64_t& ms) { ms = now; return true; };
    int32_t c1 = 0, c2 = 0;
    platform::system_clock(c1, rate, max);
    now += 250;
    platform::system_clock(c2, rate, max);
    EXPECT_EQ(c2 - c1, 250);

    // A failing monotonic query gives -2147483647 with a zero rate and maximum.
    q.monotonic_ms = [](int64_t&) { return false; };
    platform::system_clock(count, rate, max);
    EXPECT_EQ(count, -2147483647);
    EXPECT_EQ(rate, 0);
    EXPECT_EQ(max, 0);

    // Restores the real queries so cpu_time reads the process's actual CPU time.
    platform::reset_system_queries();
    float t1 = -5.0f, t2 = -5.0f;
    platform::cpu_time(t1);
    // volatile keeps the loop from being dropped, so some CPU time passes. The check still allows
    // equal readings.
    volatile double sink = 0.0;
    for (int i = 0; i < 2000000; ++i) sink = sink + i * 0.5;
    platform::cpu_time(t2);
    EXPECT_GE(t1, 0.0f);
    EXPECT_GE(t2, t1);

    // A failing CPU-time query gives -1.
    q.process_cpu_seconds = [](double&) { return false; };
    platform::cpu_time(t1);
    EXPECT_EQ(t1, -1.0f);
}

}  // namespace
