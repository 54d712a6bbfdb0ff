// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

// The page surface: Print rules, drawing settings, scales, the text read back for assistive
// technologies, the layout of the result tables with the pinned font, and painting.

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <set>

#include "surface/page.h"
#include "surface/pagefont.h"
#include "surface/pageview.h"

using namespace volterna;

using Items = std::vector<PrintItem>;
// Registered so that vectors of Print items and draw styles can be data columns and be fetched
// with QFETCH.
Q_DECLARE_METATYPE(Items)
Q_DECLARE_METATYPE(volterna::DrawStyle)

namespace {

// semi joins the next item right after the previous one. comma moves the next item to the next
// print zone of 70 px, as print_data shows.
const PrintItem semi = PrintItem::follow();
const PrintItem comma = PrintItem::nextZone();

// The page paints its background in this grey over its own area. The fill colour of render only
// shows in the strip beyond the page.
const QColor grey(192, 192, 192);
const QColor red(255, 0, 0);

// Default page of 509 × 325 px with the default pixel scale. print_data and the scales test rely
// on a line advance of 13 px on it.
PageDesign pixelPage(int width = 509, int height = 325) {
    PageDesign design;
    design.clientSize = QSize(width, height);
    return design;
}

// The text runs of a page as "text@x,y", in the order they were recorded.
QStringList runs(const Page& page) {
    QStringList out;
    for (const PageOp& op : page.ops()) {
        if (op.kind == PageOp::Kind::Text) {
            out << QStringLiteral("%1@%2,%3").arg(op.text).arg(op.p1.x()).arg(op.p1.y());
        }
    }
    return out;
}

// Where the value after a label lands: prints label + "V" and returns the x of the "V" run.
double valueColumn(const QString& labelWithTabs) {
    // 8970 / 15 and 5685 / 15 give 598 × 379 px at 15 twips per pixel, the filter capacitor
    // window's width.
    Page page(pixelPage(8970 / 15, 5685 / 15));
    page.print(labelWithTabs + QStringLiteral("V"));
    // Returns -1 when the last run is not the lone "V", for example when no tab separated it from
    // the label. No expected column is negative, so that fails.
    const PageOp& value = page.ops().back();
    return value.text == QStringLiteral("V") ? value.p1.x() : -1.0;
}

// Advance of the text in the pinned page font. It is only meaningful after initTestCase installed
// the fonts.
double width(const QString& text) {
    return QFontMetricsF(pageFont()).horizontalAdvance(text);
}

// The image is 20 logical px wider than the page and filled with under. The page paints into the
// whole image rectangle, so the strip shows whether painting stays inside the page. The device
// pixel ratio lets the painter work in logical pixels at ratio 2 as well.
QImage render(const Page& page, qreal ratio, QColor under = Qt::white) {
    QImage image(page.clientSize() * ratio + QSize(int(20 * ratio), 0), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(under);
    QPainter painter(&image);
    page.paint(painter, QRectF(QPointF(0, 0), QSizeF(image.deviceIndependentSize())));
    return image;
}

// The colour of logical pixel (x, y): all device pixels it covers must agree, or it is blurred.
QColor logicalPixel(const QImage& image, int x, int y) {
    const int ratio = qRound(image.devicePixelRatio());
    const QRgb first = image.pixel(x * ratio, y * ratio);
    for (int dy = 0; dy < ratio; ++dy)
        for (int dx = 0; dx < ratio; ++dx)
            if (image.pixel(x * ratio + dx, y * ratio + dy) != first)
                return QColor(1, 2, 3);
    return QColor(first);
}

}  // namespace

class TestPage : public QObject {
    Q_OBJECT

private slots:
    // Installs the pinned fonts once before any test, so the 3 px space, the 5 px "x" and the 13
    // px line hold everywhere below.
    void initTestCase() { installPinnedFonts(); }

    void print_data();
    void print();
    void printKeepsClippedRunsWhole();

    void lineStyle_data();
    void lineStyle();
    void fillFollowsFillStyle();
    void arcAngles();
    void positionAfterDrawing();
    void curvesAndLabels();
    void clsClearsPageButKeepsSettings();

    void scales_data();
    void scales();

    void textLines();

    void resultValuesLineUp_data();
    void resultValuesLineUp();
    void pageLinesFitTheirWindows_data();
    void pageLinesFitTheirWindows();
    void pinnedMetrics();

    void paintsCrisply_data();
    void paintsCrisply();
    void paintsArcsAndPatterns();
    void paintClipsAtTheRightEdge();
    void textStandsClearOfStrokes_data();
    void textStandsClearOfStrokes();

    void viewSitsBehindControls();
    void accessibleText();
};

// ---- Print ------------------------------------------------------------------------------

void TestPage::print_data() {
    QTest::addColumn<double>("startY");
    QTest::addColumn<Items>("items");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<double>("endY");

    // Print zones are 70 px apart. The tab stops are 39.3 px apart, so the n-th stop lies at n ×
    // 39.3.
    const double zone = 70;  // 14 columns of 5 px
    const double tab = 39.3;

    // endY 13.0 is one line advance: every Print statement ends its line unless stated otherwise.
    QTest::addRow("one text") << 0.0 << Items{"Réseau"} << QStringList{"Réseau@0,0"} << 13.0;
    QTest::addRow("semicolon joins")
        << 0.0 << Items{"ab", semi, "cd"} << QStringList{"abcd@0,0"} << 13.0;
    QTest::addRow("no separator joins")
        << 0.0 << Items{"ab", "cd"} << QStringList{"abcd@0,0"} << 13.0;
    QTest::addRow("comma to next zone")
        << 0.0 << Items{"ab", comma, "cd"} << QStringList{"ab@0,0", QString("cd@%1,0").arg(zone)}
        << 13.0;
    QTest::addRow("leading comma")
        << 0.0 << Items{comma, "x"} << QStringList{QString("x@%1,0").arg(zone)} << 13.0;
    // The L-C results: a label in zone 2, then commas after empty items, each a zone further.
    QTest::addRow("commas after empty items")
        << 50.0 << Items{comma, "Inductance", comma, "", comma, "L = ", semi, 5, semi, " µH"}
        << QStringList{QString("Inductance@%1,50").arg(zone),
                       QString("L =  5  µH@%1,50").arg(3 * zone)}
        << 63.0;
    // 20 "x" at 5 px end at 100, already past the zone at 70, so the comma moves on to 140.
    QTest::addRow("zone from the end of a long text")
        << 0.0 << Items{QString(20, u'x'), comma, "y"}  // 100 px of x: zone 2 is passed
        << QStringList{QString(20, u'x') + "@0,0", QString("y@%1,0").arg(2 * zone)} << 13.0;
    // A trailing comma prints nothing more and still ends the line, so y advances to 13.
    QTest::addRow("trailing comma still ends the line")
        << 0.0 << Items{"a", comma} << QStringList{"a@0,0"} << 13.0;
    // Numbers print with a space before positive values and zero, for the sign, and always a space
    // after. A negative number gets no leading space, and 0.25 keeps its leading zero.
    QTest::addRow("number positive")
        << 0.0 << Items{"V = ", semi, 12.5, semi, "V"} << QStringList{"V =  12.5 V@0,0"} << 13.0;
    QTest::addRow("number zero") << 0.0 << Items{0} << QStringList{" 0 @0,0"} << 13.0;
    QTest::addRow("number negative") << 0.0 << Items{-3} << QStringList{"-3 @0,0"} << 13.0;
    QTest::addRow("number below one") << 0.0 << Items{0.25} << QStringList{" 0.25 @0,0"} << 13.0;
    QTest::addRow("CR LF breaks the line")
        << 0.0 << Items{"a\r\nb"} << QStringList{"a@0,0", "b@0,13"} << 26.0;
    QTest::addRow("lone LF breaks the line")
        << 0.0 << Items{"a\nb"} << QStringList{"a@0,0", "b@0,13"} << 26.0;
    QTest::addRow("lone CR breaks the line")
        << 0.0 << Items{"a\rb"} << QStringList{"a@0,0", "b@0,13"} << 26.0;
    // The break after "a" and the end of the statement each advance a line, 26 in all, with only
    // one run recorded.
    QTest::addRow("text ending with CR LF leaves an empty line")
        << 0.0 << Items{"a\r\n"} << QStringList{"a@0,0"} << 26.0;
    // A Print with no items records nothing but still advances one line, from 13 to 26.
    QTest::addRow("empty statement") << 13.0 << Items{} << QStringList{} << 26.0;
    QTest::addRow("tab") << 0.0 << Items{"a\tb"} << QStringList{"a@0,0", QString("b@%1,0").arg(tab)}
                         << 13.0;
    // Two tabs reach 78.6. "(1)" ends before 117.9, so the next tab lands on the third stop.
    QTest::addRow("tabs in a row")
        << 0.0 << Items{"\t\t(1)\tt"}
        << QStringList{QString("(1)@%1,0").arg(2 * tab), QString("t@%1,0").arg(3 * tab)} << 13.0;
    // The 14 letters end at 70, but after the break x starts again from 0, so the tab goes to the
    // first stop at 39.3 and not to one after 70.
    QTest::addRow("tab after a line break starts from the left")
        << 0.0 << Items{"abcdefghijklmn\r\n\tb"}
        << QStringList{"abcdefghijklmn@0,0", QString("b@%1,13").arg(tab)} << 26.0;
    // "a" and "b" join before the break. "c" ends at 5 on the second line, so the comma puts "d"
    // at 70 on y = 13.
    QTest::addRow("breaks inside later items")
        << 0.0 << Items{"a", semi, "b\r\nc", comma, "d"}
        << QStringList{"ab@0,0", "c@0,13", QString("d@%1,13").arg(zone)} << 26.0;
}

// Each Print emits changed exactly once, however many runs and line breaks it records, and leaves
// x at 0 and y past its last line.
void TestPage::print() {
    QFETCH(double, startY);
    QFETCH(Items, items);
    QFETCH(QStringList, expected);
    QFETCH(double, endY);

    Page page(pixelPage());
    page.setCurrentX(0);
    page.setCurrentY(startY);
    QSignalSpy changed(&page, &Page::changed);
    page.print(items);
    QCOMPARE(runs(page), expected);
    QCOMPARE(page.currentX(), 0.0);
    QCOMPARE(page.currentY(), endY);
    QCOMPARE(changed.count(), 1);
}

void TestPage::printKeepsClippedRunsWhole() {
    // Printing resumes from a set position; a tab from a position already on a stop moves to
    // the next stop; a text wider than the page stays whole (painting cuts it, not Print).
    Page page(pixelPage(100, 40));
    // 39.3 sits exactly on the first stop, so the tab goes on to 78.6. Then 30 is set on the line
    // the first Print moved to (y = 13), and the comma from 30 goes to the zone at 70.
    page.setCurrentX(39.3);
    page.print("\tz");
    page.setCurrentX(30);
    page.print({comma, "w"});
    const QString longText = QStringLiteral("Cependant, les alimentations à découpage");
    page.print(longText);
    // The long text starts the third line as one run, though it is wider than the 100 px page.
    QCOMPARE(runs(page), (QStringList{"z@78.6,0", "w@70,13", longText + "@0,26"}));
    QVERIFY(page.ops().back().textWidth > 100);
}

// ---- Drawing settings ---------------------------------------------------------------------

void TestPage::lineStyle_data() {
    QTest::addColumn<DrawStyle>("style");
    QTest::addColumn<int>("width");
    QTest::addColumn<DrawStyle>("drawn");

    // Dash and dot patterns are only kept at width 1. From width 2 on, every line, box, circle and
    // arc is recorded solid.
    QTest::addRow("dash at width 1") << DrawStyle::Dash << 1 << DrawStyle::Dash;
    QTest::addRow("dot at width 1") << DrawStyle::Dot << 1 << DrawStyle::Dot;
    QTest::addRow("dash at width 3 is solid") << DrawStyle::Dash << 3 << DrawStyle::Solid;
    QTest::addRow("dot at width 2 is solid") << DrawStyle::Dot << 2 << DrawStyle::Solid;
    QTest::addRow("solid") << DrawStyle::Solid << 1 << DrawStyle::Solid;
}

void TestPage::lineStyle() {
    QFETCH(DrawStyle, style);
    QFETCH(int, width);
    QFETCH(DrawStyle, drawn);

    Page page(pixelPage());
    page.setDrawStyle(style);
    page.setDrawWidth(width);
    page.line(10, 10, 50, 10);
    page.line(10, 20, 50, 40, red, LineForm::Box);
    page.circle(100, 100, 20, red);
    page.arc(100, 100, 20, red, 0, 3.14);
    for (const PageOp& op : page.ops()) {
        QCOMPARE(op.style, drawn);
        QCOMPARE(op.width, width);
    }
    // The first operation was given no colour and takes the ForeColor, black by default.
    QCOMPARE(page.ops().front().color, QColor(Qt::black));  // ForeColor when none is given
}

// A box or circle is only filled while FillStyle is Solid, with the FillColor set at that time.
// Before the switch, ops[0] and ops[1] are outlines. A FilledBox is always filled with the colour
// given to line, even while FillStyle is Transparent.
void TestPage::fillFollowsFillStyle() {
    Page page(pixelPage());
    page.setFillColor(red);
    page.line(0, 0, 10, 10, Qt::black, LineForm::Box);
    page.circle(50, 50, 10, Qt::black);
    page.setFillStyle(FillStyle::Solid);
    page.line(0, 0, 10, 10, Qt::black, LineForm::Box);
    page.circle(50, 50, 10, Qt::black);
    page.arc(50, 50, 10, Qt::black, 0, 1);
    page.setFillStyle(FillStyle::Transparent);
    page.line(0, 0, 10, 10, Qt::blue, LineForm::FilledBox);

    const auto& ops = page.ops();
    QCOMPARE(ops.size(), size_t(6));
    QVERIFY(!ops[0].filled);
    QVERIFY(!ops[1].filled);
    QVERIFY(ops[2].filled);
    QCOMPARE(ops[2].fillColor, red);
    QVERIFY(ops[3].filled);
    QVERIFY(!ops[4].filled);  // arcs are never filled
    QCOMPARE(ops[5].kind, PageOp::Kind::FilledBox);
    QCOMPARE(ops[5].color, QColor(Qt::blue));
}

void TestPage::arcAngles() {
    // r is the horizontal radius and aspect the height over the width; negative angles stand
    // for their absolute values with a radius drawn to that end.
    Page page(pixelPage());
    // A radius of 40 with an aspect of 0.25 gives an 80 × 20 rectangle around (100, 80), whose
    // top-left is (60, 70). The radius flags only come from negative angles.
    page.arc(100, 80, 40, red, 3.14, 6.28, 0.25);
    page.arc(100, 80, 40, red, -0.5, 2.0);
    page.arc(100, 80, 40, red, 1.0, -2.5);
    const auto& ops = page.ops();
    QCOMPARE(ops[0].rect, QRectF(60, 70, 80, 20));
    QCOMPARE(ops[0].startAngle, 3.14);
    QCOMPARE(ops[0].endAngle, 6.28);
    QVERIFY(!ops[0].radiusToStart && !ops[0].radiusToEnd);
    QCOMPARE(ops[1].startAngle, 0.5);
    QVERIFY(ops[1].radiusToStart && !ops[1].radiusToEnd);
    QCOMPARE(ops[2].endAngle, 2.5);
    QVERIFY(!ops[2].radiusToStart && ops[2].radiusToEnd);
}

void TestPage::positionAfterDrawing() {
    Page page(pixelPage());
    // After a line, the position is its end point. After a circle or an arc, it is their centre.
    page.line(10, 20, 30, 40);
    QCOMPARE(QPointF(page.currentX(), page.currentY()), QPointF(30, 40));
    page.line(5, 6, 7, 8, red, LineForm::FilledBox);
    QCOMPARE(QPointF(page.currentX(), page.currentY()), QPointF(7, 8));
    page.circle(100, 90, 10, red, 0.5);
    QCOMPARE(QPointF(page.currentX(), page.currentY()), QPointF(100, 90));
    page.arc(60, 70, 10, red, 0, 3.14);
    QCOMPARE(QPointF(page.currentX(), page.currentY()), QPointF(60, 70));
    page.print("x");  // printing starts at the centre of the last arc
    QCOMPARE(runs(page), QStringList{"x@60,70"});
    // After printing, x returns to 0 and y moves one line down from 70 to 83.
    QCOMPARE(QPointF(page.currentX(), page.currentY()), QPointF(0, 83));
}

void TestPage::curvesAndLabels() {
    // A curve is one operation in pixels; a label is part of a drawing, not a printed line: the
    // page's text leaves it out and the current position stays where printing left it.
    Page page(pixelPage());
    page.print("Vr");
    const QStringList printed = page.textLines();
    page.setDrawWidth(2);
    // The polyline leaves the position at its last point, but the polygon leaves it at its first
    // point, (100, 100).
    page.polyline({{10, 50}, {20, 40}, {30, 60}}, red);
    QCOMPARE(QPointF(page.currentX(), page.currentY()), QPointF(30, 60));
    page.setFillStyle(FillStyle::Solid);
    page.setFillColor(Qt::blue);
    page.polygon({{100, 100}, {110, 100}, {105, 90}}, Qt::black);
    QCOMPARE(QPointF(page.currentX(), page.currentY()), QPointF(100, 100));
    page.setCurrentX(0);
    page.setCurrentY(13);
    const double w = width(QStringLiteral("Vr(min) = 9 V"));
    // AlignRight | AlignBottom puts the text's right end at x = 200 and its bottom at y = 120, so
    // p1 is (200 − w, 120 − lineAdvance). The centred label moves back by half of each.
    page.label(200, 120, QStringLiteral("Vr(min) = 9 V"), red, Qt::AlignRight | Qt::AlignBottom);
    page.label(300, 120, QStringLiteral("td"), red, Qt::AlignHCenter | Qt::AlignVCenter);
    QCOMPARE(QPointF(page.currentX(), page.currentY()), QPointF(0, 13));

    const auto& ops = page.ops();
    // One text run, the polyline, the polygon and the two labels.
    QCOMPARE(ops.size(), size_t(5));
    QCOMPARE(ops[1].kind, PageOp::Kind::Polyline);
    QCOMPARE(ops[1].points, (std::vector<QPointF>{{10, 50}, {20, 40}, {30, 60}}));
    QCOMPARE(ops[1].width, 2);
    QVERIFY(!ops[1].closed && !ops[1].filled);
    // The bounds of the points (10, 40)–(30, 60) must fit inside the recorded bounds. These can be
    // wider, for example for the pen width.
    QVERIFY(ops[1].bounds.contains(QRectF(10, 40, 20, 20)));
    QVERIFY(ops[2].closed && ops[2].filled);
    QCOMPARE(ops[2].fillColor, QColor(Qt::blue));
    QCOMPARE(ops[3].kind, PageOp::Kind::Label);
    QCOMPARE(ops[3].p1, QPointF(200 - w, 120 - lineAdvance()));
    QCOMPARE(ops[4].p1, QPointF(300 - width(QStringLiteral("td")) / 2, 120 - lineAdvance() / 2));
    QCOMPARE(page.textLines(), printed);

    // Painted: the curve, the filled triangle and the label's ink, within the exposed area.
    const QImage image = render(page, 1);
    // (20, 40) is the polyline's middle vertex, and (105, 97) lies inside the triangle between its
    // apex at y 90 and its base at y 100.
    QCOMPARE(QColor(image.pixel(20, 40)), red);
    QCOMPARE(QColor(image.pixel(105, 97)), QColor(Qt::blue));
    bool ink = false;
    // The label's box runs from 200 − w to 199 across and from 107 = 120 − 13 down to 119. Any
    // pixel there that is not the grey background counts as ink.
    for (int x = int(200 - w); x < 200 && !ink; ++x)
        for (int y = 107; y < 120 && !ink; ++y)
            ink = QColor(image.pixel(x, y)) != grey;
    QVERIFY(ink);
}

void TestPage::clsClearsPageButKeepsSettings() {
    PageDesign design = pixelPage();
    design.drawStyle = DrawStyle::Dash;
    Page page(design);
    QCOMPARE(page.drawStyle(), DrawStyle::Dash);
    page.setDrawStyle(DrawStyle::Solid);
    page.setForeColor(red);
    page.setFillStyle(FillStyle::Solid);
    page.setDrawWidth(3);
    page.print("a");
    page.line(1, 2, 3, 4);

    QSignalSpy changed(&page, &Page::changed);
    // Cls empties the operations and the text, puts the position back at (0, 0) and emits changed
    // once, but keeps the ForeColor, DrawWidth and other drawing settings.
    page.cls();
    QCOMPARE(changed.count(), 1);
    QVERIFY(page.ops().empty());
    QVERIFY(page.textLines().isEmpty());
    QCOMPARE(QPointF(page.currentX(), page.currentY()), QPointF(0, 0));
    QCOMPARE(page.foreColor(), red);
    QCOMPARE(page.drawWidth(), 3);

    // resetToDesign restores what the design set, here the Dash style. Settings the design left
    // alone go back to their defaults: width 1, transparent fill, black colours.
    page.resetToDesign();
    QCOMPARE(page.drawStyle(), DrawStyle::Dash);
    QCOMPARE(page.drawWidth(), 1);
    QCOMPARE(page.fillStyle(), FillStyle::Transparent);
    QCOMPARE(page.foreColor(), QColor(Qt::black));
    QCOMPARE(page.fillColor(), QColor(Qt::black));
}

// ---- Scales ---------------------------------------------------------------------------------

void TestPage::scales_data() {
    QTest::addColumn<QSize>("client");
    QTest::addColumn<int>("scaleKind");  // 0 pixels, 1 twips, 2 user
    QTest::addColumn<QSizeF>("userSize");
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<QPointF>("pixels");
    QTest::addColumn<double>("lineInUnits");

    // At the pixel scale, units are pixels, so one line is 13 units.
    QTest::addRow("pixels") << QSize(509, 325) << 0 << QSizeF() << QPointF(12, 34)
                            << QPointF(12, 34) << 13.0;
    // At 15 twips per pixel, (150, 300) twips is (10, 20) px, and a 13 px line is 195 twips.
    QTest::addRow("twips") << QSize(338, 138) << 1 << QSizeF() << QPointF(150, 300)
                           << QPointF(10, 20) << 195.0;
    // Exemple: 8805 x 5580 twips, 15 units across and 13.20001 down.
    QTest::addRow("user") << QSize(587, 372) << 2 << QSizeF(15, 13.20001) << QPointF(7.5, 6.600005)
                          << QPointF(293.5, 186) << 13.0 * 13.20001 / 372;
}

void TestPage::scales() {
    QFETCH(QSize, client);
    QFETCH(int, scaleKind);
    QFETCH(QSizeF, userSize);
    QFETCH(QPointF, point);
    QFETCH(QPointF, pixels);
    QFETCH(double, lineInUnits);

    PageDesign design;
    design.clientSize = client;
    design.scale = scaleKind == 0   ? PageScale::pixels()
                   : scaleKind == 1 ? PageScale::twips()
                                    : PageScale::user(userSize.width(), userSize.height());
    Page page(design);
    page.line(0, 0, point.x(), point.y());
    QCOMPARE(page.ops().back().p2, pixels);
    QCOMPARE(QPointF(page.currentX(), page.currentY()), point);  // kept in units

    // The radius is given in horizontal units. Twips give a radius of 150 → 10 px and a width of
    // 20 = 2 × pixels.x.
    page.circle(point.x(), point.y(), point.x(), red, 0.5);
    QCOMPARE(page.ops().back().rect.center(), pixels);
    QCOMPARE(page.ops().back().rect.width(), 2 * pixels.x());

    page.setCurrentX(0);
    page.setCurrentY(point.y());
    page.print({comma, "a\r\nb"});
    const auto& ops = page.ops();
    // Whatever the scale, print zones and line advances are counted in pixels: the comma lands at
    // 70 px and the break moves down 13 px.
    QCOMPARE(ops[ops.size() - 2].p1, QPointF(70, pixels.y()));  // zones and lines are pixels
    QCOMPARE(ops[ops.size() - 1].p1, QPointF(0, pixels.y() + 13));
    // The break and the end of the statement make two lines, converted back to units.
    // qFuzzyCompare absorbs the rounding of the user scale.
    QVERIFY(qFuzzyCompare(page.currentY(), point.y() + 2 * lineInUnits));
}

// ---- Text read back -------------------------------------------------------------------------

void TestPage::textLines() {
    Page page(pixelPage());
    page.print(QStringLiteral("\r\n\tTempérature ambiante :\t\t\t\t\tTa = ") + " 25" + " °C");
    page.setCurrentY(100);
    page.print({comma, "Capacité", comma, "", comma, "C = ", semi, 3333.3, semi, " µF"});
    page.setCurrentY(13);  // a second statement over the same line joins it in x order
    page.setCurrentX(5);
    page.print("Tjmax");
    page.setCurrentY(50);  // printed last, read between the two
    page.print("  milieu");

    const QStringList expected = {
        "",
        "Tjmax Température ambiante : Ta =  25 °C",
        "  milieu",
        "Capacité C =  3333.3  µF",
    };
    // Lines come in y order, whatever the order of printing. The runs of one line are joined in x
    // order with one space between them, and the empty first line is kept.
    QCOMPARE(page.textLines(), expected);
    const std::vector<PrintedLine> lines = page.printedLines();
    QCOMPARE(lines[1].y, 13.0);
    QCOMPARE(lines[1].pieces.size(), size_t(3));
    QCOMPARE(lines[1].pieces[1].pos, QPointF(39.3, 13));
    QCOMPARE(lines[1].text.mid(lines[1].pieces[1].start, lines[1].pieces[1].length),
             QStringLiteral("Température ambiante :"));

    // Read with their tabs, the gaps are the tabs and print zones that made them; a run placed
    // by CurrentX still reads after one space.
    const QStringList withTabs = {
        "",
        "Tjmax\tTempérature ambiante :\t\t\t\t\tTa =  25 °C",
        "  milieu",
        "\tCapacité\t\tC =  3333.3  µF",
    };
    QCOMPARE(page.textLines(Gaps::Tabs), withTabs);
    const std::vector<PrintedLine> tabbed = page.printedLines(Gaps::Tabs);
    QCOMPARE(tabbed[1].text.mid(tabbed[1].pieces[2].start, tabbed[1].pieces[2].length),
             QStringLiteral("Ta =  25 °C"));
    // Only the joined text changes with Gaps::Tabs. The pieces keep their page positions.
    QCOMPARE(tabbed[1].pieces[2].pos, lines[1].pieces[2].pos);
}

// ---- Layout with the pinned font -----------------------------------------------------------

void TestPage::resultValuesLineUp_data() {
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<double>("column");

    // Five spaces are 15 px in the pinned font. The tab counts after the labels differ so that
    // every value ends up on the same stop.
    const QString indent(5, u' ');
    const auto tabs = [](int n) { return QString(n, u'\t'); };
    QTest::addRow("filter capacitor results")
        << QStringList{indent +
                           "Valeur maximale de la tension aux bornes du condensateur:" + tabs(1),
                       indent +
                           "Valeur minimale de la tension aux bornes du condensateur:" + tabs(1),
                       indent + "Valeur moyenne du courant dans la charge:" + tabs(3),
                       indent +
                           "Valeur moyenne de la tension aux bornes du condensateur:" + tabs(1),
                       indent + "Résistance équivalente de la charge:" + tabs(4),
                       indent + "Temps de décharge du condensateur:" + tabs(4),
                       indent + "Valeur de la capacité du condensateur:" + tabs(3)}
        << 8 * 39.3;
    // For the heat sink and the filter capacitor, the values must start at the eighth stop, 314.4
    // px. For the transformer, they start at the sixth, 235.8 px.
    QTest::addRow("heat sink results")
        << QStringList{"\tTempérature maximale de la jonction :" + tabs(3),
                       "\tTempérature ambiante :" + tabs(5),
                       "\tPuissance à dissiper :" + tabs(5),
                       "\tRésistance thermique jonction-boîtier :" + tabs(3),
                       "\tRésistance thermique boîtier-dissipateur :" + tabs(3),
                       "\tRésistance thermique de l'isolateur :" + tabs(3),
                       "\tRésistance thermique du dissipateur :" + tabs(3)}
        << 8 * 39.3;
    QTest::addRow("transformer results")
        << QStringList{"\tPuissance apparente :" + tabs(3),
                       "\tTension primaire :" + tabs(3),
                       "\tTension secondaire :" + tabs(3),
                       "\tFréquence :" + tabs(4),
                       "\tInduction :" + tabs(4),
                       "\tDensité de courant :" + tabs(3),
                       "\tSection du fer (noyau) :" + tabs(3),
                       "\tNombre de spires au primaire :" + tabs(2),
                       "\tNombre de spires au secondaire :" + tabs(2),
                       "\tSection du cuivre au primaire :" + tabs(2),
                       "\tSection du cuivre au secondaire :" + tabs(2)}
        << 6 * 39.3;
}

void TestPage::resultValuesLineUp() {
    QFETCH(QStringList, labels);
    QFETCH(double, column);
    for (const QString& label : labels) {
        const double x = valueColumn(label);
        // A tolerance of 1e-9 allows only floating-point noise. The message names the trimmed
        // label whose value landed elsewhere.
        if (std::abs(x - column) > 1e-9) {
            QFAIL(qPrintable(QStringLiteral("value at %1 instead of %2 after \"%3\"")
                                 .arg(x)
                                 .arg(column)
                                 .arg(label.trimmed())));
        }
    }
}

void TestPage::pageLinesFitTheirWindows_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pageWidth");

    // U+03C0 and U+00D7 are π and ×, as the pages print them.
    const QString pi = QChar(0x3C0);
    const QString times = QChar(0xD7);
    // The filter capacitor page (598 px wide): its longest sentence and its formula line.
    QTest::addRow("filter page line 15")
        << QString(10, u' ') +
               "A  t = td, la tension aux bornes du condensateur  C  est   "
               "Vr(min) = Vt(crête) " +
               times + " sin(w " + times + " (td-5 ms)),  avec  w = 100 " + times + " " + pi +
               "  rd/s."
        << 598;
    QTest::addRow("filter page line 22")
        << "\t(3)\tC = ( (Arc sin (Vr(min) / Vt(crête)) / w) + 5 ms )  /  ( Log(Vt(crête) / "
           "Vr(min))  " +
               times + "  ((Vt(crête)+Vr(min))/2) / iR(moy) )."
        << 598;
    // The comparison page on the results window (509 px wide).
    QTest::addRow("comparison page line 15")
        << QString(10, u' ') + "Cependant, les alimentations à découpage peuvent générer un  " +
               QChar(0xAB) + " bruit " + QChar(0xBB) + "  important, interdisant leur"
        << 509;
    QTest::addRow("general page line 7")
        << "     - variation de la tension de sortie en fonction des fluctuations du réseau "
           "(habituellement de +/- 10%),"
        << 509;
}

void TestPage::pageLinesFitTheirWindows() {
    QFETCH(QString, text);
    QFETCH(int, pageWidth);
    Page page(pixelPage(pageWidth, 100));
    page.print(text);
    // The last run is the one that reaches furthest right on a single printed line. Its end must
    // not pass the page width, which the message gives on failure.
    const PageOp& last = page.ops().back();
    QVERIFY2(last.p1.x() + last.textWidth <= pageWidth,
             qPrintable(QString::number(last.p1.x() + last.textWidth)));
}

void TestPage::pinnedMetrics() {
    // Runs of spaces place labels beside the pictures: the space must stay 3 px.
    QCOMPARE(width(QStringLiteral(" ")), 3.0);
    QCOMPARE(width(QStringLiteral("x")), 5.0);
    QCOMPARE(pageFont().family(), QStringLiteral("Liberation Sans"));
    // At 96 dpi, 9.75 pt × 4/3 = 13 px and 19.5 pt gives 26 px. 8 pt gives 10.67 px, which becomes
    // 11.
    QCOMPARE(pointFont(9.75, true).pixelSize(), 13);
    QCOMPARE(pointFont(19.5, true).pixelSize(), 26);
    QVERIFY(pointFont(8, false).pixelSize() == 11 && !pointFont(8, false).bold());
    QCOMPARE(pointFont(19.5, true).family(), pageFont().family());
    QVERIFY(pointFont(19.5, true).bold());
}

// ---- Painting -------------------------------------------------------------------------------

void TestPage::paintsCrisply_data() {
    QTest::addColumn<qreal>("ratio");
    // At ratio 2, each logical pixel covers 2 × 2 device pixels, and logicalPixel checks that they
    // all agree.
    QTest::addRow("ratio 1") << qreal(1);
    QTest::addRow("ratio 2") << qreal(2);
}

void TestPage::paintsCrisply() {
    QFETCH(qreal, ratio);
    Page page(pixelPage(60, 40));
    // The filled box includes both corners, so x and y from 5 to 15 are red and (16, 16) is
    // background.
    page.line(5, 5, 15, 15, red, LineForm::FilledBox);
    page.line(20, 30, 40, 30);                          // solid black, ForeColor
    page.line(44, 4, 54, 14, Qt::blue, LineForm::Box);  // outline only
    const QImage image = render(page, ratio);

    QCOMPARE(logicalPixel(image, 10, 10), red);
    QCOMPARE(logicalPixel(image, 5, 5), red);  // both corners are part of the box
    QCOMPARE(logicalPixel(image, 15, 15), red);
    QCOMPARE(logicalPixel(image, 16, 16), grey);
    QCOMPARE(logicalPixel(image, 20, 30), QColor(Qt::black));
    QCOMPARE(logicalPixel(image, 30, 30), QColor(Qt::black));
    QCOMPARE(logicalPixel(image, 40, 30), QColor(Qt::black));
    QCOMPARE(logicalPixel(image, 30, 29), grey);  // no bleeding into the rows around it
    QCOMPARE(logicalPixel(image, 30, 31), grey);
    QCOMPARE(logicalPixel(image, 44, 9), QColor(Qt::blue));
    QCOMPARE(logicalPixel(image, 54, 14), QColor(Qt::blue));
    QCOMPARE(logicalPixel(image, 49, 9), grey);  // transparent fill shows the background
    // A pixel where nothing was drawn shows the page's grey, not render's white.
    QCOMPARE(logicalPixel(image, 2, 38), grey);
}

void TestPage::paintsArcsAndPatterns() {
    Page page(pixelPage(200, 100));
    // With y growing downwards, angles 3.14–6.28 give the half below the centre, so the bottom
    // point (50, 80) lies at the centre plus the radius of 30.
    page.arc(50, 50, 30, Qt::black, 3.14, 6.28);  // the lower half
    page.setDrawStyle(DrawStyle::Dash);
    page.line(100, 20, 190, 20);
    page.setDrawWidth(3);
    page.line(100, 60, 190, 60);
    const QImage image = render(page, 1);

    const auto dark = [&](int x, int y) { return qGray(image.pixel(x, y)) < 100; };
    QVERIFY(dark(50, 80));   // bottom of the circle
    QVERIFY(!dark(50, 20));  // top of the circle: not drawn
    QVERIFY(!dark(50, 50));  // not filled, no radius

    // gaps counts background pixels along the dashed width-1 line at y 20. solid counts black
    // pixels along the width-3 line at y 60.
    int gaps = 0, solid = 0;
    for (int x = 100; x <= 190; ++x) {
        gaps += image.pixel(x, 20) == grey.rgb();
        solid += image.pixel(x, 60) == QColor(Qt::black).rgb();
    }
    QVERIFY(gaps > 10);   // width 1 keeps the dashes
    // Every pixel from x 100 to 190 inclusive, 91 of them, is black, because the dash is dropped
    // at width 3.
    QCOMPARE(solid, 91);  // width 3 is always solid
}

void TestPage::paintClipsAtTheRightEdge() {
    Page page(pixelPage(40, 20));
    // 30 "M" are far wider than the 40 px page, yet Print keeps them as one run.
    page.print(QString(30, u'M'));
    const QImage image = render(page, 1);  // 20 px of white beyond the page
    int inked = 0;
    for (int x = 0; x < 40; ++x)
        inked += qGray(image.pixel(x, 6)) < 128;
    QVERIFY(inked > 0);
    // Beyond x = 40 neither the glyphs nor the page's grey background are painted, so the strip
    // keeps render's white.
    for (int y = 0; y < 20; ++y)
        for (int x = 40; x < 60; ++x)
            QCOMPARE(image.pixel(x, y), QColor(Qt::white).rgb());
}

// A label printed across a drawing: the lines, outlines and arcs stop two clear pixels short of
// its glyphs, before or after it was printed, and go on beyond it; a fill under it stays.
void TestPage::textStandsClearOfStrokes_data() {
    QTest::addColumn<int>("form");  // 0 line, 1 box outline, 2 arc, 3 filled box
    QTest::addColumn<bool>("drawnFirst");
    QTest::addRow("line, then the label") << 0 << true;
    QTest::addRow("label, then the line") << 0 << false;
    QTest::addRow("box outline") << 1 << true;
    QTest::addRow("arc") << 2 << true;
    QTest::addRow("filled box") << 3 << true;
}

void TestPage::textStandsClearOfStrokes() {
    QFETCH(int, form);
    QFETCH(bool, drawnFirst);
    // Same colour as the namespace's red, shadowed here.
    const QColor red(255, 0, 0);
    Page page(pixelPage(120, 40));
    // The label's glyphs stand between y = 3 and 12; the stroke runs through them at y = 8.
    auto draw = [&] {
        switch (form) {
        case 0: page.line(0, 8, 119, 8, red); break;
        case 1: page.line(0, 8, 119, 30, red, LineForm::Box); break;
        // Centre (60, 28), horizontal radius 70, aspect 20/70: the vertical radius is 20, so the
        // upper half from 0 to π peaks at y = 28 − 20 = 8, under the glyphs.
        case 2: page.arc(60, 28, 70, red, 0, 3.1416, 20.0 / 70); break;
        case 3: page.line(0, 8, 119, 30, red, LineForm::FilledBox); break;
        }
    };
    if (drawnFirst)
        draw();
    page.setCurrentX(40);
    page.setCurrentY(0);
    page.print(QStringLiteral("HHHH"));
    if (!drawnFirst)
        draw();
    const QImage image = render(page, 1);
    // The box of the four glyphs: from x 40 across their width, and one 13 px line down from y 0.
    const QRectF glyphs(40, 0, width(QStringLiteral("HHHH")), 13);

    // Glyph ink is dark and not reddish, so the red stroke and anti-aliased red pixels are never
    // taken for ink.
    auto isInk = [](QRgb c) { return qGray(c) < 120 && qRed(c) < 60; };  // black, not red
    auto isRed = [](QRgb c) { return qRed(c) > 200 && qGreen(c) < 120; };
    int redBeside = 0;
    int redUnder = 0;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 120; ++x) {
            if (!isRed(image.pixel(x, y)))
                continue;
            // Red outside the glyph box grown by 6 px on every side shows the stroke goes on
            // beyond the label.
            redBeside += !glyphs.adjusted(-6, -6, 6, 6).contains(QPointF(x, y));
            // Red within two pixels of black glyph ink.
            bool near = false;
            // Looks at the 5 × 5 square around each red pixel. Pixels outside the image are
            // skipped with valid().
            for (int dy = -2; dy <= 2 && !near; ++dy)
                for (int dx = -2; dx <= 2 && !near; ++dx)
                    near = image.valid(x + dx, y + dy) && isInk(image.pixel(x + dx, y + dy));
            redUnder += near;
        }
    }
    QVERIFY(redBeside > 0);  // the drawing is there, beyond the label
    // Only the fill may reach the glyphs. A line, outline or arc must keep all its red at least 3
    // px from black ink.
    if (form == 3)
        QVERIFY(redUnder > 0);  // a fill reads under the label
    else
        QCOMPARE(redUnder, 0);
}

// ---- The view -------------------------------------------------------------------------------

void TestPage::viewSitsBehindControls() {
    QWidget window;
    window.resize(200, 100);
    auto* button = new QPushButton(QStringLiteral("Retourner"), &window);
    button->setGeometry(120, 60, 70, 30);
    // The page belongs to window, and the view fills the window's 200 × 100 px.
    Page page(pixelPage(200, 100), &window);
    auto* view = new PageView(&page, &window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QCOMPARE(view->geometry(), QRect(0, 0, 200, 100));
    // The button was created first, but the view comes before it among the children, which puts it
    // below in stacking order.
    QVERIFY(window.children().indexOf(view) < window.children().indexOf(button));
    QCOMPARE(view->focusPolicy(), Qt::NoFocus);
    QCOMPARE(window.childAt(130, 70), button);
    // childAt gives nullptr over the page, so the view takes no mouse events.
    QCOMPARE(window.childAt(10, 10), nullptr);  // clicks on the page reach the window itself
}

void TestPage::accessibleText() {
    QWidget window;
    window.setWindowTitle(QStringLiteral("Résultats"));
    Page page(pixelPage(300, 100), &window);
    auto* view = new PageView(&page, &window);
    page.print(QStringLiteral("\r\n\tTa = \t 25"));

    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(view);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::EditableText);
    QVERIFY(iface->state().readOnly);
    QVERIFY(iface->state().multiLine);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Résultats"));
    QAccessibleTextInterface* text = iface->textInterface();
    QVERIFY(text);
    // The tabs stay in the text, so that a value still follows its label in its column.
    QCOMPARE(text->characterCount(), 11);
    QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("\n\tTa = \t 25"));
    QCOMPARE(view->accessibleText(), text->text(0, text->characterCount()));

    int start = -1, end = -1;
    // Offset 3 is the "a" of "Ta". Its line runs from offset 1 to the end at 11.
    QCOMPARE(text->textAtOffset(3, QAccessible::LineBoundary, &start, &end),
             QStringLiteral("\tTa = \t 25"));
    QCOMPARE(start, 1);
    QCOMPARE(end, 11);
    QCOMPARE(text->textBeforeOffset(3, QAccessible::LineBoundary, &start, &end),
             QStringLiteral("\n"));
    // The second line is the last, so there is no text after it.
    QCOMPARE(text->textAfterOffset(3, QAccessible::LineBoundary, &start, &end), QString());

    // "Ta = " starts at the first tab stop of the second line.
    const QRect first = text->characterRect(2);
    // The first tab stop is at 39.3 px, which the integer rectangle puts at 39. The point (41, 15)
    // falls inside that "T".
    QCOMPARE(view->mapFromGlobal(first.topLeft()), QPoint(39, 13));
    QCOMPARE(text->offsetAtPoint(view->mapToGlobal(QPoint(41, 15))), 2);

    // A change of the text is announced once, after the handler that made it; a drawing that
    // leaves the text as it was is not announced.
    QSignalSpy announced(view, &PageView::accessibleTextChanged);
    // Two Prints in one handler give no announcement yet. The single one comes once events are
    // processed, with both new lines in the text.
    page.print("a");
    page.print("b");
    QCOMPARE(announced.count(), 0);
    QCoreApplication::processEvents();
    QCOMPARE(announced.count(), 1);
    QCOMPARE(announced.front().front().toString(), QStringLiteral("\n\tTa = \t 25\na\nb"));
    // A line drawing leaves the text unchanged, so after events are processed the count stays at
    // 1.
    page.line(0, 0, 10, 10);
    QCoreApplication::processEvents();
    QCOMPARE(announced.count(), 1);
}

QTEST_MAIN(TestPage)
#include "tst_page.moc"
