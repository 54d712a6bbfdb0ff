// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "surface/plot.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/numbers.h"
#include "surface/pagefont.h"

namespace volterna {

namespace {

// Ticks hang below the time axis and stick out left of the value axis.
constexpr double kTick = 3;  // length of a graduation mark, pixels
const QColor kGrid(168, 168, 168);

}  // namespace

// Example: 0.02 s gives ms (20 ms); 5e-4 s gives µs (500 µs). Spans below 1e-3, including zero and
// negative ones, give µs.
TimeUnit timeUnitFor(double spanSeconds) {
    if (spanSeconds >= 1)
        return {1, QStringLiteral("s")};
    if (spanSeconds >= 1e-3)
        return {1e3, QStringLiteral("ms")};
    return {1e6, QStringLiteral("µs")};
}

std::vector<double> graduations(double low, double high, int maxCount) {
    std::vector<double> ticks;
    if (!(high > low) || maxCount < 1 || !std::isfinite(low) || !std::isfinite(high))
        return ticks;
    const double span = high - low;
    double decade = std::pow(10.0, std::floor(std::log10(span / maxCount)));
    for (int tries = 0; tries < 8; ++tries, decade *= 10) {
        for (double factor : {1.0, 2.0, 5.0}) {
            const double step = factor * decade;
            // A graduation that lies within a hair of a bound counts as inside it.
            const double slack = step * 1e-4;
            const double first = std::ceil((low - slack) / step);
            // Example: for high = 0.3 and step 0.1, 0.3 / 0.1 is 2.9999999999999996, so floor
            // alone would drop the tick at 0.3; the slack brings it back.
            const double last = std::floor((high + slack) / step);
            if (last - first + 1 > maxCount)
                continue;
            for (double k = first; k <= last; ++k)
                ticks.push_back(k * step == 0 ? 0.0 : k * step);
            return ticks;
        }
    }
    return ticks;
}

double roundedTo(double value, int significant) {
    if (value == 0 || !std::isfinite(value))
        return value;
    // Example: 1234.5 to 3 digits gives decimals = 3 - 1 - 3 = -1 and scale 0.1, so round(123.45)
    // / 0.1 = 1230; 0.012345 to 2 digits gives decimals 3 and 0.012. Halves round away from zero.
    const int decimals = significant - 1 - int(std::floor(std::log10(std::abs(value))));
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::round(value * scale) / scale;
    // A -0.0 result becomes 0.0.
    return rounded == 0 ? 0.0 : rounded;
}

QString chartNumber(double value, int significant) {
    // Infinities and NaN are written as "0".
    if (!std::isfinite(value))
        return QStringLiteral("0");
    return strForm(roundedTo(value, significant)).trimmed();
}

std::vector<QPointF> simplified(const std::vector<QPointF>& points, double tolerance) {
    // With fewer than three points there is nothing between the ends to drop.
    if (points.size() < 3)
        return points;
    // Douglas-Peucker: keep the point farthest from the chord of each stretch while it lies
    // farther than the tolerance, then the stretches on either side of it.
    std::vector<bool> keep(points.size(), false);
    keep.front() = keep.back() = true;
    std::vector<std::pair<size_t, size_t>> stretches{{0, points.size() - 1}};
    // The stretches are kept on an explicit stack. A stretch with no inner points finds nothing
    // beyond 0 and is not split again.
    while (!stretches.empty()) {
        const auto [first, last] = stretches.back();
        stretches.pop_back();
        const QPointF a = points[first];
        const QPointF chord = points[last] - a;
        const double length = std::hypot(chord.x(), chord.y());
        double farthest = 0;
        size_t at = first;
        for (size_t i = first + 1; i < last; ++i) {
            const QPointF d = points[i] - a;
            // The distance is the cross product over the chord length. Example: chord (0,0)-(10,0)
            // and point (5, 0.3) give |10·0.3| / 10 = 0.3, which is beyond 0.2 and kept. When both
            // ends coincide, the distance to the first point is used.
            const double distance = length > 0
                                        ? std::abs(chord.x() * d.y() - chord.y() * d.x()) / length
                                        : std::hypot(d.x(), d.y());
            if (distance > farthest) {
                farthest = distance;
                at = i;
            }
        }
        if (farthest > tolerance) {
            keep[at] = true;
            stretches.push_back({first, at});
            stretches.push_back({at, last});
        }
    }
    std::vector<QPointF> kept;
    for (size_t i = 0; i < points.size(); ++i)
        if (keep[i])
            kept.push_back(points[i]);
    return kept;
}

Plot::Plot(Page& page, const QRectF& area, double xMin, double xMax, double yMin, double yMax)
    : m_page(page), m_area(area), m_xMin(xMin), m_xMax(xMax), m_yMin(yMin), m_yMax(yMax) {}

double Plot::xAt(double x) const {
    // The map is linear. Example: left 40, width 400 and x in [0, 0.02] put x = 0.01 at 240. yAt
    // measures up from the bottom edge, since page y grows downward.
    return m_area.left() + (x - m_xMin) / (m_xMax - m_xMin) * m_area.width();
}

double Plot::yAt(double y) const {
    return m_area.bottom() - (y - m_yMin) / (m_yMax - m_yMin) * m_area.height();
}

double Plot::yPerPixel() const {
    return (m_yMax - m_yMin) / m_area.height();
}

void Plot::timeAxis(const std::vector<double>& ticks, const TimeUnit& unit) {
    // The guard gives back the page's width, style and colours when the method returns.
    const PageSettingsKept kept(m_page);
    m_page.setDrawWidth(1);
    const double y = std::round(m_area.bottom());
    for (double t : ticks) {
        const double x = std::round(xAt(t));
        m_page.setDrawStyle(DrawStyle::Dot);
        // A grid line on the left edge, within half a pixel, is skipped so that it does not cover
        // the value axis.
        if (x > m_area.left() + 0.5)
            m_page.line(x, m_area.top(), x, y, kGrid);
        m_page.setDrawStyle(DrawStyle::Solid);
        m_page.line(x, y, x, y + kTick, plotcolour::axis);
        // Tick values are in seconds and are multiplied by unit.perSecond before writing, to 4
        // significant digits.
        m_page.label(x, y + kTick, chartNumber(t * unit.perSecond, 4), plotcolour::axis,
                     Qt::AlignHCenter | Qt::AlignTop);
    }
    m_page.setDrawStyle(DrawStyle::Solid);
    m_page.line(m_area.left(), y, m_area.right(), y, plotcolour::axis);
    drawArrow(m_page, QPointF(m_area.right(), y), QPointF(m_area.right() + 8, y), plotcolour::axis,
              false);
    m_page.label(m_area.right() + 10, y, QStringLiteral("t (%1)").arg(unit.symbol),
                 plotcolour::axis, Qt::AlignLeft | Qt::AlignVCenter);
}

void Plot::valueAxis(const std::vector<double>& ticks, const QString& name) {
    const PageSettingsKept kept(m_page);
    m_page.setDrawWidth(1);
    const double x = std::round(m_area.left());
    for (double v : ticks) {
        const double y = std::round(yAt(v));
        m_page.setDrawStyle(DrawStyle::Dot);
        // The grid line on the bottom row is skipped, because the time axis runs there.
        if (y < m_area.bottom() - 0.5)
            m_page.line(x, y, m_area.right(), y, kGrid);
        m_page.setDrawStyle(DrawStyle::Solid);
        m_page.line(x - kTick, y, x, y, plotcolour::axis);
        m_page.label(x - kTick - 2, y, chartNumber(v, 4), plotcolour::axis,
                     Qt::AlignRight | Qt::AlignVCenter);
    }
    m_page.setDrawStyle(DrawStyle::Solid);
    m_page.line(x, m_area.bottom(), x, m_area.top(), plotcolour::axis);
    drawArrow(m_page, QPointF(x, m_area.top()), QPointF(x, m_area.top() - 8), plotcolour::axis,
              false);
    // The name sits 6 px right of the axis, level with the arrow's tip 8 px above the area.
    m_page.label(x + 6, m_area.top() - 8, name, plotcolour::axis, Qt::AlignLeft | Qt::AlignTop);
}

void Plot::curve(const std::vector<double>& xs, const std::vector<double>& ys, const QColor& color,
                 int width) {
    const PageSettingsKept kept(m_page);
    m_page.setDrawWidth(width);
    m_page.setDrawStyle(DrawStyle::Solid);
    std::vector<QPointF> points;
    // Only as many points as the shorter vector holds are drawn.
    const size_t n = std::min(xs.size(), ys.size());
    points.reserve(n);
    for (size_t i = 0; i < n; ++i)
        points.push_back(at(xs[i], ys[i]));
    // Points within 0.2 px of the line through their kept neighbours are dropped.
    m_page.polyline(simplified(points, 0.2), color);
}

void Plot::level(double y, const QColor& color, const QString& text, bool below,
                 std::optional<double> atX) {
    const PageSettingsKept kept(m_page);
    m_page.setDrawWidth(1);
    m_page.setDrawStyle(DrawStyle::Dash);
    const double py = std::round(yAt(y));
    m_page.line(m_area.left(), py, m_area.right(), py, color);
    const Qt::Alignment down = below ? Qt::AlignTop : Qt::AlignBottom;
    // Text below the line starts 2 px under it; text above ends 1 px over it.
    const double textY = below ? py + 2 : py - 1;
    if (atX)
        clearLabel(m_page, xAt(*atX), textY, text, color, Qt::AlignHCenter | down);
    else
        clearLabel(m_page, m_area.right() - 2, textY, text, color, Qt::AlignRight | down);
}

void clearLabel(Page& page, double x, double y, const QString& text, const QColor& color,
                Qt::Alignment align, const QColor& patch) {
    const PageSettingsKept kept(page);
    // The patch is the label's box grown 2 px to the left and 1 px to the right, and shrunk 1 px
    // at the top and at the bottom.
    const QRectF box = page.labelBox(x, y, text, align).adjusted(-2, 1, 1, -1);
    page.setDrawWidth(1);
    page.line(box.left(), box.top(), box.right(), box.bottom(),
              patch.isValid() ? patch : page.backgroundColor(), LineForm::FilledBox);
    page.label(x, y, text, color, align);
}

void Plot::verticalMark(double x, double to, const QColor& color) {
    const PageSettingsKept kept(m_page);
    m_page.setDrawWidth(1);
    m_page.setDrawStyle(DrawStyle::Dot);
    const double px = std::round(xAt(x));
    // The mark runs from the area's bottom edge up to the row of `to`.
    m_page.line(px, m_area.bottom(), px, yAt(to), color);
}

namespace {

// The window's buttons take the bottom 48 pixels.
constexpr double kButtonRow = 48;

double summaryTop(const Page& page) {
    // With 13 px lines, this is the client height less 48 less 65: 367 on a 480 px client area.
    return page.clientSize().height() - kButtonRow - summaryLineCount * lineAdvance();
}

}  // namespace

double drawingBottom(const Page& page) {
    // The drawing ends 10 px above the summary: 357 on a 480 px client area.
    return summaryTop(page) - 10;
}

void printSummary(Page& page, const QStringList& lines) {
    page.setCurrentX(0);
    // The current position is in page units, so dividing by the pixels per unit converts from
    // pixels.
    page.setCurrentY(summaryTop(page) / page.toPixelsY(1));
    QStringList shown = lines.mid(0, summaryLineCount);
    for (QString& line : shown)
        line.prepend(QStringLiteral("   "));
    // Lines beyond summaryLineCount are dropped; the others are indented three spaces and printed
    // in one call, joined with CR LF.
    page.print(shown.join(QStringLiteral("\r\n")));
}

void drawArrow(Page& page, QPointF from, QPointF to, const QColor& color, bool both) {
    const PageSettingsKept kept(page);
    page.setDrawWidth(1);
    page.setDrawStyle(DrawStyle::Solid);
    page.setFillStyle(FillStyle::Solid);
    page.setFillColor(color);
    const QPointF d = to - from;
    const double length = std::hypot(d.x(), d.y());
    // An arrow shorter than 1 px draws nothing.
    if (length < 1)
        return;
    const QPointF along = d / length;
    const QPointF across(-along.y(), along.x());
    // Each head is a triangle with its base `room` px behind the tip and 2.5 px to each side.
    constexpr double head = 6, half = 2.5;
    // The shaft stops where the heads begin, so that a thin shaft does not poke through them.
    const double room = std::min(head, length / 2);
    const QPointF start = both ? from + along * room : from;
    const QPointF end = to - along * room;
    page.line(start.x(), start.y(), end.x(), end.y(), color);
    auto arrowHead = [&](QPointF tip, QPointF back) {
        page.polygon({tip, tip - back * room + across * half, tip - back * room - across * half},
                     color);
    };
    arrowHead(to, along);
    if (both)
        arrowHead(from, -along);
}

// Only these five settings are saved; the current position and other page state are left as the
// drawing leaves them.
PageSettingsKept::PageSettingsKept(Page& page)
    : m_page(page),
      m_fore(page.foreColor()),
      m_fill(page.fillColor()),
      m_fillStyle(page.fillStyle()),
      m_width(page.drawWidth()),
      m_style(page.drawStyle()) {}

PageSettingsKept::~PageSettingsKept() {
    m_page.setForeColor(m_fore);
    m_page.setFillColor(m_fill);
    m_page.setFillStyle(m_fillStyle);
    m_page.setDrawWidth(m_width);
    m_page.setDrawStyle(m_style);
}

}  // namespace volterna
