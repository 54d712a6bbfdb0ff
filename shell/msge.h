// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The message window: tells the student that the values given cannot be right.

#include "shell/window.h"
#include "ui_msge.h"

namespace volterna {

class Msge : public Window {
    Q_OBJECT
public:
    static constexpr WindowId Id = WindowId::Msge;
    explicit Msge(QWidget* parent = nullptr);

    Ui::Msge& ui() { return m_ui; }

    // The one message of the calculators; the run of 29 spaces puts its second half on the
    // second line of the message box.
    static QString valuesErrorText();

    // Shows the message modal and returns when the student has pressed "OK".
    static void report(const QString& text);

private:
    Ui::Msge m_ui;
};

}  // namespace volterna
