/*
 * Draws the framed blocks of console output: '@' menu frames on the standard output unit, and '*'
 * error boxes and '/' warning boxes on the error output unit. A caller prints a head, then its own
 * lines, then a tail. The tails read shared io state: pause_on decides whether they wait for
 * Return, cmdfile_open picks the pause wording, and errin_unit supplies the answers. errortail01
 * and errorstop ask whether to stop and call stop_run on a yes; errorstop level 2 calls it without
 * asking. subhead and subtail print only when io.lwito(3) is set.
 */
#include "console/boxes.hpp"

#include <string>

#include "console/input.hpp"
#include "console/iocom.hpp"
#include "console/prompts.hpp"
#include "console/stop.hpp"

namespace console {

namespace {

const std::string kAt50(50, '@');
const std::string kStar50(50, '*');
const std::string kSlash50(50, '/');
const std::string kStar43(43, '*');

// Lead and name are held in a 33-character Text for the A33 field. The version becomes "v" plus
// its trimmed text, is passed through a six-character Text and is trimmed again for A5, so " 3.1"
// shows as "v3.1".
void head_line(std::string_view lead, std::string_view name, std::string_view version, std::string_view date) {
    // "v" and the trimmed version, trimmed again, in five columns.
    std::string v = "v";
    v += trimmed(version);
    Text<6> vt(v);
    std::string line = std::string(lead);
    line += name;
    put(io.stdout_unit, "1X,A33,1X,A5,1X,A10", Text<33>(line), trimmed(vt.view()), date);
}

// The fields 3+10+11+13+10+3 add up to the 50 columns of the border lines, so the edges line up
// with them.
void box_name_line(char c, std::string_view name) {
    const std::string edge(3, c);
    put(io.errout_unit, "1X,A3,10X,A11,A13,10X,A3", edge, "subroutine ", name, edge);
}

}  // namespace

void submenuhead(std::string_view name, std::string_view version, std::string_view date) {
    put(io.stdout_unit, "1X,A50", kAt50);
    head_line("@ subroutine ", name, version, date);
    put(io.stdout_unit, "1X,A1,A49", "@", std::string(49, '='));
}

void mainmenuhead(std::string_view name, std::string_view version, std::string_view date) {
    put(io.stdout_unit, "1X,A50", kAt50);
    head_line("@ main program ", name, version, date);
    put(io.stdout_unit, "1X,A1,A49", "@", std::string(49, '='));
}

void menutail() { put(io.stdout_unit, "1X,A50", kAt50); }

// Only the name is printed; version and date are unused. Every row is 50 columns wide: the blank
// row is 3+44+3 and the ERROR row is 3+19+5+20+3.
void errorhead(std::string_view name, std::string_view, std::string_view) {
    const int32_t u = io.errout_unit;
    const std::string blank_row = "***" + std::string(44, ' ') + "***";
    put(u, "1X,A50", kStar50);
    put(u, "1X,A50", kStar50);
    put(u, "1X,A50", blank_row);
    box_name_line('*', name);
    put(u, "1X,A50", blank_row);
    put(u, "1X,A50", "***" + std::string(19, ' ') + "ERROR" + std::string(20, ' ') + "***");
    put(u, "1X,A50", blank_row);
    put(u, "1X,A50", kStar50);
    put(u, "1X,A50", kStar50);
}

// Has one border line above and below and no blank rows; the WARNING row is 3+18+7+19+3 = 50
// columns.
void warninghead(std::string_view name, std::string_view, std::string_view) {
    const int32_t u = io.errout_unit;
    put(u, "1X,A50", kSlash50);
    box_name_line('/', name);
    put(u, "1X,A50", "///" + std::string(18, ' ') + "WARNING" + std::string(19, ' ') + "///");
    put(u, "1X,A50", kSlash50);
}

// The answer is read from errin_unit, so the pause waits on that unit even while a command file
// feeds the standard input.
void return_pause() {
    say_err(io.cmdfile_open ? "===> HIT RETURN TO RESUME COMMANDS" : "===> HIT RETURN TO CONTINUE");
    wait_return(io.errin_unit);
}

void errortail00() {
    if (io.pause_on) return_pause();
    put(io.errout_unit, "1X,A50", kStar50);
}

void warningtail00() {
    if (io.pause_on) return_pause();
    put(io.errout_unit, "1X,A50", kSlash50);
}

void warningtail0() {
    const int32_t u = io.errout_unit;
    auto row = [&](int width) {
        // Centres each row: width 20 gives side (24-20)/2 = 2, and 2+20+2 = 24. Every width used
        // is a multiple of 4, so the division is exact.
        const int side = (24 - width) / 2;
        put(u, "1X,A24", std::string(static_cast<std::size_t>(side), ' ') + std::string(static_cast<std::size_t>(width), '@') +
                             std::string(static_cast<std::size_t>(side), ' '));
    };
    for (int w = 24; w >= 4; w -= 4) row(w);
    put(u, "1X,A24", std::string(24, '@'));
    put(u, "1X,A24", "OUTDATED    warningtail0");
    put(u, "1X,A24", std::string(24, '@'));
    for (int w = 4; w <= 24; w += 4) row(w);
    warningtail00();
}

// iflag 0 offers stop with default no; any other value draws the sad face and defaults to yes.
// After a no, only iflag 1 prints the questionable-validity lines, and every other value prints
// RESUMING EXECUTION. The Return pause then follows whatever io.pause_on holds.
void errortail01(int32_t iflag) {
    const int32_t u = io.errout_unit;
    bool stop = false;
    if (iflag == 0) {
        put(u, "1X,A", "RECOVERABLE ERROR ====> CAN RESUME EXECUTION");
    } else {
        sorryface();
        put(u, "1X,A", "UNRECOVERABLE ERROR =====> QUITTING ADVISED");
        stop = true;
    }
    int32_t ierr = 0;
    const bool def = stop;
    inlogicdef2(stop, "STOP", def, io.errin_unit, io.errout_unit, ierr);
    if (stop) {
        put(u, "1X,A", "EXECUTION STOPPED AFTER ERROR");
        put(u, "1X,A", kStar43);
        stop_run();
    }
    if (iflag == 1) {
        put(u, "1X,A", "ENTERING THE TWILIGHT ZONE OF COMPUTING !");
        put(u, "1X,A", "THE VALIDITY OF WHAT FOLLOWS IS QUESTIONABLE");
    } else {
        put(u, "1X,A", "RESUMING EXECUTION");
    }
    return_pause();
    put(u, "1X,A", kStar43);
}

// By level: 0 offers resume with default yes; 1 draws the sad face and offers stop with default
// yes; 2 draws it and calls stop_run without asking; any other level prints nothing. The box is
// closed by the caller's tail, as crevin2 does after each call.
void errorstop(int32_t level) {
    const int32_t u = io.errout_unit;
    int32_t ierr = 0;
    auto author_lines = [&] {
        put(u, "1X,A", "Copying the above information");
        put(u, "1X,A", "and sending it to the program author");
        put(u, "1X,A", "might be helpful");
        put(u, "1X,A50", kStar50);
    };
    if (level == 0) {
        put(u, "1X,A", "RECOVERABLE ERROR ==> RESUMING EXECUTION ADVISED");
        bool resume = true;
        inlogicdef2(resume, "RESUME", true, io.errin_unit, io.errout_unit, ierr);
        if (resume) {
            put(u, "1X,A", "RESUMING EXECUTION");
            return;
        }
        put(u, "1X,A", "EXECUTION STOPPED BY USER");
        put(u, "1X,A", "AFTER RECOVERABLE ERROR");
        put(u, "1X,A50", kStar50);
        stop_run();
    } else if (level == 1) {
        sorryface();
        put(u, "1X,A", "UNRECOVERABLE ERROR ==> QUITTING ADVISED");
        bool stop = true;
        inlogicdef2(stop, "STOP", true, io.errin_unit, io.errout_unit, ierr);
        if (stop) {
            put(u, "1X,A", "EXECUTION STOPPED BY USER");
            put(u, "1X,A", "AFTER UNRECOVERABLE ERROR");
            author_lines();
            stop_run();
        }
        put(u, "1X,A", "ENTERING THE TWILIGHT ZONE OF COMPUTING !");
        put(u, "1X,A", "THE VALIDITY OF WHAT FOLLOWS IS QUESTIONABLE");
        put(u, "1X,A", "RESUMING EXECUTION");
    } else if (level == 2) {
        sorryface();
        put(u, "1X,A", "UNRECOVERABLE ERROR");
        put(u, "1X,A", "EXECUTION STOPPED BY PROGRAM");
        author_lines();
        stop_run();
    }
}

// Entry trace. subtail tests the same flag, so the entry and exit traces appear together or not at
// all.
void subhead(std::string_view name, std::string_view version, std::string_view date) {
    if (!io.lwito(3)) return;
    put(io.stdout_unit, "1X,A50", kAt50);
    put(io.stdout_unit, "1X,A13,1X,A", "@ subroutine ", name);
    put(io.stdout_unit, "1X,A9,1X,A,1X,A2,1X,A", "@ version", version, "on", date);
    put(io.stdout_unit, "1X,A50", kAt50);
}

void subtail(std::string_view name, std::string_view, std::string_view) {
    if (!io.lwito(3)) return;
    put(io.stdout_unit, "1X,A50", kAt50);
    put(io.stdout_unit, "1X,A9,1X,A", "@ exiting", name);
    put(io.stdout_unit, "1X,A50", kAt50);
}

void sorryface() {
    static const char* const kFace[18] = {
        "             &&&&&&&&&&             ",
        "         &&&&          &&&&         ",
        "       &&                  &&       ",
        "     &&                      &&     ",
        "    &                          &    ",
        "   &      &&&          &&&      &   ",
        "  &       &&&          &&&       &  ",
        "  &                              &  ",
        " &                                & ",
        " &                                & ",
        "  &                              &  ",
        "  &         &&&&&&&&&&&&         &  ",
        "   &      &&            &&      &   ",
        "    &    &                &    &    ",
        "     &&                      &&     ",
        "       &&                  &&       ",
        "         &&&&          &&&&         ",
        "             &&&&&&&&&&             ",
    };
    const int32_t u = io.stdout_unit;
    put(u, "A3", "   ");
    // Eighteen rows of 36 characters, shifted 8 columns right, framed by a blank line of three
    // spaces above and below.
    for (const char* line : kFace) put(u, "8X,A36", line);
    put(u, "A3", "   ");
}

}  // namespace console
