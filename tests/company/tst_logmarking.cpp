/*
 * Checks the log rows that are written or deleted without a person at the check-in screen. Apart
 * from dailyWindow(), which feeds times to a job object, the tests load a company, let prepare()
 * add two doors and a group, and fix the clock before the code under test runs. They then read the
 * log table directly through rows(). Dialogs and notifications are replaced by doubles that record
 * what they were asked to show. The doubles, the clock and the current user are global, so the
 * order of setup matters, and cleanup() takes the clock and the doubles away again.
 */
#include "CompanyFixture.h"

#include "admin/clsAdminAccUser.h"
#include "admin/infActionNotifier.h"
#include "base/modDialogs.h"
#include "tracking/clsActionRule.h"
#include "tracking/clsAlert.h"
#include "tracking/modVACheckInOut.h"
#include "util/clsItemDescList.h"
#include "common/RecordTable.h"
#include "common/TestEnvironment.h"
#include "admin/clsAdminDBIAcc.h"
#include "tracking/clsAdminDBILog.h"
#include "tracking/clsAdminDBIRes.h"
#include "company/clsQuendelServerConfiguration.h"
#include "data/core/clsWDOAddress.h"
#include "data/core/clsWDORecordset.h"
#include "data/kinds/modWDODBTypes.h"
#include "data/session/clsWDOCommand.h"
#include "data/session/clsWDOSession.h"
#include "platform/Clock.h"
#include "tracking/clsAdminLogPerson.h"
#include "tracking/clsAdminResCardSource.h"
#include "tracking/clsAdminResLocation.h"
#include "tracking/modAdminDBILog.h"
#include "util/clsArrayList.h"
#include "util/clsSelectionList.h"
#include "workstation/clsWorkstation.h"

#include <QtTest>

// The rows written outside the check-in screens: the daily automatic check-out, absence and
// tardy marking, and the housekeeping of the log.
class tst_LogMarking : public QObject
{
    Q_OBJECT
public:
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("Rallyon")); }
    // Runs after each data row, even a failed one. Without it the next test would meet a fixed
    // time, or report to the notifier or launchers of a finished test.
    void cleanup()
    {
        Clock::clearFixed();
        modActionNotifier::setNotifier(nullptr);
        modDialogs::setLaunchers(nullptr);
    }
    void dailyWindow_data();
    void dailyWindow();
    void autoCheckOut_data() { addEngineRows(); }
    void autoCheckOut();
    void absence_data() { addEngineRows(); }
    void absence();
    void tardiness_data() { addEngineRows(); }
    void tardiness();
    void tardyAlertsInformOnly_data() { addEngineRows(); }
    void tardyAlertsInformOnly();
    void housekeeping_data() { addEngineRows(); }
    void housekeeping();

private:
    // People in a record table of their own, with the columns tardy marking writes.
    struct People : RecordTable
    {
        // Creates one record per badge, in the given order, so record n in the tests is the nth
        // badge. Status and Notes are not filled and start as NULL.
        bool open(const QStringList& badges)
        {
            QList<QVariantList> rows;
            for (const QString& badge : badges)
                rows << QVariantList {badge};
            return RecordTable::open(QStringLiteral("People"),
                                     QStringLiteral("CREATE TABLE \"People\" (\"ID\" INTEGER PRIMARY KEY, \"Badge\" VARCHAR(20), "
                                                    "\"Status\" VARCHAR(20), \"Notes\" VARCHAR(20))"),
                                     QStringLiteral("INSERT INTO \"People\" (\"Badge\") VALUES (?)"), rows);
        }
    };
    // What prepare() created: the administrator's ID, the two doors and the group. The group is
    // shared because autoCheckOut() also puts it into a list.
    struct Company
    {
        int user = 0;
        int locations[2] = {0, 0};
        std::shared_ptr<clsAdminResCardSource> group;
    };
    static bool prepare(CompanyFixture& f, Company& c);
    // The last parameter is an index into the company's doors, not a location ID; 0 is the door of
    // this workstation.
    static bool log(const Company& c, int action, const QString& holder, const QDateTime& when, int location = 0);
    static QStringList rows(CompanyFixture& f, const QString& where);
};

// Records the calls in order, as "alert 16" or "mail 16", so a test can check which notifications
// were sent and in what sequence. Its alert answers "not acknowledged", which lets tardiness()
// show that the mail and the row do not depend on that answer.
struct NotifierDouble : infActionNotifier
{
    QStringList calls;
    bool showAlertsForAction(const clsAdminResCardSource*, int action, int, clsWDORecordset*) override
    {
        calls << QStringLiteral("alert %1").arg(action);
        return false; // not acknowledged
    }
    bool sendNotificationEmailForAction(const clsAdminResCardSource*, int action, clsWDORecordset*) override
    {
        calls << QStringLiteral("mail %1").arg(action);
        return true;
    }
};

// Creates the doors before the group and places the workstation at door 0. Returns false at the
// first failure, with the Company then only partly filled.
bool tst_LogMarking::prepare(CompanyFixture& f, Company& c)
{
    if (!f.load())
        return false;
    const auto admin = modApp::getDBIAcc()->getUserFromName(QStringLiteral("Administrator"), false);
    modApp::setCurrentUser(admin);
    c.user = admin->getUserID();
    for (int i = 0; i < 2; ++i) {
        clsAdminResLocation location;
        location.setName(QStringLiteral("Door %1").arg(i));
        if (!modApp::getDBIRes()->addLocation(&location))
            return false;
        c.locations[i] = location.getID();
    }
    c.group = std::make_shared<clsAdminResCardSource>();
    c.group->setName(QStringLiteral("Pupils"));
    // The badge column supplies both the holder ID and report field 1, so the marking code can
    // identify a person from a row of the People table.
    c.group->getKeyFields().setIDField(QStringLiteral("Badge"));
    c.group->getKeyFields().setReportField(1, QStringLiteral("Badge"));
    modApp::getWorkstationOptions()->setLocationID(c.locations[0]);
    // Storing the group assigns the ID that log() later writes into each row.
    return modApp::getDBIRes()->addCardSource(c.group.get());
}

// Writes through the same interface as the program, so flags and attendance are kept up as for
// real events. The result is success throughout.
bool tst_LogMarking::log(const Company& c, int action, const QString& holder, const QDateTime& when, int location)
{
    clsAdminLogPerson row;
    row.setAction(action);
    row.setResult(lrSuccess);
    row.setDateOfEvent(when);
    row.setUserID(c.user);
    row.setLocationID(c.locations[location]);
    row.setCardSourceID(c.group->getID());
    row.setCardHolderID(holder);
    // A text that differs from the holder ID, so a test can tell whether a later row took over the
    // report field or was filled anew.
    row.setReportField(1, holder + QStringLiteral("-report"));
    return modApp::getDBILog()->addPersonLogEntry(&row);
}

// "holder action flag" of the rows that match, in ID order.
QStringList tst_LogMarking::rows(CompanyFixture& f, const QString& where)
{
    // The condition goes into the statement as it is, so it must be valid SQL with quoted names;
    // PostgreSQL would fold unquoted ones to lower case. Results read like "A 7 2": holder,
    // action, flag.
    return f.column(QStringLiteral("SELECT \"CardHolderID\" || ' ' || \"ActionID\" || ' ' || \"FlagID\" FROM \"logPerson\" WHERE %1 "
                                   "ORDER BY \"ID\"")
                        .arg(where));
}

void tst_LogMarking::dailyWindow_data()
{
    QTest::addColumn<QTime>("configured");
    QTest::addColumn<QStringList>("ticks");
    QTest::addColumn<QString>("runs");
    // The first tick inside the window runs the job and uses the window up, so 17:01 and 17:04:59
    // no longer count.
    QTest::newRow("once inside the window") << QTime(17, 0) << QStringList {"16:59:59", "17:00", "17:01", "17:04:59"} << "-+--";
    // A tick 4 minutes 59 seconds late still runs the job, so a timer that misses the exact minute
    // does not lose the day.
    QTest::newRow("late tick inside the window") << QTime(17, 0) << QStringList {"16:58", "17:04:59", "17:05"} << "-+-";
    QTest::newRow("next day again") << QTime(17, 0) << QStringList {"17:02", "17:06", "17:00:30"} << "+-+";
    // The window opens at 23:58 and reaches into the next day. The run at 00:01 and the one at
    // 23:58 both fall on 16 March, so the job must remember the window it served, not the calendar
    // date.
    QTest::newRow("across midnight") << QTime(23, 58) << QStringList {"23:57", "00:01", "00:02:59", "00:03", "23:58"} << "-+--+";
    // With midnight configured, 23:59:59 still lies before the window, although it is only one
    // second away.
    QTest::newRow("midnight itself") << QTime(0, 0) << QStringList {"23:59:59", "00:00", "00:04"} << "-+-";
}

void tst_LogMarking::dailyWindow()
{
    QFETCH(QTime, configured);
    QFETCH(QStringList, ticks);
    QFETCH(QString, runs);
    modAdminDBILog::clsDailyJob job;
    QString ran;
    QDate day(2024, 3, 15);
    QTime previous(0, 0);
    for (const QString& t : ticks) {
        QTime time = QTime::fromString(t, t.size() > 5 ? QStringLiteral("HH:mm:ss") : QStringLiteral("HH:mm"));
        // The ticks carry no date: a time earlier than the one before it means that midnight has
        // passed. The first tick falls on 15 March, because previous starts at 00:00.
        if (time < previous)
            day = day.addDays(1);
        previous = time;
        // One character per tick, + for a run, so the whole sequence is compared at once and a
        // failure shows where it differs.
        ran += job.tick(QDateTime(day, time), configured) ? u'+' : u'-';
    }
    QCOMPARE(ran, runs);
}

void tst_LogMarking::autoCheckOut()
{
    COMPANY_FIXTURE(f);
    Company c;
    QVERIFY(prepare(f, c));
    const QDateTime morning(QDate(2024, 3, 15), QTime(8, 0));
    QVERIFY(log(c, laCheckIn, "A", morning, 0));
    QVERIFY(log(c, laCheckIn, "B", morning.addSecs(60), 0));
    // C is at door 1 and D leaves an hour after arriving, so the check-out at door 0 must pass
    // over both.
    QVERIFY(log(c, laCheckIn, "C", morning.addSecs(120), 1));
    QVERIFY(log(c, laCheckIn, "D", morning, 0));
    QVERIFY(log(c, laCheckOut, "D", morning.addSecs(3600), 0));

    clsAdminAccUser clerk;
    clerk.setUserName(QStringLiteral("clerk"));
    QVERIFY(modApp::getDBIAcc()->addUser(&clerk));
    // The rows so far belong to the administrator. Changing the user now shows whose ID the
    // automatic rows carry: the current user's, not that of whoever logged the check-in.
    modApp::setCurrentUser(modApp::getDBIAcc()->getUserFromName(QStringLiteral("clerk"), false));
    clsArrayList groups;
    groups.add(c.group);
    auto& task = modApp::getWorkstationOptions()->getWorkstationProfile().getTaskCheckInOut();
    task.setEnableOptionAutoCheckOutTime(true);
    // The setting is a time of day stored in a full date. The day 30 December 1899 plays no part,
    // since the job comes due at 18:00 on 15 March 2024.
    task.setEnableOptionAutoCheckOutTimeValue(QDateTime(QDate(1899, 12, 30), QTime(18, 0)));
    // One job object serves the whole test, because it remembers whether the window was already
    // used. The early call at 17:59 must not use it up.
    modAdminDBILog::clsDailyJob job;

    // Outside the window and for a data center without a location nothing happens.
    Clock::setFixed(QDateTime(QDate(2024, 3, 15), QTime(17, 59)));
    QVERIFY(!modAdminDBILog::runAutoCheckOutIfDue(job, &groups, c.locations[0]));
    modAdminDBILog::autoCheckOutAllCardSourcesAtLocation(&groups, 0);
    QCOMPARE(rows(f, QStringLiteral("\"ActionID\"=7")), QStringList {});

    const QDateTime now(QDate(2024, 3, 15), QTime(18, 2));
    Clock::setFixed(now);
    QVERIFY(modAdminDBILog::runAutoCheckOutIfDue(job, &groups, c.locations[0]));
    QCOMPARE(rows(f, QStringLiteral("\"ActionID\"=7")), (QStringList {"A 7 2", "B 7 2"}));
    // The flag moves to a person's newest check-in or check-out row. The check-in rows of A, B and
    // D are back at 0 and so not listed, while C is still checked in with flag 1.
    QCOMPARE(rows(f, QStringLiteral("\"FlagID\"<>0")), (QStringList {"C 4 1", "D 5 2", "A 7 2", "B 7 2"}));
    QCOMPARE(f.column(QStringLiteral("SELECT DISTINCT \"UserID\" FROM \"logPerson\" WHERE \"ActionID\"=7")),
             QStringList {QString::number(clerk.getUserID())});
    // The report field comes from the check-in row; a newly filled one would lack the "-report"
    // ending.
    QCOMPARE(f.column(QStringLiteral("SELECT \"ReportField1\" FROM \"logPerson\" WHERE \"ActionID\"=7 ORDER BY \"ID\"")),
             (QStringList {"A-report", "B-report"}));
    // Checking out also closes the attendance record. C, still inside at door 1, has no end date
    // and is not listed.
    const auto stays = f.column(QStringLiteral("SELECT \"CardHolderID\" FROM \"logAttendance\" WHERE \"DateOut\" IS NOT NULL "
                                               "ORDER BY \"CardHolderID\""));
    QCOMPARE(stays, (QStringList {"A", "B", "D"}));
    // The next tick inside the window does not run it again.
    Clock::setFixed(now.addSecs(60));
    // 18:03 is still inside the window, so the refusal comes from the job's memory, not from the
    // time.
    QVERIFY(!modAdminDBILog::runAutoCheckOutIfDue(job, &groups, c.locations[0]));
}

void tst_LogMarking::absence()
{
    COMPANY_FIXTURE(f);
    Company c;
    QVERIFY(prepare(f, c));
    const QDate today(2024, 3, 15);
    // With 9:00 as the marking time, the day that counts began yesterday at 9:00. A came at 10:00
    // and is present; B at 8:30 came too early for it, and C at 9:01 today too late.
    QVERIFY(log(c, laCheckIn, "A", QDateTime(today.addDays(-1), QTime(10, 0))));
    QVERIFY(log(c, laCheckIn, "B", QDateTime(today.addDays(-1), QTime(8, 30))));
    QVERIFY(log(c, laCheckIn, "C", QDateTime(today, QTime(9, 1))));
    // An absence already logged prevents a second one only if it is recent: the one at 8:40 does
    // not hold, the one at 8:50 does, so D is marked again and E is not.
    QVERIFY(log(c, laAbsent, "D", QDateTime(today, QTime(8, 40))));
    QVERIFY(log(c, laAbsent, "E", QDateTime(today, QTime(8, 50))));
    People people;
    // Record 6 has an empty badge and must be passed over without stopping the walk, which F
    // behind it proves. F has no log rows and counts as absent.
    QVERIFY(people.open({"A", "B", "C", "D", "E", "", "F"}));
    auto& task = modApp::getWorkstationOptions()->getWorkstationProfile().getTaskAttendance();
    task.setOptionMarkAbsentTime(QDateTime(QDate(1899, 12, 30), QTime(9, 0)));
    Clock::setFixed(QDateTime(today, QTime(9, 2)));
    auto notifier = std::make_shared<NotifierDouble>();
    modActionNotifier::setNotifier(notifier);

    clsSelectionList all;
    all.selectRangeList(QStringLiteral("1-7"));
    QVERIFY(modAdminDBILog::markPeopleAbsentForCardSource(c.group.get(), people.rs(), &all, false, false, QDateTime()));
    // The fixed time 09:02 separates the rows written by this run from the absences logged
    // beforehand for D and E.
    const QString markedNow = QStringLiteral("\"ActionID\"=15 AND \"DateOfEvent\"=%1")
                                  .arg(f.isPostgreSQL() ? "'2024-03-15 09:02:00'" : "'2024-03-15 09:02:00'");
    QCOMPARE(rows(f, markedNow), (QStringList {"B 15 0", "C 15 0", "D 15 0", "F 15 0"}));
    // One notification for each of the four people marked, none for those passed over.
    QCOMPARE(notifier->calls.size(), 4);
    QVERIFY(f.prompts.isEmpty());

    // By hand the checks are skipped; declining the question writes nothing.
    f.answer = [](const QString&, int) { return int(modCLShare::vbNo); };
    // Record 1 is A, whom the automatic run left out as present. Marking by hand must write the
    // row all the same.
    clsSelectionList first;
    first.selectRangeList(QStringLiteral("1,6"));
    QVERIFY(!modAdminDBILog::markPeopleAbsentForCardSource(c.group.get(), people.rs(), &first, true, true, QDateTime()));
    f.answer = [](const QString&, int) { return int(modCLShare::vbYes); };
    QVERIFY(modAdminDBILog::markPeopleAbsentForCardSource(c.group.get(), people.rs(), &first, true, true, QDateTime()));
    // Exactly one row: the declined call before it wrote nothing, and the confirmed one wrote
    // once.
    QCOMPARE(rows(f, markedNow + QStringLiteral(" AND \"CardHolderID\"='A'")), QStringList {"A 15 0"});
    // The declined question, the accepted question and the closing message, which repeats the
    // selection as it was given.
    QCOMPARE(f.prompts.size(), 3);
    QVERIFY(f.prompts.at(2).contains(QStringLiteral("Finished marking record(s) absent: '1,6'.")));
}

void tst_LogMarking::tardiness()
{
    COMPANY_FIXTURE(f);
    Company c;
    QVERIFY(prepare(f, c));
    People people;
    QVERIFY(people.open({"A", "B"}));
    auto& tardy = c.group->getTrackOptions().getTardyOptions();
    tardy.setShowAlerts(true);
    tardy.setManualUpdateOnMarkTardy(true);
    // The first entry of the field list is not used, so value n belongs to entry n+1: "Late" goes
    // to Status, "x" to a blank name and "Bus" to Notes. The pair with the blank name is dropped,
    // which leaves two.
    tardy.setManualUpdateFieldsOnMarkTardy({"", "Status", "", "Notes"});
    const QStringList entered {"Late", "x", "Bus"};
    const auto pairs = modAdminDBILog::getManualUpdateColumnValuePairs(c.group.get(), entered, mupMarkTardy);
    QCOMPARE(pairs->getNumberOfTokenValuePairs(), 2);
    auto notifier = std::make_shared<NotifierDouble>();
    modActionNotifier::setNotifier(notifier);
    Clock::setFixed(QDateTime(QDate(2024, 3, 15), QTime(9, 30)));

    // The recordset must stand on the person's record before the call, because the entered values
    // are written into the current record.
    QVERIFY(people.rs()->moveToRecord(1));
    QVERIFY(modAdminDBILog::markPersonTardy(c.group.get(), QStringLiteral("A"), people.rs(), entered, false, QDateTime()));
    // The alert comes first, and the mail follows although the double did not acknowledge the
    // alert.
    QCOMPARE(notifier->calls, (QStringList {"alert 16", "mail 16"}));
    QVERIFY(people.rs()->moveToRecord(2));
    // The fifth argument marks the tardy as excused: the action becomes 17 instead of 16 and
    // nobody is notified, so the count stays at two. With a single value entered, Notes is left
    // alone.
    QVERIFY(modAdminDBILog::markPersonTardy(c.group.get(), QStringLiteral("B"), people.rs(), {"Excused"}, true, QDateTime()));
    QCOMPARE(notifier->calls.size(), 2);
    QCOMPARE(rows(f, QStringLiteral("1=1")), (QStringList {"A 16 0", "B 17 0"}));
    auto records = people.db.open();
    QSqlQuery q(records->database());
    // COALESCE is needed because joining text with NULL gives NULL, which would lose the whole
    // line for B, whose Notes were never set.
    QVERIFY(q.exec(QStringLiteral("SELECT \"Badge\" || ':' || COALESCE(\"Status\", '') || ':' || COALESCE(\"Notes\", '') FROM \"People\" ORDER BY \"ID\"")));
    QStringList written;
    while (q.next())
        written << q.value(0).toString();
    QCOMPARE(written, (QStringList {"A:Late:Bus", "B:Excused:"}));
    QVERIFY(f.prompts.isEmpty());
}

// The tardy alerts of the group, walked as at check-in, but the person is marked whatever the
// answer.
void tst_LogMarking::tardyAlertsInformOnly()
{
    COMPANY_FIXTURE(f);
    Company c;
    QVERIFY(prepare(f, c));
    People people;
    QVERIFY(people.open({"A", "B"}));
    // Stands in for the alert dialog: it keeps the message and answers as if the user had
    // cancelled.
    struct Boxes : infLaunchers
    {
        QStringList shown;
        int showAlertMessageDialog(int, const QString&, const QString& message, int) override
        {
            shown << message;
            return modDialogs::aaCancelled;
        }
    };
    auto boxes = std::make_shared<Boxes>();
    modDialogs::setLaunchers(boxes);
    // Installs the program's own notifier rather than the recording double, so the real selection
    // of alerts is tested; only the dialog at its end is replaced.
    modVACheckInOut::installActionNotifier();
    clsItemDescList alerts;
    // The number is a door index, and -1 stands for all locations. The workstation is at door 0,
    // so the alert for door 1 comes first in the list but does not apply.
    for (const auto& [text, where] : QList<QPair<QString, int>>{{"other door", 1}, {"first", -1}, {"second", -1}}) {
        clsAlert alert;
        alert.setMessage(text);
        auto& locations = alert.getRule()->getLocations();
        locations.setLocationOption(where < 0 ? clsAdminLogChoiceLocation::loAllLocations
                                              : clsAdminLogChoiceLocation::loChosenList);
        if (where >= 0)
            locations.setLocationList({QString::number(c.locations[where])});
        alerts.addItem(text, &alert, 0);
    }
    auto& tardy = c.group->getTrackOptions().getTardyOptions();
    tardy.setShowAlerts(true);
    tardy.setAlertListText(alerts.writeObject());
    Clock::setFixed(QDateTime(QDate(2024, 3, 15), QTime(9, 30)));

    QVERIFY(people.rs()->moveToRecord(1));
    QVERIFY(modAdminDBILog::markPersonTardy(c.group.get(), QStringLiteral("A"), people.rs(), {}, false, QDateTime()));
    QVERIFY(people.rs()->moveToRecord(2));
    QVERIFY(modAdminDBILog::markPersonTardy(c.group.get(), QStringLiteral("B"), people.rs(), {}, true, QDateTime()));
    // The alert of another door is passed over; the cancelled one ends the walk; an excused
    // tardy shows none. Both rows are written.
    QCOMPARE(boxes->shown, QStringList{"first"});
    QCOMPARE(rows(f, QStringLiteral("1=1")), (QStringList {"A 16 0", "B 17 0"}));
}

void tst_LogMarking::housekeeping()
{
    COMPANY_FIXTURE(f);
    Company c;
    QVERIFY(prepare(f, c));
    const QDate today(2024, 3, 15);
    // One second before midnight on 14 February, just outside the 30 days; the next row lies
    // exactly on that midnight.
    QVERIFY(log(c, laAdd, "old", QDateTime(today.addDays(-30), QTime(0, 0)).addSecs(-1)));
    QVERIFY(log(c, laAdd, "kept", QDateTime(today.addDays(-30), QTime(0, 0))));
    QVERIFY(log(c, laAdd, "new", QDateTime(today, QTime(8, 0))));
    auto& settings = modApp::getServerConfiguration()->getLogManagementSettings();
    settings.personLog().deleteByAge = true;
    settings.personLog().maximumAgeDays = 30;
    // At 17:00 the row "kept" is 30 days and 17 hours old and still stays, so the age limit counts
    // from the start of the day, not from the current time.
    Clock::setFixed(QDateTime(today, QTime(17, 0)));
    modAdminDBILog::purgeLogsBySettings();
    QCOMPARE(rows(f, QStringLiteral("1=1")), (QStringList {"kept 0 0", "new 0 0"}));
    // Switched off so that the second purge shows the effect of the count alone. With a maximum of
    // 1 the newest row remains and "kept" goes.
    settings.personLog().deleteByAge = false;
    settings.personLog().deleteByCount = true;
    settings.personLog().maximumCount = 1;
    modAdminDBILog::purgeLogsBySettings();
    QCOMPARE(rows(f, QStringLiteral("1=1")), QStringList {"new 0 0"});
}

QTEST_MAIN(tst_LogMarking)
#include "tst_logmarking.moc"
