// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The texts of the linear supply topic without their windows: the two general pages of the
// "Alimentation" menu (on the results window), the structure page of the linear supply window
// and its regulator view, and the two pages it shows on the example window. Each page is one
// Print text: its lines joined by CR LF, with no line break after the last line (the Print
// statement ends that line itself), so that what is printed next starts right below it.

#include <QString>

namespace volterna {

// "Généralités": what a regulated supply is and how it is specified.
QString generalPageCaption();
QString generalPageText();

// "Etude comparative": linear against switching supplies.
QString comparisonPageCaption();
QString comparisonPageText();

// The structure page of the linear supply window: the labels stand beside and under the block
// diagram ImageStructLin.
QString structureCaption();
QString structurePageText();

// The labels of the regulator view, printed below the structure page: they stand at the
// terminals of the schematic ImageRegul.
QString regulatorLabelsText();
// The explanation of the regulator written in Text3 beside the schematic.
QString regulatorExplanationText();

// The two pages shown on the example window beside the schematic ImageIntegre: an application
// of integrated regulators, and the worked example of a 5 V, 1 A supply.
QString applicationCaption();
QString applicationPageText();
QString examplePageText();

}  // namespace volterna
