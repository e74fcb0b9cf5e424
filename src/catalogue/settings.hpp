// The extraction-test settings and their menu.
//
// seistest2 holds every switch, bound and polygon vertex that decides which
// events of a catalogue being read are stored. Angles are in degrees, depths
// in km. The selection polygon's unit vectors and side normals (vrtx1,
// vnrm1) are computed by spolygontst from the vertices.
#pragma once

#include <cstdint>

#include "console/array1.hpp"
#include "console/boxes.hpp"

namespace catalogue {

inline constexpr console::RoutineId setseistest_id{"setseistest", " 7.1", "06-04-2010"};

// Most vertices of the selection polygon; the count prompt asks at least 3.
inline constexpr int32_t maxvertices = 100;
inline constexpr int32_t minvertices = 3;

struct seistest2 {
    int32_t nfreemin = 0;   // least number of free moment-tensor components
    int32_t nvrtx = 0;      // vertices of the selection polygon
    float latmin = 0.0f, latmax = 0.0f;
    float lonmin = 0.0f, lonmax = 0.0f;
    float depmin = 0.0f, depmax = 0.0f;
    console::Array2<float, 2, 3> rakeint{};  // (1,k) minimum, (2,k) maximum of rake interval k
    console::Array1<float, maxvertices> vrtxlat{};
    console::Array1<float, maxvertices> vrtxlong{};
    console::Array2<float, 3, maxvertices> vrtx1{};  // unit vectors of the vertices (great circles)
    console::Array2<float, 3, maxvertices> vnrm1{};  // side normals, not normalised
    float fclvdmax = 0.0f;  // largest |CLVD ratio| accepted
    float erelmax = 0.0f;   // largest relative moment error accepted
    bool testgen = false;   // off: every event is kept
    bool testlat = false;
    bool testlon = false;
    bool testdep = false;
    bool testpoly = false;
    bool polygc = false;    // on: great-circle sides; off: straight lines in (lon, lat)
    bool rakeboth = false;  // on: both nodal planes' rakes must lie in the intervals
    console::Array1<bool, 3> testrake{};
    bool testfroh = false;  // Frohlich quality criteria
};

// The one settings record of the program.
extern seistest2 seistest;

// Loads the defaults (inter 4, 5) and shows the menu (even inter); every
// call ends with the polygon check when the polygon test is on.
void setseistest6(const int32_t& inter);

// The six bounds of the extraction tests, whether their tests are on or not.
void gscseistest(float& latmin, float& latmax, float& lonmin, float& lonmax, float& depmin, float& depmax);

}  // namespace catalogue
