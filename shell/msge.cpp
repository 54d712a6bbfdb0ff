// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/msge.h"

#include "shell/program.h"

namespace volterna {

Msge::Msge(QWidget* parent)
    : Window({WindowId::Msge, QStringLiteral(" Message d'erreur"), 5550, 2025}, parent) {
    m_ui.setupUi(this);
    finishDesign();
    connect(m_ui.BPOK, &QPushButton::clicked, this, &Window::closeWindow);
    m_ui.BPOK->setFocus();
}

QString Msge::valuesErrorText() {
    return QStringLiteral("Il y a certainement une erreur dans les valeurs") + QString(29, u' ') +
           QStringLiteral("que vous avez données...");
}

void Msge::report(const QString& text) {
    Program& program = Program::instance();
    program.get<Msge>().m_ui.Texte->setPlainText(text);
    program.showModal(Id);
}

}  // namespace volterna
