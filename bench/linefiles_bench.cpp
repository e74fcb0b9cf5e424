// The line-file plotter on a GSHHS file of about a million points, drawn to
// a PostScript file: clipped point-by-point drawing (clipping on, a box that
// holds every point) and whole-line drawing in pieces (clipping off).
//
// The file repeats the low-resolution world shoreline of the real data
// (93,261 points) eleven times; it is written into the working directory
// once a run. Without the shoreline the benchmarks stop with an error.
// Allocations are counted, and reported per point drawn.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "bench_support.hpp"
#include "console/iocom.hpp"
#include "console/text.hpp"
#include "console/units.hpp"
#include "geometry/angles.hpp"
#include "mapping/contours.hpp"
#include "mapping/projection.hpp"
#include "plot/attributes.hpp"
#include "plot/lifecycle.hpp"
#include "plot/scaling.hpp"
#include "plot/setups.hpp"

namespace {

constexpr long long kMillion = 1000000;
std::string sink;
long long g_points = 0;  // points of the benchmark file

// Point records of a GSHHS text: the lines that are not headers.
long long point_count(const std::string& text) {
    long long n = 0;
    for (std::size_t p = 0; p < text.size(); p = text.find('\n', p) + 1) {
        if (text[p] != '>') ++n;
        if (text.find('\n', p) == std::string::npos) break;
    }
    return n;
}

const std::filesystem::path kCoast = std::filesystem::path(KOV_REAL_DATA) / "world_coast_l.gshhs";

// Written anew by each run, so that a file left by another build is never
// measured.
const std::string& lines_path() {
    static const std::string path = [] {
        const std::string p = "bench_lines_1m.gshhs";
        const std::string text = bench::slurp(kCoast);
        const long long per_copy = point_count(text);
        const long long copies = (kMillion + per_copy - 1) / per_copy;
        g_points = copies * per_copy;
        std::ofstream out(p, std::ios::binary);
        for (long long k = 0; k < copies; ++k) out << text;
        return p;
    }();
    return path;
}

// The console swallowed, a PostScript plot opened on a fresh file, a world
// map subplot in the spherical Mercator projection, and the line-file
// settings at their defaults.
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
    // Spherical Mercator (the projection set-up gives the line-file
    // settings their defaults too).
    int32_t iproj = 15;
    mapping::sprojll2(iproj, 5);
}

void finish() {
    console::attach_input_text(5, "\n");
    plot::plend();
}

void run_file(benchmark::State& state, bool clip, const char* plot_name) {
    if (!std::filesystem::is_regular_file(kCoast)) {
        state.SkipWithError(console::joined({"benchmark data missing: ", kCoast.string(), " not found"}).c_str());
        return;
    }
    const std::string& path = lines_path();
    start(plot_name);
    mapping::contset.clip = clip;
    const float lonmin = -180, lonmax = 180, latmin = -90, latmax = 90;
    long long allocations = 0;
    for (auto _ : state) {
        console::attach_input_text(5, "5\n" + path + "\n99\n");
        sink.clear();
        const long long before = bench::g_allocations;
        mapping::contours1(lonmin, lonmax, latmin, latmax, 1);
        allocations += bench::g_allocations - before;
    }
    finish();
    state.counters["points/s"] =
        benchmark::Counter(static_cast<double>(g_points), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["allocs/point"] = static_cast<double>(allocations) / static_cast<double>(g_points * state.iterations());
}

void BM_GshhsClipped(benchmark::State& state) { run_file(state, true, "bench_clipped.ps"); }
void BM_GshhsWholeLines(benchmark::State& state) { run_file(state, false, "bench_whole.ps"); }

BENCHMARK(BM_GshhsClipped)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_GshhsWholeLines)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
