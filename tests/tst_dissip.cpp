// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

// The heat sink window through the real windows: its design and page, the calculator's prompts,
// re-asks, cancels and message, the results, the example, the exercise pages, the hardware
// drawings of the results window and the mounting drawing made of them.

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <map>

#include "shell/hardware.h"
#include "shell/picture.h"
#include "shell/program.h"
#include "shell/result.h"
#include "shell/twips.h"
#include "shell/window.h"
#include "support/driver.h"
#include "support/menucaptions.h"
#include "support/recorder.h"
#include "support/windowdesign.h"
#include "surface/page.h"
#include "surface/pagefont.h"
#include "topics/heatsink/dissip.h"

using namespace volterna;

namespace {

// The menu path that opens the heat sink window; retournerClearsThePage chooses it a second time
// to make the page print again after Retourner.
const QStringList dissipMenu{bar::dissipateur};

// The six prompts as the student reads them: key, default answer, text.
struct PromptSeen {
    const char* key;
    const char* entry;
    const char* text;
};
// keyOf compares a prompt's whole text with these strings, so every blank inside a text must match
// what the calculator prints. The entry is the default answer that calculatorRuns expects to find
// filled in and selected at each prompt.
const PromptSeen prompts[] = {
    {"tj", "125", "Température maximale de la jonction                   Tjmax    (-40 à 200°C):"},
    {"ta", "30", "Température ambiante à proximité du composant      Ta    (-40 à 200°C):"},
    {"pth", "10", "Puissance à dissiper par le semi-conducteur              Pth    (0,5 à 500W):"},
    {"jc", "1.5",
     "Résistance thermique jonction-boîtier                     RthJ-C    (0,1 à 10°C/W)"},
    {"cr", "0.5",
     "Résistance thermique boîtier-dissipateur                  RthC-R    (0 à 10°C/W)"},
    {"i", "0.5",
     "Résistance thermique de l'isolateur                          Rthi    (0 à 10°C/W)"},
};

// Gives each window its key for record. Any window not named Valeur is keyed by its lowercased
// object name, such as msge or result. A Valeur prompt is keyed by matching its Texte contents
// against prompts. Unmatched text gives "?" followed by the text, so a changed prompt shows up in
// the failing key list instead of taking another prompt's key.
QString keyOf(Window& w) {
    if (w.objectName() != u"Valeur")
        return w.objectName().toLower();
    const QString text = w.findChild<QTextEdit*>(QStringLiteral("Texte"))->toPlainText();
    for (const PromptSeen& p : prompts)
        if (text == QString::fromUtf8(p.text))
            return QString::fromUtf8(p.key);
    return QStringLiteral("?") + text;
}

// Every test opens the window through its menu item, so the Menu window exists and its enabled
// state can be checked.
Dissip& openDissip(Driver& driver) {
    return driver.openFromMenu<Dissip>(dissipMenu);
}

// True when the line starts with exactly that many blanks and then a non-blank. With 5, "
// Avec" passes. "          Pth" fails because its sixth character is still a blank. A line of only
// 5 blanks fails the size test.
bool isIndented(const QString& line, int spaces) {
    return line.startsWith(QString(spaces, u' ')) && line.size() > spaces &&
           line.at(spaces) != u' ';
}

// No printed run goes past the right edge of the page.
QString firstClipped(const std::vector<PageOp>& ops, int width) {
    // Checks only Text ops. It returns the first run whose start x plus measured width passes the
    // given width, and an empty string when none does. Callers pass the client width of the window
    // that printed the ops.
    for (const PageOp& op : ops)
        if (op.kind == PageOp::Kind::Text && op.p1.x() + op.textWidth > width)
            return op.text;
    return {};
}

}  // namespace

// Each slot builds its own Driver. cleanup runs after every test function and every data row, so
// each test must close any window it opened, such as the Result window in hardwareOperations.
class TestDissip : public QObject {
    Q_OBJECT
private slots:
    void cleanup();

    void windowDesign_data();
    void windowDesign();
    void pageLinesAndPictures();
    void retournerClearsThePage();
    void calculatorRuns_data();
    void calculatorRuns();
    void resultValuesStandInOneColumn();
    void examplePage();
    void exercisePages();
    void hardwareOperations_data();
    void hardwareOperations();
    void mountingDrawing();
};

void TestDissip::cleanup() {
    Driver::verifyNoWindowLeft();
}

// One row per control: name, geometry, text and tooltip. Buttons are placed in twips on the row at
// 5040. The first five start 1320 twips apart. BPIndustrie is a 495-twip square, so Annuler sits
// only 720 twips after it. The two circuit pictures are given in pixels.
void TestDissip::windowDesign_data() {
    addDesignColumn();
    addDesignRow({"BPMontage", twipsRect(1680, 5040, 1095, 495), "Montage",
                  "Montage d'un semi-conducteur sur dissipateur"});
    addDesignRow({"BPExercice", twipsRect(3000, 5040, 1095, 495), "Exercice",
                  "Pose un exercice d'évaluation des connaissances"});
    addDesignRow({"BPCalcul", twipsRect(4320, 5040, 1095, 495), "Calcul",
                  "Calcul de la résistance thermique du dissipateur"});
    addDesignRow({"BPExemple", twipsRect(5640, 5040, 1095, 495), "Exemple",
                  "Alimentation linéaire régulée en tension  5V - 1A"});
    addDesignRow({"BPIndustrie", twipsRect(6960, 5040, 495, 495), "", "Dissipateurs industriels"});
    addDesignRow(
        {"Annuler", twipsRect(7680, 5040, 1095, 495), "Retourner", "Retour au menu principal"});
    addDesignRow({"ImageRestherm1", QRect(416, 24, 162, 37), "", "Schéma équivalent"});
    addDesignRow({"ImageResTherm2", QRect(360, 160, 220, 37), "", "Schéma équivalent"});
    addDesignRow({"ImageImprimer", twipsRect(960, 5040, 480, 480), "", "Imprimer"});
}

// Each data row opens a fresh window and checks the client size of 8970 by 5685 twips before
// checking the one control the row names.
void TestDissip::windowDesign() {
    const DesignedControl row = designedControl();
    Driver driver;
    Dissip& dissip = openDissip(driver);
    QCOMPARE(dissip.clientSize(), twipsSize(8970, 5685));
    checkDesignedControl(dissip, row);
}

// Opening the window must disable Menu. The printed page is then checked line by line; line
// numbers in the tables are one-based, hence the "- 1" when indexing.
void TestDissip::pageLinesAndPictures() {
    Driver driver;
    Dissip& dissip = openDissip(driver);
    QVERIFY(dissip.isVisible());
    QVERIFY(!driver.window(QStringLiteral("Menu"))->isEnabled());
    QCOMPARE(dissip.windowTitle(), QStringLiteral("Choix d'un dissipateur"));

    const std::vector<PrintedLine> lines = dissip.page().printedLines();
    QVERIFY(lines.size() >= 24);
    for (size_t i = 24; i < lines.size(); ++i)  // only the line break of the statement
        QVERIFY(lines[i].text.isEmpty());
    const QString quoted[][2] = {
        {"3", "     Avec:  Tj , température de la jonction de semi-conducteur, en °C,"},
        {"4", QString(16, u' ') + "Tc , température du boîtier du semi-conducteur, en °C,"},
        {"5", QString(16, u' ') + "Ta , température ambiante, en °C,"},
        {"6", QString(16, u' ') +
                  "RthJ-C , résistance thermique entre la jonction et le boîtier, en °C/W"},
        {"7", QString(16, u' ') +
                  "RthC-A , résistance thermique entre le boîtier et l'air ambiant, en °C/W"},
        {"8", QString(16, u' ') + "Pth , puissance dissipée par le semi-conducteur, en W."},
        {"10",
         "          Pth = (Tj - Tc) / RthJ-C = (Tc - Ta) / RthC-A = (Tj - Ta) / RthJ-A    "
         "et    RthJ-A = RthJ-C + RthC-A ."},
        {"16", "     Avec:  Tr, température du dissipateur, en °C,"},
        {"17", QString(16, u' ') +
                   "RthC-R, résistance thermique entre le boîtier et le dissipateur, en °C/W,"},
        {"18", QString(16, u' ') +
                   "RthR-A, résistance thermique entre le dissipateur et l'air ambiant, en °C/W."},
    };
    for (const auto& [number, text] : quoted)
        QCOMPARE(lines[number.toInt() - 1].text, text);
    for (int empty : {1, 9, 11, 12, 13, 19, 23})
        QVERIFY2(lines[empty - 1].text.isEmpty(), qPrintable(QString::number(empty)));
    // Pairs of one-based line number and exact indent, checked with isIndented so a line with one
    // blank too many fails.
    const int indents[][2] = {{2, 10}, {14, 10}, {15, 5}, {20, 10}, {21, 5}, {22, 5}, {24, 10}};
    for (const auto& [line, spaces] : indents)
        QVERIFY2(isIndented(lines[line - 1].text, spaces), qPrintable(lines[line - 1].text));
    QVERIFY(lines[21].text.startsWith(QStringLiteral("     0,5°C/W")));
    QVERIFY(lines[20].text.contains(QStringLiteral("mica")));
    QVERIFY(lines[23].text.contains(QStringLiteral("RthR-A")));

    // Each equivalent circuit stands right of the lines it illustrates, level with them.
    struct Beside {
        QWidget* picture;
        int first, last;
    };
    // The line y is taken as the top of a line of height lineAdvance. The first line the picture
    // illustrates must start above the picture's bottom, and the last must end below its top.
    // Every Text op whose band [y, y + lineAdvance) meets the picture's band is then checked.
    for (const Beside& b :
         {Beside{dissip.ui().ImageRestherm1, 2, 4}, Beside{dissip.ui().ImageResTherm2, 14, 15}}) {
        const QRect r = b.picture->geometry();
        QVERIFY(lines[b.first - 1].y < r.bottom() && lines[b.last - 1].y + lineAdvance() > r.top());
        for (const PageOp& op : dissip.page().ops()) {
            // Skips text lying wholly above or below the picture; only text level with it must end
            // at or left of its left edge.
            if (op.kind != PageOp::Kind::Text || op.p1.y() + lineAdvance() <= r.top() ||
                op.p1.y() >= r.bottom())
                continue;
            QVERIFY2(op.p1.x() + op.textWidth <= r.left(), qPrintable(op.text));
        }
    }
    // The whole page must also fit inside the window's client width.
    const QString clipped = firstClipped(dissip.page().ops(), dissip.clientSize().width());
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped));
}

// Annuler carries the caption Retourner. Clicking it must hide the window, re-enable Menu and
// leave no ops on the page. The page is kept as text lines so the reprint can be compared with it.
// If old lines were kept, the reprint would no longer match.
void TestDissip::retournerClearsThePage() {
    Driver driver;
    Dissip& dissip = openDissip(driver);
    const QStringList page = dissip.page().textLines();
    QVERIFY(driver.click(QStringLiteral("Dissip"), QStringLiteral("Annuler")));
    QVERIFY(!dissip.isVisible());
    QVERIFY(driver.window(QStringLiteral("Menu"))->isEnabled());
    QVERIFY(dissip.page().ops().empty());
    // The menu item prints the page again: the same lines, once.
    QVERIFY(driver.chooseMenu(dissipMenu));
    QCOMPARE(dissip.page().textLines(), page);
}

// Each row: the answers in order, the windows that come up, and what the results show after
// "RthR-A = " (empty when Result is not shown).
void TestDissip::calculatorRuns_data() {
    // Tokens in answers are handed to answerFor. The "defaults" row shows that "!" keeps the
    // offered default: (125 - 30) / 10 = 9.5 and 9.5 - 1.5 - 0.5 - 0.5 = 7. Shown values carry a
    // leading blank where a minus sign would stand.
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QStringList>("windows");
    QTest::addColumn<QString>("shown");

    const QStringList full{"tj", "ta", "pth", "jc", "cr", "i", "result"};
    QTest::addRow("defaults") << QStringList{"!", "!", "!", "!", "!", "!", "!"} << full << " 7";
    // With 125, 25 and 10 the junction-to-air resistance is 100 / 10 = 10, and 10 - 1.5 - 0.3 -
    // 0.4 = 7.8. The next row gives the same result with decimal commas.
    QTest::addRow("7.8 kept") << QStringList{"125", "25", "10", "1.5", "0.3", "0.4", "!"} << full
                              << " 7.8";
    QTest::addRow("decimal comma")
        << QStringList{"125", "25", "10", "1,5", "0,3", "0,4", "!"} << full << " 7.8";
    // 125 - 124.9 is a hair under 0.1 in binary. Halved, minus 0.1, the result lies just below 0.1
    // and must appear as 0.099, not 0.1 and not 0.
    QTest::addRow("below a tenth, never 0")
        << QStringList{"125", "124.9", "0.5", "0.1", "0", "0", "!"} << full << " 0.099";
    QTest::addRow("99.9 accepted")
        << QStringList{"125", "75", "0,5", "0.1", "0", "0", "!"} << full << " 99.9";
    // Each value outside -40..200 brings the same prompt again. Then (200 - 190) / 10 - 0.1 = 0.9.
    QTest::addRow("Tjmax -40.5 and 200.5 re-asked, 200 accepted")
        << QStringList{"-40.5", "200.5", "200", "190", "10", "0.1", "0", "0", "!"}
        << QStringList{"tj", "tj", "tj", "ta", "pth", "jc", "cr", "i", "result"} << " 0.9";
    // 240 / 10 = 24, less the default 2.5 of resistances, gives 21.5.
    QTest::addRow("Ta 200.5 and -40.5 re-asked, -40 accepted")
        << QStringList{"200", "200.5", "-40.5", "-40", "!", "!", "!", "!", "!"}
        << QStringList{"tj", "ta", "ta", "ta", "pth", "jc", "cr", "i", "result"} << " 21.5";
    // Both 0.4 and 500.5 fall outside 0.5..500 and are asked again. With 500 accepted, 95 / 500 -
    // 0.1 = 0.09.
    QTest::addRow("Pth 0.4 and 500.5 re-asked, 500 accepted")
        << QStringList{"125", "30", "0.4", "500.5", "500", "0.1", "0", "0", "!"}
        << QStringList{"tj", "ta", "pth", "pth", "pth", "jc", "cr", "i", "result"} << " 0.09";
    // 24 - 10 - 0.5 - 0.5 = 13.
    QTest::addRow("RthJ-C 0.05 and 10.5 re-asked, 10 accepted")
        << QStringList{"200", "-40", "10", "0.05", "10.5", "10", "!", "!", "!"}
        << QStringList{"tj", "ta", "pth", "jc", "jc", "jc", "cr", "i", "result"} << " 13";
    // 24 - 1.5 - 10 - 10 = 2.5.
    QTest::addRow("RthC-R and Rthi above 10 or below 0 re-asked, 10 accepted")
        << QStringList{"200", "-40", "10", "!", "10.1", "-0.1", "10", "11", "-0.5", "10", "!"}
        << QStringList{"tj", "ta", "pth", "jc", "cr", "cr", "cr", "i", "i", "i", "result"}
        << " 2.5";
    // Text that is not a number is taken as 0. At Tjmax, RthC-R and Rthi that 0 is accepted. At
    // Pth and RthJ-C it is out of range and the prompt comes again. Result: (0 + 30) / 10 - 1.5 =
    // 1.5.
    QTest::addRow("no number: 0 where 0 is in range")
        << QStringList{"abc", "-30", "abc", "10", "x", "1.5", "?", "V", "!"}
        << QStringList{"tj", "ta", "pth", "pth", "jc", "jc", "cr", "i", "result"} << " 1.5";
    // Each overflowing exponent is asked again and then answered with the default, so the result
    // is the default 7.
    QTest::addRow("overflowing answers re-asked")
        << QStringList{"1E400", "!", "-1e999", "!", "9e999", "!", "!", "!", "!", "!"}
        << QStringList{"tj", "tj", "ta", "ta", "pth", "pth", "jc", "cr", "i", "result"} << " 7";
    // Equal temperatures give 0 / 10 - 0.1 = -0.1. The message comes up and the six prompts start
    // over; answered with defaults, they give 7.
    QTest::addRow("a tenth below 0: message, then all six again")
        << QStringList{"100", "100", "!", "0.1", "0", "0", "!", "!", "!", "!", "!", "!", "!", "!"}
        << QStringList{"tj", "ta", "pth", "jc", "cr", "i", "msge",
                       "tj", "ta", "pth", "jc", "cr", "i", "result"}
        << " 7";
    // Equal temperatures with default resistances give -2.5 each time, so each pair ends in the
    // message. Cancelling the third Tjmax prompt leaves no result.
    QTest::addRow("200 and -40 accepted for both temperatures, each with the message")
        << QStringList{"200", "200", "!", "!", "!", "!", "!", "-40",
                       "-40", "!",   "!", "!", "!", "!", ""}
        << QStringList{"tj", "ta",  "pth", "jc", "cr", "i",    "msge", "tj",
                       "ta", "pth", "jc",  "cr", "i",  "msge", "tj"}
        << "";
    // 240 / 0.5 - 2.5 = 477.5 also brings the message, while 99.9 above does not.
    QTest::addRow("477.5: message, then cancel")
        << QStringList{"200", "-40", "0.5", "!", "!", "!", "!", ""}
        << QStringList{"tj", "ta", "pth", "jc", "cr", "i", "msge", "tj"} << "";
    QTest::addRow("cancel at the fourth prompt")
        << QStringList{"!", "!", "!", ""} << QStringList{"tj", "ta", "pth", "jc"} << "";
    QTest::addRow("emptied first prompt") << QStringList{"<empty>"} << QStringList{"tj"} << "";
    QTest::addRow("cancel after a re-ask")
        << QStringList{"!", "!", "0", ""} << QStringList{"tj", "ta", "pth", "pth"} << "";
}

// All answers are queued before the click. record appends each window it meets to seen under
// keyOf's key, so keys(seen) lists the windows in the order they came up. Focus starts on
// BPExemple, so finding it on Annuler afterwards shows the run moved it there.
void TestDissip::calculatorRuns() {
    QFETCH(QStringList, answers);
    QFETCH(QStringList, windows);
    QFETCH(QString, shown);
    Driver driver;
    Dissip& dissip = openDissip(driver);
    const QStringList dissipPage = dissip.page().textLines();
    QList<SeenWindow> seen;
    for (const QString& a : answers)
        driver.answer(record(seen, keyOf, answerFor(a)));
    dissip.ui().BPExemple->setFocus();
    QVERIFY(driver.click(QStringLiteral("Dissip"), QStringLiteral("BPCalcul")));

    QVERIFY2(failures(driver).isEmpty(), qPrintable(failures(driver)));
    QVERIFY(!driver.answersLeft());
    QCOMPARE(keys(seen), windows);
    QCOMPARE(dissip.focusWidget(), dissip.annuler());
    // The calculator must leave the heat sink window's printed page untouched.
    QCOMPARE(dissip.page().textLines(), dissipPage);

    // Every prompt, re-asked or restarted too, comes with its caption and its default selected.
    std::map<QString, const PromptSeen*> byKey;
    for (const PromptSeen& p : prompts)
        byKey[QString::fromUtf8(p.key)] = &p;
    for (const SeenWindow& s : seen) {
        if (s.key == u"msge") {
            // The message is one string, with 29 blanks joining its two halves.
            QCOMPARE(s.text, QStringLiteral("Il y a certainement une erreur dans les valeurs") +
                                 QString(29, u' ') + QStringLiteral("que vous avez données..."));
            continue;
        }
        if (s.key == u"result")
            continue;
        QCOMPARE(s.caption, QStringLiteral("Calcul d'un dissipateur"));
        QCOMPARE(s.entry, QString::fromUtf8(byKey.at(s.key)->entry));
        QCOMPARE(s.selected, s.entry);
    }

    // The shown column and the windows column must agree: a value is expected exactly when a
    // result window comes up.
    const bool resultShown = windows.contains(QStringLiteral("result"));
    QCOMPARE(!shown.isEmpty(), resultShown);
    if (resultShown) {
        const SeenWindow& result = seen.last();
        QCOMPARE(result.caption, QStringLiteral("Résultats des calculs du dissipateur"));
        const QStringList lines = texts(result.lines);
        QVERIFY(lines.size() >= 16);
        QVERIFY2(lines[15].endsWith(QStringLiteral("RthR-A = ") + shown + QStringLiteral(" °C/W")),
                 qPrintable(lines[15]));
        QVERIFY(lines[15].startsWith(QStringLiteral("Résistance thermique du dissipateur :")));
        QVERIFY(!driver.program().isLoaded(WindowId::Result));  // closed by Retourner
    } else if (windows.contains(QStringLiteral("msge"))) {
        // Captioned and cleared before the values were judged, but never shown.
        QVERIFY(driver.program().isLoaded(WindowId::Result));
        Window& result = driver.program().window(WindowId::Result);
        QVERIFY(!result.isVisible());
        QCOMPARE(result.windowTitle(), QStringLiteral("Résultats des calculs du dissipateur"));
        QVERIFY(result.page().ops().empty());
    } else {
        QVERIFY(!driver.program().isLoaded(WindowId::Result));
    }
}

// The six typed answers are not recorded; only the result window is, so seen holds exactly one
// window. The answers cover a negative decimal, a range limit, a decimal comma and a zero.
void TestDissip::resultValuesStandInOneColumn() {
    Driver driver;
    openDissip(driver);
    QList<SeenWindow> seen;
    for (const char* a : {"-12.375", "-40", "0,55", "0.123", "0", "9.99"})
        driver.answer(Driver::type(QString::fromUtf8(a)));
    driver.answer(record(seen, keyOf, Driver::enter()));
    QVERIFY(driver.click(QStringLiteral("Dissip"), QStringLiteral("BPCalcul")));
    QVERIFY2(failures(driver).isEmpty(), qPrintable(failures(driver)));
    QCOMPARE(seen.size(), 1);
    const std::vector<PrintedLine>& lines = seen[0].lines;
    QVERIFY(lines.size() >= 16);
    // The typed values come back as converted, the values stand in one column after the labels.
    const QString values[][2] = {
        {"3", "Tjmax = -12.375 °C"},   {"5", "Ta = -40 °C"},       {"7", "Pth =  0.55 W"},
        {"9", "RthJ-C =  0.123 °C/W"}, {"11", "RthC-R =  0 °C/W"}, {"13", "Rthi =  9.99 °C/W"},
    };
    double column = -1;
    for (const auto& [number, value] : values) {
        const PrintedLine& line = lines[number.toInt() - 1];
        QCOMPARE(line.pieces.size(), size_t(2));
        QCOMPARE(line.pieces[0].pos.x(), tabInterval());
        QCOMPARE(line.text.mid(line.pieces[1].start), value);
        if (column < 0)
            column = line.pieces[1].pos.x();
        QCOMPARE(line.pieces[1].pos.x(), column);
    }
    QCOMPARE(lines[15].pieces[1].pos.x(), column);
    const QString clipped = firstClipped(seen[0].ops, seen[0].client.width());
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped));
}

// Two answers are queued for the two clicks on BPExemple. The first one records the window and
// checks ImageIntegre is visible while it shows. The captions differ between the first and second
// opening.
void TestDissip::examplePage() {
    Driver driver;
    Dissip& dissip = openDissip(driver);
    QList<SeenWindow> seen;
    bool integreShown = false;
    driver.answer(record(
        seen, keyOf,
        Driver::inspect(
            [&](Window& w) {
                integreShown = w.findChild<QWidget*>(QStringLiteral("ImageIntegre"))->isVisible();
            },
            Driver::enter())));
    driver.answer(record(seen, keyOf, Driver::enter()));
    QVERIFY(driver.click(QStringLiteral("Dissip"), QStringLiteral("BPExemple")));
    QVERIFY(driver.click(QStringLiteral("Dissip"), QStringLiteral("BPExemple")));
    QVERIFY2(failures(driver).isEmpty(), qPrintable(failures(driver)));
    QCOMPARE(dissip.focusWidget(), dissip.annuler());
    QCOMPARE(seen.size(), 2);
    QVERIFY(integreShown);
    QCOMPARE(seen[0].caption, QStringLiteral("Exemple:  alimentation linéaire régulée en tension"));
    QCOMPARE(seen[1].caption,
             QStringLiteral("Exemple: alimentation linéaire régulée en tension  5V - 1A"));
    // The second opening shows the same text, once.
    QCOMPARE(texts(seen[1].lines), texts(seen[0].lines));

    const QStringList page = texts(seen[0].lines);
    QVERIFY(page.size() >= 25);
    for (qsizetype i = 25; i < page.size(); ++i)
        QVERIFY(page[i].isEmpty());
    // U+00D7, the multiplication sign, used in the quoted formulas.
    const QString x(QChar(u'\u00D7'));
    const QString quoted[][2] = {
        {"2", "     Cahier des charges:"},
        {"3", "     Alimentation linéaire régulée en tension"},
        {"4", "     Tension de sortie  Vs:  +5V  +/- 0,25V"},
        {"5", "     Courant de sortie maximal  iS:  1A"},
        {"6", QString(78, u' ') + "réseau"},
        {"7", QString(72, u' ') + "230v / 50Hz"},
        {"10", "          Données complémentaires:"},
        {"20", "     ( Ve(moy) - Vs ) " + x + " iS = (11 - 5) " + x + " 1 = 6W = Pth ."},
        {"22", "     RthJ-A = (Tj(max) - Ta) / Pth = (125 - 40) / 6 = 14°C/W."},
        {"24", "     RthR-A = RthJ-A - RthJ-C = 14 - 2 = 12°C/W."},
    };
    for (const auto& [number, text] : quoted)
        QCOMPARE(page[number.toInt() - 1], text);
    for (int empty : {1, 8, 9})
        QVERIFY2(page[empty - 1].isEmpty(), qPrintable(QString::number(empty)));
    const int indents[][2] = {{11, 5}, {12, 5},  {13, 5},  {14, 5},  {15, 5},  {16, 10},
                              {17, 5}, {18, 10}, {19, 10}, {21, 10}, {23, 10}, {25, 10}};
    for (const auto& [line, spaces] : indents)
        QVERIFY2(isIndented(page[line - 1], spaces), qPrintable(page[line - 1]));
    // Three items, the sentences broken where the page breaks them, every value in place.
    for (int item : {11, 12, 14})
        QVERIFY2(page[item - 1].startsWith(QStringLiteral("     - ")), qPrintable(page[item - 1]));
    QVERIFY(page[10].contains(QStringLiteral("Ta = 40°C")));
    QVERIFY(page[11].contains(QStringLiteral("Tj(max) = 125°C")) &&
            page[11].endsWith(QStringLiteral(" résistance")));
    QVERIFY(page[12].startsWith(QStringLiteral("     thermique ")) &&
            page[12].contains(QStringLiteral("RthJ-C = 2°C/W")));
    QVERIFY(page[13].contains(QStringLiteral("Ve(t)")) &&
            page[13].contains(QStringLiteral("Ve(max) = 11V")) &&
            page[13].contains(QStringLiteral("Ve(min) = 9V")) &&
            page[13].endsWith(QStringLiteral(" pour un")));
    QVERIFY(page[14].startsWith(QStringLiteral("     courant ")) &&
            page[14].contains(QStringLiteral("iS = 1A.")));
    QVERIFY(page[15].contains(QStringLiteral("Ve(moy) = ( Ve(max) + Ve(min) ) / 2 = 10V.")) &&
            page[15].endsWith(QStringLiteral(" Cette valeur")));
    QVERIFY(page[16].startsWith(QStringLiteral("     est ")) &&
            page[16].contains(QStringLiteral("Ve(moy) = 11V.")));
    QVERIFY(page[17].contains(QStringLiteral("iE = iS")));
    QVERIFY(page[18].endsWith(u':'));
    const QString clipped = firstClipped(seen[0].ops, seen[0].client.width());
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped));
}

// The first three exercise pages are left with a click on Annuler and the fourth with Enter. After
// that, six Enters and a recorded Enter run the calculator on defaults, so seen holds four
// exercise pages and one result window.
void TestDissip::exercisePages() {
    Driver driver;
    Dissip& dissip = openDissip(driver);
    QList<SeenWindow> seen;
    // The student moves on with the mouse on the first pages and with Enter on the last.
    for (int i = 0; i < 3; ++i)
        driver.answer(record(seen, keyOf, Driver::clickButton(QStringLiteral("Annuler"))));
    driver.answer(record(seen, keyOf, Driver::enter()));
    // Then another user of the results window: the calculator with its defaults.
    for (int i = 0; i < 6; ++i)
        driver.answer(Driver::enter());
    driver.answer(record(seen, keyOf, Driver::enter()));
    QVERIFY(driver.click(QStringLiteral("Dissip"), QStringLiteral("BPExercice")));
    QCOMPARE(dissip.focusWidget(), dissip.annuler());
    QVERIFY(driver.click(QStringLiteral("Dissip"), QStringLiteral("BPCalcul")));
    QVERIFY2(failures(driver).isEmpty(), qPrintable(failures(driver)));
    QCOMPARE(seen.size(), 5);

    // The last line each exercise page shows, one-based. Page p must match the final page up to
    // that line and have only empty lines after it.
    const int lastLine[] = {4, 9, 13, 23};
    const QStringList whole = texts(seen[3].lines);
    for (int p = 0; p < 4; ++p) {
        const SeenWindow& s = seen[p];
        QCOMPARE(s.caption, QStringLiteral("Exercice d'évaluation des connaissances"));
        // Only the last page shows Retourner and its tooltip; the earlier pages read Suite with no
        // tooltip.
        QCOMPARE(s.button, p < 3 ? QStringLiteral("Suite") : QStringLiteral("Retourner"));
        QCOMPARE(s.buttonTip, p < 3 ? QString() : QStringLiteral("Page précédente"));
        // Each page shows everything so far: the beginning of the whole exercise, nothing more.
        const QStringList lines = texts(s.lines);
        QVERIFY(lines.size() >= lastLine[p]);
        QCOMPARE(lines.mid(0, lastLine[p]), whole.mid(0, lastLine[p]));
        QVERIFY(lines.mid(lastLine[p]).join(QString()).isEmpty());
        const QString clipped = firstClipped(s.ops, s.client.width());
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped));
    }
    // The calculator run after the exercise must again show Retourner with its tooltip, so a
    // caption left over from the Suite pages would show here.
    QCOMPARE(seen[4].caption, QStringLiteral("Résultats des calculs du dissipateur"));
    QCOMPARE(seen[4].button, QStringLiteral("Retourner"));
    QCOMPARE(seen[4].buttonTip, QStringLiteral("Page précédente"));

    const QString x(QChar(u'\u00D7'));
    const QString quoted[][2] = {
        {"6", "          Tj - Ta = Pth " + x + " RthJ-A = 10 " + x + " 14 = 140°C."},
        {"7", "          Tj = 140 + Ta = 140 + 30 = 170°C  >  Tj(max)."},
        {"15", "          Pour  Pth = 8W  et  Ta = 25°C:"},
        {"16", "     RthJ-A = (Tj(max) - Ta) / Pth = (150 - 25) / 8 = 15,6°C/W."},
        {"17", "     RthJ-R = RthJ-A - RthR-A = 15,6 - 10 = 5,6°C/W."},
        {"19", "          Pour  Pth = 10W  et  Ta = 30°C:"},
        {"20", "     RthJ-A = (Tj(max) - Ta) / Pth = (150 - 30) / 10 = 12°C/W."},
        {"21", "     RthR-A = RthJ-A - RthJ-R = 12 - 5,6 = 6,4°C/W."},
    };
    for (const auto& [number, text] : quoted)
        QCOMPARE(whole[number.toInt() - 1], text);
    for (int empty : {1, 5, 10, 14, 18, 22})
        QVERIFY2(whole[empty - 1].isEmpty(), qPrintable(QString::number(empty)));
    const int indents[][2] = {{2, 10},  {3, 5},  {4, 5},  {8, 10}, {9, 5},
                              {11, 10}, {12, 5}, {13, 5}, {23, 10}};
    for (const auto& [line, spaces] : indents)
        QVERIFY2(isIndented(whole[line - 1], spaces), qPrintable(whole[line - 1]));
    QVERIFY(whole[1].contains(QStringLiteral("10W")));
    QVERIFY(whole[2].startsWith(QStringLiteral("     RthJ-A = 14°C/W")) &&
            whole[2].contains(QStringLiteral("Tj(max) = 150°C")));
    QVERIFY(whole[3].startsWith(QStringLiteral("     ambiante est  Ta = 30°C")) &&
            whole[3].endsWith(u'?'));
    QVERIFY(whole[7].endsWith(QStringLiteral(" par")));
    QVERIFY(whole[8].startsWith(QStringLiteral("     claquage thermique")));
    QVERIFY(whole[10].contains(QStringLiteral("8W")) && whole[10].contains(QStringLiteral("25°C")));
    QVERIFY(whole[11].startsWith(QStringLiteral("     monté ")) &&
            whole[11].contains(QStringLiteral("RthR-A = 10°C/W")));
    QVERIFY(whole[12].startsWith(QStringLiteral("     RthR-A du dissipateur")) &&
            whole[12].endsWith(QStringLiteral("(Pth = 10W, Ta = 30°C).")));
    QVERIFY(whole[22].contains(QStringLiteral("6°C/W")));
}

// Each row: the operation, the origin it is called at and leaves, and what it draws: how many
// primitives, how many of them arcs, the colours of the filled ellipses in drawing order, and
// the colour of the outlines.
void TestDissip::hardwareOperations_data() {
    // Each row calls one drawing function directly on a fresh Result window and checks what it
    // adds to the page.
    QTest::addColumn<QString>("op");
    QTest::addColumn<QPointF>("origin");
    QTest::addColumn<QPointF>("after");
    QTest::addColumn<int>("primitives");
    QTest::addColumn<int>("arcs");
    QTest::addColumn<int>("backArcs");  // arcs other than a front half (3.14 to 6.28)
    QTest::addColumn<QList<QColor>>("fills");
    QTest::addColumn<QColor>("outline");
    const QColor black(0, 0, 0), grey(128, 128, 128), light(190, 190, 190), magenta(255, 0, 255);
    // Head: 1 ellipse and 10 arcs; slot; 20 thread arcs; 2 sides.
    QTest::addRow("vis") << "vis" << QPointF(200, 10) << QPointF(200, 80) << 34 << 30 << 0
                         << QList<QColor>{grey} << black;
    // The washer's two filled ellipses are grey and then light grey. Three of its six arcs are
    // back halves.
    QTest::addRow("rondelle") << "rondelle" << QPointF(200, 95) << QPointF(200, 95) << 8 << 6 << 3
                              << QList<QColor>{grey, light} << black;
    // Leads and body (4 boxes), 60 + 15 hatch lines, the tab (1 box, 4 lines), the hole.
    QTest::addRow("to220") << "to220" << QPointF(110, 130) << QPointF(200, 136) << 88 << 3 << 3
                           << QList<QColor>{} << black;
    QTest::addRow("mica") << "mica" << QPointF(110, 160) << QPointF(200, 165) << 13 << 3 << 3
                          << QList<QColor>{} << magenta;
    QTest::addRow("canon") << "canon" << QPointF(200, 240) << QPointF(200, 240) << 17 << 15 << 4
                           << QList<QColor>{} << magenta;
    QTest::addRow("ecrou") << "ecrou" << QPointF(200, 295) << QPointF(200, 295) << 14 << 3 << 3
                           << QList<QColor>{} << black;
    // The same screw drawn from another origin moves it by the same (0, 70) and draws the same
    // counts, so the shapes are placed relative to the origin.
    QTest::addRow("vis elsewhere") << "vis" << QPointF(37, -4) << QPointF(37, 66) << 34 << 30 << 0
                                   << QList<QColor>{grey} << black;
}

void TestDissip::hardwareOperations() {
    QFETCH(QString, op);
    QFETCH(QPointF, origin);
    QFETCH(QPointF, after);
    QFETCH(int, primitives);
    QFETCH(int, arcs);
    QFETCH(int, backArcs);
    QFETCH(QList<QColor>, fills);
    QFETCH(QColor, outline);
    // Maps each row's name to the drawing function it calls.
    const std::map<QString, void (*)(Result&)> operations{
        {"vis", hardware::vis},   {"rondelle", hardware::rondelle}, {"to220", hardware::to220},
        {"mica", hardware::mica}, {"canon", hardware::canon},       {"ecrou", hardware::ecrou}};

    Driver driver;
    Program& program = driver.program();
    Result& result = program.get<Result>();
    Page& page = result.page();
    // The page starts solid and the origin is set from the row before the call; the function must
    // leave the origin at after.
    page.setDrawStyle(DrawStyle::Solid);
    program.origineX = origin.x();
    program.origineY = origin.y();
    operations.at(op)(result);

    QCOMPARE(QPointF(program.origineX, program.origineY), after);
    const std::vector<PageOp>& ops = page.ops();
    QCOMPARE(int(ops.size()), primitives);
    int arcCount = 0;
    int backArcCount = 0;
    int thick = 0;
    QList<QColor> filled;
    for (const PageOp& o : ops) {
        // The bool adds 1 for each arc. Front halves are recognised by exact comparison with 3.14
        // and 6.28, so other angle values count as back arcs.
        arcCount += o.kind == PageOp::Kind::Arc;
        backArcCount +=
            o.kind == PageOp::Kind::Arc && !(o.startAngle == 3.14 && o.endAngle == 6.28);
        if (o.kind == PageOp::Kind::Ellipse && o.filled)
            filled << o.fillColor;
        // Every hole and rim is seen at the same slant: half as high as wide.
        if (o.kind == PageOp::Kind::Ellipse || o.kind == PageOp::Kind::Arc)
            QCOMPARE(o.rect.height() * 2, o.rect.width());
        // Grey filled boxes (the leads) are exempt. Every other op must use the row's outline
        // colour.
        const bool lead = o.kind == PageOp::Kind::FilledBox && o.color == QColor(128, 128, 128);
        if (!lead)
            QVERIFY2(o.color == outline, qPrintable(o.color.name()));
        // The only op wider than 1 must be 3 wide, running from origin + (-5, -6) to origin + (9,
        // 8), and it must occur once for vis and never for the others.
        if (o.width != 1) {
            // Only the slot of the screw is thick.
            QCOMPARE(o.width, 3);
            QCOMPARE(o.p1, origin + QPointF(-5, -6));
            QCOMPARE(o.p2, origin + QPointF(9, 8));
            ++thick;
        }
    }
    QCOMPARE(thick, op == u"vis" ? 1 : 0);
    // A piece with a hole through it leaves the origin on the hole's centre.
    if (op == u"to220" || op == u"mica") {
        // For to220 and mica the hole is drawn last as an ellipse followed by three arcs, so the
        // ellipse is fourth from the end. Its centre is where the origin is left.
        const PageOp& rim = ops[ops.size() - 4];
        QCOMPARE(rim.kind, PageOp::Kind::Ellipse);
        QCOMPARE(rim.rect.center(), after);
    }
    QCOMPARE(arcCount, arcs);
    QCOMPARE(backArcCount, backArcs);
    QCOMPARE(filled, fills);
    // Left as the next piece expects: outlines only, hairlines; the washer leaves its hole's
    // light grey as fill colour.
    QCOMPARE(page.fillStyle(), FillStyle::Transparent);
    QCOMPARE(page.drawWidth(), 1);
    if (op == u"rondelle")
        QCOMPARE(page.fillColor(), QColor(190, 190, 190));
    // Closed here so cleanup finds no window left.
    program.close(WindowId::Result);
}

// Clicking BPMontage shows one drawing. The inspect step captures the origin and the page's fill
// style, draw style and fill colour while the drawing is on screen.
void TestDissip::mountingDrawing() {
    Driver driver;
    Dissip& dissip = openDissip(driver);
    Program& program = driver.program();
    QList<SeenWindow> seen;
    QPointF originShown;
    FillStyle fillLeft = FillStyle::Solid;
    DrawStyle styleLeft = DrawStyle::Dash;
    QColor fillColorLeft;
    driver.answer(record(seen, keyOf,
                         Driver::inspect(
                             [&](Window& w) {
                                 originShown = {program.origineX, program.origineY};
                                 fillLeft = w.page().fillStyle();
                                 styleLeft = w.page().drawStyle();
                                 fillColorLeft = w.page().fillColor();
                             },
                             Driver::enter())));
    QVERIFY(driver.click(QStringLiteral("Dissip"), QStringLiteral("BPMontage")));
    QVERIFY2(failures(driver).isEmpty(), qPrintable(failures(driver)));
    QCOMPARE(dissip.focusWidget(), dissip.annuler());
    QCOMPARE(seen.size(), 1);
    const SeenWindow& s = seen[0];
    QCOMPARE(s.caption, QStringLiteral("Montage isolé d'un semi-conducteur sur dissipateur"));
    // (200, 190) is the centre of the plate's hole, whose ellipse spans (184, 182) to (216, 198).
    QCOMPARE(originShown, QPointF(200, 190));
    QCOMPARE(QPointF(program.origineX, program.origineY), QPointF(200, 190));
    QCOMPARE(fillLeft, FillStyle::Transparent);
    QCOMPARE(styleLeft, DrawStyle::Solid);
    // Light grey is the fill colour the last washer leaves behind.
    QCOMPARE(fillColorLeft, QColor(190, 190, 190));
    // The drawing's window must not leave the Result window loaded.
    QVERIFY(!program.isLoaded(WindowId::Result));

    // The axis first, dotted; everything after it solid.
    const std::vector<PageOp>& ops = s.ops;
    QVERIFY(!ops.empty());
    QCOMPARE(ops[0].kind, PageOp::Kind::Line);
    QCOMPARE(ops[0].p1, QPointF(200, 20));
    QCOMPARE(ops[0].p2, QPointF(200, 310));
    QCOMPARE(ops[0].style, DrawStyle::Dot);
    QCOMPARE(ops[0].color, QColor(0, 0, 0));

    // Head arcs are 30 wide and thread arcs 14 wide, matching the screw's 10 and 20. The 60 and 15
    // hatch lines are the TO220's, told apart by slope and by y 128 or x 172.
    int headArcs = 0, threadArcs = 0, hatch = 0, rightFace = 0, magenta = 0;
    QList<QColor> filled;
    for (size_t i = 1; i < ops.size(); ++i) {
        const PageOp& o = ops[i];
        QCOMPARE(o.style, DrawStyle::Solid);
        if (o.kind == PageOp::Kind::Ellipse || o.kind == PageOp::Kind::Arc) {
            // Every piece is threaded on the axis.
            QCOMPARE(o.rect.center().x(), 200.0);
            if (o.kind == PageOp::Kind::Ellipse && o.filled)
                filled << o.fillColor;
        }
        if (o.kind == PageOp::Kind::Arc && o.rect.width() == 30)
            ++headArcs;
        if (o.kind == PageOp::Kind::Arc && o.rect.width() == 14)
            ++threadArcs;
        if (o.kind == PageOp::Kind::Line && o.p2 - o.p1 == QPointF(19, -19) && o.p1.y() == 128)
            ++hatch;
        if (o.kind == PageOp::Kind::Line && o.p2 - o.p1 == QPointF(18, -18) && o.p1.x() == 172)
            ++rightFace;
        magenta += o.color == QColor(255, 0, 255);
    }
    QCOMPARE(headArcs, 10);
    QCOMPARE(threadArcs, 20);
    QCOMPARE(hatch, 60);
    QCOMPARE(rightFace, 15);
    QCOMPARE(magenta, 13 + 17);  // the mica sheet and the bush
    const QColor grey(128, 128, 128), light(190, 190, 190);
    // Five fills in drawing order: the screw head, then two for each washer.
    QCOMPARE(filled, (QList<QColor>{grey, grey, light, grey, light}));

    // The plate, open at the back, and the hole through it.
    auto has = [&](PageOp::Kind kind, QPointF a, QPointF b) {
        for (const PageOp& o : ops)
            if (o.kind == kind &&
                (kind == PageOp::Kind::Line ? o.p1 == a && o.p2 == b : o.rect == QRectF(a, b)))
                return true;
        return false;
    };
    // The plate is a box from x 50 to 300 with three receding edges 20 to the right and 20 up.
    QVERIFY(has(PageOp::Kind::Box, {50, 210}, {300, 220}));
    QVERIFY(has(PageOp::Kind::Line, {50, 210}, {70, 190}));
    QVERIFY(has(PageOp::Kind::Line, {300, 210}, {320, 190}));
    QVERIFY(has(PageOp::Kind::Line, {300, 220}, {320, 200}));
    QVERIFY(has(PageOp::Kind::Ellipse, {184, 182}, {216, 198}));

    // Each label starts at the end of its leader line.
    const std::pair<QPointF, QString> labels[] = {
        {{460, 40}, "Vis"},
        {{460, 95}, "Rondelle"},
        {{400, 130}, "Boitier TO220"},
        {{400, 170}, "Isolateur mica"},
        {{400, 200}, "Chassis, dissipateur"},
        {{300, 240}, "Canon isolant"},
        {{300, 270}, "Rondelle"},
        {{300, 295}, "Ecrou"},
    };
    for (const auto& [at, text] : labels) {
        bool found = false;
        // The loop starts at 1 because each text is checked against the op before it.
        for (size_t i = 1; i < ops.size(); ++i)
            found = found ||
                    (ops[i].kind == PageOp::Kind::Text && ops[i].text == text && ops[i].p1 == at &&
                     ops[i - 1].kind == PageOp::Kind::Line && ops[i - 1].p2 == at);
        QVERIFY2(found, qPrintable(text));
    }
    const QString clipped = firstClipped(ops, s.client.width());
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped));
}

// One test executable for this class; the included moc file supplies the Q_OBJECT code the slots
// need.
QTEST_MAIN(TestDissip)
#include "tst_dissip.moc"
