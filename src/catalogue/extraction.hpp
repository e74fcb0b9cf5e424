// The extraction tests applied to each event as it is read, and the counters
// of one read.
#pragma once

#include <cstdint>

#include "console/array1.hpp"

namespace catalogue {

// Counters of one catalogue read. Extremes are kept for latitude (1),
// longitude (2) and depth (3) over the events read and over those retained.
struct ReadTally {
    int32_t ievent = 1;  // ordinal in the file of the event being read
    int32_t islot = 1;   // store slot receiving it: retained so far + 1
    console::Array1<float, 3> readmin{};
    console::Array1<float, 3> readmax{};
    console::Array1<float, 3> keptmin{};
    console::Array1<float, 3> keptmax{};

    // Start values of a read: counters at 1, minima 10000, maxima -10000.
    void start();
};

// Runs the tests on the event just read into slot tally.islot: updates the
// read extremes, applies the tests that seistest2 switches on, computes the
// quality numbers of an event that passed the position and rake tests, and
// retains (next slot) or rejects (same slot next time) the event. The event
// number advances once per event. Returns false once 40000 events are kept.
bool event_step(ReadTally& tally, bool listall, bool listsel);

// The position and rake tests alone (no quality test), for slot i: true when
// the event passes every test that the settings switch on.
bool passes_position_tests(int32_t i);

// The polygon test of one point (degrees): on or left of every side.
bool inside_polygon(float lon, float lat);

}  // namespace catalogue
