// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Charts drawn on a page: a plot maps values to the pixels of its area and draws, with the page's
// operations, its axes with their graduations and units, curves, levels, and the arrows that
// measure a value on a curve. Everything lands in the page's list of operations, so a chart is
// repainted, printed and exported like any page, and read back by the tests.

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <optional>
#include <vector>

#include "surface/page.h"

namespace volterna {

// The colours of the drawings: voltages blue, currents red, as in the program's pictures.
namespace plotcolour {
inline const QColor voltage(0, 40, 216);
inline const QColor current(212, 0, 0);
inline const QColor axis(0, 0, 0);
inline const QColor level(64, 64, 64);
inline const QColor faint(112, 112, 112);
inline const QColor highlight(255, 236, 120);
}  // namespace plotcolour

// A unit of time for a time axis: how many of it make a second, and its symbol.
struct TimeUnit {
    double perSecond = 1;
    QString symbol;
};
// The unit that writes a span of time with numbers between about 1 and 1000: s, ms or µs.
TimeUnit timeUnitFor(double spanSeconds);

// Graduations of [low, high]: the multiples of 1, 2 or 5 times a power of ten that lie in it,
// at most `maxCount` of them (the finest such step that keeps to that count).
std::vector<double> graduations(double low, double high, int maxCount);

// A value rounded to `significant` significant digits (a measured value, not a cut-down one).
double roundedTo(double value, int significant);

// A number as a chart writes it: the program's form (a point for the decimals) without the
// leading space of the Str form, rounded to `significant` significant digits.
QString chartNumber(double value, int significant = 3);

// The points of a curve without those that lie within `tolerance` pixels of the line through
// their kept neighbours: the curve looks the same with far fewer vertices to stroke. The first
// and last points and every corner stay.
std::vector<QPointF> simplified(const std::vector<QPointF>& points, double tolerance);

class Plot {
public:
    // A plot of x in [xMin, xMax] and y in [yMin, yMax] over `area` (page pixels, y down).
    Plot(Page& page, const QRectF& area, double xMin, double xMax, double yMin, double yMax);

    const QRectF& area() const { return m_area; }
    double xAt(double x) const;
    double yAt(double y) const;
    QPointF at(double x, double y) const { return {xAt(x), yAt(y)}; }
    // Volts (or whatever y counts) per pixel.
    double yPerPixel() const;

    // The time axis along the bottom of the area, graduated with `ticks` (x counts seconds),
    // written in `unit`; its name ("t (ms)") at its right end.
    void timeAxis(const std::vector<double>& ticks, const TimeUnit& unit);
    // The value axis along the left edge, graduated with `ticks`, its name (e.g. "V") at the top.
    void valueAxis(const std::vector<double>& ticks, const QString& name);
    // A curve through (xs[i], ys[i]), in `color`, `width` pixels wide (drawn through the points
    // that show, see simplified()).
    void curve(const std::vector<double>& xs, const std::vector<double>& ys, const QColor& color,
               int width = 1);
    // A horizontal dashed level across the area at y, with `text` written on a clear patch at
    // its right end, or centred on x = `atX` (value units) when given; above the line, or below
    // it when `below`. Drawn after the curves, its text stays readable where a curve passes.
    void level(double y, const QColor& color, const QString& text, bool below = false,
               std::optional<double> atX = std::nullopt);
    // A vertical dotted mark at x from the top of the area to y = `to` (value units).
    void verticalMark(double x, double to, const QColor& color);

private:
    Page& m_page;
    QRectF m_area;
    double m_xMin, m_xMax, m_yMin, m_yMax;
};

// The page of the oscillograms window: the drawing above, and below it the lines that tell what
// it shows, printed (they are the page's text, which screen readers read), clear of the
// window's buttons along the bottom edge.
constexpr int summaryLineCount = 5;
// The lowest pixel row the drawing may use.
double drawingBottom(const Page& page);
// Prints the summary lines (at most summaryLineCount) below the drawing, slightly indented.
void printSummary(Page& page, const QStringList& lines);

// A label on a clear patch (of the page's background unless `patch` is given), so that it
// reads over a curve.
void clearLabel(Page& page, double x, double y, const QString& text, const QColor& color,
                Qt::Alignment align, const QColor& patch = QColor());

// An arrow between two page points, with a head at each end (`both`) or only at `to`.
void drawArrow(Page& page, QPointF from, QPointF to, const QColor& color, bool both = true);

// Saves the page's drawing settings (colours, fill, width, style) and gives them back when it
// goes, so a drawing leaves the page as it found it.
class PageSettingsKept {
public:
    explicit PageSettingsKept(Page& page);
    ~PageSettingsKept();
    PageSettingsKept(const PageSettingsKept&) = delete;
    PageSettingsKept& operator=(const PageSettingsKept&) = delete;

private:
    Page& m_page;
    QColor m_fore, m_fill;
    FillStyle m_fillStyle;
    int m_width;
    DrawStyle m_style;
};

}  // namespace volterna
