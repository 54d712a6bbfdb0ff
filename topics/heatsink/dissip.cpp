// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "topics/heatsink/dissip.h"

#include <QCoreApplication>

#include "shell/exemple.h"
#include "shell/hardware.h"
#include "shell/msge.h"
#include "shell/program.h"
#include "shell/prompt.h"
#include "shell/result.h"
#include "surface/page.h"
#include "topics/heatsink/dissipcalc.h"
#include "topics/heatsink/thermalpath.h"

namespace volterna {

Dissip::Dissip(QWidget* parent)
    : TopicWindow(
          {WindowId::Dissip, QCoreApplication::translate("Dissip", "Dissipateur"), 8970, 5685},
          WindowId::Menu, QStringLiteral("ImagePhotoDissip"), parent) {
    m_ui.setupUi(this);
    finishTopicDesign();
    connect(m_ui.BPCalcul, &QPushButton::clicked, this, &Dissip::calculate);
    connect(m_ui.BPExemple, &QPushButton::clicked, this, &Dissip::showExample);
    connect(m_ui.BPExercice, &QPushButton::clicked, this, &Dissip::showExercise);
    connect(m_ui.BPMontage, &QPushButton::clicked, this, &Dissip::showMounting);
}

void Dissip::showPage() {
    setWindowTitle(dissipPageCaption());
    page().cls();
    page().print(dissipPageText());
    openFromMenu();
}

void Dissip::resetOnReturn() {
    // The menu item prints the page again at the next opening.
    page().cls();
}

void Dissip::calculate() {
    focusAnnuler();
    Program& program = Program::instance();
    const std::array<DissipPrompt, 6> prompts = dissipPrompts();
    for (;;) {
        std::array<double, 6> values{};
        for (size_t i = 0; i < prompts.size(); ++i) {
            const DissipPrompt& p = prompts[i];
            const std::optional<double> value = askNumber({.caption = dissipPromptCaption(),
                                                           .defaultText = p.defaultText,
                                                           .selectionLength = p.selectionLength,
                                                           .text = p.text,
                                                           .minimum = p.minimum,
                                                           .maximum = p.maximum});
            if (!value)
                return;
            values[i] = *value;
        }
        const DissipInputs inputs{values[0], values[1], values[2], values[3], values[4], values[5]};
        const DissipResult result = computeDissip(inputs);

        // The results window is captioned and cleared before the result is judged; when the
        // values are rejected it stays loaded but is not shown.
        Result& resultWindow = program.get<Result>();
        resultWindow.setWindowTitle(dissipResultCaption());
        resultWindow.page().cls();
        if (result.impossible) {
            Msge::report(Msge::valuesErrorText());
            continue;  // all six values are asked again from their defaults
        }
        resultWindow.page().print(dissipResultText(inputs, result));
        resultWindow.offerOscillograms(
            [inputs, result](Page& page) { drawThermalPath(page, inputs, result); });
        program.showModal(WindowId::Result);
        return;
    }
}

void Dissip::showExample() {
    focusAnnuler();
    Program& program = Program::instance();
    // The example window keeps the caption and the schematic it stands in.
    Exemple& exemple = program.get<Exemple>();
    exemple.page().cls();
    exemple.page().print(dissipExampleText());
    program.showModal(WindowId::Exemple);
}

void Dissip::showExercise() {
    focusAnnuler();
    Program& program = Program::instance();
    for (int page = 1; page <= exercisePageCount; ++page) {
        // The results window comes back from its design at each page: its button is set anew,
        // "Suite" until the last page.
        Result& result = program.get<Result>();
        const bool last = page == exercisePageCount;
        result.ui().Annuler->setText(last ? QCoreApplication::translate("Dissip", "Retourner")
                                          : QCoreApplication::translate("Dissip", "Suite"));
        result.ui().Annuler->setToolTip(
            last ? QCoreApplication::translate("Dissip", "Page précédente") : QString());
        result.setWindowTitle(exerciseCaption());
        result.page().cls();
        result.page().print(exerciseText(page));
        program.showModal(WindowId::Result);
    }
}

void Dissip::showMounting() {
    focusAnnuler();
    Program& program = Program::instance();
    Result& result = program.get<Result>();
    Page& page = result.page();
    page.cls();
    result.setWindowTitle(montageCaption());

    // The axis every piece is threaded on, drawn first: the filled parts cover it.
    page.setDrawStyle(DrawStyle::Dot);
    page.line(200, 20, 200, 310, hardware::black);
    page.setDrawStyle(DrawStyle::Solid);

    // From top to bottom; the screw leaves the origin at the end of its shank.
    program.origineX = 200;
    program.origineY = 10;
    hardware::vis(result);
    program.origineY = 95;
    hardware::rondelle(result);
    program.origineX = 110;
    program.origineY = 130;
    hardware::to220(result);
    program.origineX = 110;
    program.origineY = 160;
    hardware::mica(result);
    program.origineX = 200;
    program.origineY = 240;
    hardware::canon(result);
    program.origineY = 270;
    hardware::rondelle(result);
    program.origineY = 295;
    hardware::ecrou(result);

    // The heat sink plate, open at the back and on the right, and the hole through it.
    page.line(50, 210, 300, 220, hardware::black, LineForm::Box);
    page.line(50, 210, 70, 190, hardware::black);
    page.line(300, 210, 320, 190, hardware::black);
    page.line(300, 220, 320, 200, hardware::black);
    program.origineX = 200;
    program.origineY = 190;
    hardware::hole(page, program.origineX, program.origineY, 16, hardware::black);

    // Each piece is named at the end of its leader line.
    for (const MontageLabel& label : montageLabels()) {
        page.line(label.x1, label.y1, label.x2, label.y2, hardware::black);
        page.print(QCoreApplication::translate("Dissip", label.text));
    }

    program.showModal(WindowId::Result);
}

}  // namespace volterna
