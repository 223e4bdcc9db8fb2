/*
 * Checks how a log definition becomes SQL, a result set and grid columns, and how it survives
 * storage. periods() and columns() work on the choice objects alone, without a database.
 * criteria() and gridView() first let prepare() write seven known rows and collect the assigned
 * IDs in a Log, then set up a definition through applyCriterion() and ask the log interface for
 * its recordset. builtInsAndStorage() loads a company without those rows and compares stored
 * definitions. The current user and the clock are shared state outside the test object: prepare()
 * sets the user, periods() and criteria() fix the clock, and cleanup() releases the clock.
 */
#include "CompanyFixture.h"

#include "admin/clsAdminAccUser.h"
#include "common/TestEnvironment.h"
#include "admin/clsAdminDBIAcc.h"
#include "tracking/clsAdminDBILog.h"
#include "tracking/clsAdminDBIRes.h"
#include "data/core/clsWDORecordset.h"
#include "data/format/clsWDOColumnAttributesList.h"
#include "data/format/clsWDORecordView.h"
#include "platform/Clock.h"
#include "tracking/clsAdminLogDefinition.h"
#include "tracking/clsAdminLogPerson.h"
#include "tracking/clsAdminResCardSource.h"
#include "tracking/clsAdminResLocation.h"
#include "tracking/modAdminDBILog.h"
#include "util/clsArrayList.h"

#include <QtTest>

// Log definitions: their criteria select the expected rows of a small event log on SQLite and
// PostgreSQL, the built-in definitions exist once, and definitions keep their state when stored.
class tst_LogDefinitions : public QObject
{
    Q_OBJECT
public:
    // Qt Test calls initMain() before it creates the application object, so the temporary folders
    // are in place before the tests or the application look up a user folder.
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("Rallyon")); }
    // Runs after each data row, also when a failed check left the test early, so a time fixed for
    // one row cannot reach the next.
    void cleanup() { Clock::clearFixed(); }
    void periods_data();
    void periods();
    void columns();
    void criteria_data();
    void criteria();
    void gridView_data() { addEngineRows(); }
    void gridView();
    void builtInsAndStorage_data() { addEngineRows(); }
    void builtInsAndStorage();

private:
    // IDs the database assigned, addressed by index from the row texts and the criteria. Index 0
    // has a second role: it holds the current user, and the tests pass locations[0] and groups[0]
    // as the current location and group.
    struct Log
    {
        int users[2] = {0, 0};
        int locations[2] = {0, 0};
        int groups[2] = {0, 0};
    };
    // Returns false as soon as loading or storing fails, and the Log is then only partly filled,
    // so callers must check the result before using an ID.
    static bool prepare(CompanyFixture& f, Log& log);
    static void applyCriterion(clsAdminLogDefinition& d, const Log& log, const QString& criterion);
};

// Friday 15 March 2024, noon.
static const QDateTime kNow(QDate(2024, 3, 15), QTime(12, 0));

void tst_LogDefinitions::periods_data()
{
    QTest::addColumn<int>("option");
    QTest::addColumn<QDate>("first");
    QTest::addColumn<QDate>("last");
    QTest::newRow("today") << 2 << QDate(2024, 3, 15) << QDate(2024, 3, 15);
    QTest::newRow("yesterday") << 3 << QDate(2024, 3, 14) << QDate(2024, 3, 14);
    // 15 March 2024 is a Friday, so its week began five days earlier, on Sunday the 10th, and ends
    // on Saturday the 16th. The period runs past today; it is not cut off at the current time.
    QTest::newRow("this week, from Sunday") << 4 << QDate(2024, 3, 10) << QDate(2024, 3, 16);
    QTest::newRow("last week") << 5 << QDate(2024, 3, 3) << QDate(2024, 3, 9);
    QTest::newRow("this month, leap year") << 6 << QDate(2024, 3, 1) << QDate(2024, 3, 31);
    // The length must come from February itself: 29 days in 2024, neither 28 nor the 31 of the
    // current month.
    QTest::newRow("last month") << 7 << QDate(2024, 2, 1) << QDate(2024, 2, 29);
    QTest::newRow("this year") << 8 << QDate(2024, 1, 1) << QDate(2024, 12, 31);
    QTest::newRow("last year") << 9 << QDate(2023, 1, 1) << QDate(2023, 12, 31);
}

void tst_LogDefinitions::periods()
{
    QFETCH(int, option);
    QFETCH(QDate, first);
    QFETCH(QDate, last);
    // The clock has to be fixed before the option is turned into dates, because the expected days
    // hold for kNow alone.
    Clock::setFixed(kNow);
    clsAdminLogChoiceDate dates;
    dates.setDateOption(option);
    // A start date that fits none of the options. The check below passes only if the option's own
    // first day has replaced it.
    dates.setStartDate(QDateTime(QDate(2000, 1, 1), QTime(0, 0)));
    QVERIFY(!dates.getSQLString().isEmpty());
    QCOMPARE(dates.getStartDate(), QDateTime(first, QTime(0, 0)));
    QCOMPARE(dates.getEndDate().date(), last);
    // The end is checked in two parts: the day exactly, the time only from 23:59:59 on. An end
    // with or without milliseconds passes, while an event in the last second of the day still
    // falls inside.
    QVERIFY(dates.getEndDate().time() >= QTime(23, 59, 59));

    // A stored range without an option covers all time; a new one covers today.
    clsAdminLogChoiceDate stored;
    QCOMPARE(stored.getDateOption(), 2);
    stored.readObject(QStringLiteral("<X>1</X>"));
    QVERIFY(stored.getSQLString().isEmpty());
    clsAdminLogChoiceDate back;
    // Writes the range to text and reads it into a fresh object. The option must survive, since
    // the days can be worked out from it again at any later date.
    back.readObject(dates.writeObject());
    QCOMPARE(back.getDateOption(), option);
}

// Fixes the column numbers, their order and their SQL text. Definitions keep their chosen columns
// as these numbers, so renumbering a column would change what an already stored definition shows.
void tst_LogDefinitions::columns()
{
    using namespace modAdminDBILog;
    QCOMPARE(getEventLogColumnSQL(4, true, 0), QStringLiteral("[resLocation].[Name] AS [Location]"));
    QCOMPARE(getEventLogColumnSQL(2, true, 0), QStringLiteral("[defAction].[Action]"));
    // A number without a column yields empty text, not an error, so code that joins columns has to
    // cope with empty parts.
    QVERIFY(getEventLogColumnSQL(17, true, 0).isEmpty());
    QCOMPARE(getAllColumnsUsedList(0), (QList<int> {0, 1, 9, 10, 11, 8, 4, 2, 3, 5, 6, 12, 13, 20, 21, 22, 23, 14}));
    QCOMPARE(getLogActionEntries(0).entries.size(), 15);
    clsPGKeyFields none;
    QCOMPARE(getLogDefinitionColumnEntries(0, true, &none).entries.size(), 10);
    // Report field columns are not numbered in one run: field 1 is column 10 (see gridView()), but
    // field 5, four places on, is column 20. Adding an offset to the column number would be wrong.
    QCOMPARE(getReportFieldColumn(kfReportField1 + 4, false), 20);
    QCOMPARE(getReportFieldColumn(kfReportField8, true), 10);

    // The chosen columns, then the group and the cardholder when they were not chosen.
    clsAdminLogChoiceColumn chosen;
    chosen.setColumnOption(clsAdminLogChoiceColumn::coChosenList);
    // Columns 1 and 2 give the date and the action. Neither is the group or the cardholder, so
    // both of those are appended and the list has four entries.
    chosen.setColumnList({1, 2});
    QCOMPARE(chosen.getSQLString(0), QStringLiteral("[logPerson].[DateOfEvent], [defAction].[Action], "
                                                    "[logPerson].[CardSourceID], [logPerson].[CardHolderID] AS [Cardholder ID] "));
    // Columns 9 and 7 are the cardholder ID and the group ID, so nothing has to be appended. The
    // text must then not end in a separator, which would make the SELECT invalid.
    chosen.setColumnList({9, 7});
    QVERIFY(!chosen.getSQLString(0).endsWith(QStringLiteral(", ")));
    QVERIFY(!chosen.isColumnSelected(1));
    clsAdminLogChoiceColumn all;
    // The returned text is dropped; the state afterwards counts. A choice left at its default
    // holds 18 columns, as many as the full list above, and reports even 99, which is not in that
    // list, as selected.
    all.getSQLString(0);
    QCOMPARE(all.getColumnList().size(), 18);
    QVERIFY(all.isColumnSelected(99));
}

// Builds the small log in a fixed order: users, locations and groups first, because the rows refer
// to the IDs that storing them assigns.
bool tst_LogDefinitions::prepare(CompanyFixture& f, Log& log)
{
    if (!f.load())
        return false;
    const auto admin = modApp::getDBIAcc()->getUserFromName(QStringLiteral("Administrator"), false);
    // Makes the administrator the current user, which is what "user 0" in the criteria resolves
    // to: the five rows with user index 0.
    modApp::setCurrentUser(admin);
    log.users[0] = admin->getUserID();
    clsAdminAccUser clerk;
    clerk.setUserName(QStringLiteral("clerk"));
    clerk.setFullName(QStringLiteral("Clerk"));
    // Storing the clerk also puts the new ID into the object, from where it is read below. The
    // locations and groups in the loop work the same way.
    if (!modApp::getDBIAcc()->addUser(&clerk))
        return false;
    log.users[1] = clerk.getUserID();
    for (int i = 0; i < 2; ++i) {
        clsAdminResLocation location;
        location.setName(QStringLiteral("Location %1").arg(i));
        clsAdminResCardSource group;
        group.setName(QStringLiteral("Group %1").arg(i));
        if (!modApp::getDBIRes()->addLocation(&location) || !modApp::getDBIRes()->addCardSource(&group))
            return false;
        log.locations[i] = location.getID();
        log.groups[i] = group.getID();
    }
    // label action result day time user location group holder report-field-1
    const QStringList rows {
        "r1 4 1 2024-03-15 08:00 0 0 0 P1 Ada",    "r2 5 2 2024-03-15 09:00 1 1 0 P2 Bob",
        "r3 3 1 2024-03-14 10:00 0 0 1 P3 Cy",     "r4 0 1 2024-03-10 00:00 0 1 0 P1 Ada",
        "r5 1 1 2024-02-20 17:00 1 0 1 P2 Bob",    "r6 4 1 2023-06-01 08:00 0 0 0 P4 O'Dea",
        "r7 5 1 2024-03-15 11:59:59 0 0 0 P4 O'Dea",
    };
    // Splitting at single spaces gives ten parts, so no field may contain a space. For example r2
    // becomes action 5, result 2, 15 March 09:00, the clerk, location 1, group 0, holder P2 and
    // report field Bob.
    for (const QString& line : rows) {
        const QStringList p = line.split(u' ');
        clsAdminLogPerson row;
        // The label travels in the comments column, where criteria() reads it back to tell the
        // rows apart.
        row.setComments(p[0]);
        row.setAction(p[1].toInt());
        row.setResult(p[2].toInt());
        // The format follows from the length: "08:00" has five characters and no seconds,
        // "11:59:59" has eight. Parsing with the wrong format would give an invalid time.
        row.setDateOfEvent(QDateTime(QDate::fromString(p[3], Qt::ISODate),
                                     QTime::fromString(p[4], p[4].size() > 5 ? QStringLiteral("HH:mm:ss") : QStringLiteral("HH:mm"))));
        row.setUserID(log.users[p[5].toInt()]);
        row.setLocationID(log.locations[p[6].toInt()]);
        row.setCardSourceID(log.groups[p[7].toInt()]);
        row.setCardHolderID(p[8]);
        row.setReportField(1, p[9]);
        if (!modApp::getDBILog()->addPersonLogEntry(&row))
            return false;
    }
    return true;
}

// "<kind> <option> [ids...]": ids are indexes into the fixture's users, locations or groups.
void tst_LogDefinitions::applyCriterion(clsAdminLogDefinition& d, const Log& log, const QString& criterion)
{
    // After the kind and the option are taken off the front, p holds just the remaining words.
    // "user 2 1" leaves option 2 and {"1"}, which ids() turns into the clerk's user ID. The text
    // must hold at least the kind.
    QStringList p = criterion.split(u' ', Qt::SkipEmptyParts);
    const QString kind = p.takeFirst();
    const int option = p.isEmpty() ? 0 : p.takeFirst().toInt();
    // Captures p by reference, so it has to be called after both takeFirst() calls, as it is
    // below; before them it would read the kind and the option as indexes.
    const auto ids = [&](const int* table) {
        QStringList out;
        for (const QString& i : p)
            out << QString::number(table[i.toInt()]);
        return out;
    };
    if (kind == QLatin1String("date")) {
        d.getDateChoice().setDateOption(option);
        // The custom range starts exactly at the time of r3 and ends exactly at the time of r1, so
        // leaving out either end would lose a row.
        if (option == 0) {
            d.getDateChoice().setStartDate(QDateTime(QDate(2024, 3, 14), QTime(10, 0)));
            d.getDateChoice().setEndDate(QDateTime(QDate(2024, 3, 15), QTime(8, 0)));
        }
    } else if (kind == QLatin1String("user")) {
        d.getUserChoice().setUserOption(option);
        d.getUserChoice().setUserList(ids(log.users));
    } else if (kind == QLatin1String("location")) {
        d.getLocationChoice().setLocationOption(option);
        d.getLocationChoice().setLocationList(ids(log.locations));
    } else if (kind == QLatin1String("group")) {
        d.getCardSourceChoice().setCardSourceOption(option);
        d.getCardSourceChoice().setCardSourceList(ids(log.groups));
    } else if (kind == QLatin1String("flag")) {
        d.getFlagChoice().setFlagOption(option);
    } else if (kind == QLatin1String("actions")) {
        // actions <result> <action codes...>
        d.getActionChoice().setActionResult(option);
        // Without codes the choice is 0 and the result alone decides: "actions 2" finds r2. Codes
        // are passed on as written, not looked up through ids().
        d.getActionChoice().setActionChoice(p.isEmpty() ? 0 : 1);
        d.getActionChoice().setActionList(p);
    } else if (kind == QLatin1String("rf")) {
        clsWDOColumnValue lhs;
        lhs.setValueType(vtColumn);
        lhs.setValue(QStringLiteral("logPerson.ReportField1"));
        clsWDOColumnValue rhs;
        rhs.setValueType(vtText);
        // Puts the text back together after the split, so a search text may contain single spaces.
        rhs.setValue(p.join(u' '));
        clsWDOFilterCriteria c;
        c.setLHSValue(&lhs);
        c.setCompareMethod(option);
        c.setRHSValue(&rhs);
        d.getReportFieldFilters().addFieldFilterCriteria(&c);
    }
}

// Crosses each engine with each case, so both databases must return the same rows in the same
// order.
void tst_LogDefinitions::criteria_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QStringList>("criteria");
    QTest::addColumn<QString>("holder");
    QTest::addColumn<QStringList>("rows");
    for (const QString& engine : TestDatabase::engines()) {
        // Adds the row with its engine already filled in; the caller streams the three remaining
        // columns: criteria, holder and rows.
        const auto row = [&](const char* name) -> QTestData& {
            return QTest::newRow(qPrintable(engine + QStringLiteral(": ") + QLatin1String(name))) << engine;
        };
        using S = QStringList;
        // The order is the reverse of the insertion order, not of the dates: r6 from 2023 comes
        // second because it was stored last but one.
        const S every {"r7", "r6", "r5", "r4", "r3", "r2", "r1"};
        row("nothing narrows") << S {} << QString() << every;
        row("today") << S {"date 2"} << QString() << S {"r7", "r2", "r1"};
        row("yesterday") << S {"date 3"} << QString() << S {"r3"};
        // r4 lies on Sunday at 00:00, the first moment of the week, and must be included.
        row("this week") << S {"date 4"} << QString() << S {"r7", "r4", "r3", "r2", "r1"};
        row("last month") << S {"date 7"} << QString() << S {"r5"};
        row("last year") << S {"date 9"} << QString() << S {"r6"};
        row("custom, both ends included") << S {"date 0"} << QString() << S {"r3", "r1"};
        row("current user") << S {"user 0"} << QString() << S {"r7", "r6", "r4", "r3", "r1"};
        row("chosen users") << S {"user 2 1"} << QString() << S {"r5", "r2"};
        // Choosing from an empty list matches nothing. Dropping the condition instead would return
        // all seven rows; locations and groups follow the same rule.
        row("chosen users, empty list") << S {"user 2"} << QString() << S {};
        row("current location") << S {"location 0"} << QString() << S {"r7", "r6", "r5", "r3", "r1"};
        row("chosen locations") << S {"location 2 0 1"} << QString() << every;
        row("chosen locations, empty list") << S {"location 2"} << QString() << S {};
        row("current group") << S {"group 0"} << QString() << S {"r7", "r6", "r4", "r2", "r1"};
        row("chosen groups") << S {"group 2 1"} << QString() << S {"r5", "r3"};
        row("chosen groups, empty list") << S {"group 2"} << QString() << S {};
        row("all groups of a workstation without groups") << S {"group 1"} << QString() << S {};
        // The flag marks a person's latest successful check-in or check-out. r6 checks P4 in and
        // r7 later checks P4 out, so r7 alone is flagged for P4. r1 stays checked in, and r2 has
        // no flag because it failed.
        row("currently checked in") << S {"flag 2"} << QString() << S {"r1"};
        row("currently checked out") << S {"flag 3"} << QString() << S {"r7"};
        row("unmarked rows") << S {"flag 1"} << QString() << S {"r6", "r5", "r4", "r3", "r2"};
        row("check in or out, successful") << S {"actions 1 4 5"} << QString() << S {"r7", "r6", "r1"};
        row("failed only") << S {"actions 2"} << QString() << S {"r2"};
        // The comparison ignores case, so o'dea finds O'Dea, and the quote is part of the value.
        row("report field matches, quote") << S {"rf 15 o'dea"} << QString() << S {"r7", "r6"};
        row("report field contains") << S {"rf 13 a"} << QString() << S {"r7", "r6", "r4", "r1"};
        // Wildcards in the text are the text's own characters.
        row("report field contains %") << S {"rf 13 %"} << QString() << S {};
        row("report field starts with _") << S {"rf 12 _"} << QString() << S {};
        row("report field starts with O'_") << S {"rf 12 O'_"} << QString() << S {};
        row("report field starts with O'D") << S {"rf 12 O'D"} << QString() << S {"r7", "r6"};
        row("one person") << S {} << QStringLiteral("P1") << S {"r4", "r1"};
        // The whole text is compared as one holder ID, which no row has. If its quotes ended the
        // SQL literal, the condition would hold for other rows too.
        row("one person with a quote in the name") << S {} << QStringLiteral("P1' OR '1'='1") << S {};
        // Criteria of different kinds narrow together. Of the five rows of this week, r4 and r2
        // drop out because they belong to location 1.
        row("several criteria") << S {"date 4", "location 0", "actions 1"} << QString() << S {"r7", "r3", "r1"};
    }
}

void tst_LogDefinitions::criteria()
{
    QFETCH(QStringList, criteria);
    QFETCH(QString, holder);
    QFETCH(QStringList, rows);
    COMPANY_FIXTURE(f);
    Log log;
    QVERIFY(prepare(f, log));
    Clock::setFixed(kNow);
    clsAdminLogDefinition d;
    // A new definition covers today, which would hide four of the seven rows in the cases without
    // a date criterion.
    d.getDateChoice().setDateOption(clsAdminLogChoiceDate::doAllTime);
    // "All groups" means the workstation's groups, and this workstation lists none.
    applyCriterion(d, log, QStringLiteral("group 2 0 1"));
    // Applied after the two defaults, so a date or group criterion replaces its default, while the
    // other kinds add a further condition.
    for (const QString& c : criteria)
        applyCriterion(d, log, c);
    const auto rs = modApp::getDBILog()->getRecordsetForEventLog(&d, log.locations[0], log.groups[0], holder, 0);
    // On failure the messages the fixture collected are printed, which is where a database error
    // would show.
    QVERIFY2(rs, qPrintable(f.prompts.join(u'\n')));
    QStringList found;
    for (rs->moveToFirstRecord(); !rs->isEOF(); rs->moveToNextRecord())
        found << rs->getFieldValue(QStringLiteral("Comments")).toString();
    QCOMPARE(found, rows);
}

void tst_LogDefinitions::gridView()
{
    COMPANY_FIXTURE(f);
    Log log;
    QVERIFY(prepare(f, log));
    // Only the columns of the recordset matter here, not its rows. With all time chosen, the test
    // does not depend on the clock.
    clsAdminLogDefinition d;
    applyCriterion(d, log, QStringLiteral("group 2 0 1"));
    d.getDateChoice().setDateOption(clsAdminLogChoiceDate::doAllTime);
    const auto rs = modApp::getDBILog()->getRecordsetForEventLog(&d, log.locations[0], log.groups[0], QString(), 0);
    QVERIFY(rs);
    // caption and visibility of Log ID, Location, the group ID, the cardholder ID and report field 1
    const auto shown = [&](bool singleGroup) {
        // A fresh view for each call, so captions and visibility set for several groups cannot
        // carry over into the single group check.
        clsWDORecordView view;
        view.synchronize(rs->getFetchedWDOXColumnList().get());
        modAdminDBILog::customizeRecordViewForEventLog(&view, false, 0, false, singleGroup, log.groups[0]);
        QStringList out;
        for (int column : {0, 4, 7, 9, 10}) {
            const auto a = view.getColumnAttributes(modAdminDBILog::getEventLogColumnResultName(column));
            // Caption followed by + for visible or - for hidden. A lone "-" is therefore a hidden
            // column with an empty caption, while "missing" means the view has no such column.
            out << (a ? a->getCaption() + (a->getIsVisible() ? "+" : "-") : QStringLiteral("missing"));
        }
        return out.join(u'|');
    };
    QCOMPARE(shown(false), QStringLiteral("Log ID+|Location+|-|Cardholder ID-|Report Field 1+"));
    // One group without mapped report fields: its report-field columns have no caption and hide.
    QCOMPARE(shown(true), QStringLiteral("Log ID+|Location+|-|Cardholder ID-|-"));
}

void tst_LogDefinitions::builtInsAndStorage()
{
    COMPANY_FIXTURE(f);
    QVERIFY(f.load());
    const auto res = modApp::getDBIRes();
    const auto names = [&] {
        QStringList out;
        // The built-in definitions are stored under the group IDs -1 and -2, which are not IDs of
        // real groups.
        for (int id : {-1, -2}) {
            const auto list = res->getReportDefinitionsForCardSourceID(id, false);
            // Items count from 1. A null list ends the loop before its first pass and so adds no
            // names.
            for (int i = 1; list && i <= list->getNumberOfItems(); ++i)
                out << list->getItemAs<clsAdminLogDefinition>(i)->getStoredName();
        }
        // Sorting makes the comparison independent of the order in which the definitions were
        // stored. A definition created twice would still show as a repeated name.
        out.sort();
        return out;
    };
    const QStringList builtIns {"Evacuation Report - This Location", "This Month's Log", "This Week's Log",
                                "This Year's Log", "Today's Log"};
    QCOMPARE(names(), builtIns);
    // Opening the company database again adds nothing.
    modApp::getAdminDB()->unloadDB();
    QVERIFY(f.load());
    QCOMPARE(names(), builtIns);
    QCOMPARE(res->getEvacuationReportDefinition()->getFlagChoice().getFlagOption(), int(clsAdminLogChoiceFlag::foCheckedIn));

    // A definition comes back from its row with every criterion, under the row's ID.
    clsAdminLogDefinition d;
    d.setName(QStringLiteral("Late O'Clock"));
    // Plain numbers: this test adds no group 7 and no location 3, since it is about storing the
    // definition, not running it.
    d.setCardSourceID(7);
    d.setDescription(QStringLiteral("who came late"));
    d.getDateChoice().setDateOption(clsAdminLogChoiceDate::doLastWeek);
    d.getActionChoice().setActionChoice(1);
    d.getActionChoice().setActionList({"16", "17"});
    d.getLocationChoice().setLocationOption(2);
    d.getLocationChoice().setLocationList({"3"});
    d.getUserChoice().setUserOption(0);
    d.getDisplayColumnChoice().setColumnOption(1);
    d.getDisplayColumnChoice().setColumnList({9, 1});
    d.getFlagChoice().setFlagOption(3);
    QVERIFY(res->addReportDefinition(&d));
    // Storing assigns the row's ID to d itself, and the definition is read back by that ID.
    QVERIFY(d.getID() > 0);
    const auto back = res->getReportDefinition(d.getID());
    QVERIFY(back);
    QCOMPARE(back->getID(), d.getID());
    QCOMPARE(back->getName(), d.getName());
    QCOMPARE(back->getCardSourceID(), 7);
    QCOMPARE(back->getActionChoice().getActionList(), d.getActionChoice().getActionList());
    // The location list holds just "3", so the definition counts as local to location 3.
    QVERIFY(back->isLocalLog(3));
    QCOMPARE(back->getDisplayColumnChoice().getColumnList(), (QList<int> {9, 1}));
    back->setID(d.getID());
    // Comparing the full written text also covers what it contains beyond the properties checked
    // one by one above.
    QCOMPARE(back->writeObject(), d.writeObject());
}

QTEST_MAIN(tst_LogDefinitions)
#include "tst_logdefinitions.moc"
