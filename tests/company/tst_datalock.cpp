#include "CompanyFixture.h"

#include "admin/clsAdminAccUser.h"
#include "app/modCompanySwitch.h"
#include "common/TestEnvironment.h"
#include "company/QuendelServerTransaction.h"
#include "admin/clsAdminDBIAcc.h"
#include "tracking/clsAdminDBIRes.h"
#include "company/clsAdminDataLock.h"
#include "platform/SystemInformation.h"
#include "tracking/clsAdminResLocation.h"

#include <QtTest>

// Data locks and server transactions: one workstation at a time edits a shared row.
class tst_DataLock : public QObject
{
    Q_OBJECT
public:
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("Rallyon")); }
    void twoWorkstationsOnOneServer();
    void nestedTransactionsShareOneLock();
    void editsAfterTheRowOrTheLockWentAway();
    void companyFileTakesNoLocks();

private:
    // The program's company database opened and logged in, with one location to edit.
    static bool prepare(CompanyFixture& f, std::shared_ptr<clsAdminResLocation>& location);
    static int lockRows(CompanyFixture& f) { return f.column(QStringLiteral("SELECT COUNT(*) FROM \"dataLock\"")).value(0).toInt(); }
};

bool tst_DataLock::prepare(CompanyFixture& f, std::shared_ptr<clsAdminResLocation>& location)
{
    if (!f.load() || !modCompanySwitch::loginToCompany())
        return false;
    location = std::make_shared<clsAdminResLocation>();
    location->setName(QStringLiteral("Main Lobby"));
    return modApp::getDBIRes()->addLocation(location.get());
}

void tst_DataLock::twoWorkstationsOnOneServer()
{
    CompanyFixture f(TestDatabase::kPostgreSQL);
    QString reason;
    if (!f.create(&reason))
        QSKIP(qPrintable(reason));
    std::shared_ptr<clsAdminResLocation> location;
    QVERIFY(prepare(f, location));
    const int administrator = modApp::getCurrentUser()->getUserID();

    // The second workstation: a connection of its own, the same user on another machine.
    auto other = std::make_shared<clsAdminDB>();
    bool failed = false;
    QVERIFY(other->loadDB(false, failed));
    const DataLockOwner desk {administrator, QStringLiteral("HW-DESK-B"), QStringLiteral("desk-b")};
    clsAdminDataLock lockB(other, desk);

    QuendelServerTransaction a;
    bool missing = false;
    QVERIFY(a.BeginTransaction(location.get(), false, missing));
    QVERIFY(a.OwnsLock());
    QCOMPARE(lockRows(f), 1);

    // Refused while the first holds it: the dialog names the holder, Close keeps the lock.
    bool already = false;
    QVERIFY(!lockB.lockData(QStringLiteral("resLocation"), location->getID(), already));
    const auto system = modApp::getSystemInformation();
    QCOMPARE(f.launchers->lockDialogs,
             QStringList {QStringLiteral("Administrator@") + system->getComputerName() + u'|' + system->getHardwareIdentifier()});
    QVERIFY(a.OwnsLock());

    // A second insert of the same lock does nothing: one row, one owner.
    auto sql = other->getAdminSQL();
    QVERIFY(sql.execute(modAdminDataLock::getDataLockInsertCommandString(sql.getEngine(), QStringLiteral("resLocation"),
                                                                        location->getID(), administrator, desk.hardwareId,
                                                                        desk.workstationName)));
    QCOMPARE(lockRows(f), 1);
    QVERIFY(!f.exec(QStringLiteral("INSERT INTO \"dataLock\" (\"TableName\", \"RowID\") VALUES ('resLocation', %1)").arg(location->getID())));

    // Released, the other workstation gets it.
    QVERIFY(a.EndTransaction());
    QCOMPARE(lockRows(f), 0);
    QVERIFY(lockB.lockData(QStringLiteral("resLocation"), location->getID(), already));
    QVERIFY(!already);
    QVERIFY(lockB.doesUserOwnDataLock(QStringLiteral("resLocation"), location->getID()));
    QVERIFY(lockB.unlockData(QStringLiteral("resLocation"), location->getID()));

    // Held by the first again, the second breaks it with the Administrator's password only.
    QVERIFY(a.BeginTransaction(location.get(), false, missing));
    f.launchers->breakLockWith = QStringLiteral("wrong");
    QVERIFY(!lockB.lockData(QStringLiteral("resLocation"), location->getID(), already));
    QVERIFY(a.OwnsLock());
    f.launchers->breakLockWith = f.launchers->administratorPassword;
    QVERIFY(lockB.lockData(QStringLiteral("resLocation"), location->getID(), already));
    QVERIFY(lockB.doesUserOwnDataLock(QStringLiteral("resLocation"), location->getID()));
    QVERIFY(!a.OwnsLock());
    QCOMPARE(lockRows(f), 1);
    f.prompts.clear();
    QVERIFY(!a.UpdateOnServer(missing));
    QVERIFY(f.prompts.first().startsWith(QStringLiteral("Resource Lock Broken")));
    QVERIFY(a.EndTransaction());
    QCOMPARE(lockRows(f), 1); // the second's lock stays

    // At shutdown the user's locks of this workstation go, another workstation's stay.
    clsAdminDataLock mine;
    QVERIFY(mine.lockData(QStringLiteral("resFilter"), 7, already));
    QCOMPARE(lockRows(f), 2);
    modAdminDataLock::deleteUserDataLocks();
    QCOMPARE(f.column(QStringLiteral("SELECT \"HardwareID\" FROM \"dataLock\"")), QStringList {QStringLiteral("HW-DESK-B")});
    other->unloadDB();
}

void tst_DataLock::nestedTransactionsShareOneLock()
{
    CompanyFixture f(TestDatabase::kPostgreSQL);
    QString reason;
    if (!f.create(&reason))
        QSKIP(qPrintable(reason));
    std::shared_ptr<clsAdminResLocation> location;
    QVERIFY(prepare(f, location));
    QuendelServerTransaction outer;
    bool missing = false;
    QVERIFY(outer.BeginTransaction(location.get(), false, missing));
    {
        QuendelServerTransaction inner;
        QVERIFY(inner.BeginTransaction(location.get(), false, missing));
        QVERIFY(inner.LockedInPreviousTransaction());
        location->setName(QStringLiteral("North Lobby"));
        QVERIFY(inner.SyncWithServer(missing));
        QVERIFY(!inner.EndTransaction()); // the outer transaction's lock stays
        QCOMPARE(lockRows(f), 1);
        QVERIFY(inner.EndTransaction()); // a second end does nothing
    }
    QCOMPARE(lockRows(f), 1);
    QVERIFY(outer.EndTransaction());
    QCOMPARE(lockRows(f), 0);
    QCOMPARE(modApp::getDBIRes()->getLocationFromID(location->getID())->getName(), QStringLiteral("North Lobby"));
    QVERIFY(f.launchers->lockDialogs.isEmpty());
}

void tst_DataLock::editsAfterTheRowOrTheLockWentAway()
{
    CompanyFixture f(TestDatabase::kPostgreSQL);
    QString reason;
    if (!f.create(&reason))
        QSKIP(qPrintable(reason));
    std::shared_ptr<clsAdminResLocation> location;
    QVERIFY(prepare(f, location));

    // The lock broken by someone else while editing: the changes are dropped and the stored row read.
    QuendelServerTransaction edit;
    bool missing = false;
    QVERIFY(edit.BeginTransaction(location.get(), false, missing));
    QVERIFY(f.exec(QStringLiteral("UPDATE \"dataLock\" SET \"HardwareID\"='HW-ELSEWHERE'")));
    location->setName(QStringLiteral("Changed Here"));
    f.prompts.clear();
    QVERIFY(edit.SyncWithServer(missing));
    QVERIFY(f.prompts.first().startsWith(QStringLiteral("Resource Lock Broken")));
    QCOMPARE(location->getName(), QStringLiteral("Main Lobby"));
    QVERIFY(edit.EndTransaction());
    QCOMPARE(lockRows(f), 1); // not ours to release
    QVERIFY(f.exec(QStringLiteral("DELETE FROM \"dataLock\"")));

    // The row deleted by another workstation: not available, and the lock just taken is gone again.
    QVERIFY(f.exec(QStringLiteral("DELETE FROM \"resLocation\"")));
    f.prompts.clear();
    QuendelServerTransaction late;
    missing = false;
    QVERIFY(!late.BeginTransaction(location.get(), false, missing));
    QVERIFY(missing);
    QVERIFY(f.prompts.first().startsWith(QStringLiteral("Resource Not Available")));
    QCOMPARE(lockRows(f), 0);
}

void tst_DataLock::companyFileTakesNoLocks()
{
    CompanyFixture f(TestDatabase::kSQLite);
    QString reason;
    QVERIFY(f.create(&reason));
    std::shared_ptr<clsAdminResLocation> location;
    QVERIFY(prepare(f, location));
    QuendelServerTransaction edit;
    bool missing = true;
    QVERIFY(edit.BeginTransaction(location.get(), false, missing));
    QVERIFY(!missing);
    QVERIFY(edit.OwnsLock());
    location->setName(QStringLiteral("West Gate"));
    QVERIFY(edit.SyncWithServer(missing));
    QVERIFY(edit.EndTransaction());
    QCOMPARE(lockRows(f), 0);
    QCOMPARE(modApp::getDBIRes()->getLocationFromID(location->getID())->getName(), QStringLiteral("West Gate"));
    // A new object is added without a lock and gets its ID.
    clsAdminResLocation gate;
    gate.setName(QStringLiteral("East Gate"));
    QuendelServerTransaction add;
    QVERIFY(add.BeginTransaction(&gate, true, missing));
    QVERIFY(add.AddToServer());
    QVERIFY(gate.getID() > location->getID());
}

QTEST_MAIN(tst_DataLock)
#include "tst_datalock.moc"
