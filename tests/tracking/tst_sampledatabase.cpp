#include "company/CompanyFixture.h"

#include "common/TestEnvironment.h"
#include "company/clsAdminDBIRes.h"
#include "data/core/clsWDORecordset.h"
#include "data/session/clsWDOSession.h"
#include "tracking/clsAdminResCardSource.h"
#include "util/clsArrayList.h"
#include "util/modFilePathsCommon.h"

#include <QFileInfo>
#include <QtTest>

// The sample database the build makes, and the group over it that a new company database carries.
class tst_SampleDatabase : public QObject
{
    Q_OBJECT
public:
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("Rallyon")); }
    void attendeesOpen();
    void newCompanyCarriesTheGroup();
};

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
    QVERIFY(rs->isPointingToValidRecord());
    QVERIFY(group->getKeyFields().getIDFieldValue(rs).startsWith(QLatin1Char('A')));
    QVERIFY(!group->getKeyFields().getKeyFieldValue(kfInfoField3, rs).isEmpty());
}

void tst_SampleDatabase::newCompanyCarriesTheGroup()
{
    CompanyFixture f(TestDatabase::kSQLite);
    QString reason;
    QVERIFY(f.create(&reason, false));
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
}

QTEST_GUILESS_MAIN(tst_SampleDatabase)
#include "tst_sampledatabase.moc"
