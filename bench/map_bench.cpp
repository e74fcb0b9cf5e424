// A map RUN of 40,000 events as a user runs it: projection of the
// epicentres, stress axes, regime and SHmax of every event, the epicentre
// and Sh symbols written to a PostScript file, and the Si-Sh rows.
//
// The store is filled by the reader from the catalogue of bench_support.
// Allocations are counted and reported per event. The same epicentres and
// SHmax bars drawn by GMT are timed by map_bench_gmt.sh, from the Si-Sh file
// that this benchmark leaves in the working directory.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench_support.hpp"
#include "catalogue/store.hpp"
#include "console/files.hpp"
#include "console/iocom.hpp"
#include "console/units.hpp"
#include "plot/attributes.hpp"
#include "plot/lifecycle.hpp"
#include "seismo/map_command.hpp"

namespace {

namespace fs = std::filesystem;

std::string sink;

void map(int32_t inter) {
    auto& g = catalogue::gcmt;
    seismo::mapseis4(g.work1.data(), g.work2.data(), g.rlong.data(), g.rlat.data(), g.depth.data(), g.date1.data(),
                     g.time.data(), g.azd0.column(1), g.dipd0.column(1), g.rakd0.column(1), g.nevents,
                     catalogue::maxevents, 2, true, 1, inter);
}

void BM_MapRun(benchmark::State& state) {
    const bool full = bench::fill_store(false, sink);
    plot::splotattributes(5);
    if (!full) {
        state.SkipWithError("the store is not full");
        return;
    }
    map(5);
    const fs::path ps = fs::current_path() / "map_bench.ps";
    const fs::path sish = fs::current_path() / "map_bench_sish.txt";
    // RUN, the plot driver's settings question and the file name; then 99
    // for each menu the RUN may show (map points, line files) and the map
    // menu itself.
    const std::string answers = "1000\n\n" + ps.string() + "\n99\n99\n99\n";
    bench::run_per_event(
        state,
        [&] {
            fs::remove(ps);
            fs::remove(sish);
            console::attach_input_text(5, sish.string() + "\n");
            console::opefou(2, "extracted si-sh output", 0);
            sink.clear();
            console::attach_input_text(5, answers);
        },
        [&] {
            map(0);
            console::attach_input_text(5, "\n");
            plot::plend();
            console::clofou(2, 1);
            return catalogue::gcmt.nevents;
        });
    if (sink.find("PLOTTING STRESS DIRECTIONS") == std::string::npos) state.SkipWithError("the map was not drawn");
    state.counters["ps_MB"] = static_cast<double>(fs::file_size(ps)) / 1.0e6;
    console::reset_units();
}

}  // namespace

BENCHMARK(BM_MapRun)->Unit(benchmark::kMillisecond)->Iterations(5);

BENCHMARK_MAIN();
