/*
 * Follows event-log rows from their making to their use: modAdminDBILog builds them from records,
 * selections or attendance entries, the log interface stores them, and a person's status is worked
 * out from what was stored. Tests that need a database load a company first and then call addGroup
 * for a stored location and card source. The clock is fixed wherever dates matter, since the
 * accepted event dates depend on the current time. The clock, the product and the current user are
 * shared by the whole program, so their order of setting matters.
 */
#include "CompanyFixture.h"

#include "admin/clsAdminAccUser.h"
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
#include "platform/EditionFeatures.h"
#include "tracking/clsAdminLogAttendance.h"
#include "tracking/clsAdminLogPerson.h"
#include "tracking/clsAdminResCardSource.h"
#include "tracking/clsAdminResLocation.h"
#include "tracking/modAdminDBILog.h"
#include "util/clsArrayList.h"
#include "util/clsSelectionList.h"

#include <QtTest>

// Turning records into event-log rows and answering a person's status.
class tst_EventLogWriting : public QObject
{
    Q_OBJECT
public:
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("Rallyon")); }
    // Runs after every data row. A fixed time or the pcHoldara product left behind would otherwise
    // carry over into the next test.
    void cleanup()
    {
        Clock::clearFixed();
        modApp::getEditionFeatures()->initialize(pcRallyon);
    }
    void rowText();
    void eventDate_data();
    void eventDate();
    void rowsFromRecords_data() { addEngineRows(); }
    void rowsFromRecords();
    void cardHolderStatus_data();
    void cardHolderStatus();

private:
    // Five people in a record table of their own; report field 1 is mapped, the others are not.
    struct People : RecordTable
    {
        // This open() hides the base class's version, which is why the call below names
        // RecordTable explicitly.
        bool open()
        {
            QList<QVariantList> rows;
            // Positions count from 1, so record 2 is B'2 and record 5 is the person without a
            // badge. The apostrophe shows up any value put into SQL text unescaped.
            for (const char* badge : {"A1", "B'2", "C3", "D4", ""})
                rows << QVariantList {QString::fromUtf8(badge), QStringLiteral("Dept %1").arg(QString::fromUtf8(badge))};
            return RecordTable::open(QStringLiteral("People"),
                                     QStringLiteral("CREATE TABLE \"People\" (\"Badge\" VARCHAR(20), \"Dept\" VARCHAR(20))"),
                                     QStringLiteral("INSERT INTO \"People\" VALUES (?, ?)"), rows);
        }
    };

    static std::shared_ptr<clsAdminResCardSource> addGroup(int* location);
};

// Needs a loaded company. The location's ID is read only after addLocation has succeeded, as
// adding is what assigns it. A null result means that one of the two could not be stored.
std::shared_ptr<clsAdminResCardSource> tst_EventLogWriting::addGroup(int* location)
{
    clsAdminResLocation lobby;
    lobby.setName(QStringLiteral("Lobby"));
    if (!modApp::getDBIRes()->addLocation(&lobby))
        return nullptr;
    *location = lobby.getID();
    auto group = std::make_shared<clsAdminResCardSource>();
    group->setName(QStringLiteral("Staff"));
    group->getKeyFields().setIDField(QStringLiteral("Badge"));
    // Only report field 1 gets a column, so a row built from a record must leave field 2 empty.
    group->getKeyFields().setReportField(1, QStringLiteral("Dept"));
    return modApp::getDBIRes()->addCardSource(group.get()) ? group : nullptr;
}

void tst_EventLogWriting::rowText()
{
    clsAdminLogPerson row;
    QCOMPARE(row.getAction(), int(laAdd));
    QVERIFY(!row.getDateOfEvent().isValid());
    // Field 8 is usable and 9 lies beyond the end: writing 9 is ignored and reading it gives an
    // empty text. The write to 0 only has to pass without trouble, as its result is not read back.
    row.setReportField(0, QStringLiteral("x"));
    row.setReportField(9, QStringLiteral("x"));
    row.setReportField(8, QStringLiteral("eight"));
    QVERIFY(row.getReportField(9).isEmpty());
    row.setAction(laCheckOut);
    row.setFlag(lfCheckedOut);
    row.setSessionID(-1);
    row.setCardHolderID(QStringLiteral("O'Hara"));
    row.setDateOfEvent(QDateTime(QDate(2024, 3, 15), QTime(10, 0, 5)));
    const QString text = row.writeObject();
    QVERIFY(text.contains(QStringLiteral("LogPerson")));

    clsAdminLogPerson back;
    back.setComments(QStringLiteral("kept"));
    // Empty text counts as a successful read and leaves the object as it was, so the comment
    // survives.
    QVERIFY(back.readObject(QString()));
    QCOMPARE(back.getComments(), QStringLiteral("kept"));
    QVERIFY(back.readObject(text));
    // Comparing the written text covers all that writeObject puts out, including the session ID of
    // -1, the apostrophe and the seconds.
    QCOMPARE(back.writeObject(), text);
    // A real block replaces the old contents, even where the written row had no comment.
    QVERIFY(back.getComments().isEmpty());
}

void tst_EventLogWriting::eventDate_data()
{
    QTest::addColumn<QDateTime>("given");
    QTest::addColumn<QDateTime>("stored");
    const QDateTime now(QDate(2024, 3, 15), QTime(10, 0));
    // The limit is a calendar year, not 365 days: 29 February 2024 lies in between, so this date
    // is 366 days old and still stays. One minute earlier, in the next row, it is replaced by now.
    QTest::newRow("exactly a year old stays") << QDateTime(QDate(2023, 3, 15), QTime(10, 0)) << QDateTime(QDate(2023, 3, 15), QTime(10, 0));
    QTest::newRow("older than a year is now") << QDateTime(QDate(2023, 3, 15), QTime(9, 59)) << now;
    QTest::newRow("zero date is now") << QDateTime() << now;
    QTest::newRow("an hour ago stays") << now.addSecs(-3600) << now.addSecs(-3600);
    QTest::newRow("the future is now") << QDateTime(QDate(2025, 1, 1), QTime(0, 0)) << now;
}

void tst_EventLogWriting::eventDate()
{
    QFETCH(QDateTime, given);
    QFETCH(QDateTime, stored);
    // Must be the same moment as "now" in eventDate_data, since the expected dates are worked out
    // from it.
    Clock::setFixed(QDateTime(QDate(2024, 3, 15), QTime(10, 0)));
    // The group is never stored and no recordset is passed, so this test needs no company
    // database.
    clsAdminResCardSource group;
    group.setID(4);
    const auto row = modAdminDBILog::createPersonLogEntry(&group, laCheckIn, lrSuccess, 2, QString(), nullptr, given, -1);
    QVERIFY(row);
    QCOMPARE(row->getDateOfEvent(), stored);
    QCOMPARE(row->getSessionID(), -1);
    QVERIFY(!modAdminDBILog::createPersonLogEntry(nullptr, laCheckIn, lrSuccess, 2, QString(), nullptr, given, -1));
}

void tst_EventLogWriting::rowsFromRecords()
{
    COMPANY_FIXTURE(f);
    QVERIFY(f.load());
    People people;
    QVERIFY(people.open());
    int location = 0;
    const auto group = addGroup(&location);
    QVERIFY(group);
    const auto user = modApp::getDBIAcc()->getUserFromName(QStringLiteral("Administrator"), false);
    // Rows take their operator from the current user, so it has to be set before the first row is
    // built.
    modApp::setCurrentUser(user);
    Clock::setFixed(QDateTime(QDate(2024, 3, 15), QTime(10, 0)));

    // One record: the ID and the mapped report field, the operator of the session.
    QVERIFY(people.rs()->moveToRecord(2));
    // The row is read from the record the set currently stands on, here B'2. The invalid date
    // passed in becomes the fixed clock time.
    const auto one = modAdminDBILog::createPersonLogEntry(group.get(), laEdit, lrSuccess, location, QStringLiteral("c"),
                                                          people.rs(), QDateTime(), -1);
    QCOMPARE(one->getCardHolderID(), QStringLiteral("B'2"));
    QCOMPARE(one->getReportField(1), QStringLiteral("Dept B'2"));
    QVERIFY(one->getReportField(2).isEmpty());
    QCOMPARE(one->getUserID(), user->getUserID());

    // A selection larger than the log's purge maximum: every selected record gets its row.
    modApp::getServerConfiguration()->getLogManagementSettings().personLog().maximumCount = 2;
    clsSelectionList selection;
    // Takes records 1, 2, 3 and 5, so D4 must not appear among the four rows.
    selection.selectRangeList(QStringLiteral("1-3,5"));
    // Violations are listed by card holder ID, not by record position.
    const QStringList violations {QStringLiteral("B'2")};
    // This call takes the group's ID instead of the object and looks the group up, so the group
    // must already be stored.
    const auto rows = modAdminDBILog::createPersonLogEntriesForSelection(group->getID(), laPrint, lrSuccess, location,
                                                                          QString(), people.rs(), &selection, &violations);
    QVERIFY(rows);
    QCOMPARE(rows->getNumberOfItems(), 4);
    QStringList seen;
    // The list counts from 1, so the loop runs up to and including 4.
    for (int i = 1; i <= 4; ++i) {
        const auto r = rows->getItemAs<clsAdminLogPerson>(i);
        seen << QStringLiteral("%1 %2 %3").arg(r->getCardHolderID()).arg(r->getResult()).arg(r->getComments());
        QCOMPARE(r->getDateOfEvent(), Clock::currentDateTime());
    }
    // Every row was requested with lrSuccess, yet the listed B'2 comes back with result 2 and a
    // comment. The person without a badge still gets a row, with an empty ID.
    QCOMPARE(seen, (QStringList {"A1 1 ", "B'2 2 Print Rule Violation", "C3 1 ", " 1 "}));
    // Four rows go in against a maximum of 2, and the query below must still find the one for B'2.
    QVERIFY(modApp::getDBILog()->addPersonLogEntries(rows.get()));
    QCOMPARE(f.column(QStringLiteral("SELECT \"CardHolderID\" FROM \"logPerson\" WHERE \"ResultID\"=2")), QStringList {"B'2"});

    // An empty selection gives a null list, not an empty one, so callers have to test the pointer.
    // An unknown group ID below does the same.
    clsSelectionList none;
    QVERIFY(!modAdminDBILog::createPersonLogEntriesForSelection(group->getID(), laPrint, lrSuccess, location, QString(),
                                                                people.rs(), &none, nullptr));
    QVERIFY(!modAdminDBILog::createPersonLogEntriesForSelection(group->getID() + 99, laPrint, lrSuccess, location,
                                                                QString(), people.rs(), &selection, nullptr));

    clsAdminLogAttendance stay;
    stay.setCardSourceID(group->getID());
    stay.setCardHolderID(QStringLiteral("C3"));
    // Attendance fields are carried over by number. Field 8 arrives although the group has a
    // column for field 1 only.
    stay.setReportField(8, QStringLiteral("eight"));
    const auto fromStay = modAdminDBILog::createPersonLogEntryForAttendance(&stay, laEditAttendance, lrSuccess, location, QString());
    QCOMPARE(fromStay->getReportField(8), QStringLiteral("eight"));
    QCOMPARE(fromStay->getSessionID(), 0);
    QVERIFY(f.prompts.isEmpty());
}

void tst_EventLogWriting::cardHolderStatus_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<int>("product");
    QTest::addColumn<QList<int>>("actions");
    QTest::addColumn<int>("status");
    using L = QList<int>;
    for (const QString& engine : TestDatabase::engines()) {
        const auto row = [&](const char* name) -> QTestData& {
            // The engine goes into the row name to keep names distinct, and its column is already
            // filled, so each call goes on with the product.
            return QTest::newRow(qPrintable(engine + QStringLiteral(": ") + QLatin1String(name))) << engine;
        };
        // Actions of one person in order, one minute apart; a negative action failed.
        row("nothing logged") << int(pcRallyon) << L {} << 0;
        row("checked in") << int(pcRallyon) << L {laCheckIn} << 1;
        row("checked in, out") << int(pcRallyon) << L {laCheckIn, laCheckOut} << 0;
        // A failed action does not count: the last successful one is the check-in, so the status
        // stays 1.
        row("failed check out") << int(pcRallyon) << L {laCheckIn, -laCheckOut} << 1;
        // A deletion brings the status back to what it is with nothing logged: 0 for pcRallyon,
        // and 1 in the matching pcHoldara row.
        row("checked in, deleted") << int(pcRallyon) << L {laCheckIn, laDelete} << 0;
        row("asset: nothing logged") << int(pcHoldara) << L {} << 1;
        row("asset: checked out") << int(pcHoldara) << L {laCheckOut} << 0;
        row("asset: out, deleted") << int(pcHoldara) << L {laCheckOut, laDelete} << 1;
    }
}

void tst_EventLogWriting::cardHolderStatus()
{
    QFETCH(int, product);
    QFETCH(QList<int>, actions);
    QFETCH(int, status);
    COMPANY_FIXTURE(f);
    modApp::getEditionFeatures()->initialize(product);
    QVERIFY(f.load());
    int location = 0;
    const auto group = addGroup(&location);
    QVERIFY(group);
    modApp::setCurrentUser(modApp::getDBIAcc()->getUserFromName(QStringLiteral("Administrator"), false));
    QDateTime when(QDate(2024, 3, 15), QTime(8, 0));
    // The first action is logged at 08:01 and the second at 08:02. Distinct times settle which
    // action is the latest.
    for (int action : actions) {
        when = when.addSecs(60);
        Clock::setFixed(when);
        // The sign only marks failure, so qAbs recovers the action code.
        const auto row = modAdminDBILog::createPersonLogEntry(group.get(), qAbs(action), action < 0 ? lrFailed : lrSuccess,
                                                              location, QString(), nullptr, QDateTime(), -1);
        // Without a recordset the row has no person, so the ID must be filled in before the row is
        // stored.
        row->setCardHolderID(QStringLiteral("P'1"));
        QVERIFY(modApp::getDBILog()->addPersonLogEntry(row.get()));
    }
    QCOMPARE(modAdminDBILog::getCardHolderStatus(group->getID(), QStringLiteral("P'1")), status);
    // Someone without rows gets the product's starting status, whatever was logged for P'1.
    QCOMPARE(modAdminDBILog::getCardHolderStatus(group->getID(), QStringLiteral("someone else")), product == pcHoldara ? 1 : 0);
}

QTEST_MAIN(tst_EventLogWriting)
#include "tst_eventlogwriting.moc"
