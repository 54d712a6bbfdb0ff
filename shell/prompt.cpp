// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/prompt.h"

#include "core/numbers.h"
#include "shell/program.h"
#include "shell/valeur.h"

namespace volterna {

bool NumberPrompt::accepts(double value) const {
    // NaN never passes; infinities fall outside every range.
    if (!(value >= minimum && value <= maximum))
        return false;
    if (value == minimum && !minimumAccepted)
        return false;
    if (value == maximum && !maximumAccepted)
        return false;
    return !(askAgainIf && askAgainIf(value));
}

std::optional<double> askNumber(const NumberPrompt& prompt) {
    Program& program = Program::instance();
    for (;;) {
        Valeur& valeur = program.get<Valeur>();
        valeur.setWindowTitle(prompt.caption);
        valeur.ui().TexteValeur->setText(prompt.defaultText);
        valeur.ui().TexteValeur->setSelection(
            0, std::min<int>(prompt.selectionLength, prompt.defaultText.size()));
        valeur.ui().Texte->setPlainText(prompt.text);
        program.showModal(WindowId::Valeur);

        const QString& answer = program.valeurSaisie;
        if (answer.isEmpty())
            return std::nullopt;
        const double value = leadingNumber(answer);
        if (prompt.accepts(value))
            return value;
        // Out of range: the same prompt again, with its default, without a message.
    }
}

std::optional<QString> askOption(const QString& caption, OptionFrame frame,
                                 const QString& presetOption) {
    Program& program = Program::instance();
    Valeur& valeur = program.get<Valeur>();
    Ui::Valeur& ui = valeur.ui();
    QWidget* shown = frame == OptionFrame::Montage ? static_cast<QWidget*>(ui.FrameMontage)
                                                   : static_cast<QWidget*>(ui.FrameTypeRedresseur);
    valeur.setWindowTitle(caption);
    if (auto* option = shown->findChild<QRadioButton*>(presetOption))
        option->setChecked(true);
    ui.TexteValeur->setVisible(false);
    shown->setVisible(true);
    ui.OK->setFocus();
    program.showModal(WindowId::Valeur);

    // The entry box comes back for the next prompt whatever the answer: the window was closed,
    // so its next use starts from its design; a window still loaded is put back here.
    if (program.isLoaded(WindowId::Valeur)) {
        Ui::Valeur& still = program.get<Valeur>().ui();
        still.TexteValeur->setVisible(true);
        still.FrameMontage->setVisible(false);
        still.FrameTypeRedresseur->setVisible(false);
    }
    if (program.valeurSaisie.isEmpty())
        return std::nullopt;
    return program.valeurSaisie;
}

}  // namespace volterna
