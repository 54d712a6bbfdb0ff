// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The filter capacitor window: page, calculator, standard values and example.

#include "shell/topicwindow.h"
#include "ui_condo.h"

namespace volterna {

class Condo : public TopicWindow {
    Q_OBJECT
public:
    static constexpr WindowId Id = WindowId::Condo;
    explicit Condo(QWidget* parent = nullptr);

    Ui::Condo& ui() { return m_ui; }

    // "Condensateur de filtrage": the filter capacitor page.
    void showPage();

    // "Calcul": asks Vr(max), Vr(min), iR(moy) and the rectifier, then shows the capacitor on
    // the results window.
    void calculate();
    // "Normes": what a filter capacitor is chosen by, on the results window.
    void showStandardValues();
    // "Exemple": the capacitor of a regulated 5 V, 1 A supply, on the example window.
    void showExample();

private:
    Ui::Condo m_ui;
};

}  // namespace volterna
