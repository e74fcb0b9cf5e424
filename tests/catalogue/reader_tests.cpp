// The catalogue reader: counts, stored fields, dialogues, the 40000 cap.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "catalogue/extraction.hpp"
#include "catalogue/polygon.hpp"
#include "catalogue/records.hpp"
#include "catalogue_fixture.hpp"

using catalogue::gcmt;
using catalogue::gcmtread;
using catalogue::seistest;

namespace {

struct ReadCase {
    std::string file;
    bool dek;
    bool ok;
    int32_t events;
    int32_t error_event;
};

std::vector<ReadCase> read_cases() {
    std::vector<ReadCase> v;
    std::istringstream in(file_text(data_path("expected_reads.txt")));
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream f(line);
        ReadCase c;
        std::string fmt, status;
        f >> c.file >> fmt >> status >> c.events >> c.error_event;
        c.dek = fmt == "dek";
        c.ok = status == "ok";
        v.push_back(c);
    }
    return v;
}

std::string case_path(const std::string& file) {
    const std::string prefix = "real:";
    if (file.rfind(prefix, 0) == 0) return real_data_dir() + "/" + file.substr(prefix.size());
    return data_path(file);
}

}  // namespace

// Reads every file of the expected table whose name starts (or not) with
// "real:": the right count, or the read-error dialogue naming the right
// event with the store emptied.
class ReadTableTest : public CatalogueTest {
protected:
    // Returns the number of files read and the events they hold.
    std::pair<int, int> read_table(bool real) {
        int files = 0, events = 0;
        for (const ReadCase& c : read_cases()) {
            if ((c.file.rfind("real:", 0) == 0) != real) continue;
            SCOPED_TRACE(c.file);
            if (!real) {
                // Something stored before, so that an error visibly empties it.
                EXPECT_TRUE(read_file(data_path("samples/two_events_1982_2011.ndk"), false));
                EXPECT_EQ(gcmt.nevents, 2);
            }
            EXPECT_TRUE(read_file(case_path(c.file), c.dek));
            if (c.ok) {
                EXPECT_EQ(gcmt.nevents, c.events);
                EXPECT_EQ(gcmtread.nread, c.events);
                EXPECT_EQ(gcmt.datatype, c.dek ? 1 : 2);
                EXPECT_FALSE(contains("WHILE READING"));
            } else {
                const std::string expected = "   WHILE READING " +
                                             std::string(6 - std::to_string(c.error_event).size(), ' ') +
                                             std::to_string(c.error_event) + " th DATA";
                EXPECT_TRUE(has_line(expected)) << out;
                EXPECT_EQ(gcmt.nevents, 0);
                EXPECT_EQ(gcmt.datatype, 0);
                EXPECT_EQ(gcmtread.nread, 0);
            }
            EXPECT_FALSE(console::fio.iopin(1));
            ++files;
            events += gcmt.nevents;
        }
        return {files, events};
    }
};

TEST_F(ReadTableTest, LocalFilesGiveTheExpectedCountOrDialogue) {
    const auto [files, events] = read_table(false);
    EXPECT_EQ(files, 27);
    EXPECT_GT(events, 0);
}

TEST_F(ReadTableTest, SharedMonthlyFilesGiveTheExpectedCounts) {
    const auto [files, events] = read_table(true);
    // 123 ndk months of 21,064 events and 8 dek months of 666.
    EXPECT_EQ(files, 131);
    EXPECT_EQ(events, 21064 + 666);
}

// Values of published records, column by column.
TEST_F(CatalogueTest, NdkFieldsAreStoredAsPublished) {
    ASSERT_TRUE(read_file(data_path("jan06.ndk"), false));
    ASSERT_EQ(gcmt.nevents, 106);
    // PDE  2006/01/01 07:11:57.0  31.39  140.13  10.0 5.3 5.0 SOUTHEAST OF HONSHU, JAP
    EXPECT_EQ(gcmt.hyporef(1).view(), "PDE ");
    EXPECT_EQ(gcmt.date1(1).view(), "2006/01/01");
    EXPECT_EQ(gcmt.time(1).view(), "07:11:57.0");
    EXPECT_EQ(gcmt.rlat(1), 31.39f);
    EXPECT_EQ(gcmt.rlong(1), 140.13f);
    EXPECT_EQ(gcmt.depth(1), 10.0f);
    EXPECT_EQ(gcmt.rmb(1), 5.3f);
    EXPECT_EQ(gcmt.rms(1), 5.0f);
    EXPECT_EQ(gcmt.region(1).view(), "SOUTHEAST OF HONSHU, JAP");
    // C200601010711A   B: 72  153  40 S: 81  169  50 M:  0    0   0 CMT: 1 TRIHD:  1.5
    EXPECT_EQ(gcmt.cmtlabel(1).view(), "C200601010711A  ");
    EXPECT_EQ(gcmt.bwc(1).view(), "B: ");
    EXPECT_EQ(gcmt.ibstatn(1), 72);
    EXPECT_EQ(gcmt.ibrec(1), 153);
    EXPECT_EQ(gcmt.ibcutf(1), 40);
    EXPECT_EQ(gcmt.swc(1).view(), "S: ");
    EXPECT_EQ(gcmt.isstatn(1), 81);
    EXPECT_EQ(gcmt.isrec(1), 169);
    EXPECT_EQ(gcmt.iscutf(1), 50);
    EXPECT_EQ(gcmt.mwc(1).view(), "M: ");
    EXPECT_EQ(gcmt.imstatn(1), 0);
    EXPECT_EQ(gcmt.imrec(1), 0);
    EXPECT_EQ(gcmt.imcutf(1), 0);
    EXPECT_EQ(gcmt.invtypc(1).view(), "CMT:");
    EXPECT_EQ(gcmt.invtypi(1), 1);
    EXPECT_EQ(gcmt.mtrttypc(1).view(), "TRIHD:");
    EXPECT_EQ(gcmt.rmtrtdur(1), 1.5f);
    // CENTROID:     10.4 0.1  31.51 0.01  140.07 0.01  12.0  0.0 BDY  S-20060405111444
    EXPECT_EQ(gcmt.clab(1).view(), "CENTROID:");
    EXPECT_EQ(gcmt.cdt(1), 10.4f);
    EXPECT_EQ(gcmt.cdte(1), 0.1f);
    EXPECT_EQ(gcmt.clat(1), 31.51f);
    EXPECT_EQ(gcmt.clate(1), 0.01f);
    EXPECT_EQ(gcmt.clong(1), 140.07f);
    EXPECT_EQ(gcmt.clonge(1), 0.01f);
    EXPECT_EQ(gcmt.cdepth(1), 12.0f);
    EXPECT_EQ(gcmt.cdepthe(1), 0.0f);
    EXPECT_EQ(gcmt.cdeptyp(1).view(), "BDY ");
    EXPECT_EQ(gcmt.cstamp(1).view(), "S-20060405111444");
    // 24  3.090 0.034 -2.110 0.032 -0.974 0.037 -0.667 0.094 -0.554 0.108 -0.526 0.033
    EXPECT_EQ(gcmt.iexmomt(1), 24);
    const float m[6] = {3.090f, -2.110f, -0.974f, -0.667f, -0.554f, -0.526f};
    const float e[6] = {0.034f, 0.032f, 0.037f, 0.094f, 0.108f, 0.033f};
    for (int j = 1; j <= 6; ++j) {
        EXPECT_EQ(gcmt.tmomt(j, 1), m[j - 1]) << j;
        EXPECT_EQ(gcmt.tmomte(j, 1), e[j - 1]) << j;
    }
    // V10   3.231 81 134  -0.785  4 247  -2.440  9 337   2.835  72 37   96 244 54   86
    EXPECT_EQ(gcmt.cvers(1).view(), "V10");
    const float val[3] = {3.231f, -0.785f, -2.440f}, pl[3] = {81, 4, 9}, az[3] = {134, 247, 337};
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(gcmt.tmval(1, k), val[k - 1]) << k;
        EXPECT_EQ(gcmt.tmvecpl(1, k), pl[k - 1]) << k;
        EXPECT_EQ(gcmt.tmvecaz(1, k), az[k - 1]) << k;
    }
    EXPECT_EQ(gcmt.tmt0(1), 2.835f);
    EXPECT_EQ(gcmt.azd0(1, 1), 72.0f);
    EXPECT_EQ(gcmt.dipd0(1, 1), 37.0f);
    EXPECT_EQ(gcmt.rakd0(1, 1), 96.0f);
    EXPECT_EQ(gcmt.azd0(1, 2), 244.0f);
    EXPECT_EQ(gcmt.dipd0(1, 2), 54.0f);
    EXPECT_EQ(gcmt.rakd0(1, 2), 86.0f);
    // The nodal planes of one plane form one contiguous run of the store.
    EXPECT_EQ(gcmt.rakd0.column(2)[0], 86.0f);
}

TEST_F(CatalogueTest, DekFieldsAreStoredAsPublished) {
    ASSERT_TRUE(read_file(data_path("may01.dek"), true));
    ASSERT_EQ(gcmt.nevents, 66);
    // B050101A 05/01/01 06:00:56.4  35.70   27.50  33.05.14.7DODECANESE ISLANDS
    EXPECT_EQ(gcmt.cmtlabel(1).view(), "B050101A        ");
    EXPECT_EQ(gcmt.date1(1).view(), "05/01/01  ");
    EXPECT_EQ(gcmt.time(1).view(), "06:00:56.4");
    EXPECT_EQ(gcmt.rlat(1), 35.70f);
    EXPECT_EQ(gcmt.rlong(1), 27.50f);
    EXPECT_EQ(gcmt.depth(1), 33.0f);
    EXPECT_EQ(gcmt.rmb(1), 5.1f);
    EXPECT_EQ(gcmt.rms(1), 4.7f);
    EXPECT_EQ(gcmt.region(1).view(), "DODECANESE ISLANDS      ");
    // PDE BW:26 33  45 MW: 0  0   0 DT=   1.3 0.6  35.33 0.09   27.17 0.07  33.0  0.0
    EXPECT_EQ(gcmt.hyporef(1).view(), "PDE ");
    EXPECT_EQ(gcmt.bwc(1).view(), "BW:");
    EXPECT_EQ(gcmt.ibstatn(1), 26);
    EXPECT_EQ(gcmt.ibrec(1), 33);
    EXPECT_EQ(gcmt.ibcutf(1), 45);
    EXPECT_EQ(gcmt.mwc(1).view(), "MW:");
    EXPECT_EQ(gcmt.imstatn(1), 0);
    EXPECT_EQ(gcmt.clab(1).view(), "DT=      ");
    EXPECT_EQ(gcmt.cdt(1), 1.3f);
    EXPECT_EQ(gcmt.cdte(1), 0.6f);
    EXPECT_EQ(gcmt.clat(1), 35.33f);
    EXPECT_EQ(gcmt.clate(1), 0.09f);
    EXPECT_EQ(gcmt.clong(1), 27.17f);
    EXPECT_EQ(gcmt.clonge(1), 0.07f);
    EXPECT_EQ(gcmt.cdepth(1), 33.0f);
    EXPECT_EQ(gcmt.cdepthe(1), 0.0f);
    //  DUR 1.0 EX 23 -5.41 0.36  0.50 0.61  4.91 0.47 -1.40 1.09 -4.49 1.34  0.21 0.39
    EXPECT_EQ(gcmt.mtrttypc(1).view(), "DUR   ");
    EXPECT_EQ(gcmt.rmtrtdur(1), 1.0f);
    EXPECT_EQ(gcmt.cdeptyp(1).view(), "EX  ");
    EXPECT_EQ(gcmt.iexmomt(1), 23);
    const float m[6] = {-5.41f, 0.50f, 4.91f, -1.40f, -4.49f, 0.21f};
    const float e[6] = {0.36f, 0.61f, 0.47f, 1.09f, 1.34f, 0.39f};
    for (int j = 1; j <= 6; ++j) {
        EXPECT_EQ(gcmt.tmomt(j, 1), m[j - 1]) << j;
        EXPECT_EQ(gcmt.tmomte(j, 1), e[j - 1]) << j;
    }
    //    6.67 21  97   0.61  6 189  -7.29 68 295   6.98 176 25 -105  12 66  -83
    const float val[3] = {6.67f, 0.61f, -7.29f}, pl[3] = {21, 6, 68}, az[3] = {97, 189, 295};
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(gcmt.tmval(1, k), val[k - 1]) << k;
        EXPECT_EQ(gcmt.tmvecpl(1, k), pl[k - 1]) << k;
        EXPECT_EQ(gcmt.tmvecaz(1, k), az[k - 1]) << k;
    }
    EXPECT_EQ(gcmt.tmt0(1), 6.98f);
    EXPECT_EQ(gcmt.azd0(1, 1), 176.0f);
    EXPECT_EQ(gcmt.dipd0(1, 1), 25.0f);
    EXPECT_EQ(gcmt.rakd0(1, 1), -105.0f);
    EXPECT_EQ(gcmt.azd0(1, 2), 12.0f);
    EXPECT_EQ(gcmt.dipd0(1, 2), 66.0f);
    EXPECT_EQ(gcmt.rakd0(1, 2), -83.0f);
}

// A dek read reuses slots without touching the fields only ndk carries.
TEST_F(CatalogueTest, DekReadKeepsNdkOnlyFieldsOfReusedSlots) {
    ASSERT_TRUE(read_file(data_path("jan06.ndk"), false));
    ASSERT_TRUE(read_file(data_path("may01.dek"), true));
    EXPECT_EQ(gcmt.datatype, 1);
    EXPECT_EQ(gcmt.cstamp(1).view(), "S-20060405111444");
    EXPECT_EQ(gcmt.swc(1).view(), "S: ");
    EXPECT_EQ(gcmt.isstatn(1), 81);
    EXPECT_EQ(gcmt.cvers(1).view(), "V10");
    EXPECT_EQ(gcmt.invtypi(1), 1);
}

// Column rules: implied decimals, 8-character dek names, short lines, CRLF.
TEST_F(CatalogueTest, ColumnReadingRules) {
    ASSERT_TRUE(read_file(data_path("derived/implied_decimals.ndk"), false));
    ASSERT_EQ(gcmt.nevents, 1);
    EXPECT_EQ(gcmt.rlat(1), 45.1f);

    // Lines cut after their last non-blank character read as 80 columns.
    ASSERT_TRUE(read_file(data_path("samples/multiple_events.ndk"), false));
    ASSERT_EQ(gcmt.nevents, 6);
    EXPECT_EQ(gcmt.region(1).view(), "MARIANA ISLANDS REGION  ");
    const float rake2 = gcmt.rakd0(6, 2);
    const std::string region6(gcmt.region(6).view());

    // The same file with CRLF line ends stores the same values.
    ASSERT_TRUE(read_file(data_path("derived/crlf.ndk"), false));
    ASSERT_EQ(gcmt.nevents, 6);
    EXPECT_EQ(gcmt.region(1).view(), "MARIANA ISLANDS REGION  ");
    EXPECT_EQ(std::string(gcmt.region(6).view()), region6);
    EXPECT_EQ(gcmt.rakd0(6, 2), rake2);

    ASSERT_TRUE(read_file(data_path("derived/crlf.dek"), true));
    ASSERT_EQ(gcmt.nevents, 2);
    EXPECT_EQ(gcmt.rakd0(1, 2), -83.0f);
    EXPECT_EQ(gcmt.region(1).view(), "DODECANESE ISLANDS      ");

    // A plunge written as 7, "7." or 7.5 in an F3.0 column.
    catalogue::gcmt.tmvecpl(1, 1) = 0.0f;
    const std::string base = "   6.67 21  97   0.61  6 189  -7.29 68 295   6.98 176 25 -105  12 66  -83";
    for (auto [text, want] : {std::pair{"  7", 7.0f}, std::pair{" 7.", 7.0f}, std::pair{"7.5", 7.5f}}) {
        std::string l = base;
        l.replace(7, 3, text);
        ASSERT_TRUE(catalogue::read_record_line(1, 4, l, 1)) << text;
        EXPECT_EQ(gcmt.tmvecpl(1, 1), want) << text;
    }
    // Blank numeric fields read as zero.
    ASSERT_TRUE(catalogue::read_record_line(2, 4, "", 1));
    EXPECT_EQ(gcmt.iexmomt(1), 0);
    EXPECT_EQ(gcmt.tmomt(6, 1), 0.0f);
    // Nothing is written outside the store.
    EXPECT_FALSE(catalogue::read_record_line(2, 1, "", 0));
    EXPECT_FALSE(catalogue::read_record_line(2, 1, "", catalogue::maxevents + 1));
    EXPECT_FALSE(catalogue::read_record_line(2, 6, "", 1));
}

// Cut files and blank lines: the incomplete event is neither read nor stored.
TEST_F(CatalogueTest, CutFilesAndBlankLines) {
    ASSERT_TRUE(read_file(data_path("derived/cut_inside_event.dek"), true));
    EXPECT_EQ(gcmtread.nread, 3);
    EXPECT_EQ(gcmt.nevents, 3);
    EXPECT_TRUE(has_line(" | Nb of data |          3 |          3 |")) << out;

    ASSERT_TRUE(read_file(data_path("derived/blank_at_end.ndk"), false));
    EXPECT_EQ(gcmt.nevents, 1);
    EXPECT_EQ(gcmt.datatype, 2);

    ASSERT_TRUE(read_file(data_path("derived/empty.ndk"), false));
    EXPECT_EQ(gcmt.nevents, 0);
    EXPECT_EQ(gcmt.datatype, 2);
    EXPECT_TRUE(has_line(" | Nb of data |          0 |          0 |"));
    EXPECT_TRUE(has_line(" | Long  maxi | -10000.000 | -10000.000 |"));
    EXPECT_TRUE(has_line(" | Depth mini |  10000.000 |  10000.000 |"));
}

// nan, inf and out-of-range numbers are read errors, as are letters.
TEST_F(CatalogueTest, NonNumbersAreReadErrors) {
    for (const char* f : {"derived/nan_latitude.ndk", "derived/inf_depth.ndk", "derived/overflow_moment.ndk",
                          "derived/letter_invtype.ndk"}) {
        SCOPED_TRACE(f);
        ASSERT_TRUE(read_file(data_path("jan06.ndk"), false));
        ASSERT_TRUE(read_file(data_path(f), false));
        EXPECT_TRUE(has_line("   WHILE READING      1 th DATA")) << out;
        EXPECT_EQ(gcmt.nevents, 0);
        EXPECT_EQ(gcmt.datatype, 0);
    }
}

// The read-error dialogue with its Return pause; answer 1 rewinds and the
// next read starts again from the first line without asking for the file.
TEST_F(CatalogueTest, ReadErrorRewindAndReadAgain) {
    console::io.pause_on = true;
    const std::string path = data_path("derived/blank_between.ndk");
    // read, Return, rewind; read again, Return, close; leave.
    ASSERT_TRUE(run_reader("1001\n" + path + "\n\n1\n1001\n\n2\n99\n"));
    EXPECT_EQ(count_lines("   WHILE READING      3 th DATA"), 2) << out;
    EXPECT_TRUE(contains(" input file  blank_between.ndk"));
    EXPECT_TRUE(contains(" rewound"));
    EXPECT_TRUE(has_line(" Current nb of stored data=      0"));
    const std::string name = "blank_between.ndk";
    EXPECT_EQ(count_lines("   IN FILE: " + name + std::string(40 - name.size(), ' ')), 2);
    EXPECT_EQ(gcmt.nevents, 0);
    EXPECT_EQ(gcmt.datatype, 0);
    EXPECT_FALSE(console::fio.iopin(1));

    // The input ends at the dialogue's question: the run ends with the store empty.
    ASSERT_TRUE(read_file(data_path("jan06.ndk"), false));
    out.clear();
    EXPECT_FALSE(run_reader("1001\n" + path + "\n"));
    EXPECT_TRUE(has_line("   WHILE READING      3 th DATA"));
    EXPECT_EQ(gcmt.nevents, 0);
    EXPECT_EQ(gcmt.datatype, 0);
    console::clofin(1, 0);
}

// Start-up, leaving, opening and closing from the menu.
TEST_F(CatalogueTest, MenuOpensClosesAndLeaves) {
    console::reset_units();
    console::attach_output_string(6, &out);
    console::attach_input_text(5, "");
    out.clear();
    catalogue::gcmt.nevents = 7;
    catalogue::gcmt.datatype = 2;
    catalogue::gcmtreadex1(1, 5);
    EXPECT_TRUE(has_line(" INITIALIZING INPUT PARAMETERS"));
    EXPECT_TRUE(has_line(" INITIALIZING EXTRACTION TESTS"));
    EXPECT_FALSE(contains("your choice"));
    EXPECT_EQ(gcmt.nevents, 0);
    EXPECT_EQ(gcmt.datatype, 0);

    // Empty answer: 99. Command 21 on a closed slot does nothing.
    out.clear();
    ASSERT_TRUE(run_reader("21\n\n"));
    EXPECT_FALSE(contains("CLOSED"));

    // 11 opens without reading; 1000 then reads that file without asking.
    out.clear();
    ASSERT_TRUE(run_reader("11\n" + data_path("may01.dek") + "\n11\n1000\n"));
    EXPECT_EQ(gcmt.nevents, 66);
    EXPECT_EQ(gcmt.datatype, 1);
    EXPECT_FALSE(console::fio.iopin(1));

    // Open then leave: the slot is closed on 99.
    ASSERT_TRUE(run_reader("11\n" + data_path("may01.dek") + "\n99\n"));
    EXPECT_FALSE(console::fio.iopin(1));

    // Help prints whatever the output level; menu lines only at the more level.
    console::io.lwito(2) = false;
    out.clear();
    ASSERT_TRUE(run_reader("900\n99\n"));
    EXPECT_TRUE(contains("DEK & NDK FORMATS AS DESCRIBED AT:"));
    EXPECT_FALSE(contains("READ AND EXTRACT CMT DATA"));
    console::io.lwito(2) = true;
    out.clear();
    ASSERT_TRUE(run_reader("99\n"));
    EXPECT_TRUE(has_line(" READ AND EXTRACT CMT DATA"));
    EXPECT_TRUE(has_line(" Maximum nb of stored data=  40000"));
    EXPECT_TRUE(has_line(" WRITE ALL READ DATA TO SCREEN .4 F"));
}

// The listing switches: every event read, or only the retained ones, each
// numbered once with its ordinal in the file and its store slot.
TEST_F(CatalogueTest, ListingNumbersEachEventOnce) {
    seistest.testgen = true;
    seistest.testlat = true;
    seistest.latmin = 0.0f;
    seistest.latmax = 90.0f;
    ASSERT_TRUE(run_reader("4\ny\n1001\n" + data_path("samples/multiple_events.ndk") + "\n"));
    // With the read listing on: one line per event read, 1..6.
    for (int k = 1; k <= 6; ++k) {
        std::string row = " |       " + std::to_string(k) + " |";
        EXPECT_TRUE(contains(row)) << k;
    }
    EXPECT_TRUE(has_line(" | reading | storing |"));
    EXPECT_EQ(gcmtread.nread, 6);

    // Selected listing only: lines for retained events, with their ordinal.
    out.clear();
    seistest.latmin = 22.0f;  // keeps the events north of 22 degrees
    ASSERT_TRUE(run_reader("4\nn\n5\ny\n1001\n" + data_path("samples/multiple_events.ndk") + "\n"));
    int rows = 0;
    for (const auto& l : split_lines(out))
        if (l.size() == 22 && l.rfind(" |    ", 0) == 0 && l.find("data nb") == std::string::npos) ++rows;
    EXPECT_GT(gcmt.nevents, 0);
    EXPECT_LT(gcmt.nevents, 6);
    EXPECT_EQ(rows, gcmt.nevents) << out;
    EXPECT_TRUE(has_line(" |       5 |       3 |")) << out;
    EXPECT_EQ(gcmtread.nread, 6);
    // Slot k holds the k-th retained event.
    for (int s = 1; s <= gcmt.nevents; ++s) EXPECT_GE(gcmt.rlat(s), 22.0f);
}

// The read summary lists the tests in force; interval 3 shows whenever the
// test uses it.
TEST_F(CatalogueTest, SummaryShowsTestsInForce) {
    seistest.testgen = true;
    seistest.testrake(1) = true;
    seistest.testrake(3) = true;
    seistest.rakeint(1, 1) = -180.0f;
    seistest.rakeint(2, 1) = -90.0f;
    seistest.rakeint(1, 3) = 90.0f;
    seistest.rakeint(2, 3) = 180.0f;
    seistest.testfroh = true;
    seistest.testlat = true;
    ASSERT_TRUE(read_file(data_path("jan06.ndk"), false));
    EXPECT_TRUE(has_line(" |   Test on: |       Mini |       Maxi |")) << out;
    EXPECT_TRUE(has_line(" |  Rake test |     Planes |     1 OR 2 |"));
    EXPECT_TRUE(has_line(" |  Rake int1 |   -180.000 |    -90.000 |"));
    EXPECT_FALSE(contains("Rake int2"));
    EXPECT_TRUE(has_line(" |  Rake int3 |     90.000 |    180.000 |"));
    EXPECT_TRUE(has_line(" |  Latitude  |    -90.000 |     90.000 |"));
    EXPECT_TRUE(has_line(" |    |fclvd| |      0.000 |      0.200 |"));
    EXPECT_TRUE(has_line(" |       Erel |      0.000 |      0.150 |"));
    EXPECT_TRUE(has_line(" |      Nfree |          6 |          6 |"));
    EXPECT_TRUE(has_line(" Data type ID      =      2"));
    EXPECT_TRUE(has_line(" Could store up to :  40000 data"));
    EXPECT_FALSE(contains("Polygon"));

    seistest.testgen = false;
    ASSERT_TRUE(read_file(data_path("jan06.ndk"), false));
    EXPECT_TRUE(has_line(" No test => retain all data"));
    EXPECT_TRUE(has_line(" | Nb of data |        106 |        106 |"));
    EXPECT_TRUE(has_line(" | Long  maxi |    178.320 |    178.320 |"));
    EXPECT_TRUE(has_line(" | Depth mini |      1.800 |      1.800 |"));
}

// More events than the store holds: reading stops at the 40000th retained
// event, with the warning; the counts are the true counts.
TEST_F(CatalogueTest, StoreStopsAtCapacity) {
    const std::string month = file_text(data_path("jan06.ndk"));  // 106 events
    std::string big;
    big.reserve(month.size() * 380);
    for (int k = 0; k < 378; ++k) big += month;  // 40068 events
    const std::string path = scratch("over_capacity.ndk", big);
    ASSERT_TRUE(read_file(path, false));
    EXPECT_EQ(gcmt.nevents, 40000);
    EXPECT_EQ(gcmtread.nread, 40000);
    EXPECT_TRUE(has_line(" data may not have been fully read"));
    EXPECT_TRUE(has_line(" | Nb of data |      40000 |      40000 |"));
    EXPECT_EQ(gcmt.cmtlabel(40000).view(), gcmt.cmtlabel(40000 - 106).view());

    // With a test that rejects some events, more are read than stored.
    seistest.testgen = true;
    seistest.testlat = true;
    seistest.latmin = -30.0f;
    seistest.latmax = 30.0f;  // keeps 77 of each 106
    ASSERT_TRUE(read_file(path, false));
    EXPECT_EQ(gcmt.nevents, 29106);  // 378 x 77
    EXPECT_EQ(gcmtread.nread, 40068);
    EXPECT_FALSE(contains("fully read"));

    // Exactly 40000 events in the file: warned too.
    std::string exact;
    const std::string dek = file_text(data_path("may01.dek"));  // 66 events
    for (int k = 0; k < 606; ++k) exact += dek;                   // 39996 events
    const auto dl = split_lines(dek);
    for (int l = 0; l < 16; ++l) exact += dl[static_cast<std::size_t>(l)] + "\n";
    const std::string dpath = scratch("exact_capacity.dek", exact);
    seistest.testgen = false;
    ASSERT_TRUE(read_file(dpath, true));
    EXPECT_EQ(gcmt.nevents, 40000);
    EXPECT_EQ(gcmtread.nread, 40000);
    EXPECT_TRUE(has_line(" data may not have been fully read"));
}

// The whole summary with every test on, laid out row by row from the
// formats: a blank, bars, three fields of 10 columns. Of the two events the
// first (111.72 E, 10.80 S, 34 km, rakes -98 and -84) lies in the box and
// passes; the second (113.12 W) does not.
TEST_F(CatalogueTest, SummaryLayoutWithEveryTest) {
    seistest.testgen = true;
    seistest.testpoly = true;
    seistest.polygc = false;
    seistest.nvrtx = 4;
    const float box[4][2] = {{100, -20}, {120, -20}, {120, 0}, {100, 0}};  // counter-clockwise
    for (int k = 1; k <= 4; ++k) {
        seistest.vrtxlong(k) = box[k - 1][0];
        seistest.vrtxlat(k) = box[k - 1][1];
    }
    int32_t ierr = -1;
    catalogue::spolygontst(ierr);
    ASSERT_EQ(ierr, 0);
    seistest.testlat = seistest.testlon = seistest.testdep = true;
    seistest.latmin = -30, seistest.latmax = 30;
    seistest.depmin = 0, seistest.depmax = 50;
    for (int k = 1; k <= 3; ++k) seistest.testrake(k) = true;
    seistest.rakeint(1, 1) = -180, seistest.rakeint(2, 1) = -90;
    seistest.rakeint(1, 2) = -90, seistest.rakeint(2, 2) = -80;
    seistest.rakeint(1, 3) = 0, seistest.rakeint(2, 3) = 10;
    seistest.testfroh = true;
    seistest.fclvdmax = 0.5f, seistest.erelmax = 0.5f;  // event 1: 0.234 and 0.410
    const std::string name = "two_events_1982_2011.ndk";
    ASSERT_TRUE(read_file(data_path("samples/" + name), false));
    const std::string rule = " -------------------------------------------\n";
    const std::string expected = rule +
                                 " Input file: " + name + std::string(40 - name.size(), ' ') + "\n"
                                 " Could store up to :  40000 data\n"
                                 " Data type ID      =      2\n" +
                                 rule +
                                 " |   Test on: |       Mini |       Maxi |\n" +
                                 rule +
                                 " |    Polygon |          1 |          4 |\n"
                                 " |     Bounds |   straight |      lines |\n"
                                 " |  Latitude  |    -30.000 |     30.000 |\n"
                                 " |  Longitude |   -180.000 |    180.000 |\n"
                                 " |  Depth     |      0.000 |     50.000 |\n"
                                 " |  Rake test |     Planes |     1 OR 2 |\n"
                                 " |  Rake int1 |   -180.000 |    -90.000 |\n"
                                 " |  Rake int2 |    -90.000 |    -80.000 |\n"
                                 " |  Rake int3 |      0.000 |     10.000 |\n"
                                 " |    |fclvd| |      0.000 |      0.500 |\n"
                                 " |       Erel |      0.000 |      0.500 |\n"
                                 " |      Nfree |          6 |          6 |\n" +
                                 rule +
                                 " |  Parameter |       Read |   Retained |\n" +
                                 rule +
                                 " | Nb of data |          2 |          1 |\n"
                                 " | Long  maxi |    111.720 |    111.720 |\n"
                                 " | Long  mini |   -113.120 |    111.720 |\n"
                                 " | Lat   maxi |     28.740 |    -10.800 |\n"
                                 " | Lat   mini |    -10.800 |    -10.800 |\n"
                                 " | Depth maxi |     34.000 |     34.000 |\n"
                                 " | Depth mini |     10.000 |     34.000 |\n";
    EXPECT_TRUE(contains(expected)) << out;
    EXPECT_EQ(gcmt.nevents, 1);

    // Great-circle sides and both planes.
    seistest.polygc = true;
    catalogue::spolygontst(ierr);
    seistest.rakeboth = true;
    seistest.testrake(2) = false;
    ASSERT_TRUE(read_file(data_path("samples/" + name), false));
    EXPECT_TRUE(has_line(" |     Bounds |      great |    circles |"));
    EXPECT_TRUE(has_line(" |  Rake test |     Planes |    1 AND 2 |"));
    EXPECT_EQ(gcmt.nevents, 0);  // rake -84 lies in no interval left on

    // General switch on and every test off: the header row between its
    // rules, then at once the counts table.
    catalogue::setseistest6(5);
    seistest.testgen = true;
    ASSERT_TRUE(read_file(data_path("samples/" + name), false));
    EXPECT_TRUE(contains(" Data type ID      =      2\n" + rule + " |   Test on: |       Mini |       Maxi |\n" + rule +
                         rule + " |  Parameter |       Read |   Retained |\n"))
        << out;

    // General switch off: one line in place of the tests.
    seistest.testgen = false;
    ASSERT_TRUE(read_file(data_path("samples/" + name), false));
    EXPECT_TRUE(contains(" Data type ID      =      2\n No test => retain all data\n" + rule +
                         " |  Parameter |       Read |   Retained |\n"))
        << out;
}
