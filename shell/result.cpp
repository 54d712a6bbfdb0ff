// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/result.h"

#include <QCoreApplication>

#include "shell/oscillo.h"

namespace volterna {

Result::Result(QWidget* parent)
    : Window({WindowId::Result, QCoreApplication::translate("Result", "Résultats"), 7635, 4875,
              WindowDesign::Scale::Pixels, /*drawStyle=*/1},
             parent) {
    m_ui.setupUi(this);
    finishDesign();
    connect(m_ui.Annuler, &QPushButton::clicked, this, &Result::retourner);
    connect(m_ui.ImageOscillo, &Picture::clicked, this, &Result::showOscillograms);
    setCloseBoxButton(m_ui.Annuler);
}

void Result::offerOscillograms(std::function<void(Page&)> draw) {
    m_drawOscillograms = std::move(draw);
    m_ui.ImageOscillo->setVisible(bool(m_drawOscillograms));
}

void Result::showOscillograms() {
    // A copy: the drawing must not depend on this window while the oscillograms are up.
    const std::function<void(Page&)> draw = m_drawOscillograms;
    if (draw)
        Oscillo::showDrawing(draw);
}

void Result::retourner() {
    closeWindow();
    m_ui.ImageConvention->setVisible(false);
    m_ui.ImageFondamental->setVisible(false);
    offerOscillograms({});
}

}  // namespace volterna
