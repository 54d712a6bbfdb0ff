// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

// A seeded random walk over the whole program through its real windows: menu items, every
// visible and enabled button, clickable pictures, texts typed or pasted into the entry boxes,
// keys, the print menu, the save and print dialogs (saving into a temporary folder) and the
// message boxes of the toolkit, presses that reach windows under a modal window or a popup menu,
// and the virtual clock. The controls are found at run time, so every window the program has is
// walked. After every action the walk checks what must always hold; a failure gives the seed and
// the list of actions to replay it.
//
// The suite walks 2,000 actions from a fixed seed. A longer walk, with a seed of one's choice
// (QTEST_FUNCTION_TIMEOUT in milliseconds):
//   VOLTERNA_WALK_SEED=7 VOLTERNA_WALK_ACTIONS=20000 QTEST_FUNCTION_TIMEOUT=3600000
//   QT_QPA_PLATFORM=offscreen build/tests/tst_randomwalk
// VOLTERNA_WALK_LOG=1 prints the actions of a walk that passed too.

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "shell/menu.h"
#include "shell/picture.h"
#include "shell/program.h"
#include "shell/scheduler.h"
#include "shell/topicwindow.h"
#include "shell/window.h"
#include "support/driver.h"
#include "surface/pageview.h"

using namespace volterna;

namespace {

constexpr quint64 kSuiteSeed = 20261213;
constexpr int kSuiteActions = 2000;

// Texts a student may type or paste into a prompt: empty, blanks, too long, out of range,
// foreign forms of numbers, separators, signs, units and controls.
const QStringList hostileTexts = {
    QString(),
    QStringLiteral(" "),
    QString(50, u'9'),
    QString(51, u'7'),
    QStringLiteral("1E400"),
    QStringLiteral("-1E400"),
    QStringLiteral("1E-400"),
    QStringLiteral("&HFFFFFFFF"),
    QStringLiteral("&O777"),
    QStringLiteral("&H"),
    QStringLiteral("-0"),
    QStringLiteral(".5"),
    QStringLiteral("5."),
    QStringLiteral("1,5"),
    QStringLiteral("1,5,3"),
    QStringLiteral("1 000"),
    QStringLiteral("1\u00a0000"),
    QStringLiteral("1\u202f000"),
    QStringLiteral("\u200f12"),
    QStringLiteral("1\u200b2"),
    QStringLiteral("12V"),
    QStringLiteral("abc"),
    QStringLiteral("\u221e"),
    QStringLiteral("\uff11\uff12"),
    QStringLiteral("\u22125"),
    QStringLiteral("\t12\t"),
    QStringLiteral("1\n2"),
    QStringLiteral("5\r\n"),
    QStringLiteral("NaN"),
    QStringLiteral("Inf"),
    QStringLiteral("\U0001f600"),
    QStringLiteral("0"),
    QStringLiteral("600"),
    QStringLiteral("2"),
    QStringLiteral("0.01"),
    QStringLiteral("9E15"),
    QStringLiteral("-12"),
};

// Characters a random text is made of.
const QString textAlphabet = QStringLiteral(
    "0123456789012345678901234567890123456789+-.,eE&HhOo xXaZ%\u00e9\u00a0\u202f\u2212\uff15");

QList<Window*> visibleWindows() {
    QList<Window*> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* win = qobject_cast<Window*>(w); win && win->isVisible())
            windows << win;
    // The toolkit's order of top-level widgets changes from run to run; the walk's must not.
    std::sort(windows.begin(), windows.end(),
              [](Window* a, Window* b) { return a->objectName() < b->objectName(); });
    return windows;
}

// The window that takes the input: an open popup menu, else the modal window on top (the
// program's or the toolkit's), else none.
QWidget* onTop() {
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup->isVisible() ? popup : nullptr;
    QWidget* modal = QApplication::activeModalWidget();
    return modal && modal->isVisible() ? modal : nullptr;
}

// Every modal window shown, the program's and the toolkit's.
QList<QPointer<QWidget>> visibleModals() {
    QList<QPointer<QWidget>> modals;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->isModal())
            modals << w;
    return modals;
}

bool within(const QObject* o, const QWidget* window) {
    for (; o; o = o->parent())
        if (o == window)
            return true;
    return false;
}

// What kind of window is on top, as the walk names it.
QString kindOf(QWidget* w) {
    if (qobject_cast<QMenu*>(w))
        return w->objectName() == u"MenuImprimer" ? QStringLiteral("print menu")
                                                  : QStringLiteral("popup menu");
    if (qobject_cast<QFileDialog*>(w))
        return QStringLiteral("save dialog");
    if (qobject_cast<QPrintDialog*>(w))
        return QStringLiteral("print dialog");
    if (qobject_cast<QMessageBox*>(w))
        return QStringLiteral("message box");
    return w->objectName().isEmpty() ? QLatin1String(w->metaObject()->className())
                                     : w->objectName();
}

// Leaves a toolkit window by its way out: a popup menu closes, a dialog is cancelled, a message
// box is answered by its escape button.
void dismiss(QWidget* w) {
    if (auto* box = qobject_cast<QMessageBox*>(w)) {
        if (QAbstractButton* escape = box->escapeButton())
            escape->click();
        else if (!box->buttons().isEmpty())
            box->buttons().constFirst()->click();
    } else if (auto* dialog = qobject_cast<QDialog*>(w)) {
        dialog->reject();
    } else {
        w->close();
    }
}

// Names typed into the save dialog: plain, with or without a suffix, of an unknown format, in a
// folder that does not exist, with double quotes (refused), or random.
const QStringList savedNames = {
    QStringLiteral("page"),           QStringLiteral("page.png"),
    QStringLiteral("page.pdf"),       QStringLiteral("page.svg"),
    QStringLiteral("page.doc"),       QStringLiteral("absent/page.png"),
    QStringLiteral("page\"2"),        QStringLiteral("\"page.png\""),
    QStringLiteral("Filtre é à.svg"), QString(),
};

// A click as a synthetic event sends it: straight to the widget, whatever the modality.
void syntheticClick(QWidget* w) {
    const QPointF pos = QRectF(w->rect()).center();
    const QPointF global = w->mapToGlobal(pos);
    QMouseEvent press(QEvent::MouseButtonPress, pos, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, pos, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(w, &release);
}

// Types a text key by key, as the keyboard does (characters beyond ASCII as text events).
void typeInto(QLineEdit* box, const QString& text) {
    for (QChar c : text) {
        if (c.unicode() >= 0x20 && c.unicode() < 0x7f)
            QTest::keyClick(box, c.toLatin1());
        else if (!c.isSurrogate() && c.unicode() >= 0x20)
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

QString shown(const QString& text) {
    QString out;
    for (QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() >= 0x7f)
            out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return u'"' + out + u'"';
}

// The captions leading to a menu item, as the student reads them.
QString menuPath(QAction* action) {
    QStringList path{action->text().trimmed()};
    for (QObject* p = action->parent(); p; p = p->parent())
        if (auto* menu = qobject_cast<QMenu*>(p))
            path.prepend(menu->title().trimmed());
    return path.join(u'/');
}

// A window by its name, or the toolkit's class of a window that has none.
QString windowNameOf(const QWidget* w) {
    return w->objectName().isEmpty() ? QLatin1String(w->metaObject()->className())
                                     : w->objectName();
}

QString nameOf(QObject* control) {
    if (auto* a = qobject_cast<QAction*>(control)) {
        QObject* owner = a->parent();
        while (owner && !owner->isWidgetType())
            owner = owner->parent();
        const QWidget* window = owner ? static_cast<QWidget*>(owner)->window() : nullptr;
        if (window && window->objectName() == u"Menu")
            return QStringLiteral("Menu.") + menuPath(a);
        return (window ? windowNameOf(window) : QStringLiteral("?")) + u'.' + a->text();
    }
    auto* w = qobject_cast<QWidget*>(control);
    QString name = control->objectName();
    if (name.isEmpty()) {
        name = QLatin1String(control->metaObject()->className());
        if (auto* b = qobject_cast<QAbstractButton*>(control); b && !b->text().isEmpty())
            name += QStringLiteral(" \"%1\"").arg(b->text());
    }
    return (w ? windowNameOf(w->window()) : QStringLiteral("?")) + u'.' + name;
}

struct Action {
    QString what;
    std::function<void()> run;
};

// Actions of one kind, drawn with the kind's weight.
struct Group {
    int weight;
    std::vector<Action> actions;
};

class Walk {
public:
    Walk(quint64 seed, int actions) : m_seed(seed), m_actions(actions), m_rng(seed) {}

    void run() {
        // The program is started in an empty folder of its own, which must stay empty: nothing is
        // ever saved where the student did not choose.
        const QString wasCurrent = QDir::currentPath();
        QDir::setCurrent(m_startFolder.path());
        startProgram();
        QTimer::singleShot(0, &m_context, [this] { step(); });
        m_loop.exec();
        m_driver.reset();
        QDir::setCurrent(wasCurrent);
    }

    bool failed() const { return !m_failure.isEmpty(); }
    // How many steps began with each window on the screen, and how often the program started.
    QString summary() const {
        QStringList parts;
        for (auto it = m_windowsSeen.cbegin(); it != m_windowsSeen.cend(); ++it)
            parts << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
        QStringList tops;
        for (auto it = m_topsSeen.cbegin(); it != m_topsSeen.cend(); ++it)
            tops << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
        return QStringLiteral(
                   "%1 starts of the program; steps with each window up: %2; steps "
                   "with each of the toolkit's windows on top: %3; %4 files saved")
            .arg(m_starts)
            .arg(parts.join(QStringLiteral(", ")), tops.join(QStringLiteral(", ")))
            .arg(QDir(m_saveFolder.path()).entryList(QDir::Files).size());
    }
    int actionsDone() const { return m_done; }
    QString actionList() const { return m_log.join(u'\n'); }
    QString report() const {
        QString out = QStringLiteral(
                          "Random walk failed, seed %1, after action %2 of %3: %4\n"
                          "Replay: VOLTERNA_WALK_SEED=%1 VOLTERNA_WALK_ACTIONS=%3\n"
                          "Actions:\n")
                          .arg(m_seed)
                          .arg(m_done)
                          .arg(m_actions)
                          .arg(m_failure);
        return out + m_log.join(u'\n');
    }

private:
    void startProgram() {
        m_driver.reset();
        m_driver = std::make_unique<Driver>();
        ++m_starts;
        m_driver->setAnswering(false);  // the walk answers the modal windows itself
    }

    int below(int n) { return int(m_rng() % quint64(n)); }

    QString randomText() {
        switch (below(3)) {
        case 0: return hostileTexts[below(int(hostileTexts.size()))];
        case 1: {
            // A plausible answer: a number between 0.001 and 1000, sometimes with a comma.
            const double v = std::pow(10.0, below(6001) / 1000.0 - 3.0);
            QString text = QString::number(v, 'g', 1 + below(4));
            if (below(4) == 0)
                text.replace(u'.', u',');
            return text;
        }
        default: break;
        }
        const int length = below(60);
        QString text;
        for (int i = 0; i < length; ++i)
            text += textAlphabet[below(int(textAlphabet.size()))];
        return text;
    }

    void step() {
        // A step may be reached from an event loop run inside an action (a click that processes
        // events); it only counts as the next step inside a modal window that action opened.
        QWidget* modal = onTop();
        if (!m_frames.empty() && (!modal || modal == m_frames.back())) {
            QTimer::singleShot(0, &m_context, [this] { step(); });
            return;
        }
        if (m_finished)
            return;
        if (failed() || m_done >= m_actions) {
            unwind(modal);
            return;
        }
        if (m_driver->program().hasQuit()) {
            check(QStringLiteral("after quitting"));
            if (!visibleWindows().isEmpty())
                fail(QStringLiteral("a window is still shown after quitting"));
            m_log << QStringLiteral("(the program is started again)");
            startProgram();
        }

        for (Window* w : visibleWindows())
            ++m_windowsSeen[w->objectName()];
        if (modal && !qobject_cast<Window*>(modal))
            ++m_topsSeen[kindOf(modal)];

        // The next step is due first: when this action opens a modal window, it runs in there.
        QTimer::singleShot(0, &m_context, [this] { step(); });
        auto* modalWindow = qobject_cast<Window*>(modal);
        const std::vector<Group> groups = !modal        ? modelessActions()
                                          : modalWindow ? modalActions(modalWindow)
                                                        : toolkitActions(modal);
        int total = 0;
        for (const Group& g : groups)
            total += g.actions.empty() ? 0 : g.weight;
        int draw = below(total);
        const Group* chosen = nullptr;
        for (const Group& g : groups) {
            if (g.actions.empty())
                continue;
            chosen = &g;
            if ((draw -= g.weight) < 0)
                break;
        }
        const std::vector<Action>& group = chosen->actions;
        const Action& action = group[size_t(below(int(group.size())))];

        ++m_done;
        m_log << QStringLiteral("%1. %2").arg(m_done).arg(action.what);
        const QList<QPointer<QWidget>> modalsBefore = visibleModals();
        const std::function<void()> run = action.run;
        m_frames.push_back(modal);
        run();
        m_frames.pop_back();
        if (failed())
            return;
        for (const QPointer<QWidget>& w : visibleModals())
            if (!modalsBefore.contains(w))
                return fail(QStringLiteral("the modal window %1 stayed after its caller returned")
                                .arg(kindOf(w)));
        check(QStringLiteral("after the action"));
    }

    // Leaves every modal window by its way out once the walk is over, then ends the walk.
    void unwind(QWidget* modal) {
        if (!modal) {
            m_finished = true;
            m_loop.quit();
            return;
        }
        if (++m_unwinding > 500) {
            fail(QStringLiteral("the modal windows could not be left"));
            m_finished = true;
            m_loop.quit();
            return;
        }
        QTimer::singleShot(0, &m_context, [this] { step(); });
        if (!qobject_cast<Window*>(modal)) {
            m_frames.push_back(modal);
            dismiss(modal);
            m_frames.pop_back();
            return;
        }
        for (const char* name : {"Annuler", "BPRetour", "BPOK", "OK"}) {
            auto* button = modal->findChild<QAbstractButton*>(QLatin1String(name));
            if (button && button->isVisible() && button->isEnabled()) {
                m_frames.push_back(modal);
                button->click();
                m_frames.pop_back();
                return;
            }
        }
        fail(QStringLiteral("the modal window %1 has no way out").arg(kindOf(modal)));
    }

    void fail(const QString& what) {
        if (m_failure.isEmpty())
            m_failure = what;
    }

    // --- What the student can do ---

    std::vector<Group> modelessActions() {
        std::vector<Action> menu, buttons, pictures, keys;
        const QList<Window*> windows = visibleWindows();
        for (Window* w : windows) {
            if (!w->isEnabled())
                continue;
            if (auto* bar = w->findChild<QMenuBar*>())
                addMenuItems(bar->actions(), menu);
            for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
                if (b->isVisible() && b->isEnabled())
                    buttons.push_back(
                        {QStringLiteral("click ") + nameOf(b), [b = QPointer<QAbstractButton>(b)] {
                             if (b)
                                 b->click();
                         }});
            for (Picture* p : w->findChildren<Picture*>())
                if (p->isVisible())
                    pictures.push_back(
                        {QStringLiteral("click picture ") + nameOf(p), [p = QPointer<Picture>(p)] {
                             if (p)
                                 syntheticClick(p);
                         }});
            addKeys(w, keys);
        }
        return {{2, menu}, {4, buttons}, {1, pictures}, {1, keys}, {1, {timeAction()}}};
    }

    std::vector<Group> modalActions(Window* modal) {
        std::vector<Action> buttons, typing, keys, under;
        for (QAbstractButton* b : modal->findChildren<QAbstractButton*>()) {
            if (!b->isVisible() || !b->isEnabled())
                continue;
            // The default button (OK of a prompt) leads further: it is drawn more often.
            auto* push = qobject_cast<QPushButton*>(b);
            for (int i = push && push->isDefault() ? 3 : 1; i > 0; --i)
                buttons.push_back({QStringLiteral("click ") + nameOf(b), [b] { b->click(); }});
        }
        // Pictures that lead further from a modal window (the student's oscillograms under the
        // results); the print picture's menu is walked from the topic windows.
        for (Picture* p : modal->findChildren<Picture*>())
            if (p->isVisible() && p->isClickable() && p->objectName() != u"ImageImprimer")
                buttons.push_back(
                    {QStringLiteral("click picture ") + nameOf(p), [p] { syntheticClick(p); }});
        for (QLineEdit* box : modal->findChildren<QLineEdit*>()) {
            if (!box->isVisible() || !box->isEnabled())
                continue;
            const QString text = randomText();
            typing.push_back({QStringLiteral("type %1 into %2").arg(shown(text), nameOf(box)),
                              [box, text] { typeInto(box, text); }});
            typing.push_back({QStringLiteral("paste %1 into %2").arg(shown(text), nameOf(box)),
                              [box, text] { box->insert(text); }});
            typing.push_back({QStringLiteral("erase %1").arg(nameOf(box)), [box] {
                                  box->selectAll();
                                  QTest::keyClick(box, Qt::Key_Backspace);
                              }});
        }
        addKeys(modal, keys);
        addPressesUnder(modal, under);
        return {{3, buttons}, {2, typing}, {1, keys}, {1, under}, {1, {timeAction()}}};
    }

    // On top, one of the toolkit's windows: the print menu, a save or print dialog, a message
    // box.
    std::vector<Group> toolkitActions(QWidget* top) {
        std::vector<Action> leads, leaves, under;
        const QPointer<QWidget> w(top);
        if (auto* menu = qobject_cast<QMenu*>(top)) {
            // The booklets (every page of a topic, or of the whole course) are left to their own
            // tests: each takes seconds to make.
            for (QAction* a : menu->actions())
                if (a->isVisible() && a->isEnabled() && !a->isSeparator() &&
                    !a->text().contains(u"sujet") && !a->text().contains(u"cours complet"))
                    leads.push_back(
                        {QStringLiteral("choose \"%1\" in the %2").arg(a->text(), kindOf(top)),
                         [menu = QPointer<QMenu>(menu), a = QPointer<QAction>(a)] {
                             if (menu && a)
                                 QTest::mouseClick(menu, Qt::LeftButton, {},
                                                   menu->actionGeometry(a).center());
                         }});
            leaves.push_back({QStringLiteral("key Escape in the %1").arg(kindOf(top)), [w] {
                                  if (w)
                                      QTest::keyClick(w, Qt::Key_Escape);
                              }});
        } else if (auto* dialog = qobject_cast<QFileDialog*>(top)) {
            for (int i = 0; i < 3; ++i) {
                const QString name = below(4) == 0 ? randomText().left(20)
                                                   : savedNames[below(int(savedNames.size()))];
                leads.push_back({QStringLiteral("save as %1").arg(shown(name)),
                                 [this, dialog = QPointer<QFileDialog>(dialog), name] {
                                     if (dialog)
                                         saveAs(dialog, name);
                                 }});
            }
            leaves.push_back({QStringLiteral("cancel the save dialog"), [w] {
                                  if (w)
                                      dismiss(w);
                              }});
        } else if (auto* dialog = qobject_cast<QPrintDialog*>(top)) {
            leads.push_back({QStringLiteral("print to a file"),
                             [this, dialog = QPointer<QPrintDialog>(dialog)] {
                                 if (dialog)
                                     printToFile(dialog);
                             }});
            leaves.push_back({QStringLiteral("cancel the print dialog"), [w] {
                                  if (w)
                                      dismiss(w);
                              }});
        } else if (auto* box = qobject_cast<QMessageBox*>(top)) {
            for (QAbstractButton* b : box->buttons())
                leads.push_back({QStringLiteral("click \"%1\" in the message box").arg(b->text()),
                                 [b = QPointer<QAbstractButton>(b)] {
                                     if (b)
                                         b->click();
                                 }});
            leaves.push_back({QStringLiteral("key Enter in the message box"), [w] {
                                  if (w)
                                      QTest::keyClick(
                                          w->focusWidget() ? w->focusWidget() : w.data(),
                                          Qt::Key_Return);
                              }});
        } else {
            leaves.push_back({QStringLiteral("leave ") + kindOf(top), [w] {
                                  if (w)
                                      dismiss(w);
                              }});
        }
        addPressesUnder(top, under);
        return {{3, leads}, {1, leaves}, {1, under}, {1, {timeAction()}}};
    }

    // Types a name into the save dialog, in the walk's own folder, and confirms it with Enter.
    void saveAs(QFileDialog* dialog, const QString& name) {
        dialog->setDirectory(m_saveFolder.path());
        auto* box = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!box)
            return fail(QStringLiteral("the save dialog has no name box"));
        box->setText(name);
        QTest::keyClick(box, Qt::Key_Return);
    }

    // Prints to a PDF file in the walk's own folder, never on a printer: without a way to print
    // to a file the dialog is cancelled.
    void printToFile(QPrintDialog* dialog) {
        auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
        auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
        if (printers && file)
            for (int i = printers->count() - 1; i >= 0 && !file->isEnabled(); --i)
                printers->setCurrentIndex(i);
        if (!file || !file->isEnabled())
            return dismiss(dialog);
        file->setText(
            QDir(m_saveFolder.path()).filePath(QStringLiteral("print-%1.pdf").arg(m_done)));
        // At the resolution of the PDF export: a page printed at the printer's 1200 dpi takes
        // seconds, and the walk is about what the windows let through, not about the paper.
        if (dialog->printer())
            dialog->printer()->setResolution(300);
        dialog->accept();
    }

    // Presses on every control of the windows under the one on top (buttons, pictures, menu
    // items), as assistive technologies and synthetic events send them.
    void addPressesUnder(QWidget* top, std::vector<Action>& under) {
        QList<QWidget*> windows;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && !within(w, top))
                windows << w;
        // In an order of their own: the toolkit's order changes from run to run.
        std::stable_sort(windows.begin(), windows.end(),
                         [](QWidget* a, QWidget* b) { return windowNameOf(a) < windowNameOf(b); });
        // (A window's children include the dialogs it opened over itself: those are not under.)
        for (QWidget* w : windows) {
            for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
                if (!within(b, top))
                    under.push_back(pressUnder(b, [b] { b->click(); }));
            for (Picture* p : w->findChildren<Picture*>())
                if (!within(p, top))
                    under.push_back(pressUnder(p, [p] { syntheticClick(p); }));
            for (QAction* a : w->findChildren<QAction*>())
                if (!a->menu() && !within(a, top))
                    under.push_back(pressUnder(a, [a] { a->trigger(); }));
        }
    }

    // The items of the menus, each drawn three times as often as a command on the bar itself
    // (such as quitting), so that the walk spends its time in the topics.
    void addMenuItems(const QList<QAction*>& actions, std::vector<Action>& out, int copies = 1) {
        for (QAction* a : actions) {
            if (!a->isEnabled() || !a->isVisible() || a->isSeparator())
                continue;
            if (a->menu()) {
                addMenuItems(a->menu()->actions(), out, 3);
                continue;
            }
            for (int i = 0; i < copies; ++i)
                out.push_back({QStringLiteral("menu ") + menuPath(a), [a = QPointer<QAction>(a)] {
                                   if (a)
                                       a->trigger();
                               }});
        }
    }

    void addKeys(Window* w, std::vector<Action>& out) {
        struct Key {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            const char* name;
        };
        static const Key keys[] = {
            {Qt::Key_Return, {}, "Enter"}, {Qt::Key_Escape, {}, "Escape"},
            {Qt::Key_Tab, {}, "Tab"},      {Qt::Key_Backtab, {}, "Backtab"},
            {Qt::Key_Space, {}, "Space"},  {Qt::Key_P, Qt::ControlModifier, "Ctrl+P"},
        };
        for (const Key& k : keys) {
            out.push_back(
                {QStringLiteral("key %1 in %2").arg(QLatin1String(k.name), w->objectName()),
                 [w = QPointer<Window>(w), k] {
                     if (!w)
                         return;
                     QWidget* target = w->focusWidget() ? w->focusWidget() : w.data();
                     QTest::keyClick(target, k.key, k.modifiers);
                 }});
        }
    }

    Action timeAction() {
        const int ms = below(3) == 0 ? below(50) : below(6001);
        return {QStringLiteral("wait %1 ms").arg(ms), [this, ms] { m_driver->advance(ms); }};
    }

    // A press that reaches a window under the modal window or popup menu on top (assistive
    // technologies, synthetic events): nothing may change.
    Action pressUnder(QObject* control, std::function<void()> press) {
        return {QStringLiteral("press under the %1: %2").arg(kindOf(onTop()), nameOf(control)),
                [this, control = QPointer<QObject>(control), press = std::move(press)] {
                    if (!control)
                        return;
                    const QStringList before = wholeState();
                    QWidget* top = onTop();
                    press();
                    const QStringList after = wholeState();
                    if (onTop() != top || after != before) {
                        QStringList changed;
                        for (const QString& line : after)
                            if (!before.contains(line))
                                changed << QStringLiteral("now ") + line;
                        for (const QString& line : before)
                            if (!after.contains(line))
                                changed << QStringLiteral("no longer ") + line;
                        if (onTop() != top)
                            changed << QStringLiteral("now on top: ") + kindOf(onTop());
                        fail(QStringLiteral("a press under the %1 changed the program: %2")
                                 .arg(kindOf(top), changed.join(QStringLiteral(" | "))));
                    }
                }};
    }

    // --- What must always hold ---

    static QStringList visibleState() {
        QStringList state;
        for (Window* w : visibleWindows())
            state << QStringLiteral("%1 \"%2\" %3 %4")
                         .arg(w->objectName(), w->windowTitle())
                         .arg(w->isEnabled())
                         .arg(w->page().textLines().join(u'|'));
        return state;
    }

    // The program's windows, the toolkit's windows shown, and the files saved.
    QStringList wholeState() const {
        QStringList state = visibleState();
        QStringList toolkit;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && !qobject_cast<Window*>(w))
                toolkit << kindOf(w) + u' ' + w->windowTitle();
        toolkit.sort();
        state << toolkit;
        state << QDir(m_saveFolder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        return state;
    }

    void check(const QString& when) {
        const QString problem = problems();
        if (!problem.isEmpty())
            fail(problem + u' ' + when);
    }

    QString problems() {
        Program& program = m_driver->program();
        const QList<Window*> windows = visibleWindows();

        int topics = 0;
        bool modelessOpen = false;
        Window* menu = nullptr;
        for (Window* w : windows) {
            if (w->objectName() == u"Menu")
                menu = w;
            else if (!w->isModal())
                modelessOpen = true;
            auto* topic = qobject_cast<TopicWindow*>(w);
            if (!topic)
                continue;
            if (topic->returnTo() == WindowId::Menu) {
                ++topics;
                continue;
            }
            // A sub-window: its parent is open under it and takes no input meanwhile.
            if (!program.isLoaded(topic->returnTo()))
                return QStringLiteral("%1 is open without its parent").arg(w->objectName());
            Window& parent = program.window(topic->returnTo());
            if (!parent.isVisible() || parent.isEnabled())
                return QStringLiteral("the parent %1 of %2 is not open and disabled")
                    .arg(parent.objectName(), w->objectName());
        }
        if (topics > 1)
            return QStringLiteral("%1 topic windows are open").arg(topics);
        // Nothing is saved but where the student chose, in the folder the save dialog showed.
        const QStringList stray =
            QDir(m_startFolder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        if (!stray.isEmpty())
            return QStringLiteral("%1 was written in the folder the program started in")
                .arg(stray.join(QStringLiteral(", ")));
        // A popup menu open is on top: the print menu never stays behind another window.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && qobject_cast<QMenu*>(w) && w != QApplication::activePopupWidget())
                return QStringLiteral("a popup menu is open under another window");
        if (menu && menu->isEnabled() == modelessOpen)
            return modelessOpen ? QStringLiteral("the menu is usable under another window")
                                : QStringLiteral("the menu is disabled with no window over it");

        for (Window* w : windows) {
            // Every page reads as text, and shows no number that is not one.
            PageView* view = w->pageView();
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(view);
            QAccessibleTextInterface* text = accessible ? accessible->textInterface() : nullptr;
            if (!text)
                return QStringLiteral("the page of %1 cannot be read").arg(w->objectName());
            const QString read = text->text(0, text->characterCount());
            if (read != view->accessibleText() || !QStringView(read).isValidUtf16())
                return QStringLiteral("the page of %1 reads wrong").arg(w->objectName());
            for (const QString& word : read.split(QRegularExpression(QStringLiteral("\\s+"))))
                if (word == u"NaN" || word == u"Inf" || word == u"-Inf" || word == u"-NaN")
                    return QStringLiteral("the page of %1 shows %2").arg(w->objectName(), word);
            for (QLineEdit* box : w->findChildren<QLineEdit*>())
                if (box->text().size() > box->maxLength())
                    return QStringLiteral("%1 holds more than it accepts").arg(nameOf(box));
        }
        return {};
    }

    QObject m_context;  // the steps still due are dropped with the walk
    const quint64 m_seed;
    const int m_actions;
    std::mt19937_64 m_rng;
    std::unique_ptr<Driver> m_driver;
    QEventLoop m_loop;
    std::vector<QWidget*> m_frames;  // the window on top when each running action began
    QStringList m_log;
    QString m_failure;
    QMap<QString, int> m_windowsSeen;
    QMap<QString, int> m_topsSeen;
    QTemporaryDir m_saveFolder;   // where the save and print dialogs write
    QTemporaryDir m_startFolder;  // the current folder, which must stay empty
    int m_starts = 0;
    int m_done = 0;
    int m_unwinding = 0;
    bool m_finished = false;
};

}  // namespace

class TestRandomWalk : public QObject {
    Q_OBJECT
private slots:
    void walk();
};

void TestRandomWalk::walk() {
    bool ok = false;
    const quint64 chosenSeed = qEnvironmentVariable("VOLTERNA_WALK_SEED").toULongLong(&ok);
    const quint64 seed = ok ? chosenSeed : kSuiteSeed;
    const int chosenActions = qEnvironmentVariableIntValue("VOLTERNA_WALK_ACTIONS", &ok);
    const int actions = ok && chosenActions > 0 ? chosenActions : kSuiteActions;

    Walk walk(seed, actions);
    walk.run();
    if (walk.failed()) {
        qCritical().noquote() << walk.report();
        QFAIL("the random walk failed: the seed and the actions are printed above");
    }
    QCOMPARE(walk.actionsDone(), actions);
    if (qEnvironmentVariableIsSet("VOLTERNA_WALK_LOG"))
        qInfo().noquote() << walk.actionList();
    qInfo("Random walk: %d actions from seed %llu; %s", actions,
          static_cast<unsigned long long>(seed), qPrintable(walk.summary()));
}

QTEST_MAIN(TestRandomWalk)
#include "tst_randomwalk.moc"
