#include "platform/Clock.h"

#include <QtTest>

class tst_Clock : public QObject
{
    Q_OBJECT
private slots:
    void fixedMomentAndRunningAgain();
};

void tst_Clock::fixedMomentAndRunningAgain()
{
    // A moment just before midnight: the date and time readings must come from the same moment.
    const QDateTime moment(QDate(2026, 12, 31), QTime(23, 59, 59, 999));
    Clock::setFixed(moment);
    QCOMPARE(Clock::currentDateTime(), moment);
    QCOMPARE(Clock::currentDate(), QDate(2026, 12, 31));
    QCOMPARE(Clock::currentTime(), QTime(23, 59, 59, 999));
    QCOMPARE(Clock::currentDateTimeUtc(), moment.toUTC());
    QCOMPARE(Clock::currentDateTimeUtc().timeSpec(), Qt::UTC);

    // A moment given in UTC still reads back as local time, as the running clock does.
    const QDateTime utcMoment(QDate(2026, 6, 1), QTime(12, 0), Qt::UTC);
    Clock::setFixed(utcMoment);
    QCOMPARE(Clock::currentDateTime().timeSpec(), Qt::LocalTime);
    QCOMPARE(Clock::currentDateTime(), utcMoment);

    Clock::clearFixed();
    const QDateTime before = QDateTime::currentDateTime();
    const QDateTime now = Clock::currentDateTime();
    QVERIFY(now >= before);
    QVERIFY(now <= QDateTime::currentDateTime());
}

QTEST_APPLESS_MAIN(tst_Clock)
#include "tst_clock.moc"
