// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/valeur.h"

#include <QCoreApplication>

#include "shell/program.h"

namespace volterna {

Valeur::Valeur(QWidget* parent)
    : Window({WindowId::Valeur, QStringLiteral(" "), 5550, 1965}, parent) {
    m_ui.setupUi(this);
    finishDesign();
    // The prompts place their line breaks with runs of spaces, made for a font whose space is
    // wider than the pinned font's: one more pixel per space carries the words after those runs
    // to a new line, as meant, and leaves single spaces between words nearly as they are.
    QFont font = m_ui.Texte->font();
    font.setWordSpacing(1);
    m_ui.Texte->setFont(font);
    connect(m_ui.OK, &QPushButton::clicked, this, &Valeur::ok);
    connect(m_ui.Annuler, &QPushButton::clicked, this, &Valeur::cancel);
    setCloseBoxButton(m_ui.Annuler);
    m_ui.TexteValeur->setFocus();
}

QString Valeur::answerOf(const QString& optionName) {
    if (optionName == u"OptionHacheur")
        return QCoreApplication::translate("FiltreLC", "Hacheur");
    if (optionName == u"OptionMono" || optionName == u"OptionDouble")
        return QCoreApplication::translate("FiltreLC", "Redresseur monophasé double alternance");
    if (optionName == u"OptionTriDouble")
        return QCoreApplication::translate("FiltreLC", "Redresseur triphasé double alternance");
    if (optionName == u"OptionTriSimple")
        return QCoreApplication::translate("FiltreLC", "Redresseur triphasé simple alternance");
    if (optionName == u"OptionSimple")
        return QCoreApplication::translate("Condo", "Redresseur monophasé simple alternance");
    return {};
}

void Valeur::ok() {
    QString answer = m_ui.TexteValeur->text();
    // A visible option frame gives the answer text of its selected option, tested in order.
    if (m_ui.FrameMontage->isVisibleTo(this)) {
        for (QRadioButton* option :
             {m_ui.OptionHacheur, m_ui.OptionMono, m_ui.OptionTriDouble, m_ui.OptionTriSimple})
            if (option->isChecked()) {
                answer = answerOf(option->objectName());
                break;
            }
    }
    if (m_ui.FrameTypeRedresseur->isVisibleTo(this)) {
        for (QRadioButton* option : {m_ui.OptionSimple, m_ui.OptionDouble})
            if (option->isChecked()) {
                answer = answerOf(option->objectName());
                break;
            }
    }
    Program::instance().valeurSaisie = answer;
    for (QRadioButton* option : findChildren<QRadioButton*>()) {
        option->setAutoExclusive(false);
        option->setChecked(false);
        option->setAutoExclusive(true);
    }
    closeWindow();
}

void Valeur::cancel() {
    Program::instance().valeurSaisie.clear();
    closeWindow();
}

}  // namespace volterna
