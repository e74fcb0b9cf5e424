/*
 * Runs each plot driver test in its own folder under the system temp folder, with the console
 * captured in out, the angle constants filled and the plot records reset to default values.
 * TearDown restores the console units, the input state and the earlier working folder. It deletes
 * the test folder only if the test passed, so a failing test's files stay behind. The file helpers
 * work on paths under dir.
 */
#include "support/driver_fixture.hpp"

#include <unistd.h>

#include <fstream>
#include <sstream>

#include "console/console_fixture.hpp"
#include "console/input.hpp"
#include "console/iocom.hpp"
#include "console/units.hpp"
#include "geometry/angles.hpp"
#include "plot/state.hpp"

namespace kov_test {

void DriverTest::SetUp() {
    start_test_console(out);
    geometry::trigoset();
    plot::plt1 = plot::plt1blk{};
    plot::plt2 = plot::plt2blk{};
    plot::pltbuff = plot::pltbuff1{};

    // Saved before the change of folder, so that TearDown can go back to it.
    old_dir = std::filesystem::current_path();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id keeps runs of the same test in other build folders apart.
    std::string leaf = "kov_driver_" + std::to_string(::getpid()) + "_" + std::string(info->test_suite_name()) + "_" +
                       info->name();
    // Parameterized test names contain '/', which would otherwise turn the leaf into nested
    // folders.
    for (char& c : leaf)
        if (c == '/') c = '_';
    dir = std::filesystem::temp_directory_path() / leaf;
    // Clears anything left over from an earlier run with the same name.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::filesystem::current_path(dir);
}

void DriverTest::TearDown() {
    console::reset_units();
    console::reset_input_state();
    std::filesystem::current_path(old_dir);
    if (!HasFailure()) std::filesystem::remove_all(dir);
}

void DriverTest::answers(std::string text) { console::attach_input_text(5, std::move(text)); }

int DriverTest::count_printed(const std::string& text) const {
    int n = 0;
    // The search resumes at p + 1, so overlapping matches count: "aa" occurs twice in "aaa".
    for (std::size_t p = out.find(text); p != std::string::npos; p = out.find(text, p + 1)) ++n;
    return n;
}

void DriverTest::write_file(const std::string& name, const std::string& content) const {
    std::ofstream f(dir / name, std::ios::binary);
    f << content;
}

std::string DriverTest::file_content(const std::string& name) const {
    std::ifstream f(dir / name, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

}  // namespace kov_test
