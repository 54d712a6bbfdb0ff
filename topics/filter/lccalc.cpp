// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "topics/filter/lccalc.h"

#include <QCoreApplication>
#include <QStringList>
#include <cmath>

#include "core/numbers.h"

namespace volterna {

namespace {

// The texts are translated with those of the window that shows them.
struct FiltreLCTexts {
    // The macro gives this struct a static tr() whose context is "FiltreLC", the same context the
    // window's constructor passes to QCoreApplication::translate. Its texts and the window's
    // caption therefore share one section of the translation catalogue.
    Q_DECLARE_TR_FUNCTIONS(FiltreLC)
};

}  // namespace

namespace {

// The formulas are stored in pieces joined by these single characters.
constexpr QChar kTimes(u'\u00D7');
// These two characters build formulas (2) and (3) outside tr(), so those formula lines are never
// translated. Formula (1) and the others are written inside the tr() strings.
constexpr QChar kPi(u'\u03C0');

// The pi of every calculation of the program, never a more precise value.
constexpr double kPiValue = 3.1416;

// The bounds of a sound filter: beyond them the values given cannot be right.
constexpr double kLowestHenries = 1e-6;
// computeLc checks these inclusive bounds against the chosen L, which is three times L(crit), and
// against C; L(crit) itself is never checked.
constexpr double kHighestHenries = 1;
constexpr double kLowestFarads = 1e-9;
constexpr double kHighestFarads = 1;

// Indentation follows one rule on every page: 10 spaces open a paragraph, 5 continue it, 20 or 40
// set off a formula.
QString indented(int spaces, const QString& text) {
    return QString(spaces, u' ') + text;
}

// printText joins lines with this, and lcResultStatements doubles it at the end of a result line
// to leave blank lines below that line.
const QString kLineBreak = QStringLiteral("\r\n");

// One Print text: the lines joined by CR LF. The Print statement ends the last line itself, so
// the text carries no line break after it: a page ends with its last line.
QString printText(const QStringList& lines) {
    // The separator goes only between lines: three lines give two CR LF, one line gives none, and
    // an empty list gives an empty text.
    return lines.join(kLineBreak);
}

// A count of zero or less gives an empty list. Each empty entry becomes an empty line once
// printText joins the list.
QStringList emptyLines(int count) {
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines << QString();
    return lines;
}

// The opening lines of the window's three pages: the mains label at the left of the
// schematic, then room for the pictures.
QStringList schematicLines() {
    // Thirteen lines in all, with the label on the eighth. lcPageText, inductorPageText and
    // capacitorPageText all start with them, so their text begins at the same height under the
    // pictures.
    return emptyLines(7) + QStringList{indented(10, FiltreLCTexts::tr("Réseau 230v / 50Hz"))} +
           emptyLines(5);
}

// The first lines of both determination pages, below the pictures.
QStringList determinationLines() {
    // Both determination pages print these three lines right after schematicLines(), before their
    // own formulas.
    return {
        indented(10, FiltreLCTexts::tr("On ne considère que le fondamental de  V,  de pulsation  "
                                       "w.  IL  est la valeur moyenne de  iL  et  iL~  sa")),
        indented(5, FiltreLCTexts::tr("partie alternative sinusoïdale:  iL = IL + iL~ .  On "
                                      "rappelle que  Vl(moy) = 0  et  iC(moy) = 0 .")),
        indented(10, FiltreLCTexts::tr("L'ondulation de la tension de sortie  Vr  est négligée "
                                       "devant celle de la tension  Vl  aux bornes de  L.")),
    };
}

}  // namespace

// lcInputFromText compares the frame's answer against these strings. They must stay identical to
// the answers the option frame gives, in the current language, or calculate() returns without
// computing.
QString lcInputText(LcInput input) {
    switch (input) {
    case LcInput::MonoDouble: return FiltreLCTexts::tr("Redresseur monophasé double alternance");
    case LcInput::TriSimple: return FiltreLCTexts::tr("Redresseur triphasé simple alternance");
    case LcInput::TriDouble: return FiltreLCTexts::tr("Redresseur triphasé double alternance");
    case LcInput::Hacheur: return FiltreLCTexts::tr("Hacheur");
    }
    // Reached only with a value that is none of the four enumerators.
    return {};
}

// The four inputs are tried in order, and a match must be exact, including case and spacing.
std::optional<LcInput> lcInputFromText(const QString& text) {
    for (LcInput input :
         {LcInput::MonoDouble, LcInput::TriSimple, LcInput::TriDouble, LcInput::Hacheur}) {
        if (text == lcInputText(input))
            return input;
    }
    return std::nullopt;
}

// Worked example with the prompts' defaults (50 V, 100 Hz, 1 A, 1 %, MonoDouble). Vr(moy) = 100 /
// 3.1416 = 31.831 V and Vh = 21.22 V. w = 628.32 rad/s and R = 31.831 ohms. L(crit) = 31.831 / (3
// × 314.16) = 0.033774 H, so L = 0.10132 H and C = 0.0033334 F (3333 µF), inside both bounds.
LcResult computeLc(const LcInputs& in) {
    // The operations stand in the order and grouping the course gives them, so that the results
    // match its worked numbers to the last digit shown.
    constexpr double pi = kPiValue;
    LcResult r;
    switch (in.input) {
    case LcInput::MonoDouble:
        r.n = 2;
        r.vrMoy = (in.vCrete * 2) / pi;
        r.vh = r.vrMoy * (2.0 / 3.0);
        break;
    case LcInput::TriSimple:
        r.n = 3;
        // Vr(moy) = 3√3 × V(crête) / 2π.
        r.vrMoy = (in.vCrete * (std::sqrt(3.0) * 3)) / (pi * 2);
        r.vh = r.vrMoy * (1.0 / 4.0);
        break;
    case LcInput::TriDouble:
        r.n = 6;
        r.vrMoy = (in.vCrete * 3) / pi;
        r.vh = r.vrMoy * (2.0 / 35.0);
        break;
    case LcInput::Hacheur:
        // n is not used on the chopper's path: the Hacheur branch below has its own L(crit)
        // formula, which keeps n² - 1 from becoming -1.
        r.n = 0;
        r.vrMoy = in.vCrete / 2;
        r.vh = r.vrMoy * (4 / pi);
        break;
    }
    r.w = in.f * (pi * 2);
    // R is the largest load resistance because the current is the smallest one allowed. The
    // prompt's minimum of 1 A keeps the divisor from being zero.
    r.r = r.vrMoy / in.irMoyMin;
    if (in.input == LcInput::Hacheur) {
        r.lCrit = (r.r * 2) / (in.f * (pi * pi));
    } else {
        // n² - 1 is 3, 8 or 35 for the three rectifiers, never zero. For n = 2 this gives R /
        // (3πf), formula (3) of the inductor page, since w there is 4πf.
        r.lCrit = r.r / ((r.n * r.n - 1) * (in.f * pi));
    }
    // The factor 3 is the top of the two-to-three-times range the inductor page recommends.
    r.l = r.lCrit * 3;
    // The peak-to-peak ripple 2 x Vh / (L x C x w²) is dVr percent of Vr(moy).
    r.c = (r.vh * 2) / ((in.dVr * (r.w * (r.w * (r.l * r.vrMoy)))) / 100);
    // A NaN would fail every comparison here and be reported as impossible.
    const bool sound = r.l >= kLowestHenries && r.l <= kHighestHenries && r.c >= kLowestFarads &&
                       r.c <= kHighestFarads;
    r.impossible = !sound;
    return r;
}

QString lcPromptCaption() {
    return FiltreLCTexts::tr("Calcul d'un filtre L - C");
}

// The ranges written in the four prompt texts must match the minimum and maximum that
// FiltreLC::calculate passes to askNumber: 6–600, 100–50000, 1–10 and 1–20.
QString vCretePromptText() {
    return FiltreLCTexts::tr(
        "Amplitude de la tension d'entrée du filtre                  V(crête)  (6 à 600v):");
}

QString frequencyPromptText() {
    return FiltreLCTexts::tr(
        "Fréquence de la tension d'entrée du filtre                   f  (100Hz à 50KHz):");
}

QString irMoyMinPromptText() {
    return FiltreLCTexts::tr(
        "Valeur moyenne minimale du courant de sortie        iR(moy)min  (1 à 10A):");
}

QString ripplePromptText() {
    return FiltreLCTexts::tr(
        "Valeur de l'ondulation crête à crête                         de la tension de sortie      "
        "                                          dVr  (1 à 20%)");
}

// The value is multiplied by one million, so henries become µH and farads µF. simulateLc converts
// this rounded figure back, so the oscillograms use exactly the L and C that are printed.
double displayedTenthsOfMicro(double value) {
    return numtext::shownCutDown(value * 1000 * 1000, 1);
}

QString lcResultCaption() {
    return FiltreLCTexts::tr("Résultats des calculs du filtre  L - C");
}

// Nine statements are returned: the input type, the four inputs, Vr(moy), L(crit), L and C.
std::vector<std::vector<PrintItem>> lcResultStatements(const LcInputs& in, const LcResult& result) {
    using numtext::cutDown;
    // nextZone stands for a "," separator and follow for a ";" separator in the Print statement.
    const PrintItem zone = PrintItem::nextZone();
    const PrintItem follow = PrintItem::follow();
    // This is appended to the last item of a line, which leaves blank space below it and splits
    // the results into groups.
    const QString twoBreaks = kLineBreak + kLineBreak;

    // A label in the second print zone, `zones` commas on (an empty item between two of them),
    // then the prefix, the value and its unit one after the other.
    auto valueLine = [&](const QString& label, int zones, const QString& prefix, double value,
                         const QString& unit) {
        // Tracing zones = 2: {zone, label, zone, "", zone, prefix, follow, value, follow, unit}.
        // With zones = 1 there is no empty item: {zone, label, zone, prefix, …}. The count lines
        // up values under labels of different lengths.
        std::vector<PrintItem> items{zone, label};
        for (int i = 0; i < zones; ++i) {
            if (i > 0)
                items.push_back(QString());
            items.push_back(zone);
        }
        items.insert(items.end(), {prefix, follow, value, follow, unit});
        return items;
    };

    // Kept to one decimal through a 16-bit conversion of tenths. The largest Vr(moy) the prompts
    // allow is 600 × 3 / 3.1416 = 572.96 V, or about 5730 tenths, well within that range.
    const double vrMoy = numtext::toInt16(result.vrMoy * 10) / 10.0;
    return {
        {zone, FiltreLCTexts::tr("Type du montage: "), follow, lcInputText(in.input) + twoBreaks},
        valueLine(FiltreLCTexts::tr("Amplitude de la tension d'entrée du filtre"), 2,
                  FiltreLCTexts::tr("V(crête) = "), cutDown(in.vCrete, 1), QStringLiteral(" V")),
        valueLine(FiltreLCTexts::tr("Fréquence de la tension d'entrée du filtre"), 2,
                  QStringLiteral("f = "), cutDown(in.f, 1), FiltreLCTexts::tr(" Hz")),
        valueLine(FiltreLCTexts::tr("Valeur moyenne minimale du courant de sortie"), 1,
                  FiltreLCTexts::tr("iR(moy)min = "), cutDown(in.irMoyMin, 1),
                  QStringLiteral(" A")),
        valueLine(FiltreLCTexts::tr("Valeur de l'ondulation crête à crête de la tension de sortie"),
                  1, FiltreLCTexts::tr("dVr = "), cutDown(in.dVr, 1),
                  QStringLiteral(" %") + twoBreaks),
        valueLine(FiltreLCTexts::tr("Valeur moyenne de la tension de sortie"), 2,
                  FiltreLCTexts::tr("Vr(moy) = "), vrMoy, QStringLiteral(" V")),
        valueLine(FiltreLCTexts::tr("Inductance critique"), 3, FiltreLCTexts::tr("L(crit) = "),
                  displayedTenthsOfMicro(result.lCrit), QStringLiteral(" µH") + twoBreaks),
        valueLine(FiltreLCTexts::tr("Inductance"), 4, QStringLiteral("L = "),
                  displayedTenthsOfMicro(result.l), QStringLiteral(" µH")),
        valueLine(FiltreLCTexts::tr("Capacité"), 4, QStringLiteral("C = "),
                  displayedTenthsOfMicro(result.c), QStringLiteral(" µF")),
    };
}

// FiltreLC::retourner uses these tooltips as the record of which page is shown. The two
// translations must differ, or a determination page could not tell it should go back to the L-C
// page.
QString backToMenuTooltip() {
    return FiltreLCTexts::tr("Retour au menu principal");
}

QString backToLcPageTooltip() {
    return FiltreLCTexts::tr("Retour à la page choix d'un filtre L-C");
}

QString lcPageCaption() {
    return FiltreLCTexts::tr("Choix d'un filtre  L - C");
}

// Used by FiltreLC::showPage after the window has made its two pictures visible.
QString lcPageText() {
    // There are no spaces around the sign, so formula (2) reads as one compact term after its
    // label.
    const QString x(kTimes);
    const QString p(kPi);
    return printText(
        schematicLines() +
        QStringList{
            indented(10, FiltreLCTexts::tr("On néglige la chute de tension dans le redresseur: la "
                                           "tension  V  est redressée double alternance et sa")),
            indented(
                5, FiltreLCTexts::tr("décomposition en série de Fourier est:  2 × Vt(crête)/π × ( "
                                     "1 + 2/3 (cos(200 × π × t)) - 2/15 (cos(400 × π × t)) ...).")),
            indented(10, FiltreLCTexts::tr("Le condensateur  C  est choisi de sorte qu'à la "
                                           "fréquence du fondamental de  V  (100Hz), son")),
            indented(
                5, FiltreLCTexts::tr("impédance soit très petite devant celle de la charge  R :")),
            indented(40,
                     FiltreLCTexts::tr("(1)          C  >>  1 / (4×π×R×f)         avec f = 50Hz.")),
            indented(10, FiltreLCTexts::tr("L'inductance  L  limite le courant dans le "
                                           "condensateur  C  et favorise la conduction continue")),
            indented(5, FiltreLCTexts::tr("du redresseur, ce qui soulage le transformateur. A la "
                                          "fréquence du fondamental, son impédance")),
            indented(5, FiltreLCTexts::tr("doit être grande devant celle de la charge  R :")),
            indented(40, QStringLiteral("(2)          L >> R / (4") + x + p + x +
                             QStringLiteral("f) .")),
            indented(10, FiltreLCTexts::tr("Lorsque le filtre passe-bas  L - C  est correctement "
                                           "dimensionné, les termes en cosinus de la série")),
            indented(5,
                     FiltreLCTexts::tr("de Fourier sont négligeables: la tension de sortie  Vr  "
                                       "est constante et égale à la valeur moyenne de  V,  soit:")),
            indented(5, FiltreLCTexts::tr("2 × Vt(crête) / π .")),
        });
}

QString inductorPageCaption() {
    return FiltreLCTexts::tr("Détermination de l'inductance");
}

QString inductorPageText() {
    // Unlike lcPageText, spaces surround the sign here, so formula (3) is spaced like the
    // translated formulas on this page.
    const QString x = QStringLiteral(" ") + kTimes + QStringLiteral(" ");
    const QString p(kPi);
    // Vt(crête) / (3 × π ² × f × L), written twice.
    return printText(
        schematicLines() + determinationLines() +
        QStringList{
            indented(
                10, FiltreLCTexts::tr("iL~(crête) =  Vl / (L × w) = (4/3) × Vt(crête) / (π × L × "
                                      "w) = Vt(crête) / (3 × π ² × f × L) , avec w = 4 × π × f .")),
            indented(10, FiltreLCTexts::tr("D'autre part,  IL = iR(moy) = Vr(moy) / R = V(moy) / R "
                                           "= 2 × Vt(crête) / (π × R) .")),
            indented(10, FiltreLCTexts::tr("Si  IL > iL~(crête),  le courant  iL  ne s'annule "
                                           "jamais: le redresseur reste en conduction continue.")),
            indented(5, FiltreLCTexts::tr(
                            "La limite est atteinte pour  IL = iL~(crête),  soit  Vt(crête) / (3 × "
                            "π ² × f × L) = 2 × Vt(crête) / (π × R) , d'où:")),
            indented(
                40, QStringLiteral("(3)          L = R / (6") + x + p + x + QStringLiteral("f) .")),
            indented(
                10, FiltreLCTexts::tr(
                        "Cette valeur particulière de  L  est appelée  « inductance critique » .")),
            indented(10, FiltreLCTexts::tr("Remarque: l'inductance critique est d'autant plus "
                                           "grande que la résistance de charge  R  est élevée.")),
            indented(10, FiltreLCTexts::tr("En pratique, on choisit  L  égale à environ 2 à 3 fois "
                                           "l'inductance critique calculée pour la plus grande")),
            indented(5, FiltreLCTexts::tr(
                            "résistance de charge, c'est-à-dire pour le plus petit courant  IL .")),
        });
}

QString capacitorPageCaption() {
    return FiltreLCTexts::tr("Détermination du condensateur");
}

// Formula (4) printed here is the expression computeLc evaluates for the two-pulse rectifier, with
// dVr in percent.
QString capacitorPageText() {
    return printText(
        schematicLines() + determinationLines() +
        QStringList{
            indented(10, FiltreLCTexts::tr("Le courant  iL~  se partage entre le condensateur  C  "
                                           "et la résistance  R,  et provoque une ondulation")),
            indented(5, FiltreLCTexts::tr("de la tension de sortie, dont l'amplitude crête à crête "
                                          "est en général donnée en % de  Vr(moy).  L'impédance")),
            indented(5,
                     FiltreLCTexts::tr("de  C  étant petite devant  R,  iL~  circule surtout dans "
                                       "le condensateur; la partie sinusoïdale de  Vr  est:")),
            indented(20,
                     FiltreLCTexts::tr("Vr~(crête) = iL~(crête) / (C × w)     et    Vr~(crête) = "
                                       "1/2 × Vr(moy) × dVr         (dVr: ondulation de Vr).")),
            indented(10, FiltreLCTexts::tr("D'autre part, on admet que toute la tension "
                                           "d'ondulation se retrouve aux bornes de la bobine:")),
            indented(20, FiltreLCTexts::tr(
                             "iL~(crête) = Vl(crête) / (L × w) = 2/3 × Vr(moy) / (L × w) .")),
            indented(40, FiltreLCTexts::tr("(4)          C = 400 / (3 × L × w ² × dVr%) .")),
            indented(10, FiltreLCTexts::tr("Pour couvrir toutes les approximations faites, on "
                                           "choisit un condensateur dont la capacité dépasse")),
            indented(5, FiltreLCTexts::tr("de 50% la valeur calculée.")),
        });
}

QString fundamentalsCaption() {
    return FiltreLCTexts::tr("Amplitude du fondamental des principaux signaux");
}

// Each fraction printed here equals Vh in computeLc: Vr(moy) times the case's factor. For example,
// 2E/π × 2/3 = 4E/(3π), and 3E/π × 2/35 = 6E/(35π).
QString fundamentalsText() {
    return printText(
        QStringList{
            QString(), indented(10, FiltreLCTexts::tr("E est l'amplitude du signal.")), QString(),
            QString(),
            indented(2, FiltreLCTexts::tr(
                            "Redressement monophasé double alternance: (4 × E) / (3 × π)"))} +
        emptyLines(3) +
        QStringList{indented(
            2, FiltreLCTexts::tr(
                   "Redressement triphasé simple alternance: (3 × (3) ½ × E) / (8 × π )"))} +
        emptyLines(3) +
        QStringList{indented(
            2, FiltreLCTexts::tr("Redressement triphasé double alternance: (6 × E) / (35 × π)"))} +
        emptyLines(3) +
        QStringList{
            indented(2, FiltreLCTexts::tr(
                            "Signal rectangulaire (hacheur rapport cyclique 1/2): (2 × E) / π"))});
}

QString lcExampleCaption() {
    return FiltreLCTexts::tr("Alimentation continue 30v - 6A");
}

QString lcExampleText() {
    // A fixed text: none of its figures come from computeLc, so changes to the calculation leave
    // it unchanged.
    return printText({
        QString(),
        indented(5, FiltreLCTexts::tr("Cahier des charges:")),
        indented(5, FiltreLCTexts::tr("Alimentation continue")),
        indented(5, FiltreLCTexts::tr("Tension de sortie  Vr:  +30V")),
        indented(5, FiltreLCTexts::tr("Courant de sortie maximal  iR:  6A")),
        // Beside the mains terminals of the schematic, top right.
        indented(5, FiltreLCTexts::tr(
                        "Amplitude de  Vt:  50V                                          réseau")),
        indented(5, FiltreLCTexts::tr("Résistance de charge  R:  5 à 30 Ohms        230v / 50Hz")),
        indented(5, FiltreLCTexts::tr("Ondulation crête à crête sur  Vr:  1%")),
        QString(),
        QString(),
        QString(),
        QString(),
        QString(),
        indented(
            5,
            FiltreLCTexts::tr(
                "D'après la relation (3),  Lcrit = R / (6 × π × f) = 30 / (6 × π ×50) = 32 mH.")),
        QString(),
        indented(5,
                 FiltreLCTexts::tr(
                     "On choisit une inductance de 2 à 3 fois  Lcrit, par exemple  100 mH - 6A.")),
        QString(),
        QString(),
        indented(5, FiltreLCTexts::tr("D'après la relation (4),  C = 400 / (3 × L × w ² × dVr%) = "
                                      "400 / (3 × 0,1 × (2 × π × 100) ² × 1) = 3377 µF")),
        QString(),
        indented(5, FiltreLCTexts::tr("On choisit un condensateur  4700 µF - 63v  (la tension est  "
                                      "50V  dans le cas d'un fonctionnement à vide).")),
    });
}

}  // namespace volterna
