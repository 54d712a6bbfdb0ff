// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

// Windows under a window manager, as far as the offscreen platform shows it: each window is owned
// by (transient for) the window that opened it; a close box stands for the window's own way out;
// a minimised window comes back while it has something open over or under it; Photo is left by
// Tab and Space; the menu bar draws the title that has the keyboard highlighted.
// (What only a real window manager shows, the X focus and the stacking, is in tests/desktop.)

#include <QApplication>
#include <QImage>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include "shell/menu.h"
#include "shell/program.h"
#include "shell/window.h"
#include "support/driver.h"
#include "support/menucaptions.h"

using namespace volterna;
using namespace volterna::bar;

namespace {

QWindow* handle(Window* w) {
    return w ? w->windowHandle() : nullptr;
}

// Lets the handlers that a window event schedules (close box, restore after minimise) run.
void settle() {
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

// Pixels of the bar drawn in the highlight colour.
int highlightedPixels(QMenuBar* bar) {
    const QImage image = bar->grab().toImage();
    const QColor highlight = bar->palette().color(QPalette::Highlight);
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == highlight)
                ++count;
    return count;
}

}  // namespace

class TestOwnership : public QObject {
    Q_OBJECT
private slots:
    void windowOwnedByItsOpener_data();
    void windowOwnedByItsOpener();
    void modalWindowOwnedByTheWindowInControl();
    void closeBoxIsTheWindowsWayOut_data();
    void closeBoxIsTheWindowsWayOut();
    void splashIgnoresItsCloseBox();
    void minimisedWindowComesBack_data();
    void minimisedWindowComesBack();
    void photoLeftByTabAndSpace();
    void menuBarTitleHighlightedWithTheKeyboard();
};

void TestOwnership::windowOwnedByItsOpener_data() {
    QTest::addColumn<QStringList>("path");
    QTest::addColumn<QString>("button");  // opens a sub-window from the topic window
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("owner");
    QTest::addRow("Linear") << QStringList{alimentation, "Alimentation linéaire"} << ""
                            << "Linear"
                            << "Menu";
    QTest::addRow("Transfo") << QStringList{transformateur, "Pour alimentation linéaire"} << ""
                             << "Transfo"
                             << "Menu";
    QTest::addRow("Dissip") << QStringList{dissipateur} << ""
                            << "Dissip"
                            << "Menu";
    QTest::addRow("author page") << QStringList{apropos, "Auteur"} << ""
                                 << "Debut"
                                 << "Menu";
    QTest::addRow("publisher") << QStringList{apropos, "Tarvelon"} << ""
                               << "Tarvelon"
                               << "Menu";
    QTest::addRow("Fly") << QStringList{alimentation, "Alimentation à découpage"} << "BPFlyComplete"
                         << "Fly"
                         << "Decoup";
    QTest::addRow("ExHF") << QStringList{transformateur, "Pour alimentation à découpage"}
                          << "BPExemple"
                          << "ExHF"
                          << "TransHF";
}

void TestOwnership::windowOwnedByItsOpener() {
    QFETCH(QStringList, path);
    QFETCH(QString, button);
    QFETCH(QString, window);
    QFETCH(QString, owner);
    Driver driver;
    driver.passSplash();
    QVERIFY(driver.chooseMenu(path));
    if (!button.isEmpty())
        QVERIFY(driver.click(driver.window(owner)->objectName(), button));
    Window* shown = driver.window(window);
    QVERIFY(shown && shown->isVisible());
    QVERIFY(handle(shown));
    QCOMPARE(handle(shown)->transientParent(), handle(driver.window(owner)));
    QCOMPARE(shown->owner(), driver.window(owner));
}

void TestOwnership::modalWindowOwnedByTheWindowInControl() {
    Driver driver;
    driver.passSplash();
    QWindow* seenOwner = nullptr;
    auto look = [&seenOwner](Window& w) { seenOwner = w.windowHandle()->transientParent(); };

    // A page of the menu: owned by the menu.
    driver.answer(Driver::inspect(look, Driver::clickButton(QStringLiteral("Annuler"))));
    QVERIFY(driver.chooseMenu({alimentation, "Généralités"}));
    QCOMPARE(seenOwner, handle(driver.window(QStringLiteral("Menu"))));

    // Results, prompts and photographs of a topic window: owned by the topic window.
    QVERIFY(driver.chooseMenu({filtre, "Condensateur de filtrage"}));
    Window* condo = driver.window(QStringLiteral("Condo"));
    for (const char* button : {"BPNorme", "BPIndustrie"}) {
        seenOwner = nullptr;
        driver.answer(
            Driver::inspect(look, Driver::clickButton(QLatin1String(button) == u"BPIndustrie"
                                                          ? QStringLiteral("BPRetour")
                                                          : QStringLiteral("Annuler"))));
        QVERIFY(driver.click(QStringLiteral("Condo"), QLatin1String(button)));
        QVERIFY2(seenOwner == handle(condo), button);
    }
    seenOwner = nullptr;
    driver.answer(Driver::inspect(look, Driver::cancel()));
    QVERIFY(driver.click(QStringLiteral("Condo"), QStringLiteral("BPCalcul")));
    QCOMPARE(seenOwner, handle(condo));
    QVERIFY(driver.failures().isEmpty());
}

void TestOwnership::closeBoxIsTheWindowsWayOut_data() {
    QTest::addColumn<QStringList>("path");  // what is open (empty: only the menu)
    QTest::addColumn<QString>("window");    // the window whose close box is used
    QTest::addColumn<QString>("effect");
    QTest::addRow("topic: Retourner") << QStringList{filtre, "Condensateur de filtrage"} << "Condo"
                                      << "leaves";
    QTest::addRow("author page: OK") << QStringList{apropos, "Auteur"} << "Debut"
                                     << "leaves";
    QTest::addRow("publisher: OK") << QStringList{apropos, "Tarvelon"} << "Tarvelon"
                                   << "leaves";
    QTest::addRow("menu under a topic: nothing") << QStringList{dissipateur} << "Menu"
                                                 << "nothing";
    QTest::addRow("menu: Quitter le programme") << QStringList{} << "Menu"
                                                << "quits";
}

void TestOwnership::closeBoxIsTheWindowsWayOut() {
    QFETCH(QStringList, path);
    QFETCH(QString, window);
    QFETCH(QString, effect);
    Driver driver;
    driver.passSplash();
    if (!path.isEmpty())
        QVERIFY(driver.chooseMenu(path));
    Window* w = driver.window(window);
    QVERIFY(w && w->isVisible());
    QVERIFY(!w->close());  // the window itself never goes by a close request
    settle();
    QCOMPARE(driver.program().hasQuit(), effect == u"quits");
    if (effect == u"leaves") {
        QVERIFY(!w->isVisible());
        QVERIFY(driver.window(QStringLiteral("Menu"))->isEnabled());
    } else if (effect == u"nothing") {
        QVERIFY(w->isVisible());
        QVERIFY(!w->isEnabled());
        QVERIFY(driver.click(QStringLiteral("Dissip"), QStringLiteral("Annuler")));
    }
}

void TestOwnership::splashIgnoresItsCloseBox() {
    Driver driver;
    Window* debut = driver.window(QStringLiteral("Debut"));
    QVERIFY(!debut->close());
    settle();
    QVERIFY(debut->isVisible());
    driver.passSplash();
    QVERIFY(driver.window(QStringLiteral("Menu"))->isVisible());
}

void TestOwnership::minimisedWindowComesBack_data() {
    QTest::addColumn<QStringList>("path");  // what is open (empty: only the menu)
    QTest::addColumn<QString>("window");    // the window minimised
    QTest::addColumn<bool>("comesBack");
    QTest::addRow("topic") << QStringList{dissipateur} << "Dissip" << true;
    QTest::addRow("menu under a topic") << QStringList{dissipateur} << "Menu" << true;
    QTest::addRow("publisher") << QStringList{apropos, "Tarvelon"} << "Tarvelon" << true;
    QTest::addRow("menu alone: stays in the task bar") << QStringList{} << "Menu" << false;
}

void TestOwnership::minimisedWindowComesBack() {
    QFETCH(QStringList, path);
    QFETCH(QString, window);
    QFETCH(bool, comesBack);
    Driver driver;
    driver.passSplash();
    if (!path.isEmpty())
        QVERIFY(driver.chooseMenu(path));
    Window* w = driver.window(window);
    w->setWindowState(w->windowState() | Qt::WindowMinimized);
    settle();
    QCOMPARE(!(w->windowState() & Qt::WindowMinimized), comesBack);
    QVERIFY(w->isVisible());
}

void TestOwnership::photoLeftByTabAndSpace() {
    Driver driver;
    driver.passSplash();
    QVERIFY(driver.chooseMenu({filtre, "Condensateur de filtrage"}));
    bool tabReaches = false;
    driver.answer([&tabReaches](Window& photo) {
        auto* retour = photo.findChild<QPushButton*>(QStringLiteral("BPRetour"));
        // Enter does nothing; Tab gives "Retourner" the keyboard and Space presses it.
        QTest::keyClick(&photo, Qt::Key_Return);
        if (!photo.isVisible())
            return;
        QTest::keyClick(&photo, Qt::Key_Tab);
        tabReaches = retour->hasFocus() || photo.focusWidget() == retour;
        QTest::keyClick(retour, Qt::Key_Space);
    });
    QVERIFY(driver.click(QStringLiteral("Condo"), QStringLiteral("BPIndustrie")));
    QVERIFY(tabReaches);
    QVERIFY(!driver.program().isLoaded(WindowId::Photo));
    QVERIFY(driver.failures().isEmpty());
}

void TestOwnership::menuBarTitleHighlightedWithTheKeyboard() {
    Driver driver;
    driver.passSplash();
    auto* menu = static_cast<Menu*>(driver.window(QStringLiteral("Menu")));
    QMenuBar* bar = menu->menuBar();
    menu->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(menu));
    QCOMPARE(highlightedPixels(bar), 0);

    // Alt alone: the bar has the keyboard, its first title highlighted, no menu open.
    QTest::keyPress(menu, Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(menu, Qt::Key_Alt, Qt::NoModifier);
    QVERIFY(bar->hasFocus());
    QVERIFY(!QApplication::activePopupWidget());
    QVERIFY(highlightedPixels(bar) > 50);
    QTest::keyClick(bar, Qt::Key_Escape);
    QCOMPARE(highlightedPixels(bar), 0);
}

QTEST_MAIN(TestOwnership)
#include "tst_ownership.moc"
