// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

// The virtual clock of the scheduler: timers tick at their exact due times, in order, keep
// ticking while enabled, and a tick handler may hand over to the next timer of a chain.

#include <QTest>

#include "shell/scheduler.h"

using namespace volterna;

class TestScheduler : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { Scheduler::instance().useVirtualClock(); }

    void ticksAtTheBoundaryAndRepeats_data();
    void ticksAtTheBoundaryAndRepeats();
    void chainOfTimersTwoSecondsApart();
    void disabledTimerNeverTicks();
};

void TestScheduler::ticksAtTheBoundaryAndRepeats_data() {
    QTest::addColumn<QList<int>>("steps");
    QTest::addColumn<int>("ticks");
    QTest::addRow("one ms short") << QList<int>{4999} << 0;
    QTest::addRow("on the boundary") << QList<int>{5000} << 1;
    QTest::addRow("in two steps") << QList<int>{4999, 1} << 1;
    QTest::addRow("three intervals at once") << QList<int>{15000} << 3;
    QTest::addRow("just short of the second") << QList<int>{9999} << 1;
}

void TestScheduler::ticksAtTheBoundaryAndRepeats() {
    QFETCH(QList<int>, steps);
    QFETCH(int, ticks);
    Timer timer(QStringLiteral("Timer1"), 5000, true);
    int seen = 0;
    connect(&timer, &Timer::tick, [&] { ++seen; });
    for (int ms : steps)
        Scheduler::instance().advance(ms);
    QCOMPARE(seen, ticks);
}

void TestScheduler::chainOfTimersTwoSecondsApart() {
    // Each tick disables its own timer and enables the next, as the animations do.
    Timer t1(QStringLiteral("Timer1"), 2000, false), t2(QStringLiteral("Timer2"), 2000, false),
        t3(QStringLiteral("Timer3"), 2000, false);
    QList<QPair<QString, qint64>> log;
    const qint64 start = Scheduler::instance().now();
    auto chain = [&](Timer& self, Timer* next) {
        connect(&self, &Timer::tick, [&log, &self, next, start] {
            log << qMakePair(self.objectName(), Scheduler::instance().now() - start);
            self.setEnabled(false);
            if (next)
                next->setEnabled(true);
        });
    };
    chain(t1, &t2);
    chain(t2, &t3);
    chain(t3, nullptr);
    t1.setEnabled(true);
    Scheduler::instance().advance(5999);
    QCOMPARE(log.size(), 2);
    Scheduler::instance().advance(1);
    Scheduler::instance().advance(10000);
    const QList<QPair<QString, qint64>> expected = {
        {"Timer1", 2000}, {"Timer2", 4000}, {"Timer3", 6000}};
    QCOMPARE(log, expected);
    QVERIFY(!t1.isEnabled() && !t2.isEnabled() && !t3.isEnabled());
    QCOMPARE(Scheduler::instance().nextDue(), qint64(-1));
}

void TestScheduler::disabledTimerNeverTicks() {
    Timer timer(QStringLiteral("Timer1"), 2000, true);
    int seen = 0;
    connect(&timer, &Timer::tick, [&] { ++seen; });
    Scheduler::instance().advance(1000);
    timer.setEnabled(false);
    Scheduler::instance().advance(10000);
    QCOMPARE(seen, 0);
    timer.setEnabled(true);  // enabling starts a full interval again
    Scheduler::instance().advance(1999);
    QCOMPARE(seen, 0);
    Scheduler::instance().advance(1);
    QCOMPARE(seen, 1);
}

QTEST_GUILESS_MAIN(TestScheduler)
#include "tst_scheduler.moc"
