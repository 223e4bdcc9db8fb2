#include "company/CompanyFixture.h"

#include "common/TestEnvironment.h"
#include "company/clsAdminDBIRes.h"
#include "data/core/clsWDORecordset.h"
#include "data/session/clsWDOSession.h"
#include "tracking/clsAdminResCardSource.h"
#include "tracking/modAdminDBIRes.h"
#include "util/clsArrayList.h"
#include "util/clsSelectionList.h"
#include "util/clsTokenValuePairList.h"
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

    // The identifiers of selected records, in selection order.
    clsSelectionList selection;
    selection.addRange(2, 3);
    std::shared_ptr<QVariantList> ids;
    modAdminDBIRes::fillCollectionWithCardHolderIDsForSelectedRecords(group->getID(), ids, session->getRecordset().get(),
                                                                      &selection);
    QVERIFY(ids);
    QCOMPARE(ids->size(), 2);
    QCOMPARE(ids->at(0).toString(), QStringLiteral("A10002"));
    std::shared_ptr<QVariantList> none;
    modAdminDBIRes::fillCollectionWithCardHolderIDsForSelectedRecords(group->getID() + 1, none,
                                                                      session->getRecordset().get(), &selection);
    QVERIFY(!none);

    // Report-field captions by the log columns that show them.
    const auto attendance = modAdminDBIRes::getReportFieldCaptions(group->getID(), true);
    QVERIFY(attendance);
    QCOMPARE(attendance->getNumberOfTokenValuePairs(), 8);
    QCOMPARE(attendance->getTokenAtIndex(1), QStringLiteral("3"));
    const auto events = modAdminDBIRes::getReportFieldCaptions(group->getID(), false);
    QCOMPARE(events->getTokenAtIndex(4), QStringLiteral("13"));
    QCOMPARE(events->getTokenAtIndex(5), QStringLiteral("20"));
    QVERIFY(!events->getValueAtIndex(1).toString().isEmpty());
}

QTEST_GUILESS_MAIN(tst_SampleDatabase)
#include "tst_sampledatabase.moc"
