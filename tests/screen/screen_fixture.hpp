// Common set-up of the screen driver tests: those of every driver test
// (support/driver_fixture.hpp), the driver's records emptied, and the
// window layer kept off any display, so that every plot is drawn on an
// image whose pixels the tests read.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/driver_fixture.hpp"

namespace screen_test {

class ScreenTest : public kov_test::DriverTest {
protected:
    void SetUp() override;
    void TearDown() override;

    void settings_file(const std::string& content) const { write_file("tolvu1_ini_u.txt", content); }
    std::string settings_content() const { return file_content("tolvu1_ini_u.txt"); }

    // Opens the plot through the plotting library with the given settings
    // line (kept: the answer yes) and no window-name question.
    void open_plot(const std::string& settings_line);

    // Opens the driver alone with the answers to its dialogue; an even
    // inter asks for the window name.
    void open_driver(const std::string& dialogue, int inter = 3);

    // The content of the window, read back; pixel (x, y) in device units
    // (y up from the bottom edge) as 0xRRGGBB.
    void read_window();
    uint32_t pixel(int x, int y) const;
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;

    // The box of the pixels that are not white, in device units; false when
    // every pixel is white.
    bool ink_box(int& xmin, int& ymin, int& xmax, int& ymax) const;

};

inline constexpr uint32_t kWhite = 0xFFFFFF;
inline constexpr uint32_t kBlack = 0x000000;

}  // namespace screen_test
