// The forward projection dispatcher: every map layer turns longitudes and
// latitudes into map coordinates here.
#include <cmath>

#include "console/boxes.hpp"
#include "console/iocom.hpp"
#include "geometry/angles.hpp"
#include "geometry/sphere.hpp"
#include "mapping/formulas.hpp"
#include "mapping/oblique_support.hpp"
#include "mapping/projection.hpp"
#include "plot/setter_lines.hpp"

namespace mapping {

namespace {

constexpr console::RoutineId kProjlln{"projlln    ", " 4.0", "2017-11-22"};

// Rotates n points into the frame of the oblique centre: x(i), y(i) become
// the longitude in [-pi, pi] and the latitude of point i seen from the
// centre, which becomes the north pole. The longitude is that of the general
// vector-to-angles routine. Point i is read before it is
// written, so x and y may be lon and lat.
void rotate_to_oblique_centre(float* x, float* y, const float* lon, const float* lat, int32_t n) {
    const FrameRotation rotate;
    const float pi = geometry::angles.pi();
    const float pi2 = geometry::angles.pi2();
    for (int32_t i = 0; i < n; ++i) {
        float s, e, u;
        rotate(lon[i], lat[i], s, e, u);
        const float len2 = (s * s + e * e) + u * u;
        if (std::fabs(len2 - 1.0f) > 5.0e-5f) {
            // Not a unit vector to single precision (only for unusual
            // inputs): the general routine normalises it and reports.
            float lo, la;
            geometry::cc2lln(&lo, &la, &s, &e, &u, 1);
            x[i] = lo;
            y[i] = la;
            continue;
        }
        float lo;
        if (s > 0.0f) lo = std::atan(e / s);
        else if (s < 0.0f) lo = e >= 0.0f ? std::atan(e / s) + pi : std::atan(e / s) - pi;
        else if (e > 0.0f) lo = pi2;
        else if (e < 0.0f) lo = -pi2;
        else lo = 0.0f;
        // The latitude from both the up component and the horizontal length:
        // asin(u) alone loses half the digits near the centre (asin of
        // 1 - 6e-8 is 3.5e-4 from pi/2), which would move the points around
        // the centre by up to 2 km.
        const float la = std::atan2(u, std::sqrt(s * s + e * e));
        x[i] = lo;
        y[i] = la;
    }
}

void report_bad_projection() {
    console::errorhead(kProjlln);
    std::string line(" iproj =  ");
    console::put_i(line, proj.iproj, 4);
    console::write_line(console::io.stdout_unit, line);
    console::say("NO SUCH PROJECTION AVALAIBLE");
    console::say("==> RESET PROJECTION");
    console::errortail00();
}

}  // namespace

void projlln(float* x, float* y, const float* lon, const float* lat, int32_t n) {
    if (n <= 0) return;
    while (true) {
        const float x0 = llo.o(1);
        const float y0 = llo.o(2);
        switch (proj.iproj) {
        case 1: tm2(x, y, lon, lat, n); return;
        case 2: tme2(x, y, lon, lat, n); return;
        case 3: lcc2(x, y, lon, lat, n); return;
        case 4: lcce2(x, y, lon, lat, n); return;
        case 5: lazea2(x, y, lon, lat, n); return;
        case 6:
            rotate_to_oblique_centre(x, y, lon, lat, n);
            lazea2(x, y, x, y, n);
            return;
        case 7: inverspsll(x, y, lon, lat, n, llp.p(8), x0, y0); return;
        case 8:
            rotate_to_oblique_centre(x, y, lon, lat, n);
            inverspsll(x, y, x, y, n, llp.p(8), x0, y0);
            return;
        case 9: orthogpsll(x, y, lon, lat, n, llp.p(8), x0, y0); return;
        case 10: orthobl2(x, y, lon, lat, n); return;
        case 11: perspvpsll2(x, y, lon, lat, n, llp.p(6), llp.p(5), x0, y0); return;
        case 12: persobl2(x, y, lon, lat, n); return;
        case 13: polyco2(x, y, lon, lat, n); return;
        case 14: imwpoly2(x, y, lon, lat, n); return;
        case 15: mersphe2(x, y, lon, lat, n); return;
        case 16: merel2(x, y, lon, lat, n); return;
        case 17: gnomopsll(x, y, lon, lat, n, x0, y0); return;
        case 18:
            rotate_to_oblique_centre(x, y, lon, lat, n);
            gnomopsll(x, y, x, y, n, x0, y0);
            return;
        case 19: albesph2(x, y, lon, lat, n); return;
        case 20: bonnesph2(x, y, lon, lat, n); return;
        case 21: wernesphe2(x, y, lon, lat, n); return;
        case 22: sanflamsph2(x, y, lon, lat, n); return;
        case 23: lcnesphe2(x, y, lon, lat, n); return;
        case 24: mollw2(x, y, lon, lat, n); return;
        case 25: grinte2(x, y, lon, lat, n); return;
        default:
            // Only before the projection menu was first initialised: report,
            // initialise it with its menu, and project with what was chosen.
            report_bad_projection();
            int32_t iproj = 0;
            sprojll2(iproj, 4);
            break;
        }
    }
}

}  // namespace mapping
