#include "plot/symbols.hpp"

#include <cmath>
#include <cstdlib>

#include "geometry/angles.hpp"
#include "plot/primitives.hpp"
#include "plot/state.hpp"
#include "plot/transforms.hpp"

namespace plot {

namespace {

// One figure of a symbol: offsets from the centre in device units, and
// whether it is a closed outline (filled for a negative type) or a line.
struct Figure {
    int32_t n = 0;
    float dx[20] = {};
    float dy[20] = {};
    bool outline = false;
};

struct Symbol {
    int32_t count = 0;
    Figure fig[5];
    bool star = false;  // arms from the centre kept in the first buffer slot
};

Figure& add(Symbol& s, bool outline) {
    Figure& f = s.fig[s.count++];
    f.outline = outline;
    return f;
}

void add_point(Figure& f, float dx, float dy) {
    f.dx[f.n] = dx;
    f.dy[f.n] = dy;
    ++f.n;
}

void add_bar(Symbol& s, float x1, float y1, float x2, float y2) {
    Figure& f = add(s, false);
    add_point(f, x1, y1);
    add_point(f, x2, y2);
}

// Point at angle theta (degrees, from the device x axis towards y) on the
// circle of radius r.
void add_polar(Figure& f, float r, float theta_deg) {
    const float t = geometry::rad(theta_deg);
    add_point(f, r * std::cos(t), r * std::sin(t));
}

void add_circle(Symbol& s, float r) {
    Figure& f = add(s, true);
    for (int32_t i = 1; i <= 20; ++i) add_polar(f, r, static_cast<float>(i - 1) * 360.0f / 19.0f);
}

// The figures of symbol type a (a >= 0) with radius r in device units.
Symbol build(int32_t a, float r) {
    Symbol s;
    const float h = r * 0.70710677f;
    const float c = r * 0.8660254f;
    const float sn = r * 0.5f;
    if (a >= 3 && a <= 9) {
        Figure& f = add(s, true);
        for (int32_t i = 1; i <= a + 1; ++i)
            add_polar(f, r, 90.0f + static_cast<float>(i - 1) * 360.0f / static_cast<float>(a));
    } else if (a == 10) {
        add_bar(s, 0.0f, 0.0f, 0.0f, 0.0f);
    } else if (a == 11) {
        add_bar(s, -r, 0.0f, r, 0.0f);
    } else if (a == 12) {
        add_bar(s, 0.0f, -r, 0.0f, r);
    } else if (a == 13) {
        add_bar(s, -r, 0.0f, r, 0.0f);
        add_bar(s, 0.0f, -r, 0.0f, r);
    } else if (a == 14) {
        add_bar(s, h, h, -h, -h);
        add_bar(s, -h, h, h, -h);
    } else if (a == 15) {
        add_bar(s, c, sn, -c, -sn);
        add_bar(s, 0.0f, r, 0.0f, -r);
        add_bar(s, -c, sn, c, -sn);
    } else if (a == 16) {
        s.star = true;
        add_bar(s, 0.0f, 0.0f, c, -sn);
        add_bar(s, 0.0f, 0.0f, 0.0f, r);
        add_bar(s, 0.0f, 0.0f, -c, -sn);
    } else if (a == 17) {
        s.star = true;
        const float c54 = r * std::cos(geometry::rad(54.0f));
        const float s54 = r * std::sin(geometry::rad(54.0f));
        const float c18 = r * std::cos(geometry::rad(18.0f));
        const float s18 = r * std::sin(geometry::rad(18.0f));
        add_bar(s, 0.0f, 0.0f, c54, -s54);
        add_bar(s, 0.0f, 0.0f, c18, s18);
        add_bar(s, 0.0f, 0.0f, 0.0f, r);
        add_bar(s, 0.0f, 0.0f, -c18, s18);
        add_bar(s, 0.0f, 0.0f, -c54, -s54);
    } else if (a >= 20 && a <= 23) {
        add_circle(s, r);
        if (a == 20) add_bar(s, 0.0f, 0.0f, 0.0f, 0.0f);
        if (a == 21) add_bar(s, -r, 0.0f, r, 0.0f);
        if (a == 22 || a == 23) add_bar(s, 0.0f, -r, 0.0f, r);
        if (a == 23) add_bar(s, -r, 0.0f, r, 0.0f);
    } else if (a == 40) {
        const float q = r / 1.4142135f;
        Figure& f = add(s, true);
        add_point(f, q, q);
        add_point(f, -q, q);
        add_point(f, -q, -q);
        add_point(f, q, -q);
        add_point(f, q, q);
    } else {
        add_circle(s, r);
    }
    return s;
}

}  // namespace

void ussymbol(const float* x, const float* y, int32_t n) {
    if (n < 1) return;
    const int32_t t = plt2.isymboltype;
    // |INT32_MIN| does not fit: it names no shape and is drawn as a circle.
    const int32_t a = (t == INT32_MIN) ? 0 : std::abs(t);
    const bool filled = t < 0;
    float r = 0.0f;
    lengthcm2de(r, 0.5f * plt2.symbolsize);
    const Symbol s = build(a, r);

    float* xb = pltbuff.xdevbuff.data();
    float* yb = pltbuff.ydevbuff.data();
    for (int32_t k = 0; k < n; ++k) {
        float xc = 0.0f, yc = 0.0f;
        us2de(&xc, &yc, x + k, y + k, 1);
        if (s.star) xb[0] = xc, yb[0] = yc;
        for (int32_t m = 0; m < s.count; ++m) {
            const Figure& f = s.fig[m];
            if (s.star) {
                // The centre stays in the first slot; only the arm's end is new.
                xb[1] = xc + f.dx[1];
                yb[1] = yc + f.dy[1];
            } else {
                for (int32_t i = 0; i < f.n; ++i) {
                    xb[i] = xc + f.dx[i];
                    yb[i] = yc + f.dy[i];
                }
            }
            if (f.outline && filled) {
                buffer_polygon(f.n);
            } else {
                buffer_line(f.n);
            }
        }
    }
}

}  // namespace plot
