// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/papersheet.h"

#include <QAbstractTextDocumentLayout>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <algorithm>
#include <memory>

#include "shell/picture.h"
#include "shell/window.h"
#include "surface/pagefont.h"
#include "surface/pageview.h"

namespace volterna {

namespace {

// Turns a window into a paper sheet and paints it, or paints the window as it looks on screen.
// `paperSheetOf` takes a snapshot: the caption, the page's drawing operations and text, the
// visible pictures that cannot be clicked, and each non-empty text box laid out at full length
// with the place of every line. That snapshot is then painted whole with `paintWholeSheet` at
// `paperSize`, or spread over printer pages by `paintSheets`, which cuts it with `sheetPieces` so
// no cut falls through a text line. `paintWindowLook` needs no snapshot: it paints the page view
// and then walks the window's controls, drawing each through its style.
const QString printPictureName = QStringLiteral("ImageImprimer");

// The title band above a sheet, in window pixels.
constexpr double titleBand = 30;

// The title is set without hinting, with the advances every renderer of an exported SVG uses
// (the page's small text keeps the pinned hinting its layout was made with).
QFont titleFont() {
    QFont font = pageFont();
    font.setPixelSize(15);
    font.setBold(true);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// The same font at its size in pixels: a font given in points would grow with the resolution of
// a printer, while everything else on the sheet is measured in window pixels.
QFont inPixels(const QFont& font) {
    // A positive pixel size means the font is already in pixels; otherwise QFontInfo gives the
    // size it takes on screen, kept at least 1.
    if (font.pixelSize() > 0)
        return font;
    QFont sized = font;
    sized.setPixelSize(std::max(1, QFontInfo(font).pixelSize()));
    return sized;
}

// Both `layOut` and `paintTextBox` build their document here with the same settings, so the line
// positions recorded in `lines` match what is later drawn. Words too long for the width break
// anywhere instead of running past the box, and a tab stop of zero or less keeps the document's
// default.
std::unique_ptr<QTextDocument> documentFor(const PaperSheet::TextBox& box) {
    auto document = std::make_unique<QTextDocument>();
    document->setDocumentMargin(box.margin);
    document->setDefaultFont(box.font);
    QTextOption option;
    option.setAlignment(box.alignment);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    if (box.tabStop > 0)
        option.setTabStopDistance(box.tabStop);
    document->setDefaultTextOption(option);
    document->setPlainText(box.text);
    document->setTextWidth(box.rect.width());
    return document;
}

// The box's text laid out at the box's width: its whole height and where each line stands.
void layOut(PaperSheet::TextBox& box) {
    // Line positions are stored in sheet coordinates: box top plus block top plus the line's
    // offset within its block.
    const std::unique_ptr<QTextDocument> document = documentFor(box);
    QAbstractTextDocumentLayout* layout = document->documentLayout();
    const double height = layout->documentSize().height();
    box.lines.clear();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QRectF blockRect = layout->blockBoundingRect(block);
        const QTextLayout* lines = block.layout();
        for (int i = 0; i < lines->lineCount(); ++i) {
            const QTextLine line = lines->lineAt(i);
            const double top = box.rect.top() + blockRect.top() + line.y();
            box.lines.emplace_back(top, top + line.height());
        }
    }
    // The box only grows: a 120 pixel high box whose text needs 300 pixels becomes 300 high and so
    // can make the sheet taller than the window, while a short text keeps the widget's height.
    box.rect.setHeight(std::max(box.rect.height(), height));
}

template <class Box>
PaperSheet::TextBox textBoxOf(Window& window, Box* edit, const QString& text, double margin,
                              Qt::Alignment alignment) {
    PaperSheet::TextBox box;
    // The rectangle is the widget less its frame on every side, mapped into window coordinates.
    const int frame = edit->frameWidth();
    // On paper there is no scroll bar: the text takes the box's whole width inside its frame.
    box.rect = QRectF(QPointF(edit->mapTo(&window, QPoint(frame, frame))),
                      QSizeF(edit->width() - 2 * frame, edit->height() - 2 * frame));
    box.text = text;
    box.font = inPixels(edit->font());
    box.tabStop = edit->tabStopDistance();
    box.alignment = alignment;
    box.margin = margin;
    // Any frame shape other than NoFrame is drawn on paper as a one pixel black border.
    box.border = edit->frameShape() != QFrame::NoFrame;
    layOut(box);
    return box;
}

void paintTextBox(const PaperSheet::TextBox& box, QPainter& painter, const QRectF& area) {
    // Only the part of the box inside `area` is drawn; a piece of the sheet that misses the box
    // draws nothing of it, border included.
    const QRectF shown = area.intersected(box.rect);
    if (shown.isEmpty())
        return;
    painter.save();
    if (box.border) {
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::NoBrush);
        // Growing the rectangle by half a pixel puts the one pixel pen just outside the text area,
        // on whole pixels.
        painter.drawRect(box.rect.adjusted(-0.5, -0.5, 0.5, 0.5));
    }
    const std::unique_ptr<QTextDocument> document = documentFor(box);
    painter.translate(box.rect.topLeft());
    // drawContents takes its clip in document coordinates, so the shown part is moved back by the
    // box's top left corner.
    document->drawContents(&painter, shown.translated(-box.rect.topLeft()));
    painter.restore();
}

// Paints the part `area` of the sheet (window pixels) where the painter's origin is the sheet's
// top left corner, on white.
void paintArea(const PaperSheet& sheet, QPainter& painter, const QRectF& area) {
    painter.save();
    // IntersectClip keeps any clip the caller already set, such as a printer page.
    painter.setClipRect(area, Qt::IntersectClip);
    painter.fillRect(area, Qt::white);
    Page::paintOperations(painter, sheet.ops,
                          area.intersected(QRectF(QPointF(0, 0), sheet.windowSize)));
    for (const PaperSheet::PictureItem& picture : sheet.pictures)
        if (picture.rect.intersects(area))
            Picture::paintVector(painter, picture.resourcePath, picture.rect, picture.border);
    for (const PaperSheet::TextBox& box : sheet.textBoxes)
        paintTextBox(box, painter, area);
    painter.restore();
}

void paintTitle(const QString& title, QPainter& painter, double width) {
    painter.save();
    // A long caption is set smaller, down to the page's own size, then shortened, so that it
    // stays on the sheet.
    QFont font = titleFont();
    const double natural = QFontMetricsF(font).horizontalAdvance(title);
    // The size shrinks in proportion but not below 11: with 600 pixels of room and a 900 pixel
    // caption, 15 × 600 / 900 = 10 becomes 11, and elidedText then cuts whatever still overflows.
    if (natural > width)
        font.setPixelSize(std::max(11, int(font.pixelSize() * width / natural)));
    const QString shown = QFontMetricsF(font).elidedText(title, Qt::ElideRight, width);
    painter.setFont(font);
    painter.setPen(Qt::black);
    // The text fills the band less 8 pixels, and the rule sits 6 pixels above the band's bottom.
    painter.drawText(QRectF(0, 0, width, titleBand - 8), Qt::AlignLeft | Qt::AlignVCenter, shown);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(QPointF(0, titleBand - 6), QPointF(width, titleBand - 6));
    painter.restore();
}

// The part of a text box in view: its text laid out at the width of its viewport, moved up by
// the scrolling, clipped to the viewport.
template <class Box>
void paintTextInView(Window& window, Box* edit, const QString& text, double margin,
                     Qt::Alignment alignment, bool scrolledByLines, QPainter& painter) {
    QWidget* viewport = edit->viewport();
    PaperSheet::TextBox box;
    box.rect = QRectF(QPointF(viewport->mapTo(&window, QPoint(0, 0))), QSizeF(viewport->size()));
    box.text = text;
    box.font = inPixels(edit->font());
    box.tabStop = edit->tabStopDistance();
    box.alignment = alignment;
    box.margin = margin;
    layOut(box);
    // When `scrolledByLines` is set the scroll bar's value is used as an index into the laid-out
    // lines, clamped to the last one, and the offset is that line's distance from the box top;
    // otherwise the value is taken as pixels. With no lines the offset is 0.
    const int scroll = edit->verticalScrollBar()->value();
    double offset = scroll;
    if (scrolledByLines)
        offset = box.lines.empty()
                     ? 0
                     : box.lines[size_t(std::clamp(scroll, 0, int(box.lines.size()) - 1))].first -
                           box.rect.top();
    // The view is taken from the viewport again because `layOut` may have made `box.rect` taller
    // than what is visible.
    const QRectF view(QPointF(viewport->mapTo(&window, QPoint(0, 0))), QSizeF(viewport->size()));
    painter.save();
    painter.setClipRect(view, Qt::IntersectClip);
    const std::unique_ptr<QTextDocument> document = documentFor(box);
    // Moving the painter up by the offset and asking for the document region starting at that
    // offset shows exactly the scrolled part within the view.
    painter.translate(box.rect.topLeft() - QPointF(0, offset));
    document->drawContents(&painter, QRectF(0, offset, view.width(), view.height()));
    painter.restore();
}

void paintFrame(QFrame* frame, const QRect& rect, QPainter& painter) {
    if (frame->frameShape() == QFrame::NoFrame)
        return;
    QStyleOptionFrame option;
    option.initFrom(frame);
    option.rect = rect;
    option.lineWidth = frame->lineWidth();
    option.midLineWidth = frame->midLineWidth();
    option.frameShape = frame->frameShape();
    // The frame's shadow becomes the style state, so sunken and raised frames keep their look; a
    // plain shadow sets neither.
    if (frame->frameShadow() == QFrame::Sunken)
        option.state |= QStyle::State_Sunken;
    else if (frame->frameShadow() == QFrame::Raised)
        option.state |= QStyle::State_Raised;
    frame->style()->drawControl(QStyle::CE_ShapedFrame, &option, &painter, frame);
}

void paintScrollBar(QScrollBar* bar, const QRect& rect, QPainter& painter) {
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.rect = rect;
    option.subControls = QStyle::SC_All;
    option.activeSubControls = QStyle::SC_None;
    option.orientation = bar->orientation();
    if (bar->orientation() == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    painter.save();
    painter.translate(rect.topLeft());
    // The painter carries the bar's position, so the style draws the bar at the local origin.
    option.rect.moveTopLeft(QPoint(0, 0));
    bar->style()->drawComplexControl(QStyle::CC_ScrollBar, &option, &painter, bar);
    painter.restore();
}

void paintButton(QPushButton* button, const QRect& rect, QPainter& painter) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.rect = rect;
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    // A button held down is drawn sunken, any other raised.
    option.state |= button->isDown() ? QStyle::State_Sunken : QStyle::State_Raised;
    if (button->isDefault())
        option.features |= QStyleOptionButton::DefaultButton;
    if (button->isFlat())
        option.features |= QStyleOptionButton::Flat;
    button->style()->drawControl(QStyle::CE_PushButton, &option, &painter, button);
}

void paintControls(Window& window, QWidget& parent, QPainter& painter) {
    // Recursion goes only into widgets that are not pictures, buttons or text boxes, so their
    // children are not walked; the page view is skipped because `paintWindowLook` paints it first,
    // and the print picture never appears.
    for (QObject* child : parent.children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (!widget || widget->isWindow() || !widget->isVisibleTo(&window) ||
            widget == window.pageView() || widget->objectName() == printPictureName)
            continue;
        const QRect rect(widget->mapTo(&window, QPoint(0, 0)), widget->size());
        if (auto* picture = qobject_cast<Picture*>(widget)) {
            Picture::paintVector(painter, picture->resourcePath(), rect, picture->hasBorder(),
                                 false);
        } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
            paintButton(button, rect, painter);
        } else if (auto* edit = qobject_cast<QTextEdit*>(widget)) {
            // Each text box is painted in layers: base colour, then frame, then the text in view
            // clipped to the viewport.
            painter.fillRect(rect, edit->palette().color(QPalette::Base));
            paintFrame(edit, rect, painter);
            paintTextInView(window, edit, edit->toPlainText(), edit->document()->documentMargin(),
                            edit->document()->defaultTextOption().alignment(), false, painter);
        } else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) {
            painter.fillRect(rect, plain->palette().color(QPalette::Base));
            paintFrame(plain, rect, painter);
            paintTextInView(window, plain, plain->toPlainText(),
                            plain->document()->documentMargin(), Qt::AlignLeft, true, painter);
            // The plain text box's scroll bars are painted here since its children are never
            // walked; only those visible in the window are drawn.
            for (QScrollBar* bar : {plain->verticalScrollBar(), plain->horizontalScrollBar()})
                if (bar->isVisibleTo(&window))
                    paintScrollBar(bar, QRect(bar->mapTo(&window, QPoint(0, 0)), bar->size()),
                                   painter);
        } else {
            // Any other widget, for instance a container, gets its frame if it is a QFrame and
            // then its own children, painted over it.
            if (auto* frame = qobject_cast<QFrame*>(widget))
                paintFrame(frame, rect, painter);
            paintControls(window, *widget, painter);
        }
    }
}

}  // namespace

// The window's background colour goes down first, the page next at the view's position, the
// controls last on top.
void paintWindowLook(Window& window, QPainter& painter) {
    painter.save();
    painter.fillRect(QRectF(QPointF(0, 0), QSizeF(window.size())),
                     window.palette().color(QPalette::Window));
    if (PageView* view = window.pageView()) {
        painter.save();
        painter.translate(view->pos());
        view->page()->paint(painter, QRectF(QPointF(0, 0), QSizeF(view->size())));
        painter.restore();
    }
    paintControls(window, window, painter);
    painter.restore();
}

// The sheet is as tall as the window or as the lowest text box, whichever is lower on the page.
double PaperSheet::height() const {
    double bottom = windowSize.height();
    for (const TextBox& box : textBoxes)
        bottom = std::max(bottom, box.rect.bottom());
    return bottom;
}

// A page text that is only blanks is left out, as are empty boxes; the parts are joined with one
// line break each.
QString PaperSheet::text() const {
    QStringList parts;
    if (!pageText.trimmed().isEmpty())
        parts << pageText;
    for (const TextBox& box : textBoxes)
        if (!box.text.isEmpty())
            parts << box.text;
    return parts.join(u'\n');
}

PaperSheet paperSheetOf(Window& window) {
    PaperSheet sheet;
    sheet.title = window.windowTitle().trimmed();
    sheet.windowSize = QSizeF(window.clientSize());
    if (window.pageView()) {
        sheet.ops = window.pageView()->page()->ops();
        sheet.pageText = window.pageView()->accessibleText();
    }
    // findChildren searches the whole tree; hidden pictures, clickable ones and the print picture
    // are left off the paper.
    for (Picture* picture : window.findChildren<Picture*>()) {
        if (!picture->isVisibleTo(&window) || picture->isClickable() ||
            picture->objectName() == printPictureName)
            continue;
        sheet.pictures.push_back(
            {picture->resourcePath(),
             QRectF(QPointF(picture->mapTo(&window, QPoint(0, 0))), QSizeF(picture->size())),
             picture->hasBorder()});
    }
    // Empty or hidden text boxes are skipped; QTextEdit boxes are gathered before QPlainTextEdit
    // ones, and the sort below sets the final order.
    for (QTextEdit* edit : window.findChildren<QTextEdit*>())
        if (edit->isVisibleTo(&window) && !edit->toPlainText().isEmpty())
            sheet.textBoxes.push_back(textBoxOf(window, edit, edit->toPlainText(),
                                                edit->document()->documentMargin(),
                                                edit->document()->defaultTextOption().alignment()));
    for (QPlainTextEdit* edit : window.findChildren<QPlainTextEdit*>())
        if (edit->isVisibleTo(&window) && !edit->toPlainText().isEmpty())
            sheet.textBoxes.push_back(textBoxOf(window, edit, edit->toPlainText(),
                                                edit->document()->documentMargin(), Qt::AlignLeft));
    // Text boxes in reading order: top to bottom, then left to right.
    std::stable_sort(sheet.textBoxes.begin(), sheet.textBoxes.end(),
                     [](const PaperSheet::TextBox& a, const PaperSheet::TextBox& b) {
                         // The sort is stable, so boxes sharing the same top left corner keep the
                         // order they were gathered in.
                         return a.rect.top() < b.rect.top() ||
                                (a.rect.top() == b.rect.top() && a.rect.left() < b.rect.left());
                     });
    return sheet;
}

QSizeF paperSize(const PaperSheet& sheet) {
    // The paper is as wide as the window and as tall as the sheet plus the title band.
    return QSizeF(sheet.windowSize.width(), titleBand + sheet.height());
}

// The whole sheet goes onto one surface: white, the title in the band, and the sheet's content
// moved down below it.
void paintWholeSheet(const PaperSheet& sheet, QPainter& painter) {
    const QSizeF size = paperSize(sheet);
    painter.save();
    painter.fillRect(QRectF(QPointF(0, 0), size), Qt::white);
    paintTitle(sheet.title, painter, size.width());
    painter.translate(0, titleBand);
    paintArea(sheet, painter, QRectF(0, 0, size.width(), sheet.height()));
    painter.restore();
}

// Cuts the sheet's height into consecutive pieces, each a pair of top and bottom in sheet pixels,
// the first at most `firstHeight` tall and the others at most `nextHeight`.
std::vector<std::pair<double, double>> sheetPieces(const PaperSheet& sheet, double firstHeight,
                                                   double nextHeight) {
    std::vector<std::pair<double, double>> pieces;
    const double height = sheet.height();
    double top = 0;
    // The half pixel tolerance keeps a rounding remainder from becoming a page of its own. With
    // height 1000 and room 400 the first cut is at 400; a line from 390 to 410 moves it to 390,
    // and the next piece starts there.
    while (top < height - 0.5) {
        const double room = pieces.empty() ? firstHeight : nextHeight;
        double bottom = std::min(height, top + room);
        if (bottom < height) {
            // Back up to the top of any line the cut would go through.
            for (const PaperSheet::TextBox& box : sheet.textBoxes)
                for (const auto& [lineTop, lineBottom] : box.lines)
                    if (lineTop < bottom && lineBottom > bottom && lineTop > top)
                        bottom = lineTop;
        }
        if (bottom <= top)  // a line taller than a page: cut through it
            bottom = std::min(height, top + room);
        pieces.emplace_back(top, bottom);
        top = bottom;
    }
    // A sheet of half a pixel or less still yields one piece, so every sheet gets a page.
    if (pieces.empty())
        pieces.emplace_back(0, height);
    return pieces;
}

std::vector<int> paintSheets(const std::vector<PaperSheet>& sheets, QPagedPaintDevice& device,
                             QPainter& painter) {
    std::vector<int> firstPages;
    // The paper's size is in device pixels, so the scale below maps window pixels onto the
    // printer's resolution.
    const QRectF paper(0, 0, device.width(), device.height());
    int page = 0;
    for (const PaperSheet& sheet : sheets) {
        const double width = sheet.windowSize.width();
        // The window's area and the title fit the first page; the rest follows at that scale.
        const double scale = std::min(paper.width() / width,
                                      paper.height() / (titleBand + sheet.windowSize.height()));
        const double room = paper.height() / scale - titleBand;
        // The first page gets the same room as the others because every page repeats the title
        // band.
        const auto pieces = sheetPieces(sheet, room, room);
        // The index of each sheet's first page is returned in the order of `sheets`.
        firstPages.push_back(page);
        bool first = true;
        for (const auto& [top, bottom] : pieces) {
            // The device already has its first page open, so a new page starts only before each
            // later one.
            if (page > 0)
                device.newPage();
            painter.save();
            // The scaled sheet is centred across the paper's width and set at the paper's top.
            painter.translate((paper.width() - width * scale) / 2, 0);
            painter.scale(scale, scale);
            paintTitle(first ? sheet.title : sheet.title + QStringLiteral(" (suite)"), painter,
                       width);
            // The translation puts the piece's top at the bottom of the title band; `paintArea`
            // then clips to the piece alone.
            painter.translate(0, titleBand - top);
            paintArea(sheet, painter, QRectF(0, top, width, bottom - top));
            painter.restore();
            first = false;
            ++page;
        }
    }
    return firstPages;
}

}  // namespace volterna
