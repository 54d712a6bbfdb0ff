// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The results window: calculators print their results on it and several topics show a page on
// it, modal. Its "Retourner" closes it, so every opening starts from its design. The print
// picture stands just above "Retourner": the pages print down to the bottom row and across to
// the right edge, and that corner is the one place none of them prints on.

#include <functional>

#include "shell/window.h"
#include "ui_result.h"

namespace volterna {

class Result : public Window {
    Q_OBJECT
public:
    static constexpr WindowId Id = WindowId::Result;
    explicit Result(QWidget* parent = nullptr);

    Ui::Result& ui() { return m_ui; }

    // Shows the picture "Vos oscillogrammes" under the results of a calculation: clicking it
    // opens the oscillograms window, drawn by `draw` from the values of that calculation.
    void offerOscillograms(std::function<void(Page&)> draw);

private:
    void retourner();
    void showOscillograms();

    Ui::Result m_ui;
    std::function<void(Page&)> m_drawOscillograms;
};

}  // namespace volterna
