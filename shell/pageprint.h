// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Printing and handing out what a window shows. Every window with a page carries the print
// picture `ImageImprimer` (tooltip "Imprimer"): clicking it, or Ctrl+P, offers to print the
// window's image or to save it as PDF, SVG or PNG; Ctrl+C copies the page's text. The image is
// taken with the print picture hidden. PDF and SVG keep text as text and drawings as vectors.

#include <QString>

class QPainter;
class QPrinter;
class QRectF;
class QWidget;

namespace volterna {

class Window;

// Shows the print picture of a window that has one and binds Ctrl+P and Ctrl+C; windows
// without a page are left alone.
void installPrinting(Window& window);

// Draws the window's image (page, pictures and controls, without the print picture) into
// `target` on `painter`, at the window's proportions, centred.
void renderWindow(QWidget& window, QPainter& painter, const QRectF& target);

// Saves the window's image to `path`, in the format its suffix names (.pdf, .svg or .png).
// Returns an empty text on success, else the message to show; nothing else changes.
QString exportWindow(QWidget& window, const QString& path);

// Prints the window's image on `printer`, one page. Returns an empty text on success.
QString printWindow(QWidget& window, QPrinter& printer);

// The page's printed text, as assistive technologies read it.
QString pageTextOf(Window& window);

}  // namespace volterna
