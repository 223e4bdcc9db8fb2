#include "common/TestEnvironment.h"

#include "controls/ui/wDateTime.h"
#include "platform/Clock.h"
#include "reports/ui/wLogDateRange.h"
#include "reports/ui/wLogDateRangeBar.h"
#include "tracking/clsAdminLogChoiceDate.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QTimeEdit>
#include <QtTest>

// The date-range picker: periods counted from the settable clock (midnight and the turn of a
// year included), the Custom range's check, and what reading back leaves in the criterion.
class tst_LogDateRange : public QObject
{
    Q_OBJECT
public:
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void cleanup() { Clock::clearFixed(); }
    void periodsFromTheClock_data();
    void periodsFromTheClock();
    void fillCheckAndReadBack();
    void barHandsOverWholeDays();
};

namespace {
void choose(wLogDateRange& picker, int option)
{
    picker.optionBox()->setCurrentIndex(picker.optionBox()->findData(option));
}
} // namespace

void tst_LogDateRange::periodsFromTheClock_data()
{
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<int>("option");
    QTest::addColumn<QDate>("first");
    QTest::addColumn<QDate>("last");
    const QDateTime monday(QDate(2026, 5, 4), QTime(17, 0));
    const QDateTime newYear(QDate(2027, 1, 1), QTime(0, 0));
    const QDateTime sunday(QDate(2026, 3, 1), QTime(0, 0));
    using C = clsAdminLogChoiceDate;
    QTest::newRow("today") << monday << int(C::doToday) << QDate(2026, 5, 4) << QDate(2026, 5, 4);
    QTest::newRow("last week, monday") << monday << int(C::doLastWeek) << QDate(2026, 4, 26) << QDate(2026, 5, 2);
    QTest::newRow("this month") << monday << int(C::doThisMonth) << QDate(2026, 5, 1) << QDate(2026, 5, 31);
    QTest::newRow("yesterday at new year") << newYear << int(C::doYesterday) << QDate(2026, 12, 31) << QDate(2026, 12, 31);
    QTest::newRow("week across the year") << newYear << int(C::doThisWeek) << QDate(2026, 12, 27) << QDate(2027, 1, 2);
    QTest::newRow("last month at new year") << newYear << int(C::doLastMonth) << QDate(2026, 12, 1) << QDate(2026, 12, 31);
    QTest::newRow("last year at new year") << newYear << int(C::doLastYear) << QDate(2026, 1, 1) << QDate(2026, 12, 31);
    QTest::newRow("this year") << newYear << int(C::doThisYear) << QDate(2027, 1, 1) << QDate(2027, 12, 31);
    QTest::newRow("week starting at midnight sunday") << sunday << int(C::doThisWeek) << QDate(2026, 3, 1) << QDate(2026, 3, 7);
    QTest::newRow("last month in february") << sunday << int(C::doLastMonth) << QDate(2026, 2, 1) << QDate(2026, 2, 28);
}

void tst_LogDateRange::periodsFromTheClock()
{
    QFETCH(QDateTime, now);
    QFETCH(int, option);
    QFETCH(QDate, first);
    QFETCH(QDate, last);
    Clock::setFixed(now);
    wLogDateRange picker;
    clsAdminLogChoiceDate criterion(QDateTime(QDate(2020, 1, 1), QTime(8, 0)), QDateTime(QDate(2020, 1, 2), QTime(9, 0)));
    picker.WriteValuesToUi(&criterion);
    QVERIFY(picker.arePickersEnabled());
    choose(picker, option);
    QVERIFY(!picker.arePickersEnabled());
    QCOMPARE(picker.shownStart(), QDateTime(first, clsAdminLogChoiceDate::dayStartTime()));
    QCOMPARE(picker.shownEnd().date(), last);
    QVERIFY(picker.isInputValid());
    // Reading a period back leaves the stored custom range alone.
    picker.ReadValuesFromUi(&criterion);
    QCOMPARE(criterion.getDateOption(), option);
    QCOMPARE(criterion.getStartDate(), QDateTime(QDate(2020, 1, 1), QTime(8, 0)));
}

void tst_LogDateRange::fillCheckAndReadBack()
{
    Clock::setFixed(QDateTime(QDate(2026, 5, 4), QTime(17, 0)));
    using C = clsAdminLogChoiceDate;
    wLogDateRange picker;
    // A period fills as today, from the day's start to its end, in disabled pickers.
    C week;
    week.setDateOption(C::doThisWeek);
    picker.WriteValuesToUi(&week);
    QCOMPARE(picker.optionBox()->currentData().toInt(), int(C::doThisWeek));
    QCOMPARE(picker.shownStart(), QDateTime(QDate(2026, 5, 4), QTime(0, 0)));
    QCOMPARE(picker.shownEnd().date(), QDate(2026, 5, 4));
    QVERIFY(!picker.arePickersEnabled());
    // Switching to Custom keeps what the period showed.
    choose(picker, C::doCustom);
    QVERIFY(picker.arePickersEnabled());
    QCOMPARE(picker.shownStart(), QDateTime(QDate(2026, 5, 4), QTime(0, 0)));

    // All Time where the host does not offer it: Custom with the criterion's range.
    C all(QDateTime(QDate(2026, 1, 2), QTime(7, 15, 42)), QDateTime(QDate(2026, 1, 3), QTime(6, 0)));
    all.setDateOption(C::doAllTime);
    picker.WriteValuesToUi(&all, false);
    QCOMPARE(picker.optionBox()->findData(int(C::doAllTime)), -1);
    QCOMPARE(picker.optionBox()->currentData().toInt(), int(C::doCustom));
    C back;
    picker.ReadValuesFromUi(&back);
    QCOMPARE(back.getDateOption(), int(C::doCustom));
    QCOMPARE(back.getStartDate(), QDateTime(QDate(2026, 1, 2), QTime(7, 15, 42)));   // seconds kept
    QCOMPARE(back.getEndDate(), QDateTime(QDate(2026, 1, 3), QTime(6, 0)));

    // Custom: the From moment must come before the To moment.
    const struct { QDateTime from, to; bool valid; } cases[] = {
        {QDateTime(QDate(2026, 5, 4), QTime(9, 0)), QDateTime(QDate(2026, 5, 4), QTime(9, 0)), false},
        {QDateTime(QDate(2026, 5, 4), QTime(9, 0)), QDateTime(QDate(2026, 5, 4), QTime(9, 1)), true},
        {QDateTime(QDate(2026, 5, 4), QTime(23, 0)), QDateTime(QDate(2026, 5, 5), QTime(1, 0)), true},
        {QDateTime(QDate(2026, 5, 5), QTime(1, 0)), QDateTime(QDate(2026, 5, 4), QTime(23, 0)), false},
    };
    for (const auto& c : cases) {
        C custom(c.from, c.to);
        custom.setDateOption(C::doCustom);
        picker.WriteValuesToUi(&custom);
        QVERIFY2(picker.isInputValid() == c.valid, qPrintable(c.from.toString(Qt::ISODate) + " " + c.to.toString(Qt::ISODate)));
    }
}

// The one-line bar of the attendance report: it starts on All Time with today in both boxes, a
// period fills and locks the boxes, Custom keeps them editable, and the criterion covers the To
// day to its end.
void tst_LogDateRange::barHandsOverWholeDays()
{
    const QDate today(2026, 5, 14);
    Clock::setFixed(QDateTime(today, QTime(15, 30)));
    wLogDateRangeBar bar;
    bar.show();
    QCOMPARE(bar.cboDateRangeOption->currentData().toInt(), int(clsAdminLogChoiceDate::doAllTime));
    QCOMPARE(bar.getStartDate(), today);
    QCOMPARE(bar.getEndDate(), today);
    QVERIFY(bar.isInputValid());
    QVERIFY(!bar.wDateStart->isVisible());
    QVERIFY(!bar.lblEndDate->isVisible());

    bar.cboDateRangeOption->setCurrentIndex(bar.cboDateRangeOption->findData(int(clsAdminLogChoiceDate::doThisMonth)));
    QVERIFY(bar.wDateStart->isVisible());
    QVERIFY(!bar.wDateStart->isEnabled());
    QDate first, last;
    QVERIFY(clsAdminLogChoiceDate::getPeriod(clsAdminLogChoiceDate::doThisMonth, today, first, last));
    QCOMPARE(bar.getStartDate(), first);
    QCOMPARE(bar.getEndDate(), last);
    auto choice = bar.getLogDateChoice();
    QCOMPARE(choice->getDateOption(), int(clsAdminLogChoiceDate::doThisMonth));
    QCOMPARE(choice->getStartDate(), QDateTime(first, QTime(0, 0)));

    bar.cboDateRangeOption->setCurrentIndex(bar.cboDateRangeOption->findData(int(clsAdminLogChoiceDate::doYesterday)));
    bar.cboDateRangeOption->setCurrentIndex(bar.cboDateRangeOption->findData(int(clsAdminLogChoiceDate::doCustom)));
    QVERIFY(bar.wDateEnd->isEnabled());
    QCOMPARE(bar.getStartDate(), today.addDays(-1));
    QCOMPARE(bar.getEndDate(), today.addDays(-1));
    QVERIFY(bar.isInputValid());   // From equal to To
    choice = bar.getLogDateChoice();
    QCOMPARE(choice->getDateOption(), int(clsAdminLogChoiceDate::doCustom));
    // The To day counts whole: a stay that ended in its afternoon is inside the range.
    QVERIFY(choice->getEndDate() > QDateTime(today.addDays(-1), QTime(23, 0)));
    bar.wDateStart->setDate(today);
    QVERIFY(!bar.isInputValid());   // From one day after To
}

QTEST_MAIN(tst_LogDateRange)
#include "tst_logdaterange.moc"
