// The file table of the catalogue and Si-Sh files, and the one routine that
// opens every file the user names.
#pragma once

#include <cstdint>
#include <string_view>

#include "console/array1.hpp"
#include "console/text.hpp"

namespace console {

// One input slot (unit 11) and two output slots (units 21, 22).
struct fiocom {
    int32_t ninf = 0;
    int32_t nouf = 0;
    Array1<int32_t, 1> iinf{};
    Array1<int32_t, 2> iouf{};
    Array1<bool, 1> iopin{};
    Array1<bool, 2> iopou{};
    Array1<Text<40>, 1> infnam{};
    Array1<Text<40>, 2> oufnam{};
    Array1<Text<40>, 1> infexpl{};
    Array1<Text<40>, 2> oufexpl{};
};

extern fiocom fio;

void initfio(int32_t nin, int32_t nout, int32_t flag);
void listfio(int32_t flag);
void opefin(int32_t k, std::string_view explanation, int32_t iopt);
void opefou(int32_t k, std::string_view explanation, int32_t iopt);
void clofin(int32_t k, int32_t flag);
void clofou(int32_t k, int32_t flag);

// Opens a file on a unit: asks for it (iopt 0) or opens name as given
// (iopt 1); status "old", "new" or "unknown". Returns with the file open and
// name holding its base name, or the run has stopped.
void opef2(TextRef name, std::string_view explanation, int32_t unit, std::string_view status, int32_t iopt);

// The part of a path after its last "/" and its number of characters.
void path2basename(int32_t& length, TextRef base, std::string_view path);

}  // namespace console
