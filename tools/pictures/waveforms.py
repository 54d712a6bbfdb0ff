#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Volterna team
# SPDX-License-Identifier: GPL-3.0-or-later

"""Draw Volterna's schematics and oscillograms as SVG files.

How to run (Python 3, standard library only), from the repository root:

    python3 tools/pictures/waveforms.py            # rewrites the six files in assets/
    python3 tools/pictures/waveforms.py --out DIR  # writes them into DIR instead

Files written:
    ImageCondensateur.svg  bridge rectifier with its smoothing capacitor and load
    ImageCourbe.svg        oscillogram of Vt and Vr (computed, see courbe())
    ImageConvention.svg    dot convention of a transformer
    ImageFondamental.svg   four computed waveforms (single-phase full-wave,
                           three-phase half-wave, three-phase full-wave, square)
    ImageIntegre.svg       5 V / 1 A supply built around an integrated regulator
    ImageFiltreLC.svg      bridge rectifier followed by an L-C filter

Every curve is computed from its function; nothing is traced by hand.  The
pictures use only what Qt's SVG renderer (SVG 1.2 Tiny) understands: plain
shapes, paths made of lines and cubic curves, polygons for the arrowheads,
<g> and <text>.  Lines of 1 px sit on half pixels so that they stay crisp.

The program prints the words "Réseau" and "230v / 50Hz" just left of the
pictures that show a transformer; the primary terminals are therefore drawn
at the left edge, at the heights given by PRIMARY_* below.  On the example
window the two labels fall on the page's lines 6 and 7 (y 65..91), left of
ImageIntegre: its mains terminals stand higher, at the top left of the
schematic, so that the labels read under the left side of the schematic.  ImageFiltreLC
carries two push buttons ("L?" above the inductor and "C?" just left of the
capacitor's plates, at their height): the square x 144..169, y 72..97 is left
free of labels.
"""

import math

import pictures

BACKGROUND = "#c0c0c0"          # the window colour, RGB(192,192,192)
BLACK = "#000000"
RED = "#d40000"                 # currents
BLUE = "#0028d8"                # voltage curves
FILL_BLUE = "#9fbdf0"           # filled waveforms
EDGE_BLUE = "#1d44a6"
FONT = "Liberation Sans"

# y of the primary terminals (centre of the wire end), per picture
PRIMARY_CONDENSATEUR = (52.5, 78.5)
PRIMARY_FILTRE_LC = (52.5, 78.5)
PRIMARY_INTEGRE = (34.5, 58.5)

# Advance widths of Liberation Sans (metric-compatible with the usual
# sans-serif), in thousandths of an em; used to place subscripts.
_ADVANCE = {
    "V": 667, "i": 222, "t": 278, "d": 556, "r": 333, "R": 722, "C": 722,
    "e": 556, "s": 500, "L": 556, "l": 222, "S": 667, "E": 667, "b": 556,
    "D": 722, "G": 778, "F": 611, "m": 833, "0": 556, "1": 556,
    "2": 556, "3": 556, "4": 556, "5": 556, "6": 556, "7": 556, "8": 556,
    "9": 556, " ": 278, "/": 278, "v": 500, "z": 500, "H": 722, "c": 500,
    "a": 556, "o": 556, "n": 556, "u": 556, "I": 278, "~": 584,
}


def text_width(s, size):
    return sum(_ADVANCE.get(c, 556) for c in s) * size / 1000.0


def f(v):
    """Format a coordinate with at most two decimals."""
    s = "%.2f" % v
    s = s.rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


class Svg:
    def __init__(self, width, height, title):
        self.w, self.h, self.title = width, height, title
        self.items = []

    def add(self, s):
        self.items.append(s)

    def comment(self, s):
        self.items.append("<!-- %s -->" % s)

    def render(self):
        out = ['<?xml version="1.0" encoding="UTF-8"?>',
               '<svg xmlns="http://www.w3.org/2000/svg" version="1.2" '
               'baseProfile="tiny" width="%d" height="%d" viewBox="0 0 %d %d">'
               % (self.w, self.h, self.w, self.h),
               "  <title>%s</title>" % self.title,
               '  <rect x="0" y="0" width="%d" height="%d" fill="%s"/>'
               % (self.w, self.h, BACKGROUND)]
        out += ["  " + s for s in self.items]
        out.append("</svg>")
        return "\n".join(out) + "\n"

    # ---- basic shapes ---------------------------------------------------
    def wire(self, *pts, color=BLACK, width=1):
        self.add('<polyline points="%s" fill="none" stroke="%s" '
                 'stroke-width="%s" stroke-linejoin="miter"/>'
                 % (" ".join("%s,%s" % (f(x), f(y)) for x, y in pts),
                    color, f(width)))

    def polygon(self, pts, fill, stroke="none", width=1, extra=""):
        self.add('<polygon points="%s" fill="%s" stroke="%s" stroke-width="%s"%s/>'
                 % (" ".join("%s,%s" % (f(x), f(y)) for x, y in pts),
                    fill, stroke, f(width), extra))

    def dot(self, x, y, r=1.8, color=BLACK):
        self.add('<circle cx="%s" cy="%s" r="%s" fill="%s"/>'
                 % (f(x), f(y), f(r), color))

    def terminal(self, x, y, r=2.5):
        self.add('<circle cx="%s" cy="%s" r="%s" fill="%s" stroke="%s" '
                 'stroke-width="1"/>' % (f(x), f(y), f(r), BACKGROUND, BLACK))

    def label(self, x, y, main, sub="", color=BLACK, anchor="start",
              size=11, italic=True):
        """A symbol such as V with an optional subscript; (x, y) is the
        baseline point of the whole label, placed according to anchor."""
        ssize = round(size * 0.75, 1)
        w = text_width(main, size) + (text_width(sub, ssize) + 0.6 if sub else 0)
        if anchor == "middle":
            x -= w / 2
        elif anchor == "end":
            x -= w
        style = ' font-style="italic"' if italic else ""
        self.add('<text x="%s" y="%s" font-family="%s" font-size="%s"%s '
                 'fill="%s">%s</text>' % (f(x), f(y), FONT, f(size), style,
                                          color, main))
        if sub:
            self.add('<text x="%s" y="%s" font-family="%s" font-size="%s" '
                     'fill="%s">%s</text>'
                     % (f(x + text_width(main, size) + 0.6), f(y + 2.5), FONT,
                        f(ssize), color, sub))

    # ---- arrows ---------------------------------------------------------
    def head(self, tip, direction, length, half, color):
        dx, dy = direction
        n = math.hypot(dx, dy)
        ux, uy = dx / n, dy / n
        bx, by = tip[0] - ux * length, tip[1] - uy * length
        self.polygon([tip, (bx - uy * half, by + ux * half),
                      (bx + uy * half, by - ux * half)], color)

    def current(self, x, y, direction, color=RED):
        """Small red arrowhead centred on a wire at (x, y)."""
        dx, dy = direction
        n = math.hypot(dx, dy)
        ux, uy = dx / n, dy / n
        self.head((x + ux * 3.5, y + uy * 3.5), direction, 7, 3.2, color)

    def voltage(self, x1, y1, x2, y2, color=BLACK):
        """Voltage arrow from (x1, y1) to its head at (x2, y2)."""
        n = math.hypot(x2 - x1, y2 - y1)
        ux, uy = (x2 - x1) / n, (y2 - y1) / n
        self.wire((x1, y1), (x2 - ux * 5, y2 - uy * 5), color=color)
        self.head((x2, y2), (ux, uy), 6, 2.6, color)

    # ---- components -----------------------------------------------------
    def coil(self, p0, p1, humps, bulge):
        """Winding from p0 to p1 drawn as semicircular humps on the side of
        the unit vector bulge."""
        k = 0.5523
        (x0, y0), (x1, y1) = p0, p1
        length = math.hypot(x1 - x0, y1 - y0)
        ux, uy = (x1 - x0) / length, (y1 - y0) / length
        vx, vy = bulge
        r = length / (2 * humps)

        def at(a, b):
            return (x0 + ux * a + vx * b, y0 + uy * a + vy * b)

        d = ["M%s,%s" % tuple(map(f, at(0, 0)))]
        for i in range(humps):
            a = 2 * r * i
            c = a + r
            pts = [at(a, k * r), at(c - k * r, r), at(c, r),
                   at(c + k * r, r), at(a + 2 * r, k * r), at(a + 2 * r, 0)]
            d.append("C" + " ".join("%s,%s" % (f(x), f(y)) for x, y in pts[:3]))
            d.append("C" + " ".join("%s,%s" % (f(x), f(y)) for x, y in pts[3:]))
        self.add('<path d="%s" fill="none" stroke="%s" stroke-width="1.2"/>'
                 % (" ".join(d), BLACK))

    def resistor(self, x, y0, y1, w=8, h=22):
        """Vertical resistor on the wire x from y0 to y1 (rectangle)."""
        ym = (y0 + y1) / 2
        top, bot = ym - h / 2, ym + h / 2
        self.wire((x, y0), (x, top))
        self.wire((x, bot), (x, y1))
        self.add('<rect x="%s" y="%s" width="%s" height="%s" fill="none" '
                 'stroke="%s" stroke-width="1"/>'
                 % (f(x - w / 2), f(top), f(w), f(h), BLACK))
        return top, bot

    def capacitor(self, x, y0, y1, plate=16, gap=6, ym=None):
        """Vertical capacitor on the wire x from y0 to y1 (two plates centred
        on ym, half way by default)."""
        if ym is None:
            ym = (y0 + y1) / 2
        a, b = round(ym - gap / 2), round(ym + gap / 2)
        self.wire((x, y0), (x, a))
        self.wire((x, b), (x, y1))
        for yy in (a, b):
            self.add('<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" '
                     'stroke-width="2"/>' % (f(x - plate / 2), f(yy),
                                             f(x + plate / 2), f(yy), BLACK))
        return a, b

    def diode(self, a, k, length=8, half=4.5):
        """Diode on the straight wire from anode a to cathode k."""
        (ax, ay), (kx, ky) = a, k
        self.wire(a, k)
        n = math.hypot(kx - ax, ky - ay)
        ux, uy = (kx - ax) / n, (ky - ay) / n
        nx, ny = -uy, ux
        mx, my = (ax + kx) / 2, (ay + ky) / 2
        bx, by = mx - ux * length / 2, my - uy * length / 2
        tx, ty = mx + ux * length / 2, my + uy * length / 2
        self.polygon([(bx + nx * half, by + ny * half),
                      (bx - nx * half, by - ny * half), (tx, ty)], BLACK)
        self.add('<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" '
                 'stroke-width="1.5"/>'
                 % (f(tx + nx * half), f(ty + ny * half),
                    f(tx - nx * half), f(ty - ny * half), BLACK))


# ---------------------------------------------------------------------------
# The mains transformer and the diode bridge shared by three schematics.
# ---------------------------------------------------------------------------

def transformer_and_bridge(s, ya, yb, bridge_x=78.5, half=24):
    """Draw terminals, transformer, bridge and labels i, Vt, Vd, iD.

    ya, yb: heights of the primary terminals.  Returns the bridge vertices
    (top, right, bottom, left) as (x, y) pairs."""
    s.comment("mains terminals and transformer")
    xt, xp, xs = 5, 19.5, 33.5
    s.wire((xt + 2.5, ya), (xp, ya))
    s.wire((xt + 2.5, yb), (xp, yb))
    s.add('<g id="reseau">')     # the tests find the mains terminals by this id
    s.terminal(xt, ya)
    s.terminal(xt, yb)
    s.add('</g>')
    humps = 4
    s.coil((xp, ya), (xp, yb), humps, (1, 0))
    s.coil((xs, ya), (xs, yb), humps, (-1, 0))
    for xc in (25.5, 27.5):
        s.wire((xc, ya - 4), (xc, yb + 4))

    cy = (ya + yb) / 2
    top = (bridge_x, cy - half)
    bottom = (bridge_x, cy + half)
    left = (bridge_x - half, cy)
    right = (bridge_x + half, cy)

    s.comment("secondary to the bridge")
    s.wire((xs, ya), (xs, top[1]), top)
    s.wire((xs, yb), (xs, bottom[1]), bottom)

    s.comment("diode bridge: + at the right vertex, - at the left one")
    s.diode(top, right)
    s.diode(bottom, right)
    s.diode(left, top)
    s.diode(left, bottom)

    # current i leaving the secondary
    ix = (xs + left[0]) / 2 + 2
    s.current(ix, top[1], (1, 0))
    s.label(ix, top[1] - 5, "i", color=RED, anchor="middle")
    # voltage Vt across the secondary, arrow toward its upper end
    s.voltage(39.5, yb - 2, 39.5, ya + 2)
    s.label(41.5, cy + 4, "V", "t")

    # iD in the upper right diode, on the wire near the top vertex
    d = 7
    s.current(top[0] + d, top[1] + d, (1, 1))
    s.label(top[0] + 10, top[1] + 1, "i", "D", color=RED)

    # Vd across the lower right diode (anode at the bottom vertex): the
    # arrow runs parallel to the diode, outside the bridge, and points to
    # the anode
    off = 9 / math.sqrt(2)
    mx, my = (bottom[0] + right[0]) / 2 + off, (bottom[1] + right[1]) / 2 + off
    e = 7.5 / math.sqrt(2)
    s.voltage(mx + e, my - e, mx - e, my + e)
    s.label(mx + 3, my + 10, "V", "d")
    return top, right, bottom, left


# ---------------------------------------------------------------------------
# 1. ImageCondensateur
# ---------------------------------------------------------------------------

def condensateur():
    s = Svg(179, 138, "Redressement double alternance et condensateur de filtrage")
    ya, yb = PRIMARY_CONDENSATEUR
    top, right, bottom, left = transformer_and_bridge(s, ya, yb)
    y_plus, y_minus = 20.5, 115.5
    x_riser, x_c, x_r = 108.5, 126.5, 153.5

    s.comment("rectified output, capacitor C and load R")
    s.wire(right, (x_riser, right[1]), (x_riser, y_plus), (x_r, y_plus))
    s.wire(left, (left[0], y_minus), (x_r, y_minus))
    a, b = s.capacitor(x_c, y_plus, y_minus)
    s.label(x_c - 3, b + 15, "C", anchor="end", italic=False)
    rt, rb = s.resistor(x_r, y_plus, y_minus)
    s.label(x_r - 3, rb + 12, "R", anchor="end", italic=False)
    s.dot(x_c, y_plus)
    s.dot(x_c, y_minus)

    # currents in the capacitor and in the load
    s.current(x_c, 38, (0, 1))
    s.label(x_c - 4, 42, "i", "C", color=RED, anchor="end")
    s.current(x_r, 38, (0, 1))
    s.label(x_r + 4, 42, "i", "R", color=RED)
    # voltage across C and R
    s.voltage(x_r + 12, rb + 6, x_r + 12, rt - 6)
    s.label(x_r + 14.5, (rt + rb) / 2 + 4, "V", "r")
    return s


# ---------------------------------------------------------------------------
# 2. ImageCourbe: Vt = Vp cos(wt) and the voltage Vr across the capacitor
# ---------------------------------------------------------------------------

F_MAINS = 50.0                   # Hz
PERIOD_MS = 1000.0 / F_MAINS     # 20 ms
RC_MS = 24.0                     # time constant, chosen so that td is ~7.6 ms


def vt(t_ms):
    """Transformer voltage over its peak value."""
    return math.cos(2 * math.pi * t_ms / PERIOD_MS)


def solve_td(rc_ms, t_peak=0.0):
    """Time at which the discharge exp(-(t - t_peak)/RC) started at a peak
    meets the rising |Vt| again (bisection between the zero crossing and
    the next peak)."""
    def g(t):
        return math.exp(-(t - t_peak) / rc_ms) - abs(vt(t))
    lo, hi = t_peak + PERIOD_MS / 4, t_peak + PERIOD_MS / 2
    for _ in range(80):
        mid = (lo + hi) / 2
        if g(mid) > 0:
            lo = mid
        else:
            hi = mid
    return (lo + hi) / 2


def vr(t_ms, td_ms):
    """Capacitor voltage over Vp: discharge from each peak, then charge
    along |Vt| from the meeting point to the next peak."""
    half = PERIOD_MS / 2
    k = math.floor(t_ms / half)          # index of the last peak
    t_peak = k * half
    if t_ms - t_peak <= td_ms:
        return math.exp(-(t_ms - t_peak) / RC_MS)
    return abs(vt(t_ms))


def courbe():
    s = Svg(180, 140, "Tension du transformateur et tension aux bornes du condensateur")
    x0, y0 = 14.5, 70.5           # origin
    px_ms = 7.0                   # horizontal scale
    amp = 52.0                    # Vp in pixels
    t_end = 22.0
    td = solve_td(RC_MS)          # first meeting point F
    vmin = math.exp(-td / RC_MS)

    def X(t):
        return x0 + t * px_ms

    def Y(v):
        return y0 - v * amp

    n = 440
    ts = [t_end * i / n for i in range(n + 1)]
    # make sure the corners of Vr (meeting points and peaks) are sampled
    ts = sorted(set(ts + [td, PERIOD_MS / 2, PERIOD_MS / 2 + td, PERIOD_MS]))

    s.comment("Vr = Vp exp(-t/RC) from each peak, then |Vt|; RC = %g ms, "
              "td = %.3f ms, Vr min = %.3f Vp" % (RC_MS, td, vmin))
    pts = [(X(t), Y(vr(t, td))) for t in ts]
    s.polygon([(X(0), y0)] + pts + [(X(t_end), y0)], RED,
              extra=' fill-opacity="0.33"')
    s.wire(*pts, color=RED, width=1.5)

    s.comment("F: dashed guide to the time axis")
    s.add('<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="1" '
          'stroke-dasharray="2,2"/>' % (f(X(td)), f(Y(vmin) + 2), f(X(td)),
                                         f(y0), BLACK))

    s.comment("Vt = Vp cos(2 pi 50 t)")
    s.wire(*[(X(t), Y(vt(t))) for t in ts], color=BLUE, width=1.5)

    s.comment("axes")
    s.wire((x0, 134), (x0, 9))
    s.head((x0, 3), (0, -1), 6, 2.6, BLACK)
    s.wire((x0 - 4, y0), (172, y0))
    s.head((178, y0), (1, 0), 6, 2.6, BLACK)
    s.label(176, y0 + 12, "t", anchor="end")
    for t in (5.0, td, 15.0, 10.0, 20.0):
        s.wire((round(X(t)) + 0.5, y0 - 2), (round(X(t)) + 0.5, y0 + 3))
    s.label(x0 - 2, y0 + 11, "0", anchor="end", italic=False, size=10)
    # "5ms" and "15ms" stand centred under their own ticks, on a patch of the
    # window grey where the curve of Vt crosses the axis beneath them.
    for t, text in ((5.0, "5ms"), (15.0, "15ms")):
        w = text_width(text, 10)
        s.add('<rect x="%s" y="%s" width="%s" height="%s" fill="%s"/>'
              % (f(X(t) - w / 2 - 1), f(y0 + 3.5), f(w + 2), f(10), BACKGROUND))
        s.label(X(t), y0 + 11, text, anchor="middle", italic=False, size=10)
    s.label(X(td), y0 + 12, "t", "d", anchor="middle")

    s.comment("E, F, G")
    e, fpt, g = (X(0), Y(1)), (X(td), Y(vmin)), (X(10), Y(1))
    for p in (e, fpt, g):
        s.dot(p[0], p[1], r=2.2)
    s.label(e[0] + 4, e[1] - 4, "E", italic=False)
    s.label(fpt[0] - 3, fpt[1] - 5, "F", anchor="end", italic=False)
    s.label(g[0], g[1] - 5, "G", anchor="middle", italic=False)

    s.label(X(10), Y(-1) + 13, "V", "t", color=BLUE, anchor="middle")
    s.label(X(13.6), Y(vr(13.6, td)) - 5, "V", "r", color=RED, anchor="middle")
    return s


# ---------------------------------------------------------------------------
# 3. ImageConvention: dot convention of a transformer
# ---------------------------------------------------------------------------

def convention():
    s = Svg(90, 80, "Convention de signe du transformateur")
    ya, yb = 27.5, 63.5
    xp, xs = 36.5, 53.5
    s.coil((xp, ya), (xp, yb), 4, (1, 0))
    s.coil((xs, ya), (xs, yb), 4, (-1, 0))
    for xc in (44.5, 46.5):
        s.wire((xc, ya - 4), (xc, yb + 4))
    s.wire((6.5, ya), (xp, ya))
    s.wire((6.5, yb), (xp, yb))
    s.wire((xs, ya), (83.5, ya))
    s.wire((xs, yb), (83.5, yb))
    for x in (4, 86):
        s.terminal(x, ya)
        s.terminal(x, yb)
    # polarity dots at the upper ends of the windings
    s.dot(xp - 5, ya + 5, r=2)
    s.dot(xs + 5, ya + 5, r=2)
    # primary: ie enters the dotted end, Ve across the primary
    s.current(18, ya, (1, 0))
    s.label(18, ya - 6, "i", "e", color=RED, anchor="middle")
    s.voltage(20.5, yb - 3, 20.5, ya + 4)
    s.label(17.5, (ya + yb) / 2 + 4, "V", "e", anchor="end")
    # secondary: is leaves the dotted end, Vs across the secondary
    s.current(72, ya, (1, 0))
    s.label(72, ya - 6, "i", "s", color=RED, anchor="middle")
    s.voltage(69.5, yb - 3, 69.5, ya + 4)
    s.label(72.5, (ya + yb) / 2 + 4, "V", "s")
    return s


# ---------------------------------------------------------------------------
# 4. ImageFondamental: four computed waveforms
# ---------------------------------------------------------------------------

def fondamental():
    s = Svg(163, 228, "Formes d'onde redressées et signal carré")
    panel_h = 57
    x0, x1 = 10.5, 148.5
    span = 40.0                                  # ms shown: two mains periods
    w = 2 * math.pi / PERIOD_MS

    def single(t):
        return abs(math.sin(w * t))

    def phases(t):
        return [math.sin(w * t - k * 2 * math.pi / 3) for k in range(3)]

    def three_half(t):
        return max(phases(t))

    def three_full(t):
        p = phases(t)
        return (max(p) - min(p)) / math.sqrt(3)  # normalised to its peak

    def square(t):
        period = span / 3
        return 1.0 if (t % period) < period / 2 else 0.0

    waves = [("redressement monophasé double alternance", single),
             ("redressement triphasé simple alternance", three_half),
             ("redressement triphasé double alternance", three_full),
             ("signal carré, rapport cyclique 1/2", square)]
    for i, (name, fn) in enumerate(waves):
        axis = panel_h * i + 49.5
        amp = 36.0

        def X(t):
            return x0 + (x1 - x0) * t / span

        s.comment(name)
        if fn is square:
            period = span / 3
            pts = [(X(0), axis)]
            t = 0.0
            while t < span - 1e-9:
                hi_end = min(t + period / 2, span)
                pts += [(X(t), axis - amp), (X(hi_end), axis - amp),
                        (X(hi_end), axis)]
                t += period
                if t < span:
                    pts.append((X(t), axis))
            pts = [(round(x) + 0.5, round(y) + 0.5 if y != axis else y)
                   for x, y in pts]
            top = pts
        else:
            n = 600
            top = [(X(span * j / n), axis - amp * fn(span * j / n))
                   for j in range(n + 1)]
            top = [(X(0), axis)] + top + [(X(span), axis)]
        s.polygon(top, FILL_BLUE)
        s.wire(*top, color=EDGE_BLUE, width=1.2)
        # axes
        s.wire((x0, axis + 3), (x0, axis - amp - 5))
        s.head((x0, axis - amp - 10), (0, -1), 5, 2.3, BLACK)
        s.wire((x0 - 3, axis), (153, axis))
        s.head((158, axis), (1, 0), 5, 2.3, BLACK)
        s.label(160, axis - 4, "t", anchor="end")
    return s


# ---------------------------------------------------------------------------
# 5. ImageIntegre: 5 V / 1 A supply with an integrated regulator
# ---------------------------------------------------------------------------

def integre():
    s = Svg(280, 137, "Alimentation 5 V / 1 A à régulateur intégré")
    ya, yb = PRIMARY_INTEGRE
    top, right, bottom, left = transformer_and_bridge(s, ya, yb)
    y_plus, y_minus = 28.5, 124.5
    x_riser, x_c, x_c1 = 110.5, 124.5, 160.5
    box_l, box_r, box_t, box_b = 190.5, 222.5, 17.5, 39.5
    x_gnd = 206.5
    x_c2, x_r = 233.5, 253.5

    s.comment("rectified output and reservoir capacitor C")
    s.wire(right, (x_riser, right[1]), (x_riser, y_plus), (box_l, y_plus))
    s.wire(left, (left[0], y_minus), (x_r, y_minus))
    a, b = s.capacitor(x_c, y_plus, y_minus)
    s.label(x_c - 3, b + 15, "C", anchor="end", italic=False)
    s.dot(x_c, y_plus)
    s.dot(x_c, y_minus)
    s.voltage(x_c + 13, b + 16, x_c + 13, a - 16)
    s.label(x_c + 15.5, (a + b) / 2 + 4, "V", "e")

    s.comment("decoupling capacitor C1 at the regulator input")
    a1, b1 = s.capacitor(x_c1, y_plus, y_minus, plate=12, gap=5)
    s.label(x_c1 - 3, b1 + 15, "C", "1", anchor="end", italic=False)
    s.dot(x_c1, y_plus)
    s.dot(x_c1, y_minus)
    s.current(177, y_plus, (1, 0))
    s.label(177, y_plus - 5, "i", "E", color=RED, anchor="middle")

    s.comment("integrated regulator RG: input, output, ground")
    s.add('<rect x="%s" y="%s" width="%s" height="%s" fill="#e4e4e4" '
          'stroke="%s" stroke-width="1"/>' % (f(box_l), f(box_t),
                                              f(box_r - box_l), f(box_b - box_t), BLACK))
    s.label((box_l + box_r) / 2, (box_t + box_b) / 2 + 4, "RG",
            anchor="middle", italic=False)
    s.wire((x_gnd, box_b), (x_gnd, y_minus))
    s.dot(x_gnd, y_minus)
    s.current(x_gnd, 66, (0, 1))
    s.label(x_gnd + 5, 70, "i", "b", color=RED)

    s.comment("output: decoupling C2, load R")
    s.wire((box_r, y_plus), (x_r, y_plus))
    a2, b2 = s.capacitor(x_c2, y_plus, y_minus, plate=12, gap=5)
    s.label(x_c2 - 3, b2 + 15, "C", "2", anchor="end", italic=False)
    s.dot(x_c2, y_plus)
    s.dot(x_c2, y_minus)
    s.current(244, y_plus, (1, 0))
    s.label(244, y_plus - 5, "i", "S", color=RED, anchor="middle")
    rt, rb = s.resistor(x_r, y_plus, y_minus)
    s.label(x_r - 3, rb + 12, "R", anchor="end", italic=False)
    s.voltage(x_r + 11, rb + 6, x_r + 11, rt - 6)
    s.label(x_r + 13.5, (rt + rb) / 2 + 4, "V", "s")
    return s


# ---------------------------------------------------------------------------
# 6. ImageFiltreLC: bridge followed by an L-C filter
# ---------------------------------------------------------------------------

def filtre_lc():
    s = Svg(239, 138, "Redressement double alternance et filtre L-C")
    ya, yb = PRIMARY_FILTRE_LC
    top, right, bottom, left = transformer_and_bridge(s, ya, yb)
    y_plus, y_minus = 14.5, 115.5
    x_riser, x_v = 108.5, 124.5
    l0, l1 = 142.0, 170.0               # inductor, centred on x = 156
    # the capacitor's plates stand just right of the "C?" button, at its height
    x_c, x_r, y_plates = 181.5, 226.5, 84.5

    s.comment("bridge output V, series inductor L")
    s.wire(right, (x_riser, right[1]), (x_riser, y_plus), (l0, y_plus))
    s.coil((l0, y_plus), (l1, y_plus), 4, (0, -1))
    s.wire((l1, y_plus), (x_r, y_plus))
    s.wire(left, (left[0], y_minus), (x_r, y_minus))
    s.voltage(x_v, 100, x_v, 32)
    s.label(x_v + 3, 70, "V")
    s.label((l0 + l1) / 2, y_plus - 6.5, "L", anchor="middle", italic=False,
            size=10)
    s.voltage(l1 - 2, y_plus + 7, l0 + 2, y_plus + 7)
    s.label((l0 + l1) / 2, y_plus + 19, "V", "l", anchor="middle")
    s.current(126, y_plus, (1, 0))
    s.label(126, y_plus - 5, "i", "L", color=RED, anchor="middle")

    s.comment("capacitor C and load R")
    a, b = s.capacitor(x_c, y_plus, y_minus, ym=y_plates)
    s.label(x_c - 3, b + 15, "C", anchor="end", italic=False)
    s.dot(x_c, y_plus)
    s.dot(x_c, y_minus)
    s.current(x_c, 38, (0, 1))
    s.label(x_c - 4, 42, "i", "C", color=RED, anchor="end")
    rt, rb = s.resistor(x_r, y_plus, y_minus)
    s.label(x_r - 3, rb + 12, "R", anchor="end", italic=False)
    s.current(x_r, 38, (0, 1))
    s.label(x_r - 4, 42, "i", "R", color=RED, anchor="end")
    s.voltage(x_c + 19, rb + 6, x_c + 19, rt - 6)
    s.label(x_c + 21.5, (rt + rb) / 2 + 4, "V", "r")
    return s


PICTURES = {
    "ImageCondensateur.svg": condensateur,
    "ImageCourbe.svg": courbe,
    "ImageConvention.svg": convention,
    "ImageFondamental.svg": fondamental,
    "ImageIntegre.svg": integre,
    "ImageFiltreLC.svg": filtre_lc,
}


if __name__ == "__main__":
    pictures.main(__doc__, PICTURES)
