#include "seismo/stereo_draw.hpp"

#include <cmath>

#include "console/boxes.hpp"
#include "console/iocom.hpp"
#include "console/prompts.hpp"
#include "curves/figures.hpp"
#include "curves/running_point.hpp"
#include "geometry/angles.hpp"
#include "geometry/sphere.hpp"
#include "plot/primitives.hpp"
#include "plot/setter_lines.hpp"
#include "plot/setters.hpp"
#include "plot/symbols.hpp"
#include "plot/transforms.hpp"
#include "seismo/stereonet.hpp"

namespace seismo {

dspgcbk dspgc;
dspaxbk dspax;

namespace {

using console::io;
using console::put;
using console::say;
using plot::setter_lines::dashes43;
using plot::setter_lines::text_int;

constexpr console::RoutineId kSdspgc{"sdspgc     ", " 1.3", "2015-11-17"};
constexpr console::RoutineId kSdspaxsymb{"sdspaxsymb ", " 4.2", "2010-06-30"};

constexpr int32_t kDefaultCirclePoints = 40;
constexpr int32_t kSymbolMin = -99;
constexpr int32_t kSymbolMax = 101;
constexpr int32_t kLineAxis = 100;
constexpr int32_t kArrowAxis = 101;
constexpr int32_t kCentreSymbol = 6;   // the mark of a vertical axis drawn as line or arrow
constexpr float kRadialLength = 0.2f;  // user units of a radial line or arrow

// A direction given with negative plunge points into the upper hemisphere:
// its opposite, of positive plunge, is drawn instead.
bool points_up(float plunge) { return plunge < 0.0f; }

void lower_direction(float& az, float& pl) {
    if (points_up(pl)) {
        az += geometry::angles.pi();
        pl = -pl;
    }
}

// A plane is drawn as its half in the lower hemisphere. A dip outside
// [0, pi/2], as a damaged catalogue may give, names a plane that a dip
// inside also names: dips d and d + pi give the same plane, and strike s
// with dip -d is strike s + pi with dip d. Such a dip is brought into
// [0, pi/2] and the strike turned by pi where that takes it; a dip inside
// (up to pi/2 rounded to float, as 90 degrees converts) is left as it is,
// and so is one that is not finite.
void lower_plane(float& strike, float& dip) {
    constexpr double kPi = 3.14159265358979323846;
    constexpr double kHalfPi = static_cast<double>(static_cast<float>(kPi / 2));
    if (!std::isfinite(dip) || (dip >= 0.0f && dip <= kHalfPi)) return;
    double d = std::remainder(static_cast<double>(dip), 2.0 * kPi);  // in [-pi, pi]
    double s = strike;
    if (d < 0.0) {
        d = -d;
        s += kPi;
    }
    if (d > kHalfPi) {
        d = kPi - d;
        s += kPi;
    }
    strike = static_cast<float>(s);
    dip = static_cast<float>(d);
}

// The warning of a symbol type outside [-99, 101], with its reset.
void symbol_reset(std::string_view which, int32_t& value, int32_t reset) {
    console::warninghead(kSdspaxsymb);
    text_int(which, value, 4);
    put(io.stdout_unit, "1X,A,1X,I4,1X,A,1X,I4,1X,A", "outside [", kSymbolMin, ",", kSymbolMax, "]");
    value = reset;
    say("==> RESETTING TO:");
    text_int(which, value, 4);
    console::warningtail00();
}

void show_symbol_screen(int32_t standard, int32_t alternate, int32_t inter) {
    console::submenuhead(kSdspaxsymb);
    if (!io.lwito(2)) return;
    dashes43();
    say("STEREOPLOT AXIS SYMBOLS");
    say("Standard  symbol <-> standard hemisphere");
    say("Alternate symbol <-> opposite hemisphere");
    dashes43();
    if (inter != 200) {
        say("currently stored:");
        text_int("standard  type =", dspax.standard, 4);
        text_int("alternate type =", dspax.alternate, 4);
        say("---------------------");
        say("ready to store:");
    } else {
        say("set up:");
    }
    text_int("standard  type =", standard, 4);
    text_int("alternate type =", alternate, 4);
    dashes43();
    say("Axis symbol ... symbol number");
    say("arrow    ................ 101");
    say("line     ................ 100");
    int32_t list_only = 0;
    plot::ssymboltype(list_only, 102);
    dashes43();
    say("MODIFY:");
    say(" standard type ............... 10");
    say(" alternate type .............. 20");
    say(inter == 200 ? "SET UP IS OK ==> EXIT ........ 99" : "STORE AND EXIT ............... 99");
    console::menutail();
}

}  // namespace

void dspgcfadn(const float* az, const float* dip, int32_t n) {
    auto& pt = curves::ptblk;
    auto& base = curves::cc2d;
    auto& curve = curves::cc3d;

    // The running point from 0 to pi, its increment derived from the count.
    int32_t np = dspgc.np;
    curves::scptnp(np, 1);
    float t_first = 0.0f;
    float t_last = geometry::angles.pi();
    curves::scptif(t_first, t_last, 1);
    curves::scptend(101, 1);
    np = pt.np;

    // The half circle from the x axis through the y axis, in the plane. The
    // running point is left as the loop leaves it: the index one past the
    // last point, the value at the last point.
    for (pt.ip = 1; pt.ip <= np; ++pt.ip) {
        pt.pt = pt.pti + pt.ptd * static_cast<float>(pt.ip - 1);
        base.xp[pt.ip - 1] = std::cos(pt.pt);
        base.yp[pt.ip - 1] = std::sin(pt.pt);
    }

    for (int32_t i = 0; i < n; ++i) {
        float strike = az[i];
        float dip_lower = dip[i];
        lower_plane(strike, dip_lower);
        const float ca = std::cos(strike);
        const float sa = std::sin(strike);
        const float cd = std::cos(dip_lower);
        const float sd = std::sin(dip_lower);
        // cos t times the strike vector (ca, sa, 0) plus sin t times the dip
        // vector (-cd sa, cd ca, sd), in the frame north, east, down.
        for (int32_t k = 0; k < np; ++k) {
            curve.xe[k] = ca * base.xp[k] - cd * sa * base.yp[k];
            curve.ye[k] = sa * base.xp[k] + cd * ca * base.yp[k];
            curve.ze[k] = sd * base.yp[k];
        }
        // In the frame north, east, down the "longitude" of a vector is its
        // azimuth and its "latitude" its plunge.
        geometry::cc2lln(curve.xe, curve.ye, curve.xe, curve.ye, curve.ze, np);
        spron(curve.xe, curve.ye, curve.xe, curve.ye, np);
        plot::usline(curve.xe, curve.ye, np);
    }
}

void dspaxfapn2(const float* az, const float* pl, int32_t n) {
    int32_t kept_type = 0;
    float kept_size = 0.0f;
    plot::ssymboltype(kept_type, 3);
    plot::ssymbolsize(kept_size, 3);

    const int32_t standard = dspax.standard;
    if (standard >= -99 && standard <= 99) {
        for (int32_t i = 0; i < n; ++i) {
            float azimuth = az[i];
            float plunge = pl[i];
            int32_t type = points_up(plunge) ? dspax.alternate : standard;
            lower_direction(azimuth, plunge);
            plot::ssymboltype(type, 1);
            float x = 0.0f;
            float y = 0.0f;
            spron(&x, &y, &azimuth, &plunge, 1);
            plot::ussymbol(&x, &y, 1);
        }
    } else if (standard == kLineAxis || standard == kArrowAxis) {
        int32_t centre_type = kCentreSymbol;
        plot::ssymboltype(centre_type, 1);
        // The size of the centre mark: 0.08 user units across, in cm.
        float xu[2] = {0.0f, 0.08f};
        float yu[2] = {0.0f, 0.08f};
        float xcm[2];
        float ycm[2];
        plot::us2cm(xcm, ycm, xu, yu, 2);
        float size = std::fabs(xcm[1] - xcm[0]);
        plot::ssymbolsize(size, 1);
        for (int32_t i = 0; i < n; ++i) {
            float azimuth = az[i];
            float plunge = pl[i];
            const float length = points_up(plunge) ? -kRadialLength : kRadialLength;
            lower_direction(azimuth, plunge);
            float x1 = 0.0f;
            float y1 = 0.0f;
            spron(&x1, &y1, &azimuth, &plunge, 1);
            const float r = std::sqrt(x1 * x1 + y1 * y1);
            if (r < 1e-5f) {
                plot::ussymbol(&x1, &y1, 1);
                continue;
            }
            const float stretch = length / r + 1.0f;
            float x2 = x1 * stretch;
            float y2 = y1 * stretch;
            if (standard == kLineAxis) {
                const float x[2] = {x1, x2};
                const float y[2] = {y1, y2};
                plot::usline(x, y, 2);
            } else {
                curves::usarrow1(&x1, &y1, &x2, &y2, 1);
            }
        }
    }

    plot::ssymboltype(kept_type, 1);
    plot::ssymbolsize(kept_size, 1);
}

void sdspgc(int32_t& np, int32_t inter) {
    points_setup(np, inter, dspgc.np, kDefaultCirclePoints,
                 {kSdspgc, "INITIALIZING GREAT CIRCLE PARAMETERS", "      GREAT CIRCLES PARAMETERS: ",
                  "nb of pts per great circle", false});
    dspgc.np = np;
}

void sdspaxsymb(int32_t& standard, int32_t& alternate, int32_t inter) {
    if (inter == 0 || inter == 1 || inter == 200) {
        if (standard < kSymbolMin || standard > kSymbolMax) symbol_reset("Standard  symbol =", standard, 1);
        if (alternate < kSymbolMin || alternate > kSymbolMax) symbol_reset("Alternate symbol =", alternate, -1);
    } else if (inter == 2 || inter == 3) {
        standard = dspax.standard;
        alternate = dspax.alternate;
    } else if (inter == 4 || inter == 5) {
        console::submenuhead(kSdspaxsymb);
        say("INITIALIZING STEREOPLOT AXIS SYMBOLS");
        standard = 1;
        alternate = -1;
    }
    if (inter % 2 == 0) {
        while (true) {
            show_symbol_screen(standard, alternate, inter);
            int32_t choice = 99;
            int32_t ierr = 0;
            console::inintegdef(choice, "your choice", choice, ierr);
            if (choice == 10) {
                console::inintegvindef(standard, "standard symbol type", standard, kSymbolMin, kSymbolMax, ierr);
            } else if (choice == 20) {
                console::inintegvindef(alternate, "alternate symbol type", alternate, kSymbolMin, kSymbolMax,
                                       ierr);
            } else if (choice == 99) {
                break;
            }
        }
    }
    if (inter != 200) {
        dspax.standard = standard;
        dspax.alternate = alternate;
    }
}

}  // namespace seismo
