// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The filter capacitor calculator without its windows: the bounds of Vr(min), the sizing of the
// reservoir capacitor behind a single-phase rectifier, and the texts the Condo window prints or
// asks with (its page, the prompts, the results, the standard values and the worked example).

#include <QString>

namespace volterna {

// The four answers of the calculator, as entered (never rounded).
struct CondoInputs {
    double vrMax = 0;       // Vr(max) = Vt(crête), volts
    double vrMin = 0;       // Vr(min), volts
    double irMoy = 0;       // iR(moy), amperes
    bool halfWave = false;  // "simple alternance" rather than "double alternance"
};

// The accepted range of Vr(min): four tenths and 0.99 times Vr(max), each cut down to a tenth
// of a volt.
struct VrMinBounds {
    double lower = 0;
    double upper = 0;
};
VrMinBounds vrMinBounds(double vrMax);

struct CondoResult {
    double x = 0;        // Vr(min) / Vr(max)
    double vrMoy = 0;    // volts
    double r = 0;        // equivalent load, ohms
    double arcSine = 0;  // arc sine of x, radians
    double w = 0;        // rad/s
    double td = 0;       // discharge time, seconds
    double c = 0;        // farads
    // A capacitance above 1 F or below 1 nF: the values given cannot be right.
    bool impossible = false;
};
CondoResult computeCondo(const CondoInputs& in);

// The answer texts of the rectifier prompt.
QString halfWaveRectifierText();  // "Redresseur monophasé simple alternance"
QString fullWaveRectifierText();  // "Redresseur monophasé double alternance"

// The caption of the four prompts, and their texts; the runs of spaces break the prompt box's
// lines. The Vr(min) prompt shows its bounds in Str form.
QString condoPromptCaption();
QString vrMaxPromptText();
QString vrMinPromptText(const VrMinBounds& bounds);
QString irMoyPromptText();
// The default answer of the Vr(min) prompt: the lower bound in Str form (" 4.8").
QString vrMinDefaultText(const VrMinBounds& bounds);

// The capacitance in µF as shown: whole microfarads, cut down; a capacitance below 1 µF, which
// would show as 0, is shown with its first two significant digits (0.16).
double displayedMicrofarads(double farads);

// The texts printed with one Print each, CR LF between their lines; the Print statement ends the
// last line, so none ends with a line break of its own.
QString condoResultCaption();
QString condoResultText(const CondoInputs& in, const CondoResult& result);
QString condoPageCaption();
QString condoPageText();
QString condoStandardValuesCaption();
QString condoStandardValuesText();
QString condoExampleText();

}  // namespace volterna
