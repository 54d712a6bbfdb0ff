// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

// What the program does with what a student should never be able to do: clicks that reach a
// window under a modal window (the program's own or the toolkit's: the print menu, the save and
// print dialogs, message boxes), and pictures that cannot be shown.

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrintDialog>
#include <QTemporaryDir>
#include <QTest>

#include "shell/menu.h"
#include "shell/picture.h"
#include "shell/program.h"
#include "shell/window.h"
#include "support/driver.h"
#include "support/menucaptions.h"
#include "support/toolkitanswers.h"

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

// Whether an object belongs to a window: the window itself or one of its descendants.
bool within(const QObject* o, const QWidget* window) {
    for (; o; o = o->parent())
        if (o == window)
            return true;
    return false;
}

// Presses every control of every visible window but the one on top the way assistive
// technologies and synthetic events do, which the toolkit lets through whatever the modality:
// buttons and clickable pictures are clicked and pressed through their accessible action, menu
// items are triggered.
int pressEverythingUnder(QWidget* top) {
    int pressed = 0;
    for (QWidget* win : QApplication::topLevelWidgets()) {
        if (within(win, top) || !win->isVisible())
            continue;
        for (QAbstractButton* button : win->findChildren<QAbstractButton*>()) {
            if (within(button, top))
                continue;
            button->click();
            if (QAccessibleInterface* a = QAccessible::queryAccessibleInterface(button))
                if (QAccessibleActionInterface* actions = a->actionInterface())
                    actions->doAction(QAccessibleActionInterface::pressAction());
            ++pressed;
        }
        for (Picture* picture : win->findChildren<Picture*>()) {
            QTest::mouseClick(picture, Qt::LeftButton, {}, picture->rect().center());
            if (QAccessibleInterface* a = QAccessible::queryAccessibleInterface(picture))
                if (QAccessibleActionInterface* actions = a->actionInterface())
                    actions->doAction(QAccessibleActionInterface::pressAction());
            ++pressed;
        }
        for (QAction* action : win->findChildren<QAction*>()) {
            if (!action->menu() && !within(action, top)) {
                action->trigger();
                ++pressed;
            }
        }
    }
    // An accessible press lands a moment later (the button is seen going down first).
    QTest::qWait(250);
    return pressed;
}

// Everything the student could see change: the program's windows, the toolkit's windows that are
// shown, the one on top, and the files of the folders a window could be saved into.
QStringList wholeState(const QStringList& folders) {
    QStringList state = visibleState();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (!qobject_cast<Window*>(w) && w->isVisible())
            state << QStringLiteral("shown %1 \"%2\"")
                         .arg(QLatin1String(w->metaObject()->className()), w->windowTitle());
    if (QWidget* top = ToolkitAnswers::top())
        state << QStringLiteral("on top %1").arg(QLatin1String(top->metaObject()->className()));
    for (const QString& folder : folders)
        state << folder + u':' +
                     QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).join(u',');
    state.sort();
    return state;
}

// Chooses an item of a popup menu with the mouse.
void chooseItem(QWidget& popup, const QString& text) {
    auto* menu = qobject_cast<QMenu*>(&popup);
    if (!menu)
        return;
    for (QAction* a : menu->actions())
        if (a->text() == text)
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
}

// Types a name into a save dialog and confirms it with Enter, as the student does.
void saveAs(QWidget& dialog, const QString& name) {
    auto* box = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (!box)
        return;
    box->setText(name);
    QTest::keyClick(box, Qt::Key_Return);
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
    void clicksUnderToolkitWindowsDoNothing_data();
    void clicksUnderToolkitWindowsDoNothing();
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
    Driver::verifyNoWindowLeft();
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

void TestRobustness::clicksUnderToolkitWindowsDoNothing_data() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("top");  // the class of the window inspected
    QTest::addRow("print menu") << "menu"
                                << "QMenu";
    QTest::addRow("save dialog") << "save"
                                 << "volterna::SaveDialog";
    QTest::addRow("print dialog") << "print"
                                  << "QPrintDialog";
    QTest::addRow("warning box") << "warning"
                                 << "QMessageBox";
    QTest::addRow("message over the save dialog") << "quote"
                                                  << "QMessageBox";
    QTest::addRow("print menu over the results window") << "results"
                                                        << "QMenu";
}

void TestRobustness::clicksUnderToolkitWindowsDoNothing() {
    QFETCH(QString, way);
    QFETCH(QString, top);
    QTemporaryDir saveFolder, startFolder;
    const QString wasCurrent = QDir::currentPath();
    QDir::setCurrent(startFolder.path());  // nothing may land in the folder the program runs in
    const QStringList folders{saveFolder.path(), startFolder.path()};

    Driver driver;
    driver.passSplash();
    QVERIFY(driver.chooseMenu({bar::filtre, QStringLiteral("Condensateur de filtrage")}));
    ToolkitAnswers toolkit;

    QStringList before, after, inspected;
    QString message;
    int pressed = 0;
    bool done = false;
    auto inspect = [&](QWidget& w) {
        inspected << QLatin1String(w.metaObject()->className());
        if (auto* box = qobject_cast<QMessageBox*>(&w))
            message = box->text();
        before = wholeState(folders);
        pressed = pressEverythingUnder(&w);
        after = wholeState(folders);
    };
    auto inspectThenLeave = [&](QWidget& w) {
        inspect(w);
        ToolkitAnswers::dismiss(w);
        done = true;
    };
    auto openDialog = [&](const QString& item) {
        return [&, item](QWidget& menu) {
            QDir::setCurrent(startFolder.path());
            chooseItem(menu, item);
        };
    };
    auto typeName = [&](const QString& name) {
        return [&, name](QWidget& dialog) {
            if (auto* file = qobject_cast<QFileDialog*>(&dialog))
                file->setDirectory(saveFolder.path());
            saveAs(dialog, name);
        };
    };

    if (way == u"menu") {
        toolkit.answer(inspectThenLeave);
    } else if (way == u"save") {
        toolkit.answer(openDialog(QStringLiteral("Enregistrer en PNG...")));
        toolkit.answer(inspectThenLeave);
    } else if (way == u"print") {
        toolkit.answer(openDialog(QStringLiteral("Imprimer...")));
        toolkit.answer(inspectThenLeave);
    } else if (way == u"warning") {
        toolkit.answer(openDialog(QStringLiteral("Enregistrer en PNG...")));
        toolkit.answer(
            typeName(QDir(saveFolder.path()).filePath(QStringLiteral("absent/page.png"))));
        toolkit.answer(inspectThenLeave);
    } else if (way == u"quote") {
        toolkit.answer(openDialog(QStringLiteral("Enregistrer en SVG...")));
        toolkit.answer(typeName(QStringLiteral("page\"2.svg")));
        toolkit.answer([&](QWidget& box) {  // the message box, left by its OK button
            inspect(box);
            ToolkitAnswers::dismiss(box);
        });
        toolkit.answer([&](QWidget& dialog) {  // the save dialog is back: cancelled
            ToolkitAnswers::dismiss(dialog);
            done = true;
        });
    }

    if (way == u"results") {
        // The print menu of the results window, which is itself modal.
        driver.answer([&](Window& result) {
            driver.setAnswering(false);  // the results window stays up under its print menu
            toolkit.answer([&, result = QPointer<Window>(&result)](QWidget& menu) {
                inspect(menu);
                ToolkitAnswers::dismiss(menu);
                if (result)
                    leave(*result);
                driver.setAnswering(true);
                done = true;
            });
            QTest::mouseClick(result.findChild<Picture*>(QStringLiteral("ImageImprimer")),
                              Qt::LeftButton);
        });
        QVERIFY(driver.click(QStringLiteral("Condo"), QStringLiteral("BPNorme")));
    } else {
        QVERIFY(driver.click(QStringLiteral("Condo"), QStringLiteral("ImageImprimer")));
    }
    QTRY_VERIFY_WITH_TIMEOUT(done && !ToolkitAnswers::top(), 20000);
    QDir::setCurrent(wasCurrent);

    QVERIFY2(toolkit.failures().isEmpty(), qPrintable(toolkit.failures().join(u'\n')));
    QVERIFY2(driver.failures().isEmpty(), qPrintable(driver.failures().join(u'\n')));
    QVERIFY(!toolkit.answersLeft());
    QVERIFY(!driver.answersLeft());
    QCOMPARE(inspected, QStringList{top});
    QVERIFY(pressed > 10);
    QCOMPARE(after, before);
    if (way == u"warning")
        QVERIFY2(message.contains(QStringLiteral("« page.png »")), qPrintable(message));
    if (way == u"quote")
        QVERIFY2(message.contains(QStringLiteral("« page\"2.svg »")), qPrintable(message));
    // Nothing was saved: every way was left without a file written.
    for (const QString& folder : folders)
        QVERIFY2(QDir(folder).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot), qPrintable(folder));

    // Once the toolkit's window has been left, the window under it answers its buttons again.
    QVERIFY(driver.window(QStringLiteral("Condo"))->isVisible());
    QVERIFY(driver.click(QStringLiteral("Condo"), QStringLiteral("Annuler")));
    QVERIFY(!driver.window(QStringLiteral("Condo"))->isVisible());
    QVERIFY(driver.window(QStringLiteral("Menu"))->isEnabled());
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
