#include "company/CompanyFixture.h"
#include "common/TestEnvironment.h"

#include "admin/clsAdminLogChoiceCardSource.h"
#include "app/modCompanySwitch.h"
#include "reports/ui/wLogCardholderGroups.h"
#include "reports/ui/wLogLocations.h"
#include "reports/ui/wLogFlags.h"
#include "tracking/clsAdminLogChoiceFlag.h"
#include "tracking/clsAdminLogChoiceLocation.h"
#include "tracking/clsCardSourceList.h"
#include "util/clsArrayList.h"
#include "workstation/ui/frmSelectCardSources.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

// The group and location pickers filled from criteria against a company database of two groups
// and two locations, and the group selection dialog around the group picker.
class tst_LogPickers : public QObject
{
    Q_OBJECT
public:
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void groups_data() { addEngineRows(); }
    void groups();
    void locations_data() { addEngineRows(); }
    void locations();
    void selectGroupsDialog_data() { addEngineRows(); }
    void selectGroupsDialog();
    void flags_data();
    void flags();
};

namespace {
bool prepare(CompanyFixture& f, LogCompany& log)
{
    return f.load() && modCompanySwitch::loginToCompany() && log.add(QStringLiteral("Lobby"), QStringLiteral("Group %1"))
           && modApp::getCardSources()->loadCardSources();
}

QString ids(std::initializer_list<int> list)
{
    QStringList out;
    for (int id : list)
        out << QString::number(id);
    return out.join(QLatin1Char(','));
}

QString readBack(wLogCardholderGroups& picker)
{
    clsAdminLogChoiceCardSource c;
    picker.ReadValuesFromUi(&c);
    return QString::number(c.getCardSourceOption()) + QLatin1Char('|') + c.getCardSourceList().join(QLatin1Char(','));
}

QString readBack(wLogLocations& picker)
{
    clsAdminLogChoiceLocation c;
    picker.ReadValuesFromUi(&c);
    return QString::number(c.getLocationOption()) + QLatin1Char('|') + c.getLocationList().join(QLatin1Char(','));
}
} // namespace

void tst_LogPickers::groups()
{
    COMPANY_FIXTURE(f);
    LogCompany log;
    QVERIFY(prepare(f, log));
    const QString current = modApp::getCardSources()->getSelectedCardSource()->getName();
    const int currentId = modApp::getCardSources()->getSelectedCardSource()->getID();

    // Option 0 without the current group offered: the first option, every group, list locked.
    clsAdminLogChoiceCardSource c;
    c.setCardSourceOption(0);
    wLogCardholderGroups picker;
    picker.setWkvShowSelectAll(true);
    picker.WriteValuesToUi(&c, QStringLiteral("0"), false, false);
    QCOMPARE(picker.optionBox()->currentText(), QStringLiteral("All Groups"));
    QCOMPARE(picker.checkedNames(), (QStringList {"Group 1", "Group 2"}));
    QVERIFY(!picker.itemList()->isEnabled() && picker.selectAllBox()->isChecked() && !picker.selectAllBox()->isEnabled());
    QCOMPARE(readBack(picker), QStringLiteral("1|") + ids({log.groups[0], log.groups[1]}));

    // Offered: only the workstation's current group, stored by its ID.
    picker.WriteValuesToUi(&c, QStringLiteral("0"), true, false);
    QCOMPARE(picker.optionBox()->currentText(), QStringLiteral("Current Group"));
    QCOMPARE(picker.checkedNames(), QStringList {current});
    QCOMPARE(readBack(picker), QStringLiteral("0|") + QString::number(currentId));

    // A chosen list: a group that no longer exists is dropped at the next read-back.
    c.setCardSourceOption(2);
    c.setCardSourceList({QString::number(log.groups[1]), QStringLiteral("99999")});
    c.setAllowOverride(true);
    picker.WriteValuesToUi(&c, QStringLiteral("0"), false, false);
    QCOMPARE(picker.checkedNames(), QStringList {"Group 2"});
    QVERIFY(picker.allowOverrideBox()->isChecked() && picker.itemList()->isEnabled());
    QCOMPARE(readBack(picker), QStringLiteral("2|") + QString::number(log.groups[1]));
    // The last unchecked item checks "Select All"; unchecking any unchecks it; it clears all.
    QVERIFY(!picker.selectAllBox()->isChecked());
    QVERIFY(picker.clickItem(QStringLiteral("Group 1")));
    QVERIFY(picker.selectAllBox()->isChecked());
    QVERIFY(picker.clickItem(QStringLiteral("Group 2")));
    QVERIFY(!picker.selectAllBox()->isChecked());
    QCOMPARE(picker.checkedNames(), QStringList {"Group 1"});
    picker.selectAllBox()->click();
    picker.selectAllBox()->click();
    QVERIFY(!picker.isAnyCardholderGroupSelected());

    // A list given with the user's-groups switch omitted: the user's groups still; with it off, the list.
    clsArrayList only;
    only.add(modApp::getDBIRes()->getCardSourceFromID(log.groups[0], false));
    picker.WriteValuesToUi(&c, QStringLiteral("0"), false, false, &only);
    QCOMPARE(picker.itemList()->count(), 2);
    picker.WriteValuesToUi(&c, QStringLiteral("0"), false, false, &only, false);
    QCOMPARE(picker.itemList()->count(), 1);
    // Disabled by its host: nothing can be changed.
    picker.setWkvEnabled(false);
    QVERIFY(!picker.itemList()->isEnabled() && !picker.optionBox()->isEnabled());
    QVERIFY(f.prompts.isEmpty());
}

void tst_LogPickers::locations()
{
    COMPANY_FIXTURE(f);
    LogCompany log;
    QVERIFY(prepare(f, log));
    clsAdminResLocation annex;
    annex.setName(QStringLiteral("Annex"));
    QVERIFY(modApp::getDBIRes()->addLocation(&annex));

    // Restricted to the current location: "all" becomes the current one in the criterion itself.
    clsAdminLogChoiceLocation c;
    c.setLocationOption(1);
    wLogLocations picker;
    picker.WriteValuesToUi(&c, log.location, false);
    QCOMPARE(c.getLocationOption(), 0);
    QVERIFY(!picker.optionBox()->isEnabled());
    QCOMPARE(picker.checkedNames(), QStringList {"Lobby"});
    QCOMPARE(readBack(picker), QStringLiteral("0|") + QString::number(log.location));

    // Restricted without a current location: nothing listed, nothing selected, "All Locations" shown.
    c.setLocationOption(1);
    picker.WriteValuesToUi(&c, -1, false);
    QCOMPARE(picker.optionBox()->currentText(), QStringLiteral("All Locations"));
    QCOMPARE(picker.optionBox()->findText(QStringLiteral("Current Location")), -1);
    QVERIFY(!picker.isAnyLocationSelected());
    QCOMPARE(readBack(picker), QStringLiteral("1|"));

    // Every location, a chosen list.
    c.setLocationOption(2);
    c.setLocationList({QString::number(annex.getID())});
    picker.WriteValuesToUi(&c, log.location, true);
    QCOMPARE(picker.itemList()->count(), 2);
    QCOMPARE(picker.checkedNames(), QStringList {"Annex"});
    picker.optionBox()->setCurrentIndex(picker.optionBox()->findData(1));
    QCOMPARE(readBack(picker), QStringLiteral("1|") + ids({log.location, annex.getID()}));
}

void tst_LogPickers::selectGroupsDialog()
{
    COMPANY_FIXTURE(f);
    LogCompany log;
    QVERIFY(prepare(f, log));
    clsAdminLogChoiceCardSource choice;
    choice.setCardSourceOption(2);
    choice.setAllowOverride(true);
    const QString before = choice.writeObject();
    {
        // Nothing offered: OK is refused whatever the option.
        clsArrayList none;
        frmSelectCardSources d;
        d.InitializeDialog(choice, 1, QStringLiteral("Pick"), &none, false);
        QCOMPARE(d.windowTitle(), QStringLiteral("Select Attendee Groups"));
        d.cmdOK->click();
        QVERIFY(!d.GetExitStatus());
        QCOMPARE(f.prompts, QStringList {QStringLiteral("Cardholder Group Needed: At least on cardholder group must be selected")});
        d.cmdCancel->click();
    }
    QCOMPARE(choice.writeObject(), before);
    // All groups of the list: OK takes them, the allow-override flag as it was.
    clsArrayList offered;
    offered.add(modApp::getDBIRes()->getCardSourceFromID(log.groups[1], false));
    frmSelectCardSources d;
    d.InitializeDialog(choice, 1, QStringLiteral("Pick"), &offered, false);
    QCOMPARE(d.wLogCardholderGroups1->optionBox()->count(), 2);
    d.wLogCardholderGroups1->optionBox()->setCurrentIndex(0);
    d.cmdOK->click();
    QVERIFY(d.GetExitStatus());
    QCOMPARE(d.getCardSourceSelections().getCardSourceOption(), 1);
    QCOMPARE(d.getCardSourceSelections().getCardSourceList(), QStringList {QString::number(log.groups[1])});
    QVERIFY(d.getCardSourceSelections().getAllowOverride());
}

void tst_LogPickers::flags_data()
{
    // The status entry the product offers: checked in, or checked out where check-outs are tracked.
    const int offered = modApp::isCheckOutTracking() ? 3 : 2;
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("saved");
    QTest::newRow("none") << 0 << 0;
    QTest::newRow("never offered: 1") << 1 << 0;
    QTest::newRow("the product's status") << offered << offered;
    QTest::newRow("the other status") << (5 - offered) << 0;
}

void tst_LogPickers::flags()
{
    QFETCH(int, stored);
    QFETCH(int, saved);
    clsAdminLogChoiceFlag flag;
    flag.setFlagOption(stored);
    flag.setLogType(1);
    wLogFlags control;
    control.initializeUI(&flag);
    QCOMPARE(control.flagBox()->count(), 2);
    QCOMPARE(control.flagBox()->currentIndex(), saved == 0 ? 0 : 1);
    clsAdminLogChoiceFlag out;
    control.ReadValuesFromUi(&out);
    QCOMPARE(out.getFlagOption(), saved);
    QCOMPARE(out.getLogType(), 1);
}

QTEST_MAIN(tst_LogPickers)
#include "tst_logpickers.moc"
