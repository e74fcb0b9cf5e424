#!/usr/bin/env python3
"""Independent reference for the catalogue reader tests.

Reads ndk and dek files by their fixed columns (written out here from the
record layouts, not from the C++ code), emulates single-precision
arithmetic for the quality numbers and the extraction tests, and writes the
expected tables that the C++ tests compare with. Also writes the derived
fixtures (cut files, blank lines, CRLF, bad numbers).

Run from the repository root:  python3 tests/catalogue/reference.py
"""
import math
import os
import re
import struct
import sys

DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "catalogue")
REAL = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "real")


def f32(x):
    try:
        return struct.unpack("<f", struct.pack("<f", x))[0]
    except OverflowError:
        return math.copysign(math.inf, x)


# Layouts: (kind, width[, decimals], name). kind 'x' skips columns.
NDK = [
    [("a", 4, "hyporef"), ("x", 1), ("a", 10, "date1"), ("x", 1), ("a", 10, "time"), ("f", 7, 2, "rlat"),
     ("f", 8, 2, "rlong"), ("f", 6, 1, "depth"), ("f", 4, 1, "rmb"), ("f", 4, 1, "rms"), ("x", 1),
     ("a", 24, "region")],
    [("a", 16, "cmtlabel")] + sum([[("x", 1), ("a", 2, g + "wc"), ("i", 3, "i" + g + "statn"),
                                    ("i", 5, "i" + g + "rec"), ("i", 4, "i" + g + "cutf")] for g in "bsm"], [])
    + [("x", 1), ("a", 4, "invtypc"), ("i", 2, "invtypi"), ("x", 1), ("a", 6, "mtrttypc"), ("f", 5, 1, "rmtrtdur")],
    [("a", 9, "clab"), ("f", 9, 1, "cdt"), ("f", 4, 1, "cdte"), ("f", 7, 2, "clat"), ("f", 5, 2, "clate"),
     ("f", 8, 2, "clong"), ("f", 5, 2, "clonge"), ("f", 6, 1, "cdepth"), ("f", 5, 1, "cdepthe"), ("x", 1),
     ("a", 4, "cdeptyp"), ("x", 1), ("a", 16, "cstamp")],
    [("i", 2, "iexmomt")] + sum([[("f", 7, 3, "tmomt%d" % j), ("f", 6, 3, "tmomte%d" % j)] for j in range(1, 7)], []),
    [("a", 3, "cvers")] + sum([[("f", 8, 3, "tmval%d" % j), ("f", 3, 0, "tmvecpl%d" % j), ("f", 4, 0, "tmvecaz%d" % j)]
                               for j in range(1, 4)], [])
    + [("f", 8, 3, "tmt0")]
    + sum([[("f", 4, 0, "azd0%d" % k), ("f", 3, 0, "dipd0%d" % k), ("f", 5, 0, "rakd0%d" % k)] for k in (1, 2)], []),
]

DEK = [
    [("a", 8, "cmtlabel"), ("x", 1), ("a", 8, "date1"), ("x", 1), ("a", 10, "time"), ("x", 1), ("f", 6, 2, "rlat"),
     ("x", 1), ("f", 7, 2, "rlong"), ("x", 1), ("f", 5, 1, "depth"), ("f", 3, 1, "rmb"), ("f", 3, 1, "rms"),
     ("a", 24, "region")],
    [("a", 3, "hyporef")] + sum([[("x", 1), ("a", 3, g + "wc"), ("i", 2, "i" + g + "statn"), ("i", 3, "i" + g + "rec"),
                                  ("x", 1), ("i", 3, "i" + g + "cutf")] for g in "bm"], [])
    + [("x", 1), ("a", 3, "clab"), ("f", 6, 1, "cdt"), ("f", 4, 1, "cdte"), ("x", 1), ("f", 6, 2, "clat"), ("x", 1),
       ("f", 4, 2, "clate"), ("x", 1), ("f", 7, 2, "clong"), ("x", 1), ("f", 4, 2, "clonge"), ("x", 1),
       ("f", 5, 1, "cdepth"), ("x", 1), ("f", 4, 1, "cdepthe")],
    [("x", 1), ("a", 3, "mtrttypc"), ("f", 4, 1, "rmtrtdur"), ("x", 1), ("a", 2, "cdeptyp"), ("i", 3, "iexmomt")]
    + sum([[("f", 6, 2, "tmomt%d" % j), ("f", 5, 2, "tmomte%d" % j)] for j in range(1, 7)], []),
    sum([[("f", 7, 2, "tmval%d" % j), ("f", 3, 0, "tmvecpl%d" % j), ("f", 4, 0, "tmvecaz%d" % j)] for j in range(1, 4)], [])
    + [("f", 7, 2, "tmt0")]
    + sum([[("f", 4, 0, "azd0%d" % k), ("f", 3, 0, "dipd0%d" % k), ("x", 1), ("f", 4, 0, "rakd0%d" % k)] for k in (1, 2)], []),
]

INT_RE = re.compile(r"^[+-]?\d+$")
REAL_RE = re.compile(r"^([+-]?)(\d*)(\.?)(\d*)(?:(?:[eEdDqQ]([+-]?\d+))|([+-]\d+))?$")


class Bad(Exception):
    pass


def conv_int(s):
    s = s.replace(" ", "")
    if s == "":
        return 0
    if not INT_RE.match(s):
        raise Bad(s)
    v = int(s)
    if v < -2**31 or v > 2**31 - 1:
        raise Bad(s)
    return v


def conv_real(s, d):
    s = s.replace(" ", "")
    if s == "":
        return 0.0
    m = REAL_RE.match(s)
    if not m or (m.group(2) == "" and m.group(4) == ""):
        raise Bad(s)
    sign, ip, point, fp, e1, e2 = m.groups()
    digits = ip + fp
    scale = -len(fp) if point else -d
    e = int(e1 or e2 or 0)
    v = float(digits + "e" + str(scale + e))
    if sign == "-":
        v = -v
    v = f32(v)
    if math.isinf(v):
        raise Bad(s)
    return v


def read_line(layout, line, ev):
    col = 0
    for item in layout:
        kind = item[0]
        if kind == "x":
            col += item[1]
            continue
        w = item[1]
        field = line[col:col + w].ljust(w)
        col += w
        name = item[-1]
        if kind == "a":
            ev[name] = field
        elif kind == "i":
            ev[name] = conv_int(field)
        else:
            ev[name] = conv_real(field, item[2])


def split_lines(data):
    text = data.decode("latin-1")
    lines = text.split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    return [l[:-1] if l.endswith("\r") else l for l in lines]


def read_file(path, fmt):
    """Returns (status, events, error_event): status 'ok' or 'error'."""
    layouts = NDK if fmt == "ndk" else DEK
    with open(path, "rb") as fh:
        lines = split_lines(fh.read())
    events = []
    pos = 0
    while True:
        if pos + len(layouts) > len(lines):
            # End of file before the event is whole; its lines still convert
            # or fail one by one.
            ev = {}
            try:
                for k in range(len(lines) - pos):
                    read_line(layouts[k], lines[pos + k], ev)
            except Bad:
                return "error", events, len(events) + 1
            return "ok", events, 0
        ev = {}
        try:
            for k, lay in enumerate(layouts):
                read_line(lay, lines[pos + k], ev)
        except Bad:
            return "error", events, len(events) + 1
        events.append(ev)
        pos += len(layouts)


def quality(ev):
    t1, t2, t3 = ev["tmval1"], ev["tmval2"], ev["tmval3"]
    m = max(abs(t1), abs(t3))
    fclvd = 10.0 if m <= 0 else f32(-(t2 / m))
    d2 = 0.0
    m2 = 0.0
    for k in range(1, 7):
        e, v = ev["tmomte%d" % k], ev["tmomt%d" % k]
        if k <= 3:
            d2 = f32(d2 + f32(e * e))
            m2 = f32(m2 + f32(v * v))
        else:
            d2 = f32(d2 + f32(f32(2.0 * e) * e))
            m2 = f32(m2 + f32(f32(2.0 * v) * v))
    erelm = 10.0 if m2 <= 0 else f32(math.sqrt(f32(d2 / m2)))
    nfree = sum(1 for k in range(1, 7) if ev["tmomte%d" % k] >= f32(0.001))
    return fclvd, erelm, nfree


# ---------------------------------------------------------------- extraction
def unit(lon, lat):
    lo, la = math.radians(lon), math.radians(lat)
    return (math.cos(lo) * math.cos(la), math.sin(lo) * math.cos(la), math.sin(la))


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


class Ambiguous(Exception):
    pass


def inside(poly, gc, lon, lat):
    n = len(poly)
    if gc:
        u = unit(lon, lat)
        for k in range(n):
            a, b = unit(*poly[k]), unit(*poly[(k + 1) % n])
            nr = cross(a, b)
            s = sum(x * y for x, y in zip(u, nr))
            if abs(s) < 1e-5 * max(1e-30, math.sqrt(sum(x * x for x in nr))):
                raise Ambiguous()
            if s < 0:
                return False
        return True
    for k in range(n):
        (x0, y0), (x1, y1) = poly[k], poly[(k + 1) % n]
        n1, n2 = f32(f32(y0) - f32(y1)), f32(f32(x1) - f32(x0))
        s = f32(f32(f32(f32(lon) - f32(x0)) * n1) + f32(f32(f32(lat) - f32(y0)) * n2))
        if s < 0:
            return False
    return True


def passes(ev, st):
    if not st.get("testgen"):
        return True, False
    F = f32
    if st.get("lat") and (ev["rlat"] < F(st["lat"][0]) or ev["rlat"] > F(st["lat"][1])):
        return False, False
    if st.get("lon") and (ev["rlong"] < F(st["lon"][0]) or ev["rlong"] > F(st["lon"][1])):
        return False, False
    if st.get("dep") and (ev["depth"] < F(st["dep"][0]) or ev["depth"] > F(st["dep"][1])):
        return False, False
    if st.get("poly") and not inside(st["poly"], st["gc"], ev["rlong"], ev["rlat"]):
        return False, False
    rk = st.get("rake")
    if rk and rk[0] is not None:
        def inu(r):
            return any(iv is not None and F(iv[0]) <= r <= F(iv[1]) for iv in rk)
        a, b = inu(ev["rakd01"]), inu(ev["rakd02"])
        if not ((a and b) if st.get("both") else (a or b)):
            return False, False
    return True, True


def run_scenario(events, st):
    kept = []
    for ev in events:
        ok, tested = passes(ev, st)
        if ok and st.get("testgen") and st.get("froh"):
            fclvd, erelm, nfree = quality(ev)
            fm, em, nm = st["froh"]
            if abs(fclvd) > f32(fm) or erelm > f32(em) or nfree < nm:
                ok = False
        if ok:
            kept.append(ev)
    return kept


def extremes(evs):
    out = []
    for key in ("rlat", "rlong", "depth"):
        vals = [e[key] for e in evs]
        out += [min(vals) if vals else 10000.0, max(vals) if vals else -10000.0]
    return out


def circle(lon0, lat0, radius, n, ccw=True):
    """n vertices on a small circle, counter-clockwise on the map."""
    c = unit(lon0, lat0)
    # east and north at the centre
    lo, la = math.radians(lon0), math.radians(lat0)
    east = (-math.sin(lo), math.cos(lo), 0.0)
    north = (-math.sin(la) * math.cos(lo), -math.sin(la) * math.sin(lo), math.cos(la))
    r = math.radians(radius)
    pts = []
    for k in range(n):
        a = 2 * math.pi * k / n
        if not ccw:
            a = -a
        v = [math.cos(r) * c[i] + math.sin(r) * (math.cos(a) * east[i] + math.sin(a) * north[i]) for i in range(3)]
        pts.append((round(math.degrees(math.atan2(v[1], v[0])), 3), round(math.degrees(math.asin(v[2])), 3)))
    return pts


BOX = [(90.0, -15.0), (150.0, -15.0), (150.0, 45.0), (90.0, 45.0)]
SCENARIOS = [
    ("none", {}),
    ("gen_only", {"testgen": 1}),
    ("gen_off_all_switches", {"testgen": 0, "lat": (0, 1), "dep": (0, 1)}),
    ("lat", {"testgen": 1, "lat": (-30, 30)}),
    ("lon", {"testgen": 1, "lon": (100, 180)}),
    ("dep", {"testgen": 1, "dep": (0, 50)}),
    ("poly_ll_box", {"testgen": 1, "poly": BOX, "gc": False}),
    ("poly_gc_box", {"testgen": 1, "poly": BOX, "gc": True}),
    ("poly_ll_box_cw", {"testgen": 1, "poly": BOX[::-1], "gc": False}),
    ("poly_gc_circle100", {"testgen": 1, "poly": circle(120.0, 5.0, 35.0, 100), "gc": True}),
    ("rake_1_3_or", {"testgen": 1, "rake": [(-180, -90), None, (90, 180)]}),
    ("rake_1_3_and", {"testgen": 1, "rake": [(-180, -90), None, (90, 180)], "both": 1}),
    ("rake_1_2", {"testgen": 1, "rake": [(-120, -60), (60, 120), None]}),
    ("froh", {"testgen": 1, "froh": (0.2, 0.15, 6)}),
    ("froh_loose", {"testgen": 1, "froh": (0.5, 0.3, 5)}),
    ("all", {"testgen": 1, "lat": (-40, 50), "lon": (-180, 180), "dep": (0, 100),
             "poly": circle(120.0, 5.0, 35.0, 100), "gc": True,
             "rake": [(-180, -45), (45, 135), None], "froh": (0.5, 0.3, 5)}),
]


def settings_line(st):
    parts = []
    for key in ("testgen", "lat", "lon", "dep", "gc", "both", "froh"):
        if key in st:
            v = st[key]
            parts.append(key + "=" + (",".join(str(x) for x in v) if isinstance(v, tuple) else str(int(v))))
    if "rake" in st:
        parts.append("rake=" + ";".join("-" if iv is None else "%s,%s" % iv for iv in st["rake"]))
    if "poly" in st:
        parts.append("poly=" + ";".join("%r,%r" % p for p in st["poly"]))
    return " ".join(parts)


# ------------------------------------------------------------ derived files
def write_derived():
    def rd(name):
        with open(os.path.join(DATA, name), "rb") as fh:
            return fh.read()

    def wr(name, data):
        with open(os.path.join(DATA, "derived", name), "wb") as fh:
            fh.write(data)

    os.makedirs(os.path.join(DATA, "derived"), exist_ok=True)
    multi = rd("samples/multiple_events.ndk")
    ml = multi.split(b"\n")
    wr("cut_inside_event.ndk", b"\n".join(ml[:13]) + b"\n")
    wr("blank_between.ndk", b"\n".join(ml[:10] + [b""] + ml[10:]))
    wr("blank_at_end.ndk", rd("samples/one_event.ndk") + b"\n\n")
    wr("crlf.ndk", multi.replace(b"\n", b"\r\n"))
    wr("empty.ndk", b"")
    dek = rd("may01.dek").split(b"\n")
    wr("cut_inside_event.dek", b"\n".join(dek[:14]) + b"\n")
    wr("crlf.dek", b"\r\n".join(dek[:8]) + b"\r\n")
    one = rd("samples/one_event.ndk").split(b"\n")

    def patched(lineno, col, text):
        ls = list(one)
        l = ls[lineno].ljust(80)
        ls[lineno] = l[:col - 1] + text + l[col - 1 + len(text):]
        return b"\n".join(ls)

    wr("nan_latitude.ndk", patched(0, 27, b"    nan"))
    wr("inf_depth.ndk", patched(0, 42, b"   inf"))
    wr("overflow_moment.ndk", patched(4, 49, b"  1.e39 "))
    wr("letter_invtype.ndk", patched(1, 67, b" x"))
    wr("implied_decimals.ndk", patched(0, 27, b"   4510"))


def main():
    write_derived()
    # Counts of every file: status, events read whole, error event.
    files = []
    for root, _, names in os.walk(DATA):
        for n in sorted(names):
            if n.endswith((".ndk", ".dek")):
                files.append(os.path.relpath(os.path.join(root, n), DATA))
    files.sort()
    with open(os.path.join(DATA, "expected_reads.txt"), "w") as out:
        out.write("# file format status events_read error_event\n")
        for rel in files:
            fmt = "dek" if rel.endswith(".dek") else "ndk"
            st, evs, bad = read_file(os.path.join(DATA, rel), fmt)
            out.write("%s %s %s %d %d\n" % (rel, fmt, st, len(evs) if st == "ok" else 0, bad))
        for sub in ("ndk/monthly", "dek/monthly"):
            d = os.path.join(REAL, sub)
            for n in sorted(os.listdir(d)):
                fmt = sub[:3]
                st, evs, bad = read_file(os.path.join(d, n), fmt)
                out.write("real:%s/%s %s %s %d %d\n" % (sub, n, fmt, st, len(evs) if st == "ok" else 0, bad))

    # Quality numbers of every event of two files.
    with open(os.path.join(DATA, "expected_quality.txt"), "w") as out:
        out.write("# file event fclvd erelm nmfree\n")
        for rel, fmt in (("jan06.ndk", "ndk"), ("may01.dek", "dek"), ("samples/jan1976_sample.ndk", "ndk")):
            _, evs, _ = read_file(os.path.join(DATA, rel), fmt)
            for i, ev in enumerate(evs, 1):
                fc, er, nf = quality(ev)
                out.write("%s %d %.9g %.9g %d\n" % (rel, i, fc, er, nf))

    # Extraction scenarios.
    with open(os.path.join(DATA, "expected_extraction.txt"), "w") as out:
        out.write("# scenario file kept first_kept_label latmin latmax lonmin lonmax depmin depmax | settings\n")
        for rel, fmt in (("jan06.ndk", "ndk"), ("may01.dek", "dek")):
            _, evs, _ = read_file(os.path.join(DATA, rel), fmt)
            for name, st in SCENARIOS:
                try:
                    kept = run_scenario(evs, st)
                except Ambiguous:
                    sys.exit("scenario %s on %s has an event on a polygon side" % (name, rel))
                ex = extremes(kept)
                label = kept[0]["cmtlabel"].strip() if kept else "-"
                out.write("%s %s %d %s %s | %s\n" % (name, rel, len(kept), label,
                                                    " ".join("%.9g" % x for x in ex), settings_line(st)))


if __name__ == "__main__":
    main()
