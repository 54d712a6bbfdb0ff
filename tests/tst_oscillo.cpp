// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

// The student's oscillograms through the real windows: the picture "Vos oscillogrammes" under
// the results of the three calculators, the window it opens, its keyboard, its text for screen
// readers, its export, and that nothing else offers it.

#include <QAccessible>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "shell/oscillo.h"
#include "shell/pageprint.h"
#include "shell/picture.h"
#include "shell/program.h"
#include "shell/window.h"
#include "support/driver.h"
#include "support/menucaptions.h"
#include "support/recorder.h"
#include "surface/page.h"
#include "surface/pagefont.h"
#include "topics/filter/condowaves.h"
#include "topics/filter/lcwaves.h"
#include "topics/heatsink/thermalpath.h"

using namespace volterna;

namespace {

// Object name of the picture that opens the oscillograms. look uses it to find the picture on the
// results window, and Driver::clickLater uses it to click there.
const QString picture = QStringLiteral("ImageOscillo");

// What the results and the oscillograms windows looked like when they came up.
struct Seen {
    // Object name of the window inspected, which the tests compare with "Result" or "Oscillo".
    QString window;
    QString caption;
    // Set only when the window has a child with the picture's name, so it stays false on windows
    // without it as well as on windows where it is hidden.
    bool pictureShown = false;
    QString tooltip, accessibleName;
    // Stays NoRole when Qt gives the picture no accessible interface.
    QAccessible::Role role = QAccessible::NoRole;
    // True only if the picture turns up within ten steps of the focus chain after "Annuler" and
    // takes Tab focus.
    bool tabReaches = false;
    QStringList coveredText;  // printed text under the picture
    // The page's lines as Page::textLines reads them back. Labels drawn in a picture are not part
    // of them.
    QStringList page;
    // Number of open polylines on the page, taken as the drawn curves. Closed polygons are left
    // out.
    size_t curves = 0;
    // modal, resultUnder, focusOnRetourner and printPicture only matter for the oscillograms
    // window; on the results window they are recorded but not checked.
    bool modal = false, resultUnder = false, focusOnRetourner = false, printPicture = false;
    QString accessibleText;
};

// Appends one snapshot of the window at hand to seen, then runs then, the answer that moves on.
// seen is captured by reference, so the list must live until the driver has run every queued
// answer. Each test keeps it local and reads it only after driver.click returns.
Driver::Answer look(QList<Seen>& seen, Driver::Answer then) {
    return Driver::inspect(
        [&seen](Window& w) {
            Seen s;
            s.window = w.objectName();
            s.caption = w.windowTitle();
            s.page = w.page().textLines();
            // The picture's fields are only filled in when the window has it. On other windows
            // they keep the defaults of Seen.
            if (auto* p = w.findChild<Picture*>(picture)) {
                s.pictureShown = p->isVisible();
                s.tooltip = p->toolTip();
                // a can be null, so the name falls back to an empty string and the role to NoRole.
                QAccessibleInterface* a = QAccessible::queryAccessibleInterface(p);
                s.accessibleName = a ? a->text(QAccessible::Name) : QString();
                s.role = a ? a->role() : QAccessible::NoRole;
                // Tab from "Retourner" comes round to the picture.
                QWidget* next = w.findChild<QWidget*>(QStringLiteral("Annuler"));
                // The focus chain is circular, so the walk is capped at ten steps instead of
                // running until it returns to "Annuler". A picture further away than ten steps
                // counts as not reached.
                for (int i = 0; i < 10 && next; ++i) {
                    next = next->nextInFocusChain();
                    if (next == p && (p->focusPolicy() & Qt::TabFocus))
                        s.tabReaches = true;
                }
                // The picture's geometry, in window coordinates, is compared directly with the
                // page's pixel positions. Each text run is boxed from its origin p1 with its
                // measured width and one line advance, and any overlap counts as covered.
                const QRectF area = p->geometry();
                for (const PageOp& op : w.page().ops())
                    if (op.kind == PageOp::Kind::Text &&
                        area.intersects(QRectF(op.p1, QSizeF(op.textWidth, lineAdvance()))))
                        s.coveredText << op.text;
            }
            // The bool adds 0 or 1 per operation. Closed polylines (filled shapes) are not curves
            // here.
            for (const PageOp& op : w.page().ops())
                s.curves += op.kind == PageOp::Kind::Polyline && !op.closed;
            s.modal = w.isModal();
            // The Result window is only looked up when it is loaded. resultUnder is then true only
            // if it is another, still visible window than the one inspected, that is, the results
            // lie under the oscillograms.
            Window* result = Program::instance().isLoaded(WindowId::Result)
                                 ? &Program::instance().window(WindowId::Result)
                                 : nullptr;
            s.resultUnder = result && result != &w && result->isVisible();
            // "Annuler" is the object name of the button captioned "Retourner". Both conditions
            // are needed: it must be the default button and also hold the keyboard focus.
            auto* retourner = w.findChild<QPushButton*>(QStringLiteral("Annuler"));
            s.focusOnRetourner =
                retourner && retourner->isDefault() && w.focusWidget() == retourner;
            // The print picture is looked up by its own object name. A missing one reads as not
            // shown.
            auto* print = w.findChild<Picture*>(QStringLiteral("ImageImprimer"));
            s.printPicture = print && print->isVisible();
            s.accessibleText = pageTextOf(w);
            seen << s;
        },
        std::move(then));
}

// The answers of a calculator's prompts, each written as a word (see answerFor).
void answerPrompts(Driver& driver, const QStringList& answers) {
    for (const QString& a : answers)
        driver.answer(answerFor(a));
}

// Adds the three-space indent with which the oscillograms page prints each summary line, so that
// the expected summary can be compared with the page line for line.
QStringList indented(const QStringList& lines) {
    QStringList out;
    for (const QString& line : lines)
        out << QStringLiteral("   ") + line;
    return out;
}

// Drops the empty lines before the first printed one, and only those. Trailing empty lines stay,
// and an empty page gives an empty list.
QStringList trimmedPage(QStringList page) {
    while (!page.isEmpty() && page.first().isEmpty())
        page.removeFirst();
    return page;
}

}  // namespace

// Each slot builds its own Driver, so no test depends on windows left by another. cleanup checks
// that after every one.
class TestOscillo : public QObject {
    Q_OBJECT
private slots:
    void cleanup();

    void fromEachCalculator_data();
    void fromEachCalculator();
    void opensAgainFromTheSameResults();
    void keyboardOpensAndLeaves();
    void exportKeepsTextAndCurves();
    void onlyAfterACalculation();
};

// Runs after each test function and after each data row. It fails if any window is still open,
// which catches a flow that did not close what it opened.
void TestOscillo::cleanup() {
    Driver::verifyNoWindowLeft();
}

// Four rows, one per calculation. The expected summary is computed here from the same topic
// functions with the same inputs, so only the window's printing of it is under test.
void TestOscillo::fromEachCalculator_data() {
    QTest::addColumn<QStringList>("menu");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QStringList>("summary");

    // The four inputs must agree with the answers of the row. The final false pairs with "@" and
    // the half-wave row's true with "@OptionSimple", or the summaries differ.
    const CondoInputs condo{11, 9, 1, false};
    QTest::addRow("filter capacitor, worked example")
        << QStringList{bar::filtre, QStringLiteral("Condensateur de filtrage")}
        << QStringLiteral("Condo") << QStringList{"11", "9", "1", "@"}
        << condoWavesSummary(condo, simulateCondo(condo, computeCondo(condo)));
    const CondoInputs half{12, 9, 1, true};
    QTest::addRow("filter capacitor, half-wave")
        << QStringList{bar::filtre, QStringLiteral("Condensateur de filtrage")}
        << QStringLiteral("Condo") << QStringList{"12", "9", "1", "@OptionSimple"}
        << condoWavesSummary(half, simulateCondo(half, computeCondo(half)));

    // The L-C summary also prints a magnification. It is taken from drawing the waves on a 600 ×
    // 480 scratch page, and the drawing itself is discarded.
    const LcInputs lc{50, 100, 1, 1, LcInput::MonoDouble};
    const LcResult lcResult = computeLc(lc);
    Page scratch(PageDesign{QSize(600, 480)});
    const double magnification = drawLcWaves(scratch, lc, lcResult);
    QTest::addRow("L-C filter, defaults")
        << QStringList{bar::filtre, QStringLiteral("Filtre  L - C")} << QStringLiteral("FiltreLC")
        << QStringList{"50", "100", "1", "1", "@"}
        << lcWavesSummary(lc, simulateLc(lc, lcResult), magnification);

    // Six inputs for the six prompts of the heat sink, in the same order as the answers.
    const DissipInputs dissip{125, 40, 6, 2, 0, 0};
    QTest::addRow("heat sink, worked example")
        << QStringList{bar::dissipateur} << QStringLiteral("Dissip")
        << QStringList{"125", "40", "6", "2", "0", "0"}
        << thermalPathSummary(thermalPath(dissip, computeDissip(dissip)));
}

// The answers are queued before the click on BPCalcul that starts everything. They are consumed in
// order: the prompts, then the results (snapshot, click the picture), then the oscillograms
// (snapshot, Enter), then the results again (snapshot, Annuler).
void TestOscillo::fromEachCalculator() {
    QFETCH(QStringList, menu);
    QFETCH(QString, window);
    QFETCH(QStringList, answers);
    QFETCH(QStringList, summary);
    Driver driver;
    driver.passSplash();
    QVERIFY(driver.chooseMenu(menu));
    answerPrompts(driver, answers);
    QList<Seen> seen;
    driver.answer(look(seen, Driver::clickLater(picture)));
    driver.answer(look(seen, Driver::enter()));  // Enter means "Retourner"
    driver.answer(look(seen, Driver::clickButton(QStringLiteral("Annuler"))));
    QVERIFY(driver.click(window, QStringLiteral("BPCalcul")));

    // The driver collects problems instead of failing at once. They are all shown joined when any
    // occurred.
    QVERIFY2(driver.failures().isEmpty(), qPrintable(driver.failures().join(u"; ")));
    QVERIFY(!driver.answersLeft());
    // Exactly three snapshots: results, oscillograms, and results after coming back.
    QCOMPARE(seen.size(), 3);
    const Seen& result = seen[0];
    QCOMPARE(result.window, QStringLiteral("Result"));
    QVERIFY(result.pictureShown);
    QCOMPARE(result.tooltip, QStringLiteral("Vos oscillogrammes"));
    QCOMPARE(result.accessibleName, QStringLiteral("Vos oscillogrammes"));
    QCOMPARE(result.role, QAccessible::Button);
    QVERIFY(result.tabReaches);
    // On failure, the covered runs are listed joined by '|'.
    QVERIFY2(result.coveredText.isEmpty(), qPrintable(result.coveredText.join(u'|')));

    const Seen& oscillo = seen[1];
    QCOMPARE(oscillo.window, QStringLiteral("Oscillo"));
    QCOMPARE(oscillo.caption, QStringLiteral("Oscillogrammes de vos valeurs"));
    QVERIFY(oscillo.modal);
    QVERIFY(oscillo.resultUnder);
    QVERIFY(oscillo.focusOnRetourner);
    QVERIFY(oscillo.printPicture);
    // At least one curve. The count depends on the calculator.
    QVERIFY(oscillo.curves >= 1);
    // The key values, printed: what screen readers read and Ctrl+C copies.
    QCOMPARE(trimmedPage(oscillo.page), indented(summary));
    QVERIFY(oscillo.accessibleText.contains(summary.first()));

    // Back on the results, unchanged, then back to the topic window.
    QCOMPARE(seen[2].window, QStringLiteral("Result"));
    // Opening and closing the oscillograms leaves the results page text as it was.
    QCOMPARE(seen[2].page, result.page);
    QVERIFY(seen[2].pictureShown);
    // After Annuler on the results, neither the oscillograms nor the results window is still
    // loaded.
    QVERIFY(!driver.program().isLoaded(WindowId::Oscillo));
    QVERIFY(!driver.program().isLoaded(WindowId::Result));
    QVERIFY(driver.window(window)->isVisible());
}

// The answers are typed here directly instead of through answerFor. Only the oscillograms are
// inspected, once per opening, so seen gets two snapshots.
void TestOscillo::opensAgainFromTheSameResults() {
    Driver driver;
    driver.passSplash();
    QVERIFY(driver.chooseMenu({bar::dissipateur}));
    for (const char* a : {"125", "30", "10", "1.5", "0.5", "0.5"})
        driver.answer(Driver::type(QString::fromUtf8(a)));
    QList<Seen> seen;
    driver.answer(Driver::clickLater(picture));
    driver.answer(look(seen, Driver::clickButton(QStringLiteral("Annuler"))));
    driver.answer(Driver::clickLater(picture));
    driver.answer(look(seen, Driver::clickButton(QStringLiteral("Annuler"))));
    // Leaves the results window after the second oscillograms window is closed.
    driver.answer(Driver::clickButton(QStringLiteral("Annuler")));
    QVERIFY(driver.click(QStringLiteral("Dissip"), QStringLiteral("BPCalcul")));
    QVERIFY2(driver.failures().isEmpty(), qPrintable(driver.failures().join(u"; ")));
    QCOMPARE(seen.size(), 2);
    // Each opening starts from a clear page: the same drawing, not two on top of each other.
    QCOMPARE(seen[1].page, seen[0].page);
    QCOMPARE(seen[1].curves, seen[0].curves);
    // With these inputs, 7 agrees with the usual thermal budget (125 − 30) / 10 − (1.5 + 0.5 +
    // 0.5) = 9.5 − 2.5.
    QVERIFY(seen[0].page.join(u' ').contains(QStringLiteral("RthR-A =  7 °C/W")));
}

void TestOscillo::keyboardOpensAndLeaves() {
    // Tab to the picture and Space open the window; Enter leaves it.
    Driver driver;
    driver.passSplash();
    QVERIFY(driver.chooseMenu({bar::filtre, QStringLiteral("Condensateur de filtrage")}));
    answerPrompts(driver, {"11", "9", "1", "@"});
    QList<Seen> seen;
    // The picture is focused and Space is sent from a zero-delay timer, so this runs from the
    // event loop once the results window is up. The QPointer makes the timer do nothing if the
    // picture is gone by then.
    driver.answer([](Window& w) {
        QPointer<Picture> p = w.findChild<Picture*>(picture);
        QTimer::singleShot(0, &w, [p] {
            if (!p)
                return;
            // TabFocusReason makes the focus look as if Tab brought it, which is how the picture
            // is reached from the keyboard.
            p->setFocus(Qt::TabFocusReason);
            QTest::keyClick(p, Qt::Key_Space);
        });
    });
    // Snapshot of the oscillograms window, then Enter, which must press "Retourner".
    driver.answer(look(seen, Driver::enter()));
    // Back on the results, the keyboard is on "Retourner", as after every window a button or a
    // picture opens: Enter leaves the results rather than opening the oscillograms again.
    bool focusBack = false;
    // The focus is read before the click, because clicking "Annuler" closes the results window.
    driver.answer([&focusBack](Window& w) {
        focusBack = w.focusWidget() == w.findChild<QPushButton*>(QStringLiteral("Annuler"));
        w.findChild<QPushButton*>(QStringLiteral("Annuler"))->click();
    });
    QVERIFY(driver.click(QStringLiteral("Condo"), QStringLiteral("BPCalcul")));
    QVERIFY2(driver.failures().isEmpty(), qPrintable(driver.failures().join(u"; ")));
    QVERIFY(!driver.answersLeft());
    // Only the oscillograms window is inspected with look in this test.
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen[0].window, QStringLiteral("Oscillo"));
    QVERIFY(focusBack);
    QVERIFY(!driver.program().isLoaded(WindowId::Result));
}

void TestOscillo::exportKeepsTextAndCurves() {
    Driver driver;
    driver.passSplash();
    QVERIFY(driver.chooseMenu({bar::filtre, QStringLiteral("Filtre  L - C")}));
    answerPrompts(driver, {"50", "100", "1", "1", "@"});
    // The temporary directory and both exported files are removed when dir goes out of scope at
    // the end of the test.
    QTemporaryDir dir;
    QStringList problems;
    QByteArray svg, pdf;
    driver.answer(Driver::clickLater(picture));
    driver.answer([&](Window& w) {
        // Both formats are exported from the live oscillograms window. exportWindow returns an
        // empty string on success, otherwise a message that is collected and reported after the
        // run.
        for (const char* suffix : {"svg", "pdf"}) {
            const QString path = dir.filePath(QStringLiteral("oscillo.") + suffix);
            const QString problem = exportWindow(w, path);
            if (!problem.isEmpty())
                problems << problem;
            QFile file(path);
            // The file is read even when a problem was reported. If it is missing, its buffer
            // stays empty and the checks below fail.
            if (file.open(QIODevice::ReadOnly))
                (qstrcmp(suffix, "svg") == 0 ? svg : pdf) = file.readAll();
        }
        // Closes the oscillograms. The next queued answer then leaves the results window.
        w.findChild<QPushButton*>(QStringLiteral("Annuler"))->click();
    });
    driver.answer(Driver::clickButton(QStringLiteral("Annuler")));
    QVERIFY(driver.click(QStringLiteral("FiltreLC"), QStringLiteral("BPCalcul")));
    QVERIFY2(driver.failures().isEmpty(), qPrintable(driver.failures().join(u"; ")));
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u"; ")));
    // The curves stay vectors and their labels and the summary stay text (each word in a span
    // of its own, placed where the program puts it: the words are read without the spans).
    const QString svgText = QString::fromUtf8(svg);
    QVERIFY(svgText.contains(u"<polyline"));
    // "[^>]" keeps each match inside a single tag, so only the tags go and every text node stays,
    // in document order.
    const QString text = QString(svgText).remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    QVERIFY(text.contains(u"V(crête)"));
    QVERIFY(text.contains(u"ondulation agrandie"));
    QVERIFY(text.contains(u"conduction continue"));
    QVERIFY(pdf.startsWith("%PDF"));
    // /FontFile2 is the PDF key for an embedded TrueType font program, so the text is kept as text
    // with its font and not turned into outlines.
    QVERIFY(pdf.contains("/FontFile2"));
}

void TestOscillo::onlyAfterACalculation() {
    // The standard values and the fundamentals are pages, not calculations: no oscillograms.
    Driver driver;
    driver.passSplash();
    QVERIFY(driver.chooseMenu({bar::filtre, QStringLiteral("Condensateur de filtrage")}));
    QList<Seen> seen;
    // The first snapshot is the standard values page that BPNorme opens on the results window.
    driver.answer(look(seen, Driver::clickButton(QStringLiteral("Annuler"))));
    QVERIFY(driver.click(QStringLiteral("Condo"), QStringLiteral("BPNorme")));
    // Leaves the filter capacitor window before the L-C filter is opened.
    QVERIFY(driver.click(QStringLiteral("Condo"), QStringLiteral("Annuler")));
    QVERIFY(driver.chooseMenu({bar::filtre, QStringLiteral("Filtre  L - C")}));
    // After a calculation's results were left, the next page on the results window is bare.
    answerPrompts(driver, {"50", "100", "1", "1", "@"});
    driver.answer(look(seen, Driver::clickButton(QStringLiteral("Annuler"))));
    QVERIFY(driver.click(QStringLiteral("FiltreLC"), QStringLiteral("BPCalcul")));
    // Queued for the page that BPSignaux opens after the calculation's results were closed.
    driver.answer(look(seen, Driver::clickButton(QStringLiteral("Annuler"))));
    QVERIFY(driver.click(QStringLiteral("FiltreLC"), QStringLiteral("BPSignaux")));
    QVERIFY2(driver.failures().isEmpty(), qPrintable(driver.failures().join(u"; ")));
    // Three snapshots: standard values, the L-C results, and the page after them. A window without
    // the picture also reads as not shown.
    QCOMPARE(seen.size(), 3);
    QVERIFY(!seen[0].pictureShown);
    QVERIFY(seen[1].pictureShown);
    QVERIFY(!seen[2].pictureShown);
}

QTEST_MAIN(TestOscillo)
#include "tst_oscillo.moc"
