// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

// Gallery scenes of the heat sink window: its page, the six prompts of its calculator, a result,
// the message for impossible values, the worked example, the four exercise pages and the
// mounting drawing.

#include "support/driver.h"
#include "support/menucaptions.h"
#include "tools/gallery/gallery.h"

using namespace volterna;

namespace {

// Every scene starts here from the splash. A false return means the menu entry was not reached,
// and the caller then returns without taking any shot.
bool openDissip(Driver& driver) {
    driver.passSplash();
    return driver.chooseMenu({bar::dissipateur});
}

}  // namespace

VOLTERNA_GALLERY_SCENE("heat sink: page, prompts and result") {
    Driver& driver = gallery.driver();
    if (!openDissip(driver))
        return;
    gallery.shoot(QStringLiteral("Dissip"), QStringLiteral("Dissip-page"));
    // Both arrays run in prompt order: entry i names shot i+1 and is the text typed into that
    // prompt. So the first shot is "Dissip-prompt1-Tjmax", with 125 typed.
    const char* names[] = {"Tjmax", "Ta", "Pth", "RthJC", "RthCR", "Rthi"};
    const char* answers[] = {"125", "25", "10", "1.5", "0.3", "0.4"};
    for (int i = 0; i < 6; ++i)
        driver.answer(
            gallery.shootThen(QStringLiteral("Dissip-prompt%1-%2").arg(i + 1).arg(names[i]),
                              Driver::type(QString::fromUtf8(answers[i]))));
    // The result dialog is shot and closed with Annuler. Like the six prompt answers, this answer
    // is queued before the click that runs the calculator.
    driver.answer(
        gallery.shootThen(QStringLiteral("Dissip-result"), Driver::clickButton("Annuler")));
    driver.click(QStringLiteral("Dissip"), QStringLiteral("BPCalcul"));
}

VOLTERNA_GALLERY_SCENE("heat sink: impossible values") {
    Driver& driver = gallery.driver();
    if (!openDissip(driver))
        return;
    // The first two prompts, Tjmax and Ta in the scene above, both get 100, and the last two get
    // 0.
    for (const char* a : {"100", "100", "10", "0.1", "0", "0"})
        driver.answer(Driver::type(QString::fromUtf8(a)));
    driver.answer(gallery.shootThen(QStringLiteral("Dissip-message"), Driver::ok()));
    // The dialog that follows the message is cancelled, which ends the queued sequence.
    driver.answer(Driver::cancel());
    driver.click(QStringLiteral("Dissip"), QStringLiteral("BPCalcul"));
}

VOLTERNA_GALLERY_SCENE("heat sink: example, exercise and mounting") {
    Driver& driver = gallery.driver();
    if (!openDissip(driver))
        return;
    driver.answer(
        gallery.shootThen(QStringLiteral("Dissip-exemple"), Driver::clickButton("Annuler")));
    driver.click(QStringLiteral("Dissip"), QStringLiteral("BPExemple"));
    // The single BPExercice click brings the four exercise pages one after another, so four
    // answers are queued ahead of it. Page 1 is shot as "Dissip-exercice1".
    for (int page = 1; page <= 4; ++page)
        driver.answer(gallery.shootThen(QStringLiteral("Dissip-exercice%1").arg(page),
                                        Driver::clickButton("Annuler")));
    driver.click(QStringLiteral("Dissip"), QStringLiteral("BPExercice"));
    driver.answer(
        gallery.shootThen(QStringLiteral("Dissip-montage"), Driver::clickButton("Annuler")));
    driver.click(QStringLiteral("Dissip"), QStringLiteral("BPMontage"));
}
