// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

// Gallery scenes of the L-C filter window: its three pages, the five prompts of its calculator,
// a result for each input, the message for a filter that cannot be built, the fundamentals page
// and the worked example.

#include "support/driver.h"
#include "support/menucaptions.h"
#include "tools/gallery/gallery.h"

using namespace volterna;

namespace {

bool openLc(Driver& driver) {
    driver.passSplash();
    return driver.chooseMenu({bar::filtre, QStringLiteral("Filtre  L - C")});
}

// Object name of the filter window, used for every shot and click in this file.
const QString lc = QStringLiteral("FiltreLC");

}  // namespace

VOLTERNA_GALLERY_SCENE("L-C filter: pages") {
    Driver& driver = gallery.driver();
    if (!openLc(driver))
        return;
    gallery.shoot(lc, QStringLiteral("FiltreLC-page"));
    // These buttons change the page inside the same window, so each shot is of the window itself,
    // not of a dialog.
    driver.click(lc, QStringLiteral("BPInductance"));
    gallery.shoot(lc, QStringLiteral("FiltreLC-inductance"));
    driver.click(lc, QStringLiteral("BPCondensateur"));
    gallery.shoot(lc, QStringLiteral("FiltreLC-condensateur"));
    // Annuler on a sub-page leaves the window open on its first page, which the last shot records.
    driver.click(lc, QStringLiteral("Annuler"));
    gallery.shoot(lc, QStringLiteral("FiltreLC-page-again"));
}

VOLTERNA_GALLERY_SCENE("L-C filter: prompts and a result") {
    Driver& driver = gallery.driver();
    if (!openLc(driver))
        return;
    // Each of the five prompts is accepted with ok, so the calculator runs on its preset values.
    // Keeping the preset type on the fifth prompt gives the result named mono.
    driver.answer(gallery.shootThen(QStringLiteral("FiltreLC-prompt1-Vcrete"), Driver::ok()));
    driver.answer(gallery.shootThen(QStringLiteral("FiltreLC-prompt2-f"), Driver::ok()));
    driver.answer(gallery.shootThen(QStringLiteral("FiltreLC-prompt3-iRmoymin"), Driver::ok()));
    driver.answer(gallery.shootThen(QStringLiteral("FiltreLC-prompt4-dVr"), Driver::ok()));
    driver.answer(gallery.shootThen(QStringLiteral("FiltreLC-prompt5-type"), Driver::ok()));
    driver.answer(gallery.shootThen(QStringLiteral("FiltreLC-result-mono"),
                                    Driver::clickButton(QStringLiteral("Annuler"))));
    driver.click(lc, QStringLiteral("BPCalcul"));
}

VOLTERNA_GALLERY_SCENE("L-C filter: results of the other inputs") {
    Driver& driver = gallery.driver();
    if (!openLc(driver))
        return;
    const std::pair<const char*, const char*> inputs[] = {
        {"OptionTriSimple", "FiltreLC-result-trisimple"},
        {"OptionTriDouble", "FiltreLC-result-tridouble"},
        {"OptionHacheur", "FiltreLC-result-hacheur"},
    };
    // Each option needs a run of its own. Four oks keep the preset values, the fifth prompt picks
    // the option, and the result is shot and closed; all of this is queued before the click that
    // starts the run. For OptionHacheur the shot is "FiltreLC-result-hacheur".
    for (const auto& [option, name] : inputs) {
        for (int i = 0; i < 4; ++i)
            driver.answer(Driver::ok());
        driver.answer(Driver::pick(QString::fromUtf8(option)));
        driver.answer(gallery.shootThen(QString::fromUtf8(name),
                                        Driver::clickButton(QStringLiteral("Annuler"))));
        driver.click(lc, QStringLiteral("BPCalcul"));
    }
    // The mend for a small capacitance: two significant digits rather than 0.
    for (const char* value : {"600", "50000", "1", "20"})
        driver.answer(Driver::type(QString::fromUtf8(value)));
    // The ok on the fifth prompt keeps the preset type for the four typed values.
    driver.answer(Driver::ok());
    driver.answer(gallery.shootThen(QStringLiteral("FiltreLC-result-small-c"),
                                    Driver::clickButton(QStringLiteral("Annuler"))));
    driver.click(lc, QStringLiteral("BPCalcul"));
}

VOLTERNA_GALLERY_SCENE("L-C filter: impossible values") {
    Driver& driver = gallery.driver();
    if (!openLc(driver))
        return;
    // The four typed values are 600, 100, 1 and 1; the ok that follows keeps the preset type.
    for (const char* value : {"600", "100", "1", "1"})
        driver.answer(Driver::type(QString::fromUtf8(value)));
    driver.answer(Driver::ok());
    // The message is shot and acknowledged, then the dialog after it is cancelled.
    driver.answer(gallery.shootThen(QStringLiteral("FiltreLC-message"), Driver::ok()));
    driver.answer(Driver::cancel());
    driver.click(lc, QStringLiteral("BPCalcul"));
}

VOLTERNA_GALLERY_SCENE("L-C filter: signals and example") {
    Driver& driver = gallery.driver();
    if (!openLc(driver))
        return;
    // The signals page and the example are separate dialogs. Each is opened by its own click,
    // after its answer has been queued.
    driver.answer(gallery.shootThen(QStringLiteral("FiltreLC-signaux"),
                                    Driver::clickButton(QStringLiteral("Annuler"))));
    driver.click(lc, QStringLiteral("BPSignaux"));
    driver.answer(gallery.shootThen(QStringLiteral("FiltreLC-exemple"),
                                    Driver::clickButton(QStringLiteral("Annuler"))));
    driver.click(lc, QStringLiteral("BPExemple"));
}
