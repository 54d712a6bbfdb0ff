// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

// Gallery scenes of the switching supply window: its structure page, the convention and HF
// transformer pages, and each converter page before and after its oscillograms and its choice
// of components.

#include "support/driver.h"
#include "support/menucaptions.h"
#include "tools/gallery/gallery.h"

using namespace volterna;

namespace {

// Passes the splash, then picks the switching supply entry from the menu; returns false if that
// menu choice fails, and each scene then stops without shooting.
bool openDecoup(Driver& driver) {
    driver.passSplash();
    return driver.chooseMenu({bar::alimentation, QStringLiteral("Alimentation à découpage")});
}

}  // namespace

VOLTERNA_GALLERY_SCENE("switching supply: structures, convention and HF transformer") {
    Driver& driver = gallery.driver();
    if (!openDecoup(driver))
        return;
    gallery.shoot(QStringLiteral("Decoup"), QStringLiteral("Decoup-page"));
    // Each page is shot through a queued answer and closed with Annuler, then its button on Decoup
    // opens it.
    driver.answer(
        gallery.shootThen(QStringLiteral("Decoup-convention"), Driver::clickButton("Annuler")));
    driver.click(QStringLiteral("Decoup"), QStringLiteral("BPConvention"));
    driver.answer(
        gallery.shootThen(QStringLiteral("Decoup-transfoHF"), Driver::clickButton("Annuler")));
    driver.click(QStringLiteral("Decoup"), QStringLiteral("BPTransfoHF"));
}

VOLTERNA_GALLERY_SCENE("switching supply: the three converter pages") {
    Driver& driver = gallery.driver();
    if (!openDecoup(driver))
        return;
    // Pairs each converter button on Decoup with the prefix of its shots; all three pages open in
    // the Fly window.
    const struct {
        const char* button;
        const char* shot;
    } converters[] = {
        {"BPFlyComplete", "Fly-complete"},
        {"BPFlyIncomplete", "Fly-incomplete"},
        {"BPForward", "Fly-forward"},
    };
    for (const auto& c : converters) {
        const QString shot = QString::fromUtf8(c.shot);
        driver.click(QStringLiteral("Decoup"), QString::fromUtf8(c.button));
        gallery.shoot(QStringLiteral("Fly"), shot + QStringLiteral("-1-opened"));
        // Only the first converter also shoots Decoup while Fly is open over it; string_view
        // compares the text, not the pointer.
        if (c.button == std::string_view("BPFlyComplete"))
            gallery.shoot(QStringLiteral("Decoup"), QStringLiteral("Decoup-under-Fly"));
        // Each click adds a state to the page: the oscillograms, then the choice of components.
        driver.click(QStringLiteral("Fly"), QStringLiteral("ImageOscillo"));
        gallery.shoot(QStringLiteral("Fly"), shot + QStringLiteral("-2-oscillograms"));
        driver.click(QStringLiteral("Fly"), QStringLiteral("BPChoix"));
        gallery.shoot(QStringLiteral("Fly"), shot + QStringLiteral("-3-choice"));
        // Annuler on Fly ends this converter's round before the next button on Decoup is clicked.
        driver.click(QStringLiteral("Fly"), QStringLiteral("Annuler"));
    }
}
