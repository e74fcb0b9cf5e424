#include "console/prompts.hpp"

#include <chrono>

#include "console/boxes.hpp"
#include "console/stop.hpp"
#include "console_fixture.hpp"

using namespace console;

namespace {

const std::string kDots = " " + std::string(42, '.');

class Prompts : public ConsoleTest {};

TEST_F(Prompts, IntegerWithDefaultTranscript) {
    capture("7\n");
    int32_t v = 3, ierr = 5;
    inintegdef(v, "  your choice ", v, ierr);
    EXPECT_EQ(v, 7);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(out, kDots + "\n Enter your choice\n or return for default value\n Default =            3\n"
                       " New value =             7\n" + kDots + "\n");
}

TEST_F(Prompts, IntegerAnswerRules) {
    struct Row {
        const char* answer;
        int32_t want;
    };
    const Row rows[] = {
        {" 7\n", 3},      // a leading blank takes the default
        {"\n", 3},        // so does an empty line
        {"7 8\n", 7},     // the first value counts
        {"7,\n", 7},
        {",\n", 3},       // a null value keeps the value on entry
        {"/\n", 3},
        {"12345678901234567890123\n", -1},  // only 20 characters are read: overflow, asked again
        {"x\n\n9\n", 9},  // unreadable: box, pause (keyboard), asked again
    };
    for (const auto& r : rows) {
        capture(r.answer);
        int32_t v = 3, ierr = 0;
        if (r.want == -1) {
            keyboard(std::string(r.answer) + "\n4\n");
            inintegdef(v, "n", v, ierr);
            EXPECT_EQ(v, 4) << r.answer;
            continue;
        }
        inintegdef(v, "n", v, ierr);
        EXPECT_EQ(v, r.want) << r.answer;
    }
}

TEST_F(Prompts, IntegerIntervalAndOutOfRangeDefault) {
    capture("\n\n10\n");
    int32_t v = 20, ierr = 0;
    // The default (the same variable) lies outside: box, pause, asked again.
    inintegvindef(v, "count", v, -5, 10, ierr);
    EXPECT_EQ(v, 10);  // the maximum itself is accepted
    EXPECT_TRUE(has_line(" inside  [-5,10]"));
    EXPECT_TRUE(has_line(" outside [-5,10]"));
    EXPECT_TRUE(has_line(" count =           20"));
    EXPECT_TRUE(has_line(" ***" + std::string(10, ' ') + "subroutine   inintegvind" + std::string(10, ' ') + "***"));
}

TEST_F(Prompts, FreeIntegerSkipsEmptyLines) {
    capture("\n\n\n12 5\n");
    int32_t v = -1, ierr = 0;
    ininteg1(v, "your choice", ierr);
    EXPECT_EQ(v, 12);
    int enters = 0;
    for (const auto& l : lines()) enters += l == " Enter your choice";
    EXPECT_EQ(enters, 1);
    capture(",\n");
    v = 77;
    ininteg1(v, "your choice", ierr);
    EXPECT_EQ(v, 0);  // a null answer leaves a defined value
    capture("0\n11\n3\n");
    inintegvin1(v, "k", 1, 3, ierr);
    EXPECT_EQ(v, 3);
}

TEST_F(Prompts, RealIntervalLayouts) {
    capture("50\n");
    float v = 20.0f;
    int32_t ierr = 0;
    inrealvindef(v, "red", v, 0.0f, 100.0f, ierr);
    EXPECT_EQ(v, 50.0f);
    EXPECT_TRUE(has_line(" inside  [   0.00, 100.00]"));
    EXPECT_TRUE(has_line(" Default =   20.00"));
    EXPECT_TRUE(has_line(" New value =   50.0000    "));
    capture("\n");
    v = 0.05f;
    inrealvindef(v, "thickness", v, 0.01f, 1000.0f, ierr);
    EXPECT_TRUE(has_line(" inside  [      0.0,1000.00]"));
    EXPECT_TRUE(has_line(" Default = " + std::string(13, ' ') + "0.5E-01"));
    capture("2000\n-1\n0.5\n");
    v = 1.0f;
    inrealvindef(v, "x", v, 0.0f, 1.0f, ierr);
    EXPECT_EQ(v, 0.5f);
    EXPECT_TRUE(has_line(" x =  2000.00    "));
    EXPECT_TRUE(has_line(" outside [ 0.000, 1.000]"));
    capture("2.5\n");
    inrealdef(v, "y", v, ierr);
    EXPECT_EQ(v, 2.5f);
}

TEST_F(Prompts, TextPrompts) {
    capture("\n");
    Text<12> name("old.ndk");
    int32_t ierr = 0;
    inchardef(name, "file name", name, ierr);
    EXPECT_EQ(name.view(), "old.ndk     ");
    EXPECT_TRUE(has_line(" ichar =  32 => use default value"));
    EXPECT_TRUE(has_line(" New value = old.ndk     "));
    // A name longer than the 80-character buffer is refused, not cut.
    capture(std::string(81, 'a') + "\n\nnew.ndk\n");
    inchardef(name, "file name", name, ierr);
    EXPECT_EQ(name.view(), "new.ndk     ");
    EXPECT_TRUE(has_line(" could not read file name"));
    EXPECT_TRUE(has_line(" Reason = the answer is longer than 80 characters"));
    // 80 characters and trailing blanks fit.
    capture(std::string(80, 'b') + "   \n");
    Text<100> wide("old.ndk");
    inchardef(wide, "file name", wide, ierr);
    EXPECT_EQ(wide.view(), std::string(80, 'b') + std::string(20, ' '));
    EXPECT_FALSE(has_line(" Reason = the answer is longer than 80 characters"));
    capture("  lead\n");
    inchar1(name, "text", ierr);
    EXPECT_EQ(name.view(), "  lead      ");
    capture("\n");
    inchar1(name, "text", ierr);
    EXPECT_EQ(name.view(), "            ");
    // A text longer than the value is refused, not cut into another text:
    // the box (its pause takes the empty line) and the question again.
    capture("abcdefghijklmnop\n\nnext\n");
    inchar1(name, "text", ierr);
    EXPECT_EQ(name.view(), "next        ");
    EXPECT_TRUE(has_line(" could not read text"));
}

// Answer lines longer than what is kept of them: blanks first are not
// counted, so a free-format value after them is read whole; a value, or a
// text whose end must be known, that runs past the kept part is an
// unreadable answer: the box, and the question again. Prompts that read the
// first characters of a line only do not need the rest.
TEST_F(Prompts, AnswerLinesLongerThanTheKeptPart) {
    const std::size_t kept = free_line_chars;
    struct Row {
        const char* what;
        std::string answers;
        int32_t want;
        bool box;
    };
    const Row rows[] = {
        {"65,534 blanks and 1000", std::string(65534, ' ') + "1000\n", 1000, false},
        {"70,000 blanks and 1000", std::string(70000, ' ') + "1000\n5\n", 1000, false},
        {"zeros up to the cut, then 1", std::string(kept, '0') + "1\n\n5\n", 5, true},
    };
    int32_t ierr = 0;
    for (const Row& r : rows) {
        capture(r.answers);
        int32_t v = -1;
        ininteg1(v, "your choice", ierr);
        EXPECT_EQ(v, r.want) << r.what;
        EXPECT_EQ(has_line(" could not read your choice"), r.box) << r.what;
    }
    // A name and blanks in the kept part, more past it: not known to fit.
    const std::string long_name = "new.ndk" + std::string(kept, ' ') + "x\n\nnext.ndk\n";
    Text<12> name("old.ndk");
    capture(long_name);
    inchardef(name, "file name", name, ierr);
    EXPECT_EQ(name.view(), "next.ndk    ");
    EXPECT_TRUE(has_line(" could not read file name"));
    EXPECT_TRUE(has_line(" Reason = the answer is longer than 80 characters"));
    capture(long_name);
    inchar1(name, "text", ierr);
    EXPECT_EQ(name.view(), "next.ndk    ");
    EXPECT_TRUE(has_line(" could not read text"));
    capture("7 " + std::string(kept + 10, 'x') + "\n");
    int32_t v = 3;
    inintegdef(v, "n", v, ierr);
    EXPECT_EQ(v, 7);
}

TEST_F(Prompts, YesNoAnswers) {
    struct Row {
        const char* answers;
        bool def;
        bool want;
        bool help;
        bool error;
    };
    const Row rows[] = {
        {"yes\n", false, true, false, false},
        {"No\n", true, false, false, false},
        {"1\n", false, true, false, false},
        {"\n", true, true, false, false},
        {" n\n", false, false, false, false},   // a blank first takes the default
        {"H\ny\n", false, true, true, false},
        {"x\n\n0\n", true, false, true, true},
    };
    for (const auto& r : rows) {
        capture(r.answers);
        bool v = !r.want;
        int32_t ierr = 0;
        inlogicdef(v, "continue", r.def, ierr);
        EXPECT_EQ(v, r.want) << r.answers;
        EXPECT_EQ(has_line(" answer Yes    y or Y or 1    "), r.help) << r.answers;
        EXPECT_EQ(has_line(" incorrect answer: x"), r.error) << r.answers;
    }
}

TEST_F(Prompts, YesNoOutputLevels) {
    capture("y\n");
    bool v = false;
    int32_t ierr = 0;
    inlogicdef(v, "go on", v, ierr);
    EXPECT_EQ(out, kDots + "\n go on ?\n Enter (0/1)(n/y)(N/Y)\n or return for default value or h for help\n"
                           " Default = No \n New value =  Yes\n" + kDots + "\n");
    capture("n\n");
    io.lwito(2) = false;
    inlogicdef(v, "go on", v, ierr);
    EXPECT_EQ(out, " go on ?\n New value =  No \n");
}

TEST(TextMeasures, TextlenAndIntegerLength) {
    int32_t f = 0, l = 0;
    textlen(f, l, "  abc  ");
    EXPECT_EQ(f, 3);
    EXPECT_EQ(l, 5);
    textlen(f, l, "       ");
    EXPECT_EQ(f, 7);
    EXPECT_EQ(l, 7);
    textlen(f, l, "");
    EXPECT_EQ(f, 1);
    EXPECT_EQ(l, 0);
    textlen(f, l, "\tx ");
    EXPECT_EQ(f, 1);
    const std::pair<int32_t, int32_t> cases[] = {{0, 1}, {-5, 2}, {999999, 6}, {1000000, 7}, {-999999, 7},
                                                 {2147483647, 10}, {-2147483647 - 1, 11}};
    for (auto [v, n] : cases) EXPECT_EQ(integlen(v), n) << v;
}

// The end of the keyboard never makes a prompt loop: the run ends.
TEST_F(Prompts, EndOfKeyboardEndsTheRun) {
    const auto t0 = std::chrono::steady_clock::now();
    using Ask = void (*)();
    const Ask asks[] = {
        [] { int32_t v = 1, e; inintegdef(v, "a", v, e); },
        [] { int32_t v = 1, e; inintegvindef(v, "a", v, 0, 5, e); },
        [] { int32_t v, e; ininteg1(v, "a", e); },
        [] { int32_t v, e; inintegvin1(v, "a", 0, 5, e); },
        [] { float v = 1, e0 = 0; int32_t e; inrealdef(v, "a", e0, e); },
        [] { float v = 1; int32_t e; inrealvindef(v, "a", v, 0.0f, 2.0f, e); },
        [] { Text<5> t; int32_t e; inchar1(t, "a", e); },
        [] { Text<5> t; int32_t e; inchardef(t, "a", t, e); },
        [] { bool b = false; int32_t e; inlogicdef(b, "a", b, e); },
    };
    for (Ask ask : asks) {
        capture("");
        EXPECT_THROW(ask(), EndOfInput);
        EXPECT_TRUE(has_line(" ===> END OF STANDARD INPUT: ENDING THE RUN"));
    }
    // After an unreadable answer the box's pause meets the end: still no loop.
    capture("x\n");
    Ask again = [] { int32_t v = 1, e; inintegdef(v, "a", v, e); };
    EXPECT_THROW(again(), EndOfInput);
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(1));
}

}  // namespace
