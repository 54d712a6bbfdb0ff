// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/debut.h"

#include <QCoreApplication>

#include "shell/program.h"
#include "shell/scheduler.h"
#include "surface/pagefont.h"

namespace volterna {

// The caption's three leading spaces are part of the translated text, as in the author caption.
Debut::Debut(QWidget* parent)
    : Window({WindowId::Debut, QCoreApplication::translate("Debut", "   Volterna"), 5820, 4515},
             parent) {
    m_ui.setupUi(this);
    finishDesign();
    // The splash timer: 5000 ms and enabled, as at design, attached to Frame1.
    m_timer1 = new Timer(QStringLiteral("Timer1"), 5000, true, m_ui.Frame1);
    connect(m_ui.OK, &QPushButton::clicked, this, &Debut::leaveAuthor);
    // As the author page its close box means "OK"; the splash (OK hidden) ignores it.
    setCloseBoxButton(m_ui.OK);
}

QString Debut::authorText() {
    return tr(
        "Volterna version 2.0\n"
        "Logiciel d'enseignement\n"
        "de la conception des alimentations\n"
        "\n"
        "Conception et réalisation :\n"
        "l'équipe Volterna\n"
        "Contact : par l'intermédiaire de l'éditeur");
}

// The splash window is turned into the author page: text font, caption, text and the OK button,
// then it is opened through the program like a window chosen from the menu.
void Debut::showAuthor() {
    m_ui.TexteDebut->setFont(pointFont(8, true));
    setWindowTitle(tr("   Auteur"));
    m_ui.TexteDebut->setPlainText(authorText());
    m_ui.OK->setVisible(true);
    m_ui.TexteDebut->setVisible(true);
    Program::instance().openFromMenu(Id);
}

// Reached from OK and, through setCloseBoxButton, from the close box; it returns to the menu
// window.
void Debut::leaveAuthor() {
    leaveTo(WindowId::Menu);
}

}  // namespace volterna
