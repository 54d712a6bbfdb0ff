// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "topics/hftransformer/hfprinciple.h"

#include "topics/hftransformer/hftexts.h"

namespace volterna {

PrincipleLook hfPrincipleLook() {
    PrincipleLook look;
    look.introText = hfPrincipleIntroText();
    // Ferrite: ten thin outlines one pixel apart, in dark red, behind a black front sheet.
    look.laminations = 10;
    look.laminationStep = 1;
    look.laminationColor = QColor(80, 0, 0);
    look.frontSheetColor = QColor(0, 0, 0);
    look.fluxLabelColor = QColor(0, 255, 0);
    look.i2LabelColor = QColor(255, 0, 0);
    look.conclusionText = hfPrincipleConclusionText();
    look.windingsText = hfPrincipleWindingsText();
    return look;
}

}  // namespace volterna
