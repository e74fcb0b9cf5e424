#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "console/freeread.hpp"
#include "console/text.hpp"
#include "console/units.hpp"

namespace fs = std::filesystem;
using console::ReadStatus;

namespace {

constexpr int32_t kUnit = 40;
// Larger than the unit's input buffer, so that such a line spans buffer fills.
constexpr std::size_t kMiB = 1 << 20;

class UnitLines : public ::testing::Test {
protected:
    void SetUp() override {
        console::reset_units();
        dir_ = fs::temp_directory_path() / ("kov_units_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override {
        console::reset_units();
        fs::remove_all(dir_);
    }
    // Writes the text to a file and opens it on the test unit.
    void open_text(const std::string& text) {
        const fs::path p = dir_ / "lines.txt";
        std::ofstream(p, std::ios::binary) << text;
        std::string why;
        ASSERT_TRUE(console::open_unit(kUnit, p.string(), console::OpenStatus::old_file, true, why)) << why;
    }
    // Every line of the open unit, each with whether it was cut.
    static std::vector<std::pair<std::string, bool>> all_lines(std::size_t max_chars) {
        std::vector<std::pair<std::string, bool>> lines;
        std::string line;
        while (console::read_line(kUnit, line, max_chars) == ReadStatus::ok)
            lines.emplace_back(line, console::line_was_cut(kUnit));
        return lines;
    }
    fs::path dir_;
};

TEST_F(UnitLines, LongerLinesKeepWhatTheReaderUsesAndGoOnAtTheNextLine) {
    using Lines = std::vector<std::pair<std::string, bool>>;
    const std::string bom = "\xEF\xBB\xBF";
    struct Case {
        const char* what;
        std::string text;
        std::size_t max_chars;
        Lines expected;
    };
    const Case cases[] = {
        {"cut, then a short line", "abcdef\nxy\n", 3, {{"abc", true}, {"xy", false}}},
        {"a line of exactly the kept length", "abc\nabcd", 3, {{"abc", false}, {"abc", true}}},
        {"CRLF: the carriage return is not counted", "abc\r\nabcd\r\n", 3, {{"abc", false}, {"abc", true}}},
        {"a carriage return inside a cut line stays data", "abc\rd\nabc\r", 3, {{"abc", true}, {"abc", false}}},
        {"a byte-order mark is not counted", bom + "abc\n" + bom + "a\n", 4, {{"abc", false}, {bom.substr(0, 3) + "a", false}}},
        {"nothing kept", "abc\n\nx", 0, {{"", true}, {"", false}, {"", true}}},
        {"a line of 3 MiB, then the next", std::string(3 * kMiB, 'a') + "\nnext\n", 5,
         {{"aaaaa", true}, {"next", false}}},
        {"a last line of 2.5 MiB without a line feed", "x\n" + std::string(5 * kMiB / 2, 'b'), 5,
         {{"x", false}, {"bbbbb", true}}},
        {"a line of 1.5 MiB kept whole across buffer fills",
         std::string(3 * kMiB / 2, 'c') + "\r\nend", 2 * kMiB, {{std::string(3 * kMiB / 2, 'c'), false}, {"end", false}}},
        {"a line feed first in the next buffer fill, the kept part full", std::string(kMiB, 'e') + "\nend", kMiB - 4,
         {{std::string(kMiB - 4, 'e'), true}, {"end", false}}},
        {"a line of 1.5 MiB cut past a buffer fill", std::string(3 * kMiB / 2, 'd') + "\nend", kMiB + 7,
         {{std::string(kMiB + 7, 'd'), true}, {"end", false}}},
    };
    for (const Case& c : cases) {
        open_text(c.text);
        EXPECT_EQ(all_lines(c.max_chars), c.expected) << c.what;
        console::close_unit(kUnit);
    }
}

TEST_F(UnitLines, RewindAfterACutLineStartsAtTheFirstLine) {
    open_text("first line\nsecond\n");
    std::string line;
    ASSERT_EQ(console::read_line(kUnit, line, 5), ReadStatus::ok);
    EXPECT_EQ(line, "first");
    ASSERT_TRUE(console::rewind_unit(kUnit));
    EXPECT_FALSE(console::line_was_cut(kUnit));
    ASSERT_EQ(console::read_line(kUnit, line, 100), ReadStatus::ok);
    EXPECT_EQ(line, "first line");
    EXPECT_FALSE(console::line_was_cut(kUnit));
}

TEST_F(UnitLines, ALineThatNeverEndsIsAReadErrorNotAnEndlessRead) {
    if (!fs::exists("/dev/zero")) GTEST_SKIP() << "no /dev/zero";
    std::string why;
    ASSERT_TRUE(console::open_unit(kUnit, "/dev/zero", console::OpenStatus::old_file, true, why)) << why;
    std::string line;
    ASSERT_EQ(console::read_line(kUnit, line, 10), ReadStatus::ok);
    EXPECT_EQ(line, std::string(10, '\0'));
    EXPECT_TRUE(console::line_was_cut(kUnit));
    // Passing over the rest gives up after a gigabyte.
    EXPECT_EQ(console::read_line(kUnit, line, 10), ReadStatus::error);
}

// Free-format reads of lines longer than what is kept of them: values within
// the kept part read as on any line; a value wanted past it, or one that
// reaches its end (and so may go on past it), is not readable.
TEST_F(UnitLines, FreeFormatOnLinesLongerThanTheKeptPart) {
    const std::size_t kept = console::free_line_chars;
    struct Case {
        const char* what;
        std::string first_line;
        console::FreeStatus status;
        int32_t a, b;
    };
    const Case cases[] = {
        {"values first, a long tail", console::joined({"1 2 ", std::string(kept + 100, 'x')}), console::FreeStatus::ok, 1, 2},
        {"values first, a tail of 3 MiB", console::joined({"5,6 ", std::string(3 * kMiB, '7')}), console::FreeStatus::ok, 5, 6},
        {"the second value past the kept part", console::joined({"1", std::string(kept + 10, ' '), "2"}),
         console::FreeStatus::error, 1, 0},
        {"the second value reaching the end of the kept part",
         "1 " + std::string(kept - 6, ' ') + "23456789", console::FreeStatus::error, 1, 0},
    };
    for (const Case& c : cases) {
        open_text(c.first_line + "\n3 4\n");
        int32_t a = 0, b = 0;
        EXPECT_EQ(console::read_free_unit_items(kUnit, a, b), c.status) << c.what;
        EXPECT_EQ(a, c.a) << c.what;
        EXPECT_EQ(b, c.b) << c.what;
        if (c.status == console::FreeStatus::ok) {
            // The next read starts at the next line, past the long tail.
            EXPECT_EQ(console::read_free_unit_items(kUnit, a, b), console::FreeStatus::ok) << c.what;
            EXPECT_EQ(a, 3) << c.what;
            EXPECT_EQ(b, 4) << c.what;
        }
        console::close_unit(kUnit);
    }
    // A quote that ends the kept part may be the first of a doubled one.
    open_text(std::string(kept - 5, ' ') + "'abc''d'\n");
    console::Text<8> text;
    EXPECT_EQ(console::read_free_unit_items(kUnit, text), console::FreeStatus::error);
}

}  // namespace
