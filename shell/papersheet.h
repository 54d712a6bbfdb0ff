// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A window on paper, as a teacher hands it out: the window's caption as a title, then on a white
// background the page's text and drawings, the pictures and the whole text of the text boxes, at
// their places in the window, without buttons or the print picture. A text box whose text is
// longer than the box runs on below it, over as many paper pages as it needs.
//
// A sheet is a copy taken from the window when it is made: the window may change or go away
// afterwards (the booklet takes one window through all its pages).

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <utility>
#include <vector>

#include "surface/page.h"

class QPagedPaintDevice;
class QPainter;
class QWidget;

namespace volterna {

class Window;

struct PaperSheet {
    struct PictureItem {
        QString resourcePath;
        QRectF rect;  // in window pixels
        bool border = false;
    };
    struct TextBox {
        QRectF rect;  // the text area in window pixels; its height grown to the whole text
        QString text;
        QFont font;  // sized in pixels
        double tabStop = 0;
        Qt::Alignment alignment = Qt::AlignLeft;
        double margin = 0;
        bool border = false;
        std::vector<std::pair<double, double>> lines;  // top and bottom of each line, in pixels
    };

    QString title;
    QSizeF windowSize;  // the client area, in pixels
    std::vector<PageOp> ops;
    QString pageText;  // the page's printed lines, as assistive technologies read them
    std::vector<PictureItem> pictures;
    std::vector<TextBox> textBoxes;

    // The height of the whole sheet: the window's, or more where a text box runs on below it.
    double height() const;
    // Every text the sheet shows: the page's printed lines, then each text box's text.
    QString text() const;
};

// Takes the sheet of a window as it stands now: its caption, its page, its visible pictures (not
// the clickable ones, which are controls) and its visible text boxes.
PaperSheet paperSheetOf(Window& window);

// Paints the window as it looks on screen (grey, its page, pictures, text boxes as far as they
// are scrolled, buttons and frames; not the print picture) from the painter's origin, in window
// pixels, with the painter's own engine: what the printer gets for the window's look.
void paintWindowLook(Window& window, QPainter& painter);

// Paints the whole sheet (title above it, no page breaks) from the painter's origin, in window
// pixels; the area it covers is paperSize(sheet).
void paintWholeSheet(const PaperSheet& sheet, QPainter& painter);
QSizeF paperSize(const PaperSheet& sheet);

// Paints sheets on a paged device (a printer or a PDF writer, painter already begun on it): each
// sheet on a new paper page, scaled to the page's width, over as many pages as it needs. Returns
// the index of the first paper page of each sheet.
std::vector<int> paintSheets(const std::vector<PaperSheet>& sheets, QPagedPaintDevice& device,
                             QPainter& painter);

// Where a sheet is cut into paper pages that hold `firstHeight` then `nextHeight` pixels of it:
// never through a line of text. Each piece is [top, bottom) in sheet pixels.
std::vector<std::pair<double, double>> sheetPieces(const PaperSheet& sheet, double firstHeight,
                                                   double nextHeight);

}  // namespace volterna
