// Texts in the window: placement by the alignment code from the measured
// advance, the font size from the text height, trimming, the 199-character
// limit and 8-bit texts. Read back from the pixels of the off-screen window
// at 35.433071 pixels per cm, smoothing off.
#include <array>
#include <string>

#include "plot/device.hpp"
#include "plot/lifecycle.hpp"
#include "plot/state.hpp"
#include "screen_fixture.hpp"

namespace screen_test {
namespace {

using plot::plt2;

class ScreenText : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        open_plot(" 3 0");
        plt2.icolorplot = 1;
        plt2.itextcolor = 1;
        plt2.textsize = 1.0f;  // 35.43 pixels; font size 28.35
        plot::intstextfont(13);  // Helvetica
    }
    // Draws the text alone on a new page and returns its ink box.
    void draw(const std::string& text, int just, float x, float y) {
        plot::intnewpage();
        plt2.itextalign = just;
        plot::detext2(x, y, text);
        read_window();
        ASSERT_TRUE(ink_box(xmin, ymin, xmax, ymax)) << text;
    }
    int xmin = 0, ymin = 0, xmax = 0, ymax = 0;
    // The ink box of the last text drawn.
    std::array<int, 4> box() const { return {xmin, ymin, xmax, ymax}; }
};

TEST_F(ScreenText, AlignmentCodesPlaceTheTextAroundThePoint) {
    const float x = 372.0f, y = 300.0f;
    const float h = 35.433071f;  // the text height in pixels
    const struct {
        int code;
        int column;  // 0 the point at the left end, 1 the middle, 2 the right end
        float drop;  // the baseline below the point
    } cases[] = {
        {1, 0, 0.0f},      {2, 1, 0.0f},      {3, 2, 0.0f},      {5, 0, h / 2.0f}, {6, 1, h / 2.0f},
        {7, 2, h / 2.0f},  {9, 0, h},         {10, 1, h},        {11, 2, h},       {-1, 0, 0.0f},
        {-2, 1, 0.0f},     {-3, 2, 0.0f},     {-10, 1, h},       {-11, 2, h},
    };
    // "H" stands on the baseline with narrow side bearings (under 3 pixels
    // at this size), so its ink shows where the text's advance lies.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        draw("HHHH", c.code, x, y);
        EXPECT_NEAR(static_cast<float>(ymin), y - c.drop, 1.0f);
        if (c.column == 0) {
            EXPECT_NEAR(static_cast<float>(xmin), x + 1.5f, 1.6f);
        } else if (c.column == 1) {
            EXPECT_NEAR(0.5f * static_cast<float>(xmin + xmax + 1), x, 1.0f);
        } else {
            EXPECT_NEAR(static_cast<float>(xmax + 1), x - 1.5f, 1.6f);
        }
    }
}

TEST_F(ScreenText, FontSizeIsEightTenthsOfTheHeightInPixels) {
    // The capital height of Helvetica is 0.718 of the font size:
    // 0.718 * 0.8 * 35.43 * height pixels.
    const struct {
        float height_cm;
        float cap_pixels;
    } cases[] = {{0.5f, 10.18f}, {1.0f, 20.35f}, {2.0f, 40.70f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height_cm);
        plt2.textsize = c.height_cm;
        plot::intstextsize(c.height_cm);
        draw("H", 1, 100.0f, 100.0f);
        EXPECT_NEAR(static_cast<float>(ymax - ymin + 1), c.cap_pixels, 1.2f);
    }
    // The size follows the window's scale: at 27.34 pixels per cm (set-up
    // 1 on the standard screen) a 2 cm text has 0.718 * 0.8 * 27.34 * 2.
    answers("\n");
    plot::plend();
    open_plot(" 1 0");
    plt2.textsize = 2.0f;
    plot::intstextfont(13);
    draw("H", 1, 100.0f, 100.0f);
    EXPECT_NEAR(static_cast<float>(ymax - ymin + 1), 31.41f, 1.2f);
}

TEST_F(ScreenText, NegativeCodesDropTheBlanksAroundTheText) {
    draw("  HH  ", -1, 100.0f, 100.0f);
    const int trimmed_left = xmin;
    draw("  HH  ", 1, 100.0f, 100.0f);
    // Two blanks of Helvetica are 2 * 0.278 * 28.35 = 15.8 pixels.
    EXPECT_NEAR(static_cast<float>(xmin - trimmed_left), 15.8f, 1.0f);
    // Centred, the trimmed text is centred without its blanks.
    draw("HH      ", -2, 372.0f, 100.0f);
    EXPECT_NEAR(0.5f * static_cast<float>(xmin + xmax + 1), 372.0f, 1.0f);
}

TEST_F(ScreenText, OnlyTheFirst199CharactersAreDrawn) {
    plt2.textsize = 0.1f;
    plot::intstextsize(0.1f);
    const std::string first(199, 'I');
    draw(first, 1, 10.0f, 100.0f);
    const std::array<int, 4> whole = box();
    draw(first + std::string(51, 'W'), 1, 10.0f, 100.0f);
    EXPECT_EQ(box(), whole);
    // Right-aligned, the cut text ends at the point.
    draw(first + std::string(51, 'W'), 3, 700.0f, 100.0f);
    EXPECT_LE(xmax, 700);
    EXPECT_GE(xmax, 697);
}

TEST_F(ScreenText, CutOfAUtf8TextKeepsWholeCharacters) {
    plt2.textsize = 0.1f;
    plot::intstextsize(0.1f);
    // An e acute in bytes 199 and 200: the cut drops it whole, and the rest
    // is still drawn as UTF-8 (not as ISO 8859-1 with an A tilde at its end).
    const std::string first(198, 'I');
    draw(first, 1, 10.0f, 100.0f);
    const std::array<int, 4> whole = box();
    draw(first + "\xC3\xA9WWW", 1, 10.0f, 100.0f);
    EXPECT_EQ(box(), whole);
}

TEST_F(ScreenText, EightBitTextsAreDrawnAndDrawingGoesOn) {
    // Bytes that are not UTF-8 (ISO 8859-1 "e acute") and a zero byte.
    draw(std::string("caf\xE9 \xFF\xFE", 8), 1, 100.0f, 100.0f);
    EXPECT_GT(xmax - xmin, 40);
    draw(std::string("a\0b", 3), 1, 100.0f, 100.0f);
    float x[] = {100.0f, 300.0f}, y[] = {400.5f, 400.5f};
    plot::deline(x, y, 2);
    read_window();
    EXPECT_EQ(pixel(200, 400), kBlack);
}

}  // namespace
}  // namespace screen_test
