// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

// The heat sink calculator without its windows: the worked numbers, what the results show for
// them, the prompts and the printed texts.

#include <QtTest>

#include "support/printtext.h"
#include "topics/heatsink/dissipcalc.h"

using namespace volterna;

class TestDissipCalc : public QObject {
    Q_OBJECT

private slots:
    void workedNumbers_data();
    // Paired by Qt Test naming: each row added in workedNumbers_data is run once through
    // workedNumbers, which reads its columns with QFETCH.
    void workedNumbers();
    void promptsInFull();
    void resultTextInFull();
    void printTextsAreWholeLines();
};

// Each row: the six answers, then whether the values are rejected and what the results show
// after "RthR-A = ".
void TestDissipCalc::workedNumbers_data() {
    QTest::addColumn<QList<double>>("in");
    QTest::addColumn<bool>("impossible");
    QTest::addColumn<QString>("shown");

    // The numbers of every row follow RthR-A = (Tjmax − Ta) / Pth − RthJ-C − RthC-R − Rthi; here
    // (125 − 30) / 10 − 1.5 − 0.5 − 0.5 = 7.
    QTest::addRow("defaults") << QList<double>{125, 30, 10, 1.5, 0.5, 0.5} << false << " 7";
    // q is 7.799999999999999 in binary: the cut-down does not lose the tenth.
    QTest::addRow("7.8 kept") << QList<double>{125, 25, 10, 1.5, 0.3, 0.4} << false << " 7.8";
    // Below a tenth the requirement is still positive: two significant digits, never 0.
    QTest::addRow("just below a tenth")
        << QList<double>{125, 124.9, 0.5, 0.1, 0, 0} << false << " 0.099";
    // (31.6 − 30) / 10 − 0.1 = 0.06.
    QTest::addRow("six hundredths") << QList<double>{31.6, 30, 10, 0.1, 0, 0} << false << " 0.06";
    QTest::addRow("nine hundredths at 500 W")
        << QList<double>{125, 30, 500, 0.1, 0, 0} << false << " 0.09";
    // 1 / 10 − 0.1 = 0 is accepted, while the next row's 0 / 10 − 0.1 = −0.1 is rejected, so the
    // accepted range starts at 0 inclusive.
    QTest::addRow("exactly 0 accepted") << QList<double>{30, 29, 10, 0.1, 0, 0} << false << " 0";
    QTest::addRow("a tenth below 0") << QList<double>{100, 100, 10, 0.1, 0, 0} << true << "";
    // 50 / 0.5 − 0.1 = 99.9 is accepted and the next row's 50.1 / 0.5 − 0.1 = 100.1 is rejected,
    // so the top of the accepted range lies between them.
    QTest::addRow("99.9 accepted") << QList<double>{125, 75, 0.5, 0.1, 0, 0} << false << " 99.9";
    QTest::addRow("100.1 rejected") << QList<double>{150.1, 100, 0.5, 0.1, 0, 0} << true << "";
    // 240 / 0.5 − 2.5 = 477.5; the next row gives −15 / 10 − 2.5 = −4.
    QTest::addRow("477.5 rejected") << QList<double>{200, -40, 0.5, 1.5, 0.5, 0.5} << true << "";
    QTest::addRow("ambient above the junction")
        << QList<double>{25, 40, 10, 1.5, 0.5, 0.5} << true << "";
}

void TestDissipCalc::workedNumbers() {
    QFETCH(QList<double>, in);
    QFETCH(bool, impossible);
    QFETCH(QString, shown);
    // Braced in the prompt order: Tjmax, Ta, Pth, RthJ-C, RthC-R, Rthi.
    const DissipInputs inputs{in[0], in[1], in[2], in[3], in[4], in[5]};
    const DissipResult result = computeDissip(inputs);
    QCOMPARE(result.impossible, impossible);
    // A rejected result has no results text to check.
    if (impossible)
        return;
    const QStringList lines = linesOf(dissipResultText(inputs, result));
    // Two blank lines, six value lines each followed by a blank line, one more blank line, then
    // the RthR-A line as the 16th, at index 15.
    QCOMPARE(lines.size(), 16);
    // The blank before the value and the tab before the label are part of the match, so " 7" must
    // print as "RthR-A =  7" with two spaces.
    QVERIFY2(lines[15].endsWith(QStringLiteral("\tRthR-A = ") + shown + QStringLiteral(" °C/W")),
             qPrintable(lines[15]));
}

void TestDissipCalc::promptsInFull() {
    const QString texts[] = {
        "Température maximale de la jonction                   Tjmax    (-40 à 200°C):",
        "Température ambiante à proximité du composant      Ta    (-40 à 200°C):",
        "Puissance à dissiper par le semi-conducteur              Pth    (0,5 à 500W):",
        "Résistance thermique jonction-boîtier                     RthJ-C    (0,1 à 10°C/W)",
        "Résistance thermique boîtier-dissipateur                  RthC-R    (0 à 10°C/W)",
        "Résistance thermique de l'isolateur                          Rthi    (0 à 10°C/W)",
    };
    const QString defaults[] = {"125", "30", "10", "1.5", "0.5", "0.5"};
    // Each pair is the minimum and maximum for the prompt at the same index.
    const double ranges[][2] = {{-40, 200}, {-40, 200}, {0.5, 500}, {0.1, 10}, {0, 10}, {0, 10}};
    QCOMPARE(dissipPromptCaption(), QStringLiteral("Calcul d'un dissipateur"));
    const auto prompts = dissipPrompts();
    for (size_t i = 0; i < prompts.size(); ++i) {
        QCOMPARE(prompts[i].text, texts[i]);
        QCOMPARE(prompts[i].defaultText, defaults[i]);
        // The selection covers the whole default, so typing replaces it.
        QCOMPARE(prompts[i].selectionLength, int(defaults[i].size()));
        QCOMPARE(prompts[i].minimum, ranges[i][0]);
        QCOMPARE(prompts[i].maximum, ranges[i][1]);
    }
}

void TestDissipCalc::resultTextInFull() {
    const DissipInputs in{125, 30, 10, 1.5, 0.5, 0.5};
    const QString expected = QStringLiteral(
        "\r\n"
        "\r\n"
        "\tTempérature maximale de la jonction :\t\t\tTjmax =  125 °C\r\n"
        "\r\n"
        "\tTempérature ambiante :\t\t\t\t\tTa =  30 °C\r\n"
        "\r\n"
        "\tPuissance à dissiper :\t\t\t\t\tPth =  10 W\r\n"
        "\r\n"
        "\tRésistance thermique jonction-boîtier :\t\t\tRthJ-C =  1.5 °C/W\r\n"
        "\r\n"
        "\tRésistance thermique boîtier-dissipateur :\t\t\tRthC-R =  0.5 °C/W\r\n"
        "\r\n"
        "\tRésistance thermique de l'isolateur :\t\t\tRthi =  0.5 °C/W\r\n"
        "\r\n"
        "\r\n"
        "\tRésistance thermique du dissipateur :\t\t\tRthR-A =  7 °C/W");
    QCOMPARE(dissipResultText(in, computeDissip(in)), expected);

    // The answers are printed as converted, never cut down; negatives without the blank.
    const DissipInputs typed{-12.375, -40, 0.55, 0.123, 0, 9.99};
    const QStringList lines = linesOf(dissipResultText(typed, computeDissip(typed)));
    QVERIFY(lines[2].endsWith(QStringLiteral("Tjmax = -12.375 °C")));
    QVERIFY(lines[4].endsWith(QStringLiteral("Ta = -40 °C")));
    QVERIFY(lines[6].endsWith(QStringLiteral("Pth =  0.55 W")));
    QVERIFY(lines[8].endsWith(QStringLiteral("RthJ-C =  0.123 °C/W")));
    QVERIFY(lines[10].endsWith(QStringLiteral("RthC-R =  0 °C/W")));
    QVERIFY(lines[12].endsWith(QStringLiteral("Rthi =  9.99 °C/W")));
}

void TestDissipCalc::printTextsAreWholeLines() {
    // The exercise with every page shown, that is its full text.
    const QString exercise = exerciseText(exercisePageCount);
    struct Text {
        const char* name;
        QString text;
        int lines;
    };
    const Text texts[] = {
        {"page", dissipPageText(), 24},
        {"example", dissipExampleText(), 25},
        {"exercise", exercise, 23},
    };
    for (const Text& t : texts) {
        // CR LF only, between the lines; no bare line feed or carriage return.
        QVERIFY2(linesOf(t.text).size() == t.lines, t.name);
        // As many LF and CR as separators, so neither a line ending after the last line nor a lone
        // LF or CR passes.
        QCOMPARE(t.text.count(u'\n'), t.lines - 1);
        QCOMPARE(t.text.count(u'\r'), t.lines - 1);
    }
    // The pages of the exercise end after its lines 4, 9 and 13, each repeating what came before.
    QCOMPARE(linesOf(exercisePageAddition(1)).size(), 4);
    QCOMPARE(linesOf(exercisePageAddition(2)).size(), 5);
    QCOMPARE(linesOf(exercisePageAddition(3)).size(), 4);
    QCOMPARE(linesOf(exercisePageAddition(4)).size(), 10);
    // Count of lines from the pages already checked.
    int shownBefore = 0;
    for (int page = 1; page <= exercisePageCount; ++page) {
        const QStringList shown = linesOf(exerciseText(page));
        QCOMPARE(shown.size(), shownBefore + int(linesOf(exercisePageAddition(page)).size()));
        // On page 1 this asks for exerciseText(0), but mid(0, 0) leaves both sides empty.
        QCOMPARE(shown.mid(0, shownBefore), linesOf(exerciseText(page - 1)).mid(0, shownBefore));
        QCOMPARE(shown.mid(shownBefore), linesOf(exercisePageAddition(page)));
        shownBefore = int(shown.size());
    }
    // The multiplication signs stand between the stored pieces, nothing else.
    QCOMPARE(linesOf(exercise)[5],
             QStringLiteral("          Tj - Ta = Pth \u00D7 RthJ-A = 10 \u00D7 14 = 140°C."));
    // (11 − 5) × 1 = 6, as printed.
    QCOMPARE(linesOf(dissipExampleText())[19],
             QStringLiteral("     ( Ve(moy) - Vs ) \u00D7 iS = (11 - 5) \u00D7 1 = 6W = Pth ."));
}

// No application object is created: the tested functions build texts and results without any
// window.
QTEST_APPLESS_MAIN(TestDissipCalc)
#include "tst_dissipcalc.moc"
