// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// All program timing goes through the scheduler: the real clock runs timers on QTimer, the
// virtual clock (tests, gallery) runs them only when advance() is called, so a 5 s splash or a
// chain of 2 s animation steps is stepped through instantly and to the millisecond.

#include <QObject>
#include <QString>
#include <QTimer>
#include <vector>

namespace volterna {

class Timer;

class Scheduler {
public:
    static Scheduler& instance();

    // Switches the whole program to the virtual clock. Call before any Timer is enabled.
    void useVirtualClock();
    bool isVirtual() const { return m_virtual; }

    // Virtual time in milliseconds since the clock was switched to virtual.
    qint64 now() const { return m_now; }

    // Virtual clock only: moves time forward by ms, firing every timer that falls due, in the
    // order of their due times (a tick handler may enable or disable other timers).
    void advance(qint64 ms);

    // Virtual clock only: the milliseconds until the next enabled timer falls due, or -1.
    qint64 nextDue() const;

private:
    friend class Timer;
    void arm(Timer* timer);
    void disarm(Timer* timer);

    bool m_virtual = false;
    qint64 m_now = 0;
    std::vector<Timer*> m_armed;
};

// A timer control: an interval, an enabled flag and a tick signal; it keeps ticking every
// interval while enabled, and its handlers disable it when they want a single tick.
class Timer : public QObject {
    Q_OBJECT
public:
    explicit Timer(const QString& name, int intervalMs, bool enabled, QObject* parent = nullptr);
    ~Timer() override;

    int interval() const { return m_interval; }
    void setInterval(int ms);
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);

signals:
    void tick();

private:
    friend class Scheduler;
    void fire();

    int m_interval;
    bool m_enabled = false;
    qint64 m_due = 0;
    QTimer m_real;
};

}  // namespace volterna
