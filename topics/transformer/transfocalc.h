// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The mains transformer calculator without its windows: the sizing of a transformer of less
// than 1 kVA for a 230 V, 50 Hz primary, and the texts the Transfo window asks with and prints
// (the prompts, the results, the determination, choice, convention and example pages).

#include <QString>

namespace volterna {

// The four answers of the calculator, as typed (before any rounding).
struct TransfoInputs {
    double p = 0;   // apparent power, VA
    double v2 = 0;  // r.m.s. secondary voltage, V
    double b = 0;   // maximum induction, T
    double d = 0;   // admissible current density, A/mm²
};

struct TransfoResult {
    // The typed values rounded as the calculator uses and prints them: P and V2 to whole
    // numbers, B to hundredths, d to tenths (16-bit rounding, halves to even).
    double p = 0;
    double v2 = 0;
    double b = 0;
    double d = 0;
    double v1 = 230;  // r.m.s. primary voltage, V
    double f = 50;    // mains frequency, Hz
    double s = 0;     // iron cross-section, cm², to a tenth
    double n1 = 0;    // primary turns, a whole number
    double n2 = 0;    // secondary turns, a whole number, 10% more than the ratio gives
    // Copper cross-sections, mm², cut down to hundredths; below a hundredth, to their first two
    // significant digits (never 0).
    double s1 = 0;  // primary
    double s2 = 0;  // secondary
};
TransfoResult computeTransfo(const TransfoInputs& in);

// The caption of the four prompts and their texts; the runs of spaces break the prompt box's
// lines.
QString transfoPromptCaption();
QString powerPromptText();
QString secondaryVoltagePromptText();
QString inductionPromptText();
QString currentDensityPromptText();

// The texts printed with one Print each, CR LF between their lines; the Print statement ends the
// last line, so none ends with a line break of its own.
QString transfoResultCaption();
QString transfoResultText(const TransfoResult& result);
QString determinationCaption();
QString determinationText();
QString choiceCaption();
QString choiceText();
// The winding convention, shared with the switching supply window: its caption, its lines, and
// the page of the transformer windows (nine line breaks bring the text below the figure).
QString conventionCaption();
QStringList conventionLines();
QString conventionText();
QString transfoExampleText();

}  // namespace volterna
