// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "topics/filter/condo.h"

#include <QCoreApplication>

#include "shell/exemple.h"
#include "shell/msge.h"
#include "shell/program.h"
#include "shell/prompt.h"
#include "shell/result.h"
#include "surface/page.h"
#include "topics/filter/condocalc.h"
#include "topics/filter/condowaves.h"

namespace volterna {

Condo::Condo(QWidget* parent)
    : TopicWindow(
          {WindowId::Condo, QCoreApplication::translate("Condo", "Condensateur"), 8970, 5685},
          WindowId::Menu, QStringLiteral("ImagePhotoCondo"), parent) {
    // setupUi creates the widgets and sets the m_ui pointers, so it must run before the design is
    // finished and before the buttons below are connected.
    m_ui.setupUi(this);
    finishTopicDesign();
    // Each button runs its handler on click; all three start by moving the focus with focusAnnuler
    // before showing anything.
    connect(m_ui.BPCalcul, &QPushButton::clicked, this, &Condo::calculate);
    connect(m_ui.BPNorme, &QPushButton::clicked, this, &Condo::showStandardValues);
    connect(m_ui.BPExemple, &QPushButton::clicked, this, &Condo::showExample);
}

// Unlike the other handlers, this one is reached from the menu item; clearing first keeps a second
// visit from printing the page text twice.
void Condo::showPage() {
    // The page stays when the window is left; only the menu item draws it afresh.
    page().cls();
    setWindowTitle(condoPageCaption());
    page().print(condoPageText());
    // The page is filled before the window is opened, so it appears complete.
    openFromMenu();
}

// Each prompt returns no value when cancelled, and the method then returns at once. Impossible
// values restart the whole sequence of prompts.
void Condo::calculate() {
    focusAnnuler();
    Program& program = Program::instance();
    for (;;) {
        // A selection of 2 covers the whole default "12", so typing replaces it.
        const std::optional<double> vrMax = askNumber({.caption = condoPromptCaption(),
                                                       .defaultText = QStringLiteral("12"),
                                                       .selectionLength = 2,
                                                       .text = vrMaxPromptText(),
                                                       .minimum = 2,
                                                       .maximum = 600});
        if (!vrMax)
            return;

        // The range of Vr(min) depends on the Vr(max) just entered: for 12 V it is 4.8 to 11.8 V.
        const VrMinBounds bounds = vrMinBounds(*vrMax);
        const std::optional<double> vrMin =
            askNumber({.caption = condoPromptCaption(),
                       .defaultText = vrMinDefaultText(bounds),
                       .selectionLength = 6,
                       .text = vrMinPromptText(bounds),
                       .minimum = bounds.lower,
                       .maximum = bounds.upper,
                       .askAgainIf = [max = *vrMax](double v) { return v >= max; }});
        if (!vrMin)
            return;

        const std::optional<double> irMoy = askNumber({.caption = condoPromptCaption(),
                                                       .defaultText = QStringLiteral("1"),
                                                       .selectionLength = 1,
                                                       .text = irMoyPromptText(),
                                                       .minimum = 0.01,
                                                       .maximum = 10});
        if (!irMoy)
            return;

        // The answer is the option's text. Only an exact match with halfWaveRectifierText counts
        // as half-wave; any other answer is taken as full-wave.
        const std::optional<QString> type = askOption(
            condoPromptCaption(), OptionFrame::TypeRedresseur, QStringLiteral("OptionDouble"));
        if (!type)
            return;

        const CondoInputs inputs{*vrMax, *vrMin, *irMoy, *type == halfWaveRectifierText()};
        const CondoResult result = computeCondo(inputs);

        // The results window is captioned and cleared before the result is judged; when the
        // values are rejected it stays loaded but is not shown.
        Result& resultWindow = program.get<Result>();
        resultWindow.setWindowTitle(condoResultCaption());
        resultWindow.page().cls();
        // Impossible means a capacitance above 1 F or below 1 nF.
        if (result.impossible) {
            Msge::report(Msge::valuesErrorText());
            continue;  // every value is asked again from its default
        }
        resultWindow.page().print(condoResultText(inputs, result));
        // The lambda keeps its own copies of the inputs and the result. The oscillograms can
        // therefore be drawn after this method has returned.
        resultWindow.offerOscillograms(
            [inputs, result](Page& page) { drawCondoWaves(page, inputs, result); });
        program.showModal(WindowId::Result);
        return;
    }
}

void Condo::showStandardValues() {
    focusAnnuler();
    Program& program = Program::instance();
    Result& result = program.get<Result>();
    // The page is cleared before the new caption and text, so the text of an earlier calculation
    // does not remain.
    result.page().cls();
    result.setWindowTitle(condoStandardValuesCaption());
    result.page().print(condoStandardValuesText());
    program.showModal(WindowId::Result);
}

void Condo::showExample() {
    focusAnnuler();
    Program& program = Program::instance();
    // The example window keeps the caption and the schematic it stands in.
    Exemple& exemple = program.get<Exemple>();
    // Only the page is cleared and reprinted; the caption is left as the example window has it.
    exemple.page().cls();
    exemple.page().print(condoExampleText());
    program.showModal(WindowId::Exemple);
}

}  // namespace volterna
