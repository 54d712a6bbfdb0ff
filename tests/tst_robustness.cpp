// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

// What the program does with what a student should never be able to do: clicks that reach a
// window under a modal window, and pictures that cannot be shown.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "shell/menu.h"
#include "shell/picture.h"
#include "shell/program.h"
#include "shell/window.h"
#include "support/driver.h"
#include "support/menucaptions.h"

using namespace volterna;

namespace {

// Every message the program writes while a test runs; the offscreen platform's raise() notice
// is already dropped by the driver.
QStringList messages;
QtMessageHandler passOn = nullptr;

void collect(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    messages << text;
    if (passOn)
        passOn(type, context, text);
}

// What the student sees of the program: each visible window with its caption, whether it
// takes input, and its page.
QStringList visibleState() {
    QStringList state;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* win = qobject_cast<Window*>(w);
        if (!win || !win->isVisible())
            continue;
        state << QStringLiteral("%1 \"%2\" %3 %4")
                     .arg(win->objectName(), win->windowTitle(),
                          win->isEnabled() ? QStringLiteral("enabled") : QStringLiteral("disabled"),
                          win->page().textLines().join(u'|'));
    }
    state.sort();
    return state;
}

// Presses every control of every visible window but the modal one the way assistive technologies
// and synthetic events do, which the toolkit lets through whatever the modality.
int pressEverythingUnder(QWidget* modal) {
    int pressed = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* win = qobject_cast<Window*>(w);
        if (!win || win == modal || !win->isVisible())
            continue;
        for (QAbstractButton* button : win->findChildren<QAbstractButton*>()) {
            button->click();
            ++pressed;
        }
        for (Picture* picture : win->findChildren<Picture*>()) {
            QTest::mouseClick(picture, Qt::LeftButton, {}, picture->rect().center());
            ++pressed;
        }
        for (QAction* action : win->findChildren<QAction*>()) {
            if (!action->menu()) {
                action->trigger();
                ++pressed;
            }
        }
    }
    return pressed;
}

// Leaves whatever modal window is up by its way out.
void leave(Window& w) {
    for (const char* name : {"Annuler", "BPRetour", "BPOK", "OK"}) {
        auto* button = w.findChild<QAbstractButton*>(QLatin1String(name));
        if (button && button->isVisible() && button->isEnabled()) {
            button->click();
            return;
        }
    }
}

}  // namespace

class TestRobustness : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void clicksUnderAModalWindowDoNothing_data();
    void clicksUnderAModalWindowDoNothing();
    void brokenPictureLeavesItsAreaEmpty_data();
    void brokenPictureLeavesItsAreaEmpty();
};

void TestRobustness::initTestCase() {
    passOn = qInstallMessageHandler(collect);
}

void TestRobustness::init() {
    messages.clear();
}

void TestRobustness::cleanup() {
    for (QWidget* w : Driver::liveTopLevels())
        QVERIFY2(!qobject_cast<Window*>(w), qPrintable(w->objectName()));
}

void TestRobustness::clicksUnderAModalWindowDoNothing_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("modal");
    QTest::addRow("value prompt") << "BPCalcul"
                                  << "Valeur";
    QTest::addRow("results") << "BPNorme"
                             << "Result";
    QTest::addRow("example") << "BPExemple"
                             << "Exemple";
    QTest::addRow("photograph") << "BPIndustrie"
                                << "Photo";
}

void TestRobustness::clicksUnderAModalWindowDoNothing() {
    QFETCH(QString, button);
    QFETCH(QString, modal);
    Driver driver;
    driver.passSplash();
    QVERIFY(driver.chooseMenu({bar::filtre, QStringLiteral("Condensateur de filtrage")}));

    QStringList before, after, modalsSeen;
    int pressed = 0;
    QString stillModal;
    driver.answer([&](Window& w) {
        modalsSeen << w.objectName();
        before = visibleState();
        pressed = pressEverythingUnder(&w);
        QCoreApplication::processEvents();
        after = visibleState();
        if (QWidget* m = QApplication::activeModalWidget())
            stillModal = m->objectName();
        leave(w);
    });
    QVERIFY(driver.click(QStringLiteral("Condo"), button));
    QVERIFY2(driver.failures().isEmpty(), qPrintable(driver.failures().join(u'\n')));
    QVERIFY(!driver.answersLeft());

    QCOMPARE(modalsSeen, QStringList{modal});
    QVERIFY(pressed > 10);  // the menu's items, Condo's buttons and pictures were all pressed
    QCOMPARE(after, before);
    QCOMPARE(stillModal, modal);
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join(u'\n')));

    // Once the modal window has been left, the window under it answers its buttons again.
    QVERIFY(driver.window(QStringLiteral("Condo"))->isVisible());
    QVERIFY(driver.click(QStringLiteral("Condo"), QStringLiteral("Annuler")));
    QVERIFY(!driver.window(QStringLiteral("Condo"))->isVisible());
    QVERIFY(driver.window(QStringLiteral("Menu"))->isEnabled());
    QVERIFY(driver.chooseMenu({bar::filtre, QStringLiteral("Condensateur de filtrage")}));
    QVERIFY(driver.window(QStringLiteral("Condo"))->isVisible());
}

void TestRobustness::brokenPictureLeavesItsAreaEmpty_data() {
    QTest::addColumn<QString>("picture");
    QTest::addRow("truncated file") << "BrokenTruncated";
    QTest::addRow("not a picture") << "BrokenGarbage";
    QTest::addRow("empty file") << "BrokenEmpty";
    QTest::addRow("picture without size") << "BrokenNoSize";
    QTest::addRow("missing file") << "BrokenMissing";
}

void TestRobustness::brokenPictureLeavesItsAreaEmpty() {
    QFETCH(QString, picture);
    Driver driver;
    driver.passSplash();
    auto* shown = driver.control<Picture>(QStringLiteral("Condo"), QStringLiteral("ImageCourbe"));
    QVERIFY(shown);
    shown->setPicture(picture);
    messages.clear();

    QVERIFY(driver.chooseMenu({bar::filtre, QStringLiteral("Condensateur de filtrage")}));
    Window* condo = driver.window(QStringLiteral("Condo"));
    QVERIFY(condo && condo->isVisible());
    // Painted twice: the window and the picture on its own.
    const QImage window = condo->grab().toImage();
    const QImage area = shown->grab().toImage().convertToFormat(QImage::Format_RGB32);

    // One warning that names the picture, however often it is painted.
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages[0].contains(picture + QStringLiteral(".svg")), qPrintable(messages[0]));

    // The picture's area shows the window's grey and nothing else.
    QVERIFY(!area.isNull());
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x)
            QVERIFY2(area.pixel(x, y) == qRgb(192, 192, 192),
                     qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
    // The rest of the window is there: its page and its other picture.
    QVERIFY(!window.isNull());
    QVERIFY(!driver.pageText(QStringLiteral("Condo")).isEmpty());
    const QImage other =
        driver.control<Picture>(QStringLiteral("Condo"), QStringLiteral("ImageCondensateur"))
            ->grab()
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    bool drawn = false;
    for (int y = 0; y < other.height() && !drawn; ++y)
        for (int x = 0; x < other.width() && !drawn; ++x)
            drawn = other.pixel(x, y) != qRgb(192, 192, 192);
    QVERIFY(drawn);

    // The window works on: "Retourner" gives the menu back.
    QVERIFY(driver.click(QStringLiteral("Condo"), QStringLiteral("Annuler")));
    QVERIFY(driver.window(QStringLiteral("Menu"))->isEnabled());
    QCOMPARE(messages.size(), 1);
}

QTEST_MAIN(TestRobustness)
#include "tst_robustness.moc"
