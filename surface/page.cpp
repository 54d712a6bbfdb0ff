// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "surface/page.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include "core/numbers.h"
#include "surface/pagefont.h"

namespace volterna {

namespace {

constexpr double kTwipsPerPixel = 15.0;

// Two positions closer than this are the same place on the page.
constexpr double kSamePlace = 1e-6;

// The next stop strictly right of x, for stops every `interval` pixels from the left edge. The
// small slack keeps a position that already lies on a stop (computed as n x interval) from
// being taken for one just short of it.
double nextStop(double x, double interval) {
    return (std::floor(x / interval + 1e-9) + 1.0) * interval;
}

// Operations keep pixel indices; the strokes run through pixel centres so that a 1-px line
// covers whole pixels at any device pixel ratio.
QPointF centre(QPointF p) {
    return p + QPointF(0.5, 0.5);
}

QPen strokePen(const PageOp& op) {
    QPen pen(op.color, op.width);
    if (op.width > 1) {
        // Thick segments that meet end to end read as one stroke with round ends.
        pen.setCapStyle(Qt::RoundCap);
        // A sampled curve turns by small angles at its many vertices: bevelled joins look the
        // same there as round ones, and are several times quicker to stroke.
        pen.setJoinStyle(op.kind == PageOp::Kind::Line       ? Qt::RoundJoin
                         : op.kind == PageOp::Kind::Polyline ? Qt::BevelJoin
                                                             : Qt::MiterJoin);
        return pen;
    }
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    if (op.style == DrawStyle::Dash)
        pen.setStyle(Qt::DashLine);
    if (op.style == DrawStyle::Dot)
        pen.setStyle(Qt::DotLine);
    return pen;
}

void paintLine(QPainter& painter, const PageOp& op) {
    QPointF a = centre(op.p1);
    QPointF b = centre(op.p2);
    const QPointF d = b - a;
    const double length = std::hypot(d.x(), d.y());
    if (op.width == 1 && length > 0) {
        // Half a pixel more at each end: the first and last pixels are covered whole.
        const QPointF half = d * (0.5 / length);
        a -= half;
        b += half;
    }
    painter.setPen(strokePen(op));
    // Horizontal and vertical lines cover whole pixels; only slanted ones need smoothing.
    const bool slanted = d.x() != 0 && d.y() != 0;
    painter.setRenderHint(QPainter::Antialiasing, slanted);
    if (length > 0) {
        painter.drawLine(a, b);
    } else {
        painter.fillRect(QRectF(op.p1, QSizeF(1, 1)), op.color);
    }
}

// The pixels from one corner to the other, both included.
QRectF coveredPixels(const QRectF& corners) {
    return corners.adjusted(0, 0, 1, 1);
}

void paintBox(QPainter& painter, const PageOp& op) {
    const bool wholeBox = op.kind == PageOp::Kind::FilledBox;
    if (wholeBox || op.filled) {
        painter.fillRect(coveredPixels(op.rect), wholeBox ? op.color : op.fillColor);
    }
    if (wholeBox && op.width == 1)
        return;
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(strokePen(op));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(op.rect.translated(0.5, 0.5));
}

void paintEllipse(QPainter& painter, const PageOp& op) {
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(strokePen(op));
    painter.setBrush(op.filled ? QBrush(op.fillColor) : QBrush(Qt::NoBrush));
    painter.drawEllipse(op.rect.translated(0.5, 0.5));
}

// Qt measures arcs in sixteenths of a degree, counter-clockwise on screen from 3 o'clock, as
// the page does in radians.
int sixteenths(double radians) {
    return static_cast<int>(std::lround(radians * 180.0 / std::numbers::pi * 16.0));
}

QPointF pointOnEllipse(const QRectF& box, double angle) {
    return box.center() +
           QPointF(std::cos(angle) * box.width() / 2.0, -std::sin(angle) * box.height() / 2.0);
}

void paintArc(QPainter& painter, const PageOp& op) {
    const QRectF box = op.rect.translated(0.5, 0.5);
    double span = op.endAngle - op.startAngle;
    if (span < 0)
        span += 2.0 * std::numbers::pi;
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(strokePen(op));
    painter.setBrush(Qt::NoBrush);
    painter.drawArc(box, sixteenths(op.startAngle), sixteenths(span));
    if (op.radiusToStart)
        painter.drawLine(box.center(), pointOnEllipse(box, op.startAngle));
    if (op.radiusToEnd)
        painter.drawLine(box.center(), pointOnEllipse(box, op.endAngle));
}

void paintPolyline(QPainter& painter, const PageOp& op) {
    if (op.points.empty())
        return;
    QPolygonF polygon;
    polygon.reserve(qsizetype(op.points.size()));
    for (const QPointF& p : op.points)
        polygon << centre(p);
    painter.setRenderHint(QPainter::Antialiasing, true);
    QPen pen = strokePen(op);
    if (op.width == 1)
        pen.setJoinStyle(Qt::BevelJoin);  // a sampled curve has no corners to keep sharp
    painter.setPen(pen);
    if (op.closed) {
        painter.setBrush(op.filled ? QBrush(op.fillColor) : QBrush(Qt::NoBrush));
        painter.drawPolygon(polygon);
    } else {
        painter.setBrush(Qt::NoBrush);
        painter.drawPolyline(polygon);
    }
}

void paintText(QPainter& painter, const PageOp& op, const QFont& font) {
    painter.setFont(font);
    painter.setPen(op.color);
    painter.drawText(QPointF(op.p1.x(), op.p1.y() + baselineOffset()), op.text);
}

void paintOp(QPainter& painter, const PageOp& op, const QFont& font) {
    switch (op.kind) {
    case PageOp::Kind::Text:
    case PageOp::Kind::Label: paintText(painter, op, font); break;
    case PageOp::Kind::Polyline: paintPolyline(painter, op); break;
    case PageOp::Kind::Line: paintLine(painter, op); break;
    case PageOp::Kind::Box:
    case PageOp::Kind::FilledBox: paintBox(painter, op); break;
    case PageOp::Kind::Ellipse: paintEllipse(painter, op); break;
    case PageOp::Kind::Arc: paintArc(painter, op); break;
    }
}

QRectF strokeBounds(const QRectF& corners, int width) {
    const double margin = width + 1.0;
    return corners.normalized().adjusted(-margin, -margin, margin, margin);
}

// Printed characters stand this far clear of the strokes drawn around them (pixels at 1x).
constexpr double kTextClearance = 2.0;

bool isStroke(const PageOp& op) {
    return op.kind == PageOp::Kind::Line || op.kind == PageOp::Kind::Box ||
           op.kind == PageOp::Kind::Ellipse || op.kind == PageOp::Kind::Arc ||
           op.kind == PageOp::Kind::Polyline;
}

// The box of a printed run's glyphs: its advance across, the font's ascent and descent down.
QRectF glyphBox(const PageOp& text) {
    const QFontMetricsF metrics(pageFont());
    return QRectF(text.p1.x(), text.p1.y() + baselineOffset() - metrics.ascent(), text.textWidth,
                  metrics.ascent() + metrics.descent());
}

// The ink of a printed run grown by the clearance (and the half pixel that smoothing spreads an
// edge over): no stroke enters it. One rectangle per run, so that no piece of a line is left
// between two letters.
QPainterPath clearArea(const PageOp& text, const QFont& font) {
    QPainterPath glyphs;
    glyphs.addText(QPointF(text.p1.x(), text.p1.y() + baselineOffset()), font, text.text);
    const QRectF ink = glyphs.boundingRect();  // the blanks before or after the letters aside
    const double margin = kTextClearance + 0.5;
    QPainterPath area;
    area.addRect(ink.adjusted(-margin, -margin, margin, margin));
    return area;
}

// Printed lines are keyed by their top, on a grid fine enough to merge equal tops only.
long long lineKey(double y) {
    return std::llround(y * 1024.0);
}

}  // namespace

double PageScale::pixelsPerUnit(int clientPixels, double userUnits) const {
    switch (m_kind) {
    case Kind::Pixels: return 1.0;
    case Kind::Twips: return 1.0 / kTwipsPerPixel;
    case Kind::User: return clientPixels / userUnits;
    }
    return 1.0;
}

double PageScale::pixelsPerUnitX(QSize client) const {
    return pixelsPerUnit(client.width(), m_userSize.width());
}

double PageScale::pixelsPerUnitY(QSize client) const {
    return pixelsPerUnit(client.height(), m_userSize.height());
}

// Where a Print statement is writing, in pixels.
struct Page::PrintCursor {
    double x = 0;
    double y = 0;
    QString lead;  // the tabs and print zones passed since the last run
};

Page::Page(const PageDesign& design, QObject* parent)
    : QObject(parent),
      m_design(design),
      m_pixelsPerUnitX(design.scale.pixelsPerUnitX(design.clientSize)),
      m_pixelsPerUnitY(design.scale.pixelsPerUnitY(design.clientSize)),
      m_font(pageFont()),
      m_metrics(m_font) {
    resetToDesign();
}

void Page::cls() {
    m_ops.clear();
    m_lineTops.clear();
    m_currentX = 0;
    m_currentY = 0;
    emit changed();
}

void Page::resetToDesign() {
    m_foreColor = Qt::black;
    m_fillColor = Qt::black;
    m_fillStyle = FillStyle::Transparent;
    m_drawWidth = 1;
    m_drawStyle = m_design.drawStyle;
    cls();
}

void Page::print(const QString& text) {
    const PrintItem item(text);
    printItems(&item, &item + 1);
}

void Page::print(std::initializer_list<PrintItem> items) {
    printItems(items.begin(), items.end());
}

void Page::print(const std::vector<PrintItem>& items) {
    printItems(items.data(), items.data() + items.size());
}

void Page::printItems(const PrintItem* first, const PrintItem* last) {
    PrintCursor cursor{toPixelsX(m_currentX), toPixelsY(m_currentY)};
    for (const PrintItem* item = first; item != last; ++item) {
        switch (item->kind()) {
        case PrintItem::Kind::Text: printText(cursor, item->text()); break;
        case PrintItem::Kind::Number: printText(cursor, strForm(item->number()) + u' '); break;
        case PrintItem::Kind::Follow: break;
        case PrintItem::Kind::NextZone:
            cursor.x = nextStop(cursor.x, printZoneWidth());
            cursor.lead += u'\t';
            break;
        }
    }
    // Every statement of the system ends its line, even after a trailing separator.
    endLine(cursor);
    m_currentX = 0;
    m_currentY = cursor.y / m_pixelsPerUnitY;
    emit changed();
}

// Splits a text at its line breaks (CR LF, or a lone CR or LF) and its tabs.
void Page::printText(PrintCursor& cursor, const QString& text) {
    QString run;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\r' || c == u'\n') {
            addRun(cursor, run);
            run.clear();
            endLine(cursor);
            if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
        } else if (c == u'\t') {
            addRun(cursor, run);
            run.clear();
            cursor.x = nextStop(cursor.x, tabInterval());
            cursor.lead += u'\t';
        } else {
            run += c;
        }
    }
    addRun(cursor, run);
}

void Page::addRun(PrintCursor& cursor, const QString& run) {
    if (run.isEmpty())
        return;
    const double width = m_metrics.horizontalAdvance(run);
    // A run that continues the previous one (";" between two texts) joins it.
    if (!m_ops.empty()) {
        PageOp& last = m_ops.back();
        if (last.kind == PageOp::Kind::Text && last.color == m_foreColor &&
            std::abs(last.p1.y() - cursor.y) < kSamePlace &&
            std::abs(last.p1.x() + last.textWidth - cursor.x) < kSamePlace) {
            last.text += run;
            last.textWidth += width;
            last.bounds = last.bounds.united(
                QRectF(cursor.x, cursor.y, width, lineAdvance()).adjusted(-2, 0, 2, 0));
            cursor.x += width;
            return;
        }
    }
    PageOp op;
    op.kind = PageOp::Kind::Text;
    op.p1 = QPointF(cursor.x, cursor.y);
    op.text = run;
    op.lead = cursor.lead;
    cursor.lead.clear();
    op.textWidth = width;
    op.color = m_foreColor;
    // Italic-free glyphs overhang their advance by a pixel at most; 2 px of slack is plenty.
    op.bounds = QRectF(cursor.x, cursor.y, width, lineAdvance()).adjusted(-2, 0, 2, 0);
    m_ops.push_back(op);
    cursor.x += width;
}

void Page::endLine(PrintCursor& cursor) {
    m_lineTops.push_back(cursor.y);
    cursor.x = 0;
    cursor.lead.clear();
    cursor.y += lineAdvance();
}

PageOp Page::strokeOp(PageOp::Kind kind, const QColor& color) const {
    PageOp op;
    op.kind = kind;
    op.color = color;
    op.width = m_drawWidth;
    // Only hairlines carry a pattern; wider lines are always solid.
    op.style = m_drawWidth > 1 ? DrawStyle::Solid : m_drawStyle;
    return op;
}

void Page::append(PageOp op) {
    m_ops.push_back(std::move(op));
    emit changed();
}

void Page::line(double x1, double y1, double x2, double y2, const QColor& color, LineForm form) {
    const QPointF a(toPixelsX(x1), toPixelsY(y1));
    const QPointF b(toPixelsX(x2), toPixelsY(y2));
    PageOp op;
    switch (form) {
    case LineForm::Line:
        op = strokeOp(PageOp::Kind::Line, color);
        op.p1 = a;
        op.p2 = b;
        break;
    case LineForm::Box:
        op = strokeOp(PageOp::Kind::Box, color);
        op.filled = m_fillStyle == FillStyle::Solid;
        op.fillColor = m_fillColor;
        break;
    case LineForm::FilledBox:
        op = strokeOp(PageOp::Kind::FilledBox, color);
        op.style = DrawStyle::Solid;
        break;
    }
    op.rect = QRectF(a, b).normalized();
    op.bounds = strokeBounds(QRectF(a, b), op.width);
    m_currentX = x2;
    m_currentY = y2;
    append(std::move(op));
}

void Page::line(double x1, double y1, double x2, double y2, LineForm form) {
    line(x1, y1, x2, y2, m_foreColor, form);
}

void Page::circle(double x, double y, double r, const QColor& color, double aspect) {
    PageOp op = strokeOp(PageOp::Kind::Ellipse, color);
    const double rx = std::abs(toPixelsX(r));
    const double ry = rx * std::abs(aspect);
    op.rect = QRectF(toPixelsX(x) - rx, toPixelsY(y) - ry, 2 * rx, 2 * ry);
    op.filled = m_fillStyle == FillStyle::Solid;
    op.fillColor = m_fillColor;
    op.bounds = strokeBounds(op.rect, op.width);
    m_currentX = x;
    m_currentY = y;
    append(std::move(op));
}

void Page::arc(double x, double y, double r, const QColor& color, double start, double end,
               double aspect) {
    PageOp op = strokeOp(PageOp::Kind::Arc, color);
    const double rx = std::abs(toPixelsX(r));
    const double ry = rx * std::abs(aspect);
    op.rect = QRectF(toPixelsX(x) - rx, toPixelsY(y) - ry, 2 * rx, 2 * ry);
    op.startAngle = std::abs(start);
    op.endAngle = std::abs(end);
    op.radiusToStart = start < 0;
    op.radiusToEnd = end < 0;
    op.bounds = strokeBounds(op.rect, op.width);
    m_currentX = x;
    m_currentY = y;
    append(std::move(op));
}

namespace {

QRectF pointsBounds(const std::vector<QPointF>& points, int width) {
    if (points.empty())
        return {};
    double left = points.front().x(), right = left, top = points.front().y(), bottom = top;
    for (const QPointF& p : points) {
        left = std::min(left, p.x());
        right = std::max(right, p.x());
        top = std::min(top, p.y());
        bottom = std::max(bottom, p.y());
    }
    return strokeBounds(QRectF(QPointF(left, top), QPointF(right, bottom)), width);
}

}  // namespace

void Page::polyline(const std::vector<QPointF>& points, const QColor& color) {
    if (points.empty())
        return;
    PageOp op = strokeOp(PageOp::Kind::Polyline, color);
    op.points.reserve(points.size());
    for (const QPointF& p : points)
        op.points.emplace_back(toPixelsX(p.x()), toPixelsY(p.y()));
    op.bounds = pointsBounds(op.points, op.width);
    m_currentX = points.back().x();
    m_currentY = points.back().y();
    append(std::move(op));
}

void Page::polygon(const std::vector<QPointF>& points, const QColor& color) {
    if (points.empty())
        return;
    PageOp op = strokeOp(PageOp::Kind::Polyline, color);
    op.closed = true;
    op.filled = m_fillStyle == FillStyle::Solid;
    op.fillColor = m_fillColor;
    op.points.reserve(points.size());
    for (const QPointF& p : points)
        op.points.emplace_back(toPixelsX(p.x()), toPixelsY(p.y()));
    op.bounds = pointsBounds(op.points, op.width);
    m_currentX = points.front().x();
    m_currentY = points.front().y();
    append(std::move(op));
}

QRectF Page::labelBox(double x, double y, const QString& text, Qt::Alignment align) const {
    const double width = m_metrics.horizontalAdvance(text);
    const double height = lineAdvance();
    double left = toPixelsX(x);
    double top = toPixelsY(y);
    if (align & Qt::AlignHCenter)
        left -= width / 2;
    else if (align & Qt::AlignRight)
        left -= width;
    if (align & Qt::AlignVCenter)
        top -= height / 2;
    else if (align & Qt::AlignBottom)
        top -= height;
    return QRectF(left, top, width, height);
}

void Page::label(double x, double y, const QString& text, const QColor& color,
                 Qt::Alignment align) {
    if (text.isEmpty())
        return;
    const QRectF box = labelBox(x, y, text, align);
    PageOp op;
    op.kind = PageOp::Kind::Label;
    op.p1 = box.topLeft();
    op.text = text;
    op.textWidth = box.width();
    op.color = color;
    op.bounds = box.adjusted(-2, 0, 2, 0);
    append(std::move(op));
}

std::vector<PrintedLine> Page::printedLines(Gaps gaps) const {
    std::map<long long, PrintedLine> lines;
    for (double top : m_lineTops)
        lines[lineKey(top)].y = top;

    std::map<long long, std::vector<const PageOp*>> runs;
    for (const PageOp& op : m_ops) {
        if (op.kind == PageOp::Kind::Text)
            runs[lineKey(op.p1.y())].push_back(&op);
    }
    for (auto& [key, lineRuns] : runs) {
        std::stable_sort(lineRuns.begin(), lineRuns.end(),
                         [](const PageOp* a, const PageOp* b) { return a->p1.x() < b->p1.x(); });
        PrintedLine& line = lines[key];
        line.y = lineRuns.front()->p1.y();
        double end = 0;
        for (const PageOp* run : lineRuns) {
            // A gap between two runs (a tab, a print zone) reads as one space, or as the tabs
            // that made it.
            if (gaps == Gaps::Tabs && !run->lead.isEmpty())
                line.text += run->lead;
            else if (!line.pieces.empty() && run->p1.x() > end + kSamePlace)
                line.text += u' ';
            line.pieces.push_back(
                {static_cast<int>(line.text.size()), static_cast<int>(run->text.size()), run->p1});
            line.text += run->text;
            end = std::max(end, run->p1.x() + run->textWidth);
        }
    }

    std::vector<PrintedLine> result;
    result.reserve(lines.size());
    for (auto& [key, line] : lines)
        result.push_back(std::move(line));
    return result;
}

QStringList Page::textLines(Gaps gaps) const {
    QStringList texts;
    for (const PrintedLine& line : printedLines(gaps))
        texts << line.text;
    return texts;
}

void Page::paint(QPainter& painter, const QRectF& exposed) const {
    const QRectF area = exposed.intersected(QRectF(QPointF(0, 0), QSizeF(clientSize())));
    if (area.isEmpty())
        return;
    painter.fillRect(area, m_design.background);
    paintOperations(painter, m_ops, area);
}

void Page::paintOperations(QPainter& painter, const std::vector<PageOp>& ops, const QRectF& area) {
    if (area.isEmpty())
        return;
    const QFont font = pageFont();
    painter.save();
    // Text past the right edge is cut off here, never wrapped.
    painter.setClipRect(area, Qt::IntersectClip);
    painter.setRenderHint(QPainter::TextAntialiasing, true);

    // A label printed on a drawing reads clear of it: the lines, outlines and arcs near printed
    // glyphs stop short of them, whichever was drawn first; fills stay, so text printed on a
    // filled shape still reads on it.
    std::vector<std::pair<QRectF, QPainterPath>> clearAreas;
    std::vector<const PageOp*> texts;
    for (const PageOp& op : ops)
        if (op.kind == PageOp::Kind::Text && op.bounds.intersects(area))
            texts.push_back(&op);
    auto clearAreasNear = [&](const PageOp& stroke) {
        QPainterPath near;
        for (size_t i = 0; i < texts.size(); ++i) {
            const QRectF box = glyphBox(*texts[i]).adjusted(
                -kTextClearance - 1, -kTextClearance - 1, kTextClearance + 1, kTextClearance + 1);
            if (!box.intersects(stroke.bounds))
                continue;
            if (clearAreas.size() <= i)
                clearAreas.resize(texts.size());
            if (clearAreas[i].first.isNull())
                clearAreas[i] = {box, clearArea(*texts[i], font)};
            near.addPath(clearAreas[i].second);
        }
        return near;
    };

    for (const PageOp& op : ops) {
        if (!op.bounds.intersects(area))
            continue;
        QPainterPath keepClear;
        if (isStroke(op))
            keepClear = clearAreasNear(op);
        if (!keepClear.isEmpty()) {
            // The fill of a box or an ellipse first, whole; then its outline, kept clear.
            if (op.filled) {
                PageOp fill = op;
                fill.color = Qt::transparent;
                if (op.kind == PageOp::Kind::Box)
                    paintBox(painter, fill);
                else if (op.kind == PageOp::Kind::Ellipse)
                    paintEllipse(painter, fill);
                else if (op.kind == PageOp::Kind::Polyline)
                    paintPolyline(painter, fill);
            }
            QPainterPath allowed;
            allowed.addRect(area);
            keepClear.setFillRule(Qt::WindingFill);
            painter.save();
            painter.setClipPath(allowed.subtracted(keepClear), Qt::IntersectClip);
            PageOp outline = op;
            outline.filled = false;
            paintOp(painter, outline, font);
            painter.restore();
            continue;
        }
        paintOp(painter, op, font);
    }
    painter.restore();
}

}  // namespace volterna
