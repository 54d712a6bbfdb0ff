// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The example window: worked examples are printed on it, modal, beside the schematic of the
// example. Leaving it gives it its standing caption and picture for the next opening.

#include "shell/window.h"
#include "ui_exemple.h"

namespace volterna {

class Exemple : public Window {
    Q_OBJECT
public:
    static constexpr WindowId Id = WindowId::Exemple;
    // standingCaption: the caption the window stands in once an example has been left (empty
    // before, when it keeps its designed caption).
    explicit Exemple(const QString& standingCaption = {}, QWidget* parent = nullptr);

    Ui::Exemple& ui() { return m_ui; }

    static QString designedCaption();
    static QString leftCaption();

private:
    void retourner();

    Ui::Exemple m_ui;
};

}  // namespace volterna
