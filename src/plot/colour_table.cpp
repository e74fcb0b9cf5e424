// The colour table, the number of colours and single entries, and the
// colour table file.
#include "plot/colour_table.hpp"

#include <array>
#include <string>
#include <string_view>

#include "console/boxes.hpp"
#include "console/checks.hpp"
#include "console/files.hpp"
#include "console/freeread.hpp"
#include "console/iocom.hpp"
#include "console/prompts.hpp"
#include "console/units.hpp"
#include "plot/setter_lines.hpp"
#include "plot/setters.hpp"
#include "plot/state.hpp"

namespace plot {

namespace {

using console::io;
using console::put;
using console::RoutineId;
using console::say;
using namespace setter_lines;

constexpr RoutineId kScolortable{"scolortable", " 1.6", "2020-10-14"};
constexpr RoutineId kScolornb{"scolornb            ", " 1.6", "2020-10-14"};
constexpr RoutineId kScolorrgb{"scolorgb            ", " 3.0", "2020-10-12"};

constexpr int32_t kMaxColours = kColours - 1;  // N counts the highest index in use
constexpr int32_t kColourNbDefault = 4;
constexpr int32_t kColourFileUnit = 20;        // the colour table file, open only while it is read

struct DefaultColour {
    std::string_view name;  // handed over in full, stored as its first 8 characters
    float red, green, blue; // percent
};

// Index 0 is the white background, 1 the black foreground; the greys are
// named by their darkness, so "Grey20" is 80 % of each component.
constexpr std::array<DefaultColour, kColours> kDefaultTable{{
    {"White-bkg", 100, 100, 100},
    {"Black", 0, 0, 0},
    {"Red", 100, 0, 0},
    {"Green", 0, 100, 0},
    {"Blue", 0, 0, 100},
    {"Cyan", 0, 100, 100},
    {"Magenta", 100, 0, 100},
    {"Yellow", 100, 100, 0},
    {"Grey20", 80, 80, 80},
    {"Grey30", 70, 70, 70},
    {"Grey40", 60, 60, 60},
    {"Grey50", 50, 50, 50},
    {"Grey70", 30, 30, 30},
    {"Orange", 100, 50, 0},
    {"Chartreuse green", 50, 100, 0},
    {"Spring Green", 0, 100, 50},
    {"Azure", 0, 50, 100},
    {"Violet", 50, 0, 100},
    {"Rose", 100, 0, 50},
}};

std::size_t slot(int32_t index) { return static_cast<std::size_t>(index); }

// A row of the components of an entry: the label right-aligned in 7
// columns, then " value |" for each component.
void rgb_row(std::string_view label, float red, float green, float blue) {
    put(io.stdout_unit, "1X,A7,A,3(1X,F6.1,1X,A)", label, "|", red, "|", green, "|", blue, "|");
}

// ---------------------------------------------------------------------------
// The colour table file.

// The next line that holds anything but blanks, kept from its first other
// character on as free-format lines are (`cut`: the line is longer);
// line_no counts the lines passed over, so it names the line read, or the
// one missing at the end.
console::ReadStatus next_data_line(int32_t& line_no, std::string& line, bool& cut) {
    while (true) {
        const console::ReadStatus s = console::read_line(kColourFileUnit, line, console::free_line_chars,
                                                         console::LeadingBlanks::passed_over);
        cut = console::line_was_cut(kColourFileUnit);
        if (s != console::ReadStatus::ok) return s;
        if (line.find_first_not_of(" \t\r") != std::string::npos) return s;
        ++line_no;
    }
}

void file_closed_line(const console::Text<25>& name) {
    put(io.stdout_unit, "3(1X,A)", "Input file", console::trimmed(name.view()), "is closed");
}

// Reports a line that could not be read (or the end of the file before it)
// and closes the file.
void file_failure(bool end_of_file, int32_t line_no, const console::Text<25>& name) {
    console::errorhead(kScolortable);
    if (end_of_file) say("END OF FILE REACHED UNEXPECTEDLY");
    text_int("WHILE READING LINE NUMBER ", line_no, 4);
    console::close_unit(kColourFileUnit);
    file_closed_line(name);
    console::errortail00();
}

// Line 1 holds the number of colours N, then N + 1 lines each set one entry:
// index, red, green, blue (percent) and name. The number and each entry pass
// through their setters, which hold them to the table; a line that cannot be
// read, or the end of the file, ends the reading and keeps what was stored.
void read_colour_file() {
    console::Text<25> name;
    console::opef2(name, "color table input", kColourFileUnit, "old", 0);

    // A value that runs past what was kept of a longer line cannot be read.
    std::string line;
    bool cut = false;
    int32_t line_no = 1;
    console::ReadStatus rs = next_data_line(line_no, line, cut);
    if (rs != console::ReadStatus::ok) {
        file_failure(rs == console::ReadStatus::eof, line_no, name);
        return;
    }
    int32_t ncolor = plt2.colornb;
    if (console::read_free_kept_items(line, cut, ncolor) != console::FreeStatus::ok) {
        file_failure(false, line_no, name);
        return;
    }
    scolornb(ncolor, 1);  // held to 1..18 before it counts anything

    const int32_t entries = plt2.colornb + 1;
    for (int32_t k = 1; k <= entries; ++k) {
        ++line_no;
        rs = next_data_line(line_no, line, cut);
        if (rs != console::ReadStatus::ok) {
            file_failure(rs == console::ReadStatus::eof, line_no, name);
            return;
        }
        // The index first, so that a value left empty (two commas, or a
        // slash ending the line early) keeps what the entry holds.
        int32_t index = -1;
        if (console::read_free_kept_items(line, cut, index) != console::FreeStatus::ok) {
            file_failure(false, line_no, name);
            return;
        }
        float red = 0.0f, green = 0.0f, blue = 0.0f;
        console::Text<25> colour_name;
        if (index >= 0 && index < kColours) {
            red = plt2.red[slot(index)];
            green = plt2.green[slot(index)];
            blue = plt2.blue[slot(index)];
            colour_name = pltchar.colornam[slot(index)].view();
        }
        if (console::read_free_kept_items(line, cut, index, red, green, blue, colour_name) !=
            console::FreeStatus::ok) {
            file_failure(false, line_no, name);
            return;
        }
        scolorrgb(index, colour_name, red, green, blue, 1);
    }

    console::close_unit(kColourFileUnit);
    console::submenuhead(kScolortable);
    file_closed_line(name);
    put(io.stdout_unit, "1X,A,1X,I4,1X,A", "Could read up to:", kMaxColours, "DATA");
    put(io.stdout_unit, "1X,A,1X,I4,1X,A", "Actually read   :", plt2.colornb, "DATA");
    console::menutail();
}

void load_default_table() {
    console::submenuhead(kScolortable);
    say("INITIALIZING COLOR TABLE WITH 19 COLORS");
    say("0/1         : BKG,WHITE / FRG,BLACK");
    say("2/3/4/5/6/7 : R/G/B/C/M/Y");
    say("8/9/10/11/12: GREY 20/30/40/50/70 %");
    say("13/14/15    : Orange/C Green/S Green");
    say("16/17/18    : Azure/Violet/Pink");
    int32_t ncolor = kMaxColours;
    scolornb(ncolor, 1);
    for (int32_t i = 0; i < kColours; ++i) {
        const DefaultColour& c = kDefaultTable[slot(i)];
        console::Text<25> name(c.name);
        float red = c.red, green = c.green, blue = c.blue;
        scolorrgb(i, name, red, green, blue, 1);
    }
}

void show_table() {
    console::submenuhead(kScolortable);
    say("SETTING COLOR TABLE");
    dashes43();
    text_int("Current nb of colors:", plt2.colornb, 4);
    dashes43();
    put(io.stdout_unit, "1X,A,A,A,A10,A,3(1X,A6,1X,A)", "|", "index", "|", "name", "|", "red%", "|", "green%", "|",
        "blue%", "|");
    for (int32_t i = 0; i <= plt2.colornb && i < kColours; ++i) {
        put(io.stdout_unit, "1X,A,1X,I3,1X,A,A10,A,3(1X,F6.1,1X,A)", "|", i, "|", pltchar.colornam[slot(i)], "|",
            plt2.red[slot(i)], "|", plt2.green[slot(i)], "|", plt2.blue[slot(i)], "|");
    }
    dashes43();
    text_int("change nb of colors ..........100", plt2.colornb, 4);
    say("set 1 rgb color ..............200");
    say("read color table from file ...300");
    dashes43();
    say("EXIT ..........................99");
    console::menutail();
}

}  // namespace

void scolortable(int32_t inter) {
    if (inter == 4 || inter == 5) load_default_table();
    if (inter % 2 != 0) return;
    while (true) {
        show_table();
        int32_t choice = 99;
        int32_t ierr = 0;
        console::inintegdef(choice, "your choice", choice, ierr);
        if (choice == 99) return;
        if (choice == 100) {
            int32_t ncolor = plt2.colornb;
            scolornb(ncolor, 2);
        } else if (choice == 200) {
            int32_t index = 0;
            const int32_t top = plt2.colornb;
            console::inintegvin1(index, "index of color to modify", 0, top, ierr);
            console::Text<25> name;
            float red = 0.0f, green = 0.0f, blue = 0.0f;
            scolorrgb(index, name, red, green, blue, 2);
        } else if (choice == 300) {
            read_colour_file();
        }
    }
}

void scolornb(int32_t& ncolor, int32_t inter) {
    if (inter < 0 || inter > 5) {
        wrong_mode(kScolornb, inter, 3, "Accepted range = [0,5]");
        return;
    }
    if (inter == 0 || inter == 1) {
        if (ncolor > kMaxColours) {
            console::warninghead(kScolornb);
            text_int("trying to set nb of color  =", ncolor, 3);
            text_int("max nb of color  =", kMaxColours, 3);
            ncolor = kMaxColours;
            text_int("===> RESET nb of color =", ncolor, 3);
            console::warningtail00();
        } else if (ncolor < 1) {
            console::warninghead(kScolornb);
            text_int("trying to set nb of color  =", ncolor, 3);
            say("min nb of color  = 1");
            ncolor = 1;
            text_int("===> RESET nb of color =", ncolor, 3);
            console::warningtail00();
        }
    } else if (inter == 2 || inter == 3) {
        ncolor = plt2.colornb;
    } else {
        ncolor = kColourNbDefault;
        plt2.colornb = kColourNbDefault;
        plt2.icolorplot = 1;
        console::submenuhead(kScolornb);
        text_int("INITIALIZING NUMBER OF COLORS TO:", ncolor, 3);
    }

    if (inter % 2 == 0) {
        while (true) {
            console::submenuhead(kScolornb);
            say("SETTING THE NUMBER OF COLORS:");
            dashes43();
            text_int("max nb of colors ................", kMaxColours, 3);
            text_int("current nb of colors ............", plt2.colornb, 3);
            text_int("new nb of colors to apply .....10", ncolor, 3);
            dashes43();
            say("CANCEL AND EXIT ...............98");
            say("UPDATE AND EXIT ...............99");
            console::menutail();
            int32_t choice = 99;
            int32_t ierr = 0;
            console::inintegdef(choice, "your choice", choice, ierr);
            if (choice == 99) break;
            if (choice == 98) return;
            if (choice == 10) console::inintegvindef(ncolor, "new nb of colors", ncolor, 1, kMaxColours, ierr);
        }
    }

    plt2.icolorplot = ncolor == 1 ? 0 : 1;
    if (inter % 2 == 0 || inter == 5) {
        put(io.stdout_unit, "1X,A,1X,I3,1X,A", "NB of colors =", ncolor,
            plt2.icolorplot == 1 ? "==> Color plot" : "==> Black & White plot");
    }
    const int32_t old = plt2.colornb;
    plt2.colornb = ncolor;
    if (old > ncolor) {
        // The stored indexes stay as they are; an index above the new N is
        // only reported.
        say("The nb of colors has been reduced");
        say("==> checking current set up versus new max");
        int32_t scratch = 0;
        slinecolor(scratch, 3);
        sfillcolor(scratch, 3);
        stextcolor(scratch, 3);
        say("==> checking done");
    }
}

void scolorrgb(int32_t index, console::TextRef name, float& red, float& green, float& blue, int32_t inter) {
    if (index < 0 || index > plt2.colornb || index >= kColours) {
        console::errorhead(kScolorrgb);
        text_int("trying to set color nb =", index, 3);
        put(io.stdout_unit, "1X,A,I3,A", "When color index range = [0,", plt2.colornb, "]");
        say("===> NO ACTION");
        console::errortail00();
        return;
    }
    if (inter < 0 || inter > 5) {
        wrong_mode(kScolorrgb, inter, 3, "Accepted range = [0,5]");
        return;
    }
    const std::size_t i = slot(index);
    if (inter == 0 || inter == 1) {
        int32_t ierr = 0;
        console::crevin2("red (%)", red, 0.0f, 100.0f, kScolorrgb.name, 0, ierr);
        console::crevin2("green (%)", green, 0.0f, 100.0f, kScolorrgb.name, 0, ierr);
        console::crevin2("blue (%)", blue, 0.0f, 100.0f, kScolorrgb.name, 0, ierr);
    } else if (inter == 2 || inter == 3) {
        name.assign(pltchar.colornam[i].view());
        red = plt2.red[i];
        green = plt2.green[i];
        blue = plt2.blue[i];
    } else {
        console::submenuhead(kScolorrgb);
        put(io.stdout_unit, "1X,A,1X,I3,1X,A", "INITIALIZING Color nb =", index, "as 50% Grey");
        red = green = blue = 50.0f;
        name.assign("50% Grey");
    }

    if (inter % 2 == 0) {
        while (true) {
            console::submenuhead(kScolorrgb);
            say("               SETTING COLOR               ");
            dashes43();
            text_int("max nb of colors ... =", kMaxColours, 3);
            text_int("current nb of colors =", plt2.colornb, 3);
            dashes43();
            text_int("MODIFYING SETTING FOR COLOR INDEX =", index, 3);
            dashes43();
            say("Color name:");
            put(io.stdout_unit, "1X,A,1X,A", "current =", pltchar.colornam[i]);
            put(io.stdout_unit, "1X,A,1X,A", "new     =", name);
            say("change new name........................20");
            say(std::string(41, '-'));
            say("RGB components:");
            put(io.stdout_unit, "1X,7X,A,3(1X,A6,1X,A)", "|", "red%", "|", "green%", "|", "blue%", "|");
            rgb_row("current", plt2.red[i], plt2.green[i], plt2.blue[i]);
            rgb_row("new", red, green, blue);
            say("change new rgb setting ................30");
            dashes43();
            say("DO NOT APPLY NEW SETTINGS AND EXIT ....98");
            say("APPLY NEW SETTINGS AND EXIT ...........99");
            console::menutail();
            int32_t choice = 99;
            int32_t ierr = 0;
            console::inintegdef(choice, "your choice", choice, ierr);
            if (choice == 99) break;
            if (choice == 98) return;
            if (choice == 20) {
                console::inchardef(name, "new color name", name.view(), ierr);
            } else if (choice == 30) {
                console::inrealvindef(red, "red component (%)", red, 0.0f, 100.0f, ierr);
                console::inrealvindef(green, "green component (%)", green, 0.0f, 100.0f, ierr);
                console::inrealvindef(blue, "blue component (%)", blue, 0.0f, 100.0f, ierr);
            }
        }
    }

    plt2.red[i] = red;
    plt2.green[i] = green;
    plt2.blue[i] = blue;
    pltchar.colornam[i] = name.view();
}

}  // namespace plot
