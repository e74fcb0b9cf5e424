// The fixed parameters of a curve family: up to four named constants, each
// name only (type 0), real (1), integer (2) or character (3), with its value
// as text and an info text "name = value".
//
// Modes: 2 and 3 start from the stored values, 4 and 5 from the defaults
// (count 0; a slot named "parameter", real 0.0), any other value from the
// caller's; even modes show the menu "CURVES FIXED PARAMETERS".
#pragma once

#include <cstdint>

#include "console/array1.hpp"
#include "console/text.hpp"

namespace curves {

constexpr int32_t kMaxFixedParameters = 4;

struct pfixblock {
    console::Array1<float, 4> pfix{};                  // real value of each parameter
    int32_t nparfix = 0;                               // parameters 1..nparfix are in use
    console::Array1<console::Text<5>, 4> pfixname{};   // name
    console::Array1<console::Text<12>, 4> pfixvalue{}; // value as text
    console::Array1<console::Text<17>, 4> pfixinfo{};  // "name = value"
    console::Array1<int32_t, 4> ipfix{};               // integer value
    console::Array1<int32_t, 4> ipfixtype{};           // 0 name only, 1 real, 2 integer, 3 character
};

extern pfixblock pfixblk;

// The number of fixed parameters in use, 0..4 (outside: 4, after a box).
void scparfixnb(int32_t& nparfixa, int32_t inter);

// Sets fixed parameter ifix1 (1..nparfix). Does nothing, after a warning,
// while no parameter is in use.
void scparfix1(console::TextRef pfixnamea, int32_t& ipfixtypea, float& pfixa, int32_t& ipfixa,
               console::TextRef pfixvaluea, int32_t& ifix1, int32_t inter);

}  // namespace curves
