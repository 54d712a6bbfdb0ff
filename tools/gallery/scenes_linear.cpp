// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

// Gallery scenes of the linear supply topic: the two general pages on the results window, the
// linear supply window before and after its regulator view, and its two example pages.

#include "support/driver.h"
#include "support/menucaptions.h"
#include "tools/gallery/gallery.h"

using namespace volterna;

VOLTERNA_GALLERY_SCENE("linear supply: general pages") {
    Driver& driver = gallery.driver();
    driver.passSplash();
    driver.answer(gallery.shootThen(QStringLiteral("Result-Generalites"),
                                    Driver::clickButton(QStringLiteral("Annuler"))));
    driver.chooseMenu({bar::alimentation, QStringLiteral("Généralités")});
    driver.answer(gallery.shootThen(QStringLiteral("Result-Comparative"),
                                    Driver::clickButton(QStringLiteral("Annuler"))));
    driver.chooseMenu({bar::alimentation, QStringLiteral("Etude comparative")});
}

VOLTERNA_GALLERY_SCENE("linear supply: structure, regulator and examples") {
    Driver& driver = gallery.driver();
    driver.passSplash();
    if (!driver.chooseMenu({bar::alimentation, QStringLiteral("Alimentation linéaire")}))
        return;
    gallery.shoot(QStringLiteral("Linear"), QStringLiteral("Linear-structure"));
    driver.click(QStringLiteral("Linear"), QStringLiteral("BPVoir"));
    gallery.shoot(QStringLiteral("Linear"), QStringLiteral("Linear-regulateur"));
    driver.answer(gallery.shootThen(QStringLiteral("Linear-exemple-first"),
                                    Driver::clickButton(QStringLiteral("Annuler"))));
    driver.click(QStringLiteral("Linear"), QStringLiteral("BPExemple"));
    driver.answer(gallery.shootThen(QStringLiteral("Linear-application"),
                                    Driver::clickButton(QStringLiteral("Annuler"))));
    driver.click(QStringLiteral("Linear"), QStringLiteral("BPApplication"));
    driver.answer(gallery.shootThen(QStringLiteral("Linear-exemple"),
                                    Driver::clickButton(QStringLiteral("Annuler"))));
    driver.click(QStringLiteral("Linear"), QStringLiteral("BPExemple"));
    // Back to the menu and in again: the structure page alone.
    driver.click(QStringLiteral("Linear"), QStringLiteral("Annuler"));
    driver.chooseMenu({bar::alimentation, QStringLiteral("Alimentation linéaire")});
    gallery.shoot(QStringLiteral("Linear"), QStringLiteral("Linear-reopened"));
}
