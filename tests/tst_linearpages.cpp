// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

// The texts of the linear supply topic without their windows: the general pages, the structure
// page and its regulator view, and the two pages of the example window, line by line.

#include <QtTest>

#include "topics/linear/linearpages.h"

using namespace volterna;

namespace {

// Line number (from 1) -> the exact line.
using Quoted = QMap<int, QString>;
// Line number -> the indent of a line written in prose (spaces, then a word).
using Prose = QMap<int, int>;
// Line number -> a piece that the line written in prose must carry.
using Pieces = QMultiMap<int, QString>;

const QString laquo(QChar(u'\u00AB'));
const QString raquo(QChar(u'\u00BB'));

// The requirements of the 5 V, 1 A supply that heads both pages of the example window.
Quoted withHeader(Quoted quoted) {
    quoted.insert(2, QStringLiteral("     Cahier des charges:"));
    quoted.insert(3, QStringLiteral("     Alimentation linéaire régulée en tension"));
    quoted.insert(4, QStringLiteral("     Tension de sortie  Vs:  +5V  +/- 0,25V"));
    quoted.insert(5, QStringLiteral("     Courant de sortie maximal  iS:  1A"));
    // 78 spaces put the first letter of "réseau" in column 79 counted from 1; the next line starts
    // its text in column 73.
    quoted.insert(6, QString(78, u' ') + QStringLiteral("réseau"));
    quoted.insert(7, QString(72, u' ') + QStringLiteral("230v / 50Hz"));
    return quoted;
}

}  // namespace

// Each private slot checks one kind of text; pageLayout runs once for each row added by
// pageLayout_data, with that row's values fetched by column name.
class TestLinearPages : public QObject {
    Q_OBJECT

private slots:
    void pageLayout_data();
    void pageLayout();
    void structureAndRegulatorLabelsInFull();
    void regulatorExplanation();
    void captions();
};

// Each row: a page, its number of lines, its quoted lines, its lines in prose with their indent
// and the pieces they carry. Every other line is empty.
void TestLinearPages::pageLayout_data() {
    // Every row below must stream its values in exactly this order and with these types.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");
    QTest::addColumn<Quoted>("quoted");
    QTest::addColumn<Prose>("prose");
    QTest::addColumn<Pieces>("pieces");

    QTest::addRow("general") << generalPageText() << 20
                             << Quoted{
                                    {5, "          Ses principales caractéristiques techniques "
                                        "sont:"},
                                    {6, "     - variation de la tension de sortie en fonction de "
                                        "la charge, pour une charge variant de 0 à 100%,"},
                                    {7, "     - variation de la tension de sortie en fonction des "
                                        "fluctuations du réseau (habituellement de +/- 10%),"},
                                    {8, "     - ondulation de la tension de sortie (composante "
                                        "alternative résiduelle), spécifiée en valeur efficace"},
                                    {9, "     ou crête à crête, à vide et en charge,"},
                                    {10, "     - stabilité de la tension de sortie dans le temps,"},
                                    {14, "          Il existe deux principaux types "
                                         "d'alimentations:"},
                                    {15, "               - les alimentations linéaires,"},
                                    {16, "               - les alimentations à découpage."},
                                    {17, "          Leur domaine d'emploi est très vaste..."},
                                    {20, "                    CET ORDINATEUR CONTIENT UNE   "
                                         "ALIMENTATION   A   DECOUPAGE !"},
                                }
                             << Prose{{2, 10}, {3, 5}, {11, 5}, {12, 5}}
                             << Pieces{{2, "régulée"}, {11, "- "}, {11, "0 à 100%"}};

    QTest::addRow("comparison")
        << comparisonPageText() << 23
        << Quoted{
               {15, "          Cependant, les alimentations à découpage peuvent générer un  " +
                        laquo + " bruit " + raquo + "  important, interdisant leur"},
               {16, "     emploi dans certains domaines."},
               {23, "               Voir aussi  la rubrique:  " + laquo +
                        " Transformateur pour alimentation à découpage" + raquo + " ."},
           }
        << Prose{{2, 10}, {3, 5}, {5, 10}, {6, 5}, {8, 10}, {9, 5}, {11, 10}, {12, 5}}
        << Pieces{{2, "rendement"}, {9, "(20KHz)"}, {11, "transformateur"}};

    QTest::addRow("application")
        << applicationPageText() << 23
        << withHeader({
               {12, "          RG est un régulateur de tension intégré."},
               {22, "          C1 et C2 sont des condensateur de " + laquo + " découplage " +
                        raquo +
                        " , placés le plus près possible du régulateur. Leur capacité varie"},
               {23, "     de 100nF à 1µF."},
           })
        << Prose{{13, 10}, {14, 5},  {15, 10}, {16, 5}, {17, 10},
                 {18, 5},  {19, 10}, {20, 5},  {21, 5}}
        << Pieces{{13, "Ve(max)"},
                  {14, "Ve(min) = Vs + 3v"},
                  {15, "5, 6, 8, 10, 12, 15, 18 et 24v"},
                  {16, "1,2v et 32v"},
                  {17, " ib "},
                  {17, "iE = iS"},
                  {20, "Ve(moy).iE - Vs.iS = ( Ve(moy) - Vs) iS"}};

    QTest::addRow("example")
        << examplePageText() << 25
        << withHeader({
               {13, "     charges (5v, 1A) : la référence  MCT7805CT  délivre  5v  à  " +
                        QString(QChar(u'\u00B1')) +
                        "5%   et un courant de sortie pouvant atteindre  1,5A."},
               {14,
                "          Le transformateur et le condensateur sont dimensionnés "
                "conjointement:"},
               {15,
                "     - la tension d'entrée du régulateur doit être comprise entre  8v  et  "
                "35v,"},
               {25, "      tension secondaire est  9v  ou  12v."},
           })
        << Prose{{12, 10}, {16, 5},  {17, 5}, {18, 5},  {19, 5},
                 {20, 5},  {21, 10}, {22, 5}, {23, 10}, {24, 5}}
        << Pieces{{12, " RG "},
                  {16, "- "},
                  {16, " Vt "},
                  {17, "( Ve(moy) - Vs ).iS"},
                  {19, "- "},
                  {19, " C "},
                  {21, "Ve(min) = 70% Ve(max)"},
                  {21, "Ve(min) = 9v"},
                  {22, "Ve(max) = 9 " + QString(QChar(u'\u00D7')) + " 100 / 70 = 13v."},
                  {24, "14,5 / 1,41 = 10v"}};
}

// The text is cut into lines on CR LF, and each line is then checked by the first map that names
// its number.
void TestLinearPages::pageLayout() {
    QFETCH(QString, text);
    QFETCH(int, count);
    QFETCH(Quoted, quoted);
    QFETCH(Prose, prose);
    QFETCH(Pieces, pieces);

    // One Print each: CR LF between the lines and none after the last one.
    QVERIFY(!text.endsWith(QStringLiteral("\r\n")));
    // Every LF must belong to a CR LF pair; a lone LF would otherwise hide inside one line of the
    // split and go unseen by the count below.
    QCOMPARE(text.count(u'\n'), text.count(QStringLiteral("\r\n")));
    // count separators give count plus one pieces, and the check above ensures the last piece is a
    // real line rather than an empty tail.
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), count);

    // Lines are numbered from 1 to match the keys of the three maps.
    for (int n = 1; n <= count; ++n) {
        const QString& line = lines[n - 1];
        const QString where = QStringLiteral("line %1: \"%2\"").arg(n).arg(line);
        // A line listed in quoted is compared whole; any entry it also has in prose or pieces is
        // never looked at.
        if (quoted.contains(n)) {
            QCOMPARE(line, quoted.value(n));
        } else if (prose.contains(n)) {
            const int indent = prose.value(n);
            // More than ten characters past the indent rejects a line that is little more than its
            // indent, and it keeps line.at(indent) below in range.
            QVERIFY2(line.size() > indent + 10, qPrintable(where));
            // The indent must be exact: the first indent characters are all whitespace and the
            // next one is not a space, so with indent 5 the text starts in column 6.
            QVERIFY2(line.left(indent).trimmed().isEmpty() && line.at(indent) != u' ',
                     qPrintable(where));
            // values(n) returns every piece stored for the line, so a line with two entries must
            // contain both; a prose line with none is checked for its indent only.
            for (const QString& piece : pieces.values(n))
                QVERIFY2(line.contains(piece),
                         qPrintable(where + QStringLiteral(" lacks ") + piece));
        } else {
            // A line in no map must be truly empty, without even spaces.
            QVERIFY2(line.isEmpty(), qPrintable(where));
        }
        // Tabs are refused on every line, quoted ones included, since an indent is counted in
        // spaces.
        QVERIFY2(!line.contains(u'\t'), qPrintable(where));
    }
}

// The structure text is compared whole: it opens with an empty line, ends after "Charge" with no
// CR LF, and the five block labels share one line separated by fixed runs of spaces, so changing
// one run moves every label to its right.
void TestLinearPages::structureAndRegulatorLabelsInFull() {
    QCOMPARE(
        structurePageText(),
        QStringLiteral("\r\n"
                       "          La structure d'une alimentation linéaire est la suivante:\r\n"
                       "\r\n\r\n\r\n\r\n") +
            QString(21, u' ') + QStringLiteral("réseau\r\n\r\n\r\n") + QString(37, u' ') +
            QStringLiteral("Transformateur") + QString(12, u' ') + QStringLiteral("Redresseur") +
            QString(19, u' ') + QStringLiteral("Filtre") + QString(21, u' ') +
            QStringLiteral("Régulateur") + QString(18, u' ') + QStringLiteral("Charge"));
    QCOMPARE(regulatorLabelsText(), QStringLiteral("\r\n\r\n\r\n\r\n"
                                                   "          Fonctionnement du régulateur:\r\n"
                                                   "\r\n\r\n"
                                                   "      Entrée") +
                                        QString(42, u' ') +
                                        QStringLiteral("Sortie\r\n"
                                                       "\r\n\r\n\r\n\r\n\r\n\r\n"
                                                       "      Masse"));
}

// The explanation is checked by its shape and a few pieces rather than compared whole.
void TestLinearPages::regulatorExplanation() {
    const QString text = regulatorExplanationText();
    // One paragraph with its three spaces of indent, wrapped by the text box.
    QVERIFY(text.startsWith(QStringLiteral("   ")) && text.at(3) != u' ');
    QVERIFY(!text.contains(u'\r') && !text.contains(u'\n'));
    // Each piece is converted from UTF-8, which "linéaire" needs for its accent; the leading space
    // makes " A" and " T" match only a capital letter that follows a space.
    for (const char* piece : {" Ref", " A", " T", "linéaire", "constante"})
        QVERIFY2(text.contains(QString::fromUtf8(piece)), piece);
}

// The captions are compared exactly, accents included, with no surrounding spaces.
void TestLinearPages::captions() {
    QCOMPARE(generalPageCaption(), QStringLiteral("Alimentation régulée en tension"));
    QCOMPARE(comparisonPageCaption(),
             QStringLiteral("Etude comparative des alimentations linéaires et des alimentations à "
                            "découpage"));
    QCOMPARE(structureCaption(),
             QStringLiteral("Structure d'une alimentation linéaire régulée en tension"));
    QCOMPARE(applicationCaption(),
             QStringLiteral("Alimentation linéaire à régulateur de tension intégré"));
}

// QTEST_MAIN creates the application object and runs the private slots of TestLinearPages.
QTEST_MAIN(TestLinearPages)
#include "tst_linearpages.moc"
