#!/usr/bin/python3
"""Cuts the Pacific pieces out of the crude world shoreline of the GSHHG data
set (Global Self-consistent, Hierarchical, High-resolution Geography Database;
LGPL-3, cited as Wessel, P., and W. H. F. Smith (1996), J. Geophys. Res.,
101(B4), 8741-8743) and writes them in the five line-file layouts:

    python3 make_pacific.py LINES_FOLDER

LINES_FOLDER holds what it starts from: world_coast_c.gshhs, the public
crude shoreline of the data set written in the GSHHS ASCII layout of the
line-file plotter (the same file as examples/first_session/world_coast_c.gshhs
of this tree), and make_line_layouts.py, the conversion script, kept beside
that file and not in this tree, that wrote the shoreline in the four other
layouts (world_coast_c.utig of this folder is its UTIG file). It writes
pacific.gshhs with the pieces whose west-east bounds reach into 110..250
degrees east (110 E to 110 W across 180), headers and points as they stand,
then pacific.utig, .ign, .gebco and .usgs with make_line_layouts.py.
"""
import os
import sys


def overlaps(west, east):
    # The piece's longitudes, written in -180..180, against 110..180 and
    # -180..-110.
    return east >= 110.0 or west <= -110.0


def main(folder):
    lines = open(os.path.join(folder, "world_coast_c.gshhs")).read().split("\n")
    out, i = [], 0
    while i < len(lines) and lines[i].strip():
        h = lines[i]
        n = int(h[8:16])
        west, east = float(h[33:43]), float(h[43:53])
        if overlaps(west, east):
            out.extend(lines[i:i + 1 + n])
        i += 1 + n
    with open("pacific.gshhs", "w") as f:
        f.write("\n".join(out) + "\n")
    sys.dont_write_bytecode = True
    sys.path.insert(0, folder)
    import make_line_layouts
    make_line_layouts.main("pacific.gshhs", "pacific")


if __name__ == "__main__":
    main(sys.argv[1])
