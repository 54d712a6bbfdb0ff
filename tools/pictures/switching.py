#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Volterna team
# SPDX-License-Identifier: GPL-3.0-or-later

"""Draw the pictures of Volterna's switching supply windows as SVG files.

How to run (Python 3, standard library only), from the repository root:

    python3 tools/pictures/switching.py            # rewrites the files in assets/
    python3 tools/pictures/switching.py --out DIR  # writes them into DIR instead

Files written:
    ImageStruct1.svg              block diagram, transformer at the head (50 Hz)
    ImageStruct2.svg              block diagram, transformer after an inverter
    ImageFly.svg                  flyback converter
    ImageForward.svg              forward converter with its demagnetising winding
    ImageCourbeFlyComplete.svg    flyback oscillograms, complete demagnetisation
    ImageCourbeFlyIncomplete.svg  flyback oscillograms, incomplete demagnetisation
    ImageCourbeForward.svg        forward oscillograms (n1 = n3)
    ImageOscillo.svg              small oscilloscope that reveals the oscillograms
    BPChoix.svg                   picture of the "choice of components" button

The structure page prints the block labels under the two diagrams with runs
of spaces; the blocks are centred under those labels, whose places are
computed here from the page font's whole-pixel advances (PAGE_ADVANCE) and
the same runs of spaces as the page.  The "?" button of the page lies on the
transformer block of ImageStruct2 (TRANSFO_BUTTON): its two windings are drawn
either side of the button.

The oscillograms are computed from the converters' piecewise-linear
waveforms (see flyback_waves() and forward_waves()), sampled at their
corners; nothing is traced by hand.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import pictures  # noqa: E402
from waveforms import (BACKGROUND, BLACK, BLUE, FONT, RED, Svg, f,  # noqa: E402
                       text_width)

GREEN = "#008a00"               # flux
BLOCK = "#3c3c3c"               # dark grey blocks of the structure diagrams
RAIL = "#d40000"                # red rails
WHITE = "#ffffff"
GUIDE = "#606060"

# ---------------------------------------------------------------------------
# Where the page puts the block labels
# ---------------------------------------------------------------------------

# Advances of the page font (Liberation Sans, 10 px, full hinting), in whole
# pixels, for the characters of the label lines.
PAGE_ADVANCE = {
    " ": 3, "C": 7, "F": 6, "H": 7, "O": 8, "R": 7, "T": 6, "a": 6, "c": 5,
    "d": 6, "e": 6, "f": 3, "g": 6, "h": 6, "i": 2, "l": 2, "m": 8, "n": 6,
    "o": 6, "r": 3, "s": 5, "t": 3, "u": 6,
}

# The label lines of the structure page: (spaces before, label) in order.
STRUCT1_LABELS = [(27, "Transformateur"), (7, "Redresseur"), (12, "Filtre"),
                  (14, "Hacheur"), (16, "Filtre"), (17, "Charge")]
STRUCT2_LABELS = [(29, "Redresseur"), (10, "Filtre"), (9, "Onduleur"),
                  (6, "Transformateur"), (7, "Redresseur"), (9, "Filtre"),
                  (11, "Charge")]
# Left edge of both pictures on the page, in pixels (960 twips).
PICTURE_LEFT = 64
# The "?" button on ImageStruct2, in the picture's pixels (x, y, width, height).
TRANSFO_BUTTON = (240, 16, 25, 17)


def label_centres(labels):
    """Centres of the labels, in the pictures' pixels."""
    x, centres = 0, []
    for before, word in labels:
        x += before * PAGE_ADVANCE[" "]
        w = sum(PAGE_ADVANCE[c] for c in word)
        centres.append(x + w / 2 - PICTURE_LEFT)
        x += w
    return centres


# ---------------------------------------------------------------------------
# Block diagrams: dark grey blocks on two red rails, white symbols
# ---------------------------------------------------------------------------

BLOCK_TOP, BLOCK_BOTTOM = 5.5, 53.5
RAIL_TOP, RAIL_BOTTOM = 15, 44


def white_wire(s, *pts, width=1.4):
    s.wire(*pts, color=WHITE, width=width)


def block(s, cx, w):
    x0 = round(cx - w / 2) + 0.5
    s.add('<rect x="%s" y="%s" width="%s" height="%s" rx="3" ry="3" fill="%s" '
          'stroke="#1e1e1e" stroke-width="1"/>'
          % (f(x0), f(BLOCK_TOP), f(w), f(BLOCK_BOTTOM - BLOCK_TOP), BLOCK))
    return x0, x0 + w


def white_coil(s, x, y0, y1, bulge):
    """A winding of white humps (reuses the black coil and recolours it)."""
    s.coil((x, y0), (x, y1), 3, (bulge, 0))
    s.items[-1] = s.items[-1].replace('stroke="%s"' % BLACK,
                                      'stroke="%s"' % WHITE)


def symbol_transformer(s, cx, gap=6):
    """Two windings either side of a core; gap: half the distance between
    the windings."""
    cy0, cy1 = 17, 41
    white_coil(s, cx - gap, cy0, cy1, 1)
    white_coil(s, cx + gap, cy0, cy1, -1)
    for dx in (-1.5, 1.5):
        white_wire(s, (cx + dx, cy0 - 2), (cx + dx, cy1 + 2), width=1)
    white_wire(s, (cx - gap - 6, cy0), (cx - gap, cy0))
    white_wire(s, (cx - gap - 6, cy1), (cx - gap, cy1))
    white_wire(s, (cx + gap, cy0), (cx + gap + 6, cy0))
    white_wire(s, (cx + gap, cy1), (cx + gap + 6, cy1))


def symbol_diode(s, cx):
    cy = 29
    white_wire(s, (cx - 12, cy), (cx + 12, cy))
    s.polygon([(cx - 5, cy - 6), (cx - 5, cy + 6), (cx + 5, cy)], WHITE)
    white_wire(s, (cx + 5.5, cy - 6), (cx + 5.5, cy + 6), width=1.6)
    s.add('<text x="%s" y="%s" font-family="%s" font-size="9" fill="%s" '
          'text-anchor="middle">~</text>' % (f(cx - 9), f(cy - 9), FONT, WHITE))
    s.add('<text x="%s" y="%s" font-family="%s" font-size="9" fill="%s" '
          'text-anchor="middle">=</text>' % (f(cx + 9), f(cy + 16), FONT, WHITE))


def symbol_capacitor(s, cx):
    white_wire(s, (cx, 12), (cx, 26))
    white_wire(s, (cx, 32), (cx, 46))
    for y in (26, 32):
        white_wire(s, (cx - 8, y), (cx + 8, y), width=2.2)


def symbol_switch(s, cx, inverter=False):
    cy = 29
    white_wire(s, (cx - 12, cy), (cx - 5, cy))
    white_wire(s, (cx + 5, cy), (cx + 12, cy))
    white_wire(s, (cx - 5, cy), (cx + 5, cy - 8))
    s.add('<circle cx="%s" cy="%s" r="1.6" fill="%s"/>' % (f(cx - 5), f(cy), WHITE))
    s.add('<circle cx="%s" cy="%s" r="1.6" fill="%s"/>' % (f(cx + 5), f(cy), WHITE))
    marks = ("=", "~") if inverter else ("=", "=")
    s.add('<text x="%s" y="%s" font-family="%s" font-size="9" fill="%s" '
          'text-anchor="middle">%s</text>' % (f(cx - 9), f(cy - 9), FONT, WHITE, marks[0]))
    s.add('<text x="%s" y="%s" font-family="%s" font-size="9" fill="%s" '
          'text-anchor="middle">%s</text>' % (f(cx + 9), f(cy + 16), FONT, WHITE, marks[1]))


def symbol_resistor(s, cx):
    white_wire(s, (cx, 10), (cx, 18))
    white_wire(s, (cx, 40), (cx, 48))
    s.add('<rect x="%s" y="18" width="8" height="22" fill="none" stroke="%s" '
          'stroke-width="1.4"/>' % (f(cx - 4), WHITE))


SYMBOLS = {
    "Transformateur": lambda s, cx: symbol_transformer(s, cx),
    "Redresseur": symbol_diode,
    "Filtre": symbol_capacitor,
    "Hacheur": lambda s, cx: symbol_switch(s, cx),
    "Onduleur": lambda s, cx: symbol_switch(s, cx, inverter=True),
    "Charge": symbol_resistor,
}


def structure(width, labels, title, transfo_gap=6, transfo_width=44):
    s = Svg(width, 59, title)
    centres = label_centres(labels)
    s.comment("block centres under the page's labels: %s"
              % ", ".join("%s %s" % (w, f(c)) for (_, w), c in zip(labels, centres)))
    right = centres[-1]
    s.comment("the two rails, from the mains at the left edge to the load")
    for y in (RAIL_TOP, RAIL_BOTTOM):
        s.add('<rect x="0" y="%s" width="%s" height="3" fill="%s"/>'
              % (f(y - 1.5), f(right), RAIL))
    for (_, word), cx in zip(labels, centres):
        w = transfo_width if word == "Transformateur" else 40
        s.comment(word)
        block(s, cx, w)
        if word == "Transformateur":
            symbol_transformer(s, cx, transfo_gap)
        else:
            SYMBOLS[word](s, cx)
    return s


def struct1():
    return structure(472, STRUCT1_LABELS,
                     "Structure avec transformateur en tête")


def struct2():
    # The transformer block is wide enough for its windings to show either
    # side of the "?" button that lies on it.
    bx, by, bw, bh = TRANSFO_BUTTON
    centre = label_centres(STRUCT2_LABELS)[3]
    half = max(bx + bw - centre, centre - bx) + 6
    s = structure(494, STRUCT2_LABELS,
                  "Structure avec transformateur intermédiaire",
                  transfo_gap=half, transfo_width=2 * half + 22)
    s.comment("the '?' button covers x %d..%d, y %d..%d" % (bx, bx + bw, by, by + bh))
    return s


# ---------------------------------------------------------------------------
# Schematic helpers
# ---------------------------------------------------------------------------

def battery(s, x, y_top, y_bottom, label):
    """Source on the vertical wire x: long plate (+) above the short one."""
    ym = (y_top + y_bottom) / 2
    s.wire((x, y_top), (x, ym - 3))
    s.wire((x, ym + 3), (x, y_bottom))
    s.add('<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="1.5"/>'
          % (f(x - 9), f(ym - 3), f(x + 9), f(ym - 3), BLACK))
    s.add('<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="3"/>'
          % (f(x - 5), f(ym + 3), f(x + 5), f(ym + 3), BLACK))
    s.label(x - 11, ym + 4, label, anchor="end")


def transistor(s, x, y_top, y_bottom):
    """Switching transistor (NPN) on the vertical wire x: collector at
    y_top, emitter at y_bottom, base to the left."""
    ym = (y_top + y_bottom) / 2
    bar = x - 7
    s.wire((x, y_top), (x, ym - 8), (bar, ym - 4))
    s.wire((bar, ym + 4), (x, ym + 8), (x, y_bottom))
    s.head((x, ym + 8), (7, 4), 5, 2.2, BLACK)
    s.add('<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="2"/>'
          % (f(bar), f(ym - 7), f(bar), f(ym + 7), BLACK))
    s.wire((bar, ym), (bar - 5, ym))
    return ym


def small(s, x, y, text, anchor="start", color=BLACK, size=10):
    """A name in upright small type (n1, L, H...)."""
    s.label(x, y, text, anchor=anchor, italic=False, color=color, size=size)


def polarity(s, x, y):
    s.dot(x, y, r=1.9)


# ---------------------------------------------------------------------------
# ImageFly: flyback converter
# ---------------------------------------------------------------------------

def fly():
    s = Svg(186, 103, "Convertisseur Flyback")
    top, bottom = 15.5, 97.5                 # primary rails
    x_e, x_p, x_s = 21.5, 60.5, 84.5         # source, primary, secondary
    c0, c1 = 28, 56                          # windings, top and bottom
    out_top, out_bottom = 28.5, 88.5         # secondary rails
    x_d0, x_d1 = 104, 118                    # diode D
    x_c, x_r, x_v = 132.5, 155.5, 171.5

    s.comment("primary: E, winding n1 (dot at its upper end), transistor H")
    battery(s, x_e, top, bottom, "E")
    s.wire((x_e, top), (x_p, top), (x_p, c0))
    s.coil((x_p, c0), (x_p, c1), 4, (1, 0))
    ym = transistor(s, x_p, c1 + 8, bottom - 3)
    s.wire((x_p, c1), (x_p, c1 + 8))
    s.wire((x_p, bottom - 3), (x_p, bottom), (x_e, bottom))
    polarity(s, x_p - 5, c0 + 2)
    s.current(38, top, (1, 0))
    # no room above the rail for the subscript: the label stands before the arrowhead, clear
    # of it, of the rail and of the corner
    s.label(32, top - 5.5, "i", "1", color=RED, anchor="end")
    s.voltage(x_p - 13, c1 - 1, x_p - 13, c0 + 1)
    s.label(x_p - 16, (c0 + c1) / 2 + 5, "V", "1", anchor="end")
    s.voltage(x_p - 20, bottom - 4, x_p - 20, c1 + 9)
    s.label(x_p - 23, ym + 8, "V", "h", anchor="end")
    small(s, x_p + 5, ym + 4, "H")

    s.comment("magnetic core; L: inductance of the primary")
    xm = (x_p + x_s) / 2
    for dx in (-1.5, 1.5):
        s.wire((xm + dx, c0 - 2), (xm + dx, c1 + 2))
    small(s, xm, c0 - 6, "L", anchor="middle")
    small(s, x_p - 1, c1 + 10, "n1", anchor="end", size=9)
    small(s, x_s + 2, c1 + 10, "n2", size=9)

    s.comment("secondary: winding n2 (dot at its lower end), diode D")
    s.coil((x_s, c0), (x_s, c1), 4, (-1, 0))
    polarity(s, x_s + 5, c1 - 2)
    s.wire((x_s, c0), (x_s, out_top), (x_d0 - 4, out_top))
    s.diode((x_d0 - 4, out_top), (x_d1 + 4, out_top))
    s.wire((x_s, c1), (x_s, out_bottom), (x_r, out_bottom))
    s.wire((x_d1 + 4, out_top), (x_r, out_top))
    s.current(x_s + 9, out_top, (1, 0))
    s.label(x_s + 9, out_top - 9, "i", "2", color=RED, anchor="middle")
    s.voltage(x_s + 12, c1 - 1, x_s + 12, c0 + 7)
    s.label(x_s + 15, c1 + 1, "V", "2")
    small(s, (x_d0 + x_d1) / 2, out_top + 14, "D", anchor="middle")
    s.voltage(x_d1, out_top - 8, x_d0, out_top - 8)
    s.label((x_d0 + x_d1) / 2, out_top - 13, "V", "d", anchor="middle")

    s.comment("output: C, R, the current i and the voltage V")
    s.capacitor(x_c, out_top, out_bottom, plate=14, gap=5)
    small(s, x_c - 9, (out_top + out_bottom) / 2 + 16, "C", anchor="end")
    s.dot(x_c, out_top)
    s.dot(x_c, out_bottom)
    s.current(144, out_top, (1, 0))
    s.label(144, out_top - 9, "i", color=RED, anchor="middle")
    s.resistor(x_r, out_top, out_bottom)
    small(s, x_r - 6, (out_top + out_bottom) / 2 + 16, "R", anchor="end")
    s.wire((x_r, out_top), (x_v + 4, out_top))
    s.wire((x_r, out_bottom), (x_v + 4, out_bottom))
    s.terminal(x_v + 6.5, out_top)
    s.terminal(x_v + 6.5, out_bottom)
    s.voltage(x_v, out_bottom - 8, x_v, out_top + 8)
    s.label(x_v - 3, (out_top + out_bottom) / 2 + 4, "V", anchor="end")
    return s


# ---------------------------------------------------------------------------
# ImageForward: forward converter with its demagnetising winding
# ---------------------------------------------------------------------------

def forward():
    s = Svg(285, 120, "Convertisseur Forward")
    top, bottom = 15.5, 114.5              # primary rails
    x_e, x_3, x_p, x_s = 22.5, 58.5, 104.5, 128.5
    c0, c1 = 28, 54                        # windings n1, n2
    out_top, out_bottom = 28.5, 104.5      # secondary rails
    x_d1a, x_d1k = 148, 164                # D1
    x_a = 178.5                            # node D1 / D2 / L
    x_l0, x_l1 = 193, 219                  # inductor L
    x_c, x_r, x_v = 232.5, 253.5, 268.5

    s.comment("primary: E, winding n1 (dot above), transistor H")
    battery(s, x_e, top, bottom, "E")
    s.wire((x_e, top), (x_p, top), (x_p, c0))
    s.coil((x_p, c0), (x_p, c1), 4, (1, 0))
    s.wire((x_p, c1), (x_p, c1 + 10))
    ym = transistor(s, x_p, c1 + 10, bottom - 3)
    s.wire((x_p, bottom - 3), (x_p, bottom), (x_e, bottom))
    polarity(s, x_p - 5, c0 + 2)
    s.current(88, top, (1, 0))
    # as on the flyback: before the arrowhead, clear of it and of the rail
    s.label(82, top - 5.5, "i", "1", color=RED, anchor="end")
    s.voltage(x_p - 12, c1 - 1, x_p - 12, c0 + 1)
    s.label(x_p - 15, (c0 + c1) / 2 + 5, "V", "1", anchor="end")
    s.voltage(x_p - 20, bottom - 4, x_p - 20, c1 + 12)
    s.label(x_p - 23, ym + 10, "V", "h", anchor="end")
    small(s, x_p + 5, ym + 4, "H")

    s.comment("demagnetising winding n3 (dot below) and its diode D3 back to E")
    d0, d1 = 26, 52                        # winding n3
    s.wire((x_3, top), (x_3, d0))
    s.coil((x_3, d0), (x_3, d1), 4, (1, 0))
    polarity(s, x_3 - 5, d1 - 2)
    s.diode((x_3, bottom), (x_3, d1 + 20))
    s.wire((x_3, d1 + 20), (x_3, d1))
    s.dot(x_3, top)
    s.dot(x_3, bottom)
    small(s, x_3 + 7, d1 + 30, "D3", size=10)
    s.voltage(x_3 - 10, d1 + 24, x_3 - 10, bottom - 6)
    s.label(x_3 - 13, d1 + 44, "V", "D3", anchor="end")
    s.current(x_3, d1 + 10, (0, -1))
    s.label(x_3 + 5, d1 + 14, "i", "3", color=RED)
    small(s, x_3 - 4, d0 + 11, "n3", anchor="end", size=9)

    s.comment("magnetic core")
    xm = (x_p + x_s) / 2
    for dx in (-1.5, 1.5):
        s.wire((xm + dx, c0 - 2), (xm + dx, c1 + 2))
    small(s, x_p - 1, c1 + 9, "n1", anchor="end", size=9)
    small(s, x_s + 2, c1 + 9, "n2", size=9)

    s.comment("secondary: winding n2 (dot above), D1, freewheeling D2, L")
    s.coil((x_s, c0), (x_s, c1), 4, (-1, 0))
    polarity(s, x_s + 5, c0 + 2)
    s.wire((x_s, c0), (x_s, out_top))
    s.diode((x_d1a - 6, out_top), (x_d1k + 6, out_top))
    s.wire((x_s, out_top), (x_d1a - 6, out_top))
    s.wire((x_d1k + 6, out_top), (x_l0, out_top))
    s.wire((x_s, c1), (x_s, out_bottom), (x_r, out_bottom))
    s.voltage(x_s + 12, c1 - 1, x_s + 12, c0 + 7)
    s.label(x_s + 15, c1 + 1, "V", "2")
    small(s, (x_d1a + x_d1k) / 2, out_top + 14, "D1", anchor="middle", size=10)
    s.voltage(x_d1k, out_top - 8, x_d1a, out_top - 8)
    s.label((x_d1a + x_d1k) / 2, out_top - 13, "V", "D1", anchor="middle")

    s.comment("D2 from the lower rail up to the node of D1 and L")
    s.dot(x_a, out_top)
    s.dot(x_a, out_bottom)
    s.diode((x_a, out_bottom), (x_a, out_top + 34))
    s.wire((x_a, out_top + 34), (x_a, out_top))
    small(s, x_a + 7, out_top + 60, "D2", size=10)
    s.voltage(x_a - 10, out_top + 42, x_a - 10, out_bottom - 6)
    s.label(x_a - 13, out_bottom - 14, "V", "D2", anchor="end")
    s.current(x_a, out_top + 16, (0, -1))
    s.label(x_a + 5, out_top + 19, "i", "D", color=RED)

    s.comment("inductor L, capacitor C, load R, output V and i")
    s.coil((x_l0, out_top), (x_l1, out_top), 4, (0, -1))
    small(s, (x_l0 + x_l1) / 2, out_top - 9, "L", anchor="middle")
    s.voltage(x_l1 - 1, out_top + 7, x_l0 + 1, out_top + 7)
    s.label((x_l0 + x_l1) / 2, out_top + 19, "V", "L", anchor="middle")
    s.current(186, out_top, (1, 0))
    s.label(186, out_top - 9, "i", "L", color=RED, anchor="middle")
    s.wire((x_l1, out_top), (x_r, out_top))
    s.capacitor(x_c, out_top, out_bottom, plate=14, gap=5)
    small(s, x_c - 9, (out_top + out_bottom) / 2 + 16, "C", anchor="end")
    s.dot(x_c, out_top)
    s.dot(x_c, out_bottom)
    s.resistor(x_r, out_top, out_bottom)
    small(s, x_r - 6, (out_top + out_bottom) / 2 + 16, "R", anchor="end")
    s.current(243, out_top, (1, 0))
    s.label(243, out_top - 9, "i", color=RED, anchor="middle")
    s.wire((x_r, out_top), (x_v + 4, out_top))
    s.wire((x_r, out_bottom), (x_v + 4, out_bottom))
    s.terminal(x_v + 6.5, out_top)
    s.terminal(x_v + 6.5, out_bottom)
    s.voltage(x_v, out_bottom - 10, x_v, out_top + 10)
    s.label(x_v - 3, (out_top + out_bottom) / 2 + 4, "V", anchor="end")
    return s


# ---------------------------------------------------------------------------
# Waveforms of the converters (one period, 0 <= t < T = 1, then repeated)
# ---------------------------------------------------------------------------

class Wave:
    """A periodic piecewise-linear waveform given by its corners over one
    period: a list of (t, value) with t from 0 to 1; a jump is two corners
    at the same t."""

    def __init__(self, corners):
        self.corners = corners

    def points(self, t_end):
        pts, k = [], 0
        while k < t_end:
            for t, v in self.corners:
                if k + t <= t_end + 1e-9:
                    pts.append((k + t, v))
            k += 1
        # close the last piece at t_end
        last = self.value(t_end)
        if abs(pts[-1][0] - t_end) > 1e-9:
            pts.append((t_end, last))
        return pts

    def value(self, t):
        t = t - math.floor(t)
        c = self.corners
        for (t0, v0), (t1, v1) in zip(c, c[1:]):
            if t0 <= t <= t1 and t1 > t0:
                return v0 + (v1 - v0) * (t - t0) / (t1 - t0)
        return c[-1][1]


def flyback_waves(a, complete):
    """Flyback converter, per-unit: E = 1, n1/n2 = 1, L chosen so that the
    current rises by 1 during aT.

    While H conducts (0..aT) the primary sees E: i1 and the flux rise with the
    slope E/L.  From aT the diode conducts, the secondary sees -V and i2 (in
    primary terms) falls with the slope V/L.  Complete demagnetisation: i2
    reaches zero at t_d < T and the winding voltage vanishes until T (Vh = E).
    Incomplete: the current never reaches zero, E·a = V·(1 - a) on average."""
    e = 1.0
    rise = 1.0                                # i1 rises by 1 during aT
    slope_up = rise / a                       # E / L
    if complete:
        t_d = 0.8
        v = e * a / (t_d - a)                 # volt-seconds balance
        i_start = 0.0
    else:
        t_d = 1.0
        v = e * a / (1 - a)
        i_start = 0.9
    slope_down = slope_up * v / e
    i_peak = i_start + rise
    i_end = i_peak - slope_down * (t_d - a)   # 0 when complete, i_start else
    i1 = Wave([(0, i_start), (a, i_peak), (a, 0), (1, 0)])
    if complete:
        i2 = Wave([(0, 0), (a, 0), (a, i_peak), (t_d, 0), (1, 0)])
        flux = Wave([(0, 0), (a, i_peak), (t_d, 0), (1, 0)])
        vh = Wave([(0, 0), (a, 0), (a, e + v), (t_d, e + v), (t_d, e), (1, e)])
    else:
        i2 = Wave([(0, 0), (a, 0), (a, i_peak), (1, i_end)])
        flux = Wave([(0, i_start), (a, i_peak), (1, i_end)])
        vh = Wave([(0, 0), (a, 0), (a, e + v), (1, e + v)])
    # mean output current: the mean of i2 (in secondary terms, n2/n1 = 1)
    i_mean = (i_peak + i_end) / 2 * (t_d - a)
    return {"i1": i1, "i2": i2, "flux": flux, "vh": vh,
            "v": Wave([(0, v), (1, v)]), "e": e, "v_value": v,
            "i_mean": i_mean, "i_peak": i_peak, "t_d": t_d}


def forward_waves(a):
    """Forward converter, per-unit: E = 1, n2/n1 = 1, n1 = n3.

    During aT the primary sees E: the magnetising current rises from 0 to
    im_peak, and the load current flows through n2, D1 and L, rising in L.
    From aT, n3 and D3 return the magnetising energy to E: i3 starts at
    im_peak (n1 = n3) and falls to zero in aT, while Vh = 2E; then Vh = E.
    D2 carries iL, which falls, until T.  V = E·a."""
    e = 1.0
    v = e * a
    i_mean, ripple = 1.0, 0.5
    i_lo, i_hi = i_mean - ripple / 2, i_mean + ripple / 2
    im_peak = 0.45
    il = Wave([(0, i_lo), (a, i_hi), (1, i_lo)])
    i2 = Wave([(0, i_lo), (a, i_hi), (a, 0), (1, 0)])
    i_d = Wave([(0, 0), (a, 0), (a, i_hi), (1, i_lo)])
    i1 = Wave([(0, i_lo), (a, i_hi + im_peak), (a, 0), (1, 0)])
    i3 = Wave([(0, 0), (a, 0), (a, im_peak), (2 * a, 0), (1, 0)])
    vh = Wave([(0, 0), (a, 0), (a, 2 * e), (2 * a, 2 * e), (2 * a, e), (1, e)])
    return {"i1": i1, "i3": i3, "i2": i2, "iD": i_d, "iL": il, "vh": vh,
            "v": Wave([(0, v), (1, v)]), "e": e, "v_value": v,
            "i_mean": i_mean, "i_lo": i_lo, "i_hi": i_hi, "im_peak": im_peak}


# ---------------------------------------------------------------------------
# Oscillogram pictures
# ---------------------------------------------------------------------------

OSC_W, OSC_H = 185, 360
X0 = 24.5                   # t = 0
PX_T = 118.0                # pixels per period
T_END = 1.35                # the period and the start of the next one
AXIS_Y = 344.5              # the time axis at the bottom


def X(t):
    return X0 + t * PX_T


def dashed(s, x1, y1, x2, y2, color=GUIDE):
    s.add('<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="1" '
          'stroke-dasharray="2,2"/>' % (f(x1), f(y1), f(x2), f(y2), color))


def text(s, x, y, t, color=BLACK, size=9, anchor="start", italic=False):
    style = ' font-style="italic"' if italic else ""
    s.add('<text x="%s" y="%s" font-family="%s" font-size="%s"%s fill="%s" '
          'text-anchor="%s">%s</text>' % (f(x), f(y), FONT, f(size), style,
                                          color, anchor, t))


def panel(s, wave, base, scale, color, name, sub="", fill=True):
    """One trace: its zero line at y = base, scale pixels per unit."""
    pts = [(X(t), base - v * scale) for t, v in wave.points(T_END)]
    if fill:
        s.polygon([(X(0), base)] + pts + [(X(T_END), base)], color,
                  extra=' fill-opacity="0.18"')
    s.wire((X(0) - 3, base), (X(T_END) + 4, base), color=BLACK)
    s.wire(*pts, color=color, width=1.5)
    s.label(3, base - 3, name, sub, color=color, size=11)
    return pts


def oscillogram_frame(s, a, panels_top):
    """Dashed guides at aT, T and T + aT across the panels and the time axis
    marked 0, aT and T."""
    for t in (a, 1.0, 1.0 + a):
        dashed(s, round(X(t)) + 0.5, panels_top, round(X(t)) + 0.5, AXIS_Y)
    s.wire((X(0), AXIS_Y), (X(T_END) + 8, AXIS_Y))
    s.head((OSC_W - 4, AXIS_Y), (1, 0), 6, 2.6, BLACK)
    s.label(OSC_W - 6, AXIS_Y - 4, "t", anchor="end")
    for t, name in ((0, "0"), (a, "aT"), (1.0, "T")):
        x = round(X(t)) + 0.5
        s.wire((x, AXIS_Y - 3), (x, AXIS_Y + 3))
        text(s, x, AXIS_Y + 13, name, size=10, anchor="middle")
    s.wire((X(0), panels_top), (X(0), AXIS_Y))


def flyback_oscillograms(complete):
    a = 0.4 if complete else 0.45
    w = flyback_waves(a, complete)
    title = ("Oscillogrammes du Flyback à démagnétisation complète" if complete
             else "Oscillogrammes du Flyback à démagnétisation incomplète")
    s = Svg(OSC_W, OSC_H, title)
    s.comment("a = %s, E = 1, n1/n2 = 1; V = %.3f E, t_d = %s T"
              % (a, w["v_value"], w["t_d"]))
    cur = 34.0 / w["i_peak"]                 # pixels per unit of current
    volt = 30.0 / (w["e"] + w["v_value"])   # pixels per unit of voltage
    bases = [58.5, 122.5, 186.5, 262.5, 322.5]
    oscillogram_frame(s, a, 8)

    s.comment("i1: rises while H conducts")
    panel(s, w["i1"], bases[0], cur, RED, "i", "1")
    peak_y = bases[0] - w["i_peak"] * cur
    dashed(s, X(0), peak_y, X(a), peak_y)
    text(s, X(a) + 3, peak_y + 3, "i1crête", color=RED, size=8.5)

    s.comment("i2: falls from aT")
    panel(s, w["i2"], bases[1], cur, RED, "i", "2")
    mean_y = bases[1] - w["i_mean"] * cur
    if not complete:
        dashed(s, X(0), mean_y, X(T_END), mean_y, color=RED)
        text(s, X(0) + 4, mean_y - 3, "i", color=RED, size=10, italic=True)

    s.comment("flux: the triangle of the stored energy")
    panel(s, w["flux"], bases[2], cur, GREEN, "\u00d8")

    s.comment("Vh: 0, then E + V(n1/n2)" + (", then E" if complete else ""))
    panel(s, w["vh"], bases[3], volt, BLUE, "V", "h")
    hi_y = bases[3] - (w["e"] + w["v_value"]) * volt
    text(s, X(a) + 2, hi_y - 3, "E+V(n1/n2)", color=BLUE, size=8.5)
    if complete:
        e_y = bases[3] - w["e"] * volt
        text(s, (X(w["t_d"]) + X(1)) / 2, e_y - 3, "E", color=BLUE, size=9,
             anchor="middle", italic=True)

    s.comment("V: constant")
    panel(s, w["v"], bases[4], volt, BLUE, "V")
    return s


def forward_oscillograms():
    a = 0.4
    w = forward_waves(a)
    s = Svg(OSC_W, OSC_H, "Oscillogrammes du convertisseur Forward")
    s.comment("a = %s, E = 1, n2/n1 = 1, n1 = n3; V = %.2f E" % (a, w["v_value"]))
    cur = 26.0 / (w["i_hi"] + w["im_peak"])
    volt = 26.0 / (2 * w["e"])
    bases = [50.5, 92.5, 134.5, 176.5, 222.5, 282.5, 330.5]
    oscillogram_frame(s, a, 8)

    s.comment("i1: the reflected load current and, on top, the magnetising current")
    i1 = panel(s, w["i1"], bases[0], cur, RED, "i", "1")
    # Below the dashed line, the load current (n2/n1) i2; above it, up to i1, the
    # magnetising current, shaded a little darker.
    for k in (0, 1):
        t1 = min(k + a, T_END)
        load = [(X(t), bases[0] - w["i2"].value(t if t < k + a else k + a - 1e-9) * cur)
                for t in (k, t1)]
        top = [(x, y) for x, y in i1 if X(k) - 1e-6 <= x <= X(t1) + 1e-6 and y < bases[0]]
        s.polygon(load + top[::-1], RED, extra=' fill-opacity="0.35"')
        dashed(s, load[0][0], load[0][1], load[1][0], load[1][1], color=RED)
    text(s, X(a) + 3, bases[0] - 18, "courant", color=RED, size=8)
    text(s, X(a) + 3, bases[0] - 9, "magnétisant", color=RED, size=8)

    s.comment("i3: demagnetisation through n3 and D3")
    panel(s, w["i3"], bases[1], cur, RED, "i", "3")
    s.comment("i2: the current of L while H conducts")
    panel(s, w["i2"], bases[2], cur, RED, "i", "2")
    s.comment("iD: the current of L through D2 while H is off")
    panel(s, w["iD"], bases[3], cur, RED, "i", "D")
    s.comment("iL: a triangle about its mean i")
    panel(s, w["iL"], bases[4], cur, RED, "i", "L")
    mean_y = bases[4] - w["i_mean"] * cur
    dashed(s, X(0), mean_y, X(T_END), mean_y, color=RED)
    text(s, X(0) + 4, mean_y - 3, "i", color=RED, size=10, italic=True)

    s.comment("Vh: 0, 2E while n3 demagnetises the core, then E")
    panel(s, w["vh"], bases[5], volt, BLUE, "V", "h")
    text(s, X(a) + 2, bases[5] - 2 * volt - 3, "2E", color=BLUE, size=9)
    text(s, (X(2 * a) + X(1)) / 2, bases[5] - volt - 3, "E", color=BLUE, size=9,
         anchor="middle")
    s.comment("V: constant")
    panel(s, w["v"], bases[6], volt, BLUE, "V")
    return s


# ---------------------------------------------------------------------------
# Small pictures
# ---------------------------------------------------------------------------

def oscillo():
    """A small oscilloscope: grey case, green screen with a trace, knobs."""
    s = Svg(32, 32, "Oscilloscope")
    s.add('<rect x="1.5" y="4.5" width="29" height="23" rx="2" ry="2" '
          'fill="#8a8f96" stroke="#202020" stroke-width="1"/>')
    s.add('<rect x="3.5" y="7.5" width="17" height="14" fill="#0b3d1a" '
          'stroke="#202020" stroke-width="1"/>')
    for gx in (7.75, 12, 16.25):
        s.wire((gx, 8), (gx, 21), color="#2d6b3d", width=0.5)
    s.wire((4, 14.5), (20, 14.5), color="#2d6b3d", width=0.5)
    pts = [(4 + 16 * k / 40, 14.5 - 5 * math.sin(2 * math.pi * 1.5 * k / 40))
           for k in range(41)]
    s.wire(*pts, color="#7dff8a", width=1.1)
    for y in (10.5, 17):
        s.add('<circle cx="25.5" cy="%s" r="2.4" fill="#303030" stroke="#101010" '
              'stroke-width="0.6"/>' % f(y))
    s.add('<rect x="23" y="22" width="5" height="2.5" fill="#c8c8c8"/>')
    s.add('<rect x="5" y="27.5" width="4" height="2" fill="#202020"/>')
    s.add('<rect x="23" y="27.5" width="4" height="2" fill="#202020"/>')
    return s


def choix():
    """Picture of the "choice of components" button: a diode, a capacitor
    and a resistor laid on a sheet, with a tick."""
    s = Svg(28, 28, "Choix des composants")
    s.add('<rect x="3.5" y="2.5" width="21" height="23" fill="%s" stroke="#404040" '
          'stroke-width="1"/>' % WHITE)
    # a diode
    s.wire((6, 8.5), (16, 8.5))
    s.polygon([(9, 5.5), (9, 11.5), (13, 8.5)], BLACK)
    s.wire((13.5, 5.5), (13.5, 11.5), width=1.3)
    # a capacitor
    s.wire((6, 15.5), (9.5, 15.5))
    s.wire((12.5, 15.5), (16, 15.5))
    s.wire((9.5, 12.5), (9.5, 18.5), width=1.5)
    s.wire((12.5, 12.5), (12.5, 18.5), width=1.5)
    # a resistor
    s.wire((6, 22.5), (8, 22.5))
    s.add('<rect x="8" y="20.5" width="6" height="4" fill="none" stroke="%s" '
          'stroke-width="1"/>' % BLACK)
    s.wire((14, 22.5), (16, 22.5))
    # ticks
    for y in (8.5, 15.5, 22.5):
        s.wire((18, y), (19.5, y + 1.8), (22.5, y - 2), color="#0a8a0a", width=1.4)
    return s


PICTURES = {
    "ImageStruct1.svg": struct1,
    "ImageStruct2.svg": struct2,
    "ImageFly.svg": fly,
    "ImageForward.svg": forward,
    "ImageCourbeFlyComplete.svg": lambda: flyback_oscillograms(True),
    "ImageCourbeFlyIncomplete.svg": lambda: flyback_oscillograms(False),
    "ImageCourbeForward.svg": forward_oscillograms,
    "ImageOscillo.svg": oscillo,
    "BPChoix.svg": choix,
}


if __name__ == "__main__":
    pictures.main(__doc__, PICTURES)
