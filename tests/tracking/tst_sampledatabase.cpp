/*
 * Checks the shipped sample database and the card source built over it. One pair of tests gets the
 * group straight from newSampleCardSource; the other pair has the script create a company file,
 * saves its address, loads it and takes the group from modApp::getDBIRes. Either way the records
 * are then read through the group's session. Qt Test runs slots in declaration order, and
 * sampleIsCopiedOnFirstUse needs the user's copy not to exist yet, so it has to stay ahead of the
 * others. Dates come from the shared Clock, which a test that fixes it must release again.
 */
#include "company/CompanyFixture.h"

#include "common/TestEnvironment.h"
#include "tracking/clsAdminDBIRes.h"
#include "data/core/clsWDORecordset.h"
#include "data/session/clsWDOSession.h"
#include "data/core/clsWDOAddress.h"
#include "tracking/clsAdminResCardSource.h"
#include "platform/Clock.h"
#include "tracking/clsAdminResLocation.h"
#include "tracking/modAdminDBIRes.h"
#include "util/clsArrayList.h"
#include "util/clsSelectionList.h"
#include "util/clsTokenValuePairList.h"
#include "util/modFilePathsCommon.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

// The sample database the build makes, and the group over it that a new company database carries.
class tst_SampleDatabase : public QObject
{
    Q_OBJECT
public:
    // Qt Test calls initMain before it makes the application object, so the temporary folders are
    // in place before any slot asks for a path.
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("Rallyon")); }
    void sampleIsCopiedOnFirstUse();
    void attendeesOpen();
    void newCompanyCarriesTheGroup();
    void todaysListHasPeopleAtTheSampleLocation();
};

// The shipped sample is read-only on an installed system: the group works on the user's copy.
void tst_SampleDatabase::sampleIsCopiedOnFirstUse()
{
    const QString shipped = modFilePathsCommon::getSampleDatabaseFilePath();
    const QString copy = QDir(modFilePathsCommon::getApplicationDataFolder()).filePath(QStringLiteral("Sample Database.db"));
    // With no copy at the start, the file found further down must have been made by
    // newSampleCardSource.
    QVERIFY(!QFile::exists(copy));
    // Gives the SHA-256 of the whole file, or an empty array when the file cannot be opened.
    const auto digest = [](const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256) : QByteArray();
    };
    const QByteArray before = digest(shipped);
    const auto group = clsAdminResCardSource::newSampleCardSource();
    QCOMPARE(clsWDOAddress::getSampleDatabasePath(), copy);
    QVERIFY(QFile::exists(copy));
    // The mask keeps three permission bits and none may be set. In Unix terms 0600 passes, while
    // 0644 fails because group and others could read the copy.
    QCOMPARE(QFile::permissions(copy) & (QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ReadGroup),
             QFileDevice::Permissions());
    {
        // The inner block makes the query and the connection object go out of scope before
        // removeDatabase, which needs the connection to be no longer in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("sample-copy"));
        db.setDatabaseName(copy);
        QVERIFY(db.open());
        QSqlQuery q(db);
        // The note is changed in the copy through a separate connection. If the group read the
        // shipped file instead, the new text would not turn up below.
        QVERIFY(q.exec(QStringLiteral("UPDATE \"Attendee\" SET \"Notes\" = 'Checked In' WHERE \"AttendeeID\" = 'A10001'")));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("sample-copy"));
    const auto session = group->getWDOSession();
    QVERIFY(session && session->fetchRecords(false));
    // Positions count from 1, and the check relies on A10001, the record just changed, coming back
    // first.
    QVERIFY(session->getRecordset()->setAbsolutePosition(1, false));
    QCOMPARE(session->getRecordset()->getFieldValue(QStringLiteral("Notes")).toString(), QStringLiteral("Checked In"));
    // Equal digests show that neither making the group, nor the update, nor the fetch wrote to the
    // shipped file.
    QCOMPARE(digest(shipped), before);
}

void tst_SampleDatabase::attendeesOpen()
{
    const QString path = modFilePathsCommon::getSampleDatabaseFilePath();
    QVERIFY2(QFileInfo(path).isFile(), qPrintable(path));
    const auto group = clsAdminResCardSource::newSampleCardSource();
    const auto session = group->getWDOSession();
    QVERIFY(session);
    QVERIFY2(session->fetchRecords(false), qPrintable(session->peekErrorMessage()));
    auto* rs = session->getRecordset().get();
    QVERIFY(rs->getRecordCount() >= 200);
    // No move is made after the fetch: the recordset must already stand on a record, because the
    // two key-field reads below use the current one.
    QVERIFY(rs->isPointingToValidRecord());
    // Values are read through the group's field mapping and not by column name, so a mapping to a
    // wrong or empty column fails here.
    QVERIFY(group->getKeyFields().getIDFieldValue(rs).startsWith(QLatin1Char('A')));
    QVERIFY(!group->getKeyFields().getKeyFieldValue(kfInfoField3, rs).isEmpty());
}

void tst_SampleDatabase::newCompanyCarriesTheGroup()
{
    CompanyFixture f(TestDatabase::kSQLite);
    QString reason;
    QVERIFY(f.create(&reason, false));
    // The company under test is a second file, built by the script in the fixture's folder. Its
    // address has to be saved before f.load(), which takes no path of its own.
    const QString path = f.database().folder() + QStringLiteral("/new company.db");
    QVERIFY2(modCompanyDatabaseScript::createCompanyFile(path, &reason), qPrintable(reason));
    clsCompanyAddress address;
    address.setAddress(cdtCompanyFile, path, QString());
    modFileCompany::saveCompanyAddress(address);
    QVERIFY(f.load());
    const auto all = modApp::getDBIRes()->getAllCardSources(true);
    QCOMPARE(all->getNumberOfItems(), 1);
    const auto group = all->getItemAs<clsAdminResCardSource>(1);
    QCOMPARE(group->getName(), QStringLiteral("Attendees"));
    QCOMPARE(group->getKeyFields().getIDField(), QStringLiteral("AttendeeID"));
    const auto session = group->getWDOSession();
    QVERIFY(session && session->fetchRecords(false));
    QVERIFY(session->getRecordset()->getRecordCount() >= 200);

    // The identifiers of selected records, in selection order.
    clsSelectionList selection;
    // Both ends are included and positions count from 1, so 2 to 3 selects two records and the
    // first identifier is A10002.
    selection.addRange(2, 3);
    std::shared_ptr<QVariantList> ids;
    modAdminDBIRes::fillCollectionWithCardHolderIDsForSelectedRecords(group->getID(), ids, session->getRecordset().get(),
                                                                      &selection);
    QVERIFY(ids);
    QCOMPARE(ids->size(), 2);
    QCOMPARE(ids->at(0).toString(), QStringLiteral("A10002"));
    std::shared_ptr<QVariantList> none;
    // The company has one group, so its ID plus one matches none. The output pointer must then
    // stay null, not become an empty list.
    modAdminDBIRes::fillCollectionWithCardHolderIDsForSelectedRecords(group->getID() + 1, none,
                                                                      session->getRecordset().get(), &selection);
    QVERIFY(!none);

    // Report-field captions by the log columns that show them.
    const auto attendance = modAdminDBIRes::getReportFieldCaptions(group->getID(), true);
    QVERIFY(attendance);
    QCOMPARE(attendance->getNumberOfTokenValuePairs(), 8);
    QCOMPARE(attendance->getTokenAtIndex(1), QStringLiteral("3"));
    const auto events = modAdminDBIRes::getReportFieldCaptions(group->getID(), false);
    // Tokens are column numbers as text and may have gaps: positions 4 and 5 hold columns 13 and
    // 20.
    QCOMPARE(events->getTokenAtIndex(4), QStringLiteral("13"));
    QCOMPARE(events->getTokenAtIndex(5), QStringLiteral("20"));
    QVERIFY(!events->getValueAtIndex(1).toString().isEmpty());

    // Today's expected attendees at a location: its name travels as a value, quote and all.
    clsAdminResLocation hall;
    hall.setName(QStringLiteral("Hall A"));
    // The location must be added before its ID is used, since the filter is asked for by ID.
    QVERIFY(hall.AddToServer());
    clsAdminResLocation quoted;
    // Pasted into SQL text, this name would end the string early and add a condition that is true
    // for each row. Passed as a value it is just a name that no attendee has, hence the 0 expected
    // below.
    quoted.setName(QStringLiteral("O'Hare' OR 1=1 --"));
    QVERIFY(quoted.AddToServer());
    Clock::setFixed(QDateTime(QDate(2026, 3, 2), QTime(12, 0)));
    // Returns -1 when there is no filter, session or recordset, so a failed query cannot pass for
    // a day with no visitors.
    const auto expected = [&](int locationId) {
        const auto filter = group->getKeyFields().getFilterForTodaysExpectedVisitors(locationId);
        const auto found = filter ? session->getWDOSessionForFilter(filter.get(), true) : nullptr;
        return found && found->getRecordset() ? found->getRecordset()->getRecordCount() : -1;
    };
    const int atHall = expected(hall.getID());
    Clock::setFixed(QDateTime(QDate(2026, 3, 3), QTime(12, 0)));
    const int tomorrow = expected(hall.getID());
    Clock::setFixed(QDateTime(QDate(2026, 3, 2), QTime(12, 0)));
    const int atQuoted = expected(quoted.getID());
    // A failing QCOMPARE returns from the test at once. The three counts are therefore stored
    // first and the clock released before they are compared, or a failure would leave the date
    // fixed.
    Clock::clearFixed();

    QSqlDatabase direct = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("sample-direct"));
    direct.setDatabaseName(modFilePathsCommon::getSampleDatabaseFilePath());
    QVERIFY(direct.open());
    QSqlQuery q(direct);
    // The reference count comes from the shipped file by plain SQL: arrivals from the first to the
    // last second of 2 March whose Location is Hall A or null.
    QVERIFY(q.exec(QStringLiteral("SELECT COUNT(*) FROM \"Attendee\" WHERE \"ArrivalDate\" BETWEEN '2026-03-02 00:00:00' "
                                  "AND '2026-03-02 23:59:59' AND (\"Location\" = 'Hall A' OR \"Location\" IS NULL)")));
    QVERIFY(q.next());
    // Without this check, two counts of zero would agree and prove nothing.
    QVERIFY(q.value(0).toInt() > 0);
    QCOMPARE(atHall, q.value(0).toInt());
    QCOMPARE(tomorrow, 0);
    QCOMPARE(atQuoted, 0);
}

// A fresh installation shows people on Today's List at its one location on the day it is tried:
// the sample's arrivals lie around the day the sample was made (one day either way is covered).
void tst_SampleDatabase::todaysListHasPeopleAtTheSampleLocation()
{
    CompanyFixture f(TestDatabase::kSQLite);
    QString reason;
    QVERIFY(f.create(&reason, false));
    const QString path = f.database().folder() + QStringLiteral("/fresh company.db");
    QVERIFY2(modCompanyDatabaseScript::createCompanyFile(path, &reason), qPrintable(reason));
    clsCompanyAddress address;
    address.setAddress(cdtCompanyFile, path, QString());
    modFileCompany::saveCompanyAddress(address);
    QVERIFY(f.load());
    const auto locations = modApp::getDBIRes()->getAllLocations();
    // The location is not added by the test, so it must come from the script that made the company
    // file.
    QVERIFY(locations && locations->getNumberOfItems() == 1);
    const auto lobby = locations->getItemAs<clsAdminResLocation>(1);
    QCOMPARE(lobby->getName(), QStringLiteral("Main Lobby"));
    const auto group = modApp::getDBIRes()->getAllCardSources(true)->getItemAs<clsAdminResCardSource>(1);
    const auto session = group->getWDOSession();
    QVERIFY(session && session->fetchRecords(false));
    // The real date is needed here, unlike the fixed days in newCompanyCarriesTheGroup.
    Clock::clearFixed();
    const auto filter = group->getKeyFields().getFilterForTodaysExpectedVisitors(lobby->getID());
    const auto found = filter ? session->getWDOSessionForFilter(filter.get(), true) : nullptr;
    QVERIFY(found && found->getRecordset());
    QVERIFY2(found->getRecordset()->getRecordCount() >= 5, qPrintable(QString::number(found->getRecordset()->getRecordCount())));
}

// The guiless main makes a QCoreApplication, so no display is needed. The moc output is included
// because the Q_OBJECT class is declared in a source file, not in a header.
QTEST_GUILESS_MAIN(tst_SampleDatabase)
#include "tst_sampledatabase.moc"
