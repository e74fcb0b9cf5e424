/*
 * Test fixture for the PostScript driver. SetUp clears the driver parameters and the captured plot
 * text. open_plot runs the real opening dialogue on a file. plot_into_string instead points the
 * plot unit at an in-memory string with a chosen type and colour mode. file_lines and plot_lines
 * split the written text into lines for comparison, while run and have_gs execute shell commands
 * and detect Ghostscript.
 */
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

// The parameters are reset after the base setup, so no driver state from an earlier test carries
// over.
void PsTest::SetUp() {
    DriverTest::SetUp();
    postscript::ps = postscript::psparams{};
    plot.clear();
}

void PsTest::open_plot(const std::string& file, const std::string& dialogue_answers) {
    answers(dialogue_answers);
    name = file;
    plot::intplinit(name.ref(), 3);
}

void PsTest::plot_into_string(int type, bool colour) {
    // This skips the opening dialogue and starts writing on page 1 with no open path.
    postscript::ps.psunit = postscript::kPlotUnit;
    postscript::ps.pstype = type;
    postscript::ps.pspage = 1;
    postscript::ps.pspath = false;
    postscript::fill_font_table(type);
    console::attach_output_string(postscript::kPlotUnit, &plot);
    plot::plt2.icolorplot = colour ? 1 : 0;
    plot::plt2.icurcolor = 1;
    // 28.35 units per centimetre, the scale the warning texts convert meters with.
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

// A trailing newline adds no empty line; blank lines in the middle are kept.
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
    // Standard error joins the output. The result is the exit status, or -1 when popen fails or
    // the command did not exit normally.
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
