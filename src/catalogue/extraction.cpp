#include "catalogue/extraction.hpp"

#include <algorithm>
#include <cmath>

#include "catalogue/quality.hpp"
#include "catalogue/settings.hpp"
#include "catalogue/store.hpp"
#include "console/iocom.hpp"
#include "geometry/angles.hpp"
#include "geometry/sphere.hpp"

namespace catalogue {

void ReadTally::start() {
    ievent = 1;
    islot = 1;
    readmin.fill(10000.0f);
    readmax.fill(-10000.0f);
    keptmin.fill(10000.0f);
    keptmax.fill(-10000.0f);
}

namespace {

// Strict comparisons, so a value that compares false with everything never
// becomes an extreme.
void update_extremes(console::Array1<float, 3>& mn, console::Array1<float, 3>& mx, const float (&v)[3]) {
    for (int k = 1; k <= 3; ++k) {
        if (v[k - 1] > mx(k)) mx(k) = v[k - 1];
        if (mn(k) > v[k - 1]) mn(k) = v[k - 1];
    }
}

// Rake r lies in interval k: min <= r <= max, no wrap at +-180.
bool rake_in(float r, int k) {
    const seistest2& t = seistest;
    return r >= t.rakeint(1, k) && r <= t.rakeint(2, k);
}

// Rake r lies in the union of the intervals switched on (interval 1 always).
bool rake_in_union(float r) {
    const seistest2& t = seistest;
    return rake_in(r, 1) || (t.testrake(2) && rake_in(r, 2)) || (t.testrake(3) && rake_in(r, 3));
}

}  // namespace

bool inside_polygon(float lon, float lat) {
    const seistest2& t = seistest;
    const int32_t n = t.nvrtx < maxvertices ? t.nvrtx : maxvertices;
    // The sides are taken in blocks: one scalar-product call per block, the
    // test stopping at the first block that holds a side with the point on
    // its right. Each side value is the same as taken one side at a time.
    constexpr int32_t block = 8;
    float u[3 * block];
    float s[block];
    if (t.polygc) {
        // Unit vector of the point, repeated once per side of a block.
        float ll[2] = {lon, lat};
        geometry::deg2rad(ll, ll, 2);
        float z = 0.0f;
        geometry::ll2ccn(&ll[0], &ll[1], &z, &ll[0], &ll[1], 1);
        for (int32_t m = 0; m < block; ++m) {
            u[3 * m] = ll[0];
            u[3 * m + 1] = ll[1];
            u[3 * m + 2] = z;
        }
        for (int32_t k = 1; k <= n; k += block) {
            const int32_t m = std::min(block, n - k + 1);
            geometry::scalprodn(s, u, &t.vnrm1(1, k), 3, m);
            for (int32_t j = 0; j < m; ++j)
                if (s[j] < 0.0f) return false;
        }
    } else {
        // Offsets from each side's first vertex against the side's left
        // normal, whose third component is 0 for these sides.
        for (int32_t k = 1; k <= n; k += block) {
            const int32_t m = std::min(block, n - k + 1);
            for (int32_t j = 0; j < m; ++j) {
                u[3 * j] = lon - t.vrtxlong(k + j);
                u[3 * j + 1] = lat - t.vrtxlat(k + j);
                u[3 * j + 2] = 0.0f;
            }
            geometry::scalprodn(s, u, &t.vnrm1(1, k), 3, m);
            for (int32_t j = 0; j < m; ++j)
                if (s[j] < 0.0f) return false;
        }
    }
    return true;
}

bool passes_position_tests(int32_t i) {
    const seistest2& t = seistest;
    const gcmtblk& g = gcmt;
    if (!t.testgen) return true;
    if (t.testlat && (g.rlat(i) < t.latmin || g.rlat(i) > t.latmax)) return false;
    // Longitudes compared as read, with no reduction to a range.
    if (t.testlon && (g.rlong(i) < t.lonmin || g.rlong(i) > t.lonmax)) return false;
    if (t.testdep && (g.depth(i) < t.depmin || g.depth(i) > t.depmax)) return false;
    if (t.testpoly && !inside_polygon(g.rlong(i), g.rlat(i))) return false;
    // Intervals 2 and 3 count only while interval 1 is on.
    if (t.testrake(1)) {
        const bool in1 = rake_in_union(g.rakd0(i, 1));
        const bool in2 = rake_in_union(g.rakd0(i, 2));
        if (t.rakeboth ? !(in1 && in2) : !(in1 || in2)) return false;
    }
    return true;
}

bool event_step(ReadTally& tally, bool listall, bool listsel) {
    const seistest2& t = seistest;
    gcmtblk& g = gcmt;
    const int32_t i = tally.islot;
    const float pos[3] = {g.rlat(i), g.rlong(i), g.depth(i)};
    update_extremes(tally.readmin, tally.readmax, pos);

    bool keep = passes_position_tests(i);
    if (keep) {
        quality_numbers(i);
        if (t.testgen && t.testfroh) {
            // |fclvd| <= fclvdmax, erelm <= erelmax, nmfree >= nfreemin.
            if (std::abs(g.fclvd(i)) > t.fclvdmax) keep = false;
            else if (g.erelm(i) > t.erelmax) keep = false;
            else if (g.nmfree(i) < t.nfreemin) keep = false;
        }
    }
    if (keep) {
        if (listsel && !listall)
            console::put(console::io.stdout_unit, "(1x,'|',1x,i7,1x,'|',1x,i7,1x,'|')", tally.ievent, tally.islot);
        update_extremes(tally.keptmin, tally.keptmax, pos);
        ++tally.islot;
    }
    // Counted here only: once per event read whole, retained or not.
    ++tally.ievent;
    return tally.islot <= maxevents;
}

}  // namespace catalogue
