// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/exemple.h"

#include <QCoreApplication>

#include "shell/program.h"

namespace volterna {

Exemple::Exemple(const QString& standingCaption, QWidget* parent)
    : Window({WindowId::Exemple, designedCaption(), 8805, 5580, WindowDesign::Scale::User,
              /*drawStyle=*/1, /*userScaleWidth=*/15, /*userScaleHeight=*/13.20001},
             parent) {
    m_ui.setupUi(this);
    finishDesign();
    if (!standingCaption.isEmpty())
        setWindowTitle(standingCaption);
    connect(m_ui.Annuler, &QPushButton::clicked, this, &Exemple::retourner);
    setCloseBoxButton(m_ui.Annuler);
}

QString Exemple::designedCaption() {
    return QCoreApplication::translate("Exemple",
                                       "Exemple:  alimentation linéaire régulée en tension");
}

QString Exemple::leftCaption() {
    return QCoreApplication::translate(
        "Exemple", "Exemple: alimentation linéaire régulée en tension  5V - 1A");
}

void Exemple::retourner() {
    closeWindow();
    // From now on the window stands in this caption, with the linear supply's schematic; the
    // next opening starts from that state.
    Program::instance().exempleStandingCaption = leftCaption();
    setWindowTitle(leftCaption());
    m_ui.ImageFiltreLC->setVisible(false);
    m_ui.ImageIntegre->setVisible(true);
}

}  // namespace volterna
