// The line-file plotter on a GSHHS file of about a million points, drawn to
// a PostScript file: clipped point-by-point drawing (clipping on, a box that
// holds every point) and whole-line drawing in pieces (clipping off).
//
// The file repeats the shared low-resolution world shoreline (93,261 points)
// eleven times; it is written into the working directory on first use.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "bench_support.hpp"
#include "console/iocom.hpp"
#include "console/units.hpp"
#include "geometry/angles.hpp"
#include "mapping/contours.hpp"
#include "plot/attributes.hpp"
#include "plot/lifecycle.hpp"
#include "plot/scaling.hpp"
#include "plot/setups.hpp"

namespace {

constexpr long long kPoints = 11LL * 93261;
std::string sink;

const std::string& lines_path() {
    static const std::string path = [] {
        const std::string p = "bench_lines_1m.gshhs";
        if (!std::filesystem::exists(p)) {
            std::filesystem::path src = "/work/shared/data/lines/world_coast_l.gshhs";
            const std::string text = bench::slurp(src);
            std::ofstream out(p, std::ios::binary);
            for (int k = 0; k < 11; ++k) out << text;
        }
        return p;
    }();
    return path;
}

// The console swallowed, a PostScript plot opened on a fresh file, a world
// map subplot, and the line-file settings at their defaults.
void start(const char* plot_name) {
    console::reset_units();
    sink.reserve(1 << 22);
    console::attach_output_string(6, &sink);
    console::initsio2(5);
    console::io.pause_on = false;
    console::io.lwito(2) = false;  // no console table: as a command file runs
    geometry::trigoset();
    plot::splotscaling(5);
    plot::splotattributes(5);
    std::ofstream("kadro7_ini.txt") << "  F   1 P    1\n";
    console::attach_input_text(5, "\n");
    console::Text<50> name(plot_name);
    plot::plinit(name.ref(), 3);
    float x0 = 10.5f, y0 = 14.8f, xx = 3.0f, xy = 0.0f, yx = 0.0f, yy = 3.0f;
    plot::sus2cm1(x0, y0, xx, xy, yx, yy, 1);
    const float zero = 0.0f;
    mapping::contours1(zero, zero, zero, zero, 5);
}

void finish() {
    console::attach_input_text(5, "\n");
    plot::plend();
}

void run_file(benchmark::State& state, bool clip, const char* plot_name) {
    const std::string& path = lines_path();
    start(plot_name);
    mapping::contset.clip = clip;
    const float lonmin = -180, lonmax = 180, latmin = -90, latmax = 90;
    for (auto _ : state) {
        console::attach_input_text(5, "5\n" + path + "\n99\n");
        sink.clear();
        mapping::contours1(lonmin, lonmax, latmin, latmax, 1);
    }
    finish();
    state.counters["points/s"] = benchmark::Counter(static_cast<double>(kPoints), benchmark::Counter::kIsIterationInvariantRate);
}

void BM_GshhsClipped(benchmark::State& state) { run_file(state, true, "bench_clipped.ps"); }
void BM_GshhsWholeLines(benchmark::State& state) { run_file(state, false, "bench_whole.ps"); }

BENCHMARK(BM_GshhsClipped)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_GshhsWholeLines)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
