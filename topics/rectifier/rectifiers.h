// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The three single-phase rectifiers of the rectifier window without the window: the caption that
// names each one (the window's caption is its state), the stresses its diodes must withstand, and
// the worked example of the bridge.

#include <QString>
#include <optional>

namespace volterna {

enum class Rectifier {
    HalfWave,   // "Simple alternance": one diode
    Bridge,     // "Par pont de Graetz": four diodes in a bridge
    CentreTap,  // "Par transformateur à point milieu": two diodes, centre-tapped secondary
};

// The caption the rectifier window bears while it shows the rectifier.
QString rectifierCaption(Rectifier rectifier);

// The rectifier a caption names. The captions are compared in the order half-wave, centre tap,
// bridge; a caption that names none (the designed "Redresseur") gives nothing.
std::optional<Rectifier> rectifierFromCaption(const QString& caption);

// What the diodes must withstand, for the window's text box: lines joined by line feeds, the
// first one empty; the box wraps the long lines itself.
QString diodeStressText(Rectifier rectifier);

// The worked example of the bridge (a regulated 5 V, 1 A supply), printed with one Print on the
// example window beside its schematic: lines joined by CR LF (the Print statement ends the last).
QString bridgeExampleText();

}  // namespace volterna
