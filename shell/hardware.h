// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The hardware drawings of the results window: six pieces of a semiconductor's mounting (screw,
// washer, TO-220 package, mica sheet, insulating bush, nut) drawn in oblique perspective on the
// page of `Result`, each around the shared drawing origin (Program::origineX, origineY), with
// holes seen as ellipses of aspect 0.5. Each piece reads the origin at entry and leaves it where
// the next piece of a stack is drawn from:
//   vis       the centre of the top of the head; returns 70 px lower (the end of the shank)
//   rondelle  the centre of the top face; returns the origin unchanged
//   to220     the top-left corner of the body's front face; returns the hole centre (+90, +6)
//   mica      the left end of the front edge is (X, Y+15); returns the hole centre (+90, +5)
//   canon     the centre of the collar's top face; returns the origin unchanged
//   ecrou     the centre of the hole on the top face; returns the origin unchanged
// They change the page's fill style, fill colour and line width only as written in each one, and
// leave the fill style transparent and the line width 1.

#include <QColor>

namespace volterna {

class Page;
class Result;

namespace hardware {

void vis(Result& result);
void rondelle(Result& result);
void to220(Result& result);
void mica(Result& result);
void canon(Result& result);
void ecrou(Result& result);

// A circular hole seen from above, centred on (cx, cy), horizontal radius r: its rim, then three
// arcs of its far wall, one pixel lower each.
void hole(Page& page, double cx, double cy, double r, const QColor& color);

// The colours of the hardware drawings.
inline const QColor black{0, 0, 0};
inline const QColor magenta{255, 0, 255};  // the insulating parts
inline const QColor grey{128, 128, 128};
inline const QColor lightGrey{190, 190, 190};

}  // namespace hardware
}  // namespace volterna
