// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/buttonstyle.h"

#include <QAbstractButton>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QStyleOptionMenuItem>

namespace volterna {

namespace {

// The four greys of the classic look: face fills the button, light and dark make the outer edge of
// a raised button, and shadow makes its inner bottom-right line and the frame of a pressed one.
const QColor face(192, 192, 192);
const QColor light(255, 255, 255);
const QColor shadow(128, 128, 128);
const QColor dark(0, 0, 0);

// A raised (or sunken) edge two pixels wide around r, as the window grey buttons have.
void drawEdge(QPainter* p, QRect r, bool sunken) {
    // Sunken swaps the outer ring to shadow above light; the inner ring is drawn only when raised.
    const QColor outerTopLeft = sunken ? shadow : light;
    const QColor outerBottomRight = sunken ? light : dark;
    const QColor innerBottomRight = sunken ? face : shadow;
    // The top and left lines stop one pixel short, so the bottom-right colour owns the top-right
    // and bottom-left corners, as in the classic bevel.
    auto frame = [p](const QRect& r, const QColor& topLeft, const QColor& bottomRight) {
        p->setPen(topLeft);
        p->drawLine(r.topLeft(), r.topRight() - QPoint(1, 0));
        p->drawLine(r.topLeft(), r.bottomLeft() - QPoint(0, 1));
        p->setPen(bottomRight);
        p->drawLine(r.bottomLeft(), r.bottomRight());
        p->drawLine(r.topRight(), r.bottomRight());
    };
    frame(r, outerTopLeft, outerBottomRight);
    // The inner ring sits one pixel inside the outer one, making the raised edge two pixels wide.
    if (!sunken)
        frame(r.adjusted(1, 1, -1, -1), face, innerBottomRight);
}

}  // namespace

// Fusion is the base style: every element not handled here is drawn by it.
ButtonStyle::ButtonStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void ButtonStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const {
    // Only a selected title of a focused menu bar is changed; an open menu or a bar without the
    // keyboard goes straight to Fusion.
    if (element == CE_MenuBarItem && widget && widget->hasFocus() &&
        (option->state & State_Selected)) {
        // The bar has the keyboard (F10, Alt): the title that has it is drawn highlighted, as
        // when its menu is open, so that the student sees where the arrows and Enter act.
        if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
            // A copy carries the added Sunken state, so the caller's option is left untouched.
            QStyleOptionMenuItem highlighted = *item;
            highlighted.state |= State_Sunken;
            QProxyStyle::drawControl(element, &highlighted, painter, widget);
            return;
        }
    }
    // The cast gives null for options that are not push-button options; then, as for any element
    // other than the bevel, Fusion draws it.
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (element != CE_PushButtonBevel || !button) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    // The pen and the render hint are restored for whatever the style draws after the bevel.
    painter->save();
    // Without antialiasing the one-pixel lines fall on whole pixels instead of blurring over two.
    painter->setRenderHint(QPainter::Antialiasing, false);
    QRect r = button->rect;
    // State_On lets a checked toggle button look pressed as well.
    const bool sunken = button->state & (State_Sunken | State_On);
    const bool isDefault = button->features & QStyleOptionButton::DefaultButton;
    painter->fillRect(r, face);
    // The default button's black frame takes the outermost pixel, and the edge is drawn one pixel
    // further in.
    if (isDefault) {
        painter->setPen(dark);
        // A one-pixel pen draws a rectangle one pixel wider and taller than its size, hence the -1
        // on the right and bottom.
        painter->drawRect(r.adjusted(0, 0, -1, -1));
        r.adjust(1, 1, -1, -1);
    }
    // Pressed, the button has a single shadow line all round instead of the two-pixel raised edge.
    if (sunken) {
        painter->setPen(shadow);
        painter->drawRect(r.adjusted(0, 0, -1, -1));
    } else {
        drawEdge(painter, r, false);
    }
    painter->restore();
}

void ButtonStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                QPainter* painter, const QWidget* widget) const {
    // Only buttons get the dotted frame; other widgets keep Fusion's focus frame.
    if (element == PE_FrameFocusRect && qobject_cast<const QAbstractButton*>(widget)) {
        // A dotted frame inside the edge shows which button Enter or Space presses.
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, false);
        QPen pen(dark, 1, Qt::DotLine);
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
        painter->restore();
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

int ButtonStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                           QStyleHintReturn* returnData) const {
    // Returning 1 lets Alt alone give the keyboard to the menu bar.
    if (hint == SH_MenuBar_AltKeyNavigation)
        return 1;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

}  // namespace volterna
