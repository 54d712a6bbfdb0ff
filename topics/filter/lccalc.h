// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The L-C filter calculator without its windows: the sizing of the series inductor and the
// shunt capacitor behind a rectifier or a chopper, and the texts the FiltreLC window prints or
// asks with (its three pages, the prompts, the result statements, the fundamentals of the input
// signals and the 30 V, 6 A example).

#include <QString>
#include <optional>
#include <vector>

#include "surface/page.h"

namespace volterna {

// The four inputs the filter knows, as the option prompt names them.
enum class LcInput {
    MonoDouble,  // "Redresseur monophasé double alternance", 2 pulses
    TriSimple,   // "Redresseur triphasé simple alternance", 3 pulses
    TriDouble,   // "Redresseur triphasé double alternance", 6 pulses
    Hacheur,     // "Hacheur": a square wave of duty cycle one half
};

// The answer text of the option prompt for an input, and back (nothing for another text).
QString lcInputText(LcInput input);
std::optional<LcInput> lcInputFromText(const QString& text);

// The five answers of the calculator, as entered (never rounded).
struct LcInputs {
    double vCrete = 0;    // V(crête): peak of the filter's input voltage, volts
    double f = 0;         // frequency of the input voltage, hertz
    double irMoyMin = 0;  // iR(moy)min: smallest mean output current, amperes
    double dVr = 0;       // peak-to-peak output ripple, % of Vr(moy)
    LcInput input = LcInput::MonoDouble;
};

struct LcResult {
    int n = 0;         // pulse number of a rectifier (0 for the chopper)
    double vrMoy = 0;  // mean output voltage, volts
    double vh = 0;     // amplitude of the fundamental of the input ripple, volts
    double w = 0;      // rad/s
    double r = 0;      // largest load resistance, ohms
    double lCrit = 0;  // critical inductance, henries
    double l = 0;      // chosen inductance, 3 x L(crit), henries
    double c = 0;      // farads
    // An inductance outside 1 µH..1 H or a capacitance outside 1 nF..1 F: the values given
    // cannot be right.
    bool impossible = false;
};
LcResult computeLc(const LcInputs& in);

// The caption of the five prompts and the texts of the four numeric ones; the runs of spaces
// break the prompt box's lines.
QString lcPromptCaption();
QString vCretePromptText();
QString frequencyPromptText();
QString irMoyMinPromptText();
QString ripplePromptText();

// An inductance in µH or a capacitance in µF as shown: cut down to a tenth; a non-zero value
// that would then read 0 is cut down to its first two significant digits instead (0.0047).
double displayedTenthsOfMicro(double value);

// The results: one Print statement per printed line, with its "," and ";" separators, for
// the results window from 50 px down.
QString lcResultCaption();
std::vector<std::vector<PrintItem>> lcResultStatements(const LcInputs& in, const LcResult& result);

// The tooltips of "Retourner": the first while the L-C page is shown, the second while a
// determination page is.
QString backToMenuTooltip();
QString backToLcPageTooltip();

// The texts printed with one Print each, CR LF between their lines; the Print statement ends the
// last line, so none ends with a line break of its own.
QString lcPageCaption();
QString lcPageText();
QString inductorPageCaption();
QString inductorPageText();
QString capacitorPageCaption();
QString capacitorPageText();
QString fundamentalsCaption();
QString fundamentalsText();
QString lcExampleCaption();
QString lcExampleText();

}  // namespace volterna
