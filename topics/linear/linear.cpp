// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "topics/linear/linear.h"

#include <QCoreApplication>

#include "shell/exemple.h"
#include "shell/program.h"
#include "surface/page.h"
#include "topics/linear/linearpages.h"

namespace volterna {

Linear::Linear(QWidget* parent)
    : TopicWindow({WindowId::Linear,
                   QCoreApplication::translate("Linear", "Principe d'une alimentation linéaire"),
                   8970, 5685},
                  WindowId::Menu, QStringLiteral("ImagePhotoLineaire"), parent) {
    m_ui.setupUi(this);
    finishTopicDesign();
    connect(m_ui.BPVoir, &QPushButton::clicked, this, &Linear::showRegulator);
    connect(m_ui.BPApplication, &QPushButton::clicked, this, &Linear::showApplication);
    connect(m_ui.BPExemple, &QPushButton::clicked, this, &Linear::showExample);
}

void Linear::showPage() {
    // No Cls here: "Retourner" has cleared the page.
    m_ui.ImageStructLin->setVisible(true);
    // The labels, placed by blanks and empty lines, are printed over the block diagram made
    // visible just above, so the picture must be shown and the page empty when this runs.
    setWindowTitle(structureCaption());
    page().print(structurePageText());
    m_ui.BPIndustrie->setVisible(true);
    // Shown again because showRegulator hides it, which allows one regulator view per opening.
    m_ui.BPVoir->setVisible(true);
    openFromMenu();
}

void Linear::showRegulator() {
    focusAnnuler();
    m_ui.ImageRegul->setVisible(true);
    // Hiding BPVoir keeps the regulator labels from being printed a second time below the
    // structure page during one opening.
    m_ui.BPVoir->setVisible(false);
    // At the current position: right below the structure page.
    page().print(regulatorLabelsText());
    m_ui.Text3->setPlainText(regulatorExplanationText());
    m_ui.Frame3->setVisible(true);
}

void Linear::showApplication() {
    focusAnnuler();
    Program& program = Program::instance();
    Exemple& exemple = program.get<Exemple>();
    // Only this page sets the example window's title; showExample leaves whatever title is already
    // there.
    exemple.setWindowTitle(applicationCaption());
    exemple.page().cls();
    exemple.page().print(applicationPageText());
    program.showModal(WindowId::Exemple);
}

void Linear::showExample() {
    focusAnnuler();
    Program& program = Program::instance();
    // The example window keeps the caption it stands in.
    Exemple& exemple = program.get<Exemple>();
    // Cleared because the application page and this page both print on the same example window.
    exemple.page().cls();
    exemple.page().print(examplePageText());
    program.showModal(WindowId::Exemple);
}

void Linear::resetOnReturn() {
    // This clearing is what lets showPage print without Cls; the pictures and the regulator frame
    // are hidden so the next opening starts from the bare structure page.
    page().cls();
    m_ui.ImageStructLin->setVisible(false);
    m_ui.ImageRegul->setVisible(false);
    m_ui.Frame3->setVisible(false);
}

}  // namespace volterna
