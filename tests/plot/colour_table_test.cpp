// The colour table: its defaults, the number of colours, single entries and
// the colour table file.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "console/text.hpp"
#include "console/units.hpp"
#include "plot/attribute_lines.hpp"
#include "plot/attributes.hpp"
#include "plot/colour_table.hpp"
#include "plot/plot_fixture.hpp"
#include "plot/setters.hpp"

namespace plot_test {
namespace {

using namespace plot;
using Lines = std::vector<std::string>;

// The rules that frame the printed boxes: one blank, then 50 slashes or 50 stars.
const std::string kSlashes = " " + std::string(50, '/');
const std::string kStars = " " + std::string(50, '*');

// inner is taken by value so the rule can be added before and after it. has_lines then looks for
// the whole box as consecutive lines.
Lines boxed(const std::string& rule, Lines inner) {
    inner.insert(inner.begin(), rule);
    inner.push_back(rule);
    return inner;
}

struct Entry {
    int32_t index;
    // Names are compared exactly as stored, cut or blank-padded to 8 characters.
    std::string name;  // as stored, 8 characters
    float red, green, blue;
};

class ColourTable : public PlotTest {
protected:
    void SetUp() override {
        PlotTest::SetUp();
        // The names are cleared before mode 5, so every name checked comes from the start-up load
        // and not from an earlier test.
        pltchar = pltcharblk{};
        splotattributes(5);  // the start-up defaults: 19 colours, N = 18
        out.clear();
    }
    // Floats are compared exactly. The percentages set in these tests are whole or clamped values,
    // held as given.
    static void expect_entry(const Entry& e, const std::string& label) {
        const auto i = static_cast<std::size_t>(e.index);
        EXPECT_EQ(pltchar.colornam[i].str(), e.name) << label << " index " << e.index;
        EXPECT_EQ(plt2.red[i], e.red) << label << " index " << e.index;
        EXPECT_EQ(plt2.green[i], e.green) << label << " index " << e.index;
        EXPECT_EQ(plt2.blue[i], e.blue) << label << " index " << e.index;
    }
};

// The default table as the colour table's documentation gives it.
const std::vector<Entry> kDefaults = {
    {0, "White-bk", 100, 100, 100}, {1, "Black   ", 0, 0, 0},        {2, "Red     ", 100, 0, 0},
    {3, "Green   ", 0, 100, 0},     {4, "Blue    ", 0, 0, 100},      {5, "Cyan    ", 0, 100, 100},
    {6, "Magenta ", 100, 0, 100},   {7, "Yellow  ", 100, 100, 0},    {8, "Grey20  ", 80, 80, 80},
    {9, "Grey30  ", 70, 70, 70},    {10, "Grey40  ", 60, 60, 60},    {11, "Grey50  ", 50, 50, 50},
    {12, "Grey70  ", 30, 30, 30},   {13, "Orange  ", 100, 50, 0},    {14, "Chartreu", 50, 100, 0},
    {15, "Spring G", 0, 100, 50},   {16, "Azure   ", 0, 50, 100},    {17, "Violet  ", 50, 0, 100},
    {18, "Rose    ", 100, 0, 50}};

// colornb 18 counts the highest index, so the default table has the 19 entries 0..18. In mode 2
// the menu lists them, and the answer 99 leaves it.
TEST_F(ColourTable, StartUpLoadsTheDefaultTableAndTheMenuShowsIt) {
    for (const Entry& e : kDefaults) expect_entry(e, "default");
    EXPECT_EQ(plt2.colornb, 18);
    EXPECT_EQ(plt2.icolorplot, 1);

    answers("99\n");
    scolortable(2);
    EXPECT_TRUE(has_lines(out, {" Current nb of colors:   18"}));
    EXPECT_TRUE(has_lines(out, {" |index|      name|   red% | green% |  blue% |",
                                " |   0 |  White-bk|  100.0 |  100.0 |  100.0 |",
                                " |   1 |  Black   |    0.0 |    0.0 |    0.0 |"}))
        << out;
    EXPECT_TRUE(has_lines(out, {" |  14 |  Chartreu|   50.0 |  100.0 |    0.0 |"}));
    EXPECT_TRUE(has_lines(out, {" |  18 |  Rose    |  100.0 |    0.0 |   50.0 |",
                                " -------------------------------------------",
                                " change nb of colors ..........100   18"}));
}

// Modes 1, 3 and 7 leave the altered red of entry 3 in place and print nothing. Mode 6 shows the
// menu without reloading the table, so 33.0 is listed and no initialisation heading appears.
TEST_F(ColourTable, OddModesDoNothingAndOtherEvenModesKeepTheTable) {
    plt2.red[3] = 33.0f;
    for (int32_t mode : {1, 3, 7}) scolortable(mode);
    EXPECT_EQ(out, "");
    EXPECT_EQ(plt2.red[3], 33.0f);
    answers("99\n");
    scolortable(6);
    EXPECT_TRUE(has_lines(out, {" |   3 |  Green   |   33.0 |  100.0 |    0.0 |"})) << out;
    EXPECT_EQ(out.find("INITIALIZING COLOR TABLE"), std::string::npos);
}

// In mode 1, scolornb holds the number to 1..18 and writes the held value back into its argument.
// icolorplot is 0 only for 1. Each out-of-range value prints its own box with the value
// right-aligned in three places. The in-range 2 needs no box check.
TEST_F(ColourTable, NumberOfColoursIsHeldToItsRange) {
    struct Case {
        int32_t given, stored;
        Lines box;
    };
    const auto low = [](const std::string& v) {
        return boxed(kSlashes, {" trying to set nb of color  = " + v, " min nb of color  = 1",
                                " ===> RESET nb of color =   1"});
    };
    const auto high = [](const std::string& v) {
        return boxed(kSlashes, {" trying to set nb of color  = " + v, " max nb of color  =  18",
                                " ===> RESET nb of color =  18"});
    };
    const std::vector<Case> cases = {
        {0, 1, low("  0")}, {-3, 1, low(" -3")}, {19, 18, high(" 19")}, {40, 18, high(" 40")}, {2, 2, {}}};
    for (const Case& c : cases) {
        // Every case starts again from 18, so each result depends only on the number given.
        plt2.colornb = 18;
        out.clear();
        int32_t n = c.given;
        scolornb(n, 1);
        EXPECT_EQ(n, c.stored) << c.given;
        EXPECT_EQ(plt2.colornb, c.stored) << c.given;
        EXPECT_EQ(plt2.icolorplot, c.stored == 1 ? 0 : 1) << c.given;
        if (!c.box.empty()) {
            EXPECT_TRUE(has_lines(out, c.box)) << c.given << "\n" << out;
        }
    }
}

// Mode 0 ends by reporting which kind of plot the number gives: one colour means black and white.
TEST_F(ColourTable, OneColourMakesABlackAndWhitePlot) {
    answers("99\n");
    int32_t n = 1;
    scolornb(n, 0);
    EXPECT_EQ(plt2.colornb, 1);
    EXPECT_EQ(plt2.icolorplot, 0);
    EXPECT_TRUE(has_lines(out, {" NB of colors =   1 ==> Black & White plot"})) << out;
}

// Lowering N to 5 checks the current colour indexes against the new highest index. Only the line
// colour 12 is above 5; fill 3 and text 1 are not. So exactly one report box is printed, and the
// index 12 itself is kept.
TEST_F(ColourTable, LoweringTheNumberReportsIndexesAboveItAndKeepsThem) {
    plt2.ilinecolor = 12;
    plt2.ifillcolor = 3;
    plt2.itextcolor = 1;
    int32_t n = 5;
    scolornb(n, 1);
    EXPECT_TRUE(has_lines(out, {" The nb of colors has been reduced", " ==> checking current set up versus new max",
                                kSlashes}))
        << out;
    EXPECT_TRUE(has_lines(out, {" trying to set color nb =     12", " when max color nb      =      5",
                                " ===> RESET color nb    =      1", kSlashes, " ==> checking done"}))
        << out;
    EXPECT_EQ(count_lines(out, " when max color nb      =      5"), 1);
    EXPECT_EQ(plt2.ilinecolor, 12);
    EXPECT_EQ(plt2.colornb, 5);

    // Raising runs no check.
    out.clear();
    // A higher number, or the same number again, skips the check and prints nothing.
    n = 9;
    scolornb(n, 1);
    EXPECT_EQ(out, "");
    EXPECT_EQ(plt2.colornb, 9);
    // Nor does setting the same number again.
    scolornb(n, 1);
    EXPECT_EQ(out, "");
}

// On the mode 2 screen, command 10 reads the new number, 98 leaves without applying it and 99
// applies it. The n passed in plays no part in what is shown. Mode 6 is outside the accepted modes
// 0..5 and is refused without change.
TEST_F(ColourTable, NumberScreenCancelsOrUpdates) {
    answers("10\n6\n98\n");
    int32_t n = 0;
    scolornb(n, 2);
    EXPECT_TRUE(has_lines(out, {" max nb of colors ................  18", " current nb of colors ............  18",
                                " new nb of colors to apply .....10   6"}))
        << out;
    EXPECT_EQ(plt2.colornb, 18);

    out.clear();
    answers("10\n6\n99\n");
    scolornb(n, 2);
    EXPECT_EQ(plt2.colornb, 6);
    EXPECT_TRUE(has_lines(out, {" NB of colors =   6 ==> Color plot"}));

    out.clear();
    scolornb(n, 6);
    EXPECT_TRUE(has_lines(out, boxed(kSlashes, {" inter =   6", " Accepted range = [0,5]", " ===> NO ACTION"})));
    EXPECT_EQ(plt2.colornb, 6);
}

// An index outside 0..N is refused in every mode tried: 19 and -1 with N = 18, 5 with N = 3, and
// also in modes 2 and 9. The starred index box is printed each time. Whole snapshots of the
// components and names show nothing changed.
TEST_F(ColourTable, EntryIndexOutsideTheTableChangesNothing) {
    struct Case {
        int32_t index, ncolours, inter;
        std::string index_text, range_text;
    };
    const std::vector<Case> cases = {{19, 18, 1, " 19", " 18"}, {-1, 18, 1, " -1", " 18"},
                                     {5, 3, 1, "  5", "  3"},   {19, 18, 2, " 19", " 18"},
                                     {-1, 18, 9, " -1", " 18"}};
    for (const Case& c : cases) {
        plt2.colornb = c.ncolours;
        const plt2blk before = plt2;
        const pltcharblk names = pltchar;
        out.clear();
        console::Text<25> name("Any");
        float r = 10, g = 20, b = 30;
        scolorrgb(c.index, name, r, g, b, c.inter);
        EXPECT_TRUE(has_lines(out, boxed(kStars, {" trying to set color nb = " + c.index_text,
                                                  " When color index range = [0," + c.range_text + "]",
                                                  " ===> NO ACTION"})))
            << c.index << "\n" << out;
        EXPECT_EQ(plt2.red, before.red);
        EXPECT_EQ(plt2.green, before.green);
        EXPECT_EQ(plt2.blue, before.blue);
        EXPECT_EQ(pltchar.colornam, names.colornam);
    }
}

// In mode 1, components are held to 0..100 and written back into the arguments. Red 120 and green
// -5 each print a problem line, so two in all. The name is cut to its first 8 characters, giving
// "Light bl".
TEST_F(ColourTable, EntryComponentsAreHeldToPercentAndNamesCut) {
    console::Text<25> name("Light blue");
    float r = 120, g = -5, b = 50;
    scolorrgb(5, name, r, g, b, 1);
    expect_entry({5, "Light bl", 100, 0, 50}, "silent set");
    EXPECT_EQ(r, 100.0f);
    EXPECT_EQ(g, 0.0f);
    EXPECT_EQ(count_lines(out, " Problem in subroutine: scolorgb"), 2) << out;

    out.clear();
    // Mode 7 is refused with the mode box, and entry 6 keeps its default.
    scolorrgb(6, name, r, g, b, 7);
    EXPECT_TRUE(has_lines(out, boxed(kSlashes, {" inter =   7", " Accepted range = [0,5]", " ===> NO ACTION"})));
    expect_entry({6, "Magenta ", 100, 0, 100}, "refused mode");

    // Mode 3 gives the entry back, blank-padded to the caller's length.
    scolorrgb(14, name, r, g, b, 3);
    // The 8 stored characters plus 17 blanks fill the caller's 25-character text.
    EXPECT_EQ(name.str(), "Chartreu" + std::string(17, ' '));
    EXPECT_EQ(r, 50.0f);
}

TEST_F(ColourTable, EntryScreenAppliesOrCancels) {
    // Command 20 reads a new name and 30 reads the three components; 99 applies both. The "new"
    // name line is shown at the caller's 25 characters: "Blue" and 21 blanks.
    answers("20\nNavy blue\n30\n10\n20\n30\n99\n");
    console::Text<25> name;
    float r = 0, g = 0, b = 0;
    scolorrgb(4, name, r, g, b, 2);
    EXPECT_TRUE(has_lines(out, {" Color name:", " current = Blue    ", " new     = Blue" + std::string(21, ' ')}))
        << out;
    EXPECT_TRUE(has_lines(out, {" RGB components:", "        |   red% | green% |  blue% |",
                                " current|    0.0 |    0.0 |  100.0 |", "     new|    0.0 |    0.0 |  100.0 |"}))
        << out;
    EXPECT_TRUE(has_lines(out, {"     new|   10.0 |   20.0 |   30.0 |"})) << out;
    expect_entry({4, "Navy blu", 10, 20, 30}, "applied");

    // This time 98 cancels: the table entry keeps its values while the arguments hold the edited
    // 1, 2, 3.
    answers("30\n1\n2\n3\n98\n");
    scolorrgb(4, name, r, g, b, 2);
    expect_entry({4, "Navy blu", 10, 20, 30}, "cancelled");
    EXPECT_EQ(r, 1.0f);  // the edited values stay in the arguments
}

TEST_F(ColourTable, MenuSetsOneEntry) {
    // Menu command 200 asks for the index, 2, then opens the entry screen. On it, 30 sets 1, 2, 3
    // and 99 applies. The last 99 leaves the menu.
    answers("200\n2\n30\n1\n2\n3\n99\n99\n");
    scolortable(2);
    expect_entry({2, "Red     ", 1, 2, 3}, "menu 200");
}

// ---------------------------------------------------------------------------
// Colour table files.

struct FileCase {
    // A file under KOV_TEST_DATA/plot.
    const char* file;
    int32_t ncolours;       // N afterwards
    Lines box;              // a box or lines that must be printed
    std::vector<Entry> set; // entries that must hold these values
    bool read_to_end;       // the closing summary is printed
};

Lines read_failure(int32_t line, const std::string& file, bool end_of_file) {
    Lines l;
    if (end_of_file) l.push_back(" END OF FILE REACHED UNEXPECTEDLY");
    const std::string n = std::to_string(line);
    l.push_back(" WHILE READING LINE NUMBER  " + std::string(4 - n.size(), ' ') + n);
    l.push_back(" Input file " + file + " is closed");
    l.push_back(kStars);
    return l;
}

// After a count of 25 is held to 18, the expected entries are 0..18, named C0 to C18 padded to 8
// and set to 1, 2, 3.
std::vector<Entry> over_max_entries() {
    std::vector<Entry> e;
    for (int32_t i = 0; i <= 18; ++i) {
        std::string name = console::joined({"C", std::to_string(i)});
        name.resize(8, ' ');
        e.push_back({i, name, 1, 2, 3});
    }
    return e;
}

const std::vector<FileCase> kFiles = {
    {"ct_good.txt", 3, {" Input file ct_good.txt is closed", " Could read up to:   18 DATA", " Actually read   :    3 DATA"},
     {{0, "Paper   ", 90, 90, 90}, {1, "Ink     ", 0, 0, 0}, {2, "Dark red", 10, 20, 30}, {3, "Blue    ", 0, 0, 100},
      {4, "Blue    ", 0, 0, 100}, {18, "Rose    ", 100, 0, 50}},
     true},
    {"ct_over_max.txt", 18,
     boxed(kSlashes, {" trying to set nb of color  =  25", " max nb of color  =  18", " ===> RESET nb of color =  18"}),
     over_max_entries(), true},
    {"ct_zero_count.txt", 1,
     boxed(kSlashes, {" trying to set nb of color  =   0", " min nb of color  = 1", " ===> RESET nb of color =   1"}),
     {{0, "White   ", 100, 100, 100}, {1, "Black   ", 0, 0, 0}, {2, "Red     ", 100, 0, 0}},
     true},
    {"ct_bad_index.txt", 3,
     boxed(kStars, {" trying to set color nb =   7", " When color index range = [0,  3]", " ===> NO ACTION"}),
     {{0, "White   ", 100, 100, 100}, {1, "Black   ", 0, 0, 0}, {2, "Dark    ", 20, 20, 20}, {3, "Mid     ", 30, 30, 30},
      {7, "Yellow  ", 100, 100, 0}},
     true},
    {"ct_over_100.txt", 3, {" ==> RESET red (%) =      100.000000"},
     {{1, "Hot     ", 100, 0, 50}, {3, "Mid     ", 30, 30, 30}},
     true},
    {"ct_missing_name.txt", 3, read_failure(3, "ct_missing_name.txt", false),
     {{0, "First   ", 11, 12, 13}, {1, "Black   ", 0, 0, 0}, {2, "Red     ", 100, 0, 0}},
     false},
    {"ct_word.txt", 3, read_failure(3, "ct_word.txt", false),
     {{0, "First   ", 11, 12, 13}, {1, "Black   ", 0, 0, 0}, {2, "Red     ", 100, 0, 0}},
     false},
    {"ct_early_end.txt", 3, read_failure(4, "ct_early_end.txt", true),
     {{0, "First   ", 11, 12, 13}, {1, "Second  ", 21, 22, 23}, {2, "Red     ", 100, 0, 0}},
     false},
    {"ct_empty.txt", 18, read_failure(1, "ct_empty.txt", true), kDefaults, false},
};

TEST_F(ColourTable, FilesSetWhatTheyReadAndKeepItOnFailure) {
    for (const FileCase& c : kFiles) {
        // Both blocks are reset and the defaults reloaded for each file, so no case sees another's
        // entries.
        plt2 = plt2blk{};
        pltchar = pltcharblk{};
        splotattributes(5);
        out.clear();
        // Menu command 300 reads the file path, and 99 leaves the menu after the file is read.
        answers("300\n" + std::string(KOV_TEST_DATA) + "/plot/" + c.file + "\n99\n");
        scolortable(2);
        EXPECT_EQ(plt2.colornb, c.ncolours) << c.file;
        EXPECT_EQ(plt2.icolorplot, c.ncolours == 1 ? 0 : 1) << c.file;
        EXPECT_TRUE(has_lines(out, c.box)) << c.file << "\n" << out;
        for (const Entry& e : c.set) expect_entry(e, c.file);
        EXPECT_EQ(out.find("Actually read") != std::string::npos, c.read_to_end) << c.file;
        // Unit 20 is checked closed after every file, whether it was read to the end or failed.
        EXPECT_FALSE(console::unit_is_open(20)) << c.file;
        // The menu comes back showing the entries 0..N.
        const std::string after = out.substr(out.rfind("SETTING COLOR TABLE"));
        // The rows are right-aligned in three places, as " |   3 |" or " |  18 |". Finding row N
        // but not row N+1 shows the menu lists exactly 0..N.
        const std::string last_row = (c.ncolours < 10 ? " |   " : " |  ") + std::to_string(c.ncolours) + " |";
        EXPECT_NE(after.find(last_row), std::string::npos) << c.file;
        // With N = 18 there is no following row to look for.
        if (c.ncolours < 18) {
            const std::string next =
                console::joined({c.ncolours + 1 < 10 ? " |   " : " |  ", std::to_string(c.ncolours + 1), " |"});
            EXPECT_EQ(after.find(next), std::string::npos) << c.file;
        }
    }
}

// An entry line longer than the reader keeps: blanks first are not counted,
// so the entry is read whole; a name that runs past the kept part is a line
// that cannot be read, never a shorter name.
TEST_F(ColourTable, LongEntryLinesAreReadWholeOrReported) {
    namespace fs = std::filesystem;
    // The number of characters the reader keeps of one line.
    const std::size_t kept = console::free_line_chars;
    // The process id keeps the directory apart from that of another run at the same time; it is
    // removed at the end.
    const fs::path dir = fs::temp_directory_path() / ("kov_colours_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    struct Case {
        const char* what;
        std::string entry3;
        Lines box;
        Entry third;
        bool read_to_end;
    };
    const Case cases[] = {
        {"70,000 blanks first", std::string(70000, ' ').append("3 10 20 30 Reddish"),
         {" Input file long.txt is closed", " Could read up to:   18 DATA", " Actually read   :    3 DATA"},
         {3, "Reddish ", 10, 20, 30}, true},
        {"a name that starts 3 characters before the cut",
         std::string("3 10 20 30").append(kept - 13, ' ').append("Reddish"), read_failure(3, "long.txt", false),
         {3, "Green   ", 0, 100, 0}, false},
    };
    for (const Case& c : cases) {
        plt2 = plt2blk{};
        pltchar = pltcharblk{};
        splotattributes(5);
        out.clear();
        std::ofstream(dir / "long.txt", std::ios::binary)
            << "3\n0 90 90 90 Paper\n" << c.entry3 << "\n1 0 0 0 Ink\n2 5 5 5 Two\n";
        answers("300\n" + (dir / "long.txt").string() + "\n99\n");
        scolortable(2);
        // The output is cut to 4000 characters in the failure message, since it can hold the
        // 70,000-blank line.
        EXPECT_TRUE(has_lines(out, c.box)) << c.what << "\n" << out.substr(0, 4000);
        expect_entry(c.third, c.what);
        EXPECT_EQ(out.find("Actually read") != std::string::npos, c.read_to_end) << c.what;
    }
    fs::remove_all(dir);
}

}  // namespace
}  // namespace plot_test
