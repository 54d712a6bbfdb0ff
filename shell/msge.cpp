// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/msge.h"

#include <QCoreApplication>

#include "shell/program.h"

namespace volterna {

Msge::Msge(QWidget* parent)
    : Window({WindowId::Msge, QCoreApplication::translate("Msge", " Message d'erreur"), 5550, 2025},
             parent) {
    m_ui.setupUi(this);
    finishDesign();
    // Pressing "OK" closes the window, which ends the modal showing that report waits on.
    connect(m_ui.BPOK, &QPushButton::clicked, this, &Window::closeWindow);
    // The focus starts on "OK", so the keyboard can dismiss the message at once.
    m_ui.BPOK->setFocus();
}

QString Msge::valuesErrorText() {
    return tr(
        "Il y a certainement une erreur dans les valeurs                             "
        "que vous avez données...");
}

void Msge::report(const QString& text) {
    Program& program = Program::instance();
    // The text is set on the window Program gives back before showModal, so it is in place when
    // the window comes up.
    program.get<Msge>().m_ui.Texte->setPlainText(text);
    program.showModal(Id);
}

}  // namespace volterna
