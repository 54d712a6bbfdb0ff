// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

// The rectifier window through the real windows: its design, the three rectifiers it opens
// for, the oscillograms and the diode stresses revealed once per opening, the bridge's worked
// example, and what "Retourner" takes away before the next rectifier.

#include <QPushButton>
#include <QSvgRenderer>
#include <QTest>
#include <QTextEdit>

#include "shell/picture.h"
#include "shell/program.h"
#include "shell/twips.h"
#include "shell/window.h"
#include "support/driver.h"
#include "support/menucaptions.h"
#include "support/recorder.h"
#include "support/windowdesign.h"
#include "surface/page.h"
#include "topics/rectifier/redress.h"

using namespace volterna;

namespace {

const QString kTimes(QChar(u'\u00D7'));

// The controls of the window that an opening shows or hides, in their designed order (the print
// picture stands on every window with a page and is left out).
const QStringList kControls{
    "ImageMono",   "ImageGraetz",  "ImageMilieu",     "FrameTexte",       "Texte",
    "ImageCourbe", "ImageOscillo", "ImageCourbeMono", "ImageCoubeGraetz", "ImageCourbeMilieu",
    "BPTexte",     "BPExemple",    "BPIndustrie",     "Annuler",
};

// The three rectifiers: the menu path that opens each, and what belongs to it.
struct Circuit {
    QStringList path;
    QString caption;
    QString schematic;
    QString oscillograms;
    bool example;
};

Circuit circuit(const QString& key) {
    if (key == u"mono")
        return {{bar::redresseur, "Simple alternance"},
                "Redresseur simple alternance",
                "ImageMono",
                "ImageCourbeMono",
                false};
    if (key == u"graetz")
        return {{bar::redresseur, "Double alternance", "Par pont de Graetz"},
                "Redresseur double alternance (pont de Graetz)",
                "ImageGraetz",
                "ImageCoubeGraetz",
                true};
    return {{bar::redresseur, "Double alternance", "Par transformateur à point milieu"},
            "Redresseur double alternance (transformateur à point milieu)",
            "ImageMilieu",
            "ImageCourbeMilieu",
            false};
}

// The visible controls of the window, in their designed order.
QStringList visibleControls(Redress& redress) {
    QStringList visible;
    for (const QString& name : kControls) {
        QWidget* w = redress.findChild<QWidget*>(name);
        Q_ASSERT(w);
        if (w->isVisibleTo(&redress))
            visible << name;
    }
    return visible;
}

// What an opening shows for a rectifier, before any of its buttons.
QStringList openingControls(const Circuit& c) {
    QStringList expected;
    for (const QString& name : kControls) {
        if (name == c.schematic || name == u"FrameTexte" || name == u"Texte" ||
            name == u"ImageCourbe" || name == u"ImageOscillo" || name == u"BPTexte" ||
            name == u"BPIndustrie" || name == u"Annuler" || (name == u"BPExemple" && c.example))
            expected << name;
    }
    return expected;
}

Redress& redressOf(Driver& driver) {
    return driver.program().get<Redress>();
}

QTextEdit* texte(Redress& redress) {
    return redress.ui().Texte;
}

}  // namespace

class TestRedress : public QObject {
    Q_OBJECT
private slots:
    void cleanup();

    void windowDesign_data();
    void windowDesign();
    void openingAndOscillograms_data();
    void openingAndOscillograms();
    void diodeStresses_data();
    void diodeStresses();
    void nothingOfThePreviousRectifier_data();
    void nothingOfThePreviousRectifier();
    void bridgeExample();
};

void TestRedress::cleanup() {
    Driver::verifyNoWindowLeft();
}

void TestRedress::windowDesign_data() {
    addDesignColumn();
    const QRect schematic = twipsRect(360, 120, 2865, 2250);
    const QRect curves = twipsRect(5400, 180, 2760, 4650);
    addDesignRow({"ImageMono", schematic, "", "Schéma du montage", false});
    addDesignRow({"ImageGraetz", schematic, "", "Schéma du montage", false});
    addDesignRow({"ImageMilieu", schematic, "", "Schéma du montage", false});
    addDesignRow({"FrameTexte", twipsRect(200, 2400, 4000, 3135), "", "", false});
    addDesignRow({"ImageCourbe", curves, "", "", false, ""});  // an empty frame, no picture
    addDesignRow({"ImageOscillo", twipsRect(5520, 240, 480, 480), "", "Oscillogrammes"});
    addDesignRow({"ImageCourbeMono", curves, "", "Oscillogrammes", false});
    addDesignRow({"ImageCoubeGraetz", curves, "", "Oscillogrammes", false});
    addDesignRow({"ImageCourbeMilieu", curves, "", "Oscillogrammes", false});
    addDesignRow({"BPTexte", twipsRect(3480, 4800, 495, 495), "", "Choix du redresseur"});
    addDesignRow({"BPExemple", twipsRect(5640, 5040, 1095, 495), "Exemple",
                  "Alimentation linéaire régulée en tension 5V - 1A", false});
    addDesignRow(
        {"BPIndustrie", twipsRect(6960, 5040, 495, 495), "", "Redresseurs industriels", false});
    addDesignRow(
        {"Annuler", twipsRect(7680, 5040, 1095, 495), "Retourner", "Retour au menu principal"});
}

void TestRedress::windowDesign() {
    const DesignedControl row = designedControl();
    Driver driver;
    driver.passSplash();
    Redress& redress = redressOf(driver);  // loaded at start, never shown yet
    QCOMPARE(redress.windowTitle(), QStringLiteral("Redresseur"));
    QWidget* control = checkDesignedControl(redress, row, Visibility::WithItsWindow);
    if (!control)
        return;
    if (auto* p = qobject_cast<Picture*>(control)) {
        // Drawn at their pixel size: the schematics and the small picture fill their control, the
        // oscillograms stand inside their border.
        if (!p->resourcePath().isEmpty()) {
            QSvgRenderer svg(p->resourcePath());
            const QSize border = p->hasBorder() ? QSize(4, 4) : QSize(0, 0);
            QCOMPARE(svg.defaultSize(), row.rect.size() - border);
        }
        // The oscillograms and their empty frame have a single border; the frame is inert.
        QCOMPARE(p->hasBorder(), row.rect == twipsRect(5400, 180, 2760, 4650));
        QCOMPARE(p->isEnabled(), row.name != u"ImageCourbe");
    }
    // The picture buttons show their picture, the others only their caption.
    if (auto* button = qobject_cast<QPushButton*>(control))
        QCOMPARE(!button->icon().pixmap(QSize(28, 28)).isNull(), row.caption.isEmpty());
    // The text box fills its frame below a small margin, and the frame makes it inert.
    if (row.name == u"FrameTexte") {
        QCOMPARE(redress.ui().Texte->geometry(), twipsRect(0, 120, 4000, 3015));
        QVERIFY(!control->isEnabled());
    }
}

void TestRedress::openingAndOscillograms_data() {
    QTest::addColumn<QString>("key");
    QTest::addRow("half-wave") << "mono";
    QTest::addRow("bridge") << "graetz";
    QTest::addRow("centre tap") << "milieu";
}

void TestRedress::openingAndOscillograms() {
    QFETCH(QString, key);
    const Circuit c = circuit(key);
    Driver driver;
    driver.passSplash();
    QVERIFY(driver.chooseMenu(c.path));
    Redress& redress = redressOf(driver);
    QVERIFY(redress.isVisible());
    QVERIFY(!driver.window(QStringLiteral("Menu"))->isEnabled());
    QCOMPARE(redress.windowTitle(), c.caption);

    // Before: the schematic, the empty frame with the small picture at its top left corner, the
    // empty text box, and the buttons of the rectifier.
    QCOMPARE(visibleControls(redress), openingControls(c));
    QVERIFY(texte(redress)->toPlainText().isEmpty());
    const QRect frame = redress.ui().ImageCourbe->geometry();
    QVERIFY(frame.contains(redress.ui().ImageOscillo->geometry()));

    // After: the frame and the small picture give way to the rectifier's oscillograms, once.
    QVERIFY(driver.click(QStringLiteral("Redress"), QStringLiteral("ImageOscillo")));
    QStringList after = openingControls(c);
    after.removeAll(QStringLiteral("ImageCourbe"));
    after.removeAll(QStringLiteral("ImageOscillo"));
    after.insert(after.indexOf(QStringLiteral("BPTexte")), c.oscillograms);
    QCOMPARE(visibleControls(redress), after);
    QCOMPARE(redress.findChild<QWidget*>(c.oscillograms)->geometry(), frame);
    QCOMPARE(redress.focusWidget(), redress.annuler());
    QVERIFY(!driver.click(QStringLiteral("Redress"), QStringLiteral("ImageOscillo")));
    QCOMPARE(redress.windowTitle(), c.caption);
    QVERIFY2(failures(driver).isEmpty(), qPrintable(failures(driver)));

    // Enter now means "Retourner".
    driver.key(QStringLiteral("Redress"), Qt::Key_Return);
    QVERIFY(!redress.isVisible());
    QVERIFY(driver.window(QStringLiteral("Menu"))->isEnabled());
}

void TestRedress::diodeStresses_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("lines");
    const QString& x = kTimes;
    QTest::addRow("half-wave") << "mono"
                               << QStringList{
                                      "",
                                      " On néglige la tension de seuil de la diode.",
                                      "",
                                      "",
                                      "  Vt(crête) = 1,41 " + x + " Vt(eff)",
                                      "  i(crête) = Vt(crête) / R",
                                      "  Vr(moy) = Vt(crête) / 3,14",
                                      "",
                                      "",
                                      " La diode doit tenir:",
                                      "  - une tension inverse égale à:  Vt(crête),",
                                      "  - un courant moyen égal à:  Vr(moy) / R,",
                                      "  - un courant efficace égal à:  1,57 " + x + " i(moy),",
                                      "  - un courant de crête répétitif égal à:  3,14 " + x +
                                          " i(moy).",
                                  };
    QTest::addRow("bridge") << "graetz"
                            << QStringList{
                                   "",
                                   " On néglige la tension de seuil des diodes.",
                                   "",
                                   "",
                                   "  Vt(crête) = 1,41 " + x + " Vt(eff)",
                                   "  iR(crête) = Vt(crête) / R",
                                   "  Vr(moy) = 2 x Vt(crête) / 3,14",
                                   "",
                                   "",
                                   " Une diode doit tenir:",
                                   "  - une tension inverse égale à:  Vt(crête),",
                                   "  - un courant moyen égal à:  Vr(moy) / (2 " + x + " R),",
                                   "  - un courant efficace égal à:  0,78 " + x + " i(moy),",
                                   "  - un courant de crête répétitif égal à:  1,57 " + x +
                                       " i(moy).",
                               };
    QTest::addRow("centre tap") << "milieu"
                                << QStringList{
                                       "",
                                       " On néglige la tension de seuil des diodes.",
                                       "",
                                       "",
                                       "  Va(crête) = Vb(crête) = 1,41 " + x + " Va(eff) = 1,41 " +
                                           x + " Vb(eff)",
                                       "  iR(crête) = Va(crête) / R ",
                                       "  Vr(moy) = 2 " + x + " Va(crête) / 3,14",
                                       "",
                                       "",
                                       " Une diode doit tenir:",
                                       "  - une tension inverse égale à:  2 " + x + " Va(crête),",
                                       "  - un courant moyen égal à:  Vr(moy) / (2 " + x + " R),",
                                       "  - un courant efficace égal à:  0,78 " + x + " iR(moy),",
                                       "  - un courant de crête répétitif égal à:  1,57 " + x +
                                           " iR(moy).",
                                   };
}

void TestRedress::diodeStresses() {
    QFETCH(QString, key);
    QFETCH(QStringList, lines);
    const Circuit c = circuit(key);
    Driver driver;
    driver.passSplash();
    QVERIFY(driver.chooseMenu(c.path));
    Redress& redress = redressOf(driver);
    QTextEdit* box = texte(redress);
    QVERIFY(box->isVisible() && box->toPlainText().isEmpty());

    QVERIFY(driver.click(QStringLiteral("Redress"), QStringLiteral("BPTexte")));
    QCOMPARE(box->toPlainText().split(u'\n'), lines);
    QCOMPARE(box->document()->blockCount(), lines.size());
    QCOMPARE(redress.focusWidget(), redress.annuler());
    // Once per opening: the button is gone.
    QVERIFY(!redress.ui().BPTexte->isVisible());
    QVERIFY(!driver.click(QStringLiteral("Redress"), QStringLiteral("BPTexte")));

    // The text cannot be edited: its frame is disabled, typing into it changes nothing.
    QVERIFY(!box->isEnabled());
    QTest::keyClicks(box, QStringLiteral("abc"));
    QTest::keyClick(box, Qt::Key_Backspace);
    QCOMPARE(box->toPlainText().split(u'\n'), lines);

    // Nothing else changed: the oscillograms still wait behind the small picture.
    QStringList expected = openingControls(c);
    expected.removeAll(QStringLiteral("BPTexte"));
    QCOMPARE(visibleControls(redress), expected);
    QVERIFY2(failures(driver).isEmpty(), qPrintable(failures(driver)));
}

void TestRedress::nothingOfThePreviousRectifier_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addRow("bridge, then half-wave") << "graetz"
                                            << "mono";
    QTest::addRow("half-wave, then bridge") << "mono"
                                            << "graetz";
    QTest::addRow("bridge, then centre tap") << "graetz"
                                             << "milieu";
    QTest::addRow("centre tap, then half-wave") << "milieu"
                                                << "mono";
    QTest::addRow("bridge twice") << "graetz"
                                  << "graetz";
}

void TestRedress::nothingOfThePreviousRectifier() {
    QFETCH(QString, first);
    QFETCH(QString, second);
    const Circuit a = circuit(first);
    const Circuit b = circuit(second);
    Driver driver;
    driver.passSplash();
    Redress& redress = redressOf(driver);

    QVERIFY(driver.chooseMenu(a.path));
    QVERIFY(driver.click(QStringLiteral("Redress"), QStringLiteral("ImageOscillo")));
    QVERIFY(driver.click(QStringLiteral("Redress"), QStringLiteral("BPTexte")));
    QVERIFY(!texte(redress)->toPlainText().isEmpty());
    QVERIFY(driver.click(QStringLiteral("Redress"), QStringLiteral("Annuler")));

    // "Retourner" takes away all that an opening can show and empties the text box.
    QVERIFY(!redress.isVisible());
    QVERIFY(driver.window(QStringLiteral("Menu"))->isEnabled());
    QCOMPARE(visibleControls(redress), QStringList{QStringLiteral("Annuler")});
    QVERIFY(texte(redress)->toPlainText().isEmpty());

    // The next opening shows its own rectifier only, as a first opening does.
    QVERIFY(driver.chooseMenu(b.path));
    QCOMPARE(redress.windowTitle(), b.caption);
    QCOMPARE(visibleControls(redress), openingControls(b));
    QVERIFY(texte(redress)->toPlainText().isEmpty());
    QVERIFY(driver.click(QStringLiteral("Redress"), QStringLiteral("ImageOscillo")));
    QVERIFY(redress.findChild<QWidget*>(b.oscillograms)->isVisible());
    for (const QString other : {"ImageCourbeMono", "ImageCoubeGraetz", "ImageCourbeMilieu"})
        QCOMPARE(redress.findChild<QWidget*>(other)->isVisible(), other == b.oscillograms);
    QVERIFY2(failures(driver).isEmpty(), qPrintable(failures(driver)));
    QVERIFY(driver.click(QStringLiteral("Redress"), QStringLiteral("Annuler")));
}

void TestRedress::bridgeExample() {
    Driver driver;
    driver.passSplash();
    QVERIFY(driver.chooseMenu(circuit("graetz").path));
    Redress& redress = redressOf(driver);

    // What the example window showed, with where its schematic stands.
    struct Seen : SeenWindow {
        QRect integre;
    };
    QList<Seen> seen;
    auto look = [&seen](Window& w) {
        Seen s{seenWindow(w, windowKey)};
        s.integre = w.findChild<QWidget*>(QStringLiteral("ImageIntegre"))->geometry();
        seen << s;
    };
    for (int i = 0; i < 2; ++i) {
        driver.answer(Driver::inspect(look, Driver::enter()));
        QVERIFY(driver.click(QStringLiteral("Redress"), QStringLiteral("BPExemple")));
        QCOMPARE(redress.focusWidget(), redress.annuler());
    }
    QVERIFY2(failures(driver).isEmpty(), qPrintable(failures(driver)));
    QVERIFY(!driver.program().isLoaded(WindowId::Exemple));
    QCOMPARE(seen.size(), 2);

    // No caption of its own: the designed one the first time since start, then the one the
    // example window stands in once left.
    QCOMPARE(seen[0].caption, QStringLiteral("Exemple:  alimentation linéaire régulée en tension"));
    QCOMPARE(seen[1].caption,
             QStringLiteral("Exemple: alimentation linéaire régulée en tension  5V - 1A"));
    QCOMPARE(seen[1].page, seen[0].page);

    const Seen& s = seen[0];
    QVERIFY(s.pictures.contains(QStringLiteral("ImageIntegre")) &&
            !s.pictures.contains(QStringLiteral("ImageFiltreLC")));
    const QStringList& page = s.page;
    QCOMPARE(page.size(), 23);  // the page ends with its last line
    const QString quoted[][2] = {
        {"2", "     Cahier des charges:"},
        {"3", "     Alimentation linéaire régulée en tension"},
        {"4", "     Tension de sortie  Vs:  +5V  +/- 0,25V"},
        {"5", "     Courant de sortie maximal  iS:  1A"},
        {"6", QString(78, u' ') + "réseau"},
        {"7", QString(72, u' ') + "230v / 50Hz"},
        {"20", "          Chaque diode doit supporter:"},
        {"21", "     - une tension inverse  -Vd = 1,41 " + kTimes + " Vt + 10% = 14v"},
        {"22", "     - un courant moyen  iD = iS / 2 = 0,5A"},
    };
    for (const auto& [number, text] : quoted)
        QCOMPARE(page[number.toInt() - 1], text);
    for (int empty : {1, 8, 9, 10, 11, 12, 14, 19})
        QVERIFY2(page[empty - 1].isEmpty(), qPrintable(QString::number(empty)));
    // The prose: the transformer's 9 V on line 13, a paragraph of four lines, the last item.
    auto indentOf = [](const QString& line) {
        int n = 0;
        while (n < line.size() && line.at(n) == u' ')
            ++n;
        return n;
    };
    QCOMPARE(indentOf(page[12]), 10);
    QVERIFY(page[12].contains(u"9v") && page[12].contains(u"Vt"));
    QCOMPARE(indentOf(page[14]), 10);
    for (int line : {16, 17, 18})
        QCOMPARE(indentOf(page[line - 1]), 5);
    QVERIFY(page[14].contains(u"double alternance") && page[17].endsWith(u'.'));
    QCOMPARE(indentOf(page[22]), 5);
    QVERIFY(page[22].startsWith(u"     - ") && page[22].contains(u"C") && page[22].endsWith(u'.'));

    // The mains labels stand just left of the schematic, the prose below it, and no line runs
    // past the right edge of the window.
    const int right = twipsSize(8805, 5580).width();
    for (int label : {6, 7})
        QVERIFY(s.lines[label - 1].y > s.integre.top() &&
                s.lines[label - 1].y < s.integre.bottom());
    QVERIFY(s.lines[12].y >= s.integre.bottom());
    for (const PageOp& op : s.ops) {
        if (op.kind != PageOp::Kind::Text)
            continue;
        const double end = op.p1.x() + op.textWidth;
        QVERIFY2(end <= right, qPrintable(op.text));
        if (op.p1.y() == s.lines[5].y || op.p1.y() == s.lines[6].y)
            QVERIFY2(end <= s.integre.left() && end > s.integre.left() - 40, qPrintable(op.text));
    }
}

QTEST_MAIN(TestRedress)
#include "tst_redress.moc"
