// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Printing and handing out what a window shows. Every window with a page carries the print
// picture `ImageImprimer` (tooltip "Imprimer"): clicking it, or Ctrl+P, offers to print the
// window or save it as PDF, SVG or PNG, in two forms: the page for paper (white, the caption as a
// title, the page's text and pictures and the whole text of the text boxes, no buttons) or the
// window as it looks on screen. A topic window also offers its course booklet; on the menu
// window Ctrl+P offers the booklet of the whole program. Ctrl+C copies all the text the window
// shows. PDF and SVG keep text as text and drawings as vectors, printing too.

#include <QString>
#include <functional>
#include <vector>

#include "shell/pdfoutline.h"

class QPagedPaintDevice;
class QPainter;
class QPdfWriter;
class QPrinter;
class QRectF;
class QWidget;

namespace volterna {

class Window;

enum class PrintForm {
    Paper,   // the page for paper
    Window,  // the window as it looks
};

// Shows the print picture of a window that has one and binds Ctrl+P and Ctrl+C; windows
// without a page are left alone.
void installPrinting(Window& window);
// Binds Ctrl+P on the menu window: the booklet of the whole program.
void installProgramPrinting(Window& menu);

// Draws the window's image (page, pictures and controls, without the print picture) into
// `target` on `painter`, at the window's proportions, centred.
void renderWindow(QWidget& window, QPainter& painter, const QRectF& target);

// Saves the window to `path`, in the format its suffix names (.pdf, .svg or .png), in the given
// form. Returns an empty text on success, else the message to show; nothing else changes.
QString exportWindow(Window& window, const QString& path, PrintForm form = PrintForm::Paper);

// Prints the window on `printer`: the page for paper over as many pages as it needs, or the
// window's image on one page. Returns an empty text on success.
QString printWindow(Window& window, QPrinter& printer, PrintForm form = PrintForm::Paper);

// Writes a PDF to `path` (replacing it only once it is complete): `paint` draws its pages with
// the writer's own painter and returns the document's outline, which is added as bookmarks.
// Returns an empty text on success, else the message to show.
using PdfPainting = std::function<std::vector<OutlineItem>(QPdfWriter&, QPainter&)>;
QString writePdf(const QString& path, const QString& title, bool landscape,
                 const PdfPainting& paint);

// The page's printed text, as assistive technologies read them.
QString pageTextOf(Window& window);
// Everything the window shows as text: the page's lines, then the whole text of each visible
// text box. What Ctrl+C copies.
QString windowTextOf(Window& window);

// The folder the save and print dialogs open in: the last one used in this run, else the user's
// documents folder (the home folder where there is none).
QString defaultFolder();
// Remembers the folder of a file just written through a dialog.
void rememberFolder(const QString& filePath);
// The path a dialog proposes for a document titled `caption`: the default folder, the caption
// as the file name (without characters a file name cannot hold), and the suffix.
QString proposedPath(const QString& caption, const QString& suffix);
// Prepares a printer for the print dialog: the document's name, and the caption as the file
// name in the default folder should the teacher print to a file.
void preparePrinter(QPrinter& printer, const QString& caption);

}  // namespace volterna
