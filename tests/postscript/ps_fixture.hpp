// Common set-up of the PostScript driver tests: each test runs in a fresh
// working folder (the settings file lives in the working folder), with the
// console captured and the plot and driver records emptied.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "console/text.hpp"

namespace ps_test {

class PsTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Answers for the prompts that follow (the keyboard).
    void answers(std::string text);
    bool printed(const std::string& text) const { return out.find(text) != std::string::npos; }
    int count_printed(const std::string& text) const;

    // Writes the settings file with the given content.
    void settings_file(const std::string& content) const;
    std::string settings_content() const;

    // Opens the plot file `name` in the folder without asking (inter 3) and
    // with the given answers to the settings dialogue.
    void open_plot(const std::string& name, const std::string& dialogue_answers);

    // Sends the plot file of the driver to a string instead of a file, as a
    // plot of the given type that is already open (primitive tests).
    void plot_into_string(int type, bool colour);
    // The lines written so far to that string.
    std::vector<std::string> plot_lines() const;

    // The lines of a file in the working folder.
    std::vector<std::string> file_lines(const std::string& name) const;

    std::string out;
    std::string plot;
    std::filesystem::path dir;
    std::filesystem::path old_dir;
    console::Text<50> name;
};

// Splits a text into lines (no line feeds).
std::vector<std::string> split_lines(const std::string& text);

// Runs a shell command; its exit status, and its output (stdout and stderr).
int run(const std::string& command, std::string& output);

// Whether Ghostscript is installed.
bool have_gs();

}  // namespace ps_test
