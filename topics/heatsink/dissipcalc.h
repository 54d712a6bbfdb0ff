// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The heat sink calculator without its windows: the thermal resistance a heat sink must not
// exceed, and the texts the Dissip window prints or asks with (its page, the prompts, the
// results, the worked example, the exercise and the captions of the mounting drawing).

#include <QString>
#include <QStringList>
#include <array>

namespace volterna {

// The six answers of the calculator, as converted (never rounded).
struct DissipInputs {
    double tjMax = 0;  // maximum junction temperature, °C
    double ta = 0;     // ambient temperature near the component, °C
    double pth = 0;    // power the semiconductor dissipates, W
    double rthJC = 0;  // junction to case, °C/W
    double rthCR = 0;  // case to heat sink, °C/W
    double rthI = 0;   // insulator, °C/W
};

struct DissipResult {
    // What is left of the thermal budget for the heat sink, before any cut-down, °C/W.
    double q = 0;
    // RthR-A: q cut down to a tenth, never rounded up.
    double rthRA = 0;
    // Below 0 or above 100 °C/W: the values given cannot be right.
    bool impossible = false;
};
DissipResult computeDissip(const DissipInputs& in);

// RthR-A as shown: tenths, cut down; a positive requirement below a tenth, whose tenths would
// read 0, is shown with its first two significant digits (0.099).
double displayedRthRA(const DissipResult& result);

// One numeric prompt of the calculator: its default answer, how many characters of it are
// selected, the prompt text and the accepted range (both bounds accepted).
struct DissipPrompt {
    QString defaultText;
    int selectionLength = 0;
    QString text;
    double minimum = 0;
    double maximum = 0;
};
// The six prompts, in the order they are asked: Tjmax, Ta, Pth, RthJ-C, RthC-R, Rthi.
std::array<DissipPrompt, 6> dissipPrompts();
QString dissipPromptCaption();

// The texts printed with one Print each, CR LF between their lines; the Print statement ends the
// last line, so none ends with a line break of its own.
QString dissipPageCaption();
QString dissipPageText();
QString dissipResultCaption();
QString dissipResultText(const DissipInputs& in, const DissipResult& result);
QString dissipExampleText();

// The exercise: four pages on the results window, each showing everything so far. The lines a
// page adds, page 1 to 4, and the whole text a page prints (the additions up to it, each on the
// line after the one before).
constexpr int exercisePageCount = 4;
QString exerciseCaption();
QString exercisePageAddition(int page);
QString exerciseText(int page);

// The mounting drawing: its caption and the labels at the end of its leader lines.
QString montageCaption();
struct MontageLabel {
    int x1, y1, x2, y2;  // the leader line, black; the label starts at its end
    const char* text;    // the French source; translated where it is printed
};
const std::array<MontageLabel, 8>& montageLabels();

}  // namespace volterna
