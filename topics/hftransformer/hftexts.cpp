// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "topics/hftransformer/hftexts.h"

#include <QCoreApplication>
#include <QStringList>

namespace volterna {

namespace {

// The texts are translated with those of the window that shows them.
struct TransHFTexts {
    // Every tr() call in this file looks up its translation under the context named here.
    Q_DECLARE_TR_FUNCTIONS(TransHF)
};

}  // namespace

namespace {

// The formulas are stored in pieces joined by these single characters.
constexpr QChar kTimes(u'\u00D7');

// One Print text: the lines joined by CR LF (the Print statement itself ends the last line).
QString lines(const QStringList& list) {
    // An empty item becomes a blank line. A list of n items yields n - 1 CR LF pairs.
    return list.join(QStringLiteral("\r\n"));
}

// Returns the multiplication sign as a one-character string, so it can be joined to the literals
// with +.
QString x() {
    return QString(kTimes);
}

}  // namespace

// The two leading empty strings make the text start with two line breaks, which print two blank
// lines above the first sentence.
QString hfPrincipleIntroText() {
    return lines({
        QString(),
        QString(),
        TransHFTexts::tr("          Un transformateur est constitué d'un circuit magnétique qui "
                         "canalise le flux. Pour limiter les pertes,"),
        TransHFTexts::tr(
            "     le circuit magnétique est en ferrite: poudre de fer agglomérée et pressée."),
    });
}

// Only the prose lines go through tr(). The last line, the power balance, is built from
// untranslated pieces with two tabs in front, so it stays the same in every language.
QString hfPrincipleConclusionText() {
    return lines({
        TransHFTexts::tr("          L'enroulement primaire (n1 spires) crée un flux variable,"),
        TransHFTexts::tr("     qui induit dans l'enroulement secondaire (n2 spires)"),
        TransHFTexts::tr("     une F.E.M.  V2 = V1 × n2 / n1."),
        TransHFTexts::tr(
            "          La puissance  V1 × i1  est transmise avec un très bon rendement:"),
        QStringLiteral("\t\t     V1 ") + x() + QStringLiteral(" i1  #  V2 ") + x() +
            QStringLiteral(" i2 ."),
    });
}

// Three lines. The second sentence of the first line continues on the next.
QString hfPrincipleWindingsText() {
    return lines({
        TransHFTexts::tr("          Les enroulements sont bobinés avec du fil de cuivre émaillé,"),
        TransHFTexts::tr("     parfois divisé pour neutraliser  l'effet de « peau », sur une "
                         "carcasse isolante."),
        TransHFTexts::tr("          Les couches de spires peuvent être séparées par des isolants."),
    });
}

// The caption of the transformer page whose body transfoHFText gives.
QString transfoHFCaption() {
    return TransHFTexts::tr("Transformateurs pour alimentation à découpage");
}

// Each sentence is split over several items, and each item is printed as its own line.
// Continuation lines start with a single space and are translated on their own.
QString transfoHFText() {
    return lines({
        TransHFTexts::tr("   Dans un transformateur, la tension est donnée par la relation de "
                         "Boucherot:  V(eff) = 4,44×Bmax×f×S×N "),
        TransHFTexts::tr("     avec:             Bmax: valeur admissible de l'induction dans le "
                         "circuit magnétique,"),
        TransHFTexts::tr(
            "                           f: fréquence de fonctionnement du transformateur,"),
        TransHFTexts::tr("                           S: section du circuit magnétique,"),
        TransHFTexts::tr(
            "                           N: nombre de spires de l'enroulement considéré."),
        QString(),
        TransHFTexts::tr("   Pour diminuer le terme S × N  (encombrement), on augmente la "
                         "fréquence  f . Mais, les pertes fer"),
        TransHFTexts::tr(" augmentent."),
        TransHFTexts::tr("     Rappel:          pertes par hystérésis = Kh × f × Bmax ²"),
        TransHFTexts::tr(
            "                           pertes par courants de Foucault = Kf × f ² × Bmax ²"),
        TransHFTexts::tr(
            "               avec:    Kh  et  Kf   constantes dépendant des tôles utilisées."),
        QString(),
        TransHFTexts::tr("   Les tôles feuilletées d'un transformateur 50Hz ne suffisent plus: on "
                         "utilise un circuit"),
        TransHFTexts::tr(" magnétique en ferrite, poudre de fer agglomérée et pressée, qui ne "
                         "permet pas des inductions très"),
        TransHFTexts::tr(" élevées: 0,1T en moyenne. L'augmentation de la fréquence permet "
                         "cependant une diminution"),
        TransHFTexts::tr(
            " importante du volume du transformateur: le passage de 50Hz à 50KHz, avec une"),
        TransHFTexts::tr(" induction de 0,1T au lieu de 1T, divise le produit  S × N  par 100, ce "
                         "qui conduit à"),
        TransHFTexts::tr(" une réduction de l'encombrement de l'ordre de 10, à puissance égale."),
        QString(),
        TransHFTexts::tr("   Remarque: la relation de Boucherot est vraie en sinusoïdal. Or, le "
                         "primaire est soumis à"),
        TransHFTexts::tr(
            " une tension rectangulaire; le raisonnement reste valable car le fondamental est de"),
        TransHFTexts::tr(
            " fréquence  f  et les harmoniques de fréquence  3 × f,  5 × f,  7 × f..."),
    });
}

}  // namespace volterna
