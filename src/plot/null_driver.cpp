// The null plot driver: every device-interface entry does nothing, except
// that scm2de gives the plot a one-to-one centimetre-to-device link so that
// the library's transforms stay well defined.
#include "plot/device.hpp"
#include "plot/state.hpp"

namespace plot {

void intplinit(console::TextRef, int32_t) {}
void intplend() {}
void intnewpage() {}

void scm2de() {
    plt1.cmtodelen = 1.0f;
    plt1.cmtode(1, 1) = 1.0f;
    plt1.cmtode(2, 1) = 0.0f;
    plt1.cmtode(1, 2) = 0.0f;
    plt1.cmtode(2, 2) = 1.0f;
    for (int32_t k = 1; k <= kSubplots; ++k) {
        plt1.cm0tode(1, k) = 0.0f;
        plt1.cm0tode(2, k) = 0.0f;
    }
}

void deline(float*, float*, int32_t) {}
void deplot(float, float, int32_t) {}
void depolygon(float*, float*, int32_t) {}
void detext2(float, float, std::string_view) {}
void intslinewidth(float) {}
void intstextfont(int32_t) {}
void intstextsize(float) {}

}  // namespace plot
