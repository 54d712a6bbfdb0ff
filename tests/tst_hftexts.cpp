// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

// The texts of the HF transformer window and of the flyback design notes, without windows:
// every quoted line character for character, the prose lines by their layout, the special
// characters as single characters.

#include <QTest>

#include "topics/hftransformer/flybacknotes.h"
#include "topics/hftransformer/hftexts.h"

using namespace volterna;

namespace {

// Checks the HF transformer texts and the flyback design notes as plain strings, with no windows
// involved. linesOf splits each text at CR LF, and every row or check uses a 1-based line number,
// so it reads lines[n - 1]. Quoted lines come from data rows and are compared character for
// character. Prose lines are checked only by their indent (indentedBy), how they end, and the
// values they contain, so a change of wording elsewhere in a line still passes. Each line count is
// checked before any index is taken.
const QString x(QChar(u'\u00D7'));
const QString phi(QChar(u'\u00D8'));
const QString pi(QChar(u'\u03C0'));
const QString half(QChar(u'\u00BD'));

// Splits only at CR LF, so a lone LF would stay inside a line. A leading CR LF gives an empty
// first item, and n separators always give n + 1 items.
QStringList linesOf(const QString& text) {
    return text.split(QStringLiteral("\r\n"));
}

// A prose line: exactly `indent` spaces before its first word.
bool indentedBy(const QString& line, int indent) {
    // The size test makes at(indent) valid, and first(indent) needs at least indent characters.
    // For example, "   Dans" passes with indent 3, but fails with indent 2 because at(2) is a
    // space.
    return line.size() > indent && line.first(indent) == QString(indent, u' ') &&
           line.at(indent) != u' ';
}

}  // namespace

class TestHfTexts : public QObject {
    Q_OBJECT
private slots:
    void interestPageQuotedLines_data();
    void interestPageQuotedLines();
    void interestPageProse();
    void principleTexts();
    void requirementsBlock();
    void notesQuotedLines_data();
    void notesQuotedLines();
    void notesProseAndShape();
};

// Row names are the 1-based line numbers. Rows 6, 12 and 19 pin the empty lines that separate the
// blocks.
void TestHfTexts::interestPageQuotedLines_data() {
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("text");
    // The trailing space after the last "N" is part of the expected line.
    QTest::addRow("1") << 1
                       << "   Dans un transformateur, la tension est donnée par la relation de "
                          "Boucherot:  V(eff) = 4,44" +
                              x + "Bmax" + x + "f" + x + "S" + x + "N ";
    QTest::addRow("2") << 2
                       << "     avec:             Bmax: valeur admissible de l'induction dans le "
                          "circuit magnétique,";
    QTest::addRow("3") << 3
                       << "                           f: fréquence de fonctionnement du "
                          "transformateur,";
    QTest::addRow("4") << 4 << "                           S: section du circuit magnétique,";
    QTest::addRow("5") << 5
                       << "                           N: nombre de spires de l'enroulement "
                          "considéré.";
    QTest::addRow("6") << 6 << "";
    QTest::addRow("7") << 7
                       << "   Pour diminuer le terme S " + x +
                              " N  (encombrement), on augmente la fréquence  f . Mais, les "
                              "pertes fer";
    QTest::addRow("8") << 8 << " augmentent.";
    QTest::addRow("9") << 9
                       << "     Rappel:          pertes par hystérésis = Kh " + x + " f " + x +
                              " Bmax ²";
    QTest::addRow("10") << 10
                        << "                           pertes par courants de Foucault = Kf " + x +
                               " f ² " + x + " Bmax ²";
    QTest::addRow("11") << 11
                        << "               avec:    Kh  et  Kf   constantes dépendant des tôles "
                           "utilisées.";
    QTest::addRow("12") << 12 << "";
    QTest::addRow("19") << 19 << "";
}

void TestHfTexts::interestPageQuotedLines() {
    QFETCH(int, line);
    QFETCH(QString, text);
    const QStringList lines = linesOf(transfoHFText());
    // Compared before indexing, so a shorter text fails here rather than reading out of range.
    QCOMPARE(lines.size(), 22);
    QCOMPARE(lines[line - 1], text);
    // The caption does not depend on the row, so it is checked again in every row.
    QCOMPARE(transfoHFCaption(), QStringLiteral("Transformateurs pour alimentation à découpage"));
}

void TestHfTexts::interestPageProse() {
    const QStringList lines = linesOf(transfoHFText());
    QCOMPARE(lines.size(), 22);
    // Two paragraphs: the first line indented by three spaces, the others by one; the breaks
    // fall after the given words.
    QVERIFY(indentedBy(lines[12], 3));
    for (int i = 13; i <= 17; ++i)
        QVERIFY2(indentedBy(lines[i], 1), qPrintable(lines[i]));
    QVERIFY(lines[19].startsWith(
        QStringLiteral("   Remarque: la relation de Boucherot est vraie en sinusoïdal.")));
    for (int i = 20; i <= 21; ++i)
        QVERIFY2(indentedBy(lines[i], 1), qPrintable(lines[i]));
    // The line numbers here are 1-based. The endings are UTF-8 literals, so fromUtf8 keeps the
    // accented letters, as in "très".
    const struct {
        int line;
        const char* end;
    } breaks[] = {{13, "un circuit"}, {14, "très"},     {15, "diminution"}, {16, "avec une"},
                  {17, "conduit à"},  {20, "soumis à"}, {21, "est de"}};
    for (const auto& b : breaks)
        QVERIFY2(lines[b.line - 1].endsWith(QString::fromUtf8(b.end)),
                 qPrintable(lines[b.line - 1]));
    QVERIFY(lines[21].endsWith(" fréquence  f  et les harmoniques de fréquence  3 " + x +
                               " f,  5 " + x + " f,  7 " + x + " f..."));
    // The values the paragraph carries.
    const QString paragraph = lines.mid(12, 6).join(u' ');
    for (const QString& piece :
         {QStringLiteral("50Hz"), QStringLiteral("ferrite"), QStringLiteral("0,1T"),
          QStringLiteral("50KHz"), QStringLiteral("1T"), "S " + x + " N", QStringLiteral("100"),
          QStringLiteral("10")})
        QVERIFY2(paragraph.contains(piece), qPrintable(piece));
}

void TestHfTexts::principleTexts() {
    const QStringList intro = linesOf(hfPrincipleIntroText());
    // Four items with two empty ones in front mean the text starts with two CR LF.
    QCOMPARE(intro.size(), 4);
    QVERIFY(intro[0].isEmpty() && intro[1].isEmpty());
    QVERIFY(indentedBy(intro[2], 10));
    QVERIFY(intro[2].endsWith(QStringLiteral("Pour limiter les pertes,")));
    QVERIFY(indentedBy(intro[3], 5));
    QVERIFY(intro[3].contains(QStringLiteral("ferrite")));

    const QStringList conclusion = linesOf(hfPrincipleConclusionText());
    QCOMPARE(conclusion.size(), 5);
    QVERIFY(indentedBy(conclusion[0], 10));
    QVERIFY(conclusion[0].endsWith(QStringLiteral("flux variable,")));
    QVERIFY(indentedBy(conclusion[1], 5));
    QCOMPARE(conclusion[2], "     une F.E.M.  V2 = V1 " + x + " n2 / n1.");
    QCOMPARE(conclusion[3],
             "          La puissance  V1 " + x + " i1  est transmise avec un très bon rendement:");
    // This line starts with two tabs and then five spaces, and tabs count as characters in the
    // comparison.
    QCOMPARE(conclusion[4], "\t\t     V1 " + x + " i1  #  V2 " + x + " i2 .");

    const QStringList windings = linesOf(hfPrincipleWindingsText());
    QCOMPARE(windings.size(), 3);
    QVERIFY(indentedBy(windings[0], 10));
    QVERIFY(windings[0].endsWith(QStringLiteral("émaillé,")));
    QCOMPARE(windings[1], QStringLiteral("     parfois divisé pour neutraliser  l'effet de "
                                         "\u00AB peau \u00BB, sur une carcasse isolante."));
    QVERIFY(indentedBy(windings[2], 10));
}

void TestHfTexts::requirementsBlock() {
    // The whole block is compared exactly. It starts with CR LF and has no line break after its
    // last line.
    QCOMPARE(flybackRequirementsText(),
             QStringLiteral("\r\n"
                            "          Cahier des charges:\r\n"
                            "     - courant de crête au primaire  I = 1,5A ,\r\n"
                            "     - inductance du primaire  L = 0,5mH ,\r\n"
                            "     - induction maximale  B = 100mT ,\r\n"
                            "     - fréquence de découpage  f = 1/T =50KHz ,\r\n"
                            "     - courant continu de sortie  Is = 1A  sous  12V ,\r\n"
                            "     - rapport cyclique maximal  a = 0,15 ,\r\n"
                            "     - rapport du nombre de spires:  n1/n2 = 3 ."));
}

// Each row is a 1-based line number paired with its exact text. Empty lines are added by the loop
// at the end.
void TestHfTexts::notesQuotedLines_data() {
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("text");
    QTest::addRow("1") << 1 << "CALCUL DU NOMBRE DE SPIRES:";
    QTest::addRow("3") << 3
                       << "     La force magnéto-motrice est:  n1 " + x + " I = R " + x + " " +
                              phi + " = R " + x + " B " + x + " S           avec:";
    QTest::addRow("4") << 4 << "\t- R  réluctance du circuit magnétique,";
    QTest::addRow("5") << 5 << "\t- " + phi + "  flux,";
    QTest::addRow("6") << 6 << "\t- S  section du fer.";
    QTest::addRow("9") << 9
                       << "\tR = e / (µ0 " + x + " S)      avec  µ0 = (4 " + x + " " + pi +
                              ") E-7       (µ0 est la perméabilité du vide)";
    QTest::addRow("10") << 10 << "     d'où:";
    QTest::addRow("11") << 11 << "\t\t(1)\tB = n1 " + x + " I " + x + " µ0 / e";
    QTest::addRow("13") << 13 << "     D'autre part (H étant le champ magnétique):";
    QTest::addRow("14") << 14
                        << phi + " = n1 " + x + " B " + x + " S = n1 " + x + " µ0 " + x + " H " +
                               x + " S = n1 " + x + " µ0 " + x + " n1 " + x + " I " + x +
                               " S / e = n1 ² " + x + " µ0 " + x + " I " + x + " S / e = L " + x +
                               " I";
    QTest::addRow("15") << 15 << "     d'où la valeur de l'inductance du primaire:";
    QTest::addRow("16") << 16 << "\t\t(2)\tL = n1 ² " + x + " µ0 " + x + " S / e";
    QTest::addRow("18") << 18
                        << "     A partir des relations (1) et (2) on obtient:  n1 = L " + x +
                               " I / (B " + x + " S)";
    QTest::addRow("19") << 19 << "     En fixant la section du fer à  1 cm ² :   n1 = 75 spires.";
    QTest::addRow("21") << 21
                        << "     Le nombre de spires au secondaire est:  n2 = n1 / 3 = 25 spires.";
    QTest::addRow("24") << 24 << "CALCUL DE L'ENTREFER:";
    QTest::addRow("26") << 26
                        << "     L'épaisseur de l'entrefer est calculé à partir de la relation "
                           "(1):";
    QTest::addRow("27") << 27 << "\te = n1 " + x + " I " + x + " µ0 / B = 1,4mm";
    QTest::addRow("29") << 29 << "     Rôle de l'entrefer:";
    QTest::addRow("35") << 35 << "CALCUL DE LA SECTION DES CONDUCTEURS:";
    QTest::addRow("37") << 37
                        << "     Au primaire, le courant croît linéairement de   0  à  1,5A   "
                           "pendant l'intervalle de temps";
    QTest::addRow("38") << 38 << "a " + x + " T , puis est nul pendant le reste de la période.";
    QTest::addRow("39") << 39
                        << "     Sa valeur efficace est:  ((a " + x + " I ²) / 3) " + half +
                               " = 0,34 A.";
    QTest::addRow("41") << 41
                        << "     En admettant une densité de courant de  5A/mm ², on obtient une "
                           "section de 0,067mm ², soit un diamètre de fil standard de  0,3mm.";
    QTest::addRow("44") << 44
                        << "     La valeur efficace du courant secondaire est:   i2(eff) = ( (1 - "
                           "a) " +
                               x + " I2 ² / 3 ) " + half + " = 1,25A.";
    QTest::addRow("45") << 45
                        << "     Ceci conduit à une section de cuivre de  0,25 mm ² et  un "
                           "diamètre standard de 0,56 mm.";
    QTest::addRow("48") << 48 << "EFFET DE PEAU:";
    QTest::addRow("53") << 53 << "\t- r : résistivité du cuivre = 22,5  mOhm . mm ² / m,";
    QTest::addRow("54") << 54 << "\t- µ : perméabilité du cuivre = 1,25  µH / m,";
    QTest::addRow("55") << 55 << "\t- f : fréquence du courant.";
    // QString() compares equal to the empty item that a blank line gives in the split list.
    for (int empty : {2, 7, 12, 17, 20, 22, 23, 25, 28, 31, 33, 34, 36, 40, 42, 46, 47, 49, 51, 56})
        QTest::addRow("%d empty", empty) << empty << QString();
}

void TestHfTexts::notesQuotedLines() {
    QFETCH(int, line);
    QFETCH(QString, text);
    const QStringList lines = linesOf(flybackNotesText());
    QCOMPARE(lines.size(), 57);
    QCOMPARE(lines[line - 1], text);
}

void TestHfTexts::notesProseAndShape() {
    const QString notes = flybackNotesText();
    const QStringList lines = linesOf(notes);
    QCOMPARE(lines.size(), 57);
    // No line break anywhere but CR LF, and the text ends with a space after its last sentence.
    QCOMPARE(notes.count(u'\n'), 56);
    QCOMPARE(notes.count(u'\r'), 56);
    QVERIFY(notes.endsWith(QStringLiteral(". ")));

    // Line 43: the tab and the formula follow "donnée par:" on the same line.
    const QString& l43 = lines[42];
    QVERIFY(indentedBy(l43, 5));
    QVERIFY(l43.endsWith("donnée par:\tI2 = 2 " + x + " Is /  (1 - a) = 2,35A."));
    QVERIFY(l43.contains(QStringLiteral("1A")));

    // Line 52: the skin depth formula as written, then a tab and "avec:".
    const QString& l52 = lines[51];
    QVERIFY(indentedBy(l52, 5));
    QVERIFY(
        l52.endsWith("   p = ( r / ( " + pi + " " + x + " µ " + x + " f ) )" + half + "\tavec:"));

    // Prose lines: five spaces of indent, one line each, with the values and figures they carry.
    const struct {
        int line;
        QStringList pieces;
    } prose[] = {
        {8, {"e", "soit:"}},
        {30, {"H = B / µ", "entrefer"}},
        {32, {"0,7mm", "figure 1"}},
        {50, {"fil divisé", "figure 2"}},
        {52, {"figure 3"}},
        {57, {"f = 50 KHz", "p = 0,34 mm", "2 " + x + " p", "0,68 mm"}},
    };
    for (const auto& p : prose) {
        const QString& l = lines[p.line - 1];
        QVERIFY2(indentedBy(l, 5), qPrintable(l));
        for (const QString& piece : p.pieces)
            QVERIFY2(l.contains(piece), qPrintable(QString::number(p.line) + ": " + piece));
    }
    QVERIFY(lines[7].endsWith(QStringLiteral("soit:")));

    // The four special characters stand as themselves, never spelt out.
    for (const QString& c : {x, phi, pi, half})
        QVERIFY(notes.contains(c));
    // With ½ used as the root exponent, the fraction written as "1/2" must never appear in the
    // notes.
    QVERIFY(!notes.contains(QStringLiteral("1/2")));
}

// Only strings are checked, so no QApplication is created.
QTEST_APPLESS_MAIN(TestHfTexts)
#include "tst_hftexts.moc"
