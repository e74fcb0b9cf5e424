/*
 * Tests the conversions of numbers into fixed Text buffers: integers, reals with a given count of
 * decimals, reals in a given width, and the F and E format writers. Results are left-justified and
 * filled with blanks. When a number does not fit, the leading places get 9 (or X for a refused
 * format) and a message is written, so those cases capture a Return first.
 */
#include "console/convert.hpp"

#include "console_fixture.hpp"

using namespace console;

namespace {

class Convert : public ConsoleTest {};

TEST_F(Convert, Integers) {
    Text<10> t("##########");
    int32_t n = 0;
    // n gets the count of characters written, sign included: 5 for 12345, 2 for -7.
    intg2char(t, n, 10, 12345);
    EXPECT_EQ(t.view(), "12345     ");
    EXPECT_EQ(n, 5);
    intg2char(t, n, 10, -7);
    EXPECT_EQ(t.view(), "-7        ");
    EXPECT_EQ(n, 2);
    capture("\n");
    t = "abcdefghij";
    // Four places cannot hold 12345, so they get 9999 and the rest of the text stays as it was.
    intg2char(t, n, 4, 12345);
    EXPECT_EQ(t.view(), "9999efghij");
    EXPECT_EQ(n, 4);
    EXPECT_TRUE(has_line(" ==> NEED LONGER CHARACTER STRING"));
}

TEST_F(Convert, FixedReals) {
    struct Row {
        float x;
        int32_t d, max;
        const char* want;
        int32_t count;
    };
    // 0.999 rounds into the integer part as 1.00. With a maximum of 5, 123.456 drops its decimals
    // and prints as " 123." with a leading blank.
    const Row rows[] = {
        {3.14159f, 2, 10, "3.14      ", 4},
        {-0.5f, 2, 10, "-0.50     ", 5},
        {0.999f, 2, 10, "1.00      ", 4},
        {9.996f, 2, 10, "10.00     ", 5},
        {-12.5f, 1, 10, "-12.5     ", 5},
        {123.456f, 2, 5, " 123.     ", 5},
        // Digit counts across the powers of ten (the margin of one unit of
        // the last decimal counts: -999.4 with no decimal gets 4 digits).
        {5.25f, 2, 10, "5.25      ", 4},
        {99.96f, 1, 10, "100.0     ", 5},
        {-999.4f, 0, 10, " -999.    ", 6},
        {45000.0f, 2, 10, "45000.00  ", 8},
        {1234567.0f, 2, 10, "1234567.00", 10},
    };
    for (const auto& r : rows) {
        Text<10> t;
        int32_t n = 0;
        real2charf1(t, n, r.d, r.max, r.x);
        EXPECT_EQ(t.view(), r.want) << r.x;
        EXPECT_EQ(n, r.count) << r.x;
    }
    capture("\n");
    Text<10> t;
    int32_t n = 0;
    // 123456 does not fit in five places even without decimals, so they are filled with 9.
    real2charf1(t, n, 2, 5, 123456.0f);
    EXPECT_EQ(t.view().substr(0, 5), "99999");
    EXPECT_EQ(n, 5);
}

TEST_F(Convert, WidthReals) {
    struct Row {
        float x;
        int32_t w;
        const char* want;
    };
    // Each result starts with a blank. A value too large for fixed form switches to E form: 1.2e6
    // in 8 gives 0.1E+07. -9.9996 in a width of 6 comes out as six stars.
    const Row rows[] = {
        {0.0f, 10, " 0.0000000  "},
        {0.5f, 6, " 0.500      "},
        {12345.6f, 8, " 12345.6    "},
        {1.2e6f, 8, " 0.1E+07    "},
        {1e-6f, 12, " 0.10000E-05"},
        {-9.9996f, 6, "******      "},
    };
    for (const auto& r : rows) {
        Text<12> t;
        real2charfe(t, r.w, r.x);
        EXPECT_EQ(t.view(), r.want) << r.x;
    }
    capture("\n");
    Text<12> t;
    // A width of 3 is refused, giving 999 and a message.
    real2charfe(t, 3, 5.0f);
    EXPECT_EQ(t.view().substr(0, 3), "999");
    EXPECT_TRUE(has_line(" ==> fill with 9"));
}

TEST_F(Convert, RefusedFormats) {
    // The pairs (5, 5) and (100, 2) are refused for F form, and (8, 2) for E form; each fills all
    // 8 places with X.
    for (auto [m, n, e] : {std::tuple{5, 5, false}, {100, 2, false}, {8, 2, true}}) {
        capture("\n");
        Text<8> t;
        if (e) careaempn(t, m, n, 1.0f);
        else careafmpn(t, m, n, 1.0f);
        EXPECT_EQ(t.view(), "XXXXXXXX");
        EXPECT_TRUE(has_line("  ===> fill with X"));
    }
    Text<8> t;
    // F form with 7 places and 2 decimals right-aligns 3.14 in the first 7 places, and the eighth
    // place stays blank.
    careafmpn(t, 7, 2, 3.14159f);
    EXPECT_EQ(t.view(), "   3.14 ");
}

}  // namespace
