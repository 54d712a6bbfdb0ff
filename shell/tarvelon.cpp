// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/tarvelon.h"

#include <QCoreApplication>

#include "shell/program.h"

namespace volterna {

// The client size 5070 by 2070 is in twips, read by the Twips page scale: at 15 twips a pixel that
// is 338 by 138 pixels.
Tarvelon::Tarvelon(QWidget* parent)
    : Window({WindowId::Tarvelon, QCoreApplication::translate("Tarvelon", "TARVELON"), 5070, 2070,
              WindowDesign::Scale::Twips},
             parent) {
    m_ui.setupUi(this);
    // finishDesign works on the controls setupUi has just made, so it must come after it.
    finishDesign();
    connect(m_ui.OK, &QPushButton::clicked, this, &Tarvelon::leave);
    setCloseBoxButton(m_ui.OK);
}

QString Tarvelon::publisherText() {
    return tr(
        "\n"
        "Éditions Tarvelon\n"
        "Logiciels éducatifs\n"
        "pour l'électronique\n"
        "Contact : l'équipe Volterna");
}

void Tarvelon::showPublisher() {
    // The box is filled afresh on each opening, just before the navigation rule shows the window.
    m_ui.TextTarvelon->setPlainText(publisherText());
    Program::instance().openFromMenu(Id);
}

void Tarvelon::leave() {
    // Goes back to the menu, which is enabled again before this window hides.
    leaveTo(WindowId::Menu);
}

}  // namespace volterna
