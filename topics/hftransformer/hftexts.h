// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The texts of the HF transformer window without its windows: what its principle page prints
// around the ferrite core, and the page on the interest of a high working frequency.

#include <QString>

namespace volterna {

// Printed above the core when the principle page is built: two empty lines, then two lines on
// the ferrite magnetic circuit.
QString hfPrincipleIntroText();
// The two closing texts of the animation: the induced voltage and the power balance (beside the
// core), then the windings (below it).
QString hfPrincipleConclusionText();
QString hfPrincipleWindingsText();

// The page on the interest of a high working frequency, on the results window.
QString transfoHFCaption();
QString transfoHFText();

}  // namespace volterna
