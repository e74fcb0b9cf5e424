#!/usr/bin/env python3
"""Single-precision reference values of the curve tests.

Every operation is done in double and rounded to the nearest float: for
one +, -, * or / that gives exactly the single-precision result.
"""
import math
import struct


def f(x):
    return struct.unpack('f', struct.pack('f', x))[0]


TWOPI = f(f(f(1.5707963267948966) * 2) * 2)  # 2pi as twice twice the float pi/2
PI2 = f(1.5707963267948966)


def arc_points(a1, a2, n):
    """Point count of an arc with n points per full turn."""
    return int(f(f(abs(f(a2 - a1)) * n) / TWOPI))


def count_from_increment(lo, hi, d):
    return int(f(f(f(hi - lo) / d) + f(0.002))) + 1


def remainder(lo, hi, d, n):
    return f(f(f(hi - lo) - f(d * (n - 1))) / d)


print('2pi', repr(TWOPI))
for n in (36, 23, 2000, 4, 5):
    print('circle n =', n, 'points', arc_points(0.0, TWOPI, n))
print('quarter turn n = 36 points', arc_points(0.0, PI2, 36))
print('0 to 0.1 n = 36 points', arc_points(0.0, f(0.1), 36))
for lo, hi, d in ((0, 1, f(0.1)), (0, 1, f(0.3)), (0, 1, f(0.0001)), (0, 1, f(0.099995)), (0, 1, f(0.09999))):
    n = count_from_increment(lo, hi, d)
    capped = min(n, 1000)
    print('from increment', d, 'n', n, 'remainder', repr(remainder(lo, hi, d, capped)),
          'recomputed', repr(f(f(hi - lo) / f(capped - 1))))
# The count of 4 from the increment 0.3 raised to n in a menu, and a count
# whose rounding puts the last point just past the final value.
for n in (1000, 5):
    print('0.3 raised to', n, 'remainder', repr(remainder(0, 1, f(0.3), n)), 'recomputed', repr(f(1 / f(n - 1))))
d = f(1 / 2.999)
n = count_from_increment(0, 1, d)
print('increment', repr(d), 'n', n, 'remainder', repr(remainder(0, 1, d, n)), 'recomputed', repr(f(1 / f(n - 1))))
# The step-by-step angles of the 36-point circle, and its last point.
pt = f(0.0 - f(TWOPI / 35))
step = f(TWOPI / 35)
for ip in range(36):
    pt = f(pt + step)
print('circle 36: step', repr(step), 'last angle', repr(pt), 'cos', math.cos(pt), 'sin', math.sin(pt))
