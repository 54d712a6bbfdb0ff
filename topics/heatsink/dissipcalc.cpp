// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "topics/heatsink/dissipcalc.h"

#include <QCoreApplication>
#include <cmath>

#include "core/numbers.h"

namespace volterna {

namespace {

// The texts are translated with those of the window that shows them.
struct DissipTexts {
    // Q_DECLARE_TR_FUNCTIONS gives DissipTexts a static tr() in the "Dissip" context. That is the
    // context the window passes to QCoreApplication::translate and the labels pass to
    // QT_TRANSLATE_NOOP, so every string of the topic lands in one translation context.
    Q_DECLARE_TR_FUNCTIONS(Dissip)
};

}  // namespace

namespace {

// Prefixes the text with the given number of spaces: indented(5, "Avec") gives "     Avec". The
// pages use 10 spaces to open a paragraph, 5 to continue it and 16 for the definitions that follow
// "Avec:".
QString indented(int spaces, const QString& text) {
    return QString(spaces, u' ') + text;
}

// One Print text: the lines joined by CR LF. The Print statement ends the last line itself, so
// the text carries no line break after it: a page ends with its last line.
QString printText(const QStringList& lines) {
    // Empty entries in the list become blank lines, and an empty list gives an empty text.
    return lines.join(QStringLiteral("\r\n"));
}

// A labelled value of the results: a tab, the label, tabs up to the value column, the symbol,
// the value in Str form and its unit.
QString resultLine(const QString& label, int tabs, const QString& symbol, double value,
                   const QString& unit) {
    // For example, resultLine("Ta :", 5, "Ta", 30, "°C") builds a tab, "Ta :", five tabs, "Ta = ",
    // strForm(30), a space and "°C". Labels of different lengths take 3 or 5 tabs so that their
    // symbols line up.
    return u'\t' + label + QString(tabs, u'\t') + symbol + QStringLiteral(" = ") + strForm(value) +
           u' ' + unit;
}

}  // namespace

// Reads the six inputs in the order the prompts ask them. in.pth must not be zero; the prompt's
// minimum of 0.5 W ensures this. With the default values, d = 125 - 30 = 95, q = 95 / 10 = 9.5,
// and then 9.5 - 1.5 - 0.5 - 0.5 = 7.
DissipResult computeDissip(const DissipInputs& in) {
    DissipResult r;
    // In this order: the temperature rise, the whole resistance it allows, then what the
    // junction, the contact and the insulator take of it.
    const double d = in.tjMax - in.ta;
    // d / pth is the whole junction-to-ambient resistance the temperature rise allows. When Ta is
    // above Tjmax it is negative, and so is everything subtracted from it.
    double q = d / in.pth;
    q = q - in.rthJC;
    q = q - in.rthCR;
    q = q - in.rthI;
    // The unrounded value is kept because displayedRthRA works from it rather than from rthRA.
    r.q = q;
    r.rthRA = numtext::cutDown(q, 1);
    // A negative resistance means the junction, the contact and the insulator already exceed what
    // the rise allows, so no heat sink can meet it. Values above 100 °C/W are rejected too.
    // calculate reports either case and asks all six values again.
    r.impossible = r.rthRA < 0 || r.rthRA > 100;
    return r;
}

// Works from the unrounded q, so the printed figure is derived afresh and is not a copy of rthRA.
double displayedRthRA(const DissipResult& result) {
    // The same tenths as RthR-A; a heat sink that is still needed below a tenth shows its
    // requirement rather than a resistance of 0.
    return numtext::shownCutDown(result.q, 1);
}

QString dissipPromptCaption() {
    return DissipTexts::tr("Calcul d'un dissipateur");
}

// Each entry holds the default text, how many of its characters are selected, the prompt, then the
// minimum and maximum. calculate stores the answers by index into DissipInputs, so this order must
// stay tjMax, ta, pth, rthJC, rthCR, rthI. Each selection length equals its default's length
// ("125" is 3, "30" is 2, "1.5" is 3), so typing replaces the whole default.
std::array<DissipPrompt, 6> dissipPrompts() {
    return {{
        {QStringLiteral("125"), 3,
         DissipTexts::tr(
             "Température maximale de la jonction                   Tjmax    (-40 à 200°C):"),
         -40, 200},
        {QStringLiteral("30"), 2,
         DissipTexts::tr("Température ambiante à proximité du composant      Ta    (-40 à 200°C):"),
         -40, 200},
        {QStringLiteral("10"), 2,
         DissipTexts::tr(
             "Puissance à dissiper par le semi-conducteur              Pth    (0,5 à 500W):"),
         0.5, 500},
        {QStringLiteral("1.5"), 3,
         DissipTexts::tr(
             "Résistance thermique jonction-boîtier                     RthJ-C    (0,1 à 10°C/W)"),
         0.1, 10},
        {QStringLiteral("0.5"), 3,
         DissipTexts::tr(
             "Résistance thermique boîtier-dissipateur                  RthC-R    (0 à 10°C/W)"),
         0, 10},
        {QStringLiteral("0.5"), 3,
         DissipTexts::tr(
             "Résistance thermique de l'isolateur                          Rthi    (0 à 10°C/W)"),
         0, 10},
    }};
}

QString dissipPageCaption() {
    return DissipTexts::tr("Choix d'un dissipateur");
}

// The blank lines and indents place the text beside the two equivalent circuits drawn on the page.
// Moving or removing a line shifts everything below it relative to the drawings.
QString dissipPageText() {
    return printText({
        QString(),
        // Beside the equivalent circuit of the semiconductor alone.
        indented(10, DissipTexts::tr(
                         "Du point de vue thermique, un semi-conducteur se représente par:")),
        indented(5, DissipTexts::tr(
                        "Avec:  Tj , température de la jonction de semi-conducteur, en °C,")),
        indented(16, DissipTexts::tr("Tc , température du boîtier du semi-conducteur, en °C,")),
        indented(16, DissipTexts::tr("Ta , température ambiante, en °C,")),
        indented(16, DissipTexts::tr(
                         "RthJ-C , résistance thermique entre la jonction et le boîtier, en °C/W")),
        indented(16,
                 DissipTexts::tr(
                     "RthC-A , résistance thermique entre le boîtier et l'air ambiant, en °C/W")),
        indented(16, DissipTexts::tr("Pth , puissance dissipée par le semi-conducteur, en W.")),
        QString(),
        indented(10, DissipTexts::tr("Pth = (Tj - Tc) / RthJ-C = (Tc - Ta) / RthC-A = (Tj - Ta) / "
                                     "RthJ-A    et    RthJ-A = RthJ-C + RthC-A .")),
        QString(),
        QString(),
        QString(),
        // Beside the equivalent circuit of the semiconductor on its heat sink.
        indented(10, DissipTexts::tr("Lorsque le semi-conducteur est monté sur un dissipateur,")),
        indented(5, DissipTexts::tr("le schéma équivalent devient:")),
        indented(5, DissipTexts::tr("Avec:  Tr, température du dissipateur, en °C,")),
        indented(16,
                 DissipTexts::tr(
                     "RthC-R, résistance thermique entre le boîtier et le dissipateur, en °C/W,")),
        indented(
            16,
            DissipTexts::tr(
                "RthR-A, résistance thermique entre le dissipateur et l'air ambiant, en °C/W.")),
        QString(),
        indented(10, DissipTexts::tr("RthC-R peut être fortement réduite, au point d'être "
                                     "négligée, en enduisant de graisse thermique")),
        indented(5, DissipTexts::tr("les surfaces de contact du boîtier et du dissipateur. A "
                                    "l'inverse, un isolant électrique (mica) ajoute environ")),
        indented(5, DissipTexts::tr("0,5°C/W. La pression de contact (serrage des vis de fixation) "
                                    "modifie aussi notablement RthC-R.")),
        QString(),
        indented(10, DissipTexts::tr("Le dissipateur se choisit d'après la valeur calculée de "
                                     "RthR-A, en prenant une valeur inférieure.")),
    });
}

QString dissipResultCaption() {
    return DissipTexts::tr("Résultats des calculs du dissipateur");
}

// Echoes the six inputs as they were entered, then the heat sink resistance through
// displayedRthRA. calculate builds this text only for a result that is not impossible.
QString dissipResultText(const DissipInputs& in, const DissipResult& result) {
    const QString celsius = QStringLiteral("°C");
    const QString perWatt = QStringLiteral("°C/W");
    return printText({
        QString(),
        QString(),
        resultLine(DissipTexts::tr("Température maximale de la jonction :"), 3,
                   DissipTexts::tr("Tjmax"), in.tjMax, celsius),
        QString(),
        resultLine(DissipTexts::tr("Température ambiante :"), 5, DissipTexts::tr("Ta"), in.ta,
                   celsius),
        QString(),
        resultLine(DissipTexts::tr("Puissance à dissiper :"), 5, DissipTexts::tr("Pth"), in.pth,
                   QStringLiteral("W")),
        QString(),
        resultLine(DissipTexts::tr("Résistance thermique jonction-boîtier :"), 3,
                   DissipTexts::tr("RthJ-C"), in.rthJC, perWatt),
        QString(),
        resultLine(DissipTexts::tr("Résistance thermique boîtier-dissipateur :"), 3,
                   DissipTexts::tr("RthC-R"), in.rthCR, perWatt),
        QString(),
        resultLine(DissipTexts::tr("Résistance thermique de l'isolateur :"), 3,
                   DissipTexts::tr("Rthi"), in.rthI, perWatt),
        QString(),
        QString(),
        resultLine(DissipTexts::tr("Résistance thermique du dissipateur :"), 3,
                   DissipTexts::tr("RthR-A"), displayedRthRA(result), perWatt),
    });
}

// The figures are fixed text, not results of computeDissip. (125 - 40) / 6 is about 14.2 and is
// printed as 14, so RthR-A = 14 - 2 = 12.
QString dissipExampleText() {
    return printText({
        QString(),
        indented(5, DissipTexts::tr("Cahier des charges:")),
        indented(5, DissipTexts::tr("Alimentation linéaire régulée en tension")),
        indented(5, DissipTexts::tr("Tension de sortie  Vs:  +5V  +/- 0,25V")),
        indented(5, DissipTexts::tr("Courant de sortie maximal  iS:  1A")),
        // Beside the mains terminals of the schematic, top right.
        indented(78, DissipTexts::tr("réseau")),
        indented(72, DissipTexts::tr("230v / 50Hz")),
        QString(),
        QString(),
        indented(10, DissipTexts::tr("Données complémentaires:")),
        indented(5, DissipTexts::tr("- la température ambiante est  Ta = 40°C;")),
        indented(5, DissipTexts::tr("- le régulateur de tension utilisé admet une température de "
                                    "jonction  Tj(max) = 125°C  et sa résistance")),
        indented(5, DissipTexts::tr("thermique jonction-boîtier vaut  RthJ-C = 2°C/W;")),
        indented(5, DissipTexts::tr("- un essai a montré que la tension d'entrée  Ve(t)  varie "
                                    "entre  Ve(max) = 11V  et  Ve(min) = 9V  pour un")),
        indented(5, DissipTexts::tr("courant de charge constant  iS = 1A.")),
        indented(10, DissipTexts::tr("La tension moyenne d'entrée du régulateur est  Ve(moy) = ( "
                                     "Ve(max) + Ve(min) ) / 2 = 10V.  Cette valeur")),
        indented(5, DissipTexts::tr("est majorée de 10% pour tenir compte des variations du réseau "
                                    "(+/-10%):  Ve(moy) = 11V.")),
        indented(10, DissipTexts::tr("Le courant  ib  est négligeable devant  iE  et  iS,  donc  "
                                     "iE = iS,  constant pour une charge donnée.")),
        indented(10, DissipTexts::tr("Le régulateur reçoit la puissance  Ve(moy) × iE  et fournit "
                                     "à la charge  Vs × iS;  il dissipe donc:")),
        indented(5, DissipTexts::tr("( Ve(moy) - Vs ) × iS = (11 - 5) × 1 = 6W = Pth .")),
        indented(10, DissipTexts::tr(
                         "La résistance thermique du régulateur monté sur son dissipateur est:")),
        indented(5, DissipTexts::tr("RthJ-A = (Tj(max) - Ta) / Pth = (125 - 40) / 6 = 14°C/W.")),
        indented(10, DissipTexts::tr("En négligeant la résistance thermique boîtier-dissipateur, "
                                     "celle du dissipateur est donc:")),
        indented(5, DissipTexts::tr("RthR-A = RthJ-A - RthJ-C = 14 - 2 = 12°C/W.")),
        indented(10,
                 DissipTexts::tr("C'est d'après cette valeur que l'on choisit le dissipateur.")),
    });
}

QString exerciseCaption() {
    return DissipTexts::tr("Exercice d'évaluation des connaissances");
}

// Gives only what page `page` adds. Each addition opens with an empty entry, so joining additions
// leaves a blank line between them. Any page number other than 1 to 4 gives an empty text.
QString exercisePageAddition(int page) {
    switch (page) {
    case 1:  // question 1
        return printText({
            QString(),
            indented(10, DissipTexts::tr("Un semi-conducteur doit dissiper  10W;  sa résistance "
                                         "thermique jonction-ambiante est")),
            indented(5, DissipTexts::tr("RthJ-A = 14°C/W  et la température maximale de sa "
                                        "jonction  Tj(max) = 150°C.  La température")),
            indented(
                5, DissipTexts::tr("ambiante est  Ta = 30°C.  Un dissipateur est-il nécessaire ?")),
        });
    case 2:  // its solution
        return printText({
            QString(),
            indented(10, DissipTexts::tr("Tj - Ta = Pth × RthJ-A = 10 × 14 = 140°C.")),
            indented(10, DissipTexts::tr("Tj = 140 + Ta = 140 + 30 = 170°C  >  Tj(max).")),
            indented(10, DissipTexts::tr("Au-delà de sa température maximale de jonction, le "
                                         "composant serait détruit par")),
            indented(5,
                     DissipTexts::tr("claquage thermique: un dissipateur est donc indispensable.")),
        });
    case 3:  // question 2
        return printText({
            QString(),
            indented(10, DissipTexts::tr("Le semi-conducteur précédent peut dissiper  8W  à la "
                                         "température ambiante de  25°C,  une fois")),
            indented(5, DissipTexts::tr("monté sur un dissipateur de résistance thermique  RthR-A "
                                        "= 10°C/W.  Calculer la résistance thermique")),
            indented(5, DissipTexts::tr("RthR-A du dissipateur nécessaire pour cette application  "
                                        "(Pth = 10W, Ta = 30°C).")),
        });
    // The arithmetic in the text: 125 / 8 = 15.625, printed 15,6; 15,6 - 10 = 5,6 for junction to
    // heat sink; then 120 / 10 = 12 and 12 - 5,6 = 6,4. The answer takes the lower value, 6 °C/W,
    // as the main page advises.
    case 4:  // its solution
        return printText({
            QString(),
            indented(10, DissipTexts::tr("Pour  Pth = 8W  et  Ta = 25°C:")),
            indented(5,
                     DissipTexts::tr("RthJ-A = (Tj(max) - Ta) / Pth = (150 - 25) / 8 = 15,6°C/W.")),
            indented(5, DissipTexts::tr("RthJ-R = RthJ-A - RthR-A = 15,6 - 10 = 5,6°C/W.")),
            QString(),
            indented(10, DissipTexts::tr("Pour  Pth = 10W  et  Ta = 30°C:")),
            indented(5,
                     DissipTexts::tr("RthJ-A = (Tj(max) - Ta) / Pth = (150 - 30) / 10 = 12°C/W.")),
            indented(5, DissipTexts::tr("RthR-A = RthJ-A - RthJ-R = 12 - 5,6 = 6,4°C/W.")),
            QString(),
            indented(10, DissipTexts::tr(
                             "On choisira donc un dissipateur de résistance thermique  6°C/W.")),
        });
    default: return {};
    }
}

// Page p shows the additions of pages 1 to p, so page 3 shows question 1, its solution and
// question 2. A page above exercisePageCount stops at that count, and a page below 1 gives an
// empty text.
QString exerciseText(int page) {
    QStringList additions;
    for (int p = 1; p <= page && p <= exercisePageCount; ++p)
        additions << exercisePageAddition(p);
    return printText(additions);
}

QString montageCaption() {
    return DissipTexts::tr("Montage isolé d'un semi-conducteur sur dissipateur");
}

// The array is built once and returned by reference, so showMounting's loop reads the same entries
// on every call. Each leader line runs from x1, y1 near its piece to x2, y2, where the label is
// printed. The pieces are drawn around the axis at x = 200, and the label lines run from the top
// screw at y = 40 down to the nut at y = 295.
const std::array<MontageLabel, 8>& montageLabels() {
    // QT_TRANSLATE_NOOP only marks each text for extraction and leaves the French source string
    // here. showMounting translates it with QCoreApplication::translate in the same "Dissip"
    // context when it prints the label.
    static const std::array<MontageLabel, 8> labels{{
        {220, 40, 460, 40, QT_TRANSLATE_NOOP("Dissip", "Vis")},
        {230, 95, 460, 95, QT_TRANSLATE_NOOP("Dissip", "Rondelle")},
        {235, 130, 400, 130, QT_TRANSLATE_NOOP("Dissip", "Boitier TO220")},
        {225, 170, 400, 170, QT_TRANSLATE_NOOP("Dissip", "Isolateur mica")},
        {330, 200, 400, 200, QT_TRANSLATE_NOOP("Dissip", "Chassis, dissipateur")},
        {230, 240, 300, 240, QT_TRANSLATE_NOOP("Dissip", "Canon isolant")},
        {230, 270, 300, 270, QT_TRANSLATE_NOOP("Dissip", "Rondelle")},
        {225, 295, 300, 295, QT_TRANSLATE_NOOP("Dissip", "Ecrou")},
    }};
    return labels;
}

}  // namespace volterna
