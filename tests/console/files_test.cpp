// The file table, the file opener with the keyboard chooser and with typed
// names, and path2basename.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "console/files.hpp"
#include "console/input.hpp"
#include "console/iocom.hpp"
#include "console/open_reason.hpp"
#include "console/stop.hpp"
#include "console/text.hpp"
#include "console/units.hpp"

namespace fs = std::filesystem;
using namespace console;

namespace {

// Pads s with blanks to n characters, or cuts it to n, as the listing's fixed fields need.
std::string pad(std::string s, std::size_t n) {
    s.resize(n, ' ');
    return s;
}
// A run of n copies of c, used for rules and blank runs.
std::string rep(char c, std::size_t n) { return std::string(n, c); }

// The 43-dash rule that frames each part of the file listing.
const std::string kDash43 = " " + rep('-', 43);

// The listing as written out in the table layout, built from plain strings.
struct SlotView {
    // The explanation and the file name are shown padded to 40 characters, and opened prints as T
    // or F.
    std::string explanation, name;
    bool opened;
    int unit;
};

// Builds the exact lines listfio is expected to write: a titled header, the input count and its
// slots, then the output count and its slots. Each slot takes six lines and is numbered from 1.
// One input and two outputs give 8 + 3 × 6 = 26 lines; empty tables give 8.
std::vector<std::string> listing(const std::vector<SlotView>& in, const std::vector<SlotView>& outs) {
    std::vector<std::string> l;
    auto slot = [&](int i, const SlotView& s) {
        l.push_back(" FILE INDEX   =  " + std::to_string(i));
        l.push_back("  explanation : " + pad(s.explanation, 40));
        l.push_back("     filename = " + pad(s.name, 40));
        l.push_back("       opened : " + std::string(s.opened ? "T" : "F"));
        l.push_back("         unit = " + std::to_string(s.unit));
        l.push_back(" " + rep('-', 14));
    };
    l.push_back(kDash43);
    l.push_back(" " + pad("             I/O FILES STATUS", 43));
    l.push_back(kDash43);
    l.push_back(" NUMBER OF  INPUT FILES   =  " + std::to_string(in.size()));
    l.push_back(kDash43);
    for (std::size_t i = 0; i < in.size(); ++i) slot(static_cast<int>(i + 1), in[i]);
    l.push_back(kDash43);
    l.push_back(" NUMBER OF OUTPUT FILES   =  " + std::to_string(outs.size()));
    l.push_back(kDash43);
    for (std::size_t i = 0; i < outs.size(); ++i) slot(static_cast<int>(i + 1), outs[i]);
    return l;
}

// The slots as initfio(1, 2, 0) leaves them: no explanation or name, closed, on unit 11 for the
// input and units 21 and 22 for the outputs.
const SlotView kIn1{"", "", false, 11};
const SlotView kOut1{"", "", false, 21};
const SlotView kOut2{"", "", false, 22};

// The lines opef2 writes before it asks: its menu head with version 5.1, then the line naming the
// file being opened.
std::vector<std::string> opef2_head(const std::string& explanation) {
    return {" " + rep('@', 50), " " + pad("@ subroutine opef2", 33) + "  v5.1 2022-08-01", " @" + rep('=', 49),
            " OPENING " + explanation + " FILE", " " + rep('@', 50)};
}

// The warning box opef2 writes when an open fails and it will ask again. The name is padded to 250
// characters, and the box ends with the pause prompt, so each such failure uses one Return.
std::vector<std::string> warning_box(const std::string& explanation, const std::string& name, int unit,
                                     const std::string& reason) {
    char u[8];
    // The unit is right-aligned in four columns, so 11 prints as "  11".
    std::snprintf(u, sizeof u, "%4d", unit);
    return {" " + rep('/', 50),
            " ///" + rep(' ', 10) + "subroutine " + pad("opef2", 13) + rep(' ', 10) + "///",
            " ///" + rep(' ', 18) + "WARNING" + rep(' ', 19) + "///",
            " " + rep('/', 50),
            " COULD NOT OPEN " + explanation + " FILE",
            " File name = " + pad(name, 250),
            " for unit = " + std::string(u),
            " Reason = " + reason,
            " ===> RETRYING",
            " ===> HIT RETURN TO CONTINUE",
            " " + rep('/', 50)};
}

// Joins the expected pieces in order into one list of lines.
std::vector<std::string> concat(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// Binary mode, so contents compare byte for byte, newlines included.
std::string read_file(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void write_file(const fs::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary);
    out << text;
}

// Each test starts from an empty unit table and input state, fresh io and fio blocks, pauses on
// and the first two output levels set; each test attaches its own keyboard answers. The temporary
// folder comes from mkdtemp, and the working folder is remembered because one test moves into the
// temporary one.
class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        reset_units();
        reset_input_state();
        io = iocom{};
        io.stdin_unit = 5;
        io.stdout_unit = 6;
        io.errin_unit = 5;
        io.errout_unit = 6;
        io.pause_on = true;
        io.lwito(1) = true;
        io.lwito(2) = true;
        io.lwito(3) = false;
        fio = fiocom{};
        char tmpl[] = "/tmp/kov_files_XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        dir = tmpl;
        cwd = fs::current_path();
        // The transcript of unit 6 goes into out; no keyboard is attached yet.
        attach_output_string(6, &out);
    }
    void TearDown() override {
        reset_units();
        reset_input_state();
        // The working folder is restored first, so the process no longer stands in the folder
        // being removed.
        fs::current_path(cwd);
        fs::remove_all(dir);
    }

    // Starts the table as the main program does and forgets its output.
    void start_table() {
        // Counts of one input and two outputs give the same slots as kIn1, kOut1 and kOut2.
        initfio(1, 2, 0);
        out.clear();
    }

    std::vector<std::string> lines() const {
        std::vector<std::string> l;
        std::string line;
        std::istringstream in(out);
        while (std::getline(in, line)) l.push_back(line);
        return l;
    }
    // Counts transcript lines equal to text in full, so a line written on each of two retries
    // counts 2.
    int count_lines(const std::string& text) const {
        int n = 0;
        for (const auto& l : lines()) n += l == text ? 1 : 0;
        return n;
    }
    // True once at least one whole line equals text.
    bool has_line(const std::string& text) const { return count_lines(text) > 0; }

    fs::path dir;
    fs::path cwd;
    std::string out;
};

// At start-up, initfio writes its menu head, the initializing title and the listing of the empty
// table, and it numbers input slot 1 with unit 11 and output slots 1 and 2 with units 21 and 22.
TEST_F(FilesTest, StartUpListsTheEmptyTable) {
    initfio(1, 2, 0);
    const auto expected = concat({{" " + rep('@', 50), " " + pad("@ subroutine initfio", 33) + " v1.00   25-03-94",
                                   " @" + rep('=', 49), kDash43, " " + pad("       INITIALIZING I/O FILES", 43),
                                   kDash43},
                                  listing({kIn1}, {kOut1, kOut2})});
    EXPECT_EQ(lines(), expected);
    EXPECT_EQ(listing({kIn1}, {kOut1, kOut2}).size(), 26u);
    EXPECT_EQ(fio.ninf, 1);
    EXPECT_EQ(fio.nouf, 2);
    EXPECT_EQ(fio.iinf(1), 11);
    EXPECT_EQ(fio.iouf(1), 21);
    EXPECT_EQ(fio.iouf(2), 22);
}

TEST_F(FilesTest, CountsOutOfRangeStopTheRun) {
    // Two inputs against a maximum of one stop the run after a 36-star error box that gives the
    // count and the maximum.
    EXPECT_THROW(initfio(2, 2, 0), RunStop);
    const auto l = lines();
    const std::vector<std::string> box_in = {" " + rep('*', 36), " ***           ERROR              ***",
                                             " " + rep('*', 36), "     number of  input files   =  2",
                                             " max number of  input files   =  1", " " + rep('*', 36)};
    ASSERT_GE(l.size(), box_in.size());
    EXPECT_EQ(std::vector<std::string>(l.end() - 6, l.end()), box_in);

    out.clear();
    // Three outputs are refused too, with a shorter box that holds no count lines.
    EXPECT_THROW(initfio(1, 3, 0), RunStop);
    const auto l2 = lines();
    const std::vector<std::string> box_out = {" " + rep('*', 36), " ***           ERROR              ***",
                                              " " + rep('*', 36), " " + rep('*', 36)};
    EXPECT_EQ(std::vector<std::string>(l2.end() - 4, l2.end()), box_out);
    EXPECT_EQ(fio.ninf, 1);  // set before the output count was refused
}

TEST_F(FilesTest, OpensAnExistingFileFromTheChooserAndClosesIt) {
    start_table();
    write_file(dir / "cat.ndk", "first line\n");
    // The chooser reads the full path from the keyboard, but the slot keeps and lists only the
    // last component, cat.ndk.
    attach_input_text(5, (dir / "cat.ndk").string() + "\n");
    opefin(1, "cmt ndk input", 0);

    const auto expected = concat({{kDash43, " OPENING  INPUT FILE  1", kDash43},
                                  opef2_head("cmt ndk input"),
                                  {" Choose cmt ndk input file name"},
                                  listing({{"cmt ndk input", "cat.ndk", true, 11}}, {kOut1, kOut2})});
    // The whole transcript: the opening banner, opef2's head, the chooser prompt, and the listing
    // with slot 1 open.
    EXPECT_EQ(lines(), expected);
    std::string line;
    // The file can be read on unit 11 right after the open.
    ASSERT_EQ(read_line(11, line, free_line_chars), ReadStatus::ok);
    EXPECT_EQ(line, "first line");

    out.clear();
    // Closing writes the name, padded to 40, in the CLOSED line, lists the slot as closed, frees
    // unit 11 and leaves the file on disk.
    clofin(1, 0);
    const auto closed = concat({{kDash43, " INPUT FILE " + pad("cat.ndk", 40) + " CLOSED", kDash43},
                                listing({{"cmt ndk input", "cat.ndk", false, 11}}, {kOut1, kOut2})});
    EXPECT_EQ(lines(), closed);
    EXPECT_EQ(lines()[1].find("CLOSED"), 53u);  // columns 54-59
    EXPECT_FALSE(unit_is_open(11));
    EXPECT_TRUE(fs::exists(dir / "cat.ndk"));
}

TEST_F(FilesTest, MissingFileAndEmptyAnswerAreAskedAgain) {
    start_table();
    write_file(dir / "cat.ndk", "x\n");
    // A missing file, then an empty answer (cancel), then the file; each
    // failure is followed by the Return of the warning box.
    attach_input_text(5, (dir / "nothere.ndk").string() + "\n\n\n\n" + (dir / "cat.ndk").string() + "\n");
    // Three attempts in all, so the opening line and the prompt each appear three times and the
    // retry box twice.
    opefin(1, "cmt ndk input", 0);

    EXPECT_EQ(count_lines(" OPENING cmt ndk input FILE"), 3);
    EXPECT_EQ(count_lines(" Choose cmt ndk input file name"), 3);
    EXPECT_EQ(count_lines(" ===> RETRYING"), 2);
    const std::string missing = (dir / "nothere.ndk").string() + ": the file does not exist";
    EXPECT_TRUE(has_line(" Cannot open " + missing));
    // The box names the working name (blank: nothing was offered), not the
    // name typed in the chooser: its reason names the chosen file.
    const auto l = lines();
    for (const auto& box : {warning_box("cmt ndk input", "", 11, missing),
                            warning_box("cmt ndk input", "", 11, "no file was chosen")})
        EXPECT_NE(std::search(l.begin(), l.end(), box.begin(), box.end()), l.end());
    // Only the last answer counts: the slot is open on cat.ndk.
    EXPECT_TRUE(fio.iopin(1));
    EXPECT_EQ(fio.infnam(1), Text<40>("cat.ndk"));
}

// A name typed after many blanks is read whole; a line longer than what is
// kept of it is never cut into another name: the open fails and the name is
// asked again.
TEST_F(FilesTest, ChosenNamesOnLongLines) {
    start_table();
    write_file(dir / "cat.ndk", "x\n");
    const std::string name = (dir / "cat.ndk").string();
    std::string answers = name;
    // The first answer is the name, then more blanks than are kept of a line, then x. That line is
    // longer than the kept part, so the open is refused once, and the next Return answers the
    // warning. The last answer puts 70000 blanks before the name, and it still opens.
    answers.append(free_line_chars, ' ').append("x\n\n").append(70000, ' ').append(name + "\n");
    attach_input_text(5, answers);
    opefin(1, "cmt ndk input", 0);
    EXPECT_EQ(count_lines(" ===> RETRYING"), 1);
    EXPECT_TRUE(has_line(" Cannot open a file whose name is longer than 65536 characters"));
    EXPECT_TRUE(has_line(" Reason = the name is too long"));
    // The slot ends open on the base name of the last answer.
    EXPECT_TRUE(fio.iopin(1));
    EXPECT_EQ(fio.infnam(1), Text<40>("cat.ndk"));
}

TEST_F(FilesTest, NewFileThatExistsIsReplacedOnlyOnYes) {
    start_table();
    const fs::path existing = dir / "out.ndk";
    write_file(existing, "old contents\n");
    io.lwito(2) = false;  // keep the yes/no prompt to its question and echo

    // No: the chooser cancels and the file stays as it was; the second
    // answer names a file that does not exist yet.
    attach_input_text(5, existing.string() + "\nn\n\n" + (dir / "fresh.ndk").string() + "\n");
    // The answers are the existing name, n to the replace question, a Return for the warning, then
    // a new name.
    opefou(1, "cmt-ndk output", 0);
    EXPECT_TRUE(has_line(" Replace the existing file " + existing.string() + " ?"));
    EXPECT_EQ(count_lines(" ===> RETRYING"), 1);
    EXPECT_TRUE(has_line(" Reason = " + existing.string() + ": the file exists already and is not replaced"));
    EXPECT_EQ(read_file(existing), "old contents\n");
    EXPECT_EQ(fio.oufnam(1), Text<40>("fresh.ndk"));
    // Output slot 1 writes on unit 21, and the line is in the file once the slot is closed.
    write_line(21, "new line");
    clofou(1, 0);
    EXPECT_EQ(read_file(dir / "fresh.ndk"), "new line\n");

    // Yes: the existing file is replaced.
    out.clear();
    // A yes to the replace question opens without a retry and empties the old file at once, before
    // anything is written.
    attach_input_text(5, existing.string() + "\ny\n");
    opefou(2, "extracted si-sh output", 0);
    EXPECT_EQ(count_lines(" ===> RETRYING"), 0);
    EXPECT_TRUE(fio.iopou(2));
    EXPECT_EQ(fio.oufnam(2), Text<40>("out.ndk"));
    EXPECT_EQ(read_file(existing), "");
    write_line(22, "si-sh");
    clofou(2, 0);
    EXPECT_EQ(read_file(existing), "si-sh\n");
}

TEST_F(FilesTest, ListingAfterOpensAndCloses) {
    start_table();
    write_file(dir / "in.dek", "x\n");
    attach_input_text(5, (dir / "in.dek").string() + "\n" + (dir / "a.out").string() + "\n" +
                             (dir / "b.out").string() + "\n");
    opefin(1, "cmt dek input", 0);
    opefou(1, "cmt-dek output", 0);
    opefou(2, "extracted si-sh output", 0);
    clofou(1, 0);
    out.clear();
    // The listing shows the closed output slot with its name and unit 21 kept, next to the slots
    // still open.
    listfio(0);
    EXPECT_EQ(lines(), listing({{"cmt dek input", "in.dek", true, 11}},
                               {{"cmt-dek output", "a.out", false, 21}, {"extracted si-sh output", "b.out", true, 22}}));
    EXPECT_EQ(lines().size(), 26u);

    // Opening an open slot changes nothing; closing a closed one neither.
    out.clear();
    opefou(2, "something else", 0);
    // A second open of an open slot writes ALREADY OPENED and keeps the slot's explanation and
    // name.
    EXPECT_EQ(lines()[1], " OUTPUT FILE  2 ALREADY OPENED !");
    EXPECT_EQ(fio.oufexpl(2), Text<40>("extracted si-sh output"));
    EXPECT_EQ(fio.oufnam(2), Text<40>("b.out"));
    out.clear();
    clofou(1, 0);
    EXPECT_EQ(lines()[1], " OUTPUT FILE " + pad("a.out", 40) + " ALREADY CLOSED !");

    // The closed slot offers its old name when a command file answers with
    // an empty line.
    out.clear();
    // Answers now come from unit 15 as from a command file. The working folder is the temporary
    // one, so the relative name a.out resolves there. The file is removed first, so its existing
    // afterwards shows the open created it.
    io.stdin_unit = 15;
    io.cmdfile_open = true;
    io.lwito(2) = false;
    fs::current_path(dir);
    fs::remove(dir / "a.out");
    attach_input_text(15, "\n");
    opefou(1, "cmt-dek output", 0);
    EXPECT_TRUE(fio.iopou(1));
    EXPECT_TRUE(fs::exists(dir / "a.out"));
}

TEST_F(FilesTest, RequestsOutsideTheTableOnlyList) {
    start_table();
    for (int k : {0, 3}) {
        out.clear();
        // Indices 0 and 3 lie outside the two output slots, so opening and closing them only write
        // the listing.
        opefou(k, "cmt-dek output", 0);
        EXPECT_EQ(lines(), listing({kIn1}, {kOut1, kOut2})) << k;
        out.clear();
        clofou(k, 0);
        EXPECT_EQ(lines(), listing({kIn1}, {kOut1, kOut2})) << k;
    }
    out.clear();
    // The never-opened input slot is reported as already closed, with its blank name padded to 40.
    clofin(1, 0);
    EXPECT_EQ(lines()[1], " INPUT FILE " + rep(' ', 40) + " ALREADY CLOSED !");

    // Counts 0 and 0: no slot lines, every request only lists.
    initfio(0, 0, 0);
    out.clear();
    // With no slots, even index 1 lies outside the table.
    opefin(1, "cmt ndk input", 0);
    EXPECT_EQ(lines(), listing({}, {}));
    // Eight lines: the header, the two counts and their rules, and no slot lines.
    EXPECT_EQ(lines().size(), 8u);
}

TEST_F(FilesTest, LongExplanationIsCutTo40) {
    start_table();
    attach_input_text(5, (dir / "o").string() + "\n");
    const std::string longer = "an explanation that runs well past forty characters";
    // The explanation is kept cut to its first 40 characters.
    opefou(1, longer, 0);
    EXPECT_EQ(fio.oufexpl(1).str(), longer.substr(0, 40));
}

TEST_F(FilesTest, TypedNamesFromACommandFile) {
    fs::create_directories(dir / "sub");
    write_file(dir / "sub" / "name.txt", "x\n");
    write_file(dir / "taken.out", "keep\n");
    // opef2 is called directly, with answers from unit 15 as a command file. No chooser prompt is
    // written, and the name comes back as the last component of the typed path.
    io.stdin_unit = 15;
    io.cmdfile_open = true;
    io.lwito(2) = false;
    // A path answer: the name comes back as its last component.
    Text<20> name("ignored");
    attach_input_text(15, (dir / "sub" / "name.txt").string() + "\n");
    opef2(name, "polygon input", 61, "old", 0);
    EXPECT_EQ(name, Text<20>("name.txt"));
    EXPECT_FALSE(has_line(" Choose polygon input file name"));
    EXPECT_TRUE(unit_is_open(61));

    // "new" and a typed name that exists: the warning, then the question
    // again offering the failed name, answered with an empty line (the
    // default) is refused again; then a free name opens.
    out.clear();
    Text<60> oname;
    // Unit 15 gives the taken name, then an empty line that takes the offered failed name again,
    // then a free name. Unit 5 gives the Return for each of the two warning boxes, whose pause
    // text asks to resume commands.
    attach_input_text(15, (dir / "taken.out").string() + "\n\n" + (dir / "free.out").string() + "\n");
    attach_input_text(5, "\n\n");
    opef2(oname, "cmt-ndk output", 21, "new", 0);
    EXPECT_EQ(count_lines(" ===> RETRYING"), 2);
    // Both boxes show the full typed path of the taken file, not its base name.
    EXPECT_EQ(count_lines(" File name = " + pad((dir / "taken.out").string(), 250)), 2);
    EXPECT_EQ(count_lines(" Reason = the file exists already and is not replaced"), 2);
    EXPECT_EQ(count_lines(" ===> HIT RETURN TO RESUME COMMANDS"), 2);
    EXPECT_EQ(oname, Text<60>("free.out"));
    // Both refusals leave taken.out as it was.
    EXPECT_EQ(read_file(dir / "taken.out"), "keep\n");
}

TEST_F(FilesTest, OptionOneOpensWithoutAskingOrStops) {
    write_file(dir / "plot.ps", "old\n");
    Text<35> name((dir / "plot.ps").string());
    // Option 1 opens the name already in the text without asking. Status "unknown" empties the
    // existing file, and the text gets back the last component.
    opef2(name, "postcript plot", 50, "unknown", 1);
    EXPECT_EQ(name, Text<35>("plot.ps"));
    EXPECT_FALSE(has_line(" Choose postcript plot file name"));
    EXPECT_EQ(read_file(dir / "plot.ps"), "");  // "unknown" overwrites

    // A failure stops the run; a name longer than 250 characters is cut.
    out.clear();
    attach_input_text(5, "\n");
    const std::string missing = (dir / "no" / "such").string() + "/" + rep('z', 300);
    Text<400> bad(missing);
    // With option 1, a failed open throws RunStop, and no retry box is written.
    EXPECT_THROW(opef2(bad, "cmt ndk input", 11, "old", 1), RunStop);
    // The text is left as passed; only the box cuts the name to 250 characters.
    EXPECT_EQ(bad.str(), pad(missing, 400));  // unchanged
    EXPECT_TRUE(has_line(" File name = " + missing.substr(0, 250)));
    EXPECT_TRUE(has_line(" ===> STOPPING EXECUTION"));
    EXPECT_TRUE(has_line(" " + rep('*', 50)));
    EXPECT_FALSE(has_line(" ===> RETRYING"));
    // The unit is shown right-aligned in four columns, as in the retry box.
    EXPECT_TRUE(has_line(" for unit =   11"));
    EXPECT_TRUE(has_line(" Reason = the file does not exist"));
}

TEST_F(FilesTest, EndOfKeyboardAtTheChooserEndsTheRun) {
    start_table();
    attach_input_text(5, "");
    // With the keyboard empty, the chooser gets no answer and opefin throws EndOfInput.
    EXPECT_THROW(opefin(1, "cmt ndk input", 0), EndOfInput);
    // One line says that the input has ended; no retry box comes before it.
    EXPECT_EQ(count_lines(" ===> RETRYING"), 0);
    EXPECT_FALSE(has_line(" COULD NOT OPEN cmt ndk input FILE"));
    EXPECT_EQ(count_lines(" Choose cmt ndk input file name"), 1);
    EXPECT_EQ(count_lines(" ===> END OF STANDARD INPUT: ENDING THE RUN"), 1);
    EXPECT_FALSE(fio.iopin(1));
    // The slot stays closed, and keyboard_ended reports that the keyboard has ended.
    EXPECT_TRUE(keyboard_ended());
}

TEST_F(FilesTest, FailedWriteIsReportedWhenTheSlotCloses) {
    // /dev/full accepts the open but refuses writes with ENOSPC, so here the failure is reported
    // when the slot is closed.
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    start_table();
    // /dev/full exists, so the chooser asks whether to replace it, and y accepts.
    attach_input_text(5, "/dev/full\ny\n");
    io.lwito(2) = false;
    opefou(1, "cmt-ndk output", 0);
    ASSERT_TRUE(fio.iopou(1));
    EXPECT_EQ(fio.oufnam(1), Text<40>("full"));
    write_line(21, "a line that cannot be stored");
    out.clear();
    attach_input_text(5, "\n");
    clofou(1, 0);
    EXPECT_TRUE(has_line(" COULD NOT WRITE OUTPUT FILE full IN FULL"));
    // Why, in the words of a refused open, after the unit line.
    const auto l = lines();
    const std::vector<std::string> box = {" COULD NOT WRITE OUTPUT FILE full IN FULL", " for unit =   21",
                                          " Reason = the disk is full", " ===> ITS LAST LINES MAY BE MISSING"};
    EXPECT_NE(std::search(l.begin(), l.end(), box.begin(), box.end()), l.end());
    // The slot is closed even though its data could not be written.
    EXPECT_FALSE(fio.iopou(1));
}

// Each refused open gives its true reason, as the system reports it for
// that name.
TEST_F(FilesTest, RefusedOpensSayWhy) {
    // Each case gives a path, the open status, whether the open is for input, and the reason
    // expected; every open on unit 61 must fail.
    write_file(dir / "there.ndk", "x\n");
    fs::create_directories(dir / "folder");
    struct Case {
        std::string path;
        OpenStatus status;
        bool for_input;
        std::string reason;
    };
    const std::string there = (dir / "there.ndk").string();
    const std::string folder = (dir / "folder").string();
    const Case cases[] = {
        {there, OpenStatus::new_file, false, "the file exists already and is not replaced"},
        {folder, OpenStatus::new_file, false, "it is a folder"},
        {folder, OpenStatus::unknown, false, "it is a folder"},
        {folder, OpenStatus::old_file, true, "it is a folder"},
        {(dir / "none" / "out.ndk").string(), OpenStatus::new_file, false, "the folder does not exist"},
        {(dir / "none" / "out.ndk").string(), OpenStatus::unknown, false, "the folder does not exist"},
        {(dir / "none.ndk").string(), OpenStatus::old_file, true, "the file does not exist"},
        {there + "/out.ndk", OpenStatus::new_file, false, "a part of the name is a file, not a folder"},
        {there + "/out.ndk", OpenStatus::old_file, true, "a part of the name is a file, not a folder"},
        // A name that ends in "/" names a folder, never a file to write.
        {(dir / "nonexist/").string(), OpenStatus::new_file, false, "the name ends in \"/\", as a folder's name does"},
        {(dir / "nonexist/").string(), OpenStatus::unknown, false, "the name ends in \"/\", as a folder's name does"},
        {there + "/", OpenStatus::new_file, false, "a part of the name is a file, not a folder"},
        {there + "/", OpenStatus::unknown, false, "a part of the name is a file, not a folder"},
        {there + "/", OpenStatus::old_file, true, "a part of the name is a file, not a folder"},
        {folder + "/", OpenStatus::new_file, false, "it is a folder"},
        {folder + "/", OpenStatus::unknown, false, "it is a folder"},
        // A part that is neither a folder nor a file.
        {"/dev/null/out.ndk", OpenStatus::new_file, false, "a part of the name is not a folder"},
        {"", OpenStatus::new_file, false, "no file name was given"},
    };
    for (const Case& c : cases) {
        std::string why;
        // open_unit returns false and puts the reason in why.
        EXPECT_FALSE(open_unit(61, c.path, c.status, c.for_input, why)) << c.path;
        EXPECT_EQ(why, c.reason) << c.path;
    }
    // None of the refused opens changed the existing file.
    EXPECT_EQ(read_file(dir / "there.ndk"), "x\n");
}

// The plain words for what the file system says; anything else in its own
// words as a clause.
TEST(OpenFailureReason, Words) {
    struct Case {
        int error;
        std::string path;
        bool creating;
        std::string reason;
    };
    // ENOENT depends on creating: a missing folder when writing, a missing file when reading. With
    // an empty path, ECANCELED gives "no file was chosen", and EACCES while creating gives "no
    // file name was given".
    const Case cases[] = {
        {EACCES, "out.ndk", true, "permission denied"},
        {EACCES, "in.ndk", false, "permission denied"},
        {ENOENT, "out.ndk", true, "the folder does not exist"},
        {ENOENT, "in.ndk", false, "the file does not exist"},
        {EISDIR, "out", true, "it is a folder"},
        {EROFS, "out.ndk", true, "the disk is read-only"},
        {ENOSPC, "out.ndk", true, "the disk is full"},
        {ENAMETOOLONG, "x", false, "the name is too long"},
        {EMFILE, "in.ndk", false, "too many files are open"},
        {ECANCELED, "", false, "no file was chosen"},
        {EACCES, "", true, "no file name was given"},
        {EPROTO, "in.ndk", false, "protocol error"},
        // The errors of a failed write, flush or close.
        {EIO, "out.ndk", true, "the disk reported an error"},
        {EDQUOT, "out.ndk", true, "the disk quota is used up"},
        {EFBIG, "out.ndk", true, "the file has reached the largest size allowed"},
        {EBADF, "out.ndk", true, "the file is not open"},
    };
    for (const Case& c : cases) EXPECT_EQ(open_failure_reason(c.error, c.path, c.creating), c.reason) << c.error;
}

// A folder that may not be written: the box says so. The superuser may
// write anywhere, so it tries as the unprivileged user `nobody` (65534) for
// the length of the open, with the second name in a folder open to all.
TEST_F(FilesTest, UnwritableFolderIsReportedAsPermissionDenied) {
    const bool superuser = ::geteuid() == 0;
    fs::create_directories(dir / "locked");
    fs::create_directories(dir / "open");
    // The temporary folder is opened to others for reading and traversal, so nobody can reach the
    // two subfolders.
    fs::permissions(dir, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                             fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(dir / "open", fs::perms::all);
    // locked can only be read and traversed by its owner, so nobody cannot create a file in it.
    fs::permissions(dir / "locked", fs::perms::owner_read | fs::perms::owner_exec);
    io.stdin_unit = 15;
    io.cmdfile_open = true;
    io.lwito(2) = false;
    Text<60> name;
    // Unit 15 offers the locked path first, then the open one; unit 5 gives the Return for the one
    // warning box.
    attach_input_text(15, (dir / "locked" / "out.ndk").string() + "\n" + (dir / "open" / "out.ndk").string() + "\n");
    attach_input_text(5, "\n");
    if (superuser) {
        // Dropping to nobody makes the permission check bite for a superuser too.
        ASSERT_EQ(::seteuid(65534), 0);
    }
    opef2(name, "cmt-ndk output", 21, "new", 0);
    // The effective user is restored before any assertion can end the test, so the cleanup below
    // runs with the old rights. The result is asserted afterwards.
    const bool restored = !superuser || ::seteuid(0) == 0;
    // Unit 21 is closed and the owner's write permission given back, so TearDown can remove the
    // folders.
    close_unit(21);
    fs::permissions(dir / "locked", fs::perms::owner_all);
    ASSERT_TRUE(restored);
    EXPECT_TRUE(has_line(" Reason = permission denied"));
    EXPECT_EQ(name, Text<60>("out.ndk"));
}

// path2basename trims the surrounding blanks and keeps the last component, with a trailing slash
// included (a/b/ gives b/, and / stays /). The result is cut to the text's 12 places, but length
// counts the whole component. An all-blank path gives one blank with length 1.
TEST(PathToBaseName, Cases) {
    struct Case {
        std::string path;
        std::string base;  // in a 12-character text
        int32_t length;
    };
    const Case cases[] = {
        {"dir/sub/name.ndk", "name.ndk", 8},
        {"name.ndk", "name.ndk", 8},
        {"x", "x", 1},
        {"  x  ", "x", 1},
        {"a/b/", "b/", 2},
        {"/", "/", 1},
        {"/abs/file", "file", 4},
        {"  dir/f.txt   ", "f.txt", 5},
        {"dir/a_rather_long_name.ndk", "a_rather_lon", 22},  // cut, length of the whole part
        {"    ", " ", 1},
    };
    for (const Case& c : cases) {
        Text<12> base("junk");
        int32_t length = -1;
        path2basename(length, base, c.path);
        EXPECT_EQ(base, Text<12>(c.base)) << c.path;
        EXPECT_EQ(length, c.length) << c.path;
    }
}

}  // namespace
