/*
 * Checks the console's framed output against exact text: menu heads and tails, error and warning
 * boxes, the stop questions after an error, trace heads, the drawn pictures and the input/output
 * listing. Each test runs on the ConsoleTest fixture. The fixture sends unit 6 into the string out
 * and feeds the answers given to capture on unit 5. Each capture starts a fresh console, so it
 * must come before the calls that pause or ask. Lines are compared whole, so one blank more or
 * less in a layout fails a test.
 */
#include "console/boxes.hpp"

#include "console/pictures.hpp"
#include "console/stop.hpp"
#include "console_fixture.hpp"

using namespace console;

namespace {

// Shares ConsoleTest's transcript string out and its capture, lines and has_line helpers.
class Boxes : public ConsoleTest {};

TEST_F(Boxes, MenuHeads) {
    submenuhead("initsio2   ", " 4.0", "2012-04-25");
    mainmenuhead("kovgcmt    ", "10.1", "2022-07-29");
    submenuhead("opef2               ", "", "2022-08-01");
    menutail();
    const auto l = lines();
    ASSERT_EQ(l.size(), 10u);
    EXPECT_EQ(l[0], " " + std::string(50, '@'));
    // Worked width: " @ subroutine initsio2" is 22 columns, 14 blanks make 36, and "v4.0
    // 2012-04-25" adds 15, giving 51.
    EXPECT_EQ(l[1], " @ subroutine initsio2" + std::string(14, ' ') + "v4.0 2012-04-25");
    EXPECT_EQ(l[2], " @" + std::string(49, '='));
    EXPECT_EQ(l[4], " @ main program kovgcmt" + std::string(12, ' ') + "v10.1 2022-07-29");
    EXPECT_EQ(l[7], " @ subroutine opef2" + std::string(20, ' ') + "v 2022-08-01");
    // Every title line is 51 columns whatever the lengths of name and version, because the blanks
    // take up the difference.
    for (int k : {1, 4, 7}) EXPECT_EQ(l[static_cast<std::size_t>(k)].size(), 51u);
}

TEST_F(Boxes, ErrorAndWarningBoxes) {
    // Two Returns, one for the pause after the error box and one for the pause after the warning
    // box; initsio2 in capture leaves pauses on.
    capture("\n\n");
    errorhead("cinvin     ", " 3.1", "11-03-2000");
    errortail00();
    const auto l = lines();
    ASSERT_EQ(l.size(), 11u);
    // The title line is 4 + 10 + 24 + 10 + 3 = 51 columns.
    EXPECT_EQ(l[3], " ***" + std::string(10, ' ') + "subroutine   cinvin     " + std::string(10, ' ') + "***");
    EXPECT_EQ(l[5], " ***                   ERROR                    ***");
    EXPECT_EQ(l[9], " ===> HIT RETURN TO CONTINUE");
    for (std::size_t k = 0; k < 9; ++k) EXPECT_EQ(l[k].size(), 51u) << k;
    out.clear();
    // The 20-character name is cut to its first 13 characters, so the title stays 51 wide. The
    // empty version and date make a box of six lines.
    warninghead("a_twenty_char_name__", "", "");
    io.cmdfile_open = true;  // the pause text while a command file runs
    warningtail00();
    io.cmdfile_open = false;
    const auto w = lines();
    ASSERT_EQ(w.size(), 6u);
    EXPECT_EQ(w[1], " ///          subroutine a_twenty_char          ///");
    EXPECT_EQ(w[2], " ///                  WARNING                   ///");
    EXPECT_EQ(w[4], " ===> HIT RETURN TO RESUME COMMANDS");
    EXPECT_EQ(w[5], " " + std::string(50, '/'));
    out.clear();
    // With pauses off, the error tail writes only its closing rule of 50 stars, with no prompt and
    // no answer read.
    io.pause_on = false;
    errortail00();
    EXPECT_EQ(out, " " + std::string(50, '*') + "\n");
}

TEST_F(Boxes, StopQuestions) {
    // iflag 1, answered no: the face, twilight lines, pause, 43 stars.
    capture("n\n\n");
    errortail01(1);
    EXPECT_TRUE(has_line(" ENTERING THE TWILIGHT ZONE OF COMPUTING !"));
    EXPECT_FALSE(has_line(" RESUMING EXECUTION"));
    EXPECT_EQ(lines().back(), " " + std::string(43, '*'));
    // The face is recognised by the "&&&" it contains.
    EXPECT_NE(out.find("&&&"), std::string::npos);
    // iflag 0: no face, default no (resume).
    capture("\n\n");
    errortail01(0);
    EXPECT_TRUE(has_line(" RESUMING EXECUTION"));
    EXPECT_EQ(out.find("&&&"), std::string::npos);
    // A yes ends the run at once with the sad face.
    capture("y\n");
    EXPECT_THROW(errortail01(2), RunStop);
    EXPECT_TRUE(has_line(" EXECUTION STOPPED AFTER ERROR"));
    // The end of the keyboard takes the default: stop for an unrecoverable error.
    capture("");
    EXPECT_THROW(errortail01(1), RunStop);
    capture("");
    EXPECT_NO_THROW(errortail01(0));
}

// At level 0, a yes resumes and a no throws RunStop. At level 1, a no lets the run go on with a
// warning about what follows. Level 3 writes nothing, and level 2 stops with nothing typed.
TEST_F(Boxes, ErrorStopLevels) {
    capture("");
    errorstop(3);
    EXPECT_EQ(out, "");
    capture("y\n");
    errorstop(0);
    EXPECT_TRUE(has_line(" RESUMING EXECUTION"));
    capture("n\n");
    EXPECT_THROW(errorstop(0), RunStop);
    EXPECT_TRUE(has_line(" AFTER RECOVERABLE ERROR"));
    capture("n\n");
    errorstop(1);
    EXPECT_TRUE(has_line(" THE VALIDITY OF WHAT FOLLOWS IS QUESTIONABLE"));
    capture("");
    EXPECT_THROW(errorstop(2), RunStop);
    EXPECT_TRUE(has_line(" EXECUTION STOPPED BY PROGRAM"));
    EXPECT_EQ(lines().back(), " " + std::string(50, '*'));
}

// subhead and subtail write only once io.lwito(3) is set; before that the transcript stays empty.
TEST_F(Boxes, TracesOnlyAtMaximumLevel) {
    subhead("x", "1", "d");
    subtail("x", "1", "d");
    EXPECT_EQ(out, "");
    io.lwito(3) = true;
    subhead("x", "1.00", "25-03-94");
    EXPECT_TRUE(has_line(" @ subroutine  x"));
    EXPECT_TRUE(has_line(" @ version 1.00 on 25-03-94"));
}

// Each row gives a picture's count of drawn lines, the blanks in front of each line and the width
// after them. Every picture is framed by a line of three blanks above and below, hence lines + 2.
TEST_F(Boxes, PicturesHaveTheirSizes) {
    struct P {
        void (*f)();
        int lines, blanks, width;
    };
    const P pics[] = {{happyface, 18, 8, 36}, {sator, 5, 21, 9},       {carmag33, 7, 19, 13},
                      {endfun1, 8, 4, 44},    {tetrakis, 4, 19, 13},   {tetratemple1, 12, 15, 21},
                      {tetratemple2, 16, 13, 25}, {offsetnf, 10, 1, 50}, {offsetrf, 10, 1, 50},
                      {sorryface, 18, 8, 36}};
    for (const auto& p : pics) {
        out.clear();
        p.f();
        const auto l = lines();
        ASSERT_EQ(l.size(), static_cast<std::size_t>(p.lines + 2));
        EXPECT_EQ(l.front(), "   ");
        EXPECT_EQ(l.back(), "   ");
        for (std::size_t k = 1; k + 1 < l.size(); ++k) {
            // Columns, counting the two-byte section sign as one.
            std::size_t cols = 0;
            // UTF-8 continuation bytes have 10 as their top two bits, so counting only the other
            // bytes counts characters. For example, each of sator's rows comes to 21 + 9 = 30.
            for (unsigned char c : l[k]) cols += (c & 0xC0) != 0x80;
            EXPECT_EQ(cols, static_cast<std::size_t>(p.blanks + p.width)) << k;
            EXPECT_EQ(l[k].substr(0, static_cast<std::size_t>(p.blanks)), std::string(static_cast<std::size_t>(p.blanks), ' '));
        }
    }
    out.clear();
    sator();
    EXPECT_TRUE(has_line(std::string(21, ' ') + "T E N E T"));
    out.clear();
    // The closing pictures for '9' and '4' must come out identical.
    closing_picture('9');
    const std::string nine = out;
    out.clear();
    closing_picture('4');
    EXPECT_EQ(out, nine);
    out.clear();
    endfun1();
    EXPECT_NE(out.find("THAT'S ALL FOLKS !"), std::string::npos);
}

// initsio2(0) writes its listing of settings, sets standard input to unit 5 and error output to
// unit 6, and turns io.lwito(2) on.
TEST_F(Boxes, InitsioListing) {
    initsio2(0);
    EXPECT_TRUE(has_line(" INITIALIZING INPUT/OUTPUT"));
    EXPECT_TRUE(has_line(" standard  input unit        =  5"));
    EXPECT_TRUE(has_line(" maximum output enabled      :  F"));
    EXPECT_TRUE(has_line(" pause after warning or error:  T"));
    EXPECT_EQ(io.stdin_unit, 5);
    EXPECT_EQ(io.errout_unit, 6);
    EXPECT_TRUE(io.lwito(2));
}

}  // namespace
