#include "topics/filter/condo.h"

#include "shell/exemple.h"
#include "shell/msge.h"
#include "shell/program.h"
#include "shell/prompt.h"
#include "shell/result.h"
#include "surface/page.h"
#include "topics/filter/condocalc.h"

namespace volterna {

Condo::Condo(QWidget* parent)
    : TopicWindow({WindowId::Condo, QStringLiteral("Condensateur"), 8970, 5685}, WindowId::Menu,
                  QStringLiteral("ImagePhotoCondo"), parent) {
    m_ui.setupUi(this);
    finishTopicDesign();
    connect(m_ui.BPCalcul, &QPushButton::clicked, this, &Condo::calculate);
    connect(m_ui.BPNorme, &QPushButton::clicked, this, &Condo::showStandardValues);
    connect(m_ui.BPExemple, &QPushButton::clicked, this, &Condo::showExample);
}

void Condo::showPage() {
    // The page stays when the window is left; only the menu item draws it afresh.
    page().cls();
    setWindowTitle(condoPageCaption());
    page().print(condoPageText());
    openFromMenu();
}

void Condo::calculate() {
    focusAnnuler();
    Program& program = Program::instance();
    for (;;) {
        NumberPrompt vrMaxPrompt;
        vrMaxPrompt.caption = condoPromptCaption();
        vrMaxPrompt.defaultText = QStringLiteral("12");
        vrMaxPrompt.selectionLength = 2;
        vrMaxPrompt.text = vrMaxPromptText();
        vrMaxPrompt.minimum = 2;
        vrMaxPrompt.maximum = 600;
        const std::optional<double> vrMax = askNumber(vrMaxPrompt);
        if (!vrMax) return;
        const VrMinBounds bounds = vrMinBounds(*vrMax);

        NumberPrompt vrMinPrompt;
        vrMinPrompt.caption = condoPromptCaption();
        vrMinPrompt.defaultText = vrMinDefaultText(bounds);
        vrMinPrompt.selectionLength = 6;
        vrMinPrompt.text = vrMinPromptText(bounds);
        vrMinPrompt.minimum = bounds.lower;
        vrMinPrompt.maximum = bounds.upper;
        vrMinPrompt.askAgainIf = [max = *vrMax](double v) { return v >= max; };
        const std::optional<double> vrMin = askNumber(vrMinPrompt);
        if (!vrMin) return;

        NumberPrompt irMoyPrompt;
        irMoyPrompt.caption = condoPromptCaption();
        irMoyPrompt.defaultText = QStringLiteral("1");
        irMoyPrompt.selectionLength = 1;
        irMoyPrompt.text = irMoyPromptText();
        irMoyPrompt.minimum = 0.01;
        irMoyPrompt.maximum = 10;
        const std::optional<double> irMoy = askNumber(irMoyPrompt);
        if (!irMoy) return;

        const std::optional<QString> type = askOption(
            condoPromptCaption(), OptionFrame::TypeRedresseur, QStringLiteral("OptionDouble"));
        if (!type) return;

        const CondoInputs inputs{*vrMax, *vrMin, *irMoy, *type == halfWaveRectifierText()};
        const CondoResult result = computeCondo(inputs);

        // The results window is captioned and cleared before the result is judged; when the
        // values are rejected it stays loaded but is not shown.
        Result& resultWindow = program.get<Result>();
        resultWindow.setWindowTitle(condoResultCaption());
        resultWindow.page().cls();
        if (result.impossible) {
            Msge::report(Msge::valuesErrorText());
            continue;  // every value is asked again from its default
        }
        resultWindow.page().print(condoResultText(inputs, result));
        program.showModal(WindowId::Result);
        return;
    }
}

void Condo::showStandardValues() {
    focusAnnuler();
    Program& program = Program::instance();
    Result& result = program.get<Result>();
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
    exemple.page().cls();
    exemple.page().print(condoExampleText());
    program.showModal(WindowId::Exemple);
}

}  // namespace volterna
