// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The prompting protocol of the calculators, written once: a numeric prompt asked again until
// its answer lies in range, and an option prompt. Both run the real modal value prompt and read
// the answer in Program::valeurSaisie; an empty answer (Annuler, or OK on an emptied entry box)
// means that the calculation ends.

#include <QString>
#include <functional>
#include <optional>

namespace volterna {

struct NumberPrompt {
    QString caption;      // the calculator's title, the same for all its prompts
    QString defaultText;  // the entry box's text, selected so that the first key replaces it
    int selectionLength = 0;
    QString text;  // the prompt; runs of spaces decide where the prompt box breaks lines
    double minimum = 0;
    double maximum = 0;
    bool minimumAccepted = true;  // the bounds are accepted values unless said otherwise
    bool maximumAccepted = true;
    // A further condition on which the prompt is asked again, when the calculator has one.
    std::function<bool(double)> askAgainIf;

    bool accepts(double value) const;
};

// Asks a number until it is in range; nothing when the student cancelled.
std::optional<double> askNumber(const NumberPrompt& prompt);

enum class OptionFrame {
    Montage,         // "Type de montage": chopper and three rectifiers
    TypeRedresseur,  // "Type de redresseur": half-wave or full-wave single phase
};

// Asks an option in one of the two frames, with the named option selected beforehand; the
// answer is the option's answer text, nothing when the student cancelled.
std::optional<QString> askOption(const QString& caption, OptionFrame frame,
                                 const QString& presetOption);

}  // namespace volterna
