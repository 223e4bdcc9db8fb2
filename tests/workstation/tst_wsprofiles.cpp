/*
 * Drives the workstation profile dialogs by filling their fields and clicking their buttons, then
 * checks the outcome in the widgets, in the rows read back and in places by direct SQL. The
 * database tests begin with a CompanyFixture and prepare(), which logs in and installs the
 * scripted launchers. Message boxes are recorded in f.prompts and text prompts take their answers
 * from ProfileLaunchers::typed, so a script has to be in place before the click that needs it.
 * Distinct time-outs such as 1111 and 2222 show which settings ended up where. The synchronisation
 * test works on a profile in memory.
 */
#include "company/CompanyFixture.h"
#include "common/TestEnvironment.h"

#include "app/modCompanySwitch.h"
#include "company/clsAdminDataLock.h"
#include "workstation/clsWorkstation.h"
#include "workstation/modWorkstationProfiles.h"
#include "workstation/ui/frmWSProfiles.h"
#include "workstation/ui/frmWSStartDialogs.h"
#include "admin/ui/frmWizardNewGroup.h"
#include "controls/ui/wSpinText.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

// The input box answered by script: the texts typed in turn (none left: Cancel).
struct ProfileLaunchers : CompanyLaunchers
{
    // Taken from the front, one entry for a prompt. An entry that was not used stays and answers
    // the next prompt, which heldRowsAreLeftAlone relies on.
    QStringList typed;
    QStringList asked;
    std::optional<QString> askForText(const QString& prompt, const QString&, const QString&) override
    {
        // Recorded before the answer is looked up, so a cancelled prompt is counted too and an
        // empty list proves that no prompt came up.
        asked << prompt;
        if (typed.isEmpty())
            return std::nullopt;
        return typed.takeFirst();
    }
};

// Shared workstation profiles stored, overwritten, loaded, renamed, described and deleted, each
// change of a stored row under its data lock.
class tst_WSProfiles : public QObject
{
    Q_OBJECT
public:
    // Qt Test calls this before it creates the application object, so the temporary folders are in
    // place before any test touches user files.
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    // Qt Test runs the test body once for every data row added here.
    void storeAndLoad_data() { addEngineRows(); }
    void storeAndLoad();
    void renameDescribeDelete_data() { addEngineRows(); }
    void renameDescribeDelete();
    void heldRowsAreLeftAlone();
    void configureWorkstation();
    void synchronisationSettings();

private:
    static bool prepare(CompanyFixture& f, std::shared_ptr<ProfileLaunchers>& launchers);
};

// Loads the fixture and logs in; if either fails, launchers stays unset, so callers must stop on
// false. The one launcher object goes both to the fixture and to modDialogs, which is why lock
// dialogs can be read through f.launchers and text prompts through the local pointer.
bool tst_WSProfiles::prepare(CompanyFixture& f, std::shared_ptr<ProfileLaunchers>& launchers)
{
    if (!f.load() || !modCompanySwitch::loginToCompany())
        return false;
    launchers = std::make_shared<ProfileLaunchers>();
    f.launchers = launchers;
    modDialogs::setLaunchers(launchers);
    return true;
}

namespace {
// The names of the stored rows, read back from the company database.
QStringList storedNames()
{
    const auto all = modWorkstationProfiles::loadAllProfiles();
    // A failed read gives a marker text, so that it cannot pass for an empty table in a
    // comparison.
    return all ? all->getItemNames() : QStringList {QStringLiteral("(unreadable)")};
}

// Stores a profile as a new row through the dialog; its ID, or 0.
int storeNew(const clsWorkstationProfile& profile, const QString& name, const QString& description = {})
{
    frmWSProfileSaveAs d;
    // InitializeDialog puts a proposed name in the box, so the texts have to be set after it. The
    // choice between new and overwrite is left as the dialog opens.
    d.InitializeDialog(profile);
    d.txtNewProfileName->setText(name);
    d.txtDescription->setText(description);
    d.cmdSave->click();
    // Stored IDs are above 0, which leaves 0 free to mean that the dialog refused to save.
    return d.GetExitStatus() ? d.getWorkstationProfile().getID() : 0;
}

QStringList listed(const QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}
} // namespace

void tst_WSProfiles::storeAndLoad()
{
    COMPANY_FIXTURE(f);
    std::shared_ptr<ProfileLaunchers> launchers;
    QVERIFY(prepare(f, launchers));
    clsWorkstationProfile mine;
    // This value marks the settings of the first two rows; it changes to 2222 only after both are
    // stored.
    mine.setTimeOut(1111);
    {
        // Nothing stored: only "new", proposed as "New Profile".
        frmWSProfileSaveAs d;
        d.InitializeDialog(mine);
        QCOMPARE(d.txtNewProfileName->text(), QStringLiteral("New Profile"));
        QVERIFY(!d.optOverwrite->isEnabled());
        // Blanks alone count as no name. The refusal leaves the dialog usable, so the same one
        // saves "Front Desk" next.
        d.txtNewProfileName->setText(QStringLiteral("   "));
        d.cmdSave->click();
        QVERIFY(!d.GetExitStatus());
        // takeLast also removes the prompt, so a later check cannot match this one again.
        QCOMPARE(f.prompts.takeLast(), QStringLiteral("Rallyon: Please enter a name for the workstation profile."));
        d.txtNewProfileName->setText(QStringLiteral("Front Desk"));
        d.cmdSave->click();
        QVERIFY(d.GetExitStatus());
        // Takes over the stored profile with its new ID; the overwrite further down compares
        // against that ID.
        mine.assignObject(&d.getWorkstationProfile());
    }
    QVERIFY(mine.getID() > 0);
    QCOMPARE(storedNames(), QStringList {"Front Desk"});
    {
        // The next proposal is a copy; a name equal but for letter case is refused.
        frmWSProfileSaveAs d;
        d.InitializeDialog(mine);
        QCOMPARE(d.txtNewProfileName->text(), QStringLiteral("Front Desk (Copy)"));
        d.txtNewProfileName->setText(QStringLiteral("FRONT desk"));
        d.cmdSave->click();
        QVERIFY(!d.GetExitStatus());
        QCOMPARE(f.prompts.takeLast(), QStringLiteral("Profile Name Exists: The profile FRONT desk already exists. Please enter a different name."));
    }
    // The blanks around the name are stored as typed. The order expected below is that of storing,
    // since sorting would put the name with the leading blank first.
    QCOMPARE(storeNew(mine, QStringLiteral(" Annex "), QStringLiteral("Side door")) > 0, true);
    QCOMPARE(storedNames(), (QStringList {"Front Desk", " Annex "}));

    // Overwrite "Front Desk" with other settings: its row keeps its ID, name and description.
    mine.setTimeOut(2222);
    {
        frmWSProfileSaveAs d;
        d.InitializeDialog(mine);
        d.optOverwrite->setChecked(true);
        // The test picks no row itself: the dialog already has this one as its current entry.
        QCOMPARE(d.lstExistingProfiles->currentItem()->text(), QStringLiteral("Front Desk"));
        // The first click is answered with No and must leave the dialog unsaved. Clearing the
        // answer brings back the fixture's own reply, with which the same click goes through.
        f.answer = [](const QString&, int) { return int(modCLShare::vbNo); };
        d.cmdSave->click();
        QVERIFY(!d.GetExitStatus());
        f.answer = nullptr;
        d.cmdSave->click();
        QVERIFY(d.GetExitStatus());
        // The same ID shows that the existing row was updated instead of a second one being added.
        QCOMPARE(d.getWorkstationProfile().getID(), mine.getID());
    }
    QCOMPARE(modWorkstationProfiles::getWorkstationProfileById(mine.getID())->getTimeOut(), 2222);

    // Load: the list by name, the description shown, the chosen profile handed over.
    auto ws = modApp::getWorkstationOptions();
    // Switched on before the dialog is set up, so that the click on the startup box below has
    // something to switch off.
    ws->getDialogOptions().setShowLoadWorkstationProfileDialog(true);
    const auto all = modWorkstationProfiles::loadAllProfiles();
    frmWSProfileLoad d;
    d.InitializeDialog(*all);
    QCOMPARE(listed(d.lstWorkstationProfiles), (QStringList {"Front Desk", " Annex "}));
    d.lstWorkstationProfiles->setCurrentRow(1);
    // setCurrentRow does not emit itemClicked as a mouse click would, so the signal is sent by
    // hand.
    emit d.lstWorkstationProfiles->itemClicked(d.lstWorkstationProfiles->item(1));
    QCOMPARE(d.lblDescription->text(), QStringLiteral("Side door"));
    d.chkShowAtStartup->click();
    d.cmdLoad->click();
    QVERIFY(d.GetExitStatus());
    QCOMPARE(d.getWorkstationProfile().getName(), QStringLiteral(" Annex "));
    // " Annex " was stored before the time-out became 2222, so 1111 proves that the chosen row was
    // loaded and not the first one.
    QCOMPARE(d.getWorkstationProfile().getTimeOut(), 1111);
    // The box cleared in the dialog has reached the workstation options fetched above.
    QVERIFY(!ws->getDialogOptions().getShowLoadWorkstationProfileDialog());
}

void tst_WSProfiles::renameDescribeDelete()
{
    COMPANY_FIXTURE(f);
    std::shared_ptr<ProfileLaunchers> launchers;
    QVERIFY(prepare(f, launchers));
    clsWorkstationProfile p;
    for (const char* name : {"One", "Two", "Three"})
        QVERIFY(storeNew(p, QString::fromLatin1(name)) > 0);
    frmWSProfileLoad d;
    d.InitializeDialog(*modWorkstationProfiles::loadAllProfiles());
    QVERIFY(d.cmdRename->isEnabled());

    // Rename: another listed name in other case is refused; blank changes nothing; a new name is stored.
    launchers->typed = {QStringLiteral("two"), QStringLiteral("  "), QStringLiteral("Uno")};
    // The three clicks use up the three answers in order: "two" clashes with the listed "Two", the
    // blanks leave the names as they were, and "Uno" is stored.
    d.cmdRename->click();
    QCOMPARE(f.prompts.takeLast(), QStringLiteral("Profile Name Exists: The profile two already exists. Please enter a different name."));
    d.cmdRename->click();
    QCOMPARE(storedNames(), (QStringList {"One", "Two", "Three"}));
    d.cmdRename->click();
    QCOMPARE(storedNames(), (QStringList {"Uno", "Two", "Three"}));
    // "Uno" keeps the first place although it sorts last, so renaming does not reorder the list.
    QCOMPARE(listed(d.lstWorkstationProfiles), (QStringList {"Uno", "Two", "Three"}));
    // The first prompt was shown while the row was still called "One", which also shows that the
    // first row is selected without a click.
    QCOMPARE(launchers->asked.first(), QStringLiteral("Enter a new name for One."));

    // Description: stored and shown; Cancel keeps it.
    launchers->typed = {QStringLiteral("By the lifts")};
    // One answer for two clicks: the first stores it, the second finds the script empty and is
    // cancelled.
    d.cmdEditDescription->click();
    QCOMPARE(d.lblDescription->text(), QStringLiteral("By the lifts"));
    d.cmdEditDescription->click();
    QCOMPARE(modWorkstationProfiles::getWorkstationProfileById(d.getWorkstationProfile().getID())->getDescription(),
             QStringLiteral("By the lifts"));

    // Delete the middle entry: the one below moves up into the selection; the last, then the only.
    d.lstWorkstationProfiles->setCurrentRow(1);
    d.cmdDelete->click();
    QCOMPARE(storedNames(), (QStringList {"Uno", "Three"}));
    QCOMPARE(d.lstWorkstationProfiles->currentItem()->text(), QStringLiteral("Three"));
    d.cmdDelete->click();
    QCOMPARE(d.lstWorkstationProfiles->currentItem()->text(), QStringLiteral("Uno"));
    d.cmdDelete->click();
    QCOMPARE(d.lstWorkstationProfiles->count(), 0);
    QVERIFY(!d.cmdLoad->isEnabled() && !d.cmdDelete->isEnabled() && d.lblDescription->text().isEmpty());
    QCOMPARE(f.column(QStringLiteral("SELECT COUNT(*) FROM \"prdWorkstationProfiles\"")), QStringList {"0"});
    // Renaming, describing and deleting must each give their lock back, so no lock row may remain.
    QCOMPARE(f.column(QStringLiteral("SELECT COUNT(*) FROM \"dataLock\"")), QStringList {"0"});
}

void tst_WSProfiles::heldRowsAreLeftAlone()
{
    CompanyFixture f(TestDatabase::kPostgreSQL);
    QString reason;
    // If this database cannot be created here, the test is skipped with the reason instead of
    // failing.
    if (!f.create(&reason))
        QSKIP(qPrintable(reason));
    std::shared_ptr<ProfileLaunchers> launchers;
    QVERIFY(prepare(f, launchers));
    clsWorkstationProfile p;
    const int id = storeNew(p, QStringLiteral("Gate"));
    QVERIFY(id > 0);
    const int user = modApp::getDBIAcc()->getUserFromName(QStringLiteral("Administrator"), false)->getUserID();

    // Another workstation holds the row: rename, delete and overwrite each meet "Resource Locked".
    auto other = std::make_shared<clsAdminDB>();
    bool failed = false;
    QVERIFY(other->loadDB(false, failed));
    clsAdminDataLock lockB(other, DataLockOwner {user, QStringLiteral("HW-DESK-B"), QStringLiteral("desk-b")});
    bool already = false;
    QVERIFY(lockB.lockData(QStringLiteral("prdWorkstationProfiles"), id, already));
    frmWSProfileLoad d;
    d.InitializeDialog(*modWorkstationProfiles::loadAllProfiles());
    // This answer must still be waiting after the refused rename, because the rename after the
    // release uses it.
    launchers->typed = {QStringLiteral("Turnstile")};
    d.cmdRename->click();
    d.cmdDelete->click();
    frmWSProfileSaveAs s;
    s.InitializeDialog(p);
    s.optOverwrite->setChecked(true);
    s.cmdSave->click();
    QVERIFY(!s.GetExitStatus());
    // One lock dialog for each of the three refused actions, and its text names the workstation
    // that holds the row.
    QCOMPARE(f.launchers->lockDialogs.size(), 3);
    QVERIFY(f.launchers->lockDialogs.first().endsWith(QStringLiteral("@desk-b|HW-DESK-B")));
    QCOMPARE(storedNames(), QStringList {"Gate"});
    // The lock is tried before the name is asked for, so nobody types a name that cannot be
    // stored.
    QVERIFY(launchers->asked.isEmpty());

    // Released: the rename goes through and leaves no lock.
    QVERIFY(lockB.unlockData(QStringLiteral("prdWorkstationProfiles"), id));
    d.cmdRename->click();
    QCOMPARE(storedNames(), QStringList {"Turnstile"});
    QCOMPARE(f.column(QStringLiteral("SELECT COUNT(*) FROM \"dataLock\"")), QStringList {"0"});

    // A row deleted elsewhere: the list is read again.
    QVERIFY(f.exec(QStringLiteral("DELETE FROM \"prdWorkstationProfiles\"")));
    d.cmdDelete->click();
    QCOMPARE(d.lstWorkstationProfiles->count(), 0);
}

void tst_WSProfiles::configureWorkstation()
{
    CompanyFixture f(TestDatabase::kSQLite);
    QString reason;
    QVERIFY2(f.create(&reason), qPrintable(reason));
    std::shared_ptr<ProfileLaunchers> launchers;
    QVERIFY(prepare(f, launchers));
    clsWorkstationProfile p;
    p.setTimeOut(3333);
    QVERIFY(storeNew(p, QStringLiteral("Kiosk"), QStringLiteral("Self service")) > 0);
    auto ws = modApp::getWorkstationOptions();
    // The stored profile has 3333 and the current settings 4444, so the time-out handed back tells
    // which of them was chosen.
    ws->getWorkstationProfile().setTimeOut(4444);
    clsOptionsDialogs options;
    options.setShowLoadWorkstationProfileDialog(true);
    {
        // No group offered at this workstation: the current settings are incomplete.
        frmWSProfileSelection d;
        d.InitializeDialog(options, *modWorkstationProfiles::loadAllProfiles());
        // isHidden is used because the dialog is normally not shown, and isVisible would then be
        // false for every label in it.
        QVERIFY(d.optLoad->isChecked() && !d.lblCurrentError->isHidden());
        // RALLYON_SHOT=<file.png> under a real display (xvfb-run) keeps a picture of the dialog.
        if (qEnvironmentVariableIsSet("RALLYON_SHOT")) {
            d.show();
            QVERIFY(QTest::qWaitForWindowExposed(&d));
            QVERIFY(d.grab().save(qEnvironmentVariable("RALLYON_SHOT")));
        }
        QCOMPARE(d.lblDescription->text(), QStringLiteral("Self service"));
        // The change comes back through getDialogOptions(); the local options stay on, as the
        // second dialog below confirms.
        d.chkShowAtStartup->click();
        d.cmdNext->click();
        QVERIFY(d.GetExitStatus());
        QCOMPARE(d.getWorkstationProfile().getTimeOut(), 3333);
        QVERIFY(!d.getDialogOptions().getShowLoadWorkstationProfileDialog());
    }
    {
        // Keeping the current settings, or a wizard that is cancelled.
        frmWSProfileSelection d;
        d.InitializeDialog(options, *modWorkstationProfiles::loadAllProfiles());
        d.optNewProfile->setChecked(true);
        QVERIFY(d.cmdNext->isEnabled());
        // The cancelled wizard leaves this dialog unfinished but usable, so another choice can
        // follow in it.
        d.cmdNext->click();
        QVERIFY(!d.GetExitStatus());
        d.optCurrent->setChecked(true);
        d.cmdNext->click();
        QVERIFY(d.GetExitStatus());
        QCOMPARE(d.getWorkstationProfile().getTimeOut(), 4444);
        QVERIFY(d.getDialogOptions().getShowLoadWorkstationProfileDialog());
    }
    // The least wizard: a name is needed and must be new; Finish adds the group.
    frmWizardNewGroup w;
    w.InitializeDialog(ws->getWorkstationProfile(), true);
    QCOMPARE(w.getWorkstationProfile().getAvailableCardSources().getCardSourceOption(), 2);
    w.cmdFinish->click();
    QVERIFY(!w.GetExitStatus());
    w.txtGroupName->setText(QStringLiteral("Visitors"));
    w.cmdFinish->click();
    QVERIFY(w.GetExitStatus());
    // The new group can be looked up at once by the ID the wizard hands back.
    QVERIFY(modApp::getDBIRes()->getCardSourceFromID(w.getNewCardSourceID(), false));
    frmWizardNewGroup again;
    again.InitializeDialog(ws->getWorkstationProfile(), false);
    again.txtGroupName->setText(QStringLiteral("Visitors"));
    again.cmdFinish->click();
    QVERIFY(!again.GetExitStatus());
    QCOMPARE(f.prompts.takeLast(), QStringLiteral("Group Already Exists: A group named 'Visitors' already exists."));
}

void tst_WSProfiles::synchronisationSettings()
{
    clsWorkstationProfile p;
    p.setPromptBeforeSync(false);
    p.setSyncTimePeriod(12);
    // The whole profile as text, compared at the end to show that the dialog edits its own copy
    // and leaves the caller's profile alone.
    const QString before = p.writeObject();
    frmWorkstationSynchronization d;
    d.InitializeDialog(p);
    QVERIFY(d.chkEnableSync->text().contains(QStringLiteral("Quendel Server")));
    QVERIFY(d.lblSyncInstructions->text().contains(QStringLiteral("Attendee Group")));
    // Not asking before a synchronisation appears as the choice to reload automatically.
    QVERIFY(d.optAutomaticallyReloadData->isChecked());
    d.chkEnableSync->click();
    QVERIFY(!d.wstSyncTimePeriod->isEnabled() && !d.optAskUserBeforeLoadingData->isEnabled());
    // The value can be set while the field is disabled. 5000 comes back as 999, the upper limit,
    // and is kept although synchronisation is off.
    d.wstSyncTimePeriod->setCurrentValue(5000);
    d.cmdOK->click();
    QVERIFY(d.GetExitStatus());
    QVERIFY(!d.getWorkstationProfile().getSyncEnabled());
    QCOMPARE(d.getWorkstationProfile().getSyncTimePeriod(), 999);
    QVERIFY(!d.getWorkstationProfile().getPromptBeforeSync());
    QCOMPARE(p.writeObject(), before);
}

// Widgets need the full application object that this macro creates.
QTEST_MAIN(tst_WSProfiles)
#include "tst_wsprofiles.moc"
