/*
 * Turns directions of azimuth and plunge into plane points through one of four projections, whose
 * settings live in three global records. sspro chooses the type, stores it in sproj and then
 * initialises Wulff or Schmidt through swulf or sschmidt in mode 5. That call sets the
 * projection's cap to 180 degrees in radians and, for Schmidt, its scale. spron reads the stored
 * type at each call. If the type is outside 1 to 4, as the 0 held before any set-up, spron shows
 * an error box and the projection screen, starting from type 4, before projecting.
 */
#include "seismo/stereonet.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "console/boxes.hpp"
#include "console/iocom.hpp"
#include "console/prompts.hpp"
#include "geometry/angles.hpp"
#include "plot/setter_lines.hpp"

namespace seismo {

sprojtype sproj;
schmidtparams schmidt;
wulfparams wulf;

namespace {

using console::io;
using console::say;
using plot::setter_lines::dashes43;
using plot::setter_lines::text_int;

constexpr console::RoutineId kSspro{"sspro      ", " 5.3", "07-10-2009"};
constexpr console::RoutineId kSpron{"spron      ", " 2.4", "07-10-2009"};
constexpr console::RoutineId kSschmidt{"sschmidt   ", "1.20", "06-01-99  "};
constexpr console::RoutineId kSwulf{"swulf      ", " 1.3", "07-10-2009"};

// The single-precision square root of 2: the Schmidt radius of the
// horizontal (colatitude pi/2) becomes sqrt 2 sin(pi/4) = 1.
constexpr float kSchmidtScale = 1.4142135f;

// A hemisphere above a plane, the picture of the projection screen.
constexpr std::array<std::string_view, 11> kPicture{
    "          &&&&&&&&&&&&&             ",
    "           &&&&&&&&&&&              ",
    "             &&&&&#&                ",
    "               &&& .                ",
    "                    .               ",
    "     /***************.*************/",
    "    /                 .           / ",
    "   /                  |          /  ",
    "  /                   V         /   ",
    " /                    #        /    ",
    "/*****************************/     "};

// The command numbers in this list are the type numbers entered at the prompt.
constexpr std::array<std::string_view, 7> kChoices{
    "Projection                   command",
    "Wulff = conformal = Inversion",
    "   direct     X,Y axis ............1",
    "   retrograde X,Y axis ............2",
    "Schmidt = Lambert Azimuthal equal area",
    "   direct     X,Y axis ............3",
    "   retrograde X,Y axis ............4"};

void show_projection_screen(int32_t iproj) {
    console::submenuhead(kSspro);
    say("STEREOGRAPHIC PROJECTION SET UP");
    say("(azimuth,plunge) ---> (x,y) in plane");
    dashes43();
    for (std::string_view line : kPicture) say(line);
    dashes43();
    text_int("current projection number =", iproj, 4);
    dashes43();
    for (std::string_view line : kChoices) say(line);
    console::menutail();
}

// The box of a type outside 1..4: the routine's own layout of the type,
// after a blank in spron, right after the text in sspro.
void no_such_projection(const console::RoutineId& id, int32_t iproj, const char* layout) {
    console::errorhead(id);
    console::put(io.stdout_unit, layout, "iproj = ", iproj);
    say("NO SUCH PROJECTION AVALAIBLE");
    console::errortail00();
}

// One of the two projections, told by its radius r(c) of colatitude c.
template <class Radius>
void project(float* x, float* y, const float* azimuths, const float* plunges, int32_t n, float cap,
             Radius radius) {
    const float half_pi = geometry::angles.pi2();
    for (int32_t i = 0; i < n; ++i) {
        const float az = azimuths[i];
        // With the default cap of pi the colatitude runs up to pi for an upward vertical.
        // Examples: plunge 0 gives c = pi/2, so r = tan(pi/4) = 1 or 1.414 sin(pi/4) = 1. Plunge
        // pi/2 gives c = 0 and r = 0. Plunge pi/4 gives about 0.414 for Wulff and 0.541 for
        // Schmidt.
        const float c = std::min(cap, half_pi - plunges[i]);
        const float r = radius(c);
        // Both inputs of index i are read before x[i] and y[i] are written, which lets the outputs
        // be the input arrays.
        x[i] = r * std::cos(az);
        y[i] = r * std::sin(az);
    }
}

// The shared part of swulf and sschmidt: the cap in degrees, by mode, and
// the two texts of the initialisation and of the screen.
void projection_setup(float& cap_deg, int32_t inter, const console::RoutineId& id, std::string_view init_line,
                      std::string_view screen_line, std::string_view description) {
    // Modes 4 to 7 print the initialisation lines and load 180 degrees; other modes keep the
    // caller's cap.
    if (inter >= 4 && inter <= 7) {
        console::submenuhead(id);
        say(init_line);
        say(description);
        cap_deg = 180.0f;
    }
    // Even modes show a screen of title and description only; no value is asked, so the cap is not
    // changed here.
    if (inter % 2 == 0) {
        console::submenuhead(id);
        say(screen_line);
        say(description);
        console::menutail();
    }
}

}  // namespace

void wulfn(float* x, float* y, const float* azimuths, const float* plunges, int32_t n) {
    // With r = tan(c/2) the horizontal lands on radius 1, and c near pi gives a very large radius.
    project(x, y, azimuths, plunges, n, wulf.cap, [](float c) { return std::tan(c / 2.0f); });
}

void schmidtn(float* x, float* y, const float* azimuths, const float* plunges, int32_t n) {
    const float scale = schmidt.scale;
    project(x, y, azimuths, plunges, n, schmidt.cap, [scale](float c) { return scale * std::sin(c / 2.0f); });
}

void spron(float* x, float* y, const float* azimuths, const float* plunges, int32_t n) {
    // Types 2 and 4 pass x and y exchanged, which puts azimuth 0 on the y axis. For an invalid
    // type, sspro in mode 0 starts from type 4, asks for a type and stores it, and the loop then
    // projects with it.
    while (true) {
        switch (sproj.iproj) {
        case 1: wulfn(x, y, azimuths, plunges, n); return;
        case 2: wulfn(y, x, azimuths, plunges, n); return;
        case 3: schmidtn(x, y, azimuths, plunges, n); return;
        case 4: schmidtn(y, x, azimuths, plunges, n); return;
        default: break;
        }
        no_such_projection(kSpron, sproj.iproj, "1X,A,1X,I5");
        int32_t iproj = 4;
        sspro(iproj, 0);
    }
}

void sspro(int32_t& iproj, int32_t inter) {
    int32_t type = iproj;
    // Modes 2 and 3 start from the stored type, modes 4 to 7 from type 4, and other modes from the
    // caller's iproj.
    if (inter == 2 || inter == 3) {
        type = sproj.iproj;
    } else if (inter >= 4 && inter <= 7) {
        type = 4;
        console::submenuhead(kSspro);
        say("INITIALIZING STEREOGRAPHIC PROJECTION");
        text_int("projection number =", type, 4);
        say("projection = Schmidt, retrograde X,Y axis");
    }
    // Odd modes take the start type without asking; if it is outside 1..4, the error box is shown
    // and the screen is then forced until a valid type is given.
    bool ask = inter % 2 == 0;
    while (true) {
        if (ask) {
            show_projection_screen(type);
            int32_t ierr = 0;
            console::inintegvindef(type, "projection number", type, 1, 4, ierr);
        }
        if (type >= 1 && type <= 4) break;
        no_such_projection(kSspro, type, "1X,A,I4");
        ask = true;
    }
    sproj.iproj = type;
    iproj = type;
    float cap_deg = 0.0f;
    // The cap goes through a local, so mode 5 always sets 180 degrees for the chosen projection;
    // the other projection's record is left as it is.
    if (type <= 2) swulf(cap_deg, 5);
    else sschmidt(cap_deg, 5);
}

void points_setup(int32_t& np, int32_t inter, int32_t stored, int32_t default_np, const PointsScreen& screen) {
    if (inter == 2 || inter == 3) {
        np = stored;
    } else if (inter == 4 || inter == 5) {
        console::submenuhead(screen.id);
        say(screen.init_line);
        np = default_np;
    }
    // Odd modes return the value without a screen; the caller stores np itself after this returns.
    if (inter % 2 != 0) return;
    while (true) {
        console::submenuhead(screen.id);
        dashes43();
        say(screen.title);
        dashes43();
        text_int("nb of points to draw ..........10", np, 5);
        dashes43();
        say("EXIT ..........................99");
        if (screen.foot) console::menutail();
        else dashes43();
        int32_t choice = 99;
        int32_t ierr = 0;
        console::inintegdef(choice, "your choice", choice, ierr);
        // The prompt bounds the count to [1, 1000]; any other choice than 10 or 99 redraws the
        // screen.
        if (choice == 10) console::inintegvindef(np, screen.question, np, 1, 1000, ierr);
        else if (choice == 99) return;
    }
}

void sschmidt(float& cap_deg, int32_t inter) {
    projection_setup(cap_deg, inter, kSschmidt, "INITIALIZING SCHMIDT PROJECTION", "SCHMIDT PROJECTION",
                     "Azimuthal Equal Area (Lambert,1772)");
    // The stored cap is the degree value converted to radians, and the scale is set again on every
    // call.
    schmidt.cap = geometry::rad(cap_deg);
    schmidt.scale = kSchmidtScale;
}

void swulf(float& cap_deg, int32_t inter) {
    projection_setup(cap_deg, inter, kSwulf, "INITIALIZING WULFF PROJECTION", "WULFF PROJECTION",
                     "Inversion or stereographic conformal");
    wulf.cap = geometry::rad(cap_deg);
}

}  // namespace seismo
