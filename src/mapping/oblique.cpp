// The centre of the oblique projections and its local frame.
#include "console/boxes.hpp"
#include "console/iocom.hpp"
#include "console/prompts.hpp"
#include "geometry/angles.hpp"
#include "geometry/matrix.hpp"
#include "geometry/sphere.hpp"
#include "mapping/kept_values.hpp"
#include "mapping/projection.hpp"
#include "plot/setter_lines.hpp"

namespace mapping {

namespace {

constexpr console::RoutineId kSoblique{"soblique   ", " 4.1", "2017-11-24"};

}  // namespace

// Sets the oblique centre in degrees. Modes 2 and 3 start from the kept centre, modes 4 and 5 from
// (0, 45) with a notice, and any other mode from the caller's values. Even modes then run the menu
// until 99. The centre is stored in radians and the frame is rebuilt on every call, so lon_deg and
// lat_deg end as the values in force.
void soblique(float& lon_deg, float& lat_deg, int32_t inter) {
    using plot::setter_lines::dashes43;
    using plot::setter_lines::text_real;
    if (inter == 2 || inter == 3) {
        lon_deg = geometry::deg(kept.oblique_lon);
        lat_deg = geometry::deg(kept.oblique_lat);
    } else if (inter == 4 || inter == 5) {
        lon_deg = 0.0f;
        lat_deg = 45.0f;
        console::submenuhead(kSoblique);
        console::say("INITIALIZING CENTRAL LOCATION ");
        console::say("FOR OBLIQUE PROJECTIONS ");
        text_real("central longitude =", lon_deg);
        text_real("central latitude  =", lat_deg);
    }

    // Only even modes show the menu: commands 1 and 2 prompt with the current value as default,
    // and any other command just redraws.
    if (inter % 2 == 0) {
        while (true) {
            console::submenuhead(kSoblique);
            dashes43();
            console::say("OBLIQUE PROJECTIONS CENTRAL LOCATION SET UP");
            dashes43();
            text_real("central longitude .....1", lon_deg);
            text_real("central latitude ......2", lat_deg);
            dashes43();
            console::say("UPDATE & EXIT ........99");
            console::menutail();
            // 99 is the default answer offered.
            int32_t choice = 99;
            int32_t ierr = 0;
            console::inintegdef(choice, "your choice", choice, ierr);
            if (choice == 99) break;
            if (choice == 1) console::inrealdef(lon_deg, "central longitude in degrees", lon_deg, ierr);
            else if (choice == 2) console::inrealdef(lat_deg, "central latitude in degrees", lat_deg, ierr);
        }
    }

    // Stored in every mode, odd ones included, and the frame below is built from these radians.
    kept.oblique_lon = geometry::rad(lon_deg);
    kept.oblique_lat = geometry::rad(lat_deg);
    // Columns south, east, up at the centre, transposed so that the rows are
    // those axes.
    geometry::ll2g2g1(lframe.m.data(), kept.oblique_lon, kept.oblique_lat);
    geometry::mnntransp(lframe.m.data(), lframe.m.data(), 3);
}

}  // namespace mapping
