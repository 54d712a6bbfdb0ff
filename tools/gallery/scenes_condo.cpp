// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

// Gallery scenes of the filter capacitor window: its page, the four prompts of its calculator,
// a result, the message for impossible values, the standard values and the worked example.

#include "support/driver.h"
#include "support/menucaptions.h"
#include "tools/gallery/gallery.h"

using namespace volterna;

namespace {

// Passes the splash, then picks the filter capacitor entry from the menu; returns false if that
// menu choice fails, and each scene then stops without shooting.
bool openCondo(Driver& driver) {
    driver.passSplash();
    return driver.chooseMenu({bar::filtre, QStringLiteral("Condensateur de filtrage")});
}

}  // namespace

VOLTERNA_GALLERY_SCENE("filter capacitor: page, prompts and result") {
    Driver& driver = gallery.driver();
    if (!openCondo(driver))
        return;
    gallery.shoot(QStringLiteral("Condo"), QStringLiteral("Condo-page"));
    // The answers are queued before the click on BPCalcul below opens the prompts, and each
    // answers the next modal window in turn, so their order must follow the order of the prompts.
    driver.answer(gallery.shootThen(QStringLiteral("Condo-prompt1-Vrmax"), Driver::type("11")));
    driver.answer(gallery.shootThen(QStringLiteral("Condo-prompt2-Vrmin"), Driver::type("9")));
    driver.answer(gallery.shootThen(QStringLiteral("Condo-prompt3-iRmoy"), Driver::type("1")));
    driver.answer(gallery.shootThen(QStringLiteral("Condo-prompt4-type"), Driver::ok()));
    // The result is shot, then dismissed with its Annuler button.
    driver.answer(
        gallery.shootThen(QStringLiteral("Condo-result"), Driver::clickButton("Annuler")));
    // This click starts the calculation that runs through the answers queued above.
    driver.click(QStringLiteral("Condo"), QStringLiteral("BPCalcul"));
}

VOLTERNA_GALLERY_SCENE("filter capacitor: impossible values") {
    Driver& driver = gallery.driver();
    if (!openCondo(driver))
        return;
    // A maximum of 2 and a minimum of 1.9 with a current of 10 bring up the message for impossible
    // values instead of a result.
    driver.answer(Driver::type(QStringLiteral("2")));
    driver.answer(Driver::type(QStringLiteral("1.9")));
    driver.answer(Driver::type(QStringLiteral("10")));
    driver.answer(Driver::pick(QStringLiteral("OptionSimple")));
    driver.answer(gallery.shootThen(QStringLiteral("Condo-message"), Driver::ok()));
    // Cancels the window that comes after the message is acknowledged.
    driver.answer(Driver::cancel());
    driver.click(QStringLiteral("Condo"), QStringLiteral("BPCalcul"));
}

VOLTERNA_GALLERY_SCENE("filter capacitor: standard values and example") {
    Driver& driver = gallery.driver();
    if (!openCondo(driver))
        return;
    // Both windows are answered the same way: the shot is queued first, then the button that opens
    // the window is clicked.
    driver.answer(
        gallery.shootThen(QStringLiteral("Condo-normes"), Driver::clickButton("Annuler")));
    driver.click(QStringLiteral("Condo"), QStringLiteral("BPNorme"));
    driver.answer(
        gallery.shootThen(QStringLiteral("Condo-exemple"), Driver::clickButton("Annuler")));
    driver.click(QStringLiteral("Condo"), QStringLiteral("BPExemple"));
}
