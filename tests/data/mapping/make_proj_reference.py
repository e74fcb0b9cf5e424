#!/usr/bin/env python3
"""Reference values of the forward projections, computed with PROJ's `proj`
command-line tool (Debian proj-bin) and rescaled to the map units of the
program: unit sphere, or unit equatorial radius on the GRS80 ellipsoid with
the polar radius 6356752.5 m that the program stores.

Writes proj_reference.txt, one point per line:
    iproj lon0 lat1 lat2 angle clon clat lon lat x y
angles in degrees (central longitude, first and second latitude, central
angle, oblique centre, point), x and y in map units measured with both
origin offsets at zero. Run from this folder: python3 make_proj_reference.py
"""
import math
import subprocess

A = 6378137.0
B = 6356752.5
ELL = f"+a={A} +b={B}"


def run_proj(definition, points):
    text = "".join(f"{lon:.10f} {lat:.10f}\n" for lon, lat in points)
    out = subprocess.run(["proj", "-f", "%.12f"] + definition.split(), input=text,
                         capture_output=True, text=True, check=True).stdout
    result = []
    for line in out.splitlines():
        x, y = line.split()[:2]
        result.append((float(x), float(y)))
    return result


# Scale of each PROJ definition to the program's map units.
def laea_scale(_):
    return 0.5          # rho = 2 sin(c/2) in PROJ, sin(c/2) here


def stere_scale(_):
    return 1.0          # k_0 = 0.5 gives tan(c/2)


def nsper_height(angle_deg):
    # viewpoint 1/sin(a/2) radii from the centre of the sphere
    return 1.0 / math.sin(math.radians(angle_deg) / 2.0) - 1.0


def nsper_scale(angle_deg):
    p = 1.0 / math.sin(math.radians(angle_deg) / 2.0)
    return p * math.cos(math.radians(angle_deg) / 2.0) / (p - 1.0)


# (iproj, definition, scale, lon0, lat1, lat2, angle, clon, clat, points)
CASES = []


def case(iproj, definition, scale, points, lon0=0.0, lat1=30.0, lat2=60.0, angle=180.0, clon=0.0, clat=45.0):
    CASES.append((iproj, definition, scale, lon0, lat1, lat2, angle, clon, clat, points))


GLOBE = [(-170.0, -60.0), (-120.0, 10.0), (-45.0, 35.0), (0.0, 0.0), (10.0, -20.0), (35.0, 45.0),
         (89.0, 1.0), (100.0, 70.0), (179.5, -5.0)]
NEAR_CM = [(-3.0, -40.0), (-1.5, 10.0), (0.0, 45.0), (0.7, 0.5), (2.0, 60.0), (3.0, -75.0), (2.5, 80.0)]
NORTH = [(-170.0, 80.0), (-90.0, 45.0), (-30.0, 10.0), (0.0, 60.0), (20.0, 89.0), (75.0, 30.0), (135.0, 5.0),
         (180.0, 50.0)]
NEAR_45N = [(-40.0, 30.0), (-15.0, 60.0), (0.0, 45.0), (0.0, 80.0), (5.0, 20.0), (30.0, 40.0), (60.0, 55.0),
            (100.0, 70.0)]
CONIC = [(-100.0, 20.0), (-60.0, 75.0), (-20.0, -30.0), (0.0, 45.0), (15.0, 0.0), (40.0, 35.0), (90.0, 60.0),
         (150.0, -10.0)]

# 1 transverse Mercator of the sphere, central meridian 10 E
case(1, "+proj=tmerc +R=1 +lon_0=10 +k_0=1", 1.0,
     [(-50.0, 20.0), (-20.0, -45.0), (0.0, 70.0), (10.0, 35.0), (40.0, 0.0), (70.0, -10.0), (95.0, 85.0)],
     lon0=10.0)
# 2 transverse Mercator of the ellipsoid (the series), central meridian 0
case(2, f"+proj=tmerc {ELL} +lon_0=0 +k_0=1 +approx", 1.0 / A, NEAR_CM)
# 3 conformal conic of the sphere, standard parallels 30 and 60, central meridian -20
case(3, "+proj=lcc +R=1 +lat_1=30 +lat_2=60 +lat_0=0 +lon_0=-20", 1.0, CONIC, lon0=-20.0)
# 4 conformal conic of the ellipsoid, standard parallels 40 and 50
case(4, f"+proj=lcc {ELL} +lat_1=40 +lat_2=50 +lat_0=0 +lon_0=5", 1.0 / A, CONIC, lon0=5.0, lat1=40.0, lat2=50.0)
# 5 azimuthal equal-area, polar
case(5, "+proj=laea +R=1 +lat_0=90 +lon_0=0", 0.5, NORTH + [(60.0, -30.0), (-120.0, -80.0)])
# 6 azimuthal equal-area, oblique centre (20 E, 40 N)
case(6, "+proj=laea +R=1 +lat_0=40 +lon_0=20", 0.5, NEAR_45N, clon=20.0, clat=40.0)
# 7 stereographic, polar
case(7, "+proj=stere +R=1 +lat_0=90 +lon_0=0 +k_0=0.5", 1.0, NORTH + [(60.0, -30.0)])
# 8 stereographic, oblique centre (-30 E, 50 N)
case(8, "+proj=stere +R=1 +lat_0=50 +lon_0=-30 +k_0=0.5", 1.0, NEAR_45N, clon=-30.0, clat=50.0)
# 9 orthographic, polar (near hemisphere only)
case(9, "+proj=ortho +R=1 +lat_0=90 +lon_0=0", 1.0, NORTH)
# 10 orthographic, oblique centre (0, 45 N)
case(10, "+proj=ortho +R=1 +lat_0=45 +lon_0=0", 1.0, NEAR_45N)
# 11 perspective, polar, angle of view 90 degrees
case(11, f"+proj=nsper +R=1 +lat_0=90 +lon_0=0 +h={nsper_height(90.0):.15f}", nsper_scale(90.0),
     [(-170.0, 80.0), (-90.0, 60.0), (0.0, 55.0), (20.0, 89.0), (75.0, 70.0), (135.0, 50.0)], angle=90.0)
# 12 perspective, oblique centre (10 E, 30 N), angle of view 60 degrees
case(12, f"+proj=nsper +R=1 +lat_0=30 +lon_0=10 +h={nsper_height(60.0):.15f}", nsper_scale(60.0),
     [(0.0, 30.0), (10.0, 30.0), (25.0, 35.0), (-5.0, 20.0), (15.0, 50.0), (30.0, 10.0)], angle=60.0, clon=10.0,
     clat=30.0)
# 13 polyconic of the sphere, central meridian -100
case(13, "+proj=poly +R=1 +lat_0=0 +lon_0=-100", 1.0,
     [(-160.0, 40.0), (-120.0, -30.0), (-100.0, 60.0), (-95.0, 1.0), (-40.0, 20.0), (-70.0, -75.0)], lon0=-100.0)
# 15 Mercator of the sphere
case(15, "+proj=merc +R=1", 1.0, GLOBE + [(30.0, 85.0), (-30.0, -85.0)])
# 16 Mercator of the ellipsoid
case(16, f"+proj=merc {ELL}", 1.0 / A, GLOBE + [(30.0, 85.0), (-30.0, -85.0)])
# 17 gnomonic, polar (north of the equator)
case(17, "+proj=gnom +R=1 +lat_0=90 +lon_0=0", 1.0, NORTH)
# 18 gnomonic, oblique centre (45 E, 10 S)
case(18, "+proj=gnom +R=1 +lat_0=-10 +lon_0=45", 1.0,
     [(45.0, -10.0), (20.0, 0.0), (60.0, -40.0), (80.0, 20.0), (10.0, -35.0), (45.0, 60.0)], clon=45.0, clat=-10.0)
# 19 Albers with one standard parallel, 30 N
case(19, "+proj=aea +R=1 +lat_1=30 +lat_2=30 +lat_0=30 +lon_0=0", 1.0, GLOBE)
# 20 Bonne, standard parallel 45 N
case(20, "+proj=bonne +R=1 +lat_1=45 +lon_0=0", 1.0, GLOBE, lat1=45.0)
# 20 Bonne with a first latitude close to 0 (nearly the Sanson-Flamsteed
# projection, the apex some 57,000 radii away)
case(20, "+proj=bonne +R=1 +lat_1=0.001 +lon_0=0", 1.0,
     [(0.0, 0.001), (5.0, 0.001), (10.0, 0.5), (-30.0, -20.0), (120.0, 60.0), (-170.0, -60.0), (179.5, -5.0)],
     lat1=0.001)
case(20, "+proj=bonne +R=1 +lat_1=-0.001 +lon_0=0", 1.0, [(0.0, -0.001), (-8.0, 0.3), (60.0, 45.0)], lat1=-0.001)
# 21 Werner (Bonne with the standard parallel at the pole)
case(21, "+proj=bonne +R=1 +lat_1=90 +lon_0=0", 1.0, GLOBE)
# 22 Sanson-Flamsteed
case(22, "+proj=sinu +R=1", 1.0, GLOBE)
# 23 Lambert cylindrical equal-area
case(23, "+proj=cea +R=1", 1.0, GLOBE)
# 24 Mollweide: the program's table rounds the auxiliary angle to 0.1 degree
# (longitudes within 180 degrees of the central meridian: the program does
# not reduce them)
case(24, "+proj=moll +R=1 +lon_0=5", 1.0 / math.sqrt(2.0), GLOBE, lon0=5.0)
# 25 Van der Grinten, central meridian 20 E (points more than 0.5 degree off it)
case(25, "+proj=vandg +R=1 +lon_0=20", 1.0 / math.pi,
     [(-150.0, 60.0), (-100.0, -20.0), (0.0, 45.0), (21.0, -80.0), (60.0, 10.0), (110.0, 0.0), (170.0, -50.0)],
     lon0=20.0)
# Van der Grinten near the equator (the parallels' circles of radii up to
# 1e5) and near the poles close to the central meridian (the meridians'
# circles of radii up to 60)
case(25, "+proj=vandg +R=1 +lon_0=0", 1.0 / math.pi,
     [(1.0, 0.2), (-1.0, -0.2), (0.6, 0.01), (45.0, 0.05), (-90.0, -0.3), (179.0, 0.4), (3.0, -0.001),
      (0.6, 89.0), (-1.0, -88.0), (2.0, 85.0), (5.0, 89.5), (-30.0, 89.9), (0.7, -60.0)])
# Sumatra on the central meridian 100 E
case(25, "+proj=vandg +R=1 +lon_0=100", 1.0 / math.pi,
     [(95.3, 5.5), (97.0, 2.1), (101.0, -0.5), (105.5, -5.9), (100.7, 0.05), (99.0, -1.0)], lon0=100.0)


def main():
    lines = ["# iproj lon0 lat1 lat2 angle clon clat lon lat x y (made by make_proj_reference.py with PROJ "
             + subprocess.run(["proj"], capture_output=True, text=True).stderr.split(",")[0].strip() + ")"]
    for iproj, definition, scale, lon0, lat1, lat2, angle, clon, clat, points in CASES:
        for (lon, lat), (x, y) in zip(points, run_proj(definition, points)):
            lines.append(f"{iproj} {lon0:g} {lat1:g} {lat2:g} {angle:g} {clon:g} {clat:g} {lon:g} {lat:g} "
                         f"{x * scale:.9f} {y * scale:.9f}")
    with open("proj_reference.txt", "w") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
