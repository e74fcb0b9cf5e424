// Common set-up of the plot driver tests: each test runs in a fresh working
// folder (a driver's settings file lives in the working folder), with the
// console captured, answers fed from a text and the plot records emptied.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace kov_test {

class DriverTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Answers for the prompts that follow (the keyboard).
    void answers(std::string text);
    bool printed(const std::string& text) const { return out.find(text) != std::string::npos; }
    int count_printed(const std::string& text) const;

    // Writes, or reads whole, a file of the working folder.
    void write_file(const std::string& name, const std::string& content) const;
    std::string file_content(const std::string& name) const;

    std::string out;
    std::filesystem::path dir;
    std::filesystem::path old_dir;
};

}  // namespace kov_test
