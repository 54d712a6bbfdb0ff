// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

// The linear supply topic through the real windows: the two general pages on the results window,
// the linear supply window with its structure page and regulator view, where the printed labels
// stand on its pictures, and its two pages on the example window.

#include <QApplication>
#include <QFrame>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTest>
#include <QTextEdit>

#include "shell/exemple.h"
#include "shell/picture.h"
#include "shell/program.h"
#include "shell/twips.h"
#include "shell/window.h"
#include "support/driver.h"
#include "support/menucaptions.h"
#include "support/recorder.h"
#include "support/windowdesign.h"
#include "surface/page.h"
#include "surface/pagefont.h"
#include "topics/linear/linear.h"
#include "topics/linear/linearpages.h"

using namespace volterna;

namespace {

const QStringList linearMenu{bar::alimentation, QStringLiteral("Alimentation linéaire")};

QStringList linesOf(const QString& text) {
    return text.split(QStringLiteral("\r\n"));
}

Linear& openLinear(Driver& driver) {
    return driver.openFromMenu<Linear>(linearMenu);
}

// Text runs that go past the right edge of their page (they would be cut off).
QStringList cutRuns(int width, const std::vector<PageOp>& ops) {
    QStringList cut;
    for (const PageOp& op : ops)
        if (op.kind == PageOp::Kind::Text && op.p1.x() + op.textWidth > width)
            cut << op.text;
    return cut;
}

// Where a word stands on a page: the box of its glyphs' advances on its printed line.
QRectF wordBox(const Page& page, const QString& word) {
    const QFontMetricsF metrics(pageFont());
    for (const PageOp& op : page.ops()) {
        if (op.kind != PageOp::Kind::Text)
            continue;
        const qsizetype at = op.text.indexOf(word);
        if (at < 0)
            continue;
        const double x = op.p1.x() + metrics.horizontalAdvance(op.text.left(at));
        return QRectF(x, op.p1.y(), metrics.horizontalAdvance(word), lineAdvance());
    }
    return {};
}

// An element of a picture's drawing, in pixels of the window.
QRectF elementBox(const Picture& picture, const QString& id) {
    QSvgRenderer renderer(picture.resourcePath());
    if (!renderer.isValid() || !renderer.elementExists(id))
        return {};
    const QRectF box = renderer.boundsOnElement(id);
    const QRectF view = renderer.viewBoxF();
    const QRect at = picture.geometry();
    const double sx = at.width() / view.width();
    const double sy = at.height() / view.height();
    return QRectF(at.left() + (box.left() - view.left()) * sx,
                  at.top() + (box.top() - view.top()) * sy, box.width() * sx, box.height() * sy);
}

}  // namespace

class TestLinear : public QObject {
    Q_OBJECT
private slots:
    void cleanup();

    void generalPages_data();
    void generalPages();
    void windowDesign_data();
    void windowDesign();
    void reopeningShowsTheStructurePageOnce();
    void regulatorViewOncePerOpening();
    void labelsStandAtTheirPictures_data();
    void labelsStandAtTheirPictures();
    void examplePages_data();
    void examplePages();
};

void TestLinear::cleanup() {
    Driver::verifyNoWindowLeft();
}

// Each row: the pages chosen one after the other from "Alimentation"; each must show alone.
void TestLinear::generalPages_data() {
    QTest::addColumn<QStringList>("items");
    QTest::addRow("Généralités") << QStringList{"Généralités"};
    QTest::addRow("Etude comparative") << QStringList{"Etude comparative"};
    QTest::addRow("general, then comparison")
        << QStringList{"Généralités", "Etude comparative", "Généralités"};
    QTest::addRow("comparison, then general") << QStringList{"Etude comparative", "Généralités"};
}

void TestLinear::generalPages() {
    QFETCH(QStringList, items);
    Driver driver;
    driver.passSplash();
    Window* menu = driver.window(QStringLiteral("Menu"));

    // What each page showed, whether it was shown modal and whether the menu stayed enabled.
    struct Seen : SeenWindow {
        bool modal = false;
        bool menuEnabled = false;
    };
    QList<Seen> seen;
    for (const QString& item : items) {
        driver.answer(Driver::inspect(
            [&seen, menu](Window& w) {
                Seen s{seenWindow(w, windowKey)};
                s.modal = QApplication::activeModalWidget() == &w && w.isModal();
                s.menuEnabled = menu->isEnabled();
                seen << s;
            },
            Driver::enter()));
        QVERIFY(driver.chooseMenu({bar::alimentation, item}));
        // Left with "Retourner": the results window is closed and the menu usable at once.
        QVERIFY(!driver.program().isLoaded(WindowId::Result));
        QVERIFY(menu->isEnabled());
    }
    QVERIFY2(failures(driver).isEmpty(), qPrintable(failures(driver)));
    QCOMPARE(seen.size(), items.size());
    for (int i = 0; i < items.size(); ++i) {
        const bool general = items[i] == u"Généralités";
        QCOMPARE(seen[i].caption, general ? generalPageCaption() : comparisonPageCaption());
        QCOMPARE(seen[i].page, linesOf(general ? generalPageText() : comparisonPageText()));
        const QStringList cut = cutRuns(seen[i].client.width(), seen[i].ops);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'|')));
        // Shown modal from the menu, which is never disabled: the modal window blocks it.
        QVERIFY(seen[i].modal);
        QVERIFY(seen[i].menuEnabled);
    }
}

void TestLinear::windowDesign_data() {
    addDesignColumn();
    addDesignRow({"ImageStructLin", twipsRect(1440, 840, 7050, 885), "",
                  "Structure d'une alimentation linéaire"});
    addDesignRow({"BPVoir", twipsRect(6270, 1230, 600, 435), "", "Fonctionnement du régulateur"});
    addDesignRow({"ImageRegul", twipsRect(840, 3240, 1740, 1590), "",
                  "Schéma simplifié du régulateur", false});
    addDesignRow({"Frame3", twipsRect(3360, 3120, 5295, 1815), "", "", false});
    addDesignRow({"BPApplication", twipsRect(4320, 5040, 1095, 495), "Application",
                  "Régulateur de tension intégré"});
    addDesignRow({"BPExemple", twipsRect(5640, 5040, 1095, 495), "Exemple",
                  "Alimentation linéaire régulée en tension  5V - 1A"});
    addDesignRow(
        {"BPIndustrie", twipsRect(6960, 5040, 495, 495), "", "Alimentation linéaire industrielle"});
    addDesignRow(
        {"Annuler", twipsRect(7680, 5040, 1095, 495), "Retourner", "Retour au menu principal"});
    addDesignRow({"ImageImprimer", twipsRect(3480, 5040, 480, 480), "", "Imprimer"});
}

void TestLinear::windowDesign() {
    const DesignedControl row = designedControl();
    Driver driver;
    Linear& linear = openLinear(driver);
    QCOMPARE(linear.clientSize(), twipsSize(8970, 5685));
    QCOMPARE(linear.windowTitle(), structureCaption());
    if (!checkDesignedControl(linear, row))
        return;
    // The explanation sits in the frame, which is disabled so that it cannot be edited.
    auto* text3 = linear.findChild<QTextEdit*>(QStringLiteral("Text3"));
    QVERIFY(text3);
    QCOMPARE(text3->parentWidget(), linear.ui().Frame3);
    QCOMPARE(text3->geometry(), twipsRect(240, 120, 4935, 1575));
    QVERIFY(!linear.ui().Frame3->isEnabled());
    QVERIFY(text3->toPlainText().isEmpty());
}

void TestLinear::reopeningShowsTheStructurePageOnce() {
    Driver driver;
    driver.passSplash();
    Window* menu = driver.window(QStringLiteral("Menu"));
    Linear& linear = driver.program().get<Linear>();
    const QStringList structure = linesOf(structurePageText());

    // The regulator view is opened in the first two rounds, not in the third.
    for (int round = 0; round < 3; ++round) {
        QVERIFY(driver.chooseMenu(linearMenu));
        QVERIFY(linear.isVisible());
        QVERIFY(!menu->isEnabled());
        QCOMPARE(linear.windowTitle(), structureCaption());
        QCOMPARE(linear.page().textLines(), structure);
        QVERIFY(linear.ui().ImageStructLin->isVisible());
        QVERIFY(linear.ui().BPVoir->isVisible());
        QVERIFY(!linear.ui().ImageRegul->isVisible());
        QVERIFY(!linear.ui().Frame3->isVisible());
        if (round < 2)
            QVERIFY(driver.click(QStringLiteral("Linear"), QStringLiteral("BPVoir")));

        QVERIFY(driver.click(QStringLiteral("Linear"), QStringLiteral("Annuler")));
        QVERIFY(!linear.isVisible());
        QVERIFY(menu->isEnabled());
        QVERIFY(linear.page().ops().empty());
        QCOMPARE(linear.page().currentY(), 0.0);
        QVERIFY(!linear.ui().ImageStructLin->isVisibleTo(&linear));
        QVERIFY(!linear.ui().ImageRegul->isVisibleTo(&linear));
        QVERIFY(!linear.ui().Frame3->isVisibleTo(&linear));
    }
    QVERIFY2(failures(driver).isEmpty(), qPrintable(failures(driver)));
}

void TestLinear::regulatorViewOncePerOpening() {
    Driver driver;
    Linear& linear = openLinear(driver);
    linear.ui().BPExemple->setFocus();
    QVERIFY(driver.click(QStringLiteral("Linear"), QStringLiteral("BPVoir")));

    QCOMPARE(linear.focusWidget(), linear.annuler());
    QVERIFY(!linear.ui().BPVoir->isVisible());
    QVERIFY(linear.ui().ImageRegul->isVisible());
    QVERIFY(linear.ui().Frame3->isVisible());
    QVERIFY(!linear.ui().Frame3->isEnabled());
    QCOMPARE(linear.ui().Text3->toPlainText(), regulatorExplanationText());
    // The labels follow the structure page, on the lines right below it.
    const QStringList page = linesOf(structurePageText()) + linesOf(regulatorLabelsText());
    QCOMPARE(linear.page().textLines(), page);
    QVERIFY2(cutRuns(linear.clientSize().width(), linear.page().ops()).isEmpty(),
             qPrintable(cutRuns(linear.clientSize().width(), linear.page().ops()).join(u'|')));

    // Once per opening: the button is gone, and the page stays as it is.
    QVERIFY(!driver.click(QStringLiteral("Linear"), QStringLiteral("BPVoir")));
    QCOMPARE(linear.page().textLines(), page);
    // Enter now means "Retourner".
    driver.key(QStringLiteral("Linear"), Qt::Key_Return);
    QVERIFY(!linear.isVisible());
    QVERIFY(driver.window(QStringLiteral("Menu"))->isEnabled());
    QVERIFY2(failures(driver).isEmpty(), qPrintable(failures(driver)));
}

// Each row: a printed word, the picture and the element of its drawing the word labels, and where
// the word stands: under the element, or left or right of the picture at the element's height.
void TestLinear::labelsStandAtTheirPictures_data() {
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("place");
    const QString structure = QStringLiteral("ImageStructLin");
    const QString regul = QStringLiteral("ImageRegul");
    QTest::addRow("réseau") << "réseau" << structure << "reseau"
                            << "left";
    QTest::addRow("Transformateur") << "Transformateur" << structure << "transformateur"
                                    << "under";
    QTest::addRow("Redresseur") << "Redresseur" << structure << "redresseur"
                                << "under";
    QTest::addRow("Filtre") << "Filtre" << structure << "filtre"
                            << "under";
    QTest::addRow("Régulateur") << "Régulateur" << structure << "regulateur"
                                << "under";
    QTest::addRow("Charge") << "Charge" << structure << "charge"
                            << "under";
    QTest::addRow("Entrée") << "Entrée" << regul << "entree"
                            << "left";
    QTest::addRow("Sortie") << "Sortie" << regul << "sortie"
                            << "right";
    QTest::addRow("Masse") << "Masse" << regul << "masse"
                           << "left";
}

void TestLinear::labelsStandAtTheirPictures() {
    QFETCH(QString, word);
    QFETCH(QString, picture);
    QFETCH(QString, element);
    QFETCH(QString, place);
    Driver driver;
    Linear& linear = openLinear(driver);
    QVERIFY(driver.click(QStringLiteral("Linear"), QStringLiteral("BPVoir")));
    auto* image = linear.findChild<Picture*>(picture);
    QVERIFY(image && image->isVisible());

    const QRectF label = wordBox(linear.page(), word);
    const QRectF target = elementBox(*image, element);
    const QRect frame = image->geometry();
    QVERIFY2(!label.isEmpty(), qPrintable(word));
    QVERIFY2(!target.isEmpty(), qPrintable(element));
    const QString where = QStringLiteral("%1 at %2,%3 %4x%5; %6 at %7,%8 %9x%10")
                              .arg(word)
                              .arg(label.x())
                              .arg(label.y())
                              .arg(label.width())
                              .arg(label.height())
                              .arg(element)
                              .arg(target.x())
                              .arg(target.y())
                              .arg(target.width())
                              .arg(target.height());
    if (place == u"under") {
        // Centred under its block, on the line right below the picture.
        QVERIFY2(std::abs(label.center().x() - target.center().x()) <= 3, qPrintable(where));
        QVERIFY2(label.top() >= frame.bottom() && label.top() < frame.bottom() + lineAdvance(),
                 qPrintable(where));
    } else {
        // Beside the picture, at the height of the terminal it names.
        if (place == u"left")
            QVERIFY2(label.right() <= frame.left() && label.right() > frame.left() - 12,
                     qPrintable(where));
        else
            QVERIFY2(label.left() >= frame.right() && label.left() < frame.right() + 12,
                     qPrintable(where));
        QVERIFY2(label.top() < target.bottom() && target.top() < label.bottom(), qPrintable(where));
    }
}

// Each row: the buttons pressed one after the other, and the caption of the example window each
// time (the first example since start stands in the designed caption; after one has been left,
// in the caption that leaving sets, unless the page sets its own).
void TestLinear::examplePages_data() {
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QStringList>("captions");
    QTest::addRow("application, then example")
        << QStringList{"BPApplication", "BPExemple"}
        << QStringList{applicationCaption(), Exemple::leftCaption()};
    QTest::addRow("example first, then application and example")
        << QStringList{"BPExemple", "BPApplication", "BPExemple", "BPApplication"}
        << QStringList{Exemple::designedCaption(), applicationCaption(), Exemple::leftCaption(),
                       applicationCaption()};
}

void TestLinear::examplePages() {
    QFETCH(QStringList, buttons);
    QFETCH(QStringList, captions);
    Driver driver;
    Linear& linear = openLinear(driver);
    QVERIFY(driver.click(QStringLiteral("Linear"), QStringLiteral("BPVoir")));
    const QStringList linearPage = linear.page().textLines();

    QList<SeenWindow> seen;
    for (const QString& button : buttons) {
        driver.answer(record(seen, windowKey, Driver::enter()));
        linear.ui().BPIndustrie->setFocus();
        QVERIFY(driver.click(QStringLiteral("Linear"), button));
        QCOMPARE(linear.focusWidget(), linear.annuler());
        QVERIFY(!driver.program().isLoaded(WindowId::Exemple));
    }
    QVERIFY2(failures(driver).isEmpty(), qPrintable(failures(driver)));
    QCOMPARE(seen.size(), buttons.size());
    for (int i = 0; i < buttons.size(); ++i) {
        QCOMPARE(seen[i].caption, captions[i]);
        QCOMPARE(seen[i].page, linesOf(buttons[i] == u"BPApplication" ? applicationPageText()
                                                                      : examplePageText()));
        const QStringList cut = cutRuns(seen[i].client.width(), seen[i].ops);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'|')));
        QVERIFY(seen[i].pictures.contains(QStringLiteral("ImageIntegre")));
        QVERIFY(!seen[i].pictures.contains(QStringLiteral("ImageFiltreLC")));
    }
    // The pages leave the linear supply window as it was.
    QVERIFY(linear.isVisible());
    QCOMPARE(linear.page().textLines(), linearPage);
    QVERIFY(linear.ui().ImageRegul->isVisible());
}

QTEST_MAIN(TestLinear)
#include "tst_linear.moc"
