// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What every benchmark program shares: an application that knows when each window has finished
// painting (its paint and the flush to the screen), the monotonic clock, percentiles and the
// process's memory figures.

#include <QApplication>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QString>
#include <cstdint>
#include <vector>

namespace volterna::bench {

// Nanoseconds on the monotonic clock, comparable between processes.
std::int64_t monotonicNs();
// The moment the runner started this process (passed in VOLTERNA_BENCH_SPAWN_NS), or -1.
std::int64_t spawnNs();

// Kibibytes from /proc/self/status: "VmHWM" (peak resident) or "VmRSS" (resident now).
long statusKiB(const char* field);

// Percentile by nearest rank over the samples (sorted in place).
double percentile(std::vector<double>& samples, double p);

// One line of figures for the runner: tab-separated fields after the record kind.
void emitRecord(const QStringList& fields);

// The event loop with a clock on painting: a window's paint is done when the update or exposure
// that painted it (and flushed it to the screen) returns.
class BenchApp : public QApplication {
    Q_OBJECT
public:
    BenchApp(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // Moments, in monotonic ns, of the last finished paint of any window, and of each window.
    std::int64_t lastPaintDone() const { return m_lastPaintDone; }
    std::int64_t paintDoneOf(QWidget* window) const { return m_paintDone.value(window, -1); }
    // Windows shown since the last call that have not been painted yet.
    bool awaitingFirstPaint();
    void clearAwaited() { m_awaited.clear(); }

signals:
    void windowPainted(QWidget* window);

private:
    int m_syncDepth = 0;
    QSet<QWidget*> m_paintedInSync;
    std::int64_t m_lastPaintDone = -1;
    QHash<QWidget*, std::int64_t> m_paintDone;
    QList<QPointer<QWidget>> m_awaited;
};

}  // namespace volterna::bench
