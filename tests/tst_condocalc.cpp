// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

// The filter capacitor calculator without its windows: the worked numbers, the bounds of Vr(min),
// the texts shown for them, and the printed texts.

#include <QtTest>

#include "support/printtext.h"
#include "topics/filter/condocalc.h"

using namespace volterna;

class TestCondoCalc : public QObject {
    Q_OBJECT

private slots:
    void workedNumbers_data();
    void workedNumbers();
    void vrMinBoundsAndPrompt_data();
    void vrMinBoundsAndPrompt();
    void displayedCapacitance_data();
    void displayedCapacitance();
    void resultTextInFull();
    void printTextsAreWholeLines();
};

// Each row: the answers, then what the result page shows after "Vr(moy)= ", "R = ", "td= " and
// before " µF" (empty when the capacitance is rejected).
void TestCondoCalc::workedNumbers_data() {
    QTest::addColumn<double>("vrMax");
    QTest::addColumn<double>("vrMin");
    QTest::addColumn<double>("irMoy");
    QTest::addColumn<bool>("halfWave");
    QTest::addColumn<bool>("impossible");
    QTest::addColumn<double>("farads");  // approximately
    QTest::addColumn<QString>("vrMoy");
    QTest::addColumn<QString>("r");
    QTest::addColumn<QString>("td");
    QTest::addColumn<QString>("c");

    // With the same voltages as the next row, the capacitance changes only through R: 2548.8 ×
    // 0.29 gives the 739 of the last row.
    QTest::addRow("example 11/9/1 double")
        << 11.0 << 9.0 << 1.0 << false << false << 4011.5e-6 << " 10"
        << " 10"
        << " 8"
        << " 4011";
    QTest::addRow("12/9/1 double") << 12.0 << 9.0 << 1.0 << false << false << 2548.8e-6 << " 10.5"
                                   << " 10.5"
                                   << " 7.6"
                                   << " 2548";
    QTest::addRow("12/9/1 simple") << 12.0 << 9.0 << 1.0 << true << false << 5859.7e-6 << " 10.5"
                                   << " 10.5"
                                   << " 17.6"
                                   << " 5859";
    // An impossible result keeps its computed capacitance, about 1.9 F here, but its texts are
    // never checked, so the string columns stay empty.
    QTest::addRow("2/1.9/10 simple: about 1.9 F") << 2.0 << 1.9 << 10.0 << true << true << 1.9 << ""
                                                  << ""
                                                  << ""
                                                  << "";
    // This row gives a capacitance under 1 µF: 1.64e-7 F shows as 0.16 with two digits, not as a
    // whole number of microfarads.
    QTest::addRow("600/240/0.01 double: below 1 uF")
        << 600.0 << 240.0 << 0.01 << false << false << 1.64e-7 << " 420"
        << " 42000"
        << " 6.3"
        << " 0.16";
    // 0.29 has no exact binary form, so cutting it down could show 0.28; this row checks that 0.29
    // and the values derived from it (R 36.2, C 739) show as entered.
    QTest::addRow("iR 0.29 kept") << 12.0 << 9.0 << 0.29 << false << false << 739.1e-6 << " 10.5"
                                  << " 36.2"
                                  << " 7.6"
                                  << " 739";
}

void TestCondoCalc::workedNumbers() {
    QFETCH(double, vrMax);
    QFETCH(double, vrMin);
    QFETCH(double, irMoy);
    QFETCH(bool, halfWave);
    QFETCH(bool, impossible);
    QFETCH(double, farads);
    QFETCH(QString, vrMoy);
    QFETCH(QString, r);
    QFETCH(QString, td);
    QFETCH(QString, c);

    const CondoInputs in{vrMax, vrMin, irMoy, halfWave};
    const CondoResult result = computeCondo(in);
    QCOMPARE(result.impossible, impossible);
    // The capacitance must lie within 1 % of the row's value; on failure the message gives the
    // computed value to ten significant digits.
    QVERIFY2(std::fabs(result.c - farads) < 0.01 * farads,
             qPrintable(QString::number(result.c, 'g', 10)));
    // Only the flag and the capacitance are checked for a rejected case; the result page is not
    // built for it.
    if (impossible)
        return;

    const QStringList lines = linesOf(condoResultText(in, result));
    // The result text has 17 lines: two empty lines, the circuit type, two empty lines, the three
    // inputs, two empty lines, the three derived values, three empty lines, then the capacitance.
    QCOMPARE(lines.size(), 17);
    QCOMPARE(lines[2], QStringLiteral("     Type de montage: ") +
                           (halfWave ? QStringLiteral("Redresseur monophasé simple alternance")
                                     : QStringLiteral("Redresseur monophasé double alternance")) +
                           u'.');
    QVERIFY2(lines[10].endsWith(QStringLiteral("\tVr(moy)= ") + vrMoy + QStringLiteral(" V")),
             qPrintable(lines[10]));
    QVERIFY2(lines[11].endsWith(QStringLiteral("\tR = ") + r + QStringLiteral(" ohm(s)")),
             qPrintable(lines[11]));
    QVERIFY2(lines[12].endsWith(QStringLiteral("\ttd= ") + td + QStringLiteral(" ms")),
             qPrintable(lines[12]));
    // Only the end of the capacitance line is fixed, a tab then the value; the label before it is
    // checked in resultTextInFull.
    QVERIFY2(lines[16].endsWith(u'\t' + c + QStringLiteral(" µF")), qPrintable(lines[16]));
}

// Each row fits lower = 0.4 × Vr(max) and upper = 0.99 × Vr(max) cut down to one decimal. For
// example, 12 gives 4.8 and 11.88 → 11.8, and 12.5 gives 5 and 12.375 → 12.3.
void TestCondoCalc::vrMinBoundsAndPrompt_data() {
    QTest::addColumn<double>("vrMax");
    QTest::addColumn<double>("lower");
    QTest::addColumn<double>("upper");
    QTest::addColumn<QString>("defaultText");
    QTest::addColumn<QString>("promptEnd");
    QTest::addRow("12") << 12.0 << 4.8 << 11.8 << " 4.8"
                        << "Vr(min)    ( 4.8 à 11.8V):";
    QTest::addRow("11") << 11.0 << 4.4 << 10.8 << " 4.4"
                        << "Vr(min)    ( 4.4 à 10.8V):";
    QTest::addRow("lowest Vr(max)") << 2.0 << 0.8 << 1.9 << " 0.8"
                                    << "Vr(min)    ( 0.8 à 1.9V):";
    QTest::addRow("highest Vr(max)") << 600.0 << 240.0 << 594.0 << " 240"
                                     << "Vr(min)    ( 240 à 594V):";
    // Whole bounds are written without a point.
    QTest::addRow("10") << 10.0 << 4.0 << 9.9 << " 4"
                        << "Vr(min)    ( 4 à 9.9V):";
    QTest::addRow("12.5") << 12.5 << 5.0 << 12.3 << " 5"
                          << "Vr(min)    ( 5 à 12.3V):";
}

void TestCondoCalc::vrMinBoundsAndPrompt() {
    QFETCH(double, vrMax);
    QFETCH(double, lower);
    QFETCH(double, upper);
    QFETCH(QString, defaultText);
    QFETCH(QString, promptEnd);
    const VrMinBounds bounds = vrMinBounds(vrMax);
    QCOMPARE(bounds.lower, lower);
    QCOMPARE(bounds.upper, upper);
    const QString prompt = vrMinPromptText(bounds);
    QVERIFY2(prompt.endsWith(promptEnd), qPrintable(prompt));
    // The prompt has two fixed phrases, each padded by a fixed run of spaces, so only promptEnd
    // changes with Vr(max).
    QCOMPARE(prompt, QStringLiteral("Valeur minimale de la tension") + QString(35, u' ') +
                         QStringLiteral("aux bornes du condensateur") + QString(29, u' ') +
                         promptEnd);
    // The default text offered for Vr(min) is the lower bound with a leading space.
    QCOMPARE(vrMinDefaultText(bounds), defaultText);
}

// Values of 1 µF and up are cut down to whole microfarads, so 4011.97 gives 4011. Smaller values
// keep two significant digits, cut and not rounded: 0.999 gives 0.99 and 0.00456 gives 0.0045.
void TestCondoCalc::displayedCapacitance_data() {
    QTest::addColumn<double>("farads");
    QTest::addColumn<double>("microfarads");
    QTest::addRow("whole microfarads cut down") << 4011.97e-6 << 4011.0;
    QTest::addRow("exactly 1 uF") << 1e-6 << 1.0;
    QTest::addRow("just below 1 uF") << 0.999e-6 << 0.99;
    QTest::addRow("two digits") << 1.6397e-7 << 0.16;
    QTest::addRow("two digits kept as typed") << 0.29e-6 << 0.29;
    // 1 nF shows as 0.001 µF; this row is named as the lowest value accepted.
    QTest::addRow("lowest accepted") << 1e-9 << 0.001;
    QTest::addRow("smaller magnitude") << 4.56e-9 << 0.0045;
}

void TestCondoCalc::displayedCapacitance() {
    QFETCH(double, farads);
    QFETCH(double, microfarads);
    QCOMPARE(displayedMicrofarads(farads), microfarads);
}

void TestCondoCalc::resultTextInFull() {
    const CondoInputs in{11, 9, 1, false};
    // Every line ends in CR LF except the last, and each value follows its label with two spaces,
    // as with "Vr(max) =  11 V".
    const QString expected = QStringLiteral(
        "\r\n"
        "\r\n"
        "     Type de montage: Redresseur monophasé double alternance.\r\n"
        "\r\n"
        "\r\n"
        "     Valeur maximale de la tension aux bornes du condensateur:\tVr(max) =  11 V\r\n"
        "     Valeur minimale de la tension aux bornes du condensateur:\tVr(min) =  9 V\r\n"
        "     Valeur moyenne du courant dans la charge:\t\t\tiR(moy) =  1 A\r\n"
        "\r\n"
        "\r\n"
        "     Valeur moyenne de la tension aux bornes du condensateur:\tVr(moy)=  10 V\r\n"
        "     Résistance équivalente de la charge:\t\t\t\tR =  10 ohm(s)\r\n"
        "     Temps de décharge du condensateur:\t\t\t\ttd=  8 ms\r\n"
        "\r\n"
        "\r\n"
        "\r\n"
        "     Valeur de la capacité du condensateur:\t\t\t 4011 µF");
    QCOMPARE(condoResultText(in, computeCondo(in)), expected);

    // Entered values are cut down for display, not rounded.
    const CondoInputs typed{12.37, 9.05, 0.456, true};
    const QStringList lines = linesOf(condoResultText(typed, computeCondo(typed)));
    QVERIFY(lines[5].endsWith(QStringLiteral("Vr(max) =  12.3 V")));
    QVERIFY(lines[6].endsWith(QStringLiteral("Vr(min) =  9 V")));
    QVERIFY(lines[7].endsWith(QStringLiteral("iR(moy) =  0.45 A")));
}

void TestCondoCalc::printTextsAreWholeLines() {
    struct Text {
        const char* name;
        QString text;
        int lines;
    };
    // Each text comes with the number of lines it must split into.
    const Text texts[] = {
        {"page", condoPageText(), 22},
        {"standard values", condoStandardValuesText(), 16},
        {"example", condoExampleText(), 18},
    };
    for (const Text& t : texts) {
        // CR LF only, between the lines; no bare line feed or carriage return.
        QCOMPARE(linesOf(t.text).size(), t.lines);
        // With n lines there are exactly n − 1 of each line-break character, so no text starts or
        // ends with a line break.
        QCOMPARE(t.text.count(u'\n'), t.lines - 1);
        QCOMPARE(t.text.count(u'\r'), t.lines - 1);
    }
    // The formula signs are single characters between the stored pieces.
    const QStringList page = linesOf(condoPageText());
    QCOMPARE(page[14].count(QChar(u'\u00D7')), 3);
    QCOMPARE(page[14].count(QChar(u'\u03C0')), 1);
    QVERIFY(page[14].endsWith(QStringLiteral("avec  w = 100 \u00D7 \u03C0  rd/s.")));
    QCOMPARE(page[17],
             QStringLiteral("\t\t(2)\tVr(min) = Vr(crête) \u00D7 ( exp(- td / R \u00D7 C) ) ."));
}

QTEST_APPLESS_MAIN(TestCondoCalc)
#include "tst_condocalc.moc"
