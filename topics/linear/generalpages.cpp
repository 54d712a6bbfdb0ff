// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "topics/linear/generalpages.h"

#include "shell/program.h"
#include "shell/result.h"
#include "surface/page.h"
#include "topics/linear/linearpages.h"

namespace volterna {

namespace {

// Both general pages come through here; the page is cleared first because it keeps the text of
// whichever page was shown last, and print carries on from the current position.
void showOnResult(Program& program, const QString& caption, const QString& text) {
    Result& result = program.get<Result>();
    result.page().cls();
    result.setWindowTitle(caption);
    result.page().print(text);
    program.showModal(WindowId::Result);
}

}  // namespace

// Only the texts differ between the two pages; the caption becomes the results window's title.
void showGeneralPage(Program& program) {
    showOnResult(program, generalPageCaption(), generalPageText());
}

void showComparisonPage(Program& program) {
    showOnResult(program, comparisonPageCaption(), comparisonPageText());
}

}  // namespace volterna
