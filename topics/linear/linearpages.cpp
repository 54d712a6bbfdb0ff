// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "topics/linear/linearpages.h"

#include <QStringList>

namespace volterna {

namespace {

// Single characters set between the stored pieces of a line.
constexpr QChar kLeftGuillemet(u'\u00AB');
constexpr QChar kRightGuillemet(u'\u00BB');
constexpr QChar kTimes(u'\u00D7');
constexpr QChar kPlusMinus(u'\u00B1');

// Paragraphs begin with ten spaces, their continuation lines and list items with five.
QString paragraph(const QString& text) {
    return QString(10, u' ') + text;
}

QString continued(const QString& text) {
    return QString(5, u' ') + text;
}

QString indented(int spaces, const QString& text) {
    return QString(spaces, u' ') + text;
}

QString lines(const QStringList& lines) {
    return lines.join(QStringLiteral("\r\n"));
}

// The requirements of the 5 V, 1 A supply that heads both pages of the example window; lines 6
// and 7 stand beside the mains terminals of ImageIntegre, top right.
QStringList requirementsHeader() {
    return {
        QString(),
        continued(QStringLiteral("Cahier des charges:")),
        continued(QStringLiteral("Alimentation linéaire régulée en tension")),
        continued(QStringLiteral("Tension de sortie  Vs:  +5V  +/- 0,25V")),
        continued(QStringLiteral("Courant de sortie maximal  iS:  1A")),
        indented(78, QStringLiteral("réseau")),
        indented(72, QStringLiteral("230v / 50Hz")),
        QString(),
        QString(),
        QString(),
        QString(),
    };
}

}  // namespace

QString generalPageCaption() {
    return QStringLiteral("Alimentation régulée en tension");
}

QString generalPageText() {
    return lines({
        QString(),
        paragraph(QStringLiteral("Une alimentation régulée en tension délivre une tension "
                                 "continue constante, qui ne varie")),
        continued(QStringLiteral("que très peu lorsque la charge ou la tension du réseau "
                                 "varient.")),
        QString(),
        paragraph(QStringLiteral("Ses principales caractéristiques techniques sont:")),
        continued(QStringLiteral("- variation de la tension de sortie en fonction de la charge, "
                                 "pour une charge variant de 0 à 100%,")),
        continued(QStringLiteral("- variation de la tension de sortie en fonction des "
                                 "fluctuations du réseau (habituellement de +/- 10%),")),
        continued(QStringLiteral("- ondulation de la tension de sortie (composante alternative "
                                 "résiduelle), spécifiée en valeur efficace")),
        continued(QStringLiteral("ou crête à crête, à vide et en charge,")),
        continued(QStringLiteral("- stabilité de la tension de sortie dans le temps,")),
        continued(QStringLiteral("- temps de réponse à un échelon de charge de 0 à 100%: temps "
                                 "que met l'alimentation pour")),
        continued(QStringLiteral("retrouver sa tension de sortie nominale.")),
        QString(),
        paragraph(QStringLiteral("Il existe deux principaux types d'alimentations:")),
        indented(15, QStringLiteral("- les alimentations linéaires,")),
        indented(15, QStringLiteral("- les alimentations à découpage.")),
        paragraph(QStringLiteral("Leur domaine d'emploi est très vaste...")),
        QString(),
        QString(),
        indented(20, QStringLiteral("CET ORDINATEUR CONTIENT UNE   ALIMENTATION   A   "
                                    "DECOUPAGE !")),
    });
}

QString comparisonPageCaption() {
    return QStringLiteral(
        "Etude comparative des alimentations linéaires et des alimentations à découpage");
}

QString comparisonPageText() {
    return lines({
        QString(),
        paragraph(QStringLiteral("Les alimentations à découpage ont un meilleur rendement que "
                                 "les alimentations linéaires,")),
        continued(QStringLiteral("car leurs composants fonctionnent en commutation.")),
        QString(),
        paragraph(QStringLiteral("La puissance dissipée dans les interrupteurs commandés est "
                                 "réduite (tension faible")),
        continued(QStringLiteral("à l'état passant, courant faible à l'état bloqué): le "
                                 "dissipateur thermique est plus petit.")),
        QString(),
        paragraph(QStringLiteral("Une fréquence de fonctionnement élevée, en général "
                                 "supérieure aux fréquences")),
        continued(QStringLiteral("audibles (20KHz), réduit les dimensions du filtre de "
                                 "sortie.")),
        QString(),
        paragraph(QStringLiteral("Le transformateur d'isolement, qui travaille à fréquence "
                                 "élevée, voit son volume")),
        continued(QStringLiteral("réduit dans des proportions considérables.")),
        QString(),
        QString(),
        paragraph(QStringLiteral("Cependant, les alimentations à découpage peuvent générer un  ")) +
            kLeftGuillemet + QStringLiteral(" bruit ") + kRightGuillemet +
            QStringLiteral("  important, interdisant leur"),
        continued(QStringLiteral("emploi dans certains domaines.")),
        QString(),
        QString(),
        QString(),
        QString(),
        QString(),
        QString(),
        // A pointer to "Transformateur" > "Pour alimentation à découpage".
        indented(15, QStringLiteral("Voir aussi  la rubrique:  ")) + kLeftGuillemet +
            QStringLiteral(" Transformateur pour alimentation à découpage") + kRightGuillemet +
            QStringLiteral(" ."),
    });
}

QString structureCaption() {
    return QStringLiteral("Structure d'une alimentation linéaire régulée en tension");
}

QString structurePageText() {
    return lines({
        QString(),
        paragraph(QStringLiteral("La structure d'une alimentation linéaire est la suivante:")),
        QString(),
        QString(),
        QString(),
        QString(),
        // Left of the mains terminals of the block diagram.
        indented(21, QStringLiteral("réseau")),
        QString(),
        QString(),
        // Under the five blocks.
        indented(37, QStringLiteral("Transformateur")) + QString(12, u' ') +
            QStringLiteral("Redresseur") + QString(19, u' ') + QStringLiteral("Filtre") +
            QString(21, u' ') + QStringLiteral("Régulateur") + QString(18, u' ') +
            QStringLiteral("Charge"),
    });
}

QString regulatorLabelsText() {
    return lines({
        QString(),
        QString(),
        QString(),
        QString(),
        paragraph(QStringLiteral("Fonctionnement du régulateur:")),
        QString(),
        QString(),
        // The input and output terminals, at the top of the schematic.
        indented(6, QStringLiteral("Entrée")) + QString(42, u' ') + QStringLiteral("Sortie"),
        QString(),
        QString(),
        QString(),
        QString(),
        QString(),
        QString(),
        // The ground terminal, at the bottom.
        indented(6, QStringLiteral("Masse")),
    });
}

QString regulatorExplanationText() {
    return QStringLiteral(
        "   Une fraction de la tension de sortie est comparée à une tension de référence Ref; "
        "la différence est amplifiée par A. Le transistor T, qui travaille en régime linéaire, "
        "conduit plus ou moins et maintient ainsi la tension de sortie constante, dans des "
        "limites données de tension d'entrée et de charge.");
}

QString applicationCaption() {
    return QStringLiteral("Alimentation linéaire à régulateur de tension intégré");
}

QString applicationPageText() {
    QStringList page = requirementsHeader();
    page << paragraph(QStringLiteral("RG est un régulateur de tension intégré."))
         << paragraph(QStringLiteral("La tension d'entrée maximale  Ve(max)  est de l'ordre de "
                                     "35 à 40v; la tension d'entrée minimale"))
         << continued(QStringLiteral("assurant une bonne régulation est  Ve(min) = Vs + 3v  "
                                     "(15v pour un régulateur 12v, 8v pour un 5v)."))
         << paragraph(QStringLiteral("Les régulateurs à tension fixe (positive ou négative) "
                                     "existent en 5, 6, 8, 10, 12, 15, 18 et 24v;"))
         << continued(QStringLiteral("certains ont une tension de sortie réglable (par exemple "
                                     "entre 1,2v et 32v)."))
         << paragraph(QStringLiteral("Le courant de base  ib  est négligeable devant  iE  et  "
                                     "iS,  d'où  iE = iS;  le courant de sortie,"))
         << continued(QStringLiteral("généralement de 1A, peut atteindre 5A pour certains "
                                     "modèles."))
         << paragraph(QStringLiteral("La plupart des régulateurs intégrés ont une protection "
                                     "thermique interne.  iE  étant constant,"))
         << continued(QStringLiteral("la puissance dissipée dans le régulateur est  "
                                     "Ve(moy).iE - Vs.iS = ( Ve(moy) - Vs) iS ;"))
         << continued(QStringLiteral("un dissipateur thermique est souvent nécessaire."))
         << paragraph(QStringLiteral("C1 et C2 sont des condensateur de ")) + kLeftGuillemet +
                QStringLiteral(" découplage ") + kRightGuillemet +
                QStringLiteral(
                    " , placés le plus près possible du régulateur. Leur capacité "
                    "varie")
         << continued(QStringLiteral("de 100nF à 1µF."));
    return lines(page);
}

QString examplePageText() {
    QStringList page = requirementsHeader();
    page << paragraph(QStringLiteral("Le régulateur  RG  est choisi d'après la tension  Vs  et "
                                     "le courant  iS  du cahier des"))
         << continued(QStringLiteral("charges (5v, 1A) : la référence  MCT7805CT  délivre  5v  "
                                     "à  ")) +
                kPlusMinus + QStringLiteral("5%   et un courant de sortie pouvant atteindre  1,5A.")
         << paragraph(QStringLiteral("Le transformateur et le condensateur sont dimensionnés "
                                     "conjointement:"))
         << continued(QStringLiteral("- la tension d'entrée du régulateur doit être comprise "
                                     "entre  8v  et  35v,"))
         << continued(QStringLiteral("- une tension secondaire  Vt  trop élevée conduit à une "
                                     "puissance dissipée excessive dans"))
         << continued(QStringLiteral("le régulateur (puissance dissipée  ( Ve(moy) - Vs ).iS,  "
                                     "Ve(moy)  étant d'autant plus grande"))
         << continued(QStringLiteral("que  Vt  est grande),"))
         << continued(QStringLiteral("- une tension  Vt  trop faible impose un condensateur  C  "
                                     "de forte capacité et conduit"))
         << continued(QStringLiteral("à surdimensionner la puissance du transformateur."))
         << paragraph(QStringLiteral("On obtient un compromis avec  Ve(min) = 70% Ve(max);  en "
                                     "prenant  Ve(min) = 9v  (pour une"))
         << continued(QStringLiteral("variation du réseau de -10%), on a  Ve(max) = 9 ")) + kTimes +
                QStringLiteral(" 100 / 70 = 13v.")
         << paragraph(QStringLiteral("Avec une chute de tension de 1,5v dans le redresseur, la "
                                     "tension crête du transformateur"))
         << continued(QStringLiteral("est de 14,5v et sa valeur efficace  14,5 / 1,41 = 10v;  "
                                     "on peut choisir un transformateur dont la"))
         << indented(6, QStringLiteral("tension secondaire est  9v  ou  12v."));
    return lines(page);
}

}  // namespace volterna
