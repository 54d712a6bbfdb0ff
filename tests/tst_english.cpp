// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

// The program in English: the calculators read the same answers (decimal point or comma, the
// options) and print the same numbers as in French, in English words and in the same columns;
// the layout check finds what does not fit.

#include <QApplication>
#include <QPushButton>
#include <QtTest>

#include "shell/language.h"
#include "shell/picture.h"
#include "shell/program.h"
#include "shell/result.h"
#include "support/driver.h"
#include "support/layout.h"
#include "surface/page.h"
#include "topics/filter/condo.h"
#include "topics/filter/condowaves.h"
#include "topics/filter/lcwaves.h"
#include "topics/heatsink/thermalpath.h"

using namespace volterna;

namespace {

// The numbers of a results page, in reading order: what stays the same in every language.
QStringList numbersOf(const QStringList& lines) {
    QStringList numbers;
    static const QRegularExpression number(QStringLiteral("-?\\d+(?:\\.\\d+)?"));
    for (const QString& line : lines)
        for (auto it = number.globalMatch(line); it.hasNext();)
            numbers << it.next().captured();
    return numbers;
}

// Runs a calculator through its prompts with the given answers; returns the results page and,
// in `columns`, where the last run of each line with several runs starts (the value column).
QStringList calculate(Language language, const QStringList& menu, const QString& window,
                      const QString& button, const QList<Driver::Answer>& answers,
                      QList<double>* columns, QStringList* problems) {
    installTranslations(language, *QCoreApplication::instance());
    Driver driver;
    driver.passSplash();
    if (!driver.chooseMenu(menu)) {
        *problems << QStringLiteral("menu item missing");
        return {};
    }
    QStringList page;
    for (const Driver::Answer& a : answers)
        driver.answer(a);
    // The results window is read before it is left.
    driver.answer(Driver::inspect(
        [&page, columns](Window& w) {
            page = w.page().textLines();
            for (const PrintedLine& line : w.page().printedLines())
                if (line.pieces.size() > 1)
                    *columns << line.pieces.back().pos.x();
        },
        Driver::enter()));
    driver.click(window, button);
    *problems << driver.failures();
    return page;
}

}  // namespace

class TestEnglish : public QObject {
    Q_OBJECT

private slots:
    void cleanup() {
        installTranslations(Language::French, *QCoreApplication::instance());
        QVERIFY(Driver::liveTopLevels().isEmpty());
    }

    // The same answers give the same numbers in both languages; a comma reads as a point; the
    // option picked is recognised in English too (half wave here, the chopper below).
    void calculatorsAgree_data() {
        QTest::addColumn<QStringList>("menu");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("answers");  // "@Name" picks an option
        QTest::addColumn<QString>("englishWords");
        QTest::addRow("smoothing capacitor, half wave, commas")
            << QStringList{"Filtre      ", "Condensateur de filtrage"} << "Condo"
            << QStringList{"12,5", "9,5", "0,5", "@OptionSimple"}
            << "Single-phase half-wave rectifier";
        QTest::addRow("smoothing capacitor, points")
            << QStringList{"Filtre      ", "Condensateur de filtrage"} << "Condo"
            << QStringList{"12.5", "9.5", "0.5", "@OptionDouble"}
            << "Single-phase full-wave rectifier";
        QTest::addRow("L-C filter, chopper")
            << QStringList{"Filtre      ", "Filtre  L - C"} << "FiltreLC"
            << QStringList{"50", "20000", "1,5", "1", "@OptionHacheur"} << "Chopper";
        QTest::addRow("heat sink") << QStringList{"Dissipateur     "} << "Dissip"
                                   << QStringList{"125", "25", "10", "1,5", "0.3", "0,4"}
                                   << "Thermal resistance of the heat sink:";
        QTest::addRow("transformer")
            << QStringList{"Transformateur      ", "Pour alimentation linéaire"} << "Transfo"
            << QStringList{"100", "12", "1,2", "3"} << "Primary turns:";
    }
    void calculatorsAgree() {
        QFETCH(QStringList, menu);
        QFETCH(QString, window);
        QFETCH(QStringList, answers);
        QFETCH(QString, englishWords);
        QList<Driver::Answer> replies;
        for (const QString& a : answers)
            replies << (a.startsWith(u'@') ? Driver::pick(a.mid(1)) : Driver::type(a));
        const QString button = QStringLiteral("BPCalcul");
        QStringList problems;
        QList<double> frenchColumns;
        QList<double> englishColumns;
        const QStringList french =
            calculate(Language::French, menu, window, button, replies, &frenchColumns, &problems);
        const QStringList english =
            calculate(Language::English, menu, window, button, replies, &englishColumns, &problems);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
        QVERIFY(!french.isEmpty());
        QCOMPARE(numbersOf(english), numbersOf(french));
        QVERIFY2(english.join(u'\n').contains(englishWords), qPrintable(english.join(u'\n')));
        // The values stand in the French columns: the English labels keep their tab stops and
        // print zones.
        QVERIFY(!frenchColumns.isEmpty());
        QCOMPARE(englishColumns, frenchColumns);
    }

    // The lines under the student's oscillograms carry the same numbers in both languages, in
    // English words only (the capacitor cut to the µF, discontinuous conduction and the heat
    // path included).
    void oscillogramsSummaries() {
        const auto both = [](const std::function<QStringList()>& summary) {
            installTranslations(Language::French, *QCoreApplication::instance());
            const QStringList french = summary();
            installTranslations(Language::English, *QCoreApplication::instance());
            return std::pair{french, summary()};
        };
        const CondoInputs cut{600, 540, 0.01, false};
        const CondoInputs strong{12, 4.8, 1, true};
        const LcInputs resonant{50, 300, 1, 10, LcInput::TriDouble};
        const DissipInputs heat{125, 25, 10, 1.5, 0.3, 0.4};
        const std::vector<std::pair<QStringList, QStringList>> summaries = {
            both([&] { return condoWavesSummary(cut, simulateCondo(cut, computeCondo(cut))); }),
            both([&] {
                return condoWavesSummary(strong, simulateCondo(strong, computeCondo(strong)));
            }),
            both([&] {
                return lcWavesSummary(resonant, simulateLc(resonant, computeLc(resonant)), 3);
            }),
            both([&] { return thermalPathSummary(thermalPath(heat, computeDissip(heat))); }),
        };
        for (const auto& [french, english] : summaries) {
            QCOMPARE(english.size(), french.size());
            QCOMPARE(numbersOf(english), numbersOf(french));
            const QString text = english.join(u'\n');
            for (const char* word :
                 {"moy", "crête", "calcul:", "ondulation", "décharge", "conduction discontinue",
                  "température", "jonction", "dissipateur", " et ", "Redresseur", "fois"})
                QVERIFY2(!text.contains(QString::fromUtf8(word)), qPrintable(text));
        }
        QVERIFY(summaries[0].second.last().contains(QStringLiteral("cut to the µF")));
        QVERIFY(summaries[2].second.join(u' ').contains(QStringLiteral("discontinuous")));
        QCOMPARE(summaries[3].second.size(), 5);
    }

    // A picture with words shows its English variant in English, its French one otherwise; a
    // picture without words is the same in both languages. Every variant stands for a picture.
    void picturesWithWords() {
        Picture withWords;
        withWords.setObjectName(QStringLiteral("ImageMono"));
        Picture withoutWords;
        withoutWords.setObjectName(QStringLiteral("ImageGraetz"));
        QCOMPARE(withWords.resourcePath(), QStringLiteral(":/pictures/ImageMono.svg"));
        installTranslations(Language::English, *QCoreApplication::instance());
        QCOMPARE(withWords.resourcePath(), QStringLiteral(":/pictures/en/ImageMono.svg"));
        QCOMPARE(withoutWords.resourcePath(), QStringLiteral(":/pictures/ImageGraetz.svg"));
        const QStringList variants = QDir(QStringLiteral(":/pictures/en")).entryList();
        QVERIFY(variants.size() >= 9);
        for (const QString& variant : variants) {
            QVERIFY2(QFile::exists(QStringLiteral(":/pictures/") + variant), qPrintable(variant));
            QFile file(QStringLiteral(":/pictures/en/") + variant);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QString svg = QString::fromUtf8(file.readAll());
            for (const char* french : {">secteur<", ">Réseau<", "crête<", ">COURANT<"})
                QVERIFY2(!svg.contains(QString::fromUtf8(french)), qPrintable(variant));
        }
    }

    // The check reports a line past the page's edge, a line under a control and a caption wider
    // than its button, and nothing on a window that fits.
    void layoutCheckFindsWhatDoesNotFit() {
        installTranslations(Language::English, *QCoreApplication::instance());
        Driver driver;
        driver.passSplash();
        QVERIFY(driver.chooseMenu({"Filtre      ", "Condensateur de filtrage"}));
        Condo& condo = Program::instance().get<Condo>();
        QCOMPARE(condo.windowTitle(), QStringLiteral("Choosing a smoothing capacitor"));
        QVERIFY2(layoutProblems(condo).isEmpty(), qPrintable(layoutProblems(condo).join(u'\n')));
        QVERIFY2(frenchLeft(condo).isEmpty(), qPrintable(frenchLeft(condo).join(u'\n')));

        Page& page = condo.page();
        QPushButton* back = condo.findChild<QPushButton*>(QStringLiteral("Annuler"));
        QVERIFY(back);
        const QString tooLong(200, u'x');
        page.print(tooLong);
        // Under the bottom row of buttons, from the left edge.
        page.setCurrentY(back->geometry().top() / 1.0);
        page.print(QString(60, u'w'));
        back->setText(QStringLiteral("Back to where this window was opened from"));
        page.print(QStringLiteral("On néglige la chute de tension dans le redresseur."));
        QCOMPARE(frenchLeft(condo).size(), 1);
        const QString all = layoutProblems(condo).join(u'\n');
        QVERIFY2(all.contains(QStringLiteral("runs past the right edge")), qPrintable(all));
        QVERIFY2(all.contains(QStringLiteral("runs into Annuler")) ||
                     all.contains(QStringLiteral("runs into BP")),
                 qPrintable(all));
        QVERIFY2(all.contains(QStringLiteral("does not fit its control Annuler")), qPrintable(all));
    }
};

QTEST_MAIN(TestEnglish)
#include "tst_english.moc"
