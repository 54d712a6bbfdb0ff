// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/layout.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QSvgRenderer>
#include <QTextEdit>

#include "shell/picture.h"
#include "shell/window.h"
#include "surface/page.h"
#include "surface/pagefont.h"
#include "surface/pageview.h"

namespace volterna {

namespace {

// The drawn part of a picture: its SVG rendered at the control's size on a transparent ground.
QImage inkOf(const Picture& picture) {
    // The image has the control's size. A picture with no resource, or an SVG that does not load,
    // stays fully transparent, so no text is ever found to run into its ink.
    QImage image(picture.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (picture.resourcePath().isEmpty())
        return image;
    QSvgRenderer renderer(picture.resourcePath());
    if (renderer.isValid()) {
        QPainter painter(&image);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(picture.size())));
    }
    return image;
}

// Whether any drawn pixel of the picture lies inside `area` (in the picture's coordinates).
bool inkInside(const QImage& ink, const QRect& area) {
    // The area is first clipped to the image, and an empty intersection finds nothing. Only pixels
    // with alpha above 64 of 255 count, so faint antialiased edges do not.
    const QRect r = area.intersected(ink.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (qAlpha(ink.pixel(x, y)) > 64)
                return true;
    return false;
}

QString describe(const Window& window, const QString& text) {
    return QStringLiteral("%1 [%2]: \"%3\"").arg(window.objectName(), window.windowTitle(), text);
}

// The captions of buttons, options and frames against the room their control gives them.
void checkCaptions(Window& window, QStringList& problems) {
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(&window) || button->text().isEmpty())
            continue;
        const QFontMetricsF metrics(button->font());
        // Ampersands mark mnemonics and are not drawn, so they are removed before measuring.
        const QString caption = QString(button->text()).remove(u'&');
        // Room differs by control. A push button loses 6 px; a radio button or check box loses its
        // indicator plus the label spacing; any other button keeps its full width. For example, a
        // 120 px option with a 13 px indicator and 6 px spacing leaves 101 px. Each line of a
        // multi-line caption is measured on its own.
        double room = button->width();
        if (qobject_cast<QPushButton*>(button)) {
            room -= 6;  // the bevel and a pixel of air each side
        } else if (qobject_cast<QRadioButton*>(button) || qobject_cast<QCheckBox*>(button)) {
            QStyleOptionButton option;
            option.initFrom(button);
            const QStyle::PixelMetric indicator = qobject_cast<QRadioButton*>(button)
                                                      ? QStyle::PM_ExclusiveIndicatorWidth
                                                      : QStyle::PM_IndicatorWidth;
            room -=
                button->style()->pixelMetric(indicator, &option, button) +
                button->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &option, button);
        }
        for (const QString& line : caption.split(u'\n'))
            if (metrics.horizontalAdvance(line) > room)
                problems << describe(window, line) +
                                QStringLiteral(" does not fit its control %1 (%2 px for %3 px)")
                                    .arg(button->objectName())
                                    .arg(metrics.horizontalAdvance(line), 0, 'f', 0)
                                    .arg(room, 0, 'f', 0);
    }
    for (QGroupBox* frame : window.findChildren<QGroupBox*>()) {
        if (!frame->isVisibleTo(&window) || frame->title().isEmpty())
            continue;
        const QFontMetricsF metrics(frame->font());
        // 12 px of the frame's width are kept back for the margins around its title.
        if (metrics.horizontalAdvance(frame->title()) > frame->width() - 12)
            problems << describe(window, frame->title()) +
                            QStringLiteral(" does not fit its frame %1").arg(frame->objectName());
    }
}

}  // namespace

QStringList frenchLeft(Window& window) {
    // A text counts as French if it has an accented letter or one of these short words standing
    // alone, in any case. The expression is static, so it is compiled once.
    static const QRegularExpression french(
        QStringLiteral("[éèêëàâùûçôîïœ]|\\b(?:le|la|les|des|du|une|est|et|avec|pour|dans)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList texts{window.windowTitle(), window.accessibleName(),
                      window.accessibleDescription()};
    // What screen readers say counts as much as what is shown.
    for (QWidget* widget : window.findChildren<QWidget*>())
        texts << widget->toolTip() << widget->accessibleName() << widget->accessibleDescription();
    // Buttons are also widgets, so their tool tips and accessible texts are already taken above;
    // here their captions are added.
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>())
        texts << button->text();
    for (QTextEdit* box : window.findChildren<QTextEdit*>())
        texts << box->toPlainText();
    for (QGroupBox* frame : window.findChildren<QGroupBox*>())
        texts << frame->title();
    for (const PageOp& op : window.page().ops())
        if (op.kind == PageOp::Kind::Text)
            texts << op.text;
    QStringList left;
    for (const QString& text : std::as_const(texts))
        if (text.contains(french))
            left << QStringLiteral("%1: \"%2\" is still French").arg(window.objectName(), text);
    return left;
}

// Captions are checked first. Then every text run of the page is checked against the right edge of
// the client area and against the window's direct children, except the page view itself.
QStringList layoutProblems(Window& window) {
    QStringList problems;
    checkCaptions(window, problems);

    const QFontMetricsF metrics(pageFont());
    const double pageWidth = window.clientSize().width();
    // What a line of text may not run into: the drawing of each picture, and every other control.
    struct Obstacle {
        QWidget* widget;
        QImage ink;  // pictures only
    };
    std::vector<Obstacle> obstacles;
    for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isVisibleTo(&window) || child == static_cast<QWidget*>(window.pageView()))
            continue;
        // Pictures block only where they are drawn. Buttons, text boxes and frames block over
        // their whole rectangle, and other children such as labels do not block at all.
        if (auto* picture = qobject_cast<Picture*>(child))
            obstacles.push_back({child, inkOf(*picture)});
        else if (qobject_cast<QAbstractButton*>(child) || qobject_cast<QTextEdit*>(child) ||
                 qobject_cast<QGroupBox*>(child))
            obstacles.push_back({child, {}});
    }

    for (const PageOp& op : window.page().ops()) {
        if (op.kind != PageOp::Kind::Text)
            continue;
        // Each piece of the run on its own: the runs of spaces between the labels of a diagram
        // leave room for the drawing they stand around.
        static const QRegularExpression piece(QStringLiteral("\\S+(?: {1,2}\\S+)*"));
        // Words one or two spaces apart stay one piece; three or more spaces split them. "Tension
        // de sortie" is thus one piece, while "R1   C1" gives "R1" and "C1". lead is the advance
        // of the text before the piece, which places the piece along the run.
        for (auto it = piece.globalMatch(op.text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const QString shown = m.captured();
            const double lead = metrics.horizontalAdvance(op.text.left(m.capturedStart()));
            // The box is trimmed 2 px at the top and 4 px in height, so lines that merely touch an
            // obstacle's edge are not reported. The half pixel of slack at the right edge absorbs
            // rounding.
            const QRectF run(op.p1.x() + lead, op.p1.y() + 2, metrics.horizontalAdvance(shown),
                             lineAdvance() - 4);
            if (run.right() > pageWidth + 0.5)
                problems << describe(window, shown) + QStringLiteral(" runs past the right edge");
            for (const Obstacle& o : obstacles) {
                const QRect area = run.toAlignedRect().intersected(o.widget->geometry());
                if (area.isEmpty())
                    continue;
                // For a picture, the overlap is moved into the picture's own coordinates and
                // reported only if drawn ink lies there. Any overlap with another obstacle is
                // reported.
                if (o.ink.isNull() || inkInside(o.ink, area.translated(-o.widget->pos())))
                    problems << describe(window, shown) +
                                    QStringLiteral(" runs into %1").arg(o.widget->objectName());
            }
        }
    }
    return problems;
}

}  // namespace volterna
