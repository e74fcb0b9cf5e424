#!/usr/bin/env python3
"""Writes nodal_plane_points.inc: points of the nodal planes of three real
events (March 2011 ndk catalogue) on the Schmidt and Wulff nets.

Independent of the program's route (vectors turned into azimuth and
plunge): a plane of strike s and dip d is crossed by the vertical plane of
azimuth b (s < b < s + 180) along the line of apparent dip
    plunge = atan(tan d * sin(b - s));
its colatitude c = 90 - plunge gives the Schmidt radius sqrt(2) sin(c/2)
and the Wulff radius tan(c/2). Type 4 (Schmidt, retrograde) puts
(r sin b, r cos b) on the page, type 1 (Wulff, direct) (r cos b, r sin b).
Run: python3 reference_nets.py > nodal_plane_points.inc
"""
import math

EVENTS = [
    # date, (strike, dip, rake) of planes 1 and 2, degrees
    ("2011/03/11 Tohoku", (203, 10, 88), (25, 80, 90)),
    ("2011/03/01 Ascension", (169, 36, -83), (340, 54, -95)),
    ("2011/03/10 Myanmar", (64, 79, 5), (333, 85, 169)),
]
OFFSETS = [15, 45, 90, 120, 165]  # b - s, degrees


def point(ptype, strike, dip, b):
    s, d, br = math.radians(strike), math.radians(dip), math.radians(b)
    plunge = math.atan(math.tan(d) * math.sin(br - s))
    c = math.pi / 2 - plunge
    if ptype == 4:
        r = math.sqrt(2.0) * math.sin(c / 2)
        return r * math.sin(br), r * math.cos(br)
    r = math.tan(c / 2)
    return r * math.cos(br), r * math.sin(br)


print("// Made by reference_nets.py: {type, strike, dip (degrees), x, y}.")
for name, p1, p2 in EVENTS:
    print(f"// {name}")
    for ptype in (4, 1):
        for strike, dip, _ in (p1, p2):
            for off in OFFSETS:
                x, y = point(ptype, strike, dip, strike + off)
                print(f"{{{ptype}, {strike}, {dip}, {x:.7f}, {y:.7f}}},")
