/*
 * Draws the stereonet frame from the shared record stefram and runs the console screens that fill
 * that record. repstereo only reads stefram. It saves the text angle and alignment, then draws the
 * circle, the optional diameters and ticks, and the two axis labels. These labels are placed
 * through spron, so their side follows the stored projection type. It then draws the corner labels
 * that are switched on and puts the text state back. srepstereo0 is the frame menu: its commands 1
 * to 6 and 10 call srepstereolabel1 and srepstereonp in mode 2, which load the stored values, show
 * their own screens and write the result back into stefram.
 */
#include "seismo/stereo_frame.hpp"

#include <array>
#include <cmath>
#include <string_view>

#include "console/boxes.hpp"
#include "console/iocom.hpp"
#include "console/prompts.hpp"
#include "curves/figures.hpp"
#include "geometry/angles.hpp"
#include "plot/primitives.hpp"
#include "plot/setter_lines.hpp"
#include "plot/setters.hpp"
#include "seismo/stereonet.hpp"

namespace seismo {

// The record repstereo draws from. Only the set-up routines below write it, so np stays 0 and the
// switches stay false until one of them runs in mode 4 or 5.
stefram2 stefram;

namespace {

using console::io;
using console::put;
using console::say;
using plot::setter_lines::dashes43;
using plot::setter_lines::text_int;
using plot::setter_lines::text_logical;
using plot::setter_lines::text_text;

constexpr console::RoutineId kSrepstereo0{"srepstereo0", " 4.2", "08-10-2009"};
constexpr console::RoutineId kSrepstereolabel1{"srepstereol", "1.00", "14-04-99  "};
constexpr console::RoutineId kSrepstereonp{"srepstereon", "1.00", "14-04-99  "};

// Loaded by modes 4 and 5 of both srepstereo0 and srepstereonp, so the two initialisations agree.
constexpr int32_t kDefaultCirclePoints = 200;

// Position names of the six labels as the screens show them.
constexpr std::array<std::string_view, 6> kLabelName{"X axis     ", "Y axis     ", "Upper Right",
                                                     "Lower Right", "Lower Left ", "Upper Left "};

// Place and alignment of the four corner labels 3 to 6.
struct CornerLabel {
    // Anchor of the label in user units, where the circle has radius 1.
    float x, y;
    // Alignment code passed unchanged to plot::stextalign.
    int32_t align;
};
constexpr std::array<CornerLabel, 4> kCorner{{{0.5f, 1.0f, -5}, {0.5f, -1.0f, -5}, {-0.5f, -1.0f, -7},
                                              {-0.5f, 1.0f, -7}}};

// Characters of a corner label that are drawn.
constexpr std::size_t kCornerChars = 10;

// Indices 3 to 6, and any other value, give "None".
std::string_view label_default(int32_t index) { return index == 1 ? "North" : index == 2 ? "East" : "None"; }

void two_point_line(float x1, float y1, float x2, float y2) {
    const float x[2] = {x1, x2};
    const float y[2] = {y1, y2};
    plot::usline(x, y, 2);
}

// Label 1 or 2 beside the projected horizontal direction of an azimuth:
// 0.1 outside the circle to the right (middle, left) or at the top (bottom,
// centre). A direction that meets neither side is labelled at the point
// itself, centred.
void axis_label(float azimuth, std::string_view text) {
    float x = 0.0f;
    float y = 0.0f;
    const float plunge = 0.0f;
    // A plunge of 0 lies on the horizontal, at radius 1 in both projections when the cap is at
    // least pi/2. Under type 4, azimuth 0 gives (0, 1), the top, and azimuth pi/2 gives (1, 0),
    // the right side; under type 3 the two are exchanged.
    spron(&x, &y, &azimuth, &plunge, 1);
    int32_t align = -6;
    if (x > 0.9f) {
        x += 0.1f;
        align = -5;
    } else if (y > 0.9f) {
        y += 0.1f;
        align = -2;
    }
    plot::stextalign(align, 1);
    plot::ustext2(x, y, text);
}

void show_frame_screen() {
    console::submenuhead(kSrepstereo0);
    dashes43();
    say("STEREO FRAME PARAMETERS");
    dashes43();
    say("position   :     label     :?:command");
    // Rows run over indices 1 to 6, the same numbers the user types as commands to edit that
    // label.
    for (int32_t i = 1; i <= 6; ++i) {
        put(io.stdout_unit, "1X,A11,A,A15,A,L1,A,I1", kLabelName[static_cast<std::size_t>(i - 1)], ":",
            stefram.label(i), ":", stefram.llabel(i), ":..", i);
    }
    text_int("nb of points to draw ..........10", stefram.np, 7);
    text_logical("draw axis......................20", stefram.draw_axis);
    text_logical("draw tics......................30", stefram.draw_ticks);
    dashes43();
    say("EXIT ..........................99");
    console::menutail();
}

void show_label_screen(std::string_view text, int32_t flag, int32_t index) {
    console::submenuhead(kSrepstereolabel1);
    dashes43();
    say("STEREO FRAME LABELS");
    dashes43();
    text_text("label position        :", kLabelName[static_cast<std::size_t>(index - 1)]);
    text_int("label index...........1", index, 4);
    text_text("label text............2", text);
    put(io.stdout_unit, "1X,A,I4", "draw label (0/1)......3", flag);
    dashes43();
    say("EXIT ................99");
    console::menutail();
}

// The error box of a label argument out of its range, and its reset; the
// value in 4 columns in the given layout (the index after a blank, the
// flag right after its text).
void label_argument_error(std::string_view name, int32_t& value, std::string_view rule, std::string_view reset_text,
                          int32_t reset, const char* layout) {
    console::errorhead(kSrepstereolabel1);
    put(io.stdout_unit, layout, name, value);
    say(rule);
    value = reset;
    put(io.stdout_unit, layout, reset_text, value);
    console::errortail00();
}

}  // namespace

void repstereo() {
    float angle = 0.0f;
    int32_t align = 0;
    // Mode 3 reads the current value into the variable; both saved values are set back with mode 1
    // at the end, so callers see no change.
    plot::stextangle(angle, 3);
    plot::stextalign(align, 3);
    float zero_angle = 0.0f;
    plot::stextangle(zero_angle, 1);

    // The horizontal, radius 1 around the subplot origin, drawn as a polyline of stefram.np
    // points.
    curves::uscircle(0.0f, 0.0f, 1.0f, stefram.np);

    if (stefram.draw_axis) {
        two_point_line(-1.0f, 0.0f, 1.0f, 0.0f);
        two_point_line(0.0f, -1.0f, 0.0f, 1.0f);
    }
    if (stefram.draw_ticks) {
        // One tick and its mirror in the diagonal, then both mirrored in the
        // y axis, the x axis and the y axis again: the angles a, 90 - a,
        // 180 - a, 90 + a, 180 + a, 270 - a, 360 - a and 270 + a.
        for (int32_t a = 0; a <= 40; a += 10) {
            // The base angles 0 to 40 and their diagonal mirrors 90 to 50 cover one quadrant every
            // 10 degrees, and the four k steps carry them into the other three quadrants.
            const float rad_a = geometry::rad(static_cast<float>(a));
            const float c = std::cos(rad_a);
            const float s = std::sin(rad_a);
            // Ticks run radially from radius 1.02 to 1.08, just outside the circle.
            float x1 = 1.02f * c, x2 = 1.08f * c;
            float y1 = 1.02f * s, y2 = 1.08f * s;
            for (int32_t k = 0; k < 4; ++k) {
                // The sign changes accumulate: x is negated at k = 1 and 3 and y at k = 2, so the
                // signs of (x, y) run through (+,+), (-,+), (-,-) and (+,-).
                if (k == 1 || k == 3) {
                    x1 = -x1;
                    x2 = -x2;
                } else if (k == 2) {
                    y1 = -y1;
                    y2 = -y2;
                }
                two_point_line(x1, y1, x2, y2);
                two_point_line(y1, x1, y2, x2);
            }
        }
    }

    // Labels 1 and 2 are drawn whatever their llabel switches hold; only labels 3 to 6 test them.
    axis_label(0.0f, stefram.label(1));
    axis_label(geometry::angles.pi2(), stefram.label(2));
    for (int32_t i = 3; i <= 6; ++i) {
        if (!stefram.llabel(i)) continue;
        const CornerLabel& corner = kCorner[static_cast<std::size_t>(i - 3)];
        int32_t corner_align = corner.align;
        plot::stextalign(corner_align, 1);
        // Only the first 10 characters are drawn; substr returns a shorter text whole.
        plot::ustext2(corner.x, corner.y, stefram.label(i).view().substr(0, kCornerChars));
    }

    plot::stextangle(angle, 1);
    plot::stextalign(align, 1);
}

void srepstereo0(int32_t inter) {
    // Only modes 4 and 5 touch the point count, the two switches and the axis labels 1 and 2.
    if (inter == 4 || inter == 5) {
        console::submenuhead(kSrepstereo0);
        say("INITIALIZING STEREO FRAME");
        stefram.np = kDefaultCirclePoints;
        stefram.draw_axis = true;
        stefram.draw_ticks = true;
        for (int32_t i = 1; i <= 2; ++i) {
            stefram.llabel(i) = true;
            stefram.label(i) = label_default(i);
        }
    }
    // Modes 4 to 7 switch the four corner labels off and give them the text "None".
    if (inter >= 4 && inter <= 7) {
        for (int32_t i = 3; i <= 6; ++i) {
            stefram.llabel(i) = false;
            stefram.label(i) = label_default(i);
        }
    }
    // Odd modes end here without a screen.
    if (inter % 2 != 0) return;
    while (true) {
        show_frame_screen();
        int32_t choice = 99;
        int32_t ierr = 0;
        console::inintegdef(choice, "your choice", choice, ierr);
        if (choice >= 1 && choice <= 6) {
            console::Text<35> text;
            int32_t flag = 0;
            // Mode 2 loads the stored text and flag of label choice before its screen, and
            // srepstereolabel1 stores them on exit; the local text and flag only carry them.
            srepstereolabel1(text, flag, choice, 2);
        } else if (choice == 10) {
            int32_t np = 0;
            // Mode 2 replaces the 0 with the stored count before the screen, and srepstereonp
            // stores the result; any choice not listed just redraws the menu.
            srepstereonp(np, 2);
        } else if (choice == 20) {
            console::inlogicdef(stefram.draw_axis, "whether to draw axis", stefram.draw_axis, ierr);
        } else if (choice == 30) {
            console::inlogicdef(stefram.draw_ticks, "whether to draw ticks", stefram.draw_ticks, ierr);
        } else if (choice == 99) {
            return;
        }
    }
}

void srepstereolabel1(console::TextRef text, int32_t& flag, int32_t& index, int32_t inter) {
    // An index outside 1..6 is set to 6, and the mode is forced to 2 so that label 6's stored
    // values are loaded and the screen is shown.
    if (index < 1 || index > 6) {
        label_argument_error("label number =", index, "label number must be in [1,6]", "==> label number reset to =", 6,
                             "1X,A,1X,I4");
        inter = 2;
    }
    // Modes 2 and 3 load from the record, and modes 4 and 5 load the defaults (labels 1 and 2 on,
    // the rest off). Any other mode keeps the caller's text and checks only its flag.
    if (inter == 2 || inter == 3) {
        text.assign(stefram.label(index));
        flag = stefram.llabel(index) ? 1 : 0;
    } else if (inter == 4 || inter == 5) {
        console::submenuhead(kSrepstereolabel1);
        say("INITIALIZING STEREO FRAME LABEL");
        text.assign(label_default(index));
        flag = index <= 2 ? 1 : 0;
    } else if (flag < 0 || flag > 1) {
        label_argument_error("draw or not (0/1) =", flag, "should be in [0,1]", "==>reset to =", 0, "1X,A,I4");
        inter = 2;
    }
    if (inter % 2 == 0) {
        while (true) {
            show_label_screen(text, flag, index);
            int32_t choice = 99;
            int32_t ierr = 0;
            console::inintegdef(choice, "your choice", choice, ierr);
            if (choice == 1) {
                // Changing the index does not reload the text and flag: on exit, the values on
                // screen are stored under the new index.
                console::inintegvindef(index, "label index", index, 1, 6, ierr);
            } else if (choice == 2) {
                console::inchardef(text, "text to draw", text, ierr);
            } else if (choice == 3) {
                console::inintegvindef(flag, "whether to draw label (0=no/1=yes)", flag, 0, 1, ierr);
            } else if (choice == 99) {
                break;
            }
        }
    }
    // Every mode ends by storing, including odd modes that showed no screen.
    stefram.llabel(index) = flag == 1;
    stefram.label(index) = text.view();
}

void srepstereonp(int32_t& np, int32_t inter) {
    // Unlike the great-circle screen, this one ends with the menu foot.
    points_setup(np, inter, stefram.np, kDefaultCirclePoints,
                 {kSrepstereonp, "INITIALIZING STEREO FRAME: number of points",
                  "STEREO FRAME NUMBER OF POINT:              ", "nb of pts per curve", true});
    stefram.np = np;
}

}  // namespace seismo
