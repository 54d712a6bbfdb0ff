// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

// Gallery scenes of printing: a topic page and a results page exported to PDF and SVG, as a
// teacher hands them out, to be opened beside the window's picture; the page for paper of a
// topic and of the flyback notes, whose text runs on below the window.

#include "support/driver.h"
#include "support/menucaptions.h"
#include "tools/gallery/gallery.h"

using namespace volterna;

VOLTERNA_GALLERY_SCENE("printing: a topic page and a results page exported") {
    Driver& driver = gallery.driver();
    driver.passSplash();
    if (!driver.chooseMenu({bar::filtre, QStringLiteral("Condensateur de filtrage")}))
        return;
    gallery.exportWindow(QStringLiteral("Condo"), QStringLiteral("export-Condo-page.pdf"));
    gallery.exportWindow(QStringLiteral("Condo"), QStringLiteral("export-Condo-page.svg"));
    gallery.exportWindow(QStringLiteral("Condo"), QStringLiteral("export-Condo-paper.png"),
                         PrintForm::Paper);
    gallery.exportWindow(QStringLiteral("Condo"), QStringLiteral("export-Condo-paper.svg"),
                         PrintForm::Paper);
    driver.answer(Driver::ok());
    driver.answer(Driver::ok());
    driver.answer(Driver::ok());
    driver.answer(Driver::ok());
    driver.answer(Driver::inspect(
        [&gallery](Window&) {
            gallery.exportWindow(QStringLiteral("Result"), QStringLiteral("export-Result.pdf"));
            gallery.exportWindow(QStringLiteral("Result"), QStringLiteral("export-Result.svg"));
        },
        Driver::clickButton(QStringLiteral("Annuler"))));
    driver.click(QStringLiteral("Condo"), QStringLiteral("BPCalcul"));
}

VOLTERNA_GALLERY_SCENE("printing: the flyback notes on paper, whole") {
    Driver& driver = gallery.driver();
    driver.passSplash();
    if (!driver.chooseMenu({bar::transformateur, QStringLiteral("Pour alimentation à découpage")}))
        return;
    driver.click(QStringLiteral("TransHF"), QStringLiteral("BPExemple"));
    gallery.exportWindow(QStringLiteral("ExHF"), QStringLiteral("export-ExHF-paper.png"),
                         PrintForm::Paper);
    gallery.exportWindow(QStringLiteral("ExHF"), QStringLiteral("export-ExHF-paper.pdf"),
                         PrintForm::Paper);
    gallery.exportWindow(QStringLiteral("ExHF"), QStringLiteral("export-ExHF-paper.svg"),
                         PrintForm::Paper);
}
