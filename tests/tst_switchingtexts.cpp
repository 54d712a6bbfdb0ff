// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

// The texts of the switching supply window and its converter pages, without their windows: the
// structure page, the convention page, and each converter's caption and choice of components.

#include <QtTest>

#include "topics/switching/switchingtexts.h"
#include "topics/transformer/transfocalc.h"

using namespace volterna;

// Lets a QTest column and QFETCH hold a Converter value, as choiceTexts_data and choiceTexts need.
Q_DECLARE_METATYPE(Converter)

namespace {

// The multiplication sign and the one-half sign, each a single character, used in the expected
// formulas. choiceTexts checks that no '*' or '^' appears in their place.
const QString x(QChar(u'\u00D7'));
const QString half(QChar(u'\u00BD'));

// Runs of spaces in the expected texts are built as sp(n), so their exact counts stay readable,
// for example sp(45) after "rapport cyclique  a".
QString sp(int n) {
    return QString(n, u' ');
}

}  // namespace

class TestSwitchingTexts : public QObject {
    Q_OBJECT

private slots:
    void choiceTexts_data();
    void choiceTexts();
    void captionsNameTheirConverter();
    void structurePage();
    void conventionPage();
};

// Each row: a converter, its caption and every line of its text.
void TestSwitchingTexts::choiceTexts_data() {
    QTest::addColumn<Converter>("converter");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("lines");

    const QString constant = QStringLiteral("La tension  E  est constante.");
    const QString accumulation =
        QStringLiteral("L'élément magnétique fonctionne en inductance d'accumulation d'énergie.");
    const QString capacitor = QStringLiteral("Un filtrage par condensateur est suffisant.");
    const QString given = QStringLiteral("La tension de sortie est donnée par:   V = E  ");
    // Every row completes these 45 spaces with its own ending, such as "ou par la période de
    // hachage  T." for the complete-demagnetisation Flyback.
    const QString adjusted =
        QStringLiteral("et peut être ajustée par le rapport cyclique  a") + sp(45);
    const QString fastDiode = QStringLiteral("D  est une diode rapide.");
    const QString switchVoltage = "H  doit tenir la tension:   E + V " + x + " n1/n2.";

    // The lines are compared exactly, so every doubled space and padding run must match, and each
    // list gives the line count.
    QTest::addRow("flyback, complete demagnetisation")
        << Converter::FlyComplete << "Convertisseur Flyback à démagnétisation complète"
        << QStringList{
               constant,
               accumulation,
               "L'énergie est emmagasinée durant la période de conduction du transistor  H ( de  "
               "0  à  aT ), puis restituée par le secondaire à partir de l'instant   aT.",
               capacitor,
               given + x + "  a  " + x + "  ( (R " + x + " T) / (2 " + x + " L) )" + half,
               adjusted + "ou par la période de hachage  T.",
               fastDiode,
               switchVoltage,
               "Le montage à démagnétisation incomplète" + sp(52) +
                   "permet un courant de sortie plus important.",
           };
    QTest::addRow("flyback, incomplete demagnetisation")
        << Converter::FlyIncomplete << "Convertisseur Flyback à démagnétisation incomplète"
        << QStringList{
               constant,
               accumulation,
               "L'énergie est emmagasinée durant la période de conduction du transistor  H ( de  "
               "0  à  aT ), puis restituée par le secondaire de  aT  à  T.",
               capacitor,
               given + x + "  ( n2 / n1 )  " + x + "  ( a / ( 1 - a ) ).",
               adjusted + "ou par le rapport du nombre de spires.",
               fastDiode,
               switchVoltage,
               "Ce montage permet un courant de sortie plus important" + sp(32) +
                   "que le montage à démagnétisation complète.",
           };
    QTest::addRow("forward") << Converter::Forward << "Convertisseur Forward"
                             << QStringList{
                                    constant,
                                    "L'élément magnétique fonctionne en transformateur.",
                                    "L'énergie transite du primaire  n1  au secondaire  n2" +
                                        sp(27) +
                                        "pendant la phase de conduction du transistor  H  .",
                                    "Un enroulement auxiliaire  n3  de démagnétisation est "
                                    "nécessaire.",
                                    "Un filtrage  L - C  est réalisé en sortie.",
                                    given + x + "  ( n2 / n1 )  " + x + "   a",
                                    adjusted + "ou par le rapport du nombre de spires  n2 / n1.",
                                    "D1, D2 et D3 sont des diodes rapides.",
                                    "H  doit tenir la tension:   E  " + x + " (1+n1/n3).",
                                    "Les oscillogrammes sont donnés pour  n1 = n3.",
                                };
}

void TestSwitchingTexts::choiceTexts() {
    QFETCH(Converter, converter);
    QFETCH(QString, caption);
    QFETCH(QStringList, lines);
    QCOMPARE(converterCaption(converter), caption);
    const QString text = converterChoiceText(converter);
    // Splitting on "\r\n" must give exactly the row's lines.
    QCOMPARE(text.split(QStringLiteral("\r\n")), lines);
    // The line breaks are CR LF only, and the signs are single characters of their own.
    QCOMPARE(text.count(u'\n'), lines.size() - 1);
    QCOMPARE(text.count(u'\r'), lines.size() - 1);
    QVERIFY(!text.contains(u'*') && !text.contains(QStringLiteral("^")));
}

// Each converter's caption must map back to that converter. Only an exact match counts: a trailing
// space, lower case, a shorter prefix or an empty string names none.
void TestSwitchingTexts::captionsNameTheirConverter() {
    for (Converter c : allConverters)
        QCOMPARE(converterOfCaption(converterCaption(c)), std::optional<Converter>(c));
    // The converter window's designed caption, and captions that only look alike, name none.
    for (const char* other : {"Alimentation à découpage", "", "Convertisseur Forward ",
                              "convertisseur forward", "Convertisseur Flyback à démagnétisation"})
        QVERIFY2(!converterOfCaption(QString::fromUtf8(other)), other);
}

// Of the 24 lines, the first 23 are compared exactly, blank ones included. The last is checked
// only by its shape.
void TestSwitchingTexts::structurePage() {
    QCOMPARE(decoupPageCaption(),
             QStringLiteral("Structure d'une alimentation à découpage régulée en tension"));
    const QStringList lines = decoupPageText().split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 24);
    const QStringList expected{
        "",
        sp(10) + "Le transformateur assure l'isolation galvanique. Il peut se situer: ",
        "",
        sp(5) + "- en tête de l'alimentation ( sur le réseau 50 Hz ):",
        "",
        "",
        sp(10) + "réseau",
        "",
        "",
        "",
        sp(27) + "Transformateur" + sp(7) + "Redresseur" + sp(12) + "Filtre" + sp(14) + "Hacheur" +
            sp(16) + "Filtre" + sp(17) + "Charge",
        "",
        "",
        sp(5) + "- dans une partie intermédiaire, après un onduleur autonome:",
        "",
        "",
        sp(10) + "réseau",
        "",
        "",
        "",
        sp(29) + "Redresseur" + sp(10) + "Filtre" + sp(9) + "Onduleur" + sp(6) + "Transformateur" +
            sp(7) + "Redresseur" + sp(9) + "Filtre" + sp(11) + "Charge",
        "",
        "",
    };
    QCOMPARE(lines.mid(0, 23), expected);
    // The closing sentence, in prose: one indented line about the most used solution and the
    // size of the transformer.
    const QString& last = lines[23];
    // Index 10 is the first character after the ten-space indent, so the line must begin with
    // exactly ten spaces.
    QVERIFY2(last.startsWith(sp(10)) && last.at(10) != u' ' && last.endsWith(u'.'),
             qPrintable(last));
    QVERIFY(last.contains(QStringLiteral("transformateur")));
}

void TestSwitchingTexts::conventionPage() {
    QCOMPARE(conventionCaption(), QStringLiteral("Convention utilisée pour les transformateurs"));
    // The text's top position is compared as the exact double 150.
    QCOMPARE(conventionTextTop, 150.0);
    const QStringList expected{
        sp(10) + "Le repère (cercle noir) indique les bornes homologues du transformateur:",
        sp(10) + "lorsque la tension  Ve  est positive, le courant  ie  est rentrant,",
        sp(10) + "le courant  is  est sortant, la tension  Vs  est positive.",
        "",
        "",
        sp(10) + "Les bornes homologues sont définies par les sens de bobinage",
        sp(10) + "des enroulements primaires et secondaires.",
    };
    // Seven lines, with two empty lines between the two paragraphs.
    QCOMPARE(decoupConventionText().split(QStringLiteral("\r\n")), expected);
}

QTEST_APPLESS_MAIN(TestSwitchingTexts)
#include "tst_switchingtexts.moc"
