/*
 * Turns a focal mechanism into principal stress axes and a horizontal stress direction, and prints
 * them. fsadr2steff rotates a fixed frame by rake, dip and strike to get the azimuth and plunge of
 * S1, S2 and S3. siap2sv2 takes these as per-datum arrays and derives the regime, the SHmax
 * azimuth and a quality flag, which writepbsv2 tabulates. event_stress runs this chain for one
 * event, with each field passed as a one-element array, and stops before siap2sv2 when an axis is
 * not finite.
 */
#include "seismo/stress.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "console/boxes.hpp"
#include "console/checks.hpp"
#include "console/iocom.hpp"
#include "geometry/angles.hpp"
#include "geometry/matrix.hpp"

namespace seismo {

namespace {

constexpr console::RoutineId kSiap2sv{"siap2sv    ", " 3.2", "2012-06-05"};

// Column j of a 3 x 3 column-major matrix: component i at m[i + 3 (j - 1)].
inline float element(const float* m, int32_t i, int32_t j) { return m[(i - 1) + 3 * (j - 1)]; }

}  // namespace

void fsadr2steff(float* azsr, float* plsr, float strike, float dip, float rake, float phi) {
    // sg0 = Rz(strike) Rx(dip) Rz(-rake) Ry(theta): the columns of Rz(-rake)
    // Ry(theta) are S1, S2, S3 in the fault's own frame (x the strike, z the
    // downward normal of a horizontal plane); Rx(dip) tilts the plane to its
    // dip and Rz(strike) turns the strike to its azimuth. theta = -pi/4 puts
    // S1 and S3 halfway between the slip vector and the normal (P and T).
    const float theta = 0.5f * phi - geometry::angles.pi4();
    float rz_rake[9], ry_theta[9], rx_dip[9], rz_strike[9];
    geometry::m33zrot(rz_rake, -rake);
    geometry::m33xrot(rx_dip, dip);
    geometry::m33zrot(rz_strike, strike);
    geometry::m33yrot(ry_theta, theta);
    float c1[9], c2[9], sg0[9];
    // The product is built right to left, so Ry(theta) acts first and Rz(strike) last; any other
    // order gives other axes.
    geometry::mnpxmpq(c1, rz_rake, ry_theta, 3, 3, 3);
    geometry::mnpxmpq(c2, rx_dip, c1, 3, 3, 3);
    geometry::mnpxmpq(sg0, rz_strike, c2, 3, 3, 3);
    for (int32_t j = 1; j <= 3; ++j) {
        const float north = element(sg0, 1, j);
        const float east = element(sg0, 2, j);
        // The down component of a product of rotations can exceed 1 by a
        // rounding unit; asin would then give no number.
        const float down = std::clamp(element(sg0, 3, j), -1.0f, 1.0f);
        // Column j of sg0 is the unit vector of Sj, so asin of its down component is the plunge
        // (positive down), and xy2t turns its north and east parts into the azimuth.
        geometry::xy2t(&azsr[j - 1], &north, &east, 1);
        plsr[j - 1] = std::asin(down);
    }
}

void siap2sv2(float* shmax, int32_t* isv, int32_t* ivqual, const float* az1, const float* pl1, const float* az2,
              const float* pl2, const float* az3, const float* pl3, float threshold, int32_t n) {
    const int32_t out = console::io.stdout_unit;
    const float half_pi = geometry::angles.pi2();
    const float plunge_max = geometry::angles_hi.pi2();
    for (int32_t i = 1; i <= n; ++i) {
        const float* az[3] = {az1, az2, az3};
        // Absolute values, so an upward axis ranks by steepness alone: -1.2 and 1.2 count the
        // same.
        float plsr[3] = {std::fabs(pl1[i - 1]), std::fabs(pl2[i - 1]), std::fabs(pl3[i - 1])};
        for (int32_t k = 1; k <= 3; ++k) {
            int32_t ierr = 0;
            // The upper bound lies just above pi/2, so a vertical axis with rounding error still
            // passes. An out-of-range plunge is boxed and taken at the nearer bound.
            console::crevin2("plunge", plsr[k - 1], 0.0f, plunge_max, kSiap2sv.name, 1, ierr);
            if (ierr != 0) {
                console::errorhead(kSiap2sv);
                console::say("Out of range plunge for");
                console::put(out, "1X,A,1X,I10", "iSi     =", k);
                console::put(out, "1X,A,1X,I10", "data nb =", i);
                console::errortail00();
            }
        }
        int32_t vertical = 0;
        int32_t horizontal = 0;  // iShmax: the most horizontal axis
        float largest = 0.0f;
        // largest starts at 0, so vertical stays 0 only when every plunge is 0. smallest starts at
        // 2, above pi/2. The strict comparisons leave ties with the lower index.
        float smallest = 2.0f;
        for (int32_t k = 1; k <= 3; ++k) {
            if (plsr[k - 1] > largest) {
                vertical = k;
                largest = plsr[k - 1];
            }
            if (smallest > plsr[k - 1]) {
                horizontal = k;
                smallest = plsr[k - 1];
            }
        }
        isv[i - 1] = vertical;
        // Plunges 0.1, 1.2, 0.3 give vertical 2 and horizontal 1, so SHmax is S1's azimuth. A
        // horizontal S2 gives SHmax along S2 when S1 is vertical and at right angles to S2 when S3
        // is vertical. A horizontal S3 puts SHmax at right angles to S3.
        if (horizontal == 1) {
            shmax[i - 1] = az[0][i - 1];
        } else if (horizontal == 2 && vertical == 1) {
            shmax[i - 1] = az[1][i - 1];
        } else if (horizontal == 2 && vertical == 3) {
            shmax[i - 1] = az[1][i - 1] + half_pi;
        } else if (horizontal == 3) {
            shmax[i - 1] = az[2][i - 1] + half_pi;
        } else {
            // Reached when horizontal is 0, or is 2 with vertical neither 1 nor 3; shmax is then
            // left unwritten for this datum.
            console::errorhead(kSiap2sv);
            console::say("Out of range value");
            console::put(out, "1X,A,1X,I10", "iShmax  =", horizontal);
            console::put(out, "1X,A,1X,I10", "iSv     =", vertical);
            console::put(out, "1X,A,1X,I10", "data nb =", i);
            console::errortail00();
        }
        // With threshold 1.0, a steepest plunge of 1.2 gives 1 and 0.9 gives 0.
        ivqual[i - 1] = threshold > largest ? 0 : 1;
    }
    // The reduction runs once after the loop, so the pi/2 added above folds back: 2.5 + pi/2 comes
    // back as about 0.93.
    if (n > 0) geometry::modulr(shmax, shmax, geometry::angles.pi(), n);
}

void writepbsv2(const float* shmax, const int32_t* isv, const int32_t* ivqual, const float* az1, const float* pl1,
                const float* az2, const float* pl2, const float* az3, const float* pl3, int32_t n, int32_t unit) {
    const bool console_unit = unit == 6;
    const char sep[2] = {console_unit ? '|' : '\t', '\0'};
    const std::string dashes = " " + std::string(72, '-');
    if (console_unit) console::write_line(unit, dashes);
    console::put(unit, "1X,A1,A7,A1,A3,A1,A7,A1,A7,A1,A6,A1,A7,A1,A6,A1,A7,A1,A6,A1,A5,A1", sep, "Data nb", sep, "isv",
                 sep, "AzShmax", sep, "S1_azim", sep, "S1_plg", sep, "S2_azim", sep, "S2_plg", sep, "S3_azim", sep,
                 "S3_plg", sep, "vqual", sep);
    if (console_unit) console::write_line(unit, dashes);
    using geometry::deg;
    for (int32_t i = 1; i <= n; ++i) {
        const int32_t j = i - 1;
        // Rows are written only for ivqual 0, numbered from 1, with every angle in degrees.
        if (ivqual[j] >= 1) continue;
        console::put(unit,
                     "1X,A1,I7,A1,I2,1X,A1,F7.1,A1,F7.1,A1,F6.1,A1,F7.1,A1,F6.1,A1,F7.1,A1,F6.1,A1,2X,I1,2X,A1", sep,
                     i, sep, isv[j], sep, deg(shmax[j]), sep, deg(az1[j]), sep, deg(pl1[j]), sep, deg(az2[j]), sep,
                     deg(pl2[j]), sep, deg(az3[j]), sep, deg(pl3[j]), sep, ivqual[j], sep);
    }
}

}  // namespace seismo

namespace seismo {

bool event_stress(EventStress& s, float strike_deg, float dip_deg, float rake_deg, float threshold) {
    using geometry::rad;
    fsadr2steff(s.azsr, s.plsr, rad(strike_deg), rad(dip_deg), rad(rake_deg), 0.0f);
    // A NaN strike, dip or rake spreads through the rotations. Returning here keeps it out of
    // siap2sv2 and leaves shmax, isv and ivqual as they were.
    for (int k = 0; k < 3; ++k)
        if (!std::isfinite(s.azsr[k]) || !std::isfinite(s.plsr[k])) return false;
    // The three axes go in as three separate one-element arrays, matching n = 1.
    siap2sv2(&s.shmax, &s.isv, &s.ivqual, &s.azsr[0], &s.plsr[0], &s.azsr[1], &s.plsr[1], &s.azsr[2], &s.plsr[2],
             threshold, 1);
    return true;
}

void write_event_stress(const EventStress& s, int32_t unit) {
    writepbsv2(&s.shmax, &s.isv, &s.ivqual, &s.azsr[0], &s.plsr[0], &s.azsr[1], &s.plsr[1], &s.azsr[2],
               &s.plsr[2], 1, unit);
}

}  // namespace seismo
