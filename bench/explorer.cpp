// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/explorer.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QCryptographicHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <algorithm>

#include "app/windows.h"
#include "bench/benchapp.h"
#include "shell/menu.h"
#include "shell/picture.h"
#include "shell/program.h"
#include "shell/scheduler.h"
#include "shell/window.h"
#include "surface/page.h"

namespace volterna::bench {

namespace {

// Paths longer than this are not walked further (a calculator and its prompts fit easily).
constexpr size_t maxDepth = 16;
// An action that has not settled after this long is given up (and reported).
constexpr std::int64_t settleTimeoutNs = 5'000'000'000;

// Only the Menu instance that the running program holds as its loaded Menu window counts. Before
// that window is loaded, the result is null.
Menu* menuWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* m = qobject_cast<Menu*>(w))
            if (Program::instance().isLoaded(WindowId::Menu) &&
                &Program::instance().window(WindowId::Menu) == m)
                return m;
    return nullptr;
}

// Each name picks, among the actions of the current level, the one with that object name (the last
// one if several share it), then descends into its submenu. A leaf met before the names run out
// leaves an empty level, so the next name fails. An empty list of names gives null.
QAction* menuAction(const QStringList& names) {
    Menu* menu = menuWindow();
    if (!menu)
        return nullptr;
    QList<QAction*> actions = menu->menuBar()->actions();
    QAction* found = nullptr;
    for (const QString& name : names) {
        found = nullptr;
        for (QAction* a : actions)
            if (a->objectName() == name)
                found = a;
        if (!found)
            return nullptr;
        actions = found->menu() ? found->menu()->actions() : QList<QAction*>{};
    }
    return found;
}

// Works depth first: each enabled, visible, named leaf becomes a menu step that carries its full
// path of object names. Separators and hidden, disabled or unnamed actions are skipped, together
// with their submenus.
void leafItems(const QList<QAction*>& actions, QStringList path, std::vector<Step>& out) {
    for (QAction* a : actions) {
        if (a->isSeparator() || !a->isVisible() || !a->isEnabled() || a->objectName().isEmpty())
            continue;
        QStringList here = path;
        here << a->objectName();
        if (a->menu())
            leafItems(a->menu()->actions(), here, out);
        else
            out.push_back({.menu = true, .menuPath = here});
    }
}

bool reachable(QWidget* w) {
    return w && w->isVisible() && w->isEnabled() && w->window()->isEnabled();
}

// The windows the student can act on now: the modal window if one is up, else every enabled
// visible window of the program.
QList<QWidget*> activeWindows() {
    if (QWidget* modal = QApplication::activeModalWidget())
        return {modal};
    QList<QWidget*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<Window*>(w) && w->isVisible() && w->isEnabled())
            out << w;
    // Sorting by object name keeps the order of candidates, and so the whole walk, the same on
    // every run.
    std::sort(out.begin(), out.end(),
              [](QWidget* a, QWidget* b) { return a->objectName() < b->objectName(); });
    return out;
}

QPushButton* defaultButton(QWidget* window) {
    for (QPushButton* b : window->findChildren<QPushButton*>())
        if (b->isDefault() && reachable(b))
            return b;
    return nullptr;
}

// The button that leaves a window: "Annuler" (cancel, or "Retourner" on topic windows), else the
// default button, else the only button there is.
QWidget* leavingButton(QWidget* window) {
    if (auto* annuler = window->findChild<QAbstractButton*>(QStringLiteral("Annuler")))
        if (reachable(annuler))
            return annuler;
    if (QPushButton* b = defaultButton(window))
        return b;
    // As a last resort, the first reachable named push button in child order is taken, whatever it
    // does.
    for (QPushButton* b : window->findChildren<QPushButton*>())
        if (reachable(b) && !b->objectName().isEmpty())
            return b;
    return nullptr;
}

}  // namespace

Explorer::Explorer(BenchApp& app) : m_app(app) {
    // The program's timers then fire only when the clock is advanced by hand, as runTimers and
    // restart do.
    Scheduler::instance().useVirtualClock();
    // checkSettled runs each time the event loop is about to wait with nothing left to do.
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            &Explorer::checkSettled);
    // Wakes the loop now and then so that an action waiting on a paint can time out.
    auto* wake = new QTimer(this);
    wake->setInterval(100);
    connect(wake, &QTimer::timeout, this, [] {});
    wake->start();
}

Explorer::~Explorer() {
    if (m_program && !m_program->hasQuit())
        m_program->quit();
    m_program.reset();
    // Widgets released for deferred deletion are destroyed now rather than at some later turn of
    // the loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

Program& Explorer::program() {
    return *m_program;
}

void Explorer::restart() {
    if (m_program) {
        if (!m_program->hasQuit())
            m_program->quit();
        m_program.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    m_program = std::make_unique<Program>(createWindow);
    m_program->start();
    // The virtual clock is advanced by what nextDue reports, so the start-up timer that leads to
    // the menu fires; its posted events are then handled.
    Scheduler::instance().advance(Scheduler::instance().nextDue());
    QCoreApplication::processEvents();
}

QWidget* Explorer::visibleWindow(const QString& name) {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal->objectName() == name)
        return modal;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == name && qobject_cast<Window*>(w))
            return w;
    return nullptr;
}

void Explorer::post(std::function<void()> f) {
    // A zero timer defers f to a later turn of the loop, so callbacks never run nested inside the
    // check or action that finished.
    QTimer::singleShot(0, this, std::move(f));
}

bool Explorer::perform(const Step& step) {
    if (step.menu) {
        Menu* menu = menuWindow();
        QAction* action = menuAction(step.menuPath);
        // A menu step fails when the menu is gone or unreachable, the path no longer resolves, the
        // item is disabled, or the item opens a submenu instead of acting.
        if (!menu || !action || !reachable(menu) || !action->isEnabled() || action->menu())
            return false;
        action->trigger();
        return true;
    }
    QWidget* window = visibleWindow(step.window);
    QWidget* target = window ? window->findChild<QWidget*>(step.control) : nullptr;
    if (!reachable(target))
        return false;
    // Buttons get a programmatic click; other controls, such as pictures, get a synthetic left
    // click at their centre.
    if (auto* button = qobject_cast<QAbstractButton*>(target))
        button->click();
    else
        QTest::mouseClick(target, Qt::LeftButton);
    return true;
}

void Explorer::act(const Step& step, std::function<void(double)> done) {
    m_app.clearAwaited();
    // The first run of each action in this process is kept apart: it pays what the later runs
    // find ready (windows created, pictures loaded, fonts and glyphs cached).
    const QString label = labelOf(step);
    const std::int64_t started = monotonicNs();
    m_started = started;
    m_deadline = started + settleTimeoutNs;
    // Only the first timing of each label is kept; a failure (-1) is passed on without being
    // recorded.
    m_settled = [this, label, done = std::move(done)](double ms) {
        if (ms >= 0 && !m_firstRuns.contains(label))
            m_firstRuns.insert(label, ms);
        done(ms);
    };
    // On failure the wait is cancelled and done is called with -1 on a later turn, unless a settle
    // has already been claimed since this act began.
    if (!perform(step)) {
        m_problems << QStringLiteral("could not act: %1").arg(labelOf(step));
        if (m_started == started) {
            m_started = -1;
            auto f = std::exchange(m_settled, {});
            post([f] { f(-1); });
        }
    }
}

// Arms the same settle check as act, timing from started, but without acting; it is used after
// timers run or a popup closes.
void Explorer::waitSettled(std::int64_t started, std::function<void(double)> done) {
    m_started = started;
    m_deadline = monotonicNs() + settleTimeoutNs;
    m_settled = std::move(done);
}

void Explorer::checkSettled() {
    if (m_started < 0)
        return;
    const std::int64_t now = monotonicNs();
    // Waits while some newly shown window has not painted yet, but only until the deadline 5 s
    // after the start.
    if (m_app.awaitingFirstPaint() && now < m_deadline)
        return;
    if (now >= m_deadline)
        m_problems << QStringLiteral("an action did not settle");
    // The action ends at the last finished paint if that came after the start; otherwise it ends
    // now, when the loop first went idle. Example: a start at 2,000,000 ns and a last paint at
    // 9,500,000 ns give 7.5 ms.
    const std::int64_t end = m_app.lastPaintDone() > m_started ? m_app.lastPaintDone() : now;
    const double ms = double(end - m_started) / 1e6;
    m_started = -1;
    auto f = std::exchange(m_settled, {});
    post([f, ms] { f(ms); });
}

void Explorer::runTimers(std::function<void()> then) {
    Scheduler& clock = Scheduler::instance();
    bool ran = false;
    // Fires at most 20 due timers, advancing to each in turn; a timer chain that keeps rearming is
    // cut off there.
    for (int i = 0; i < 20 && clock.nextDue() >= 0; ++i) {
        clock.advance(clock.nextDue());
        ran = true;
    }
    // With no timer due, then runs on the next turn. Otherwise the paints the timers caused are
    // waited for, and that timing is dropped.
    if (!ran) {
        post(std::move(then));
        return;
    }
    waitSettled(monotonicNs(), [then](double) { then(); });
}

QString Explorer::labelOf(const Step& step) const {
    if (step.menu) {
        QStringList captions;
        QStringList names;
        // Captions are resolved one path prefix at a time, skipping names that no longer resolve,
        // so the label reads "Menu > A > B" in the items' visible texts.
        for (const QString& name : step.menuPath) {
            names << name;
            if (QAction* a = menuAction(names))
                captions << a->text().trimmed();
        }
        return QStringLiteral("Menu > ") + captions.join(QStringLiteral(" > "));
    }
    QWidget* window = visibleWindow(step.window);
    const QString caption = window ? window->windowTitle().trimmed() : QString();
    // A control step reads "window [title] > control"; the title is empty when the window is not
    // visible.
    return QStringLiteral("%1 [%2] > %3").arg(step.window, caption, step.control);
}

bool Explorer::atMenu() const {
    Menu* menu = menuWindow();
    // The explorer counts as at the menu only when the menu is up and enabled, nothing is modal or
    // popped up, and no other program window is visible.
    if (!menu || !menu->isVisible() || !menu->isEnabled() || QApplication::activeModalWidget() ||
        QApplication::activePopupWidget())
        return false;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != menu && w->isVisible() && qobject_cast<Window*>(w))
            return false;
    return true;
}

std::vector<Step> Explorer::candidates() const {
    std::vector<Step> out;
    if (QApplication::activePopupWidget())
        return out;
    if (atMenu()) {
        leafItems(menuWindow()->menuBar()->actions(), {}, out);
        return out;
    }
    for (QWidget* window : activeWindows()) {
        if (qobject_cast<Menu*>(window))
            continue;
        QStringList names;
        for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
            if (reachable(b) && !b->objectName().isEmpty() && !b->objectName().startsWith("qt_"))
                names << b->objectName();
        for (Picture* p : window->findChildren<Picture*>())
            if (reachable(p) && !p->objectName().isEmpty())
                names << p->objectName();
        // Sorting and deduplication turn two controls that share a name into one step, which acts
        // on whichever control findChild returns.
        names.sort();
        names.removeDuplicates();
        for (const QString& n : names)
            out.push_back({.window = window->objectName(), .control = n});
    }
    return out;
}

// Builds a SHA-1 fingerprint of what the student sees. For each visible top-level window, in name
// order, it takes the name, title, enabled and modal flags, the visible buttons with an enabled
// mark and their text, and the pictures, text edits, labels and line edits. Program windows also
// add their page's operation count and text lines. Two states with the same fingerprint are
// treated as one.
QString Explorer::signature() const {
    QStringList parts;
    QList<QWidget*> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            windows << w;
    std::sort(windows.begin(), windows.end(),
              [](QWidget* a, QWidget* b) { return a->objectName() < b->objectName(); });
    for (QWidget* w : windows) {
        QStringList part{w->objectName(), w->windowTitle(), QString::number(w->isEnabled()),
                         QString::number(w == QApplication::activeModalWidget())};
        for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
            if (b->isVisible())
                part << b->objectName() + (b->isEnabled() ? "+" : "-") + b->text();
        for (Picture* p : w->findChildren<Picture*>())
            if (p->isVisible())
                part << p->objectName() + p->picture();
        for (QTextEdit* t : w->findChildren<QTextEdit*>())
            if (t->isVisible())
                part << t->toPlainText();
        for (QLabel* l : w->findChildren<QLabel*>())
            if (l->isVisible())
                part << l->text();
        for (QLineEdit* e : w->findChildren<QLineEdit*>())
            if (e->isVisible())
                part << e->text();
        if (auto* win = qobject_cast<Window*>(w)) {
            part << QString::number(win->page().ops().size());
            part << win->page().textLines().join(u'\n');
        }
        // Fields are joined with the unit separator and windows with the record separator, so text
        // that moves between fields or windows still changes the hash.
        parts << part.join(u'\x1f');
    }
    return QString::fromLatin1(
        QCryptographicHash::hash(parts.join(u'\x1e').toUtf8(), QCryptographicHash::Sha1).toHex());
}

void Explorer::noteFullest(const Path& path) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* win = qobject_cast<Window*>(w);
        if (!win || !win->isVisible())
            continue;
        // The fullest page: the most drawing operations, then the longest text.
        int weight = 0;
        // Each operation weighs 1 plus an eighth of its text length: three operations, one of them
        // with 20 characters, weigh 1+2+1+1 = 5.
        for (const PageOp& op : win->page().ops())
            weight += 1 + int(op.text.size()) / 8;
        auto it = m_fullest.find(win->objectName());
        // For each window name, the heaviest page seen so far wins; a tie keeps the earlier path.
        if (it == m_fullest.end() || it->second < weight)
            m_fullest.insert(win->objectName(), {path, weight});
    }
}

// Walks the path from index from through chained callbacks. Each step is acted; when it has a
// timing, sample gets its label and milliseconds; then due timers run before the next step. Once
// the path is used up, then is called.
void Explorer::replaySteps(const Path& path, size_t from,
                           std::function<void(const QString&, double)> sample,
                           std::function<void()> then) {
    if (from == path.size()) {
        post(std::move(then));
        return;
    }
    const QString label = labelOf(path[from]);
    act(path[from], [=, this](double ms) {
        if (ms >= 0 && sample)
            sample(label, ms);
        runTimers([=, this] { replaySteps(path, from + 1, sample, then); });
    });
}

void Explorer::replay(const Path& path, std::function<void(const QString&, double)> sample,
                      std::function<void()> then) {
    replaySteps(path, 0, std::move(sample), [this, then] { unwind(then); });
}

void Explorer::replayAndStay(const Path& path, std::function<void()> then) {
    replaySteps(path, 0, {}, std::move(then));
}

void Explorer::unwind(std::function<void()> then) {
    unwindStep(40, std::move(then));
}

// Tries, in order: restart a program that has quit; stop at the menu; restart when out of tries;
// close an open popup; otherwise press the leaving button of the last active window. Each try
// waits for paints and timers, then goes again with one try fewer.
void Explorer::unwindStep(int left, std::function<void()> then) {
    if (m_program->hasQuit()) {
        restart();
        post(std::move(then));
        return;
    }
    if (atMenu()) {
        post(std::move(then));
        return;
    }
    if (left == 0) {
        m_problems << QStringLiteral("could not go back to the menu: restarted");
        restart();
        post(std::move(then));
        return;
    }
    auto again = [=, this](double) { runTimers([=, this] { unwindStep(left - 1, then); }); };
    if (QWidget* popup = QApplication::activePopupWidget()) {
        m_app.clearAwaited();
        const std::int64_t started = monotonicNs();
        popup->close();
        waitSettled(started, again);
        return;
    }
    QList<QWidget*> windows = activeWindows();
    windows.removeIf([](QWidget* w) { return qobject_cast<Menu*>(w) != nullptr; });
    // This is the last window by object name, or the modal window when one is up.
    QWidget* button = windows.isEmpty() ? nullptr : leavingButton(windows.constLast());
    if (!button) {
        m_problems << QStringLiteral("no way back from %1: restarted")
                          .arg(windows.isEmpty() ? QStringLiteral("?")
                                                 : windows.constLast()->objectName());
        restart();
        post(std::move(then));
        return;
    }
    act({.window = button->window()->objectName(), .control = button->objectName()}, again);
}

void Explorer::discover(std::function<void()> then) {
    // Works breadth first: paths wait in a queue, starting with the empty path at the menu, and a
    // fingerprint already seen is not queued again. Then is called once the queue runs dry.
    m_discoveryDone = std::move(then);
    if (!m_program)
        restart();
    m_seenStates.insert(signature());
    m_toExpand.push_back({});
    post([this] {
        if (m_toExpand.empty())
            return;
        Path first = m_toExpand.front();
        m_toExpand.pop_front();
        expand(first);
    });
}

void Explorer::expand(Path path) {
    // The path is replayed and left open so that its candidates can be listed and its page noted;
    // then it is undone, and each candidate is tried from the menu by replaying the path again.
    replayAndStay(path, [=, this] {
        std::vector<Step> actions = candidates();
        noteFullest(path);
        unwind([=, this] {
            // Tries each action in turn, then goes on with the next state to expand.
            auto index = std::make_shared<size_t>(0);
            auto next = std::make_shared<std::function<void()>>();
            *next = [=, this] {
                if (*index < actions.size()) {
                    const Step a = actions[(*index)++];
                    tryAction(path, a, *next);
                    return;
                }
                if (m_toExpand.empty()) {
                    auto done = std::exchange(m_discoveryDone, {});
                    post([done] { done(); });
                    return;
                }
                Path following = m_toExpand.front();
                m_toExpand.pop_front();
                expand(following);
            };
            (*next)();
        });
    });
}

void Explorer::tryAction(Path path, Step action, std::function<void()> next) {
    auto keys = std::make_shared<QStringList>();
    replaySteps(
        path, 0, [keys](const QString& label, double) { *keys << label; },
        [=, this] {
            const QString label = labelOf(action);
            const QString before = signature();
            QSet<QString> shownBefore;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible())
                    shownBefore.insert(w->objectName());
            const std::int64_t started = monotonicNs();
            act(action, [=, this](double ms) {
                const bool painted = m_app.lastPaintDone() > started;
                runTimers([=, this] {
                    // An action that ends the program is recorded as an ending, and the walk goes
                    // on from a fresh program.
                    if (m_program->hasQuit()) {
                        m_ending << label;
                        restart();
                        post(next);
                        return;
                    }
                    Path longer = path;
                    longer.push_back(action);
                    const QString after = signature();
                    // A label is recorded only once: the first time it had a timing and either
                    // painted or changed the fingerprint. Opened is the last newly visible
                    // top-level window in Qt's order, or empty if there is none.
                    if (ms >= 0 && (painted || after != before) && !m_seenLabels.contains(label)) {
                        m_seenLabels.insert(label);
                        QString opened;
                        for (QWidget* w : QApplication::topLevelWidgets())
                            if (w->isVisible() && !shownBefore.contains(w->objectName()))
                                opened = w->objectName();
                        m_discoveries.push_back(
                            {longer, label, *keys + QStringList{label}, opened});
                    }
                    noteFullest(longer);
                    // A new state is queued for expansion only if it was never seen before and its
                    // path is shorter than 16 steps.
                    if (!m_seenStates.contains(after) && longer.size() < maxDepth) {
                        m_seenStates.insert(after);
                        m_toExpand.push_back(longer);
                    }
                    unwind(next);
                });
            });
        });
}

}  // namespace volterna::bench
