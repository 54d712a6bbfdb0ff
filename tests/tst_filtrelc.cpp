// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

// The L-C filter window through the real windows: its design and page, the three pages and the
// tooltip that marks them, the calculator's prompts, re-asks, cancels and message, the results
// as a screen reader reads them, the fundamentals page and the example.

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>

#include "shell/exemple.h"
#include "shell/picture.h"
#include "shell/program.h"
#include "shell/twips.h"
#include "shell/window.h"
#include "support/driver.h"
#include "support/recorder.h"
#include "support/windowdesign.h"
#include "surface/page.h"
#include "surface/pagefont.h"
#include "surface/pageview.h"
#include "topics/filter/filtrelc.h"

using namespace volterna;

namespace {

// Drives the L-C filter window end to end through a Driver and checks what it shows: the design of
// its controls, the three pages it can print, the calculator's chain of modal prompts and the
// results, signals and example windows. A test opens the window from the menu, queues one scripted
// answer for each modal window it expects, then clicks a button; the driver hands each window that
// comes up the next queued answer, in order. Answers built with record first store a Seen snapshot
// in a list the test owns, so that list must be declared before the answers and must outlive the
// click. After every test, cleanup checks that no window is left open.
const QStringList lcMenu{QStringLiteral("Filtre      "), QStringLiteral("Filtre  L - C")};
const QString toMenu = QStringLiteral("Retour au menu principal");
const QString toLcPage = QStringLiteral("Retour à la page choix d'un filtre L-C");
const QString lcCaption = QStringLiteral("Choix d'un filtre  L - C");
const QString inductorCaption = QStringLiteral("Détermination de l'inductance");
const QString capacitorCaption = QStringLiteral("Détermination du condensateur");
const QString promptCaption = QStringLiteral("Calcul d'un filtre L - C");

// What one modal window looked like when it came up, with the page as assistive technologies
// read it, line by line.
struct Seen : SeenWindow {
    // The page view's accessible text split at newlines, one entry per printed line; stays empty
    // when the view offers no accessible text interface.
    QStringList spoken;
};

// Gives each modal window a short key so a test can compare the sequence of windows with a list
// such as {"v", "f", "ir", "dvr", "type", "result"}. Windows other than "Valeur" are keyed by
// their lower-cased object name, which is where keys like "result", "msge" and "exemple" come
// from.
QString keyOf(Window& w) {
    if (w.objectName() != u"Valeur")
        return w.objectName().toLower();
    // The shared "Valeur" window is the type choice when its FrameMontage frame is visible; this
    // must be tested before the prompt text.
    if (w.findChild<QWidget*>(QStringLiteral("FrameMontage"))->isVisible())
        return QStringLiteral("type");
    // Otherwise the prompt's opening words tell which value is asked, for example a prompt
    // starting with "Fréquence" gives "f". The four starts do not overlap, so their order does not
    // matter.
    const QString prompt = w.findChild<QTextEdit*>(QStringLiteral("Texte"))->toPlainText();
    const std::pair<const char*, const char*> starts[] = {
        {"Amplitude", "v"}, {"Fréquence", "f"}, {"Valeur moyenne", "ir"}, {"Valeur de l'", "dvr"}};
    for (const auto& [start, key] : starts)
        if (prompt.startsWith(QString::fromUtf8(start)))
            return QString::fromUtf8(key);
    // An unknown prompt yields "?", which makes the test's key list differ instead of crashing.
    return QStringLiteral("?");
}

// Wraps the answer then: the window is snapshotted first, while it is still up, and only
// afterwards handed to then. seen is captured by reference, so the list must stay alive until
// every queued answer has been used.
Driver::Answer record(QList<Seen>& seen, Driver::Answer then) {
    return Driver::inspect(
        [&seen](Window& w) {
            // seenWindow fills the shared snapshot fields (caption, entry, lines, pictures and so
            // on) and names it through keyOf.
            Seen s{seenWindow(w, keyOf)};
            if (QAccessibleInterface* view = QAccessible::queryAccessibleInterface(w.pageView()))
                if (QAccessibleTextInterface* text = view->textInterface())
                    s.spoken = text->text(0, text->characterCount()).split(u'\n');
            seen << s;
        },
        std::move(then));
}

// Opens the L-C window through the two menu levels in lcMenu and returns it.
FiltreLC& openLc(Driver& driver) {
    return driver.openFromMenu<FiltreLC>(lcMenu);
}

// The right end of the printed text of a line, in pixels.
double rightEnd(const Page& page, double lineTop) {
    // Takes the largest x plus width over the text runs whose top lies within half a pixel of
    // lineTop; it is 0 when no run is on that line.
    double end = 0;
    for (const PageOp& op : page.ops())
        if (op.kind == PageOp::Kind::Text && std::abs(op.p1.y() - lineTop) < 0.5)
            end = std::max(end, op.p1.x() + op.textWidth);
    return end;
}

// Every printed run ends inside the page: nothing is cut at the right edge.
bool nothingCut(const std::vector<PageOp>& ops, int width, QString* culprit) {
    // Stops at the first text run whose right end passes width and hands its text back through
    // culprit, so culprit must point to a string. A run that ends exactly at width passes.
    for (const PageOp& op : ops) {
        if (op.kind == PageOp::Kind::Text && op.p1.x() + op.textWidth > width) {
            *culprit = op.text;
            return false;
        }
    }
    return true;
}

}  // namespace

// Each slot ending in _data fills the rows for the slot of the same name, and Qt runs cleanup
// after every test function and data row.
class TestFiltreLC : public QObject {
    Q_OBJECT
private slots:
    void cleanup();

    void windowDesign_data();
    void windowDesign();
    void lcPageLayout();
    void pageState_data();
    void pageState();
    void calculatorRuns_data();
    void calculatorRuns();
    void resultStatementsOnThePage();
    void calculatorLeavesTheDeterminationPage();
    void signalsPage();
    void examplePage();
};

// Fails the current test when any window is still open, so each test must close what it opened.
void TestFiltreLC::cleanup() {
    Driver::verifyNoWindowLeft();
}

void TestFiltreLC::windowDesign_data() {
    // One row per control, with its object name, its rectangle in twips, its caption and its
    // tooltip.
    addDesignColumn();
    addDesignRow({"BPSignaux", twipsRect(3000, 5040, 1095, 495), "Signaux",
                  "Amplitude du fondamental des principaux signaux"});
    addDesignRow(
        {"BPCalcul", twipsRect(4320, 5040, 1095, 495), "Calcul", "Calculer un filtre L-C"});
    addDesignRow({"BPExemple", twipsRect(5640, 5040, 1095, 495), "Exemple",
                  "Alimentation continue 30v - 6A"});
    addDesignRow(
        {"BPCondensateur", twipsRect(4200, 1440, 375, 375), "C?", "Détermination du condensateur"});
    addDesignRow(
        {"BPInductance", twipsRect(4200, 0, 375, 375), "L?", "Détermination de l'inductance"});
    addDesignRow({"BPIndustrie", twipsRect(6960, 5040, 495, 495), "",
                  "Composants pour filtres industriels"});
    addDesignRow(
        {"Annuler", twipsRect(7680, 5040, 1095, 495), "Retourner", "Retour au menu principal"});
    addDesignRow({"ImageFiltre", twipsRect(6000, 0, 2595, 2400), "", "Oscillogrammes"});
    addDesignRow({"ImageImprimer", twipsRect(2280, 5040, 480, 480), "", "Imprimer"});
    // The inductor curve has neither caption nor tooltip, and its row takes an extra argument that
    // the other rows leave out.
    addDesignRow({"ImageCourbeInductance", twipsRect(6360, 840, 2400, 1500), "", "", false});
    addDesignRow({"ImageFiltreLC", twipsRect(2040, 360, 3585, 2070), "", "Schéma du montage"});
}

void TestFiltreLC::windowDesign() {
    // Reads the control row that the current data row describes.
    const DesignedControl row = designedControl();
    Driver driver;
    // At design the three pictures are hidden; the print picture stands on every page window.
    FiltreLC& lc = driver.program().get<FiltreLC>();
    // The window is fetched without being opened here, so this visibility check sees the design
    // state before any page is printed.
    QCOMPARE(lc.windowTitle(), QStringLiteral("Filtre"));
    QWidget* control = lc.findChild<QWidget*>(row.name);
    QVERIFY(control);
    // Pictures are hidden at design except the print picture; buttons have no "Image" prefix and
    // so must be visible.
    QCOMPARE(control->isVisibleTo(&lc),
             !row.name.startsWith(u"Image") || row.name == u"ImageImprimer");

    // Opening from the menu sets the client size and the page, so the size and design checks come
    // after it.
    openLc(driver);
    QCOMPARE(lc.clientSize(), twipsSize(8970, 5685));
    // checkDesignedControl has already reported the failure when it returns false, so the
    // remaining checks are skipped.
    if (!checkDesignedControl(lc, row))
        return;
    // The small buttons stand over the schematic and are not hidden by it.
    if (qobject_cast<QPushButton*>(control) && row.caption.endsWith(u'?')) {
        QVERIFY(row.rect.intersects(lc.ui().ImageFiltreLC->geometry()));
        QCOMPARE(lc.childAt(row.rect.center()), control);
    }
}

void TestFiltreLC::lcPageLayout() {
    Driver driver;
    FiltreLC& lc = openLc(driver);
    QVERIFY(lc.isVisible());
    // The menu is disabled while the L-C window is up and is enabled again when the window is
    // left; pageState checks the second half.
    QVERIFY(!driver.window(QStringLiteral("Menu"))->isEnabled());
    QCOMPARE(lc.windowTitle(), lcCaption);
    const std::vector<PrintedLine> lines = lc.page().printedLines();
    QCOMPARE(lines.size(), size_t(25));  // the page ends with its last line
    QCOMPARE(lines[7].text, QStringLiteral("          Réseau 230v / 50Hz"));
    QVERIFY(lines[14].text.startsWith(QStringLiteral("     décomposition en série de Fourier")));
    QVERIFY(!lines[24].text.isEmpty());

    // The mains label stands left of the schematic, between its two primary terminals (52 and
    // 78 px down the picture); the text starts below the pictures; nothing is cut.
    const QRect schematic = lc.ui().ImageFiltreLC->geometry();
    const QRect curves = lc.ui().ImageFiltre->geometry();
    // rightEnd finds every run on that line, so a label printed in several runs is measured up to
    // its last character.
    QVERIFY(rightEnd(lc.page(), lines[7].y) <= schematic.left());
    // The label's vertical middle is its top plus half a line advance. It must fall strictly
    // between 52 and 79 px below the schematic's top.
    const double labelMiddle = lines[7].y + lineAdvance() / 2;
    QVERIFY(labelMiddle > schematic.top() + 52 && labelMiddle < schematic.top() + 79);
    QVERIFY(lines[13].y >= std::max(schematic.bottom(), curves.bottom()));
    QString culprit;
    QVERIFY2(nothingCut(lc.page().ops(), lc.clientSize().width(), &culprit), qPrintable(culprit));
    // The pictures and the page text leave the buttons' row free.
    QVERIFY(lines[24].y + lineAdvance() <= lc.ui().BPCalcul->geometry().top());
}

// Each row: the buttons clicked after the menu item, then the page shown: its caption, the
// tooltip of "Retourner", which pictures are visible, and the first prose line's start; an empty
// caption means the window was left for the menu.
void TestFiltreLC::pageState_data() {
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("tooltip");
    QTest::addColumn<bool>("filtre");
    QTest::addColumn<bool>("courbe");
    QTest::addColumn<QString>("prose");

    const QString lcProse = QStringLiteral("          On néglige");
    const QString detProse = QStringLiteral("          On ne considère");
    QTest::addRow("L?") << QStringList{"BPInductance"} << inductorCaption << toLcPage << false
                        << true << detProse;
    QTest::addRow("C?") << QStringList{"BPCondensateur"} << capacitorCaption << toLcPage << false
                        << true << detProse;
    // From one determination page the other button leads straight to the other page, and the
    // tooltip still leads back to the L-C page.
    QTest::addRow("L? then C?") << QStringList{"BPInductance", "BPCondensateur"} << capacitorCaption
                                << toLcPage << false << true << detProse;
    QTest::addRow("C? then L? again") << QStringList{"BPCondensateur", "BPInductance"}
                                      << inductorCaption << toLcPage << false << true << detProse;
    // From a determination page, Retourner leads back to the L-C page and not to the menu. The
    // curves return, the inductor curve goes, and the tooltip points to the menu again.
    QTest::addRow("L?, C?, Retourner") << QStringList{"BPInductance", "BPCondensateur", "Annuler"}
                                       << lcCaption << toMenu << true << false << lcProse;
    // Two Retourner clicks from a determination page leave the window: the empty caption takes the
    // branch that checks for the menu.
    QTest::addRow("C?, Retourner, Retourner") << QStringList{"BPCondensateur", "Annuler", "Annuler"}
                                              << QString() << toMenu << true << false << QString();
    QTest::addRow("Retourner") << QStringList{"Annuler"} << QString() << toMenu << true << false
                               << QString();
}

void TestFiltreLC::pageState() {
    QFETCH(QStringList, clicks);
    QFETCH(QString, caption);
    QFETCH(QString, tooltip);
    QFETCH(bool, filtre);
    QFETCH(bool, courbe);
    QFETCH(QString, prose);
    Driver driver;
    FiltreLC& lc = openLc(driver);
    // The first L-C page's text, used to check that returning to it, or reopening it from the
    // menu, prints the same lines.
    const QStringList lcPage = lc.page().textLines();
    for (const QString& name : clicks) {
        // Focus is put on another button before each click, so finding it on Annuler afterwards
        // shows that the click moved it there.
        lc.ui().BPCalcul->setFocus();
        QVERIFY(driver.click(QStringLiteral("FiltreLC"), name));
        // Annuler is left out because it can hide the window, and then no focus check applies.
        if (name != u"Annuler")
            QCOMPARE(lc.focusWidget(), lc.annuler());
    }
    QVERIFY2(failures(driver).isEmpty(), qPrintable(failures(driver)));
    Window* menu = driver.window(QStringLiteral("Menu"));
    QCOMPARE(lc.annuler()->toolTip(), tooltip);
    QCOMPARE(lc.ui().ImageFiltre->isVisibleTo(&lc), filtre);
    QCOMPARE(lc.ui().ImageCourbeInductance->isVisibleTo(&lc), courbe);
    // The schematic stays visible on every page, and also after the window is left.
    QVERIFY(lc.ui().ImageFiltreLC->isVisibleTo(&lc));
    if (caption.isEmpty()) {
        QVERIFY(!lc.isVisible());
        QVERIFY(menu->isEnabled());
        // Leaving the window clears its page, so the reprint below starts from an empty page and
        // cannot add a second copy.
        QVERIFY(lc.page().ops().empty());
        // The menu item prints the L-C page once more on the blank page.
        QVERIFY(driver.chooseMenu(lcMenu));
        QCOMPARE(lc.page().textLines(), lcPage);
        return;
    }
    QVERIFY(lc.isVisible());
    QVERIFY(!menu->isEnabled());
    QCOMPARE(lc.windowTitle(), caption);
    const std::vector<PrintedLine> lines = lc.page().printedLines();
    QCOMPARE(lines.size(), size_t(25));  // one page, never two printed over each other
    QCOMPARE(lines[7].text, QStringLiteral("          Réseau 230v / 50Hz"));
    // The failure message shows the line itself, which makes a wrong page easy to spot.
    QVERIFY2(lines[13].text.startsWith(prose), qPrintable(lines[13].text));
    if (caption == lcCaption)
        QCOMPARE(texts(lines), lcPage);
    QString culprit;
    QVERIFY2(nothingCut(lc.page().ops(), lc.clientSize().width(), &culprit), qPrintable(culprit));
    // On a determination page the text starts below the schematic and the inductor current.
    QVERIFY(lines[13].y >= lc.ui().ImageCourbeInductance->geometry().bottom());
}

// Each row: the answers in order, the windows that come up, and the results as a screen reader
// reads them (statements 1 and 6 to 9; empty when no result is shown).
void TestFiltreLC::calculatorRuns_data() {
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QStringList>("windows");
    QTest::addColumn<QStringList>("results");

    // The window keys of a run with no re-ask, ending in the results window.
    const QStringList full{"v", "f", "ir", "dvr", "type", "result"};
    // Builds the five texts in the order that lineOf in calculatorRuns expects: the type, then
    // Vr(moy), L(crit), L and C. arg prints the numbers as given, so "2566" stays without
    // decimals.
    const auto shown = [](const char* type, const char* vr, const char* lcrit, const char* l,
                          const char* c) {
        return QStringList{QStringLiteral("Type du montage: ") + QString::fromUtf8(type),
                           QStringLiteral("Vr(moy) =  %1  V").arg(vr),
                           QStringLiteral("L(crit) =  %1  µH").arg(lcrit),
                           QStringLiteral("L =  %1  µH").arg(l),
                           QStringLiteral("C =  %1  µF").arg(c)};
    };
    // The results from 50 V, 100 Hz, 1 A and 1 %, single-phase. Several rows reach the same
    // results by typing those values, and others by taking every offered entry with "!", so those
    // entries are the same values.
    const QStringList mono =
        shown("Redresseur monophasé double alternance", "31.8", "33773.5", "101320.7", "3333.3");

    // "@" with no option name leaves the checked option as it is, and the type window always
    // arrives with OptionMono checked, so this gives the single-phase results.
    QTest::addRow("defaults and the preset option")
        << QStringList{"!", "!", "!", "!", "@", "!"} << full << mono;
    // Across these rows L is three times L(crit) to the digits shown; for example 16452.4 × 3 =
    // 49357.2. Vr(moy) for 50 V is 31.8, 41.3, 47.7 or 25 depending on the type.
    QTest::addRow("three-phase half-wave")
        << QStringList{"50", "100", "1", "1", "@OptionTriSimple", "!"} << full
        << shown("Redresseur triphasé simple alternance", "41.3", "16452.4", "49357.2", "2566");
    QTest::addRow("three-phase full-wave")
        << QStringList{"50", "100", "1", "1", "@OptionTriDouble", "!"} << full
        << shown("Redresseur triphasé double alternance", "47.7", "4342.3", "13026.9", "2222.2");
    QTest::addRow("chopper") << QStringList{"50", "100", "1", "1", "@OptionHacheur", "!"} << full
                             << shown("Hacheur", "25", "50660.3", "151981", "4244.1");
    QTest::addRow("chopper at the upper bounds of f and dVr")
        << QStringList{"6", "50000", "10", "20", "@OptionHacheur", "!"} << full
        << shown("Hacheur", "3", "1.2", "3.6", "35.3");
    QTest::addRow("capacitance below a tenth of a uF shown with two digits")
        << QStringList{"600", "50000", "1", "20", "@", "!"} << full
        << shown("Redresseur monophasé double alternance", "382", "810.5", "2431.6", "0.027");
    // Each bound is exclusive of the values just outside it: 5.9 and 600.1 both bring the same
    // prompt back, and 50 is then accepted, so three "v" windows come up.
    QTest::addRow("V(crête) 5.9 and 600.1 re-asked")
        << QStringList{"5.9", "600.1", "50", "100", "1", "1", "@", "!"}
        << QStringList{"v", "v", "v", "f", "ir", "dvr", "type", "result"} << mono;
    QTest::addRow("f 99.9 and 50001 re-asked")
        << QStringList{"50", "99.9", "50001", "100", "1", "1", "@", "!"}
        << QStringList{"v", "f", "f", "f", "ir", "dvr", "type", "result"} << mono;
    QTest::addRow("iR(moy)min 0.9 and 10.1 re-asked")
        << QStringList{"50", "100", "0.9", "10.1", "1", "1", "@", "!"}
        << QStringList{"v", "f", "ir", "ir", "ir", "dvr", "type", "result"} << mono;
    QTest::addRow("dVr 20.1 and 0.99 re-asked")
        << QStringList{"50", "100", "1", "20.1", "0.99", "1", "@", "!"}
        << QStringList{"v", "f", "ir", "dvr", "dvr", "dvr", "type", "result"} << mono;
    // Text that is not a number and a number too large to hold are both asked again, like
    // out-of-range values.
    QTest::addRow("letters and an overflowing number re-asked")
        << QStringList{"abc", "1E999", "50", "100", "1", "1", "@", "!"}
        << QStringList{"v", "v", "v", "f", "ir", "dvr", "type", "result"} << mono;
    // "1,5" is read as 1.5: L(crit) falls from 33773.5 to 22515.7 µH, the value at 1 A divided by
    // 1.5.
    QTest::addRow("decimal comma")
        << QStringList{"50", "100", "1,5", "1", "@", "!"} << full
        << shown("Redresseur monophasé double alternance", "31.8", "22515.7", "67547.1", "5000");
    // With 600 V at 100 Hz the message window comes up instead of the results, and then the first
    // prompt returns. The "" answer cancels that prompt, which ends the run.
    QTest::addRow("L above 1 H: message, then prompt 1 again")
        << QStringList{"600", "100", "1", "1", "@", "!", ""}
        << QStringList{"v", "f", "ir", "dvr", "type", "msge", "v"} << QStringList{};
    // After the message, the second run takes the offered entries with "!" and gives the
    // single-phase results. Those entries are the fixed values again, not the answers of the first
    // run.
    QTest::addRow("L below 1 uH: message, then a second run")
        << QStringList{"6", "50000", "10", "20", "@OptionTriDouble", "!", "!", "!",
                       "!", "!",     "@",  "!"}
        << QStringList{"v", "f", "ir", "dvr", "type", "msge",
                       "v", "f", "ir", "dvr", "type", "result"}
        << mono;
    // Cancelling any prompt ends the run at that window, with no result.
    QTest::addRow("cancel V(crête)") << QStringList{""} << QStringList{"v"} << QStringList{};
    QTest::addRow("cancel f") << QStringList{"50", ""} << QStringList{"v", "f"} << QStringList{};
    QTest::addRow("cancel iR(moy)min")
        << QStringList{"50", "100", ""} << QStringList{"v", "f", "ir"} << QStringList{};
    QTest::addRow("cancel dVr") << QStringList{"50", "100", "1", ""}
                                << QStringList{"v", "f", "ir", "dvr"} << QStringList{};
    QTest::addRow("cancel the input")
        << QStringList{"50", "100", "1", "1", ""} << QStringList{"v", "f", "ir", "dvr", "type"}
        << QStringList{};
    // Emptying the f entry ends the run just as a cancel does.
    QTest::addRow("emptied f") << QStringList{"50", "<empty>"} << QStringList{"v", "f"}
                               << QStringList{};
    // 30 A lies above the 1 to 10 A range, so the current is asked again before the cancel.
    QTest::addRow("cancel after a re-ask")
        << QStringList{"50", "100", "30", ""} << QStringList{"v", "f", "ir", "ir"} << QStringList{};
}

void TestFiltreLC::calculatorRuns() {
    QFETCH(QStringList, answers);
    QFETCH(QStringList, windows);
    QFETCH(QStringList, results);
    Driver driver;
    FiltreLC& lc = openLc(driver);
    const QStringList lcPage = lc.page().textLines();
    QList<Seen> seen;
    // All answers are queued before the click, since each modal window that the click opens takes
    // the next one in turn.
    for (const QString& a : answers)
        driver.answer(record(seen, answerFor(a)));
    // Focus is put on a third button, so the check that focus ends on Annuler means something.
    lc.ui().BPSignaux->setFocus();
    QVERIFY(driver.click(QStringLiteral("FiltreLC"), QStringLiteral("BPCalcul")));

    QVERIFY2(failures(driver).isEmpty(), qPrintable(failures(driver)));
    // Every queued answer must have been used; a run that stopped early would leave some behind.
    QVERIFY(!driver.answersLeft());
    QCOMPARE(keys(seen), windows);
    QCOMPARE(lc.focusWidget(), lc.annuler());
    // The calculator prints on other windows and leaves the L-C page unchanged.
    QCOMPARE(lc.page().textLines(), lcPage);
    QCOMPARE(lc.annuler()->toolTip(), toMenu);

    // Every prompt, asked again or after the message too, comes with its fixed entry text.
    struct Prompt {
        const char* key;
        const char* entry;
        QString end;
    };
    // The entry text expected for each prompt, with the end of its prompt text, which includes the
    // allowed range.
    const Prompt prompts[] = {
        {"v", "50", QStringLiteral("V(crête)  (6 à 600v):")},
        {"f", "100", QStringLiteral("f  (100Hz à 50KHz):")},
        {"ir", "1", QStringLiteral("iR(moy)min  (1 à 10A):")},
        {"dvr", "1", QStringLiteral("dVr  (1 à 20%)")},
    };
    for (const Seen& s : seen) {
        if (s.key == u"type") {
            QCOMPARE(s.caption, promptCaption);
            // The type window hides the entry field and starts on OptionMono whatever was chosen
            // before.
            QVERIFY(!s.entryVisible);
            QCOMPARE(s.checkedOption, QStringLiteral("OptionMono"));
        } else if (s.key == u"msge") {
            // The message is two phrases joined by 29 spaces.
            QCOMPARE(s.text, QStringLiteral("Il y a certainement une erreur dans les valeurs") +
                                 QString(29, u' ') + QStringLiteral("que vous avez données..."));
        }
        for (const Prompt& p : prompts) {
            if (s.key != QLatin1String(p.key))
                continue;
            QCOMPARE(s.caption, promptCaption);
            QVERIFY(s.entryVisible);
            // Entry and selection are equal, so the whole entry text is selected and typing
            // replaces it.
            QCOMPARE(s.entry, QString::fromUtf8(p.entry));
            QCOMPARE(s.selected, QString::fromUtf8(p.entry));
            QVERIFY2(s.text.endsWith(p.end), qPrintable(s.text));
        }
    }

    if (results.isEmpty()) {
        // No result: the results window was not touched.
        QVERIFY(!driver.program().isLoaded(WindowId::Result));
        return;
    }
    // When results are expected, the results window is the last one seen.
    const Seen& result = seen.last();
    QCOMPARE(result.caption, QStringLiteral("Résultats des calculs du filtre  L - C"));
    const QStringList& read = result.spoken;
    // Fifteen lines, counting the blank lines that the statements leave.
    QCOMPARE(read.size(), 15);
    // The first label stands in the second print zone: it reads after a tab.
    QCOMPARE(read[0], u'\t' + results[0]);
    // Vr(moy), L(crit), L and C on the lines their statements print them.
    const int lineOf[] = {0, 9, 10, 13, 14};
    for (int i = 1; i < results.size(); ++i)
        QVERIFY2(read[lineOf[i]].endsWith(results[i]), qPrintable(read[lineOf[i]]));
    // Closing with Retourner unloads the results window, not only hides it.
    QVERIFY(!driver.program().isLoaded(WindowId::Result));  // closed by Retourner
}

// The nine statements on the results window: from 50 px down, labels in the second print zone,
// prefixes under one another, the empty lines where the statements leave them.
void TestFiltreLC::resultStatementsOnThePage() {
    Driver driver;
    openLc(driver);
    QList<Seen> seen;
    // The values carry more digits than are printed, to show that the results are cut, not
    // rounded: 52.37 prints 52.3, 1234.56 prints 1234.5, 2.99 prints 2.9 and 4.05 prints 4.
    for (const char* a : {"52.37", "1234.56", "2.99", "4.05", "@OptionTriSimple", "!"})
        driver.answer(record(seen, answerFor(QString::fromUtf8(a))));
    QVERIFY(driver.click(QStringLiteral("FiltreLC"), QStringLiteral("BPCalcul")));
    QVERIFY2(failures(driver).isEmpty(), qPrintable(failures(driver)));
    QCOMPARE(seen.size(), 6);
    // The results window's printed lines and client size, as recorded when it came up.
    const std::vector<PrintedLine>& lines = seen.last().lines;
    const QSize client = seen.last().client;

    const QString expected[] = {
        "Type du montage: Redresseur triphasé simple alternance",
        "",
        "",
        "Amplitude de la tension d'entrée du filtre V(crête) =  52.3  V",
        "Fréquence de la tension d'entrée du filtre f =  1234.5  Hz",
        "Valeur moyenne minimale du courant de sortie iR(moy)min =  2.9  A",
        "Valeur de l'ondulation crête à crête de la tension de sortie dVr =  4  %",
        "",
        "",
        "Valeur moyenne de la tension de sortie Vr(moy) =  43.3  V",
        "Inductance critique L(crit) =  466.8  µH",
        "",
        "",
        "Inductance L =  1400.4  µH",
        "Capacité C =  146.5  µF",
    };
    QCOMPARE(lines.size(), std::size(expected));
    QCOMPARE(lines.front().y, 50.0);
    const double zone = printZoneWidth();
    double prefixColumn = -1;
    for (size_t i = 0; i < std::size(expected); ++i) {
        const PrintedLine& l = lines[i];
        QCOMPARE(l.text, expected[i]);
        // Every line, blank or not, is one line advance below the previous one, starting at y =
        // 50.
        QCOMPARE(l.y, 50.0 + i * lineAdvance());
        // Blank lines have no pieces and are only checked for their position.
        if (l.pieces.empty())
            continue;
        QCOMPARE(l.pieces.front().pos.x(), zone);  // the label in the second print zone
        // The type line has a single piece, its label, and so takes no part in the prefix column.
        if (i == 0)
            continue;
        // The label ends before its prefix; the prefixes stand in one column.
        QCOMPARE(l.pieces.size(), size_t(2));
        const double prefix = l.pieces[1].pos.x();
        // The first prefix found sets the column; every later prefix must be within 3 px of it.
        if (prefixColumn < 0)
            prefixColumn = prefix;
        QVERIFY2(std::abs(prefix - prefixColumn) <= 3,
                 qPrintable(QString("%1 at %2, not %3").arg(l.text).arg(prefix).arg(prefixColumn)));
    }
    // At least one line with a prefix must have been seen.
    QVERIFY(prefixColumn > 0);
    // The longest result ends well inside the window.
    double end = 0;
    for (const PrintedLine& l : lines)
        for (const auto& piece : l.pieces)
            end = std::max(end, piece.pos.x());
    // Takes the rightmost piece start over all lines; with 100 px added it must still fall inside
    // the client width.
    QVERIFY(end + 100 < client.width());
}

void TestFiltreLC::calculatorLeavesTheDeterminationPage() {
    Driver driver;
    FiltreLC& lc = openLc(driver);
    QVERIFY(driver.click(QStringLiteral("FiltreLC"), QStringLiteral("BPInductance")));
    // The inductor page's text before the calculator, the signals and the example windows run.
    const QStringList page = lc.page().textLines();
    QList<Seen> seen;
    for (const char* a : {"!", "!", "!", "!", "@", "!"})
        driver.answer(record(seen, answerFor(QString::fromUtf8(a))));
    QVERIFY(driver.click(QStringLiteral("FiltreLC"), QStringLiteral("BPCalcul")));
    // Queued after the first click, so this answer goes to the window that the Signaux click
    // opens.
    driver.answer(record(seen, Driver::enter()));
    QVERIFY(driver.click(QStringLiteral("FiltreLC"), QStringLiteral("BPSignaux")));
    driver.answer(record(seen, Driver::enter()));
    QVERIFY(driver.click(QStringLiteral("FiltreLC"), QStringLiteral("BPExemple")));
    QVERIFY2(failures(driver).isEmpty(), qPrintable(failures(driver)));
    // The signals page comes up in a window whose key is also "result", so "result" appears twice.
    QCOMPARE(keys(seen),
             (QStringList{"v", "f", "ir", "dvr", "type", "result", "result", "exemple"}));
    // None of the three windows changes the page underneath: the caption, text, tooltip and
    // pictures of the inductor page remain.
    QCOMPARE(lc.windowTitle(), inductorCaption);
    QCOMPARE(lc.page().textLines(), page);
    QCOMPARE(lc.annuler()->toolTip(), toLcPage);
    QVERIFY(lc.ui().ImageCourbeInductance->isVisible());
    QVERIFY(!lc.ui().ImageFiltre->isVisible());
}

void TestFiltreLC::signalsPage() {
    Driver driver;
    FiltreLC& lc = openLc(driver);
    // After a calculation whose results started 50 px down.
    for (const char* a : {"!", "!", "!", "!", "@", "!"})
        driver.answer(answerFor(QString::fromUtf8(a)));
    QVERIFY(driver.click(QStringLiteral("FiltreLC"), QStringLiteral("BPCalcul")));
    QList<Seen> seen;
    QRect picture;
    // The outer record takes the snapshot first; the inner inspect then stores the picture's
    // geometry before Enter closes the window.
    driver.answer(record(
        seen, Driver::inspect(
                  [&](Window& w) {
                      picture =
                          w.findChild<QWidget*>(QStringLiteral("ImageFondamental"))->geometry();
                  },
                  Driver::enter())));
    // Focus moves away from Annuler before the click, so finding it there afterwards shows that
    // closing the window put it back.
    lc.ui().BPCalcul->setFocus();
    QVERIFY(driver.click(QStringLiteral("FiltreLC"), QStringLiteral("BPSignaux")));
    QVERIFY2(failures(driver).isEmpty(), qPrintable(failures(driver)));
    QCOMPARE(lc.focusWidget(), lc.annuler());
    QCOMPARE(seen.size(), 1);
    const Seen& s = seen[0];
    QCOMPARE(s.caption, QStringLiteral("Amplitude du fondamental des principaux signaux"));
    QCOMPARE(s.pictures, QStringList{QStringLiteral("ImageFondamental")});
    QCOMPARE(s.lines.size(), size_t(17));
    // The page starts at the top, not 50 px down like the results printed before it.
    QCOMPARE(s.lines.front().y, 0.0);
    const QString x(QChar(u'\u00D7'));
    QCOMPARE(s.lines[1].text, QStringLiteral("          E est l'amplitude du signal."));
    QCOMPARE(s.lines[8].text, "  Redressement triphasé simple alternance: (3 " + x +
                                  " (3) \u00BD " + x + " E) / (8 " + x + " \u03C0 )");
    // Each fundamental stands left of the picture, beside its own waveform (a quarter of the
    // picture each, from the top).
    for (int i = 0; i < 4; ++i) {
        const PrintedLine& l = s.lines[4 + 4 * i];
        QVERIFY(!l.text.isEmpty());
        double end = 0;
        // The loop keeps the end of the last piece, where the line ends.
        for (const auto& piece : l.pieces)
            end =
                piece.pos.x() +
                QFontMetricsF(pageFont()).horizontalAdvance(l.text.mid(piece.start, piece.length));
        QVERIFY2(end <= picture.left(), qPrintable(l.text));
        const double middle = l.y + lineAdvance() / 2;
        // The i-th fundamental's middle must fall within the i-th quarter of the picture's height,
        // counted from its top.
        const double quarter = picture.height() / 4.0;
        QVERIFY2(
            middle >= picture.top() + i * quarter && middle <= picture.top() + (i + 1) * quarter,
            qPrintable(l.text));
    }
    // The signals window is unloaded once Enter closes it, and the L-C page is shown again.
    QVERIFY(!driver.program().isLoaded(WindowId::Result));
    QCOMPARE(lc.windowTitle(), lcCaption);
}

void TestFiltreLC::examplePage() {
    Driver driver;
    openLc(driver);
    QList<Seen> seen;
    QRect schematic;
    // This answer is for the example window: the snapshot comes first, then the schematic's
    // geometry is stored, then Enter closes it.
    driver.answer(
        record(seen, Driver::inspect(
                         [&](Window& w) {
                             schematic =
                                 w.findChild<QWidget*>(QStringLiteral("ImageFiltreLC"))->geometry();
                         },
                         Driver::enter())));
    QVERIFY(driver.click(QStringLiteral("FiltreLC"), QStringLiteral("BPExemple")));

    // The next example stands again in the linear supply's caption and schematic.
    QVERIFY(driver.click(QStringLiteral("FiltreLC"), QStringLiteral("Annuler")));
    QVERIFY(driver.chooseMenu(
        {QStringLiteral("Filtre      "), QStringLiteral("Condensateur de filtrage")}));
    driver.answer(record(seen, Driver::enter()));
    QVERIFY(driver.click(QStringLiteral("Condo"), QStringLiteral("BPExemple")));
    QVERIFY2(failures(driver).isEmpty(), qPrintable(failures(driver)));

    // Both examples come up in windows keyed "exemple", the same window being used for each topic.
    QCOMPARE(keys(seen), (QStringList{"exemple", "exemple"}));
    const Seen& lcExample = seen[0];
    QCOMPARE(lcExample.caption, QStringLiteral("Alimentation continue 30v - 6A"));
    QCOMPARE(lcExample.pictures, QStringList{QStringLiteral("ImageFiltreLC")});
    const std::vector<PrintedLine>& lines = lcExample.lines;
    QCOMPARE(lines.size(), size_t(21));
    QCOMPARE(lines[1].text, QStringLiteral("     Cahier des charges:"));
    QCOMPARE(lines[20].text,
             QStringLiteral("     On choisit un condensateur  4700 µF - 63v  (la tension est  50V  "
                            "dans le cas d'un fonctionnement à vide)."));
    // "réseau" and "230v / 50Hz" end left of the schematic, beside its primary terminals.
    for (int i : {5, 6}) {
        const PrintedLine& l = lines[i];
        // The end of a line is the end of its last piece, measured with the page font.
        const auto& last = l.pieces.back();
        const double end =
            last.pos.x() +
            QFontMetricsF(pageFont()).horizontalAdvance(l.text.mid(last.start, last.length));
        // The text must end left of the schematic and within 40 px of it, and its top must lie 40
        // to 90 px below the schematic's top.
        QVERIFY2(end <= schematic.left() && end > schematic.left() - 40, qPrintable(l.text));
        QVERIFY(l.y > schematic.top() + 40 && l.y < schematic.top() + 90);
    }
    double end = 0;
    // Measures the end of every piece on every line; no piece may pass the client width.
    for (const PrintedLine& l : lines)
        for (const auto& piece : l.pieces)
            end = std::max(
                end, piece.pos.x() + QFontMetricsF(pageFont())
                                         .horizontalAdvance(l.text.mid(piece.start, piece.length)));
    QVERIFY(end <= lcExample.client.width());

    QCOMPARE(seen[1].caption,
             QStringLiteral("Exemple: alimentation linéaire régulée en tension  5V - 1A"));
    // The second example shows only its own picture, so the schematic from the L-C example is not
    // left showing.
    QCOMPARE(seen[1].pictures, QStringList{QStringLiteral("ImageIntegre")});
}

QTEST_MAIN(TestFiltreLC)
#include "tst_filtrelc.moc"
