// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up, the menu bar, the navigation between the menu and the topic windows, and quitting,
// driven through the real windows.

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include "shell/debut.h"
#include "shell/menu.h"
#include "shell/program.h"
#include "shell/scheduler.h"
#include "shell/topicwindow.h"
#include "shell/twips.h"
#include "shell/window.h"
#include "support/driver.h"
#include "support/menucaptions.h"

using namespace volterna;
using namespace volterna::bar;

namespace {

// Drives the real program through a Driver: each test builds its own Driver, which starts with the
// splash showing. It then uses advance to move time, passSplash to reach the menu, chooseMenu,
// click and key to act, and answer to say in advance what to do in a window that a later action
// opens. The tests check the splash timing, the menu bar tree and its action names, that a topic
// window disables the menu until its Retourner button is pressed, that a sub-window returns to its
// parent, the shared window design, and that quitting closes everything. noWindowLeft scans the
// live top-level widgets for any Window, and cleanup runs it after every test so a window that
// outlives its Driver fails the test that left it.
bool noWindowLeft() {
    for (QWidget* w : Driver::liveTopLevels())
        if (qobject_cast<Window*>(w))
            return false;
    return true;
}

}  // namespace

// Each private slot is one test; QtTest calls cleanup after each of them, once for every data row
// of a data-driven test.
class TestNavigation : public QObject {
    Q_OBJECT
private slots:
    void cleanup();

    void splashTicksOnceAfter5000ms();
    void splashTakesNoInput();
    void menuBarHasEveryItem_data();
    void menuBarHasEveryItem();
    void barCommandsHaveNoSubMenu();
    void topicWindowOpensAndReturns_data();
    void topicWindowOpensAndReturns();
    void enterAfterAButtonReturnsToMenu();
    void subWindowReturnsToItsParent_data();
    void subWindowReturnsToItsParent();
    void everyWindowHasTheCommonDesign_data();
    void everyWindowHasTheCommonDesign();
    void quittingLeavesNoWindow_data();
    void quittingLeavesNoWindow();
};

void TestNavigation::cleanup() {
    QVERIFY2(noWindowLeft(), "a window outlived its test");
}

void TestNavigation::splashTicksOnceAfter5000ms() {
    Driver driver;
    Program& program = driver.program();
    Window* debut = driver.window(QStringLiteral("Debut"));
    QVERIFY(debut && debut->isVisible());
    QCOMPARE(debut->windowTitle(), QStringLiteral("   Volterna"));
    QVERIFY(!program.isLoaded(WindowId::Menu));

    // 4999 ms of simulated time is one short of the 5000 ms tick, so the menu must not be loaded
    // yet and the splash still shows.
    driver.advance(4999);
    QVERIFY(!program.isLoaded(WindowId::Menu));
    QVERIFY(debut->isVisible());

    // The last millisecond fires the tick: every window in startupLoadOrder gets loaded, while the
    // five windows listed next stay unloaded until something uses them.
    driver.advance(1);
    for (WindowId id : startupLoadOrder)
        QVERIFY2(program.isLoaded(id), qPrintable(windowName(id)));
    for (WindowId id :
         {WindowId::Result, WindowId::Exemple, WindowId::Photo, WindowId::Valeur, WindowId::Msge})
        QVERIFY2(!program.isLoaded(id), qPrintable(windowName(id)));
    QVERIFY(driver.window(QStringLiteral("Menu"))->isVisible());
    QVERIFY(driver.window(QStringLiteral("Menu"))->isEnabled());
    QVERIFY(!debut->isVisible());
    QVERIFY(program.isLoaded(WindowId::Debut));  // hidden, kept for the author page
    // The timer is already disabled after its first tick, which the wait below relies on.
    QVERIFY(!program.get<Debut>().timer1().isEnabled());

    // The tick never comes again: open a topic, wait long, the splash stays hidden.
    QVERIFY(driver.chooseMenu({filtre, QStringLiteral("Condensateur de filtrage")}));
    driver.advance(60000);
    QVERIFY(!debut->isVisible());
    // From here the menu is disabled because a topic window is open, not because of the splash.
    QVERIFY(!driver.window(QStringLiteral("Menu"))->isEnabled());
    QVERIFY(driver.window(QStringLiteral("Condo"))->isVisible());
}

void TestNavigation::splashTakesNoInput() {
    Driver driver;
    Window* debut = driver.window(QStringLiteral("Debut"));
    // Frame1 is disabled and OK hidden, so the splash offers no control to press.
    QVERIFY(!debut->findChild<QWidget*>(QStringLiteral("Frame1"))->isEnabled());
    QVERIFY(!debut->findChild<QWidget*>(QStringLiteral("OK"))->isVisible());
    // Nothing on the splash can take the keyboard focus or a click.
    for (QWidget* w : debut->findChildren<QWidget*>())
        QVERIFY2(!w->isVisible() || !w->isEnabled() || w->focusPolicy() == Qt::NoFocus,
                 qPrintable(w->objectName()));
    // A click and both Return and Escape must leave the splash up and the menu unloaded; only the
    // timer ends the splash.
    QTest::mouseClick(debut->findChild<QWidget*>(QStringLiteral("Picture1")), Qt::LeftButton);
    QTest::keyClick(debut, Qt::Key_Return);
    QTest::keyClick(debut, Qt::Key_Escape);
    QVERIFY(debut->isVisible());
    QVERIFY(!driver.program().isLoaded(WindowId::Menu));
}

// Each path lists the captions from the bar title down to the item, and name is the objectName its
// action must carry.
void TestNavigation::menuBarHasEveryItem_data() {
    QTest::addColumn<QStringList>("path");
    QTest::addColumn<QString>("name");
    QTest::addRow("Généralités") << QStringList{alimentation, "Généralités"} << "Generalites";
    QTest::addRow("linéaire") << QStringList{alimentation, "Alimentation linéaire"} << "Lineaire";
    QTest::addRow("découpage") << QStringList{alimentation, "Alimentation à découpage"}
                               << "Decoupage";
    QTest::addRow("comparative") << QStringList{alimentation, "Etude comparative"} << "Comparative";
    QTest::addRow("transfo BF") << QStringList{transformateur, "Pour alimentation linéaire"}
                                << "Frequence";
    QTest::addRow("transfo HF") << QStringList{transformateur, "Pour alimentation à découpage"}
                                << "HauteFrequence";
    QTest::addRow("simple") << QStringList{redresseur, "Simple alternance"} << "Simple";
    QTest::addRow("Graetz") << QStringList{redresseur, "Double alternance", "Par pont de Graetz"}
                            << "Graetz";
    QTest::addRow("milieu") << QStringList{redresseur, "Double alternance",
                                           "Par transformateur à point milieu"}
                            << "Milieu";
    QTest::addRow("condensateur") << QStringList{filtre, "Condensateur de filtrage"}
                                  << "Condensateur";
    QTest::addRow("LC") << QStringList{filtre, "Filtre  L - C"} << "Lc";
    // Dissipateur and the quit command sit directly on the bar, so their path has a single
    // element.
    QTest::addRow("dissipateur") << QStringList{dissipateur} << "Dissipateur";
    QTest::addRow("auteur") << QStringList{apropos, "Auteur"} << "Auteur";
    QTest::addRow("éditeur") << QStringList{apropos, "Tarvelon"} << "Tarvelon";
    QTest::addRow("quitter") << QStringList{"Quitter le programme"} << "Quitter";
}

// Every row is a leaf of the menu tree, reached after the splash so the menu exists.
void TestNavigation::menuBarHasEveryItem() {
    QFETCH(QStringList, path);
    QFETCH(QString, name);
    Driver driver;
    driver.passSplash();
    QAction* action = driver.menuAction(path);
    QVERIFY(action);
    QCOMPARE(action->objectName(), name);
    // A listed item must carry no sub-menu, since it has to run a command rather than open a
    // level.
    QVERIFY(!action->menu());
}

// The bar titles are compared as a whole list, so a missing, extra or reordered title fails.
void TestNavigation::barCommandsHaveNoSubMenu() {
    Driver driver;
    driver.passSplash();
    auto* menu = static_cast<Menu*>(driver.window(QStringLiteral("Menu")));
    QStringList bar;
    for (QAction* a : menu->menuBar()->actions())
        bar << a->text();
    QCOMPARE(bar, (QStringList{alimentation, transformateur, redresseur, filtre, dissipateur,
                               apropos, quitter}));
    // Double alternance is an intermediate item: it must carry the sub-menu that holds the Graetz
    // and point-milieu items.
    QAction* double_ = driver.menuAction({redresseur, "Double alternance"});
    QVERIFY(double_ && double_->menu());
    QCOMPARE(double_->objectName(), QStringLiteral("Double"));
}

// Three rows open the same Redress window from different items; every row expects the industry
// button to be visible.
void TestNavigation::topicWindowOpensAndReturns_data() {
    QTest::addColumn<QStringList>("path");
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("hasIndustrie");
    QTest::addRow("Linear") << QStringList{alimentation, "Alimentation linéaire"} << "Linear"
                            << true;
    QTest::addRow("Decoup") << QStringList{alimentation, "Alimentation à découpage"} << "Decoup"
                            << true;
    QTest::addRow("Transfo") << QStringList{transformateur, "Pour alimentation linéaire"}
                             << "Transfo" << true;
    QTest::addRow("TransHF") << QStringList{transformateur, "Pour alimentation à découpage"}
                             << "TransHF" << true;
    QTest::addRow("Redress simple")
        << QStringList{redresseur, "Simple alternance"} << "Redress" << true;
    QTest::addRow("Redress Graetz")
        << QStringList{redresseur, "Double alternance", "Par pont de Graetz"} << "Redress" << true;
    QTest::addRow("Redress milieu")
        << QStringList{redresseur, "Double alternance", "Par transformateur à point milieu"}
        << "Redress" << true;
    QTest::addRow("Condo") << QStringList{filtre, "Condensateur de filtrage"} << "Condo" << true;
    QTest::addRow("FiltreLC") << QStringList{filtre, "Filtre  L - C"} << "FiltreLC" << true;
    QTest::addRow("Dissip") << QStringList{dissipateur} << "Dissip" << true;
}

// The menu must stay disabled, bar included, for as long as the topic window is shown.
void TestNavigation::topicWindowOpensAndReturns() {
    QFETCH(QStringList, path);
    QFETCH(QString, window);
    QFETCH(bool, hasIndustrie);
    Driver driver;
    driver.passSplash();
    Window* menu = driver.window(QStringLiteral("Menu"));

    // Two rounds check that a topic window closed with Retourner can be opened again, since the
    // first return only hides it.
    for (int round = 0; round < 2; ++round) {
        QVERIFY(driver.chooseMenu(path));
        Window* topic = driver.window(window);
        QVERIFY(topic && topic->isVisible());
        QVERIFY(!topic->isModal());
        QVERIFY(!menu->isEnabled());
        QVERIFY(!static_cast<Menu*>(menu)->menuBar()->isEnabled());
        // One topic window at a time: the disabled menu takes no choice.
        QVERIFY(!driver.chooseMenu({filtre, QStringLiteral("Condensateur de filtrage")}));
        QVERIFY(!driver.chooseMenu({quitter}));

        auto* annuler = driver.control<QPushButton>(window, QStringLiteral("Annuler"));
        QVERIFY(annuler);
        QCOMPARE(annuler->text(), QStringLiteral("Retourner"));
        QCOMPARE(annuler->toolTip(), QStringLiteral("Retour au menu principal"));
        QVERIFY(annuler->isDefault());
        // Geometries are written in twips and converted with twipsRect, the same helper used for
        // the expected sizes elsewhere.
        QCOMPARE(annuler->geometry(), twipsRect(7680, 5040, 1095, 495));
        auto* industrie = driver.control<QPushButton>(window, QStringLiteral("BPIndustrie"));
        QVERIFY(industrie);
        QCOMPARE(industrie->geometry(), twipsRect(6960, 5040, 495, 495));
        // The industry button carries no text, only a non-empty tooltip.
        QCOMPARE(industrie->text(), QString());
        QVERIFY(!industrie->toolTip().isEmpty());
        // isVisibleTo checks the button against its topic window, whatever the window's own
        // visibility.
        QCOMPARE(industrie->isVisibleTo(topic), hasIndustrie);

        QVERIFY(driver.click(window, QStringLiteral("Annuler")));
        QVERIFY(!topic->isVisible());
        QVERIFY(menu->isEnabled());
        QVERIFY(driver.program().isLoaded(topic->id()));  // hidden, not closed
    }
    // No failure may have been recorded by the driver across both rounds.
    QVERIFY(driver.failures().isEmpty());
}

// Pressing a button that opens a window must leave the focus on Retourner, so Return then goes
// back to the menu.
void TestNavigation::enterAfterAButtonReturnsToMenu() {
    Driver driver;
    driver.passSplash();
    QVERIFY(driver.chooseMenu({filtre, QStringLiteral("Condensateur de filtrage")}));
    Window* condo = driver.window(QStringLiteral("Condo"));
    QString photoCaption;
    // The queued answer records the caption of the window opened by the click below and then
    // presses its BPRetour button to close it.
    driver.answer(Driver::inspect([&](Window& w) { photoCaption = w.windowTitle(); },
                                  Driver::clickButton(QStringLiteral("BPRetour"))));
    QVERIFY(driver.click(QStringLiteral("Condo"), QStringLiteral("BPIndustrie")));
    QCOMPARE(photoCaption, QStringLiteral("Condensateurs industriels"));
    // Once that window closes, the focus must be on Annuler, not on BPIndustrie, so the Return
    // below reaches Retourner.
    QCOMPARE(condo->focusWidget(), condo->findChild<QWidget*>(QStringLiteral("Annuler")));
    driver.key(QStringLiteral("Condo"), Qt::Key_Return);
    QVERIFY(!condo->isVisible());
    QVERIFY(driver.window(QStringLiteral("Menu"))->isEnabled());
    // The recorded failures are joined into the message so a broken run shows what went wrong.
    QVERIFY2(driver.failures().isEmpty(), qPrintable(driver.failures().join("; ")));
}

// child is a window id stored as an int and cast back in the test; the two rows expect different
// tooltips, though both return to their parent.
void TestNavigation::subWindowReturnsToItsParent_data() {
    QTest::addColumn<QStringList>("path");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<int>("child");
    QTest::addColumn<QString>("tooltip");
    QTest::addRow("Fly") << QStringList{alimentation, "Alimentation à découpage"} << "Decoup"
                         << int(WindowId::Fly) << "Page précédente";
    QTest::addRow("ExHF") << QStringList{transformateur, "Pour alimentation à découpage"}
                          << "TransHF" << int(WindowId::ExHF) << "Retour au menu principal";
}

void TestNavigation::subWindowReturnsToItsParent() {
    QFETCH(QStringList, path);
    QFETCH(QString, parent);
    QFETCH(int, child);
    QFETCH(QString, tooltip);
    Driver driver;
    driver.passSplash();
    QVERIFY(driver.chooseMenu(path));
    auto* parentWindow = static_cast<TopicWindow*>(driver.window(parent));
    // Focus is set on the parent's Retourner first, so the test can check it comes back there
    // after the sub-window closes.
    parentWindow->focusAnnuler();
    // The sub-window is opened directly through the parent, not through any button of the parent.
    parentWindow->openSubWindow(WindowId(child));
    const QString childName = windowName(WindowId(child));
    Window* sub = driver.window(childName);
    QVERIFY(sub->isVisible());
    QVERIFY(!parentWindow->isEnabled());
    QVERIFY(!driver.window(QStringLiteral("Menu"))->isEnabled());
    auto* annuler = driver.control<QPushButton>(childName, QStringLiteral("Annuler"));
    QCOMPARE(annuler->toolTip(), tooltip);
    // A sub-window's Retourner sits 240 twips further left than a topic window's: 7440 against
    // 7680.
    QCOMPARE(annuler->geometry(), twipsRect(7440, 5040, 1095, 495));
    QVERIFY(annuler->isDefault());

    driver.key(childName, Qt::Key_Return);  // "Retourner" is the default button
    QVERIFY(!sub->isVisible());
    QVERIFY(parentWindow->isEnabled() && parentWindow->isVisible());
    QVERIFY(!driver.window(QStringLiteral("Menu"))->isEnabled());  // still inside the topic
    // The focus is back on the parent's "Retourner": Enter goes back to the menu.
    QCOMPARE(parentWindow->focusWidget(), parentWindow->annuler());
    // Return now goes to the parent's Retourner and ends the topic, re-enabling the menu.
    driver.key(parent, Qt::Key_Return);
    QVERIFY(!parentWindow->isVisible());
    QVERIFY(driver.window(QStringLiteral("Menu"))->isEnabled());
}

// Each row is named after the window and gives its caption and client size in twips; most topic
// windows share 8970 by 5685.
void TestNavigation::everyWindowHasTheCommonDesign_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("client");
    auto row = [](WindowId id, const char* caption, int w, int h) {
        QTest::addRow("%s", qPrintable(windowName(id)))
            << int(id) << QString::fromUtf8(caption) << twipsSize(w, h);
    };
    row(WindowId::Debut, "   Volterna", 5820, 4515);
    row(WindowId::Menu, "Alimentations ", 9420, 6225);
    row(WindowId::Valeur, " ", 5550, 1965);
    row(WindowId::Msge, " Message d'erreur", 5550, 2025);
    row(WindowId::Result, "Résultats", 7635, 4875);
    row(WindowId::Exemple, "Exemple:  alimentation linéaire régulée en tension", 8805, 5580);
    row(WindowId::Photo, "Photo", 4635, 3300);
    row(WindowId::Tarvelon, "TARVELON", 5070, 2070);
    row(WindowId::Linear, "Principe d'une alimentation linéaire", 8970, 5685);
    row(WindowId::Decoup, "Principe d'une alimentation à découpage", 8970, 5685);
    row(WindowId::Fly, "Alimentation à découpage", 8730, 5685);
    row(WindowId::Redress, "Redresseur", 8970, 5685);
    row(WindowId::Condo, "Condensateur", 8970, 5685);
    row(WindowId::FiltreLC, "Filtre", 8970, 5685);
    row(WindowId::Dissip, "Dissipateur", 8970, 5685);
    row(WindowId::Transfo, "Transformateur pour alimentation linéaire", 8970, 5685);
    row(WindowId::TransHF, "Transformateur pour alimentation à découpage", 8970, 5685);
    row(WindowId::ExHF, "Avant-projet d'une alimentation à découpage Flyback", 8805, 5580);
    row(WindowId::Oscillo, "Oscillogrammes de vos valeurs", 9000, 7200);
}

// Only the Driver is built, with no passSplash, and each window is reached through
// program().window by its id.
void TestNavigation::everyWindowHasTheCommonDesign() {
    QFETCH(int, id);
    QFETCH(QString, caption);
    QFETCH(QSize, client);
    Driver driver;
    const WindowId wid = WindowId(id);
    Window& w = driver.program().window(wid);
    QCOMPARE(w.objectName(), windowName(wid));
    QCOMPARE(w.windowTitle(), caption);
    QCOMPARE(w.clientSize(), client);
    QCOMPARE(w.minimumSize(), w.maximumSize());  // fixed size
    // The background must be the grey 192, 192, 192.
    QCOMPARE(w.palette().color(QPalette::Window), QColor(192, 192, 192));
    const Qt::WindowFlags flags = w.windowFlags();
    QVERIFY(!(flags & Qt::WindowCloseButtonHint));
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(flags & Qt::WindowSystemMenuHint));
    // Every window except Menu must be a Tool window, and Menu must not be one.
    QCOMPARE((flags & Qt::WindowType_Mask) == Qt::Tool, wid != WindowId::Menu);
    // For the Tool windows the whole widget size must equal the client size; Menu is left out of
    // this check.
    if (wid != WindowId::Menu)
        QCOMPARE(w.size(), client);
    // Centred on the screen when loaded.
    const QRect screen = w.screen()->geometry();
    // A tolerance of one pixel allows for rounding when an odd size difference is halved.
    QVERIFY(qAbs(w.frameGeometry().center().x() - screen.center().x()) <= 1);
    QVERIFY(qAbs(w.frameGeometry().center().y() - screen.center().y()) <= 1);
}

// The second row also loads the shared Photo, Result and Exemple windows before quitting.
void TestNavigation::quittingLeavesNoWindow_data() {
    QTest::addColumn<bool>("useSharedWindows");
    QTest::addRow("straight after the splash") << false;
    QTest::addRow("after photo, prompt and message") << true;
}

void TestNavigation::quittingLeavesNoWindow() {
    QFETCH(bool, useSharedWindows);
    Driver driver;
    driver.passSplash();
    // This branch opens Dissip's industry window and dismisses it, returns to the menu, then loads
    // Result and Exemple, so quitting must also remove windows that are loaded but hidden.
    if (useSharedWindows) {
        QVERIFY(driver.chooseMenu({dissipateur}));
        driver.answer(Driver::clickButton(QStringLiteral("BPRetour")));
        QVERIFY(driver.click(QStringLiteral("Dissip"), QStringLiteral("BPIndustrie")));
        QVERIFY(driver.click(QStringLiteral("Dissip"), QStringLiteral("Annuler")));
        driver.program().window(WindowId::Result);
        driver.program().window(WindowId::Exemple);
    }
    bool finished = false;
    // The handler is connected before quitting so the flag catches the signal emitted while the
    // choice runs.
    QObject::connect(&driver.program(), &Program::finished, [&] { finished = true; });
    QVERIFY(driver.chooseMenu({quitter}));
    // Quitting must be complete when chooseMenu returns: the signal has fired and no Window
    // remains.
    QVERIFY(finished);
    QVERIFY(noWindowLeft());
    QVERIFY(driver.failures().isEmpty());
}

// QTEST_MAIN creates the application object and runs the private slots of TestNavigation, with
// cleanup after each.
QTEST_MAIN(TestNavigation)
#include "tst_navigation.moc"
