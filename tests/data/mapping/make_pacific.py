#!/usr/bin/python3
"""Cuts the Pacific pieces out of the crude world shoreline of the shared data
and writes them in the five line-file layouts:

    python3 make_pacific.py SHARED_LINES_FOLDER

reads SHARED_LINES_FOLDER/world_coast_c.gshhs and writes pacific.gshhs with
the pieces whose west-east bounds reach into 110..250 degrees east (110 E to
110 W across 180), headers and points as they stand, then pacific.utig, .ign,
.gebco and .usgs with SHARED_LINES_FOLDER/make_line_layouts.py, which made
the shared world files in those layouts from the GSHHS one.
"""
import os
import sys


def overlaps(west, east):
    # The piece's longitudes, written in -180..180, against 110..180 and
    # -180..-110.
    return east >= 110.0 or west <= -110.0


def main(shared):
    lines = open(os.path.join(shared, "world_coast_c.gshhs")).read().split("\n")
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
    sys.path.insert(0, shared)
    import make_line_layouts
    make_line_layouts.main("pacific.gshhs", "pacific")


if __name__ == "__main__":
    main(sys.argv[1])
