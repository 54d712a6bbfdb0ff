#pragma once
// Checks that what a window shows fits where it stands, in any language: no printed line runs
// past the right edge of the page, over the drawing of a picture or under a control, and every
// caption fits its button, option or frame.

#include <QStringList>

namespace volterna {

class Window;

// The problems of a window as it is shown now, each naming the window, the text and what it
// runs into; empty when everything fits.
QStringList layoutProblems(Window& window);

}  // namespace volterna
