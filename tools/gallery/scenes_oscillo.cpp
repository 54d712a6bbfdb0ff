// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

// Gallery scenes of the student's own oscillograms: the results of each calculator with the
// picture "Vos oscillogrammes", and the window it opens, for the worked examples and for other
// cases (half-wave, strong ripple, a chopper at 50 kHz, a resonant filter, a hot heat sink).

#include "support/driver.h"
#include "support/menucaptions.h"
#include "support/recorder.h"
#include "tools/gallery/gallery.h"

using namespace volterna;

namespace {

// Opens a topic, answers its calculator, shoots the results and the oscillograms, then leaves
// both. An answer "@" takes the preset option, "@Name" picks the option Name.
void shootOscillograms(Gallery& gallery, const QStringList& menu, const QString& window,
                       const QStringList& answers, const QString& name) {
    Driver& driver = gallery.driver();
    driver.passSplash();
    if (!driver.chooseMenu(menu))
        return;
    for (const QString& a : answers)
        driver.answer(answerFor(a));
    driver.answer(gallery.shootThen(name + QStringLiteral("-result"),
                                    Driver::clickLater(QStringLiteral("ImageOscillo"))));
    driver.answer(gallery.shootThen(name + QStringLiteral("-oscillo"),
                                    Driver::clickButton(QStringLiteral("Annuler"))));
    driver.answer(Driver::clickButton(QStringLiteral("Annuler")));
    driver.click(window, QStringLiteral("BPCalcul"));
}

const QStringList condoMenu{bar::filtre, QStringLiteral("Condensateur de filtrage")};
const QStringList lcMenu{bar::filtre, QStringLiteral("Filtre  L - C")};
const QStringList dissipMenu{bar::dissipateur};

}  // namespace

VOLTERNA_GALLERY_SCENE("oscillograms: filter capacitor, worked example") {
    shootOscillograms(gallery, condoMenu, QStringLiteral("Condo"), {"11", "9", "1", "@"},
                      QStringLiteral("Oscillo-condo-exemple"));
}

VOLTERNA_GALLERY_SCENE("oscillograms: filter capacitor, half-wave") {
    shootOscillograms(gallery, condoMenu, QStringLiteral("Condo"),
                      {"12", "9", "1", "@OptionSimple"},
                      QStringLiteral("Oscillo-condo-simple-alternance"));
}

VOLTERNA_GALLERY_SCENE("oscillograms: filter capacitor, strong ripple") {
    shootOscillograms(gallery, condoMenu, QStringLiteral("Condo"), {"12", "4.8", "1", "@"},
                      QStringLiteral("Oscillo-condo-forte-ondulation"));
}

VOLTERNA_GALLERY_SCENE("oscillograms: L-C filter, worked example") {
    // The 30 V, 6 A example: V(crête) 50 V at 100 Hz, 1 A at the largest load (30 ohms), 1 %.
    shootOscillograms(gallery, lcMenu, QStringLiteral("FiltreLC"), {"50", "100", "1", "1", "@"},
                      QStringLiteral("Oscillo-lc-exemple"));
}

VOLTERNA_GALLERY_SCENE("oscillograms: L-C filter, chopper at 50 kHz") {
    shootOscillograms(gallery, lcMenu, QStringLiteral("FiltreLC"),
                      {"6", "50000", "10", "20", "@OptionHacheur"},
                      QStringLiteral("Oscillo-lc-hacheur"));
}

VOLTERNA_GALLERY_SCENE("oscillograms: L-C filter, six pulses, resonant") {
    shootOscillograms(gallery, lcMenu, QStringLiteral("FiltreLC"),
                      {"50", "300", "1", "10", "@OptionTriDouble"},
                      QStringLiteral("Oscillo-lc-triphase-resonance"));
}

VOLTERNA_GALLERY_SCENE("oscillograms: heat sink, worked example") {
    shootOscillograms(gallery, dissipMenu, QStringLiteral("Dissip"),
                      {"125", "40", "6", "2", "0", "0"}, QStringLiteral("Oscillo-dissip-exemple"));
}

VOLTERNA_GALLERY_SCENE("oscillograms: heat sink, defaults") {
    shootOscillograms(gallery, dissipMenu, QStringLiteral("Dissip"),
                      {"125", "30", "10", "1.5", "0.5", "0.5"},
                      QStringLiteral("Oscillo-dissip-defauts"));
}

VOLTERNA_GALLERY_SCENE("oscillograms: heat sink, 50 W in cold air") {
    shootOscillograms(gallery, dissipMenu, QStringLiteral("Dissip"),
                      {"150", "-40", "50", "0.5", "0.2", "0.3"},
                      QStringLiteral("Oscillo-dissip-50W"));
}
