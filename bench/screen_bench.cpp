// The screen driver drawing a coastline of a million segments: the world
// shoreline of the shared data (93,261 points in 12,087 pieces), drawn
// eleven times over in a window of set-up 1, as polylines of at most 501
// points (deline, as the plotting library hands them on) and as pen paths
// (deplot, one per piece). The window is on the X display named by DISPLAY,
// or off screen when there is none. Pushes to the window are batched in
// time, so the cost per segment stays that of the drawing itself.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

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

// The shoreline in a plate carree across the window's width (574 pixels for
// 360 degrees), centred in its height (812).
bool load_coast(Coast& c) {
    const fs::path src(KOV_SOURCE_DIR);
    for (const fs::path& base : {src / ".." / "shared", src / ".." / ".." / "shared"}) {
        std::ifstream f(base / "data" / "lines" / "world_coast_l.gshhs");
        if (!f) continue;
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
    return false;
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
        state.SkipWithError("world_coast_l.gshhs of the shared data not found");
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

BENCHMARK(BM_Polylines)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PenPaths)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
