/*
 * Draws one fixed test page in centimetre user units: black squares at the kMarks centres, a
 * frame, a sine wave, a pen-drawn circle around a filled star, one text at three alignments
 * against a vertical line, and the run stamp. Each part first sets its colours and any width,
 * size, font or alignment it needs, and every setting stays in force for the parts drawn after it.
 */
#include "picture.hpp"

#include <cmath>
#include <cstdint>

#include "plot/primitives.hpp"
#include "plot/setters.hpp"
#include "plot/setups.hpp"
#include "plot/symbols.hpp"
#include "runinfo/registry.hpp"
#include "runinfo/stamp.hpp"

namespace screen_test {

namespace {

void set_colours(int32_t line, int32_t fill, int32_t text) {
    plot::slinecolor(line, 1);
    plot::sfillcolor(fill, 1);
    plot::stextcolor(text, 1);
}

// Corners run counter-clockwise from the lower left; for the mark at (2, 2) with half 0.3 the
// square spans 1.7 to 2.3 cm on both axes.
void square(float cx, float cy, float half) {
    const float x[] = {cx - half, cx + half, cx + half, cx - half};
    const float y[] = {cy - half, cy - half, cy + half, cy + half};
    plot::uspolygon(x, y, 4);
}

}  // namespace

void draw_picture(int font_helvetica) {
    // User units are centimetres on the page.
    float xcm0 = 0.0f, ycm0 = 0.0f, xx = 1.0f, xy = 0.0f, yx = 0.0f, yy = 1.0f;
    plot::sus2cm1(xcm0, ycm0, xx, xy, yx, yy, 1);
    int32_t filled = 1;
    plot::sfillstyle(filled, 1);
    float width = 0.02f;
    plot::slinewidth(width, 1);

    set_colours(1, 1, 1);
    for (const auto& m : kMarks) square(m[0], m[1], 0.3f);

    // A frame and a wave, one polyline each.
    const float fx[] = {1.0f, 20.0f, 20.0f, 1.0f, 1.0f};
    const float fy[] = {1.0f, 1.0f, 21.5f, 21.5f, 1.0f};
    set_colours(4, 8, 1);
    plot::usline(fx, fy, 5);
    float wx[600], wy[600];
    for (int i = 0; i < 600; ++i) {
        // x runs evenly from 3 cm at i = 0 to 18 cm at i = 599, and y swings 1.5 cm around 5 cm,
        // so the wave stays between 3.5 and 6.5 cm.
        wx[i] = 3.0f + 15.0f * static_cast<float>(i) / 599.0f;
        wy[i] = 5.0f + 1.5f * std::sin(0.05f * static_cast<float>(i));
    }
    set_colours(2, 8, 1);
    width = 0.06f;
    plot::slinewidth(width, 1);
    plot::usline(wx, wy, 600);

    // A circle drawn with the pen, and a filled star.
    for (int i = 0; i <= 72; ++i) {
        const float a = 6.2831855f * static_cast<float>(i) / 72.0f;
        // 73 points, the last at angle 2π, close the circle of radius 2.5 cm around (14, 15); the
        // first point gets pen code 0 and all the others 1.
        plot::usplot(14.0f + 2.5f * std::cos(a), 15.0f + 2.5f * std::sin(a), i == 0 ? 0 : 1);
    }
    float sx[5], sy[5];
    for (int k = 0; k < 5; ++k) {
        // Starting straight up and stepping 144 degrees (4π/5) visits every second point of a
        // pentagon, so the five vertices outline a five-pointed star of radius 2 cm inside the
        // circle.
        const float a = 1.5707964f + static_cast<float>(k) * 2.5132742f;
        sx[k] = 14.0f + 2.0f * std::cos(a);
        sy[k] = 15.0f + 2.0f * std::sin(a);
    }
    set_colours(4, 14, 1);
    plot::uspolygon(sx, sy, 5);

    // Texts: the three columns of alignment around one vertical, and the
    // run stamp in the top left corner.
    float height = 0.5f;
    plot::stextsize(height, 1);
    int32_t font = font_helvetica;
    plot::stextfont(font, 1);
    set_colours(1, 8, 3);
    const float vx[] = {10.5f, 10.5f}, vy[] = {6.5f, 9.5f};
    plot::usline(vx, vy, 2);
    for (int32_t just : {1, 2, 3}) {
        int32_t j = just;
        plot::stextalign(j, 1);
        // Codes 1, 2 and 3 put the text's left end, middle or right end at x = 10.5, on baselines
        // 7.5, 8.5 and 9.5 cm, all inside the vertical line's span.
        plot::ustext2(10.5f, 6.5f + static_cast<float>(just), "Focal mechanisms");
    }
    int32_t just = -1;
    plot::stextalign(just, 1);
    runinfo::cmplotruninfo2(2.0f, 24.0f);
}

}  // namespace screen_test
