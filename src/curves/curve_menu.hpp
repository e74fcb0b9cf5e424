// The curve parameters menu: the fixed parameters, the level parameter and
// the running point of a curve family on one screen.
//
// Modes: 4 initialises every curve parameter (each set-up routine shows its
// menu in turn) and then shows this menu; 5 initialises silently; 6 lists
// the parameters without command numbers; any other even value shows the
// menu until 99; any other odd value does nothing.
#pragma once

#include <cstdint>

namespace curves {

void scall(int32_t inter);

}  // namespace curves
