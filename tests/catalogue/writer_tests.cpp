// The catalogue writer: records written back byte for byte, the two tables
// against rows worked out by hand, the menu, the format warning, appending,
// and failed writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/reader.hpp"
#include "catalogue_fixture.hpp"
#include "catalogue/recordlines.hpp"
#include "catalogue/settings.hpp"
#include "catalogue/store.hpp"
#include "catalogue/tables.hpp"
#include "catalogue/writer.hpp"
#include "console/files.hpp"
#include "console/iocom.hpp"
#include "console/stop.hpp"
#include "console/units.hpp"
#include "geometry/angles.hpp"

using catalogue::gcmt;

// Allocations are counted, so that a test can show that writing an event
// allocates nothing.
namespace {
std::atomic<long long> g_allocations{0};
}

void* operator new(std::size_t n) {
    ++g_allocations;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

const std::string test_data = data_path("");

std::vector<std::string> split_tabs(const std::string& row) {
    std::vector<std::string> v;
    std::size_t start = 0;
    while (true) {
        const std::size_t t = row.find('\t', start);
        v.push_back(row.substr(start, t == std::string::npos ? std::string::npos : t - start));
        if (t == std::string::npos) break;
        start = t + 1;
    }
    return v;
}

std::size_t count_tabs(const std::string& s) { return static_cast<std::size_t>(std::count(s.begin(), s.end(), '\t')); }

class WriterTest : public CatalogueTest {
protected:
    // A path for a new output file under the build directory.
    std::string fresh(const std::string& name) {
        const auto dir = std::filesystem::current_path() / "writer_scratch";
        std::filesystem::create_directories(dir);
        const auto p = dir / name;
        std::filesystem::remove(p);
        return p.string();
    }

    // Reads a catalogue with the reader's menu and its default tests (none).
    void read_catalogue(const std::string& path, bool dek) {
        ASSERT_TRUE(read_file(path, dek)) << path;
        ASSERT_EQ(gcmt.datatype, dek ? catalogue::datatype_dek : catalogue::datatype_ndk) << path;
        out.clear();
    }

    // Runs the writer's menu on slot 1; false when the answers ran out.
    bool run_writer(const std::string& answers) {
        console::attach_input_text(5, answers);
        try {
            catalogue::gcmtwrite1(1, 0);
        } catch (const console::EndOfInput&) {
            return false;
        }
        return true;
    }

    // The 40-character name field of the file table for a base name.
    static std::string name40(const std::string& base) { return base + std::string(40 - base.size(), ' '); }
};

// ---------------------------------------------------------------------------
// Records written back: a file read with the default tests (every event
// kept) and written in its own format is the same file, byte for byte.

TEST_F(WriterTest, NdkRecordsRoundTripByteForByte) {
    const std::string in = test_data + "jan06.ndk";
    read_catalogue(in, false);
    ASSERT_EQ(gcmt.nevents, 106);
    const std::string path = fresh("jan06_out.ndk");
    ASSERT_TRUE(run_writer("1001\n" + path + "\n\n99\n"));
    EXPECT_EQ(file_text(path), file_text(in));
    EXPECT_TRUE(has_line(" WRITING DATA TO FILE " + name40("jan06_out.ndk")));
    EXPECT_TRUE(has_line(" ORIGINAL 5 LINES ndk CMT"));
    EXPECT_TRUE(has_line(" WRITING COMPLETED"));
    EXPECT_TRUE(has_line(" NUMBER OF SAVED DATA =    106"));
    EXPECT_TRUE(has_line(" FILE " + name40("jan06_out.ndk") + " IS STILL OPEN"));
    EXPECT_TRUE(has_line(" output file " + name40("jan06_out.ndk") + " closed"));
    EXPECT_FALSE(console::fio.iopou(1));
}

// A dek file: every field of the four lines stands in the columns the reader
// takes it from, so the written lines are the read lines (the region and the
// blanks that end line 1 included).
TEST_F(WriterTest, DekRecordsRoundTripByteForByte) {
    const std::string in = test_data + "may01.dek";
    read_catalogue(in, true);
    ASSERT_EQ(gcmt.nevents, 66);
    const std::string path = fresh("may01_out.dek");
    ASSERT_TRUE(run_writer("1000\n" + path + "\ny\n99\n"));
    EXPECT_EQ(file_text(path), file_text(in));
    EXPECT_TRUE(has_line(" ORIGINAL 4 LINES dek CMT"));
    EXPECT_TRUE(has_line(" NUMBER OF SAVED DATA =     66"));
}

// Every monthly file of the real data, both formats.
TEST_F(WriterTest, AllMonthlyCataloguesRoundTrip) {
    for (const bool dek : {false, true}) {
        const std::filesystem::path dir = real_data_dir() + (dek ? "/dek/monthly" : "/ndk/monthly");
        ASSERT_TRUE(std::filesystem::is_directory(dir)) << dir;
        std::vector<std::filesystem::path> files;
        for (const auto& e : std::filesystem::directory_iterator(dir)) files.push_back(e.path());
        std::sort(files.begin(), files.end());
        EXPECT_EQ(files.size(), dek ? 8u : 123u);
        for (const auto& f : files) {
            read_catalogue(f.string(), dek);
            const std::string path = fresh(dek ? "monthly_out.dek" : "monthly_out.ndk");
            ASSERT_TRUE(run_writer(std::string(dek ? "1000\n" : "1001\n") + path + "\n\n99\n"));
            EXPECT_EQ(file_text(path), file_text(f.string())) << f;
        }
    }
}

// Where a written file differs from the file read, the layout alone makes
// the difference: every line is written in full to its layout's width (a
// line whose trailing blanks were stripped gets them back), ends with a line
// feed (a carriage return or a missing last line feed is not kept), and a
// number read with implied decimals is written with its decimal point.
TEST_F(WriterTest, RoundTripDifferencesComeFromTheLayout) {
    struct Case {
        const char* file;
        bool dek;
        std::vector<std::pair<std::string, std::string>> replaced;  // text read, text written
    };
    const Case cases[] = {
        {"samples/multiple_events.ndk", false, {}},     // trailing blanks stripped
        {"samples/C200604092050A.ndk", false, {}},      // no final line feed
        {"samples/jan1976_sample.ndk", false, {}},      // 8-character names
        {"samples/B112096E_fields_run_together.ndk", false, {}},
        {"derived/crlf.ndk", false, {}},
        {"derived/crlf.dek", true, {}},
        {"derived/implied_decimals.ndk", false, {{"   4510  128.60", "  45.10  128.60"}}},
    };
    const std::size_t ndk_widths[] = {80, 80, 80, 80, 80};
    const std::size_t dek_widths[] = {79, 79, 80, 73};
    for (const Case& c : cases) {
        const std::string in = test_data + c.file;
        read_catalogue(in, c.dek);
        const std::string path = fresh("difference.out");
        ASSERT_TRUE(run_writer(std::string(c.dek ? "1000\n" : "1001\n") + path + "\n\n99\n"));
        std::string expected;
        std::size_t n = 0;
        for (std::string l : split_lines(file_text(in))) {
            if (!l.empty() && l.back() == '\r') l.pop_back();
            const std::size_t w = c.dek ? dek_widths[n % 4] : ndk_widths[n % 5];
            if (l.size() < w) l.append(w - l.size(), ' ');
            for (const auto& [from, to] : c.replaced)
                if (const auto at = l.find(from); at != std::string::npos) l.replace(at, from.size(), to);
            expected += l + "\n";
            ++n;
        }
        EXPECT_EQ(file_text(path), expected) << c.file;
    }
}

// ---------------------------------------------------------------------------
// Record lines built from values set by hand; the expected lines are put
// together field by field from the layouts.

TEST_F(WriterTest, DekRecordLinesField) {
    const int32_t i = 1;
    gcmt.cmtlabel(i) = "M010101AXXXXXXXX";  // first 8 written
    gcmt.date1(i) = "01/01/01XX";           // first 8 written
    gcmt.time(i) = "12:34:56.7";
    gcmt.rlat(i) = -9.5f;
    gcmt.rlong(i) = 123.456f;
    gcmt.depth(i) = 33.0f;
    gcmt.rmb(i) = -0.5f;   // no room for the 0: -.5
    gcmt.rms(i) = 10.0f;   // too wide for F3.1
    gcmt.region(i) = "SOUTHERN ALASKA";
    gcmt.hyporef(i) = "PDEW";  // first 3 written
    gcmt.bwc(i) = "BW:";
    gcmt.ibstatn(i) = 100;  // too wide for I2
    gcmt.ibrec(i) = 12;
    gcmt.ibcutf(i) = 45;
    gcmt.mwc(i) = "MW:";
    gcmt.imstatn(i) = 0;
    gcmt.imrec(i) = 0;
    gcmt.imcutf(i) = 0;
    gcmt.clab(i) = "DT=XXXXXX";
    gcmt.cdt(i) = 5.2f;
    gcmt.cdte(i) = 1.3f;
    gcmt.clat(i) = -7.16f;
    gcmt.clate(i) = 0.16f;
    gcmt.clong(i) = -74.01f;
    gcmt.clonge(i) = -0.05f;  // F4.2: -.05
    gcmt.cdepth(i) = 195.4f;
    gcmt.cdepthe(i) = -1.0f;
    gcmt.mtrttypc(i) = "DURXXX";
    gcmt.rmtrtdur(i) = 1.0f;
    gcmt.cdeptyp(i) = "EXXX";
    gcmt.iexmomt(i) = 24;
    const float mt[6] = {-0.0f, -0.05f, 123.456f, -100.0f, 0.0f, 1.23f};
    const float me[6] = {0.05f, 0.125f, 99.99f, 1.0f, 0.0f, -0.5f};
    for (int j = 1; j <= 6; ++j) {
        gcmt.tmomt(j, i) = mt[j - 1];
        gcmt.tmomte(j, i) = me[j - 1];
    }
    const float val[3] = {1.5f, -0.004f, -1.5f}, pl[3] = {89.7f, -0.4f, 0.0f}, az[3] = {7.2f, 359.99f, 180.0f};
    for (int j = 1; j <= 3; ++j) {
        gcmt.tmval(i, j) = val[j - 1];
        gcmt.tmvecpl(i, j) = pl[j - 1];
        gcmt.tmvecaz(i, j) = az[j - 1];
    }
    gcmt.tmt0(i) = 12345.678f;  // too wide for F7.2
    gcmt.azd0(i, 1) = 10.9f;
    gcmt.dipd0(i, 1) = 45.0f;
    gcmt.rakd0(i, 1) = -12.9f;
    gcmt.azd0(i, 2) = 200.0f;
    gcmt.dipd0(i, 2) = 90.0f;
    gcmt.rakd0(i, 2) = -180.0f;

    const std::string expected[4] = {
        std::string("M010101A") + " " + "01/01/01" + " " + "12:34:56.7" + " " + " -9.50" + " " + " 123.46" + " " +
            " 33.0" + "-.5" + "***" + "SOUTHERN ALASKA         ",
        std::string("PDE") + " " + "BW:" + "**" + " 12" + " " + " 45" + " " + "MW:" + " 0" + "  0" + " " + "  0" +
            " " + "DT=" + "   5.2" + " 1.3" + " " + " -7.16" + " " + "0.16" + " " + " -74.01" + " " + "-.05" + " " +
            "195.4" + " " + "-1.0",
        // 0.125 is a binary tie: rounded to even, 0.12.
        std::string(" ") + "DUR" + " 1.0" + " " + "EX" + " 24" + "  0.00" + " 0.05" + " -0.05" + " 0.12" +
            "123.46" + "99.99" + "******" + " 1.00" + "  0.00" + " 0.00" + "  1.23" + "-0.50",
        std::string("   1.50") + " 89" + "   7" + "   0.00" + "  0" + " 359" + "  -1.50" + "  0" + " 180" +
            "*******" + "  10" + " 45" + " " + " -12" + " 200" + " 90" + " " + "-180",
    };
    const std::size_t widths[4] = {79, 79, 80, 73};
    for (int l = 1; l <= 4; ++l) {
        std::string line;
        catalogue::dek_record_line(l, i, line);
        EXPECT_EQ(line, expected[l - 1]) << "dek line " << l;
        EXPECT_EQ(expected[l - 1].size(), widths[l - 1]) << "dek line " << l;
    }
}

TEST_F(WriterTest, NdkRecordLinesFieldByField) {
    const int32_t i = 2;
    gcmt.cmtlabel(i) = "C200504010049A";
    gcmt.bwc(i) = "B:X";  // the third character is not written
    gcmt.ibstatn(i) = 18;
    gcmt.ibrec(i) = 27;
    gcmt.ibcutf(i) = 40;
    gcmt.swc(i) = "S:";
    gcmt.isstatn(i) = 41;
    gcmt.isrec(i) = 58;
    gcmt.iscutf(i) = 50;
    gcmt.mwc(i) = "M:";
    gcmt.imstatn(i) = 0;
    gcmt.imrec(i) = 0;
    gcmt.imcutf(i) = 0;
    gcmt.invtypc(i) = "CMT:";
    gcmt.invtypi(i) = 100;  // too wide for I2
    gcmt.mtrttypc(i) = "TRIHD:";
    gcmt.rmtrtdur(i) = 0.7f;
    gcmt.iexmomt(i) = 100;  // too wide for I2
    for (int j = 1; j <= 6; ++j) {
        gcmt.tmomt(j, i) = 0.0f;
        gcmt.tmomte(j, i) = 0.0f;
    }
    gcmt.tmomt(1, i) = -0.05f;   // F7.3 keeps the 0
    gcmt.tmomte(1, i) = 0.0005f;  // a binary value just above 0.0005: 0.001
    gcmt.cvers(i) = "V10";
    const float val[3] = {3.775f, -0.204f, -3.567f}, pl[3] = {23.0f, 62.9f, 14.0f}, az[3] = {117.0f, 332.0f, -0.4f};
    for (int j = 1; j <= 3; ++j) {
        gcmt.tmval(i, j) = val[j - 1];
        gcmt.tmvecpl(i, j) = pl[j - 1];
        gcmt.tmvecaz(i, j) = az[j - 1];
    }
    gcmt.tmt0(i) = 3.671f;
    gcmt.azd0(i, 1) = 256.0f;
    gcmt.dipd0(i, 1) = 63.0f;
    gcmt.rakd0(i, 1) = 7.0f;
    gcmt.azd0(i, 2) = 163.0f;
    gcmt.dipd0(i, 2) = 84.0f;
    gcmt.rakd0(i, 2) = -179.9f;

    std::string line;
    catalogue::ndk_record_line(2, i, line);
    EXPECT_EQ(line, std::string("C200504010049A  ") + " B:" + " 18" + "   27" + "  40" + " S:" + " 41" + "   58" +
                        "  50" + " M:" + "  0" + "    0" + "   0" + " CMT:" + "**" + " TRIHD:" + "  0.7");
    line.clear();
    catalogue::ndk_record_line(4, i, line);
    EXPECT_EQ(line, std::string("**") + " -0.050" + " 0.001" + "  0.000 0.000" + "  0.000 0.000" + "  0.000 0.000" +
                        "  0.000 0.000" + "  0.000 0.000");
    line.clear();
    catalogue::ndk_record_line(5, i, line);
    EXPECT_EQ(line, "V10   3.775 23 117  -0.204 62 332  -3.567 14   0   3.671 256 63    7 163 84 -179");
}

// ---------------------------------------------------------------------------
// Tables.

// The ndk table of a real file: its title, its column names, and its first
// two rows against rows worked out from the file's text and the column table
// (an independent script: fields cut from the record columns, formatted by
// the notation's rules, quality numbers from their formulas).
TEST_F(WriterTest, NdkTableMatchesRowsWorkedOutByHand) {
    read_catalogue(test_data + "jan06.ndk", false);
    const std::string path = fresh("jan06_table.txt");
    ASSERT_TRUE(run_writer("2001\n" + path + "\n\n99\n"));
    EXPECT_TRUE(has_line(" TABULATED ndk CMT ORIGINAL ORDER"));
    EXPECT_TRUE(has_line(" + Computed Fclvd, Erel, Nfree"));
    EXPECT_TRUE(has_line(" WRITING COMPLETED"));
    const auto lines = split_lines(file_text(path));
    ASSERT_EQ(lines.size(), 2u + 106u);
    EXPECT_EQ(lines[0], " '" + name40("jan06_table.txt") + "'");
    EXPECT_EQ(lines[1].size(), 541u);
    EXPECT_EQ(count_tabs(lines[1]), 69u);
    const std::string names_start = " 'hyporef'\t'date'\t'time'\t'latitude'\t'longitude'";
    const std::string names_end = "'rake2'\t'Fclvd'\t'Erel'\t'Nfree'";
    EXPECT_EQ(lines[1].substr(0, names_start.size()), names_start);
    EXPECT_EQ(lines[1].substr(lines[1].size() - names_end.size()), names_end);
    EXPECT_NE(lines[1].find("'mantl'\t'#stat'\t'#rec'\t'cutoff'\t'inv'\t'inv_type'"), std::string::npos);
    const std::string row1 =
        " 'PDE '\t'2006/01/01'\t'07:11:57.0'\t  31.39\t  140.13\t  10.0\t 5.3\t 5.0\t'SOUTHEAST OF HONSHU, JAP'\t'"
        "C200601010711A  '\t'B:'\t 72\t  153\t  40\t'S:'\t 81\t  169\t  50\t'M:'\t  0\t    0\t   0\t'CMT:'\t 1\t'"
        "TRIHD:'\t  1.5\t'CENTROID:'\t     10.4\t 0.1\t  31.51\t 0.01\t  140.07\t 0.01\t  12.0\t  0.0\t'BDY '\t'S-"
        "20060405111444'\t24\t  3.090\t 0.034\t -2.110\t 0.032\t -0.974\t 0.037\t -0.667\t 0.094\t -0.554\t 0.108\t "
        "-0.526\t 0.033\t'V10'\t   3.231\t81.\t134.\t  -0.785\t 4.\t247.\t  -2.440\t 9.\t337.\t   2.835\t 72.\t37.\t "
        " 96.\t244.\t54.\t  86.\t 0.24\t 0.05\t6";
    const std::string row2 =
        " 'PDE '\t'2006/01/01'\t'08:47:13.4'\t   4.74\t   95.14\t  51.5\t 5.7\t 0.0\t'NORTHERN SUMATRA, INDONE'\t'"
        "C200601010847A  '\t'B:'\t 70\t  145\t  40\t'S:'\t 67\t  139\t  50\t'M:'\t  0\t    0\t   0\t'CMT:'\t 1\t'"
        "TRIHD:'\t  1.4\t'CENTROID:'\t      1.8\t 0.2\t   4.36\t 0.01\t   95.06\t 0.01\t  54.9\t  0.9\t'FREE'\t'S-"
        "20060405112012'\t24\t  1.560\t 0.044\t -1.190\t 0.035\t -0.367\t 0.041\t  0.746\t 0.029\t -0.850\t 0.034\t "
        " 1.160\t 0.029\t'V10'\t   1.916\t72.\t 68.\t   0.410\t 9.\t309.\t  -2.323\t16.\t217.\t   2.119\t293.\t30.\t "
        " 72.\t134.\t62.\t 100.\t-0.18\t 0.03\t6";
    EXPECT_EQ(lines[2], row1);
    EXPECT_EQ(lines[3], row2);
    for (std::size_t r = 2; r < lines.size(); ++r) {
        EXPECT_EQ(lines[r].size(), 499u) << "row " << r - 1;
        EXPECT_EQ(count_tabs(lines[r]), 69u) << "row " << r - 1;
    }
}

TEST_F(WriterTest, DekTableMatchesRowsWorkedOutByHand) {
    read_catalogue(test_data + "may01.dek", true);
    const std::string path = fresh("may01_table.txt");
    ASSERT_TRUE(run_writer("2000\n" + path + "\n\n99\n"));
    EXPECT_TRUE(has_line(" TABULATED dek CMT ORIGINAL ORDER"));
    const auto lines = split_lines(file_text(path));
    ASSERT_EQ(lines.size(), 2u + 66u);
    EXPECT_EQ(lines[0], " '" + name40("may01_table.txt") + "'");
    EXPECT_EQ(lines[1].size(), 462u);
    EXPECT_EQ(count_tabs(lines[1]), 61u);
    const std::string names_start = " 'event_id'\t'date'\t'time'\t'latitude'";
    EXPECT_EQ(lines[1].substr(0, names_start.size()), names_start);
    EXPECT_NE(lines[1].find("'dtc'\t'cdt'\t'Dcdt'"), std::string::npos);
    const std::string row1 =
        " 'B050101A'\t'05/01/01'\t'06:00:56.4'\t 35.70\t  27.50\t 33.0\t5.1\t4.7\t'DODECANESE ISLANDS      '\t'PDE'\t'"
        "BW:'\t26\t 33\t 45\t'MW:'\t 0\t  0\t  0\t'DT='\t   1.3\t 0.6\t 35.33\t0.09\t  27.17\t0.07\t 33.0\t 0.0\t'"
        "DUR'\t 1.0\t'EX'\t 23\t -5.41\t 0.36\t  0.50\t 0.61\t  4.91\t 0.47\t -1.40\t 1.09\t -4.49\t 1.34\t  0.21\t "
        "0.39\t   6.67\t 21.\t  97.\t   0.61\t  6.\t 189.\t  -7.29\t 68.\t 295.\t   6.98\t 176.\t  25.\t-105.\t  "
        "12.\t  66.\t -83.\t-0.08\t 0.27\t6";
    const std::string row2 =
        " 'B050201A'\t'05/02/01'\t'02:05:46.0'\t 49.91\t-130.15\t 10.0\t5.1\t4.7\t'VANCOUVER ISLAND REGION '\t'PDE'"
        "\t'BW:'\t29\t 54\t 45\t'MW:'\t 0\t  0\t  0\t'DT='\t   6.5\t 1.2\t 49.97\t0.09\t-130.52\t0.14\t 15.0\t "
        "0.0\t'DUR'\t 1.1\t'EX'\t 23\t -1.64\t 0.36\t -8.02\t 0.43\t  9.66\t 0.55\t -2.28\t 1.58\t  3.16\t 1.52\t "
        " 2.42\t 0.45\t  10.66\t 13.\t 276.\t  -1.33\t 65.\t 155.\t  -9.33\t 21.\t  11.\t  10.00\t  52.\t  66.\t  "
        "-5.\t 144.\t  85.\t-156.\t 0.12\t 0.23\t6";
    EXPECT_EQ(lines[2], row1);
    EXPECT_EQ(lines[3], row2);
    for (std::size_t r = 2; r < lines.size(); ++r) {
        EXPECT_EQ(lines[r].size(), 398u) << "row " << r - 1;
        EXPECT_EQ(count_tabs(lines[r]), 61u) << "row " << r - 1;
    }
}

// Single fields of a row at their edges: the angles rounded (not truncated)
// with their point, asterisks that keep the row's width, blank texts.
TEST_F(WriterTest, TableFieldsAtTheirEdges) {
    const int32_t i = 3;
    gcmt.fclvd(i) = 10.0f;
    gcmt.erelm(i) = 100.0f;
    gcmt.rakd0(i, 1) = -180.0f;
    gcmt.rakd0(i, 2) = 179.6f;
    gcmt.tmvecaz(i, 1) = 7.0f;
    gcmt.tmvecpl(i, 1) = 44.5f;  // a tie: rounded to even, 44.
    gcmt.dipd0(i, 1) = -0.3f;
    gcmt.tmomte(1, i) = 0.0f;
    gcmt.rmb(i) = 10.0f;
    gcmt.clonge(i) = -0.05f;
    gcmt.region(i) = "";
    gcmt.bwc(i) = "B:X";

    struct Case {
        bool ndk;
        int column;  // 1-based column of the table
        const char* field;
    };
    const Case cases[] = {
        {true, 68, "10.00"},  {true, 69, "*****"},        {true, 64, "-180."}, {true, 67, " 180."},
        {true, 54, "  7."},   {true, 53, "44."},          {true, 63, " 0."},   {true, 40, " 0.000"},
        {true, 7, "10.0"},    {true, 11, "'B:'"},   {false, 60, "10.00"},       {false, 61, "*****"}, {false, 56, "-180."},
        {false, 59, " 180."}, {false, 46, "   7."},       {false, 45, " 44."}, {false, 55, "   0."},
        {false, 33, " 0.00"}, {false, 7, "***"},          {false, 25, "-.05"}, {false, 11, "'B:X'"},
    };
    for (const Case& c : cases) {
        std::string row;
        if (c.ndk) catalogue::ndk_table_row(i, row);
        else catalogue::dek_table_row(i, row);
        const auto fields = split_tabs(row);
        ASSERT_EQ(fields.size(), c.ndk ? 70u : 62u);
        EXPECT_EQ(row.size(), c.ndk ? 499u : 398u);
        const std::string got = c.column == 1 ? fields[0].substr(1) : fields[static_cast<std::size_t>(c.column - 1)];
        EXPECT_EQ(got, c.field) << (c.ndk ? "ndk" : "dek") << " column " << c.column;
    }
    std::string row;
    catalogue::ndk_table_row(i, row);
    EXPECT_EQ(split_tabs(row)[8], "'" + std::string(24, ' ') + "'");
}

// The names of line 2 and the fields of the row layouts agree in number.
TEST(WriterTables, NamesMatchRowLayouts) {
    EXPECT_EQ(catalogue::dek_table_row_fields(), 62);
    EXPECT_EQ(catalogue::ndk_table_row_fields(), 70);
    EXPECT_EQ(catalogue::dek_table_names().size(), 62u);
    EXPECT_EQ(catalogue::ndk_table_names().size(), 70u);
}

// ---------------------------------------------------------------------------
// The menu.

TEST_F(WriterTest, MenuLinesAndHelp) {
    gcmt.datatype = catalogue::datatype_dek;
    gcmt.nevents = 12;
    ASSERT_TRUE(run_writer("900\n99\n"));
    const char* expected[] = {
        " -------------------------------------------",
        " Maximum nb of stored data=  40000",
        " Current nb of stored data=     12",
        " Current data type        =      1",
        " WRITE DATA TO OUTPUT FILE IN FORMAT:",
        "  dek format CMT file .......1000",
        "  Table dek CMT order .......2000",
        " LIST DATA TO SCREEN ........1100",
        " HELP ........................900",
        " EXIT .........................99",
        "                   HELP",
        " GLOBAL CMT DATA FORMAT ARE DESCRIBED AT:",
        " Other help:",
    };
    for (const char* l : expected) EXPECT_TRUE(has_line(l)) << l;
    EXPECT_TRUE(has_line(" OPEN  DATA OUTPUT FILE .......12 " + name40("")));
    EXPECT_TRUE(has_line(" CLOSE DATA OUTPUT FILE .......22 " + name40("")));
    EXPECT_FALSE(contains("ndk format CMT file"));
    EXPECT_EQ(count_lines(" ==========================================="), 3);
}

// Nothing read yet: the menu says so; a write command opens its new file,
// then warns and leaves the file open and empty until 99 closes it.
TEST_F(WriterTest, DataTypeZeroWarnsAndLeavesTheFileEmpty) {
    const std::string path = fresh("nothing.ndk");
    console::attach_input_text(5, "1000\n" + path + "\n");
    try {
        catalogue::gcmtwrite1(1, 0);
    } catch (const console::EndOfInput&) {
    }
    EXPECT_TRUE(has_line(" CANNOT WRITE THIS DATA TYPE"));
    EXPECT_FALSE(contains("dek format CMT file"));
    EXPECT_TRUE(has_line(" DATA TYPE ID   =      0"));
    EXPECT_TRUE(has_line(" FORMAT COMMAND =   1000"));
    for (const char* l : {" NO WRITING PROCEDURE FOR THIS", " FORMAT - DATA TYPE COMBINATION", " ==> NO ACTION",
                          " OUTPUT FILE HAS NOT BEEN WRITTEN", " ====> DATA ARE UNSAVED"})
        EXPECT_TRUE(has_line(l)) << l;
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(file_text(path), "");
    EXPECT_TRUE(console::fio.iopou(1));  // open until 99 or 22
    console::reset_units();
    console::attach_output_string(6, &out);
}

TEST_F(WriterTest, FormatWarningNamesDataTypeAndCommand) {
    read_catalogue(test_data + "jan06.ndk", false);
    const std::string path = fresh("wrong_format.dek");
    ASSERT_TRUE(run_writer("1000\n" + path + "\n3000\n99\n"));
    EXPECT_TRUE(has_line(" DATA TYPE ID   =      2"));
    EXPECT_TRUE(has_line(" FORMAT COMMAND =   1000"));
    EXPECT_TRUE(has_line(" FORMAT COMMAND =   3000"));
    EXPECT_FALSE(contains("WRITING COMPLETED"));
    EXPECT_EQ(file_text(path), "");
    EXPECT_FALSE(console::fio.iopou(1));
    // 3000 and 3001 open nothing.
    out.clear();
    ASSERT_TRUE(run_writer("3001\n99\n"));
    EXPECT_TRUE(has_line(" FORMAT COMMAND =   3001"));
    EXPECT_FALSE(contains("OPENING"));
}

// Kept open after the records, the file takes the table after them; the
// slot keeps the explanation of its first opening.
TEST_F(WriterTest, KeptOpenFileTakesTheNextWrite) {
    read_catalogue(test_data + "may01.dek", true);
    const std::string path = fresh("records_then_table.txt");
    ASSERT_TRUE(run_writer("1000\n" + path + "\nn\n2000\nn\n"
                           "22\n99\n"));
    EXPECT_EQ(count_lines(" WRITING COMPLETED"), 2);
    EXPECT_EQ(console::fio.oufexpl(1), console::Text<40>("cmt-dek output"));
    const std::string text = file_text(path);
    const std::string records = file_text(test_data + "may01.dek");
    ASSERT_GE(text.size(), records.size());
    EXPECT_EQ(text.substr(0, records.size()), records);
    const auto table = split_lines(text.substr(records.size()));
    ASSERT_EQ(table.size(), 2u + 66u);
    EXPECT_EQ(table[0], " '" + name40("records_then_table.txt") + "'");
    EXPECT_FALSE(contains("output file " + name40("records_then_table.txt") + " closed"));
    EXPECT_FALSE(console::fio.iopou(1));
}

// An empty store: no record line; a table of its two head lines.
TEST_F(WriterTest, EmptyStoreWritesHeadLinesOnly) {
    gcmt.datatype = catalogue::datatype_ndk;
    gcmt.nevents = 0;
    const std::string records = fresh("empty.ndk");
    const std::string table = fresh("empty_table.txt");
    ASSERT_TRUE(run_writer("1001\n" + records + "\n\n2001\n" + table + "\ny\n99\n"));
    EXPECT_EQ(file_text(records), "");
    EXPECT_EQ(split_lines(file_text(table)).size(), 2u);
    EXPECT_EQ(count_lines(" NUMBER OF SAVED DATA =      0"), 2);
}

// 12 opens a file, 99 closes it; 22 while closed and 12 while open do
// nothing; 1100 lists through the writer's identity.
TEST_F(WriterTest, OpenCloseAndListingCommands) {
    const std::string path = fresh("opened.txt");
    ASSERT_TRUE(run_writer("22\n12\n" + path + "\n12\n1100\n99\n"));
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(console::fio.oufexpl(1), console::Text<40>("data output"));
    EXPECT_FALSE(console::fio.iopou(1));
    EXPECT_TRUE(has_line(" COMMAND      =   1100"));
    EXPECT_EQ(count_lines(" OPENING OUTPUT FILE  1"), 1);
    EXPECT_FALSE(contains("ALREADY"));
}

// The four writers build every line in one reused buffer: once the buffer
// has its size, writing events allocates nothing.
TEST_F(WriterTest, WritingEventsAllocatesNothing) {
    read_catalogue(test_data + "jan06.ndk", false);
    const std::string path = fresh("no_allocation.txt");
    std::string why;
    ASSERT_TRUE(console::open_unit(21, path, console::OpenStatus::new_file, false, why)) << why;
    std::string line;
    line.reserve(512);
    using Write = bool (*)(int32_t, int32_t, std::string&);
    const Write writers[] = {catalogue::write_ndk_record, catalogue::write_ndk_table_row,
                             catalogue::write_dek_record, catalogue::write_dek_table_row};
    {
        // The counter counts.
        const long long before = g_allocations.load();
        std::vector<char> probe(1000);
        ASSERT_GT(g_allocations.load() - before, 0);
    }
    for (Write w : writers) {
        ASSERT_TRUE(w(21, 1, line));  // first use of each layout
        const long long before = g_allocations.load();
        for (int32_t i = 1; i <= gcmt.nevents; ++i) ASSERT_TRUE(w(21, i, line));
        EXPECT_EQ(g_allocations.load() - before, 0);
    }
    EXPECT_TRUE(console::close_unit(21));
}

// ---------------------------------------------------------------------------
// Failed writes.

// A file on a full device: the failure is found while the events are being
// written (when the unit's buffer goes to the device), reported in the
// error box with the first event that did not reach the file (the first
// one: nothing reached it), the slot closed, and no completion or closing
// message.
TEST_F(WriterTest, FullDeviceFailsInTheLoop) {
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    gcmt.datatype = catalogue::datatype_ndk;
    gcmt.nevents = 1000;  // 405 kB of records, far more than one buffer
    ASSERT_TRUE(run_writer("1001\n/dev/full\ny\n99\n"));
    EXPECT_TRUE(has_line(" " + std::string("  IN FILE: ") + name40("full")));
    EXPECT_TRUE(has_line("   closing the file"));
    EXPECT_TRUE(has_line(" FILE " + name40("full") + " IS CLOSED"));
    EXPECT_FALSE(contains("WRITING COMPLETED"));
    EXPECT_FALSE(contains("IS STILL OPEN"));
    EXPECT_FALSE(contains("output file full"));
    EXPECT_FALSE(console::fio.iopou(1));
    EXPECT_TRUE(has_line("   WHILE WRITING      1 th DATA"));
}

// A few events fit in the unit's buffer: the failure shows only at the final
// flush, and a table whose head lines never reached the file names event 0.
TEST_F(WriterTest, FullDeviceFailsAtTheFinalFlush) {
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    gcmt.datatype = catalogue::datatype_dek;
    gcmt.nevents = 3;  // 1.7 kB, less than any buffer
    ASSERT_TRUE(run_writer("2000\n/dev/full\ny\n99\n"));
    EXPECT_TRUE(has_line("   WHILE WRITING      0 th DATA"));
    EXPECT_FALSE(contains("WRITING COMPLETED"));
    EXPECT_FALSE(console::fio.iopou(1));
}

// A head line of a table that cannot be written: event number 0.
TEST_F(WriterTest, FailedHeadLineNamesEventZero) {
    gcmt.datatype = catalogue::datatype_ndk;
    gcmt.nevents = 5;
    // The slot claims an open file that its unit does not hold, so the very
    // first line fails as it is written.
    console::fio.iopou(1) = true;
    console::fio.oufnam(1) = "ghost.txt";
    ASSERT_TRUE(run_writer("2001\n99\n"));
    EXPECT_TRUE(has_line("   WHILE WRITING      0 th DATA"));
    EXPECT_TRUE(has_line("   IN FILE: " + name40("ghost.txt")));
    EXPECT_TRUE(has_line(" FILE " + name40("ghost.txt") + " IS CLOSED"));
    EXPECT_FALSE(contains("WRITING COMPLETED"));
    EXPECT_FALSE(console::fio.iopou(1));
}

}  // namespace
