// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

// How the four calculators show their results, side by side: every one cuts its values down for
// display by the one rule of core/numtext.h, and a positive result below the display step shows
// its first two significant digits, never 0. One table of the smallest results each calculator
// can print, then a sweep over each calculator's accepted answers in which no printed value
// reads 0.

#include <QRegularExpression>
#include <QtTest>
#include <functional>

#include "core/numbers.h"
#include "topics/filter/condocalc.h"
#include "topics/filter/lccalc.h"
#include "topics/heatsink/dissipcalc.h"
#include "topics/transformer/transfocalc.h"

using namespace volterna;

namespace {

enum class Calculator { Condo, Lc, Dissip, Transfo };

// An L-C result statement as the results window prints it (a print zone reads as one space).
QString statementText(const std::vector<PrintItem>& items) {
    QString text;
    for (const PrintItem& item : items) {
        switch (item.kind()) {
        case PrintItem::Kind::Text: text += item.text(); break;
        case PrintItem::Kind::Number: text += strForm(item.number()) + u' '; break;
        case PrintItem::Kind::Follow: break;
        case PrintItem::Kind::NextZone: text += u' '; break;
        }
    }
    return text;
}

QStringList condoLines(const CondoInputs& in) {
    return condoResultText(in, computeCondo(in)).split(QStringLiteral("\r\n"));
}

QStringList lcLines(const LcInputs& in) {
    QStringList lines;
    for (const auto& statement : lcResultStatements(in, computeLc(in)))
        lines << statementText(statement);
    return lines;
}

QStringList dissipLines(const DissipInputs& in) {
    return dissipResultText(in, computeDissip(in)).split(QStringLiteral("\r\n"));
}

QStringList transfoLines(const TransfoInputs& in) {
    return transfoResultText(computeTransfo(in)).split(QStringLiteral("\r\n"));
}

// The numbers a result line prints: each stands after "=" or a tab, in Str form.
QStringList printedNumbers(const QString& line) {
    static const QRegularExpression number(
        QStringLiteral("[=\\t] +(-?[0-9][0-9.]*(E[-+][0-9]+)?)"));
    QStringList numbers;
    for (auto match = number.globalMatch(line); match.hasNext();)
        numbers << match.next().captured(1);
    return numbers;
}

// Runs `each` over every combination of the given answers.
void sweep(const std::vector<std::vector<double>>& answers,
           const std::function<void(const std::vector<double>&)>& each) {
    std::vector<size_t> at(answers.size(), 0);
    for (;;) {
        std::vector<double> values;
        for (size_t i = 0; i < answers.size(); ++i)
            values.push_back(answers[i][at[i]]);
        each(values);
        size_t i = 0;
        while (i < at.size() && ++at[i] == answers[i].size())
            at[i++] = 0;
        if (i == at.size())
            return;
    }
}

}  // namespace

Q_DECLARE_METATYPE(Calculator)

class TestCalcDisplay : public QObject {
    Q_OBJECT
private slots:
    void smallestResults_data();
    void smallestResults();
    void noPositiveResultReadsZero_data();
    void noPositiveResultReadsZero();
};

void TestCalcDisplay::smallestResults_data() {
    QTest::addColumn<QString>("printed");
    QTest::addColumn<QString>("expected");  // how the line ends

    QTest::addRow("filter capacitor: C below 1 µF")
        << condoLines({600, 240, 0.01, false}).value(16) << QStringLiteral("\t 0.16 µF");
    QTest::addRow("filter capacitor: C in whole µF")
        << condoLines({11, 9, 1, false}).value(16) << QStringLiteral("\t 4011 µF");
    QTest::addRow("L-C filter: C below a tenth of a µF")
        << lcLines({600, 50000, 1, 20, LcInput::MonoDouble}).value(8)
        << QStringLiteral("C =  0.027  µF");
    QTest::addRow("L-C filter: L of a few µH, in tenths")
        << lcLines({6, 50000, 10, 20, LcInput::Hacheur}).value(7) << QStringLiteral("L =  3.6  µH");
    QTest::addRow("heat sink: RthR-A below a tenth")
        << dissipLines({125, 124.9, 0.5, 0.1, 0, 0}).value(15)
        << QStringLiteral("RthR-A =  0.099 °C/W");
    QTest::addRow("heat sink: RthR-A in tenths")
        << dissipLines({125, 25, 10, 1.5, 0.3, 0.4}).value(15)
        << QStringLiteral("RthR-A =  7.8 °C/W");
    QTest::addRow("mains transformer: s1 of 5 VA at 4 A/mm²")
        << transfoLines({5, 6, 0.8, 4}).value(13) << QStringLiteral("s1 =  0.0054 mm ²");
    QTest::addRow("mains transformer: s1 of 9 VA at 4 A/mm², cut down")
        << transfoLines({9, 24, 1.15, 4}).value(13) << QStringLiteral("s1 =  0.0097 mm ²");
    QTest::addRow("mains transformer: s1 of 5 VA at 2 A/mm², a hundredth")
        << transfoLines({5, 6, 0.8, 2}).value(13) << QStringLiteral("s1 =  0.01 mm ²");
    QTest::addRow("mains transformer: s2 of 5 VA at 48 V, in hundredths")
        << transfoLines({5, 48, 0.8, 4}).value(14) << QStringLiteral("s2 =  0.02 mm ²");
}

void TestCalcDisplay::smallestResults() {
    QFETCH(QString, printed);
    QFETCH(QString, expected);
    QVERIFY2(printed.endsWith(expected), qPrintable(printed));
}

void TestCalcDisplay::noPositiveResultReadsZero_data() {
    QTest::addColumn<Calculator>("calculator");
    QTest::addRow("filter capacitor") << Calculator::Condo;
    QTest::addRow("L-C filter") << Calculator::Lc;
    QTest::addRow("heat sink") << Calculator::Dissip;
    QTest::addRow("mains transformer") << Calculator::Transfo;
}

// Every answer the calculator accepts, from its bounds inwards, with every result it shows (the
// ones it reports as impossible aside): each value it prints is positive, and reads so.
void TestCalcDisplay::noPositiveResultReadsZero() {
    QFETCH(Calculator, calculator);
    QStringList zeros;
    int shown = 0;
    auto look = [&](const QStringList& lines, const QString& answers) {
        ++shown;
        for (const QString& line : lines)
            for (const QString& n : printedNumbers(line))
                if (leadingNumber(n) == 0)
                    zeros << answers + QStringLiteral(": ") + line.trimmed();
    };
    auto answersText = [](const std::vector<double>& v) {
        QStringList t;
        for (double x : v)
            t << QString::number(x);
        return t.join(QStringLiteral(", "));
    };
    switch (calculator) {
    case Calculator::Condo:
        sweep({{2, 3, 12, 100, 600}, {0, 0.5, 1}, {0.01, 0.02, 0.1, 1, 10}, {0, 1}},
              [&](const std::vector<double>& v) {
                  const VrMinBounds bounds = vrMinBounds(v[0]);
                  const double vrMin = bounds.lower + v[1] * (bounds.upper - bounds.lower);
                  const CondoInputs in{v[0], vrMin, v[2], v[3] != 0};
                  if (!computeCondo(in).impossible)
                      look(condoLines(in), answersText({v[0], vrMin, v[2], v[3]}));
              });
        break;
    case Calculator::Lc:
        sweep({{6, 50, 600}, {100, 1000, 50000}, {1, 10}, {1, 5, 20}, {0, 1, 2, 3}},
              [&](const std::vector<double>& v) {
                  const LcInputs in{v[0], v[1], v[2], v[3], LcInput(int(v[4]))};
                  if (!computeLc(in).impossible)
                      look(lcLines(in), answersText(v));
              });
        break;
    case Calculator::Dissip:
        // Positive answers only: a resistance typed as 0 is printed as 0, as typed.
        sweep({{50, 125, 200},
               {-40, 25, 124.9},
               {0.5, 10, 500},
               {0.1, 1.5, 10},
               {0.1, 0.5},
               {0.1, 0.5}},
              [&](const std::vector<double>& v) {
                  const DissipInputs in{v[0], v[1], v[2], v[3], v[4], v[5]};
                  const DissipResult r = computeDissip(in);
                  if (!r.impossible && r.q > 0)
                      look(dissipLines(in), answersText(v));
              });
        break;
    case Calculator::Transfo:
        sweep({{5, 6, 9, 20, 100, 1000}, {6, 24, 48}, {0.8, 1.15, 1.4}, {2, 2.5, 4}},
              [&](const std::vector<double>& v) {
                  look(transfoLines({v[0], v[1], v[2], v[3]}), answersText(v));
              });
        break;
    }
    QVERIFY(shown > 10);
    zeros.removeDuplicates();
    QVERIFY2(zeros.isEmpty(), qPrintable(zeros.mid(0, 10).join(u'\n')));
}

QTEST_APPLESS_MAIN(TestCalcDisplay)
#include "tst_calcdisplay.moc"
