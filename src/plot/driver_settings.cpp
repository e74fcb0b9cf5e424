/*
 * Reads and writes the one-line settings file of a plot driver through a console unit. Reading
 * opens an existing file, takes one line cut to the layout's columns and closes the file at once.
 * Writing creates or replaces the file, adds a blank trailer line, and reports any failure in an
 * error box headed by the caller's routine.
 */
#include "plot/driver_settings.hpp"

#include <string>

#include "console/iocom.hpp"
#include "console/open_reason.hpp"
#include "console/units.hpp"

namespace plot {

bool read_settings_line(int32_t unit, std::string_view file, const console::Format& layout, std::string& line) {
    std::string why;
    // A missing file makes the open fail, so the caller gets false without a read; the reason in
    // `why` is not reported here.
    if (!console::open_unit(unit, std::string(file), console::OpenStatus::old_file, true, why)) return false;
    const console::ReadStatus status = console::read_line(unit, line, layout.line_columns());
    console::close_unit(unit);
    return status == console::ReadStatus::ok;
}

bool write_settings_file(int32_t unit, std::string_view file, std::string_view line,
                         const console::RoutineId& routine) {
    std::string why;
    bool ok = console::open_unit(unit, std::string(file), console::OpenStatus::unknown, false, why);
    if (ok) {
        console::write_line(unit, line);
        console::write_line(unit, "    ");
        // A failed write is caught from the unit's state, because write_line itself returns
        // nothing.
        ok = !console::unit_failed(unit);
        // The close comes first in the expression, so it runs even after a failed write and the
        // unit is always released; both must succeed for true.
        ok = console::close_unit(unit) && ok;
    }
    if (!ok) {
        console::errorhead(routine);
        console::say("COULD NOT WRITE THE SETTINGS FILE " + std::string(file));
        // The reason line appears only when the open gave one, so a failed write or close shows
        // just the file name.
        if (!why.empty()) console::reason_line(why);
        console::say("===> THE SETTINGS ARE USED FOR THIS PLOT ONLY");
        console::errortail00();
    }
    return ok;
}

}  // namespace plot
