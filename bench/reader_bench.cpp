// The catalogue reader on 40,000-event catalogues: parse, extraction tests
// and quality numbers, through the reader's own menu as a user runs it.
//
// The catalogues are built once by concatenating the monthly files of the
// real data (repeated until 40,000 events). Allocations are counted, and
// reported per event read.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <sstream>
#include <string>
#include <vector>

#include "bench_support.hpp"
#include "catalogue/polygon.hpp"
#include "catalogue/reader.hpp"
#include "catalogue/records.hpp"
#include "catalogue/settings.hpp"
#include "catalogue/store.hpp"
#include "console/files.hpp"
#include "console/iocom.hpp"
#include "console/units.hpp"
#include "geometry/angles.hpp"

using bench::catalogue_path;
using bench::g_allocations;
using bench::kEvents;
using bench::slurp;

namespace {

std::string sink;

// Every test on: wide bounds and a 100-vertex great-circle polygon that most
// events lie inside, so that nearly every event goes through every test.
void all_tests_on() {
    catalogue::seistest2& t = catalogue::seistest;
    t.testgen = t.testlat = t.testlon = t.testdep = t.testpoly = t.testfroh = true;
    t.latmin = -89.0f, t.latmax = 89.0f;
    t.lonmin = -180.0f, t.lonmax = 180.0f;
    t.depmin = -10.0f, t.depmax = 800.0f;
    t.testrake(1) = t.testrake(2) = t.testrake(3) = true;
    t.rakeint(1, 1) = -180.0f, t.rakeint(2, 1) = -100.0f;
    t.rakeint(1, 2) = -100.0f, t.rakeint(2, 2) = 100.0f;
    t.rakeint(1, 3) = 100.0f, t.rakeint(2, 3) = 180.0f;
    t.fclvdmax = 1.0f, t.erelmax = 1.0f, t.nfreemin = 0;
    // A circle of radius 85 degrees about (150E, 0), counter-clockwise.
    t.polygc = true;
    t.nvrtx = 100;
    const double lon0 = 150.0 * M_PI / 180.0, r = 85.0 * M_PI / 180.0;
    for (int k = 1; k <= 100; ++k) {
        const double a = 2.0 * M_PI * (k - 1) / 100.0;
        const double c[3] = {std::cos(lon0), std::sin(lon0), 0.0};
        const double east[3] = {-std::sin(lon0), std::cos(lon0), 0.0}, north[3] = {0.0, 0.0, 1.0};
        double v[3];
        for (int i = 0; i < 3; ++i)
            v[i] = std::cos(r) * c[i] + std::sin(r) * (std::cos(a) * east[i] + std::sin(a) * north[i]);
        t.vrtxlong(k) = static_cast<float>(std::atan2(v[1], v[0]) * 180.0 / M_PI);
        t.vrtxlat(k) = static_cast<float>(std::asin(v[2]) * 180.0 / M_PI);
    }
    int32_t ierr = 0;
    catalogue::spolygontst(ierr);
}

void read_catalogue(benchmark::State& state, bool dek, bool tests) {
    bench::start_console(sink);
    if (tests) all_tests_on();
    const std::string answers = std::string(dek ? "1000\n" : "1001\n") + catalogue_path(dek) + "\n";
    long long events = 0, allocations = 0;
    for (auto _ : state) {
        sink.clear();
        console::attach_input_text(5, answers);
        const long long before = g_allocations.load();
        catalogue::gcmtreadex1(1, 0);
        allocations += g_allocations.load() - before;
        events += catalogue::gcmtread.nread;
        if (catalogue::gcmtread.nread != kEvents) state.SkipWithError("the read stopped early");
    }
    bench::count_per_event(state, events, allocations);
    state.counters["kept"] = catalogue::gcmt.nevents;
    console::reset_units();
}

void BM_ReadNdkDefaultTests(benchmark::State& s) { read_catalogue(s, false, false); }
void BM_ReadNdkAllTests(benchmark::State& s) { read_catalogue(s, false, true); }
void BM_ReadDekDefaultTests(benchmark::State& s) { read_catalogue(s, true, false); }
void BM_ReadDekAllTests(benchmark::State& s) { read_catalogue(s, true, true); }

// The column parse alone, from lines in memory: one ndk event of five lines.
void BM_ParseNdkRecordLines(benchmark::State& state) {
    const std::string text = slurp(catalogue_path(false)).substr(0, 405 * 200);
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    std::size_t k = 0;
    long long events = 0;
    for (auto _ : state) {
        for (int32_t l = 1; l <= 5; ++l) {
            benchmark::DoNotOptimize(catalogue::read_record_line(2, l, lines[k], 1));
            k = (k + 1) % lines.size();
        }
        ++events;
    }
    state.SetItemsProcessed(events);
}

}  // namespace

BENCHMARK(BM_ReadNdkDefaultTests)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadNdkAllTests)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadDekDefaultTests)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadDekAllTests)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseNdkRecordLines);

BENCHMARK_MAIN();
