// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "topics/rectifier/redress.h"

#include <QCoreApplication>

#include "shell/exemple.h"
#include "shell/picture.h"
#include "shell/program.h"
#include "surface/page.h"

namespace volterna {

Redress::Redress(QWidget* parent)
    : TopicWindow({WindowId::Redress, QCoreApplication::translate("Redress", "Redresseur"), 8970,
                   5685, WindowDesign::Scale::Pixels, /*drawStyle=*/1},
                  WindowId::Menu, QStringLiteral("ImagePhotoRedresseur"), parent) {
    m_ui.setupUi(this);
    finishTopicDesign();
    connect(m_ui.ImageOscillo, &Picture::clicked, this, &Redress::showOscillograms);
    connect(m_ui.BPTexte, &QPushButton::clicked, this, &Redress::showDiodeStresses);
    connect(m_ui.BPExemple, &QPushButton::clicked, this, &Redress::showExample);
}

Picture* Redress::schematicOf(Rectifier rectifier) {
    switch (rectifier) {
    case Rectifier::HalfWave: return m_ui.ImageMono;
    case Rectifier::Bridge: return m_ui.ImageGraetz;
    case Rectifier::CentreTap: return m_ui.ImageMilieu;
    }
    Q_UNREACHABLE();
}

Picture* Redress::oscillogramsOf(Rectifier rectifier) {
    switch (rectifier) {
    case Rectifier::HalfWave: return m_ui.ImageCourbeMono;
    case Rectifier::Bridge: return m_ui.ImageCoubeGraetz;
    case Rectifier::CentreTap: return m_ui.ImageCourbeMilieu;
    }
    Q_UNREACHABLE();
}

void Redress::showHalfWave() {
    open(Rectifier::HalfWave);
}

void Redress::showBridge() {
    open(Rectifier::Bridge);
}

void Redress::showCentreTap() {
    open(Rectifier::CentreTap);
}

void Redress::open(Rectifier rectifier) {
    // Only the bridge has a worked example.
    m_ui.BPExemple->setVisible(rectifier == Rectifier::Bridge);
    m_ui.BPIndustrie->setVisible(true);
    m_ui.ImageCourbe->setVisible(true);
    m_ui.FrameTexte->setVisible(true);
    m_ui.BPTexte->setVisible(true);
    m_ui.ImageOscillo->setVisible(true);
    setWindowTitle(rectifierCaption(rectifier));
    schematicOf(rectifier)->setVisible(true);
    openFromMenu();
}

void Redress::showOscillograms() {
    focusAnnuler();
    m_ui.ImageOscillo->setVisible(false);
    m_ui.ImageCourbe->setVisible(false);
    if (const std::optional<Rectifier> shown = rectifierFromCaption(windowTitle()))
        oscillogramsOf(*shown)->setVisible(true);
}

void Redress::showDiodeStresses() {
    focusAnnuler();
    // Once per opening: the button goes until the window is opened again.
    m_ui.BPTexte->setVisible(false);
    if (const std::optional<Rectifier> shown = rectifierFromCaption(windowTitle()))
        m_ui.Texte->setPlainText(diodeStressText(*shown));
}

void Redress::showExample() {
    focusAnnuler();
    Program& program = Program::instance();
    // The example window keeps the caption and the schematic it stands in.
    Exemple& exemple = program.get<Exemple>();
    exemple.page().cls();
    exemple.page().print(bridgeExampleText());
    program.showModal(WindowId::Exemple);
}

void Redress::resetOnReturn() {
    // Everything an opening can show goes, so that the next opening shows only its rectifier.
    // The empty frame stays as it is: every opening shows it again.
    m_ui.BPExemple->setVisible(false);
    m_ui.BPIndustrie->setVisible(false);
    for (Rectifier r : {Rectifier::HalfWave, Rectifier::Bridge, Rectifier::CentreTap}) {
        schematicOf(r)->setVisible(false);
        oscillogramsOf(r)->setVisible(false);
    }
    m_ui.ImageOscillo->setVisible(false);
    m_ui.BPTexte->setVisible(false);
    m_ui.FrameTexte->setVisible(false);
    m_ui.Texte->clear();
}

}  // namespace volterna
