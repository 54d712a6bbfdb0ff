// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "topics/filter/condocalc.h"

#include <QCoreApplication>
#include <QStringList>
#include <cmath>

#include "core/numbers.h"

namespace volterna {

namespace {

// The texts are translated with those of the window that shows them.
struct CondoTexts {
    // tr here uses the context "Condo", so these strings are translated with the Condo window's
    // own.
    Q_DECLARE_TR_FUNCTIONS(Condo)
};

}  // namespace

namespace {

// The formulas are stored in pieces joined by these single characters.
constexpr QChar kTimes(u'\u00D7');

// The pi of every calculation of the program, never a more precise value.
constexpr double kPiValue = 3.1416;

// With 0 spaces the text is returned unchanged.
QString indented(int spaces, const QString& text) {
    return QString(spaces, u' ') + text;
}

// One Print text: the lines joined by CR LF. The Print statement ends the last line itself, so
// the text carries no line break after it: a page ends with its last line.
QString printText(const QStringList& lines) {
    // Each empty string becomes a blank line. For example, {"", "a"} gives "\r\na", which prints a
    // blank line and then "a".
    return lines.join(QStringLiteral("\r\n"));
}

}  // namespace

// Worked example for Vr(max) = 12: 12×40/10 = 48, whose whole part 48 over 10 gives 4.8. Likewise
// 12×99/10 = 118.8 gives 118, so 11.8. For 600 the bounds are 240 and 594.
VrMinBounds vrMinBounds(double vrMax) {
    // Bounds, not display values: the plain whole part, with no allowance for the binary error
    // of the products.
    return {numtext::wholePart(vrMax * 40 / 10) / 10, numtext::wholePart(vrMax * 99 / 10) / 10};
}

// Worked example, the page's own: Vr(max) = 11, Vr(min) = 9, iR(moy) = 1, full-wave. Then x =
// 0.8182, Vr(moy) = 10, R = 10 Ω and arcsin x = 0.9582. td = 0.9582/314.16 + 0.005 = 8.05 ms, and
// C = 0.00805 / (10 × ln(11/9) = 2.007) = 4011 µF.
CondoResult computeCondo(const CondoInputs& in) {
    CondoResult r;
    r.x = in.vrMin / in.vrMax;
    r.vrMoy = (in.vrMax + in.vrMin) / 2;
    r.r = r.vrMoy / in.irMoy;
    // For 0 < x < 1 this equals the arc sine of x. The callers keep x below 1, where the square
    // root stays above zero.
    r.arcSine = std::atan(r.x / std::sqrt(1 - r.x * r.x));
    // This is 100π with the program's pi, 314.16 rad/s for 50 Hz mains.
    r.w = kPiValue * 100;
    // The discharge ends a quarter period (5 ms) after the peak of the next half wave for a
    // full-wave rectifier, three quarters (15 ms) later for a half-wave one.
    r.td = r.arcSine / r.w + (in.halfWave ? 0.015 : 0.005);
    // Formula (3) of the page, solved from Vr(min) = Vr(max)·exp(−td/RC). ln(1/x) is positive
    // because x < 1, so C comes out positive.
    r.c = r.td / (r.r * std::log(1 / r.x));
    r.impossible = r.c > 1 || r.c < 1e-9;
    return r;
}

// These two strings are also the options of the rectifier prompt; Condo::calculate compares the
// answer with the half-wave one.
QString halfWaveRectifierText() {
    return CondoTexts::tr("Redresseur monophasé simple alternance");
}

QString fullWaveRectifierText() {
    return CondoTexts::tr("Redresseur monophasé double alternance");
}

QString condoPromptCaption() {
    return CondoTexts::tr("Calcul d'un condensateur de filtrage");
}

QString vrMaxPromptText() {
    return CondoTexts::tr(
        "Valeur maximale de la tension                                 aux bornes du condensateur  "
        "                          Vr(max)    (2 à 600V):");
}

// The two bounds are filled in order, lower then upper; for Vr(max) = 12 they are 4.8 and 11.8.
QString vrMinPromptText(const VrMinBounds& bounds) {
    return CondoTexts::tr(
               "Valeur minimale de la tension                                   aux bornes du "
               "condensateur                             Vr(min)    (%1 à%2V):")
        .arg(strForm(bounds.lower), strForm(bounds.upper));
}

QString irMoyPromptText() {
    return CondoTexts::tr(
        "Valeur moyenne du courant dans la charge            iR(moy)    (0.01 à 10A):");
}

// The default is the smallest Vr(min) accepted, which means the largest ripple the prompt allows.
QString vrMinDefaultText(const VrMinBounds& bounds) {
    return strForm(bounds.lower);
}

// The capacitance is scaled to microfarads and then cut down to whole units, never rounded up. For
// example, 0.0040117 F gives 4011.7 and shows as 4011.
double displayedMicrofarads(double farads) {
    return numtext::shownCutDown(farads * 1000 * 1000, 0);
}

QString condoResultCaption() {
    return CondoTexts::tr("Résultats des calculs du condensateur de filtrage");
}

// Every value is cut down, not rounded: voltages and R to tenths, iR(moy) to hundredths. td is
// turned into milliseconds first, so 0.0080502 s prints as 8.0 ms. The tabs line up the values in
// one column.
QString condoResultText(const CondoInputs& in, const CondoResult& result) {
    using numtext::cutDown;
    const QString type = in.halfWave ? halfWaveRectifierText() : fullWaveRectifierText();
    return printText({
        QString(),
        QString(),
        CondoTexts::tr("     Type de montage: %1.").arg(type),
        QString(),
        QString(),
        CondoTexts::tr(
            "     Valeur maximale de la tension aux bornes du condensateur:\tVr(max) = %1 V")
            .arg(strForm(cutDown(in.vrMax, 1))),
        CondoTexts::tr(
            "     Valeur minimale de la tension aux bornes du condensateur:\tVr(min) = %1 V")
            .arg(strForm(cutDown(in.vrMin, 1))),
        CondoTexts::tr("     Valeur moyenne du courant dans la charge:\t\t\tiR(moy) = %1 A")
            .arg(strForm(cutDown(in.irMoy, 2))),
        QString(),
        QString(),
        CondoTexts::tr(
            "     Valeur moyenne de la tension aux bornes du condensateur:\tVr(moy)= %1 V")
            .arg(strForm(cutDown(result.vrMoy, 1))),
        CondoTexts::tr("     Résistance équivalente de la charge:\t\t\t\tR = %1 ohm(s)")
            .arg(strForm(cutDown(result.r, 1))),
        CondoTexts::tr("     Temps de décharge du condensateur:\t\t\t\ttd= %1 ms")
            .arg(strForm(cutDown(result.td * 1000, 1))),
        QString(),
        QString(),
        QString(),
        CondoTexts::tr("     Valeur de la capacité du condensateur:\t\t\t%1 µF")
            .arg(strForm(displayedMicrofarads(result.c))),
    });
}

QString condoPageCaption() {
    return CondoTexts::tr("Choix d'un condensateur de filtrage");
}

// The empty lines place the texts beside and below the schematic pictures. Moving or removing one
// shifts every following line against the drawing.
QString condoPageText() {
    return printText({
        QString(),
        QString(),
        QString(),
        QString(),
        // Beside the primary terminals of the schematic.
        indented(10, CondoTexts::tr("Réseau")),
        indented(6, CondoTexts::tr("230v / 50Hz")),
        QString(),
        QString(),
        QString(),
        QString(),
        QString(),
        QString(),
        // Below the two pictures.
        indented(10, CondoTexts::tr("On néglige la chute de tension dans le redresseur.")),
        indented(
            10,
            CondoTexts::tr(
                "A  t = 0, la tension aux bornes du condensateur  C  est   Vr(max) = Vt(crête).")),
        indented(10, CondoTexts::tr(
                         "A  t = td, la tension aux bornes du condensateur  C  est   Vr(min) = "
                         "Vt(crête) × sin(w × (td-5 ms)),  avec  w = 100 × π  rd/s.")),
        CondoTexts::tr("\t\t(1)\ttd = ( Arc sin ( Vr(min) / Vt(crête) ) ) / w    + 5 ms ."),
        indented(10,
                 CondoTexts::tr("Entre les points  E  et  F,  le condensateur se décharge dans la "
                                "charge :  Vr  décroît selon une exponentielle.")),
        CondoTexts::tr("\t\t(2)\tVr(min) = Vr(crête) × ( exp(- td / R × C) ) ."),
        indented(10,
                 CondoTexts::tr("Vt(crête),  Vr(min)  et  iR(moy)  sont supposées connues "
                                "(calculées par ailleurs ou fixées par le cahier des charges).")),
        indented(10,
                 CondoTexts::tr("Vr(moy) # ( Vr(max) + Vr(min) ) / 2     permet de calculer    R "
                                "= Vr(moy) / iR(moy) .")),
        QString(),
        CondoTexts::tr(
            "\t(3)\tC = ( (Arc sin (Vr(min) / Vt(crête)) / w) + 5 ms )  /  ( Log(Vt(crête) "
            "/ Vr(min))  ×  ((Vt(crête)+Vr(min))/2) / iR(moy) )."),
    });
}

QString condoStandardValuesCaption() {
    return CondoTexts::tr("Choix d'un condensateur de filtrage (valeurs normalisées)");
}

// The lists are indented 5 spaces and their heading 10; the blank lines separate the criteria.
QString condoStandardValuesText() {
    return printText({
        QString(),
        QString(),
        QString(),
        indented(10,
                 CondoTexts::tr("Le choix d'un condensateur de filtrage se fait essentiellement "
                                "en prenant en compte:")),
        QString(),
        indented(5,
                 CondoTexts::tr(
                     "- les valeurs normalisées des capacités de la série 6 valeurs par décade:")),
        indented(5,
                 CondoTexts::tr("10, 15, 22, 33, 47, 68, (exemples: 6,8µF , 220µF, 4700µF...),")),
        QString(),
        indented(5, CondoTexts::tr("- les tensions de service, dont les plus courantes sont:")),
        indented(5, CondoTexts::tr("6,3v , 10v , 16v , 25v , 35v , 40v , 63v , 100v , 250v , "
                                   "400v , 630v ,")),
        QString(),
        indented(5,
                 CondoTexts::tr(
                     "- la valeur efficace maximale du courant à la fréquence de fonctionnement,")),
        QString(),
        indented(5, CondoTexts::tr(
                        "- les caractéristiques techniques (courant de fuite, tolérance...),")),
        QString(),
        indented(5, CondoTexts::tr("- les contraites d'encombrement.")),
    });
}

// The figure 4011 µF printed here is what computeCondo gives for 1 A, 9 V and 11 V with a
// full-wave rectifier. It must change if the formula does.
QString condoExampleText() {
    return printText({
        QString(),
        indented(5, CondoTexts::tr("Cahier des charges:")),
        indented(5, CondoTexts::tr("Alimentation linéaire régulée en tension")),
        indented(5, CondoTexts::tr("Tension de sortie  Vs:  +5V  +/- 0,25V")),
        indented(5, CondoTexts::tr("Courant de sortie maximal  iS:  1A")),
        // Beside the mains terminals of the schematic, top right.
        indented(78, CondoTexts::tr("réseau")),
        indented(72, CondoTexts::tr("230v / 50Hz")),
        QString(),
        QString(),
        QString(),
        QString(),
        QString(),
        indented(10, CondoTexts::tr("Ici le condensateur  C  se décharge à courant constant, celui "
                                    "qu'absorbe le régulateur;")),
        indented(5, CondoTexts::tr(
                        "la méthode exposée précédemment donne néanmoins de bons résultats.")),
        QString(),
        indented(10,
                 CondoTexts::tr("Connaissant  iS(moy) = iE(moy) = 1A,  Ve(min) = 9v,  Ve(max) = "
                                "11v,  on détermine  C  à l'aide de la relation (3).")),
        QString(),
        indented(10,
                 CondoTexts::tr(
                     "Le calcul donne  C = 4011 µF. On choisit un condensateur  4700 µF / 16v.")),
    });
}

}  // namespace volterna
