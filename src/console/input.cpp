#include "console/input.hpp"

#include "console/iocom.hpp"
#include "console/stop.hpp"

namespace console {

namespace {
bool g_keyboard_ended = false;
bool g_end_reported = false;

// The next answer line of a unit, kept up to free_line_chars characters; the
// view stays valid until the next read of the unit.
ReadStatus read_keyboard_or_unit(int32_t unit, std::string_view& line, LeadingBlanks leading) {
    if (unit == 5 && g_keyboard_ended) {
        line = {};
        return ReadStatus::eof;
    }
    // Every answer follows its question, shown after the window shows what
    // was drawn before it: the keyboard's read does this itself, a command
    // file's here.
    if (unit != 5) show_question_before_read(unit);
    const ReadStatus s = read_line_view(unit, line, free_line_chars, leading);
    if (s == ReadStatus::eof && unit == 5) g_keyboard_ended = true;
    return s;
}

ReadStatus read_keyboard_or_unit(int32_t unit, std::string& line) {
    std::string_view view;
    const ReadStatus s = read_keyboard_or_unit(unit, view, LeadingBlanks::kept);
    line.assign(s == ReadStatus::ok ? view : std::string_view{});
    return s;
}
}  // namespace

bool keyboard_ended() { return g_keyboard_ended; }

bool keyboard_end_reported() { return g_end_reported; }

void note_keyboard_end() {
    g_keyboard_ended = true;
    if (g_end_reported) return;
    g_end_reported = true;
    say("===> END OF STANDARD INPUT: ENDING THE RUN");
}

AnswerStatus read_answer_line(std::string& line, bool& cut) {
    const int32_t unit = io.stdin_unit;
    const ReadStatus s = read_keyboard_or_unit(unit, line);
    cut = s == ReadStatus::ok && line_was_cut(unit);
    if (s == ReadStatus::ok) return AnswerStatus::ok;
    if (s == ReadStatus::eof && unit != 5 && io.cmdfile_open) {
        command_file_ended();
        return AnswerStatus::ask_again;
    }
    if (unit == 5 && s == ReadStatus::eof) {
        note_keyboard_end();
        throw EndOfInput{};
    }
    return AnswerStatus::error;
}

AnswerStatus read_answer_free(std::span<const FreeTarget> items, FreeStatus& status) {
    const int32_t unit = io.stdin_unit;
    // Blanks before a value only separate: they are passed over without
    // counting against what is kept of the line, so a value after them is
    // read whole.
    LineSource src = [unit](std::string_view& line, bool& cut) {
        const ReadStatus s = read_keyboard_or_unit(unit, line, LeadingBlanks::passed_over);
        cut = line_was_cut(unit);
        return s;
    };
    status = read_free(src, items);
    if (status != FreeStatus::eof) return status == FreeStatus::ok ? AnswerStatus::ok : AnswerStatus::error;
    if (unit != 5 && io.cmdfile_open) {
        command_file_ended();
        return AnswerStatus::ask_again;
    }
    if (unit == 5) {
        note_keyboard_end();
        throw EndOfInput{};
    }
    return AnswerStatus::error;
}

bool read_question_line(int32_t unit, std::string& line) {
    const ReadStatus s = read_keyboard_or_unit(unit, line);
    if (s == ReadStatus::ok) return true;
    if (unit != 5 && unit == io.stdin_unit && io.cmdfile_open) {
        command_file_ended();
        return read_keyboard_or_unit(5, line) == ReadStatus::ok;
    }
    return false;
}

void wait_return(int32_t unit) {
    std::string line;
    read_question_line(unit, line);  // the content of the line is ignored
}

}  // namespace console

namespace console {
void reset_input_state() {
    g_keyboard_ended = false;
    g_end_reported = false;
}
}  // namespace console
