// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "topics/hftransformer/transhf.h"

#include <QCoreApplication>

#include "shell/program.h"
#include "shell/scheduler.h"
#include "topics/hftransformer/exhf.h"
#include "topics/hftransformer/hfprinciple.h"
#include "topics/transformer/principle.h"
#include "topics/transformer/transfo.h"

namespace volterna {

TransHF::TransHF(QWidget* parent)
    : TopicWindow(
          {WindowId::TransHF,
           QCoreApplication::translate("TransHF", "Transformateur pour alimentation à découpage"),
           8970, 5685},
          WindowId::Menu, QStringLiteral("ImagePhotoTransfoHF"), parent) {
    m_ui.setupUi(this);
    finishTopicDesign();
    for (int n = 1; n <= 4; ++n)
        m_timers[size_t(n - 1)] = new Timer(QStringLiteral("Timer%1").arg(n), 2000, false, this);
    Program& program = Program::instance();
    m_animation = new PrincipleAnimation(hfPrincipleLook(), page(), program.origineX,
                                         program.origineY, m_timers, this);
    connect(m_ui.BPConvention, &QPushButton::clicked, this, &TransHF::showConvention);
    connect(m_ui.BPIntérêt, &QPushButton::clicked, this, &TransHF::showInterest);
    connect(m_ui.BPExemple, &QPushButton::clicked, this, &TransHF::showExample);
}

void TransHF::principeHF() {
    // A step still pending from an earlier opening (left with "Retourner" less than eight
    // seconds ago) is dropped, so that the page runs one sequence, in order.
    m_animation->stop();
    m_animation->start();
    // The window is shown first and the menu disabled after; it takes the keyboard as every
    // topic window does when it opens.
    show();
    Program::instance().enable(WindowId::Menu, false);
    activateWindow();
}

void TransHF::showInterest() {
    focusAnnuler();
    transfoHF();
}

void TransHF::showConvention() {
    // The mains transformer window's page gives the focus to this window's "Retourner".
    Program::instance().get<Transfo>().showConvention();
}

void TransHF::showExample() {
    focusAnnuler();
    Program::instance().get<ExHF>().fillFlybackDesign();
    openSubWindow(WindowId::ExHF);
}

bool TransHF::finishPrinciple() {
    m_animation->finish();
    return true;
}

}  // namespace volterna
