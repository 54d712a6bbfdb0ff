// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "topics/transformer/transfocalc.h"

#include <QCoreApplication>
#include <QStringList>
#include <cmath>

#include "core/numbers.h"

namespace volterna {

namespace {

// The texts are translated with those of the window that shows them.
struct TransfoTexts {
    Q_DECLARE_TR_FUNCTIONS(Transfo)
};

}  // namespace

namespace {

// The formulas are stored in pieces joined by these single characters.

// 4.44 x 50 as the machine multiplies them, one unit in the last place above 222: the turns
// of the primary are computed with it, not with the exact 222.
constexpr double kBoucherot50Hz = 4.44 * 50;
static_assert(kBoucherot50Hz == 222.00000000000003);

QString indented(int spaces, const QString& text) {
    return QString(spaces, u' ') + text;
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
    return TransfoTexts::tr("Dimensionnement d'un transformateur   ");
}

QString powerPromptText() {
    return TransfoTexts::tr(
        "Puissance apparente du transformateur                     P    (5 à 1000VA):");
}

QString secondaryVoltagePromptText() {
    return TransfoTexts::tr(
        "Valeur efficace de la tension secondaire                   V2    (6 à 48v):");
}

QString inductionPromptText() {
    return TransfoTexts::tr(
        "Induction maximale                                                     B    (0,8 à 1,4 "
        "T):");
}

QString currentDensityPromptText() {
    return TransfoTexts::tr(
        "Densité de courant admissible                                    d    (2 à 4 A/mm ²):");
}

QString transfoResultCaption() {
    return TransfoTexts::tr("Résultats du dimensionnement du transformateur");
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
        row(TransfoTexts::tr("Puissance apparente :"), 3, QStringLiteral("P"), r.p,
            TransfoTexts::tr("VA")),
        row(TransfoTexts::tr("Tension primaire :"), 3, QStringLiteral("V1"), r.v1,
            QStringLiteral("V")),
        row(TransfoTexts::tr("Tension secondaire :"), 3, QStringLiteral("V2"), r.v2,
            QStringLiteral("V")),
        row(TransfoTexts::tr("Fréquence :"), 4, QStringLiteral("f"), r.f, TransfoTexts::tr("Hz")),
        row(TransfoTexts::tr("Induction :"), 4, QStringLiteral("B"), r.b, QStringLiteral("T")),
        row(TransfoTexts::tr("Densité de courant :"), 3, QStringLiteral("d"), r.d,
            TransfoTexts::tr("A/mm ²")),
        QString(),
        QString(),
        row(TransfoTexts::tr("Section du fer (noyau) :"), 3, QStringLiteral("S"), r.s,
            TransfoTexts::tr("cm ²")),
        row(TransfoTexts::tr("Nombre de spires au primaire :"), 2, QStringLiteral("n1"), r.n1,
            TransfoTexts::tr("spires")),
        row(TransfoTexts::tr("Nombre de spires au secondaire :"), 2, QStringLiteral("n2"), r.n2,
            TransfoTexts::tr("spires")),
        row(TransfoTexts::tr("Section du cuivre au primaire :"), 2, QStringLiteral("s1"), r.s1,
            TransfoTexts::tr("mm ²")),
        row(TransfoTexts::tr("Section du cuivre au secondaire :"), 2, QStringLiteral("s2"), r.s2,
            TransfoTexts::tr("mm ²")),
    });
}

QString determinationCaption() {
    return TransfoTexts::tr("Détermination d'un transformateur");
}

QString determinationText() {
    return printText({
        TransfoTexts::tr("          Le dimensionnement d'un transformateur de puissance inférieure "
                         "à   1KVA   peut se faire"),
        TransfoTexts::tr("     de la façon suivante:"),
        QString(),
        TransfoTexts::tr(
            "     - détermination de la section du fer (en cm ²) par la relation:  S = 1,2 × V¯P,"),
        TransfoTexts::tr(
            "               P étant la puissance apparente du transformateur (en VA),"),
        QString(),
        TransfoTexts::tr(
            "     - détermination du nombre de spires au primaire par la relation de Boucherot:"),
        TransfoTexts::tr("                                   n1 = V1 / ( 4,44 × B × f × S )"),
        TransfoTexts::tr(
            "               V1    étant la valeur efficace de la tension au primaire,"),
        TransfoTexts::tr("               B    étant l'induction maximale ( T ),"),
        TransfoTexts::tr("               f    étant la fréquence de fonctionnement ( Hz ),"),
        QString(),
        TransfoTexts::tr("     - détermination du nombre de spires au secondaire par la relation:  "
                         "n2 = n1 × V2 / V1"),
        TransfoTexts::tr("               V2    étant la valeur efficace de la tension secondaire,"),
        TransfoTexts::tr(
            "       puis majoration de 10% pour compenser la chute de tension en charge,"),
        QString(),
        TransfoTexts::tr(
            "     - détermination de la section des conducteurs par la relation:  s = I / d,"),
        TransfoTexts::tr("               I    étant la valeur efficace du courant dans "
                         "l'enroulement considéré,"),
        TransfoTexts::tr(
            "               d    étant la densité de courant admise dans le conducteur."),
    });
}

QString choiceCaption() {
    return TransfoTexts::tr("Choix d'un transformateur pour alimentation linéaire");
}

QString choiceText() {
    return printText({
        TransfoTexts::tr("          Le choix du transformateur se fait à partir:"),
        QString(),
        QString(),
        TransfoTexts::tr("     - des valeurs courantes des tensions secondaires:"),
        QString(),
        QStringLiteral("          6v, 9v, 12v, 15v, 18v, 20v, 24v, 30v, 36v, 40v, 48v."),
        QString(),
        QString(),
        TransfoTexts::tr("     - des valeurs courantes des puissances apparentes:"),
        QString(),
        TransfoTexts::tr("          1VA, 2VA, 4VA, 6VA, 10VA, 12VA, 15VA, 20VA, 30VA, 50VA, 60VA, "
                         "80VA, 100VA, 120VA,"),
        TransfoTexts::tr(
            "          150VA, 200VA, 250VA, 300VA, 400VA, 500VA, 600VA, 700VA, 800VA, 1000VA."),
    });
}

QString conventionCaption() {
    return TransfoTexts::tr("Convention utilisée pour les transformateurs");
}

QStringList conventionLines() {
    return {
        TransfoTexts::tr(
            "          Le repère (cercle noir) indique les bornes homologues du transformateur:"),
        TransfoTexts::tr(
            "          lorsque la tension  Ve  est positive, le courant  ie  est rentrant,"),
        TransfoTexts::tr("          le courant  is  est sortant, la tension  Vs  est positive."),
        QString(),
        QString(),
        TransfoTexts::tr("          Les bornes homologues sont définies par les sens de bobinage"),
        TransfoTexts::tr("          des enroulements primaires et secondaires."),
    };
}

QString conventionText() {
    // Nine line breaks first bring the text below the picture at the top of the window.
    return QStringLiteral("\r\n").repeated(9) + printText(conventionLines());
}

QString transfoExampleText() {
    return printText({
        QString(),
        indented(5, TransfoTexts::tr("Cahier des charges:")),
        indented(5, TransfoTexts::tr("Alimentation linéaire régulée en tension")),
        indented(5, TransfoTexts::tr("Tension de sortie  Vs:  +5V  +/- 0,25V")),
        indented(5, TransfoTexts::tr("Courant de sortie maximal  iS:  1A")),
        // Beside the mains terminals of the schematic, top right.
        indented(78, TransfoTexts::tr("réseau")),
        indented(72, TransfoTexts::tr("230v / 50Hz")),
        QString(),
        QString(),
        QString(),
        QString(),
        QString(),
        indented(10,
                 TransfoTexts::tr("La valeur efficace de la tension secondaire du transformateur ( "
                                  "9v) a été trouvée dans la section « Alimentation ")),
        indented(5, TransfoTexts::tr("linéaire - Exemple »;  la tension  Ve(t)  varie entre  "
                                     "Ve(max) = 11v  et  Ve(min) = 9v.")),
        QString(),
        TransfoTexts::tr("          Le problème est de déterminer la puissance apparente du "
                         "transformateur,  S = Vt(eff) × i(eff) . Il s'agit donc d'évaluer"),
        indented(5, TransfoTexts::tr("i(eff), bien que  i(t)  ne soit pas sinusoïdal. On suppose "
                                     "que l'énergie fournie par le transformateur est")),
        indented(5,
                 TransfoTexts::tr("entièrement transmise à l'ensemble « régulateur + charge » .")),
        QString(),
        TransfoTexts::tr("          La puissance founie au régulateur de tension est  P = Ve(moy) "
                         "× iE = ((11 + 9) / 2 ) × 1 = 10W    ( iE = iS )."),
        QString(),
        TransfoTexts::tr("          Pour déterminer la puissance apparente du transformateur, on "
                         "peut appliquer la relation empirique suivante:  S = K × P"),
        TransfoTexts::tr("     avec  K = 1,5 à 2 . On choisit donc un transformateur dont la "
                         "puissance apparente est  15  à  20VA."),
    });
}

}  // namespace volterna
