// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

// Labels stand clear of what they label: in the schematics, and on the pages that draw their own
// pictures, a label's ink keeps at least two clear pixels at 1x from the lines and shapes around
// it, so that it reads as a label and not as part of a wire, an arrowhead or a coil.
//
// A label's pixels are found by rendering the picture with and without it; the other ink is
// whatever else the picture draws there.

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QtTest>
#include <cmath>

#include "shell/window.h"
#include "support/driver.h"
#include "support/menucaptions.h"
#include "surface/page.h"
#include "surface/pagefont.h"

using namespace volterna;

namespace {

const QColor kBackground(192, 192, 192);

// Clear pixels a label keeps from other ink, at 1x: its nearest pixel and the other ink's are
// this many pixels and one apart.
constexpr double kClearPixels = 2;
constexpr double kNearestAllowed = kClearPixels + 1 - 1e-9;

bool differs(QRgb a, QRgb b, int threshold) {
    return std::abs(qRed(a) - qRed(b)) > threshold || std::abs(qGreen(a) - qGreen(b)) > threshold ||
           std::abs(qBlue(a) - qBlue(b)) > threshold;
}

// Whether a pixel is ink of the label's colour: of its hue, or dark and neutral for a black
// label.
bool sameColour(QRgb pixel, const QColor& label) {
    const QColor c = QColor::fromRgb(pixel);
    if (label.hsvSaturation() < 32)
        return c.hsvSaturation() < 32 && c.value() < 144;
    if (c.hsvSaturation() < 64)
        return false;
    const int apart = std::abs(c.hsvHue() - label.hsvHue()) % 360;
    return std::min(apart, 360 - apart) <= 30;
}

// The distance, in pixels between pixel centres, from the label's pixels to the nearest other
// ink of the picture (a pixel clearly off the background, of the label's colour if `colour` is
// valid); 0 when there is no label at all.
double nearestInk(const QImage& picture, const QImage& labelMask, const QColor& colour = {}) {
    constexpr int reach = 6;
    double nearest = reach + 1;
    bool anyLabel = false;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (!qAlpha(labelMask.pixel(x, y)))
                continue;
            anyLabel = true;
            for (int dy = -reach; dy <= reach; ++dy) {
                for (int dx = -reach; dx <= reach; ++dx) {
                    const int px = x + dx;
                    const int py = y + dy;
                    if (!picture.valid(px, py) || qAlpha(labelMask.pixel(px, py)))
                        continue;
                    const QRgb ink = picture.pixel(px, py);
                    if (differs(ink, kBackground.rgb(), 48) &&
                        (!colour.isValid() || sameColour(ink, colour)))
                        nearest = std::min(nearest, std::hypot(double(dx), double(dy)));
                }
            }
        }
    }
    return anyLabel ? nearest : 0;
}

QImage render(const QByteArray& svg) {
    QSvgRenderer renderer(svg);
    QImage image(renderer.defaultSize(), QImage::Format_ARGB32);
    image.fill(kBackground);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

// Where two renderings differ, as an opaque mask.
QImage differenceMask(const QImage& a, const QImage& b) {
    QImage mask(a.size(), QImage::Format_ARGB32);
    mask.fill(Qt::transparent);
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (differs(a.pixel(x, y), b.pixel(x, y), 8))
                mask.setPixel(x, y, qRgba(0, 0, 0, 255));
    return mask;
}

}  // namespace

class TestLabels : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { installPinnedFonts(); }
    void schematicLabels_data();
    void schematicLabels();
    void hfSecondaryCurrentLabel();
};

void TestLabels::schematicLabels_data() {
    QTest::addColumn<QString>("picture");
    // The label's text elements, one after the other (a symbol and its subscript are two),
    // their colour, and which of the labels alike it is, in the file's order.
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("fill");
    QTest::addColumn<int>("occurrence");

    const QString black = QStringLiteral("#000000");
    const QString red = QStringLiteral("#d40000");
    QTest::addRow("regulator: Ref beside the reference diode")
        << "ImageRegul" << QStringList{"Ref"} << black << 0;
    QTest::addRow("flyback: i1 at its arrowhead")
        << "ImageFly" << QStringList{"i", "1"} << red << 0;
    QTest::addRow("flyback: i2 at its arrowhead")
        << "ImageFly" << QStringList{"i", "2"} << red << 0;
    QTest::addRow("flyback: i at the output") << "ImageFly" << QStringList{"i"} << red << 2;
    QTest::addRow("forward: i1 at its arrowhead")
        << "ImageForward" << QStringList{"i", "1"} << red << 0;
    QTest::addRow("forward: iL at its arrowhead")
        << "ImageForward" << QStringList{"i", "L"} << red << 0;
    QTest::addRow("forward: i at the output") << "ImageForward" << QStringList{"i"} << red << 4;
    QTest::addRow("half-wave: Réseau beside the secondary's wire")
        << "ImageMono" << QStringList{"Réseau"} << black << 0;
}

void TestLabels::schematicLabels() {
    QFETCH(QString, picture);
    QFETCH(QStringList, texts);
    QFETCH(QString, fill);
    QFETCH(int, occurrence);
    QFile file(QStringLiteral(":/pictures/%1.svg").arg(picture));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString svg = QString::fromUtf8(file.readAll());
    QStringList elements;
    for (const QString& text : texts)
        elements << QStringLiteral("<text [^>]*fill=\"%1\"[^>]*>%2</text>")
                        .arg(QRegularExpression::escape(fill), QRegularExpression::escape(text));
    const QRegularExpression element(elements.join(QStringLiteral("\\s*")));
    QList<QRegularExpressionMatch> found;
    for (auto it = element.globalMatch(svg); it.hasNext();)
        found << it.next();
    QVERIFY(occurrence < found.size());
    QString without = svg;
    without.remove(found[occurrence].capturedStart(), found[occurrence].capturedLength());

    const QImage full = render(svg.toUtf8());
    const QImage mask = differenceMask(full, render(without.toUtf8()));
    const double distance = nearestInk(full, mask);
    QVERIFY2(distance >= kNearestAllowed,
             qPrintable(QStringLiteral("%1 px from other ink").arg(distance, 0, 'f', 2)));
}

// The HF transformer's animation prints "i2" in red where the secondary's arrowhead ends, on the
// dark red edge of the core and above the red winding: it stands clear of the red around it (the
// black core under it is another colour).
void TestLabels::hfSecondaryCurrentLabel() {
    Driver driver;
    driver.passSplash();
    QVERIFY(
        driver.chooseMenu({bar::transformateur, QStringLiteral("Pour alimentation à découpage")}));
    driver.advance(8000);
    Window* hf = driver.window(QStringLiteral("TransHF"));
    QVERIFY(hf);
    const Page& page = hf->page();
    const PageOp* label = nullptr;
    for (const PageOp& op : page.ops())
        if (op.kind == PageOp::Kind::Text && op.text == u"i2" && op.color == QColor(255, 0, 0))
            label = &op;
    QVERIFY(label);

    const QRect area(QPoint(0, 0), page.clientSize());
    QImage full(page.clientSize(), QImage::Format_ARGB32);
    {
        QPainter painter(&full);
        page.paint(painter, area);
    }
    // The label alone, printed where the page printed it.
    Page alone({page.clientSize()});
    alone.setForeColor(label->color);
    alone.setCurrentX(label->p1.x());
    alone.setCurrentY(label->p1.y());
    alone.print(label->text);
    QImage only(page.clientSize(), QImage::Format_ARGB32);
    {
        QPainter painter(&only);
        alone.paint(painter, area);
    }
    QImage background(page.clientSize(), QImage::Format_ARGB32);
    background.fill(kBackground);
    const double distance = nearestInk(full, differenceMask(only, background), label->color);
    QVERIFY2(distance >= kNearestAllowed,
             qPrintable(QStringLiteral("%1 px from other ink").arg(distance, 0, 'f', 2)));
    QVERIFY2(driver.failures().isEmpty(), qPrintable(driver.failures().join(u'\n')));
}

QTEST_MAIN(TestLabels)
#include "tst_labels.moc"
