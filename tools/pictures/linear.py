#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Volterna team
# SPDX-License-Identifier: GPL-3.0-or-later

"""Draw the pictures of the linear supply window as SVG files.

How to run (Python 3, standard library only), from the repository root:

    python3 tools/pictures/linear.py            # rewrites the three files in assets/
    python3 tools/pictures/linear.py --out DIR  # writes them into DIR instead

Files written:
    ImageStructLin.svg  block diagram of a regulated linear supply: five dark
                        grey blocks (transformer, rectifier, filter, regulator,
                        load) on two red rails, with the waveform between
                        two blocks computed above the rails
    BPVoir.svg          the regulator block as its button shows it
    ImageRegul.svg      simplified series regulator: transistor T, amplifier
                        A, reference Ref and the divider on the output

The window prints its labels with the page font (Liberation Sans, 10 px, a
space 3 px wide) around these pictures; the places below follow from it:

  * ImageStructLin stands at (96, 56) on the page.  Its labels are printed on
    the line at y = 117, just under the picture, and their centres fall at
    x = 146, 243.5, 338, 437.5 and 534 on the page, that is 50, 147.5, 242,
    341.5 and 438 in the picture: the blocks are centred there.  "réseau"
    ends at x = 95, just left of the picture, on the line whose text sits at
    y 22..35 of the picture: the mains terminals are at the left edge, the
    upper one at that height.  The button BPVoir lies on the picture at x
    322..362, y 26..55: the regulator block is under it.
  * ImageRegul stands at (56, 216).  "Entrée" (ending at x = 49) and
    "Sortie" (from x = 175) are printed on the line at y = 221..234 and
    "Masse" on the line at y = 312..325: the input and output terminals are
    at the top corners, at y = 11.5, and the ground rail at y = 102.5.

Elements that the tests look up carry an id: the blocks (transformateur,
redresseur, filtre, regulateur, charge), the mains terminals (reseau) and
the regulator's terminals (entree, sortie, masse).
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import pictures  # noqa: E402
from waveforms import BLACK, BLUE, RED, Svg, f  # noqa: E402

BLOCK = "#3c3c3c"               # the dark grey of the blocks
WHITE = "#ffffff"

# ---------------------------------------------------------------------------
# Symbols drawn in a given colour (the component symbols of waveforms.py are
# black on the grey background; here they are white on the blocks).
# ---------------------------------------------------------------------------


def line(s, x1, y1, x2, y2, color, width=1.0):
    s.add('<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="%s"/>'
          % (f(x1), f(y1), f(x2), f(y2), color, f(width)))


def rect(s, x, y, w, h, fill, stroke="none", width=1.0, ident=None):
    ident_attr = ' id="%s"' % ident if ident else ""
    s.add('<rect%s x="%s" y="%s" width="%s" height="%s" fill="%s" stroke="%s" '
          'stroke-width="%s"/>' % (ident_attr, f(x), f(y), f(w), f(h), fill,
                                   stroke, f(width)))


def path(s, d, color, width=1.0, fill="none"):
    s.add('<path d="%s" fill="%s" stroke="%s" stroke-width="%s"/>'
          % (d, fill, color, f(width)))


def text(s, x, y, content, size=10, color=BLACK, anchor="start", italic=False,
         bold=False):
    style = ' font-style="italic"' if italic else ""
    weight = ' font-weight="bold"' if bold else ""
    s.add('<text x="%s" y="%s" font-family="Liberation Sans" font-size="%s" '
          'text-anchor="%s"%s%s fill="%s">%s</text>'
          % (f(x), f(y), f(size), anchor, style, weight, color, content))


def polyline(s, pts, color, width=1.0):
    s.add('<polyline points="%s" fill="none" stroke="%s" stroke-width="%s" '
          'stroke-linejoin="round"/>'
          % (" ".join("%s,%s" % (f(x), f(y)) for x, y in pts), color, f(width)))


def humps(x, y0, y1, count, side):
    """Path of a winding on the vertical x from y0 to y1, bulging to side."""
    r = (y1 - y0) / (2 * count)
    k = 0.5523 * r
    d = ["M%s,%s" % (f(x), f(y0))]
    for i in range(count):
        a = y0 + 2 * r * i
        d.append("C%s,%s %s,%s %s,%s" % (f(x + side * k), f(a), f(x + side * r),
                                         f(a + r - k), f(x + side * r), f(a + r)))
        d.append("C%s,%s %s,%s %s,%s" % (f(x + side * r), f(a + r + k),
                                         f(x + side * k), f(a + 2 * r), f(x),
                                         f(a + 2 * r)))
    return " ".join(d)


def transformer_symbol(s, cx, cy, color):
    h = 9
    path(s, humps(cx - 6, cy - h, cy + h, 3, -1), color, 1.3)
    path(s, humps(cx + 6, cy - h, cy + h, 3, 1), color, 1.3)
    line(s, cx - 1, cy - h - 1, cx - 1, cy + h + 1, color, 1.2)
    line(s, cx + 1, cy - h - 1, cx + 1, cy + h + 1, color, 1.2)


def diode_symbol(s, cx, cy, color):
    line(s, cx - 13, cy, cx + 13, cy, color, 1.2)
    s.polygon([(cx - 5, cy - 6), (cx - 5, cy + 6), (cx + 5, cy)], color)
    line(s, cx + 5.5, cy - 6, cx + 5.5, cy + 6, color, 1.6)


def capacitor_symbol(s, cx, cy, color):
    line(s, cx, cy - 11, cx, cy - 2.5, color, 1.2)
    line(s, cx, cy + 2.5, cx, cy + 11, color, 1.2)
    line(s, cx - 8, cy - 2.5, cx + 8, cy - 2.5, color, 2)
    line(s, cx - 8, cy + 2.5, cx + 8, cy + 2.5, color, 2)


def transistor_symbol(s, cx, cy, color, scale=1.0):
    """NPN transistor with collector on the left, emitter on the right, the
    base coming from below: a series element between input and output."""
    k = scale
    top = cy - 5 * k
    line(s, cx - 14 * k, top, cx - 6 * k, top, color, 1.2)
    line(s, cx + 6 * k, top, cx + 14 * k, top, color, 1.2)
    line(s, cx - 6 * k, top, cx - 3 * k, cy + 2 * k, color, 1.2)
    line(s, cx + 3 * k, cy + 2 * k, cx + 6 * k, top, color, 1.2)
    line(s, cx - 6 * k, cy + 2 * k, cx + 6 * k, cy + 2 * k, color, 2)
    line(s, cx, cy + 2 * k, cx, cy + 9 * k, color, 1.2)
    # arrowhead on the emitter, pointing away from the base
    dx, dy = 3 * k, -7 * k
    n = math.hypot(dx, dy)
    ux, uy = dx / n, dy / n
    tip = (cx + 5.2 * k, top + 1.6 * k)
    base = (tip[0] - ux * 4 * k, tip[1] - uy * 4 * k)
    s.polygon([tip, (base[0] - uy * 2.2 * k, base[1] + ux * 2.2 * k),
               (base[0] + uy * 2.2 * k, base[1] - ux * 2.2 * k)], color)


def resistor_symbol(s, cx, cy, color):
    line(s, cx, cy - 12, cx, cy - 7, color, 1.2)
    line(s, cx, cy + 7, cx, cy + 12, color, 1.2)
    rect(s, cx - 3.5, cy - 7, 7, 14, "none", color, 1.2)


# ---------------------------------------------------------------------------
# ImageStructLin
# ---------------------------------------------------------------------------

STRUCT_W, STRUCT_H = 470, 59
RAIL_TOP, RAIL_BOTTOM = 30.5, 50.5
BLOCK_TOP, BLOCK_BOTTOM = 24, 57
BLOCK_W = 46
# block centres, under the labels (see the module notes)
BLOCKS = [("transformateur", 50.0, transformer_symbol),
          ("redresseur", 147.5, diode_symbol),
          ("filtre", 242.0, capacitor_symbol),
          ("regulateur", 341.5, transistor_symbol),
          ("charge", 438.0, resistor_symbol)]


def wave(s, x0, x1, y_zero, scale, fn, halves=4, samples=80):
    """Curve of fn(t) over x0..x1, t counting half-periods of the mains from 0
    to halves; fn gives the voltage over the peak of the secondary.  The zero
    of the voltage is drawn as a thin axis at y_zero."""
    line(s, x0, y_zero, x1, y_zero, BLACK, 0.6)
    pts = []
    for i in range(samples + 1):
        t = halves * i / samples
        pts.append((x0 + (x1 - x0) * i / samples, y_zero - scale * fn(t)))
    polyline(s, pts, BLUE, 1.2)


def mains(t):
    return 1.4 * math.sin(math.pi * t)


def secondary(t):
    return math.sin(math.pi * t)


def rectified(t):
    return abs(math.sin(math.pi * t))


TAU = 2.5  # discharge time constant of the reservoir capacitor, in half-periods


def smoothed(t):
    """Voltage across a reservoir capacitor behind a full-wave rectifier, in
    steady state: from each peak it decays exponentially until the rectified
    sine, rising again, overtakes it."""
    peak = math.floor(t - 0.5) + 0.5
    return max(math.exp(-(t - peak) / TAU), abs(math.sin(math.pi * t)))


def regulated(t):
    return 0.6


def struct_lin():
    s = Svg(STRUCT_W, STRUCT_H, "Structure d'une alimentation linéaire")
    s.comment("the two rails, from the mains terminals to the load")
    line(s, 5, RAIL_TOP, BLOCKS[-1][1], RAIL_TOP, RED, 2)
    line(s, 5, RAIL_BOTTOM, BLOCKS[-1][1], RAIL_BOTTOM, RED, 2)
    s.add('<g id="reseau">')
    for y in (RAIL_TOP, RAIL_BOTTOM):
        s.add('<circle cx="3.5" cy="%s" r="2.5" fill="#c0c0c0" stroke="%s" '
              'stroke-width="1.2"/>' % (f(y), RED))
    s.add('</g>')

    s.comment("the blocks, centred under their labels")
    for name, cx, symbol in BLOCKS:
        rect(s, cx - BLOCK_W / 2, BLOCK_TOP, BLOCK_W, BLOCK_BOTTOM - BLOCK_TOP,
             BLOCK, "#1e1e1e", 1, ident=name)
        symbol(s, cx, (BLOCK_TOP + BLOCK_BOTTOM) / 2, WHITE)

    s.comment("the voltage before and after each block, computed")
    gaps = [(8, BLOCKS[0][1] - BLOCK_W / 2 - 4)]
    for (_, a, _), (_, b, _) in zip(BLOCKS, BLOCKS[1:]):
        gaps.append((a + BLOCK_W / 2 + 6, b - BLOCK_W / 2 - 6))
    ac_zero, dc_zero = 12.5, 19.5
    # the mains gap is narrow: one period there, two elsewhere
    curves = [(mains, ac_zero, 5, 2), (secondary, ac_zero, 5, 4), (rectified, dc_zero, 14, 4),
              (smoothed, dc_zero, 14, 4), (regulated, dc_zero, 14, 4)]
    for (x0, x1), (fn, zero, scale, halves) in zip(gaps, curves):
        wave(s, x0, x1, zero, scale, fn, halves)
    return s


def bp_voir():
    """The regulator block as its button shows it, at the size of its icon."""
    s = Svg(36, 25, "Fonctionnement du régulateur")
    rect(s, 0.5, 0.5, 35, 24, BLOCK, "#1e1e1e", 1)
    transistor_symbol(s, 15, 12, WHITE)
    # the magnifying glass that invites a closer look
    s.add('<circle cx="29" cy="18" r="3.6" fill="none" stroke="%s" '
          'stroke-width="1.3"/>' % WHITE)
    line(s, 31.6, 20.6, 34.2, 23.2, WHITE, 1.8)
    return s


# ---------------------------------------------------------------------------
# ImageRegul
# ---------------------------------------------------------------------------

def resistor_v(s, x, y0, y1, h=18, w=7):
    ym = (y0 + y1) / 2
    line(s, x, y0, x, ym - h / 2, BLACK)
    line(s, x, ym + h / 2, x, y1, BLACK)
    rect(s, x - w / 2, ym - h / 2, w, h, "none", BLACK, 1)


def regul():
    s = Svg(116, 106, "Schéma simplifié du régulateur")
    y_top, y_gnd = 11.5, 102.5
    x_in, x_out = 3.5, 112.5
    x_t = 58.5            # transistor centre
    x_ref = 26.5          # reference branch
    x_div = 95.5          # divider
    y_amp_apex, y_amp_base = 40.5, 62.5
    x_plus, x_minus = 52.5, 64.5

    s.comment("input, series transistor T, output")
    line(s, x_in + 2.5, y_top, x_t - 10, y_top, BLACK)
    line(s, x_t + 10, y_top, x_out - 2.5, y_top, BLACK)
    # collector and emitter leads
    line(s, x_t - 10, y_top, x_t - 4, 21, BLACK)
    line(s, x_t + 4, 21, x_t + 10, y_top, BLACK)
    line(s, x_t - 7, 21.5, x_t + 7, 21.5, BLACK, 2.2)
    dx, dy = 6.0, -9.5
    n = math.hypot(dx, dy)
    ux, uy = dx / n, dy / n
    tip = (x_t + 9, y_top + 1.6)
    base = (tip[0] - ux * 5, tip[1] - uy * 5)
    s.polygon([tip, (base[0] - uy * 2.6, base[1] + ux * 2.6),
               (base[0] + uy * 2.6, base[1] - ux * 2.6)], BLACK)
    text(s, x_t + 9, 30, "T", 10)

    s.comment("amplifier A drives the base")
    line(s, x_t, 21.5, x_t, y_amp_apex, BLACK)
    s.polygon([(x_t, y_amp_apex), (x_t - 13, y_amp_base), (x_t + 13, y_amp_base)],
              "#ffffff", BLACK, 1)
    text(s, x_t, 54, "A", 9, anchor="middle", bold=True)
    text(s, x_plus, 61.5, "+", 8, anchor="middle")
    text(s, x_minus, 61, "-", 9, anchor="middle")
    line(s, x_plus, y_amp_base, x_plus, 80.5, BLACK)
    line(s, x_minus, y_amp_base, x_minus, 74.5, BLACK)

    s.comment("reference Ref: a Zener diode fed from the input")
    resistor_v(s, x_ref, y_top, 50.5, h=16)
    s.dot(x_ref, y_top)
    line(s, x_ref, 50.5, x_ref, 80.5, BLACK)
    line(s, x_ref, 80.5, x_plus, 80.5, BLACK)
    s.dot(x_ref, 80.5)
    # Zener: cathode up
    line(s, x_ref, 80.5, x_ref, y_gnd, BLACK)
    s.polygon([(x_ref - 5, 96), (x_ref + 5, 96), (x_ref, 88)], BLACK)
    polyline(s, [(x_ref - 7, 86), (x_ref - 5, 88), (x_ref + 5, 88), (x_ref + 7, 90)],
             BLACK, 1.4)
    # two clear pixels and more between the label and the diode's bar
    text(s, x_ref - 10, 95, "Ref", 9, anchor="end")

    s.comment("divider from the output to the ground")
    s.dot(x_div, y_top)
    resistor_v(s, x_div, y_top, 74.5)
    resistor_v(s, x_div, 74.5, y_gnd)
    line(s, x_minus, 74.5, x_div, 74.5, BLACK)
    s.dot(x_div, 74.5)

    s.comment("the ground rail")
    line(s, x_in + 2.5, y_gnd, x_out - 2.5, y_gnd, BLACK)
    s.dot(x_ref, y_gnd)
    s.dot(x_div, y_gnd)

    s.comment("terminals")
    for ident, x, y in (("entree", x_in, y_top), ("sortie", x_out, y_top),
                        ("masse", x_in, y_gnd), ("masse-sortie", x_out, y_gnd)):
        s.add('<circle id="%s" cx="%s" cy="%s" r="2.5" fill="#c0c0c0" '
              'stroke="%s" stroke-width="1"/>' % (ident, f(x), f(y), BLACK))
    return s


PICTURES = {
    "ImageStructLin.svg": struct_lin,
    "BPVoir.svg": bp_voir,
    "ImageRegul.svg": regul,
}


if __name__ == "__main__":
    pictures.main(__doc__, PICTURES)
