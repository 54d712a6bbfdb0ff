#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Volterna team
# SPDX-License-Identifier: GPL-3.0-or-later

"""Draw the two thermal equivalent circuits of the heat sink page as SVG files.

How to run (Python 3, standard library only), from the repository root:

    python3 tools/pictures/thermal.py            # rewrites the two files in assets/
    python3 tools/pictures/thermal.py --out DIR  # writes them into DIR instead

Files written:
    ImageRestherm1.svg  162 x 37: Tj -[RthJ-C]- Tc -[RthC-A]- Ta, heat flow Pth
    ImageResTherm2.svg  220 x 37: Tj -[RthJ-C]- Tc -[RthC-R]- Tr -[RthR-A]- Ta, heat flow Pth

A thermal chain is drawn as an electrical one: the temperatures are the node
potentials (blue labels above the nodes), the thermal resistances are dark
grey boxes with their names in white, all on a light grey band, and the heat
flow Pth is the red arrow below the chain, running from the junction to the
ambient air.  Only SVG 1.2 Tiny features that Qt's renderer draws are used.
"""

import pictures

BACKGROUND = "#c0c0c0"     # the window colour, RGB(192,192,192)
BAND = "#e4e4e4"           # the light grey band under the chain
BOX = "#505050"            # the resistances
WIRE = "#000000"
BLUE = "#0028d8"           # temperatures
RED = "#d40000"            # the heat flow
FONT = "Liberation Sans"

HEIGHT = 37
WIRE_Y = 17.5              # the chain, on a half pixel so that 1 px lines stay crisp
BOX_H = 10
ARROW_Y = 31.5


def text(x, y, s, colour, size, anchor="middle", weight="normal"):
    return ('  <text x="%g" y="%g" font-family="%s" font-size="%g" font-weight="%s" '
            'fill="%s" text-anchor="%s">%s</text>' % (x, y, FONT, size, weight, colour, anchor, s))


def chain(width, nodes, resistances, title):
    """nodes: [(x, label)], resistances: names of the boxes between consecutive nodes."""
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           '<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
           'width="%d" height="%d" viewBox="0 0 %d %d">' % (width, HEIGHT, width, HEIGHT),
           '  <title>%s</title>' % title,
           '  <rect x="0" y="0" width="%d" height="%d" fill="%s"/>' % (width, HEIGHT, BACKGROUND),
           '  <rect x="1" y="%g" width="%d" height="%d" fill="%s"/>'
           % (WIRE_Y - 7.5, width - 2, 15, BAND)]
    first, last = nodes[0][0], nodes[-1][0]
    out.append('  <line x1="%g" y1="%g" x2="%g" y2="%g" stroke="%s" stroke-width="1"/>'
               % (first, WIRE_Y, last, WIRE_Y, WIRE))
    for (xa, _), (xb, _), name in zip(nodes, nodes[1:], resistances):
        w = (xb - xa) - 16
        x = xa + 8
        out.append('  <rect x="%g" y="%g" width="%g" height="%g" fill="%s" stroke="%s" '
                   'stroke-width="1"/>' % (x, WIRE_Y - BOX_H / 2, w, BOX_H, BOX, WIRE))
        out.append(text(x + w / 2, WIRE_Y + 3, name, "#ffffff", 7.5, weight="bold"))
    for x, label in nodes:
        out.append('  <circle cx="%g" cy="%g" r="2" fill="%s" stroke="none"/>'
                   % (x, WIRE_Y, WIRE))
        anchor = "start" if x == first else ("end" if x == last else "middle")
        lx = x - 2 if x == first else (x + 2 if x == last else x)
        out.append(text(lx, 7.5, label, BLUE, 8, anchor))
    # The heat flow, junction to ambient.
    x0, x1 = first + 18, last - 4
    out.append('  <line x1="%g" y1="%g" x2="%g" y2="%g" stroke="%s" stroke-width="1.2"/>'
               % (x0, ARROW_Y, x1 - 5, ARROW_Y, RED))
    out.append('  <polygon points="%g,%g %g,%g %g,%g" fill="%s" stroke="none"/>'
               % (x1, ARROW_Y, x1 - 7, ARROW_Y - 3, x1 - 7, ARROW_Y + 3, RED))
    out.append(text(first, ARROW_Y + 3, "Pth", RED, 8, "start"))
    out.append('</svg>')
    return "\n".join(out) + "\n"


def restherm1():
    return chain(162, [(5, "Tj"), (81, "Tc"), (157, "Ta")], ["RthJ-C", "RthC-A"],
                 "Semi-conducteur seul: schéma thermique équivalent")


def restherm2():
    return chain(220, [(5, "Tj"), (75, "Tc"), (145, "Tr"), (215, "Ta")],
                 ["RthJ-C", "RthC-R", "RthR-A"],
                 "Semi-conducteur sur dissipateur: schéma thermique équivalent")



PICTURES = {
    "ImageRestherm1.svg": restherm1,
    "ImageResTherm2.svg": restherm2,
}


if __name__ == "__main__":
    pictures.main(__doc__, PICTURES)
