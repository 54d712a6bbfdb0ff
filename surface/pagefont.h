// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The pinned page font and the metrics that the printed pages rely on, in one place.
//
// The pages were laid out for a small proportional font with 13 px lines, a space of about 3 px
// and an average character of about 5 px: runs of spaces place labels beside the pictures, and
// tab characters put the values of the result pages in one column. The font is Liberation Sans,
// loaded from the resources, so that no page depends on what fontconfig would pick.
//
// How the numbers below were chosen (Liberation Sans Regular, measured with Qt 6.4):
//
// - Pixel size 10, not 11. At 11 px the longest page lines no longer fit their windows: line 15
//   of the filter capacitor page ("A  t = td, la tension ... rd/s.", indent 10) is 620 px wide
//   on a 598 px page, and the comparison page's "Cependant, les alimentations ..." line is
//   513 px on the 509 px results window; both would be cut. At 10 px they are 587 and 492 px.
// - Full hinting and no kerning: every glyph advances by its design advance rounded to whole
//   pixels (checked over the whole Latin-1 repertoire the pages use), so a run's width is the
//   sum of whole-pixel advances and does not depend on the shaper. Space 3 px, 'x' 5 px, the
//   mean advance of a..z 5.04 px; ascent 9.05 px, descent 2.13 px.
// - Line advance 13 px, the line height the pages were made for: a page that leaves lines 7-12
//   empty for its pictures (140 px high, at the top) starts its text at 156 px, below them.
//   The baseline sits 10 px below the top of the line, which centres the 11.2 px of the glyphs.
// - Column width 5 px (the mean advance of a..z, rounded), so print zones are 70 px apart.
//   The L-C results then put all eight prefixes after their labels in zone 6 (x = 350 px);
//   a 6 px column would leave "Valeur moyenne minimale du courant de sortie" one zone short.
// - Tab interval 39.3 px. Uniform stops align all three result tables of the calculators only
//   between 39.125 and 39.5 px; 39.3 keeps every label at least 1.2 px away from a stop:
//     filter capacitor results, labels 291-294 px + 1 tab, 198-219 px + 3 tabs, 187-193 px
//       + 4 tabs: all values at stop 8 (314.4 px);
//     heat sink results, tab + labels ending at 206-230 px + 3 tabs, 140-150 px + 5 tabs:
//       all at stop 8 (314.4 px);
//     transformer results, tab + labels ending at 121-148 px + 3 tabs, 88-95 px + 4 tabs,
//       179-195 px + 2 tabs: all at stop 6 (235.8 px).
//   With an 11 px font no single interval aligns all three tables (the best leaves one label a
//   stop off), which is a second reason for 10 px. The formula lines of the filter capacitor
//   page ("(1)" after two tabs, its relation after a third) fit the page at this interval.

#include <QFont>

namespace volterna {

// Loads the pinned font files and makes the page font the application font. Idempotent.
void installPinnedFonts();

// The font of every page and of the controls that give no size of their own.
QFont pageFont();

// A font of the pinned family sized in points at 96 dpi (9.75 pt -> 13 px, 19.5 pt -> 26 px),
// so that the text boxes designed with a point size look the same on every screen.
QFont pointFont(double points, bool bold);

// Vertical distance between two printed lines, in pixels.
double lineAdvance();

// Distance from the top of a printed line to the baseline of its text, in pixels.
double baselineOffset();

// Width of one column (the average character width), in pixels; print zones are 14 columns.
double columnWidth();

// Width of one print zone, in pixels.
double printZoneWidth();

// Distance between two tab stops, in pixels; the stops start at the left edge of the page.
double tabInterval();

}  // namespace volterna
