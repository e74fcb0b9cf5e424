/*
 * Tests readreal6, the whole dialogue that brings chosen file columns into a caller's real arrays,
 * through MapPointsCall and scripted keyboard answers, plus getfreal once on its own. Mode 0 asks
 * for the file name and then stops at the header display, the correspondence and the read menu,
 * where an empty answer goes on; mode 1 takes fname and asks nothing unless a read fails and the
 * retry menu comes up. The tests check the values stored column by column, the record count n,
 * ierr, transcript lines and that unit 12 ends closed.
 */
#include <cmath>
#include <fstream>
#include <sstream>
#include <vector>

#include "columns_fixture.hpp"

namespace {

using columns::rrset;

// File column 3 feeds variable 2, so the buffer's second column receives the third file column and
// takes its name h.
TEST_F(ColumnsTest, StationsExampleFillsTheArrayByTheCorrespondence) {
    MapPointsCall c;
    c.jfcol[1] = 3;  // longitude and height
    // The file name, then three empty answers passing the header display, the correspondence and
    // the read menu.
    ASSERT_TRUE(with_answers(columns_data("stations.txt") + "\n\n\n\n", [&] { c.run(0); }));
    EXPECT_EQ(c.ierr, 0);
    EXPECT_EQ(rrset.nfcol, 3);
    EXPECT_EQ(tr(c.title), "Stations");
    EXPECT_EQ(tr(c.fname), "stations.txt");
    EXPECT_EQ(tr(rrset.namfcol(1)), "lon");
    EXPECT_EQ(tr(rrset.namfcol(2)), "lat");
    EXPECT_EQ(tr(rrset.namfcol(3)), "h");
    EXPECT_EQ(tr(c.rvarcolnam[0]), "lon");
    EXPECT_EQ(tr(c.rvarcolnam[1]), "h");
    EXPECT_EQ(c.buf.xp[0], 10.5f);
    EXPECT_EQ(c.buf.yp[0], 120.0f);
    EXPECT_EQ(c.buf.xp[1], 11.0f);
    EXPECT_EQ(c.buf.yp[1], 80.0f);
    EXPECT_EQ(c.buf.xp[2], 0.0f);  // rows beyond the data keep what they held
    EXPECT_EQ(c.n, 2);
    EXPECT_EQ(c.ncolu, 2);
    // The reader closes unit 12 itself once the data are stored.
    EXPECT_FALSE(console::unit_is_open(12));
    // The head display tags each line with what the settings make of it.
    EXPECT_TRUE(has_line(" ==>Line nb:   1 = Header: Title ==========="));
    EXPECT_TRUE(has_line(" 'Stations'"));
    EXPECT_TRUE(has_line(" ==>Line nb:   2 = Header: Column names ===="));
    EXPECT_TRUE(has_line(" ==>Line nb:   3 = Data ===================="));
    EXPECT_TRUE(has_line(" ==>Line nb:   4 = Data ===================="));
    // The correspondence row of variable 2 and the summary.
    EXPECT_TRUE(has_line(" | 2|Y-lat     | 2|h         | 3|h         | 2"));
    EXPECT_TRUE(has_line(" Actually read   :     2 lines"));
    EXPECT_TRUE(has_line(" Actually used   :   2 columns"));
    EXPECT_TRUE(has_line(" input file stations.txt closed"));
}

TEST_F(ColumnsTest, MapPointsCallReadsTheLargeEventsFile) {
    // Expected values from the file itself, read here line by line.
    std::ifstream in(columns_data("large_events_2005_2015.txt"));
    std::string line;
    std::vector<std::pair<float, float>> expected;
    // Two getline calls pass the title and column-name lines, so each later line gives one
    // expected pair.
    std::getline(in, line);
    std::getline(in, line);
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        float lon = 0, lat = 0;
        fields >> lon >> lat;
        expected.emplace_back(lon, lat);
    }
    ASSERT_EQ(expected.size(), 144u);

    MapPointsCall c;
    ASSERT_TRUE(with_answers(columns_data("large_events_2005_2015.txt") + "\n\n\n\n", [&] { c.run(0); }));
    EXPECT_EQ(c.ierr, 0);
    ASSERT_EQ(c.n, 144);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(c.buf.xp[i], expected[i].first) << i;
        EXPECT_EQ(c.buf.yp[i], expected[i].second) << i;
    }
    // The 20-character title field keeps only the start of the file's title.
    EXPECT_EQ(tr(c.title), "Centroids of the eve");
    EXPECT_EQ(tr(c.rvarcolnam[0]), "longitude");
    EXPECT_EQ(tr(c.rvarcolnam[1]), "latitude");
    EXPECT_EQ(c.ncolu, 2);
    EXPECT_FALSE(console::unit_is_open(12));
    EXPECT_TRUE(has_line(" Actually read   :   144 lines"));
}

// A title longer than a line keeps gives its leftmost characters, as any
// longer title does, and the data after it are read.
TEST_F(ColumnsTest, ATitleLongerThanALineKeepsItsLeftmostCharacters) {
    std::ifstream in(columns_data("large_events_2005_2015.txt"));
    std::string title, rest;
    std::getline(in, title);
    // A NUL delimiter makes getline take everything after the first line in one piece, up to the
    // end of the file unless a NUL byte comes first.
    std::getline(in, rest, '\0');
    // Nine letters, 70000 dots and two quotes, of which the 20-character title field keeps
    // Centroids and 11 dots.
    const std::string long_title = "'Centroids" + std::string(70000, '.') + "'";
    MapPointsCall c;
    c.fname = write_file("points.txt", long_title + "\n" + rest);
    // Mode 1 with no answers: reaching the retry menu would end the keyboard and fail this
    // assertion.
    ASSERT_TRUE(with_answers("", [&] { c.run(1); }));
    EXPECT_EQ(c.ierr, 0);
    EXPECT_EQ(c.n, 144);
    EXPECT_EQ(tr(c.title), "Centroids" + std::string(11, '.'));
    EXPECT_EQ(tr(c.rvarcolnam[1]), "latitude");
}

TEST_F(ColumnsTest, SeparatorsLineEndsAndContinuedRecordsReadAlike) {
    // Three file columns; the map points take columns 1 and 3.
    const char* bodies[] = {
        "1 2 3\n4 5 6\n",
        "1\t2\t3\n4\t5\t6",               // tabs, no final line feed
        "1,2,3\n4,5,6,\n",                // commas, a trailing comma
        "1 2 3\r\n4 5 6\r\n",             // CRLF
        "1 2\n3\n\n4 5 6 7 8\n\n",        // a continued record, extra values, blank lines
        "1, 2,\n 3\n4 ,5 ,6\n   \n",      // comma and blank separators mixed
        "1.0e0 2 3.\n+4 5 .6e1\n",        // number forms
    };
    // A spreadsheet's UTF-8 export may begin with a byte-order mark.
    for (const std::string bom : {"", "\xEF\xBB\xBF"})
    for (const char* body : bodies) {
        // Each variant starts with CRLF header lines and names split by a comma, so only the body
        // and the leading mark differ.
        const std::string f = write_file("points.txt", bom + "'Title'\r\n'a','b','c'\r\n" + std::string(body));
        MapPointsCall c;
        c.jfcol[1] = 3;
        c.fname = f;
        ASSERT_TRUE(with_answers("", [&] { c.run(1); })) << body;
        EXPECT_EQ(c.ierr, 0) << body;
        EXPECT_EQ(c.n, 2) << body;
        EXPECT_EQ(c.buf.xp[0], 1.0f) << body;
        EXPECT_EQ(c.buf.yp[0], 3.0f) << body;
        EXPECT_EQ(c.buf.xp[1], 4.0f) << body;
        EXPECT_EQ(c.buf.yp[1], 6.0f) << body;
        EXPECT_EQ(tr(c.title), "Title") << body;
        EXPECT_EQ(tr(c.rvarcolnam[1]), "c") << body;
    }
    // The silent mode's one summary line.
    EXPECT_TRUE(has_line(" Stored   2 variables and     2 lines"));
}

TEST_F(ColumnsTest, PartialLastRecordIsDropped) {
    // The last record holds two of the three file columns the call needs, so it is not counted and
    // row 2 keeps its zero.
    const std::string f = write_file("points.txt", "'T'\n'a' 'b' 'c'\n1 2 3\n4 5\n");
    MapPointsCall c;
    c.jfcol[1] = 3;
    c.fname = f;
    ASSERT_TRUE(with_answers("", [&] { c.run(1); }));
    EXPECT_EQ(c.ierr, 0);
    EXPECT_EQ(c.n, 1);
    EXPECT_EQ(c.buf.xp[1], 0.0f);
}

TEST_F(ColumnsTest, UnreadableRecordGivesTheNumberedDataErrorAndTheRetryMenu) {
    struct Case {
        const char* bad;   // the third data record
        const char* what;  // why it cannot be read
    };
    const Case cases[] = {
        {"7 eight 9", "a word"},
        {"7 'x' 9", "a quoted text"},
        {"7,,9", "a null value"},
        {"7 / 9", "a slash before the last value"},
        {"7 nan", "not a number"},
        {"7 12x", "trailing garbage"},
        {"2*", "repeated null values"},
    };
    for (const Case& cs : cases) {
        // Each bad line is the third record, between two good ones, so the checks can tell where
        // storing stopped.
        const std::string f = write_file("points.txt", "'T'\n'a' 'b'\n1 2\n3 4\n" + std::string(cs.bad) + "\n5 6\n");
        MapPointsCall c;
        c.fname = f;
        out.clear();
        // 99 leaves the retry menu, which each case must reach for the answers to be used up.
        ASSERT_TRUE(with_answers("99\n", [&] { c.run(1); })) << cs.what;
        EXPECT_EQ(c.ierr, 1) << cs.what;
        EXPECT_EQ(c.n, -1) << cs.what;  // not set
        EXPECT_TRUE(has_line(" WHILE READING   3 th DATA LINE")) << cs.what;
        EXPECT_TRUE(has_line(" WHILE READING DATA")) << cs.what;
        EXPECT_TRUE(has_line(" Try again on same file ......1")) << cs.what;
        EXPECT_TRUE(has_line(" input file points.txt closed")) << cs.what;
        // The records before the bad one are stored; the one after it is not.
        EXPECT_EQ(c.buf.xp[1], 3.0f) << cs.what;
        EXPECT_EQ(c.buf.xp[2], 0.0f) << cs.what;
        EXPECT_FALSE(console::unit_is_open(12)) << cs.what;
    }
}

TEST_F(ColumnsTest, RetryOnSameFileLetsTheHeaderCountBeRaised) {
    // A line of units under the column names: a word among the data.
    const std::string f = write_file("units.txt", "'Volcanoes'\n'lon' 'lat'\n'deg' 'deg'\n-19.6 63.6\n-17.3 64.6\n");
    MapPointsCall c;
    // The units line is read as the first data record and fails; the retry on the same file lets
    // the header menu raise the skip count to 3.
    const std::string answers = f + "\n" +  // file
                                "\n\n\n" +   // header, correspondence, read
                                "1\n" +      // try again on the same file
                                "110\n3\n\n" + // three header lines
                                "\n\n";      // correspondence, read
    ASSERT_TRUE(with_answers(answers, [&] { c.run(0); }));
    EXPECT_TRUE(has_line(" WHILE READING   1 th DATA LINE"));
    EXPECT_TRUE(has_line(" input file units.txt rewound"));
    EXPECT_TRUE(has_line(" ==>Line nb:   3 = Header to skip =========="));
    EXPECT_EQ(c.ierr, 0);
    // The raised count comes back in the caller's iskip as well as in rrset.
    EXPECT_EQ(c.iskip, 3);
    EXPECT_EQ(rrset.iskip, 3);
    EXPECT_EQ(c.n, 2);
    EXPECT_EQ(c.buf.xp[0], -19.6f);
    EXPECT_EQ(c.buf.yp[1], 64.6f);
    EXPECT_FALSE(console::unit_is_open(12));
}

TEST_F(ColumnsTest, RetryWithNewFileAsksForAnotherAndAnEmptyAnswerTakesIt) {
    const std::string bad = write_file("bad.txt", "'T'\n'a' 'b'\n1 x\n");
    MapPointsCall c;
    // After the failure and the retry menu's empty answer, a second file name and three empty
    // answers for its stages.
    const std::string answers = bad + "\n\n\n\n" +
                                "\n" +  // the retry menu's default: a new file
                                columns_data("stations.txt") + "\n\n\n\n";
    ASSERT_TRUE(with_answers(answers, [&] { c.run(0); }));
    EXPECT_TRUE(has_line(" input file bad.txt closed"));
    EXPECT_EQ(c.ierr, 0);
    // fname holds the bare name although the keyboard gave a path.
    EXPECT_EQ(tr(c.fname), "stations.txt");
    EXPECT_EQ(c.n, 2);
    EXPECT_EQ(c.buf.yp[1], 45.5f);
}

TEST_F(ColumnsTest, ReadMenuExitAndOtherAnswers) {
    MapPointsCall c;
    // 5 is no read-menu command: the retry lines without a stage line; then
    // 1 comes back to the read menu, whose 99 leaves without reading.
    const std::string answers = columns_data("stations.txt") + "\n\n\n5\n1\n\n\n99\n";
    // After 1, two empty answers pass the header display and the correspondence again before the
    // read menu's 99.
    ASSERT_TRUE(with_answers(answers, [&] { c.run(0); }));
    // Leaving without reading is an error for the caller: ierr is 1 and n is left untouched.
    EXPECT_EQ(c.ierr, 1);
    EXPECT_EQ(c.n, -1);
    EXPECT_EQ(count(" WHILE READING"), 0);
    EXPECT_EQ(count(" Try again on same file ......1"), 1);
    EXPECT_TRUE(has_line(" EXITING WITHOUT READING DATA FILE"));
    EXPECT_TRUE(has_line(" input file stations.txt closed"));
    EXPECT_FALSE(console::unit_is_open(12));
}

TEST_F(ColumnsTest, RecordLimitStoresTheFirstRecordsWithAWarning) {
    for (int records : {3, 5}) {
        std::string body = "'T'\n'a' 'b'\n";
        for (int i = 1; i <= records; ++i) body += std::to_string(i) + " " + std::to_string(10 * i) + "\n";
        const std::string f = write_file("many.txt", body);
        // Three rows in each array, the size given both in RealColumns and to the call.
        float x[3] = {}, y[3] = {};
        float* cols[2] = {x, y};
        int32_t ierr = -1, ndisp = 4, iskip = 2, ititle = 1, iheader = 2, nvar = 2, n = 0, ncolu = 0;
        int32_t jc[2] = {1, 2}, jf[2] = {1, 2};
        console::Text<10> names[2] = {"x", "y"}, colnames[2];
        console::Text<20> title;
        console::Text<40> fname(f);
        out.clear();
        ASSERT_TRUE(with_answers("", [&] {
            columns::readreal6(ierr, title, fname, "points", 12, ndisp, iskip, ititle, iheader, jc, jf, names, nvar,
                               2, columns::RealColumns(cols, 3, 2), colnames, n, ncolu, 3, 2, 1, 1);
        }));
        EXPECT_EQ(ierr, 0) << records;
        // With exactly three records as with five, the call stores three, sets n to 3 and warns
        // that the size was reached.
        EXPECT_EQ(n, 3) << records;
        EXPECT_EQ(x[2], 3.0f) << records;
        EXPECT_EQ(y[2], 30.0f) << records;
        EXPECT_TRUE(has_line(" The array size has been reached")) << records;
        EXPECT_FALSE(console::unit_is_open(12)) << records;
    }
}

TEST_F(ColumnsTest, DamagedFilesGiveTheirDialogueAndNeverHang) {
    // Bytes that are no text, NUL and line feeds among them.
    static const char binary[] = "\x7f\x45\x4c\x46\x02\x01\x00\x00\xff\xfe'\x00\n\x01\x02\n\x80\x81 3\n\x00\x00\n\xff";
    struct Case {
        const char* name;
        std::string content;
        const char* answers;  // after the file name: the stages up to the retry menu, then its exit
        const char* message;  // a line the dialogue shows
        int32_t ierr;
        int32_t n;
    };
    // The answers count the stages passed before each failure; sizeof binary - 1 keeps the bytes
    // after the embedded NULs, which building from a C string would drop.
    const Case cases[] = {
        {"empty", "", "\n99\n", " WHILE READING HEADER LINES", 1, -1},
        {"shorter than shown", "'T'\n'a' 'b'\n", "\n99\n", " REACHED END OF FILE", 1, -1},
        {"unquoted title", "Stations of Iceland\n'a' 'b'\n1 2\n3 4\n", "\n\n\n", " Read title from header: Stations", 0,
         2},
        {"unclosed title", "'Stations\n'a' 'b'\n1 2\n3 4\n", "\n99\n", " WHILE READING TITLE", 1, -1},
        {"unclosed name", "'T'\n'a' 'b\n1 2\n3 4\n", "\n\n99\n", " WHILE READING COLUMN HEADERS", 1, -1},
        {"binary", std::string(binary, sizeof binary - 1), "\n\n\n99\n", " WHILE READING   1 th DATA LINE", 1, -1},
    };
    for (const Case& cs : cases) {
        const std::string f = write_file("damaged.txt", cs.content);
        MapPointsCall c;
        out.clear();
        // A dialogue that asked for more than the script holds would end the keyboard and fail
        // this assertion.
        ASSERT_TRUE(with_answers(f + "\n" + cs.answers, [&] { c.run(0); })) << cs.name;
        EXPECT_EQ(c.ierr, cs.ierr) << cs.name;
        EXPECT_EQ(c.n, cs.n) << cs.name;
        EXPECT_NE(out.find(cs.message), std::string::npos) << cs.name;
        EXPECT_FALSE(console::unit_is_open(12)) << cs.name;
    }
}

TEST_F(ColumnsTest, HeaderOnlyFileReadsNoRecords) {
    // The blank line after the header is not a record: n is 0 and ierr 0.
    const std::string f = write_file("head.txt", "'T'\n'a' 'b'\n\n");
    MapPointsCall c;
    c.fname = f;
    ASSERT_TRUE(with_answers("", [&] { c.run(1); }));
    EXPECT_EQ(c.ierr, 0);
    EXPECT_EQ(c.n, 0);
}

TEST_F(ColumnsTest, WithoutVariablesEveryLineAfterTheHeadIsARecord) {
    // With no variables nothing is parsed, so the numbers, the blank line and the word after the
    // two header lines all count: 3 records.
    const std::string f = write_file("lines.txt", "'T'\n'a'\n1 2\n\nword\n");
    MapPointsCall c;
    c.fname = f;
    c.nvar = 0;
    ASSERT_TRUE(with_answers("", [&] { c.run(1); }));
    EXPECT_EQ(c.ierr, 0);
    EXPECT_EQ(c.n, 3);
    EXPECT_EQ(c.ncolu, 0);
    EXPECT_EQ(c.buf.xp[0], 0.0f);
}

TEST_F(ColumnsTest, FileEndingInItsHeaderLinesIsAHeaderError) {
    const std::string f = write_file("short.txt", "'T'\n");
    MapPointsCall c;
    c.fname = f;
    c.iheader = 0;
    ASSERT_TRUE(with_answers("99\n", [&] { c.run(1); }));
    EXPECT_EQ(c.ierr, 1);
    EXPECT_TRUE(has_line(" WHILE READING   2 th HEADER LINE"));
    EXPECT_TRUE(has_line(" WHILE READING DATA"));
}

TEST_F(ColumnsTest, EndOfKeyboardAtTheRetryMenuEndsTheRunWithTheFileClosed) {
    const std::string f = write_file("bad.txt", "'T'\n'a' 'b'\nx\n");
    MapPointsCall c;
    c.fname = f;
    // No answers at all: the retry menu meets the end of the keyboard, EndOfInput leaves the call,
    // and unit 12 is closed anyway.
    EXPECT_FALSE(with_answers("", [&] { c.run(1); }));
    EXPECT_TRUE(has_line(" Exit .......................99"));
    EXPECT_FALSE(console::unit_is_open(12));
}

TEST_F(ColumnsTest, ArrayColumnBeyondTheArrayIsResetForGood) {
    // The stored settings as a caller with wider arrays left them.
    const std::string f = write_file("p.txt", "'T'\n'a' 'b'\n1 2\n3 4\n");
    rrset.iskip = 2;
    rrset.ititle = 1;
    rrset.nvar = 2;
    rrset.nfcol = 2;
    rrset.jfcol(1) = 1, rrset.jcol(1) = 1;
    // Array column 5 lies beyond the two columns this call's array has.
    rrset.jfcol(2) = 2, rrset.jcol(2) = 5;
    float a[4] = {};
    std::string why;
    ASSERT_TRUE(console::open_unit(12, f, console::OpenStatus::old_file, true, why));
    int32_t ierr = -1, n = 0, ncolu = 0;
    // a holds two rows of two columns; getfreal reads into it directly, the file already open on
    // unit 12.
    columns::getfreal(ierr, n, ncolu, columns::RealColumns(a, 2, 2), 2, 2, f, 12, 1);
    // The reset is reported as ierr 2, yet the data are still read and stored.
    EXPECT_EQ(ierr, 2);
    EXPECT_EQ(rrset.jcol(2), 2);
    EXPECT_EQ(ncolu, 2);
    EXPECT_TRUE(has_line(" ==> RESET array col nb =   2"));
    const float expected[4] = {1, 3, 2, 4};  // column after column
    for (int i = 0; i < 4; ++i) EXPECT_EQ(a[i], expected[i]) << i;
    EXPECT_FALSE(console::unit_is_open(12));
}

}  // namespace
