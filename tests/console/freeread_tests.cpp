/*
 * Tests free-format list reading. The helper three() splits a text at newlines, hands the lines to
 * read_free one at a time through a LineSource callback, and reads into three integers preset to
 * 9, so each row can show which items a null, a slash or an error left untouched. The
 * refused-nulls test builds its own source over one string and passes FreeNulls::refuse.
 * read_free_text_items is checked on single texts for reals, quoted and unquoted texts, and empty
 * input.
 */
#include <gtest/gtest.h>

#include <string>

#include "console/freeread.hpp"

using console::FreeStatus;
using console::read_free_text_items;

namespace {

// Reads three integers that start at 9 from a list of lines.
FreeStatus three(const std::string& text, int32_t (&v)[3]) {
    // The marker 9 is what a row expects wherever no value was assigned; it must stay distinct
    // from every value the rows read.
    v[0] = v[1] = v[2] = 9;
    std::vector<std::string> lines;
    std::string cur;
    for (char c : text) {
        if (c == '\n') {
            lines.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    // The piece after the last newline is always pushed, so "1 2" gives one line and an empty text
    // gives one empty line.
    lines.push_back(cur);
    std::size_t next = 0;
    // Lines come back in order and cut is never set. Once all lines are given the source answers
    // eof, which is how "1 2" ends in eof with the third item still 9.
    console::LineSource src = [&](std::string_view& l, bool& cut) {
        cut = false;
        if (next >= lines.size()) return console::ReadStatus::eof;
        l = lines[next++];
        return console::ReadStatus::ok;
    };
    // The targets bind to the elements of v, so read_free writes straight into the caller's array.
    const console::FreeTarget t[] = {v[0], v[1], v[2]};
    return console::read_free(src, t);
}

TEST(FreeFormat, SeparatorsNullsSlashAndRepeats) {
    struct Row {
        const char* text;
        FreeStatus status;
        int32_t a, b, c;
    };
    const Row rows[] = {
        {"1 2 3", FreeStatus::ok, 1, 2, 3},
        {"1,2,3", FreeStatus::ok, 1, 2, 3},
        {"1 , 2\t3 4 5", FreeStatus::ok, 1, 2, 3},   // the rest of the line is ignored
        {"1,,3", FreeStatus::ok, 1, 9, 3},           // a null value keeps the item
        {",2,3", FreeStatus::ok, 9, 2, 3},           // a comma first is a null value
        {"1 /", FreeStatus::ok, 1, 9, 9},            // a slash ends the reading
        {"1,2/ 3", FreeStatus::ok, 1, 2, 9},
        {"3*7", FreeStatus::ok, 7, 7, 7},
        {"2*,5", FreeStatus::ok, 9, 9, 5},           // r* is r null values
        {"\n\n1\n\n2 3", FreeStatus::ok, 1, 2, 3},   // empty lines are skipped
        {"1\n,2 3", FreeStatus::ok, 1, 2, 3},        // a comma after a line end separates
        {"1 2", FreeStatus::eof, 1, 2, 9},
        {"1 x 3", FreeStatus::error, 1, 9, 9},
        {"12x", FreeStatus::error, 9, 9, 9},
        {"1 2 2147483648", FreeStatus::error, 1, 2, 9},
        {"1.5 2 3", FreeStatus::error, 9, 9, 9},
    };
    for (const auto& r : rows) {
        // Left uninitialized on purpose: three() sets every element to 9 before reading.
        int32_t v[3];
        EXPECT_EQ(three(r.text, v), r.status) << r.text;
        EXPECT_EQ(v[0], r.a) << r.text;
        EXPECT_EQ(v[1], r.b) << r.text;
        EXPECT_EQ(v[2], r.c) << r.text;
    }
}

TEST(FreeFormat, RefusedNullsAndSlash) {
    // A data record takes every value from itself: nothing may stay as it was.
    struct Row {
        const char* text;
        FreeStatus status;
    };
    const Row rows[] = {
        {"1,2,3", FreeStatus::ok},   {"1,2,3,,", FreeStatus::ok},  // beyond the last item: ignored
        {"1 2 3 /", FreeStatus::ok}, {"3*4", FreeStatus::ok},
        {"1,,3", FreeStatus::error}, {",2,3", FreeStatus::error},
        {"1 /", FreeStatus::error},  {"2*,5", FreeStatus::error},
        {"1,\n,3", FreeStatus::error},
    };
    for (const auto& r : rows) {
        float v[3] = {9, 9, 9};
        const console::FreeTarget t[] = {v[0], v[1], v[2]};
        std::string text = r.text;
        std::size_t next = 0;
        // This source reports eof as soon as next passes the end of the text, so a newline at the
        // very end yields no extra empty line; end + 1 steps over the newline itself.
        console::LineSource src = [&](std::string_view& l, bool& cut) {
            cut = false;
            if (next >= text.size()) return console::ReadStatus::eof;
            const std::size_t nl = text.find('\n', next);
            const std::size_t end = nl == std::string::npos ? text.size() : nl;
            l = std::string_view(text).substr(next, end - next);
            next = end + 1;
            return console::ReadStatus::ok;
        };
        // With refuse, any item left unassigned by a null, an r* null or a slash is an error.
        // Extra values or nulls after the third item are ignored.
        EXPECT_EQ(console::read_free(src, t, console::FreeNulls::refuse), r.status) << r.text;
    }
}

TEST(FreeFormat, RealsAndTexts) {
    float x = 0;
    EXPECT_EQ(read_free_text_items("  -1.5e2 ", x), FreeStatus::ok);
    EXPECT_EQ(x, -150.0f);
    EXPECT_EQ(read_free_text_items("7", x), FreeStatus::ok);
    EXPECT_EQ(x, 7.0f);
    EXPECT_EQ(read_free_text_items(".5", x), FreeStatus::ok);
    EXPECT_EQ(x, 0.5f);
    for (const char* bad : {"nan", "inf", "-Infinity", "0x10", "1.0f", "1e99"})
        EXPECT_EQ(read_free_text_items(bad, x), FreeStatus::error) << bad;
    console::Text<8> t;
    int32_t n = 0;
    // A quoted text keeps its blanks and commas; its six characters are padded with blanks to the
    // eight of Text<8>.
    EXPECT_EQ(read_free_text_items("'a b, c' 4", t, n), FreeStatus::ok);
    EXPECT_EQ(t.view(), "a b, c  ");
    EXPECT_EQ(n, 4);
    EXPECT_EQ(read_free_text_items("\"it''s\"", t), FreeStatus::ok);
    EXPECT_EQ(read_free_text_items("'it''s'", t), FreeStatus::ok);
    EXPECT_EQ(t.view(), "it's    ");
    EXPECT_EQ(read_free_text_items("name.ndk", t), FreeStatus::ok);
    EXPECT_EQ(t.view(), "name.ndk");
    EXPECT_EQ(read_free_text_items("'open", t), FreeStatus::error);
    // A line of blanks holds no item, so the result is eof, not error.
    EXPECT_EQ(read_free_text_items("   ", n), FreeStatus::eof);
}

}  // namespace
