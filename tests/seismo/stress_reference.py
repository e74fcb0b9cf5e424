#!/usr/bin/env python3
"""Independent double-precision stress axes and regime of real catalogue events.

For every event of the ndk files given, and for each of its two nodal planes,
computes the P, B and T axes from strike, dip and rake with the unit normal
and slip vectors of Aki and Richards (x north, y east, z down):
    n = (-sin d sin s,  sin d cos s, -cos d)         (upward normal)
    u = (cos r cos s + cos d sin r sin s, cos r sin s - cos d sin r cos s, -sin r sin d)
    T = (n + u)/sqrt 2,  P = (n - u)/sqrt 2,  B = T x P
then the most vertical axis (isv: 1 P, 2 B, 3 T; ties to the lower index) and
the SHmax azimuth in [0, 180): the azimuth of P when P is the most horizontal
axis, of B when B is and P is vertical, of B + 90 when B is and T is
vertical, of T + 90 when T is.  Axes are lines here: azimuths modulo 180
degrees where the sign is arbitrary, so the table is compared as lines.

It also compares each computed axis with the catalogue's own principal axes
(ndk line 5: T, N, P plunge and azimuth) and prints the largest angle between
them, which only the rounding of the integer planes should make (about 2
degrees).

Usage: stress_reference.py OUT.txt FILE.ndk [FILE.ndk ...]
Writes one line per event and plane to OUT.txt (when OUT.txt is '-', writes
nothing and only prints the comparison).
"""
import math
import sys



def axes(strike, dip, rake):
    s, d, r = (math.radians(v) for v in (strike, dip, rake))
    n = ([-math.sin(d) * math.sin(s), math.sin(d) * math.cos(s), -math.cos(d)])
    u = ([math.cos(r) * math.cos(s) + math.cos(d) * math.sin(r) * math.sin(s),
                  math.cos(r) * math.sin(s) - math.cos(d) * math.sin(r) * math.cos(s),
                  -math.sin(r) * math.sin(d)])
    t = tuple((a + c) / math.sqrt(2.0) for a, c in zip(n, u))
    p = tuple((a - c) / math.sqrt(2.0) for a, c in zip(n, u))
    b = cross(t, p)
    return p, b, t


def dot(u, v):
    return sum(a * b for a, b in zip(u, v))


def cross(u, v):
    return (u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0])


def az_pl(v):
    """Azimuth (-180, 180] and plunge of a vector, degrees."""
    az = math.degrees(math.atan2(v[1], v[0]))
    pl = math.degrees(math.asin(max(-1.0, min(1.0, v[2]))))
    return az, pl


def vec(az, pl):
    a, p = math.radians(az), math.radians(pl)
    return ([math.cos(p) * math.cos(a), math.cos(p) * math.sin(a), math.sin(p)])


def line_angle(u, v):
    c = abs(dot(u, v)) / math.sqrt(dot(u, u) * dot(v, v))
    return math.degrees(math.acos(min(1.0, c)))


def regime(p, b, t):
    plunges = [abs(az_pl(v)[1]) for v in (p, b, t)]
    isv = max(range(3), key=lambda k: (plunges[k], -k)) + 1
    ish = min(range(3), key=lambda k: (plunges[k], k)) + 1
    az = [az_pl(v)[0] for v in (p, b, t)]
    if ish == 1:
        sh = az[0]
    elif ish == 2 and isv == 1:
        sh = az[1]
    elif ish == 2 and isv == 3:
        sh = az[1] + 90.0
    else:
        sh = az[2] + 90.0
    return isv, sh % 180.0, plunges


def events(path):
    with open(path) as f:
        lines = [l.rstrip('\n') for l in f]
    for k in range(0, len(lines) - 4, 5):
        l1, l5 = lines[k], lines[k + 4]
        f5 = l5.split()
        tp, ta = float(f5[2]), float(f5[3])
        npl, na = float(f5[5]), float(f5[6])
        pp, pa = float(f5[8]), float(f5[9])
        planes = [tuple(float(x) for x in f5[11:14]), tuple(float(x) for x in f5[14:17])]
        yield {
            'date': l1[5:15], 'time': l1[16:26],
            'lat': float(l1[27:33]), 'lon': float(l1[34:41]), 'depth': float(l1[42:47]),
            'planes': planes,
            'cat': (vec(pa, pp), vec(na, npl), vec(ta, tp)),
            'cat_deg': (pa, pp, na, npl, ta, tp),
        }


def main():
    out_path, files = sys.argv[1], sys.argv[2:]
    rows = []
    worst = [0.0, 0.0, 0.0]
    worst_event = [None, None, None]
    count = 0
    index = 0
    for path in files:
        for ev in events(path):
            index += 1
            for plane, (s, d, r) in enumerate(ev['planes'], start=1):
                p, b, t = axes(s, d, r)
                isv, sh, plunges = regime(p, b, t)
                for k, (mine, cat) in enumerate(zip((p, b, t), ev['cat'])):
                    a = line_angle(mine, cat)
                    if a > worst[k]:
                        worst[k] = a
                        worst_event[k] = (path, ev['date'], ev['time'], plane)
                # Gaps between absolute plunges: a tie closer than this may
                # fall either way in single precision.
                ps = sorted(plunges)
                gap = min(ps[1] - ps[0], ps[2] - ps[1])
                rows.append((index, plane, s, d, r) + az_pl(p) + az_pl(b) + az_pl(t) + (isv, sh, gap) + ev['cat_deg'])
            count += 1
    names = ('P/S1', 'B/S2', 'T/S3')
    print(f'{count} events, {len(rows)} planes')
    for k in range(3):
        print(f'largest angle to the catalogue {names[k]} axis: {worst[k]:.3f} deg at {worst_event[k]}')
    if out_path == '-':
        return
    with open(out_path, 'w') as f:
        f.write('# stress axes of both nodal planes of every event, double precision (stress_reference.py)\n')
        f.write('# event plane strike dip rake S1az S1pl S2az S2pl S3az S3pl isv AzSHmax plunge_gap '
                '(then the catalogue P, N, T axes: azimuth plunge)\n')
        for row in rows:
            f.write('%d %d %.0f %.0f %.0f %.4f %.4f %.4f %.4f %.4f %.4f %d %.4f %.4f %.0f %.0f %.0f %.0f %.0f %.0f\n' % row)


if __name__ == '__main__':
    main()
