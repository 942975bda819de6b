#!/usr/bin/env python3
"""Expected values for tst_profunc.cpp, computed independently of the C++ code.

Single-precision steps are rounded with struct (IEEE binary32, round to nearest even); everything else is
Python's double arithmetic, and the cubic roots come from mpmath's polynomial solver at 50 digits. Run it
and paste the printed numbers into the test tables when a case is added.
"""
import math
import struct

import mpmath

mpmath.mp.dps = 50


def f32(x):
    return struct.unpack('<f', struct.pack('<f', x))[0]


def show(label, value):
    print(f'{label}: {value!r}  ({value:.9g})')


# calcRatioByType: C = 200, T = 50.4, 99.5, 30, 12, 7 rounded to whole numbers: 50, 100, 30, 12, 7.
c, t1, t2, t3, t4, t5 = 200, 50, 100, 30, 12, 7


def q(n, d):
    return f32(f32(n) / f32(d))


ratios = [t1, q(t1, c), t2, q(t2, c), q(t1, t2), t3, q(t3, c), q(t1, t3), q(t2, t3), q(t1, t1 + t2),
          t4, q(t4, c), t5, q(t5, c), q(t1, c + t2), q(t2, c + t1), q(t1, t2 + t3 + c), q(t2, t1 + t3 + c),
          q(t3, t1 + t2 + c), q(t1 + t2, c), q(t1, c + t1), 0, q(t2, c + t2), q(t2, t1),
          f32(q(t1, c) + q(t1, t2)), f32(q(t2, t1) + q(t2, c)), f32(q(t2, c) + q(t1, t2)),
          q(t1, t1 + t2 + c), q(t2, t1 + t2 + c), q(c + t1, c)]
for i, r in enumerate(ratios):
    show(f'ratio type {i}', float(r))

# roundToDecimals: float(x * 10^n) + 0.5f, floored.
for n, x in [(2, 1.005), (0, 0.49999997), (3, 2.0004999)]:
    xf = f32(x)
    show(f'round {n} {x}', math.floor(f32(f32(xf * 10 ** n) + 0.5)))

# 4PL: (A - D) / (1 + (x/C)^B) + D with x/C in float.
A, B, C, D = f32(2.5), f32(1.8), f32(12.0), f32(0.05)
for x in [0.5, 3.0, 12.0, 40.0, 200.0]:
    ratio = f32(f32(x) / C)
    show(f'4pl {x}', f32((A - D) / (1 + ratio ** B) + D))

# 4PL inverse: y nudged 1e-4 inside the asymptotes, quotient and 1/B in float; then the same with A and D
# swapped (a rising curve).
for A, D, y in [(A, D, 2.2), (A, D, 1.25), (A, D, 0.1), (A, D, 2.5), (A, D, 0.05), (A, D, 3.0), (A, D, 0.0),
                (D, A, 0.05), (D, A, 1.25)]:
    yf = f32(y)
    lo, hi = min(A, D), max(A, D)
    r4 = lambda v: math.floor(f32(f32(v * 1e4) + 0.5))
    if r4(yf) <= r4(lo):
        yf = f32(lo + 1e-4)
    elif r4(yf) >= r4(hi):
        yf = f32(hi - 1e-4)
    quotient = f32(f32(A - yf) / f32(yf - D))
    exponent = f32(1 / B)
    show(f'4pl inverse A={A:.3g} {y}', f32(C * quotient ** exponent))

# Logistic: A*x (float) / (1 + B*x^D) + C.
LA, LB, LC, LD = f32(3.2), f32(0.75), f32(0.1), f32(1.3)
for x in [0.0, 0.5, 2.0, 10.0]:
    xf = f32(x)
    show(f'logistic {x}', f32(f32(LA * xf) / (1 + LB * xf ** LD) + LC))

# Cubic: the root t of a + b t + c t^2 + d t^3 = v on the segment, y0 + t.
cubics = [
    ('one real root', 0.2, 0.9, 0.05, 0.002, 1.0, 11.0, 5.0),
    ('three real roots rising', 1.9, 0.17, -0.12, 0.01, 10.0, 16.0, 1.0),
    ('three real roots falling', 1.9, 0.17, -0.12, 0.01, 10.0, 6.0, 1.0),
    ('pure cubic', 1.0, 0.0, 0.0, 2.0, 0.5, 5.0, 17.0),
    ('spline-like', 0.35, 0.0125, 0.0, 1.5e-6, 2.0, 20.0, 0.41),
]
for label, a, b, cc, d, y0, y1, v in cubics:
    A_ = cc * cc - 3 * b * d
    B_ = b * cc - 9 * d * (a - v)
    C_ = b * b - 3 * cc * (a - v)
    delta = B_ * B_ - 4 * A_ * C_
    roots = mpmath.polyroots([d, cc, b, a - v], maxsteps=200, extraprec=200)
    real = sorted(float(mpmath.re(r)) for r in roots if abs(mpmath.im(r)) < 1e-30)
    h = y1 - y0
    on = [r for r in real if (0 <= r <= h if h > 0 else h <= r <= 0)]
    show(f'cubic {label} (delta {delta:.3g}, roots {real})', f32(y0 + on[0]))
