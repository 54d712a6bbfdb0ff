// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Text in the SVG files the program writes, placed so that any SVG renderer shows it where the
// program does. The toolkit's SVG writer gives each run of text only its starting point and its
// font; another renderer then spaces the glyphs with its own advances, and a line made of
// several runs (a formula whose π is a run of its own) shows gaps or overlaps. Starting every
// word where the program put it leaves the renderer's own metrics only the width of a word.

#include <QByteArray>

namespace volterna {

// The SVG with each word of each text element in a span of its own, at the x where the program
// lays it out. Text elements with a tab or without a usable font are left as they are.
QByteArray placeSvgGlyphs(const QByteArray& svg);

}  // namespace volterna
