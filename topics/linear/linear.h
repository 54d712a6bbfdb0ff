// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The linear supply window: structure, regulator, integrated regulator and example.

#include "shell/topicwindow.h"
#include "ui_linear.h"

namespace volterna {

class Linear : public TopicWindow {
    Q_OBJECT
public:
    static constexpr WindowId Id = WindowId::Linear;
    explicit Linear(QWidget* parent = nullptr);

    Ui::Linear& ui() { return m_ui; }

    // "Alimentation linéaire": the structure page of the linear supply.
    void showPage();

    // The regulator view, once per opening: its schematic, its labels below the structure page
    // and its explanation.
    void showRegulator();
    // "Application": integrated voltage regulators, on the example window.
    void showApplication();
    // "Exemple": a regulated 5 V, 1 A supply, on the example window.
    void showExample();

private:
    void resetOnReturn() override;

    Ui::Linear m_ui;
};

}  // namespace volterna
