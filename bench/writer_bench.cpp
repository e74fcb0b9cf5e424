// The catalogue writer on a full store of 40,000 events: ndk and dek records
// and the two tables, through the writer's own menu as a user runs it.
//
// The store is filled by the reader from a catalogue built by repeating the
// monthly files of the real data. Allocations are counted and reported per
// event written.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench_support.hpp"
#include "catalogue/store.hpp"
#include "catalogue/writer.hpp"
#include "console/files.hpp"
#include "console/iocom.hpp"
#include "console/units.hpp"

namespace {

namespace fs = std::filesystem;

std::string sink;

void write_store(benchmark::State& state, bool dek, int32_t command) {
    if (!bench::fill_store(dek, sink)) {
        state.SkipWithError("the store is not full");
        return;
    }
    const fs::path out = fs::current_path() / "writer_bench_out.txt";
    const std::string answers = std::to_string(command) + "\n" + out.string() + "\ny\n99\n";
    bench::run_per_event(
        state,
        [&] { bench::prepare_run(out, sink, answers); },
        [&] {
            catalogue::gcmtwrite1(1, 0);
            if (sink.find("WRITING COMPLETED") == std::string::npos) state.SkipWithError("the write did not complete");
            return catalogue::gcmt.nevents;
        });
    fs::remove(out);
    console::reset_units();
}

void BM_WriteNdkRecords(benchmark::State& s) { write_store(s, false, 1001); }
void BM_WriteNdkTable(benchmark::State& s) { write_store(s, false, 2001); }
void BM_WriteDekRecords(benchmark::State& s) { write_store(s, true, 1000); }
void BM_WriteDekTable(benchmark::State& s) { write_store(s, true, 2000); }

}  // namespace

BENCHMARK(BM_WriteNdkRecords)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteNdkTable)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteDekRecords)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteDekTable)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
