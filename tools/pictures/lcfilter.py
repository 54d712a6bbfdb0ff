#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Volterna team
# SPDX-License-Identifier: GPL-3.0-or-later

"""Draw the oscillograms of the L-C filter window as SVG files.

How to run (Python 3, standard library only), from the repository root:

    python3 tools/pictures/lcfilter.py            # rewrites the two files in assets/
    python3 tools/pictures/lcfilter.py --out DIR  # writes them into DIR instead

Files written:
    ImageFiltre.svg            Vt, V, Vl and Vr of a bridge rectifier followed by a
                               correctly sized L-C filter, on one time axis
    ImageCourbeInductance.svg  the inductor current split into its mean IL and its
                               alternating part iL~

Every curve is computed from its function (see the functions below); the
drawing helpers and the style come from waveforms.py.
"""

import math

import pictures
from waveforms import BLACK, BLUE, RED, Svg, f

F_MAINS = 50.0                  # Hz
PERIOD_MS = 1000.0 / F_MAINS    # 20 ms
W_MAINS = 2 * math.pi / PERIOD_MS


def vt(t_ms):
    """Transformer voltage over its peak value."""
    return math.sin(W_MAINS * t_ms)


def v_bridge(t_ms):
    """Full-wave rectified voltage V over the peak of Vt (voltage drop of the
    bridge neglected)."""
    return abs(vt(t_ms))


V_MEAN = 2 / math.pi            # mean of V over the peak of Vt


def v_inductor(t_ms):
    """Vl = V - Vr: the alternating part of V, since the mean of Vl is zero
    and Vr is constant."""
    return v_bridge(t_ms) - V_MEAN


def v_output(t_ms):
    """Vr: the mean of V once the cosine terms are filtered out."""
    return V_MEAN


def dashed(s, x1, y1, x2, y2, color=BLACK):
    s.add('<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="1" '
          'stroke-dasharray="2,2"/>' % (f(x1), f(y1), f(x2), f(y2), color))


def time_axis(s, x0, x_end, y, last):
    """The zero line of one oscillogram; the last one carries the arrow and
    the name of the common time axis."""
    if last:
        s.wire((x0 - 3, y), (x_end - 6, y))
        s.head((x_end, y), (1, 0), 6, 2.6, BLACK)
        s.label(x_end - 1, y + 11, "t", anchor="end")
    else:
        s.wire((x0 - 3, y), (x_end, y))


# ---------------------------------------------------------------------------
# ImageFiltre: four oscillograms stacked on one time axis
# ---------------------------------------------------------------------------

def filtre():
    s = Svg(173, 160, "Tensions Vt, V, Vl et Vr du filtre L-C")
    x0, x_end = 24.5, 169.0
    span = 40.0                              # two mains periods
    amp = 23.0                               # peak of Vt in pixels

    def X(t):
        return x0 + (x_end - 8 - x0) * t / span

    # (name, subscript, function, zero line): each oscillogram stands clear of
    # the next one, Vt from +amp to -amp, V from 0 to +amp, Vl from
    # -0.64 amp to +0.36 amp, Vr at 0.64 amp
    panels = [
        ("V", "t", vt, 30.5),
        ("V", "", v_bridge, 82.5),
        ("V", "l", v_inductor, 104.5),
        ("V", "r", v_output, 144.5),
    ]
    top, bottom = 4, 148

    s.comment("the same instants on the four oscillograms: half periods of Vt")
    for t in (10.0, 20.0, 30.0):
        x = round(X(t)) + 0.5
        dashed(s, x, top, x, bottom, color="#707070")
    s.comment("vertical axis shared by the four oscillograms")
    s.wire((x0, bottom + 2), (x0, top + 6))
    s.head((x0, top), (0, -1), 6, 2.6, BLACK)

    n = 400
    ts = [span * i / n for i in range(n + 1)]
    # the corners of |Vt| at every zero crossing
    ts = sorted(set(ts + [10.0, 20.0, 30.0]))
    for i, (name, sub, fn, axis) in enumerate(panels):
        s.comment("%s%s" % (name, sub))
        time_axis(s, x0, x_end, axis, i == len(panels) - 1)
        s.wire(*[(X(t), axis - amp * fn(t)) for t in ts], color=BLUE, width=1.5)
        peak = max(fn(t) for t in ts)
        s.label(x0 - 4, axis - amp * peak / 2 + 4, name, sub, anchor="end")
    return s


# ---------------------------------------------------------------------------
# ImageCourbeInductance: iL = IL + iL~
# ---------------------------------------------------------------------------

IL_MEAN = 1.0                   # IL, the unit of the drawing
IL_RIPPLE = 0.55                # iL~(crête) / IL: continuous conduction


def il_ripple(t_ms):
    """iL~: the sinusoidal part of iL at the frequency of the fundamental of
    V (twice the mains frequency), over IL."""
    return -IL_RIPPLE * math.cos(2 * W_MAINS * t_ms)


def courbe_inductance():
    s = Svg(160, 100, "Courant dans l'inductance: valeur moyenne et partie alternative")
    x0, x_end = 12.5, 156.0
    axis = 70.5
    unit = 36.0                 # IL in pixels
    span = 30.0                 # three periods of iL~

    def X(t):
        return x0 + (x_end - 10 - x0) * t / span

    s.comment("axes")
    s.wire((x0, 96), (x0, 9))
    s.head((x0, 3), (0, -1), 6, 2.6, BLACK)
    s.wire((x0 - 3, axis), (x_end - 6, axis))
    s.head((x_end, axis), (1, 0), 6, 2.6, BLACK)
    s.label(x_end - 1, axis + 12, "t", anchor="end")

    n = 300
    ts = [span * i / n for i in range(n + 1)]
    s.comment("IL: the mean of iL, a constant level")
    y_mean = axis - unit * IL_MEAN
    s.wire((x0, y_mean), (X(span), y_mean), color=RED, width=1.5)
    s.label(x0 + 5, y_mean - 6, "I", "L", color=RED)

    s.comment("iL~: the alternating part, a sine about zero; crest %.2f IL"
              % IL_RIPPLE)
    s.wire(*[(X(t), axis - unit * il_ripple(t)) for t in ts], color=RED,
           width=1.5)
    # between two crests, where the sine runs below the axis
    s.label(X(10), axis - 5, "i", "L~", color=RED, anchor="middle")
    return s


PICTURES = {
    "ImageFiltre.svg": filtre,
    "ImageCourbeInductance.svg": courbe_inductance,
}


if __name__ == "__main__":
    pictures.main(__doc__, PICTURES)
