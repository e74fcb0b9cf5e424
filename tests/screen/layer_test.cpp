// The window layer on its own, off screen: texts made valid UTF-8, far and
// non-finite coordinates, a window too large for an image, a new window.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/window/window.hpp"

namespace screen_test {
namespace {

namespace win = platform::window;

struct Utf8Case {
    std::string in;
    std::string out;
};

TEST(WindowLayer, TextsBecomeValidUtf8) {
    const Utf8Case cases[] = {
        {"plain ASCII", "plain ASCII"},
        {"caf\xC3\xA9", "caf\xC3\xA9"},                  // already UTF-8: kept
        {"\xE2\x82\xAC 5", "\xE2\x82\xAC 5"},            // a three-byte sequence
        {"caf\xE9", "caf\xC3\xA9"},                      // ISO 8859-1 e acute
        {"\xB0" "C", "\xC2\xB0" "C"},                    // degree sign
        {"\xC3", "\xC3\x83"},                            // a sequence cut short
        {"\xC0\xAF", "\xC3\x80\xC2\xAF"},                // an overlong form
        {"\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xC2\x80"},    // a surrogate
        {std::string("a\0b", 3), "a b"},                 // a zero byte would end the text
        {"", ""},
    };
    std::string out;
    for (const Utf8Case& c : cases) {
        SCOPED_TRACE(c.in);
        win::to_utf8(c.in, out);
        EXPECT_EQ(out, c.out);
    }
}

struct CutCase {
    std::string text;
    std::size_t limit;
    std::size_t kept;
};

TEST(WindowLayer, CutsNeverSplitACharacter) {
    const CutCase cases[] = {
        {"abc", 5, 3},
        {"abcdef", 3, 3},
        {"ab\xC3\xA9z", 3, 2},          // e acute straddles the limit
        {"ab\xC3\xA9z", 4, 4},
        {"a\xE2\x82\xAC", 2, 1},        // the euro sign, three bytes
        {"a\xE2\x82\xAC", 3, 1},
        {"a\xE2\x82\xAC", 4, 4},
        {"a\xF0\x9F\x98\x80" "b", 4, 1},  // four bytes
        {"ab\xC3", 3, 2},               // a text already cut inside a character
        {"caf\xE9 au lait", 4, 4},      // ISO 8859-1: one byte, one character
        {"\xE9t\xC3", 3, 3},             // ISO 8859-1 ending in A tilde
        {"ab\xC3x", 3, 3},              // A tilde, then x: not a sequence
        {"", 5, 0},
    };
    for (const CutCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text << " at " << c.limit);
        EXPECT_EQ(win::utf8_cut(c.text, c.limit), c.kept);
    }
}

class WindowLayerDrawing : public ::testing::Test {
protected:
    void SetUp() override {
        win::force_offscreen(true);
        win::set_reporter(&WindowLayerDrawing::note);
        notes().clear();
    }
    void TearDown() override {
        if (context) win::end_context(context);
        if (window) win::dispose_window(window);
        win::set_reporter(nullptr);
    }
    void open(const win::Bounds& b) {
        window = win::create_window(b);
        ASSERT_NE(window, nullptr);
        context = win::begin_context(win::window_port(window));
        ASSERT_NE(context, nullptr);
        win::set_antialias(context, false);
    }
    void line(float x0, float y0, float x1, float y1) {
        win::begin_path(context);
        win::move_to(context, x0, y0);
        win::line_to(context, x1, y1);
        win::stroke_path(context);
    }
    uint32_t pixel(int x, int y) {
        win::read_pixels(window, pixels, width, height);
        return pixels[static_cast<std::size_t>(height - 1 - y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)];
    }
    static std::string& notes() {
        static std::string text;
        return text;
    }
    static void note(std::string_view line) { notes() += std::string(line) + "\n"; }

    win::Window* window = nullptr;
    win::Context* context = nullptr;
    std::vector<uint32_t> pixels;
    int32_t width = 0, height = 0;
};

TEST_F(WindowLayerDrawing, FarAndNonFiniteCoordinatesDoNotStopTheDrawing) {
    open({0, 0, 200, 300});
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    line(10.0f, 10.5f, 1.0e30f, 10.5f);  // far beyond the window: drawn to its edge
    line(nan, 50.0f, 100.0f, inf);
    win::set_line_width(context, nan);
    win::set_font_size(context, 0.0f);
    win::show_text_at(context, nan, 20.0f, "text");
    EXPECT_GE(win::text_advance(context, "text"), 0.0f);
    win::set_font_size(context, 12.0f);
    line(20.0f, 100.5f, 120.0f, 100.5f);
    EXPECT_EQ(pixel(290, 10), 0x000000u);
    EXPECT_EQ(pixel(60, 100), 0x000000u);
    EXPECT_EQ(notes().find("failed"), std::string::npos) << notes();
}

TEST_F(WindowLayerDrawing, WindowTooLargeForAnImageStillDraws) {
    open({0, 0, 40000, 40000});
    EXPECT_NE(notes().find("could not be made at that size"), std::string::npos) << notes();
    win::read_pixels(window, pixels, width, height);
    EXPECT_EQ(width, 1);
    EXPECT_EQ(height, 1);
    line(0.0f, 0.5f, 1.0f, 0.5f);
    win::flush(context);
    EXPECT_EQ(pixel(0, 0), 0x000000u);
}

TEST_F(WindowLayerDrawing, NewWindowIsWhiteAndFollowsTheRequestedBounds) {
    open({100, 200, 400, 800});
    const win::Bounds content = win::window_bounds(window, win::Region::content);
    EXPECT_EQ(content.top, 100);
    EXPECT_EQ(content.left, 200);
    EXPECT_EQ(content.bottom, 400);
    EXPECT_EQ(content.right, 800);
    win::read_pixels(window, pixels, width, height);
    EXPECT_EQ(width, 600);
    EXPECT_EQ(height, 300);
    for (uint32_t p : pixels) ASSERT_EQ(p, 0xFFFFFFu);
}

}  // namespace
}  // namespace screen_test
