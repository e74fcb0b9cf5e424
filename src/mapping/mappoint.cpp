#include "mapping/mappoint.hpp"

#include "columns/reader.hpp"
#include "console/iocom.hpp"
#include "console/prompts.hpp"
#include "console/text.hpp"
#include "geometry/angles.hpp"
#include "mapping/grid.hpp"
#include "mapping/layer_deps.hpp"
#include "mapping/mapdraw.hpp"
#include "plot/setter_lines.hpp"
#include "plot/setters.hpp"

namespace mapping {

mappointset mapptset;

namespace {

int32_t out() { return console::io.stdout_unit; }

constexpr std::string_view equals22 = "======================";

// The variables asked from a point file and the names of the array columns
// the column reader returns (the variable names until a file is read).
console::Text<10> varnam[2] = {console::Text<10>("X-long"), console::Text<10>("Y-lat")};
console::Text<10> rvarcolnam[2] = {console::Text<10>("X-long"), console::Text<10>("Y-lat")};

void say_block(std::initializer_list<std::string_view> lines) {
    for (std::string_view l : lines) console::say(l);
}

// The kept attributes, or the caller's, put in force in one order.
void put_attributes(int32_t& line, int32_t& fill, int32_t& type, float& size, int32_t mode) {
    plot::slinecolor(line, mode);
    plot::sfillcolor(fill, mode);
    plot::ssymboltype(type, mode);
    plot::ssymbolsize(size, mode);
}

void show_menu(bool lproj) {
    const mappointset& k = mapptset;
    using console::say;
    using plot::setter_lines::dashes43;
    using plot::setter_lines::text_int;
    using plot::setter_lines::text_logical;
    using plot::setter_lines::text_real;
    console::submenuhead(mappoint_id);
    dashes43();
    say("MAPPING POINTS");
    dashes43();
    text_logical("use projection .............13", lproj);
    text_logical("screen listing .............14", k.list);
    text_int("line color .................51", k.linecolor);
    text_int("fill color .................52", k.fillcolor);
    text_int("symbol type ................53", k.symtype);
    text_real("symbol size ................54", k.symsize);
    text_real("X or longitude .............10", k.x);
    text_real("Y or latitude ..............20", k.y);
    dashes43();
    say("Plot single point (x,y ) ..100");
    say("Plot set of point (file) ..200");
    dashes43();
    say("RETURN TO MAIN .............99");
    console::menutail();
}

// Projects the n points of the buffer in place (degrees in), or keeps them
// as map coordinates, then draws the symbol at each.
void plot_points(bool lproj, int32_t n) {
    auto& b = cc2();
    if (lproj) {
        say_block({equals22, "PROJECTING LOCATIONS", "LONG, LAT (input) --> X, Y"});
        // On the turn of the grid box: a map boxed across 180 shows a point
        // written -175 at 185.
        turn_into_grid_box(b.xp, b.xp, n);
        geometry::deg2rad(b.xp, b.xp, n);
        geometry::deg2rad(b.yp, b.yp, n);
        projlln(b.xp, b.yp, b.xp, b.yp, n);
    } else {
        say_block({equals22, "NO PROJECTION", "X, Y = input ", equals22});
    }
    say_block({equals22, "PLOTTING LOCATION", equals22});
    mapsymbols(b.xp, b.yp, n);
}

// The plotted coordinates, one row per point numbered by the running index.
void list_points(int32_t n) {
    auto& b = cc2();
    auto& pt = ptb();
    const int32_t o = out();
    say_block({equals22, "Plotted coordinates:", equals22});
    static const console::Format head("(1x,'|',a3,2('|',a8),'|')");
    static const console::Format row("(1x,'|',i3,2('|',f8.3),'|')");
    console::put(o, head, "nb", varnam[0], varnam[1]);
    console::put(o, head, "nb", rvarcolnam[0], rvarcolnam[1]);
    for (pt.ip = 1; pt.ip <= n; ++pt.ip) console::put(o, row, pt.ip, b.xp[pt.ip - 1], b.yp[pt.ip - 1]);
    console::say(equals22);
}

// Reads up to 1000 points (longitude, latitude) from a column data file on
// unit 12 into the point buffer; the number read, or -1 when the user left
// the reader without reading.
int32_t read_point_file() {
    int32_t ierr = 0, nlines = 0, ncolu = 0;
    int32_t ndisp = 4, iskip = 2, ititle = 1, iheader = 2, nvar = 2;
    int32_t jacol[2] = {1, 2}, jfcol[2] = {1, 2};
    console::Text<20> title;
    console::Text<40> fname;
    float* columns[2] = {cc2().xp, cc2().yp};
    columns::readreal6(ierr, title, fname, "long-lat data input", 12, ndisp, iskip, ititle, iheader, jacol, jfcol,
                       varnam, nvar, 2, columns::RealColumns(columns, 1000, 2), rvarcolnam, nlines, ncolu, 1000, 2,
                       1, 0);
    if (ierr != 0) return -1;
    return nlines;
}

}  // namespace

void mappoint(bool& lproj, int32_t inter) {
    mappointset& k = mapptset;
    if (inter == 4 || inter == 5) {
        console::submenuhead(mappoint_id);
        console::say("INITIALIZING PARAMETERS                    ");
        k = mappointset{true, 0.0f, 0.0f, -5, 0.3f, 1, 1};
        return;
    }
    int32_t line = 0, fill = 0, type = 0;
    float size = 0.0f;
    put_attributes(line, fill, type, size, 3);
    put_attributes(k.linecolor, k.fillcolor, k.symtype, k.symsize, 1);
    int32_t ierr = 0;
    for (;;) {
        show_menu(lproj);
        int32_t choice = 0;
        console::ininteg1(choice, "your choice", ierr);
        int32_t n = 0;
        switch (choice) {
        case 99: put_attributes(line, fill, type, size, 1); return;
        case 13: console::inlogicdef(lproj, "project coordinates ?", lproj, ierr); continue;
        case 14: console::inlogicdef(k.list, "coord on sreen ?", k.list, ierr); continue;
        case 51: plot::slinecolor(k.linecolor, 0); continue;
        case 52: plot::sfillcolor(k.fillcolor, 0); continue;
        case 53: plot::ssymboltype(k.symtype, 0); continue;
        case 54: plot::ssymbolsize(k.symsize, 0); continue;
        case 10: console::inrealdef(k.x, "X or long-deg", k.x, ierr); continue;
        case 20: console::inrealdef(k.y, "Y or lat-deg", k.y, ierr); continue;
        case 100:
            n = 1;
            cc2().xp[0] = k.x;
            cc2().yp[0] = k.y;
            plot_points(lproj, n);
            break;
        case 200:
            n = read_point_file();
            if (n < 0) {
                console::warninghead(mappoint_id);
                console::say("INPUT FILE HAS NOT BEEN READ");
                console::say("====> NO DATA");
                console::say("====> SKIPPING PLOT");
                console::warningtail00();
                continue;
            }
            console::say("INPUT FILE HAS BEEN READ");
            console::put(out(), "(1x,a,1x,i6)", "NB OF DATA =", n);
            console::say("====> GOING TO PLOT");
            plot_points(lproj, n);
            break;
        default: continue;
        }
        if (k.list) list_points(n);
    }
}

}  // namespace mapping
