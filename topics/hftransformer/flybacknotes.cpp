// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "topics/hftransformer/flybacknotes.h"

#include <QCoreApplication>
#include <QStringList>

namespace volterna {

namespace {

// The texts are translated with those of the window that shows them.
struct FlybackNotesTexts {
    // Every tr() call in this file looks up its translation under the context named here.
    Q_DECLARE_TR_FUNCTIONS(ExHF)
};

}  // namespace

namespace {

// The formulas are stored in pieces joined by these single characters.
const QString x = QString(QChar(u'\u00D7'));    // multiplication sign
const QString phi = QString(QChar(u'\u00D8'));  // the flux
// Formula lines are assembled from these pieces and untranslated literals, without going through
// tr(), so they are the same in every language.
const QString tab = QStringLiteral("\t");

QString joined(const QStringList& list) {
    // Puts CR LF between the items, and none after the last. An empty item therefore becomes a
    // blank line.
    return list.join(QStringLiteral("\r\n"));
}

// The section ends with two empty strings. Once the sections are joined, these leave two blank
// lines before the next heading.
QStringList turnsSection() {
    return {
        FlybackNotesTexts::tr("CALCUL DU NOMBRE DE SPIRES:"),
        QString(),
        FlybackNotesTexts::tr(
            "     La force magnéto-motrice est:  n1 × I = R × Ø = R × B × S           avec:"),
        FlybackNotesTexts::tr("\t- R  réluctance du circuit magnétique,"),
        FlybackNotesTexts::tr("\t- Ø  flux,"),
        FlybackNotesTexts::tr("\t- S  section du fer."),
        QString(),
        FlybackNotesTexts::tr(
            "     La réluctance d'un circuit magnétique comportant un entrefer d'épaisseur  e  est "
            "pratiquement égale à la réluctance de l'entrefer, soit:"),
        FlybackNotesTexts::tr("\tR = e / (µ0 × S)      avec  µ0 = (4 × π) E-7       (µ0 est la "
                              "perméabilité du vide)"),
        FlybackNotesTexts::tr("     d'où:"),
        tab + tab + QStringLiteral("(1)") + tab + QStringLiteral("B = n1 ") + x +
            QStringLiteral(" I ") + x + QStringLiteral(" µ0 / e"),
        QString(),
        FlybackNotesTexts::tr("     D'autre part (H étant le champ magnétique):"),
        phi + QStringLiteral(" = n1 ") + x + QStringLiteral(" B ") + x +
            QStringLiteral(" S = n1 ") + x + QStringLiteral(" µ0 ") + x + QStringLiteral(" H ") +
            x + QStringLiteral(" S = n1 ") + x + QStringLiteral(" µ0 ") + x +
            QStringLiteral(" n1 ") + x + QStringLiteral(" I ") + x +
            QStringLiteral(" S / e = n1 ² ") + x + QStringLiteral(" µ0 ") + x +
            QStringLiteral(" I ") + x + QStringLiteral(" S / e = L ") + x + QStringLiteral(" I"),
        FlybackNotesTexts::tr("     d'où la valeur de l'inductance du primaire:"),
        tab + tab + QStringLiteral("(2)") + tab + QStringLiteral("L = n1 ² ") + x +
            QStringLiteral(" µ0 ") + x + QStringLiteral(" S / e"),
        QString(),
        FlybackNotesTexts::tr(
            "     A partir des relations (1) et (2) on obtient:  n1 = L × I / (B × S)"),
        FlybackNotesTexts::tr("     En fixant la section du fer à  1 cm ² :   n1 = 75 spires."),
        QString(),
        FlybackNotesTexts::tr(
            "     Le nombre de spires au secondaire est:  n2 = n1 / 3 = 25 spires."),
        QString(),
        QString(),
    };
}

// Ends with two empty strings, like the turns section, to separate it from the conductor section.
QStringList airGapSection() {
    return {
        FlybackNotesTexts::tr("CALCUL DE L'ENTREFER:"),
        QString(),
        FlybackNotesTexts::tr(
            "     L'épaisseur de l'entrefer est calculé à partir de la relation (1):"),
        FlybackNotesTexts::tr("\te = n1 × I × µ0 / B = 1,4mm"),
        QString(),
        FlybackNotesTexts::tr("     Rôle de l'entrefer:"),
        FlybackNotesTexts::tr(
            "     L'induction  B  est la même dans le fer et dans l'entrefer (même section). Le "
            "champ  H = B / µ  est beaucoup plus grand dans l'entrefer, car la perméabilité de "
            "l'air est beaucoup plus faible que celle du matériau ferromagnétique. L'énergie "
            "électromagnétique est stockée là où se trouve le champ, c'est-à-dire principalement "
            "dans l'entrefer: l'entrefer permet donc de réduire les dimensions de l'élément "
            "magnétique."),
        QString(),
        FlybackNotesTexts::tr("     Pour simplifier la réalisation, l'entrefer est réparti en deux "
                              "épaisseurs de 0,7mm (voir figure 1)."),
        QString(),
        QString(),
    };
}

// The opening sentence is split across two items, so it breaks onto a second line after "pendant
// l'intervalle de temps".
QStringList conductorSection() {
    return {
        FlybackNotesTexts::tr("CALCUL DE LA SECTION DES CONDUCTEURS:"),
        QString(),
        FlybackNotesTexts::tr("     Au primaire, le courant croît linéairement de   0  à  1,5A   "
                              "pendant l'intervalle de temps"),
        FlybackNotesTexts::tr("a × T , puis est nul pendant le reste de la période."),
        FlybackNotesTexts::tr("     Sa valeur efficace est:  ((a × I ²) / 3) ½ = 0,34 A."),
        QString(),
        FlybackNotesTexts::tr(
            "     En admettant une densité de courant de  5A/mm ², on obtient une section de "
            "0,067mm ², soit un diamètre de fil standard de  0,3mm."),
        QString(),
        // The formula follows on the same line, after a tab.
        FlybackNotesTexts::tr("     Le courant moyen de sortie étant de 1A, le courant de crête au "
                              "secondaire est donnée par:\tI2 = 2 × Is /  (1 - a) = 2,35A."),
        FlybackNotesTexts::tr("     La valeur efficace du courant secondaire est:   i2(eff) = ( (1 "
                              "- a) × I2 ² / 3 ) ½ = 1,25A."),
        FlybackNotesTexts::tr("     Ceci conduit à une section de cuivre de  0,25 mm ² et  un "
                              "diamètre standard de 0,56 mm."),
        QString(),
        QString(),
    };
}

// This is the last section. It has no trailing empty strings, so the notes end with the final
// sentence and its closing space.
QStringList skinEffectSection() {
    return {
        FlybackNotesTexts::tr("EFFET DE PEAU:"),
        QString(),
        FlybackNotesTexts::tr(
            "     En haute fréquence, le courant circule à la périphérie du conducteur et la "
            "section utile de cuivre diminue: il peut alors être nécessaire d'utiliser du fil "
            "divisé, formé de plusieurs conducteurs de plus faible diamètre (voir figure 2)."),
        QString(),
        FlybackNotesTexts::tr("     L'épaisseur de peau (voir figure 3) est donnée par la formule: "
                              "  p = ( r / ( π × µ × f ) )½\tavec:"),
        FlybackNotesTexts::tr("\t- r : résistivité du cuivre = 22,5  mOhm . mm ² / m,"),
        FlybackNotesTexts::tr("\t- µ : perméabilité du cuivre = 1,25  µH / m,"),
        FlybackNotesTexts::tr("\t- f : fréquence du courant."),
        QString(),
        // The notes end with a space, without a line break.
        FlybackNotesTexts::tr(
            "     Pour  f = 50 KHz, on obtient  p = 0,34 mm. L'effet de peau n'est donc à prendre "
            "en compte que pour des diamètres de fil supérieurs à  2 × p = 0,68 mm, ce qui n'est "
            "pas le cas des diamètres trouvés précédemment. "),
    };
}

}  // namespace

// The leading empty string makes the text start with CR LF, which prints a blank line above the
// heading.
QString flybackRequirementsText() {
    return joined({
        QString(),
        FlybackNotesTexts::tr("          Cahier des charges:"),
        FlybackNotesTexts::tr("     - courant de crête au primaire  I = 1,5A ,"),
        FlybackNotesTexts::tr("     - inductance du primaire  L = 0,5mH ,"),
        FlybackNotesTexts::tr("     - induction maximale  B = 100mT ,"),
        FlybackNotesTexts::tr("     - fréquence de découpage  f = 1/T =50KHz ,"),
        FlybackNotesTexts::tr("     - courant continu de sortie  Is = 1A  sous  12V ,"),
        FlybackNotesTexts::tr("     - rapport cyclique maximal  a = 0,15 ,"),
        FlybackNotesTexts::tr("     - rapport du nombre de spires:  n1/n2 = 3 ."),
    });
}

QString flybackNotesText() {
    // The four lists are joined in order into one list and then into one text. Example: the turns
    // section's two trailing empties followed by "CALCUL DE L'ENTREFER:" give two blank lines
    // before that heading.
    return joined(turnsSection() + airGapSection() + conductorSection() + skinEffectSection());
}

}  // namespace volterna
