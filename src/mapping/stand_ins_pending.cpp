// Temporary stand-ins (see README).
#include "mapping/pending/projection.hpp"
#include "mapping/pending/running_point.hpp"
namespace mapping {
void projlln(float* x, float* y, float* lon, float* lat, int32_t n) {
    for (int32_t i = 0; i < n; ++i) { x[i] = lon[i]; y[i] = lat[i]; }
}
}
namespace curves {
ptblock pt;
cc2dbuff cc2d;
cc3dbuff cc3d;
void scptnp(int32_t& np, int32_t) { if (np > 1000) np = 1000; if (np < 1) np = 1; pt.np = np; }
void scptif(float a, float b, int32_t) { pt.pti = a; pt.ptf = b; }
void scptnam(std::string_view name, int32_t) { pt.ptname = name; }
void scptend(int32_t, int32_t) { pt.ptd = pt.np > 1 ? (pt.ptf - pt.pti) / float(pt.np - 1) : 0.0f; }
}
