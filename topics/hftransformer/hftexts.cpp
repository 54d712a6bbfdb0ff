// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "topics/hftransformer/hftexts.h"

#include <QStringList>

namespace volterna {

namespace {

// The formulas are stored in pieces joined by these single characters.
constexpr QChar kTimes(u'\u00D7');
constexpr QChar kOpenQuote(u'\u00AB');
constexpr QChar kCloseQuote(u'\u00BB');

// One Print text: the lines joined by CR LF (the Print statement itself ends the last line).
QString lines(const QStringList& list) {
    return list.join(QStringLiteral("\r\n"));
}

QString x() {
    return QString(kTimes);
}

}  // namespace

QString hfPrincipleIntroText() {
    return lines({
        QString(),
        QString(),
        QStringLiteral("          Un transformateur est constitué d'un circuit magnétique qui "
                       "canalise le flux. Pour limiter les pertes,"),
        QStringLiteral("     le circuit magnétique est en ferrite: poudre de fer agglomérée et "
                       "pressée."),
    });
}

QString hfPrincipleConclusionText() {
    return lines({
        QStringLiteral("          L'enroulement primaire (n1 spires) crée un flux variable,"),
        QStringLiteral("     qui induit dans l'enroulement secondaire (n2 spires)"),
        QStringLiteral("     une F.E.M.  V2 = V1 ") + x() + QStringLiteral(" n2 / n1."),
        QStringLiteral("          La puissance  V1 ") + x() +
            QStringLiteral(" i1  est transmise avec un très bon rendement:"),
        QStringLiteral("\t\t     V1 ") + x() + QStringLiteral(" i1  #  V2 ") + x() +
            QStringLiteral(" i2 ."),
    });
}

QString hfPrincipleWindingsText() {
    return lines({
        QStringLiteral("          Les enroulements sont bobinés avec du fil de cuivre émaillé,"),
        QStringLiteral("     parfois divisé pour neutraliser  l'effet de ") + kOpenQuote +
            QStringLiteral(" peau ") + kCloseQuote + QStringLiteral(", sur une carcasse isolante."),
        QStringLiteral("          Les couches de spires peuvent être séparées par des isolants."),
    });
}

QString transfoHFCaption() {
    return QStringLiteral("Transformateurs pour alimentation à découpage");
}

QString transfoHFText() {
    return lines({
        QStringLiteral("   Dans un transformateur, la tension est donnée par la relation de "
                       "Boucherot:  V(eff) = 4,44") +
            x() + QStringLiteral("Bmax") + x() + QStringLiteral("f") + x() + QStringLiteral("S") +
            x() + QStringLiteral("N "),
        QStringLiteral("     avec:             Bmax: valeur admissible de l'induction dans le "
                       "circuit magnétique,"),
        QStringLiteral("                           f: fréquence de fonctionnement du "
                       "transformateur,"),
        QStringLiteral("                           S: section du circuit magnétique,"),
        QStringLiteral("                           N: nombre de spires de l'enroulement "
                       "considéré."),
        QString(),
        QStringLiteral("   Pour diminuer le terme S ") + x() +
            QStringLiteral(" N  (encombrement), on augmente la fréquence  f . Mais, les pertes "
                           "fer"),
        QStringLiteral(" augmentent."),
        QStringLiteral("     Rappel:          pertes par hystérésis = Kh ") + x() +
            QStringLiteral(" f ") + x() + QStringLiteral(" Bmax ²"),
        QStringLiteral("                           pertes par courants de Foucault = Kf ") + x() +
            QStringLiteral(" f ² ") + x() + QStringLiteral(" Bmax ²"),
        QStringLiteral("               avec:    Kh  et  Kf   constantes dépendant des tôles "
                       "utilisées."),
        QString(),
        QStringLiteral("   Les tôles feuilletées d'un transformateur 50Hz ne suffisent plus: on "
                       "utilise un circuit"),
        QStringLiteral(" magnétique en ferrite, poudre de fer agglomérée et pressée, qui ne permet "
                       "pas des inductions très"),
        QStringLiteral(" élevées: 0,1T en moyenne. L'augmentation de la fréquence permet "
                       "cependant une diminution"),
        QStringLiteral(" importante du volume du transformateur: le passage de 50Hz à 50KHz, "
                       "avec une"),
        QStringLiteral(" induction de 0,1T au lieu de 1T, divise le produit  S ") + x() +
            QStringLiteral(" N  par 100, ce qui conduit à"),
        QStringLiteral(" une réduction de l'encombrement de l'ordre de 10, à puissance égale."),
        QString(),
        QStringLiteral("   Remarque: la relation de Boucherot est vraie en sinusoïdal. Or, le "
                       "primaire est soumis à"),
        QStringLiteral(" une tension rectangulaire; le raisonnement reste valable car le "
                       "fondamental est de"),
        QStringLiteral(" fréquence  f  et les harmoniques de fréquence  3 ") + x() +
            QStringLiteral(" f,  5 ") + x() + QStringLiteral(" f,  7 ") + x() +
            QStringLiteral(" f..."),
    });
}

}  // namespace volterna
