// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The student's own thermal path: the heat Pth flows from the junction to the ambient air
// through RthJ-C, RthC-R, Rthi and the heat sink's RthR-A, as the results print it; each
// resistance lowers the temperature by Pth x Rth, so that the temperatures of the nodes, taken
// from the air upwards, add up to the junction's. Drawn as a ladder of resistances with the
// temperature of every node, and under it the temperature along the path.

#include <QString>
#include <QStringList>
#include <array>

#include "topics/heatsink/dissipcalc.h"

namespace volterna {

class Page;

struct ThermalStep {
    QString name;           // "RthJ-C"...
    double resistance = 0;  // °C/W
    double drop = 0;        // Pth x resistance, °C
};

struct ThermalNode {
    QString name;            // "Tj", "Tc", "Tr", "Ta"; empty between the contact and the insulator
    QString what;            // "jonction", "boîtier"...
    double temperature = 0;  // °C
};

struct ThermalPath {
    double pth = 0;    // W
    double tjMax = 0;  // °C, as answered
    // From the junction to the air; step i lies between node i and node i + 1. The last step is
    // the heat sink's, with the RthR-A the results print.
    std::array<ThermalNode, 5> nodes;
    std::array<ThermalStep, 4> steps;
    // The junction's temperature with that heat sink: Ta plus every drop.
    double tj() const { return nodes.front().temperature; }
};

ThermalPath thermalPath(const DissipInputs& in, const DissipResult& result);

// What the ladder shows, line by line, for the page of the window and for screen readers.
QStringList thermalPathSummary(const ThermalPath& path);

// Draws the ladder and the temperatures and prints their summary on `page` (the oscillograms
// window's page).
void drawThermalPath(Page& page, const DissipInputs& in, const DissipResult& result);

}  // namespace volterna
