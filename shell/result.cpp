// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/result.h"

namespace volterna {

Result::Result(QWidget* parent)
    : Window({WindowId::Result, QStringLiteral("Résultats"), 7635, 4875,
              WindowDesign::Scale::Pixels, /*drawStyle=*/1},
             parent) {
    m_ui.setupUi(this);
    finishDesign();
    connect(m_ui.Annuler, &QPushButton::clicked, this, &Result::retourner);
}

void Result::retourner() {
    closeWindow();
    m_ui.ImageConvention->setVisible(false);
    m_ui.ImageFondamental->setVisible(false);
}

}  // namespace volterna
