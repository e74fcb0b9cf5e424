/*
 * Reads, writes and asks for the screen driver's two settings. read_settings and write_settings
 * share one cached line layout, so a written line reads back. settings_dialogue shows the box and
 * asks whether to keep the values; on a no, it asks for each value within its range. Its result
 * and read_settings' result decide in intplinit whether the file is rewritten: after a no, or
 * after a failed read.
 */
#include "screen/settings.hpp"

#include <string>

#include "console/boxes.hpp"
#include "console/format.hpp"
#include "console/iocom.hpp"
#include "console/prompts.hpp"
#include "console/units.hpp"
#include "plot/driver_settings.hpp"
#include "plot/setter_lines.hpp"
#include "screen/view.hpp"

namespace screen {

namespace {

using console::io;
using console::put;
using console::say;
using plot::setter_lines::dashes43;

constexpr console::RoutineId kIntplinit{"intplinit  ", " 6.2", "2019-01-28"};
// With a page set-up of 3 and aliasing 1, the layout writes " 3 1", which puts the two digits in
// columns 2 and 4 that read_settings checks.
constexpr std::string_view kLayout = "1X,I1,1X,I1";

void settings_box(const Settings& s) {
    console::submenuhead(kIntplinit);
    say("             Default Settings:");
    dashes43();
    put(io.stdout_unit, "1X,A,1X,A", "Page setup =", console::Text<35>(page_setup(s.ipagesetup).name));
    say(s.aliasing == 1 ? "Aliasing on" : "Aliasing off");
    dashes43();
}

}  // namespace

bool read_settings(Settings& s) {
    const console::Format& layout = console::cached_format(kLayout);
    std::string line;
    if (!plot::read_settings_line(kSettingsUnit, kSettingsFile, layout, line)) return false;
    // A line that ends before column 4, or a blank digit, is not a settings
    // line (a blank field would otherwise read as 0).
    if (line.size() < 4 || line[1] == ' ' || line[3] == ' ') return false;
    int32_t setup = 0;
    int32_t aliasing = 0;
    // A line that passes the column checks can still fail this read; s then keeps its earlier
    // values, since both fields go to locals first.
    if (!console::read_fixed_line(line, layout, setup, aliasing)) return false;
    s.ipagesetup = setup;
    s.aliasing = aliasing;
    return true;
}

bool write_settings(const Settings& s) {
    return plot::write_settings_file(kSettingsUnit, kSettingsFile,
                                     console::format_line(kLayout, s.ipagesetup, s.aliasing), kIntplinit);
}

bool settings_dialogue(Settings& s) {
    int32_t ierr = 0;
    settings_box(s);
    bool use = true;
    // The default offered is yes. A yes returns at once, so the update dialogue and the later
    // rewrite are skipped.
    console::inlogicdef(use, "Use default settings", true, ierr);
    if (use) return true;

    dashes43();
    say("       Updating Default Settings:");
    say("         N.B. 100% scale is for");
    say("          90 dpi or 0.28 pitch");
    dashes43();
    say("Page set up .................Command");
    for (int32_t k = 0; k <= 4; ++k) say(page_setup(k).menu_line);
    dashes43();
    const int32_t min_setup = 0;
    const int32_t max_setup = 4;
    // The current value is offered as the default, and answers are bounded to 0..4, the set-ups
    // that page_setup lists.
    console::inintegvindef(s.ipagesetup, "page setup command", s.ipagesetup, min_setup, max_setup, ierr);
    dashes43();
    say("Aliasing set up .............Command");
    say("Off ..............................0");
    say("On ...............................1");
    dashes43();
    const int32_t min_aliasing = 0;
    const int32_t max_aliasing = 1;
    console::inintegvindef(s.aliasing, "aliasing set up", s.aliasing, min_aliasing, max_aliasing, ierr);
    // Returns false even when the same values were typed again, so intplinit rewrites the file
    // after any no.
    return false;
}

}  // namespace screen
