/*
 * Clicks the buttons of a host form, lets prepared answers fill in the modal dialogs they open,
 * and then saves the group. The dialogs write their results into the one group object shared by
 * the host and the fixture, so the three editors run one after another before a single save. The
 * checks read the group again by its ID, and the watch-list entries through their own service, so
 * they see what reached storage rather than what is still in memory.
 */
#include "tracking/CheckInFixture.h"

#include "admin/GroupEditorHost.h"
#include "admin/clsLocalWatchList.h"
#include "admin/ui/frmAlerts.h"
#include "admin/ui/frmEmailNotification.h"
#include "admin/ui/frmWatchListSettings.h"
#include "admin/ui/wAlerts.h"
#include "base/modApp.h"
#include "common/ModalAnswer.h"
#include "dialogs/ui/clsWindowLaunchers.h"
#include "objects/ui/wCompositeText.h"
#include "tracking/clsAdminDBIRes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QtTest>

// The group editors reached from a stand-in for the card-source editor: what each dialog returns
// is kept in the group and stored with it.
class tst_GroupEditorHost : public QObject
{
    Q_OBJECT
public:
    // QTEST_MAIN calls initMain before it builds the application object, so the user folders are
    // already redirected when application start-up first looks at them.
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void initTestCase() { frmWatchListSettings::install(); }
    void editorsKeepTheirResultsInTheGroup();
};

void tst_GroupEditorHost::editorsKeepTheirResultsInTheGroup()
{
    CheckInFixture f;
    QString reason;
    QVERIFY2(f.create({QStringLiteral("S1|Ann|Abbott|5|2")}, &reason), qPrintable(reason));
    modDialogs::setLaunchers(std::make_shared<clsWindowLaunchers>());   // the windows, not the fixture's answers
    GroupEditorHost host(f.group);

    // The answer is registered before the click, because a modal dialog holds the click until
    // something closes it.
    answerDialog<frmAlerts>([](frmAlerts& d) {
        d.wAlerts1->wFlexGrid1->item(0, 0)->setText(QStringLiteral("Escort"));
        d.wAlerts1->wFlexGrid1->item(0, 1)->setText(QStringLiteral("Needs an escort"));
        d.cmdOk->click();
    });
    host.cmdCheckInAlerts->click();

    QStringList hostFields;
    // The field names are collected here and checked after the click: a failing QVERIFY inside the
    // lambda would return from the lambda alone and leave the dialog open.
    answerDialog<frmEmailNotification>([&hostFields](frmEmailNotification& d) {
        for (int i = 0; i < d.cboHostEmail->count(); ++i)
            hostFields << d.cboHostEmail->itemText(i);
        d.txtOtherEmailAddresses->setText(QStringLiteral("desk@example.org"));
        d.wCompositeText1->writeCompositeText(QStringLiteral("Welcome"));
        d.cmdOK->click();
    });
    host.cmdCheckInEmail->click();
    QVERIFY2(hostFields.contains(QStringLiteral("Last")), qPrintable(hostFields.join(QLatin1Char(','))));

    answerDialog<frmWatchListSettings>([](frmWatchListSettings& d) {
        d.chkCheckDatabaseWatchList->setChecked(true);
        d.cboLastNameField->setCurrentIndex(d.cboLastNameField->findText(QStringLiteral("Last")));
        d.cmdAdd->click();
        // The list starts empty, so the row just added is row 0; without cmdAdd there would be no
        // item to write to.
        d.grdWatchList->item(0, 0)->setText(QStringLiteral("Mallory"));
        d.cmdOK->click();
    });
    host.cmdWatchList->click();

    QVERIFY(host.save());
    const auto stored = modApp::getDBIRes()->getCardSourceFromID(f.group->getID(), false);
    QVERIFY(stored);
    const auto& options = stored->getTrackOptions();
    QVERIFY(options.getKeptText(QStringLiteral("CheckInAlertList")).contains(QStringLiteral("Needs an escort")));
    QVERIFY(options.getKeptText(QStringLiteral("CheckInEmail")).contains(QStringLiteral("desk@example.org")));
    QVERIFY(stored->getWatchlistSettings().getCheckWatchListDatabase());
    // value(0) gives a default entry for an empty list, so a lost entry fails the comparison
    // instead of reading out of range.
    QCOMPARE(clsLocalWatchListService::readEntries().value(0).lastName, QStringLiteral("Mallory"));
}

QTEST_MAIN(tst_GroupEditorHost)
#include "tst_groupeditorhost.moc"
