#include "company/CompanyFixture.h"

#include "common/TestEnvironment.h"
#include "app/modCompanySwitch.h"
#include "tracking/clsAdminDBIRes.h"
#include "platform/TaggedTextSerializer.h"
#include "tracking/clsAdminResCardSource.h"
#include "tracking/clsCardSourceList.h"
#include "util/clsArrayList.h"

#include <QtTest>

// The workstation's groups: loading, the current group, automatic selection by a scanned
// identifier and its undoing, and groups changed by another workstation.
class tst_CardSourceList : public QObject
{
    Q_OBJECT
public:
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("Rallyon")); }
    void selection_data() { addEngineRows(); }
    void selection();
    void changedElsewhere_data() { addEngineRows(); }
    void changedElsewhere();

private:
    static int addGroup(const QString& name, const QString& prefix);
};

int tst_CardSourceList::addGroup(const QString& name, const QString& prefix)
{
    clsAdminResCardSource g;
    g.setName(name);
    auto& rule = g.getTrackOptions().getAutoSelectOptions();
    rule.setAutoSelect(true);
    rule.setCompareMethod(cmStartsWith);
    rule.setCompareValue(prefix);
    g.setDesignText(TaggedTextSerializer::instance().writeBlock(QStringLiteral("Document"), name));
    return g.AddToServer() ? g.getID() : 0;
}

void tst_CardSourceList::selection()
{
    COMPANY_FIXTURE(f);
    QVERIFY(f.load());
    QVERIFY(modCompanySwitch::loginToCompany());
    const int staff = addGroup(QStringLiteral("Staff"), QStringLiteral("S"));
    const int visitors = addGroup(QStringLiteral("Visitors"), QStringLiteral("V"));
    const int vip = addGroup(QStringLiteral("VIP"), QStringLiteral("V"));
    QVERIFY(staff && visitors && vip);

    clsCardSourceList list;
    QVERIFY(list.loadCardSources());
    QCOMPARE(list.getNumberOfSources(), 3);
    QCOMPARE(list.getNumberOfWorkstationCards(), 3);
    QCOMPARE(list.getSelectedCardSourceID(), staff);
    QVERIFY(list.getSelectedCardSource()->isDesignLoaded());

    // Two later groups accept the identifier: the first of them wins, and the revert goes back.
    QVERIFY(list.autoSelectCardSource(QStringLiteral("v-1044")));
    QCOMPARE(list.getSelectedCardSourceID(), visitors);
    QCOMPARE(list.getPreAutoSelectID(), staff);
    QCOMPARE(list.revertToPreAutoSelectCardSource(), QVariant(true));
    QCOMPARE(list.getSelectedCardSourceID(), staff);
    QCOMPARE(list.getPreAutoSelectID(), 0);

    // The current group accepts it: nothing changes and nothing is pending.
    QVERIFY(list.autoSelectCardSource(QStringLiteral("S7")));
    QVERIFY(!list.revertToPreAutoSelectCardSource().isValid());
    // No group accepts it.
    QVERIFY(!list.autoSelectCardSource(QStringLiteral("X1")));
    QCOMPARE(list.getSelectedCardSourceID(), staff);
    // A second automatic selection undoes the first before it chooses.
    QVERIFY(list.autoSelectCardSourceByName(QStringLiteral("vip")) == false);
    QCOMPARE(list.revertToPreAutoSelectCardSource(), QVariant());
    QVERIFY(list.autoSelectCardSource(QStringLiteral("V2")));
    QVERIFY(list.autoSelectCardSourceByName(QStringLiteral("VIP")));
    QCOMPARE(list.getSelectedCardSourceID(), vip);
    QCOMPARE(list.revertToPreAutoSelectCardSource(), QVariant(true));
    QCOMPARE(list.getSelectedCardSourceID(), staff);

    // Names are exact; blanks name nothing.
    QVERIFY(!list.selectCardSource(QStringLiteral("  ")));
    QVERIFY(!list.selectCardSource(QStringLiteral("staff")));
    QVERIFY(list.selectCardSourceFromID(vip));
    QCOMPARE(list.getCurrentCardsourceID(), vip);

    // The remembered group comes back at the next load; one no longer offered gives the first.
    QVERIFY(list.loadCardSources());
    QCOMPARE(list.getSelectedCardSourceID(), vip);
    list.setCurrentCardsourceID(vip + 100);
    QVERIFY(list.loadCardSources());
    QCOMPARE(list.getSelectedCardSourceID(), staff);

    // A chosen list offers only its groups; their documents are read one group at a time.
    list.getWorkstationChoice().setCardSourceOption(clsAdminLogChoiceCardSource::csoChosenList);
    list.getWorkstationChoice().addCardSourceToSelection(vip);
    QVERIFY(list.loadCardSources());
    QCOMPARE(list.getNumberOfWorkstationCards(), 1);
    QCOMPARE(list.getSelectedCardSourceID(), vip);
    QVERIFY(list.getSelectedCardSource()->isDesignLoaded());
    QVERIFY(!list.getCardSourceFromID(staff)->isDesignLoaded());
    QVERIFY(!list.selectCardSourceFromID(staff));
}

void tst_CardSourceList::changedElsewhere()
{
    COMPANY_FIXTURE(f);
    QVERIFY(f.load());
    QVERIFY(modCompanySwitch::loginToCompany());
    const int staff = addGroup(QStringLiteral("Staff"), QStringLiteral("S"));
    QVERIFY(addGroup(QStringLiteral("Visitors"), QStringLiteral("V")));
    clsCardSourceList list;
    QVERIFY(list.loadCardSources());
    bool modified = false;
    QVERIFY(!list.IsWorkstationListOutOfDate());
    QVERIFY(list.refreshWorkstationCardSources(modified));
    QVERIFY(!modified);
    if (f.address().IsFileBased())
        return; // a company file is not shared: the rest needs a second workstation

    // Another workstation saves the current group, through its own connection.
    QVERIFY(f.exec(QStringLiteral("UPDATE \"resCardSource\" SET \"LastModified\" = ? WHERE \"ID\" = ?"),
                   {QDateTime(QDate(2099, 1, 1), QTime(8, 0)), staff}));
    QVERIFY(list.IsWorkstationListOutOfDate());
    const auto before = list.getSelectedCardSource();
    QVERIFY(list.refreshWorkstationCardSources(modified));
    QVERIFY(modified);
    QVERIFY(list.getSelectedCardSource() != before);
    QCOMPARE(list.getSelectedCardSourceID(), staff);
    QVERIFY(list.GenerateWorkstationCardSourceList());
    QVERIFY(!list.IsWorkstationListOutOfDate());

    // It adds a group: everything is reloaded.
    QVERIFY(f.exec(QStringLiteral("INSERT INTO \"resCardSource\" (\"Name\", \"Contents\", \"Visibility\", \"LastModified\") "
                                  "SELECT 'Press', \"Contents\", \"Visibility\", \"LastModified\" FROM \"resCardSource\" WHERE \"ID\" = ?"),
                   {staff}));
    QVERIFY(list.IsCardSourcesListOutOfDate());
    modified = false;
    QVERIFY(list.refreshCardSourceList(modified));
    QVERIFY(modified);
    QCOMPARE(list.getNumberOfSources(), 3);
    QCOMPARE(list.getSelectedCardSourceID(), staff);
}

QTEST_GUILESS_MAIN(tst_CardSourceList)
#include "tst_cardsourcelist.moc"
