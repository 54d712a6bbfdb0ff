// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The heat sink window: thermal resistances, calculator, example, exercise and mounting.

#include "shell/topicwindow.h"
#include "ui_dissip.h"

namespace volterna {

class Dissip : public TopicWindow {
    Q_OBJECT
public:
    static constexpr WindowId Id = WindowId::Dissip;
    explicit Dissip(QWidget* parent = nullptr);

    Ui::Dissip& ui() { return m_ui; }

    // "Dissipateur": the heat sink page.
    void showPage();

    // "Calcul": asks the six values, then shows the thermal resistance the heat sink must not
    // exceed on the results window.
    void calculate();
    // "Exemple": the heat sink of a regulated 5 V, 1 A supply, on the example window.
    void showExample();
    // "Exercice": two questions and their solutions, four pages on the results window.
    void showExercise();
    // "Montage": the exploded view of an insulated TO-220 mounting, on the results window.
    void showMounting();

private:
    void resetOnReturn() override;

    Ui::Dissip m_ui;
};

}  // namespace volterna
