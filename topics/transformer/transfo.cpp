// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "topics/transformer/transfo.h"

#include <QCoreApplication>

#include "shell/exemple.h"
#include "shell/program.h"
#include "shell/prompt.h"
#include "shell/result.h"
#include "shell/scheduler.h"
#include "surface/page.h"
#include "topics/transformer/principle.h"
#include "topics/transformer/transfocalc.h"

namespace volterna {

Transfo::Transfo(QWidget* parent)
    : TopicWindow(
          {WindowId::Transfo,
           QCoreApplication::translate("Transfo", "Transformateur pour alimentation linéaire"),
           8970, 5685},
          WindowId::Menu, QStringLiteral("ImagePhotoTransfo"), parent) {
    m_ui.setupUi(this);
    finishTopicDesign();
    for (int n = 1; n <= 4; ++n)
        m_timers[size_t(n - 1)] = new Timer(QStringLiteral("Timer%1").arg(n), 2000, false, this);
    Program& program = Program::instance();
    m_animation = new PrincipleAnimation(mainsPrincipleLook(), page(), program.origineX,
                                         program.origineY, m_timers, this);
    connect(m_ui.BPCalcul, &QPushButton::clicked, this, &Transfo::calculate);
    connect(m_ui.BPDetermination, &QPushButton::clicked, this, &Transfo::showDetermination);
    connect(m_ui.BPChoix, &QPushButton::clicked, this, &Transfo::showChoice);
    connect(m_ui.BPConvention, &QPushButton::clicked, this, &Transfo::showConvention);
    connect(m_ui.BPExemple, &QPushButton::clicked, this, &Transfo::showExample);
}

void Transfo::principe() {
    m_animation->start();
    // The window is shown first and the menu disabled after; it takes the keyboard as every
    // topic window does when it opens.
    show();
    Program::instance().enable(WindowId::Menu, false);
    activateWindow();
}

void Transfo::calculate() {
    focusAnnuler();
    // The prompts ask again, with the default text, while a value is out of range; the animation
    // goes on ticking on this window's page behind them.
    auto ask = [](const QString& defaultText, const QString& text, double minimum, double maximum) {
        return askNumber({.caption = transfoPromptCaption(),
                          .defaultText = defaultText,
                          .selectionLength = int(defaultText.size()),
                          .text = text,
                          .minimum = minimum,
                          .maximum = maximum});
    };
    const std::optional<double> p = ask(QStringLiteral("100"), powerPromptText(), 5, 1000);
    if (!p)
        return;
    const std::optional<double> v2 = ask(QStringLiteral("24"), secondaryVoltagePromptText(), 6, 48);
    if (!v2)
        return;
    const std::optional<double> b = ask(QStringLiteral("1.15"), inductionPromptText(), 0.8, 1.4);
    if (!b)
        return;
    const std::optional<double> d = ask(QStringLiteral("2.5"), currentDensityPromptText(), 2, 4);
    if (!d)
        return;

    const TransfoResult result = computeTransfo({*p, *v2, *b, *d});
    Program& program = Program::instance();
    Result& resultWindow = program.get<Result>();
    resultWindow.setWindowTitle(transfoResultCaption());
    resultWindow.page().cls();
    resultWindow.page().print(transfoResultText(result));
    program.showModal(WindowId::Result);
}

void Transfo::showDetermination() {
    focusAnnuler();
    Program& program = Program::instance();
    Result& result = program.get<Result>();
    result.page().cls();
    result.setWindowTitle(determinationCaption());
    result.page().setCurrentY(10);
    result.page().print(determinationText());
    program.showModal(WindowId::Result);
}

void Transfo::showChoice() {
    focusAnnuler();
    Program& program = Program::instance();
    Result& result = program.get<Result>();
    result.page().cls();
    result.setWindowTitle(choiceCaption());
    result.page().setCurrentY(70);
    result.page().print(choiceText());
    program.showModal(WindowId::Result);
}

void Transfo::showConvention() {
    Program& program = Program::instance();
    // Only one of the two transformer windows is visible when a button can be clicked.
    for (WindowId id : {WindowId::Transfo, WindowId::TransHF}) {
        if (!program.isLoaded(id))
            continue;
        auto* topic = qobject_cast<TopicWindow*>(&program.window(id));
        if (topic && topic->isVisible())
            topic->focusAnnuler();
    }
    Result& result = program.get<Result>();
    result.page().cls();
    result.ui().ImageConvention->setVisible(true);
    result.setWindowTitle(conventionCaption());
    result.page().print(conventionText());
    program.showModal(WindowId::Result);
}

void Transfo::showExample() {
    focusAnnuler();
    Program& program = Program::instance();
    // The example window keeps the caption and the schematic it stands in.
    Exemple& exemple = program.get<Exemple>();
    exemple.page().cls();
    exemple.page().print(transfoExampleText());
    program.showModal(WindowId::Exemple);
}

void Transfo::resetOnReturn() {
    // Leaving stops the animation wherever it stands; the next opening clears the page.
    m_animation->stop();
}

bool Transfo::finishPrinciple() {
    m_animation->finish();
    return true;
}

}  // namespace volterna
