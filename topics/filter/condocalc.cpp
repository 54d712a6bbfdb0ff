// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "topics/filter/condocalc.h"

#include <QStringList>
#include <cmath>

#include "shell/numbers.h"

namespace volterna {

namespace {

// The formulas are stored in pieces joined by these single characters.
constexpr QChar kTimes(u'\u00D7');
constexpr QChar kPi(u'\u03C0');

// The pi of every calculation of the program, never a more precise value.
constexpr double kPiValue = 3.1416;

QString indented(int spaces, const QString& text) {
    return QString(spaces, u' ') + text;
}

QString spaces(int count) {
    return QString(count, u' ');
}

// One Print text: the lines joined by CR LF. The Print statement ends the last line itself, so
// the text carries no line break after it: a page ends with its last line.
QString printText(const QStringList& lines) {
    return lines.join(QStringLiteral("\r\n"));
}

QString times() {
    return QString(kTimes);
}

}  // namespace

VrMinBounds vrMinBounds(double vrMax) {
    // Bounds, not display values: the plain whole part, with no allowance for the binary error
    // of the products.
    return {numtext::wholePart(vrMax * 40 / 10) / 10, numtext::wholePart(vrMax * 99 / 10) / 10};
}

CondoResult computeCondo(const CondoInputs& in) {
    CondoResult r;
    r.x = in.vrMin / in.vrMax;
    r.vrMoy = (in.vrMax + in.vrMin) / 2;
    r.r = r.vrMoy / in.irMoy;
    r.arcSine = std::atan(r.x / std::sqrt(1 - r.x * r.x));
    r.w = kPiValue * 100;
    // The discharge ends a quarter period (5 ms) after the peak of the next half wave for a
    // full-wave rectifier, three quarters (15 ms) later for a half-wave one.
    r.td = r.arcSine / r.w + (in.halfWave ? 0.015 : 0.005);
    r.c = r.td / (r.r * std::log(1 / r.x));
    r.impossible = r.c > 1 || r.c < 1e-9;
    return r;
}

QString halfWaveRectifierText() {
    return QStringLiteral("Redresseur monophasé simple alternance");
}

QString fullWaveRectifierText() {
    return QStringLiteral("Redresseur monophasé double alternance");
}

QString condoPromptCaption() {
    return QStringLiteral("Calcul d'un condensateur de filtrage");
}

QString vrMaxPromptText() {
    return QStringLiteral("Valeur maximale de la tension") + spaces(33) +
           QStringLiteral("aux bornes du condensateur") + spaces(28) + QStringLiteral("Vr(max)") +
           spaces(4) + QStringLiteral("(2 à 600V):");
}

QString vrMinPromptText(const VrMinBounds& bounds) {
    return QStringLiteral("Valeur minimale de la tension") + spaces(35) +
           QStringLiteral("aux bornes du condensateur") + spaces(29) + QStringLiteral("Vr(min)") +
           spaces(4) + u'(' + strForm(bounds.lower) + QStringLiteral(" à") + strForm(bounds.upper) +
           QStringLiteral("V):");
}

QString irMoyPromptText() {
    return QStringLiteral("Valeur moyenne du courant dans la charge") + spaces(12) +
           QStringLiteral("iR(moy)") + spaces(4) + QStringLiteral("(0.01 à 10A):");
}

QString vrMinDefaultText(const VrMinBounds& bounds) {
    return strForm(bounds.lower);
}

double displayedMicrofarads(double farads) {
    return numtext::shownCutDown(farads * 1000 * 1000, 0);
}

QString condoResultCaption() {
    return QStringLiteral("Résultats des calculs du condensateur de filtrage");
}

QString condoResultText(const CondoInputs& in, const CondoResult& result) {
    using numtext::cutDown;
    const QString type = in.halfWave ? halfWaveRectifierText() : fullWaveRectifierText();
    const QString tab(u'\t');
    return printText({
        QString(),
        QString(),
        QStringLiteral("     Type de montage: ") + type + u'.',
        QString(),
        QString(),
        QStringLiteral("     Valeur maximale de la tension aux bornes du condensateur:") + tab +
            QStringLiteral("Vr(max) = ") + strForm(cutDown(in.vrMax, 1)) + QStringLiteral(" V"),
        QStringLiteral("     Valeur minimale de la tension aux bornes du condensateur:") + tab +
            QStringLiteral("Vr(min) = ") + strForm(cutDown(in.vrMin, 1)) + QStringLiteral(" V"),
        QStringLiteral("     Valeur moyenne du courant dans la charge:") + tab.repeated(3) +
            QStringLiteral("iR(moy) = ") + strForm(cutDown(in.irMoy, 2)) + QStringLiteral(" A"),
        QString(),
        QString(),
        QStringLiteral("     Valeur moyenne de la tension aux bornes du condensateur:") + tab +
            QStringLiteral("Vr(moy)= ") + strForm(cutDown(result.vrMoy, 1)) + QStringLiteral(" V"),
        QStringLiteral("     Résistance équivalente de la charge:") + tab.repeated(4) +
            QStringLiteral("R = ") + strForm(cutDown(result.r, 1)) + QStringLiteral(" ohm(s)"),
        QStringLiteral("     Temps de décharge du condensateur:") + tab.repeated(4) +
            QStringLiteral("td= ") + strForm(cutDown(result.td * 1000, 1)) + QStringLiteral(" ms"),
        QString(),
        QString(),
        QString(),
        QStringLiteral("     Valeur de la capacité du condensateur:") + tab.repeated(3) +
            strForm(displayedMicrofarads(result.c)) + QStringLiteral(" µF"),
    });
}

QString condoPageCaption() {
    return QStringLiteral("Choix d'un condensateur de filtrage");
}

QString condoPageText() {
    const QString x = times();
    return printText({
        QString(),
        QString(),
        QString(),
        QString(),
        // Beside the primary terminals of the schematic.
        indented(10, QStringLiteral("Réseau")),
        indented(6, QStringLiteral("230v / 50Hz")),
        QString(),
        QString(),
        QString(),
        QString(),
        QString(),
        QString(),
        // Below the two pictures.
        indented(10, QStringLiteral("On néglige la chute de tension dans le redresseur.")),
        indented(10, QStringLiteral("A  t = 0, la tension aux bornes du condensateur  C  est   "
                                    "Vr(max) = Vt(crête).")),
        indented(10, QStringLiteral("A  t = td, la tension aux bornes du condensateur  C  est   "
                                    "Vr(min) = Vt(crête) ") +
                         x + QStringLiteral(" sin(w ") + x +
                         QStringLiteral(" (td-5 ms)),  avec  w = 100 ") + x + u' ' + kPi +
                         QStringLiteral("  rd/s.")),
        QStringLiteral("\t\t(1)\ttd = ( Arc sin ( Vr(min) / Vt(crête) ) ) / w    + 5 ms ."),
        indented(10, QStringLiteral("Entre les points  E  et  F,  le condensateur se décharge "
                                    "dans la charge :  Vr  décroît selon une exponentielle.")),
        QStringLiteral("\t\t(2)\tVr(min) = Vr(crête) ") + x + QStringLiteral(" ( exp(- td / R ") +
            x + QStringLiteral(" C) ) ."),
        indented(10, QStringLiteral("Vt(crête),  Vr(min)  et  iR(moy)  sont supposées connues "
                                    "(calculées par ailleurs ou fixées par le cahier des "
                                    "charges).")),
        indented(10, QStringLiteral("Vr(moy) # ( Vr(max) + Vr(min) ) / 2     permet de calculer"
                                    "    R = Vr(moy) / iR(moy) .")),
        QString(),
        QStringLiteral("\t(3)\tC = ( (Arc sin (Vr(min) / Vt(crête)) / w) + 5 ms )  /  "
                       "( Log(Vt(crête) / Vr(min))  ") +
            x + QStringLiteral("  ((Vt(crête)+Vr(min))/2) / iR(moy) )."),
    });
}

QString condoStandardValuesCaption() {
    return QStringLiteral("Choix d'un condensateur de filtrage (valeurs normalisées)");
}

QString condoStandardValuesText() {
    return printText({
        QString(),
        QString(),
        QString(),
        indented(10, QStringLiteral("Le choix d'un condensateur de filtrage se fait "
                                    "essentiellement en prenant en compte:")),
        QString(),
        indented(5, QStringLiteral("- les valeurs normalisées des capacités de la série 6 "
                                   "valeurs par décade:")),
        indented(5, QStringLiteral("10, 15, 22, 33, 47, 68, (exemples: 6,8µF , 220µF, "
                                   "4700µF...),")),
        QString(),
        indented(5, QStringLiteral("- les tensions de service, dont les plus courantes sont:")),
        indented(5, QStringLiteral("6,3v , 10v , 16v , 25v , 35v , 40v , 63v , 100v , 250v , "
                                   "400v , 630v ,")),
        QString(),
        indented(5, QStringLiteral("- la valeur efficace maximale du courant à la fréquence de "
                                   "fonctionnement,")),
        QString(),
        indented(5, QStringLiteral("- les caractéristiques techniques (courant de fuite, "
                                   "tolérance...),")),
        QString(),
        indented(5, QStringLiteral("- les contraites d'encombrement.")),
    });
}

QString condoExampleText() {
    return printText({
        QString(),
        indented(5, QStringLiteral("Cahier des charges:")),
        indented(5, QStringLiteral("Alimentation linéaire régulée en tension")),
        indented(5, QStringLiteral("Tension de sortie  Vs:  +5V  +/- 0,25V")),
        indented(5, QStringLiteral("Courant de sortie maximal  iS:  1A")),
        // Beside the mains terminals of the schematic, top right.
        indented(78, QStringLiteral("réseau")),
        indented(72, QStringLiteral("230v / 50Hz")),
        QString(),
        QString(),
        QString(),
        QString(),
        QString(),
        indented(10, QStringLiteral("Ici le condensateur  C  se décharge à courant constant, "
                                    "celui qu'absorbe le régulateur;")),
        indented(5, QStringLiteral("la méthode exposée précédemment donne néanmoins de bons "
                                   "résultats.")),
        QString(),
        indented(10, QStringLiteral("Connaissant  iS(moy) = iE(moy) = 1A,  Ve(min) = 9v,  "
                                    "Ve(max) = 11v,  on détermine  C  à l'aide de la relation "
                                    "(3).")),
        QString(),
        indented(10, QStringLiteral("Le calcul donne  C = 4011 µF. On choisit un condensateur  "
                                    "4700 µF / 16v.")),
    });
}

}  // namespace volterna
