// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The oscillograms of the student's own values: opened from the results of a calculator (the
// picture "Vos oscillogrammes"), it draws what the values just computed do, and tells it in a
// few printed lines. Modal; its "Retourner" closes it, so every opening starts from its design.

#include <functional>

#include "shell/window.h"
#include "ui_oscillo.h"

namespace volterna {

class Oscillo : public Window {
    Q_OBJECT
public:
    static constexpr WindowId Id = WindowId::Oscillo;
    explicit Oscillo(QWidget* parent = nullptr);

    Ui::Oscillo& ui() { return m_ui; }

    static QString designedCaption();

    // Draws on a clear page with `draw` and shows the window modal; returns once it was left.
    static void showDrawing(const std::function<void(Page&)>& draw);

private:
    void retourner();

    Ui::Oscillo m_ui;
};

}  // namespace volterna
