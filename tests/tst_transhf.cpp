// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

// The HF transformer window through the real windows: its design, its animated principle in
// virtual time, the page on the interest of a high working frequency and its callers, the
// convention page, and the flyback design notes window.

#include <QMap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <algorithm>

#include "shell/picture.h"
#include "shell/program.h"
#include "shell/scheduler.h"
#include "shell/twips.h"
#include "shell/window.h"
#include "support/driver.h"
#include "support/menucaptions.h"
#include "support/recorder.h"
#include "support/windowdesign.h"
#include "surface/page.h"
#include "topics/hftransformer/exhf.h"
#include "topics/hftransformer/flybacknotes.h"
#include "topics/hftransformer/hftexts.h"
#include "topics/hftransformer/transhf.h"

using namespace volterna;

namespace {

// Menu path to the HF transformer window; the reopening tests choose it again to bring back the
// same window object.
const QStringList transHFMenu{bar::transformateur, QStringLiteral("Pour alimentation à découpage")};
// Window names that driver.click and driver.key take to find the HF window and the flyback notes
// window.
const QString transHF = QStringLiteral("TransHF");
const QString exHF = QStringLiteral("ExHF");

// Opens the HF window from the menu and returns the program's single TransHF. Later calls through
// the program reach this same instance, and the reopening tests check it by reference.
TransHF& openTransHF(Driver& driver) {
    return driver.openFromMenu<TransHF>(transHFMenu);
}

// The right end of the longest printed run of a page.
double rightmost(const std::vector<PageOp>& ops) {
    // Starts at 0, so a page with no operations gives 0. Non-text operations add their textWidth,
    // so they count only as far as that width.
    double right = 0;
    for (const PageOp& op : ops)
        right = std::max(right, op.p1.x() + op.textWidth);
    return right;
}

// Records a results page, then leaves it.
Driver::Answer recordPage(QList<SeenWindow>& seen) {
    // The answer records the page under windowKey, then clicks "Annuler" so the results window
    // closes and control returns to the caller.
    return record(seen, windowKey, Driver::clickButton(QStringLiteral("Annuler")));
}

QStringList linesOf(const QString& text) {
    // Splits on CRLF only. For example "a\r\nb\r\n" gives "a", "b" and a trailing empty entry.
    return text.split(QStringLiteral("\r\n"));
}

// Channel values with no spaces, for example pure blue gives "0,0,255". This matches the keys
// written by hand in expectedSummary.
QString rgb(const QColor& c) {
    return QStringLiteral("%1,%2,%3").arg(c.red()).arg(c.green()).arg(c.blue());
}

// Gives the name used in summary keys. The switch covers every listed kind, so the final empty
// return is reached only for a value outside them.
QString kindName(PageOp::Kind kind) {
    switch (kind) {
    case PageOp::Kind::Text: return QStringLiteral("Text");
    case PageOp::Kind::Line: return QStringLiteral("Line");
    case PageOp::Kind::Box: return QStringLiteral("Box");
    case PageOp::Kind::FilledBox: return QStringLiteral("FilledBox");
    case PageOp::Kind::Ellipse: return QStringLiteral("Ellipse");
    case PageOp::Kind::Arc: return QStringLiteral("Arc");
    case PageOp::Kind::Polyline: return QStringLiteral("Polyline");
    case PageOp::Kind::Label: return QStringLiteral("Label");
    }
    return QString();
}

// What the principle page shows: its drawings counted by kind and colour ("Arc 0,0,255 x10"),
// then each printed run, trimmed, with its colour, in the order they were printed.
QStringList pageSummary(const Page& page) {
    // A QMap keeps its keys sorted, so the drawing counts come out in key order whatever order the
    // page drew them in. The texts keep the order they were printed in.
    QMap<QString, int> drawings;
    QStringList texts;
    for (const PageOp& op : page.ops()) {
        if (op.kind == PageOp::Kind::Text)
            texts << op.text.trimmed() + QStringLiteral(" @") + rgb(op.color);
        else
            ++drawings[kindName(op.kind) + u' ' + rgb(op.color)];
    }
    QStringList summary;
    for (auto it = drawings.cbegin(); it != drawings.cend(); ++it)
        summary << QStringLiteral("%1 x%2").arg(it.key()).arg(it.value());
    // Drawing counts first, then texts, the same layout expectedSummary builds so the two lists
    // compare directly.
    return summary + texts;
}

// The summary the page should show once `steps` steps of the animation have run (0: the core
// alone, 4: the whole page).
QStringList expectedSummary(int steps) {
    // Texts print in black except the green "Flux" and the red "i2" added below.
    const QString black = QStringLiteral(" @0,0,0");
    // Step 0 is the core alone: 30 outlines in dark red and 5 black filled boxes. These are the
    // same 30 and 5 that coreGeometry checks one by one.
    QMap<QString, int> drawings{{QStringLiteral("Box 80,0,0"), 30},
                                {QStringLiteral("FilledBox 0,0,0"), 5}};
    QStringList texts;
    // Blank intro lines are dropped here. The conclusion and windings lines added at step 4 are
    // kept as they are.
    for (const QString& line : linesOf(hfPrincipleIntroText()))
        if (!line.isEmpty())
            texts << line.trimmed() + black;
    // The steps add up. Each `if` adds to what the earlier ones built, so steps = 3 holds the
    // primary, the flux and the secondary.
    if (steps >= 1) {
        // Primary in blue: 10 arcs and 4 lines. Its labels V1 and i1 stay black.
        drawings[QStringLiteral("Arc 0,0,255")] = 10;
        drawings[QStringLiteral("Line 0,0,255")] = 4;
        texts << QStringLiteral("V1") + black << QStringLiteral("i1") + black;
    }
    if (steps >= 2) {
        // Flux in green: 2 boxes, 4 lines and its green label.
        drawings[QStringLiteral("Box 0,255,0")] = 2;
        drawings[QStringLiteral("Line 0,255,0")] = 4;
        texts << QStringLiteral("Flux @0,255,0");
    }
    if (steps >= 3) {
        // Secondary in red: 10 arcs and 4 lines. V2 prints black but i2 prints red.
        drawings[QStringLiteral("Arc 255,0,0")] = 10;
        drawings[QStringLiteral("Line 255,0,0")] = 4;
        texts << QStringLiteral("V2") + black << QStringLiteral("i2 @255,0,0");
    }
    if (steps >= 4) {
        // The last step appends every line of the two closing texts, each trimmed, in black.
        for (const QString& text : {hfPrincipleConclusionText(), hfPrincipleWindingsText()})
            for (const QString& line : linesOf(text))
                texts << line.trimmed() + black;
    }
    QStringList summary;
    // Formatted exactly as pageSummary formats its map, so equal counts give equal strings.
    for (auto it = drawings.cbegin(); it != drawings.cend(); ++it)
        summary << QStringLiteral("%1 x%2").arg(it.key()).arg(it.value());
    return summary + texts;
}

// Which of Timer1 to Timer4 are enabled, as "1000" for Timer1 alone.
QString enabledTimers(const TransHF& hf) {
    // One character per timer from Timer1 to Timer4, so "0010" means only Timer3 is enabled.
    QString flags;
    for (int n = 1; n <= 4; ++n)
        flags += hf.timer(n).isEnabled() ? u'1' : u'0';
    return flags;
}

QWidget* focusOf(Window& w) {
    return w.focusWidget();
}

}  // namespace

class TestTransHF : public QObject {
    Q_OBJECT
private slots:
    // Runs after every test function and data row; each one must leave no window open.
    void cleanup();

    void windowDesign_data();
    void windowDesign();
    void principleSteps_data();
    void principleSteps();
    void coreGeometry();
    void reopeningRunsOneSequence_data();
    void reopeningRunsOneSequence();
    void ticksAfterRetournerDrawOnlyOnTheHiddenPage();
    void conventionPage();
    void interestPage_data();
    void interestPage();
    void exampleOpensTheNotesWindow();
    void exampleAgainShowsTheSameFromTheTop();
};

void TestTransHF::cleanup() {
    Driver::verifyNoWindowLeft();
}

// Each row names a window, then a control, its rectangle in twips and two strings that
// checkDesignedControl compares with the control.
void TestTransHF::windowDesign_data() {
    addDesignColumn();
    addDesignRow(transHF, {"ImageImprimer", twipsRect(2280, 5040, 480, 480), "", "Imprimer"});
    addDesignRow(transHF, {"BPConvention", twipsRect(3000, 5040, 1095, 495), "Convention",
                           "Convention utilisée pour les transformateurs"});
    addDesignRow(transHF, {"BPIntérêt", twipsRect(4320, 5040, 1095, 495), "Intérêt",
                           "Intérêt du découpage"});
    addDesignRow(transHF, {"BPExemple", twipsRect(5640, 5040, 1095, 495), "Exemple",
                           "Alimentation de type Flyback"});
    addDesignRow(transHF, {"Annuler", twipsRect(7680, 5040, 1095, 495), "Retourner",
                           "Retour au menu principal"});
    addDesignRow(exHF, {"Texte", twipsRect(120, 1920, 7095, 3525), "", ""});
    addDesignRow(exHF, {"Figure1", twipsRect(4080, 240, 1230, 1200), "",
                        "Circuit magnétique avec entrefer d'épaisseur e"});
    addDesignRow(exHF,
                 {"Figure2", twipsRect(5760, 360, 1500, 900), "", "Utilisation de fil divisé"});
    addDesignRow(exHF, {"Figure3", twipsRect(7680, 480, 975, 975), "", "Effet de peau"});
    addDesignRow(exHF, {"ImageImprimer", twipsRect(8040, 4320, 480, 480), "", "Imprimer"});
    addDesignRow(exHF, {"Annuler", twipsRect(7440, 5040, 1095, 495), "Retourner",
                        "Retour au menu principal"});
}

// Both windows are opened for every row, so that row.window can be found whether it names TransHF
// or ExHF.
void TestTransHF::windowDesign() {
    const DesignedControl row = designedControl();
    Driver driver;
    TransHF& hf = openTransHF(driver);
    // Client sizes in twips; 8970 x 5685 for the HF window.
    QCOMPARE(hf.clientSize(), twipsSize(8970, 5685));
    QVERIFY(driver.click(transHF, QStringLiteral("BPExemple")));
    QCOMPARE(driver.program().get<ExHF>().clientSize(), twipsSize(8805, 5580));
    Window* window = driver.window(row.window);
    QVERIFY(window);
    // Stops here if checkDesignedControl does not return the control, so the text box checks below
    // are skipped.
    QWidget* control = checkDesignedControl(*window, row);
    if (!control)
        return;
    // Only the ExHF "Texte" row is a plain text edit: it must be read-only, always show its
    // vertical scroll bar and wrap at the widget's width.
    if (auto* box = qobject_cast<QPlainTextEdit*>(control)) {
        QVERIFY(box->isReadOnly());
        QCOMPARE(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(box->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    }
    // Closes the notes window so cleanup finds no window left.
    QVERIFY(driver.click(exHF, QStringLiteral("Annuler")));
    QVERIFY2(failures(driver).isEmpty(), qPrintable(failures(driver)));
}

// The animation in virtual time: each step two seconds after the previous one, to the
// millisecond, with its colours; the window takes the keyboard when it opens.
void TestTransHF::principleSteps_data() {
    QTest::addColumn<qint64>("at");
    QTest::addColumn<int>("steps");
    QTest::addColumn<QString>("timers");
    // Exactly one timer is on until the last step. Each step turns its own timer off and the next
    // one on, and after the texts at 8000 ms none is enabled.
    QTest::addRow("opened") << qint64(0) << 0 << "1000";
    // 1999 ms is still step 0 and 2000 ms is step 1, so each step fires exactly on its two-second
    // mark, not one millisecond later.
    QTest::addRow("1999 ms") << qint64(1999) << 0 << "1000";
    QTest::addRow("2000 ms: primary") << qint64(2000) << 1 << "0100";
    QTest::addRow("3999 ms") << qint64(3999) << 1 << "0100";
    QTest::addRow("4000 ms: flux") << qint64(4000) << 2 << "0010";
    QTest::addRow("6000 ms: secondary") << qint64(6000) << 3 << "0001";
    QTest::addRow("7999 ms") << qint64(7999) << 3 << "0001";
    QTest::addRow("8000 ms: texts") << qint64(8000) << 4 << "0000";
    QTest::addRow("30 s") << qint64(30000) << 4 << "0000";
}

void TestTransHF::principleSteps() {
    QFETCH(qint64, at);
    QFETCH(int, steps);
    QFETCH(QString, timers);
    Driver driver;
    TransHF& hf = openTransHF(driver);
    QVERIFY(hf.isVisible());
    // Waits up to 2 s of real time for the window manager to activate the window. Virtual time
    // does not cover that.
    QTRY_VERIFY_WITH_TIMEOUT(hf.isActiveWindow(), 2000);
    // The main menu stays disabled while the HF window is open.
    QVERIFY(!driver.window(QStringLiteral("Menu"))->isEnabled());
    QCOMPARE(hf.windowTitle(), QStringLiteral("Transformateur pour alimentation à découpage"));
    // Moves virtual time forward by `at` ms from the moment the window opened, firing whatever
    // timers fall due.
    driver.advance(at);
    QCOMPARE(pageSummary(hf.page()), expectedSummary(steps));
    QCOMPARE(enabledTimers(hf), timers);
}

// The ferrite core: ten outlines one pixel apart from the first to the last, and the black
// front sheet, at their pixels.
void TestTransHF::coreGeometry() {
    Driver driver;
    TransHF& hf = openTransHF(driver);
    // Box operations are outlines and FilledBox operations make up the front sheet; the other
    // kinds are not checked here.
    std::vector<QRectF> outlines;
    std::vector<QRectF> sheet;
    for (const PageOp& op : hf.page().ops()) {
        if (op.kind == PageOp::Kind::Box)
            outlines.push_back(op.rect);
        else if (op.kind == PageOp::Kind::FilledBox)
            sheet.push_back(op.rect);
    }
    QCOMPARE(outlines.size(), size_t(30));
    // Each pass draws three boxes: a left square, a right square 90 px further right, and an outer
    // outline 15 px larger all round. Each pass shifts one pixel down and right. For example pass
    // 0 gives (400,110)-(460,170), (490,110)-(550,170) and (385,95)-(565,185).
    for (int pass = 0; pass < 10; ++pass) {
        const double x = 400 + pass, y = 110 + pass;
        QCOMPARE(outlines[size_t(3 * pass)], QRectF(QPointF(x, y), QPointF(x + 60, y + 60)));
        QCOMPARE(outlines[size_t(3 * pass + 1)],
                 QRectF(QPointF(x + 90, y), QPointF(x + 150, y + 60)));
        QCOMPARE(outlines[size_t(3 * pass + 2)],
                 QRectF(QPointF(x - 15, y - 15), QPointF(x + 165, y + 75)));
    }
    // Five filled rectangles: a top bar, a bottom bar and three uprights between them.
    const std::vector<QRectF> front{
        QRectF(QPointF(386, 96), QPointF(564, 110)), QRectF(QPointF(386, 170), QPointF(564, 184)),
        QRectF(QPointF(386, 96), QPointF(400, 184)), QRectF(QPointF(461, 96), QPointF(490, 184)),
        QRectF(QPointF(551, 96), QPointF(564, 184))};
    QCOMPARE(sheet, front);
    // Program fields that the drawing leaves set once the page is drawn.
    QCOMPARE(driver.program().origineX, 410.0);
    QCOMPARE(driver.program().origineY, 120.0);

    // The closing texts stand beside the core, left of its outer outline, and below it.
    driver.advance(8000);
    // The union of the outer outlines: pass 0 starts at (385,95) and pass 9 ends at (394+180,
    // 104+90) = (574,194).
    const QRectF core(QPointF(385, 95), QPointF(574, 194));
    int beside = 0;
    for (const PageOp& op : hf.page().ops()) {
        // Only text runs that start left of the core are considered.
        if (op.kind != PageOp::Kind::Text || op.p1.x() >= core.left())
            continue;
        const QRectF run(op.p1, QSizeF(op.textWidth, 1));
        // A run counts as beside the core when its top lies between 13 px above the core and the
        // core's bottom. Each such run must end before x = 385.
        if (run.top() >= core.top() - 13 && run.top() <= core.bottom()) {
            ++beside;
            QVERIFY2(run.right() < core.left(), qPrintable(op.text));
        }
    }
    // Exactly five closing lines sit in that band.
    QCOMPARE(beside, 5);
}

// Left with "Retourner" after `leaveAt` ms and opened again `reopenAfter` ms later: the page
// starts afresh and runs one sequence, each step once and in order, two seconds apart.
void TestTransHF::reopeningRunsOneSequence_data() {
    QTest::addColumn<qint64>("leaveAt");
    QTest::addColumn<qint64>("reopenAfter");
    // The old run's times are measured from the first opening. Leaving at 500 ms and reopening
    // 1500 ms later lands exactly when the old first step would have fired.
    QTest::addRow("reopened while the flux is pending") << qint64(3000) << qint64(0);
    QTest::addRow("reopened 1 ms before a step") << qint64(2000) << qint64(1999);
    QTest::addRow("reopened at the instant of a step") << qint64(500) << qint64(1500);
    QTest::addRow("reopened just before the texts") << qint64(7000) << qint64(500);
    QTest::addRow("left after 2 s, reopened 8 s later") << qint64(2000) << qint64(8000);
}

void TestTransHF::reopeningRunsOneSequence() {
    QFETCH(qint64, leaveAt);
    QFETCH(qint64, reopenAfter);
    Driver driver;
    TransHF& hf = openTransHF(driver);
    driver.advance(leaveAt);
    QVERIFY(driver.click(transHF, QStringLiteral("Annuler")));
    driver.advance(reopenAfter);
    QVERIFY(driver.chooseMenu(transHFMenu));
    // Whatever the first run had reached, the reopened page shows the core alone with only Timer1
    // enabled.
    QCOMPARE(pageSummary(hf.page()), expectedSummary(0));
    QCOMPARE(enabledTimers(hf), QStringLiteral("1000"));
    // Each step must not have fired at 1999 ms after the previous one and must have fired at 2000
    // ms. A leftover timer from the first run would show up as an early or doubled step.
    for (int step = 1; step <= 4; ++step) {
        driver.advance(1999);
        QCOMPARE(pageSummary(hf.page()), expectedSummary(step - 1));
        driver.advance(1);
        QCOMPARE(pageSummary(hf.page()), expectedSummary(step));
    }
    // Ten more seconds change nothing, and every timer stays off, so the sequence runs only once.
    driver.advance(10000);
    QCOMPARE(pageSummary(hf.page()), expectedSummary(4));
    QCOMPARE(enabledTimers(hf), QStringLiteral("0000"));
}

// "Retourner" leaves the steps to come as they are: they draw on the hidden page, and on no
// other window.
void TestTransHF::ticksAfterRetournerDrawOnlyOnTheHiddenPage() {
    Driver driver;
    TransHF& hf = openTransHF(driver);
    driver.advance(1000);
    QVERIFY(driver.click(transHF, QStringLiteral("Annuler")));
    // Leaving does not stop the animation: Timer1 is still enabled after "Retourner".
    QCOMPARE(enabledTimers(hf), QStringLiteral("1000"));
    QVERIFY(driver.chooseMenu({bar::filtre, QStringLiteral("Condensateur de filtrage")}));
    // Operation counts of the other windows' pages, taken before the hidden steps run, to check
    // later that nothing was added to them.
    const std::vector<PageOp> condo = driver.pageOps(QStringLiteral("Condo"));
    const std::vector<PageOp> menu = driver.pageOps(QStringLiteral("Menu"));
    QVERIFY(!condo.empty());

    // Eight seconds cover the four pending steps. The hidden HF page completes, and the Condo and
    // Menu pages keep their counts.
    driver.advance(8000);
    QVERIFY(!hf.isVisible());
    QCOMPARE(pageSummary(hf.page()), expectedSummary(4));
    QCOMPARE(enabledTimers(hf), QStringLiteral("0000"));
    QCOMPARE(driver.pageOps(QStringLiteral("Condo")).size(), condo.size());
    QCOMPARE(driver.pageOps(QStringLiteral("Menu")).size(), menu.size());
    // The steps that ran while hidden loaded no results or example window.
    QVERIFY(!driver.program().isLoaded(WindowId::Result));
    QVERIFY(!driver.program().isLoaded(WindowId::Exemple));
    QVERIFY2(failures(driver).isEmpty(), qPrintable(failures(driver)));
}

// "Convention" shows the mains transformer window's convention page, with the keyboard focus
// left on this window's "Retourner".
void TestTransHF::conventionPage() {
    Driver driver;
    // First records the convention page as the linear transformer window ("Transfo") shows it, to
    // serve as the reference.
    QList<SeenWindow> fromTransfo;
    driver.passSplash();
    QVERIFY(driver.chooseMenu({bar::transformateur, QStringLiteral("Pour alimentation linéaire")}));
    driver.answer(recordPage(fromTransfo));
    QVERIFY(driver.click(QStringLiteral("Transfo"), QStringLiteral("BPConvention")));
    QVERIFY(driver.click(QStringLiteral("Transfo"), QStringLiteral("Annuler")));

    QVERIFY(driver.chooseMenu(transHFMenu));
    TransHF& hf = driver.program().get<TransHF>();
    // Focus is put elsewhere first, so that the later focus check proves the click moved it to
    // "Retourner".
    hf.ui().BPExemple->setFocus();
    QList<SeenWindow> fromHF;
    driver.answer(recordPage(fromHF));
    QVERIFY(driver.click(transHF, QStringLiteral("BPConvention")));
    // After the convention page closes, focus is on this window's "Retourner".
    QCOMPARE(focusOf(hf), hf.annuler());
    QCOMPARE(fromTransfo.size(), 1);
    QCOMPARE(fromHF.size(), 1);
    QCOMPARE(fromHF[0].caption, QStringLiteral("Convention utilisée pour les transformateurs"));
    QCOMPARE(fromHF[0].pictures, QStringList{QStringLiteral("ImageConvention")});
    // Same page lines, caption and picture as the reference taken from the Transfo window.
    QCOMPARE(fromHF[0].page, fromTransfo[0].page);
    QCOMPARE(fromHF[0].caption, fromTransfo[0].caption);
    QCOMPARE(fromHF[0].pictures, fromTransfo[0].pictures);
    // No virtual time has passed, so the principle page still shows the core alone.
    QCOMPARE(pageSummary(hf.page()), expectedSummary(0));
    QVERIFY2(failures(driver).isEmpty(), qPrintable(failures(driver)));
}

// The page comes up the same from "Intérêt" and from the public operation run while the HF
// window is hidden (as the switching supply window's "?" runs it).
void TestTransHF::interestPage_data() {
    QTest::addColumn<bool>("fromButton");
    QTest::addRow("Intérêt") << true;
    QTest::addRow("from another window") << false;
}

void TestTransHF::interestPage() {
    QFETCH(bool, fromButton);
    Driver driver;
    TransHF& hf = openTransHF(driver);
    QList<SeenWindow> seen;
    driver.answer(recordPage(seen));
    // Through the button, focus ends on "Retourner" and the HF window stays visible and usable.
    if (fromButton) {
        hf.ui().BPExemple->setFocus();
        QVERIFY(driver.click(transHF, QStringLiteral("BPIntérêt")));
        QCOMPARE(focusOf(hf), hf.annuler());
        QVERIFY(hf.isVisible() && hf.isEnabled());
    } else {
        // The other path leaves the HF window, opens the switching supply window, then calls
        // transfoHF directly. The HF window must stay hidden.
        QVERIFY(driver.click(transHF, QStringLiteral("Annuler")));
        QVERIFY(driver.chooseMenu({bar::alimentation, QStringLiteral("Alimentation à découpage")}));
        hf.transfoHF();
        QVERIFY(!hf.isVisible());
        QVERIFY(driver.window(QStringLiteral("Decoup"))->isVisible());
    }
    // Both paths give one page with the same caption and lines. Its first printed line is at y =
    // 0, its widest run fits the client width, and it has no picture.
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen[0].caption, QStringLiteral("Transformateurs pour alimentation à découpage"));
    QCOMPARE(seen[0].page, linesOf(transfoHFText()));
    QVERIFY(!seen[0].lines.empty());
    QCOMPARE(seen[0].lines.front().y, 0.0);
    QVERIFY(rightmost(seen[0].ops) <= seen[0].client.width());
    QVERIFY(seen[0].pictures.isEmpty());
    QVERIFY(!driver.program().isLoaded(WindowId::Result));
    QVERIFY2(failures(driver).isEmpty(), qPrintable(failures(driver)));
}

void TestTransHF::exampleOpensTheNotesWindow() {
    Driver driver;
    TransHF& hf = openTransHF(driver);
    // Lets the animation finish so the page is complete before the snapshot used after returning.
    driver.advance(8000);
    const std::vector<PageOp> principle = hf.page().ops();
    // Focus is set on another button before the click.
    hf.ui().BPConvention->setFocus();
    QVERIFY(driver.click(transHF, QStringLiteral("BPExemple")));

    ExHF& ex = driver.program().get<ExHF>();
    QVERIFY(ex.isVisible());
    QCOMPARE(ex.windowTitle(), QStringLiteral("Avant-projet d'une alimentation à découpage "
                                              "Flyback"));
    // While the notes are open, both the HF window and the menu are disabled.
    QVERIFY(!hf.isEnabled());
    QVERIFY(!driver.window(QStringLiteral("Menu"))->isEnabled());
    // While the notes are open the HF window takes no click.
    for (const char* button : {"BPIntérêt", "BPConvention", "BPExemple", "BPIndustrie", "Annuler"})
        QVERIFY2(!driver.click(transHF, QString::fromUtf8(button)), button);

    // The requirements stand above the text box, left of the first figure.
    const QStringList block{
        QString(),
        QStringLiteral("          Cahier des charges:"),
        QStringLiteral("     - courant de crête au primaire  I = 1,5A ,"),
        QStringLiteral("     - inductance du primaire  L = 0,5mH ,"),
        QStringLiteral("     - induction maximale  B = 100mT ,"),
        QStringLiteral("     - fréquence de découpage  f = 1/T =50KHz ,"),
        QStringLiteral("     - courant continu de sortie  Is = 1A  sous  12V ,"),
        QStringLiteral("     - rapport cyclique maximal  a = 0,15 ,"),
        QStringLiteral("     - rapport du nombre de spires:  n1/n2 = 3 .")};
    // The page holds only the requirements, starting with one empty line.
    QCOMPARE(ex.page().textLines(), block);
    const QRect box = ex.ui().Texte->geometry();
    const QRect figure1 = ex.ui().Figure1->geometry();
    // Line height is taken from the distance between the first two printed lines. Each run must
    // end a full line above the text box and to the left of Figure1.
    const double lineHeight = ex.page().printedLines().at(1).y - ex.page().printedLines().at(0).y;
    for (const PageOp& op : ex.page().ops()) {
        QCOMPARE(op.kind, PageOp::Kind::Text);
        QVERIFY2(op.p1.y() + lineHeight <= box.top(), qPrintable(op.text));
        QVERIFY2(op.p1.x() + op.textWidth <= figure1.left(), qPrintable(op.text));
    }

    // The notes, exact, from their first line; a tab stays a tab.
    QPlainTextEdit* texte = ex.ui().Texte;
    QString notes = flybackNotesText();
    // CRLF is replaced by LF before comparing with toPlainText, which separates lines with "\n".
    notes.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QCOMPARE(texte->toPlainText(), notes);
    // Shown from the top: scroll value 0 and the first block at the top-left corner. A maximum
    // above 0 shows the text is long enough to scroll.
    QCOMPARE(texte->verticalScrollBar()->value(), 0);
    QCOMPARE(texte->cursorForPosition(QPoint(0, 0)).blockNumber(), 0);
    QVERIFY(texte->verticalScrollBar()->maximum() > 0);

    // "Retourner" gives back a usable HF window with its page as it was.
    QVERIFY(driver.click(exHF, QStringLiteral("Annuler")));
    QVERIFY(!ex.isVisible());
    // After "Retourner" the HF window is visible and enabled again, the menu is still disabled,
    // and the page has as many operations as before.
    QVERIFY(hf.isVisible() && hf.isEnabled());
    QVERIFY(!driver.window(QStringLiteral("Menu"))->isEnabled());
    QCOMPARE(hf.page().ops().size(), principle.size());
    // Enter there means "Retourner" again.
    driver.key(transHF, Qt::Key_Return);
    // Enter on the HF window closes it like "Retourner" and enables the menu again.
    QVERIFY(!hf.isVisible());
    QVERIFY(driver.window(QStringLiteral("Menu"))->isEnabled());
    QVERIFY2(failures(driver).isEmpty(), qPrintable(failures(driver)));
}

void TestTransHF::exampleAgainShowsTheSameFromTheTop() {
    Driver driver;
    openTransHF(driver);
    QVERIFY(driver.click(transHF, QStringLiteral("BPExemple")));
    ExHF& ex = driver.program().get<ExHF>();
    QPlainTextEdit* texte = ex.ui().Texte;
    // Snapshots of the page lines and the notes text, compared after reopening.
    const QStringList page = ex.page().textLines();
    const QString notes = texte->toPlainText();

    // Scrolled down, with the caret at the end, then left and opened again.
    texte->moveCursor(QTextCursor::End);
    texte->verticalScrollBar()->setValue(texte->verticalScrollBar()->maximum());
    // Confirms the scroll took effect, so the later checks on the reopened window show a real
    // reset.
    QVERIFY(texte->cursorForPosition(QPoint(0, 0)).blockNumber() > 0);
    QVERIFY(driver.click(exHF, QStringLiteral("Annuler")));
    QVERIFY(driver.click(transHF, QStringLiteral("BPExemple")));

    // The same ExHF instance is shown again with the same content, scrolled back to the top, with
    // the caret at position 0.
    QVERIFY(ex.isVisible());
    QCOMPARE(ex.page().textLines(), page);
    QCOMPARE(texte->toPlainText(), notes);
    QCOMPARE(texte->verticalScrollBar()->value(), 0);
    QCOMPARE(texte->cursorForPosition(QPoint(0, 0)).blockNumber(), 0);
    QCOMPARE(texte->textCursor().position(), 0);
    QVERIFY(driver.click(exHF, QStringLiteral("Annuler")));
    QVERIFY2(failures(driver).isEmpty(), qPrintable(failures(driver)));
}

QTEST_MAIN(TestTransHF)
#include "tst_transhf.moc"
