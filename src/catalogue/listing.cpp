/*
 * Prints the extracted events as a framed table, one row per stored event from 1 to gcmt.nevents,
 * under the caller's main or submenu head. A data type other than dek or ndk gets a warning box in
 * place of the rows, inside the same frame.
 */
#include "catalogue/listing.hpp"

#include <string>

#include "catalogue/store.hpp"
#include "console/iocom.hpp"

namespace catalogue {

void extracted_listing(const console::RoutineId& id, bool main_head, int32_t command) {
    using console::put;
    const int32_t u = console::io.stdout_unit;
    if (main_head) console::mainmenuhead(id);
    else console::submenuhead(id);
    const std::string rule = "|" + std::string(48, '-') + "|";
    console::write_line(u, " " + rule);
    put(u, "1X,A1,A48,A1", "|", "               EXTRACTED DATA                 ", "|");
    console::write_line(u, " " + rule);
    if (gcmt.datatype == datatype_dek || gcmt.datatype == datatype_ndk) {
        // Parsed once, on the first listing, then reused for every row.
        static const console::Format row("1X,A1,1X,A10,1X,A1,1X,F5.1,1X,A1,1X,F6.1,1X,A1,1X,A16,1X,A1");
        put(u, "1X,A1,1X,A10,1X,A1,1X,A5,1X,A1,1X,A6,1X,A1,1X,A16,1X,A1", "|", "date   ", "|", "lat ", "|",
            "long ", "|", "region     ", "|");
        console::write_line(u, " " + rule);
        for (int32_t i = 1; i <= gcmt.nevents; ++i) {
            // The region is cut to 16 characters to fit the A16 field; an empty store prints only
            // the head and frame.
            console::write_line(u, console::format_line(row, "|", gcmt.date1(i), "|", gcmt.rlat(i), "|",
                                                        gcmt.rlong(i), "|", gcmt.region(i).view().substr(0, 16),
                                                        "|"));
        }
    } else {
        console::warninghead(id);
        put(u, "1X,A,1X,I6", "DATA TYPE ID =", gcmt.datatype);
        put(u, "1X,A,1X,I6", "COMMAND      =", command);
        put(u, "1X,A", "NO LISTING PROCEDURE FOR THIS");
        put(u, "1X,A", "==> NO ACTION");
        console::warningtail00();
    }
    console::write_line(u, " " + rule);
}

}  // namespace catalogue
