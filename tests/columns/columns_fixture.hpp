// A console for the column reader: answers in on unit 5, transcript out of
// unit 6, pauses off, the reader's settings at their defaults, and a
// per-test folder for the files a test writes.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "columns/reader.hpp"
#include "console/console_fixture.hpp"
#include "console/input.hpp"
#include "console/iocom.hpp"
#include "console/stop.hpp"
#include "console/units.hpp"

// A text without its trailing blanks, to compare with a literal.
template <std::size_t N>
std::string tr(const console::Text<N>& t) {
    return std::string(t.trimmed_right());
}

inline std::string columns_data(const std::string& name) { return std::string(KOV_TEST_DATA) + "/columns/" + name; }

// The call that the map points make: two variables "X-long" and "Y-lat",
// file columns 1 and 2 into the two columns of a 1000-point buffer.
struct MapPointsCall {
    struct Buffer {
        float xp[1000];
        float yp[1000];
    } buf{};
    float* columns[2] = {buf.xp, buf.yp};
    int32_t ierr = -1;
    console::Text<20> title;
    console::Text<40> fname;
    int32_t ndisp = 4, iskip = 2, ititle = 1, iheader = 2;
    int32_t jacol[2] = {1, 2};
    int32_t jfcol[2] = {1, 2};
    console::Text<10> varnam[2] = {"X-long", "Y-lat"};
    int32_t nvar = 2;
    console::Text<10> rvarcolnam[2];
    int32_t n = -1;
    int32_t ncolu = -1;

    void run(int32_t inter = 0) {
        columns::readreal6(ierr, title, fname, "long-lat data input", 12, ndisp, iskip, ititle, iheader, jacol, jfcol,
                           varnam, nvar, 2, columns::RealColumns(columns, 1000, 2), rvarcolnam, n, ncolu, 1000, 2, 1,
                           inter);
    }
};

class ColumnsTest : public ::testing::Test {
protected:
    std::string out;
    std::filesystem::path dir;
    std::filesystem::path old_dir;

    void SetUp() override {
        start_test_console(out);
        columns::rrset = columns::readrealsetup{};
        old_dir = std::filesystem::current_path();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = std::filesystem::temp_directory_path() /
              ("kov_columns_" + std::to_string(::getpid()) + "_" + info->test_suite_name() + "_" + info->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        std::filesystem::current_path(dir);
        // The defaults, as the program sets them at start-up.
        MapPointsCall init;
        init.run(5);
        out.clear();
    }
    void TearDown() override {
        console::reset_units();
        console::reset_input_state();
        std::filesystem::current_path(old_dir);
        if (!HasFailure()) std::filesystem::remove_all(dir);
    }

    void keyboard(const std::string& answers) {
        console::reset_input_state();
        console::attach_input_text(5, answers);
    }

    // Writes a file in the test folder; its name is returned.
    std::string write_file(const std::string& name, const std::string& content) {
        std::ofstream(dir / name, std::ios::binary) << content;
        return name;
    }

    bool has_line(const std::string& line) const { return out.find("\n" + line + "\n") != std::string::npos; }
    int count(const std::string& text) const {
        int n = 0;
        for (std::size_t p = out.find(text); p != std::string::npos; p = out.find(text, p + 1)) ++n;
        return n;
    }

    // Runs a call on the given answers; false when the keyboard ended first.
    template <class F>
    bool with_answers(const std::string& answers, F&& call) {
        keyboard(answers);
        try {
            call();
        } catch (const console::EndOfInput&) {
            return false;
        }
        return true;
    }
};
