// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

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

// The texts of a window that read as French (an accented letter of French or one of its small
// words) in the English program: captions, tooltips, accessible names and descriptions, text
// boxes, option and frame titles and the page's lines. Empty when everything is in English.
QStringList frenchLeft(Window& window);

}  // namespace volterna
