// The one-value set-ups of the projection parameters (central longitudes,
// latitudes, central angle) and the map origin with its offsets.
#include <string_view>

#include "console/boxes.hpp"
#include "console/iocom.hpp"
#include "console/prompts.hpp"
#include "geometry/angles.hpp"
#include "mapping/projection.hpp"
#include "plot/setter_lines.hpp"

namespace mapping {

namespace {

using plot::setter_lines::dashes43;
using plot::setter_lines::text_real;

// What distinguishes the five one-value set-ups.
struct OneValueSetup {
    // Routine identity shown in the initialisation and menu headings.
    console::RoutineId id;
    // 1-based index into llp.p; the value is written there in radians on every call.
    int32_t slot;               // slot of llpparam
    // Starting value of modes 4 and 5 in degrees, for example 30 for the first latitude.
    float default_deg;
    std::string_view init_text;   // initialisation screen: text line
    std::string_view value_text;  // and the text of its value line
    std::string_view title;       // menu title
    std::string_view menu_line;   // menu line of command 1
    std::string_view prompt;
};

// Shared by slong1 and slong2, which differ only in identity and slot.
constexpr std::string_view kLongInit = "INITIALIZING CENTRAL LONGITUDE ";
constexpr std::string_view kLongValue = "central longitude =";
constexpr std::string_view kLongTitle = "CENTRAL LONGITUDE SET UP";
constexpr std::string_view kLongLine = "central longitude .....1";
constexpr std::string_view kLongPrompt = "central longitude in degrees";

constexpr OneValueSetup kSlong1{{"slong1     ", " 2.2", "2017-11-20"}, 1, 0.0f, kLongInit, kLongValue, kLongTitle,
                                kLongLine, kLongPrompt};
constexpr OneValueSetup kSlong2{{"slong2     ", " 2.3", "2017-11-20"}, 2, 0.0f, kLongInit, kLongValue, kLongTitle,
                                kLongLine, kLongPrompt};
constexpr OneValueSetup kSlat1{{"slat1      ", " 1.2", "2017-11-20"}, 3, 30.0f, "INITIALIZING FIRST LATITUDE ",
                               "first latitude =", "FIRST LATITUDE SET UP", "first latitude ........1",
                               "first latitude in degrees"};
constexpr OneValueSetup kSlat2{{"slat2      ", " 1.2", "2017-11-20"}, 4, 60.0f, "INITIALIZING SECOND LATITUDE ",
                               "second latitude =", "SECOND LATITUDE SET UP", "second latitude ........1",
                               "second latitude in degrees"};
// Slot 8 starts at 180 degrees, stored as pi radians.
constexpr OneValueSetup kSangle1{{"sangle1    ", " 1.2", "2017-11-20"}, 8, 180.0f, "INITIALIZING CENTRAL ANGLE ",
                                 "central angle =", "CENTRAL ANGLE SET UP", "central angle .........1",
                                 "central angle in degrees"};

// Asks for a menu command with 99 offered as the default; the error flag is not looked at.
int32_t ask_command() {
    int32_t choice = 99;
    int32_t ierr = 0;
    console::inintegdef(choice, "your choice", choice, ierr);
    return choice;
}

// The one-value set-up: starting value by the mode, the menu in even modes,
// then the slot written in radians; value returns the degrees it ended with.
void one_value(const OneValueSetup& s, float& value, int32_t inter) {
    // Modes 2 and 3 start from the slot's radians shown in degrees, modes 4 and 5 from the default
    // with a notice; other modes keep the caller's value.
    if (inter == 2 || inter == 3) {
        value = geometry::deg(llp.p(s.slot));
    } else if (inter == 4 || inter == 5) {
        value = s.default_deg;
        console::submenuhead(s.id);
        console::say(s.init_text);
        text_real(s.value_text, value);
    }
    // Even modes only: command 1 prompts with the current value as default, and any other command
    // but 99 just redraws.
    if (inter % 2 == 0) {
        while (true) {
            console::submenuhead(s.id);
            dashes43();
            console::say(s.title);
            dashes43();
            text_real(s.menu_line, value);
            dashes43();
            console::say("UPDATE & EXIT ........99");
            console::menutail();
            const int32_t choice = ask_command();
            if (choice == 99) break;
            if (choice == 1) {
                int32_t ierr = 0;
                console::inrealdef(value, s.prompt, value, ierr);
            }
        }
    }
    // Written in every mode, so odd modes still store the value in radians without asking.
    llp.p(s.slot) = geometry::rad(value);
}

constexpr console::RoutineId kSllorig{"sllorig    ", " 1.4", "2017-11-20"};

// The origin projected with both offsets at zero. An origin with no finite
// image (a pole of the Mercator projections) cannot be the centre of a
// drawable map: it is reported and gets the offsets (0, 0).
void project_origin(float lon_rad, float lat_rad, float& xo, float& yo) {
    // Both offsets are zeroed first, so projlln gives the origin's image itself, which then
    // becomes the offsets that bring the origin to (0, 0).
    llo.o(1) = 0.0f;
    llo.o(2) = 0.0f;
    projlln(&xo, &yo, &lon_rad, &lat_rad, 1);
    // Zero offsets keep a coordinate of 1e20 from being subtracted from every later projected
    // point.
    if (is_infinite_point(xo, yo)) {
        console::warninghead(kSllorig);
        console::say("MAP ORIGIN WITHOUT FINITE IMAGE");
        console::say("IN THE CURRENT PROJECTION");
        console::say("==> X AND Y OFFSETS SET TO 0");
        console::warningtail00();
        xo = 0.0f;
        yo = 0.0f;
    }
}

}  // namespace

// Each wrapper binds one OneValueSetup to the shared menu, so its slot, default and texts come
// from the tables above.
void slong1(float& value_deg, int32_t inter) { one_value(kSlong1, value_deg, inter); }
void slong2(float& value_deg, int32_t inter) { one_value(kSlong2, value_deg, inter); }
void slat1(float& value_deg, int32_t inter) { one_value(kSlat1, value_deg, inter); }
void slat2(float& value_deg, int32_t inter) { one_value(kSlat2, value_deg, inter); }
void sangle1(float& value_deg, int32_t inter) { one_value(kSangle1, value_deg, inter); }

// Sets the origin: modes 2 and 3 start from llo, modes 4 and 5 from (0, 45), and other modes from
// the caller's degrees; the offsets are projected in the projection in force.
void sllorig(float& lon_deg, float& lat_deg, int32_t inter) {
    float lon_rad;
    float lat_rad;
    if (inter == 2 || inter == 3) {
        lon_rad = llo.o(3);
        lat_rad = llo.o(4);
        lon_deg = geometry::deg(lon_rad);
        lat_deg = geometry::deg(lat_rad);
    } else if (inter == 4 || inter == 5) {
        lon_deg = 0.0f;
        lat_deg = 45.0f;
        lon_rad = geometry::rad(lon_deg);
        lat_rad = geometry::rad(lat_deg);
        console::submenuhead(kSllorig);
        console::say("MAP PROJECTION ORIGIN SET UP");
        console::say("INITIALIZING ORIGIN TO");
        text_real("longitude =", lon_deg);
        text_real("latitude  =", lat_deg);
    } else {
        lon_rad = geometry::rad(lon_deg);
        lat_rad = geometry::rad(lat_deg);
    }

    float xo = 0.0f;
    float yo = 0.0f;
    // xo and yo hold the origin's image, shown on the menu as the offsets.
    project_origin(lon_rad, lat_rad, xo, yo);

    if (inter % 2 == 0) {
        while (true) {
            console::submenuhead(kSllorig);
            // The menu text is drawn only when console::io.lwito(2) is true; the command is asked
            // either way.
            if (console::io.lwito(2)) {
                dashes43();
                console::say("MAP PROJECTION ORIGIN SET UP");
                dashes43();
                text_real("central longitude .....1", lon_deg);
                text_real("central latitude  .....2", lat_deg);
                text_real("X offset ...............", xo);
                text_real("Y offset ...............", yo);
                dashes43();
                console::say("UPDATE & EXIT ........99");
                console::menutail();
            }
            const int32_t choice = ask_command();
            if (choice == 99) break;
            int32_t ierr = 0;
            if (choice == 1) {
                console::inrealdef(lon_deg, "origin longitude in degrees", lon_deg, ierr);
                lon_rad = geometry::rad(lon_deg);
            } else if (choice == 2) {
                console::inrealdef(lat_deg, "origin latitude in degrees", lat_deg, ierr);
                lat_rad = geometry::rad(lat_deg);
            }
            // Recomputed after every command, even one that changed nothing, so the offsets shown
            // follow the origin.
            project_origin(lon_rad, lat_rad, xo, yo);
        }
    }

    // Stored only here; while the menu runs, project_origin leaves llo.o(1) and llo.o(2) at zero.
    llo.o(3) = lon_rad;
    llo.o(4) = lat_rad;
    llo.o(1) = xo;
    llo.o(2) = yo;
}

}  // namespace mapping
