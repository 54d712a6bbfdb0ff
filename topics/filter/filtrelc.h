// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The L-C filter window: the L-C page, the calculator, the inductor and capacitor determination
// pages, the fundamentals of the input signals and the 30 V, 6 A example.
//
// The window shows one of three pages; which kind is held by the tooltip of "Retourner": back
// to the menu on the L-C page, back to the L-C page on a determination page.

#include "shell/topicwindow.h"
#include "ui_filtrelc.h"

namespace volterna {

class FiltreLC : public TopicWindow {
    Q_OBJECT
public:
    static constexpr WindowId Id = WindowId::FiltreLC;
    explicit FiltreLC(QWidget* parent = nullptr);

    Ui::FiltreLC& ui() { return m_ui; }

    // "Filtre  L - C": the L-C page, printed on the blank page from the current position.
    void showPage();

    // "Calcul": asks V(crête), f, iR(moy)min, dVr and the input, then shows L and C on the
    // results window.
    void calculate();
    // "L?" and "C?": the pages that derive the critical inductance and the capacitor.
    void showInductorPage();
    void showCapacitorPage();
    // "Signaux": the fundamentals of the four input signals, on the results window.
    void showSignals();
    // "Exemple": the filter of a 30 V, 6 A supply, on the example window.
    void showExample();

private:
    // From a determination page "Retourner" brings the L-C page back; from the L-C page it goes
    // back to the menu.
    void retourner() override;
    void showDetermination(const QString& caption, const QString& text);

    Ui::FiltreLC m_ui;
};

}  // namespace volterna
