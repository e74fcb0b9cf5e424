// Common set-up of the PostScript driver tests: those of every driver test
// (support/driver_fixture.hpp), and the driver's record emptied.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/text.hpp"
#include "support/driver_fixture.hpp"

namespace ps_test {

class PsTest : public kov_test::DriverTest {
protected:
    void SetUp() override;

    // Writes the settings file with the given content.
    void settings_file(const std::string& content) const { write_file("kadro7_ini.txt", content); }
    std::string settings_content() const { return file_content("kadro7_ini.txt"); }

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

    std::string plot;
    console::Text<50> name;
};

// Splits a text into lines (no line feeds).
std::vector<std::string> split_lines(const std::string& text);

// Runs a shell command; its exit status, and its output (stdout and stderr).
int run(const std::string& command, std::string& output);

// Whether Ghostscript is installed.
bool have_gs();

}  // namespace ps_test
