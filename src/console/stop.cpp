/*
 * Ends the run at once: flushes every unit, then throws RunStop.
 */
#include "console/stop.hpp"

#include "console/units.hpp"

namespace console {

[[noreturn]] void stop_run() {
    flush_all_units();
    throw RunStop{};
}

}  // namespace console
