// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/scheduler.h"

#include <algorithm>

namespace volterna {

Scheduler& Scheduler::instance() {
    static Scheduler scheduler;
    return scheduler;
}

void Scheduler::useVirtualClock() {
    m_virtual = true;
}

void Scheduler::arm(Timer* timer) {
    // Due one interval after the current virtual time; arming an armed timer only moves its due
    // time.
    timer->m_due = m_now + timer->m_interval;
    if (std::find(m_armed.begin(), m_armed.end(), timer) == m_armed.end())
        m_armed.push_back(timer);
}

void Scheduler::disarm(Timer* timer) {
    m_armed.erase(std::remove(m_armed.begin(), m_armed.end(), timer), m_armed.end());
}

qint64 Scheduler::nextDue() const {
    if (m_armed.empty())
        return -1;
    qint64 due = m_armed.front()->m_due;
    for (const Timer* t : m_armed)
        due = std::min(due, t->m_due);
    // Relative to now: at 1000 ms with timers due at 3000 and 1500, the answer is 500.
    return due - m_now;
}

// Every pass scans the armed timers again, so a timer armed or disarmed by a tick handler counts
// at once.
void Scheduler::advance(qint64 ms) {
    const qint64 target = m_now + ms;
    for (;;) {
        // The earliest timer due by the target; ties go to the timer armed first.
        Timer* next = nullptr;
        for (Timer* t : m_armed)
            if (t->m_due <= target && (!next || t->m_due < next->m_due))
                next = t;
        if (!next)
            break;
        // Time jumps to the due time; the next due time is set before the tick, so a handler's
        // setEnabled overrides it. With 2000 ms, advance(5000) from 0 fires at 2000 and 4000,
        // leaving it due at 6000.
        m_now = next->m_due;
        next->m_due = m_now + std::max(1, next->m_interval);
        next->fire();
    }
    m_now = target;
}

Timer::Timer(const QString& name, int intervalMs, bool enabled, QObject* parent)
    : QObject(parent), m_interval(intervalMs) {
    setObjectName(name);
    m_real.setTimerType(Qt::PreciseTimer);
    connect(&m_real, &QTimer::timeout, this, &Timer::fire);
    setEnabled(enabled);
}

Timer::~Timer() {
    // Removed from the armed list so advance never fires a destroyed timer.
    Scheduler::instance().disarm(this);
}

void Timer::setInterval(int ms) {
    m_interval = ms;
    if (m_enabled)
        setEnabled(true);  // restart the count, as changing the interval of a running timer does
}

void Timer::setEnabled(bool enabled) {
    // An interval of zero or less leaves the timer disabled.
    m_enabled = enabled && m_interval > 0;
    Scheduler& scheduler = Scheduler::instance();
    if (scheduler.isVirtual()) {
        if (m_enabled)
            scheduler.arm(this);
        else
            scheduler.disarm(this);
    } else if (m_enabled) {
        m_real.start(m_interval);
    } else {
        m_real.stop();
    }
}

void Timer::fire() {
    if (m_enabled)
        emit tick();
}

}  // namespace volterna
