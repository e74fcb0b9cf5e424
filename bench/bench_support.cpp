/*
 * Counts every global operator new of the benchmark program, builds the kEvents-event catalogues
 * by concatenating the monthly files in name order, and drives the console and reader so that a
 * store can be filled as at start-up. catalogue_path builds each format's file once per process.
 * start_console must come before read_store, which answers the reader's menu through unit 5.
 */
#include "bench_support.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <new>
#include <sstream>

#include "catalogue/reader.hpp"
#include "catalogue/store.hpp"
#include "console/files.hpp"
#include "console/iocom.hpp"
#include "console/units.hpp"
#include "geometry/angles.hpp"

namespace bench {
std::atomic<long long> g_allocations{0};
}

// The counter rises before malloc, so failed requests count too; asking for one byte when n is
// zero keeps a zero-size new from being taken as a failure.
void* operator new(std::size_t n) {
    ++bench::g_allocations;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
// Sized deletes also go to free, so each block from the replaced new is released by the allocator
// that made it.
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace bench {

namespace fs = std::filesystem;

std::string slurp(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

namespace {
// Concatenates the files (in name order, repeated) up to `events` events of
// `lines` lines each and writes the result into the build directory.
std::string build_catalogue(const std::vector<fs::path>& files, int lines, const std::string& name) {
    std::vector<std::string> texts;
    for (const auto& f : files) texts.push_back(slurp(f));
    std::string out;
    int have = 0;
    // An event is counted every `lines` lines, so 40,000 ndk events take 200,000 lines; the file
    // list repeats until that many are written.
    while (have < kEvents) {
        for (const std::string& t : texts) {
            std::istringstream in(t);
            std::string l;
            int n = 0;
            while (have < kEvents && std::getline(in, l)) {
                out += l;
                out += '\n';
                if (++n % lines == 0) ++have;
            }
            // Leaves the file list as soon as enough events are written, so the output ends on the
            // last line of event kEvents.
            if (have >= kEvents) break;
        }
    }
    const fs::path p = fs::current_path() / name;
    std::ofstream(p, std::ios::binary) << out;
    return p.string();
}

std::vector<fs::path> list_dir(const fs::path& dir, const std::string& ext) {
    std::vector<fs::path> v;
    if (fs::is_directory(dir))
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path().extension() == ext) v.push_back(e.path());
    // Sorting gives the name order, since directory iteration order is unspecified.
    std::sort(v.begin(), v.end());
    return v;
}

}  // namespace

const std::string& catalogue_path(bool dek) {
    static std::string ndk_path, dek_path;
    std::string& path = dek ? dek_path : ndk_path;
    // An empty path means the catalogue of that format has not been written yet in this process.
    if (path.empty()) {
        const fs::path dir = fs::path(KOV_REAL_DATA) / (dek ? "dek/monthly" : "ndk/monthly");
        const std::vector<fs::path> files = list_dir(dir, dek ? ".dek" : ".ndk");
        if (files.empty()) {
            // Measuring a smaller catalogue instead would give figures that
            // compare with nothing.
            std::fprintf(stderr, "benchmark data missing: no monthly %s catalogue files in %s\n",
                         dek ? ".dek" : ".ndk", dir.c_str());
            std::exit(1);
        }
        path = build_catalogue(files, dek ? 4 : 5, dek ? "bench_40000.dek" : "bench_40000.ndk");
    }
    return path;
}

void start_console(std::string& sink) {
    console::reset_units();
    sink.reserve(1 << 20);
    console::attach_output_string(6, &sink);
    console::attach_input_text(5, "");
    console::initsio2(5);
    console::io.pause_on = false;
    console::initfio(1, 2, 1);
    geometry::trigoset();
    catalogue::gcmtreadex1(1, 5);
}

}  // namespace bench

namespace bench {

void read_store(bool dek) {
    // The menu answer (1000 for dek, 1001 for ndk), then the catalogue's path.
    console::attach_input_text(5, std::string(dek ? "1000\n" : "1001\n") + catalogue_path(dek) + "\n");
    catalogue::gcmtreadex1(1, 0);
}

bool fill_store(bool dek, std::string& sink) {
    start_console(sink);
    read_store(dek);
    return catalogue::gcmt.nevents == kEvents;
}

void prepare_run(const fs::path& out, std::string& sink, const std::string& answers) {
    // Each timed run then starts without the file from the run before.
    fs::remove(out);
    sink.clear();
    console::attach_input_text(5, answers);
}

void count_per_event(benchmark::State& state, long long events, long long allocations) {
    state.SetItemsProcessed(events);
    // The max keeps the division defined when no event was handled.
    state.counters["allocs_per_event"] = static_cast<double>(allocations) / static_cast<double>(std::max(1LL, events));
}

}  // namespace bench
