#include "runinfo/stamp.hpp"

#include <string>

#include "console/boxes.hpp"
#include "console/format.hpp"
#include "console/iocom.hpp"
#include "console/text.hpp"
#include "plot/device.hpp"
#include "plot/primitives.hpp"
#include "plot/setters.hpp"
#include "plot/state.hpp"
#include "runinfo/clock.hpp"
#include "runinfo/registry.hpp"

namespace runinfo {

namespace {

using console::io;
using console::put;
using console::trimmed;

using StampLine = console::Text<stamp_line_length>;

constexpr console::RoutineId kCmplotruninfo2{"cmplotrunin", " 2.5", "2021-02-28"};

// Text heights that the text height setter accepts from a caller: above
// 0.02 cm and up to 1000 cm.
constexpr float kMinTextHeight = 0.02f;
constexpr float kMaxTextHeight = 1000.0f;

// Stamp lines are drawn in half the current height, 1.5 half heights apart.
constexpr float kHalf = 0.5f;
constexpr float kLineSpacing = 1.5f;

constexpr std::string_view kLevelError = "*** program information ERROR : routine level < 1 ***";
// Stands for the routine levels above 3, which are not stored.
constexpr std::string_view kDeeperMark = " -> x";

// The current text height of the plot attributes, cm.
float stored_text_height() {
    float height = 0.0f;
    plot::stextsize(height, 3);
    return height;
}

// Sets the current text height as a caller's value: one the setter refuses
// is reported and replaced, and `height` gives back what was set.
void set_text_height(float& height) { plot::stextsize(height, 1); }

// Puts back a text height fetched before. A stored height is always a
// sound one, but the attribute screen accepts 0.02 cm, which the setter
// refuses from a caller (and the attributes hold 0 before their
// initialisation): such a height is put back as it was, without a warning
// box and its Return pause at every stamp.
void restore_text_height(float height) {
    if (height > kMinTextHeight && height <= kMaxTextHeight) {
        plot::stextsize(height, 1);
        return;
    }
    plot::plt2.textsize = height;
    if (io.plot_open) plot::intstextsize(height);
}

// The stamp lines of one call, drawn from (x, y) downwards.
class StampWriter {
public:
    StampWriter(float x, float y, float half_height) : x_(x), y_(y), spacing_(kLineSpacing * half_height) {}

    // Draws a line that another follows.
    void draw_and_move(const StampLine& line) {
        plot::cmtext2(x_, y_, line);
        y_ -= spacing_;
    }
    // Draws the last line.
    void draw_last(const StampLine& line) { plot::cmtext2(x_, y_, line); }

    // Adds `piece` to the end of the current line (trimmed of its blanks)
    // when the two fit in a stamp line; otherwise draws the current line and
    // starts the next with `piece`.
    void join(StampLine& line, std::string_view piece) {
        const std::string_view so_far = trimmed(line);
        if (so_far.size() + piece.size() <= static_cast<std::size_t>(stamp_line_length)) {
            std::string joined(so_far);
            joined += piece;
            line = joined;
        } else {
            draw_and_move(line);
            line = piece;
        }
    }

private:
    float x_;
    float y_;
    float spacing_;
};

// " -> name_version" of a registered routine level.
std::string chain_element(int32_t level) {
    std::string e = " -> ";
    e += trimmed(runinfo3.routname(level));
    e += "_";
    e += trimmed(runinfo3.routvers(level));
    return e;
}

void report_level_below_one(int32_t level) {
    const int32_t u = io.stdout_unit;
    console::errorhead(kCmplotruninfo2);
    put(u, "1X,A,1X,I4", "Current routine level =", level);
    put(u, "1X,A,1X,I4", "Can store up to level =", max_routine_level);
    put(u, "1X,A", "=> No program information");
    console::errortail00();
}

void report_levels_not_named(int32_t level) {
    const int32_t u = io.stdout_unit;
    console::warninghead(kCmplotruninfo2);
    put(u, "1X,A,1X,I4", "Current subroutine level     =", level - 1);
    put(u, "1X,A,1X,I4", "Information only up to level =", 2);
    console::warningtail00();
}

}  // namespace

void cmplotruninfo2(float x, float y) {
    const runinfo3com& r = runinfo3;
    const float stored_height = stored_text_height();
    float half_height = kHalf * stored_height;
    set_text_height(half_height);
    // The spacing follows the height actually set.
    StampWriter stamp(x, y, half_height);
    StampLine line;

    console::Text<10> date;
    console::Text<8> time;
    read_date_time(date, time);
    line = std::string("Run on ") + std::string(date.view()) + " at " + std::string(time.view());
    stamp.draw_and_move(line);

    if (r.code == 0 || r.code == 1) {
        line = std::string("by ") + std::string(trimmed(r.user)) + " on " + std::string(trimmed(r.host));
        stamp.draw_and_move(line);
    }

    line = std::string("System : ") + std::string(trimmed(r.system)) + " " + std::string(trimmed(r.hardware));
    stamp.draw_and_move(line);

    if (r.level < 1) {
        report_level_below_one(r.level);
        line = kLevelError;
    } else {
        // The chain of running routines: name_version -> name_version ...
        line = std::string(trimmed(r.routname(1))) + "_" + std::string(trimmed(r.routvers(1)));
        const int32_t last_joined = r.level <= max_routine_level ? r.level : 2;
        for (int32_t i = 2; i <= last_joined; ++i) stamp.join(line, chain_element(i));
        if (r.level > max_routine_level) {
            stamp.join(line, chain_element(3) + std::string(kDeeperMark));
            report_levels_not_named(r.level);
        }
        if (r.code == 0 || r.code == 2) {
            // I4: a number that needs more than four columns shows as "****".
            const std::string number(trimmed(console::format_line("I4", r.command)));
            stamp.join(line, " Command = " + number);
        }
    }
    stamp.draw_last(line);

    restore_text_height(stored_height);
}

void cmplotcharinfo2(std::string_view text, int32_t line, float x, float y, int32_t /*mode*/) {
    const float stored_height = stored_text_height();
    float half_height = kHalf * stored_height;
    set_text_height(half_height);
    const float y_line = y - kLineSpacing * half_height * static_cast<float>(line - 1);
    plot::cmtext2(x, y_line, text);
    restore_text_height(stored_height);
}

}  // namespace runinfo
