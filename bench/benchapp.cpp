// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/benchapp.h"

#include <QEvent>
#include <QFile>
#include <QTextStream>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <ctime>

namespace volterna::bench {

// Whole seconds are scaled to nanoseconds and the nanosecond part is added; a signed 64-bit count
// of nanoseconds spans about 292 years, so the product does not overflow.
std::int64_t monotonicNs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return std::int64_t(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

std::int64_t spawnNs() {
    bool ok = false;
    // An unset or non-numeric value fails the parse and gives -1; a set value of 0 is returned as
    // 0.
    const qint64 v = qEnvironmentVariable("VOLTERNA_BENCH_SPAWN_NS").toLongLong(&ok);
    return ok ? v : -1;
}

long statusKiB(const char* field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // The key gets its colon so that only its own line matches. From "VmHWM:   5120 kB" the rest
    // trims to "5120 kB", and its first space-separated token gives 5120. The result is -1 when
    // the file cannot be opened or the field is absent.
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toLong();
    return -1;
}

double percentile(std::vector<double>& samples, double p) {
    if (samples.empty())
        return 0;
    std::sort(samples.begin(), samples.end());
    // Nearest rank, counted from 1: with 10 samples, p=95 gives ceil(9.5)=10, the largest; p=50
    // gives 5, the fifth smallest; p=0 gives 0, clamped to 1, the smallest.
    const auto rank = static_cast<size_t>(std::ceil(p / 100.0 * double(samples.size())));
    return samples[std::clamp<size_t>(rank, 1, samples.size()) - 1];
}

void emitRecord(const QStringList& fields) {
    static QTextStream out(stdout);
    out << fields.join(u'\t') << '\n';
    // Each record is flushed at once so that a reader on the pipe sees every line as it is
    // written.
    out.flush();
}

BenchApp::BenchApp(int& argc, char** argv) : QApplication(argc, argv) {}

bool BenchApp::notify(QObject* receiver, QEvent* event) {
    const QEvent::Type type = event->type();
    // An update request (widgets) or an exposure (the window system) paints the dirty widgets
    // of one window into its backing store and flushes it: the paint is done when it returns.
    const bool sync =
        type == QEvent::UpdateRequest || type == QEvent::Expose || type == QEvent::Paint;
    if (type == QEvent::Show && receiver->isWidgetType()) {
        auto* w = static_cast<QWidget*>(receiver);
        if (w->isWindow())
            m_awaited << w;
    }
    if (type == QEvent::Paint && receiver->isWidgetType())
        m_paintedInSync.insert(static_cast<QWidget*>(receiver)->window());
    if (sync)
        ++m_syncDepth;
    const bool result = QApplication::notify(receiver, event);
    // Only the outermost sync event closes the paint, and only if some Paint happened within it.
    // Every window painted inside gets the same timestamp, leaves the awaited list and is
    // signalled.
    if (sync && --m_syncDepth == 0 && !m_paintedInSync.isEmpty()) {
        const std::int64_t now = monotonicNs();
        m_lastPaintDone = now;
        const QSet<QWidget*> painted = std::exchange(m_paintedInSync, {});
        for (QWidget* w : painted) {
            m_paintDone.insert(w, now);
            m_awaited.removeAll(w);
            emit windowPainted(w);
        }
    }
    return result;
}

bool BenchApp::awaitingFirstPaint() {
    // A window hidden again, destroyed or of no size will never paint: not awaited.
    m_awaited.removeIf(
        [](const QPointer<QWidget>& w) { return !w || !w->isVisible() || w->size().isEmpty(); });
    return !m_awaited.isEmpty();
}

}  // namespace volterna::bench
