/*
 * Fills the event log under a fixed clock, runs the housekeeping panel's clean-up on it, and
 * compares the row IDs left over with those from before or with a separate query. The clock is
 * part of the data: seed() sets it, the age limit is counted from it, and the tests release it at
 * their end. One test makes a deletion fail halfway with a database trigger to see that earlier
 * deletions are undone. The remaining tests follow the limits through the panel and through the
 * server-settings window into the stored configuration.
 */
#include "company/CompanyFixture.h"

#include "admin/clsAdminAccFunctionalGroup.h"
#include "admin/clsAdminAccUser.h"
#include "app/modCompanySwitch.h"
#include "common/MessageCapture.h"
#include "common/TestEnvironment.h"
#include "admin/ui/frmCompanySetup.h"
#include "company/clsAdminDB.h"
#include "company/clsAdminDBIPrd.h"
#include "company/clsAdminDataLock.h"
#include "company/clsLogManagementSettings.h"
#include "company/clsQuendelServerConfiguration.h"
#include "controls/ui/wSpinText.h"
#include "platform/Clock.h"
#include "reports/ui/wLogManagement.h"
#include "tracking/clsAdminDBILog.h"
#include "tracking/clsAdminLogPerson.h"
#include "util/clsArrayList.h"

#include <QCheckBox>
#include <QPushButton>
#include <QtTest>

// "Clean Up Now" of the housekeeping panel against the event log and the attendance log, on
// SQLite and PostgreSQL: the rows left are the ones an independent SQL query names, a refused or
// failed clean-up deletes nothing, and the panel's settings read back as shown.
class tst_LogManagement : public QObject
{
    Q_OBJECT
public:
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void cleanUp_data();
    void cleanUp();
    void failedStepDeletesNothing_data() { addEngineRows(); }
    void failedStepDeletesNothing();
    void settingsRoundTrip();
    void serverSettingsStoreTheLimits_data() { addEngineRows(); }
    void serverSettingsStoreTheLimits();

private:
    static bool seed(CompanyFixture& f, LogCompany& c);
};

namespace {
// Day n of March 2024 at the time.
QDateTime at(int day, int hour) { return QDateTime(QDate(2024, 3, day), QTime(hour, 0)); }

// Clicks when the box is not yet in the wanted state, since click() toggles and would otherwise
// undo it. A click, unlike setChecked(), also emits clicked(), so the panel reacts as it does to a
// user.
void tick(wLogManagement& panel, const char* box, bool on)
{
    auto* check = panel.findChild<QCheckBox*>(QLatin1String(box));
    if (check->isChecked() != on)
        check->click();
}
} // namespace

// Check-ins and check-outs over three days, the clock on the third: six log rows, stays in the
// attendance log.
bool tst_LogManagement::seed(CompanyFixture& f, LogCompany& c)
{
    if (!f.load() || !modCompanySwitch::loginToCompany() || !c.add(QStringLiteral("Lobby"), QStringLiteral("Group %1")))
        return false;
    Clock::setFixed(at(6, 10));
    // Listed in order of time, so the row IDs rise with the dates. The query in cleanUp() depends
    // on that when it takes the highest ID for the newest row. The last event is at 9:00 on 6
    // March, one hour before the fixed clock.
    const std::pair<int, QDateTime> events[] = {{4, at(4, 8)}, {5, at(4, 12)}, {4, at(5, 8)},
                                                {5, at(5, 12)}, {4, at(6, 8)}, {5, at(6, 9)}};
    for (const auto& [action, when] : events) {
        clsAdminLogPerson row;
        row.setAction(action);
        row.setResult(1);
        row.setDateOfEvent(when);
        row.setUserID(c.user);
        row.setLocationID(c.location);
        row.setCardSourceID(c.groups[0]);
        // The apostrophe makes the person's ID a value that has to be quoted properly on its way
        // into both logs.
        row.setCardHolderID(QStringLiteral("P'1"));
        if (!modApp::getDBILog()->addPersonLogEntry(&row))
            return false;
    }
    return f.column(QStringLiteral("SELECT COUNT(*) FROM \"logPerson\"")).value(0) == QLatin1String("6");
}

void tst_LogManagement::cleanUp_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<bool>("attendance");
    QTest::addColumn<bool>("byAge");
    QTest::addColumn<bool>("byCount");
    QTest::addColumn<int>("answer");
    for (const QString& engine : TestDatabase::engines()) {
        // Begins a row with the engine, the first column, and the calls below append the other
        // four in column order. The return type is written out because auto would drop the
        // reference, and QTestData cannot be copied.
        const auto row = [&](const char* name) -> QTestData& {
            return QTest::newRow(qPrintable(engine + QStringLiteral(": ") + QLatin1String(name))) << engine;
        };
        row("log: everything") << false << false << false << int(modCLShare::vbYes);
        row("log: by age") << false << true << false << int(modCLShare::vbYes);
        row("log: by count") << false << false << true << int(modCLShare::vbYes);
        row("log: age, then count") << false << true << true << int(modCLShare::vbYes);
        row("log: answered No") << false << false << false << int(modCLShare::vbNo);
        row("attendance: everything") << true << false << false << int(modCLShare::vbYes);
        row("attendance: age, then count") << true << true << true << int(modCLShare::vbYes);
        row("attendance: answered No") << true << true << false << int(modCLShare::vbNo);
    }
}

void tst_LogManagement::cleanUp()
{
    QFETCH(bool, attendance);
    QFETCH(bool, byAge);
    QFETCH(bool, byCount);
    QFETCH(int, answer);
    COMPANY_FIXTURE(f);
    LogCompany c;
    QVERIFY(seed(f, c));
    const QString table = attendance ? QStringLiteral("logAttendance") : QStringLiteral("logPerson");
    const auto ids = [&] { return f.column(QStringLiteral("SELECT \"ID\" FROM \"%1\" ORDER BY \"ID\"").arg(table)); };
    const QStringList before = ids();
    // With fewer rows the limits would have too little to tell apart. For the attendance log this
    // also shows that the check-ins and check-outs did turn into stays.
    QVERIFY(before.size() >= 3);

    // The panel holds stored settings of other numbers; the clean-up takes the ones shown.
    clsLogManagementSettings stored;
    wLogManagement panel;
    panel.WriteValuesToUi(&stored);
    // Completes the object names of the number boxes, for example wspinMaxLogAge or
    // wspinMaxAttendanceAge.
    const char* prefix = attendance ? "Attendance" : "Log";
    tick(panel, attendance ? "chkRemoveAttendanceByAge" : "chkRemoveLogsByAge", byAge);
    tick(panel, attendance ? "chkRemoveAttendanceByCount" : "chkRemoveLogsByCount", byCount);
    // Both numbers are set to 1 whichever limits are ticked. An unticked limit that was applied
    // anyway would show: by age alone four log rows must stay, while a count of 1 would leave one.
    panel.findChild<wSpinText*>(QStringLiteral("wspinMax%1Age").arg(QLatin1String(prefix)))->setCurrentValue(1);
    panel.findChild<wSpinText*>(QStringLiteral("wspinMax%1Count").arg(QLatin1String(prefix)))->setCurrentValue(1);

    // What should stay, asked of the database directly: nothing when neither limit is ticked, else
    // the rows from yesterday's midnight on, and of those the newest one.
    QString expectedSql = QStringLiteral("SELECT \"ID\" FROM \"%1\" WHERE 1 = %2").arg(table).arg(byAge || byCount ? 1 : 0);
    // The clock stands at 10:00 on 6 March, and a limit of one day reaches back to the start of 5
    // March, not 24 hours to 10:00. The event at 8:00 on 5 March therefore stays. With neither
    // limit ticked the condition is 1 = 0, which names no row to keep.
    if (byAge)
        expectedSql += attendance ? QStringLiteral(" AND (\"DateIn\" IS NULL OR \"DateIn\" >= '2024-03-05 00:00:00')")
                                  : QStringLiteral(" AND \"DateOfEvent\" >= '2024-03-05 00:00:00'");
    // The age condition sits inside the brackets, so the count applies to what the age limit
    // leaves. With both limits four log rows pass the first and the one with the highest ID, from
    // 9:00 on 6 March, is kept.
    if (byCount)
        expectedSql = QStringLiteral("SELECT \"ID\" FROM (%1 ORDER BY \"ID\" DESC LIMIT 1) kept").arg(expectedSql);
    // Has to be asked before the click, while the rows to be deleted are still there. After a No
    // the full earlier list is expected.
    const QStringList expected = answer == modCLShare::vbYes ? f.column(expectedSql + QStringLiteral(" ORDER BY \"ID\"")) : before;

    QStringList prompts;
    // The answerer refers to local variables, so it is taken out again right after the click and
    // cannot be called once they are gone.
    modCLShare::setMessageAnswerer([&](const QString& prompt, int, const QString&) {
        prompts << prompt;
        return answer;
    });
    panel.findChild<QPushButton*>(attendance ? QStringLiteral("cmdCleanUpAttendance") : QStringLiteral("cmdCleanUpLogs"))->click();
    modCLShare::setMessageAnswerer({});
    QCOMPARE(prompts.size(), 1);
    QVERIFY2(prompts.first().endsWith(attendance ? QStringLiteral("Clean up now?") : QStringLiteral("Clean up logs now?")),
             qPrintable(prompts.first()));
    QCOMPARE(ids(), expected);
    // Guards the test itself: if the age condition named every row, the comparison above would
    // pass without a single deletion.
    if (answer == modCLShare::vbYes && byAge)
        QVERIFY(expected.size() < before.size());
    Clock::clearFixed();
}

// The count step fails on a row that refuses deletion: the age step's deletions come back, the
// user is told, and a user without the company set-up right deletes nothing at all.
void tst_LogManagement::failedStepDeletesNothing()
{
    COMPANY_FIXTURE(f);
    LogCompany c;
    QVERIFY(seed(f, c));
    const QString newest = f.column(QStringLiteral("SELECT MAX(\"ID\") FROM \"logPerson\"")).value(0);
    // With one day and one row as limits, the age step takes the two rows of 4 March and the count
    // step the next three. The second newest, from 8:00 on 6 March, is among those three, so the
    // failure comes after the age step has already deleted.
    const QString secondNewest =
        f.column(QStringLiteral("SELECT MAX(\"ID\") FROM \"logPerson\" WHERE \"ID\" < %1").arg(newest)).value(0);
    if (f.isPostgreSQL()) {
        // RETURN OLD lets the deletion of the other rows go ahead. A BEFORE DELETE trigger that
        // returns null would skip them silently, and the age step would have nothing to bring
        // back.
        QVERIFY(f.exec(QStringLiteral("CREATE FUNCTION keep_row() RETURNS trigger AS $$ BEGIN IF OLD.\"ID\" = %1 THEN "
                                      "RAISE EXCEPTION 'row kept'; END IF; RETURN OLD; END $$ LANGUAGE plpgsql")
                           .arg(secondNewest)));
        QVERIFY(f.exec(QStringLiteral("CREATE TRIGGER keep BEFORE DELETE ON \"logPerson\" FOR EACH ROW EXECUTE FUNCTION keep_row()")));
    } else {
        // ABORT undoes the failing statement but leaves earlier ones of the same transaction in
        // place. The age step's deletions come back here only if the clean-up rolls its
        // transaction back.
        QVERIFY(f.exec(QStringLiteral("CREATE TRIGGER keep BEFORE DELETE ON \"logPerson\" WHEN OLD.\"ID\" = %1 "
                                      "BEGIN SELECT RAISE(ABORT, 'row kept'); END")
                           .arg(secondNewest)));
    }
    const auto ids = [&] { return f.column(QStringLiteral("SELECT \"ID\" FROM \"logPerson\" ORDER BY \"ID\"")); };
    const QStringList before = ids();

    clsLogManagementSettings settings;
    // Both limits on, with one day and one row.
    settings.personLog() = {true, true, 1, 1};
    wLogManagement panel;
    panel.WriteValuesToUi(&settings);
    {
        // A capture of its own for each attempt, so the prompts of one are not counted with those
        // of the next.
        MessageCapture messages;
        QVERIFY(!panel.cleanUpLogs());
        QCOMPARE(messages.prompts.size(), 2);   // the question, then the failure
        // The database's own message has to reach the user, not just the news that something
        // failed.
        QVERIFY2(messages.prompts.last().contains(QStringLiteral("row kept")), qPrintable(messages.prompts.join('|')));
    }
    QCOMPARE(ids(), before);

    // Without the right: no question, nothing deleted, even with the refusing row gone.
    QVERIFY(f.exec(QStringLiteral("DROP TRIGGER keep") + (f.isPostgreSQL() ? QStringLiteral(" ON \"logPerson\"") : QString())));
    const auto administrator = std::make_shared<clsAdminAccUser>(*modApp::getCurrentUser());
    auto clerk = std::make_shared<clsAdminAccUser>(*administrator);
    clsAdminAccFunctionalGroup desk;
    clsAdminAccRoles roles;
    roles.setAllow(clsAdminAccRoles::roleCompanySetup, false);
    desk.setRoles(&roles);
    clsArrayList groups;
    // Copies the group with its roles as they are now, so the right must have been denied before
    // this line.
    groups.add(std::make_shared<clsAdminAccFunctionalGroup>(desk));
    clerk->setFunctionalGroupList(&groups);
    modApp::setCurrentUser(clerk);
    {
        MessageCapture messages;
        QVERIFY(!panel.cleanUpLogs());
        // No prompt at all: the right is checked before the question is asked.
        QCOMPARE(messages.prompts.size(), 0);
    }
    QCOMPARE(ids(), before);
    modApp::setCurrentUser(administrator);
    {
        MessageCapture messages;
        // The same panel with the same settings now succeeds, which shows that the trigger and the
        // missing right, and nothing else in the set-up, caused the two refusals.
        QVERIFY2(panel.cleanUpLogs(), qPrintable(messages.prompts.join(QLatin1Char('|'))));
    }
    QCOMPARE(ids(), QStringList{newest});
    Clock::clearFixed();
}

// The eight values show and read back, the ends of the ranges included; an unticked limit keeps
// its number, shown disabled.
void tst_LogManagement::settingsRoundTrip()
{
    clsLogManagementSettings in;
    // The two logs are given opposite ticks and different numbers, so values swapped between them,
    // or between age and count, would not read back equal.
    in.personLog() = {true, false, 36500, 1};
    in.attendance() = {false, true, 1, 1000000000};
    wLogManagement panel;
    panel.WriteValuesToUi(&in);
    QVERIFY(panel.findChild<wSpinText*>(QStringLiteral("wspinMaxLogAge"))->isEnabled());
    QVERIFY(!panel.findChild<wSpinText*>(QStringLiteral("wspinMaxLogCount"))->isEnabled());
    QVERIFY(!panel.findChild<wSpinText*>(QStringLiteral("wspinMaxAttendanceAge"))->isEnabled());
    QVERIFY(panel.findChild<wSpinText*>(QStringLiteral("wspinMaxAttendanceCount"))->isEnabled());
    clsLogManagementSettings out;
    panel.ReadValuesFromUi(&out);
    // Compares the complete written text, so a difference in any stored setting shows without
    // naming the fields one by one.
    QCOMPARE(out.writeObject(), in.writeObject());
    // A click on a box applies the enabling rule at once.
    tick(panel, "chkRemoveLogsByCount", true);
    QVERIFY(panel.findChild<wSpinText*>(QStringLiteral("wspinMaxLogCount"))->isEnabled());
    // Both calls accept a null pointer. There is nothing to compare afterwards; the check is that
    // they return.
    panel.WriteValuesToUi(nullptr);
    panel.ReadValuesFromUi(nullptr);
}

// The server-settings window hosts the panel: Close writes the limits into the shared
// configuration, stored under the row's lock; a row another workstation holds is not opened.
void tst_LogManagement::serverSettingsStoreTheLimits()
{
    COMPANY_FIXTURE(f);
    LogCompany c;
    QVERIFY(seed(f, c));
    // Reads the configuration from the database on each call, not from the shared object in
    // memory. "1 45 1 777" stands for age limit on, 45 days, count limit on, 777 rows.
    const auto limitsStored = [] {
        const auto stored = modApp::getDBIPrd()->getQuendelServerConfiguration();
        if (!stored)
            return QStringLiteral("none");
        const auto& s = stored->getLogManagementSettings();
        return QStringLiteral("%1 %2 %3 %4").arg(s.personLog().deleteByAge).arg(s.personLog().maximumAgeDays)
            .arg(s.attendance().deleteByCount).arg(s.attendance().maximumCount);
    };
    const QString before = limitsStored();
    bool missing = false;
    bool shown = false;
    // The callback is handed the open window and has to close it itself, as its last line does.
    // shown proves that it ran, since otherwise the steps inside could be skipped unnoticed.
    QVERIFY(modCompanySetup::showCompanySetupDialog(missing, [&shown](frmCompanySetup& dialog) {
        shown = true;
        wLogManagement& panel = *dialog.logManagement();
        tick(panel, "chkRemoveLogsByAge", true);
        panel.findChild<wSpinText*>(QStringLiteral("wspinMaxLogAge"))->setCurrentValue(45);
        tick(panel, "chkRemoveAttendanceByCount", true);
        panel.findChild<wSpinText*>(QStringLiteral("wspinMaxAttendanceCount"))->setCurrentValue(777);
        dialog.findChild<QPushButton*>(QStringLiteral("cmdClose"))->click();
    }));
    QVERIFY(shown && !missing);
    QCOMPARE(limitsStored(), QStringLiteral("1 45 1 777"));
    // Makes sure the expected limits were not stored from the start.
    QVERIFY(before != limitsStored());
    QCOMPARE(f.column(QStringLiteral("SELECT COUNT(*) FROM \"dataLock\"")), QStringList {QStringLiteral("0")});

    // The rest needs a second connection that holds a lock while the first one works, and is run
    // on PostgreSQL alone.
    if (engine != TestDatabase::kPostgreSQL)
        return;
    const auto configuration = modApp::getServerConfiguration();
    auto other = std::make_shared<clsAdminDB>();
    bool failed = false;
    QVERIFY(other->loadDB(false, failed));
    clsAdminDataLock lockB(other, DataLockOwner {c.user, QStringLiteral("HW-DESK-B"), QStringLiteral("desk-b")});
    bool already = false;
    QVERIFY(lockB.lockData(QStringLiteral("prdServerConfiguration"), configuration->getID(), already));
    // Still true from the first opening, so it must be reset for the check below to mean anything.
    shown = false;
    QVERIFY(!modCompanySetup::showCompanySetupDialog(missing, [&shown](frmCompanySetup&) { shown = true; }));
    QVERIFY(!shown);
    // The refusal is reported once. The earlier opening of the window had found the row free and
    // added no message.
    QCOMPARE(f.launchers->lockDialogs.size(), 1);
    QVERIFY(lockB.unlockData(QStringLiteral("prdServerConfiguration"), configuration->getID()));
    other->unloadDB();
    QCOMPARE(limitsStored(), QStringLiteral("1 45 1 777"));
}

QTEST_MAIN(tst_LogManagement)
#include "tst_logmanagement.moc"
