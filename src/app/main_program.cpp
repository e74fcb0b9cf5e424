#include "app/main_program.hpp"

#include "console/iocom.hpp"
#include "console/stop.hpp"
#include "console/units.hpp"

namespace app {

int kovgcmt() {
    try {
        console::initsio2(5);
    } catch (const console::RunStop&) {
    } catch (const console::EndOfInput&) {
    }
    console::flush_all_units();
    return 0;
}

}  // namespace app
