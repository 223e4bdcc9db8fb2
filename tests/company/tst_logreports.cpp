/*
 * Logs events into a company database and compares what the chart and attendance queries return
 * with tables counted by hand. Each test builds a fixture, lets prepare open it and choose the
 * user and the workstation's location, logs its rows and only then asks for the reports.
 * Recordsets are flattened to joined text, so one comparison covers a whole result. The objects
 * reached through modApp and the fixed clock are shared state, which is why the clock is released
 * after each test.
 */
#include "CompanyFixture.h"

#include "admin/clsAdminAccUser.h"
#include "reports/clsChartDefinition.h"
#include "reports/modChartView.h"
#include "common/TestEnvironment.h"
#include "admin/clsAdminDBIAcc.h"
#include "tracking/clsAdminDBILog.h"
#include "tracking/clsAdminDBIRes.h"
#include "data/core/clsWDORecordset.h"
#include "data/schema/clsWDOXColumnList.h"
#include "platform/Clock.h"
#include "tracking/clsAdminLogAttendance.h"
#include "tracking/clsAdminLogPerson.h"
#include "tracking/clsAdminResCardSource.h"
#include "tracking/clsAdminResLocation.h"
#include "tracking/modAdminDBILog.h"
#include "util/clsArrayList.h"
#include "workstation/clsWorkstation.h"

#include <QtTest>

// What the reports read of the logs: chart counts per interval, the attendance report with its
// running totals and totals per person, and attendance rows deleted by hand.
class tst_LogReports : public QObject
{
    Q_OBJECT
public:
    // QTEST_MAIN calls this before it creates the application object, so the folders are set up
    // ahead of the tests.
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("Rallyon")); }
    // Qt Test runs this after each test function and data row, also when a failed check made the
    // test return early, so a fixed time can't leak into the next one.
    void cleanup() { Clock::clearFixed(); }
    void chartCounts_data() { addEngineRows(); }
    void chartCounts();
    void attendanceReport_data() { addEngineRows(); }
    void attendanceReport();

private:
    using Company = LogCompany;
    static bool prepare(CompanyFixture& f, Company& c);
    // group counts from 0: index 0 is the group shown as G1 in the expected texts, index 1 is G2.
    static bool log(const Company& c, int group, int action, const QDateTime& when, const QString& holder = QStringLiteral("P"));
    // Each row of the recordset as its columns' texts joined by "|".
    static QStringList table(const std::shared_ptr<clsWDORecordset>& rs);
    // A missing recordset or column list gives an empty list, so a size check fails instead of a
    // null pointer being followed.
    static QStringList columns(const std::shared_ptr<clsWDORecordset>& rs)
    {
        const auto list = rs ? rs->getFetchedWDOXColumnList() : nullptr;
        return list ? list->getColumnNames() : QStringList();
    }
};

bool tst_LogReports::prepare(CompanyFixture& f, Company& c)
{
    if (!f.load())
        return false;
    // The user is looked up through the company's own data, so the fixture has to be loaded first.
    modApp::setCurrentUser(modApp::getDBIAcc()->getUserFromName(QStringLiteral("Administrator"), false));
    if (!c.add(QStringLiteral("Hall"), QStringLiteral("G%1")))
        return false;
    // Must follow c.add, which supplies the location made the workstation's own here.
    modApp::getWorkstationOptions()->setLocationID(c.location);
    return true;
}

bool tst_LogReports::log(const Company& c, int group, int action, const QDateTime& when, const QString& holder)
{
    clsAdminLogPerson row;
    row.setAction(action);
    row.setResult(lrSuccess);
    row.setDateOfEvent(when);
    row.setUserID(c.user);
    row.setLocationID(c.location);
    row.setCardSourceID(c.groups[group]);
    row.setCardHolderID(holder);
    // Gives each person a text that differs from the ID: A is stored with "a", B with "b".
    // attendanceReport finds these again in its name column.
    row.setReportField(1, holder.toLower());
    return modApp::getDBILog()->addPersonLogEntry(&row);
}

QStringList tst_LogReports::table(const std::shared_ptr<clsWDORecordset>& rs)
{
    QStringList rows;
    // Null gets a text of its own, so it can't pass for a recordset without rows.
    if (!rs)
        return {QStringLiteral("no recordset")};
    const QStringList names = columns(rs);
    for (rs->moveToFirstRecord(); !rs->isEOF(); rs->moveToNextRecord()) {
        QStringList cells;
        for (const QString& name : names) {
            const QVariant v = rs->getFieldValue(name);
            // QString::number drops trailing zeros, so 2.0 becomes "2", the form used in the
            // expected rows.
            cells << (v.typeId() == QMetaType::Double ? QString::number(v.toDouble()) : v.toString());
        }
        rows << cells.join(u'|');
    }
    return rows;
}

void tst_LogReports::chartCounts()
{
    COMPANY_FIXTURE(f);
    Company c;
    QVERIFY(prepare(f, c));
    const auto at = [](int m, int d, int h, int min, int s) { return QDateTime(QDate(2024, m, d), QTime(h, min, s)); };
    QVERIFY(log(c, 0, laCheckIn, QDateTime(QDate(2023, 12, 31), QTime(23, 59, 59)))); // before the range
    // The last second of January, one second before the next row, so the pair pins the border
    // between two month columns.
    QVERIFY(log(c, 0, laCheckIn, at(1, 31, 23, 59, 59)));
    QVERIFY(log(c, 0, laCheckIn, at(2, 1, 0, 0, 0)));  // a month's first moment counts for that month
    QVERIFY(log(c, 0, laCheckOut, at(2, 10, 9, 0, 0))); // not a chosen action
    QVERIFY(log(c, 1, laCheckIn, at(3, 31, 23, 0, 0)));
    QVERIFY(log(c, 1, laCheckedInRepeated, at(2, 29, 12, 0, 0)));

    clsChartDefinition chart;
    chart.getActionChoice().setActionChoice(clsAdminLogChoiceAction::acChosenList);
    chart.getActionChoice().setActionList({QString::number(laCheckIn), QString::number(laCheckedInRepeated)});
    chart.getDateChoice().setDateOption(clsAdminLogChoiceDate::doCustom);
    chart.getDateChoice().setStartDate(QDateTime(QDate(2024, 1, 1), QTime(0, 0)));
    // The end is the last millisecond of 31 March, which keeps the row logged at 23:00 that day
    // inside the range.
    chart.getDateChoice().setEndDate(QDateTime(QDate(2024, 3, 31), QTime(23, 59, 59, 999)));
    chart.getCardSourceChoice().setCardSourceOption(clsAdminLogChoiceCardSource::csoChosenList);
    chart.getCardSourceChoice().setCardSourceList({QString::number(c.groups[0]), QString::number(c.groups[1])});
    chart.getLocationChoice().setLocationOption(clsAdminLogChoiceLocation::loCurrentLocation);
    chart.determineIntervalFromDateChoice();
    QCOMPARE(chart.getInterval(), QStringLiteral("m"));
    // Puts the current time inside the charted range, so what follows doesn't depend on the day
    // the test is run.
    Clock::setFixed(at(2, 15, 12, 0, 0));
    QVERIFY(chart.useDateNames());

    auto rs = modChartView::getRecordSetForChartView(&chart, c.groups[0], c.location);
    QVERIFY(rs);
    // Two name columns, group and location, then one for each of the three months; index 2 is
    // therefore January.
    QCOMPARE(columns(rs).size(), 5);
    QCOMPARE(columns(rs).at(2), QLocale().monthName(1));
    QStringList counts = table(rs);
    // Sorted because the order of the rows is not part of this check.
    counts.sort();
    // G1 has 31 January and 1 February, giving 1, 1, 0. G2 has 29 February and 31 March, giving 0,
    // 1, 1. The December row and the check-out appear nowhere.
    QCOMPARE(counts, (QStringList {"G1|Hall|1|1|0", "G2|Hall|0|1|1"}));

    // Hourly totals over the whole range, one column per hour of the day.
    chart.setShowHourlyTotals(true);
    rs = modChartView::getRecordSetForChartView(&chart, c.groups[0], c.location);
    QVERIFY(rs);
    // The same two name columns followed by 24 hours.
    QCOMPARE(columns(rs).size(), 26);
    QCOMPARE(columns(rs).at(2), QStringLiteral("12:00 AM"));
    counts = table(rs);
    counts.sort();
    // Builds the 24 hour cells, each holding how often its hour occurs in busy: {0, 23} gives 1 in
    // the first and last cell and 0 in the 22 between.
    const auto hours = [](QList<int> busy) {
        QStringList cells;
        for (int h = 0; h < 24; ++h)
            cells << QString::number(busy.count(h));
        return cells.join(u'|');
    };
    // Dates no longer matter, only the hour: G1 was logged at 23:59:59 and 00:00:00, G2 at 12:00
    // and 23:00. The December row at 23:59:59 would raise G1's last cell to 2 if it were let in.
    QCOMPARE(counts, (QStringList {"G1|Hall|" + hours({0, 23}), "G2|Hall|" + hours({12, 23})}));

    // A chart over no group counts nothing; one without actions has no query.
    chart.getCardSourceChoice().setCardSourceList({});
    chart.getLocationChoice().setLocationOption(clsAdminLogChoiceLocation::loChosenList);
    chart.setShowHourlyTotals(false);
    // With the group list empty, the result is a single row without name columns, holding the
    // months' counts across both groups: January 1, February 2 (the 1st and the 29th), March 1.
    QCOMPARE(table(modChartView::getRecordSetForChartView(&chart, c.groups[0], c.location)), QStringList {"1|2|1"});
    chart.getActionChoice().setActionChoice(clsAdminLogChoiceAction::acAllActions);
    QVERIFY(!modChartView::getRecordSetForChartView(&chart, c.groups[0], c.location));
}

void tst_LogReports::attendanceReport()
{
    COMPANY_FIXTURE(f);
    Company c;
    QVERIFY(prepare(f, c));
    const auto day = [](int d, int h) { return QDateTime(QDate(2024, 3, d), QTime(h, 0)); };
    // B's rows are written first but dated later: running totals follow the order of writing.
    QVERIFY(log(c, 0, laCheckIn, day(5, 8), QStringLiteral("B")));
    // Closes B's first written stay, 4 hours on the 5th; the next pair adds 1 hour on the 4th.
    QVERIFY(log(c, 0, laCheckOut, day(5, 12), QStringLiteral("B")));
    QVERIFY(log(c, 0, laCheckIn, day(4, 8), QStringLiteral("B")));
    QVERIFY(log(c, 0, laCheckOut, day(4, 9), QStringLiteral("B")));
    QVERIFY(log(c, 0, laCheckIn, day(4, 8), QStringLiteral("A")));
    QVERIFY(log(c, 0, laCheckOut, day(4, 10), QStringLiteral("A")));
    QVERIFY(log(c, 0, laCheckIn, day(6, 8), QStringLiteral("A"))); // still open
    QVERIFY(log(c, 1, laCheckIn, day(4, 8), QStringLiteral("A")));
    // Eight hours in the second group, which must not be added to A's 2 hours in the first.
    QVERIFY(log(c, 1, laCheckOut, day(4, 16), QStringLiteral("A")));

    clsAdminLogChoiceDate allTime;
    allTime.setDateOption(clsAdminLogChoiceDate::doAllTime);
    auto rs = modApp::getDBILog()->getRecordsetForGroupAttendance(c.groups[0], allTime);
    QStringList running;
    for (rs->moveToFirstRecord(); rs && !rs->isEOF(); rs->moveToNextRecord())
        running << QStringLiteral("%1 %2 %3").arg(rs->getFieldValue(QStringLiteral("CardHolderID")).toString())
                       .arg(rs->getFieldValue(QStringLiteral("HoursWorked")).toDouble())
                       .arg(rs->getFieldValue(QStringLiteral("AccumulatedHours")).toDouble());
    // Rows come by person and then by date, while the total grows in the order of writing: B's 4
    // hours on the 5th were written first and show 4, the 1 hour on the 4th was written next and
    // shows 5. A's open stay is not listed.
    QCOMPARE(running, (QStringList {"A 2 2", "B 1 5", "B 4 4"}));

    // Totals per person, in a range that ends on the 4th: only the stays that ended by then.
    const clsAdminLogChoiceDate fourth(day(4, 0), day(4, 23));
    // B's 4 hours on the 5th fall outside the range, which leaves 1; A's stay ended at 10:00 on
    // the 4th and counts in full.
    QCOMPARE(table(modApp::getDBILog()->getRecordsetForGroupAccumulatedHours(c.groups[0], fourth, {})),
             (QStringList {"A|2", "B|1"}));
    // The extra column asked for here comes between the person and the hours. Over all time B has
    // 4 + 1 = 5, and A's open stay adds nothing.
    QCOMPARE(table(modApp::getDBILog()->getRecordsetForGroupAccumulatedHours(c.groups[0], allTime, {{3, "Name"}})),
             (QStringList {"A|a|2", "B|b|5"}));

    // Deleting by hand: one "Delete Attendance" entry per run of one person's rows.
    clsArrayList rows;
    // Reading by ID keeps the order of writing, on which the runs of one person's rows depend.
    for (const QString& id : f.column(QStringLiteral("SELECT \"ID\" FROM \"logAttendance\" ORDER BY \"ID\""))) {
        auto row = std::make_shared<clsAdminLogAttendance>();
        row->setID(id.toInt());
        QVERIFY(row->GetLatestCopyFromServer());
        rows.add(row);
    }
    QCOMPARE(rows.getNumberOfItems(), 5); // B, B, A, A (open), A of group 2
    QVERIFY(modAdminDBILog::deleteAttendanceList(&rows));
    // Five rows make two runs, B's two and A's three. The last row of A belongs to the other group
    // and still starts no new entry.
    QCOMPARE(f.column(QStringLiteral("SELECT \"CardHolderID\" FROM \"logPerson\" WHERE \"ActionID\"=14 ORDER BY \"ID\"")),
             (QStringList {"B", "A"}));
    QCOMPARE(f.column(QStringLiteral("SELECT COUNT(*) FROM \"logAttendance\"")), QStringList {"0"});
    QVERIFY(modAdminDBILog::deleteAttendanceList(&rows)); // the rows are gone: no entries
    QCOMPARE(f.column(QStringLiteral("SELECT COUNT(*) FROM \"logPerson\" WHERE \"ActionID\"=14")), QStringList {"2"});
}

QTEST_MAIN(tst_LogReports)
#include "tst_logreports.moc"
