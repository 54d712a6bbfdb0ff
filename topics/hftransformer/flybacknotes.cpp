// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "topics/hftransformer/flybacknotes.h"

#include <QStringList>

namespace volterna {

namespace {

// The formulas are stored in pieces joined by these single characters.
const QString x = QString(QChar(u'\u00D7'));     // multiplication sign
const QString phi = QString(QChar(u'\u00D8'));   // the flux
const QString pi = QString(QChar(u'\u03C0'));    // pi
const QString half = QString(QChar(u'\u00BD'));  // exponent of a square root
const QString tab = QStringLiteral("\t");

QString joined(const QStringList& list) {
    return list.join(QStringLiteral("\r\n"));
}

QStringList turnsSection() {
    return {
        QStringLiteral("CALCUL DU NOMBRE DE SPIRES:"),
        QString(),
        QStringLiteral("     La force magnéto-motrice est:  n1 ") + x + QStringLiteral(" I = R ") +
            x + QStringLiteral(" ") + phi + QStringLiteral(" = R ") + x + QStringLiteral(" B ") +
            x + QStringLiteral(" S           avec:"),
        tab + QStringLiteral("- R  réluctance du circuit magnétique,"),
        tab + QStringLiteral("- ") + phi + QStringLiteral("  flux,"),
        tab + QStringLiteral("- S  section du fer."),
        QString(),
        QStringLiteral("     La réluctance d'un circuit magnétique comportant un entrefer "
                       "d'épaisseur  e  est pratiquement égale à la réluctance de l'entrefer, "
                       "soit:"),
        tab + QStringLiteral("R = e / (µ0 ") + x + QStringLiteral(" S)      avec  µ0 = (4 ") + x +
            QStringLiteral(" ") + pi +
            QStringLiteral(") E-7       (µ0 est la perméabilité du vide)"),
        QStringLiteral("     d'où:"),
        tab + tab + QStringLiteral("(1)") + tab + QStringLiteral("B = n1 ") + x +
            QStringLiteral(" I ") + x + QStringLiteral(" µ0 / e"),
        QString(),
        QStringLiteral("     D'autre part (H étant le champ magnétique):"),
        phi + QStringLiteral(" = n1 ") + x + QStringLiteral(" B ") + x +
            QStringLiteral(" S = n1 ") + x + QStringLiteral(" µ0 ") + x + QStringLiteral(" H ") +
            x + QStringLiteral(" S = n1 ") + x + QStringLiteral(" µ0 ") + x +
            QStringLiteral(" n1 ") + x + QStringLiteral(" I ") + x +
            QStringLiteral(" S / e = n1 ² ") + x + QStringLiteral(" µ0 ") + x +
            QStringLiteral(" I ") + x + QStringLiteral(" S / e = L ") + x + QStringLiteral(" I"),
        QStringLiteral("     d'où la valeur de l'inductance du primaire:"),
        tab + tab + QStringLiteral("(2)") + tab + QStringLiteral("L = n1 ² ") + x +
            QStringLiteral(" µ0 ") + x + QStringLiteral(" S / e"),
        QString(),
        QStringLiteral("     A partir des relations (1) et (2) on obtient:  n1 = L ") + x +
            QStringLiteral(" I / (B ") + x + QStringLiteral(" S)"),
        QStringLiteral("     En fixant la section du fer à  1 cm ² :   n1 = 75 spires."),
        QString(),
        QStringLiteral("     Le nombre de spires au secondaire est:  n2 = n1 / 3 = 25 spires."),
        QString(),
        QString(),
    };
}

QStringList airGapSection() {
    return {
        QStringLiteral("CALCUL DE L'ENTREFER:"),
        QString(),
        QStringLiteral("     L'épaisseur de l'entrefer est calculé à partir de la relation (1):"),
        tab + QStringLiteral("e = n1 ") + x + QStringLiteral(" I ") + x +
            QStringLiteral(" µ0 / B = 1,4mm"),
        QString(),
        QStringLiteral("     Rôle de l'entrefer:"),
        QStringLiteral("     L'induction  B  est la même dans le fer et dans l'entrefer (même "
                       "section). Le champ  H = B / µ  est beaucoup plus grand dans l'entrefer, "
                       "car la perméabilité de l'air est beaucoup plus faible que celle du "
                       "matériau ferromagnétique. L'énergie électromagnétique est stockée là où "
                       "se trouve le champ, c'est-à-dire principalement dans l'entrefer: "
                       "l'entrefer permet donc de réduire les dimensions de l'élément "
                       "magnétique."),
        QString(),
        QStringLiteral("     Pour simplifier la réalisation, l'entrefer est réparti en deux "
                       "épaisseurs de 0,7mm (voir figure 1)."),
        QString(),
        QString(),
    };
}

QStringList conductorSection() {
    return {
        QStringLiteral("CALCUL DE LA SECTION DES CONDUCTEURS:"),
        QString(),
        QStringLiteral("     Au primaire, le courant croît linéairement de   0  à  1,5A   pendant "
                       "l'intervalle de temps"),
        QStringLiteral("a ") + x +
            QStringLiteral(" T , puis est nul pendant le reste de la période."),
        QStringLiteral("     Sa valeur efficace est:  ((a ") + x + QStringLiteral(" I ²) / 3) ") +
            half + QStringLiteral(" = 0,34 A."),
        QString(),
        QStringLiteral("     En admettant une densité de courant de  5A/mm ², on obtient une "
                       "section de 0,067mm ², soit un diamètre de fil standard de  0,3mm."),
        QString(),
        // The formula follows on the same line, after a tab.
        QStringLiteral("     Le courant moyen de sortie étant de 1A, le courant de crête au "
                       "secondaire est donnée par:") +
            tab + QStringLiteral("I2 = 2 ") + x + QStringLiteral(" Is /  (1 - a) = 2,35A."),
        QStringLiteral(
            "     La valeur efficace du courant secondaire est:   i2(eff) = ( (1 - a) ") +
            x + QStringLiteral(" I2 ² / 3 ) ") + half + QStringLiteral(" = 1,25A."),
        QStringLiteral("     Ceci conduit à une section de cuivre de  0,25 mm ² et  un diamètre "
                       "standard de 0,56 mm."),
        QString(),
        QString(),
    };
}

QStringList skinEffectSection() {
    return {
        QStringLiteral("EFFET DE PEAU:"),
        QString(),
        QStringLiteral("     En haute fréquence, le courant circule à la périphérie du conducteur "
                       "et la section utile de cuivre diminue: il peut alors être nécessaire "
                       "d'utiliser du fil divisé, formé de plusieurs conducteurs de plus faible "
                       "diamètre (voir figure 2)."),
        QString(),
        QStringLiteral("     L'épaisseur de peau (voir figure 3) est donnée par la formule:   "
                       "p = ( r / ( ") +
            pi + QStringLiteral(" ") + x + QStringLiteral(" µ ") + x + QStringLiteral(" f ) )") +
            half + tab + QStringLiteral("avec:"),
        tab + QStringLiteral("- r : résistivité du cuivre = 22,5  mOhm . mm ² / m,"),
        tab + QStringLiteral("- µ : perméabilité du cuivre = 1,25  µH / m,"),
        tab + QStringLiteral("- f : fréquence du courant."),
        QString(),
        // The notes end with a space, without a line break.
        QStringLiteral("     Pour  f = 50 KHz, on obtient  p = 0,34 mm. L'effet de peau n'est "
                       "donc à prendre en compte que pour des diamètres de fil supérieurs à  2 ") +
            x +
            QStringLiteral(" p = 0,68 mm, ce qui n'est pas le cas des diamètres trouvés "
                           "précédemment. "),
    };
}

}  // namespace

QString flybackRequirementsText() {
    return joined({
        QString(),
        QStringLiteral("          Cahier des charges:"),
        QStringLiteral("     - courant de crête au primaire  I = 1,5A ,"),
        QStringLiteral("     - inductance du primaire  L = 0,5mH ,"),
        QStringLiteral("     - induction maximale  B = 100mT ,"),
        QStringLiteral("     - fréquence de découpage  f = 1/T =50KHz ,"),
        QStringLiteral("     - courant continu de sortie  Is = 1A  sous  12V ,"),
        QStringLiteral("     - rapport cyclique maximal  a = 0,15 ,"),
        QStringLiteral("     - rapport du nombre de spires:  n1/n2 = 3 ."),
    });
}

QString flybackNotesText() {
    return joined(turnsSection() + airGapSection() + conductorSection() + skinEffectSection());
}

}  // namespace volterna
