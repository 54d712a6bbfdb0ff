#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Volterna team
# SPDX-License-Identifier: GPL-3.0-or-later

"""Draw the pictures of the rectifier window as SVG files.

How to run (Python 3, standard library only), from the repository root:

    python3 tools/pictures/rectifiers.py            # rewrites the files in assets/
    python3 tools/pictures/rectifiers.py --out DIR  # writes them into DIR instead

Files written:
    ImageMono.svg          half-wave rectifier: mains, transformer, one diode, load
    ImageGraetz.svg        full-wave rectifier with a four-diode bridge
    ImageMilieu.svg        full-wave rectifier with a centre-tapped secondary
    ImageCourbeMono.svg    oscillograms Vt, Vr, Vd, i of the half-wave rectifier
    ImageCoubeGraetz.svg   oscillograms Vt, Vr, Vd, iR, i, iD of the bridge
    ImageCourbeMilieu.svg  oscillograms Va, Vb, Vr, Vd, iR, iD of the centre tap
    BPTexte.svg            the picture of the button that writes the diode stresses

The oscillograms are computed from the ideal circuits (diode threshold
neglected, resistive load R): every curve is sampled from its function over
two mains periods, on one scale per picture for all voltages and currents, so
that the amplitudes compare (the reverse voltage of the centre-tap diodes is
twice the peak of a half secondary).  The drawing helpers and the style come
from waveforms.py beside this file.
"""

import math

import pictures
from waveforms import BLACK, BLUE, RED, Svg, f

PERIOD_MS = 20.0              # 50 Hz mains
SPAN_MS = 2 * PERIOD_MS       # two periods on every oscillogram
GUIDE = "#808080"             # dashed guides every half period


def sine(t):
    """Secondary voltage (or half secondary) over its peak value."""
    return math.sin(2 * math.pi * t / PERIOD_MS)


def positive(v):
    return max(v, 0.0)


def negative(v):
    return min(v, 0.0)


# ---------------------------------------------------------------------------
# Schematics, 191 x 150 pixels
# ---------------------------------------------------------------------------

def transformer(s, xp, xs, ya, yb, humps=4):
    """Primary winding at xp and secondary at xs, both from ya to yb, with
    the two lines of the iron core between them."""
    s.coil((xp, ya), (xp, yb), humps, (1, 0))
    s.coil((xs, ya), (xs, yb), humps, (-1, 0))
    xc = (xp + xs) / 2
    for x in (xc - 1, xc + 1):
        s.wire((x, ya - 4), (x, yb + 4))


def mains(s, xt, xp, ya, yb):
    """Two mains terminals at xt wired to the primary at xp."""
    s.wire((xt + 2.5, ya), (xp, ya))
    s.wire((xt + 2.5, yb), (xp, yb))
    s.terminal(xt, ya)
    s.terminal(xt, yb)


def mono():
    s = Svg(191, 150, "Redresseur simple alternance")
    ya, yb = 60.5, 104.5           # primary and secondary ends
    y_top, y_bot = 34.5, 130.5     # rails of the load circuit
    xt, xp, xs = 6, 21.5, 37.5
    x_r = 150.5

    s.comment("mains")
    mains(s, xt, xp, ya, yb)
    # from the left edge: a few pixels clear of the secondary's wire
    s.label(0, ya - 16, "Réseau", italic=False, size=10)
    s.label(1, yb + 16, "230v", italic=False, size=10)
    s.label(1, yb + 28, "50Hz", italic=False, size=10)

    s.comment("transformer, secondary voltage Vt")
    transformer(s, xp, xs, ya, yb)
    s.wire((xs, ya), (xs, y_top), (x_r, y_top))
    s.wire((xs, yb), (xs, y_bot), (x_r, y_bot))
    s.voltage(50.5, yb - 3, 50.5, ya + 3)
    s.label(53.5, (ya + yb) / 2 + 4, "V", "t")

    s.comment("the diode, its voltage Vd (arrow toward the anode)")
    s.diode((80, y_top), (104, y_top), length=10, half=5.5)
    s.voltage(106, y_top - 11, 78, y_top - 11)
    s.label(92, y_top - 16, "V", "d", anchor="middle")

    s.comment("current i and the load R with Vr")
    s.current(127, y_top, (1, 0))
    s.label(127, y_top - 6, "i", color=RED, anchor="middle")
    rt, rb = s.resistor(x_r, y_top, y_bot, w=9, h=26)
    s.label(x_r - 8, (rt + rb) / 2 + 4, "R", anchor="end", italic=False)
    s.voltage(x_r + 14, rb + 8, x_r + 14, rt - 8)
    s.label(x_r + 17, (rt + rb) / 2 + 4, "V", "r")
    return s


def graetz():
    s = Svg(191, 150, "Redresseur double alternance, pont de Graetz")
    ya, yb = 56.5, 96.5
    y_top, y_bot = 18.5, 134.5
    xt, xp, xs = 6, 21.5, 37.5
    bx, half = 102.5, 27           # bridge centre x and half diagonal
    cy = (ya + yb) / 2
    top, bottom = (bx, cy - half), (bx, cy + half)
    left, right = (bx - half, cy), (bx + half, cy)
    x_riser, x_r = 141.5, 160.5

    s.comment("mains and transformer, secondary voltage Vt, current i")
    mains(s, xt, xp, ya, yb)
    transformer(s, xp, xs, ya, yb)
    s.wire((xs, ya), (xs, top[1]), top)
    s.wire((xs, yb), (xs, bottom[1]), bottom)
    s.voltage(46.5, yb - 3, 46.5, ya + 3)
    s.label(49.5, cy + 4, "V", "t")
    s.current(70, top[1], (1, 0))
    s.label(70, top[1] - 6, "i", color=RED, anchor="middle")

    s.comment("the bridge: + at the right vertex, - at the left one")
    s.diode(top, right, length=10, half=5.5)
    s.diode(bottom, right, length=10, half=5.5)
    s.diode(left, top, length=10, half=5.5)
    s.diode(left, bottom, length=10, half=5.5)
    s.dot(*right)
    s.dot(*left)

    s.comment("iD in the upper right diode")
    s.current(top[0] + 6, top[1] + 6, (1, 1))
    s.label(top[0] + 11, top[1] + 1, "i", "D", color=RED)

    s.comment("Vd across the lower right diode, toward its anode")
    off = 10 / math.sqrt(2)
    mx = (bottom[0] + right[0]) / 2 + off
    my = (bottom[1] + right[1]) / 2 + off
    e = 9 / math.sqrt(2)
    s.voltage(mx + e, my - e, mx - e, my + e)
    s.label(mx + 6, my + 9, "V", "d")

    s.comment("output rails, iR and the load R with Vr")
    s.wire(right, (x_riser, right[1]), (x_riser, y_top), (x_r, y_top))
    # the - rail hops over the wire from the secondary to the bridge
    hop = 3.5
    s.wire(left, (left[0], bottom[1] - hop))
    s.add('<path d="M%s,%s A%s,%s 0 0,1 %s,%s" fill="none" stroke="%s" '
          'stroke-width="1"/>' % (f(left[0]), f(bottom[1] - hop), f(hop), f(hop),
                                  f(left[0]), f(bottom[1] + hop), BLACK))
    s.wire((left[0], bottom[1] + hop), (left[0], y_bot), (x_r, y_bot))
    rt, rb = s.resistor(x_r, y_top, y_bot, w=9, h=26)
    s.label(x_r - 8, (rt + rb) / 2 + 4, "R", anchor="end", italic=False)
    s.current(x_r, 38, (0, 1))
    s.label(x_r - 5, 42, "i", "R", color=RED, anchor="end")
    s.voltage(x_r + 13, rb + 8, x_r + 13, rt - 8)
    s.label(x_r + 16, (rt + rb) / 2 + 4, "V", "r")
    return s


def milieu():
    s = Svg(191, 150, "Redresseur double alternance, transformateur à point milieu")
    ya, ym, yb = 24.5, 76.5, 128.5     # secondary ends and centre tap
    pa, pb = 54.5, 98.5                # primary ends
    xt, xp, xs = 6, 21.5, 40.5
    x_r, x_back = 150.5, 180.5

    s.comment("mains and transformer with a centre-tapped secondary")
    mains(s, xt, xp, pa, pb)
    s.coil((xp, pa), (xp, pb), 4, (1, 0))
    s.coil((xs, ya), (xs, ym), 4, (-1, 0))
    s.coil((xs, ym), (xs, yb), 4, (-1, 0))
    for x in (29.5, 31.5):
        s.wire((x, ya - 2), (x, yb + 2))

    s.comment("Va and Vb from the centre tap toward each end")
    s.voltage(51.5, ym - 5, 51.5, ya + 5)
    s.label(54.5, (ya + ym) / 2 + 4, "V", "a")
    s.voltage(51.5, ym + 5, 51.5, yb - 5)
    s.label(54.5, (ym + yb) / 2 + 4, "V", "b")

    s.comment("upper diode with Vd and iD, lower diode, rails")
    s.wire((xs, ya), (x_back, ya), (x_back, yb), (xs, yb))
    s.diode((80, ya), (104, ya), length=10, half=5.5)
    s.diode((80, yb), (104, yb), length=10, half=5.5)
    s.voltage(106, ya + 11, 78, ya + 11)
    s.label(92, ya + 25, "V", "d", anchor="middle")
    s.current(124, ya, (1, 0))
    s.label(124, ya - 6, "i", "D", color=RED, anchor="middle")
    s.dot(x_r, ya)

    s.comment("the load R between the cathodes and the centre tap, iR, Vr")
    s.wire((xs, ym), (x_r, ym))
    s.dot(xs, ym)
    rt, rb = s.resistor(x_r, ya, ym, w=9, h=24)
    s.label(x_r - 8, (rt + rb) / 2 + 4, "R", anchor="end", italic=False)
    s.current(118, ym, (-1, 0))
    s.label(118, ym + 15, "i", "R", color=RED, anchor="middle")
    s.voltage(x_r + 13, rb + 4, x_r + 13, rt - 4)
    s.label(x_r + 16, (rt + rb) / 2 + 4, "V", "r")
    return s


# ---------------------------------------------------------------------------
# Oscillograms, 180 x 306 pixels
# ---------------------------------------------------------------------------

class Trace:
    """One curve of a stack: its label (main letter and subscript), its
    function of time in ms (over the peak of the secondary voltage or of
    the load current), its colour, and how far it goes above and below
    its axis, in peaks."""

    def __init__(self, main, sub, fn, color, up, down):
        self.main, self.sub, self.fn, self.color = main, sub, fn, color
        self.up, self.down = up, down


def oscillograms(name, title, traces, width=180, height=306):
    s = Svg(width, height, title)
    x0, x_end = 25.5, 167.0          # time axis from 0 to SPAN_MS
    head_room, foot_room = 9.0, 4.0  # above and below each curve

    # One scale for every curve of the picture; what is left over is
    # shared out evenly between the panels.
    extent = sum(t.up + t.down for t in traces)
    fixed = (head_room + foot_room) * len(traces) + 2
    fixed += sum(6.0 for t in traces if not t.up)   # room for the value axis
    amp = min(38.0, (height - fixed) / extent)
    spare = (height - fixed - amp * extent) / len(traces)

    def X(t):
        return x0 + (x_end - x0) * t / SPAN_MS

    s.comment("%s: %d curves over %g ms, one peak = %.1f px"
              % (name, len(traces), SPAN_MS, amp))
    s.comment("dashed guides every half period")
    for k in range(1, 4):
        x = round(X(k * PERIOD_MS / 2)) + 0.5
        s.add('<line x1="%s" y1="2" x2="%s" y2="%s" stroke="%s" '
              'stroke-width="1" stroke-dasharray="2,3"/>'
              % (f(x), f(x), f(height - 2), GUIDE))

    y = 1.0
    n = 480
    ts = [SPAN_MS * i / n for i in range(n + 1)]
    for trace in traces:
        top = y + spare / 2 + head_room
        axis = round(top + max(trace.up * amp, 6.0)) - 0.5
        y += head_room + foot_room + spare + (trace.up + trace.down) * amp

        s.comment("%s%s" % (trace.main, trace.sub))
        # axes: the value upward from the axis, time to the right
        rise = max(trace.up * amp, 6.0)
        s.wire((x0, axis + trace.down * amp + 2), (x0, axis - rise - 2))
        s.head((x0, axis - rise - 7), (0, -1), 5, 2.2, BLACK)
        s.wire((x0 - 3, axis), (x_end + 4, axis))
        s.head((x_end + 9, axis), (1, 0), 5, 2.2, BLACK)
        s.label(width - 1, axis - 4, "t", anchor="end", size=9)
        # the curve, over the axes
        pts = [(X(t), axis - amp * trace.fn(t)) for t in ts]
        s.wire(*pts, color=trace.color, width=1.5)
        # its name, left of the vertical axis
        label_y = axis - (trace.up * amp) / 2 + 4 if trace.up else axis + trace.down * amp / 2 + 4
        s.label(x0 - 4, label_y, trace.main, trace.sub, color=trace.color, anchor="end")
    return s


def courbe_mono():
    return oscillograms("ImageCourbeMono", "Oscillogrammes du redresseur simple alternance", [
        Trace("V", "t", sine, BLUE, 1, 1),
        Trace("V", "r", lambda t: positive(sine(t)), BLUE, 1, 0),
        Trace("V", "d", lambda t: negative(sine(t)), BLUE, 0, 1),
        Trace("i", "", lambda t: positive(sine(t)), RED, 1, 0),
    ])


def courbe_graetz():
    return oscillograms("ImageCoubeGraetz", "Oscillogrammes du pont de Graetz", [
        Trace("V", "t", sine, BLUE, 1, 1),
        Trace("V", "r", lambda t: abs(sine(t)), BLUE, 1, 0),
        # each diode blocks the whole secondary voltage during the half
        # period when its neighbours conduct
        Trace("V", "d", lambda t: negative(sine(t)), BLUE, 0, 1),
        Trace("i", "R", lambda t: abs(sine(t)), RED, 1, 0),
        Trace("i", "", sine, RED, 1, 1),
        Trace("i", "D", lambda t: positive(sine(t)), RED, 1, 0),
    ])


def courbe_milieu():
    return oscillograms("ImageCourbeMilieu",
                        "Oscillogrammes du redresseur à transformateur à point milieu", [
        Trace("V", "a", sine, BLUE, 1, 1),
        Trace("V", "b", lambda t: -sine(t), BLUE, 1, 1),
        Trace("V", "r", lambda t: abs(sine(t)), BLUE, 1, 0),
        # the upper diode sees Va - Vr: 2 Va while the lower one conducts
        # (Vr = Vb = -Va), nothing while it conducts itself
        Trace("V", "d", lambda t: 2 * negative(sine(t)), BLUE, 0, 2),
        Trace("i", "R", lambda t: abs(sine(t)), RED, 1, 0),
        Trace("i", "D", lambda t: positive(sine(t)), RED, 1, 0),
    ])


# ---------------------------------------------------------------------------
# Small pictures
# ---------------------------------------------------------------------------

def bp_texte():
    """28 x 28 (the button's picture): a sheet of text with a diode on it."""
    s = Svg(28, 28, "Choix du redresseur")
    s.polygon([(5.5, 1.5), (18.5, 1.5), (23.5, 6.5), (23.5, 26.5), (5.5, 26.5)],
              "#ffffff", stroke=BLACK)
    s.wire((18.5, 1.5), (18.5, 6.5), (23.5, 6.5))
    for y in (5.5, 8.5, 20.5, 23.5):
        s.wire((8, y), (16 if y < 7 else 21, y), color="#606060")
    # a diode, anode to the left
    s.wire((7.5, 14.5), (21, 14.5))
    s.polygon([(11.5, 10.5), (11.5, 18.5), (16.5, 14.5)], BLACK)
    s.wire((16.5, 10.5), (16.5, 18.5), width=1.5)
    return s


PICTURES = {
    "ImageMono.svg": mono,
    "ImageGraetz.svg": graetz,
    "ImageMilieu.svg": milieu,
    "ImageCourbeMono.svg": courbe_mono,
    "ImageCoubeGraetz.svg": courbe_graetz,
    "ImageCourbeMilieu.svg": courbe_milieu,
    "BPTexte.svg": bp_texte,
}


if __name__ == "__main__":
    pictures.main(__doc__, PICTURES)
