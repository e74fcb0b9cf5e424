// The 25 forward projections on 1,000,000 points each, projected in place,
// and (when PROJ's C library was found at configuration) the same points
// through PROJ with the matching definition, to compare the rates.
//
// Every projection gets its own points, drawn once with a fixed seed inside
// a domain where both programs give finite coordinates: the whole globe but
// the polar caps for the cylindrical, conic and world maps, the northern
// cap for the polar azimuthal maps, a box around the centre (0, 45 N) for
// the oblique ones, a few degrees about the central meridian for the
// ellipsoidal transverse Mercator and an IMW sheet for the modified
// polyconic. The copy of the input before each pass is not timed.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "console/iocom.hpp"
#include "console/units.hpp"
#include "geometry/angles.hpp"
#include "mapping/projection.hpp"

#ifdef KOV_BENCH_WITH_PROJ
#include <proj.h>
#endif

namespace {

constexpr int32_t kPoints = 1000000;

struct Case {
    int32_t iproj;
    const char* name;
    float lon_half_width, lat_min, lat_max;  // domain of the points, degrees
    float lat1, lat2, angle;                 // parameters, degrees
    const char* proj_definition;
};

// Central meridian 0, oblique centre (0, 45 N) for all.
#define GRS80 "+a=6378137 +b=6356752.5"
const Case kCases[] = {
    {1, "tm_sphere", 60, -80, 80, 30, 60, 180, "+proj=tmerc +R=1 +k_0=1"},
    {2, "tm_ellipsoid", 6, -80, 80, 30, 60, 180, "+proj=tmerc " GRS80 " +k_0=1 +approx"},
    {3, "lcc_sphere", 180, -60, 80, 30, 60, 180, "+proj=lcc +R=1 +lat_1=30 +lat_2=60 +lat_0=0"},
    {4, "lcc_ellipsoid", 180, -60, 80, 30, 60, 180, "+proj=lcc " GRS80 " +lat_1=30 +lat_2=60 +lat_0=0"},
    {5, "laea_polar", 180, 10, 89, 30, 60, 180, "+proj=laea +R=1 +lat_0=90"},
    {6, "laea_oblique", 25, 25, 65, 30, 60, 180, "+proj=laea +R=1 +lat_0=45"},
    {7, "stere_polar", 180, 10, 89, 30, 60, 180, "+proj=stere +R=1 +lat_0=90 +k_0=0.5"},
    {8, "stere_oblique", 25, 25, 65, 30, 60, 180, "+proj=stere +R=1 +lat_0=45 +k_0=0.5"},
    {9, "ortho_polar", 180, 10, 89, 30, 60, 180, "+proj=ortho +R=1 +lat_0=90"},
    {10, "ortho_oblique", 25, 25, 65, 30, 60, 180, "+proj=ortho +R=1 +lat_0=45"},
    {11, "persp_polar", 180, 50, 89, 30, 60, 90, "+proj=nsper +R=1 +lat_0=90 +h=0.41421356237309515"},
    {12, "persp_oblique", 25, 25, 65, 30, 60, 90, "+proj=nsper +R=1 +lat_0=45 +h=0.41421356237309515"},
    {13, "polyconic", 90, -80, 80, 30, 60, 180, "+proj=poly +R=1"},
    {14, "imw_polyconic", 6, 40, 44, 40, 44, 180, "+proj=imw_p " GRS80 " +lat_1=40 +lat_2=44 +lon_1=2"},
    {15, "mercator_sphere", 180, -80, 80, 30, 60, 180, "+proj=merc +R=1"},
    {16, "mercator_ellipsoid", 180, -80, 80, 30, 60, 180, "+proj=merc " GRS80},
    {17, "gnomonic_polar", 180, 10, 89, 30, 60, 180, "+proj=gnom +R=1 +lat_0=90"},
    {18, "gnomonic_oblique", 25, 25, 65, 30, 60, 180, "+proj=gnom +R=1 +lat_0=45"},
    {19, "albers", 180, -80, 80, 30, 60, 180, "+proj=aea +R=1 +lat_1=30 +lat_2=30 +lat_0=30"},
    {20, "bonne", 180, -80, 80, 45, 60, 180, "+proj=bonne +R=1 +lat_1=45"},
    {21, "werner", 180, -80, 80, 30, 60, 180, "+proj=bonne +R=1 +lat_1=90"},
    {22, "sanson_flamsteed", 180, -80, 80, 30, 60, 180, "+proj=sinu +R=1"},
    {23, "cylindrical_equal_area", 180, -80, 80, 30, 60, 180, "+proj=cea +R=1"},
    {24, "mollweide", 180, -80, 80, 30, 60, 180, "+proj=moll +R=1"},
    {25, "van_der_grinten", 180, -80, 80, 30, 60, 180, "+proj=vandg +R=1"},
};
#undef GRS80

std::string sink;

// The projection of the case set as the projection menu sets it, its
// messages kept out of the benchmark's output.
void set_projection(const Case& c) {
    console::reset_units();
    sink.clear();
    console::attach_output_string(6, &sink);
    console::attach_input_text(5, "");
    console::initsio2(5);
    console::io.pause_on = false;
    geometry::trigoset();
    mapping::reset_projection_records();
    int32_t iproj = 0;
    mapping::sprojll2(iproj, 5);
    mapping::llp.p(3) = geometry::rad(c.lat1);
    mapping::llp.p(4) = geometry::rad(c.lat2);
    mapping::llp.p(8) = geometry::rad(c.angle);
    iproj = c.iproj;
    mapping::sprojll2(iproj, 1);
}

// The points of a case in radians.
void make_points(const Case& c, std::vector<float>& lon, std::vector<float>& lat) {
    std::mt19937 gen(12345u + static_cast<uint32_t>(c.iproj));
    std::uniform_real_distribution<float> ulon(-c.lon_half_width, c.lon_half_width);
    std::uniform_real_distribution<float> ulat(c.lat_min, c.lat_max);
    lon.resize(kPoints);
    lat.resize(kPoints);
    for (int32_t i = 0; i < kPoints; ++i) {
        lon[i] = geometry::rad(ulon(gen));
        lat[i] = geometry::rad(ulat(gen));
    }
}

void BM_kovgcmt(benchmark::State& state, const Case& c) {
    set_projection(c);
    std::vector<float> lon0, lat0;
    make_points(c, lon0, lat0);
    std::vector<float> x(kPoints), y(kPoints);
    for (auto _ : state) {
        state.PauseTiming();
        std::memcpy(x.data(), lon0.data(), sizeof(float) * kPoints);
        std::memcpy(y.data(), lat0.data(), sizeof(float) * kPoints);
        state.ResumeTiming();
        mapping::projlln(x.data(), y.data(), x.data(), y.data(), kPoints);
        benchmark::DoNotOptimize(x.data());
        benchmark::DoNotOptimize(y.data());
        benchmark::ClobberMemory();
    }
    int bad = 0;
    for (int32_t i = 0; i < kPoints; ++i) bad += mapping::is_infinite_point(x[i], y[i]) ? 1 : 0;
    state.counters["points/s"] = benchmark::Counter(kPoints, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["infinite"] = bad;
}

#ifdef KOV_BENCH_WITH_PROJ
void BM_proj(benchmark::State& state, const Case& c) {
    PJ_CONTEXT* ctx = proj_context_create();
    PJ* pj = proj_create(ctx, c.proj_definition);
    if (pj == nullptr) {
        state.SkipWithError("PROJ refused the definition");
        proj_context_destroy(ctx);
        return;
    }
    std::vector<float> lon0f, lat0f;
    make_points(c, lon0f, lat0f);
    const std::vector<double> lon0(lon0f.begin(), lon0f.end()), lat0(lat0f.begin(), lat0f.end());
    std::vector<double> x(kPoints), y(kPoints);
    for (auto _ : state) {
        state.PauseTiming();
        std::memcpy(x.data(), lon0.data(), sizeof(double) * kPoints);
        std::memcpy(y.data(), lat0.data(), sizeof(double) * kPoints);
        state.ResumeTiming();
        proj_trans_generic(pj, PJ_FWD, x.data(), sizeof(double), kPoints, y.data(), sizeof(double), kPoints,
                           nullptr, 0, 0, nullptr, 0, 0);
        benchmark::DoNotOptimize(x.data());
        benchmark::ClobberMemory();
    }
    int bad = 0;
    for (int32_t i = 0; i < kPoints; ++i) bad += std::isfinite(x[i]) && std::fabs(x[i]) < 1e19 ? 0 : 1;
    state.counters["points/s"] = benchmark::Counter(kPoints, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["infinite"] = bad;
    proj_destroy(pj);
    proj_context_destroy(ctx);
}
#endif

int register_all() {
    for (const Case& c : kCases) {
        const std::string id = std::to_string(c.iproj) + "_" + c.name;
        benchmark::RegisterBenchmark(("kovgcmt/" + id).c_str(), BM_kovgcmt, c)->Unit(benchmark::kMillisecond);
#ifdef KOV_BENCH_WITH_PROJ
        benchmark::RegisterBenchmark(("proj/" + id).c_str(), BM_proj, c)->Unit(benchmark::kMillisecond);
#endif
    }
    return 0;
}

const int registered = register_all();

}  // namespace

BENCHMARK_MAIN();
