// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

// Hostile answers through every numeric prompt of every calculator, end to end through the real
// windows. Each answer is pasted into the entry box (which keeps at most 50 characters) and
// confirmed with OK; by the prompting rule an empty answer ends the calculation, a number outside
// the prompt's range brings the same prompt back, and any other number is taken: the calculation
// then runs with every other prompt at its default, and its result page must be the one the
// calculator's own functions give for the number the reading rule gives.
//
// A calculator's prompt joins the table with one line in promptRoutes().

#include <QLineEdit>
#include <QTest>
#include <QTextEdit>
#include <array>
#include <cmath>
#include <functional>
#include <limits>

#include "core/numbers.h"
#include "shell/program.h"
#include "shell/window.h"
#include "support/driver.h"
#include "support/menucaptions.h"
#include "topics/filter/condocalc.h"
#include "topics/filter/lccalc.h"
#include "topics/heatsink/dissipcalc.h"
#include "topics/transformer/transfocalc.h"

using namespace volterna;

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
const double kEnds = std::numeric_limits<double>::quiet_NaN();  // the calculation ends

// One numeric prompt of a calculator, as the student reaches it.
struct PromptRoute {
    QString name;
    QStringList menu;  // the menu item that opens the calculator's window
    QString window;    // that window
    QString button;    // the button that starts the calculation
    int before;        // prompts answered with their defaults before this one
    double minimum;    // the range of this prompt when the earlier ones took their defaults
    double maximum;
    // The result page when this prompt takes the value and every other prompt its default; an
    // empty text when the calculator must report the values as wrong.
    std::function<QString(double)> resultFor;
};

QString condoResultFor(double vrMax, double vrMin, double irMoy) {
    const CondoInputs in{vrMax, vrMin, irMoy, false};
    const CondoResult result = computeCondo(in);
    return result.impossible ? QString() : condoResultText(in, result);
}

QString dissipResultFor(int prompt, double value) {
    const std::array<DissipPrompt, 6> prompts = dissipPrompts();
    std::array<double, 6> v{};
    for (size_t i = 0; i < prompts.size(); ++i)
        v[i] = leadingNumber(prompts[i].defaultText);
    v[size_t(prompt)] = value;
    const DissipInputs in{v[0], v[1], v[2], v[3], v[4], v[5]};
    const DissipResult result = computeDissip(in);
    return result.impossible ? QString() : dissipResultText(in, result);
}

// The L-C filter prints its result as print statements: the same lines, as one text.
QString lcResultFor(const LcInputs& in) {
    const LcResult result = computeLc(in);
    if (result.impossible)
        return {};
    Page scratch(PageDesign{QSize(509, 325)});
    for (const std::vector<PrintItem>& statement : lcResultStatements(in, result))
        scratch.print(statement);
    return scratch.textLines().join(QStringLiteral("\r\n"));
}

QString transfoResultFor(const TransfoInputs& in) {
    return transfoResultText(computeTransfo(in));
}

// The heat sink's six prompts, one line each.
QList<PromptRoute> dissipRoutes() {
    QList<PromptRoute> routes;
    const std::array<DissipPrompt, 6> prompts = dissipPrompts();
    for (int i = 0; i < int(prompts.size()); ++i)
        routes << PromptRoute{QStringLiteral("heat sink prompt %1").arg(i + 1),
                              {bar::dissipateur},
                              "Dissip",
                              "BPCalcul",
                              i,
                              prompts[size_t(i)].minimum,
                              prompts[size_t(i)].maximum,
                              [i](double v) { return dissipResultFor(i, v); }};
    return routes;
}

QList<PromptRoute> promptRoutes() {
    const QStringList condo{bar::filtre, QStringLiteral("Condensateur de filtrage")};
    const VrMinBounds vrMinFor12 = vrMinBounds(12);
    const QStringList lc{bar::filtre, QStringLiteral("Filtre  L - C")};
    const QStringList transfo{bar::transformateur, QStringLiteral("Pour alimentation linéaire")};
    return QList<PromptRoute>{
               {"filter capacitor Vr(max)", condo, "Condo", "BPCalcul", 0, 2, 600,
                [](double v) {
                    return condoResultFor(v, leadingNumber(vrMinDefaultText(vrMinBounds(v))), 1);
                }},
               {"filter capacitor Vr(min)", condo, "Condo", "BPCalcul", 1, vrMinFor12.lower,
                vrMinFor12.upper, [](double v) { return condoResultFor(12, v, 1); }},
               {"filter capacitor iR(moy)", condo, "Condo", "BPCalcul", 2, 0.01, 10,
                [](double v) { return condoResultFor(12, 4.8, v); }},
               {"L-C filter V(crête)", lc, "FiltreLC", "BPCalcul", 0, 6, 600,
                [](double v) {
                    return lcResultFor({v, 100, 1, 1});
                }},
               {"L-C filter f", lc, "FiltreLC", "BPCalcul", 1, 100, 50000,
                [](double v) {
                    return lcResultFor({50, v, 1, 1});
                }},
               {"L-C filter iR(moy)min", lc, "FiltreLC", "BPCalcul", 2, 1, 10,
                [](double v) {
                    return lcResultFor({50, 100, v, 1});
                }},
               {"L-C filter dVr", lc, "FiltreLC", "BPCalcul", 3, 1, 20,
                [](double v) {
                    return lcResultFor({50, 100, 1, v});
                }},
               {"transformer P", transfo, "Transfo", "BPCalcul", 0, 5, 1000,
                [](double v) {
                    return transfoResultFor({v, 24, 1.15, 2.5});
                }},
               {"transformer V2", transfo, "Transfo", "BPCalcul", 1, 6, 48,
                [](double v) {
                    return transfoResultFor({100, v, 1.15, 2.5});
                }},
               {"transformer B", transfo, "Transfo", "BPCalcul", 2, 0.8, 1.4,
                [](double v) {
                    return transfoResultFor({100, 24, v, 2.5});
                }},
               {"transformer d", transfo, "Transfo", "BPCalcul", 3, 2, 4,
                [](double v) {
                    return transfoResultFor({100, 24, 1.15, v});
                }},
           } +
           dissipRoutes();
}

// The answers, with the number the reading rule gives for what the entry box holds (NaN: the
// box is empty and the calculation ends).
struct Hostile {
    const char* name;
    QString text;
    double value;
};

QList<Hostile> hostileAnswers() {
    return {
        {"empty", QString(), kEnds},
        {"one blank", QStringLiteral(" "), 0},
        {"carriage return alone", QStringLiteral("\r"), 0},
        {"50 characters", QString(50, u'9'), 99999999999999999999999999999999999999999999999999.0},
        {"51 characters, cut to 50", QString(51, u'7'),
         77777777777777777777777777777777777777777777777777.0},
        {"overflow", QStringLiteral("1E400"), kInf},
        {"negative overflow", QStringLiteral("-1E400"), -kInf},
        {"underflow", QStringLiteral("1E-400"), 0},
        {"hexadecimal", QStringLiteral("&HFFFFFFFF"), 4294967295.0},
        {"small hexadecimal", QStringLiteral("&h1F"), 31},
        {"hexadecimal without digits", QStringLiteral("&H"), 0},
        {"octal", QStringLiteral("&O777"), 511},
        {"octal without digits", QStringLiteral("&O"), 0},
        {"ampersand", QStringLiteral("&"), 0},
        {"C hexadecimal", QStringLiteral("0x10"), 0},
        {"minus zero", QStringLiteral("-0"), 0},
        {"point first", QStringLiteral(".5"), 0.5},
        {"point last", QStringLiteral("5."), 5},
        {"point alone", QStringLiteral("."), 0},
        {"comma", QStringLiteral("1,5"), 1.5},
        {"comma below one", QStringLiteral("0,8"), 0.8},
        {"two commas", QStringLiteral("1,5,3"), 1.5},
        {"two points", QStringLiteral("1.5.3"), 1.5},
        {"comma alone", QStringLiteral(","), 0},
        {"thousands blank", QStringLiteral("1 000"), 1000},
        {"thousands no-break space", QStringLiteral("1\u00a0000"), 1000},
        {"thousands narrow no-break space", QStringLiteral("1\u202f000"), 1000},
        {"thin space is no blank", QStringLiteral("1\u20092"), 1},
        {"blanks between digits", QStringLiteral("1 2 3"), 123},
        {"leading no-break spaces", QStringLiteral("\u00a0\u00a07"), 7},
        {"right-to-left mark first", QStringLiteral("\u200f12"), 12},
        {"zero-width space between digits", QStringLiteral("1\u200b2"), 12},
        {"byte-order mark first", QStringLiteral("\ufeff0,5"), 0.5},
        {"unit", QStringLiteral("12V"), 12},
        {"unit after blank", QStringLiteral("5 V"), 5},
        {"letters", QStringLiteral("abc"), 0},
        {"infinity sign", QStringLiteral("\u221e"), 0},
        {"NaN", QStringLiteral("NaN"), 0},
        {"Inf", QStringLiteral("Inf"), 0},
        {"fullwidth digits", QStringLiteral("\uff11\uff12"), 0},
        {"arabic-indic digit", QStringLiteral("\u0663"), 0},
        {"emoji", QStringLiteral("\U0001f600"), 0},
        {"minus sign", QStringLiteral("\u22125"), -5},
        {"hyphen then blank", QStringLiteral("- 5"), -5},
        {"two minus signs", QStringLiteral("--5"), 0},
        {"plus", QStringLiteral("+7"), 7},
        {"plus alone", QStringLiteral("+"), 0},
        {"negative", QStringLiteral("-12"), -12},
        {"tabs", QStringLiteral("\t12\t"), 12},
        {"line feed inside", QStringLiteral("1\n2"), 12},
        {"CR LF after", QStringLiteral("5\r\n"), 5},
        {"exponent", QStringLiteral("1e1"), 10},
        {"exponent with sign", QStringLiteral("1e+1"), 10},
        {"comma and exponent", QStringLiteral("2,5e1"), 25},
        {"exponent alone", QStringLiteral("E5"), 0},
        {"exponent without digits", QStringLiteral("12E"), 12},
        {"exponent sign without digits", QStringLiteral("3E+"), 3},
        {"large", QStringLiteral("9E15"), 9e15},
        {"2", QStringLiteral("2"), 2},
        {"just below 2", QStringLiteral("1.9999999"), 1.9999999},
        {"0.01", QStringLiteral("0.01"), 0.01},
        {"just below 0.01", QStringLiteral("0.009999"), 0.009999},
        {"4.8", QStringLiteral("4.8"), 4.8},
        {"10", QStringLiteral("10"), 10},
        {"just above 10", QStringLiteral("10.000001"), 10.000001},
        {"11.8", QStringLiteral("11.8"), 11.8},
        {"600", QStringLiteral("600"), 600},
        {"just above 600", QStringLiteral("600.0000001"), 600.0000001},
    };
}

// What became of the answer.
struct Outcome {
    QString held;                // what the entry box held when OK was pressed
    int promptOpenings = 0;      // openings of the hostile prompt
    bool message = false;        // the calculator reported wrong values
    QStringList result;          // the result page's lines, empty when none was shown
    QStringList expectedResult;  // the expected result text, printed on the same page
    QStringList unexpected;
};

QString promptText(Window& w) {
    return w.findChild<QTextEdit*>(QStringLiteral("Texte"))->toPlainText();
}

}  // namespace

class TestHostile : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void hostileAnswers_data();
    void hostileAnswers();
};

void TestHostile::cleanup() {
    Driver::verifyNoWindowLeft();
}

void TestHostile::hostileAnswers_data() {
    QTest::addColumn<int>("route");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<double>("value");
    const QList<PromptRoute> routes = promptRoutes();
    for (int r = 0; r < routes.size(); ++r)
        for (const Hostile& h : ::hostileAnswers())
            QTest::addRow("%s: %s", qPrintable(routes[r].name), h.name) << r << h.text << h.value;
}

void TestHostile::hostileAnswers() {
    QFETCH(int, route);
    QFETCH(QString, answer);
    QFETCH(double, value);
    const PromptRoute r = promptRoutes()[route];

    Driver driver;
    driver.passSplash();
    QVERIFY(driver.chooseMenu(r.menu));

    Outcome out;
    enum class Phase { Before, Answered, Taken, Over } phase = Phase::Before;
    int valeurOpenings = 0;
    QString hostilePrompt, hostileDefault;
    // Answers each modal window as it comes, queueing an answer for the next one when one is due.
    std::function<void(Window&)> next = [&](Window& w) {
        if (w.objectName() == u"Msge") {
            out.message = true;
            phase = Phase::Over;  // the calculator starts again from its first prompt
            driver.answer(next);
            Driver::ok()(w);
            return;
        }
        if (w.objectName() == u"Result") {
            out.result = w.page().textLines();
            w.page().cls();
            w.page().print(r.resultFor(value));
            out.expectedResult = w.page().textLines();
            Driver::cancel()(w);  // "Retourner"
            return;
        }
        if (w.objectName() != u"Valeur") {
            out.unexpected << w.objectName();
            Driver::ok()(w);
            return;
        }
        auto* box = w.findChild<QLineEdit*>(QStringLiteral("TexteValeur"));
        switch (phase) {
        case Phase::Before:
            if (valeurOpenings++ < r.before) {
                driver.answer(next);
                Driver::enter()(w);
                return;
            }
            ++out.promptOpenings;
            hostilePrompt = promptText(w);
            hostileDefault = box->text();
            // Pasted over the selected default, then OK.
            box->selectAll();
            box->insert(answer);
            out.held = box->text();
            phase = Phase::Answered;
            if (!out.held.isEmpty())
                driver.answer(next);
            Driver::ok()(w);
            return;
        case Phase::Answered:
            if (box->isVisible() && promptText(w) == hostilePrompt &&
                box->text() == hostileDefault && box->selectedText() == hostileDefault) {
                // Asked again: the same prompt with its default selected. Ended here.
                ++out.promptOpenings;
                phase = Phase::Over;
                Driver::cancel()(w);
                return;
            }
            phase = Phase::Taken;
            [[fallthrough]];
        case Phase::Taken:
            driver.answer(next);
            Driver::enter()(w);  // the later prompts with their defaults
            return;
        case Phase::Over: Driver::cancel()(w); return;
        }
    };
    driver.answer(next);
    QVERIFY(driver.click(r.window, r.button));
    QVERIFY2(driver.failures().isEmpty(), qPrintable(driver.failures().join(u'\n')));
    QVERIFY(!driver.answersLeft());
    QVERIFY2(out.unexpected.isEmpty(), qPrintable(out.unexpected.join(u',')));

    QCOMPARE(out.held, answer.left(50));
    const double read = leadingNumber(out.held);
    QVERIFY2(read == (std::isnan(value) ? 0.0 : value), qPrintable(QString::number(read, 'g', 17)));
    if (std::isnan(value)) {
        // Ended: nothing more asked, nothing shown.
        QCOMPARE(out.promptOpenings, 1);
        QVERIFY(out.result.isEmpty() && !out.message);
    } else if (!(value >= r.minimum && value <= r.maximum)) {
        QCOMPARE(out.promptOpenings, 2);  // it came back as it was
        QVERIFY(out.result.isEmpty() && !out.message);
    } else {
        QCOMPARE(out.promptOpenings, 1);
        if (r.resultFor(value).isEmpty()) {
            QVERIFY2(out.message, "the wrong values were not reported");
            QVERIFY(out.result.isEmpty());
        } else {
            QVERIFY(!out.message);
            QVERIFY(!out.result.isEmpty());
            QCOMPARE(out.result, out.expectedResult);
        }
    }
    // The calculator's window is still up and leaves as ever.
    QVERIFY(driver.window(r.window)->isVisible());
    QVERIFY(driver.click(r.window, QStringLiteral("Annuler")));
    QVERIFY(driver.window(QStringLiteral("Menu"))->isEnabled());
}

QTEST_MAIN(TestHostile)
#include "tst_hostile.moc"
