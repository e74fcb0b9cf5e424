#include "console/console_fixture.hpp"
#include "ps_fixture.hpp"

#include <cstdio>
#include <sys/wait.h>
#include <unistd.h>
#include <fstream>
#include <sstream>

#include "console/input.hpp"
#include "console/iocom.hpp"
#include "console/units.hpp"
#include "geometry/angles.hpp"
#include "plot/device.hpp"
#include "plot/state.hpp"
#include "postscript/params.hpp"

namespace ps_test {

void PsTest::SetUp() {
    start_test_console(out);
    geometry::trigoset();
    plot::plt1 = plot::plt1blk{};
    plot::plt2 = plot::plt2blk{};
    plot::pltbuff = plot::pltbuff1{};
    postscript::ps = postscript::psparams{};
    out.clear();
    plot.clear();

    old_dir = std::filesystem::current_path();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id keeps runs of the same test in other build folders apart.
    std::string leaf = "kov_ps_" + std::to_string(::getpid()) + "_" + std::string(info->test_suite_name()) + "_" +
                       info->name();
    for (char& c : leaf)
        if (c == '/') c = '_';
    dir = std::filesystem::temp_directory_path() / leaf;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::filesystem::current_path(dir);
}

void PsTest::TearDown() {
    console::reset_units();
    console::reset_input_state();
    std::filesystem::current_path(old_dir);
    if (!HasFailure()) std::filesystem::remove_all(dir);
}

void PsTest::answers(std::string text) { console::attach_input_text(5, std::move(text)); }

int PsTest::count_printed(const std::string& text) const {
    int n = 0;
    for (std::size_t p = out.find(text); p != std::string::npos; p = out.find(text, p + 1)) ++n;
    return n;
}

void PsTest::settings_file(const std::string& content) const {
    std::ofstream f(dir / "kadro7_ini.txt", std::ios::binary);
    f << content;
}

std::string PsTest::settings_content() const {
    std::ifstream f(dir / "kadro7_ini.txt", std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

void PsTest::open_plot(const std::string& file, const std::string& dialogue_answers) {
    answers(dialogue_answers);
    name = file;
    plot::intplinit(name.ref(), 3);
}

void PsTest::plot_into_string(int type, bool colour) {
    postscript::ps.psunit = postscript::kPlotUnit;
    postscript::ps.pstype = type;
    postscript::ps.pspage = 1;
    postscript::ps.pspath = false;
    postscript::fill_font_table(type);
    console::attach_output_string(postscript::kPlotUnit, &plot);
    plot::plt2.icolorplot = colour ? 1 : 0;
    plot::plt2.icurcolor = 1;
    plot::plt1.cmtodelen = 28.35f;
}

std::vector<std::string> PsTest::plot_lines() const { return split_lines(plot); }

std::vector<std::string> PsTest::file_lines(const std::string& file) const {
    // What the driver wrote to a plot file still open is read too.
    if (console::unit_is_open(postscript::kPlotUnit)) console::flush_unit(postscript::kPlotUnit);
    std::ifstream f(dir / file, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return split_lines(s.str());
}

std::vector<std::string> split_lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

int run(const std::string& command, std::string& output) {
    output.clear();
    std::FILE* p = ::popen((command + " 2>&1").c_str(), "r");
    if (!p) return -1;
    char buf[4096];
    std::size_t n = 0;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) output.append(buf, n);
    const int status = ::pclose(p);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool have_gs() {
    std::string o;
    return run("command -v gs", o) == 0;
}

}  // namespace ps_test
