// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

// The mains transformer window through the real windows: its design, the keyboard when it
// opens, the principle animation in virtual time (with "Retourner", reopening and the prompts
// open), the calculator's prompts, re-asks and cancels, and the four reference pages.

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTest>
#include <QTextEdit>

#include "shell/program.h"
#include "shell/scheduler.h"
#include "shell/twips.h"
#include "shell/window.h"
#include "support/driver.h"
#include "support/menucaptions.h"
#include "support/recorder.h"
#include "support/windowdesign.h"
#include "surface/page.h"
#include "surface/pagefont.h"
#include "topics/hftransformer/transhf.h"
#include "topics/transformer/principle.h"
#include "topics/transformer/transfo.h"
#include "topics/transformer/transfocalc.h"

using namespace volterna;

namespace {

// Drives the Transfo window through the Driver, starting from this menu path. It checks the
// window's controls against designed twip rectangles and its four-timer principle animation
// against pages drawn directly with drawPrinciple. It also checks the calculator's modal prompts
// and result, and the fixed reference pages. Modal windows are handled by answers queued on the
// driver in the order the windows come up; record() wraps an answer so a Seen snapshot is taken
// before the answer is given. Time moves only through driver.advance, so each timer tick can be
// hit to the millisecond.
const QStringList transfoMenu{bar::transformateur, QStringLiteral("Pour alimentation linéaire")};
const QStringList transHFMenu{bar::transformateur, QStringLiteral("Pour alimentation à découpage")};

// Opens the linear-supply entry through the driver and returns the Transfo window it shows;
// conventionFromTheHFWindow is the only test that reaches Transfo another way.
Transfo& openTransfo(Driver& driver) {
    return driver.openFromMenu<Transfo>(transfoMenu);
}

// The page of each state of the animation, drawn directly: 0 the core, 1 to 4 after each tick.
std::vector<std::vector<PageOp>> principleStates(QSize client) {
    PageDesign design;
    design.clientSize = client;
    Page page(design);
    // One page and one x, y pair serve all five steps and are never reset, so the state at index s
    // follows the drawing of steps 0 to s in order, as the window draws them tick after tick.
    double x = 0;
    double y = 0;
    std::vector<std::vector<PageOp>> states;
    for (int s = 0; s <= 4; ++s) {
        drawPrinciple(PrincipleStep(s), mainsPrincipleLook(), page, x, y);
        // The operations so far are copied into the vector after each step, giving states[0] for
        // the bare core and states[4] for the complete figure.
        states.push_back(page.ops());
    }
    return states;
}

// Two pages drawn alike: the same operations, in the same places and colours.
bool sameDrawing(const std::vector<PageOp>& a, const std::vector<PageOp>& b) {
    // Pages with a different number of operations differ at once; otherwise the operations are
    // compared pairwise in order.
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const PageOp& x = a[i];
        const PageOp& y = b[i];
        // Only the kind, the points, the rectangle, the text, the colour and the angles are
        // compared, so any other PageOp field may differ without failing.
        if (x.kind != y.kind || x.p1 != y.p1 || x.p2 != y.p2 || x.rect != y.rect ||
            x.text != y.text || x.color != y.color || x.startAngle != y.startAngle ||
            x.endAngle != y.endAngle)
            return false;
    }
    return true;
}

// Gives one character per timer, 1 to 4, with '1' where the timer is enabled; for example "0100"
// means only Timer2 runs.
QString enabledTimers(const Transfo& transfo) {
    QString out;
    for (int n = 1; n <= 4; ++n)
        out += transfo.timer(n).isEnabled() ? u'1' : u'0';
    return out;
}

// What one modal window looked like when it came up, with the pictures of the convention and the
// example.
struct Seen : SeenWindow {
    bool convention = false;  // ImageConvention visible
    // Set whenever the ImageConvention widget exists, even when hidden, unlike the visibility flag
    // above.
    QRect conventionRect;
    QRectF mainsTerminals;  // the example's schematic: its mains terminals, in window pixels
    // Geometry of the ImageIntegre widget; it stays empty when that picture is absent or hidden.
    QRect schematic;
};

// The mains terminals of the example's schematic, in pixels of the window.
QRectF mainsTerminals(const QWidget& schematic) {
    // Loads the same SVG resource the schematic shows and looks up its "reseau" element, whose
    // bounds are in SVG user units.
    QSvgRenderer renderer(QStringLiteral(":/pictures/ImageIntegre.svg"));
    // An empty rectangle comes back when the resource fails to load or lacks the element;
    // examplePage then fails on isEmpty.
    if (!renderer.isValid() || !renderer.elementExists(QStringLiteral("reseau")))
        return {};
    const QRectF box = renderer.boundsOnElement(QStringLiteral("reseau"));
    const QRectF view = renderer.viewBoxF();
    const QRect at = schematic.geometry();
    // Each axis is scaled on its own from view-box units to the widget's size; for example a view
    // box 200 units wide shown 400 pixels wide gives sx = 2.
    const double sx = at.width() / view.width();
    const double sy = at.height() / view.height();
    // Adding the widget's own position puts the rectangle in the same coordinates as the picture's
    // geometry(), that is, relative to its parent.
    return QRectF(at.left() + (box.left() - view.left()) * sx,
                  at.top() + (box.top() - view.top()) * sy, box.width() * sx, box.height() * sy);
}

// Names a modal window for Seen.key: the lower-cased object name, except for the shared "Valeur"
// prompt, which is told apart by its prompt text so a re-asked V2 shows as a second "V2".
QString keyOf(Window& w) {
    if (w.objectName() != u"Valeur")
        return w.objectName().toLower();
    const QString prompt = w.findChild<QTextEdit*>(QStringLiteral("Texte"))->toPlainText();
    if (prompt == powerPromptText())
        return QStringLiteral("P");
    if (prompt == secondaryVoltagePromptText())
        return QStringLiteral("V2");
    if (prompt == inductionPromptText())
        return QStringLiteral("B");
    if (prompt == currentDensityPromptText())
        return QStringLiteral("d");
    // A Valeur prompt whose text matches none of the four shows as "?", so the comparison of keys
    // fails visibly.
    return QStringLiteral("?");
}

// Wraps an answer so that, just before it is given, a Seen snapshot of the window is appended to
// seen; seen is captured by reference and must outlive the driver's use of the answer.
Driver::Answer record(QList<Seen>& seen, Driver::Answer then) {
    return Driver::inspect(
        [&seen](Window& w) {
            Seen s{seenWindow(w, keyOf)};
            // The convention picture is recorded even when hidden, so pagesOnResult can check that
            // it is off on the other pages.
            if (auto* picture = w.findChild<QWidget*>(QStringLiteral("ImageConvention"))) {
                s.convention = picture->isVisible();
                s.conventionRect = picture->geometry();
            }
            // The terminals are measured only when the schematic shows, so every other window
            // keeps an empty rectangle.
            if (auto* picture = w.findChild<QWidget*>(QStringLiteral("ImageIntegre"));
                picture && picture->isVisible()) {
                s.mainsTerminals = mainsTerminals(*picture);
                s.schematic = picture->geometry();
            }
            seen << s;
        },
        std::move(then));
}

}  // namespace

// Qt Test runs each private slot as a test function; a slot ending in _data feeds rows to the
// function of the same name, and cleanup runs after every test function.
class TestTransfo : public QObject {
    Q_OBJECT
private slots:
    void cleanup();

    void windowDesign_data();
    void windowDesign();
    void opensWithTheKeyboard();
    void animationSteps();
    void retournerStopsTheAnimation();
    void ticksGoOnBehindThePrompts();
    void calculatorRuns_data();
    void calculatorRuns();
    void resultValuesStandInOneColumn();
    void pagesOnResult_data();
    void pagesOnResult();
    void conventionFromTheHFWindow();
    void examplePage();
};

void TestTransfo::cleanup() {
    Driver::verifyNoWindowLeft();
}

// One row per control: its object name, its rectangle in twips, and two strings for the design
// check; the buttons go left to right, and BPIndustrie and ImageImprimer have an empty caption.
void TestTransfo::windowDesign_data() {
    addDesignColumn();
    addDesignRow({"BPConvention", twipsRect(1200, 5040, 1095, 495), "Convention",
                  "Convention utilisée pour les transformateurs"});
    addDesignRow({"BPDetermination", twipsRect(2520, 5040, 1215, 495), "Détermination",
                  "Détermination d'un transformateur"});
    addDesignRow({"BPCalcul", twipsRect(3960, 5040, 735, 495), "Calculs",
                  "Calcul d'un transformateur de puissance inférieure à 1KVA"});
    addDesignRow(
        {"BPChoix", twipsRect(4920, 5040, 735, 495), "Choix", "Choix d'un transformateur"});
    addDesignRow({"BPExemple", twipsRect(5880, 5040, 855, 495), "Exemple",
                  "Alimentation linéaire régulée en tension  5V - 1A"});
    addDesignRow(
        {"BPIndustrie", twipsRect(6960, 5040, 495, 495), "", "Transformateurs industriels"});
    addDesignRow(
        {"Annuler", twipsRect(7680, 5040, 1095, 495), "Retourner", "Retour au menu principal"});
    addDesignRow({"ImageImprimer", twipsRect(8160, 4440, 480, 480), "", "Imprimer"});
}

// The title, the client size and the timer intervals are checked again on every row, together with
// that row's control.
void TestTransfo::windowDesign() {
    const DesignedControl row = designedControl();
    Driver driver;
    Transfo& transfo = openTransfo(driver);
    QCOMPARE(transfo.windowTitle(), QStringLiteral("Transformateur pour alimentation linéaire"));
    QCOMPARE(transfo.clientSize(), twipsSize(8970, 5685));
    // When the control does not match, the row stops here and the timer checks are skipped.
    if (!checkDesignedControl(transfo, row))
        return;
    // The 2000 ms interval of each timer is the step length that animationSteps pins down.
    for (int n = 1; n <= 4; ++n)
        QCOMPARE(transfo.timer(n).interval(), 2000);
}

// The window takes the keyboard when it opens: Enter, before any click, goes back to the menu.
void TestTransfo::opensWithTheKeyboard() {
    Driver driver;
    Transfo& transfo = openTransfo(driver);
    // QTRY_COMPARE polls, because activation goes through the window system and may only arrive
    // after the open has returned.
    QTRY_COMPARE(QApplication::activeWindow(), &transfo);
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus && focus->window() == &transfo);
    // Return goes to whatever holds the focus, before any click; the window hiding and the menu
    // being enabled show it reached Retourner.
    QTest::keyClick(focus, Qt::Key_Return);
    QVERIFY(!transfo.isVisible());
    QVERIFY(driver.window(QStringLiteral("Menu"))->isEnabled());
    QVERIFY2(failures(driver).isEmpty(), qPrintable(failures(driver)));
}

// Opening shows the core alone with Timer1 running; each step comes exactly 2000 ms after the
// previous one, one timer enabled at a time; after 8 s the page is complete and stays so.
void TestTransfo::animationSteps() {
    Driver driver;
    Transfo& transfo = openTransfo(driver);
    const auto states = principleStates(transfo.clientSize());
    QVERIFY(sameDrawing(transfo.page().ops(), states[0]));
    QCOMPARE(enabledTimers(transfo), QStringLiteral("1000"));
    const char* after[] = {"0100", "0010", "0001", "0000"};
    for (int s = 1; s <= 4; ++s) {
        // At 1999 ms after the previous step the page is still unchanged, and one more millisecond
        // brings the next state, which fixes each interval at exactly 2000 ms.
        driver.advance(1999);
        // The expected timer pattern doubles as the failure message, naming the step that failed.
        QVERIFY2(sameDrawing(transfo.page().ops(), states[size_t(s - 1)]), after[s - 1]);
        driver.advance(1);
        QVERIFY2(sameDrawing(transfo.page().ops(), states[size_t(s)]), after[s - 1]);
        // After tick s only timer s + 1 is enabled, and after the fourth none, for example "0100"
        // after the first tick.
        QCOMPARE(enabledTimers(transfo), QString::fromLatin1(after[s - 1]));
    }
    // With every timer off, twenty more seconds leave the complete page as it is.
    driver.advance(20000);
    QVERIFY(sameDrawing(transfo.page().ops(), states[4]));

    // The final page: the labels where the leads and arrows left the print position.
    QStringList labels;
    // Each label is kept as text@x,y, so a moved label shows its new place in the failure output.
    for (const PageOp& op : transfo.page().ops())
        if (op.kind == PageOp::Kind::Text && op.p1.x() > 385)
            labels << QStringLiteral("%1@%2,%3").arg(op.text).arg(op.p1.x()).arg(op.p1.y());
    QCOMPARE(labels, (QStringList{"          V1@436,225", "i1@440,200", "Flux@531,108",
                                  "          V2@436,75", "i2@440,90"}));
    const QStringList page = transfo.page().textLines();
    QVERIFY(page.join(u'\n').contains(u"La puissance  V1 \u00D7 i1  est transmise"));
    QVERIFY(page.join(u'\n').contains(u"enroulements !"));
    QVERIFY2(failures(driver).isEmpty(), qPrintable(failures(driver)));
}

// "Retourner" after the first tick stops the chain where it stands; opening again shows the
// core alone, then the whole sequence once, in order.
void TestTransfo::retournerStopsTheAnimation() {
    Driver driver;
    Transfo& transfo = openTransfo(driver);
    const auto states = principleStates(transfo.clientSize());
    driver.advance(2000);
    QVERIFY(sameDrawing(transfo.page().ops(), states[1]));
    // "Annuler" is the object name of the Retourner button.
    QVERIFY(driver.click(QStringLiteral("Transfo"), QStringLiteral("Annuler")));
    // Closing disables all four timers at once, so the chain cannot go on while the window is
    // hidden.
    QCOMPARE(enabledTimers(transfo), QStringLiteral("0000"));
    driver.advance(10000);
    // Ten seconds later the hidden page still shows step 1, so no tick fired after closing.
    QVERIFY(sameDrawing(transfo.page().ops(), states[1]));

    // Reopening shows the same Transfo object, which is why the reference stays valid and the page
    // must restart from the core.
    QVERIFY(driver.chooseMenu(transfoMenu));
    QVERIFY(transfo.isVisible());
    QVERIFY(sameDrawing(transfo.page().ops(), states[0]));
    // Each step is there after 2000 ms of its own, so the restart does not inherit time spent
    // before closing.
    for (int s = 1; s <= 4; ++s) {
        driver.advance(2000);
        QVERIFY(sameDrawing(transfo.page().ops(), states[size_t(s)]));
    }
    driver.advance(10000);
    QVERIFY(sameDrawing(transfo.page().ops(), states[4]));
    QVERIFY2(failures(driver).isEmpty(), qPrintable(failures(driver)));
}

// The steps keep appearing on Transfo while the prompts and the results are open over it.
void TestTransfo::ticksGoOnBehindThePrompts() {
    Driver driver;
    Transfo& transfo = openTransfo(driver);
    const auto states = principleStates(transfo.clientSize());
    QList<bool> drawnBehind;
    // Builds an answer that, while a modal window is up, advances one interval, records whether
    // the page behind now shows the given state, and then gives the answer passed in.
    auto waitThen = [&](int state, Driver::Answer then) {
        return Driver::inspect(
            [&, state](Window&) {
                driver.advance(2000);
                drawnBehind << sameDrawing(transfo.page().ops(), states[size_t(state)]);
            },
            std::move(then));
    };
    // Answers are queued in the order the windows come: the P, V2 and B prompts each see one tick,
    // d sees none, and Result sees the fourth.
    driver.answer(waitThen(1, Driver::enter()));
    driver.answer(waitThen(2, Driver::enter()));
    driver.answer(waitThen(3, Driver::enter()));
    driver.answer(Driver::enter());
    driver.answer(waitThen(4, Driver::enter()));  // on Result
    QVERIFY(driver.click(QStringLiteral("Transfo"), QStringLiteral("BPCalcul")));
    QVERIFY2(failures(driver).isEmpty(), qPrintable(failures(driver)));
    QCOMPARE(drawnBehind, (QList<bool>{true, true, true, true}));
    // Four ticks end the chain, so no timer is left enabled afterwards.
    QCOMPARE(enabledTimers(transfo), QStringLiteral("0000"));
}

// Each row: the answers in order, the windows that come up, and the values the result shows
// after P, V2, B, d, S, n1, n2, s1, s2 (empty when Result is not shown).
void TestTransfo::calculatorRuns_data() {
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QStringList>("windows");
    QTest::addColumn<QStringList>("values");

    // The window sequence of a run with no re-ask: four prompts, then Result.
    const QStringList full{"P", "V2", "B", "d", "result"};
    // What Result shows when every prompt is taken with Enter; the leading space belongs to each
    // value as printed after "P = ".
    const QStringList defaults{" 100", " 24", " 1.15", " 2.5", " 12",
                               " 750", " 86", " 0.17", " 1.66"};
    // By the rows below, "!" takes the default with Enter, while an empty string (cancel) and
    // "<empty>" (an emptied entry) end the run without Result.
    QTest::addRow("defaults with Enter")
        << QStringList{"!", "!", "!", "!", "!"} << full << defaults;
    QTest::addRow("lower bounds") << QStringList{"5", "6", "0.8", "2", "!"} << full
                                  << QStringList{" 5",    " 6",   " 0.8",  " 2",   " 2.7",
                                                 " 4796", " 137", " 0.01", " 0.41"};
    QTest::addRow("upper bounds") << QStringList{"1000", "48", "1.4", "4", "!"} << full
                                  << QStringList{" 1000", " 48", " 1.4",  " 4",  " 37.9",
                                                 " 195",  " 44", " 1.08", " 5.2"};
    // The range check looks at the value as typed, before rounding: 1000.4 lies above 1000 and is
    // re-asked, while 100.5 is accepted and goes to the even 100.
    QTest::addRow("1000.4 refused, 100.5 accepted as 100")
        << QStringList{"1000.4", "100.5", "!", "!", "!", "!"}
        << QStringList{"P", "P", "V2", "B", "d", "result"} << defaults;
    // 4.6 is below 5, so it is refused even though it would round to 5; 101.5 goes to the even
    // 102, which changes S, n1, n2 and s2.
    QTest::addRow("4.6 refused although it rounds to 5, 101.5 gives 102")
        << QStringList{"4.6", "101.5", "!", "!", "!", "!"}
        << QStringList{"P", "P", "V2", "B", "d", "result"}
        << QStringList{" 102", " 24", " 1.15", " 2.5", " 12.1", " 744", " 85", " 0.17", " 1.7"};
    // B is kept to two decimals and d to one, halves going to even: 1.155 gives 1.16 and 2.45
    // gives 2.4.
    QTest::addRow("halves of B and d")
        << QStringList{"!", "!", "1.155", "2.45", "!"} << full
        << QStringList{" 100", " 24", " 1.16", " 2.4", " 12", " 744", " 85", " 0.18", " 1.73"};
    // Each prompt asks again until its value lies in range: P after a non-number, V2 after 5.9 and
    // 48.1, B after 0.79 and 1.41, d after 1.9 and 4.1; the Enters then take the defaults.
    QTest::addRow("out of range and non-numbers re-asked")
        << QStringList{"abc", "!", "5.9", "48.1", "!", "0.79", "1.41", "!", "1.9", "4.1", "!", "!"}
        << QStringList{"P", "P", "V2", "V2", "V2", "B", "B", "B", "d", "d", "d", "result"}
        << defaults;
    // 1,2 is read as 1.2 and 3,5 as 3.5.
    QTest::addRow("a decimal comma reads as a decimal separator")
        << QStringList{"!", "!", "1,2", "3,5", "!"} << full
        << QStringList{" 100", " 24", " 1.2", " 3.5", " 12", " 719", " 82", " 0.12", " 1.19"};
    // 1e400 lies beyond the range of a double and is re-asked like any other invalid entry.
    QTest::addRow("a number too large is asked again")
        << QStringList{"1e400", "!", "!", "!", "!", "!"}
        << QStringList{"P", "P", "V2", "B", "d", "result"} << defaults;
    // An empty values column marks a run that must end without loading Result.
    QTest::addRow("cancel at the first prompt")
        << QStringList{""} << QStringList{"P"} << QStringList{};
    QTest::addRow("cancel at the third prompt")
        << QStringList{"200", "12", ""} << QStringList{"P", "V2", "B"} << QStringList{};
    QTest::addRow("emptied fourth prompt") << QStringList{"!", "!", "!", "<empty>"}
                                           << QStringList{"P", "V2", "B", "d"} << QStringList{};
    QTest::addRow("cancel after a re-ask")
        << QStringList{"!", "50", ""} << QStringList{"P", "V2", "V2"} << QStringList{};
}

void TestTransfo::calculatorRuns() {
    QFETCH(QStringList, answers);
    QFETCH(QStringList, windows);
    QFETCH(QStringList, values);
    Driver driver;
    Transfo& transfo = openTransfo(driver);
    QList<Seen> seen;
    for (const QString& a : answers)
        driver.answer(record(seen, answerFor(a)));
    // Focus is moved off Retourner first, so the focus check after the run shows that the
    // calculator itself put it back there.
    transfo.ui().BPChoix->setFocus();
    QVERIFY(driver.click(QStringLiteral("Transfo"), QStringLiteral("BPCalcul")));

    QVERIFY2(failures(driver).isEmpty(), qPrintable(failures(driver)));
    // No queued answer may remain, so a run that asks fewer windows than the row expects fails
    // here.
    QVERIFY(!driver.answersLeft());
    QCOMPARE(keys(seen), windows);
    QCOMPARE(transfo.focusWidget(), transfo.annuler());

    struct Prompt {
        QString key;
        QString entry;
        QString text;
    };
    const Prompt prompts[] = {
        {"P", "100", powerPromptText()},
        {"V2", "24", secondaryVoltagePromptText()},
        {"B", "1.15", inductionPromptText()},
        {"d", "2.5", currentDensityPromptText()},
    };
    // Each prompt snapshot is matched to its expected default by key; the result snapshot matches
    // none of them.
    for (const Seen& s : seen) {
        for (const Prompt& p : prompts) {
            if (s.key != p.key)
                continue;
            // Every prompt, re-asks too, comes with its default text selected in full.
            QCOMPARE(s.caption, QStringLiteral("Dimensionnement d'un transformateur   "));
            QCOMPARE(s.entry, p.entry);
            QCOMPARE(s.selected, p.entry);
            QCOMPARE(s.text, p.text);
        }
    }

    if (values.isEmpty()) {
        QVERIFY(!driver.program().isLoaded(WindowId::Result));
        return;
    }
    const Seen& result = seen.last();
    QCOMPARE(result.caption, QStringLiteral("Résultats du dimensionnement du transformateur"));
    const QStringList page = texts(result.lines);
    QCOMPARE(page.size(), 15);
    const int valueLines[] = {3, 5, 7, 8, 11, 12, 13, 14, 15};
    const char* names[] = {
        "P = ", "V2 = ", "B = ", "d = ", "S = ", "n1 = ", "n2 = ", "s1 = ", "s2 = "};
    const char* units[] = {" VA",     " V",      " T",    " A/mm ²", " cm ²",
                           " spires", " spires", " mm ²", " mm ²"};
    for (int i = 0; i < 9; ++i) {
        const QString& line = page[valueLines[i] - 1];
        const QString expected =
            QString::fromUtf8(names[i]) + values[i] + QString::fromUtf8(units[i]);
        // A value may follow a space or a tab, so the label before it may end either way.
        QVERIFY2(line.endsWith(u' ' + expected) || line.endsWith(u'\t' + expected),
                 qPrintable(line + " / " + expected));
    }
    QVERIFY(page[3].endsWith(u"V1 =  230 V"));
    QVERIFY(page[5].endsWith(u"f =  50 Hz"));
    QVERIFY(!driver.program().isLoaded(WindowId::Result));  // closed by Retourner
}

// The labels start at the first tab stop and every value at one stop further right.
void TestTransfo::resultValuesStandInOneColumn() {
    Driver driver;
    openTransfo(driver);
    std::vector<PrintedLine> lines;
    int width = 0;
    // Enter on each of the four prompts takes the defaults; the fifth answer reads the Result page
    // and then closes it with Enter.
    for (int i = 0; i < 4; ++i)
        driver.answer(Driver::enter());
    driver.answer(Driver::inspect(
        [&](Window& w) {
            lines = w.page().printedLines();
            width = w.clientSize().width();
        },
        Driver::enter()));
    QVERIFY(driver.click(QStringLiteral("Transfo"), QStringLiteral("BPCalcul")));
    QVERIFY2(failures(driver).isEmpty(), qPrintable(failures(driver)));
    QCOMPARE(lines.size(), size_t(15));
    double column = -1;
    for (int n : {3, 4, 5, 6, 7, 8, 11, 12, 13, 14, 15}) {
        const PrintedLine& l = lines[size_t(n - 1)];
        QCOMPARE(l.pieces.size(), size_t(2));
        // Every label starts at one tab interval, so all labels share a left edge.
        QCOMPARE(l.pieces[0].pos.x(), tabInterval());
        // The first line sets the value column, and every later line must match it.
        if (column < 0)
            column = l.pieces[1].pos.x();
        QCOMPARE(l.pieces[1].pos.x(), column);
        // The label ends before the column of values.
        QVERIFY(l.pieces[0].pos.x() + 1 < column);
    }
    // The value column must also stay clear of the window's right edge.
    QVERIFY(column + 120 < width);
}

// Each row: the button, the caption, where the first printed line starts, whether the
// convention picture shows, and the first and last lines of the page.
void TestTransfo::pagesOnResult_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<double>("top");
    QTest::addColumn<bool>("picture");
    QTest::addColumn<QStringList>("text");
    // mid(0, n) keeps the first n lines of the CRLF-split page text, which the printed lines must
    // match in order.
    QTest::addRow("Détermination") << "BPDetermination" << determinationCaption() << 10.0 << false
                                   << determinationText().split(QStringLiteral("\r\n")).mid(0, 19);
    QTest::addRow("Choix") << "BPChoix" << choiceCaption() << 70.0 << false
                           << choiceText().split(QStringLiteral("\r\n")).mid(0, 12);
    QTest::addRow("Convention") << "BPConvention" << conventionCaption() << 0.0 << true
                                << conventionText().split(QStringLiteral("\r\n")).mid(0, 16);
}

void TestTransfo::pagesOnResult() {
    QFETCH(QString, button);
    QFETCH(QString, caption);
    QFETCH(double, top);
    QFETCH(bool, picture);
    QFETCH(QStringList, text);
    Driver driver;
    Transfo& transfo = openTransfo(driver);
    QList<Seen> seen;
    // The page, then another page right after: the picture belongs to the convention page only.
    driver.answer(record(seen, Driver::enter()));
    driver.answer(record(seen, Driver::enter()));
    // Focus is set on another button, so only the page's own closing can put it on Retourner.
    transfo.ui().BPCalcul->setFocus();
    QVERIFY(driver.click(QStringLiteral("Transfo"), button));
    QCOMPARE(transfo.focusWidget(), transfo.annuler());
    // A second page, Détermination, is opened after any first page to check that the convention
    // picture is off there.
    QVERIFY(driver.click(QStringLiteral("Transfo"), QStringLiteral("BPDetermination")));
    QVERIFY2(failures(driver).isEmpty(), qPrintable(failures(driver)));
    QCOMPARE(seen.size(), 2);
    QCOMPARE(seen[0].key, QStringLiteral("result"));
    QCOMPARE(seen[0].caption, caption);
    QCOMPARE(seen[0].convention, picture);
    QCOMPARE(seen[1].convention, false);
    QCOMPARE(seen[0].lines.front().y, top);
    QCOMPARE(texts(seen[0].lines), text);
    // The convention text starts below its picture.
    if (picture)
        QVERIFY(seen[0].lines[9].y > seen[0].conventionRect.bottom());
    QVERIFY(transfo.isVisible());
    // Both pages have been answered, so Result is unloaded while Transfo stays shown.
    QVERIFY(!driver.program().isLoaded(WindowId::Result));
}

// "Convention" of the HF transformer window runs the same page: the focus then rests on that
// window's "Retourner", while Transfo stays hidden.
void TestTransfo::conventionFromTheHFWindow() {
    Driver driver;
    driver.passSplash();
    QVERIFY(driver.chooseMenu(transHFMenu));
    TransHF& transHF = driver.program().get<TransHF>();
    // Transfo is fetched from the program without being shown, and showConvention is called on it
    // directly while TransHF is the window on screen.
    Transfo& transfo = driver.program().get<Transfo>();
    QList<Seen> seen;
    driver.answer(record(seen, Driver::enter()));
    // Focus is put on BPIndustrie first, so finding it on Annuler afterwards shows that the page
    // returns focus to TransHF, not to the hidden Transfo.
    transHF.ui().BPIndustrie->setFocus();
    transfo.showConvention();
    QVERIFY2(failures(driver).isEmpty(), qPrintable(failures(driver)));
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen[0].caption, conventionCaption());
    QVERIFY(seen[0].convention);
    QCOMPARE(texts(seen[0].lines), conventionText().split(QStringLiteral("\r\n")).mid(0, 16));
    QCOMPARE(transHF.focusWidget(), transHF.annuler());
    QVERIFY(!transfo.isVisible());
    QVERIFY(transHF.isVisible());
}

void TestTransfo::examplePage() {
    Driver driver;
    Transfo& transfo = openTransfo(driver);
    QList<Seen> seen;
    // A single Enter closes the example page; its snapshot also measures the schematic's mains
    // terminals.
    driver.answer(record(seen, Driver::enter()));
    QVERIFY(driver.click(QStringLiteral("Transfo"), QStringLiteral("BPExemple")));
    QVERIFY2(failures(driver).isEmpty(), qPrintable(failures(driver)));
    QCOMPARE(transfo.focusWidget(), transfo.annuler());
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen[0].key, QStringLiteral("exemple"));
    QCOMPARE(texts(seen[0].lines), transfoExampleText().split(QStringLiteral("\r\n")).mid(0, 23));
    QCOMPARE(seen[0].lines.front().y, 0.0);

    // "réseau" and "230v / 50Hz" stand under the left side of the schematic: below its mains
    // terminals, which stand at its top left, and just left of the picture.
    const QRectF terminals = seen[0].mainsTerminals;
    QVERIFY(!terminals.isEmpty());
    // The terminals must lie within 10 pixels of the schematic's left edge, at its left side.
    QVERIFY(terminals.left() - seen[0].schematic.left() < 10);
    const QFontMetricsF metrics(pageFont());
    for (int i : {5, 6}) {
        const PrintedLine& l = seen[0].lines[size_t(i)];
        const QString word = l.text.trimmed();
        // The right end is the last piece's x plus the width of that piece's text, taken as the
        // whole line's width minus the width of what comes before the piece.
        const double right = l.pieces.back().pos.x() + metrics.horizontalAdvance(l.text) -
                             metrics.horizontalAdvance(l.text.left(l.pieces.back().start));
        const QString where =
            QStringLiteral("%1: top %2, right %3; terminals %4..%5, picture at %6")
                .arg(word)
                .arg(l.y)
                .arg(right)
                .arg(terminals.top())
                .arg(terminals.bottom())
                .arg(seen[0].schematic.left());
        // Each label must start below the terminals and end left of the picture, within 40 pixels
        // of it.
        QVERIFY2(l.y >= terminals.bottom(), qPrintable(where));
        QVERIFY2(right <= seen[0].schematic.left() && right > seen[0].schematic.left() - 40,
                 qPrintable(where));
    }
}

// Creates the QApplication that the widgets need and runs every test slot.
QTEST_MAIN(TestTransfo)
#include "tst_transfo.moc"
