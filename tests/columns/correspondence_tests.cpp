#include "columns_fixture.hpp"

namespace {

using columns::rrset;
using console::Text;

// A caller of the correspondence with three variables and four array columns.
struct Caller {
    int32_t jcola[3] = {1, 2, 3};
    int32_t jfcola[3] = {1, 2, 3};
    Text<10> namvara[3] = {"lon", "lat", "depth"};
    int32_t nvar = 2;
    Text<10> namrcol[4];
    int32_t ncolu = -1;
    int32_t ierr = -1;

    void run(int32_t ilist, int32_t inter, int32_t maxcol = 4, std::string_view fname = "f.txt") {
        columns::scol2var2(ierr, jcola, jfcola, namvara, nvar, 3, namrcol, ncolu, maxcol, fname, 12, ilist, inter);
    }
};

TEST_F(ColumnsTest, CorrespondenceDefaults) {
    Caller c;
    c.run(1, 5, 2);
    EXPECT_EQ(c.nvar, 0);
    EXPECT_EQ(c.ncolu, 0);
    EXPECT_EQ(rrset.nvar, 0);
    EXPECT_EQ(rrset.jfcol(99), 99);
    EXPECT_EQ(rrset.jcol(1), 1);
    EXPECT_EQ(rrset.jcol(99), 2);
    EXPECT_EQ(tr(rrset.namvar(12)), "Variable.12");
    EXPECT_EQ(tr(c.namvara[2]), "Variable.3");
    EXPECT_EQ(c.jcola[2], 2);
    EXPECT_EQ(tr(c.namrcol[1]), "Nodata.2");
    EXPECT_TRUE(has_line(" INITIALIZING VARIABLES<->COLUMNS"));
}

TEST_F(ColumnsTest, CorrespondenceRepairsColumnsOutsideTheirArrays) {
    Caller c;
    c.nvar = 3;
    c.jfcola[0] = 120, c.jcola[0] = 0;
    c.jfcola[1] = 0, c.jcola[1] = 7;
    c.jfcola[2] = 2, c.jcola[2] = 2;
    c.run(1, 1);
    EXPECT_EQ(c.jfcola[0], 1);
    EXPECT_EQ(c.jfcola[1], 1);
    EXPECT_EQ(c.jcola[0], 1);
    EXPECT_EQ(c.jcola[1], 4);
    EXPECT_EQ(count(" ====> RESET file col nb =   1"), 2);
    EXPECT_TRUE(has_line(" max array col nb available =   4"));
    EXPECT_EQ(rrset.nfcol, 2);
    EXPECT_EQ(c.ncolu, 4);
    // The file is not open: default file column names.
    EXPECT_EQ(tr(c.namrcol[0]), "File.col.1");
    EXPECT_EQ(tr(c.namrcol[1]), "File.col.2");
    EXPECT_EQ(tr(c.namrcol[2]), "Nodata.3");
    EXPECT_EQ(tr(c.namrcol[3]), "File.col.1");
    EXPECT_EQ(rrset.jfcol(1), 1);
    EXPECT_EQ(rrset.jcol(2), 4);

    // No array column at all: no variable can be stored.
    Caller none;
    none.run(1, 1, 0);
    EXPECT_EQ(none.nvar, 0);
    EXPECT_EQ(rrset.nvar, 0);
    EXPECT_EQ(rrset.nfcol, 0);
}

TEST_F(ColumnsTest, CorrespondenceNamesArrayColumnsFromTheFile) {
    const std::string f = write_file("n.txt", "'T'\n'a' 'b' 'c'\n1 2 3\n");
    std::string why;
    ASSERT_TRUE(console::open_unit(12, f, console::OpenStatus::old_file, true, why));
    rrset.iskip = 2, rrset.ititle = 1, rrset.iheader = 2;
    Caller c;
    c.jfcola[0] = 3, c.jcola[0] = 2;
    c.jfcola[1] = 2, c.jcola[1] = 2;  // the same array column: the higher variable names it
    ASSERT_TRUE(with_answers("300\n1\n\n", [&] { c.run(1, 0); }));
    EXPECT_EQ(c.ierr, 0);
    EXPECT_EQ(tr(c.namrcol[1]), "b");
    EXPECT_EQ(tr(c.namrcol[0]), "Nodata.1");
    EXPECT_EQ(c.ncolu, 2);
    EXPECT_EQ(rrset.nfcol, 3);
    EXPECT_TRUE(has_line(" | 1|lon       | 2|b         | 3|c         | 1"));
    // The array status, shown once the listing type is 1.
    EXPECT_EQ(count(" | 2|b         |\n"), 1);
    EXPECT_TRUE(has_line(" Title: T"));
}

TEST_F(ColumnsTest, CorrespondenceMenuChangesCountsAndRows) {
    Caller c;
    c.jfcola[0] = 5, c.jcola[0] = 3;
    c.jfcola[1] = 6, c.jcola[1] = 4;
    // Level 4: three variables (2 and 3 take their defaults), then row 1
    // gets a name, array column 2 and file column 9.
    ASSERT_TRUE(with_answers("200\n3\n1\nx\n2\n9\n\n", [&] { c.run(4, 2); }));
    // The file is not open: the title is shown in its whole field of 50.
    EXPECT_TRUE(has_line(" setting title = Untitled" + std::string(42, ' ')));
    EXPECT_EQ(c.nvar, 3);
    EXPECT_EQ(tr(c.namvara[0]), "x");
    EXPECT_EQ(c.jcola[0], 2);
    EXPECT_EQ(c.jfcola[0], 9);
    EXPECT_EQ(c.jfcola[1], 2);
    EXPECT_EQ(c.jcola[1], 2);
    EXPECT_EQ(tr(c.namvara[1]), "Variable.2");
    EXPECT_EQ(tr(c.namvara[2]), "Variable.3");
    EXPECT_EQ(rrset.nfcol, 9);
    EXPECT_EQ(tr(rrset.namvar(1)), "x");
    // Lowering the count leaves the first variable as it was; level 1 asks
    // the file column only; 200 below level 4 does nothing.
    ASSERT_TRUE(with_answers("200\n1\n\n", [&] { c.run(4, 2); }));
    EXPECT_EQ(c.nvar, 1);
    EXPECT_EQ(c.jfcola[0], 9);
    out.clear();
    ASSERT_TRUE(with_answers("200\n1\n4\n\n", [&] { c.run(1, 2); }));
    EXPECT_EQ(c.jfcola[0], 4);
    EXPECT_EQ(c.jcola[0], 2);
    EXPECT_EQ(count("New variable name"), 0);
}

TEST_F(ColumnsTest, CorrespondenceExitWithNinetyNineVariables) {
    int32_t jc[99], jf[99];
    Text<10> names[99];
    Text<10> colnames[2];
    for (int k = 0; k < 99; ++k) jc[k] = 1, jf[k] = k + 1;
    int32_t nvar = 99, ncolu = 0, ierr = 0;
    ASSERT_TRUE(with_answers("99\n", [&] {
        columns::scol2var2(ierr, jc, jf, names, nvar, 99, colnames, ncolu, 2, "f", 12, 1, 0);
    }));
    EXPECT_EQ(count("Modifying correspondance"), 0);
    EXPECT_EQ(rrset.nvar, 99);
    EXPECT_EQ(rrset.nfcol, 99);
}

TEST_F(ColumnsTest, CorrespondenceCountBeyondTheArraysIsResetInEveryMode) {
    for (int32_t inter : {1, 7}) {
        Caller c;
        c.nvar = 8;
        // A mode outside 0 to 5 asks whether to stop: no.
        ASSERT_TRUE(with_answers("n\n", [&] { c.run(1, inter); })) << inter;
        EXPECT_EQ(c.nvar, 3) << inter;
        EXPECT_EQ(rrset.nvar, 3) << inter;
        EXPECT_TRUE(has_line(" ===> RESET nvar =   3")) << inter;
    }
    // The stored count, in modes 2 and 3.
    rrset.nvar = 50;
    Caller c;
    c.run(1, 3);
    EXPECT_EQ(c.nvar, 3);
    EXPECT_TRUE(has_line(" Currently set nvar =  50 variables"));
}

}  // namespace
