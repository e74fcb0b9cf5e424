#!/usr/bin/env python3
"""Reference values of the modified polyconic of the International Map of the
World (projection 14), on the GRS80 ellipsoid with the polar radius
6356752.5 m that the program stores, in units of the equatorial radius.

PROJ's imw_p places the sheet differently, so the construction is computed
here step by step: the two sheet parallels as circles of radius N cot lat,
the second one moved along the central meridian so that the true-scale
meridian (2 degrees east of the central one) keeps its length, the meridians
as straight lines through their points on the two sheet parallels, every
other parallel as the circle of radius N cot lat through the true-scale
meridian's point that divides it in proportion to the meridian distance,
and the point where its meridian line meets its parallel's circle. The
meridian distance is integrated numerically. Everything is done with
mpmath at 40 digits, so that the differences of nearly equal numbers near
the equator (radii of millions) keep their digits. The equator is the
limit of its neighbours: the straight line through the true-scale
meridian's point at meridian distance 0.

Writes imw_reference.txt, one point per line:
    lon0 lat1 lat2 lon lat x y
angles in degrees (central longitude, first and second sheet parallel,
point), x and y in map units measured with both origin offsets at zero.
Run from this folder: python3 make_imw_reference.py
"""
from mpmath import mp, mpf, sin, cos, tan, sqrt, radians, quad, pi

mp.dps = 40

A = mpf(6378137)
B = mpf("6356752.5")
E2 = 1 - (B * B) / (A * A)
POLE = pi / 2 - mpf("1e-5")


def meridian(phi):
    """Meridian distance from the equator over the equatorial radius."""
    return (1 - E2) * quad(lambda t: (1 - E2 * sin(t) ** 2) ** mpf(-1.5), [0, phi])


def radius(phi):
    """N(lat) cot lat, the radius of the parallel's circle (0 at a pole)."""
    if phi > POLE:
        return mpf(0)
    return 1 / (tan(phi) * sqrt(1 - E2 * sin(phi) ** 2))


def on_sheet_parallel(phi, dlon):
    """The meridian dlon on the sheet parallel phi, in that parallel's frame."""
    if phi == 0:
        return dlon, mpf(0)
    r = radius(phi)
    angle = dlon * sin(phi)
    return r * sin(angle), 2 * r * sin(angle / 2) ** 2


class Sheet:
    def __init__(self, lon0, lat1, lat2):
        self.lon0 = radians(lon0)
        self.phi = (radians(lat1), radians(lat2))
        dlon2 = radians(2)
        x1, y1 = on_sheet_parallel(self.phi[0], dlon2)
        x2, y2 = on_sheet_parallel(self.phi[1], dlon2)
        m1, m2 = meridian(self.phi[0]), meridian(self.phi[1])
        dm = m2 - m1
        s = sqrt(max(mpf(0), dm * dm - (x2 - x1) ** 2)) + y1
        self.dy = s - y2
        # The true-scale meridian: (ax + bx M, ay + by M).
        self.ax = (x1 * m2 - m1 * x2) / dm
        self.bx = (x2 - x1) / dm
        self.ay = (y1 * m2 - m1 * s) / dm
        self.by = (s - y1) / dm

    def meridian_line(self, dlon):
        """A point (x, y) of the meridian's line and its slope dx/dy."""
        xc1, yc1 = on_sheet_parallel(self.phi[0], dlon)
        xc2, yc2 = on_sheet_parallel(self.phi[1], dlon)
        return xc1, yc1, (xc2 - xc1) / (yc2 + self.dy - yc1)

    def project(self, lon, lat):
        dlon = radians(lon) - self.lon0
        phi = radians(lat)
        xc1, yc1, t = self.meridian_line(dlon)
        if phi == 0:
            y = self.ay
            return xc1 + t * (y - yc1), y
        mphi = meridian(phi)
        xt = self.ax + self.bx * mphi
        yt = self.ay + self.by * mphi
        r = radius(phi)
        g = 1 if phi >= 0 else -1
        # The parallel's circle: centre (0, yc), through (xt, yt) on the
        # side of the centre towards the equator.
        yc = yt + g * sqrt(max(mpf(0), r * r - xt * xt))
        # The meridian line x = xc1 + t (y - yc1) meets it on the same side.
        u = xc1 + t * (yc - yc1)
        tt = 1 + t * t
        x = (u - g * t * sqrt(max(mpf(0), tt * r * r - u * u))) / tt
        y = yc - g * sqrt(max(mpf(0), r * r - x * x))
        return x, y


# (lon0, lat1, lat2, points): sheets 6 degrees wide, 4 high.
CASES = [
    # the sheet of the existing tests
    (0, 40, 44, [(0, 40), (2, 44), (-3, 42), (3, 43.5), (1, 0)]),
    # just south of the equator (Sumatra): the equator is the second
    # sheet parallel
    (99, -4, 0, [(96, -4), (102, -4), (101, -2), (97.5, -3.3), (99, 0), (96, 0), (102, 0), (100, -0.0001),
                 (98, -0.00001), (101.5, -0.001), (96.3, 0.00001), (102, 0.5)]),
    # the same sheet given the other way round
    (99, 0, -4, [(96, -4), (101, -2), (99, 0), (102, 0), (100, -0.0001), (98, -0.00001)]),
    # just north of the equator: the equator is the first sheet parallel
    (-75, 0, 4, [(-78, 0), (-72, 0), (-74, 2), (-76, 0.0001), (-73, 0.00001), (-77, -0.001)]),
    # a sheet across the equator
    (30, -2, 2, [(27, -2), (33, 2), (31, 0), (29, 0.00001), (32, -0.0001)]),
    # near the pole: the last sheet, its second parallel the pole itself
    (15, 84, 88, [(12, 84), (18, 88), (15, 89.9), (17, 86), (13, 87.999)]),
    (15, 86, 90, [(12, 86), (18, 89.99), (16, 88), (15, 90)]),
]


def main():
    lines = ["# lon0 lat1 lat2 lon lat x y (made by make_imw_reference.py; true-scale meridian lon0 + 2)"]
    for lon0, lat1, lat2, points in CASES:
        sheet = Sheet(lon0, lat1, lat2)
        for lon, lat in points:
            x, y = sheet.project(lon, lat)
            lines.append(f"{lon0:g} {lat1:g} {lat2:g} {lon:g} {lat:g} {mp.nstr(x, 12, min_fixed=-30, max_fixed=30)} "
                         f"{mp.nstr(y, 12, min_fixed=-30, max_fixed=30)}")
    # The equator as the limit of its neighbours.
    sheet = Sheet(99, -4, 0)
    x0, y0 = sheet.project(101, 0)
    x1, y1 = sheet.project(101, mpf("-1e-20"))
    assert abs(x0 - x1) < mpf("1e-15") and abs(y0 - y1) < mpf("1e-15")
    with open("imw_reference.txt", "w") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
