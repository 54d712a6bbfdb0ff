// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "topics/transformer/transfocalc.h"

#include <QStringList>
#include <cmath>

#include "shell/numbers.h"

namespace volterna {

namespace {

// The formulas are stored in pieces joined by these single characters.
constexpr QChar kTimes(u'\u00D7');
constexpr QChar kMacron(u'\u00AF');  // after a V, the bar of a square root over what follows
constexpr QChar kOpenQuote(u'\u00AB');
constexpr QChar kCloseQuote(u'\u00BB');

// 4.44 x 50 as the machine multiplies them, one unit in the last place above 222: the turns
// of the primary are computed with it, not with the exact 222.
constexpr double kBoucherot50Hz = 4.44 * 50;
static_assert(kBoucherot50Hz == 222.00000000000003);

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

double round16(double value) {
    return numtext::toInt16(value);
}

// A copper cross-section in mm², cut down to hundredths: the whole hundredths of current over
// density, counting a quotient that lies a few units in the last place below a whole number as
// that whole number. A small transformer's section below a hundredth shows its first two
// significant digits instead of 0.
double crossSection(double current, double density) {
    return numtext::shownCutDown((current * 100) / density, 0) / 100;
}

}  // namespace

TransfoResult computeTransfo(const TransfoInputs& in) {
    TransfoResult r;
    r.v1 = 230;
    r.f = 50;
    r.v2 = round16(in.v2);
    r.p = round16(in.p);
    r.b = round16(in.b * 100) / 100;
    r.d = round16(in.d * 10) / 10;
    r.s = round16(std::sqrt(r.p) * 1.2 * 10) / 10;
    // Boucherot: n1 = V1 / (4.44 f B S), S in m²; the turns are whole turns of the
    // computation itself, cut down.
    r.n1 = numtext::wholePart(r.v1 * 10000 / ((kBoucherot50Hz * r.b) * r.s));
    // Ten percent more turns on the secondary make up for the voltage drop under load.
    r.n2 = numtext::wholePart(1.1 * ((r.n1 * r.v2) / r.v1));
    r.s1 = crossSection(r.p / r.v1, r.d);
    r.s2 = crossSection(r.p / r.v2, r.d);
    return r;
}

QString transfoPromptCaption() {
    return QStringLiteral("Dimensionnement d'un transformateur   ");
}

QString powerPromptText() {
    return QStringLiteral("Puissance apparente du transformateur") + spaces(21) + u'P' + spaces(4) +
           QStringLiteral("(5 à 1000VA):");
}

QString secondaryVoltagePromptText() {
    return QStringLiteral("Valeur efficace de la tension secondaire") + spaces(19) +
           QStringLiteral("V2") + spaces(4) + QStringLiteral("(6 à 48v):");
}

QString inductionPromptText() {
    return QStringLiteral("Induction maximale") + spaces(53) + u'B' + spaces(4) +
           QStringLiteral("(0,8 à 1,4 T):");
}

QString currentDensityPromptText() {
    return QStringLiteral("Densité de courant admissible") + spaces(36) + u'd' + spaces(4) +
           QStringLiteral("(2 à 4 A/mm ²):");
}

QString transfoResultCaption() {
    return QStringLiteral("Résultats du dimensionnement du transformateur");
}

QString transfoResultText(const TransfoResult& r) {
    const QString tab(u'\t');
    auto row = [&tab](const QString& label, int tabs, const QString& name, double value,
                      const QString& unit) {
        return tab + label + tab.repeated(tabs) + name + QStringLiteral(" = ") + strForm(value) +
               u' ' + unit;
    };
    return printText({
        QString(),
        QString(),
        row(QStringLiteral("Puissance apparente :"), 3, QStringLiteral("P"), r.p,
            QStringLiteral("VA")),
        row(QStringLiteral("Tension primaire :"), 3, QStringLiteral("V1"), r.v1,
            QStringLiteral("V")),
        row(QStringLiteral("Tension secondaire :"), 3, QStringLiteral("V2"), r.v2,
            QStringLiteral("V")),
        row(QStringLiteral("Fréquence :"), 4, QStringLiteral("f"), r.f, QStringLiteral("Hz")),
        row(QStringLiteral("Induction :"), 4, QStringLiteral("B"), r.b, QStringLiteral("T")),
        row(QStringLiteral("Densité de courant :"), 3, QStringLiteral("d"), r.d,
            QStringLiteral("A/mm ²")),
        QString(),
        QString(),
        row(QStringLiteral("Section du fer (noyau) :"), 3, QStringLiteral("S"), r.s,
            QStringLiteral("cm ²")),
        row(QStringLiteral("Nombre de spires au primaire :"), 2, QStringLiteral("n1"), r.n1,
            QStringLiteral("spires")),
        row(QStringLiteral("Nombre de spires au secondaire :"), 2, QStringLiteral("n2"), r.n2,
            QStringLiteral("spires")),
        row(QStringLiteral("Section du cuivre au primaire :"), 2, QStringLiteral("s1"), r.s1,
            QStringLiteral("mm ²")),
        row(QStringLiteral("Section du cuivre au secondaire :"), 2, QStringLiteral("s2"), r.s2,
            QStringLiteral("mm ²")),
    });
}

QString determinationCaption() {
    return QStringLiteral("Détermination d'un transformateur");
}

QString determinationText() {
    const QString x(kTimes);
    return printText({
        QStringLiteral("          Le dimensionnement d'un transformateur de puissance inférieure "
                       "à   1KVA   peut se faire"),
        QStringLiteral("     de la façon suivante:"),
        QString(),
        QStringLiteral("     - détermination de la section du fer (en cm ²) par la relation:  "
                       "S = 1,2 ") +
            x + QStringLiteral(" V") + kMacron + QStringLiteral("P,"),
        QStringLiteral("               P étant la puissance apparente du transformateur (en VA),"),
        QString(),
        QStringLiteral("     - détermination du nombre de spires au primaire par la relation de "
                       "Boucherot:"),
        QStringLiteral("                                   n1 = V1 / ( 4,44 ") + x +
            QStringLiteral(" B ") + x + QStringLiteral(" f ") + x + QStringLiteral(" S )"),
        QStringLiteral("               V1    étant la valeur efficace de la tension au primaire,"),
        QStringLiteral("               B    étant l'induction maximale ( T ),"),
        QStringLiteral("               f    étant la fréquence de fonctionnement ( Hz ),"),
        QString(),
        QStringLiteral("     - détermination du nombre de spires au secondaire par la relation:  "
                       "n2 = n1 ") +
            x + QStringLiteral(" V2 / V1"),
        QStringLiteral("               V2    étant la valeur efficace de la tension secondaire,"),
        QStringLiteral("       puis majoration de 10% pour compenser la chute de tension en "
                       "charge,"),
        QString(),
        QStringLiteral("     - détermination de la section des conducteurs par la relation:  "
                       "s = I / d,"),
        QStringLiteral("               I    étant la valeur efficace du courant dans "
                       "l'enroulement considéré,"),
        QStringLiteral("               d    étant la densité de courant admise dans le "
                       "conducteur."),
    });
}

QString choiceCaption() {
    return QStringLiteral("Choix d'un transformateur pour alimentation linéaire");
}

QString choiceText() {
    return printText({
        QStringLiteral("          Le choix du transformateur se fait à partir:"),
        QString(),
        QString(),
        QStringLiteral("     - des valeurs courantes des tensions secondaires:"),
        QString(),
        QStringLiteral("          6v, 9v, 12v, 15v, 18v, 20v, 24v, 30v, 36v, 40v, 48v."),
        QString(),
        QString(),
        QStringLiteral("     - des valeurs courantes des puissances apparentes:"),
        QString(),
        QStringLiteral("          1VA, 2VA, 4VA, 6VA, 10VA, 12VA, 15VA, 20VA, 30VA, 50VA, 60VA, "
                       "80VA, 100VA, 120VA,"),
        QStringLiteral("          150VA, 200VA, 250VA, 300VA, 400VA, 500VA, 600VA, 700VA, 800VA, "
                       "1000VA."),
    });
}

QString conventionCaption() {
    return QStringLiteral("Convention utilisée pour les transformateurs");
}

QStringList conventionLines() {
    return {
        QStringLiteral("          Le repère (cercle noir) indique les bornes homologues du "
                       "transformateur:"),
        QStringLiteral("          lorsque la tension  Ve  est positive, le courant  ie  est "
                       "rentrant,"),
        QStringLiteral("          le courant  is  est sortant, la tension  Vs  est positive."),
        QString(),
        QString(),
        QStringLiteral("          Les bornes homologues sont définies par les sens de bobinage"),
        QStringLiteral("          des enroulements primaires et secondaires."),
    };
}

QString conventionText() {
    // Nine line breaks first bring the text below the picture at the top of the window.
    return QStringLiteral("\r\n").repeated(9) + printText(conventionLines());
}

QString transfoExampleText() {
    const QString x(kTimes);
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
        indented(10, QStringLiteral("La valeur efficace de la tension secondaire du "
                                    "transformateur ( 9v) a été trouvée dans la section ") +
                         kOpenQuote + QStringLiteral(" Alimentation ")),
        indented(5, QStringLiteral("linéaire - Exemple ") + kCloseQuote +
                        QStringLiteral(";  la tension  Ve(t)  varie entre  Ve(max) = 11v  et  "
                                       "Ve(min) = 9v.")),
        QString(),
        QStringLiteral("          Le problème est de déterminer la puissance apparente du "
                       "transformateur,  S = Vt(eff) ") +
            x + QStringLiteral(" i(eff) . Il s'agit donc d'évaluer"),
        indented(5, QStringLiteral("i(eff), bien que  i(t)  ne soit pas sinusoïdal. On suppose que "
                                   "l'énergie fournie par le transformateur est")),
        indented(5, QStringLiteral("entièrement transmise à l'ensemble ") + kOpenQuote +
                        QStringLiteral(" régulateur + charge ") + kCloseQuote +
                        QStringLiteral(" .")),
        QString(),
        QStringLiteral("          La puissance founie au régulateur de tension est  P = Ve(moy) ") +
            x + QStringLiteral(" iE = ((11 + 9) / 2 ) ") + x +
            QStringLiteral(" 1 = 10W    ( iE = iS )."),
        QString(),
        QStringLiteral("          Pour déterminer la puissance apparente du transformateur, on "
                       "peut appliquer la relation empirique suivante:  S = K ") +
            x + QStringLiteral(" P"),
        QStringLiteral("     avec  K = 1,5 à 2 . On choisit donc un transformateur dont la "
                       "puissance apparente est  15  à  20VA."),
    });
}

}  // namespace volterna
