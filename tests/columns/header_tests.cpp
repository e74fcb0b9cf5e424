/*
 * Tests the header routines of the column reader one by one on a file put on unit 12: showfhead1
 * shows the first lines tagged by the header settings, sfheader1 checks those settings and edits
 * them by menu, getftitle1 reads the title and getfnamcol the column names. sfheader1 keeps its
 * checked values in rrset as well as in the caller's variables. After showing or reading, the
 * tests expect the file back at its first line, except when no title line is asked for, where
 * getftitle1 leaves the file where it was.
 */
#include "columns_fixture.hpp"
#include "console/text.hpp"

namespace {

using columns::rrset;

// Each test rewrites head.txt and puts it on unit 12 through open_text; next_line then shows which
// line a routine left the unit on.
class HeaderTest : public ColumnsTest {
protected:
    // Opens a file of the given lines on unit 12.
    std::string open_text(const std::string& content) {
        const std::string f = write_file("head.txt", content);
        std::string why;
        // EXPECT rather than ASSERT, as gtest's fatal assertions compile only in functions
        // returning void; a failed open is recorded and the test goes on.
        EXPECT_TRUE(console::open_unit(12, f, console::OpenStatus::old_file, true, why));
        return f;
    }
    std::string next_line() {
        std::string l;
        console::read_line(12, l, console::free_line_chars);
        return l;
    }
};

TEST_F(HeaderTest, DisplayShowsLinesInPiecesOfHundredAndRewinds) {
    // Marker characters at positions 100 and 200 show where each 100-character piece is cut: 250
    // characters give pieces of 100, 100 and 50.
    const std::string l250 = std::string(99, 'a') + "b" + std::string(99, 'c') + "d" + std::string(50, 'e');
    const std::string l450(450, 'x');
    const std::string f = open_text("  'T'\n" + l250 + "\n\n" + l450 + "\n");
    int32_t ierr = -1;
    columns::showfhead1(ierr, f, 12, 4, 2, 1, 1);
    EXPECT_EQ(ierr, 0);
    // The same line for title and names: tagged twice, title first.
    EXPECT_NE(out.find(" ==>Line nb:   1 = Header: Title ===========\n"
                       " ==>Line nb:   1 = Header: Column names ====\n"
                       "   'T'\n"),
              std::string::npos);
    EXPECT_NE(out.find(" ==>Line nb:   2 = Header to skip ==========\n " + l250.substr(0, 100) + "\n " +
                       l250.substr(100, 100) + "\n " + l250.substr(200) + "\n ==>Line nb:   3"),
              std::string::npos);
    // Data lines are shown as four full pieces of 100: an empty line gives 400 blanks, unlike the
    // header line above, whose last piece is only as long as its text.
    const std::string blank = console::joined({" ", std::string(100, ' '), "\n"});
    EXPECT_NE(out.find(" = Data ====================\n" + blank + blank + blank + blank + " ==>Line nb:   4"),
              std::string::npos);
    const std::string x100 = console::joined({" ", std::string(100, 'x'), "\n"});
    // The 450-character line shows only its first 400 characters; the output after the fourth
    // piece goes straight on with the closing rule.
    EXPECT_NE(out.find(" ==>Line nb:   4 = Data ====================\n" + x100 + x100 + x100 + x100 +
                       " ===="),
              std::string::npos);
    EXPECT_TRUE(has_line(" ==> FILE head.txt IS REWOUND"));
    // Reading on from the rewound unit gives the first line again, its leading blanks kept.
    EXPECT_EQ(next_line(), "  'T'");
}

TEST_F(HeaderTest, DisplayCountsAndTheEndOfTheFile) {
    const std::string f = open_text("'T'\n'a'\n");
    int32_t ierr = -1;
    // Asking to show no lines shows no tagged line and is no error.
    columns::showfhead1(ierr, f, 12, 0, 2, 1, 2);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(count("==>Line nb:"), 0);
    out.clear();
    columns::showfhead1(ierr, f, 12, 5, 2, 1, 2);
    EXPECT_EQ(ierr, 1);
    EXPECT_TRUE(has_line(" ==>Line nb:   3 = Data ===================="));
    EXPECT_NE(out.find(" REACHED END OF FILE\n IN FILE: head.txt\n WHILE READING   3 th LINE\n"), std::string::npos);
    EXPECT_EQ(next_line(), "'T'");
}

TEST_F(HeaderTest, SetUpRepairsAndRefusesImpossibleLineNumbers) {
    // The caller's values: a title line beyond the header lines, a
    // negative header count.
    int32_t ierr = -1, ndisp = 3, iskip = 2, ititle = 3, iheader = 2;
    columns::sfheader1(ierr, ndisp, iskip, ititle, iheader, "f", 12, 1);
    EXPECT_TRUE(has_line(" ititle =   3 > iskip =   2"));
    EXPECT_EQ(ititle, 0);
    EXPECT_EQ(iheader, 2);
    EXPECT_EQ(rrset.ititle, 0);
    iskip = -2;
    // A negative skip count becomes 0, and the names line is brought down to 0 with it, as it
    // cannot lie beyond the skipped lines.
    columns::sfheader1(ierr, ndisp, iskip, ititle, iheader, "f", 12, 1);
    EXPECT_EQ(iskip, 0);
    EXPECT_EQ(iheader, 0);
    EXPECT_EQ(rrset.iskip, 0);

    // The menu, the unit not open: 110 refuses -1 and takes 4; 120 refuses
    // 5 (beyond the header lines) and takes 4; 130 takes 3.
    out.clear();
    // Each refused value is asked for again, so the answer after it is the one taken; 120's limit
    // is the iskip of 4 just set.
    ASSERT_TRUE(with_answers("110\n-1\n4\n120\n5\n4\n130\n3\n900\n\n",
                             [&] { columns::sfheader1(ierr, ndisp, iskip, ititle, iheader, "f", 12, 2); }));
    EXPECT_TRUE(has_line(" Input file f is not opened"));
    EXPECT_TRUE(has_line(" iskip =  -1 < 0"));
    EXPECT_TRUE(has_line(" line nb for title  = 0 => do not read title"));
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(rrset.iskip, 4);
    EXPECT_EQ(rrset.ititle, 4);
    EXPECT_EQ(rrset.iheader, 3);
    EXPECT_EQ(rrset.ndisp, 3);
}

TEST_F(HeaderTest, TitleReader) {
    struct Case {
        const char* content;
        int32_t line;
        int32_t ierr;
        const char* title;
    };
    // The title field holds 20 characters, so a longer title is cut after 20; on every failure
    // Untitled replaces previous, ierr being 2 when the end comes before the title line and 1 when
    // it comes on it or a quote is left open.
    const Case cases[] = {
        {"'Title, with a comma'\n1 2\n", 1, 0, "Title, with a comma"},
        {"x\n\n'Next' 'b'\n", 2, 0, "Next"},             // an empty title line: the next text
        {"'a long title of more than twenty'\n", 1, 0, "a long title of more"},
        {"'T'\n", 3, 2, "Untitled"},                   // the file ends before the title line
        {"'T\n", 1, 1, "Untitled"},                    // an unclosed quote
        {"'T'\n", 2, 1, "Untitled"},                   // the file ends on the title line
    };
    for (const Case& cs : cases) {
        const std::string f = open_text(cs.content);
        console::Text<20> title("previous");
        int32_t ierr = -1;
        columns::getftitle1(ierr, title, f, 12, cs.line, 1);
        EXPECT_EQ(ierr, cs.ierr) << cs.content;
        EXPECT_EQ(tr(title), cs.title) << cs.content;
        // Whatever the outcome the unit is rewound: the next line read is the first line of the
        // content.
        EXPECT_EQ(next_line(), std::string(cs.content).substr(0, std::string(cs.content).find('\n'))) << cs.content;
    }
    // No title line: the file is not touched.
    const std::string f = open_text("'T'\n2\n");
    // One line is read first, so the check below tells a kept position from a rewind.
    next_line();
    console::Text<20> title;
    int32_t ierr = -1;
    columns::getftitle1(ierr, title, f, 12, 0, 0);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(tr(title), "Untitled");
    EXPECT_TRUE(has_line(" ==> NOT ATTEMPTING TO READ TITLE"));
    EXPECT_EQ(next_line(), "2");
}

TEST_F(HeaderTest, ColumnNameReader) {
    const std::string f = open_text("'T'\n'longitude_deg' 'b'\n'c' 1\n");
    // The list wraps rrset.namfcol, so the names read are checked in the stored settings.
    columns::TextList names(rrset.namfcol);
    int32_t ierr = -1;
    // Names cut to 11 characters; a line with fewer names goes on with the next.
    columns::getfnamcol(ierr, names, 99, 3, f, 12, 2, 0);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(tr(rrset.namfcol(1)), "longitude_d");
    EXPECT_EQ(tr(rrset.namfcol(2)), "b");
    EXPECT_EQ(tr(rrset.namfcol(3)), "c");
    EXPECT_TRUE(has_line(" Name of column   1 longitude_d"));
    EXPECT_EQ(next_line(), "'T'");
    // next_line took the first line, so the unit is rewound before the next call starts.
    console::rewind_unit(12);
    // A failure keeps the names read before it and the defaults after it.
    columns::getfnamcol(ierr, names, 99, 12, f, 12, 2, 0);
    EXPECT_EQ(ierr, 1);
    EXPECT_EQ(tr(rrset.namfcol(3)), "c");
    EXPECT_EQ(tr(rrset.namfcol(4)), "1");
    EXPECT_EQ(tr(rrset.namfcol(12)), "File.col.12");
    EXPECT_TRUE(has_line(" WHILE TRYING TO READ HEADERS IN   2 th LINE"));
    columns::getfnamcol(ierr, names, 99, 2, f, 12, 5, 0);
    EXPECT_EQ(ierr, 2);
    EXPECT_TRUE(has_line(" WHILE SKIPPING   4 th LINE"));
    EXPECT_EQ(next_line(), "'T'");
}

}  // namespace
