#include <fcntl.h>
#include <sys/stat.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "console/freeread.hpp"
#include "console/input.hpp"
#include "console/iocom.hpp"
#include "console/text.hpp"
#include "console/units.hpp"

namespace fs = std::filesystem;
using console::ReadStatus;

namespace {

constexpr int32_t kUnit = 40;
// Larger than the unit's input buffer, so that such a line spans buffer fills.
constexpr std::size_t kMiB = 1 << 20;
const std::string kBom = "\xEF\xBB\xBF";

// Lines read, each with whether it was cut.
using Lines = std::vector<std::pair<std::string, bool>>;

// The lines that reading a text with `max_chars` gives.
struct LineCase {
    const char* what;
    std::string text;
    std::size_t max_chars;
    Lines expected;
    bool file_only = false;  // a byte-order mark is dropped from files only
};

class UnitLines : public ::testing::Test {
protected:
    void SetUp() override {
        console::reset_units();
        dir_ = fs::temp_directory_path() / ("kov_units_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override {
        console::reset_units();
        fs::remove_all(dir_);
    }
    // Writes the text to a file and opens it on the test unit.
    void open_text(const std::string& text) {
        const fs::path p = dir_ / "lines.txt";
        std::ofstream(p, std::ios::binary) << text;
        std::string why;
        ASSERT_TRUE(console::open_unit(kUnit, p.string(), console::OpenStatus::old_file, true, why)) << why;
    }
    // Every line of the unit, each with whether it was cut.
    static Lines all_lines(std::size_t max_chars, int32_t unit = kUnit,
                           console::LeadingBlanks leading = console::LeadingBlanks::kept) {
        Lines lines;
        std::string line;
        while (console::read_line(unit, line, max_chars, leading) == ReadStatus::ok)
            lines.emplace_back(line, console::line_was_cut(unit));
        return lines;
    }
    fs::path dir_;
};

TEST_F(UnitLines, LongerLinesKeepWhatTheReaderUsesAndGoOnAtTheNextLine) {
    const LineCase cases[] = {
        {"cut, then a short line", "abcdef\nxy\n", 3, {{"abc", true}, {"xy", false}}},
        {"a line of exactly the kept length", "abc\nabcd", 3, {{"abc", false}, {"abc", true}}},
        {"CRLF: the carriage return is not counted", "abc\r\nabcd\r\n", 3, {{"abc", false}, {"abc", true}}},
        {"a carriage return inside a cut line stays data", "abc\rd\nabc\r", 3, {{"abc", true}, {"abc", false}}},
        {"a byte-order mark is not counted", kBom + "abc\n" + kBom + "a\n", 4, {{"abc", false}, {kBom + "a", false}}},
        {"nothing kept", "abc\n\nx", 0, {{"", true}, {"", false}, {"", true}}},
        {"a line of 3 MiB, then the next", std::string(3 * kMiB, 'a') + "\nnext\n", 5,
         {{"aaaaa", true}, {"next", false}}},
        {"a last line of 2.5 MiB without a line feed", console::joined({"x\n", std::string(5 * kMiB / 2, 'b')}), 5,
         {{"x", false}, {"bbbbb", true}}},
        {"a line of 1.5 MiB kept whole across buffer fills",
         std::string(3 * kMiB / 2, 'c') + "\r\nend", 2 * kMiB, {{std::string(3 * kMiB / 2, 'c'), false}, {"end", false}}},
        {"a line feed first in the next buffer fill, the kept part full", std::string(kMiB, 'e') + "\nend", kMiB - 4,
         {{std::string(kMiB - 4, 'e'), true}, {"end", false}}},
        {"a line of 1.5 MiB cut past a buffer fill", std::string(3 * kMiB / 2, 'd') + "\nend", kMiB + 7,
         {{std::string(kMiB + 7, 'd'), true}, {"end", false}}},
    };
    for (const LineCase& c : cases) {
        open_text(c.text);
        EXPECT_EQ(all_lines(c.max_chars), c.expected) << c.what;
        console::close_unit(kUnit);
    }
}

TEST_F(UnitLines, RewindAfterACutLineStartsAtTheFirstLine) {
    open_text("first line\nsecond\n");
    std::string line;
    ASSERT_EQ(console::read_line(kUnit, line, 5), ReadStatus::ok);
    EXPECT_EQ(line, "first");
    ASSERT_TRUE(console::rewind_unit(kUnit));
    EXPECT_FALSE(console::line_was_cut(kUnit));
    ASSERT_EQ(console::read_line(kUnit, line, 100), ReadStatus::ok);
    EXPECT_EQ(line, "first line");
    EXPECT_FALSE(console::line_was_cut(kUnit));
}

// A named pipe whose writer sends `pieces` one at a time, a while apart, as
// a program that writes as it goes does. The unit is opened on it when the
// writer has opened it too; join the writer when done.
std::thread open_pipe(const fs::path& dir, std::vector<std::string> pieces) {
    const fs::path p = dir / "pipe.txt";
    fs::remove(p);
    if (::mkfifo(p.c_str(), 0600) != 0) return {};
    std::thread writer([p, pieces = std::move(pieces)] {
        const int fd = ::open(p.c_str(), O_WRONLY);
        if (fd < 0) return;
        for (const std::string& piece : pieces) {
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            std::size_t done = 0;
            while (done < piece.size()) {
                const ssize_t n = ::write(fd, piece.data() + done, piece.size() - done);
                if (n <= 0) break;
                done += static_cast<std::size_t>(n);
            }
        }
        ::close(fd);
    });
    std::string why;
    EXPECT_TRUE(console::open_unit(kUnit, p.string(), console::OpenStatus::old_file, true, why)) << why;
    return writer;
}

// A file's byte-order mark is dropped however the pipe that gives the file
// sends its bytes; bytes that only start like one are data.
TEST_F(UnitLines, AByteOrderMarkInPiecesIsDropped) {
    struct Case {
        const char* what;
        std::vector<std::string> pieces;
        std::string first_line;
    };
    const Case cases[] = {
        {"one byte, then two with the line", {"\xEF", "\xBB\xBF" "abc\n"}, "abc"},
        {"a byte at a time", {"\xEF", "\xBB", "\xBF", "abc\n"}, "abc"},
        {"two bytes, then the rest", {"\xEF\xBB", "\xBF" "abc\n"}, "abc"},
        {"a mark's first byte, then a letter", {"\xEF", "x\n"}, "\xEFx"},
        {"the file ends within a mark", {"\xEF\xBB"}, "\xEF\xBB"},
    };
    ::alarm(60);
    for (const Case& c : cases) {
        std::thread writer = open_pipe(dir_, c.pieces);
        std::string line;
        EXPECT_EQ(console::read_line(kUnit, line, 80), ReadStatus::ok) << c.what;
        EXPECT_EQ(line, c.first_line) << c.what;
        console::close_unit(kUnit);
        if (writer.joinable()) writer.join();
    }
    ::alarm(0);
}

// A named pipe cannot seek: its unit keeps its first megabyte, so that it is
// read again from its first line as a file would be. Once more has been
// read, it cannot go back, and nothing more is read of it rather than lines
// from where it stands taken for its first ones.
TEST_F(UnitLines, APipeIsReadAgainFromItsStartWhileItsFirstMegabyteIsKept) {
    ::alarm(60);
    {
        std::thread writer = open_pipe(dir_, {kBom + "first\nsec", "ond\n", "third\n"});
        std::string line;
        ASSERT_EQ(console::read_line(kUnit, line, 80), ReadStatus::ok);
        EXPECT_EQ(line, "first");
        ASSERT_TRUE(console::rewind_unit(kUnit));
        const Lines all = {{"first", false}, {"second", false}, {"third", false}};
        EXPECT_EQ(all_lines(80), all);
        // Read to its end, it is read again whole.
        ASSERT_TRUE(console::rewind_unit(kUnit));
        EXPECT_EQ(all_lines(80), all);
        console::close_unit(kUnit);
        writer.join();
    }
    {
        std::thread writer = open_pipe(dir_, {std::string(kMiB, 'a') + "\n", "b\n"});
        std::string line;
        ASSERT_EQ(console::read_line(kUnit, line, 5), ReadStatus::ok);
        EXPECT_EQ(line, "aaaaa");
        ASSERT_EQ(console::read_line(kUnit, line, 5), ReadStatus::ok);
        EXPECT_EQ(line, "b");
        EXPECT_FALSE(console::rewind_unit(kUnit));
        EXPECT_EQ(console::read_line(kUnit, line, 5), ReadStatus::error);
        EXPECT_EQ(console::read_line(kUnit, line, 5), ReadStatus::error);
        console::close_unit(kUnit);
        writer.join();
    }
    ::alarm(0);
}

// A line that never ends is one read error, after which the file counts as
// ended: no part of it is read again as a line. A unit that passes over the
// rest of a cut line at once (a command file) finds it on that line's read.
TEST_F(UnitLines, ALineThatNeverEndsIsAReadErrorNotAnEndlessRead) {
    if (!fs::exists("/dev/zero")) GTEST_SKIP() << "no /dev/zero";
    for (const bool at_once : {false, true}) {
        SCOPED_TRACE(at_once ? "rest passed over at once" : "rest passed over at the next read");
        std::string why;
        ASSERT_TRUE(console::open_unit(kUnit, "/dev/zero", console::OpenStatus::old_file, true, why)) << why;
        if (at_once) console::pass_over_cut_lines_at_once(kUnit);
        std::string line;
        if (!at_once) {
            ASSERT_EQ(console::read_line(kUnit, line, 10), ReadStatus::ok);
            EXPECT_EQ(line, std::string(10, '\0'));
            EXPECT_TRUE(console::line_was_cut(kUnit));
        }
        // Passing over the rest gives up after a gigabyte.
        EXPECT_EQ(console::read_line(kUnit, line, 10), ReadStatus::error);
        EXPECT_EQ(console::read_line(kUnit, line, 10), ReadStatus::eof);
        EXPECT_EQ(console::read_line(kUnit, line, 10, console::LeadingBlanks::passed_over), ReadStatus::eof);
        console::close_unit(kUnit);
    }
}

// A unit that passes over the rest of a cut line at once keeps what it
// kept of the line, whether the line ended in the first buffer or several
// later, and reads the next line whole.
TEST_F(UnitLines, RestsPassedOverAtOnceKeepTheCutLine) {
    const LineCase cases[] = {
        {"a short cut line", "abcdef\nnext\n", 3, {{"abc", true}, {"nex", true}}},
        {"a line carried across buffers, then cut",
         console::joined({std::string(kMiB - 2, 'a'), "bcd", std::string(3 * kMiB, 'e'), "\nnext\n"}), kMiB + 1,
         {{console::joined({std::string(kMiB - 2, 'a'), "bcd"}), true}, {"next", false}}},
    };
    for (const LineCase& c : cases) {
        open_text(c.text);
        console::pass_over_cut_lines_at_once(kUnit);
        EXPECT_EQ(all_lines(c.max_chars), c.expected) << c.what;
        console::close_unit(kUnit);
    }
}

// Runs `body` with the process's standard input read from the descriptor
// `fd` (which it takes over), on a fresh set of units (unit 5 reads the
// standard input).
template <class Body>
void with_stdin_on(int fd, Body body) {
    const int saved = ::dup(STDIN_FILENO);
    ::dup2(fd, STDIN_FILENO);
    ::close(fd);
    console::reset_units();  // what unit 5 held of the earlier input is dropped
    body();
    ::dup2(saved, STDIN_FILENO);
    ::close(saved);
    console::reset_units();
}

// As with_stdin_on, with the standard input read from the file at `path`.
template <class Body>
void with_stdin_from(const fs::path& path, Body body) {
    const int fd = ::open(path.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0) << path;
    with_stdin_on(fd, body);
}

// A free-format reader passes over the blanks and tabs that start a line
// without storing or counting them: what it keeps starts at the first
// other character, however many blanks come first. The same on a file,
// on the standard input and on a text.
TEST_F(UnitLines, LeadingBlanksPassedOverAreNotCounted) {
    const LineCase cases[] = {
        {"blanks and tabs first", "   abc\n\t x\n", 3, {{"abc", false}, {"x", false}}},
        {"cut after the blanks", "  abcd\n", 3, {{"abc", true}}},
        {"a carriage return is not counted", "  a\r\n", 1, {{"a", false}}},
        {"2 MiB of blanks, then a value", std::string(2 * kMiB, ' ') + "1000\nnext\n", 4,
         {{"1000", false}, {"next", false}}},
        {"65,534 blanks, then a value", std::string(65534, ' ') + "1000\n", 4, {{"1000", false}}},
        {"blank lines, the last without a line feed", "   \n\n  ", 3, {{"", false}, {"", false}, {"", false}}},
        {"a byte-order mark, then blanks", kBom + "  xy\n", 2, {{"xy", false}}, true},
        {"3 MiB past the kept part, then the next line",
         console::joined({" ", std::string(3 * kMiB, 'a'), "\nnext\n"}), 5,
         {{"aaaaa", true}, {"next", false}}},
        {"nul bytes past the kept part", console::joined({"abcd", std::string(200000, '\0'), "\nnext"}), 4,
         {{"abcd", true}, {"next", false}}},
    };
    auto read_all = [](int32_t unit, std::size_t max_chars) {
        return all_lines(max_chars, unit, console::LeadingBlanks::passed_over);
    };
    for (const LineCase& c : cases) {
        open_text(c.text);
        EXPECT_EQ(read_all(kUnit, c.max_chars), c.expected) << "file: " << c.what;
        console::close_unit(kUnit);
        if (c.file_only) continue;
        with_stdin_from(dir_ / "lines.txt",
                        [&] { EXPECT_EQ(read_all(5, c.max_chars), c.expected) << "standard input: " << c.what; });
        console::attach_input_text(kUnit, c.text);
        EXPECT_EQ(read_all(kUnit, c.max_chars), c.expected) << "text: " << c.what;
    }
}

// A standard input that never ends its line ends as the read of a file
// does: a read error after a gigabyte, then the end of the input.
TEST_F(UnitLines, AStandardInputThatNeverEndsItsLineEnds) {
    if (!fs::exists("/dev/zero")) GTEST_SKIP() << "no /dev/zero";
    with_stdin_from("/dev/zero", [] {
        std::string line;
        EXPECT_EQ(console::read_line(5, line, 10), ReadStatus::error);
        EXPECT_EQ(console::read_line(5, line, 10), ReadStatus::eof);
    });
}

// The inputs a read can wait on: the standard input on a pipe (the
// keyboard), and a file unit opened on a named pipe (a command file, or a
// data file whose writer has not written yet).
struct PipedInput {
    const char* what;
    bool file_unit;
};
constexpr PipedInput kPipedInputs[] = {{"the standard input on a pipe", false},
                                       {"a file unit on a named pipe", true}};

// Runs body(unit, writer) with the input on `unit` and `writer` a
// descriptor that writes into it; the body may close the writer (and set
// it to -1) to end the input.
template <class Body>
void with_piped_input(const fs::path& dir, const PipedInput& input, Body body) {
    SCOPED_TRACE(input.what);
    if (!input.file_unit) {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        int writer = fds[1];
        with_stdin_on(fds[0], [&] { body(5, writer); });
        if (writer >= 0) ::close(writer);
        return;
    }
    const fs::path fifo = dir / "input.fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // A read-write open does not wait for a reader; the unit's read-only
    // open then finds a writer and does not wait either.
    int writer = ::open(fifo.c_str(), O_RDWR);
    ASSERT_GE(writer, 0);
    std::string why;
    ASSERT_TRUE(console::open_unit(kUnit, fifo.string(), console::OpenStatus::old_file, true, why)) << why;
    body(kUnit, writer);
    console::close_unit(kUnit);
    if (writer >= 0) ::close(writer);
    fs::remove(fifo);
}

// The input-wait hook of this test types the answer that the read waits
// for into the pipe.
int g_waits = 0;
int g_keyboard = -1;
void type_answer() {
    ++g_waits;
    if (g_keyboard >= 0 && ::write(g_keyboard, "typed\n", 6) != 6) g_keyboard = -1;
}

// The input-wait hook runs before a read of the keyboard or of a file unit
// that would wait, and only then: not while the answer has arrived,
// whether it is still in the pipe or was taken from it with an earlier
// line, nor once the input has ended, nor for a regular file (whose read
// never waits).
TEST_F(UnitLines, TheInputWaitHookRunsOnlyBeforeAReadThatWaits) {
    console::set_input_wait_hook(type_answer);
    ::alarm(60);  // a read that waits for an answer nobody types ends the test
    for (const PipedInput& input : kPipedInputs)
        with_piped_input(dir_, input, [](int32_t unit, int& writer) {
            ASSERT_EQ(::write(writer, "one\ntwo\n", 8), 8);
            g_waits = 0;
            g_keyboard = writer;
            std::string line;
            for (const char* answer : {"one", "two"}) {
                EXPECT_EQ(console::read_line(unit, line, 80), ReadStatus::ok);
                EXPECT_EQ(line, answer);
            }
            EXPECT_EQ(g_waits, 0);
            EXPECT_EQ(console::read_line(unit, line, 80), ReadStatus::ok);
            EXPECT_EQ(line, "typed");
            EXPECT_EQ(g_waits, 1);
            ::close(writer);
            writer = g_keyboard = -1;
            EXPECT_EQ(console::read_line(unit, line, 80), ReadStatus::eof);
            EXPECT_EQ(console::read_line(unit, line, 80), ReadStatus::eof);
            EXPECT_EQ(g_waits, 1);
        });
    g_waits = 0;
    open_text("one\ntwo\n");
    EXPECT_EQ(all_lines(80), (Lines{{"one", false}, {"two", false}}));
    EXPECT_EQ(g_waits, 0) << "a regular file";
    ::alarm(0);
    console::set_input_wait_hook(nullptr);
}

// A read that waits runs the hook once, however many steps of the read
// find nothing arrived yet: the answer comes a while after the hook.
void count_wait() { ++g_waits; }

TEST_F(UnitLines, TheInputWaitHookRunsOncePerWait) {
    console::set_input_wait_hook(count_wait);
    ::alarm(60);
    for (const PipedInput& input : kPipedInputs)
        with_piped_input(dir_, input, [](int32_t unit, int& writer) {
            g_waits = 0;
            std::thread late([writer] {
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                if (::write(writer, "late\n", 5) != 5) return;
            });
            std::string line;
            const ReadStatus status = console::read_line(unit, line, 80);
            late.join();
            EXPECT_EQ(status, ReadStatus::ok);
            EXPECT_EQ(line, "late");
            EXPECT_EQ(g_waits, 1);
        });
    ::alarm(0);
    console::set_input_wait_hook(nullptr);
}

// A question shows on the console only after the input-wait hook ran, for
// an answer from the keyboard or from a command file: whoever reads the
// question (a user, or a script that waits for it) finds the window
// already showing what was drawn before it.
int g_console = -1;          // a descriptor of the file that is the console
bool g_question_shown = false;  // the question was on the console when the hook ran
void look_then_type() {
    char text[256] = {};
    g_question_shown = ::pread(g_console, text, sizeof text - 1, 0) > 0 && std::strstr(text, "the question");
    type_answer();
}

TEST_F(UnitLines, TheQuestionShowsAfterTheInputWaitHook) {
    console::set_input_wait_hook(look_then_type);
    ::alarm(60);
    for (const PipedInput& input : kPipedInputs) {
        const fs::path console_file = dir_ / "console.txt";
        g_console = ::open(console_file.c_str(), O_RDWR | O_CREAT | O_TRUNC, 0644);
        ASSERT_GE(g_console, 0);
        std::fflush(stdout);
        const int saved_out = ::dup(STDOUT_FILENO);
        ::dup2(g_console, STDOUT_FILENO);
        g_waits = 0;
        g_question_shown = true;
        // What the test finds is checked once the console is the test's again.
        console::AnswerStatus status = console::AnswerStatus::error;
        std::string line;
        with_piped_input(dir_, input, [&](int32_t unit, int& writer) {
            g_keyboard = writer;
            const int32_t saved_unit = std::exchange(console::io.stdin_unit, unit);
            console::write_line(6, "the question");
            bool cut = false;
            status = console::read_answer_line(line, cut);
            console::io.stdin_unit = saved_unit;
            g_keyboard = -1;
        });
        std::fflush(stdout);
        ::dup2(saved_out, STDOUT_FILENO);
        ::close(saved_out);
        SCOPED_TRACE(input.what);
        EXPECT_EQ(status, console::AnswerStatus::ok);
        EXPECT_EQ(line, "typed");
        EXPECT_EQ(g_waits, 1);
        EXPECT_FALSE(g_question_shown);
        std::ifstream shown(console_file);
        std::string first;
        std::getline(shown, first);
        EXPECT_EQ(first, "the question");
        ::close(g_console);
    }
    ::alarm(0);
    console::set_input_wait_hook(nullptr);
}

// Free-format reads of lines longer than what is kept of them: values within
// the kept part read as on any line; a value wanted past it, or one that
// reaches its end (and so may go on past it), is not readable.
TEST_F(UnitLines, FreeFormatOnLinesLongerThanTheKeptPart) {
    const std::size_t kept = console::free_line_chars;
    struct Case {
        const char* what;
        std::string first_line;
        console::FreeStatus status;
        int32_t a, b;
    };
    const Case cases[] = {
        {"values first, a long tail", console::joined({"1 2 ", std::string(kept + 100, 'x')}), console::FreeStatus::ok,
         1, 2},
        {"values first, a tail of 3 MiB", console::joined({"5,6 ", std::string(3 * kMiB, '7')}),
         console::FreeStatus::ok, 5, 6},
        {"the second value past the kept part", console::joined({"1", std::string(kept + 10, ' '), "2"}),
         console::FreeStatus::error, 1, 0},
        {"the second value reaching the end of the kept part",
         console::joined({"1 ", std::string(kept - 6, ' '), "23456789"}), console::FreeStatus::error, 1, 0},
        {"blanks first are not counted", std::string(kept + 10, ' ') + "1 2", console::FreeStatus::ok, 1, 2},
        {"leading zeros up to the cut", std::string(kept, '0') + "1 2", console::FreeStatus::error, 0, 0},
    };
    for (const Case& c : cases) {
        open_text(c.first_line + "\n3 4\n");
        int32_t a = 0, b = 0;
        EXPECT_EQ(console::read_free_unit_items(kUnit, a, b), c.status) << c.what;
        EXPECT_EQ(a, c.a) << c.what;
        EXPECT_EQ(b, c.b) << c.what;
        if (c.status == console::FreeStatus::ok) {
            // The next read starts at the next line, past the long tail.
            EXPECT_EQ(console::read_free_unit_items(kUnit, a, b), console::FreeStatus::ok) << c.what;
            EXPECT_EQ(a, 3) << c.what;
            EXPECT_EQ(b, 4) << c.what;
        }
        console::close_unit(kUnit);
    }
    // A quote that ends the kept part may be the first of a doubled one.
    open_text(console::joined({"0", std::string(kept - 6, ' '), "'abc''d'\n"}));
    int32_t n = 0;
    console::Text<8> text;
    EXPECT_EQ(console::read_free_unit_items(kUnit, n, text), console::FreeStatus::error);
    console::close_unit(kUnit);
    // A text that runs past the kept part keeps its leftmost characters when
    // they fill its item, quoted or not; a value wanted after it is not
    // readable. One whose kept part is shorter than its item is not readable.
    struct TextCase {
        const char* what;
        std::string line;  // after "0 "
        bool value_after;  // an integer is wanted after the text
        console::FreeStatus status;
        std::string_view text;
    };
    const TextCase text_cases[] = {
        {"a quoted text", console::joined({"'", std::string(kept + 10, 'T'), "'"}), false, console::FreeStatus::ok,
         "TTTTTTTT"},
        {"a quoted text with a doubled quote", console::joined({"'it''s", std::string(kept, 's'), "'"}), false,
         console::FreeStatus::ok, "it'sssss"},
        {"a word", std::string(kept + 10, 'W'), false, console::FreeStatus::ok, "WWWWWWWW"},
        {"a word of which 3 characters are kept", std::string(kept - 5, ' ') + "Reddish", false,
         console::FreeStatus::error, "previous"},
        {"a value wanted after the text", console::joined({"'", std::string(kept + 10, 'T'), "' 5"}), true,
         console::FreeStatus::error, "TTTTTTTT"},
    };
    for (const TextCase& c : text_cases) {
        open_text("0 " + c.line + "\n");
        text = "previous";
        int32_t after = 0;
        const console::FreeStatus status = c.value_after ? console::read_free_unit_items(kUnit, n, text, after)
                                                         : console::read_free_unit_items(kUnit, n, text);
        EXPECT_EQ(status, c.status) << c.what;
        EXPECT_EQ(text.view(), c.text) << c.what;
        console::close_unit(kUnit);
    }
}

// A failed write keeps the system's error number, the first of the unit's
// failures, for the box that reports it: after the unit is closed too, until
// it is opened again.
TEST_F(UnitLines, AFailedWriteKeepsItsErrorNumber) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    std::string why;
    ASSERT_TRUE(console::open_unit(kUnit, "/dev/full", console::OpenStatus::unknown, false, why)) << why;
    EXPECT_EQ(console::unit_write_error(kUnit), 0);
    console::write_line(kUnit, "a line that cannot be stored");
    EXPECT_FALSE(console::flush_unit(kUnit));
    EXPECT_EQ(console::unit_write_error(kUnit), ENOSPC);
    EXPECT_FALSE(console::close_unit(kUnit));
    EXPECT_EQ(console::unit_write_error(kUnit), ENOSPC);
    ASSERT_TRUE(console::open_unit(kUnit, (dir_ / "out.txt").string(), console::OpenStatus::unknown, false, why))
        << why;
    EXPECT_EQ(console::unit_write_error(kUnit), 0);
    console::write_line(kUnit, "a line that is stored");
    EXPECT_TRUE(console::close_unit(kUnit));
    EXPECT_EQ(console::unit_write_error(kUnit), 0);
    // A unit that is not open takes no line.
    console::write_line(kUnit, "a line without a file");
    EXPECT_EQ(console::unit_write_error(kUnit), EBADF);
}

}  // namespace
