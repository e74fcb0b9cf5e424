// The forward projection dispatcher: every map layer turns longitudes and
// latitudes into map coordinates here.
#include <cmath>
#include <string>

#include "console/boxes.hpp"
#include "console/iocom.hpp"
#include "geometry/angles.hpp"
#include "mapping/formula_loop.hpp"
#include "mapping/formulas.hpp"
#include "mapping/oblique_support.hpp"
#include "mapping/projection.hpp"

namespace mapping {

namespace {

constexpr console::RoutineId kProjlln{"projlln    ", " 4.0", "2017-11-22"};

// The polar maps of projections 6, 8 and 18 seen from the oblique centre.
// A point is rotated into the frame of the centre, where the centre is the
// north pole: its components (s, e, u) along the local south, east and up
// axes give its distance c from the centre (cos c = u, sin c = h =
// sqrt(s^2 + e^2)) and its longitude in that frame, lon' (sin lon' = e/h,
// cos lon' = s/h). The polar formula then places it at the radius rho(c):
// X = rho sin lon', Y = -rho cos lon'. The radius is taken from u and h
// directly rather than from an angle: the latitude asin(u) loses half the
// digits near the centre (asin(1 - 6e-8) is 3.5e-4 from pi/2), which would
// move the points around the centre by up to 2 km. At the antipode
// (h = 0, u = -1) lon' is 0, as the vector-to-angles routine gives it.
enum class Oblique { equal_area, stereographic, gnomonic };

// The rotation into the frame of the centre is done in single precision:
// the antipode of the centre, or a point on its horizon, given exactly in
// degrees comes out up to about 4e-7 away from the far pole (h) or from the
// horizon (u), where its true image is infinite, and would land at a radius
// of some millions instead. Such a point is taken as lying on the far pole
// or on the horizon: radius 1e20. A point farther than this from them is a
// distinct point of the sphere with a radius below 2e6.
constexpr float rotation_rounding = 1.0e-6f;

template <Oblique kind>
void project_oblique(float* x, float* y, const float* lon, const float* lat, int32_t n) {
    const FrameRotation rotate;
    const float pi = geometry::angles.pi();
    const float pi2 = geometry::angles.pi2();
    const float x0 = llo.o(1);
    const float y0 = llo.o(2);
    // The cap of the equal-area and stereographic maps: points farther than
    // the central angle from the centre are placed at that distance.
    const float cap = llp.p(8);
    const bool capped_always = cap < 0.0f;
    const bool has_cap = kind != Oblique::gnomonic && cap < pi;
    const float cos_cap = std::cos(cap);
    float rho_cap = 0.0f;
    if (kind == Oblique::equal_area) rho_cap = std::sin(cap * 0.5f);
    if (kind == Oblique::stereographic) rho_cap = cap * 0.5f < pi2 ? std::tan(cap * 0.5f) : infinite_coordinate;

    project_points(x, y, lon, lat, n, x0, y0, [&](float lam, float phi, float& xx, float& yy) {
        float s, e, u;
        rotate(lam, phi, s, e, u);
        float k = 0.0f;    // rho / h, where it has a closed form
        float rho = 0.0f;  // the radius, where it has not
        bool by_radius = false;
        if (has_cap && (capped_always || u < cos_cap)) {
            rho = rho_cap;
            by_radius = true;
        } else if (kind == Oblique::equal_area) {
            // sin(c/2) = h / sqrt(2 (1 + u)) near the centre, sqrt((1 - u)/2) beyond 90 degrees.
            if (u >= 0.0f) k = 1.0f / std::sqrt(2.0f * (1.0f + u));
            else rho = std::sqrt((1.0f - u) * 0.5f), by_radius = true;
        } else if (kind == Oblique::stereographic) {
            // tan(c/2) = h / (1 + u) near the centre, (1 - u) / h beyond 90 degrees.
            if (u >= 0.0f) {
                k = 1.0f / (1.0f + u);
            } else {
                const float h = std::sqrt(s * s + e * e);
                rho = h > rotation_rounding ? (1.0f - u) / h : infinite_coordinate;
                by_radius = true;
            }
        } else {
            // The gnomonic radius cot(90 - c) = h / u; 1e20 on the horizon.
            if (std::fabs(u) > rotation_rounding) k = 1.0f / u;
            else rho = infinite_coordinate, by_radius = true;
        }
        if (by_radius) {
            const float h = std::sqrt(s * s + e * e);
            if (h == 0.0f) {
                xx = 0.0f;
                yy = -rho;
                return;
            }
            // The direction first, so that a radius of 1e20 stays 1e20.
            xx = rho * (e / h);
            yy = -rho * (s / h);
            return;
        }
        xx = k * e;
        yy = -k * s;
    });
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
        case 6: project_oblique<Oblique::equal_area>(x, y, lon, lat, n); return;
        case 7: inverspsll(x, y, lon, lat, n, llp.p(8), x0, y0); return;
        case 8: project_oblique<Oblique::stereographic>(x, y, lon, lat, n); return;
        case 9: orthogpsll(x, y, lon, lat, n, llp.p(8), x0, y0); return;
        case 10: orthobl2(x, y, lon, lat, n); return;
        case 11: perspvpsll2(x, y, lon, lat, n, llp.p(6), llp.p(5), x0, y0); return;
        case 12: persobl2(x, y, lon, lat, n); return;
        case 13: polyco2(x, y, lon, lat, n); return;
        case 14: imwpoly2(x, y, lon, lat, n); return;
        case 15: mersphe2(x, y, lon, lat, n); return;
        case 16: merel2(x, y, lon, lat, n); return;
        case 17: gnomopsll(x, y, lon, lat, n, x0, y0); return;
        case 18: project_oblique<Oblique::gnomonic>(x, y, lon, lat, n); return;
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
