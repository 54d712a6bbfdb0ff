// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The page surface of a window: everything printed and drawn on the client area, kept as a list
// of operations so that the page survives covering, hiding and repainting until it is cleared.
// Coordinates given to the operations are in the page's scale units; the recorded operations
// hold pixels (the top left pixel of the client area is (0, 0), y grows downwards).

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <vector>

class QPainter;

namespace volterna {

// The unit of the coordinates given to a page.
class PageScale {
public:
    static PageScale pixels() { return PageScale(Kind::Pixels, {}); }
    static PageScale twips() { return PageScale(Kind::Twips, {}); }
    // A user scale: the client area measures `across` units wide and `down` units high.
    static PageScale user(double across, double down) {
        return PageScale(Kind::User, QSizeF(across, down));
    }

    // Pixels per unit along x and y on a client area of the given size.
    double pixelsPerUnitX(QSize client) const;
    double pixelsPerUnitY(QSize client) const;

private:
    enum class Kind { Pixels, Twips, User };
    PageScale(Kind kind, QSizeF userSize) : m_kind(kind), m_userSize(userSize) {}
    double pixelsPerUnit(int clientPixels, double userUnits) const;

    Kind m_kind;
    QSizeF m_userSize;
};

enum class DrawStyle { Solid = 0, Dash = 1, Dot = 2 };
enum class FillStyle { Solid = 0, Transparent = 1 };
enum class LineForm { Line, Box, FilledBox };

// How a window designs its page.
struct PageDesign {
    QSize clientSize;
    PageScale scale = PageScale::pixels();
    DrawStyle drawStyle = DrawStyle::Solid;
    QColor background = QColor(192, 192, 192);
};

// One recorded operation, in pixels.
struct PageOp {
    // Polyline: a curve through `points`; Label: a text that belongs to a drawing (the name or
    // value written beside a curve), which is not one of the page's printed lines.
    enum class Kind { Text, Line, Box, FilledBox, Ellipse, Arc, Polyline, Label };

    Kind kind = Kind::Line;
    QPointF p1;    // Line: start; Text: top left corner of the run
    QPointF p2;    // Line: end
    QRectF rect;   // Box, FilledBox: the corner pixels; Ellipse, Arc: the bounding box
    QString text;  // Text: the run, without tabs or line breaks; Label: the label
    // Text: the tabs that moved the statement's position to this run, one per tab and one per
    // print zone ("," between items), so that the text read back keeps its columns.
    QString lead;
    double textWidth = 0;
    QColor color;                        // text, outline, or the whole FilledBox
    int width = 1;                       // DrawWidth
    DrawStyle style = DrawStyle::Solid;  // as drawn: Solid whenever width > 1
    bool filled = false;                 // Box, Ellipse, closed Polyline: interior filled
    QColor fillColor;
    double startAngle = 0;  // Arc: radians, counter-clockwise on screen, 0 at 3 o'clock
    double endAngle = 0;
    bool radiusToStart = false;  // Arc: a negative start angle adds a radius to the centre
    bool radiusToEnd = false;
    std::vector<QPointF> points;  // Polyline: its vertices
    bool closed = false;          // Polyline: the last vertex joins the first (a polygon)
    QRectF bounds;  // everything the operation may touch, for repainting exposed parts only
};

// One piece of a `Print` statement: a text, a number, or a separator.
class PrintItem {
public:
    enum class Kind { Text, Number, Follow, NextZone };

    PrintItem(const QString& text) : m_kind(Kind::Text), m_text(text) {}
    PrintItem(const char* text) : m_kind(Kind::Text), m_text(QString::fromUtf8(text)) {}
    PrintItem(double number) : m_kind(Kind::Number), m_number(number) {}
    PrintItem(int number) : m_kind(Kind::Number), m_number(number) {}

    // ";": the next item follows directly.
    static PrintItem follow() { return PrintItem(Kind::Follow); }
    // ",": the next item starts at the next print zone.
    static PrintItem nextZone() { return PrintItem(Kind::NextZone); }

    Kind kind() const { return m_kind; }
    const QString& text() const { return m_text; }
    double number() const { return m_number; }

private:
    explicit PrintItem(Kind kind) : m_kind(kind) {}

    Kind m_kind;
    QString m_text;
    double m_number = 0;
};

// A printed line as read back: its text and where each piece of it stands.
// How the gaps between the runs of a line read back: as one space (the plain reading), or as
// the tabs that made them (what screen readers and the clipboard get, so that a value still
// follows its label in its column).
enum class Gaps { Space, Tabs };

struct PrintedLine {
    struct Piece {
        int start = 0;  // offset of the run in `text`
        int length = 0;
        QPointF pos;  // top left corner of the run, in pixels
    };
    double y = 0;  // top of the line, in pixels
    // The runs in x order, one space wherever a gap separates two runs; read with Gaps::Tabs,
    // the tabs that led to a run stand before it instead (at the start of the line too).
    QString text;
    std::vector<Piece> pieces;
};

class Page : public QObject {
    Q_OBJECT

public:
    explicit Page(const PageDesign& design, QObject* parent = nullptr);

    // Clears the page to the background and puts the current position at (0, 0).
    void cls();
    // Clears the page and restores every setting to the window's design, as a window that has
    // been closed and loaded again.
    void resetToDesign();

    // One Print statement made of a single text.
    void print(const QString& text);
    // One Print statement: items and separators; adjacent items without a separator follow
    // each other as with ";". The statement always ends its line.
    void print(std::initializer_list<PrintItem> items);
    void print(const std::vector<PrintItem>& items);

    double currentX() const { return m_currentX; }
    double currentY() const { return m_currentY; }
    void setCurrentX(double x) { m_currentX = x; }
    void setCurrentY(double y) { m_currentY = y; }

    void line(double x1, double y1, double x2, double y2, const QColor& color,
              LineForm form = LineForm::Line);
    void line(double x1, double y1, double x2, double y2, LineForm form = LineForm::Line);
    // A full ellipse: r is the horizontal radius, aspect the height divided by the width.
    void circle(double x, double y, double r, const QColor& color, double aspect = 1.0);
    // An arc from `start` to `end`, counter-clockwise, in radians (0 at 3 o'clock). A negative
    // angle stands for its absolute value and also draws the radius from the centre to that end.
    void arc(double x, double y, double r, const QColor& color, double start, double end,
             double aspect = 1.0);

    // A curve through the points, drawn with DrawWidth and DrawStyle; afterwards the current
    // position is the last point. A curve is one operation however many points it has.
    void polyline(const std::vector<QPointF>& points, const QColor& color);
    // A closed outline through the points, its interior filled as a box's is (FillStyle and
    // FillColor); afterwards the current position is the first point.
    void polygon(const std::vector<QPointF>& points, const QColor& color);
    // A label of a drawing: `text` (one line) in the page font, placed so that its box stands
    // on (x, y) as `align` says (AlignLeft, AlignHCenter or AlignRight across; AlignTop,
    // AlignVCenter or AlignBottom down). Labels are part of the drawing: they are not printed
    // lines, so the page's text (what assistive technologies read) leaves them out, and the
    // current position does not move.
    void label(double x, double y, const QString& text, const QColor& color,
               Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop);
    // Where such a label stands, in pixels: the box of its text, one line high.
    QRectF labelBox(double x, double y, const QString& text,
                    Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop) const;
    // The width of a text in the page font, in pixels.
    double textWidth(const QString& text) const { return m_metrics.horizontalAdvance(text); }

    QColor foreColor() const { return m_foreColor; }
    void setForeColor(const QColor& color) { m_foreColor = color; }
    QColor fillColor() const { return m_fillColor; }
    void setFillColor(const QColor& color) { m_fillColor = color; }
    FillStyle fillStyle() const { return m_fillStyle; }
    void setFillStyle(FillStyle style) { m_fillStyle = style; }
    int drawWidth() const { return m_drawWidth; }
    void setDrawWidth(int width) { m_drawWidth = width < 1 ? 1 : width; }
    DrawStyle drawStyle() const { return m_drawStyle; }
    void setDrawStyle(DrawStyle style) { m_drawStyle = style; }

    QColor backgroundColor() const { return m_design.background; }
    QSize clientSize() const { return m_design.clientSize; }
    double toPixelsX(double units) const { return units * m_pixelsPerUnitX; }
    double toPixelsY(double units) const { return units * m_pixelsPerUnitY; }

    const std::vector<PageOp>& ops() const { return m_ops; }
    // The printed lines from top to bottom, empty lines included.
    std::vector<PrintedLine> printedLines(Gaps gaps = Gaps::Space) const;
    QStringList textLines(Gaps gaps = Gaps::Space) const;

    // Replays the page: background, then every operation, clipped to the client area.
    void paint(QPainter& painter, const QRectF& exposed) const;
    // Replays recorded operations without a background, clipped to `area` (pixels): what the
    // page puts on paper.
    static void paintOperations(QPainter& painter, const std::vector<PageOp>& ops,
                                const QRectF& area);

signals:
    void changed();

private:
    struct PrintCursor;

    void printItems(const PrintItem* first, const PrintItem* last);
    void printText(PrintCursor& cursor, const QString& text);
    void addRun(PrintCursor& cursor, const QString& run);
    void endLine(PrintCursor& cursor);
    PageOp strokeOp(PageOp::Kind kind, const QColor& color) const;
    void append(PageOp op);

    PageDesign m_design;
    double m_pixelsPerUnitX = 1;
    double m_pixelsPerUnitY = 1;
    QFont m_font;
    QFontMetricsF m_metrics;

    double m_currentX = 0;
    double m_currentY = 0;
    QColor m_foreColor;
    QColor m_fillColor;
    FillStyle m_fillStyle = FillStyle::Transparent;
    int m_drawWidth = 1;
    DrawStyle m_drawStyle = DrawStyle::Solid;

    std::vector<PageOp> m_ops;
    std::vector<double> m_lineTops;  // every line a Print has touched, empty or not, in pixels
};

}  // namespace volterna
