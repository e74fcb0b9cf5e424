// The reference ellipsoid of the ellipsoidal projections and the meridian
// distance.
#include <cmath>
#include <string>
#include <string_view>

#include "console/boxes.hpp"
#include "console/iocom.hpp"
#include "console/prompts.hpp"
#include "mapping/ellipsoid_support.hpp"
#include "mapping/kept_values.hpp"
#include "mapping/projection.hpp"
#include "plot/setter_lines.hpp"

namespace mapping {

namespace {

// Names this routine in the heads of its menus, warnings and errors.
constexpr console::RoutineId kSellipsoid{"sellipsoid ", " 3.5", "2017-11-20"};

// One selectable ellipsoid: its menu line, the title printed once it is set, and its two radii in
// metres.
struct Ellipsoid {
    std::string_view menu_line;
    std::string_view title;
    float a_m;  // equatorial radius
    float b_m;  // polar radius
};

// The position in this table is the ellipsoid number: GRS80 is 1, the default, and Delambre is 9.
// The menu prints the lines in this order.
constexpr Ellipsoid kEllipsoids[9] = {
    {"GRS80    1980 .......................1", "GRS80 1980 ELLIPSOID", 6378137.0f, 6356752.5f},
    {"IUGG     1967 .......................2", "IUGG 1967 ELLIPSOID", 6378160.0f, 6356775.0f},
    {"Hayford  1909 .......................3", "HAYFORD 1909 ELLIPSOID", 6378388.0f, 6356912.0f},
    {"Clarke   1880 .......................4", "CLARKE 1880 ELLIPSOID", 6378249.0f, 6356515.0f},
    {"Clarke   1866 .......................5", "CLARKE 1866 ELLIPSOID", 6378206.5f, 6356584.0f},
    {"Bessel   1841 .......................6", "BESSEL 1841 ELLIPSOID", 6377397.0f, 6356079.0f},
    {"Everest  1830 .......................7", "EVEREST 1830 ELLIPSOID", 6377276.5f, 6356075.5f},
    {"Plessis  1810 .......................8", "PLESSIS 1810 ELLIPSOID", 6376523.0f, 6355863.0f},
    {"Delambre 1810 .......................9", "DELAMBRE 1810 ELLIPSOID", 6376985.0f, 6356323.5f},
};

bool valid(int32_t k) { return k >= 1 && k <= 9; }

void radius_line(std::string_view text, float value_m) {
    console::put(console::io.stdout_unit, "1X,A,1X,F10.1,1X,A", text, value_m, "m");
}

void show_menu(int32_t pending) {
    using plot::setter_lines::dashes43;
    using plot::setter_lines::text_int;
    console::submenuhead(kSellipsoid);
    console::say("           ELLIPSOIDS SET UP");
    dashes43();
    // The current number is the one last set. The pending number is what SET AND EXIT would set.
    text_int(" current ellipsoid number:", kept.ellipsoid_number, 3);
    text_int(" setting ellipsoid number:", pending, 3);
    dashes43();
    for (const Ellipsoid& e : kEllipsoids) console::say(e.menu_line);
    dashes43();
    console::say("SET AND EXIT .......................99");
    console::menutail();
}

// The menu: returns when an answer leaves it (99 always; any answer in an
// odd mode). The pending number changes only for an answer from 1 to 9.
void run_menu(int32_t& pending, bool even) {
    while (true) {
        show_menu(pending);
        // An empty answer takes the default 99 and leaves the menu.
        int32_t answer = 99;
        int32_t ierr = 0;
        console::inintegdef(answer, "Ellipsoid number or 99", answer, ierr);
        if (answer == 99) return;
        if (valid(answer)) {
            pending = answer;
        } else {
            console::warninghead(kSellipsoid);
            plot::setter_lines::text_int("ANSWER =", answer, 3);
            console::say("NEITHER IN [1,9] NOR = 99");
            console::say("==> BACK TO MENU WITHOUT ACTION");
            console::warningtail00();
        }
        // In odd modes the menu takes a single answer, valid or not, and returns.
        if (!even) return;
    }
}

// Slots 3 to 11 from the radii of slots 1 and 2, in this order.
void derive_shape() {
    // Slot 3 is e, slot 4 e^2, slots 5 and 6 e^4 and e^6, and slot 7 e'^2 = e^2/(1 - e^2). Slots 8
    // to 11 are the meridian series coefficients that MeridianSeries reads. For GRS80, e^2 is
    // about 0.00669 and e'^2 about 0.00674.
    ellipsoid& r = ellip;
    const float a = r.e(1);
    const float b = r.e(2);
    const float e2 = 1.0f - (b * b) / (a * a);
    r.e(4) = e2;
    r.e(3) = std::sqrt(e2);
    r.e(5) = e2 * e2;
    r.e(6) = e2 * e2 * e2;
    r.e(7) = e2 / (1.0f - e2);
    // Slots 5 and 6 must be filled before this line, because the series reads its powers back from
    // them.
    const float e4 = r.e(5);
    const float e6 = r.e(6);
    r.e(8) = 1.0f - e2 / 4.0f - 3.0f * e4 / 64.0f - 5.0f * e6 / 256.0f;
    r.e(9) = -(3.0f * e2 / 8.0f + 3.0f * e4 / 32.0f + 45.0f * e6 / 1024.0f);
    r.e(10) = 15.0f * e4 / 256.0f + 45.0f * e6 / 1024.0f;
    r.e(11) = -35.0f * e6 / 3072.0f;
}

}  // namespace

void sellipsoid(int32_t& iell, int32_t inter) {
    using plot::setter_lines::text_int;
    // Even modes show the menu and keep it open until 99. Odd modes take the number without asking
    // or after one answer.
    const bool even = inter % 2 == 0;
    int32_t pending;
    if (inter == 4 || inter == 5) {
        pending = 1;
        console::submenuhead(kSellipsoid);
        console::say("INITIALIZING ELLIPSOID");
        console::say("Default ellipsoid = GRS80");
        text_int("ellipsoid number  =", 1, 3);
    } else if (inter == 2 || inter == 3) {
        // Modes 2 and 3 start from the ellipsoid already set.
        pending = kept.ellipsoid_number;
    } else {
        pending = iell;
        if (!valid(pending)) {
            console::errorhead(kSellipsoid);
            text_int(" ellipsoid nb =", pending, 3);
            console::say("==> NO SUCH ELLIPSOID NB");
            console::say("==> RESETTING TO:");
            text_int(" ellipsoid nb =", 1, 3);
            console::errortail00();
            // An invalid number passed in is replaced by GRS80 before any menu.
            pending = 1;
        }
    }

    bool show = even;
    while (true) {
        if (show) run_menu(pending, even);
        if (valid(pending)) break;
        // Only before any ellipsoid was set, in modes 2 and 3: the menu
        // comes whatever the mode until a number from 1 to 9 is chosen.
        console::errorhead(kSellipsoid);
        text_int("ellipsoid number =", pending, 3);
        console::say("NO SUCH ELLIPSOID AVALAIBLE");
        console::errortail00();
        show = true;
    }

    // pending is in 1..9 here, so the table index is in range.
    const Ellipsoid& chosen = kEllipsoids[pending - 1];
    ellip.e(1) = chosen.a_m;
    ellip.e(2) = chosen.b_m;
    kept.ellipsoid_number = pending;
    iell = pending;

    console::submenuhead(kSellipsoid);
    console::say(chosen.title);
    plot::setter_lines::dashes43();
    text_int(" Ellipsoid number  =", kept.ellipsoid_number, 3);
    radius_line(" Equatorial radius =", chosen.a_m);
    radius_line(" Polar      radius =", chosen.b_m);
    console::menutail();

    // This must follow the radius assignments above, since it reads slots 1 and 2.
    derive_shape();
}

void lat2disel(float* dist, const float* lat, int32_t n) {
    // The coefficients are read once from the ellipsoid record, so sellipsoid must have run first.
    // Latitudes are in radians and distances in units of the equatorial radius.
    const MeridianSeries meridian;
    for (int32_t i = 0; i < n; ++i) dist[i] = meridian(lat[i]);
}

}  // namespace mapping
