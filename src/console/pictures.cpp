/*
 * Prints fixed character pictures on the standard output unit, and one of them closes a run. Each
 * picture is a constant record of text lines and the blanks that indent them. show writes a line
 * of three blanks, then every line of the picture behind its indent, then another line of three
 * blanks. The nine public functions each show one picture, and closing_picture picks one of them
 * by a single character. The unit is read from io at each call, so it follows whatever initsio2 or
 * later code set.
 */
#include "console/pictures.hpp"

#include <string>
#include <vector>

#include "console/iocom.hpp"

namespace console {

namespace {

// A fixed character picture: its lines, their width in columns and the
// blanks printed before each. The section sign of the fault pictures is
// written as UTF-8 (two bytes, one column).
struct Picture {
    // The label that the picture's own function also bears; show neither prints nor checks it.
    const char* name;
    // Blanks written before every line. The blanks plus half the width come to about 26 for every
    // picture here, so all are centred near column 26: sator 21 + 9/2 = 25.5, endfun1 4 + 44/2 =
    // 26, offsetnf 1 + 50/2 = 26.
    int blanks;
    // Columns each line takes. show does not read it, and for the fault pictures it counts each
    // section sign as one column although the sign takes two bytes.
    int width;
    // Printed top to bottom, one write per entry. An entry of blanks, as at the end of happyface,
    // prints as the indent followed by those blanks.
    std::vector<const char*> lines;
};

const Picture k_happyface{"happyface", 8, 36, {
    "             &&&&&&&&&&             ",
    "         &&&&          &&&&         ",
    "       &&                  &&       ",
    "     &&                      &&     ",
    "    &                          &    ",
    "   &      &&&          &&&      &   ",
    "  &       &&&          &&&       &  ",
    "  &                              &  ",
    " &                                & ",
    " &                                & ",
    "  &      &&              &&      &  ",
    "   &       &&          &&       &   ",
    "    &        &&&&&&&&&&        &    ",
    "     &&                      &&     ",
    "       &&                  &&       ",
    "         &&&&          &&&&         ",
    "             &&&&&&&&&&             ",
    "                                    ",
}};
const Picture k_sator{"sator", 21, 9, {
    "S A T O R",
    "A R E P O",
    "T E N E T",
    "O P E R A",
    "R O T A S",
}};
// Each row, column and diagonal of the numbers sums to 15, for example 8 + 5 + 2 on a diagonal.
const Picture k_carmag33{"carmag33", 19, 13, {
    "-------------",
    "| 8 | 1 | 6 |",
    "-------------",
    "| 3 | 5 | 7 |",
    "-------------",
    "| 4 | 9 | 2 |",
    "-------------",
}};
const Picture k_endfun1{"endfun1", 4, 44, {
    "     ___          ___           ___         ",
    "    (o o)        (o o)         (o o)        ",
    " +--m-O-m--------m-O-m---------m-O-m------+ ",
    " |                                        | ",
    " |           THAT'S ALL FOLKS !           | ",
    " |                                        | ",
    " +----------------------------------------+ ",
    "                                            ",
}};
// Rows of one, two, three and four O's, ten in all, each row starting two columns left of the one
// above.
const Picture k_tetrakis{"tetrakis", 19, 13, {
    "      O      ",
    "    O   O    ",
    "  O   O   O  ",
    "O   O   O   O",
}};
const Picture k_tetratemple1{"tetratemple1", 15, 21, {
    "          O          ",
    "       O     O       ",
    "    O     O     O    ",
    " O     O     O     O ",
    "=====================",
    " | |    | |    | |   ",
    " | |    | |    | |   ",
    " | |    | |    | |   ",
    " | |    | |    | |   ",
    " | |    | |    | |   ",
    "=====================",
    "=====================",
}};
const Picture k_tetratemple2{"tetratemple2", 13, 25, {
    "          O              ",
    "       O     O           ",
    "    O     O     O        ",
    " O     O     O     O     ",
    "=====================    ",
    "=====================/   ",
    " | |    | |    | |  /|   ",
    " | |    | |    | | / |   ",
    " | |    | |    | |/  |   ",
    " | |    | |    | |   |   ",
    " | |    | |    | |   |   ",
    " | |    | |    | |   /   ",
    " | |    | |    | |  /    ",
    "=====================/   ",
    "====================/    ",
    "                         ",
}};
// Each section sign is one column but two bytes, so a line that fills 50 columns with n of them is
// 50 + n bytes long.
const Picture k_offsetnf{"offsetnf", 1, 50, {
    "+----------------\\     +--------------------------",
    "|                 \\    \\                        | ",
    "|&&&&&&&&&&&&&&&&&&\\   |\\     +-----------------+ ",
    "|==================== \\&&\\    \\                  |",
    "|\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\\==\\&&&\\&&&&&&&&&&&&&&&&&|    ",
    "|\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\\\u00a7\\===\\================|     ",
    "|\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\\\u00a7\u00a7\u00a7\u00a7\\\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7|     ",
    "|\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\\\u00a7\u00a7\u00a7\u00a7\\\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7|     ",
    "|\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\\\u00a7\u00a7\u00a7\u00a7\\\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7|     ",
    "+------------------------\\----\\--------------+    ",
}};
const Picture k_offsetrf{"offsetrf", 1, 50, {
    "                          +-------+               ",
    "             +-----------/       /+--------------+",
    "+-----------/&&&&&&&&&&&/&&&&&&&/&&&&&&&&&&&&&&&&|",
    "|&&&&&&&&&&/===========/=======/=================|",
    "|=========/\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7/\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7/\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7| ",
    "|\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7/\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7/\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7/\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7| ",
    "|\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7/\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7/\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7/\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7| ",
    "|\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7/\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7/\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7/\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7| ",
    "|\u00a7\u00a7\u00a7\u00a7\u00a7/\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7/\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7/\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7\u00a7| ",
    "+----/-----------/-------/----------------------+ ",
}};

// Frames the picture with a line of three blanks above and below, so it stands apart from the
// lines around it. Each picture line is built afresh as the indent plus its text.
void show(const Picture& p) {
    // Taken once per picture, so the frame and all the lines go to the unit that was standard
    // output when the picture began.
    const int32_t u = io.stdout_unit;
    write_line(u, "   ");
    for (const char* line : p.lines) write_line(u, std::string(static_cast<std::size_t>(p.blanks), ' ') + line);
    write_line(u, "   ");
}

}  // namespace

// Each of these shows one picture in full and can be called on its own, apart from
// closing_picture.
void happyface() { show(k_happyface); }
void sator() { show(k_sator); }
void carmag33() { show(k_carmag33); }
void endfun1() { show(k_endfun1); }
void tetrakis() { show(k_tetrakis); }
void tetratemple1() { show(k_tetratemple1); }
void tetratemple2() { show(k_tetratemple2); }
void offsetnf() { show(k_offsetnf); }
void offsetrf() { show(k_offsetrf); }

// Every character prints exactly one picture. The ten digits cover all nine pictures, since 4 and
// 9 share tetrakis.
void closing_picture(char last) {
    switch (last) {
    case '0': happyface(); break;
    case '1': sator(); break;
    case '2': carmag33(); break;
    case '3': endfun1(); break;
    case '4':
    case '9': tetrakis(); break;
    case '5': tetratemple1(); break;
    case '6': tetratemple2(); break;
    case '7': offsetnf(); break;
    case '8': offsetrf(); break;
    // Any character outside 0 to 9, including a blank, ends on endfun1, the same picture as '3'.
    default: endfun1(); break;
    }
}

}  // namespace console
