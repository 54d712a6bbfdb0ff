// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The program's look over the toolkit's Fusion style: push buttons painted flat in the window
// grey with a classic raised edge (sunken while pressed, a black frame around the default
// button) and a dotted focus frame; the menu bar reachable with Alt.

#include <QProxyStyle>

namespace volterna {

class ButtonStyle : public QProxyStyle {
    Q_OBJECT
public:
    ButtonStyle();

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
};

}  // namespace volterna
