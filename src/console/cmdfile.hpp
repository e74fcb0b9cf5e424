// The command file: a text file of answers replayed as the standard input.
#pragma once

#include <cstdint>

#include "console/text.hpp"

namespace console {

// The menu "ALTERNATE STANDARD INPUT": 5001 starts a command file on the
// unit, 5002 and 5003 end it (5003 comes back as 9999), 99 leaves.
void altsio(int32_t unit, TextRef name, int32_t& choice, int32_t flag);
void beginaltsi(int32_t unit, TextRef name, int32_t flag);
void endaltsi(int32_t unit, std::string_view name, int32_t flag);

}  // namespace console
