// Prompts: one value asked with its question, default and interval.
//
// Every prompt loops until it has a good answer; an unreadable or
// out-of-range answer is reported in an error box and asked again. The value
// and the default may be the same variable. ierr is set to 0 and never
// changed. While a command file is the standard input the answers come from
// its lines; when it ends, the keyboard is handed back and the question is
// asked again there; when the keyboard ends, the run ends as 9999 does.
#pragma once

#include <cstdint>
#include <string_view>

#include "console/text.hpp"

namespace console {

void ininteg1(int32_t& value, std::string_view question, int32_t& ierr);
void inintegdef(int32_t& value, std::string_view question, const int32_t& def, int32_t& ierr);
void inintegvin1(int32_t& value, std::string_view question, const int32_t& min, const int32_t& max, int32_t& ierr);
void inintegvindef(int32_t& value, std::string_view question, const int32_t& def, const int32_t& min,
                   const int32_t& max, int32_t& ierr);
void inrealdef(float& value, std::string_view question, const float& def, int32_t& ierr);
void inrealvindef(float& value, std::string_view question, const float& def, const float& min, const float& max,
                  int32_t& ierr);
// What inchar1 does with an answer longer than the value: refuse it (a name
// cut short would name another file), or cut it, for a pause whose answer is
// thrown away and which therefore takes any line.
enum class LongAnswer { refuse, cut };
void inchar1(TextRef value, std::string_view question, int32_t& ierr, LongAnswer long_answer = LongAnswer::refuse);
// The default is copied before the value is written, so both may be one text.
void inchardef(TextRef value, std::string_view question, std::string_view def, int32_t& ierr);
void inlogicdef(bool& value, std::string_view question, const bool& def, int32_t& ierr);
void inlogicdef2(bool& value, std::string_view question, const bool& def, int32_t inunit, int32_t outunit,
                 int32_t& ierr);

}  // namespace console
