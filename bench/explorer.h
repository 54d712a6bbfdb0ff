// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Walks the running program as a student clicks through it, discovering at run time what there
// is to click: the items of the menu bar, then in each window that comes up its visible, enabled
// buttons and the pictures that react to a click. Modal windows are part of the walk; the way
// back to the menu answers them by cancelling or by their default button.
//
// Every action runs from the event loop (a modal window's handler waits in a nested loop), and
// an action is settled when every window it showed has been painted and nothing is left to do;
// its latency is the time from the action to the end of the last paint it caused.

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QWidget;

namespace volterna {
class Program;
}

namespace volterna::bench {

class BenchApp;

// One action of the walk: a menu item (by the object names of its menus and item) or a control
// of a window (by their object names).
struct Step {
    bool menu = false;
    QStringList menuPath;
    QString window;
    QString control;
    bool operator==(const Step&) const = default;
};
using Path = std::vector<Step>;

// What one discovered action is called in the tables: "Window [caption] > control".
struct Discovery {
    Path path;         // from the menu window to this action, included
    QString label;     // of the last action
    QStringList keys;  // the label of every action along the path
    QString opened;    // the window the action showed (empty if none)
};

class Explorer : public QObject {
    Q_OBJECT
public:
    explicit Explorer(BenchApp& app);
    ~Explorer() override;

    Program& program();

    // Starts the program on the virtual clock and waits out the splash.
    void restart();

    // Queues work; everything runs in order from the event loop, `then` once it is all done.
    void discover(std::function<void()> then);
    // Replays a path from the menu window, calling `sample(label, ms)` for each action, then
    // goes back to the menu window.
    void replay(const Path& path, std::function<void(const QString&, double)> sample,
                std::function<void()> then);
    // Replays a path and leaves the program where it ends.
    void replayAndStay(const Path& path, std::function<void()> then);
    // Goes back to the menu window.
    void unwind(std::function<void()> then);

    const std::vector<Discovery>& discoveries() const { return m_discoveries; }
    // For each window, the path that shows its fullest page, and how full that page is.
    const QHash<QString, std::pair<Path, int>>& fullestPages() const { return m_fullest; }
    // Actions that ended the program (not repeated).
    QStringList ending() const { return m_ending; }
    QStringList problems() const { return m_problems; }
    // The time of each action's first run in this process (ms), by label.
    const QHash<QString, double>& firstRuns() const { return m_firstRuns; }

    // The visible windows of the program, by name.
    static QWidget* visibleWindow(const QString& name);

private:
    void post(std::function<void()> f);
    // Runs an action now and calls `done(ms)` once it has settled.
    void act(const Step& step, std::function<void(double)> done);
    bool perform(const Step& step);
    void waitSettled(std::int64_t started, std::function<void(double)> done);
    void checkSettled();
    void runTimers(std::function<void()> then);
    void replaySteps(const Path& path, size_t from,
                     std::function<void(const QString&, double)> sample,
                     std::function<void()> then);
    void unwindStep(int left, std::function<void()> then);
    void expand(Path path);
    void tryAction(Path path, Step action, std::function<void()> next);

    QString labelOf(const Step& step) const;
    std::vector<Step> candidates() const;
    QString signature() const;
    bool atMenu() const;
    void noteFullest(const Path& path);

    BenchApp& m_app;
    std::unique_ptr<Program> m_program;
    // The action in flight: when it started and what to do once it settles.
    std::int64_t m_started = -1;
    std::int64_t m_deadline = 0;
    std::function<void(double)> m_settled;
    bool m_checkPosted = false;

    std::deque<Path> m_toExpand;
    QSet<QString> m_seenStates;
    QSet<QString> m_seenLabels;
    QSet<QString> m_dropped;
    std::vector<Discovery> m_discoveries;
    QHash<QString, std::pair<Path, int>> m_fullest;
    QStringList m_ending;
    QStringList m_problems;
    QHash<QString, double> m_firstRuns;
    std::function<void()> m_discoveryDone;
};

}  // namespace volterna::bench
