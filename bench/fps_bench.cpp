// The focal-mechanism command's RUN on a full store of 40,000 events,
// written as a PostScript file (2,000 pages of twenty stereonets), through
// the command's own menu as a user runs it.
//
// The store is filled by the reader from the benchmark catalogue (see
// bench_support). Allocations are counted and reported per event drawn.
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
#include "runinfo/registry.hpp"
#include "seismo/focal_command.hpp"
#include "seismo/stereonet.hpp"

using bench::kEvents;

namespace {

namespace fs = std::filesystem;

std::string sink;

// The start-up of the main program, as far as the command needs it, and a
// full store.
bool start_up() {
    bench::start_console(sink);
    runinfo::smaininfo2("kovgcmt    ", "10.1", "2022-07-29");
    int32_t code = 2;
    runinfo::swpinfo(code, 1);
    plot::splotattributes(5);
    int32_t iproj = 0;
    seismo::sspro(iproj, 5);
    auto& g = catalogue::gcmt;
    seismo::fpsbchbll(g.azd0.column(1), g.dipd0.column(1), g.rakd0.column(1), g.azd0.column(2), g.dipd0.column(2),
                      g.rakd0.column(2), g.date1.data(), catalogue::maxevents, g.nevents, 2, 1, 5);
    bench::read_store(false);
    return g.nevents == kEvents;
}

void BM_PlotFocalMechanisms(benchmark::State& state) {
    if (!start_up()) {
        state.SkipWithError("the store is not full");
        return;
    }
    auto& g = catalogue::gcmt;
    const fs::path out = fs::current_path() / "fps_bench.ps";
    // RUN: the driver's settings (default), the file name, then the
    // default new page before each page after the first; exit.
    std::string answers = "1000\n\n" + out.string() + "\ny\n";
    for (int p = 2; p <= kEvents / 20; ++p) answers += "\n";
    answers += "99\n\n";
    bench::run_per_event(
        state,
        [&] { bench::prepare_run(out, sink, answers); },
        [&] {
            seismo::fpsbchbll(g.azd0.column(1), g.dipd0.column(1), g.rakd0.column(1), g.azd0.column(2),
                              g.dipd0.column(2), g.rakd0.column(2), g.date1.data(), catalogue::maxevents, g.nevents,
                              2, 1, 0);
            plot::plend();
            if (sink.find("Data 39981 -> 40000") == std::string::npos)
                state.SkipWithError("the RUN did not complete");
            return g.nevents;
        });
    state.counters["file_MB"] = static_cast<double>(fs::file_size(out)) / 1e6;
    console::reset_units();
}

}  // namespace

BENCHMARK(BM_PlotFocalMechanisms)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
