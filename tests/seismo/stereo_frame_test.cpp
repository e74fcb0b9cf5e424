// The stereonet frame as the driver receives it, and its three set-ups.
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "plot/setters.hpp"
#include "seismo/stereo_frame.hpp"
#include "seismo_fixture.hpp"

namespace seismo_test {
namespace {

using plot_test::DriverCall;
using plot_test::driver_log;
using seismo::repstereo;
using seismo::srepstereo0;
using seismo::stefram;

constexpr double kPi = 3.14159265358979323846;

// Fixture that runs srepstereo0 in mode 5 before opening the plot with type 4 (retrograde
// Schmidt), so each test starts from the settings DefaultFrame checks; tests then change stefram
// directly.
class Frame : public StereoTest {
protected:
    void SetUp() override {
        StereoTest::SetUp();
        srepstereo0(5);
        open_plot(4);
    }

    // Copies the recorded driver calls with one entry name, keeping the order they were drawn in.
    std::vector<DriverCall> calls(const std::string& entry) const {
        std::vector<DriverCall> v;
        for (const auto& c : driver_log)
            if (c.entry == entry) v.push_back(c);
        return v;
    }
};

TEST_F(Frame, DefaultFrame) {
    // A caller's alignment and angle are set first, so the end of the test can show repstereo puts
    // them back.
    int32_t align = 9;
    float angle = 30.0f;
    plot::stextalign(align, 1);
    plot::stextangle(angle, 1);
    repstereo();

    const auto lines = calls("deline");
    // 43 lines in all: the circle, the two diameters and forty tick strokes.
    ASSERT_EQ(lines.size(), 1u + 2u + 40u);  // circle, diameters, tick strokes
    const auto& circle = lines[0];
    // 200 points on the unit circle, starting and ending at (1, 0), so the outline closes on
    // itself.
    ASSERT_EQ(circle.i, 200);
    for (int k = 0; k < circle.i; ++k) EXPECT_NEAR(std::hypot(user(circle.x[k]), user(circle.y[k])), 1.0, 1e-5);
    EXPECT_NEAR(user(circle.x[0]), 1.0, 1e-6);
    EXPECT_NEAR(user(circle.x[199]), 1.0, 1e-5);

    // Diameters along x, then y.
    EXPECT_EQ(lines[1].x, (std::vector<float>{-28.35f, 28.35f}));
    // Coordinates are in device units: 28.35 is one user unit, so the diameters run from -1 to 1.
    EXPECT_EQ(lines[1].y, (std::vector<float>{0.0f, 0.0f}));
    EXPECT_EQ(lines[2].x, (std::vector<float>{0.0f, 0.0f}));
    EXPECT_EQ(lines[2].y, (std::vector<float>{-28.35f, 28.35f}));

    // Forty strokes at the 36 multiples of 10 degrees, from 1.02 to 1.08.
    std::multiset<long> angles;
    // Each stroke after the first three lines has two points on one radius, from 1.02 to 1.08.
    for (std::size_t k = 3; k < lines.size(); ++k) {
        const auto& t = lines[k];
        ASSERT_EQ(t.i, 2);
        const double a1 = std::atan2(t.y[0], t.x[0]), a2 = std::atan2(t.y[1], t.x[1]);
        EXPECT_NEAR(a1, a2, 1e-5);
        EXPECT_NEAR(std::hypot(user(t.x[0]), user(t.y[0])), 1.02, 1e-5);
        EXPECT_NEAR(std::hypot(user(t.x[1]), user(t.y[1])), 1.08, 1e-5);
        // The stroke angle is turned into degrees in [0, 360) and must be a multiple of 10.
        // lround(...) % 36 folds 360 onto 0.
        const double deg = std::fmod(a1 * 180.0 / kPi + 360.0, 360.0);
        EXPECT_NEAR(deg / 10.0, std::round(deg / 10.0), 1e-4);
        angles.insert(std::lround(deg / 10.0) % 36);
    }
    // 36 distinct directions for 40 strokes: those at 0, 90, 180 and 270 are drawn twice, giving
    // 36 + 4 = 40.
    EXPECT_EQ(std::set<long>(angles.begin(), angles.end()).size(), 36u);
    for (long a : {0L, 9L, 18L, 27L}) EXPECT_EQ(angles.count(a), 2u) << a * 10;

    // North at the top and East on the right (retrograde Schmidt), all 15
    // characters handed over, upright whatever angle was set before.
    const auto texts = calls("detext2");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "North          ");
    EXPECT_NEAR(user(texts[0].x[0]), 0.0, 1e-6);
    EXPECT_NEAR(user(texts[0].y[0]), 1.1, 1e-5);
    // Each label gets its own alignment code: -2 for North and -5 for East.
    EXPECT_EQ(texts[0].align, -2);
    EXPECT_EQ(texts[1].text, "East           ");
    EXPECT_NEAR(user(texts[1].x[0]), 1.1, 1e-5);
    EXPECT_NEAR(user(texts[1].y[0]), 0.0, 1e-6);
    EXPECT_EQ(texts[1].align, -5);

    // The caller's text angle and alignment are back.
    EXPECT_EQ(plot::plt2.itextalign, 9);
    EXPECT_EQ(plot::plt2.textangle, 30.0f);
}

TEST_F(Frame, LabelsFollowTheProjectionType) {
    // Type 3 puts north along x, so the two labels swap their places and alignment codes.
    use_projection(3);  // north along x: North on the right, East at the top
    stefram.draw_axis = false;
    stefram.draw_ticks = false;
    repstereo();
    const auto texts = calls("detext2");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text.substr(0, 5), "North");
    EXPECT_NEAR(user(texts[0].x[0]), 1.1, 1e-5);
    EXPECT_EQ(texts[0].align, -5);
    EXPECT_NEAR(user(texts[1].y[0]), 1.1, 1e-5);
    EXPECT_EQ(texts[1].align, -2);
    // With axis and ticks switched off, only the circle is left as a line.
    EXPECT_EQ(calls("deline").size(), 1u);  // the circle alone
}

TEST_F(Frame, CornerLabels) {
    struct Corner {
        int32_t index;
        float x, y;
        int32_t align;
    };
    // Labels 3..6 go to the four corners (plus or minus 0.5, plus or minus 1), with align -5 on
    // the right and -7 on the left.
    const Corner corners[] = {{3, 0.5f, 1.0f, -5}, {4, 0.5f, -1.0f, -5}, {5, -0.5f, -1.0f, -7}, {6, -0.5f, 1.0f, -7}};
    for (const auto& c : corners) {
        stefram.llabel(c.index) = true;
        stefram.label(c.index) = "ABCDEFGHIJKLMNO";
    }
    stefram.label(1) = "123456789012345";
    stefram.llabel(1) = false;  // labels 1 and 2 are drawn whatever their switches
    stefram.llabel(2) = false;
    repstereo();
    const auto texts = calls("detext2");
    // Six texts: labels 1 and 2 always, then the four corners in index order.
    ASSERT_EQ(texts.size(), 6u);
    EXPECT_EQ(texts[0].text, "123456789012345");
    for (std::size_t k = 0; k < 4; ++k) {
        const auto& t = texts[k + 2];
        // Corner labels show only the first 10 of their 15 characters, while label 1 is drawn in
        // full.
        EXPECT_EQ(t.text, "ABCDEFGHIJ");
        EXPECT_NEAR(user(t.x[0]), corners[k].x, 1e-6);
        EXPECT_NEAR(user(t.y[0]), corners[k].y, 1e-6);
        EXPECT_EQ(t.align, corners[k].align);
    }
}

TEST_F(Frame, SetUpModes) {
    // Switches on all corner labels and sets np to 7, so whether a mode resets them, or the point
    // count, shows up afterwards.
    auto corners_set = [] {
        for (int i = 3; i <= 6; ++i) {
            stefram.llabel(i) = true;
            stefram.label(i) = "x";
        }
        stefram.np = 7;
    };
    // 1 and 3 change nothing; 7 resets only the corner labels, silently.
    for (int32_t mode : {1, 3, 7}) {
        corners_set();
        out.clear();
        srepstereo0(mode);
        // Only mode 7 switches corner label 3 off and sets label 6 to "None"; every mode leaves np
        // at 7.
        EXPECT_EQ(stefram.llabel(3), mode != 7) << mode;
        EXPECT_EQ(stefram.label(6).trimmed_right() == "None", mode == 7) << mode;
        EXPECT_EQ(stefram.np, 7);
        EXPECT_TRUE(out.empty()) << mode;
    }
    // 6 resets the corner labels and shows the screen.
    corners_set();
    // "99" is the exit choice of the screen that mode 6 shows.
    answers("99\n");
    srepstereo0(6);
    EXPECT_FALSE(stefram.llabel(4));
    EXPECT_TRUE(printed_in_order({" STEREO FRAME PARAMETERS\n", " position   :     label     :?:command\n",
                                  " X axis     :North          :T:..1\n", " Upper Right:None           :F:..3\n",
                                  " Upper Left :None           :F:..6\n",
                                  " nb of points to draw ..........10       7\n",
                                  " draw axis......................20 T\n", " draw tics......................30 T\n",
                                  " EXIT ..........................99\n"}))
        << out;
}

TEST_F(Frame, ScreensChangeTheSettings) {
    // Label 4 on with a new text; 300 circle points; ticks off.
    answers("4\n3\n1\n2\nSouth-East\n99\n10\n10\n300\n99\n30\nn\n99\n");
    srepstereo0(2);
    EXPECT_TRUE(stefram.llabel(4));
    EXPECT_EQ(stefram.label(4).trimmed_right(), "South-East");
    EXPECT_EQ(stefram.np, 300);
    EXPECT_FALSE(stefram.draw_ticks);
    EXPECT_TRUE(stefram.draw_axis);
    EXPECT_TRUE(printed(" label position        : Lower Right\n"));
    EXPECT_TRUE(printed(" label index...........1    4\n"));
    EXPECT_TRUE(printed(" draw label (0/1)......3   1\n"));
    EXPECT_TRUE(printed(" STEREO FRAME NUMBER OF POINT:              \n"));
    EXPECT_TRUE(printed(" nb of points to draw ..........10   300\n"));
}

TEST_F(Frame, LabelSetUpRepairsItsArguments) {
    // Index 0 in mode 1: the box, label 6 with its stored text and flag,
    // and the screen.
    stefram.label(6) = "Six";
    // Label 6 is given a stored text and flag so its repaired index visibly loads them, replacing
    // the caller's "ignored".
    stefram.llabel(6) = true;
    console::Text<35> text("ignored");
    int32_t flag = 0;
    int32_t index = 0;
    answers("99\n");
    // Index 0 is outside [1, 6] and is reset to 6; text and flag are then taken from label 6.
    seismo::srepstereolabel1(text, flag, index, 1);
    EXPECT_EQ(index, 6);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(text.trimmed_right(), "Six");
    EXPECT_TRUE(printed_in_order({" label number =    0\n", " label number must be in [1,6]\n",
                                  " ==> label number reset to =    6\n", " STEREO FRAME LABELS\n",
                                  " label position        : Upper Left "}))
        << out;

    // A flag outside 0..1 in mode 1: reset to 0 and the screen.
    out.clear();
    text = "Top";
    flag = 3;
    index = 3;
    answers("99\n");
    // Flag 3 is reset to 0 and stored as label 3's switch, while the caller's text "Top" becomes
    // label 3's text.
    seismo::srepstereolabel1(text, flag, index, 1);
    EXPECT_EQ(flag, 0);
    EXPECT_FALSE(stefram.llabel(3));
    EXPECT_EQ(stefram.label(3).trimmed_right(), "Top");
    EXPECT_TRUE(printed_in_order({" draw or not (0/1) =    3\n", " should be in [0,1]\n", " ==>reset to =    0\n",
                                  " STEREO FRAME LABELS\n"}))
        << out;

    // Mode 5 loads the default of the index, silently but for its line.
    out.clear();
    index = 2;
    // Mode 5 loads index 2's default, "East" with flag 1, prints only its start-up line and shows
    // no screen.
    seismo::srepstereolabel1(text, flag, index, 5);
    EXPECT_EQ(text.trimmed_right(), "East");
    EXPECT_EQ(flag, 1);
    EXPECT_TRUE(printed(" INITIALIZING STEREO FRAME LABEL\n"));
    EXPECT_FALSE(printed("STEREO FRAME LABELS"));
}

}  // namespace
}  // namespace seismo_test
