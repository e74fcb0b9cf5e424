// The projection records and the values the set-ups keep.
#include "mapping/kept_values.hpp"
#include "mapping/projection.hpp"

namespace mapping {

projtype proj;
llpparam llp;
llorig llo;
ellipsoid ellip;
forimwpoly imw;
localframe lframe;
KeptSetupValues kept;

void reset_projection_records() {
    proj = projtype{};
    llp = llpparam{};
    llo = llorig{};
    ellip = ellipsoid{};
    imw = forimwpoly{};
    lframe = localframe{};
    kept = KeptSetupValues{};
}

}  // namespace mapping
