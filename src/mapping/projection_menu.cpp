// The projection menu: the choice of one of the 25 projections, the set-ups
// of the parameters it needs in a fixed order, and last the map origin.
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "console/boxes.hpp"
#include "console/iocom.hpp"
#include "console/prompts.hpp"
#include "geometry/angles.hpp"
#include "mapping/contours.hpp"
#include "mapping/projection.hpp"
#include "plot/setter_lines.hpp"

namespace mapping {

namespace {

// Names this routine in the head of each menu, warning and error box the file shows.
constexpr console::RoutineId kSprojll2{"sprojll2   ", " 3.6", "2017-11-20"};

// The set-ups a projection runs after its description, in calling order.
enum class Setup { long1, long2, lat1, lat2, angle1, oblique, lcc, lcce, pers, albers, bonne, imw };

// One menu entry. ellipsoid_first makes set_projection run the ellipsoid set-up before the
// description box, whose lines are shown as they stand. setups then runs in the listed order, each
// kind at most once.
struct Projection {
    // Shown as one line of the menu; its last columns carry the projection number.
    std::string_view menu_line;
    bool ellipsoid_first;
    std::initializer_list<std::string_view> description;
    std::initializer_list<Setup> setups;
};

using enum Setup;

// Indexed by projection number - 1.
const Projection kProjections[25] = {
    {" Transverse mercator ...................1", false,
     {"TRANSVERSE MERCATOR SPHERICAL EARTH", "1 parameter:", "  1 central meridien"}, {long1}},
    {" Transverse mercator ...................2", true,
     {"TRANSVERSE MERCATOR ELLIPSOIDAL EARTH", "1 parameter:", "  1 central meridien"}, {long1}},
    {" Lambert conformal conical  ............3", false,
     {"LAMBERT CONFORMAL CONICAL SPHERICAL EARTH", "3 parameters:", "  1 central meridien",
      "  2 standard parallels"},
     {long1, lat1, lat2, lcc}},
    {" Lambert conformal conical .............4", true,
     {"LAMBERT CONFORMAL CONICAL ELLIPSOIDAL EARTH", "3 parameters:", "  1 central meridien",
      "  2 standard parallels"},
     {long1, lat1, lat2, lcce}},
    {" Lambert azimutal equal area polar......5", false,
     {"AZIMUTHAL EQUAL AREA SPHERICAL EARTH", "LAMBERT (1772)", "POLAR", "1 parameter:",
      "  1 maximum angle from center"},
     {angle1}},
    {" Lambert azimutal equal area oblique ...6", false,
     {"AZIMUTHAL EQUAL AREA SPHERICAL EARTH", "LAMBERT (1772)", "OBLIQUE", "3 parameters:",
      "  1 maximum angle from center", "  1 central meridien", "  1 central parallel"},
     {angle1, oblique}},
    {" Stereographic (inversion) polar........7", false,
     {"STEREOGRAPHIC CONFORMAL SPHERICAL EARTH", "OR INVERSION SPHERICAL EARTH", "POLAR ", "1 parameter:",
      "  1 maximum angle from center"},
     {angle1}},
    {" Stereographic (inversion) oblique .....8", false,
     {"STEREOGRAPHIC CONFORMAL SPHERICAL EARTH", "OR INVERSION SPHERICAL EARTH", "OBLIQUE", "3 parameters:",
      "  1 maximum angle from center", "  1 central meridien", "  1 central parallel"},
     {angle1, oblique}},
    {" Orthographic polar.....................9", false,
     {"ORTHOGRAPHIC SPHERICAL EARTH", "POLAR ", "1 parameter:", "  1 maximum angle from center"}, {angle1}},
    {" Orthographic oblique .................10", false,
     {"ORTHOGRAPHIC SPHERICAL EARTH", "OBLIQUE", "2 parameters:", "  1 central meridien", "  1 central parallel"},
     {oblique}},
    {" Perspective polar.....................11", false,
     {"PERSPECTIVE SPHERICAL EARTH", "POLAR ", "1 parameter:", "  1 angle of view"}, {angle1, pers}},
    {" Perspective oblique ..................12", false,
     {"PERSPECTIVE SPHERICAL EARTH", "OBLIQUE", "3 parameters:", "  1 angle of view", "  1 central meridien",
      "  1 central parallel"},
     {angle1, pers, oblique}},
    {" Polyconical ..........................13", false,
     {"POLYCONIC SPHERICAL EARTH", "1 parameter:", "  1 central meridien"}, {long1}},
    {" Lallemand modified polyconical .......14", true,
     {"LALLEMAND POLYCONIC ELLIPSOIDAL EARTH", "Used by the International Map of the World", "4 parameters:",
      "  1 central meridien", "  1 true scale meridien (+2\u00b0E of central)", "  1 northernmost parallel",
      "  1 southernmost parallel"},
     {long1, long2, lat1, lat2, imw}},
    {" Mercator .............................15", false, {"MERCATOR SPHERICAL EARTH"}, {}},
    {" Mercator .............................16", true, {"MERCATOR ELLIPSOIDAL EARTH"}, {}},
    {" Gnonomic polar........................17", false, {"GNOMOMIC SPHERICAL EARTH", "POLAR "}, {}},
    {" Gnonomic oblique .....................18", false,
     {"GNOMOMIC SPHERICAL EARTH", "OBLIQUE", "2 parameters:", "  1 central meridien", "  1 central parallel"},
     {oblique}},
    {" Albers ...............................19", false,
     {"ALBERS SPHERICAL EARTH", "1 parameter:", "  1 parallel", "  NB: latp1 = 0 is problematic"},
     {lat1, albers}},
    {" Bonne ................................20", false,
     {"BONNE SPHERICAL EARTH", "1 parameter:", "  1 parallel", "  NB: latp1 = 0 is problematic"},
     {lat1, bonne}},
    {" Werner ...............................21", false, {"WERNER SPHERICAL EARTH"}, {}},
    {" Sanson-Flamsteed .....................22", false, {"SANSON-FLAMSTEED SPHERICAL EARTH"}, {}},
    {" Lambert cylindrical normal equivalent 23", false,
     {"LAMBERT CYLINDRICAL NORMAL EQUIVALENT", "SPHERICAL EARTH    -   LAMBERT (1772)"}, {}},
    {" Mollweide ............................24", false,
     {"MOLLWEIDE SPHERICAL EARTH", "1 parameter:", "  1 central meridien"}, {long1}},
    {" Van Der Grinten ......................25", false,
     {"VAN DER GRINTEN SPHERICAL EARTH", "1 parameter:", "  1 central meridien"}, {long1}},
};

// The six groups of the menu and their projections.
struct Group {
    std::string_view title;
    // Projection numbers counted from 1; show_menu subtracts 1 to index kProjections. An empty
    // list shows the title alone.
    std::initializer_list<int32_t> numbers;
};
// Each of the numbers 1 to 25 appears in exactly one group, so the menu lists every projection
// once; group V is empty.
const Group kGroups[6] = {
    {"I    - SPHERICAL - CONFORMAL", {1, 3, 7, 8, 15}},
    {"II   - SPHERICAL - EQUIVALENT", {5, 6, 19, 20, 21, 22, 23, 24}},
    {"III  - SPHERICAL - OTHERS", {9, 10, 11, 12, 13, 17, 18, 25}},
    {"IV  - ELLIPSOIDAL - CONFORMAL", {2, 4, 16}},
    {"V   - ELLIPSOIDAL - EQUIVALENT", {}},
    {"VI  - ELLIPSOIDAL - OTHERS", {14}},
};

// True for the numbers 1 to 25 that index kProjections; run_menu tests 99, the exit, before this.
bool valid(int32_t k) { return k >= 1 && k <= 25; }

// " text" followed by one blank and the number in 4 columns.
void number_line(std::string_view text, int32_t value) { plot::setter_lines::text_int(text, value, 4); }

// Shows the projection in force (proj.iproj) above the working number chosen so far, then the
// groups in table order.
void show_menu(int32_t working) {
    console::submenuhead(kSprojll2);
    // When console::io.lwito(2) is false only the head is shown, without body or menutail.
    if (!console::io.lwito(2)) return;
    console::say("           EARTH MAP PROJECTIONS");
    console::say("    (longitude,latitude) -------> (x,y)");
    plot::setter_lines::dashes43();
    number_line(" current projection number:", proj.iproj);
    number_line(" setting projection number:", working);
    for (const Group& g : kGroups) {
        plot::setter_lines::dashes43();
        console::say(g.title);
        for (int32_t k : g.numbers) console::say(kProjections[k - 1].menu_line);
    }
    plot::setter_lines::dashes43();
    console::say("SET AND EXIT ..........................99");
    console::menutail();
}

// The menu, repeated until 99: the working number follows the answers from
// 1 to 25; nothing is set here.
void run_menu(int32_t& working) {
    while (true) {
        show_menu(working);
        // answer starts at 99 and is also passed as the default value, so a call that leaves it
        // unchanged ends the menu.
        int32_t answer = 99;
        int32_t ierr = 0;
        console::inintegdef(answer, "your choice", answer, ierr);
        if (answer == 99) return;
        // A number from 1 to 25 only becomes the working number, and the menu is drawn again to
        // show it. Example: answering 4 then 99 returns with working = 4.
        if (valid(answer)) {
            working = answer;
            continue;
        }
        // Any other number, such as 0 or 26, gets a warning and leaves working unchanged.
        console::warninghead(kSprojll2);
        console::say("UNKNOWN ANSWER !");
        console::say("==> BACK TO MENU WITHOUT ACTION");
        console::warningtail00();
    }
}

// Every record and the line-file settings back to their defaults, with the
// initialisation messages; the set-ups run in the caller's mode (4 shows
// each one's menu, 5 none).
void initialise(int32_t inter) {
    // Runs for inter 4 or 5, before the menu: the picture, then projection 15 in proj.iproj, then
    // each set-up once, ending with the contour limits.
    console::submenuhead(kSprojll2);
    console::say("INITIALIZING MAP PROJECTION");
    console::say("(longitude, latitude) --> (x, y)");
    screenproj();
    console::say("Default projection  = Spherical Mercator");
    number_line("projection number =", 15);
    // 15 is the Spherical Mercator entry of kProjections, as the message says; sprojll2 also
    // starts its working number at 15 in these modes.
    proj.iproj = 15;

    // Zeros go in as the starting values; value serves all five single-value set-ups, and lon, lat
    // serve both sllorig and soblique.
    float lon = 0.0f, lat = 0.0f, value = 0.0f;
    sllorig(lon, lat, inter);
    slong1(value, inter);
    slong2(value, inter);
    slat1(value, inter);
    slat2(value, inter);
    sangle1(value, inter);
    int32_t iell = 1;
    sellipsoid(iell, inter);
    soblique(lon, lat, inter);
    float lonmin = 0.0f, lonmax = 0.0f, latmin = 0.0f, latmax = 0.0f;
    contours1(lonmin, lonmax, latmin, latmax, inter);
}

// The two sheet parallels of projection 14 must differ: the menu asks the
// second one again (set-up mode 2); a silent setting moves it 4 degrees (one
// sheet of the International Map of the World) north of the first, once: a
// latitude so large that 4 degrees are lost in its rounding stays flat, and
// the sheet constants are then left as they were.
void refuse_flat_sheet(float& lat2_deg, int32_t mode) {
    // The test repeats after each new answer in mode 2, so the menu keeps asking until the
    // parallels differ; any other mode passes through the body at most once.
    while (imw_sheet_is_flat()) {
        console::warninghead(kSprojll2);
        console::say("THE TWO SHEET PARALLELS ARE EQUAL");
        if (mode == 2) {
            console::say("==> GIVE A DIFFERENT SECOND LATITUDE");
            console::warningtail00();
            slat2(lat2_deg, 2);
        } else {
            // llp.p(3), converted by geometry::deg, is the first parallel. Example: a first
            // parallel of 40 degrees makes the second 44.
            lat2_deg = geometry::deg(llp.p(3)) + 4.0f;
            console::say("==> SECOND LATITUDE = FIRST LATITUDE + 4 DEGREES");
            console::warningtail00();
            // Passed to slat2 with set-up mode 1; the function then returns without testing the
            // sheet again.
            slat2(lat2_deg, 1);
            return;
        }
    }
}

// Sets projection iproj with the set-up mode (2 screens, 3 silent).
void set_projection(int32_t iproj, int32_t mode) {
    // An unknown number shows an error box and changes nothing: no record, set-up or origin is
    // touched.
    if (!valid(iproj)) {
        console::errorhead(kSprojll2);
        number_line("iproj =", proj.iproj);
        console::say("NO SUCH PROJECTION AVALAIBLE");
        console::say("===> NO ACTION");
        console::errortail00();
        return;
    }
    proj.iproj = iproj;
    const Projection& p = kProjections[iproj - 1];
    // Only entries 2, 4, 14 and 16 set this flag; their ellipsoid is chosen before the description
    // box appears.
    if (p.ellipsoid_first) {
        int32_t iell = 1;
        sellipsoid(iell, mode);
    }
    console::submenuhead(kSprojll2);
    for (std::string_view line : p.description) console::say(line);

    // Carries the central meridian from slong1 to the long2 step; only entry 14 has long2, and it
    // runs long1 first.
    float central_deg = 0.0f;  // what slong1 leaves
    float value = 0.0f;
    float lat2_deg = 0.0f;
    for (Setup s : p.setups) {
        switch (s) {
        case long1: slong1(central_deg, mode); break;
        case long2:
            // The true-scale meridian restarts 2 degrees east of the central
            // one each time projection 14 is set.
            value = central_deg + 2.0f;
            // The meridian set-up runs two modes lower: 0 when the menu is shown (mode 2), 1 when
            // silent (mode 3). Example: a central meridian of 10 degrees offers 12.
            slong2(value, mode - 2);
            break;
        // lat1 and angle1 share value; no later step of this loop reads it.
        case lat1: slat1(value, mode); break;
        // Kept in lat2_deg for refuse_flat_sheet, which may ask for it again or move it.
        case lat2: slat2(lat2_deg, mode); break;
        case angle1: sangle1(value, mode); break;
        case oblique: {
            float lon = 0.0f, lat = 0.0f;
            soblique(lon, lat, mode);
            break;
        }
        // These second-stage routines take no arguments and run after the set-ups listed before
        // them. They come last for entries 3, 4, 11, 19 and 20; in entry 12, pers precedes the
        // oblique set-up.
        case lcc: slcc2(); break;
        case lcce: slcce2(); break;
        case pers: spers2(); break;
        case albers: salbesph2(); break;
        case bonne: sbonnesph2(); break;
        case imw:
            // The parallels are made to differ before simwpoly2 runs, except in the silent case
            // the function comment describes.
            refuse_flat_sheet(lat2_deg, mode);
            simwpoly2();
            break;
        }
    }
    // The origin is set last for every projection, including entries 15 to 17 and 21 to 23, which
    // list no set-ups.
    float lon = 0.0f, lat = 0.0f;
    sllorig(lon, lat, mode);
}

}  // namespace

// Prints each of the 14 picture lines with one blank appended.
void screenproj() {
    static constexpr std::array<std::string_view, 14> kPicture = {
        "                     &&&                  ", "                   &&&&&&&                ",
        "                 &&&&&&&&&&&              ", "                &&&&&&&&&&&&&             ",
        "                 &&&&&&&&&&&              ", "                   &#&&&&&                ",
        "                    |&&&                  ", "                    |                     ",
        "     /**************|********************/", "    /               |                   / ",
        "   /                V                  /  ", "  /                 #                 /   ",
        " /                                   /    ", "/***********************************/     ",
    };
    for (std::string_view line : kPicture) {
        std::string text(line);
        text += ' ';
        console::say(text);
    }
}

// inter picks the starting number. 2 or 3 take proj.iproj; 4 or 5 run initialise and take 15. Any
// other value keeps the caller's iproj, which is replaced by 15, with an error box, when outside 1
// to 25. An even inter then shows the picture and the menu and sets in mode 2; an odd one sets
// silently in mode 3. Example: inter 1 with iproj 30 reports the error and sets 15 silently.
void sprojll2(int32_t& iproj, int32_t inter) {
    // inter % 2 is -1 for a negative odd inter, so only even values count as even.
    const bool even = inter % 2 == 0;
    if (inter == 2 || inter == 3) {
        iproj = proj.iproj;
    } else if (inter == 4 || inter == 5) {
        iproj = 15;
        initialise(inter);
    } else if (!valid(iproj)) {
        console::errorhead(kSprojll2);
        number_line(" projection nb =", iproj);
        console::say("==> NO SUCH PROJECTION NB");
        console::say("==> RESETTING TO:");
        number_line(" projection nb =", 15);
        iproj = 15;
        console::errortail00();
    }
    if (even) {
        if (console::io.lwito(2)) screenproj();
        // The menu may change iproj; leaving with 99 keeps the last valid choice.
        run_menu(iproj);
    }
    set_projection(iproj, even ? 2 : 3);
}

}  // namespace mapping
