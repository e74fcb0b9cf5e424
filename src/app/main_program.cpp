/*
 * Runs the interactive session. Start-up reads the catalogue and draws the first map and focal
 * mechanisms. After that, the main menu is shown and one command number is handled per pass until
 * 9999. MainState carries the command, file slots and plot choices between passes, while the event
 * arrays stay in catalogue::gcmt, which the reader, writer, listing and plots share. handle works
 * in a fixed order (settings, the Si-Sh file, the plot file, then data and plot commands), so a
 * map command finds its output file already open.
 */
#include "app/main_program.hpp"

#include <string>

#include "catalogue/listing.hpp"
#include "catalogue/reader.hpp"
#include "catalogue/store.hpp"
#include "catalogue/writer.hpp"
#include "console/boxes.hpp"
#include "console/cmdfile.hpp"
#include "console/files.hpp"
#include "console/iocom.hpp"
#include "console/prompts.hpp"
#include "console/stop.hpp"
#include "console/units.hpp"
#include "geometry/angles.hpp"
#include "plot/attributes.hpp"
#include "plot/lifecycle.hpp"
#include "runinfo/header.hpp"
#include "runinfo/registry.hpp"
#include "seismo/focal_command.hpp"
#include "seismo/map_command.hpp"
#include "seismo/stereonet.hpp"

namespace app {

namespace {

using console::Text;

// Name, version and date that the program head and the menu and listing heads show; the name
// carries trailing blanks to a fixed width.
constexpr console::RoutineId kKovgcmt{"kovgcmt    ", "10.1", "2022-07-29"};

// Values the main program keeps for the whole run.
struct MainState {
    int32_t command = 0;
    Text<35> plot_name{"seis.ps"};
    bool sish_switch = false;
    int32_t cmdfile_unit = 15;
    // Slot numbers passed to the reader, writer and Si-Sh file calls; sish_slot has to stay 2
    // while the menu prints the Si-Sh file name from fio.oufnam(2).
    int32_t reader_slot = 1;
    int32_t writer_slot = 1;
    int32_t sish_slot = 2;
    int32_t capacity = catalogue::maxevents;
    int32_t map_subplot = 1;
    int32_t fps_subplot = 2;
    int32_t degrees = 1;
    Text<35> cmdfile_name;
};

// The console, run header, trigonometry and file tables are set up before plot attributes and the
// first read, so the map and focal plots that follow work on the events just read, the map on
// nodal plane 1.
void startup(MainState& s) {
    console::initsio2(5);
    runinfo::smaininfo2(kKovgcmt.name, kKovgcmt.version, kKovgcmt.date);
    runinfo::progheadvx2();
    int32_t code = 2;
    runinfo::swpinfo(code, 1);
    geometry::trigoset();
    console::initfio(1, 2, 0);
    plot::splotattributes(5);
    catalogue::gcmtreadex1(s.reader_slot, 5);
    auto& g = catalogue::gcmt;
    seismo::mapseis4(g.work1.data(), g.work2.data(), g.rlong.data(), g.rlat.data(), g.depth.data(),
                     g.date1.data(), g.time.data(), g.azd0.column(1), g.dipd0.column(1), g.rakd0.column(1),
                     g.nevents, s.capacity, s.sish_slot, s.sish_switch, s.map_subplot, 5);
    int32_t iproj = 0;
    seismo::sspro(iproj, 5);
    seismo::fpsbchbll(g.azd0.column(1), g.dipd0.column(1), g.rakd0.column(1), g.azd0.column(2), g.dipd0.column(2),
                      g.rakd0.column(2), g.date1.data(), s.capacity, g.nevents, s.fps_subplot, s.degrees, 5);
}

void main_menu(MainState& s) {
    using console::put;
    console::mainmenuhead(kKovgcmt);
    // Only the menu text depends on lwito(2); the choice is read either way.
    if (console::io.lwito(2)) {
        const int32_t u = console::io.stdout_unit;
        const std::string rule(43, '-');
        const auto& g = catalogue::gcmt;
        put(u, "1X,A", rule);
        put(u, "1X,A", "DATA");
        put(u, "1X,A,1X,I6", "  Can store at most:", s.capacity);
        put(u, "1X,A,1X,I6", "  Currently stored :", g.nevents);
        put(u, "1X,A,1X,I6", "  Current data type:", g.datatype);
        put(u, "1X,A", "  READ + EXTRACT DATA.......1000");
        put(u, "1X,A", "  LIST DATA TO SCREEN ......1100");
        put(u, "1X,A", "  WRITE DATA TO FILE .......1200");
        put(u, "1X,A", rule);
        put(u, "1X,A", "PLOT");
        put(u, "1X,A", "  plot parameters ...........330");
        put(u, "1X,A,1X,A", "  OPEN  PLOT FILE ............10", s.plot_name);
        put(u, "1X,A,1X,A", "  CLOSE PLOT FILE ............20", s.plot_name);
        put(u, "1X,A", "  PLOT MAP 1st Nodal Plane .2001");
        put(u, "1X,A", "  PLOT MAP 2nd Nodal Plane .2002");
        put(u, "1X,A", "  PLOT FOCAL MECHANISMS ....3000");
        put(u, "1X,A", rule);
        put(u, "1X,A", "Sh OUTPUT FILE while mapping");
        put(u, "1X,A,1X,L1", "  WRITE TO Si-Sh FILE .........7", s.sish_switch);
        put(u, "1X,A,1X,A", "  OPEN  Si-Sh OUTPUT FILE ....13", console::fio.oufnam(2));
        put(u, "1X,A,1X,A", "  CLOSE Si-Sh OUTPUT FILE ....23", console::fio.oufnam(2));
        put(u, "1X,A", rule);
        put(u, "1X,A", "Use command file............5000");
        put(u, "1X,A", "FAST QUIT...................9999");
        put(u, "1X,A", "help ........................900");
        console::menutail();
    }
    int32_t ierr = 0;
    console::ininteg1(s.command, Text<35>("your choice"), ierr);
}

void help_box() {
    const std::string rule(43, '=');
    console::say(rule);
    console::say("                  HELP                     ");
    console::say(rule);
    console::say("       Did you REALLY expect help ?        ");
    console::say("          For more help write to           ");
    console::say("   the kovgcmt developers' issue tracker   ");
    console::say(rule);
}

// Closes the Si-Sh file and the plot as main command 9999 does.
void close_sish_and_plot(const MainState& s) {
    // Each is closed only when open, so a second call after 9999 changes nothing.
    if (console::fio.iopou(s.sish_slot)) console::clofou(s.sish_slot, 0);
    if (console::io.plot_open) plot::plend();
}

// Maps the stored events using column plane (1 or 2) of azd0, dipd0 and rakd0, as commands 2001
// and 2002 ask.
void map_run(MainState& s, int32_t plane) {
    auto& g = catalogue::gcmt;
    seismo::mapseis4(g.work1.data(), g.work2.data(), g.rlong.data(), g.rlat.data(), g.depth.data(),
                     g.date1.data(), g.time.data(), g.azd0.column(plane), g.dipd0.column(plane),
                     g.rakd0.column(plane), g.nevents, s.capacity, s.sish_slot, s.sish_switch, s.map_subplot, 0);
}

// Handles one command number; false when the run ends.
bool handle(MainState& s) {
    int32_t ierr = 0;
    switch (s.command) {
    case 900: help_box(); break;
    case 7: console::inlogicdef(s.sish_switch, Text<35>("write extracted data to si-sh file"), s.sish_switch, ierr); break;
    case 330: plot::splotattributes(0); break;
    case 5000: console::altsio(s.cmdfile_unit, s.cmdfile_name, s.command, 0); break;
    default: break;
    }
    // Read only after the first switch, so the file and plot steps see the command as that switch
    // left it, command 5000 included.
    const int32_t c = s.command;
    const bool sish_open = console::fio.iopou(s.sish_slot);
    // Example: with the switch on and the file closed, command 2002 opens the file here, so
    // map_run runs with it open; 23 or 9999 close it only when it is open.
    if (!sish_open && (c == 13 || ((c == 2001 || c == 2002) && s.sish_switch))) {
        console::opefou(s.sish_slot, Text<35>("extracted si-sh output"), 0);
    } else if (sish_open && (c == 23 || c == 9999)) {
        console::clofou(s.sish_slot, 0);
    }
    // Command 20 ends the plot whether or not one is open, 9999 only when one is, and 10 starts
    // one named plot_name.
    if (c == 20) plot::plend();
    else if (c == 9999 && console::io.plot_open) plot::plend();
    else if (c == 10) plot::plinit(s.plot_name, 2);
    // Quit returns before the data commands, once the file and plot above are closed.
    if (c == 9999) return false;
    auto& g = catalogue::gcmt;
    switch (c) {
    case 1000: catalogue::gcmtreadex1(s.reader_slot, 0); break;
    case 1100: catalogue::extracted_listing(kKovgcmt, true, 1100); break;
    case 1200: catalogue::gcmtwrite1(s.writer_slot, 0); break;
    case 2001: map_run(s, 1); break;
    case 2002: map_run(s, 2); break;
    case 3000:
        seismo::fpsbchbll(g.azd0.column(1), g.dipd0.column(1), g.rakd0.column(1), g.azd0.column(2),
                          g.dipd0.column(2), g.rakd0.column(2), g.date1.data(), s.capacity, g.nevents,
                          s.fps_subplot, s.degrees, 0);
        break;
    default: break;
    }
    return true;
}

}  // namespace

// EndOfInput inside the loop still closes files and prints the tail. A RunStop, or an EndOfInput
// raised while closing or in the tail, skips whatever remains. Units are flushed and unread input
// given back on every path.
int kovgcmt() {
    MainState s;
    try {
        try {
            startup(s);
            do {
                // The closing Return of a plot meets the end of the keyboard,
                // says that the run ends and goes on as Return does: the run
                // then ends here instead of showing the menu once more.
                if (console::keyboard_end_reported()) throw console::EndOfInput{};
                main_menu(s);
            } while (handle(s));
        } catch (const console::EndOfInput&) {
            // The keyboard has ended: end the run as command 9999 does.
            close_sish_and_plot(s);
        }
        runinfo::progtail2();
    } catch (const console::RunStop&) {
        // A stop at once: nothing is closed and no tail is printed.
    } catch (const console::EndOfInput&) {
    }
    console::flush_all_units();
    // However the run ended, a job that shares a standard input file reads
    // on from the line after the last answer.
    console::give_back_unread_input();
    return 0;
}

}  // namespace app
