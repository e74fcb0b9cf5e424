/*
 * Holds the program's one extraction-test settings record and drives the menu that edits it.
 * setseistest6 loads the defaults for inter 4 or 5 and runs the menu loop for even inter. When the
 * polygon test is on, it then checks the polygon with spolygontst on the way out. A failed check
 * sends the user back to the menu unless a command file is open. The menu loop reads a command,
 * with 99 (exit) as the default, and hands every other number to run_command, which edits the
 * record in place through the console prompts.
 */
#include "catalogue/settings.hpp"

#include <algorithm>

#include "catalogue/polygon.hpp"
#include "console/boxes.hpp"
#include "console/iocom.hpp"
#include "console/prompts.hpp"

namespace catalogue {

// Until load_defaults runs, the record holds the zero and false values from seistest2's member
// initialisers.
seistest2 seistest;

namespace {

constexpr std::string_view dashes43 = "-------------------------------------------";
constexpr std::string_view dashes32 = "--------------------------------";

// Vertices listed and editable in the menu (commands 261..299).
constexpr int32_t menu_vertices = 39;

// Turns every switch off except polygc, sets whole-globe latitude and longitude bounds and depths
// 0 to 50, and opens all three rake intervals to the full range.
void load_defaults() {
    seistest2& t = seistest;
    console::submenuhead(setseistest_id);
    console::put(console::io.stdout_unit, "(3(1x,a))", "INITIALIZING EXTRACTION TESTS");
    t.testgen = t.testlat = t.testlon = t.testdep = t.testpoly = false;
    t.rakeboth = t.testfroh = false;
    // Clears the switches of all three rake intervals at once.
    t.testrake.fill(false);
    t.polygc = true;
    t.nfreemin = 6;
    t.nvrtx = 3;
    // Default triangle (lon, lat): (0, 0), (0, 60), (60, 0); vertices 4..100 keep their values.
    t.vrtxlong(1) = 0.0f, t.vrtxlat(1) = 0.0f;
    t.vrtxlong(2) = 0.0f, t.vrtxlat(2) = 60.0f;
    t.vrtxlong(3) = 60.0f, t.vrtxlat(3) = 0.0f;
    t.fclvdmax = 0.2f;
    t.erelmax = 0.15f;
    t.latmin = -90.0f, t.latmax = 90.0f;
    t.lonmin = -180.0f, t.lonmax = 180.0f;
    t.depmin = 0.0f, t.depmax = 50.0f;
    // Row 1 of rakeint is an interval's minimum and row 2 its maximum, so each interval k starts
    // as -180..180.
    for (int k = 1; k <= 3; ++k) {
        t.rakeint(1, k) = -180.0f;
        t.rakeint(2, k) = 180.0f;
    }
    int32_t ierr = 0;
    // This must come after the vertex writes so that vrtx1 and vnrm1 are computed from the new
    // triangle.
    spolygontst(ierr);  // the default triangle has no degenerate side
}

// Each line shows its command number at the right. The bound lines of a test are printed only
// while that test is on, so the listing grows and shrinks with the switches.
void show_menu_lines() {
    const seistest2& t = seistest;
    const int32_t out = console::io.stdout_unit;
    auto rule = [&](std::string_view r) { console::put(out, "(3(1x,a))", r); };
    auto sw = [&](std::string_view text, bool v) { console::put(out, "(1x,a,1x,l1)", text, v); };
    auto real = [&](std::string_view text, float v) { console::put(out, "(1x,a,1x,f8.3)", text, v); };
    auto integ = [&](std::string_view text, int32_t v) { console::put(out, "(1x,a,1x,i6)", text, v); };

    rule(dashes43);
    rule("WHAT IS TO BE TESTED ? (Angles in degrees) ");
    rule(dashes43);
    sw("general test switch ..........10", t.testgen);
    rule(dashes32);
    sw("test latitude ...............100", t.testlat);
    if (t.testlat) {
        real("latitude mini ...............110", t.latmin);
        real("latitude maxi ...............110", t.latmax);
        rule(dashes32);
    }
    sw("test longitude ..............200", t.testlon);
    if (t.testlon) {
        real("longitude mini ..............210", t.lonmin);
        real("longitude maxi ..............210", t.lonmax);
        rule(dashes32);
    }
    sw("test polygon ................250", t.testpoly);
    if (t.testpoly) {
        sw("great circle polygon ........251", t.polygc);
        // This line shows the negation of polygc, so exactly one of the two polygon-kind lines
        // reads T.
        sw("lat-long polygon ............251", !t.polygc);
        integ("min number of vertices ........:", minvertices);
        integ("max number of vertices ........:", maxvertices);
        rule("read polygon from file ......252");
        integ("number of vertices ..........253", t.nvrtx);
        rule("- - - - - - - - - - - - - - - - ");
        console::put(out, "(1x,2(a8,1x),7('.'),a7)", "longitude", "latitude", "command");
        // The listing is capped at menu_vertices. With nvrtx 100, only vertices 1..39 are shown,
        // under commands 261..299, and vertices 40..100 cannot be edited from this menu.
        const int32_t shown = std::min(t.nvrtx, menu_vertices);
        for (int32_t k = 1; k <= shown; ++k)
            console::put(out, "(1x,2(f8.3,1x),11('.'),i3)", t.vrtxlong(k), t.vrtxlat(k), 260 + k);
        rule(dashes32);
    }
    sw("test depth ..................300", t.testdep);
    if (t.testdep) {
        real("depth mini ..................310", t.depmin);
        real("depth maxi ..................310", t.depmax);
        rule(dashes32);
    }
    sw("test rake on both planes.....501", t.rakeboth);
    rule("test union of intervals 1,2,3");
    sw("test rake interval 1 ........500", t.testrake(1));
    if (t.testrake(1)) {
        real("rake mini interval 1.........510", t.rakeint(1, 1));
        real("rake maxi interval 1.........510", t.rakeint(2, 1));
    }
    sw("test rake interval 2.........520", t.testrake(2));
    if (t.testrake(2)) {
        real("rake mini interval 2.........530", t.rakeint(1, 2));
        real("rake maxi interval 2.........530", t.rakeint(2, 2));
    }
    sw("test rake interval 3.........540", t.testrake(3));
    if (t.testrake(3)) {
        real("rake mini interval 3.........550", t.rakeint(1, 3));
        real("rake maxi interval 3.........550", t.rakeint(2, 3));
    }
    // The closing rule of the rake block is printed only when at least one interval is on.
    if (t.testrake(1) || t.testrake(2) || t.testrake(3)) rule(dashes32);
    sw("test Frohlich quality........600", t.testfroh);
    if (t.testfroh) {
        real("fclvd maxi ..................610", t.fclvdmax);
        real("moment relative error maxi ..620", t.erelmax);
        integ("moment free components min ..630", t.nfreemin);
    }
    rule(dashes43);
    rule("EXIT .........................99");
    rule(dashes43);
}

// Carries out one menu command; unknown numbers do nothing.
void run_command(int32_t c) {
    // Every prompt offers the field's current value as its default.
    seistest2& t = seistest;
    int32_t ierr = 0;
    auto yesno = [&](bool& v, std::string_view q) { console::inlogicdef(v, q, v, ierr); };
    auto real = [&](float& v, std::string_view q) { console::inrealdef(v, q, v, ierr); };
    switch (c) {
    case 10: yesno(t.testgen, "activate test"); return;
    case 100: yesno(t.testlat, "activate latitude test"); return;
    // Each bound command prompts for the minimum and then the maximum; the order of the pair is
    // not enforced here.
    case 110:
        real(t.latmin, "minimum latitude");
        real(t.latmax, "maximum latitude");
        return;
    case 200: yesno(t.testlon, "activate longitude test"); return;
    case 210:
        real(t.lonmin, "minimum longitude");
        real(t.lonmax, "maximum longitude");
        return;
    case 250: yesno(t.testpoly, "activate polygon test"); return;
    case 251: yesno(t.polygc, "bound polygon by great circle"); return;
    case 252: readpolygonfile(); return;
    case 253: {
        // The default is a copy of nvrtx, so it is not the same object as the target being
        // written. The prompt is given the bounds minvertices and maxvertices (3 and 100).
        const int32_t def = t.nvrtx;
        console::inintegvindef(t.nvrtx, "number of vertices", def, minvertices, maxvertices, ierr);
        return;
    }
    case 300: yesno(t.testdep, "activate depth test"); return;
    case 310:
        real(t.depmin, "minimum depth");
        real(t.depmax, "maximum depth");
        return;
    case 501: yesno(t.rakeboth, "rake on both planes"); return;
    case 500: yesno(t.testrake(1), "to test rake 1st interv"); return;
    case 510:
        real(t.rakeint(1, 1), "minimum rake 1");
        real(t.rakeint(2, 1), "maximum rake 1");
        return;
    case 520: yesno(t.testrake(2), "to test rake 2nd interv"); return;
    case 530:
        real(t.rakeint(1, 2), "minimum rake 2");
        real(t.rakeint(2, 2), "maximum rake 2");
        return;
    case 540: yesno(t.testrake(3), "to test rake 3rd interv"); return;
    case 550:
        real(t.rakeint(1, 3), "minimum rake 3");
        real(t.rakeint(2, 3), "maximum rake 3");
        return;
    case 600: yesno(t.testfroh, "to carry frohlich 3 tests"); return;
    case 610: real(t.fclvdmax, "maximum abs(fclvd)"); return;
    case 620: real(t.erelmax, "maximum rel error mij"); return;
    case 630: console::inintegdef(t.nfreemin, "minimum # of free mij", t.nfreemin, ierr); return;
    default: break;
    }
    // Vertex edits: 261 .. 260 + the listed vertices.
    const int32_t k = c - 260;
    // Command 265 gives k = 5, which is edited only when nvrtx is at least 5. With nvrtx 3 it
    // falls through with no effect, like any unknown number.
    if (k >= 1 && k <= std::min(t.nvrtx, menu_vertices)) {
        console::put(console::io.stdout_unit, "(1x,a,1x,i6)", "vertex number =", k);
        real(t.vrtxlong(k), "longitude");
        real(t.vrtxlat(k), "latitude");
    }
}

// choice starts at 99 and every prompt defaults to 99, so accepting the default leaves the loop.
// The head is printed on each round, but the menu lines only when lwito(2) is set.
void menu_loop() {
    int32_t choice = 99;
    int32_t ierr = 0;
    for (;;) {
        console::submenuhead(setseistest_id);
        if (console::io.lwito(2)) show_menu_lines();
        const int32_t def = 99;
        console::inintegdef(choice, "your choice", def, ierr);
        if (choice == 99) return;
        run_command(choice);
    }
}

}  // namespace

void setseistest6(const int32_t& inter) {
    int32_t mode = inter;  // private copy: a bad polygon turns it to 0
    // Only inter 4 and 5 reload the defaults. With 5 nothing is shown, and because the defaults
    // turn testpoly off, the call returns at the first check.
    if (mode == 4 || mode == 5) load_defaults();
    for (;;) {
        // Even modes show the menu; odd modes go straight to the polygon check.
        if (mode % 2 == 0) menu_loop();
        // Leaving: the polygon must enclose a region while its test is on.
        if (!seistest.testpoly) return;
        int32_t ierr = 0;
        spolygontst(ierr);
        // Any ierr other than polygon_ok leads to the warning box below.
        if (ierr == polygon_ok) return;
        const int32_t out = console::io.stdout_unit;
        console::warninghead(setseistest_id);
        // With a command file open, the problem is reported and the call returns with the polygon
        // as it is, so a batch run does not stop here.
        if (console::io.cmdfile_open) {
            console::put(out, "(3(1x,a))", "PROBLEM IN POLYGON CONTOUR");
            console::put(out, "(3(1x,a))", "=> PROCEEDING WITH COMMAND FILE");
            console::warningtail00();
            return;
        }
        console::put(out, "(3(1x,a))", "NEED TO FIX POLYGON CONTOUR");
        console::put(out, "(3(1x,a))", "           OR");
        console::put(out, "(3(1x,a))", "DISABLE POLYGON SELECTION");
        console::put(out, "(3(1x,a))", "=> BACK TO INTERACTIVE MENU");
        // Mode 0 is even, so the next turn reopens the menu. The loop keeps checking until the
        // polygon passes, its test is switched off, or a command file is open.
        mode = 0;
        console::warningtail00();
    }
}

void gscseistest(float& latmin, float& latmax, float& lonmin, float& lonmax, float& depmin, float& depmax) {
    const seistest2& t = seistest;
    latmin = t.latmin;
    latmax = t.latmax;
    lonmin = t.lonmin;
    lonmax = t.lonmax;
    depmin = t.depmin;
    depmax = t.depmax;
}

}  // namespace catalogue
