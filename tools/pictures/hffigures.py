#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Volterna team
# SPDX-License-Identifier: GPL-3.0-or-later

"""Draws the three figures of the flyback design notes window (assets/Figure1-3.svg).

Figure 1: a one-window magnetic circuit in perspective, both side legs cut by a red air gap of
thickness e/2. Figure 2: a round conductor replaced by five thinner ones laid out in a cross
(divided wire). Figure 3: the cross-section of a round conductor, the ring of thickness p that
carries the current at high frequency in red around its grey centre. Each figure has its label
under the drawing. Standard library only; run from the repository root.
"""

import math

import pictures

GREY = "#c0c0c0"
FONT = 'font-family="Liberation Sans"'


def svg(width, height, title, body):
    return (
        '<?xml version="1.0" encoding="UTF-8"?>\n'
        f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
        f'width="{width}" height="{height}" viewBox="0 0 {width} {height}">\n'
        f"  <title>{title}</title>\n"
        f'  <rect x="0" y="0" width="{width}" height="{height}" fill="{GREY}"/>\n'
        + "".join(f"  {item}\n" for item in body)
        + "</svg>\n"
    )


def poly(points, fill, stroke="#000000", width=0.8):
    pts = " ".join(f"{x:g},{y:g}" for x, y in points)
    return (f'<polygon points="{pts}" fill="{fill}" stroke="{stroke}" '
            f'stroke-width="{width}" stroke-linejoin="miter"/>')


def rect(x1, y1, x2, y2, fill, stroke="#000000", width=0.8):
    return poly([(x1, y1), (x2, y1), (x2, y2), (x1, y2)], fill, stroke, width)


def line(x1, y1, x2, y2, colour="#000000", width=1):
    return (f'<line x1="{x1:g}" y1="{y1:g}" x2="{x2:g}" y2="{y2:g}" stroke="{colour}" '
            f'stroke-width="{width}"/>')


def circle(cx, cy, r, fill, stroke="#000000", width=0.8):
    return (f'<circle cx="{cx:g}" cy="{cy:g}" r="{r:g}" fill="{fill}" stroke="{stroke}" '
            f'stroke-width="{width}"/>')


def text(x, y, content, size, anchor="start", colour="#000000", italic=False):
    style = ' font-style="italic"' if italic else ""
    return (f'<text x="{x:g}" y="{y:g}" {FONT} font-size="{size:g}"{style} '
            f'text-anchor="{anchor}" fill="{colour}">{content}</text>')


def arrow_head(tip_x, tip_y, from_x, from_y, colour="#000000", length=4.0, half=2.0):
    dx, dy = tip_x - from_x, tip_y - from_y
    n = math.hypot(dx, dy)
    ux, uy = dx / n, dy / n
    bx, by = tip_x - ux * length, tip_y - uy * length
    return poly([(tip_x, tip_y), (bx - uy * half, by + ux * half), (bx + uy * half, by - ux * half)],
                colour, "none", 0)


def label(width, y, number):
    return text(width / 2, y, f"Figure {number}", 10, "middle")


def figure1():
    # Front face: outer 15..57 x 8..52, legs and yokes 10 px thick; depth 8 px right, 5 px up.
    left, right, top, bottom, t = 15, 57, 8, 52, 10
    dx, dy = 8, -5
    gap_top, gap_bottom = 28, 32
    front, light, dark, red = "#808080", "#a8a8a8", "#606060", "#ff0000"
    body = [
        # Seen through the window: the inner face of the left leg and the top of the bottom yoke.
        poly([(left + t, top + t), (left + t + dx, top + t), (left + t + dx, bottom - t + dy),
              (left + t, bottom - t)], dark),
        poly([(left + t, gap_top), (left + t + dx, gap_top + dy), (left + t + dx, gap_bottom + dy),
              (left + t, gap_bottom)], red),
        poly([(left + t, bottom - t), (left + t + dx, bottom - t + dy), (right - t, bottom - t + dy),
              (right - t, bottom - t)], light),
        # Top and right faces of the block.
        poly([(left, top), (left + dx, top + dy), (right + dx, top + dy), (right, top)], light),
        poly([(right, top), (right + dx, top + dy), (right + dx, bottom + dy), (right, bottom)], dark),
        poly([(right, gap_top), (right + dx, gap_top + dy), (right + dx, gap_bottom + dy),
              (right, gap_bottom)], red),
        # Front face: the two yokes and the two legs, each leg cut by its gap.
        rect(left, top, right, top + t, front),
        rect(left, bottom - t, right, bottom, front),
        rect(left, top + t, left + t, gap_top, front),
        rect(left, gap_bottom, left + t, bottom - t, front),
        rect(right - t, top + t, right, gap_top, front),
        rect(right - t, gap_bottom, right, bottom - t, front),
        rect(left, gap_top, left + t, gap_bottom, red, red, 0.5),
        rect(right - t, gap_top, right, gap_bottom, red, red, 0.5),
        # The gaps, marked on either side.
        text(1, gap_bottom + 1, "e/2", 7.5),
        text(right + dx + 1, gap_bottom + 1, "e/2", 7.5),
        label(82, 72, 1),
    ]
    return svg(82, 80, "Circuit magnétique avec entrefer d'épaisseur e", body)


def figure2():
    copper = "#a0a0a0"
    cy = 25
    body = [circle(20, cy, 14, copper)]
    body.append(line(38, cy, 55, cy))
    body.append(arrow_head(59, cy, 38, cy))
    # The same section made of five thin conductors in a cross.
    cx, step, r = 78, 10, 5
    for ox, oy in [(0, 0), (-step, 0), (step, 0), (0, -step), (0, step)]:
        body.append(circle(cx + ox, cy + oy, r, copper))
    body.append(label(100, 55, 2))
    return svg(100, 60, "Utilisation de fil divisé", body)


def figure3():
    cx, cy, outer, inner = 30, 27, 22, 17
    red, centre = "#ff0000", "#a0a0a0"
    body = [
        circle(cx, cy, outer, red),
        circle(cx, cy, inner, centre, "#000000", 0.6),
        # The thickness p of the ring, between two arrow heads at the right.
        line(cx + inner - 6, cy, cx + inner, cy),
        arrow_head(cx + inner, cy, cx + inner - 6, cy),
        line(cx + outer + 6, cy, cx + outer, cy),
        arrow_head(cx + outer, cy, cx + outer + 6, cy),
        text(cx + outer + 2, cy - 4, "p", 10, italic=True),
        label(65, 61, 3),
    ]
    return svg(65, 65, "Effet de peau", body)



PICTURES = {
    "Figure1.svg": figure1,
    "Figure2.svg": figure2,
    "Figure3.svg": figure3,
}


if __name__ == "__main__":
    pictures.main(__doc__, PICTURES)
