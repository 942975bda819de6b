#!/usr/bin/env python3
"""Expected values for tst_directvalue.cpp, computed independently of the C++ code.

Every number is worked out from the formulas of the direct-value step as written down for the reader:
single-precision steps are rounded with struct (IEEE binary32, round to nearest even), the rest is Python's
double arithmetic. The cubic spline is solved here without any of the step's shortcuts: a natural cubic
spline through the points (concentration, signal) built with mpmath at 50 digits by a plain tridiagonal
solve, and the concentration of a signal found as the root of the segment's cubic with mpmath's root
finder. Run it and paste the printed rows into the test when a case is added or changed.
"""
import math
import struct

import mpmath

mpmath.mp.dps = 50


def f32(x):
    return struct.unpack('<f', struct.pack('<f', float(x)))[0]


def lit(x):
    """A C++ float literal that reads back as the binary32 value x."""
    x = f32(x)
    if x == 0:
        return '0.0f'
    # The shortest text that reads back as the same binary32 value.
    text = next(t for t in (repr(float(f'{x:.{p}g}')) for p in range(1, 10)) if f32(float(t)) == x)
    return text + 'f'


def floats(values):
    return '{' + ', '.join(lit(v) for v in values) + '}'


FLOOR = f32(1e-6)


def log10_floored(x):
    return -6.0 if x < FLOOR else f32(math.log10(x))


def interp(xs, ys, x):
    """Piecewise linear through the points, extrapolating from the end segments (float steps)."""
    n = len(xs)
    if n <= 1:
        return 0.0

    def seg(i):
        w = f32(xs[i + 1] - xs[i])
        if abs(w) < 1e-6:
            return 0.0
        return f32(ys[i] + f32(f32(f32(x - xs[i]) / w) * f32(ys[i + 1] - ys[i])))

    if f32(xs[0] - x) > -1e-6:
        return seg(0)
    if xs[0] < x < xs[-1]:
        for i in range(n - 1):
            if f32(xs[i + 1] - x) > -1e-6 and f32(x - xs[i]) > -1e-6:
                return seg(i)
        return 0.0
    return seg(n - 2)


def fourpl(c, x):
    A, B, C, D = c
    return f32((A - D) / (1 + f32(x / C) ** B) + D)


def fourpl_inverse(c, y):
    A, B, C, D = c
    lo, hi = min(A, D), max(A, D)

    def r4(v):
        return math.floor(f32(f32(v * 1e4) + 0.5))

    if r4(y) <= r4(lo):
        y = f32(lo + 1e-4)
    elif r4(y) >= r4(hi):
        y = f32(hi - 1e-4)
    return f32(C * f32(f32(A - y) / f32(y - D)) ** f32(1 / B))


def logistic(c, x, fallback):
    A, B, C, D = c
    den = 1 + B * x ** D
    if abs(den) < 1e-15:
        return f32(fallback + 1)
    return f32(f32(A * x) / den + C)


def cubic(c, u):
    A, B, C, D = c
    return A + B * u + C * u * u + D * u ** 3


def method_value(method, xs, ys, c, v, high):
    """The calibration method alone, on the float inputs."""
    A, B, C, D = c
    n = len(xs)
    k = ((n + 1) >> 1) - 1
    middle = n >= 1 and xs[k] < v < (xs[k + 1] if k + 1 < n else 0.0)
    if method == 0:
        return interp(xs, ys, v)
    if method == 1:
        lx = [log10_floored(x) for x in xs]
        ly = [log10_floored(y) for y in ys]
        return f32(10 ** interp(lx, ly, log10_floored(v)))
    if method == 2:
        lx = [log10_floored(x) for x in xs]
        ly = [log10_floored(y) for y in ys]
        sx = sy = sxy = sxx = 0.0
        for a, b in zip(lx, ly):
            sx, sy = f32(sx + a), f32(sy + b)
            sxy, sxx = f32(sxy + f32(a * b)), f32(sxx + f32(a * a))
        mx, my = f32(sx / n), f32(sy / n)
        s = f32(f32(sxy - f32(f32(n * mx) * my)) / f32(sxx - f32(f32(n * mx) * mx)))
        a = f32(my - f32(s * mx))
        return f32(10 ** f32(a + f32(s * log10_floored(v))))
    if method == 3:
        return fourpl(c, v)
    if method == 5:
        return f32(f32(A + f32(B * v)) + C * v * v + D * v ** 3)
    if method == 6:
        return fourpl_inverse(c, v)
    if method == 7:
        return logistic(c, v, high)
    if method == 8:
        return fourpl(c, v) if middle else interp(xs, ys, v)
    if method == 9:
        return fourpl_inverse(c, v) if middle else interp(xs, ys, v)
    if method == 10:
        return logistic(c, v, high) if middle else interp(xs, ys, v)
    if method == 11:
        return f32(10 ** cubic(c, log10_floored(v)))
    if method == 12:
        w = f32(v - C)
        den = f32(A - f32(B * w))
        return 0.0 if abs(den) < FLOOR else f32(w / den)
    if method == 13:
        return f32(A * math.exp(B * v))
    if method == 14:
        return 0.0 if v <= 0 else f32(B + A * math.log(v))
    if method == 16:
        if not 0 < v < ys[0]:
            return 0.0
        p = f32(max(v, FLOOR) / ys[0])
        return f32(10 ** cubic(c, math.log10(p / (1 - p))))
    if method == 17:
        return 0.0 if v <= 0 else f32(B + A * math.log10(v))
    if method == 18:
        return f32((v - A) / B)
    if method == 19:
        return f32(math.exp(v / A) / B)
    if method == 20:
        return f32(math.exp((v - A) / B) + C)
    if method == 21:
        return f32(-math.log((v - C) / A) / B)
    if method in (22, 24):
        return f32(math.log(v / A) / B)
    if method == 23:
        return f32(-math.log(1 - (v - C) / A) / B)
    if method == 25:
        return f32((v / A) ** (1 / B))
    if method == 26:
        if not 0 < v < ys[0]:
            return 0.0
        p = f32(max(v, FLOOR) / ys[0])
        return f32(10 ** ((math.log(p / (1 - p)) - A) / B))
    return 0.0  # 15 and unknown methods


def forward(t, v):
    v = max(v, FLOOR)
    forms = {1: lambda: math.log2(v), 2: lambda: math.log10(v), 3: lambda: f32(1 / v), 4: lambda: math.log(v)}
    return forms[t]() if t in forms else v


def backward(t, v):
    forms = {1: lambda: 2.0 ** v, 2: lambda: 10.0 ** v, 3: lambda: f32(1 / v), 4: lambda: math.exp(v)}
    return forms[t]() if t in forms else v


def calibrated(case, v):
    """The whole calibration of one result: blank, transform, method, inverse transform, floors, gains."""
    v = f32(v)
    if case['blank'] > 1e-6:
        v = max(f32(v - case['blank']), 0.0)
    if case['xt']:
        v = f32(forward(case['xt'], v))
    v = method_value(case['method'], case['x'], case['y'], case['coef'], v, case['high'])
    v = f32(backward(case['yt'], v))
    v = max(v, 0.0)
    if case['method'] != 15:
        for k, b in zip(case['k'], case['b']):
            v = f32(f32(v * k) + b)
    return 0.0 if v < 1e-6 else v


def make(method, x=(), y=(), coef=(0, 0, 0, 0), xt=0, yt=0, blank=0.0, k=(1, 1, 1), b=(0, 0, 0), high=100.0):
    coef = list(coef) + [0.0] * (4 - len(coef))
    return dict(method=method, x=[f32(a) for a in x], y=[f32(a) for a in y], coef=[f32(a) for a in coef], xt=xt,
                yt=yt, blank=f32(blank), k=[f32(a) for a in k], b=[f32(a) for a in b], high=f32(high))


def on_curve(case, form):
    """Moves the middle pair of a piecewise case onto its curve, as the record's preparation does."""
    n = len(case['x'])
    k = ((n + 1) >> 1) - 1
    for j in (k, k + 1):
        case['y'][j] = form(case['coef'], case['x'][j])
    return case


LX, LY = (0.1, 0.4, 0.8, 1.6), (0.0, 5.0, 20.0, 100.0)
GX, GY = (0.05, 0.2, 0.6, 1.2), (0.5, 2.0, 10.0, 50.0)
cases = [
    ('linear', make(0, LX, LY), [0.05, 0.1, 0.25, 0.8, 1.6, 2.0]),
    ('linear two points', make(0, (1, 3), (10, 30)), [0.0, 0.5, 2.0, 4.0]),
    ('log-log', make(1, GX, GY), [0.02, 0.05, 0.4, 1.2, 2.0]),
    ('log-log regression', make(2, GX, GY), [0.02, 0.05, 0.3, 1.2, 2.0]),
    ('4PL', make(3, coef=(0.0, 1.5, 0.8, 80.0)), [0.0, 0.5, 0.8, 20.0]),
    ('polynomial', make(5, coef=(-0.2, 3.5, 1.25, -0.1)), [0.0, 0.8, 3.0]),
    ('4PL inverse', make(6, coef=(0.05, 1.8, 12.0, 2.5)), [0.02, 0.05, 1.25, 2.5, 3.0]),
    ('logistic', make(7, coef=(3.2, 0.75, 0.1, 1.3)), [0.0, 0.5, 10.0]),
    ('piecewise 4PL', on_curve(make(8, (0.1, 0.4, 1.2, 2.0), (0.5, 0, 0, 70.0), (0.0, 1.5, 0.8, 80.0)),
                               lambda c, x: fourpl(c, x)), [0.05, 0.4, 0.8, 1.2, 1.6, 2.5]),
    ('piecewise 4PL inverse', on_curve(make(9, (0.1, 0.5, 1.5, 2.2), (0.1, 0, 0, 150.0), (0.05, 1.8, 12.0, 2.5)),
                                       lambda c, x: fourpl_inverse(c, x)), [0.08, 0.5, 1.0, 1.5, 1.8, 2.4]),
    ('piecewise logistic', on_curve(make(10, (0.1, 0.5, 2.0, 5.0), (0.2, 0, 0, 12.0), (3.2, 0.75, 0.1, 1.3)),
                                    lambda c, x: logistic(c, x, 100.0)), [0.05, 0.5, 1.0, 2.0, 3.0, 6.0]),
    ('log polynomial', make(11, coef=(0.5, 1.2, 0.1, -0.02)), [1e-7, 0.5, 4.0]),
    ('hyperbola', make(12, coef=(2.0, 0.5, 0.1)), [0.05, 1.0, 3.0, 4.1]),
    ('exponential', make(13, coef=(0.2, 1.5)), [0.0, 1.0, 3.0]),
    ('ln', make(14, coef=(2.0, 5.0)), [0.0, 0.01, 0.1, 3.0]),
    ('none', make(15, k=(2, 2, 2), b=(3, 3, 3)), [0.7]),
    ('none, 10^v', make(15, yt=2, k=(2, 2, 2), b=(3, 3, 3)), [0.7]),
    ('logit polynomial', make(16, (0.0,), (2.0,), coef=(0.3, 0.9, 0.05, 0.01)), [0.0, 0.5, 1.5, 2.0, 3.0]),
    ('log10', make(17, coef=(3.0, 1.0)), [0.0, 0.2, 0.5, 10.0]),
    ('linear inverse', make(18, coef=(0.1, 0.02)), [0.05, 0.5]),
    ('exp over B', make(19, coef=(0.5, 4.0)), [1.0]),
    ('shifted exp', make(20, coef=(0.2, 0.3, -1.0)), [0.0, 1.0]),
    ('negative ln', make(21, coef=(2.0, 0.4, 0.1)), [0.5, 1.5]),
    ('ln over B', make(22, coef=(0.1, 0.5)), [0.5]),
    ('negative ln of complement', make(23, coef=(3.0, 0.7, 0.1)), [1.0]),
    ('ln over B, 24', make(24, coef=(0.2, 1.5)), [0.5]),
    ('power', make(25, coef=(0.4, 0.8)), [1.0]),
    ('logit ln', make(26, (0.0,), (2.0,), coef=(0.1, -1.2)), [0.0, 0.5, 2.5]),
    ('unknown 27', make(27, coef=(1.0, 1.0, 1.0, 1.0)), [0.5]),
    ('log2 both ways', make(0, (-3.0, -1.0, 0.0, 1.0), (-1.0, 1.0, 3.0, 6.0), xt=1, yt=1), [0.3]),
    ('log10 both ways', make(0, (-1.3, -0.7, -0.2, 0.1), (-0.3, 0.3, 1.0, 1.7), xt=2, yt=2), [0.4]),
    ('reciprocal both ways', make(0, (0.5, 1.0, 2.0, 4.0), (0.01, 0.05, 0.2, 1.0), xt=3, yt=3), [0.8]),
    ('ln both ways', make(0, (-2.0, -1.0, 0.0, 1.0), (-1.0, 0.5, 2.0, 3.5), xt=4, yt=4), [0.5]),
    ('blank', make(0, LX, LY, blank=0.05), [0.3, 0.04]),
    ('gains', make(0, LX, LY, k=(1.1, 0.9, 1.2), b=(0.0, 0.5, -0.3)), [0.8]),
    ('gains below zero', make(0, LX, LY, b=(0.0, 0.0, -30.0)), [0.8]),
    ('floor before gains', make(0, LX, LY, b=(0.0, 0.0, 2.0)), [0.05]),
]

print('// calibrationMethodsGiveIndependentValues_data: the curves, then the rows')
for name, case, values in cases:
    ident = ''.join(w.capitalize() for w in name.replace(',', ' ').replace('^', '').replace('-', ' ').split())
    case['ident'] = 'c' + ident
    # Fields in the order of MethodCase; those after the last one that differs from its default are left out.
    fields = [(str(case['method']), None), (floats(case['x']), '{}'), (floats(case['y']), '{}'),
              (floats(case['coef']), floats([0] * 4)), (str(case['xt']), '0'), (str(case['yt']), '0'),
              (lit(case['blank']), lit(0)), (floats(case['k']), floats([1] * 3)), (floats(case['b']), floats([0] * 3))]
    while fields[-1][0] == fields[-1][1]:
        fields.pop()
    print(f'    const MethodCase {case["ident"]}{{{", ".join(text for text, _ in fields)}}};')
for name, case, values in cases:
    for v in values:
        print(f'    QTest::newRow("{name} at {v:g}") << {case["ident"]} << {lit(v)} << {lit(calibrated(case, v))};')


# The natural cubic spline through (concentration y, signal x), solved at 50 digits.
def natural_spline(ys, xs):
    n = len(ys)
    Y = [mpmath.mpf(v) for v in ys]
    X = [mpmath.mpf(v) for v in xs]
    h = [Y[j + 1] - Y[j] for j in range(n - 1)]
    size = n - 2
    M = [mpmath.mpf(0)] * n
    if size > 0:
        lower = [h[j - 1] for j in range(1, n - 1)]
        diag = [2 * (h[j - 1] + h[j]) for j in range(1, n - 1)]
        upper = [h[j] for j in range(1, n - 1)]
        rhs = [6 * ((X[j + 1] - X[j]) / h[j] - (X[j] - X[j - 1]) / h[j - 1]) for j in range(1, n - 1)]
        for r in range(1, size):
            w = lower[r] / diag[r - 1]
            diag[r] -= w * upper[r - 1]
            rhs[r] -= w * rhs[r - 1]
        sol = [mpmath.mpf(0)] * size
        sol[-1] = rhs[-1] / diag[-1]
        for r in range(size - 2, -1, -1):
            sol[r] = (rhs[r] - upper[r] * sol[r + 1]) / diag[r]
        M[1:n - 1] = sol
    segments = []
    for j in range(n - 1):
        a = X[j]
        b = (X[j + 1] - X[j]) / h[j] - h[j] * (M[j + 1] + 2 * M[j]) / 6
        c = M[j] / 2
        d = (M[j + 1] - M[j]) / (6 * h[j])
        segments.append((Y[j], a, b, c, d))
    return segments


def spline_concentration(ys, xs, v):
    """Concentration of the signal v: the root of the cubic of the segment holding v (the last one beyond the
    last signal), the root nearest the segment when the extension has several."""
    segments = natural_spline(ys, xs)
    v = mpmath.mpf(v)
    j = len(segments) - 1
    for i, (y0, a, b, c, d) in enumerate(segments):
        if xs[i] <= v < xs[i + 1]:
            j = i
            break
    y0, a, b, c, d = segments[j]
    width = mpmath.mpf(ys[j + 1]) - y0
    if d == 0 and c == 0:
        t = (v - a) / b
    else:
        roots = mpmath.polyroots([d, c, b, a - v], maxsteps=400, extraprec=400) if d != 0 else \
            mpmath.polyroots([c, b, a - v], maxsteps=400, extraprec=400)
        real = [mpmath.re(r) for r in roots if abs(mpmath.im(r)) < mpmath.mpf(10) ** -30]
        t = min(real, key=lambda r: 0 if 0 <= r <= width else min(abs(r), abs(r - width)))
    value = y0 + t
    return 0.0 if value <= 0 else f32(float(value))


def spline_points(n):
    """n points of a rising dose-response curve: concentrations spread over 0..200, signals saturating."""
    ys = [f32(200.0 * (j / (n - 1)) ** 1.7) for j in range(n)]
    xs = [f32(0.05 + 1.6 * y / (y + 40.0)) for y in ys]
    return xs, ys


print()
print('// splineMatchesIndependentNaturalSpline_data')
spline_cases = [
    ('five points', [0.05, 0.2, 0.6, 1.1, 1.5], [0.0, 1.0, 5.0, 20.0, 50.0], [0.05, 0.1, 0.2, 0.45, 1.1, 1.3, 1.6]),
    ('rising from 2', [0.1, 0.3, 0.7, 1.0], [2.0, 4.0, 9.0, 15.0], [0.1, 0.5, 0.9, 1.05]),
]
for n in (11, 12, 16, 20):
    xs, ys = spline_points(n)
    probes = [xs[0], f32((xs[2] + xs[3]) / 2), xs[n // 2], f32((xs[n - 3] + xs[n - 2]) / 2), xs[n - 1],
              f32(xs[n - 1] + 0.01)]
    spline_cases.append((f'{n} points', xs, ys, probes))
for name, xs, ys, probes in spline_cases:
    ident = 's' + ''.join(w.capitalize() for w in name.split())
    print(f'    const MethodCase {ident}{{4, {floats(xs)}, {floats(ys)}}};')
for name, xs, ys, probes in spline_cases:
    ident = 's' + ''.join(w.capitalize() for w in name.split())
    xs = [f32(a) for a in xs]
    ys = [f32(a) for a in ys]
    for v in probes:
        v = f32(v)
        print(f'    QTest::newRow("{name} at {v:g}") << {ident} << {lit(v)} << {lit(spline_concentration(ys, xs, v))};')

print()
print('// straight spline')
for v in (0.5, 1.0, 2.0, 3.5):
    print(f'  two points (1,10) (3,30) at {v}: {lit(spline_concentration([10.0, 30.0], [1.0, 3.0], v))}')

print()
print('// ratioNearOneIsDrawnTowardsOne_data: T1 / C with C = 1000, then 0.467 + 0.533 r in float')
for t1 in (840, 850, 900, 1000, 1100, 1150, 1160):
    r = f32(f32(t1) / f32(1000))
    adjusted = f32(f32(0.467) + f32(f32(0.533) * r)) if 0.85 <= r <= 1.15 else r
    print(f'  T1 {t1}: ratio {lit(r)} adjusted {lit(adjusted)}')

print()
print('// ratioOfResults: value0 / value1 through the gains of result 2')
v0, v1 = f32(12.5), f32(4.0)
o = f32(v0 / v1)
print('  12.5 / 4 with K 1.5, B 0.25:', lit(f32(f32(o * f32(1.5)) + f32(0.25))))

print()
print('// splinesOfEveryResultUseTheirOwnPoints: T1/C, T2/C, T3/C with C = 1000')
for n, t in ((11, 1020), (16, 750), (20, 1300)):
    xs, ys = spline_points(n)
    r = f32(f32(t) / f32(1000))
    print(f'  {n} points at {t}/1000: {lit(spline_concentration(ys, xs, r))}')
