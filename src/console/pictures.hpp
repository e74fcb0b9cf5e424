// The closing pictures of a run.
#pragma once

#include <string_view>

namespace console {

void happyface();
void sator();
void carmag33();
void endfun1();
void tetrakis();
void tetratemple1();
void tetratemple2();
void offsetnf();
void offsetrf();

// Prints the closing picture chosen by the last character of the end time.
void closing_picture(char last);

}  // namespace console
