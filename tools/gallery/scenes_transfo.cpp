// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

// Gallery scenes of the mains transformer window: the principle page after each state of its
// animation, the four prompts of its calculator and two results, the determination, choice,
// convention and example pages, and the photograph of industrial transformers.

#include "support/driver.h"
#include "support/menucaptions.h"
#include "tools/gallery/gallery.h"

using namespace volterna;

namespace {

bool openTransfo(Driver& driver) {
    driver.passSplash();
    return driver.chooseMenu({bar::transformateur, QStringLiteral("Pour alimentation linéaire")});
}

}  // namespace

VOLTERNA_GALLERY_SCENE("mains transformer: the principle, step by step") {
    Driver& driver = gallery.driver();
    if (!openTransfo(driver))
        return;
    gallery.shoot(QStringLiteral("Transfo"), QStringLiteral("Transfo-principe0-noyau"));
    const char* steps[] = {"Transfo-principe1-primaire", "Transfo-principe2-flux",
                           "Transfo-principe3-secondaire", "Transfo-principe4-conclusion"};
    for (const char* step : steps) {
        driver.advance(2000);
        gallery.shoot(QStringLiteral("Transfo"), QString::fromUtf8(step));
    }
}

VOLTERNA_GALLERY_SCENE("mains transformer: prompts and result") {
    Driver& driver = gallery.driver();
    if (!openTransfo(driver))
        return;
    driver.advance(8000);
    driver.answer(gallery.shootThen(QStringLiteral("Transfo-prompt1-P"), Driver::enter()));
    driver.answer(gallery.shootThen(QStringLiteral("Transfo-prompt2-V2"), Driver::enter()));
    driver.answer(gallery.shootThen(QStringLiteral("Transfo-prompt3-B"), Driver::enter()));
    driver.answer(gallery.shootThen(QStringLiteral("Transfo-prompt4-d"), Driver::enter()));
    driver.answer(gallery.shootThen(QStringLiteral("Transfo-result"), Driver::enter()));
    driver.click(QStringLiteral("Transfo"), QStringLiteral("BPCalcul"));
    // A small transformer: its primary copper section, below a hundredth, in two digits.
    for (const char* value : {"5", "6", "0.8", "4"})
        driver.answer(Driver::type(QString::fromUtf8(value)));
    driver.answer(gallery.shootThen(QStringLiteral("Transfo-result-small"), Driver::enter()));
    driver.click(QStringLiteral("Transfo"), QStringLiteral("BPCalcul"));
}

VOLTERNA_GALLERY_SCENE("mains transformer: pages and photograph") {
    Driver& driver = gallery.driver();
    if (!openTransfo(driver))
        return;
    const char* pages[][2] = {
        {"BPDetermination", "Transfo-determination"},
        {"BPChoix", "Transfo-choix"},
        {"BPConvention", "Transfo-convention"},
        {"BPExemple", "Transfo-exemple"},
    };
    for (const auto& [button, name] : pages) {
        driver.answer(gallery.shootThen(QString::fromUtf8(name), Driver::enter()));
        driver.click(QStringLiteral("Transfo"), QString::fromUtf8(button));
    }
    driver.answer(gallery.shootThen(QStringLiteral("Transfo-photo"),
                                    Driver::clickButton(QStringLiteral("BPRetour"))));
    driver.click(QStringLiteral("Transfo"), QStringLiteral("BPIndustrie"));
}
