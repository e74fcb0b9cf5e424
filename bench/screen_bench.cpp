// The screen driver drawing a coastline of a million segments: the world
// shoreline of the real data (93,261 points in 12,087 pieces), drawn
// eleven times over in a window of set-up 1, as polylines of at most 501
// points (deline, as the plotting library hands them on) and as pen paths
// (deplot, one per piece). The window is on the X display named by DISPLAY,
// or off screen when there is none. Pushes to the window are batched in
// time, so the cost per segment stays that of the drawing itself.
//
// Then the screen program itself on a batch of answers: a map of Australia
// and 20 RUNs of 50 line files each, every file one polygon drawn point by
// point (1,000 line files), the answers given through a pipe that already
// holds them all or read from a command file. The two cost the same when
// the program does nothing at a read (keyboard or command file) that does
// not wait.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "console/text.hpp"
#include "platform/window/window.hpp"
#include "plot/device.hpp"
#include "screen/view.hpp"

namespace {

namespace win = platform::window;
namespace fs = std::filesystem;

constexpr int kRepeats = 11;

struct Coast {
    std::vector<float> x, y;          // pixels
    std::vector<std::size_t> starts;  // first point of each piece; the last entry ends the last piece
    long segments() const { return static_cast<long>(x.size() - (starts.size() - 1)); }
};

const fs::path kCoast = fs::path(KOV_REAL_DATA) / "world_coast_l.gshhs";

// The shoreline in a plate carree across the window's width (574 pixels for
// 360 degrees), centred in its height (812).
bool load_coast(Coast& c) {
    std::ifstream f(kCoast);
    if (!f) return false;
    std::string line;
    while (std::getline(f, line)) {
        if (line.rfind(">", 0) == 0) {
            c.starts.push_back(c.x.size());
            continue;
        }
        float lon = 0.0f, lat = 0.0f;
        if (std::sscanf(line.c_str(), "%f %f", &lon, &lat) != 2) continue;
        c.x.push_back((lon + 180.0f) * 574.0f / 360.0f);
        c.y.push_back(406.0f + lat * 574.0f / 360.0f);
    }
    c.starts.push_back(c.x.size());
    return c.x.size() > 1000;
}

void open_window() {
    screen::qz.qzwindow = win::create_window({44, 822, 856, 1396});
    win::set_title(screen::qz.qzwindow, "QZ bench");
    win::show_window(screen::qz.qzwindow);
    screen::qz.qzport = win::window_port(screen::qz.qzwindow);
    screen::qz.qzcontext = win::begin_context(screen::qz.qzport);
    screen::qz.qzpath = 0;
}

void close_window() {
    win::flush(screen::qz.qzcontext);
    win::end_context(screen::qz.qzcontext);
    win::dispose_window(screen::qz.qzwindow);
}

// The coast loaded and the window open, or the benchmark skipped.
bool start(benchmark::State& state, Coast& c) {
    if (!load_coast(c)) {
        const std::string message =
            console::joined({"benchmark data missing: ", kCoast.string(), " not found or not the whole shoreline"});
        state.SkipWithError(message.c_str());
        return false;
    }
    open_window();
    return true;
}

// The counters of the run, then the window closed.
void finish(benchmark::State& state, const Coast& c) {
    state.counters["on_screen"] = win::on_screen() ? 1 : 0;
    state.counters["segments"] = static_cast<double>(c.segments() * kRepeats);
    state.counters["segments/s"] = benchmark::Counter(static_cast<double>(c.segments() * kRepeats) * state.iterations(),
                                                      benchmark::Counter::kIsRate);
    close_window();
}

void BM_Polylines(benchmark::State& state) {
    Coast c;
    if (!start(state, c)) return;
    for (auto _ : state) {
        for (int r = 0; r < kRepeats; ++r)
            for (std::size_t p = 0; p + 1 < c.starts.size(); ++p)
                // Chunks of 501 points sharing their joints, as usline sends them.
                for (std::size_t i = c.starts[p]; i + 1 < c.starts[p + 1]; i += 500) {
                    const auto n = static_cast<int32_t>(std::min<std::size_t>(501, c.starts[p + 1] - i));
                    plot::deline(&c.x[i], &c.y[i], n);
                }
        win::flush(screen::qz.qzcontext);
    }
    finish(state, c);
}

void BM_PenPaths(benchmark::State& state) {
    Coast c;
    if (!start(state, c)) return;
    for (auto _ : state) {
        for (int r = 0; r < kRepeats; ++r)
            for (std::size_t p = 0; p + 1 < c.starts.size(); ++p)
                for (std::size_t i = c.starts[p]; i < c.starts[p + 1]; ++i)
                    plot::deplot(c.x[i], c.y[i], i == c.starts[p] ? 0 : 1);
        screen::endpath();
        win::flush(screen::qz.qzcontext);
    }
    finish(state, c);
}

constexpr int kRuns = 20;
constexpr int kFilesPerRun = 50;
// The map's grid box (105 to 165 E, 45 to 5 S), and the first RUN, which
// opens the window and names it.
constexpr const char* kMapAnswers = "2001\n320\n11\n-45\n12\n-5\n13\n10\n21\n105\n22\n165\n23\n10\n99\n";
constexpr const char* kFirstRun = "1000\n\nBatch\n99\n";

// The answers after the first Return: a map of 105 to 165 E and 45 to 5 S,
// the RUNs (the first opens the window and names it, the others clear it),
// each with its line files of the one-polygon Australian shoreline, then
// the end of the program and the closing Return.
std::string batch_answers() {
    std::string a = kMapAnswers;
    for (int r = 0; r < kRuns; ++r) {
        a += r == 0 ? kFirstRun : "1000\n0\n99\n";
        for (int k = 0; k < kFilesPerRun; ++k) a += "5\naustralia_h_395.gshhs\n";
        a += "99\n";
    }
    return a + "99\n9999\n\n";
}

// A working folder with the settings file (set-up 1, smoothing on), the
// polygon and the batch as a command file.
bool prepare_batch(benchmark::State& state, fs::path& work) {
    work = fs::temp_directory_path() / std::string("kov_screen_bench_").append(std::to_string(::getpid()));
    fs::create_directories(work);
    std::error_code ec;
    fs::copy_file(fs::path(KOV_SOURCE_DIR) / "tests" / "data" / "screen" / "australia_h_395.gshhs",
                  work / "australia_h_395.gshhs", fs::copy_options::overwrite_existing, ec);
    if (ec) {
        state.SkipWithError("tests/data/screen/australia_h_395.gshhs not found");
        return false;
    }
    std::ofstream(work / "tolvu1_ini_u.txt") << " 1 1\n    \n";
    std::ofstream(work / "batch.txt") << batch_answers();
    return true;
}

// Runs the screen program in the folder with its standard input from a pipe
// that is given `answers` at once and then closed; what it prints goes to
// /dev/null. False when it could not be run or did not end well.
bool run_piped(const fs::path& work, const std::string& answers) {
    int fds[2];
    if (::pipe(fds) != 0) return false;
    const pid_t pid = ::fork();
    if (pid < 0) return false;
    if (pid == 0) {
        ::dup2(fds[0], STDIN_FILENO);
        ::close(fds[0]);
        ::close(fds[1]);
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, STDOUT_FILENO);
        ::dup2(null, STDERR_FILENO);
        if (::chdir(work.c_str()) != 0) ::_exit(127);
        ::execl(KOV_QZ_PROGRAM, KOV_QZ_PROGRAM, static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(fds[0]);
    bool written = true;
    for (std::size_t at = 0; at < answers.size();) {
        const ssize_t n = ::write(fds[1], answers.data() + at, answers.size() - at);
        if (n <= 0) {
            written = false;
            break;
        }
        at += static_cast<std::size_t>(n);
    }
    ::close(fds[1]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return written && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The batch answered through the pipe (`piped`) or read from the command
// file, which the keyboard names after the main menu's 5000 and 5001.
void batch(benchmark::State& state, bool piped) {
    fs::path work;
    if (!prepare_batch(state, work)) return;
    const std::string answers = std::string("\n").append(piped ? batch_answers() : "5000\n5001\nbatch.txt\n");
    for (auto _ : state)
        if (!run_piped(work, answers)) {
            state.SkipWithError("the screen program failed on the batch");
            break;
        }
    state.counters["display"] = std::getenv("DISPLAY") ? 1 : 0;
    state.counters["line_files"] = kRuns * kFilesPerRun;
    fs::remove_all(work);
}

void BM_BatchPiped(benchmark::State& state) { batch(state, true); }
void BM_BatchCommandFile(benchmark::State& state) { batch(state, false); }

// 5,000 piped answers at the line-file question (a type out of range and
// the Return after its error box, 2,500 times), after the polygon, whose
// path is then open (argument 1), or before it, with no path open (0).
void BM_PipedAnswers(benchmark::State& state) {
    fs::path work;
    if (!prepare_batch(state, work)) return;
    std::string answers = console::joined({"\n", kMapAnswers, kFirstRun});
    const std::string polygon = "5\naustralia_h_395.gshhs\n";
    if (state.range(0) == 1) answers += polygon;
    for (int k = 0; k < 2500; ++k) answers += "0\n\n";
    if (state.range(0) == 0) answers += polygon;
    answers += "99\n99\n9999\n\n";
    for (auto _ : state)
        if (!run_piped(work, answers)) {
            state.SkipWithError("the screen program failed on the answers");
            break;
        }
    fs::remove_all(work);
}

BENCHMARK(BM_Polylines)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PenPaths)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BatchPiped)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BatchCommandFile)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PipedAnswers)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
