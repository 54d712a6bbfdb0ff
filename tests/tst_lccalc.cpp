// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

// The L-C filter calculator without its windows: the worked numbers of the four inputs, the
// rejected filters, the values as shown, the result statements and the printed texts.

#include <QtTest>

#include "core/numbers.h"
#include "support/printtext.h"
#include "topics/filter/lccalc.h"

using namespace volterna;

// Registers LcInput as a meta-type so it can be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(volterna::LcInput)

namespace {

// A statement written as it reads in a listing: texts quoted, numbers in Str form, the
// separators "," and ";".
QString listing(const std::vector<PrintItem>& items) {
    QString s;
    for (const PrintItem& item : items) {
        // Each kind adds exactly one piece. Follow adds only ';', so the space seen before numbers
        // in the expected listings, as in "; 50;", comes from strForm.
        switch (item.kind()) {
        case PrintItem::Kind::Text: s += u'"' + item.text() + u'"'; break;
        case PrintItem::Kind::Number: s += strForm(item.number()); break;
        case PrintItem::Kind::Follow: s += u';'; break;
        case PrintItem::Kind::NextZone: s += u','; break;
        }
    }
    return s;
}

// The number item of a statement (the value it shows).
double valueOf(const std::vector<PrintItem>& items) {
    // Returns the first number item of the statement, or -1 when it has none; no expected value in
    // these tests is -1, so a statement without a number fails its comparison.
    for (const PrintItem& item : items)
        if (item.kind() == PrintItem::Kind::Number)
            return item.number();
    return -1;
}

}  // namespace

// QtTest runs the private slots in declaration order, feeding each X_data table's rows to X one at
// a time.
class TestLcCalc : public QObject {
    Q_OBJECT

private slots:
    void workedNumbers_data();
    void workedNumbers();
    void inputTexts();
    void displayedValues_data();
    void displayedValues();
    void resultStatementsInFull();
    void promptTexts();
    void printTextsAreWholeLines();
    void formulaLines();
};

// Each row: the answers, whether the filter is rejected, then what the result shows for
// Vr(moy), L(crit), L (µH) and C (µF).
void TestLcCalc::workedNumbers_data() {
    // The first four columns are the answers: peak input voltage in V, frequency in Hz, minimum
    // mean output current in A, and ripple in percent.
    QTest::addColumn<double>("vCrete");
    QTest::addColumn<double>("f");
    QTest::addColumn<double>("irMoyMin");
    QTest::addColumn<double>("dVr");
    QTest::addColumn<LcInput>("input");
    QTest::addColumn<bool>("impossible");
    QTest::addColumn<double>("henries");  // L, approximately
    QTest::addColumn<double>("vrMoy");
    QTest::addColumn<double>("lCrit");
    QTest::addColumn<double>("l");
    QTest::addColumn<double>("c");

    // In every accepted row L is three times L(crit), up to the cut to a tenth: here 3 × 33773.5 ≈
    // 101320.7 µH, and for three-phase half-wave 3 × 16452.4 ≈ 49357.2 µH.
    QTest::addRow("single-phase full-wave")
        << 50.0 << 100.0 << 1.0 << 1.0 << LcInput::MonoDouble << false << 0.10132 << 31.8 << 33773.5
        << 101320.7 << 3333.3;
    QTest::addRow("three-phase half-wave")
        << 50.0 << 100.0 << 1.0 << 1.0 << LcInput::TriSimple << false << 0.049357 << 41.3 << 16452.4
        << 49357.2 << 2566.0;
    QTest::addRow("three-phase full-wave")
        << 50.0 << 100.0 << 1.0 << 1.0 << LcInput::TriDouble << false << 0.013027 << 47.7 << 4342.3
        << 13026.9 << 2222.2;
    QTest::addRow("chopper") << 50.0 << 100.0 << 1.0 << 1.0 << LcInput::Hacheur << false << 0.15198
                             << 25.0 << 50660.3 << 151981.0 << 4244.1;
    // At 50 kHz and 10 A the values are small: L is 3.6 µH and C is 35.3 µF.
    QTest::addRow("chopper, highest f and current")
        << 6.0 << 50000.0 << 10.0 << 20.0 << LcInput::Hacheur << false << 3.6475e-6 << 3.0 << 1.2
        << 3.6 << 35.3;
    // A capacitance of 0.028 µF would show as 0 when cut down to a tenth.
    QTest::addRow("capacitance below a tenth of a uF")
        << 600.0 << 50000.0 << 1.0 << 20.0 << LcInput::MonoDouble << false << 2.4317e-3 << 382.0
        << 810.5 << 2431.6 << 0.027;
    // For rejected rows only impossible and L are checked, so the four shown columns are zeros
    // that are never read. Here L is 1.2158 H, above 1 H; in the next row it is 0.31 µH, below 1
    // µH.
    QTest::addRow("L above 1 H") << 600.0 << 100.0 << 1.0 << 1.0 << LcInput::MonoDouble << true
                                 << 1.2158 << 0.0 << 0.0 << 0.0 << 0.0;
    QTest::addRow("L below 1 uH") << 6.0 << 50000.0 << 10.0 << 20.0 << LcInput::TriDouble << true
                                  << 3.1265e-7 << 0.0 << 0.0 << 0.0 << 0.0;
    // A chopper at the lowest frequency and highest current: C about 0.35 F, still accepted.
    QTest::addRow("large capacitance accepted")
        << 6.0 << 100.0 << 10.0 << 1.0 << LcInput::Hacheur << false << 1.8238e-3 << 3.0 << 607.9
        << 1823.7 << 353676.8;
}

void TestLcCalc::workedNumbers() {
    QFETCH(double, vCrete);
    QFETCH(double, f);
    QFETCH(double, irMoyMin);
    QFETCH(double, dVr);
    QFETCH(LcInput, input);
    QFETCH(bool, impossible);
    QFETCH(double, henries);
    QFETCH(double, vrMoy);
    QFETCH(double, lCrit);
    QFETCH(double, l);
    QFETCH(double, c);

    // Aggregate order is peak voltage, frequency, minimum current, ripple, then the input type.
    const LcInputs in{vCrete, f, irMoyMin, dVr, input};
    const LcResult result = computeLc(in);
    QCOMPARE(result.impossible, impossible);
    // Relative tolerance, because the expected henries are given to only five significant figures:
    // 0.10132 H allows about ±1.0e-5 H.
    QVERIFY2(std::fabs(result.l - henries) < 1e-4 * henries,
             qPrintable(QString::number(result.l, 'g', 10)));
    if (impossible)
        return;

    const auto statements = lcResultStatements(in, result);
    // Nine statements: the input type, the four answers, then Vr(moy), L(crit), L and C at indices
    // 5 to 8, in the order resultStatementsInFull lists them.
    QCOMPARE(statements.size(), size_t(9));
    QCOMPARE(valueOf(statements[5]), vrMoy);
    QCOMPARE(valueOf(statements[6]), lCrit);
    QCOMPARE(valueOf(statements[7]), l);
    QCOMPARE(valueOf(statements[8]), c);
    // The filter meets the ripple asked: 2 Vh / (L C w²) is dVr percent of Vr(moy).
    const double ripple = 2 * result.vh / (result.l * result.c * result.w * result.w);
    // Checked on the result's unrounded fields rather than the shown tenths, which is why a
    // relative tolerance of 1e-9 can hold.
    QVERIFY(std::fabs(ripple - dVr / 100 * result.vrMoy) < 1e-9 * result.vrMoy);
}

void TestLcCalc::inputTexts() {
    // Each text must map to its input and back again, matched exactly as written, accents
    // included.
    const std::pair<LcInput, QString> texts[] = {
        {LcInput::MonoDouble, "Redresseur monophasé double alternance"},
        {LcInput::TriSimple, "Redresseur triphasé simple alternance"},
        {LcInput::TriDouble, "Redresseur triphasé double alternance"},
        {LcInput::Hacheur, "Hacheur"},
    };
    for (const auto& [input, text] : texts) {
        QCOMPARE(lcInputText(input), text);
        QCOMPARE(lcInputFromText(text), std::optional<LcInput>(input));
    }
    // The rectifier of the capacitor calculator is none of the filter's inputs.
    QVERIFY(!lcInputFromText(QStringLiteral("Redresseur monophasé simple alternance")));
    // An empty text maps to no input.
    QVERIFY(!lcInputFromText(QString()));
}

void TestLcCalc::displayedValues_data() {
    QTest::addColumn<double>("value");  // henries or farads
    QTest::addColumn<double>("shown");  // µH or µF
    // At 0.1 µ and above, values are cut down to a tenth, never rounded up: 101320.7097 µH shows
    // as 101320.7.
    QTest::addRow("cut down to a tenth") << 101320.7097e-6 << 101320.7;
    QTest::addRow("a tenth kept as computed") << 3333.3333e-6 << 3333.3;
    QTest::addRow("whole") << 2566.0012e-6 << 2566.0;
    // 0.1e-6 scaled to micro need not be exactly 0.1 in binary, yet the row expects 0.1 rather
    // than 0.099.
    QTest::addRow("exactly a tenth") << 0.1e-6 << 0.1;
    // Below a tenth the rows expect a cut to thousandths: 0.0999 gives 0.099, 0.027777 gives
    // 0.027, and 1 nF gives 0.001 µF.
    QTest::addRow("just below a tenth: two digits") << 0.0999e-6 << 0.099;
    QTest::addRow("lowest capacitance accepted") << 1e-9 << 0.001;
    QTest::addRow("two digits, cut down") << 2.7777e-8 << 0.027;
    QTest::addRow("zero stays zero") << 0.0 << 0.0;
}

void TestLcCalc::displayedValues() {
    QFETCH(double, value);
    QFETCH(double, shown);
    // QCOMPARE on doubles is a fuzzy comparison, so binary representation error in the shown value
    // does not fail it.
    QCOMPARE(displayedTenthsOfMicro(value), shown);
}

void TestLcCalc::resultStatementsInFull() {
    // The same answers as the "three-phase half-wave" row, so the numbers in the listing match
    // that row's expected values.
    const LcInputs in{50, 100, 1, 1, LcInput::TriSimple};
    QStringList statements;
    for (const auto& items : lcResultStatements(in, computeLc(in)))
        statements << listing(items);
    // Every line starts with a zone separator. Empty "" texts pad extra zones before the label,
    // and "\r\n\r\n" at the end of a text leaves a blank line after a group. C's 2566.0 prints as
    // " 2566" through strForm.
    const QStringList expected{
        ",\"Type du montage: \";\"Redresseur triphasé simple alternance\r\n\r\n\"",
        ",\"Amplitude de la tension d'entrée du filtre\",\"\",\"V(crête) = \"; 50;\" V\"",
        ",\"Fréquence de la tension d'entrée du filtre\",\"\",\"f = \"; 100;\" Hz\"",
        ",\"Valeur moyenne minimale du courant de sortie\",\"iR(moy)min = \"; 1;\" A\"",
        ",\"Valeur de l'ondulation crête à crête de la tension de sortie\",\"dVr = \"; 1;\" "
        "%\r\n\r\n\"",
        ",\"Valeur moyenne de la tension de sortie\",\"\",\"Vr(moy) = \"; 41.3;\" V\"",
        ",\"Inductance critique\",\"\",\"\",\"L(crit) = \"; 16452.4;\" µH\r\n\r\n\"",
        ",\"Inductance\",\"\",\"\",\"\",\"L = \"; 49357.2;\" µH\"",
        ",\"Capacité\",\"\",\"\",\"\",\"C = \"; 2566;\" µF\"",
    };
    QCOMPARE(statements, expected);
    QCOMPARE(lcResultCaption(), QStringLiteral("Résultats des calculs du filtre  L - C"));

    // Typed values are cut down to a tenth; Vr(moy) goes to the nearest tenth, halves to even.
    const LcInputs typed{52.37, 1234.56, 2.99, 4.05, LcInput::Hacheur};
    const auto items = lcResultStatements(typed, computeLc(typed));
    QCOMPARE(valueOf(items[1]), 52.3);
    QCOMPARE(valueOf(items[2]), 1234.5);
    QCOMPARE(valueOf(items[3]), 2.9);
    QCOMPARE(valueOf(items[4]), 4.0);
    QCOMPARE(valueOf(items[5]), 26.2);                      // 26.185
    // 32.5 tenths rounds to the even 32, so 3.2 is shown, whereas rounding halves up would give
    // 3.3.
    const LcInputs half{6.5, 100, 1, 1, LcInput::Hacheur};  // Vr(moy) 3.25: 32.5 tenths
    QCOMPARE(valueOf(lcResultStatements(half, computeLc(half))[5]), 3.2);
}

void TestLcCalc::promptTexts() {
    QCOMPARE(lcPromptCaption(), QStringLiteral("Calcul d'un filtre L - C"));
    // Each prompt is the label, an exact run of spaces, then the range. The padding is compared
    // character for character, so changing a label's length fails here unless the space count is
    // changed too.
    QCOMPARE(vCretePromptText(), QStringLiteral("Amplitude de la tension d'entrée du filtre") +
                                     QString(18, u' ') + QStringLiteral("V(crête)  (6 à 600v):"));
    QCOMPARE(frequencyPromptText(), QStringLiteral("Fréquence de la tension d'entrée du filtre") +
                                        QString(19, u' ') + QStringLiteral("f  (100Hz à 50KHz):"));
    QCOMPARE(irMoyMinPromptText(), QStringLiteral("Valeur moyenne minimale du courant de sortie") +
                                       QString(8, u' ') + QStringLiteral("iR(moy)min  (1 à 10A):"));
    QCOMPARE(ripplePromptText(), QStringLiteral("Valeur de l'ondulation crête à crête") +
                                     QString(25, u' ') + QStringLiteral("de la tension de sortie") +
                                     QString(48, u' ') + QStringLiteral("dVr  (1 à 20%)"));
}

void TestLcCalc::printTextsAreWholeLines() {
    struct Text {
        const char* name;
        QString text;
        int lines;
    };
    const Text texts[] = {
        {"L-C page", lcPageText(), 25},
        {"inductor page", inductorPageText(), 25},
        {"capacitor page", capacitorPageText(), 25},
        {"fundamentals", fundamentalsText(), 17},
        {"example", lcExampleText(), 21},
    };
    for (const Text& t : texts) {
        // CR LF only, between the lines; no bare line feed or carriage return.
        QCOMPARE(linesOf(t.text).size(), t.lines);
        QCOMPARE(t.text.count(u'\n'), t.lines - 1);
        QCOMPARE(t.text.count(u'\r'), t.lines - 1);
    }
}

// The lines quoted word for word, and the indent of the prose.
void TestLcCalc::formulaLines() {
    const QString x(QChar(u'\u00D7'));
    const QString pi(QChar(u'\u03C0'));
    struct Quoted {
        int line;
        QString text;
    };
    // Page lists 1-based line numbers: quoted lines that must match word for word, lines that must
    // be empty, and lines whose prose starts after an exact number of spaces.
    struct Page {
        const char* name;
        QString text;
        std::vector<Quoted> quoted;
        std::vector<int> empty;
        std::vector<std::pair<int, int>> indents;  // line, leading spaces of prose
    };
    const QString mains = QString(10, u' ') + "Réseau 230v / 50Hz";
    const QString considered = QString(10, u' ');
    const Page pages[] = {
        {"L-C page",
         lcPageText(),
         {{8, mains},
          {15, "     décomposition en série de Fourier est:  2 " + x + " Vt(crête)/" + pi + " " +
                   x + " ( 1 + 2/3 (cos(200 " + x + " " + pi + " " + x + " t)) - 2/15 (cos(400 " +
                   x + " " + pi + " " + x + " t)) ...)."},
          {18, QString(40, u' ') + "(1)          C  >>  1 / (4" + x + pi + x + "R" + x +
                   "f)         avec f = 50Hz."},
          {22, QString(40, u' ') + "(2)          L >> R / (4" + x + pi + x + "f) ."},
          {25, "     2 " + x + " Vt(crête) / " + pi + " ."}},
         {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13},
         {{14, 10}, {16, 10}, {17, 5}, {19, 10}, {20, 5}, {21, 5}, {23, 10}, {24, 5}}},
        {"inductor page",
         inductorPageText(),
         {{8, mains},
          {17, "          iL~(crête) =  Vl / (L " + x + " w) = (4/3) " + x + " Vt(crête) / (" + pi +
                   " " + x + " L " + x + " w) = Vt(crête) / (3 " + x + " " + pi + " ² " + x +
                   " f " + x + " L) , avec w = 4 " + x + " " + pi + " " + x + " f ."},
          {18, "          D'autre part,  IL = iR(moy) = Vr(moy) / R = V(moy) / R = 2 " + x +
                   " Vt(crête) / (" + pi + " " + x + " R) ."},
          {21, QString(40, u' ') + "(3)          L = R / (6 " + x + " " + pi + " " + x + " f) ."},
          {22,
           "          Cette valeur particulière de  L  est appelée  \u00AB inductance critique "
           "\u00BB ."}},
         {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13},
         {{14, 10}, {15, 5}, {16, 10}, {19, 10}, {20, 5}, {23, 10}, {24, 10}, {25, 5}}},
        {"capacitor page",
         capacitorPageText(),
         {{8, mains},
          {20, QString(20, u' ') + "Vr~(crête) = iL~(crête) / (C " + x +
                   " w)     et    Vr~(crête) "
                   "= 1/2 " +
                   x + " Vr(moy) " + x + " dVr         (dVr: ondulation de Vr)."},
          {22, QString(20, u' ') + "iL~(crête) = Vl(crête) / (L " + x + " w) = 2/3 " + x +
                   " Vr(moy) / (L " + x + " w) ."},
          {23, QString(40, u' ') + "(4)          C = 400 / (3 " + x + " L " + x + " w ² " + x +
                   " dVr%) ."}},
         {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13},
         {{14, 10}, {15, 5}, {16, 10}, {17, 10}, {18, 5}, {19, 5}, {21, 10}, {24, 10}, {25, 5}}},
        {"fundamentals",
         fundamentalsText(),
         {{2, "          E est l'amplitude du signal."},
          {5, "  Redressement monophasé double alternance: (4 " + x + " E) / (3 " + x + " " + pi +
                  ")"},
          {9, "  Redressement triphasé simple alternance: (3 " + x + " (3) \u00BD " + x +
                  " E) / (8 " + x + " " + pi + " )"},
          {13, "  Redressement triphasé double alternance: (6 " + x + " E) / (35 " + x + " " + pi +
                   ")"},
          {17, "  Signal rectangulaire (hacheur rapport cyclique 1/2): (2 " + x + " E) / " + pi}},
         {1, 3, 4, 6, 7, 8, 10, 11, 12, 14, 15, 16},
         {}},
        {"example",
         lcExampleText(),
         {{2, "     Cahier des charges:"},
          {3, "     Alimentation continue"},
          {4, "     Tension de sortie  Vr:  +30V"},
          {5, "     Courant de sortie maximal  iR:  6A"},
          {6, "     Amplitude de  Vt:  50V" + QString(42, u' ') + "réseau"},
          {7, "     Résistance de charge  R:  5 à 30 Ohms" + QString(8, u' ') + "230v / 50Hz"},
          {8, "     Ondulation crête à crête sur  Vr:  1%"},
          {14, "     D'après la relation (3),  Lcrit = R / (6 " + x + " " + pi + " " + x +
                   " f) = 30 / (6 " + x + " " + pi + " " + x + "50) = 32 mH."},
          {16, "     On choisit une inductance de 2 à 3 fois  Lcrit, par exemple  100 mH - 6A."},
          {19, "     D'après la relation (4),  C = 400 / (3 " + x + " L " + x + " w ² " + x +
                   " dVr%) = 400 / (3 " + x + " 0,1 " + x + " (2 " + x + " " + pi + " " + x +
                   " 100) ² " + x + " 1) = 3377 µF"},
          {21,
           "     On choisit un condensateur  4700 µF - 63v  (la tension est  50V  dans le cas "
           "d'un fonctionnement à vide)."}},
         {1, 9, 10, 11, 12, 13, 15, 17, 18, 20},
         {}},
    };
    for (const Page& page : pages) {
        const QStringList lines = linesOf(page.text);
        // lines.value returns an empty string for a line that does not exist, so a page that is
        // too short fails the comparison instead of reading out of range.
        for (const Quoted& q : page.quoted)
            QVERIFY2(lines.value(q.line - 1) == q.text,
                     qPrintable(QString("%1, line %2: %3")
                                    .arg(page.name)
                                    .arg(q.line)
                                    .arg(lines.value(q.line - 1))));
        for (int e : page.empty)
            QVERIFY2(lines.value(e - 1).isEmpty(),
                     qPrintable(QString("%1, line %2").arg(page.name).arg(e)));
        // The three conditions together mean exactly indent spaces followed by text: {17, 5}
        // accepts "     Text" but neither six spaces nor five spaces at the end of the line.
        for (const auto& [line, indent] : page.indents) {
            const QString& t = lines.value(line - 1);
            QVERIFY2(
                t.size() > indent && t.startsWith(QString(indent, u' ')) && t.at(indent) != u' ',
                qPrintable(QString("%1, line %2: %3").arg(page.name).arg(line).arg(t)));
        }
    }
    // The sentences that lead to the relations end where the relation follows.
    QVERIFY(linesOf(inductorPageText())[19].endsWith("Vt(crête) / (3 " + x + " " + pi + " ² " + x +
                                                     " f " + x + " L) = 2 " + x + " Vt(crête) / (" +
                                                     pi + " " + x + " R) , d'où:"));
    QVERIFY(linesOf(lcPageText())[16].endsWith(u':'));
    QVERIFY(linesOf(lcPageText())[20].endsWith(u':'));
}

// Runs without creating an application object.
QTEST_APPLESS_MAIN(TestLcCalc)
#include "tst_lccalc.moc"
