// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "surface/pageview.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>

#include "surface/page.h"
#include "surface/pagefont.h"

namespace volterna {

namespace {

// Where a text offset falls: which printed line, and the offset of that line's first character.
struct LineSpan {
    // An index of -1 means the offset lies on no line; start and end count the line texts with one
    // line feed between each pair of lines, as accessibleText() joins them.
    int index = -1;
    int start = 0;
    int end = 0;  // one past the line's last character, before its line feed
};

// The page as assistive technologies see it: a read-only multi-line text, one line per printed
// line, named after the window. Screen readers on Linux read such an object line by line.
class PageViewAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    // The text role is paired with the read-only, not-editable and not-focusable state that
    // state() sets below.
    explicit PageViewAccessible(PageView* view)
        : QAccessibleWidget(view, QAccessible::EditableText) {}

    // Only the text interface is added here; every other interface type goes to the widget's
    // defaults.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Name: {
            const QString caption = widget()->window()->windowTitle().trimmed();
            // A title that is empty or only whitespace falls back to a translated "Page".
            return caption.isEmpty() ? QCoreApplication::translate("PageView", "Page") : caption;
        }
        case QAccessible::Value: return view()->accessibleText();
        default: return QAccessibleWidget::text(t);
        }
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.multiLine = true;
        s.focusable = false;
        s.editable = false;
        return s;
    }

    // Nothing can be selected on a page; the caret only serves line-by-line reading.
    void selection(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    // setCursorPosition stores any value, so the cursor is clamped here against the current text
    // length, which may have shrunk since it was set.
    int cursorPosition() const override { return qBound(0, m_cursor, characterCount()); }
    void setCursorPosition(int position) override { m_cursor = position; }

    // A negative start becomes 0, and a negative or too-large end means the end of the text; an
    // empty or reversed range gives an empty string. Example: with "ab\ncd", text(3, -1) gives
    // "cd".
    QString text(int startOffset, int endOffset) const override {
        const QString all = view()->accessibleText();
        if (startOffset < 0)
            startOffset = 0;
        if (endOffset < 0 || endOffset > all.size())
            endOffset = static_cast<int>(all.size());
        return startOffset < endOffset ? all.mid(startOffset, endOffset - startOffset) : QString();
    }

    int characterCount() const override {
        return static_cast<int>(view()->accessibleText().size());
    }

    // Line and paragraph boundaries both resolve to one printed line; every other boundary uses
    // Qt's default implementation.
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                         int* endOffset) const override {
        if (!isLineBoundary(boundary)) {
            return QAccessibleTextInterface::textAtOffset(offset, boundary, startOffset, endOffset);
        }
        return lineAround(offset, 0, startOffset, endOffset);
    }

    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                             int* endOffset) const override {
        if (!isLineBoundary(boundary)) {
            return QAccessibleTextInterface::textBeforeOffset(offset, boundary, startOffset,
                                                              endOffset);
        }
        // A step of -1 gives the previous line, or an empty string with offsets -1 on the first
        // line.
        return lineAround(offset, -1, startOffset, endOffset);
    }

    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                            int* endOffset) const override {
        if (!isLineBoundary(boundary)) {
            return QAccessibleTextInterface::textAfterOffset(offset, boundary, startOffset,
                                                             endOffset);
        }
        return lineAround(offset, +1, startOffset, endOffset);
    }

    // The rectangle is one line advance high, in global coordinates; its width is the character's
    // own advance, or 0 at the line-feed position that ends the line.
    QRect characterRect(int offset) const override {
        const std::vector<PrintedLine> lines = pageLines();
        const LineSpan span = spanAt(lines, offset);
        if (span.index < 0)
            return {};
        const PrintedLine& line = lines[span.index];
        const int column = offset - span.start;
        const QFontMetricsF metrics(pageFont());
        double x = 0;
        // x comes from the last piece that starts at or before the column: its left edge plus the
        // advance of its characters up to the column. Example: a piece at x = 40 starting at 5,
        // column 7, gives 40 plus the width of characters 5 and 6. A column in a gap between
        // pieces lands at the end of the previous piece.
        for (const PrintedLine::Piece& piece : line.pieces) {
            if (column < piece.start)
                break;
            x = piece.pos.x() +
                metrics.horizontalAdvance(line.text.mid(
                    piece.start, qMin(column, piece.start + piece.length) - piece.start));
        }
        const double width =
            column < line.text.size() ? metrics.horizontalAdvance(line.text.at(column)) : 0.0;
        const QRectF local(x, line.y, width, lineAdvance());
        return QRect(widget()->mapToGlobal(local.topLeft().toPoint()), local.size().toSize());
    }

    // The point is mapped into the widget and matched against each line's band [y, y +
    // lineAdvance); the result adds the column to the line's start, which is the lengths of all
    // earlier lines plus one line feed each. Outside every band it returns -1.
    int offsetAtPoint(const QPoint& point) const override {
        const QPointF local = widget()->mapFromGlobal(point);
        const std::vector<PrintedLine> lines = pageLines();
        int start = 0;
        for (const PrintedLine& line : lines) {
            if (local.y() >= line.y && local.y() < line.y + lineAdvance()) {
                return start + columnAt(line, local.x());
            }
            start += static_cast<int>(line.text.size()) + 1;
        }
        return -1;
    }

    void scrollToSubstring(int, int) override {}

    // No attributes: a single empty run covers the whole text.
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    PageView* view() const { return static_cast<PageView*>(widget()); }

    std::vector<PrintedLine> pageLines() const {
        // Without a page there are no lines, so every line query gives empty text and offsets of
        // -1.
        return view()->page() ? view()->page()->printedLines(Gaps::Tabs) : std::vector<PrintedLine>();
    }

    static bool isLineBoundary(QAccessible::TextBoundaryType boundary) {
        return boundary == QAccessible::LineBoundary || boundary == QAccessible::ParagraphBoundary;
    }

    // The line holding `offset` (a line feed belongs to the line it ends; the end of the text
    // to the last line).
    static LineSpan spanAt(const std::vector<PrintedLine>& lines, int offset) {
        LineSpan span;
        int start = 0;
        for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
            const int end = start + static_cast<int>(lines[i].text.size());
            if (offset >= start && offset <= end)
                return {i, start, end};
            start = end + 1;
        }
        return span;
    }

    // The line at `offset` moved by `step` lines, with its line feed, as [start, end).
    QString lineAround(int offset, int step, int* startOffset, int* endOffset) const {
        *startOffset = -1;
        *endOffset = -1;
        const std::vector<PrintedLine> lines = pageLines();
        const LineSpan here = spanAt(lines, offset);
        if (here.index < 0)
            return {};
        // The result is [start, end) and includes the line feed on every line but the last.
        // Example: with "ab" and "cd", lineAround(0, 0) gives 0-3, "ab\n", and lineAround(1, +1)
        // gives 3-5, "cd".
        const int wanted = here.index + step;
        if (wanted < 0 || wanted >= static_cast<int>(lines.size()))
            return {};
        int start = 0;
        for (int i = 0; i < wanted; ++i)
            start += static_cast<int>(lines[i].text.size()) + 1;
        const bool last = wanted + 1 == static_cast<int>(lines.size());
        const int end = start + static_cast<int>(lines[wanted].text.size()) + (last ? 0 : 1);
        *startOffset = start;
        *endOffset = end;
        return text(start, end);
    }

    // The search walks each piece's characters by their advances and returns the one whose span
    // holds x. When x lies left of the first piece, the result is 0. In a gap or beyond the last
    // piece, it is the column just after the last character passed.
    static int columnAt(const PrintedLine& line, double x) {
        const QFontMetricsF metrics(pageFont());
        int column = 0;
        for (const PrintedLine::Piece& piece : line.pieces) {
            if (x < piece.pos.x())
                break;
            double left = piece.pos.x();
            // This is set before the loop, so a zero-length piece still moves the column to its
            // start.
            column = piece.start;
            for (int i = 0; i < piece.length; ++i) {
                const double right =
                    left + metrics.horizontalAdvance(line.text.at(piece.start + i));
                if (x < right)
                    return piece.start + i;
                left = right;
                column = piece.start + i + 1;
            }
        }
        return column;
    }

    int m_cursor = 0;
};

// Returning null for other objects lets Qt try its other factories.
QAccessibleInterface* pageViewAccessibleFactory(const QString&, QObject* object) {
    if (auto* view = qobject_cast<PageView*>(object))
        return new PageViewAccessible(view);
    return nullptr;
}

// Every PageView constructor calls this; the flag keeps the factory registered once.
void installAccessibleFactory() {
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(pageViewAccessibleFactory);
}

}  // namespace

PageView::PageView(Page* page, QWidget* parent) : QWidget(parent), m_page(page) {
    installAccessibleFactory();
    // paintEvent fills every rectangle it is given, with the page or grey, so Qt need not clear
    // the widget first. Mouse events pass through to whatever lies underneath.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    if (m_page) {
        setFixedSize(m_page->clientSize());
        connect(m_page, &Page::changed, this, &PageView::pageChanged);
        // The snapshot makes the first announcement compare against the text at construction.
        // Without a page, both texts stay empty and nothing is ever announced.
        m_announcedText = accessibleText();
    }
    if (parent) {
        move(0, 0);
        // The view goes below its siblings, so the parent's controls paint over the page.
        lower();
    }
    // With no parent, window() is the view itself and no filter is installed; changeEvent repeats
    // this when a parent comes.
    watchWindowTitle();
}

QString PageView::accessibleText() const {
    return m_page ? m_page->textLines(Gaps::Tabs).join(u'\n') : QString();
}

void PageView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (m_page) {
        m_page->paint(painter, event->rect());
    } else {
        painter.fillRect(event->rect(), QColor(192, 192, 192));
    }
}

void PageView::pageChanged() {
    // Every change asks for a repaint, and Qt merges these into one paint.
    update();
    // A drawing makes hundreds of changes in one handler: tell assistive technologies once.
    if (m_announcePending)
        return;
    m_announcePending = true;
    // The queued call runs once control returns to the event loop, after the handler that made the
    // changes; the flag keeps it to one call per burst.
    QMetaObject::invokeMethod(this, &PageView::announceText, Qt::QueuedConnection);
}

void PageView::announceText() {
    // The flag is cleared first, so changes made while announcing queue a new call.
    m_announcePending = false;
    const QString text = accessibleText();
    if (text == m_announcedText)
        return;
    const QString old = m_announcedText;
    m_announcedText = text;
    // The signal goes out even when no assistive technology is active; the update event, which
    // carries the old and new text from offset 0, goes out only when one is.
    emit accessibleTextChanged(text);
    if (!QAccessible::isActive())
        return;
    QAccessibleTextUpdateEvent event(this, 0, old, text);
    QAccessible::updateAccessibility(&event);
}

// The accessible name is the window's caption, which the windows change as pages change.
void PageView::watchWindowTitle() {
    QWidget* top = window();
    // The event filter follows the view's current top-level window: it leaves the previous one and
    // moves to the new one. Because m_watchedWindow is a QPointer, a window that was destroyed
    // reads as null and is skipped.
    if (top == m_watchedWindow)
        return;
    if (m_watchedWindow)
        m_watchedWindow->removeEventFilter(this);
    m_watchedWindow = top;
    if (top != this)
        top->installEventFilter(this);
}

bool PageView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_watchedWindow && event->type() == QEvent::WindowTitleChange &&
        QAccessible::isActive()) {
        QAccessibleEvent nameChanged(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&nameChanged);
    }
    // The filter only reports; it never consumes the event.
    return QWidget::eventFilter(watched, event);
}

void PageView::changeEvent(QEvent* event) {
    // A new parent can mean a new top-level window, whose title then names the page.
    if (event->type() == QEvent::ParentChange)
        watchWindowTitle();
    QWidget::changeEvent(event);
}

}  // namespace volterna
