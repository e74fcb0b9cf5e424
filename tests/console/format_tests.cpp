#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>
#include <cstdint>
#include <fstream>
#include <string>

#include "console/format.hpp"
#include "console/text.hpp"

using console::format_line;
using console::Format;

namespace {

std::string rtrim(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

// Every row of the gfortran reference table.
TEST(FormatLayer, MatchesReferenceTable) {
    std::ifstream in(std::string(KOV_CONSOLE_REF) + "/format_table.txt");
    ASSERT_TRUE(in) << "reference table missing";
    std::string line;
    int rows = 0;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        const auto p1 = line.find('|');
        const auto p2 = line.find('|', p1 + 1);
        const std::string desc = line.substr(0, p1);
        const std::string val = line.substr(p1 + 1, p2 - p1 - 1);
        const std::string want = line.substr(p2 + 1);
        std::string got;
        if (desc[0] == 'I' || desc[0] == 'Z') {
            got = format_line(desc, static_cast<int32_t>(std::stol(val)));
        } else {
            const float f = std::bit_cast<float>(static_cast<uint32_t>(std::stoul(val, nullptr, 16)));
            got = format_line(desc, f);
        }
        EXPECT_EQ(rtrim(got), want) << desc << " of " << val;
        ++rows;
    }
    EXPECT_GT(rows, 300);
}

struct Case {
    const char* layout;
    double value;
    const char* want;
};

// The notation's own examples and the rules where it differs from gfortran.
TEST(FormatLayer, NotationExamples) {
    const Case cases[] = {
        {"F3.1", -0.5, "-.5"},
        {"F5.2", -0.5, "-0.50"},
        {"F5.0", -0.3, "   0."},
        {"F6.2", -0.001, "  0.00"},       // rounds to zero: no sign
        {"F4.0", 2.5, "  2."},            // ties to even on an exact binary tie
        {"F4.0", 3.5, "  4."},
        {"G12.6", 0.0, "0.000000E+00"},   // zero takes the exponent form
        {"G12.6", 5.0, " 5.00000    "},   // fixed form followed by four blanks
        {"G12.6", 0.1, "0.100000    "},
        {"G12.6", 999999.5, "0.100000E+07"},
        {"E12.5", 0.0, " 0.00000E+00"},
        {"E7.1", -0.5, "-.5E+00"},        // the leading 0 goes when the width leaves no room
        {"E6.1", -0.5, "******"},
        {"F15.6", 1.0, "       1.000000"},
        {"F4.1", 1e30, "****"},
        {"E12.4", 1.0e-120, "  0.1000-119"},
        // Non-finite values as gfortran writes them; too narrow a field is asterisks.
        {"F2.1", std::nan(""), "**"},
        {"F3.1", std::nan(""), "NaN"},
        {"F4.1", -HUGE_VAL, "-Inf"},
        {"F3.1", -HUGE_VAL, "***"},
        {"F8.1", HUGE_VAL, "Infinity"},
        // More digits than any conversion buffer holds: asterisks, nothing read past it.
        {"F20.100", 1e300, "********************"},
        {"E20.500", 1.0, "********************"},
    };
    for (const auto& c : cases) EXPECT_EQ(format_line(c.layout, c.value), c.want) << c.layout << " " << c.value;
}

TEST(FormatLayer, TextsLogicalsBlanksAndLines) {
    EXPECT_EQ(format_line("1X,A5", "abcdefg"), " abcde");
    EXPECT_EQ(format_line("1X,A5", "ab"), "    ab");
    EXPECT_EQ(format_line("1X,A", "ab  "), " ab  ");
    EXPECT_EQ(format_line("1X,L2,L1", true, false), "  TF");
    // Blank fields after the last item are not written.
    EXPECT_EQ(format_line("1X,I3,5X,I3", 7), "   7");
    EXPECT_EQ(format_line("'x =',I3", 7), "x =  7");
    EXPECT_EQ(format_line("(1X,3I3)", 1, 2, 3), "   1  2  3");
    EXPECT_EQ(format_line("1X,2(I2,A1)", 1, ",", 2, ";"), "  1, 2;");
    EXPECT_EQ(format_line("I", 5), "           5");
    EXPECT_EQ(format_line("F", 1.5f), "       1.500000");
    EXPECT_EQ(format_line("I3.2", 5), " 05");
    std::vector<std::string> lines;
    const console::FArg args[] = {1, 2, 3};
    Format("(1X,I2)").write(lines, args);
    ASSERT_EQ(lines.size(), 3u);  // format reversion: one line per value
    EXPECT_EQ(lines[2], "  3");
}

TEST(FixedReading, FieldsByColumns) {
    int32_t i = -1;
    float r = -1;
    console::Text<6> t;
    const Format f("(I3,1X,F6.2,A6)");
    EXPECT_TRUE(console::read_fixed_line(" 12   1.50abcdef", f, i, r, t));
    EXPECT_EQ(i, 12);
    EXPECT_EQ(r, 1.5f);
    EXPECT_EQ(t.view(), "abcdef");
    // Blanks inside are ignored, an all-blank field is zero, implied decimals.
    EXPECT_TRUE(console::read_fixed_line("   ", Format("I3"), i));
    EXPECT_EQ(i, 0);
    EXPECT_TRUE(console::read_fixed_line("  150", Format("F5.2"), r));
    EXPECT_EQ(r, 1.5f);
    EXPECT_TRUE(console::read_fixed_line(" 1.5E2", Format("F6.0"), r));
    EXPECT_EQ(r, 150.0f);
    // A short line is padded with blanks.
    EXPECT_TRUE(console::read_fixed_line("12", Format("I2,A4"), i, t));
    EXPECT_EQ(t.view(), "      ");
    // A text field of width w into a longer text: w characters and blanks.
    EXPECT_TRUE(console::read_fixed_line("ab", Format("A2"), t));
    EXPECT_EQ(t.view(), "ab    ");
}

TEST(FixedReading, ColumnsThatOneLineOfALayoutSpans) {
    struct Row {
        const char* layout;
        std::size_t columns;
    };
    const Row rows[] = {
        {"(I3,1X,F6.2,A6)", 16},
        {"1X,A2,1X,I3,1X,A3,1X,I2", 14},
        {"(i3,f6.1,f7.1,32f2.1)", 80},  // a repeated field counts each time
        {"(2x,i6,i8,i2,2x,f13.3,4f10.5)", 73},
        {"(I2,2(1X,I3))", 10},            // a repeated group
        {"(I2,3X)", 2},                   // blanks after the last field are not read
        {"(I2/I5)", 2},                   // the first line only
        {"(I2,A)", std::string::npos},    // a text field without width
    };
    for (const Row& r : rows) EXPECT_EQ(Format(r.layout).line_columns(), r.columns) << r.layout;
}

TEST(FixedReading, RefusesWhatIsNotANumber) {
    float r = 0;
    int32_t i = 0;
    for (const char* bad : {"  nan", "  inf", "0x1p3", " 12x", "1.2.3", "--1", "1e", "1e400"})
        EXPECT_FALSE(console::read_real_field(bad, 0, r)) << bad;
    for (const char* bad : {"2147483648", "12a", " - ", "1.0"}) EXPECT_FALSE(console::read_int_field(bad, i)) << bad;
    EXPECT_TRUE(console::read_int_field("-2147483648", i));
    EXPECT_EQ(i, INT32_MIN);
    // Correct rounding of decimal input to float.
    EXPECT_TRUE(console::read_real_field("0.1", 0, r));
    EXPECT_EQ(r, 0.1f);
    EXPECT_TRUE(console::read_real_field("-123.456", 0, r));
    EXPECT_EQ(r, -123.456f);
    EXPECT_TRUE(console::read_real_field("16777217", 0, r));
    EXPECT_EQ(r, 16777216.0f);
    EXPECT_TRUE(console::read_real_field("1.23456789012e-20", 0, r));
    EXPECT_EQ(r, 1.23456789012e-20f);
}

// Decimal input against the C library's correctly rounded strtof: numbers of
// 1 to 16 digits with and without exponents (most take the exact double
// path), and decimals lying exactly half-way between two floats, which must
// round to the even one.
TEST(FixedReading, DecimalInputMatchesCorrectRounding) {
    uint64_t x = 88172645463325252ULL;
    auto next = [&] {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        return x;
    };
    std::vector<std::string> cases = {"33554434", "33554438", "3.3554438e7", "-67108870", "1.6777217e7"};
    for (int k = 0; k < 20000; ++k) {
        const int digits = 1 + static_cast<int>(next() % 16);
        std::string s;
        for (int d = 0; d < digits; ++d) s += static_cast<char>('0' + next() % 10);
        s.insert(next() % (s.size() + 1), 1, '.');
        if (next() % 2) s = console::joined({s, "e", std::to_string(static_cast<int>(next() % 50) - 25)});
        if (next() % 2) s.insert(0, 1, '-');
        cases.push_back(s);
    }
    for (const std::string& s : cases) {
        float r = 0;
        const float want = std::strtof(s.c_str(), nullptr);
        // Beyond the largest float a number is refused.
        ASSERT_EQ(console::read_real_field(s, 0, r), std::isfinite(want)) << s;
        if (!std::isfinite(want)) continue;
        ASSERT_EQ(std::bit_cast<uint32_t>(r), std::bit_cast<uint32_t>(want)) << s;
    }
}

}  // namespace

namespace {

// Fw.d through the integer path against the C library's correctly rounded
// conversion, over many float values and decimals (ties included).
TEST(FormatLayer, FixedFormMatchesCorrectRounding) {
    uint32_t x = 12345;
    auto next = [&] {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        return x;
    };
    std::vector<float> values = {0.5f, 1.5f, 2.5f, 0.125f, 0.375f, 1e-30f, 123456.5f, 9.995f, 0.0f, -0.0f};
    for (int k = 0; k < 20000; ++k) {
        const float f = std::bit_cast<float>(next());
        if (std::isfinite(f) && std::fabs(f) < 1e17f) values.push_back(f);
    }
    for (float f : values) {
        for (int d : {0, 1, 2, 3, 5, 9}) {
            char buf[512];
            std::snprintf(buf, sizeof buf, "%.*f", d, static_cast<double>(std::fabs(f)));
            std::string want(buf);
            bool zero = true;
            for (char c : want) zero = zero && (c == '0' || c == '.');
            if (d == 0) want += '.';
            if (std::signbit(f) && !zero) want = "-" + want;
            std::string got;
            console::put_f(got, f, 40, d);
            while (!got.empty() && got.front() == ' ') got.erase(0, 1);
            ASSERT_EQ(got, want) << std::hexfloat << f << " d=" << d;
        }
    }
}

}  // namespace

namespace {

// The one-line append writes what a formatted write's first line holds.
TEST(FormatLayer, AppendMatchesTheFirstLine) {
    struct Row {
        const char* layout;
        int nargs;
    };
    const Row rows[] = {{"1X,A3,2X,'x=',I3,2X", 2}, {"1X,A3,2X,'x=',I3,2X", 1}, {"2(1X,I2,'|'),3X", 2},
                        {"2(1X,I2,'|'),3X", 1},      {"I3/I3", 2},               {"'a',3X,'b',2X", 0}};
    const console::FArg text_first[] = {"ab", 7};
    const console::FArg numbers[] = {7, 8};
    for (const auto& r : rows) {
        const console::Format f(r.layout);
        const console::FArg* a = std::string_view(r.layout).find('A') != std::string_view::npos ? text_first : numbers;
        const std::span<const console::FArg> s(a, static_cast<std::size_t>(r.nargs));
        std::vector<std::string> lines;
        f.write(lines, s);
        std::string appended;
        f.append(appended, s);
        EXPECT_EQ(appended, lines.front()) << r.layout << " with " << r.nargs;
    }
}

}  // namespace
