// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

// The filter capacitor window through the real windows: its design and page, the calculator's
// prompts, re-asks, cancels and message, the results, the standard values and the example.

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>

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
#include "topics/filter/condo.h"

using namespace volterna;

namespace {

// Menu title, then menu item, as the driver picks them; the spaces after the title are part of the
// text it matches.
const QStringList condoMenu{QStringLiteral("Filtre      "),
                            QStringLiteral("Condensateur de filtrage")};

// Names each window for record(). The shared "Valeur" window is told apart by what it shows:
// "type" when the rectifier frame is visible, otherwise "max", "min" or "moy" by the start of its
// prompt. Any other window gives its object name in lower case. "?" makes an unknown prompt fail
// the comparison of keys.
QString keyOf(Window& w) {
    if (w.objectName() != u"Valeur")
        return w.objectName().toLower();
    // Checked before the prompt, so a window showing the rectifier frame is keyed "type" whatever
    // its prompt text reads.
    if (w.findChild<QWidget*>(QStringLiteral("FrameTypeRedresseur"))->isVisible())
        return QStringLiteral("type");
    const QString prompt = w.findChild<QTextEdit*>(QStringLiteral("Texte"))->toPlainText();
    if (prompt.startsWith(u"Valeur maximale"))
        return QStringLiteral("max");
    if (prompt.startsWith(u"Valeur minimale"))
        return QStringLiteral("min");
    if (prompt.startsWith(u"Valeur moyenne"))
        return QStringLiteral("moy");
    return QStringLiteral("?");
}

// Opens Condo through the menu, as a user does, so the menu's side effects (disabled menu, drawn
// page) are part of every test.
Condo& openCondo(Driver& driver) {
    return driver.openFromMenu<Condo>(condoMenu);
}

}  // namespace

// Each slot builds its own Driver and opens Condo anew; cleanup() checks that no window outlives a
// slot.
class TestCondo : public QObject {
    Q_OBJECT
private slots:
    void cleanup();

    void windowDesign_data();
    void windowDesign();
    void pageLinesAndLayout();
    void retournerKeepsThePage();
    void calculatorRuns_data();
    void calculatorRuns();
    void vrMinPromptFollowsVrMax_data();
    void vrMinPromptFollowsVrMax();
    void resultValuesStandInOneColumn();
    void entryBoxBackAfterCancelledOption();
    void standardValuesPage();
    void examplePage();
    void exampleCaptionAndPicture();
};

// Qt Test calls cleanup() after every test function, so a slot that leaves a window open fails
// here even if its own checks passed.
void TestCondo::cleanup() {
    Driver::verifyNoWindowLeft();
}

// One row per control: its object name, its rectangle given in twips and its two texts, all
// compared by checkDesignedControl.
void TestCondo::windowDesign_data() {
    addDesignColumn();
    addDesignRow({"BPNorme", twipsRect(3000, 5040, 1095, 495), "Normes", "Valeurs normalisées"});
    addDesignRow({"BPCalcul", twipsRect(4320, 5040, 1095, 495), "Calcul",
                  "Calcul de la capacité d'un condesateur de filtrage"});
    addDesignRow({"BPExemple", twipsRect(5640, 5040, 1095, 495), "Exemple",
                  "Alimentation linéaire régulée en tension  5V - 1A"});
    addDesignRow({"BPIndustrie", twipsRect(6960, 5040, 495, 495), "", "Condensateurs industriels"});
    addDesignRow(
        {"Annuler", twipsRect(7680, 5040, 1095, 495), "Retourner", "Retour au menu principal"});
    addDesignRow({"ImageCourbe", twipsRect(5400, 0, 2700, 2100), "", "Oscillogramme de Vr"});
    addDesignRow({"ImageCondensateur", twipsRect(1320, 0, 2685, 2070), "", "Schéma du montage"});
    addDesignRow({"ImageImprimer", twipsRect(2280, 5040, 480, 480), "", "Imprimer"});
}

void TestCondo::windowDesign() {
    const DesignedControl row = designedControl();
    Driver driver;
    Condo& condo = openCondo(driver);
    // Client area of 8970 × 5685 twips, converted to pixels by twipsSize.
    QCOMPARE(condo.clientSize(), twipsSize(8970, 5685));
    checkDesignedControl(condo, row);
}

void TestCondo::pageLinesAndLayout() {
    Driver driver;
    Condo& condo = openCondo(driver);
    QVERIFY(condo.isVisible());
    // The menu window is disabled while Condo is shown.
    QVERIFY(!driver.window(QStringLiteral("Menu"))->isEnabled());
    QCOMPARE(condo.windowTitle(), QStringLiteral("Choix d'un condensateur de filtrage"));

    const std::vector<PrintedLine> lines = condo.page().printedLines();
    // Line numbers below are 1-based, so line n is lines[n - 1].
    QCOMPARE(lines.size(), size_t(22));  // the page ends with its last line
    // U+00D7, the multiplication sign used in the relations.
    const QString x(QChar(u'\u00D7'));
    const QString quoted[][2] = {
        {"5", "          Réseau"},
        {"6", "      230v / 50Hz"},
        {"13", "          On néglige la chute de tension dans le redresseur."},
        {"14",
         "          A  t = 0, la tension aux bornes du condensateur  C  est   "
         "Vr(max) = Vt(crête)."},
        {"15",
         "          A  t = td, la tension aux bornes du condensateur  C  est   "
         "Vr(min) = Vt(crête) " +
             x + " sin(w " + x + " (td-5 ms)),  avec  w = 100 " + x + " \u03C0  rd/s."},
        {"16", "(1) td = ( Arc sin ( Vr(min) / Vt(crête) ) ) / w    + 5 ms ."},
        {"18", "(2) Vr(min) = Vr(crête) " + x + " ( exp(- td / R " + x + " C) ) ."},
        {"20",
         "          Vr(moy) # ( Vr(max) + Vr(min) ) / 2     permet de calculer    "
         "R = Vr(moy) / iR(moy) ."},
        {"22",
         "(3) C = ( (Arc sin (Vr(min) / Vt(crête)) / w) + 5 ms )  /  ( Log(Vt(crête) / "
         "Vr(min))  " +
             x + "  ((Vt(crête)+Vr(min))/2) / iR(moy) )."},
    };
    // number.toInt() - 1 turns the quoted line number into an index, e.g. "16" reads lines[15].
    for (const auto& [number, text] : quoted)
        QCOMPARE(lines[number.toInt() - 1].text, text);
    for (int empty : {1, 2, 3, 4, 7, 8, 9, 10, 11, 12, 21})
        QVERIFY2(lines[empty - 1].text.isEmpty(), qPrintable(QString::number(empty)));
    // The two sentences in prose: one line each, ten spaces of indent.
    for (int prose : {17, 19}) {
        const QString& t = lines[prose - 1].text;
        // Exactly ten leading spaces: the eleventh character must not be a space.
        QVERIFY2(t.startsWith(QString(10, u' ')) && t.at(10) != u' ', qPrintable(t));
        QCOMPARE(lines[prose - 1].pieces.size(), size_t(1));
    }
    QVERIFY(lines[16].text.contains(u" E ") && lines[16].text.contains(u" F,"));

    // Tabs: the number of a relation at the second (third) stop, the relation at the next one.
    const double tab = tabInterval();
    // A numbered relation's line and the tab stop that holds its number.
    struct Tabbed {
        int line;
        int numberStop;
    };
    for (const Tabbed& t : {Tabbed{16, 2}, Tabbed{18, 2}, Tabbed{22, 1}}) {
        const PrintedLine& l = lines[t.line - 1];
        QCOMPARE(l.pieces.size(), size_t(2));
        QCOMPARE(l.pieces[0].pos.x(), t.numberStop * tab);
        QCOMPARE(l.pieces[1].pos.x(), (t.numberStop + 1) * tab);
    }

    // The mains labels stand left of the schematic, the text starts below both pictures, and
    // nothing is cut at the right edge.
    const QRect schematic = condo.ui().ImageCondensateur->geometry();
    const QRect curve = condo.ui().ImageCourbe->geometry();
    QVERIFY(lines[12].y >= std::max(schematic.bottom(), curve.bottom()));
    QVERIFY(lines[4].y > schematic.top() && lines[5].y + lineAdvance() < schematic.bottom());
    for (const PageOp& op : condo.page().ops()) {
        if (op.kind != PageOp::Kind::Text)
            continue;
        // Text drawn at the height of a mains label must end at or before the schematic's left
        // edge.
        if (op.p1.y() == lines[4].y || op.p1.y() == lines[5].y)
            QVERIFY2(op.p1.x() + op.textWidth <= schematic.left(), qPrintable(op.text));
        // Every text item must end within the client width, so nothing is clipped at the right.
        QVERIFY2(op.p1.x() + op.textWidth <= condo.clientSize().width(), qPrintable(op.text));
    }
}

// Retourner hides Condo and re-enables the menu without clearing Condo's page. Choosing the menu
// item again redraws the page, and the line list must match, so the lines are not drawn a second
// time.
void TestCondo::retournerKeepsThePage() {
    Driver driver;
    Condo& condo = openCondo(driver);
    const QStringList page = condo.page().textLines();
    QVERIFY(driver.click(QStringLiteral("Condo"), QStringLiteral("Annuler")));
    QVERIFY(!condo.isVisible());
    QVERIFY(driver.window(QStringLiteral("Menu"))->isEnabled());
    QCOMPARE(condo.page().textLines(), page);
    // The menu item draws the page afresh: the same lines, not twice.
    QVERIFY(driver.chooseMenu(condoMenu));
    QCOMPARE(condo.page().textLines(), page);
}

// Each row: the answers in order, the windows that come up, and the last line of the results
// (empty when Result is not shown).
void TestCondo::calculatorRuns_data() {
    // Answers are given in order. Rows named for a cancel end in an empty answer on the window
    // being cancelled; "<empty>" empties the entry.
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QStringList>("windows");
    QTest::addColumn<QString>("capacitance");

    // The full run: the three values, the rectifier type, then the results window.
    const QStringList full{"max", "min", "moy", "type", "result"};
    // 11, 9 and 1 with the default rectifier give 4011 µF, the same value the example page quotes.
    QTest::addRow("worked example")
        << QStringList{"11", "9", "1", "@", "!"} << full << "\t\t\t 4011 µF";
    QTest::addRow("defaults, half-wave")
        << QStringList{"!", "9", "!", "@OptionSimple", "!"} << full << "\t\t\t 5859 µF";
    // Vr(max) accepts 2 to 600 V, as the prompt says, so 1.99 and 601 bring the same prompt back
    // before 12 is taken.
    QTest::addRow("Vr(max) 1.99 re-asked")
        << QStringList{"1.99", "12", "9", "1", "@", "!"}
        << QStringList{"max", "max", "min", "moy", "type", "result"} << "\t\t\t 2548 µF";
    QTest::addRow("Vr(max) 601 re-asked")
        << QStringList{"601", "12", "9", "1", "@", "!"}
        << QStringList{"max", "max", "min", "moy", "type", "result"} << "\t\t\t 2548 µF";
    QTest::addRow("Vr(max) 2 accepted")
        << QStringList{"2", "1", "1", "@", "!"} << full << "\t\t\t 6411 µF";
    QTest::addRow("Vr(max) 600, below 1 uF")
        << QStringList{"600", "240", "0.01", "@OptionDouble", "!"} << full << "\t\t\t 0.16 µF";
    // With Vr(max) = 12, Vr(min) accepts 4.8 to 11.8 V, so 4.7 and 11.9 are each re-asked; 4.8 and
    // 11.8 are accepted as bounds.
    QTest::addRow("Vr(min) 4.7 and 11.9 re-asked, 4.8 accepted")
        << QStringList{"12", "4.7", "11.9", "4.8", "1", "@", "!"}
        << QStringList{"max", "min", "min", "min", "moy", "type", "result"} << "\t\t\t 819 µF";
    QTest::addRow("Vr(min) 11.8 accepted")
        << QStringList{"12", "11.8", "1", "@", "!"} << full << "\t\t\t 47089 µF";
    // iR(moy) accepts 0.01 to 10 A, so 0.009 and 10.01 are re-asked and 10 itself is accepted.
    QTest::addRow("iR(moy) 0.009 and 10.01 re-asked")
        << QStringList{"12", "9", "0.009", "10.01", "0.29", "@", "!"}
        << QStringList{"max", "min", "moy", "moy", "moy", "type", "result"} << "\t\t\t 739 µF";
    QTest::addRow("iR(moy) 10 accepted")
        << QStringList{"12", "9", "10", "@", "!"} << full << "\t\t\t 25489 µF";
    // 2, 1.9 and 10 A with the half-wave rectifier are judged impossible. The message comes up,
    // then the Vr(max) prompt again, which the final empty answer cancels.
    QTest::addRow("impossible: message, then prompt 1 again")
        << QStringList{"2", "1.9", "10", "@OptionSimple", "!", ""}
        << QStringList{"max", "min", "moy", "type", "msge", "max"} << "";
    QTest::addRow("impossible, then a second run")
        << QStringList{"2", "1.9", "10", "@OptionSimple", "!", "11", "9", "1", "@", "!"}
        << QStringList{"max", "min", "moy", "type", "msge", "max", "min", "moy", "type", "result"}
        << "\t\t\t 4011 µF";
    QTest::addRow("cancel Vr(max)") << QStringList{""} << QStringList{"max"} << "";
    QTest::addRow("cancel Vr(min)") << QStringList{"12", ""} << QStringList{"max", "min"} << "";
    QTest::addRow("cancel iR(moy)")
        << QStringList{"12", "9", ""} << QStringList{"max", "min", "moy"} << "";
    QTest::addRow("cancel the rectifier")
        << QStringList{"12", "9", "1", ""} << QStringList{"max", "min", "moy", "type"} << "";
    QTest::addRow("emptied Vr(min)")
        << QStringList{"12", "<empty>"} << QStringList{"max", "min"} << "";
    // 20 exceeds 11.8, so the Vr(min) prompt comes back and is cancelled there.
    QTest::addRow("cancel after a re-ask")
        << QStringList{"12", "20", ""} << QStringList{"max", "min", "min"} << "";
}

// Each answer is wrapped by record() so every window it meets is logged under its keyOf key.
// Clicking BPCalcul then runs the whole modal sequence.
void TestCondo::calculatorRuns() {
    QFETCH(QStringList, answers);
    QFETCH(QStringList, windows);
    QFETCH(QString, capacitance);
    Driver driver;
    Condo& condo = openCondo(driver);
    const QStringList condoPage = condo.page().textLines();
    QList<SeenWindow> seen;
    for (const QString& a : answers)
        driver.answer(record(seen, keyOf, answerFor(a)));
    // Focus starts on BPNorme, so the later check shows the run itself puts focus on annuler().
    condo.ui().BPNorme->setFocus();
    QVERIFY(driver.click(QStringLiteral("Condo"), QStringLiteral("BPCalcul")));

    QVERIFY2(failures(driver).isEmpty(), qPrintable(failures(driver)));
    // Every queued answer must be used, so the run ends exactly where the row says.
    QVERIFY(!driver.answersLeft());
    QCOMPARE(keys(seen), windows);
    QCOMPARE(condo.focusWidget(), condo.annuler());
    // A run never draws on Condo's own page.
    QCOMPARE(condo.page().textLines(), condoPage);

    for (const SeenWindow& s : seen) {
        // Every Vr(max) prompt, including those of re-asks and of a restart after an impossible
        // run, proposes "12" fully selected.
        if (s.key == u"max") {  // every opening, re-asks and restarts too, starts from "12"
            QCOMPARE(s.caption, QStringLiteral("Calcul d'un condensateur de filtrage"));
            QCOMPARE(s.entry, QStringLiteral("12"));
            QCOMPARE(s.selected, QStringLiteral("12"));
            QVERIFY(s.text.endsWith(QStringLiteral("Vr(max)    (2 à 600V):")));
        } else if (s.key == u"moy") {
            QCOMPARE(s.entry, QStringLiteral("1"));
            QCOMPARE(s.selected, QStringLiteral("1"));
            // Twelve spaces stand between the two halves of the prompt.
            QCOMPARE(s.text, QStringLiteral("Valeur moyenne du courant dans la charge") +
                                 QString(12, u' ') + QStringLiteral("iR(moy)    (0.01 à 10A):"));
        } else if (s.key == u"type") {
            QVERIFY(!s.entryVisible);
            QCOMPARE(s.caption, QStringLiteral("Calcul d'un condensateur de filtrage"));
        } else if (s.key == u"msge") {
            QCOMPARE(s.text, QStringLiteral("Il y a certainement une erreur dans les valeurs") +
                                 QString(29, u' ') + QStringLiteral("que vous avez données..."));
        }
    }

    const bool shown = windows.contains(QStringLiteral("result"));
    // A capacitance is expected exactly when the results window is among the windows seen.
    QCOMPARE(!capacitance.isEmpty(), shown);
    if (shown) {
        const SeenWindow& result = seen.last();
        QCOMPARE(result.caption,
                 QStringLiteral("Résultats des calculs du condensateur de filtrage"));
        QCOMPARE(result.page.size(), 17);
        QVERIFY2(result.page[16].endsWith(capacitance.mid(capacitance.lastIndexOf(u'\t') + 1)),
                 qPrintable(result.page[16]));
        // Retourner in the results window unloads it.
        QVERIFY(!driver.program().isLoaded(WindowId::Result));  // closed by Retourner
    } else if (windows.contains(QStringLiteral("msge"))) {
        // Captioned and cleared before the values were judged, but never shown.
        QVERIFY(driver.program().isLoaded(WindowId::Result));
        Window& result = driver.program().window(WindowId::Result);
        QVERIFY(!result.isVisible());
        QCOMPARE(result.windowTitle(),
                 QStringLiteral("Résultats des calculs du condensateur de filtrage"));
        QVERIFY(result.page().ops().empty());
    } else {
        // A run cancelled before the results never loads Result.
        QVERIFY(!driver.program().isLoaded(WindowId::Result));
    }
}

// Per Vr(max), the default Vr(min) entry and the end of the prompt. For 12 the entry " 4.8"
// matches the prompt's lower bound "( 4.8 à 11.8V)"; for 11 the pair is 4.4 and 10.8.
void TestCondo::vrMinPromptFollowsVrMax_data() {
    QTest::addColumn<QString>("vrMax");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("end");
    QTest::addRow("12") << "12"
                        << " 4.8"
                        << "( 4.8 à 11.8V):";
    QTest::addRow("11") << "11"
                        << " 4.4"
                        << "( 4.4 à 10.8V):";
}

void TestCondo::vrMinPromptFollowsVrMax() {
    QFETCH(QString, vrMax);
    QFETCH(QString, entry);
    QFETCH(QString, end);
    Driver driver;
    openCondo(driver);
    QList<SeenWindow> seen;
    driver.answer(Driver::type(vrMax));
    // "0" is out of range, so the Vr(min) prompt comes back once and is then cancelled, giving two
    // recorded windows with the same text.
    driver.answer(record(seen, keyOf, Driver::type(QStringLiteral("0"))));  // re-asked
    driver.answer(record(seen, keyOf, Driver::cancel()));
    QVERIFY(driver.click(QStringLiteral("Condo"), QStringLiteral("BPCalcul")));
    QVERIFY2(failures(driver).isEmpty(), qPrintable(failures(driver)));
    QCOMPARE(seen.size(), 2);
    for (const SeenWindow& s : seen) {
        QCOMPARE(s.caption, QStringLiteral("Calcul d'un condensateur de filtrage"));
        QCOMPARE(s.entry, entry);
        // The selection covers the whole default, leading space included.
        QCOMPARE(s.selected, entry);  // a selection of 6 covers the whole default
        QCOMPARE(s.text, QStringLiteral("Valeur minimale de la tension") + QString(35, u' ') +
                             QStringLiteral("aux bornes du condensateur") + QString(29, u' ') +
                             QStringLiteral("Vr(min)    ") + end);
    }
}

void TestCondo::resultValuesStandInOneColumn() {
    Driver driver;
    openCondo(driver);
    std::vector<PrintedLine> lines;
    int width = 0;
    // 12, 9 and 0.29 A. The rectifier window is answered with Enter, so the default type applies.
    for (const char* a : {"12", "9", "0.29"})
        driver.answer(Driver::type(QString::fromUtf8(a)));
    driver.answer(Driver::enter());
    // Reads the results page and width while the window is shown, then closes it with Enter.
    driver.answer(Driver::inspect(
        [&](Window& w) {
            lines = w.page().printedLines();
            width = w.clientSize().width();
        },
        Driver::enter()));
    QVERIFY(driver.click(QStringLiteral("Condo"), QStringLiteral("BPCalcul")));
    QVERIFY2(failures(driver).isEmpty(), qPrintable(failures(driver)));
    QCOMPARE(lines.size(), size_t(17));

    // Enter on the rectifier window keeps the double-alternation single-phase rectifier.
    QCOMPARE(lines[2].text,
             QStringLiteral("     Type de montage: Redresseur monophasé double alternance."));
    // Derived values: Vr(moy) = (12 + 9) / 2 = 10.5 V, and R = 10.5 / 0.29 ≈ 36.2 ohm.
    const QString values[][2] = {
        {"6", "Vr(max) =  12 V"},   {"7", "Vr(min) =  9 V"},    {"8", "iR(moy) =  0.29 A"},
        {"11", "Vr(moy)=  10.5 V"}, {"12", "R =  36.2 ohm(s)"}, {"13", "td=  7.6 ms"},
        {"17", " 739 µF"},
    };
    double column = -1;
    for (const auto& [number, text] : values) {
        const PrintedLine& l = lines[number.toInt() - 1];
        QCOMPARE(l.pieces.size(), size_t(2));
        // The value text begins at the second piece's start within the line.
        QCOMPARE(l.text.mid(l.pieces[1].start), text);
        // The label ends before the value's stop, and every value starts at the same stop.
        QVERIFY(l.pieces[0].pos.x() == 0);
        if (column < 0)
            column = l.pieces[1].pos.x();
        QCOMPARE(l.pieces[1].pos.x(), column);
    }
    // The value column must leave more than 100 units before the right edge of the client area.
    QVERIFY(column + 100 < width);
}

// The first run is cancelled on the rectifier window, where the entry box is hidden. The second
// run's first window must be the Vr(max) prompt with its entry visible again and reading "12".
void TestCondo::entryBoxBackAfterCancelledOption() {
    Driver driver;
    openCondo(driver);
    QList<SeenWindow> seen;
    for (const char* a : {"12", "9", "1", ""})
        driver.answer(answerFor(QString::fromUtf8(a)));
    driver.answer(record(seen, keyOf, Driver::cancel()));
    QVERIFY(driver.click(QStringLiteral("Condo"), QStringLiteral("BPCalcul")));
    QVERIFY(driver.click(QStringLiteral("Condo"), QStringLiteral("BPCalcul")));
    QVERIFY2(failures(driver).isEmpty(), qPrintable(failures(driver)));
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen[0].key, QStringLiteral("max"));
    QVERIFY(seen[0].entryVisible);
    QCOMPARE(seen[0].entry, QStringLiteral("12"));
}

void TestCondo::standardValuesPage() {
    Driver driver;
    Condo& condo = openCondo(driver);
    QList<SeenWindow> seen;
    driver.answer(record(seen, keyOf, Driver::enter()));
    // Focus starts on BPCalcul, so the check below shows BPNorme moves it to annuler().
    condo.ui().BPCalcul->setFocus();
    // BPNorme shows the results window under its own caption, with a fixed text and no calculator
    // prompts.
    QVERIFY(driver.click(QStringLiteral("Condo"), QStringLiteral("BPNorme")));
    QVERIFY2(failures(driver).isEmpty(), qPrintable(failures(driver)));
    QCOMPARE(condo.focusWidget(), condo.annuler());
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen[0].key, QStringLiteral("result"));
    QCOMPARE(seen[0].caption,
             QStringLiteral("Choix d'un condensateur de filtrage (valeurs normalisées)"));
    const QStringList expected{
        "",
        "",
        "",
        "          Le choix d'un condensateur de filtrage se fait essentiellement en prenant en "
        "compte:",
        "",
        "     - les valeurs normalisées des capacités de la série 6 valeurs par décade:",
        "     10, 15, 22, 33, 47, 68, (exemples: 6,8µF , 220µF, 4700µF...),",
        "",
        "     - les tensions de service, dont les plus courantes sont:",
        "     6,3v , 10v , 16v , 25v , 35v , 40v , 63v , 100v , 250v , 400v , 630v ,",
        "",
        "     - la valeur efficace maximale du courant à la fréquence de fonctionnement,",
        "",
        "     - les caractéristiques techniques (courant de fuite, tolérance...),",
        "",
        "     - les contraites d'encombrement.",
    };
    QCOMPARE(seen[0].page.mid(0, expected.size()), expected);
    // Any lines beyond the expected ones must all be empty.
    QVERIFY(seen[0].page.mid(expected.size()).join(QString()).isEmpty());
    // Closing the standard-values page unloads Result and leaves Condo shown.
    QVERIFY(!driver.program().isLoaded(WindowId::Result));
    QVERIFY(condo.isVisible());
}

void TestCondo::examplePage() {
    Driver driver;
    Condo& condo = openCondo(driver);
    QList<SeenWindow> seen;
    bool integreShown = false;
    driver.answer(record(
        seen, keyOf,
        Driver::inspect(
            [&](Window& w) {
                // Read while the example is shown, before Enter closes it.
                integreShown = w.findChild<QWidget*>(QStringLiteral("ImageIntegre"))->isVisible();
            },
            Driver::enter())));
    QVERIFY(driver.click(QStringLiteral("Condo"), QStringLiteral("BPExemple")));
    QVERIFY2(failures(driver).isEmpty(), qPrintable(failures(driver)));
    QCOMPARE(condo.focusWidget(), condo.annuler());
    QCOMPARE(seen.size(), 1);
    QVERIFY(integreShown);
    const QStringList& page = seen[0].page;
    QVERIFY(page.size() >= 18);
    const QString quoted[][2] = {
        {"2", "     Cahier des charges:"},
        {"3", "     Alimentation linéaire régulée en tension"},
        {"4", "     Tension de sortie  Vs:  +5V  +/- 0,25V"},
        {"5", "     Courant de sortie maximal  iS:  1A"},
        {"6", QString(78, u' ') + "réseau"},
        {"7", QString(72, u' ') + "230v / 50Hz"},
        {"16",
         "          Connaissant  iS(moy) = iE(moy) = 1A,  Ve(min) = 9v,  Ve(max) = 11v,  "
         "on détermine  C  à l'aide de la relation (3)."},
        {"18",
         "          Le calcul donne  C = 4011 µF. On choisit un condensateur  "
         "4700 µF / 16v."},
    };
    for (const auto& [number, text] : quoted)
        QCOMPARE(page[number.toInt() - 1], text);
    for (int empty : {1, 8, 9, 10, 11, 12, 15, 17})
        QVERIFY2(page[empty - 1].isEmpty(), qPrintable(QString::number(empty)));
    // One sentence over lines 13 and 14, indented by 10 and 5.
    QVERIFY(page[12].startsWith(QString(10, u' ')) && page[12].at(10) != u' ');
    QVERIFY(page[13].startsWith(QString(5, u' ')) && page[13].at(5) != u' ');
    QVERIFY(page[13].endsWith(u'.') && !page[12].endsWith(u'.'));
}

// Opening the example from Condo must set its caption and pictures every time, even after another
// user of the Exemple window changed them.
void TestCondo::exampleCaptionAndPicture() {
    Driver driver;
    openCondo(driver);
    Program& program = driver.program();
    QList<SeenWindow> seen;
    bool integre[2] = {false, false};
    // Starting true, the check fails unless each inspection saw ImageFiltreLC hidden.
    bool filtreLC[2] = {true, true};
    auto lookAt = [&](int i) {
        return record(
            seen, keyOf,
            Driver::inspect(
                [&, i](Window& w) {
                    integre[i] = w.findChild<QWidget*>(QStringLiteral("ImageIntegre"))->isVisible();
                    filtreLC[i] =
                        w.findChild<QWidget*>(QStringLiteral("ImageFiltreLC"))->isVisible();
                },
                Driver::enter()));
    };

    // First example since start: the designed caption, two spaces after the colon.
    driver.answer(lookAt(0));
    QVERIFY(driver.click(QStringLiteral("Condo"), QStringLiteral("BPExemple")));

    // Another example that swapped the pictures and set its own caption, then was left.
    Exemple& other = program.get<Exemple>();
    other.setWindowTitle(QStringLiteral("Exemple: filtre L - C"));
    other.ui().ImageIntegre->setVisible(false);
    other.ui().ImageFiltreLC->setVisible(true);
    // Queued first so the modal showModal below gets an Enter and returns.
    driver.answer(Driver::enter());
    program.showModal(WindowId::Exemple);

    // The capacitor example stands in the left caption and the linear supply's schematic.
    driver.answer(lookAt(1));
    QVERIFY(driver.click(QStringLiteral("Condo"), QStringLiteral("BPExemple")));
    QVERIFY2(failures(driver).isEmpty(), qPrintable(failures(driver)));
    QCOMPARE(seen.size(), 2);
    // The first caption, with two spaces after the colon, is the one the window was designed with.
    // The second, shown after another caption was set, is the one Condo sets itself.
    QCOMPARE(seen[0].caption, QStringLiteral("Exemple:  alimentation linéaire régulée en tension"));
    QCOMPARE(seen[1].caption,
             QStringLiteral("Exemple: alimentation linéaire régulée en tension  5V - 1A"));
    // The page text is the same both times.
    QCOMPARE(seen[1].page, seen[0].page);
    for (int i = 0; i < 2; ++i) {
        QVERIFY(integre[i]);
        QVERIFY(!filtreLC[i]);
    }
}

// QTEST_MAIN creates a full application, which the windows shown here need.
QTEST_MAIN(TestCondo)
#include "tst_condo.moc"
