// Temporary stand-in for the curve records until the curves subsystem lands.
#pragma once
#include <cstdint>
#include <string_view>
#include "console/text.hpp"
namespace curves {
struct ptblock {
    float pti = 0, ptf = 0, ptd = 0, pt = 0;
    int32_t np = 0, ip = 0;
    console::Text<56> ptdesc;
    console::Text<5> ptname;
};
// xp and yp hold 1000 floats each, the size of line_buffer and the read limit of read_point_file.
struct cc2dbuff { float xp[1000]; float yp[1000]; };
// Each array holds 1000 floats; xe and ye carry a line's projected points.
struct cc3dbuff { float xe[1000]; float ye[1000]; float ze[1000]; };
extern ptblock pt;
extern cc2dbuff cc2d;
extern cc3dbuff cc3d;
void scptnp(int32_t& np, int32_t inter);
void scptif(float pti, float ptf, int32_t inter);
void scptnam(std::string_view name, int32_t inter);
void scptend(int32_t itype, int32_t inter);
}
