#include "catalogue/quality.hpp"

#include <algorithm>
#include <cmath>

#include "catalogue/reader.hpp"
#include "catalogue/store.hpp"
#include "console/boxes.hpp"
#include "console/iocom.hpp"

namespace catalogue {

void quality_numbers(int32_t i) {
    gcmtblk& g = gcmt;
    const int32_t out = console::io.stdout_unit;

    // CLVD ratio: intermediate eigenvalue over the larger of T and P.
    const float m = std::max(std::fabs(g.tmval(i, 1)), std::fabs(g.tmval(i, 3)));
    if (m <= 0.0f) {
        console::warninghead(gcmtreadex1_id);
        g.fclvd(i) = 10.0f;
        console::put(out, "(1x,a,1x,f12.3)", "Max(|mT|,|mP|) =", m);
        console::put(out, "(1x,a,1x,f12.3)", "setting fclvd  =", g.fclvd(i));
        console::warningtail00();
    } else {
        g.fclvd(i) = -(g.tmval(i, 2) / m);
    }

    // Relative moment-tensor error, sums taken in component order.
    float d2 = 0.0f;
    float m2 = 0.0f;
    for (int k = 1; k <= 3; ++k) {
        d2 += g.tmomte(k, i) * g.tmomte(k, i);
        m2 += g.tmomt(k, i) * g.tmomt(k, i);
    }
    for (int k = 4; k <= 6; ++k) {
        d2 += (2.0f * g.tmomte(k, i)) * g.tmomte(k, i);
        m2 += (2.0f * g.tmomt(k, i)) * g.tmomt(k, i);
    }
    if (m2 <= 0.0f) {
        console::warninghead(gcmtreadex1_id);
        console::put(out, "(1x,a,1x,f12.3)", "||M0||**2  =", m2);
        console::put(out, "(1x,a,1x,f12.3)", "||DM0||**2 =", d2);
        g.erelm(i) = 10.0f;
        console::put(out, "(1x,a,1x,f12.3)", "Setting ||DM0||/||M0|| =", g.erelm(i));
        console::warningtail00();
    } else {
        g.erelm(i) = std::sqrt(d2 / m2);
    }

    // A component whose error is given as 0 was fixed in the inversion.
    int32_t nfree = 0;
    for (int k = 1; k <= 6; ++k)
        if (g.tmomte(k, i) >= 0.001f) ++nfree;
    g.nmfree(i) = nfree;
}

}  // namespace catalogue
