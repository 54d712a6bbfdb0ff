#pragma once
// Text in the SVG files the program writes, placed so that any SVG renderer shows it where the
// program does. The toolkit's SVG writer gives each run of text only its starting point and its
// font; another renderer then spaces the glyphs with its own advances, and a line made of
// several runs (a formula whose π is a run of its own) shows gaps or overlaps. Giving every
// character its own x, as the program laid it out, leaves nothing to the renderer's metrics.

#include <QByteArray>

namespace volterna {

// The SVG with an x position for every character of each text element. Text elements with a tab
// or without a usable font are left as they are.
QByteArray placeSvgGlyphs(const QByteArray& svg);

}  // namespace volterna
