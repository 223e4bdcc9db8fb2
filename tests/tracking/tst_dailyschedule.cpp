#include "tracking/clsDailySchedule.h"

#include <QtTest>

// The daily automatic actions: when a run is due, and that a busy window delays it without
// losing a day.
class tst_DailySchedule : public QObject
{
    Q_OBJECT
private slots:
    void ticks_data();
    void ticks();
};

void tst_DailySchedule::ticks_data()
{
    QTest::addColumn<QTime>("at");
    // Ticks as "d hh:mm:ss" (d the day of December), a trailing "!" marks a tick the window is
    // busy for (the schedule is not asked); the expected runs are the ticks that ran.
    QTest::addColumn<QStringList>("ticks");
    QTest::addColumn<QStringList>("runs");
    QTest::newRow("once a day at the first tick after the time")
        << QTime(17, 0) << QStringList{"1 16:59:30", "1 17:00:30", "1 17:01:30", "1 17:05:30", "2 16:59:30", "2 17:00:30"}
        << QStringList{"1 17:00:30", "2 17:00:30"};
    QTest::newRow("end of day runs after midnight")
        << QTime(23, 59, 59) << QStringList{"1 23:59:40", "2 00:00:40", "2 00:01:40"} << QStringList{"2 00:00:40"};
    QTest::newRow("a time shortly before midnight runs once")
        << QTime(23, 58) << QStringList{"1 23:57:50", "1 23:58:50", "2 00:00:50"} << QStringList{"1 23:58:50"};
    QTest::newRow("busy past the five minutes still runs")
        << QTime(17, 0) << QStringList{"1 16:59:30", "1 17:00:30!", "1 17:03:30!", "1 17:06:30!", "1 17:07:30", "1 17:08:30"}
        << QStringList{"1 17:07:30"};
    QTest::newRow("started long after the time waits for the next day")
        << QTime(8, 0) << QStringList{"1 12:00:00", "1 13:00:00", "2 08:00:10"} << QStringList{"2 08:00:10"};
    QTest::newRow("started just after the time runs")
        << QTime(8, 0) << QStringList{"1 08:02:00", "1 08:03:00"} << QStringList{"1 08:02:00"};
}

void tst_DailySchedule::ticks()
{
    QFETCH(QTime, at);
    QFETCH(QStringList, ticks);
    QFETCH(QStringList, runs);
    clsDailySchedule schedule;
    QStringList ran;
    for (QString tick : ticks) {
        const bool busy = tick.endsWith(u'!');
        tick.remove(u'!');
        const QDateTime now(QDate(2026, 12, tick.section(u' ', 0, 0).toInt()),
                            QTime::fromString(tick.section(u' ', 1), QStringLiteral("hh:mm:ss")));
        if (busy)
            continue;
        if (schedule.isDue(at, now)) {
            schedule.markRun(at, now);
            ran.append(tick);
        }
    }
    QCOMPARE(ran, runs);
}

QTEST_GUILESS_MAIN(tst_DailySchedule)
#include "tst_dailyschedule.moc"
