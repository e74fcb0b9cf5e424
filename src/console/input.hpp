// Reading answers with the end-of-input rules.
//
// The program never loops at the end of its input:
// - when a command file ends, the keyboard is handed back as the command-file
//   menu does, and the question is asked again on the keyboard;
// - when the keyboard ends at a prompt, one line says so and the run ends as
//   command 9999 ends it (EndOfInput unwinds to the main program);
// - at a Return pause the end counts as Return, at a stop-or-resume question
//   it takes that question's default; once the keyboard has ended no later
//   read waits or asks again.
#pragma once

#include <cstdint>
#include <string>

#include "console/freeread.hpp"

namespace console {

enum class AnswerStatus { ok, ask_again, error };

// Reads one answer line from the standard input unit, kept up to
// free_line_chars characters; `cut`: the line was longer. ask_again: the
// command file ended and the keyboard took over. Throws EndOfInput when the
// keyboard has ended.
AnswerStatus read_answer_line(std::string& line, bool& cut);

// Reads items in free format from the standard input unit, over as many
// lines as it takes (empty lines skipped). Blanks that start a line are not
// counted against what is kept of it; a value that runs past the kept part
// of a longer line makes the answer unreadable (error).
AnswerStatus read_answer_free(std::span<const FreeTarget> items, FreeStatus& status);

// Reads one line from a unit as a Return pause: the end of the keyboard (or
// of a command file, after handing the keyboard back) counts as Return.
void wait_return(int32_t unit);

// Reads one line from a unit for a yes/no question; false at the end of the
// input (the caller takes the default).
bool read_question_line(int32_t unit, std::string& line);

// Called when the standard input unit, a command file, has ended: hands the
// keyboard back (provided by the command-file routines).
void command_file_ended();

// Marks the keyboard as ended and prints the line that says so (once).
void note_keyboard_end();

}  // namespace console

namespace console {
// Forgets that the keyboard ended (tests that attach new input).
void reset_input_state();
}  // namespace console
