/*
 * Reads a contour file into seistest and prepares it for the event polygon test. readpolygonfile
 * fills the vertex count, side type and vertex coordinates, setting the count to 0 on any read
 * failure. spolygontst then turns each side into a left normal in vnrm1. For great-circle sides
 * this is the cross product of consecutive vertex unit vectors; otherwise it is the
 * longitude-latitude direction turned left. Degenerate sides and contours below minvertices are
 * reported in error boxes and through ierr.
 */
#include "catalogue/polygon.hpp"

#include <algorithm>

#include "catalogue/settings.hpp"
#include "console/files.hpp"
#include "console/freeread.hpp"
#include "console/iocom.hpp"
#include "console/units.hpp"
#include "geometry/angles.hpp"
#include "geometry/sphere.hpp"

namespace catalogue {

namespace {

// Unit the polygon file is opened on, and closed on every path.
constexpr int32_t polygon_unit = 61;

// One error box for a side k -> j whose normal is zero.
void report_zero_side(int32_t k, int32_t j) {
    const seistest2& t = seistest;
    const int32_t out = console::io.stdout_unit;
    console::errorhead(spolygontst_id);
    console::put(out, "(1x,a,1x,l1)", "Test great circle:", t.polygc);
    console::put(out, "(3(1x,a))", "INCONSISTENT CONTOUR:");
    console::put(out, "(3(1x,a8))", "Vertex #", "longitude", "latitude");
    console::put(out, "(1x,i8,2(1x,f8.3))", k, t.vrtxlong(k), t.vrtxlat(k));
    console::put(out, "(1x,i8,2(1x,f8.3))", j, t.vrtxlong(j), t.vrtxlat(j));
    console::put(out, "(3(1x,a))", t.polygc ? "||OV1 x OV2|| = 0" : "||V1V2|| = 0");
    console::put(out, "(3(1x,a))", "V2 = V1 ?");
    console::put(out, "(3(1x,a))", "==> TEST IS UNRELIABLE:");
    console::put(out, "(3(1x,a))", "==> IT NEED BE REDONE");
    console::put(out, "(3(1x,a))", "    AFTER CONTOUR CORRECTION");
    console::errortail00();
}

// A polygon of fewer than 3 vertices keeps at most the points of one line
// (two vertices) or, with no side at all, every point: neither selects a
// region, so it is reported like a degenerate contour.
void report_too_few(int32_t n) {
    const seistest2& t = seistest;
    const int32_t out = console::io.stdout_unit;
    console::errorhead(spolygontst_id);
    console::put(out, "(1x,a,1x,l1)", "Test great circle:", t.polygc);
    console::put(out, "(3(1x,a))", "INCONSISTENT CONTOUR:");
    console::put(out, "(1x,a,1x,i6)", "Number of vertices =", n);
    console::put(out, "(1x,a,1x,i6)", "Minimum number     =", minvertices);
    console::put(out, "(3(1x,a))", "==> TEST IS UNRELIABLE:");
    console::put(out, "(3(1x,a))", "==> IT NEED BE REDONE");
    console::put(out, "(3(1x,a))", "    AFTER CONTOUR CORRECTION");
    console::errortail00();
}

}  // namespace

void spolygontst(int32_t& ierr) {
    seistest2& t = seistest;
    ierr = polygon_ok;
    // Counts above maxvertices use only the first maxvertices vertices.
    const int32_t n = std::min(t.nvrtx, maxvertices);
    if (t.polygc) {
        for (int32_t k = 1; k <= n; ++k) {
            float ll[2] = {t.vrtxlong(k), t.vrtxlat(k)};
            geometry::deg2rad(ll, ll, 2);
            geometry::ll2ccn(&t.vrtx1(1, k), &t.vrtx1(2, k), &t.vrtx1(3, k), &ll[0], &ll[1], 1);
        }
        for (int32_t k = 1; k <= n; ++k) {
            // Each side ends at the next vertex and the last side returns to vertex 1: with 4
            // vertices the sides are 1-2, 2-3, 3-4 and 4-1.
            const int32_t j = k < n ? k + 1 : 1;
            // In double and rounded once: a short side's normal keeps its
            // direction, so that events metres from the side fall on the
            // right side of it.
            geometry::vecprod3d_exact(&t.vnrm1(1, k), &t.vrtx1(1, k), &t.vrtx1(1, j), 1);
            // Only an exactly zero normal is reported; ierr keeps the last failure found.
            if (t.vnrm1(1, k) == 0.0f && t.vnrm1(2, k) == 0.0f && t.vnrm1(3, k) == 0.0f) {
                report_zero_side(k, j);
                ierr = polygon_zero_gc_side;
            }
        }
    } else {
        for (int32_t k = 1; k <= n; ++k) {
            const int32_t j = k < n ? k + 1 : 1;
            // The side's direction (dlon, dlat) turned 90 degrees to the left.
            t.vnrm1(1, k) = t.vrtxlat(k) - t.vrtxlat(j);
            t.vnrm1(2, k) = t.vrtxlong(j) - t.vrtxlong(k);
            t.vnrm1(3, k) = 0.0f;
            if (t.vnrm1(1, k) == 0.0f && t.vnrm1(2, k) == 0.0f) {
                report_zero_side(k, j);
                ierr = polygon_zero_ll_side;
            }
        }
    }
    // Tested on the unclamped count and checked last, so polygon_too_few replaces any zero-side
    // code.
    if (t.nvrtx < minvertices) {
        report_too_few(t.nvrtx);
        ierr = polygon_too_few;
    }
}

// Expects a first record with the vertex count and a side type, where 1 means great-circle sides
// and any other value means lon-lat sides. One longitude-latitude pair per vertex follows.
void readpolygonfile() {
    seistest2& t = seistest;
    const int32_t out = console::io.stdout_unit;
    console::Text<35> name;
    console::opef2(name, "polygon input", polygon_unit, "old", 0);

    auto closed_line = [&] {
        console::put(out, "(3(1x,a))", "Polygon file", console::trimmed(name.view()), "is closed");
    };
    // Failure: the message, a count of 0, the file closed.
    auto fail = [&](auto&& message) {
        console::warninghead(setseistest_id);
        message();
        console::put(out, "(3(1x,a))", "=> POLYGON INPUT FAILED");
        t.nvrtx = 0;
        console::put(out, "(1x,a,1x,i6)", "RESETTING # vertices =", t.nvrtx);
        console::close_unit(polygon_unit);
        closed_line();
        console::warningtail00();
    };
    auto eof_message = [&] { console::put(out, "(3(1x,a))", "END OF FILE REACHED UNEXPECTEDLY"); };

    int32_t n = 0;
    int32_t sidetype = 0;
    // Any status other than ok, a read error included, is reported as an unexpected end of file.
    if (console::read_free_unit_items(polygon_unit, n, sidetype) != console::FreeStatus::ok) {
        fail(eof_message);
        return;
    }
    // Stored before the clamp so the box can show both counts; vertices beyond maxvertices are
    // never read.
    t.nvrtx = n;
    if (n > maxvertices) {
        console::warninghead(setseistest_id);
        console::put(out, "(1x,a,1x,i6)", "Read number of vertices =", n);
        console::put(out, "(1x,a,1x,i6)", "Max  number of vertices =", maxvertices);
        console::put(out, "(3(1x,a))", "=> RESETTING:");
        t.nvrtx = maxvertices;
        console::put(out, "(1x,a,1x,i6)", "Reset number of vertices =", t.nvrtx);
        console::warningtail00();
    }
    t.polygc = sidetype == 1;
    // After a failure partway through, the vertices already read stay in the arrays, but the count
    // of 0 leaves the polygon test no side to check.
    for (int32_t k = 1; k <= t.nvrtx; ++k) {
        const console::FreeStatus st = console::read_free_unit_items(polygon_unit, t.vrtxlong(k), t.vrtxlat(k));
        if (st == console::FreeStatus::error) {
            fail([&] { console::put(out, "(1x,a,1x,i6)", "Error while reading data # =", k); });
            return;
        }
        if (st == console::FreeStatus::eof) {
            fail(eof_message);
            return;
        }
    }
    // Only vertices are read here; vnrm1 is filled by spolygontst, which has to run before events
    // are tested against this contour.
    console::close_unit(polygon_unit);
    console::submenuhead(setseistest_id);
    closed_line();
    console::put(out, "(1x,a,1x,i6,1x,a)", "Could read up to:", maxvertices, "vertices");
    console::put(out, "(1x,a,1x,i6,1x,a)", "Actually read   :", t.nvrtx, "vertices");
    console::put(out, "(3(1x,a))", "- - - - - - - - - - - - - - - - - - - - - -");
}

}  // namespace catalogue
