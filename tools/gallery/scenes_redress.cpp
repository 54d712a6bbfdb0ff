// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

// Gallery scenes of the rectifier window: each rectifier as it opens, then with its
// oscillograms and its diode stresses shown, and the bridge's worked example.

#include "support/driver.h"
#include "support/menucaptions.h"
#include "tools/gallery/gallery.h"

using namespace volterna;

namespace {

// One rectifier. name makes the shot prefix, path is its menu path, and example marks whether its
// worked example is shot; only the bridge has true.
struct Shown {
    const char* name;
    QStringList path;
    bool example;
};

// The order matters: the stresses scene below takes index 2, the centre-tapped transformer.
const Shown kRectifiers[] = {
    {"mono", {bar::redresseur, QStringLiteral("Simple alternance")}, false},
    {"graetz",
     {bar::redresseur, QStringLiteral("Double alternance"), QStringLiteral("Par pont de Graetz")},
     true},
    {"milieu",
     {bar::redresseur, QStringLiteral("Double alternance"),
      QStringLiteral("Par transformateur à point milieu")},
     false},
};

}  // namespace

VOLTERNA_GALLERY_SCENE("rectifier: the three rectifiers before and after their buttons") {
    Driver& driver = gallery.driver();
    driver.passSplash();
    const QString redress = QStringLiteral("Redress");
    for (const Shown& r : kRectifiers) {
        // For "graetz" the prefix is "Redress-graetz". The numbered suffixes keep each rectifier's
        // shots in the order they were taken.
        const QString prefix = QStringLiteral("Redress-%1").arg(QLatin1String(r.name));
        // A failed menu choice ends the whole scene and skips the rectifiers after it.
        if (!driver.chooseMenu(r.path))
            return;
        gallery.shoot(redress, prefix + QStringLiteral("-1-opened"));
        driver.click(redress, QStringLiteral("ImageOscillo"));
        gallery.shoot(redress, prefix + QStringLiteral("-2-oscillogrammes"));
        driver.click(redress, QStringLiteral("BPTexte"));
        gallery.shoot(redress, prefix + QStringLiteral("-3-contraintes"));
        if (r.example) {
            driver.answer(gallery.shootThen(prefix + QStringLiteral("-4-exemple"),
                                            Driver::clickButton(QStringLiteral("Annuler"))));
            driver.click(redress, QStringLiteral("BPExemple"));
        }
        // Annuler closes the window before the next rectifier's menu choice.
        driver.click(redress, QStringLiteral("Annuler"));
    }
}

VOLTERNA_GALLERY_SCENE("rectifier: diode stresses before the oscillograms") {
    Driver& driver = gallery.driver();
    driver.passSplash();
    // BPTexte is clicked without ImageOscillo first, so the stresses are shown alone.
    if (!driver.chooseMenu(kRectifiers[2].path))
        return;
    driver.click(QStringLiteral("Redress"), QStringLiteral("BPTexte"));
    gallery.shoot(QStringLiteral("Redress"), QStringLiteral("Redress-milieu-texte-seul"));
}
