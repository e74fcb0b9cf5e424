// Shared pieces of the benchmarks: an allocation counter, the 40,000-event
// catalogues built from the monthly files of the real data (KOV_REAL_DATA),
// the store filled from them, and the timed loop of a run reported per event.
#pragma once

#include <benchmark/benchmark.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <vector>

namespace bench {

// Every operator new of the benchmark program counts here.
extern std::atomic<long long> g_allocations;

constexpr int kEvents = 40000;

std::string slurp(const std::filesystem::path& p);
// The console writing into sink (empty keyboard, no pauses), the file
// table, the angle constants and the reader's defaults, as at start-up.
void start_console(std::string& sink);
// The path of a catalogue of kEvents events (dek: four-line records),
// written into the working directory on first use. Without the monthly
// files the program stops with a message naming their folder.
const std::string& catalogue_path(bool dek);

// The store filled by the reader's menu with the kEvents events of the
// format (the console started already).
void read_store(bool dek);

// start_console, then read_store; whether the store holds kEvents events.
bool fill_store(bool dek, std::string& sink);

// Before a timed run: the file it writes removed, the transcript emptied
// and the run's answers on the keyboard.
void prepare_run(const std::filesystem::path& out, std::string& sink, const std::string& answers);

// The rate of events and the allocations per event of a benchmark's timed
// calls.
void count_per_event(benchmark::State& state, long long events, long long allocations);

// The benchmark's loop: prepare() untimed, then run() timed with its
// allocations counted, once per iteration; run() returns the number of
// events it handled. Reported through count_per_event.
template <class Prepare, class Run>
void run_per_event(benchmark::State& state, Prepare prepare, Run run) {
    long long events = 0, allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        prepare();
        state.ResumeTiming();
        const long long before = g_allocations.load();
        events += run();
        allocations += g_allocations.load() - before;
    }
    count_per_event(state, events, allocations);
}

}  // namespace bench
