// The run stamp of a plot page, drawn through the PostScript driver and
// rendered with Ghostscript: every run info code and a chain long enough
// to wrap.
#include "console/iocom.hpp"
#include "plot/attributes.hpp"
#include "plot/lifecycle.hpp"
#include "plot/scaling.hpp"
#include "plot/state.hpp"
#include "ps_fixture.hpp"
#include "runinfo/registry.hpp"
#include "runinfo/stamp.hpp"

namespace ps_test {
namespace {

TEST_F(PsTest, RunStampsRenderForEveryCode) {
    if (!have_gs()) FAIL() << "Ghostscript (gs) is needed: install the Debian package ghostscript";
    settings_file("  F   1 P    2\n");
    plot::splotscaling(5);
    plot::splotattributes(5);
    runinfo::smaininfo2("kovgcmt    ", "10.1", "2022-07-29");
    // A chain of three levels with long names, and a command number.
    runinfo::ssubinfo2("mapseis4   ", "8.2 ", "2022-07-29");
    runinfo::ssubinfo2("fpsbchbll  ", "9.0 ", "2022-07-29");
    runinfo::scmndinfo(1000);
    answers("\n0\n0\n0\n\n");
    console::Text<50> file("stamp.ps");
    plot::plinit(file.ref(), 3);
    ASSERT_TRUE(console::io.plot_open);
    for (int32_t code = 0; code <= 3; ++code) {
        if (code > 0) plot::newpage();
        int32_t c = code;
        runinfo::swpinfo(c, 1);
        runinfo::cmplotruninfo2(10.5f, 28.0f);
        runinfo::cmplotcharinfo2("caller line (with parentheses)", 1, 2.0f, 3.0f, 1);
    }
    plot::plend();
    EXPECT_TRUE(printed("The PostScript plot file is closed"));
    const auto lines = file_lines("stamp.ps");
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], "%%Pages:   4");
    std::string gs_out;
    const int rc = run("gs -dSAFER -dBATCH -dNOPAUSE -sDEVICE=bbox " + (dir / "stamp.ps").string(), gs_out);
    EXPECT_EQ(rc, 0) << gs_out;
    EXPECT_EQ(gs_out.find("Error"), std::string::npos) << gs_out;
    std::string text_out;
    run("gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=txtwrite -sOutputFile=- " + (dir / "stamp.ps").string(), text_out);
    EXPECT_NE(text_out.find("kovgcmt_10.1"), std::string::npos) << text_out;
    EXPECT_NE(text_out.find("caller line (with parentheses)"), std::string::npos) << text_out;
}

}  // namespace
}  // namespace ps_test
