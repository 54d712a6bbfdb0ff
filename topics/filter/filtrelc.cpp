// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "topics/filter/filtrelc.h"

#include <QCoreApplication>

#include "shell/exemple.h"
#include "shell/msge.h"
#include "shell/program.h"
#include "shell/prompt.h"
#include "shell/result.h"
#include "surface/page.h"
#include "topics/filter/lccalc.h"
#include "topics/filter/lcwaves.h"

namespace volterna {

namespace {

// The results stand below the window's title area, 50 px down.
constexpr double kResultTop = 50;

}  // namespace

FiltreLC::FiltreLC(QWidget* parent)
    : TopicWindow(
          {WindowId::FiltreLC, QCoreApplication::translate("FiltreLC", "Filtre"), 8970, 5685},
          WindowId::Menu, QStringLiteral("ImagePhotoFiltre"), parent) {
    m_ui.setupUi(this);
    finishTopicDesign();
    connect(m_ui.BPCalcul, &QPushButton::clicked, this, &FiltreLC::calculate);
    connect(m_ui.BPInductance, &QPushButton::clicked, this, &FiltreLC::showInductorPage);
    connect(m_ui.BPCondensateur, &QPushButton::clicked, this, &FiltreLC::showCapacitorPage);
    connect(m_ui.BPSignaux, &QPushButton::clicked, this, &FiltreLC::showSignals);
    connect(m_ui.BPExemple, &QPushButton::clicked, this, &FiltreLC::showExample);
}

void FiltreLC::showPage() {
    // The page is blank here: every way of leaving a page of this window clears it.
    m_ui.ImageFiltreLC->setVisible(true);
    m_ui.ImageFiltre->setVisible(true);
    setWindowTitle(lcPageCaption());
    page().print(lcPageText());
    openFromMenu();
}

void FiltreLC::retourner() {
    page().cls();
    m_ui.ImageCourbeInductance->setVisible(false);
    if (m_ui.Annuler->toolTip() != backToLcPageTooltip()) {
        // The pictures of the L-C page stay as they are for the next opening.
        TopicWindow::retourner();
        return;
    }
    showPage();
    m_ui.Annuler->setToolTip(backToMenuTooltip());
}

void FiltreLC::showInductorPage() {
    showDetermination(inductorPageCaption(), inductorPageText());
}

void FiltreLC::showCapacitorPage() {
    showDetermination(capacitorPageCaption(), capacitorPageText());
}

void FiltreLC::showDetermination(const QString& caption, const QString& text) {
    focusAnnuler();
    m_ui.Annuler->setToolTip(backToLcPageTooltip());
    setWindowTitle(caption);
    page().cls();
    // The schematic stays from the L-C page; the inductor current replaces the oscillograms.
    m_ui.ImageFiltre->setVisible(false);
    m_ui.ImageCourbeInductance->setVisible(true);
    page().print(text);
}

void FiltreLC::calculate() {
    focusAnnuler();
    Program& program = Program::instance();
    const QString caption = lcPromptCaption();
    for (;;) {
        const std::optional<double> vCrete = askNumber({.caption = caption,
                                                        .defaultText = QStringLiteral("50"),
                                                        .selectionLength = 2,
                                                        .text = vCretePromptText(),
                                                        .minimum = 6,
                                                        .maximum = 600});
        if (!vCrete)
            return;
        const std::optional<double> f = askNumber({.caption = caption,
                                                   .defaultText = QStringLiteral("100"),
                                                   .selectionLength = 3,
                                                   .text = frequencyPromptText(),
                                                   .minimum = 100,
                                                   .maximum = 50000});
        if (!f)
            return;
        const std::optional<double> irMoyMin = askNumber({.caption = caption,
                                                          .defaultText = QStringLiteral("1"),
                                                          .selectionLength = 1,
                                                          .text = irMoyMinPromptText(),
                                                          .minimum = 1,
                                                          .maximum = 10});
        if (!irMoyMin)
            return;
        const std::optional<double> dVr = askNumber({.caption = caption,
                                                     .defaultText = QStringLiteral("1"),
                                                     .selectionLength = 1,
                                                     .text = ripplePromptText(),
                                                     .minimum = 1,
                                                     .maximum = 20});
        if (!dVr)
            return;
        const std::optional<QString> answer =
            askOption(caption, OptionFrame::Montage, QStringLiteral("OptionMono"));
        if (!answer)
            return;
        const std::optional<LcInput> input = lcInputFromText(*answer);
        if (!input)
            return;  // the frame gives no other answer

        const LcInputs inputs{*vCrete, *f, *irMoyMin, *dVr, *input};
        const LcResult result = computeLc(inputs);
        if (result.impossible) {
            // The results window is not touched; every value is asked again from its default.
            Msge::report(Msge::valuesErrorText());
            continue;
        }
        Result& resultWindow = program.get<Result>();
        resultWindow.page().cls();
        resultWindow.setWindowTitle(lcResultCaption());
        resultWindow.page().setCurrentY(kResultTop);
        for (const std::vector<PrintItem>& statement : lcResultStatements(inputs, result))
            resultWindow.page().print(statement);
        resultWindow.offerOscillograms(
            [inputs, result](Page& page) { drawLcWaves(page, inputs, result); });
        program.showModal(WindowId::Result);
        return;
    }
}

void FiltreLC::showSignals() {
    focusAnnuler();
    Program& program = Program::instance();
    Result& result = program.get<Result>();
    // The results window is closed after every use, so its page is blank and starts at the top;
    // clearing it keeps that true even when a calculator has left it loaded.
    result.page().cls();
    result.ui().ImageFondamental->setVisible(true);
    result.setWindowTitle(fundamentalsCaption());
    result.page().print(fundamentalsText());
    program.showModal(WindowId::Result);
}

void FiltreLC::showExample() {
    focusAnnuler();
    Program& program = Program::instance();
    // Leaving the example window gives it back its standing caption and schematic.
    Exemple& exemple = program.get<Exemple>();
    exemple.ui().ImageIntegre->setVisible(false);
    exemple.ui().ImageFiltreLC->setVisible(true);
    exemple.page().cls();
    exemple.setWindowTitle(lcExampleCaption());
    exemple.page().print(lcExampleText());
    program.showModal(WindowId::Exemple);
}

}  // namespace volterna
