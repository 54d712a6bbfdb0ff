// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "topics/linear/linearpages.h"

#include <QCoreApplication>
#include <QStringList>

namespace volterna {

namespace {

// The texts are translated with those of the window that shows them.
struct LinearTexts {
    // Q_DECLARE_TR_FUNCTIONS gives this struct a static tr whose context is "Linear", so these
    // strings are translated under the context of the Linear window rather than under a name of
    // their own.
    Q_DECLARE_TR_FUNCTIONS(Linear)
};

}  // namespace

namespace {

// Single characters set between the stored pieces of a line.

// Paragraphs begin with ten spaces, their continuation lines and list items with five.
QString paragraph(const QString& text) {
    // Exactly ten blanks go before the text: paragraph("Ab") is twelve characters long, with the A
    // in the eleventh column.
    return QString(10, u' ') + text;
}

// Five blanks, so continuation lines and list items start five columns to the left of a
// paragraph's first word.
QString continued(const QString& text) {
    return QString(5, u' ') + text;
}

// Used for labels set under or beside a picture: the count is the column where the label starts,
// counted from zero.
QString indented(int spaces, const QString& text) {
    return QString(spaces, u' ') + text;
}

// Joins with CR LF and adds nothing after the last entry: {"", "a"} gives "\r\na", so a leading
// empty entry becomes a blank first line.
QString lines(const QStringList& lines) {
    return lines.join(QStringLiteral("\r\n"));
}

// The requirements of the 5 V, 1 A supply that heads both pages of the example window; lines 6
// and 7 stand beside the mains terminals of ImageIntegre, top right.
QStringList requirementsHeader() {
    // Eleven entries, so the first paragraph a caller appends becomes the twelfth line of the
    // page; the two labels at columns 78 and 72 end at columns 84 and 83, which sets them almost
    // right-aligned.
    return {
        QString(),
        continued(LinearTexts::tr("Cahier des charges:")),
        continued(LinearTexts::tr("Alimentation linéaire régulée en tension")),
        continued(LinearTexts::tr("Tension de sortie  Vs:  +5V  +/- 0,25V")),
        continued(LinearTexts::tr("Courant de sortie maximal  iS:  1A")),
        indented(78, LinearTexts::tr("réseau")),
        indented(72, LinearTexts::tr("230v / 50Hz")),
        QString(),
        QString(),
        QString(),
        QString(),
    };
}

}  // namespace

QString generalPageCaption() {
    // Becomes the results window's title through showGeneralPage; it is translated in the same
    // context as the page lines.
    return LinearTexts::tr("Alimentation régulée en tension");
}

QString generalPageText() {
    // Each tr call holds exactly one printed line: the sentence breaks are in the stored strings,
    // so a translation that lengthens a piece makes that line longer instead of rewrapping the
    // paragraph.
    return lines({
        QString(),
        paragraph(LinearTexts::tr("Une alimentation régulée en tension délivre une tension "
                                  "continue constante, qui ne varie")),
        continued(
            LinearTexts::tr("que très peu lorsque la charge ou la tension du réseau varient.")),
        QString(),
        paragraph(LinearTexts::tr("Ses principales caractéristiques techniques sont:")),
        continued(LinearTexts::tr("- variation de la tension de sortie en fonction de la charge, "
                                  "pour une charge variant de 0 à 100%,")),
        continued(LinearTexts::tr("- variation de la tension de sortie en fonction des "
                                  "fluctuations du réseau (habituellement de +/- 10%),")),
        continued(LinearTexts::tr("- ondulation de la tension de sortie (composante alternative "
                                  "résiduelle), spécifiée en valeur efficace")),
        continued(LinearTexts::tr("ou crête à crête, à vide et en charge,")),
        continued(LinearTexts::tr("- stabilité de la tension de sortie dans le temps,")),
        continued(LinearTexts::tr("- temps de réponse à un échelon de charge de 0 à 100%: temps "
                                  "que met l'alimentation pour")),
        continued(LinearTexts::tr("retrouver sa tension de sortie nominale.")),
        QString(),
        paragraph(LinearTexts::tr("Il existe deux principaux types d'alimentations:")),
        indented(15, LinearTexts::tr("- les alimentations linéaires,")),
        indented(15, LinearTexts::tr("- les alimentations à découpage.")),
        paragraph(LinearTexts::tr("Leur domaine d'emploi est très vaste...")),
        QString(),
        QString(),
        indented(20,
                 LinearTexts::tr("CET ORDINATEUR CONTIENT UNE   ALIMENTATION   A   DECOUPAGE !")),
    });
}

QString comparisonPageCaption() {
    return LinearTexts::tr(
        "Etude comparative des alimentations linéaires et des alimentations à découpage");
}

QString comparisonPageText() {
    // The empty entries set the vertical gaps: one blank between paragraphs, two before the
    // paragraph on noise, and six before the closing pointer.
    return lines({
        QString(),
        paragraph(LinearTexts::tr("Les alimentations à découpage ont un meilleur rendement que les "
                                  "alimentations linéaires,")),
        continued(LinearTexts::tr("car leurs composants fonctionnent en commutation.")),
        QString(),
        paragraph(LinearTexts::tr(
            "La puissance dissipée dans les interrupteurs commandés est réduite (tension faible")),
        continued(LinearTexts::tr("à l'état passant, courant faible à l'état bloqué): le "
                                  "dissipateur thermique est plus petit.")),
        QString(),
        paragraph(LinearTexts::tr(
            "Une fréquence de fonctionnement élevée, en général supérieure aux fréquences")),
        continued(LinearTexts::tr("audibles (20KHz), réduit les dimensions du filtre de sortie.")),
        QString(),
        paragraph(LinearTexts::tr(
            "Le transformateur d'isolement, qui travaille à fréquence élevée, voit son volume")),
        continued(LinearTexts::tr("réduit dans des proportions considérables.")),
        QString(),
        QString(),
        paragraph(LinearTexts::tr("Cependant, les alimentations à découpage peuvent générer un  « "
                                  "bruit »  important, interdisant leur")),
        continued(LinearTexts::tr("emploi dans certains domaines.")),
        QString(),
        QString(),
        QString(),
        QString(),
        QString(),
        QString(),
        // A pointer to "Transformateur" > "Pour alimentation à découpage".
        indented(
            15, LinearTexts::tr(
                    "Voir aussi  la rubrique:  « Transformateur pour alimentation à découpage» .")),
    });
}

QString structureCaption() {
    // Set as the linear supply window's own title by showPage.
    return LinearTexts::tr("Structure d'une alimentation linéaire régulée en tension");
}

QString structurePageText() {
    // Vertical placement depends on the entry count: réseau is the seventh line and the block
    // names the tenth, so adding or removing a blank above them shifts both off the diagram; the
    // runs of blanks inside the block-name string space the names under the blocks.
    return lines({
        QString(),
        paragraph(LinearTexts::tr("La structure d'une alimentation linéaire est la suivante:")),
        QString(),
        QString(),
        QString(),
        QString(),
        // Left of the mains terminals of the block diagram.
        indented(21, LinearTexts::tr("réseau")),
        QString(),
        QString(),
        // Under the five blocks.
        indented(37,
                 LinearTexts::tr("Transformateur            Redresseur                   Filtre    "
                                 "                 Régulateur                  Charge")),
    });
}

QString regulatorLabelsText() {
    // Printed at the current position right after the structure page, so the rows are counted from
    // there: the heading is the fifth line, the input and output labels the eighth, and the ground
    // label the fifteenth.
    return lines({
        QString(),
        QString(),
        QString(),
        QString(),
        paragraph(LinearTexts::tr("Fonctionnement du régulateur:")),
        QString(),
        QString(),
        // The input and output terminals, at the top of the schematic.
        indented(6, LinearTexts::tr("Entrée                                          Sortie")),
        QString(),
        QString(),
        QString(),
        QString(),
        QString(),
        QString(),
        // The ground terminal, at the bottom.
        indented(6, LinearTexts::tr("Masse")),
    });
}

QString regulatorExplanationText() {
    // One string with no line breaks, for Text3: setPlainText lets the widget wrap it, unlike the
    // Print pages, whose lines are cut by hand; the three leading blanks indent its first line.
    return LinearTexts::tr(
        "   Une fraction de la tension de sortie est comparée à une tension de référence Ref; la "
        "différence est amplifiée par A. Le transistor T, qui travaille en régime linéaire, "
        "conduit plus ou moins et maintient ainsi la tension de sortie constante, dans des limites "
        "données de tension d'entrée et de charge.");
}

QString applicationCaption() {
    // Set on the example window by Linear::showApplication; examplePageText has no caption, so
    // that page keeps the title already there.
    return LinearTexts::tr("Alimentation linéaire à régulateur de tension intégré");
}

QString applicationPageText() {
    // A copy of the shared header, so the appended paragraphs start on its twelfth line.
    QStringList page = requirementsHeader();
    // The figures are plain arithmetic on the stated values: for a 5v regulator Ve(min) = 5 + 3 =
    // 8v, the same lower bound examplePageText gives for the regulator input.
    page << paragraph(LinearTexts::tr("RG est un régulateur de tension intégré."))
         << paragraph(LinearTexts::tr("La tension d'entrée maximale  Ve(max)  est de l'ordre de 35 "
                                      "à 40v; la tension d'entrée minimale"))
         << continued(LinearTexts::tr("assurant une bonne régulation est  Ve(min) = Vs + 3v  (15v "
                                      "pour un régulateur 12v, 8v pour un 5v)."))
         << paragraph(LinearTexts::tr("Les régulateurs à tension fixe (positive ou négative) "
                                      "existent en 5, 6, 8, 10, 12, 15, 18 et 24v;"))
         << continued(LinearTexts::tr(
                "certains ont une tension de sortie réglable (par exemple entre 1,2v et 32v)."))
         << paragraph(LinearTexts::tr("Le courant de base  ib  est négligeable devant  iE  et  iS, "
                                      " d'où  iE = iS;  le courant de sortie,"))
         << continued(
                LinearTexts::tr("généralement de 1A, peut atteindre 5A pour certains modèles."))
         << paragraph(LinearTexts::tr("La plupart des régulateurs intégrés ont une protection "
                                      "thermique interne.  iE  étant constant,"))
         << continued(LinearTexts::tr("la puissance dissipée dans le régulateur est  Ve(moy).iE - "
                                      "Vs.iS = ( Ve(moy) - Vs) iS ;"))
         << continued(LinearTexts::tr("un dissipateur thermique est souvent nécessaire."))
         << paragraph(LinearTexts::tr("C1 et C2 sont des condensateur de « découplage » , placés "
                                      "le plus près possible du régulateur. Leur capacité varie"))
         << continued(LinearTexts::tr("de 100nF à 1µF."));
    // Joined by lines, so like every Print page it has no break after its last line.
    return lines(page);
}

QString examplePageText() {
    // The same eleven-line header as the application page, so both pages print their requirements
    // on the same rows beside ImageIntegre.
    QStringList page = requirementsHeader();
    // The example's arithmetic, traced: 9 × 100 / 70 is 12.86, shown as 13v; 13 + 1,5 gives the
    // 14,5v crest; and 14,5 / 1,41 is 10.28, shown as 10v, which falls between the 9v and 12v
    // choices.
    page << paragraph(LinearTexts::tr("Le régulateur  RG  est choisi d'après la tension  Vs  et le "
                                      "courant  iS  du cahier des"))
         << continued(LinearTexts::tr("charges (5v, 1A) : la référence  MCT7805CT  délivre  5v  à  "
                                      "±5%   et un courant de sortie pouvant atteindre  1,5A."))
         << paragraph(LinearTexts::tr(
                "Le transformateur et le condensateur sont dimensionnés conjointement:"))
         << continued(LinearTexts::tr(
                "- la tension d'entrée du régulateur doit être comprise entre  8v  et  35v,"))
         << continued(LinearTexts::tr("- une tension secondaire  Vt  trop élevée conduit à une "
                                      "puissance dissipée excessive dans"))
         << continued(LinearTexts::tr("le régulateur (puissance dissipée  ( Ve(moy) - Vs ).iS,  "
                                      "Ve(moy)  étant d'autant plus grande"))
         << continued(LinearTexts::tr("que  Vt  est grande),"))
         << continued(LinearTexts::tr("- une tension  Vt  trop faible impose un condensateur  C  "
                                      "de forte capacité et conduit"))
         << continued(LinearTexts::tr("à surdimensionner la puissance du transformateur."))
         << paragraph(LinearTexts::tr("On obtient un compromis avec  Ve(min) = 70% Ve(max);  en "
                                      "prenant  Ve(min) = 9v  (pour une"))
         << continued(LinearTexts::tr(
                "variation du réseau de -10%), on a  Ve(max) = 9 × 100 / 70 = 13v."))
         << paragraph(LinearTexts::tr("Avec une chute de tension de 1,5v dans le redresseur, la "
                                      "tension crête du transformateur"))
         << continued(LinearTexts::tr("est de 14,5v et sa valeur efficace  14,5 / 1,41 = 10v;  on "
                                      "peut choisir un transformateur dont la"))
         << indented(6, LinearTexts::tr("tension secondaire est  9v  ou  12v."));
    return lines(page);
}

}  // namespace volterna
