// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/menutable.h"

#include <QCoreApplication>

#include "shell/debut.h"
#include "shell/program.h"
#include "shell/tarvelon.h"
#include "topics/filter/condo.h"
#include "topics/filter/filtrelc.h"
#include "topics/heatsink/dissip.h"
#include "topics/hftransformer/transhf.h"
#include "topics/linear/generalpages.h"
#include "topics/linear/linear.h"
#include "topics/rectifier/redress.h"
#include "topics/switching/decoup.h"
#include "topics/transformer/transfo.h"

namespace volterna {

namespace {

// Calls the member `open` on the program's W, obtained through program.get<W>(). Each
// instantiation is a plain function taking Program&, so a row of the table can hold any window's
// page as its action without a lambda.
template <class W, void (W::*open)()>
void openWith(Program& program) {
    (program.get<W>().*open)();
}

// Each row gives the item's identifier, its caption, the identifier of its parent and its action.
// An empty parent puts the item on the bar. A null action marks an item that only opens its
// submenu. Nesting can go deeper than one level: "Graetz" and "Milieu" sit under "Double", which
// sits under "Redresseur". A bar item may also act directly, as "Dissipateur" does. Captions are
// marked with QT_TRANSLATE_NOOP in the "Menu" context, so they are translated when looked up.
// Their exact text, trailing spaces included, is the key the translations are found by.
const MenuEntry menuEntries[] = {
    {"Alimentation", QT_TRANSLATE_NOOP("Menu", "Alimentation      "), "", nullptr},
    {"Generalites", QT_TRANSLATE_NOOP("Menu", "Généralités"), "Alimentation", showGeneralPage},
    {"Lineaire", QT_TRANSLATE_NOOP("Menu", "Alimentation linéaire"), "Alimentation",
     openWith<Linear, &Linear::showPage>},
    {"Decoupage", QT_TRANSLATE_NOOP("Menu", "Alimentation à découpage"), "Alimentation",
     openWith<Decoup, &Decoup::showPage>},
    {"Comparative", QT_TRANSLATE_NOOP("Menu", "Etude comparative"), "Alimentation",
     showComparisonPage},
    {"Transformateur", QT_TRANSLATE_NOOP("Menu", "Transformateur      "), "", nullptr},
    {"Frequence", QT_TRANSLATE_NOOP("Menu", "Pour alimentation linéaire"), "Transformateur",
     openWith<Transfo, &Transfo::principe>},
    {"HauteFrequence", QT_TRANSLATE_NOOP("Menu", "Pour alimentation à découpage"), "Transformateur",
     openWith<TransHF, &TransHF::principeHF>},
    {"Redresseur", QT_TRANSLATE_NOOP("Menu", "Redresseur      "), "", nullptr},
    {"Simple", QT_TRANSLATE_NOOP("Menu", "Simple alternance"), "Redresseur",
     openWith<Redress, &Redress::showHalfWave>},
    {"Double", QT_TRANSLATE_NOOP("Menu", "Double alternance"), "Redresseur", nullptr},
    {"Graetz", QT_TRANSLATE_NOOP("Menu", "Par pont de Graetz"), "Double",
     openWith<Redress, &Redress::showBridge>},
    {"Milieu", QT_TRANSLATE_NOOP("Menu", "Par transformateur à point milieu"), "Double",
     openWith<Redress, &Redress::showCentreTap>},
    {"Filtre", QT_TRANSLATE_NOOP("Menu", "Filtre      "), "", nullptr},
    {"Condensateur", QT_TRANSLATE_NOOP("Menu", "Condensateur de filtrage"), "Filtre",
     openWith<Condo, &Condo::showPage>},
    {"Lc", QT_TRANSLATE_NOOP("Menu", "Filtre  L - C"), "Filtre",
     openWith<FiltreLC, &FiltreLC::showPage>},
    {"Dissipateur", QT_TRANSLATE_NOOP("Menu", "Dissipateur     "), "",
     openWith<Dissip, &Dissip::showPage>},
    {"Apropos", QT_TRANSLATE_NOOP("Menu", "A propos...      "), "", nullptr},
    {"Auteur", QT_TRANSLATE_NOOP("Menu", "Auteur"), "Apropos", openWith<Debut, &Debut::showAuthor>},
    {"Tarvelon", QT_TRANSLATE_NOOP("Menu", "Tarvelon"), "Apropos",
     openWith<Tarvelon, &Tarvelon::showPublisher>},
    {"Quitter", QT_TRANSLATE_NOOP("Menu", "Quitter le programme"), "",
     [](Program& program) { program.quit(); }},
};

}  // namespace

// The span covers the static array, which outlives every caller, so the menu built from it in
// createWindow can keep it.
std::span<const MenuEntry> menuTable() {
    return menuEntries;
}

}  // namespace volterna
