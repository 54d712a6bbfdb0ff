// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

// The mains transformer calculator without its windows: the worked numbers with the rounding of
// the typed values, the prompt texts, the result text character for character, and the fixed
// pages of the Transfo window.

#include <QtTest>

#include "support/printtext.h"
#include "topics/transformer/transfocalc.h"

using namespace volterna;

namespace {

// Calls the calculator functions directly, with no window and no application object.
// computeTransfo is fed typed values, and the prompt and result text builders and the fixed page
// texts are each compared against literal expectations. The worked rows pin down how typed values
// are rounded before use and how each derived quantity is rounded, with rows set on halves and on
// exact hundredths. The page tests compare line by line through linesOf, and times holds the
// multiplication sign the texts print.
const QString times(QChar(u'\u00D7'));

}  // namespace

// Runs under QTEST_APPLESS_MAIN, so nothing tested here may need a QApplication.
class TestTransfoCalc : public QObject {
    Q_OBJECT

private slots:
    void workedNumbers_data();
    void workedNumbers();
    void promptTexts();
    void resultTextInFull();
    void determinationPage();
    void choicePage();
    void conventionPage();
    void examplePage();
};

// Each row: the values as typed, then P, V2, B, d as used, and S, n1, n2, s1, s2.
void TestTransfoCalc::workedNumbers_data() {
    QTest::addColumn<QList<double>>("typed");
    QTest::addColumn<QList<double>>("expected");

    // With the relations on the determination page, S = 1.2 × √100 = 12, n1 = 230 / (4.44 × 1.15 ×
    // 50 × 0.0012) ≈ 750.7 and s2 = 100 / 24 / 2.5 ≈ 1.667; the expected 750 and 1.66 show that n1
    // and s2 are cut rather than rounded.
    QTest::addRow("defaults") << QList<double>{100, 24, 1.15, 2.5}
                              << QList<double>{100, 24, 1.15, 2.5, 12, 750, 86, 0.17, 1.66};
    // 1.2 × √5 ≈ 2.683 is shown as 2.7, and n1 = 4796 only follows from that rounded S; the
    // unrounded section would give about 4826.
    QTest::addRow("lower bounds") << QList<double>{5, 6, 0.8, 2}
                                  << QList<double>{5, 6, 0.8, 2, 2.7, 4796, 137, 0.01, 0.41};
    QTest::addRow("upper bounds") << QList<double>{1000, 48, 1.4, 4}
                                  << QList<double>{1000, 48, 1.4, 4, 37.9, 195, 44, 1.08, 5.2};
    // Halves go to the even neighbour: 100.5 -> 100, 115.5 -> 116, 24.5 -> 24.
    QTest::addRow("halves down to even")
        << QList<double>{100.5, 24, 1.155, 2.45}
        << QList<double>{100, 24, 1.16, 2.4, 12, 744, 85, 0.18, 1.73};
    // 101.5 -> 102, 114.5 -> 114; V2 23.5 -> 24.
    QTest::addRow("halves up to even")
        << QList<double>{101.5, 23.5, 1.145, 2.5}
        << QList<double>{102, 24, 1.14, 2.5, 12.1, 751, 86, 0.17, 1.7};
    // 529 / 230 / 2 is 1.15 exactly; the quotient the machine gets lies just below 115.
    QTest::addRow("primary section on a whole hundredth")
        << QList<double>{529, 24, 1.15, 2}
        << QList<double>{529, 24, 1.15, 2, 27.6, 326, 37, 1.15, 11.02};
    // 23 / 10 / 2.5 is 0.92 exactly; likewise just below 92.
    QTest::addRow("secondary section on a whole hundredth")
        << QList<double>{23, 10, 1.15, 2.5}
        << QList<double>{23, 10, 1.15, 2.5, 5.8, 1553, 74, 0.04, 0.92};
}

void TestTransfoCalc::workedNumbers() {
    QFETCH(QList<double>, typed);
    QFETCH(QList<double>, expected);
    // The typed values go in the order P, V2, B, d.
    const TransfoResult r = computeTransfo({typed[0], typed[1], typed[2], typed[3]});
    // Gathered in the order of the expected column, so one comparison covers all nine values.
    const QList<double> got{r.p, r.v2, r.b, r.d, r.s, r.n1, r.n2, r.s1, r.s2};
    QCOMPARE(got, expected);
    // V1 and f are fixed and do not depend on what is typed.
    QCOMPARE(r.v1, 230.0);
    QCOMPARE(r.f, 50.0);
}

void TestTransfoCalc::promptTexts() {
    // The caption ends in three spaces, and the comparison keeps them.
    QCOMPARE(transfoPromptCaption(), QStringLiteral("Dimensionnement d'un transformateur   "));
    // Each prompt is a label, a run of spaces of the given count, then the symbol and its range,
    // written with a decimal comma.
    QCOMPARE(powerPromptText(), QStringLiteral("Puissance apparente du transformateur") +
                                    QString(21, u' ') + QStringLiteral("P    (5 à 1000VA):"));
    QCOMPARE(secondaryVoltagePromptText(),
             QStringLiteral("Valeur efficace de la tension secondaire") + QString(19, u' ') +
                 QStringLiteral("V2    (6 à 48v):"));
    QCOMPARE(inductionPromptText(), QStringLiteral("Induction maximale") + QString(53, u' ') +
                                        QStringLiteral("B    (0,8 à 1,4 T):"));
    QCOMPARE(currentDensityPromptText(), QStringLiteral("Densité de courant admissible") +
                                             QString(36, u' ') +
                                             QStringLiteral("d    (2 à 4 A/mm ²):"));
}

void TestTransfoCalc::resultTextInFull() {
    QCOMPARE(transfoResultCaption(),
             QStringLiteral("Résultats du dimensionnement du transformateur"));
    const QString expected = QStringLiteral(
        "\r\n"
        "\r\n"
        "\tPuissance apparente :\t\t\tP =  100 VA\r\n"
        "\tTension primaire :\t\t\tV1 =  230 V\r\n"
        "\tTension secondaire :\t\t\tV2 =  24 V\r\n"
        "\tFréquence :\t\t\t\tf =  50 Hz\r\n"
        "\tInduction :\t\t\t\tB =  1.15 T\r\n"
        "\tDensité de courant :\t\t\td =  2.5 A/mm ²\r\n"
        "\r\n"
        "\r\n"
        "\tSection du fer (noyau) :\t\t\tS =  12 cm ²\r\n"
        "\tNombre de spires au primaire :\t\tn1 =  750 spires\r\n"
        "\tNombre de spires au secondaire :\t\tn2 =  86 spires\r\n"
        "\tSection du cuivre au primaire :\t\ts1 =  0.17 mm ²\r\n"
        "\tSection du cuivre au secondaire :\t\ts2 =  1.66 mm ²");
    // The defaults give the same numbers as the defaults row of workedNumbers.
    QCOMPARE(transfoResultText(computeTransfo({100, 24, 1.15, 2.5})), expected);
}

void TestTransfoCalc::determinationPage() {
    QCOMPARE(determinationCaption(), QStringLiteral("Détermination d'un transformateur"));
    // Lines holding the multiplication sign are built by concatenation with times.
    const QStringList expected{
        "          Le dimensionnement d'un transformateur de puissance inférieure à   1KVA   peut "
        "se faire",
        "     de la façon suivante:",
        "",
        "     - détermination de la section du fer (en cm ²) par la relation:  S = 1,2 " + times +
            " V\u00AFP,",
        "               P étant la puissance apparente du transformateur (en VA),",
        "",
        "     - détermination du nombre de spires au primaire par la relation de Boucherot:",
        "                                   n1 = V1 / ( 4,44 " + times + " B " + times + " f " +
            times + " S )",
        "               V1    étant la valeur efficace de la tension au primaire,",
        "               B    étant l'induction maximale ( T ),",
        "               f    étant la fréquence de fonctionnement ( Hz ),",
        "",
        "     - détermination du nombre de spires au secondaire par la relation:  n2 = n1 " +
            times + " V2 / V1",
        "               V2    étant la valeur efficace de la tension secondaire,",
        "       puis majoration de 10% pour compenser la chute de tension en charge,",
        "",
        "     - détermination de la section des conducteurs par la relation:  s = I / d,",
        "               I    étant la valeur efficace du courant dans l'enroulement considéré,",
        "               d    étant la densité de courant admise dans le conducteur.",
    };
    // The page must match all 19 lines, empty ones included.
    QCOMPARE(linesOf(determinationText()), expected);
}

void TestTransfoCalc::choicePage() {
    QCOMPARE(choiceCaption(),
             QStringLiteral("Choix d'un transformateur pour alimentation linéaire"));
    const QStringList expected{
        "          Le choix du transformateur se fait à partir:",
        "",
        "",
        "     - des valeurs courantes des tensions secondaires:",
        "",
        "          6v, 9v, 12v, 15v, 18v, 20v, 24v, 30v, 36v, 40v, 48v.",
        "",
        "",
        "     - des valeurs courantes des puissances apparentes:",
        "",
        "          1VA, 2VA, 4VA, 6VA, 10VA, 12VA, 15VA, 20VA, 30VA, 50VA, 60VA, 80VA, 100VA, "
        "120VA,",
        "          150VA, 200VA, 250VA, 300VA, 400VA, 500VA, 600VA, 700VA, 800VA, 1000VA.",
    };
    // Twelve lines; the last two continue the list of powers.
    QCOMPARE(linesOf(choiceText()), expected);
}

void TestTransfoCalc::conventionPage() {
    QCOMPARE(conventionCaption(), QStringLiteral("Convention utilisée pour les transformateurs"));
    QStringList expected(9, QString());
    expected << "          Le repère (cercle noir) indique les bornes homologues du "
                "transformateur:"
             << "          lorsque la tension  Ve  est positive, le courant  ie  est rentrant,"
             << "          le courant  is  est sortant, la tension  Vs  est positive."
             << ""
             << ""
             << "          Les bornes homologues sont définies par les sens de bobinage"
             << "          des enroulements primaires et secondaires.";
    QCOMPARE(linesOf(conventionText()), expected);
}

// The quoted lines exactly; the prose lines by their indent and the pieces they must carry.
void TestTransfoCalc::examplePage() {
    const QStringList lines = linesOf(transfoExampleText());
    // Twenty-three lines, the count tst_transfo keeps with mid(0, 23).
    QCOMPARE(lines.size(), 23);
    const QString quoted[][2] = {
        {"2", "     Cahier des charges:"},
        {"3", "     Alimentation linéaire régulée en tension"},
        {"4", "     Tension de sortie  Vs:  +5V  +/- 0,25V"},
        {"5", "     Courant de sortie maximal  iS:  1A"},
        {"6", QString(78, u' ') + "réseau"},
        {"7", QString(72, u' ') + "230v / 50Hz"},
        {"16",
         "          Le problème est de déterminer la puissance apparente du "
         "transformateur,  S = Vt(eff) " +
             times + " i(eff) . Il s'agit donc d'évaluer"},
        {"20", "          La puissance founie au régulateur de tension est  P = Ve(moy) " + times +
                   " iE = ((11 + 9) / 2 ) " + times + " 1 = 10W    ( iE = iS )."},
        {"22",
         "          Pour déterminer la puissance apparente du transformateur, on peut "
         "appliquer la relation empirique suivante:  S = K " +
             times + " P"},
        {"23",
         "     avec  K = 1,5 à 2 . On choisit donc un transformateur dont la puissance "
         "apparente est  15  à  20VA."},
    };
    for (const auto& [number, text] : quoted)
        QCOMPARE(lines[number.toInt() - 1], text);
    // Together with the quoted and prose lines, these numbers cover all 23 lines.
    for (int empty : {1, 8, 9, 10, 11, 12, 15, 19, 21})
        QVERIFY2(lines[empty - 1].isEmpty(), qPrintable(QString::number(empty)));

    struct Prose {
        int line;
        int indent;
        QStringList pieces;
        QString ends;
    };
    const Prose prose[] = {
        {13, 10, {"( 9v)", "\u00AB Alimentation"}, "Alimentation "},
        {14, 5, {"linéaire - Exemple \u00BB", "Ve(max) = 11v", "Ve(min) = 9v"}, ""},
        {17, 5, {"i(eff)", "i(t)"}, "transformateur est"},
        {18, 5, {"\u00AB régulateur + charge \u00BB"}, "\u00BB ."},
    };
    for (const Prose& p : prose) {
        const QString& l = lines[p.line - 1];
        // The character after the indent must not be a space, so the indent is exactly p.indent
        // long and no longer.
        QVERIFY2(l.startsWith(QString(p.indent, u' ')) && l.at(p.indent) != u' ', qPrintable(l));
        for (const QString& piece : p.pieces)
            QVERIFY2(l.contains(piece), qPrintable(l + " / " + piece));
        QVERIFY2(l.endsWith(p.ends), qPrintable(l));
    }
}

// No QApplication is created, since these tests touch only text and numbers.
QTEST_APPLESS_MAIN(TestTransfoCalc)
#include "tst_transfocalc.moc"
