// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/driver.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "app/windows.h"
#include "shell/menu.h"
#include "shell/picture.h"
#include "shell/program.h"
#include "shell/scheduler.h"
#include "shell/window.h"

namespace volterna {

namespace {

// The offscreen platform cannot raise a window and says so each time a dialog is shown; that
// says nothing about the program, so it is dropped and every other message passes on.
QtMessageHandler passOn = nullptr;

// Messages are matched on their exact text. Anything else goes to the handler that was installed
// before; if none was returned, nothing is forwarded.
void dropOffscreenNoise(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text == QLatin1String("This plugin does not support raise()"))
        return;
    if (passOn)
        passOn(type, context, text);
}

}  // namespace

Driver::Driver() : m_poller(new QTimer) {
    // The static lambda runs once per process, however many Drivers a suite creates. Installing
    // the handler a second time would make passOn point at dropOffscreenNoise itself, and every
    // unmatched message would then forward to itself without end.
    static const bool filtered = [] {
        passOn = qInstallMessageHandler(dropOffscreenNoise);
        return true;
    }();
    Q_UNUSED(filtered);
    // The clock is switched before the Program is constructed, so the program's timing is on the
    // virtual clock from the start.
    Scheduler::instance().useVirtualClock();
    m_program = std::make_unique<Program>(createWindow);
    // Answers are given from a real timer: the program's own timing stays on the virtual clock.
    m_poller->setInterval(1);
    // The timer keeps firing while the program sits in a modal window's nested event loop. That is
    // how queued answers reach modal windows while the test's own call is still blocked inside
    // them.
    QObject::connect(m_poller, &QTimer::timeout, [this] { poll(); });
    m_poller->start();
    // The program starts only after the poller runs, so a modal window shown during start-up can
    // already be answered.
    m_program->start();
}

// The poller is stopped and deleted first, so no answer runs against a program being torn down.
// The final sendPostedEvents carries out pending deleteLater calls, so the windows are really gone
// before verifyNoWindowLeft looks.
Driver::~Driver() {
    m_poller->stop();
    delete m_poller;
    if (!m_program->hasQuit())
        m_program->quit();
    m_program.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

Program& Driver::program() {
    return *m_program;
}

// processEvents after the clock moves lets the events posted by the ticks be handled before the
// test reads anything.
void Driver::advance(qint64 ms) {
    Scheduler::instance().advance(ms);
    QCoreApplication::processEvents();
}

// Five seconds of virtual time are taken as enough for the splash to give way to the menu.
void Driver::passSplash() {
    advance(5000);
}

// The captions are followed level by level. The first is looked up among the menu bar's items, and
// each next one among the submenu of the item just found. If several items match one caption, the
// last one wins, because found is overwritten. Any caption that matches nothing gives nullptr.
QAction* Driver::menuAction(const QStringList& captions) const {
    Window* menu = window(QStringLiteral("Menu"));
    if (!menu || captions.isEmpty())
        return nullptr;
    QList<QAction*> actions = static_cast<Menu*>(menu)->menuBar()->actions();
    QAction* found = nullptr;
    for (const QString& caption : captions) {
        found = nullptr;
        for (QAction* a : actions)
            // The captions are given in French, the program's source language; in the English
            // program the item stands under their translation.
            if (a->text() == caption ||
                a->text() == QCoreApplication::translate("Menu", caption.toUtf8().constData()))
                found = a;
        if (!found)
            return nullptr;
        // An item without a submenu leaves an empty list, so a further caption after a leaf finds
        // nothing and the whole path fails.
        actions = found->menu() ? found->menu()->actions() : QList<QAction*>{};
    }
    return found;
}

Window& Driver::openFromMenu(const QStringList& captions, WindowId id) {
    passSplash();
    const bool chosen = chooseMenu(captions);
    // Q_ASSERT checks only in debug builds; Q_UNUSED keeps release builds from warning about the
    // unused result.
    Q_ASSERT(chosen);
    Q_UNUSED(chosen);
    return m_program->window(id);
}

bool Driver::chooseMenu(const QStringList& captions) {
    Window* menu = window(QStringLiteral("Menu"));
    QAction* action = menuAction(captions);
    // A caption path that ends on an item opening a submenu is refused, as is any item while the
    // menu window is hidden or disabled.
    if (!menu || !action || !menu->isVisible() || !menu->isEnabled() || !action->isEnabled() ||
        action->menu())
        return false;
    action->trigger();
    return true;
}

// A visible window of that name is returned at once. A hidden one counts only if it is the very
// instance the program holds loaded under its id, so hidden widgets the program no longer holds
// are passed over; among several hidden candidates, the last one wins.
Window* Driver::window(const QString& name) const {
    Window* hidden = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* win = qobject_cast<Window*>(w);
        if (!win || win->objectName() != name)
            continue;
        if (win->isVisible())
            return win;
        if (Program::instance().isLoaded(win->id()) &&
            &Program::instance().window(win->id()) == win)
            hidden = win;
    }
    return hidden;
}

QWidget* Driver::control(const QString& windowName, const QString& controlName) const {
    Window* w = window(windowName);
    return w ? w->findChild<QWidget*>(controlName) : nullptr;
}

bool Driver::click(const QString& windowName, const QString& controlName) {
    QWidget* target = control(windowName, controlName);
    // The window's own enabled state is checked too, as the header notes, since only a control of
    // an enabled window reacts to the mouse.
    if (!target || !target->isVisible() || !target->isEnabled() || !target->window()->isEnabled())
        return false;
    if (auto* button = qobject_cast<QAbstractButton*>(target)) {
        button->click();
        return true;
    }
    // A picture that reacts to the mouse: clicked with the left button, as the student does.
    if (qobject_cast<Picture*>(target)) {
        QTest::mouseClick(target, Qt::LeftButton);
        return true;
    }
    return false;
}

QStringList Driver::pageText(const QString& windowName) const {
    Window* w = window(windowName);
    return w ? w->page().textLines() : QStringList{};
}

std::vector<PrintedLine> Driver::pageLines(const QString& windowName) const {
    Window* w = window(windowName);
    return w ? w->page().printedLines() : std::vector<PrintedLine>{};
}

std::vector<PageOp> Driver::pageOps(const QString& windowName) const {
    Window* w = window(windowName);
    return w ? w->page().ops() : std::vector<PageOp>{};
}

void Driver::key(const QString& windowName, int key) {
    Window* w = window(windowName);
    if (!w)
        return;
    // With no focus widget the key goes to the window itself.
    QWidget* target = w->focusWidget() ? w->focusWidget() : w;
    QTest::keyClick(target, Qt::Key(key));
}

void Driver::answer(Answer a) {
    m_answers << std::move(a);
}

void Driver::setAnswering(bool on) {
    if (on)
        m_poller->start();
    else
        m_poller->stop();
}

// Every tick looks only at a visible program Window that is the active modal widget. The answer is
// taken off the queue before it runs. A window that stays up after its answer, as with escape, is
// therefore met on the next tick with the next queued answer, not the same one again.
void Driver::poll() {
    QWidget* modal = QApplication::activeModalWidget();
    auto* w = qobject_cast<Window*>(modal);
    if (!w || !w->isVisible())
        return;
    if (m_answers.isEmpty() && m_otherwise) {
        m_otherwise(*w);
        return;
    }
    if (m_answers.isEmpty()) {
        m_failures << QStringLiteral("unexpected modal window %1 (\"%2\")")
                          .arg(w->objectName(), w->windowTitle());
        // Closing the unexpected window ends its event loop, so the blocked test call returns
        // instead of hanging.
        w->closeWindow();
        return;
    }
    Answer next = m_answers.takeFirst();
    next(*w);
}

QStringList Driver::pagePictures(const QWidget& window) {
    QStringList names;
    for (const Picture* p : window.findChildren<Picture*>())
        if (p->isVisible() && p->objectName() != u"ImageImprimer")
            names << p->objectName();
    // Sorting makes the result independent of the order of the window's children.
    names.sort();
    return names;
}

void Driver::verifyNoWindowLeft() {
    // QVERIFY2 returns from this function at its first failure, so only the first leftover window
    // is named.
    for (QWidget* w : liveTopLevels())
        QVERIFY2(!qobject_cast<Window*>(w), qPrintable(w->objectName()));
}

QList<QWidget*> Driver::liveTopLevels() {
    // Windows already scheduled with deleteLater would otherwise still count as top-level widgets.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return QApplication::topLevelWidgets();
}

// --- ready-made answers ---

namespace {

QLineEdit* entryBox(Window& w) {
    return w.findChild<QLineEdit*>(QStringLiteral("TexteValeur"));
}

void typeInto(QLineEdit* box, const QString& text) {
    // Characters beyond ASCII go as key events of their own (QTest's key clicks refuse them).
    for (QChar c : text) {
        // ASCII goes through keyClick by character; every other character is sent as a key event
        // carrying the text itself.
        if (c.unicode() < 128)
            QTest::keyClick(box, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

void pressOk(Window& w) {
    // "OK" is tried before "BPOK"; when a window has neither, nothing is pressed.
    if (auto* ok = w.findChild<QAbstractButton*>(QStringLiteral("OK")))
        ok->click();
    else if (auto* bpok = w.findChild<QAbstractButton*>(QStringLiteral("BPOK")))
        bpok->click();
}

}  // namespace

Driver::Answer Driver::type(const QString& text) {
    return [text](Window& w) {
        if (QLineEdit* box = entryBox(w))
            typeInto(box, text);
        pressOk(w);
    };
}

Driver::Answer Driver::typeAndEnter(const QString& text) {
    return [text](Window& w) {
        QLineEdit* box = entryBox(w);
        if (box)
            typeInto(box, text);
        // Return goes to the entry box when there is one, otherwise to the window.
        QTest::keyClick(box ? static_cast<QWidget*>(box) : &w, Qt::Key_Return);
    };
}

Driver::Answer Driver::ok() {
    return [](Window& w) { pressOk(w); };
}

Driver::Answer Driver::enter() {
    return [](Window& w) {
        QWidget* target = w.focusWidget() ? w.focusWidget() : &w;
        QTest::keyClick(target, Qt::Key_Return);
    };
}

Driver::Answer Driver::cancel() {
    return clickButton(QStringLiteral("Annuler"));
}

Driver::Answer Driver::escape() {
    return [](Window& w) {
        QWidget* target = w.focusWidget() ? w.focusWidget() : &w;
        QTest::keyClick(target, Qt::Key_Escape);
    };
}

Driver::Answer Driver::emptyThenOk() {
    return [](Window& w) {
        if (QLineEdit* box = entryBox(w)) {
            // Selecting all before Delete empties the box whatever it held.
            box->selectAll();
            QTest::keyClick(box, Qt::Key_Delete);
        }
        pressOk(w);
    };
}

Driver::Answer Driver::pick(const QString& option) {
    return [option](Window& w) {
        // The option is looked up by object name; OK is pressed even when no such option exists.
        if (auto* radio = w.findChild<QRadioButton*>(option))
            radio->click();
        pressOk(w);
    };
}

Driver::Answer Driver::clickButton(const QString& name) {
    return [name](Window& w) {
        if (auto* button = w.findChild<QAbstractButton*>(name))
            button->click();
    };
}

Driver::Answer Driver::clickLater(const QString& name) {
    return [name](Window& w) {
        QPointer<QWidget> target = w.findChild<QWidget*>(name);
        // With the window as context, the call is dropped if the window is destroyed first. The
        // QPointer likewise turns a destroyed target into a no-op. The click happens only after
        // poll has returned, in the modal window's own event loop.
        QTimer::singleShot(0, &w, [target] {
            if (!target || !target->isVisible() || !target->isEnabled())
                return;
            if (auto* button = qobject_cast<QAbstractButton*>(target.data()))
                button->click();
            else if (qobject_cast<Picture*>(target.data()))
                QTest::mouseClick(target, Qt::LeftButton);
        });
    };
}

Driver::Answer Driver::inspect(std::function<void(Window&)> look, Answer then) {
    // An empty `then` makes this a look-only answer that leaves the window up.
    return [look = std::move(look), then = std::move(then)](Window& w) {
        look(w);
        if (then)
            then(w);
    };
}

}  // namespace volterna
