// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "topics/switching/decoup.h"

#include <QCoreApplication>

#include "shell/program.h"
#include "shell/result.h"
#include "surface/page.h"
#include "topics/hftransformer/transhf.h"
#include "topics/switching/fly.h"
#include "topics/transformer/transfocalc.h"

namespace volterna {

// Besides the id, the design gives the caption shown until showPage replaces it and the size 8970
// by 5685. WindowId::Menu and the photo name go to TopicWindow alongside it.
Decoup::Decoup(QWidget* parent)
    : TopicWindow({WindowId::Decoup,
                   QCoreApplication::translate("Decoup", "Principe d'une alimentation à découpage"),
                   8970, 5685},
                  WindowId::Menu, QStringLiteral("ImagePhotoDecoupage"), parent) {
    m_ui.setupUi(this);
    finishTopicDesign();
    // The connections come after setupUi because the buttons of m_ui exist only once it has run.
    connect(m_ui.BPConvention, &QPushButton::clicked, this, &Decoup::showConvention);
    connect(m_ui.BPTransfoHF, &QPushButton::clicked, this, &Decoup::showTransformerPage);
    // The three converter buttons share openConverter; each lambda passes its own Converter.
    connect(m_ui.BPForward, &QPushButton::clicked, this,
            [this] { openConverter(Converter::Forward); });
    connect(m_ui.BPFlyComplete, &QPushButton::clicked, this,
            [this] { openConverter(Converter::FlyComplete); });
    connect(m_ui.BPFlyIncomplete, &QPushButton::clicked, this,
            [this] { openConverter(Converter::FlyIncomplete); });
}

void Decoup::showPage() {
    // Printed on the page as "Retourner" left it: cleared.
    setWindowTitle(decoupPageCaption());
    page().print(decoupPageText());
    // These three are exactly what resetOnReturn hides, so each opening from the menu shows them
    // again.
    m_ui.ImageStruct1->setVisible(true);
    m_ui.ImageStruct2->setVisible(true);
    m_ui.BPIndustrie->setVisible(true);
    openFromMenu();
}

void Decoup::showConvention() {
    focusAnnuler();
    Program& program = Program::instance();
    Result& result = program.get<Result>();
    // The results window is shared, so it is cleared and given this page's picture and caption
    // before anything is printed.
    result.page().cls();
    result.ui().ImageConvention->setVisible(true);
    result.setWindowTitle(conventionCaption());
    // The cursor goes to conventionTextTop (150) so that the text starts below the figure.
    result.page().setCurrentY(conventionTextTop);
    result.page().print(decoupConventionText());
    program.showModal(WindowId::Result);
}

void Decoup::showTransformerPage() {
    focusAnnuler();
    // This window only moves the focus; the page itself is left entirely to TransHF::transfoHF.
    Program::instance().get<TransHF>().transfoHF();
}

void Decoup::openConverter(Converter converter) {
    focusAnnuler();
    // prepare runs before openSubWindow so the converter window already bears its caption when
    // shown; its handlers read the converter back from that caption.
    Program::instance().get<Fly>().prepare(converter);
    openSubWindow(WindowId::Fly);
}

void Decoup::resetOnReturn() {
    m_ui.BPIndustrie->setVisible(false);
    m_ui.ImageStruct1->setVisible(false);
    m_ui.ImageStruct2->setVisible(false);
    // Clearing here lets the next showPage print onto an empty page.
    page().cls();
}

}  // namespace volterna
