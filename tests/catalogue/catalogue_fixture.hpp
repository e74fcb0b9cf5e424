// A console with the catalogue reader started as the main program starts it:
// answers in on unit 5, transcript out of unit 6, pauses off.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "console/console_fixture.hpp"
#include "catalogue/reader.hpp"
#include "catalogue/settings.hpp"
#include "catalogue/store.hpp"
#include "console/files.hpp"
#include "console/input.hpp"
#include "console/iocom.hpp"
#include "console/stop.hpp"
#include "console/units.hpp"
#include "geometry/angles.hpp"

inline std::string data_path(const std::string& rel) { return std::string(KOV_TEST_DATA) + "/catalogue/" + rel; }

// The published monthly catalogues of the tree's real data: ndk/monthly
// and dek/monthly.
inline std::string real_data_dir() { return std::string(KOV_TEST_DATA) + "/real"; }

inline std::vector<std::string> split_lines(const std::string& text) {
    std::vector<std::string> v;
    std::istringstream in(text);
    std::string l;
    while (std::getline(in, l)) v.push_back(l);
    return v;
}

class CatalogueTest : public ::testing::Test {
protected:
    std::string out;

    void SetUp() override {
        start_test_console(out);
        console::initfio(1, 2, 1);
        geometry::trigoset();
        catalogue::seistest = catalogue::seistest2{};
        catalogue::gcmtreadex1(1, 5);
        out.clear();
    }
    void TearDown() override { console::reset_units(); }

    void keyboard(const std::string& answers) {
        console::reset_input_state();
        console::attach_input_text(5, answers);
    }

    // Runs the reader's menu on the given answers; false when the answers
    // ran out (the keyboard ended) before the reader returned.
    bool run_reader(const std::string& answers) {
        keyboard(answers);
        try {
            catalogue::gcmtreadex1(1, 0);
        } catch (const console::EndOfInput&) {
            return false;
        }
        return true;
    }

    // Reads a catalogue file (command 1000 dek, 1001 ndk) with the current
    // settings; a read error is answered by closing the file and leaving.
    bool read_file(const std::string& path, bool dek) {
        out.clear();
        return run_reader(std::string(dek ? "1000\n" : "1001\n") + path + "\n2\n99\n");
    }

    bool has_line(const std::string& l) const {
        for (const auto& x : split_lines(out))
            if (x == l) return true;
        return false;
    }
    int count_lines(const std::string& l) const {
        int n = 0;
        for (const auto& x : split_lines(out))
            if (x == l) ++n;
        return n;
    }
    bool contains(const std::string& s) const { return out.find(s) != std::string::npos; }

    // A scratch file under the build directory.
    std::string scratch(const std::string& name, const std::string& content) {
        const auto dir = std::filesystem::current_path() / "catalogue_scratch";
        std::filesystem::create_directories(dir);
        const auto p = dir / name;
        std::ofstream f(p, std::ios::binary);
        f << content;
        return p.string();
    }
};

inline std::string file_text(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}
