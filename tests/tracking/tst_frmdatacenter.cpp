/*
 * Drives the data center window as a user or a device would: clicks, keys, serial bytes, simulated
 * scanners and fixed clock times go in, and the current task, visible widgets, opened dialogs and
 * database rows are checked. initTestCase() builds one company with a sample group and a clerk of
 * few rights for the whole run, and init() gives each test a new window and a default workstation
 * profile. The selected group, the current user, the dialog launchers and the scanner SDKs are
 * shared and outlive a test, so tests put back what would disturb the next. Launcher classes stand
 * in for real dialogs and record their arguments, while prompts are answered through the fixture.
 */
#include "company/CompanyFixture.h"

#include "admin/clsAdminAccFunctionalGroup.h"
#include "app/modCompanySwitch.h"
#include "app/clsApp.h"
#include "app/clsQuendelClientData.h"
#include "admin/modAdminDBIAcc.h"
#include "admin/clsAdminAccUser.h"
#include "admin/clsAdminDBIAcc.h"
#include "common/MessageCapture.h"
#include "common/SampleDatabaseCopy.h"
#include "common/TestEnvironment.h"
#include "data/core/clsWDOAddress.h"
#include "data/core/infWDOContext.h"
#include "data/format/clsWDOColumnAttributesList.h"
#include "data/format/clsWDORecordView.h"
#include "data/session/clsWDOSession.h"
#include "data/session/clsWDOCommand.h"
#include "document/clsDocument.h"
#include "base/modCLShare.h"
#include "platform/Clock.h"
#include "platform/Picture.h"
#include "platform/recordset/clsEventLock.h"
#include "tracking/clsCardSourceList.h"
#include "tracking/clsAdminResCardSource.h"
#include "tracking/clsAdminDBIRes.h"
#include "tracking/clsAdminLogDefinition.h"
#include "tracking/clsDataCenterDevices.h"
#include "tracking/modAdminDBIRes.h"
#include "tracking/modDataCenterSearch.h"
#include "tracking/ui/wGlobalSearch.h"
#include "tracking/ui/frmDataCenter.h"
#include "admin/ui/frmCompanySetup.h"
#include "admin/clsOptionsHistory.h"
#include "admin/clsQuendelServerUserPrefs.h"
#include "company/clsQuendelServerConfiguration.h"
#include "company/clsAdminDBIPrd.h"
#include "controls/ui/wSpinText.h"
#include "reports/ui/wLogManagement.h"
#include <QCheckBox>
#include <QTimer>
#include "tracking/ui/wAdminResCardSourceCombo.h"
#include "tracking/ui/wCheckInAndOut.h"
#include "tracking/ui/wNewRecord.h"
#include "tracking/ui/wDataCenterSetup.h"
#include "tracking/ui/wRecordLookup.h"
#include "tracking/ui/wRecordManage.h"
#include "tracking/ui/wRecordSearch.h"
#include "tracking/ui/wRecordSearch.h"
#include "tracking/ui/wTardy.h"
#include "tracking/ui/wOnScreenKeyboard.h"
#include "workstation/clsWSAppearance.h"
#include "admin/WatchListService.h"
#include "admin/clsWatchListSimulator.h"
#include "admin/clsWatchListSettings.h"
#include "tracking/ui/wTaskNotAvailable.h"
#include "workstation/clsWSTaskCheckInOut.h"
#include "workstation/clsWorkstation.h"
#include "workstation/clsWorkstationProfile.h"
#include "workstation/modWorkstationProfiles.h"
#include "util/clsItemDescList.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QProcess>
#include <QSerialPort>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QTreeWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QScreen>
#include "devices/clsAssureTecSimulator.h"
#include "devices/clsScanShellSimulator.h"
#include "devices/clsScannerAssureTec.h"
#include "devices/modScannerScanShell.h"
#include <QtTest>

// Logs in as the named user, as the login dialog would.
struct NamedLogin : CompanyLaunchers {
    QString user;
    QString password;
    // Ignores both flags and performs a real login, so the current user and the rights change as
    // they would after typing the name. The result tells the caller whether the login succeeded.
    bool showLoginDialog(bool, bool) override { return modAdminDBIAcc::logIn(user, password); }
};

// Counts the showings of "Configure Workstation" and keeps the current settings.
struct ConfigureWorkstationLaunchers : NamedLogin {
    int offered = 0;
    bool showWSProfileSelectionDialog(clsWorkstationProfile&, clsOptionsDialogs&, const clsItemDescList* profiles) override
    {
        // A showing with at least one stored profile adds 1, and one with a null or empty list
        // adds 100. A wrong call can therefore not pass for the expected count of 1.
        offered += profiles && profiles->getNumberOfItemDescs() > 0 ? 1 : 100;
        return false;
    }
};

// Records which company-wide settings dialog opened, and at which tab.
struct TaskSettingsLaunchers : CompanyLaunchers {
    QList<std::tuple<int, bool, bool, int>> groupDialogs;   // group, new, in a transaction, tab
    QStringList logDefinitions;
    int logDefinitionLocation = 0;
    bool showCardSourceDialog(int cardSourceID, bool isNew, bool inTransaction, int tab) override
    {
        // The group is recorded by its database ID. The test compares the whole tuple, so a right
        // tab on the wrong group, or outside a transaction, fails too.
        groupDialogs.append({cardSourceID, isNew, inTransaction, tab});
        return false;
    }
    bool showLogDefinitionDialog(clsAdminLogDefinition& definition, int locationId, const clsItemDescList*, bool,
                                 const clsPGKeyFields*, bool isNew, bool& rowMissing) override
    {
        // A definition opened as new gets a mark behind its name. A test that expects the plain
        // stored name thereby also shows that the dialog was opened on an existing definition.
        logDefinitions << definition.getName() + (isNew ? QStringLiteral(" (new)") : QString());
        logDefinitionLocation = locationId;
        // An output for the caller: the definition's row is reported as present, so the caller
        // does not go on as if it had vanished.
        rowMissing = false;
        return false;
    }
    // The dialog kind ("options", "tasks" or "devices"), its page and whether it was given the workstation's own profile.
    QList<std::tuple<QString, int, bool>> workstationDialogs;
    bool showWorkstationOptionsDialog(clsWorkstation& workstation) override
    {
        // Compares addresses, not contents. Changes made to an equal copy would not reach the
        // running workstation, so the dialog has to be given the very object.
        workstationDialogs.append({QStringLiteral("options"), -1, &workstation == modApp::getWorkstationOptions().get()});
        return false;
    }
    bool showWorkstationTaskSettingsDialog(clsWorkstationProfile& profile, int tab, const clsArrayList* cardSources) override
    {
        // A call that passes a list of groups is recorded under another kind, which no row of the
        // test's table expects. The setup panel therefore has to pass null for the list.
        workstationDialogs.append({cardSources ? QStringLiteral("tasks with groups") : QStringLiteral("tasks"), tab,
                                   &profile == &modApp::getWorkstationOptions()->getWorkstationProfile()});
        return false;
    }
    QList<bool> wizards;   // new profile asked for
    // False plays a wizard that was abandoned; the test sets it to true before its second click to
    // play a finished one.
    bool wizardFinished = false;
    bool showWizardNewGroupDialog(bool newProfile) override
    {
        wizards << newProfile;
        return wizardFinished;
    }
    bool showWorkstationDevicesDialog(clsWorkstationProfile& profile, int tab) override
    {
        workstationDialogs.append({QStringLiteral("devices"), tab,
                                   &profile == &modApp::getWorkstationOptions()->getWorkstationProfile()});
        return false;
    }
};

// The data center window on the sample company database, offscreen.
class tst_frmDataCenter : public QObject
{
    Q_OBJECT
public:
    // Qt Test calls initMain() before it creates the application object, so the user folders are
    // redirected before the application starts to use them.
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void configureWorkstationOfferedAtStart();
    void mainMenuShowsTheOfferedTasks();
    void taskWithoutScreenTellsTheUser_data();
    void taskWithoutScreenTellsTheUser();
    void attendanceTasksShareTheirScreen();
    void setupPanelAndConfigureTask();
    void serverStatusHidesThePassword();
    void serverSettingsFromTheMenuAndTheSetupPanel();
    void setupPanelOpensTheTasksServerSettings_data();
    void setupPanelOpensTheTasksServerSettings();
    void setupPanelOpensTheTasksWorkstationSettings_data();
    void setupPanelOpensTheTasksWorkstationSettings();
    void setupPanelSyncReloadsTheSettings();
    void setupPanelRunsTheWizard();
    void kioskExitNeedsALogin();
    void dailyActionRunsAfterABusyTick();
    void watchListBannerAndDisabling();
    void watchListAnswers_data();
    void watchListAnswers();
    void layoutWithKeyboardAndNotificationBar_data();
    void layoutWithKeyboardAndNotificationBar();
    void neverSmallerThanItsMinimum();
    void cardInTheScannerStartsRegistration();
    void cardScannerPreparedAtStart();
    void passportReaderScanStartsRegistration();
    void scannersFollowTheWindowsActivation();
    void scannersFollowTheGroupChosenAtTheMainMenu();
    void groupChangeTakesThisWorkstationsColumns();
    void groupImageFittedBesideTheTasks();
    void globalSearchOpensTheRecord();
    void kioskSearchKeepsToTheKioskFields();
    void checkInTaskChecksAPersonIn();
    void findRecordThenCheckIn();
    void leavingAnEditedRecordAsksFirst();
    void keyboardWedgeScanChecksInInTheBackground();
    void wedgeScansOnTheCheckInScreenAreTakenInTurn();
    void serialScanChecksInAndDrivesTheTurnstile();

private:
    // Searches by object name through the window's whole widget tree. The result is null when no
    // widget has that name or it is of another type, so a caller that is not sure has to test it.
    template <class T = QWidget>
    T* child(const QString& name) const { return m_window->findChild<T*>(name); }
    // isVisibleTo() tells whether the widget would show if the window did, and counts a hidden
    // parent in between as hidden. A name that does not exist gives false, so a check with
    // !shows() also holds for a misspelt name.
    bool shows(const QString& name) const { auto* w = child(name); return w && w->isVisibleTo(m_window); }

    // Created in initTestCase() and kept for the whole run. It holds the company database, the
    // default launchers, the prompts shown so far and the function that answers them.
    std::unique_ptr<CompanyFixture> m_fixture;
    // A QPointer turns null when the window is deleted, by whomever. Tests may therefore delete
    // and replace the window themselves, and init() can delete it again without harm, since
    // deleting null does nothing.
    QPointer<frmDataCenter> m_window;
};

void tst_frmDataCenter::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("Rallyon"));
    // Tests write to the sample records, for example a changed company name, so they work on a
    // copy of the sample database.
    QVERIFY(useSampleDatabaseCopy());
    m_fixture = std::make_unique<CompanyFixture>(TestDatabase::kSQLite);
    QString reason;
    QVERIFY2(m_fixture->create(&reason), qPrintable(reason));
    // The sample group and location are inserted before load(), so that loading the company finds
    // them.
    auto connection = m_fixture->database().open();
    QVERIFY2(modAdminDBIRes::addSampleCardSource(connection, &reason), qPrintable(reason));
    QVERIFY2(modAdminDBIRes::addSampleLocation(connection, &reason), qPrintable(reason));
    QVERIFY(m_fixture->load());
    // A desk clerk who may check people in but not change this workstation's settings.
    clsAdminAccFunctionalGroup desk;
    desk.setName(QStringLiteral("Desk"));
    clsAdminAccRoles roles;
    // Just these two rights are withdrawn; the others keep the defaults of clsAdminAccRoles. Tests
    // use the clerk wherever a login succeeds but the right to configure is lacking.
    roles.setAllow(clsAdminAccRoles::roleConfigureLocalSettings, false);
    roles.setAllow(clsAdminAccRoles::roleCompanySetup, false);
    desk.setRoles(&roles);
    clsAdminAccUser clerk;
    clerk.setUsername(QStringLiteral("Clerk"));
    clerk.setFullName(QStringLiteral("Clerk"));
    clerk.setIsBuiltIn(false);
    clerk.setPassword(QStringLiteral("Desk-1"));
    QVERIFY(modApp::getDBIAcc()->addFunctionalGroup(&desk));
    QVERIFY(modApp::getDBIAcc()->addUser(&clerk));
    // A membership names the group and the user by their IDs, so it comes after both have been
    // stored.
    QVERIFY(modApp::getDBIAcc()->addMembership(desk.getID(), clerk.getUserID()));
    QVERIFY(modCompanySwitch::loginToCompany());
    QVERIFY(modApp::getApp()->loadServerAndClientData());
    auto list = modApp::getCardSources();
    // Many tests use the selected group without testing it for null. A missing one is reported
    // here, with the number of groups loaded and offered.
    QVERIFY2(list->getSelectedCardSource(), qPrintable(QStringLiteral("%1 groups, %2 offered").arg(list->getNumberOfSources()).arg(list->getNumberOfWorkstationCards())));
}

void tst_frmDataCenter::cleanupTestCase()
{
    // The window goes before the fixture, because it may still use the company's database while it
    // is being destroyed.
    delete m_window;
    m_fixture.reset();
}

void tst_frmDataCenter::init()
{
    delete m_window;
    clsWorkstationProfile& p = modApp::getWorkstationOptions()->getWorkstationProfile();
    // p refers to the live profile, so this assignment resets it in place and drops what the test
    // before had set. The task options are set before the window is built. A test that changes
    // them later uses showTask(0), reloadWindow() or a new window to have them taken up.
    p = clsWorkstationProfile();
    p.getTaskRecordLookup().setEnableTaskRecordLookup(true);
    p.getTaskRecordLookup().setEnableTaskTodaysList(false);
    p.getTaskLogsAndReports().setEnableTaskEvacuationReport(false);
    m_window = new frmDataCenter();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void tst_frmDataCenter::configureWorkstationOfferedAtStart()
{
    auto dialogs = std::make_shared<ConfigureWorkstationLaunchers>();
    modDialogs::setLaunchers(dialogs);
    auto ws = modApp::getWorkstationOptions();
    ws->getDialogOptions().setShowLoadWorkstationProfileDialog(true);
    // Starts a separate window on the stack and destroys it again on return. The offer belongs to
    // the start of a window, so the counter can be read as soon as the call is over, and m_window
    // plays no part.
    const auto startOnce = [] {
        frmDataCenter window;
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    };
    // No stored profile: not offered.
    QVERIFY(startOnce());
    QCOMPARE(dialogs->offered, 0);
    clsWorkstationProfile stored;
    stored.setName(QStringLiteral("Lobby kiosk"));
    QVERIFY(modWorkstationProfiles::addWorkstationProfile(&stored));
    // Offered to the Administrator; not when the workstation turned it off, nor to a user without the right.
    QVERIFY(startOnce());
    QCOMPARE(dialogs->offered, 1);
    ws->getDialogOptions().setShowLoadWorkstationProfileDialog(false);
    QVERIFY(startOnce());
    QCOMPARE(dialogs->offered, 1);
    ws->getDialogOptions().setShowLoadWorkstationProfileDialog(true);
    // The option is on again and a profile is stored, so an unchanged count can only come from the
    // clerk's missing right.
    QVERIFY(modAdminDBIAcc::logIn(QStringLiteral("Clerk"), QStringLiteral("Desk-1")));
    QVERIFY(startOnce());
    QCOMPARE(dialogs->offered, 1);
    QVERIFY(modAdminDBIAcc::logIn(QStringLiteral("Administrator"), QStringLiteral("Adm1n-pass")));
    // The stored profile, the logged-in user and the launchers outlive this test. Left as they
    // are, they would have the following windows offer the dialog or run under the clerk.
    QVERIFY(modWorkstationProfiles::deleteWorkstationProfile(stored.getID()));
    modDialogs::setLaunchers(m_fixture->launchers);
}

void tst_frmDataCenter::mainMenuShowsTheOfferedTasks()
{
    QCOMPARE(m_window->getCurrentTask(), 0);
    QVERIFY(shows(QStringLiteral("picMainMenuContainer")));
    // An error banner goes with disabled tasks, so its text is put into the failure message to
    // tell why the menu is not as expected.
    QVERIFY2(!shows(QStringLiteral("lblDBError")), qPrintable(m_window->getBannerText()));
    QVERIFY(shows(QStringLiteral("cmdTask2")));
    QCOMPARE(child<QPushButton>(QStringLiteral("cmdTask2"))->text(), QStringLiteral("Find Record"));
    QVERIFY(child<QPushButton>(QStringLiteral("cmdTask3"))->isEnabled());
    // Neither of these tasks is offered under the profile that init() sets up. The main menu also
    // has no Next, since it has no steps.
    QVERIFY(!shows(QStringLiteral("cmdTask14")));
    QVERIFY(!shows(QStringLiteral("cmdTask9")));
    QVERIFY(!shows(QStringLiteral("cmdNext")));
    QVERIFY(shows(QStringLiteral("cmdSetup")));
    QVERIFY(m_window->windowTitle().endsWith(QStringLiteral(" - Rallyon")));
}

void tst_frmDataCenter::taskWithoutScreenTellsTheUser_data()
{
    QTest::addColumn<QList<int>>("tasks");
    QTest::addColumn<QStringList>("names");
    // Tasks that share one screen each name themselves, whichever was opened first.
    QTest::newRow("report center then evacuation report")
        << QList<int>{5, 8} << QStringList{QStringLiteral("Report Center"), QStringLiteral("Evacuation Report")};
    QTest::newRow("evacuation report then report center")
        << QList<int>{8, 5} << QStringList{QStringLiteral("Evacuation Report"), QStringLiteral("Report Center")};
}

void tst_frmDataCenter::taskWithoutScreenTellsTheUser()
{
    QFETCH(QList<int>, tasks);
    QFETCH(QStringList, names);
    // Changes the live profile, because init() has switched the evacuation report off and a task
    // must be offered before it can be opened.
    clsWorkstationProfile& p = modApp::getWorkstationOptions()->getWorkstationProfile();
    p.getTaskLogsAndReports().setEnableTaskLogs(true);
    p.getTaskLogsAndReports().setEnableTaskEvacuationReport(true);
    p.getTaskAttendance().setEnableTaskMarkTardy(true);
    p.getTaskAttendance().setEnableOptionMarkAbsent(true);
    for (int i = 0; i < tasks.size(); ++i) {
        // Going through the main menu makes each task open anew. The second one then gets the
        // screen that the first has already used, and the text must follow the task.
        m_window->showTask(0);
        m_window->showTask(tasks[i]);
        QCOMPARE(m_window->getCurrentTask(), tasks[i]);
        // taskScreen() gives the widget that serves a task number. Should the task have a screen
        // of its own, the cast gives null and the next check fails.
        auto* screen = qobject_cast<wTaskNotAvailable*>(m_window->taskScreen(tasks[i]));
        QVERIFY(screen && screen->isVisibleTo(m_window));
        QCOMPARE(screen->getText(), names[i] + QStringLiteral(" is not available in this version of Rallyon."));
    }
    // Report Center has no screen in this version yet.
    m_window->showTask(0);
    // The same task opened by its button. This way round the menu has to disappear and Main Menu
    // to appear, and that button has to lead back.
    QTest::mouseClick(child<QPushButton>(QStringLiteral("cmdTask5")), Qt::LeftButton);
    QCOMPARE(m_window->getCurrentTask(), 5);
    auto* screen = qobject_cast<wTaskNotAvailable*>(m_window->taskScreen(5));
    QVERIFY(screen && screen->isVisibleTo(m_window));
    QVERIFY(screen->getText().startsWith(QStringLiteral("Report Center is not available")));
    QVERIFY(!shows(QStringLiteral("picMainMenuContainer")));
    QVERIFY(shows(QStringLiteral("cmdMainMenu")));
    QTest::mouseClick(child<QPushButton>(QStringLiteral("cmdMainMenu")), Qt::LeftButton);
    QCOMPARE(m_window->getCurrentTask(), 0);
    QVERIFY(shows(QStringLiteral("picMainMenuContainer")));
}

// Mark Tardy and Mark Absent share the attendance screen, which names the task it was opened for.
void tst_frmDataCenter::attendanceTasksShareTheirScreen()
{
    clsWorkstationProfile& p = modApp::getWorkstationOptions()->getWorkstationProfile();
    p.getTaskAttendance().setEnableTaskMarkTardy(true);
    p.getTaskAttendance().setEnableOptionMarkAbsent(true);
    // Task 13 comes first, so the shared screen is made for Mark Absent and has to change its
    // title to Mark Tardy when task 12 is shown afterwards.
    for (const int task : {13, 12}) {
        m_window->showTask(0);
        m_window->showTask(task);
        QCOMPARE(m_window->getCurrentTask(), task);
        auto* screen = qobject_cast<wTardy*>(m_window->taskScreen(task));
        QVERIFY(screen && screen->isVisibleTo(m_window));
        QCOMPARE(screen->getTask(), task);
        QCOMPARE(screen->wRecordSearch1->lblLookupTitle->text(), task == 12 ? QStringLiteral("Mark Tardy")
                                                                           : QStringLiteral("Mark Absent"));
    }
    // The same pointer for both numbers: there is one screen, which is why it has to be told its
    // task each time it is shown.
    QVERIFY(m_window->taskScreen(12) == m_window->taskScreen(13));
}

void tst_frmDataCenter::setupPanelAndConfigureTask()
{
    // Back on the first step of a task opens the setup panel for that task.
    modApp::getWorkstationOptions()->getWorkstationProfile().getTaskLogsAndReports().setEnableTaskLogs(true);
    // This task opens on its first step, where the Back button has no earlier step to go to and
    // carries another caption instead.
    m_window->showTask(5);
    auto* back = child<QPushButton>(QStringLiteral("cmdBack"));
    QVERIFY(back->isVisibleTo(m_window));
    QCOMPARE(back->text(), QStringLiteral("Configure Task"));
    QTest::mouseClick(back, Qt::LeftButton);
    auto* setup = child<wDataCenterSetup>(QStringLiteral("wDataCenterSetup"));
    QVERIFY(setup->isVisibleTo(m_window));
    // The panel remembers the task it was opened from. The same button, now captioned Back, leads
    // there again and hides the panel.
    QCOMPARE(setup->getCallingTask(), 5);
    QVERIFY(!setup->isErrorMessageShown());
    QCOMPARE(back->text(), QStringLiteral("<< Back"));
    QTest::mouseClick(back, Qt::LeftButton);
    QCOMPARE(m_window->getCurrentTask(), 5);
    QVERIFY(!setup->isVisibleTo(m_window));

    // From the main menu the panel has no Back.
    m_window->returnToTask(0);
    // Opened from the main menu the calling task is 0. There is nothing to step back to, so Back
    // is hidden and Main Menu is the way out.
    QTest::mouseClick(child<QPushButton>(QStringLiteral("cmdSetup")), Qt::LeftButton);
    QVERIFY(setup->isVisibleTo(m_window));
    QCOMPARE(setup->getCallingTask(), 0);
    QVERIFY(!back->isVisibleTo(m_window));
    QVERIFY(shows(QStringLiteral("cmdMainMenu")));
}

// "Configure Quendel Server Settings..." and the setup panel's button open the server settings for
// a user with the company set-up right: Close stores them, the user is read again with the
// session's preferences kept, and the window comes back on its task. A clerk has the entry disabled.
void tst_frmDataCenter::serverSettingsFromTheMenuAndTheSetupPanel()
{
    // The entry is found by its caption, the ampersand of its shortcut included. A changed caption
    // gives null, which the check below reports.
    const auto serverEntry = [this]() -> QAction* {
        for (QAction* a : m_window->findChildren<QAction*>())
            if (a->text() == QLatin1String("&Configure Quendel Server Settings..."))
                return a;
        return nullptr;
    };
    QAction* entry = serverEntry();
    QVERIFY(entry && entry->isEnabled());
    // Asks the company database on each call instead of keeping the object, so it sees what Close
    // has stored. The -1 for a missing configuration equals neither of the ages used below.
    const auto maximumAge = [] {
        const auto stored = modApp::getDBIPrd()->getQuendelServerConfiguration();
        return stored ? stored->getLogManagementSettings().personLog().maximumAgeDays : -1;
    };
    auto administrator = modApp::getCurrentUser();
    // This width is set on the user object of the session. Reading the user again after Close must
    // carry it over, which the check for 2400 below relies on.
    administrator->getPreferences().getOptionsHistory()->setColumnWidth(QStringLiteral("Date"), 2400);
    const QString fullName = administrator->getFullName();
    int shown = 0;
    // Another workstation renames the administrator while the window is open; Close stores an age.
    const auto closeWithAge = [&shown, administrator](int days) {
        // The dialog is modal, so trigger() and the button's click return only once it is closed.
        // The zero timer is queued beforehand and fires inside the dialog's event loop, where the
        // dialog is the active modal widget and can be operated.
        QTimer::singleShot(0, [&shown, administrator, days] {
            auto* dialog = qobject_cast<frmCompanySetup*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            // Counted only when the expected dialog is in front, so a missing or different one
            // shows up in the check on shown.
            ++shown;
            // The rename is stored through a copy. The user in memory keeps the old name, so a new
            // name after Close can only have come from the database.
            clsAdminAccUser renamed(*administrator);
            renamed.setFullName(QStringLiteral("Chief Administrator"));
            modApp::getDBIAcc()->modifyUser(&renamed);
            auto* box = dialog->logManagement()->findChild<QCheckBox*>(QStringLiteral("chkRemoveLogsByAge"));
            // click() is used so that the handlers run as they would for a user. On the second
            // call the box may already be checked, and another click would switch the limit off.
            if (!box->isChecked())
                box->click();
            dialog->logManagement()->findChild<wSpinText*>(QStringLiteral("wspinMaxLogAge"))->setCurrentValue(days);
            dialog->findChild<QPushButton*>(QStringLiteral("cmdClose"))->click();
        });
    };
    m_window->showTask(0);
    closeWithAge(45);
    entry->trigger();
    QCOMPARE(shown, 1);
    QCOMPARE(maximumAge(), 45);
    // The two checks belong together: the new name shows that the user was read again, and the
    // width shows that the session's preferences were not lost by it.
    QCOMPARE(modApp::getCurrentUser()->getFullName(), QStringLiteral("Chief Administrator"));
    QCOMPARE(modApp::getCurrentUser()->getPreferences().getOptionsHistory()->getColumnWidth(QStringLiteral("Date")), 2400);
    QCOMPARE(m_window->getCurrentTask(), 0);
    QVERIFY(shows(QStringLiteral("picMainMenuContainer")));

    // The setup panel opened from the main menu offers the same window and comes back to itself.
    QTest::mouseClick(child<QPushButton>(QStringLiteral("cmdSetup")), Qt::LeftButton);
    // The closing steps are queued before the click, because the click does not return while the
    // dialog is open.
    closeWithAge(60);
    QTest::mouseClick(child<QPushButton>(QStringLiteral("cmdGlobalSettings")), Qt::LeftButton);
    QCOMPARE(shown, 2);
    QCOMPARE(maximumAge(), 60);
    QVERIFY(child<wDataCenterSetup>(QStringLiteral("wDataCenterSetup"))->isVisibleTo(m_window));

    // Puts the old name back into the database for the tests that follow. The change starts from a
    // copy of the current user, so the other details are stored unchanged.
    auto restored = std::make_shared<clsAdminAccUser>(*modApp::getCurrentUser());
    restored->setFullName(fullName);
    QVERIFY(modApp::getDBIAcc()->modifyUser(restored.get()));
    QVERIFY(modAdminDBIAcc::logIn(QStringLiteral("Clerk"), QStringLiteral("Desk-1")));
    // The clerk logs in first and a new window is built after that, so the menu entry is checked
    // on a window made for the clerk's rights.
    delete m_window;
    m_window = new frmDataCenter();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    QVERIFY(serverEntry() && !serverEntry()->isEnabled());
    QVERIFY(!modApp::getCurrentUser()->getRoles().getAllowCompanySetup());
    QVERIFY(modAdminDBIAcc::logIn(QStringLiteral("Administrator"), QStringLiteral("Adm1n-pass")));
}

void tst_frmDataCenter::setupPanelOpensTheTasksServerSettings_data()
{
    QTest::addColumn<int>("task");
    QTest::addColumn<int>("tab");   // -1: the evacuation report's log definition instead
    QTest::newRow("registration") << int(tcRegistration) << 2;
    QTest::newRow("find record") << int(tcRecordLookup) << 1;
    QTest::newRow("global search") << int(tcGlobalSearch) << 1;
    QTest::newRow("check in") << int(tcCheckIn) << 4;
    QTest::newRow("check out") << int(tcCheckOut) << 5;
    QTest::newRow("report center") << int(tcLogsAndReports) << 7;
    QTest::newRow("print") << int(tcPrint) << 3;
    QTest::newRow("mark absent") << int(tcMarkAbsent) << 6;
    // 255 is the value passed for a task that has no tab of its own. The workstation settings use
    // the same value for a task without a page.
    QTest::newRow("host lookup: no tab of its own") << int(tcHostLookup) << 255;
    QTest::newRow("evacuation report") << int(tcEvacuationReport) << -1;
}

// From a task the panel's server button opens the selected group's settings at that task's tab,
// under the row's lock; the evacuation report opens its stored log definition.
void tst_frmDataCenter::setupPanelOpensTheTasksServerSettings()
{
    QFETCH(int, task);
    QFETCH(int, tab);
    auto dialogs = std::make_shared<TaskSettingsLaunchers>();
    modDialogs::setLaunchers(dialogs);
    auto* panel = child<wDataCenterSetup>(QStringLiteral("wDataCenterSetup"));
    QVERIFY(panel);
    // resetUI() gives the panel its calling task directly, without a way through the window. The
    // button then acts for that task.
    panel->resetUI(task);
    QCOMPARE(panel->getCallingTask(), task);
    // The fixture collects prompts over the whole run, so only those added from here on are looked
    // at. None is expected: a prompt would mean that the settings could not be opened.
    const int prompts = m_fixture->prompts.size();
    child<QPushButton>(QStringLiteral("cmdGlobalSettings"))->click();
    // The launchers go back before the checks, because a failing QCOMPARE returns from the
    // function at once and the lines after it do not run.
    modDialogs::setLaunchers(m_fixture->launchers);
    QCOMPARE(m_fixture->prompts.mid(prompts), QStringList());
    if (tab < 0) {
        QVERIFY(dialogs->groupDialogs.isEmpty());
        QCOMPARE(dialogs->logDefinitions, QStringList {modApp::getDBIRes()->getEvacuationReportDefinition()->getName()});
        QCOMPARE(dialogs->logDefinitionLocation, modApp::getWorkstationOptions()->getLocationID());
        return;
    }
    QVERIFY(dialogs->logDefinitions.isEmpty());
    const int group = modApp::getCardSources()->getSelectedCardSource()->getID();
    // One call is expected: the existing group (false for new), inside a transaction (true), at
    // the tab from the table.
    QCOMPARE(dialogs->groupDialogs, (QList<std::tuple<int, bool, bool, int>> {{group, false, true, tab}}));
}

void tst_frmDataCenter::setupPanelOpensTheTasksWorkstationSettings_data()
{
    QTest::addColumn<int>("task");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<int>("page");
    // The options dialog takes no page, so the recording launcher notes -1 for it.
    QTest::newRow("main menu") << int(tcMainMenu) << QStringLiteral("options") << -1;
    QTest::newRow("registration") << int(tcRegistration) << QStringLiteral("tasks") << 1;
    QTest::newRow("today's list") << int(tcTodaysList) << QStringLiteral("tasks") << 2;
    QTest::newRow("check out") << int(tcCheckOut) << QStringLiteral("tasks") << 3;
    QTest::newRow("mark tardy") << int(tcMarkTardy) << QStringLiteral("tasks") << 4;
    QTest::newRow("evacuation report") << int(tcEvacuationReport) << QStringLiteral("tasks") << 5;
    QTest::newRow("manage records") << int(tcRecords) << QStringLiteral("tasks") << 6;
    QTest::newRow("host lookup: no page of its own") << int(tcHostLookup) << QStringLiteral("tasks") << 255;
    QTest::newRow("print: the devices") << int(tcPrint) << QStringLiteral("devices") << 0;
}

// From a task the panel's workstation button opens that task's page of this workstation's task
// settings (printing: its devices) on the workstation's own profile; from the main menu the options.
void tst_frmDataCenter::setupPanelOpensTheTasksWorkstationSettings()
{
    QFETCH(int, task);
    QFETCH(QString, dialog);
    QFETCH(int, page);
    auto dialogs = std::make_shared<TaskSettingsLaunchers>();
    modDialogs::setLaunchers(dialogs);
    auto* panel = child<wDataCenterSetup>(QStringLiteral("wDataCenterSetup"));
    QVERIFY(panel);
    panel->resetUI(task);
    const int prompts = m_fixture->prompts.size();
    child<QPushButton>(QStringLiteral("cmdWorkstationSettings"))->click();
    modDialogs::setLaunchers(m_fixture->launchers);
    QCOMPARE(m_fixture->prompts.mid(prompts), QStringList());
    // True in the last place means that the dialog got the workstation's own object. Exactly one
    // dialog may open, which is why the whole list is compared.
    QCOMPARE(dialogs->workstationDialogs, (QList<std::tuple<QString, int, bool>> {{dialog, page, true}}));
    QVERIFY(dialogs->groupDialogs.isEmpty() && dialogs->logDefinitions.isEmpty());
}

// Sync asks first; on Yes the workstation's data is read again and the window rebuilt on the panel.
void tst_frmDataCenter::setupPanelSyncReloadsTheSettings()
{
    auto* panel = child<wDataCenterSetup>(QStringLiteral("wDataCenterSetup"));
    m_window->showTask(tcSetup);
    QVERIFY(shows(QStringLiteral("cmdSynchronize")));
    QCOMPARE(m_window->focusWidget(), child(QStringLiteral("cmdGlobalSettings")));
    // The spy counts over both passes of the loop: still 0 after No, 1 after Yes.
    QSignalSpy reloads(panel, &wDataCenterSetup::eveReloadUI);
    const auto client = modApp::getApp()->getClientData();
    // Keeps the location from before the reload. Reading the data again makes a new object, so
    // another pointer with the same ID proves that a reload took place.
    const auto location = client->getLocation();
    QVERIFY(location);
    // No comes first and must neither signal nor reload. The Yes pass then starts from the same
    // location and from a count of 0.
    for (const bool yes : {false, true}) {
        const int prompts = m_fixture->prompts.size();
        m_fixture->answer = [yes](const QString&, int) { return yes ? modCLShare::vbYes : modCLShare::vbNo; };
        child<QPushButton>(QStringLiteral("cmdSynchronize"))->click();
        // Taken away after each click, so that the fixture's usual way of answering applies again.
        m_fixture->answer = nullptr;
        QCOMPARE(m_fixture->prompts.size(), prompts + 1);
        QVERIFY2(m_fixture->prompts.last().startsWith(QStringLiteral("Synchronize Quendel Server: ")), qPrintable(m_fixture->prompts.last()));
        QCOMPARE(reloads.size(), yes ? 1 : 0);
        QCOMPARE(client->getLocation() != location, yes);
    }
    QCOMPARE(client->getLocation()->getID(), location->getID());
    QCOMPARE(m_window->getCurrentTask(), int(tcSetup));
    QVERIFY(panel->isVisibleTo(m_window));
    // The window was rebuilt on the setup panel, which now counts as opened from the main menu
    // rather than from a task.
    QCOMPARE(panel->getCallingTask(), int(tcMainMenu));
}

// The wizard runs on the workstation's profile; only a finished wizard rebuilds the window.
void tst_frmDataCenter::setupPanelRunsTheWizard()
{
    auto* panel = child<wDataCenterSetup>(QStringLiteral("wDataCenterSetup"));
    m_window->showTask(tcSetup);
    QVERIFY(shows(QStringLiteral("cmdWizard")));
    QSignalSpy reloads(panel, &wDataCenterSetup::eveReloadUI);
    auto dialogs = std::make_shared<TaskSettingsLaunchers>();
    modDialogs::setLaunchers(dialogs);
    const int prompts = m_fixture->prompts.size();
    // wizardFinished is still false, so the first run is an abandoned one and must not rebuild the
    // window. The second click, with true, brings the one reload expected.
    child<QPushButton>(QStringLiteral("cmdWizard"))->click();
    QCOMPARE(reloads.size(), 0);
    dialogs->wizardFinished = true;
    child<QPushButton>(QStringLiteral("cmdWizard"))->click();
    modDialogs::setLaunchers(m_fixture->launchers);
    // False both times: the wizard was asked to work on the present profile and not to make a new
    // one.
    QCOMPARE(dialogs->wizards, (QList<bool> {false, false}));
    QCOMPARE(reloads.size(), 1);
    QCOMPARE(m_fixture->prompts.mid(prompts), QStringList());
    QCOMPARE(m_window->getCurrentTask(), int(tcSetup));
    QVERIFY(panel->isVisibleTo(m_window));
}

void tst_frmDataCenter::serverStatusHidesThePassword()
{
    // A copy by value, because saving another address replaces the stored one. It is written back
    // before the checks, so a failing check does not leave the run with the made-up server.
    const clsCompanyAddress saved = *modFileCompany::getCompanyAddress();
    clsCompanyAddress server;
    server.setAddress(cdtConnectionString,
                      QStringLiteral("Provider=PostgreSQL;Host=db.example.org;Database=Quendel;User ID=desk;Password=s3cret"),
                      QString());
    modFileCompany::saveCompanyAddress(server);
    const QString status = wDataCenterSetup::getServerStatusText();
    modFileCompany::saveCompanyAddress(saved);
    // The host must still be readable. A status text that hid the whole connection string would
    // pass the check on the password as well.
    QVERIFY2(status.contains(QStringLiteral("db.example.org")), qPrintable(status));
    QVERIFY2(!status.contains(QStringLiteral("s3cret")), qPrintable(status));
}

void tst_frmDataCenter::kioskExitNeedsALogin()
{
    clsWorkstationProfile& p = modApp::getWorkstationOptions()->getWorkstationProfile();
    p.getKioskSettings().setEnableKioskMode(true);
    // Prompts are answered with Yes until the end of this test, so going into kiosk mode is not
    // held up by a question.
    m_fixture->answer = [](const QString&, int) { return int(modCLShare::vbYes); };
    // The entry is found by its place, the second in the first menu. Another entry put in before
    // it would make this trigger the wrong action.
    m_window->findChild<QMenuBar*>()->actions().first()->menu()->actions().at(1)->trigger();
    QVERIFY(m_window->isKioskMode());
    QVERIFY(m_window->windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(!m_window->menuBar()->isVisibleTo(m_window));
    QVERIFY(!shows(QStringLiteral("cmdSetup")));
    // Closing the window does not leave the kiosk.
    QVERIFY(!m_window->close());
    QVERIFY(m_window);

    auto login = std::make_shared<NamedLogin>();
    // From here on exitKioskMode() gets its login from this launcher. The name and password are
    // changed between calls to play one user after another.
    modDialogs::setLaunchers(login);
    // A failed login keeps the kiosk.
    login->user = QStringLiteral("Administrator");
    login->password = QStringLiteral("wrong");
    m_window->exitKioskMode();
    QVERIFY(m_window->isKioskMode());
    // A user without the right to change local settings does not end it either.
    login->user = QStringLiteral("Clerk");
    login->password = QStringLiteral("Desk-1");
    m_window->exitKioskMode();
    QVERIFY(m_window->isKioskMode());
    // The clerk's login itself went through and stays in force while the kiosk goes on. Logging in
    // and being allowed to end the kiosk are two separate conditions.
    QCOMPARE(modApp::getCurrentUser()->getUsername(), QStringLiteral("Clerk"));
    // The Administrator may: the kiosk ends.
    login->user = QStringLiteral("Administrator");
    login->password = QStringLiteral("Adm1n-pass");
    m_window->exitKioskMode();
    modDialogs::setLaunchers(m_fixture->launchers);
    QVERIFY(!m_window->isKioskMode());
    QCOMPARE(modApp::getCurrentUser()->getUsername(), QStringLiteral("Administrator"));
    QVERIFY(m_window->menuBar()->isVisibleTo(m_window));
    m_fixture->answer = nullptr;
}

void tst_frmDataCenter::dailyActionRunsAfterABusyTick()
{
    clsWorkstationProfile& p = modApp::getWorkstationOptions()->getWorkstationProfile();
    p.getTaskCheckInOut().setEnableOptionAutoCheckOutTime(true);
    // Only the time of day, 17:00, matters. The date is day zero of OLE Automation dates, which a
    // value without a date of its own carries.
    p.getTaskCheckInOut().setEnableOptionAutoCheckOutTimeValue(QDateTime(QDate(1899, 12, 30), QTime(17, 0)));
    QList<int> runs;
    // The given function takes the place of the real daily action and notes the location it was
    // called for. Its calls can then be counted without any record being changed.
    m_window->setDailyActions([&](int location) { runs << location; }, nullptr);
    const QDate day(2026, 12, 17);
    Clock::setFixed(QDateTime(day, QTime(16, 59, 30)));
    // At 16:59:30 the time has not come, so this tick must run nothing. The timer's handler is
    // called directly, so the test does not wait for real time.
    m_window->tmrAutoCheckOut_Timer();
    {
        // While this lock is held the window counts as busy, so the tick at 17:00:30 must not run
        // the action, nor mark the day as done. The braces end the lock before the next tick.
        clsEventLock busy(m_window->eventQueue());
        Clock::setFixed(QDateTime(day, QTime(17, 0, 30)));
        m_window->tmrAutoCheckOut_Timer();
    }
    QVERIFY(runs.isEmpty());
    // More than six minutes after the set time the missed action is made up for. A comparison with
    // the exact minute 17:00 would lose it after one busy tick.
    Clock::setFixed(QDateTime(day, QTime(17, 6, 30)));
    m_window->tmrAutoCheckOut_Timer();
    QCOMPARE(runs.size(), 1);
    QVERIFY(runs.first() > 0);
    // A later tick on the same day must not run the action again, so the count stays at 1.
    Clock::setFixed(QDateTime(day, QTime(17, 7, 30)));
    m_window->tmrAutoCheckOut_Timer();
    QCOMPARE(runs.size(), 1);
    // The fixed clock is shared by the whole program, and later tests would otherwise go on at
    // this moment.
    Clock::clearFixed();
}

void tst_frmDataCenter::watchListBannerAndDisabling()
{
    modApp::getWorkstationOptions()->getWorkstationProfile().getTaskLogsAndReports().setEnableTaskLogs(true);
    auto group = modApp::getCardSources()->getSelectedCardSource();
    // Switches the check on for a group whose watch list settings cannot be used. showTask(0)
    // evaluates this again and brings up the banner, which blocks the data tasks.
    group->getTrackOptions().setCheckWatchList(true);
    m_window->showTask(0);
    QVERIFY(shows(QStringLiteral("lblDBError")));
    QVERIFY(child<QLabel>(QStringLiteral("lblDBError"))->text().startsWith(QStringLiteral("The watch list settings are not properly configured.")));
    QVERIFY(shows(QStringLiteral("cmdDisableWatchList")));
    QVERIFY(!child<QPushButton>(QStringLiteral("cmdTask3"))->isEnabled());
    QVERIFY(!child<QPushButton>(QStringLiteral("cmdTask5"))->isEnabled());
    // A data task asked for anyway ends on the main menu.
    m_window->showTask(3);
    QCOMPARE(m_window->getCurrentTask(), 0);

    // No comes first and must leave the option on, which also shows that the button asks before it
    // acts.
    m_fixture->answer = [](const QString&, int) { return int(modCLShare::vbNo); };
    QTest::mouseClick(child<QPushButton>(QStringLiteral("cmdDisableWatchList")), Qt::LeftButton);
    QVERIFY(modApp::getCardSources()->getSelectedCardSource()->getTrackOptions().getCheckWatchList());
    m_fixture->answer = [](const QString&, int) { return int(modCLShare::vbYes); };
    QTest::mouseClick(child<QPushButton>(QStringLiteral("cmdDisableWatchList")), Qt::LeftButton);
    m_fixture->answer = nullptr;
    // The group is fetched from the list again instead of using the variable above, since
    // switching the check off may leave the list with another object for it.
    QVERIFY(!modApp::getCardSources()->getSelectedCardSource()->getTrackOptions().getCheckWatchList());
    QCOMPARE(m_window->getCurrentTask(), 0);
    QVERIFY(!shows(QStringLiteral("lblDBError")));
    QVERIFY(child<QPushButton>(QStringLiteral("cmdTask3"))->isEnabled());
}

// The banner under each answer of the watch-list service, and the buttons' right asked again
// when they are clicked.
void tst_frmDataCenter::watchListAnswers_data()
{
    QTest::addColumn<QString>("configuration");
    QTest::addColumn<QString>("service");   // "accepts", "rejects" or "missing"
    QTest::addColumn<bool>("banner");
    QTest::newRow("accepted") << "lists=1" << "accepts" << false;
    QTest::newRow("rejected") << "lists=1" << "rejects" << true;
    QTest::newRow("empty configuration") << "" << "accepts" << true;
    QTest::newRow("service failing") << "lists=1" << "missing" << true;
}

void tst_frmDataCenter::watchListAnswers()
{
    QFETCH(QString, configuration);
    QFETCH(QString, service);
    QFETCH(bool, banner);
    auto simulator = std::make_shared<clsWatchListSimulator>();
    // One flag decides whether the simulated service accepts the configuration. The row for a
    // failing service gets no service object at all, through the factory below.
    simulator->usable = service == QLatin1String("accepts");
    // The factory refers to local variables, so it must not outlive this function. The last line
    // removes it.
    WatchListService::setFactory([&]() -> std::shared_ptr<WatchListService> {
        return service == QLatin1String("missing") ? nullptr : simulator;
    });
    auto group = modApp::getCardSources()->getSelectedCardSource();
    // The settings are changed on a copy and set back as a whole, so the group takes the new
    // configuration in one step.
    clsWatchListSettings settings = group->getWatchlistSettings();
    settings.setWatchListConfiguration(configuration);
    group->setWatchlistSettings(settings);
    group->getTrackOptions().setCheckWatchList(true);
    m_window->showTask(0);
    QCOMPARE(shows(QStringLiteral("lblDBError")), banner);
    QCOMPARE(shows(QStringLiteral("cmdDisableWatchList")), banner);
    if (banner) {
        QCOMPARE(child<QLabel>(QStringLiteral("lblDBError"))->text(),
                 QStringLiteral("The watch list settings are not properly configured.\r\n"
                                "Click on the button below to configure the watch list settings."));
        // Roles taken away after the buttons showed: a click asks nothing and changes nothing.
        int asked = 0;
        m_fixture->answer = [&](const QString&, int) { ++asked; return int(modCLShare::vbYes); };
        const auto user = modApp::getCurrentUser();
        // A copy of the groups by value, as the next line empties the user's own list. It is
        // handed back right after the click, so the checks run with the rights restored.
        const clsArrayList groups = user->getFunctionalGroupList();
        user->setFunctionalGroupList(nullptr);
        // The button was shown while the user still had the right. The click therefore reaches its
        // handler, and the refusal has to come from there, before any question is asked.
        QTest::mouseClick(child<QPushButton>(QStringLiteral("cmdDisableWatchList")), Qt::LeftButton);
        user->setFunctionalGroupList(&groups);
        m_fixture->answer = nullptr;
        QCOMPARE(asked, 0);
        QVERIFY(modApp::getCardSources()->getSelectedCardSource()->getTrackOptions().getCheckWatchList());
    }
    // The group is shared with later tests, which would otherwise meet the banner and disabled
    // tasks.
    group->getTrackOptions().setCheckWatchList(false);
    WatchListService::setFactory({});
}

// Dragged smaller, the window keeps 10000 x 9000 twips, width and height apart, but never more
// than its screen has room for.
void tst_frmDataCenter::neverSmallerThanItsMinimum()
{
    // A twip is 1/1440 inch. At 96 dpi 10000 twips become 666.7, rounded to 667 pixels, and 9000
    // become 600.
    const QSize least(qRound(10000 * m_window->logicalDpiX() / 1440.0), qRound(9000 * m_window->logicalDpiY() / 1440.0));
    const QSize room = m_window->screen()->availableGeometry().size() - QSize(16, 48);
    // The minimum is meant with the window's frame, whereas resize() and size() leave the frame
    // out. Its share is therefore taken off before the sizes are compared.
    const QSize frame = m_window->frameGeometry().size() - m_window->size();
    const QSize expected = (least - frame).boundedTo(room);
    m_window->resize(300, 200);
    QCOMPARE(m_window->size(), expected);
    // A width 40 pixels above the minimum is kept while the height of 100 is raised, so one side
    // being too small must not reset the other.
    m_window->resize(expected.width() + 40, 100);
    QCOMPARE(m_window->size(), QSize(expected.width() + 40, expected.height()));
    // A screen as large as the usual one gives the whole minimum, frame included.
    m_window->resize(300, 200);
    // Checked only when the screen has room for the whole minimum. On a smaller one the limit was
    // cut down, as computed above.
    if (room.width() >= least.width() && room.height() >= least.height())
        QCOMPARE(m_window->frameGeometry().size(), least);
}

// The window's regions at the smallest size it fits and two larger ones, with the on-screen keyboard
// and the notification bar on and off: the bar on top, the keyboard right above the lower frame,
// the work area between them. RALLYON_SHOT=<folder> keeps a picture of each.
void tst_frmDataCenter::layoutWithKeyboardAndNotificationBar_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("keyboard");
    QTest::addColumn<bool>("bar");
    // Three sizes with each mix of keyboard and bar give 12 rows. The tag prints the switches as 0
    // or 1, as in "640x450 keyboard 1 bar 0", and also names the picture file.
    for (const QSize& size : {QSize(640, 450), QSize(1024, 720), QSize(1600, 1000)})
        for (const bool keyboard : {false, true})
            for (const bool bar : {false, true})
                QTest::addRow("%dx%d keyboard %d bar %d", size.width(), size.height(), keyboard, bar)
                    << size << keyboard << bar;
}

void tst_frmDataCenter::layoutWithKeyboardAndNotificationBar()
{
    QFETCH(QSize, size);
    QFETCH(bool, keyboard);
    QFETCH(bool, bar);
    clsWorkstationProfile& p = modApp::getWorkstationOptions()->getWorkstationProfile();
    // The keyboard must be allowed, and hiding it too, for the button that switches it on and off
    // to be there.
    p.getAppearanceSettings().setAllowOnScreenKeyboard(true);
    p.getAppearanceSettings().setAllowHideOnscreenKeyboard(true);
    p.setPromptBeforeSync(true);
    m_window->showTask(0);
    m_window->resize(size);
    auto* toggle = child<QPushButton>(QStringLiteral("chkShowHideKeyboard"));
    QVERIFY(toggle && toggle->isVisibleTo(m_window));
    toggle->setChecked(keyboard);
    m_window->showNotificationBar(bar);
    // Positions change through posted layout events, so these have to run before any geometry is
    // read.
    QTest::qWait(50);
    QCoreApplication::processEvents();
    auto* lower = child(QStringLiteral("fraLowerFrame"));
    auto* keys = child(QStringLiteral("fraKeyboard"));
    auto* work = child(QStringLiteral("scrWork"));
    auto* notice = child(QStringLiteral("picNotificationBar"));
    // Gives a widget's rectangle in window coordinates. The regions may have different parents,
    // and their own positions could then not be compared.
    const auto rect = [this](QWidget* w) { return QRect(w->mapTo(m_window, QPoint(0, 0)), w->size()); };
    QCOMPARE(keys->isVisibleTo(m_window), keyboard);
    QCOMPARE(notice->isVisibleTo(m_window), bar);
    QVERIFY(m_window->rect().contains(rect(lower)));
    // The work area ends above the keyboard if that is shown, otherwise above the lower frame.
    // QRect::bottom() is the last row inside, so with < two regions may touch but not share a row:
    // an area ending at 499 fits above one that starts at 500.
    const int workBottom = keyboard ? rect(keys).top() : rect(lower).top();
    QVERIFY2(rect(work).bottom() < workBottom, qPrintable(QStringLiteral("%1 / %2").arg(rect(work).bottom()).arg(workBottom)));
    if (keyboard) {
        QVERIFY(rect(keys).bottom() < rect(lower).top());
        // The keyboard gets at least a fifth of the height: 140 pixels when the central widget is
        // 700 high.
        QVERIFY(keys->height() >= m_window->centralWidget()->height() / 5);
    }
    if (bar)
        QVERIFY(rect(notice).bottom() < rect(work).top());
    if (keyboard) {
        // The keys type into the box with the focus.
        auto* box = child<QLineEdit>(QStringLiteral("globalSearchBox1"));
        // Shown by hand, because the profile of this test does not offer the global search and a
        // hidden box could not take the focus.
        box->setVisible(true);
        box->clear();
        box->setFocus();
        QApplication::setActiveWindow(m_window);
        auto* kb = m_window->findChild<wOnScreenKeyboard*>();
        // Whether a window gets the focus depends on the platform. Without it the keys would have
        // no target, so the typing is then left out.
        if (QApplication::focusWidget() == box) {
            // Shift holds for one letter: A comes out as a capital, the 1 stays a digit and the B
            // after it is small, which gives A1b.
            kb->key(QStringLiteral("Shift"))->click();
            kb->key(QStringLiteral("A"))->click();
            kb->key(QStringLiteral("1"))->click();
            kb->key(QStringLiteral("B"))->click();
            QCOMPARE(box->text(), QStringLiteral("A1b"));
        }
    }
    if (const QByteArray folder = qgetenv("RALLYON_SHOT"); !folder.isEmpty())
        m_window->grab().save(QString::fromLocal8Bit(folder) + QLatin1Char('/') + QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-') + QStringLiteral(".png"));
    m_window->showNotificationBar(false);
    toggle->setChecked(false);
}

// The card scanner's poll starts the registration from the main menu only, and only while card
// scanning is offered.
void tst_frmDataCenter::cardInTheScannerStartsRegistration()
{
    clsWorkstationProfile& p = modApp::getWorkstationOptions()->getWorkstationProfile();
    p.getTaskRegistration().setEnableStepRegistration(true);
    p.getTaskRegistration().setEnableStepCardScan(true);
    p.getDeviceOptions().setScannerType(0);
    // A card lies in the scanner of the prepared session.
    const auto sdk = std::make_shared<clsScanShellSimulator>();
    // Makes the simulated scanner report a card, so that a tick of the poll finds one whenever the
    // window is willing to look.
    sdk->script().documentLoaded = 1;
    modScannerScanShell::setSdk(sdk);
    // The guard runs on each way out, including the return that a failed check makes, so the
    // simulator does not stay behind for other tests.
    const auto release = qScopeGuard([] { modScannerScanShell::setSdk(nullptr); });
    QVERIFY(modScannerScanShell::prepareScanShell());
    auto group = modApp::getCardSources()->getSelectedCardSource();
    group->getTrackOptions().setScanLicense(false);
    m_window->showTask(0);
    // A request to poll is ignored while the group does not offer card scanning. The same call
    // takes effect once the option is on.
    m_window->enableCardScannerPolling(true, false);
    QVERIFY(!m_window->isCardScannerPolling());
    group->getTrackOptions().setScanLicense(true);
    m_window->enableCardScannerPolling(true, false);
    QVERIFY(m_window->isCardScannerPolling());
    m_window->showTask(2);
    // The poll goes on during task 2 and the card is there, yet the tick must not take the user
    // away from that task. The same tick at the main menu opens task 1.
    m_window->tmrScanShell_Timer();
    QCOMPARE(m_window->getCurrentTask(), 2);
    m_window->returnToTask(0);
    m_window->tmrScanShell_Timer();
    QCOMPARE(m_window->getCurrentTask(), 1);
    m_window->enableCardScannerPolling(false, false);
    QVERIFY(!m_window->isCardScannerPolling());
    group->getTrackOptions().setScanLicense(false);
}

// A window that starts with card scanning offered prepares the card scanner's session, once however
// often it is built again or activated; with card scanning off it prepares nothing, so missing
// drivers are not reported to a desk that scans no cards.
void tst_frmDataCenter::cardScannerPreparedAtStart()
{
    clsWorkstationProfile& p = modApp::getWorkstationOptions()->getWorkstationProfile();
    p.getTaskRegistration().setEnableStepRegistration(true);
    p.getTaskRegistration().setEnableStepCardScan(true);
    p.getDeviceOptions().setScannerType(infScanner::stScanShell);
    auto group = modApp::getCardSources()->getSelectedCardSource();
    const auto restore = qScopeGuard([group] {
        group->getTrackOptions().setScanLicense(false);
        modScannerScanShell::setSdk(nullptr);
    });
    const QString missing = QStringLiteral("do not appear to be installed");
    MessageCapture messages;
    // No SDK stands for drivers that are not installed. Preparing the scanner then fails with the
    // message that is counted below.
    modScannerScanShell::setSdk(nullptr);

    group->getTrackOptions().setScanLicense(false);
    delete m_window;
    m_window = new frmDataCenter();
    // Activation is a second occasion on which the scanner could be prepared. With card scanning
    // off neither this nor the start may try, so the message does not appear.
    m_window->Form_Activate();
    QVERIFY(!modScannerScanShell::isScanShellInitialized());
    QCOMPARE(messages.count(missing), 0);

    group->getTrackOptions().setScanLicense(true);
    delete m_window;
    m_window = new frmDataCenter();
    // The start alone has made the attempt and reported it, before any activation or task.
    QCOMPARE(messages.count(missing), 1);
    // Building the window again and activating it must not repeat the message, so its count stays
    // at 1. Without a prepared session there is no poll either.
    m_window->reloadWindow(false, 0);
    m_window->Form_Activate();
    QCOMPARE(messages.count(missing), 1);
    QVERIFY(!m_window->isCardScannerPolling());

    // With the drivers and a card already in the scanner, nothing else need prepare the session.
    const auto sdk = std::make_shared<clsScanShellSimulator>();
    sdk->script().documentLoaded = 1;
    // Drivers are present for the next window. The failed attempt before must not keep a new
    // window from preparing the scanner.
    modScannerScanShell::setSdk(sdk);
    delete m_window;
    m_window = new frmDataCenter();
    QVERIFY(modScannerScanShell::isScanShellInitialized());
    QVERIFY(m_window->isCardScannerPolling());
    m_window->showTask(0);
    m_window->tmrScanShell_Timer();
    QCOMPARE(m_window->getCurrentTask(), 1);
    // Still the one message from the window without drivers: a start that succeeds reports
    // nothing.
    QCOMPARE(messages.count(missing), 1);
}

// The passport reader's session runs only while card scanning is offered; a document it reads at
// the main menu opens registration, one read during another task changes nothing, and a failed
// read opens nothing.
void tst_frmDataCenter::passportReaderScanStartsRegistration()
{
    clsWorkstationProfile& p = modApp::getWorkstationOptions()->getWorkstationProfile();
    p.getTaskRegistration().setEnableStepRegistration(true);
    p.getTaskRegistration().setEnableStepCardScan(true);
    p.getDeviceOptions().setScannerType(infScanner::stAssureTec);
    const auto sdk = std::make_shared<clsAssureTecSimulator>();
    clsScannerAssureTec::setSdk(sdk);
    const auto restore = qScopeGuard([&p] {
        p.getDeviceOptions().setScannerType(0);
        clsScannerAssureTec::setSdk(nullptr);
    });
    auto group = modApp::getCardSources()->getSelectedCardSource();
    group->getTrackOptions().setScanLicense(false);
    m_window->showTask(0);
    // The request opens nothing while the group does not offer card scanning, so neither the
    // window's state nor the simulator's count of sessions changes.
    m_window->enableIDDocumentScan(true);
    QVERIFY(!m_window->isIDDocumentScanActive());
    QCOMPARE(sdk->openSessions(), 0);
    group->getTrackOptions().setScanLicense(true);
    m_window->enableIDDocumentScan(true);
    QVERIFY(m_window->isIDDocumentScanActive());
    // Asking again while the reader is active keeps the one session. A second one would show in
    // the simulator's count.
    m_window->enableIDDocumentScan(true);
    QCOMPARE(sdk->openSessions(), 1);
    // The card scanner's poll is not the reader's.
    m_window->enableCardScannerPolling(true, true);
    QVERIFY(!m_window->isCardScannerPolling());

    // One field is enough for a document here. What counts is the task that a reading opens, not
    // the content.
    const QList<AssureTecField> fields{{QStringLiteral("Surname"), {}, QStringLiteral("KIM"), {}}};
    m_window->showTask(2);
    // The document arrives while task 2 is open and must not interrupt it. The reading is over
    // when the call returns, so the task can be checked at once.
    sdk->readDocument(fields, {}, {});
    QCOMPARE(m_window->getCurrentTask(), 2);
    m_window->returnToTask(0);
    sdk->failDocument({}, QStringLiteral("No document"));
    QCOMPARE(m_window->getCurrentTask(), 0);
    sdk->readDocument(fields, {}, {});
    QCOMPARE(m_window->getCurrentTask(), 1);
    // Switching the scan off has to close the session as well, which the count of 0 confirms.
    m_window->enableIDDocumentScan(false);
    QVERIFY(!m_window->isIDDocumentScanActive());
    QCOMPARE(sdk->openSessions(), 0);
    group->getTrackOptions().setScanLicense(false);
}

// The scanners run only while the window is active: deactivation closes the passport reader's
// session and stops the card scanner's poll, and activation brings them back, ready to read.
void tst_frmDataCenter::scannersFollowTheWindowsActivation()
{
    clsWorkstationProfile& p = modApp::getWorkstationOptions()->getWorkstationProfile();
    p.getTaskRegistration().setEnableStepRegistration(true);
    p.getTaskRegistration().setEnableStepCardScan(true);
    auto group = modApp::getCardSources()->getSelectedCardSource();
    group->getTrackOptions().setScanLicense(true);
    const auto reader = std::make_shared<clsAssureTecSimulator>();
    clsScannerAssureTec::setSdk(reader);
    modScannerScanShell::setSdk(std::make_shared<clsScanShellSimulator>());
    // Restores the option, the scanner type and both SDKs on each way out, since this test changes
    // the scanner type twice.
    const auto restore = qScopeGuard([&p, group] {
        group->getTrackOptions().setScanLicense(false);
        p.getDeviceOptions().setScannerType(infScanner::stScanShell);
        clsScannerAssureTec::setSdk(nullptr);
        modScannerScanShell::setSdk(nullptr);
    });
    m_window->showTask(0);

    p.getDeviceOptions().setScannerType(infScanner::stScanShell);
    m_window->enableCardScannerPolling(true, true);
    QVERIFY(m_window->isCardScannerPolling());
    // The handlers are called directly, because it is not certain that a test window really gains
    // and loses activation.
    m_window->Form_Deactivate();
    QVERIFY(!m_window->isCardScannerPolling());
    m_window->Form_Activate();
    QVERIFY(m_window->isCardScannerPolling());
    // Nor does a dialog in front stop the registration's automatic scan with the card scanner.
    p.getDeviceOptions().getScanner()->setAutoFeed(true);
    m_window->showTask(1);
    auto* registration = qobject_cast<wNewRecord*>(m_window->taskScreen(1));
    // The registration's own timer drives the automatic scan. It is separate from the main menu's
    // poll, which may stop while this one goes on.
    QVERIFY(registration && registration->tmrAutoScan->isActive());
    m_window->Form_Deactivate();
    m_window->Form_Activate();
    QVERIFY(registration->tmrAutoScan->isActive());
    m_window->returnToTask(0);

    p.getDeviceOptions().setScannerType(infScanner::stAssureTec);
    // Activation looks at the scanner type anew. After the change to the passport reader it has to
    // open that session and leave the card scanner's poll off.
    m_window->Form_Activate();
    QVERIFY(!m_window->isCardScannerPolling());
    QCOMPARE(reader->openSessions(), 1);
    m_window->Form_Deactivate();
    QVERIFY(!m_window->isIDDocumentScanActive());
    QCOMPARE(reader->openSessions(), 0);
    const QList<AssureTecField> fields{{QStringLiteral("Surname"), {}, QStringLiteral("KIM"), {}}};
    // Read while the window is inactive, with no session open, so the document must not start a
    // registration. The same document after activation opens task 1.
    reader->readDocument(fields, {}, {});
    QCOMPARE(m_window->getCurrentTask(), 0);
    m_window->Form_Activate();
    QCOMPARE(reader->openSessions(), 1);
    reader->readDocument(fields, {}, {});
    QCOMPARE(m_window->getCurrentTask(), 1);

    // The window's own activation change reaches the same handlers.
    m_window->returnToTask(0);
    QEvent change(QEvent::ActivationChange);
    QCoreApplication::sendEvent(m_window, &change);
    // Whether the window is active here depends on the platform. The check therefore ties the
    // reader's state to the window's state instead of expecting one of the two.
    QCOMPARE(m_window->isIDDocumentScanActive(), m_window->isActiveWindow());
}

// A group chosen at the main menu takes the scanners along: the reader opens, or the card scanner is
// prepared and polled, for a group that offers card scanning, and both stop for one that does not.
void tst_frmDataCenter::scannersFollowTheGroupChosenAtTheMainMenu()
{
    clsWorkstationProfile& p = modApp::getWorkstationOptions()->getWorkstationProfile();
    p.getTaskRegistration().setEnableStepRegistration(true);
    p.getTaskRegistration().setEnableStepCardScan(true);
    auto list = modApp::getCardSources();
    const auto first = list->getSelectedCardSource();
    const QString firstName = first->getName();
    // A second group over the same records, which offers card scanning.
    clsAdminResCardSource added;
    // Copied from the first group, so both show the same records. A different name and the scan
    // option are what set it apart.
    added.assignObject(*first);
    added.setName(QStringLiteral("Scanned Visitors"));
    added.getTrackOptions().setScanLicense(true);
    QVERIFY(added.AddToServer());
    const auto reader = std::make_shared<clsAssureTecSimulator>();
    clsScannerAssureTec::setSdk(reader);
    const auto cardScanner = std::make_shared<clsScanShellSimulator>();
    // Declared after the added group, so it runs while that object still exists. The group is
    // deleted first and the lists are loaded afterwards, which keeps it out of them. The selection
    // is then made by name.
    const auto restore = qScopeGuard([&p, &added, list, firstName] {
        p.getDeviceOptions().setScannerType(infScanner::stScanShell);
        clsScannerAssureTec::setSdk(nullptr);
        modScannerScanShell::setSdk(nullptr);
        added.DeleteFromServer();
        list->loadCardSources();
        list->GenerateWorkstationCardSourceList();
        list->selectCardSource(firstName);
    });
    // The new group exists only in the database so far. The groups are loaded, the list for this
    // workstation is made from them, and the first group is then selected again by name.
    QVERIFY(list->loadCardSources());
    QVERIFY(list->GenerateWorkstationCardSourceList());
    QVERIFY(list->selectCardSource(firstName));
    // Set on the group that the list holds now, as the pointer taken before loading may stand for
    // an older object.
    list->getSelectedCardSource()->getTrackOptions().setScanLicense(false);
    const QString otherName = added.getName();
    QVERIFY(list->GetCardSource(otherName));

    // The passport reader.
    p.getDeviceOptions().setScannerType(infScanner::stAssureTec);
    // A new window, built after the lists were loaded, so that its combo box knows the second
    // group.
    delete m_window;
    m_window = new frmDataCenter();
    auto* combo = child<wAdminResCardSourceCombo>(QStringLiteral("wAdminResCardSourceCombo"));
    m_window->showTask(0);
    m_window->Form_Activate();
    QCOMPARE(reader->openSessions(), 0);
    // Choosing the group has to open the reader without any activation or change of task in
    // between.
    QVERIFY(combo->selectCardSource(otherName));
    QCOMPARE(m_window->getCurrentTask(), 0);
    QVERIFY(m_window->isIDDocumentScanActive());
    QCOMPARE(reader->openSessions(), 1);
    QVERIFY(combo->selectCardSource(firstName));
    QVERIFY(!m_window->isIDDocumentScanActive());
    QCOMPARE(reader->openSessions(), 0);

    // The card scanner, whose session nothing had prepared while the first group showed.
    p.getDeviceOptions().setScannerType(infScanner::stScanShell);
    delete m_window;
    m_window = new frmDataCenter();
    // The former combo box was deleted with its window, so the pointer has to be fetched again.
    combo = child<wAdminResCardSourceCombo>(QStringLiteral("wAdminResCardSourceCombo"));
    // Set after the window was built, and the group showing does not offer scanning. A prepared
    // session can therefore only come from the choice of the other group.
    modScannerScanShell::setSdk(cardScanner);
    m_window->showTask(0);
    QVERIFY(!modScannerScanShell::isScanShellInitialized());
    QVERIFY(combo->selectCardSource(otherName));
    QVERIFY(modScannerScanShell::isScanShellInitialized());
    QVERIFY(m_window->isCardScannerPolling());
    QVERIFY(combo->selectCardSource(firstName));
    QVERIFY(!m_window->isCardScannerPolling());

    // Away from the main menu the group's change waits for the main menu.
    m_window->showTask(2);
    QVERIFY(combo->selectCardSource(otherName));
    QVERIFY(!m_window->isCardScannerPolling());
    QCOMPARE(m_window->getCurrentTask(), 2);
    m_window->returnToTask(0);
}

// The widths and order this workstation saved for a group come back over its design when the
// group is chosen, and so reach the sessions the task screens take; a group with nothing saved
// keeps its design.
void tst_frmDataCenter::groupChangeTakesThisWorkstationsColumns()
{
    const auto store = modWDOContext::getContext().getWorkstationStore();
    QVERIFY(store);
    auto list = modApp::getCardSources();
    const auto group = list->getSelectedCardSource();
    const auto session = group->getWDOSession();
    QVERIFY(session && session->getRecordView());
    const auto live = session->getRecordView()->getColumnAttributesList();
    // The view takes its columns when the session first meets its table.
    QVERIFY(session->synchronizeSession(false));
    // Swapping two columns needs two of them; the test reads columns 1 and 2 below.
    QVERIFY(live->getNumberOfItems() >= 2);
    const QString key = clsWDOColumnAttributesList::getWorkstationKey(group->getID(), QString());
    // A copy of the design's widths and order. The live list is changed when saved values are
    // applied, and the guard needs the original to put it back.
    clsWDOColumnAttributesList designed;
    designed.assignObject(live.get());
    const auto restore = qScopeGuard([&] {
        store->setValue(key, QString());
        group->getDocument()->getWDOSession()->getRecordView()->getColumnAttributesList()->assignObject(&designed);
    });
    const QString first = live->getColumnAttriubtesAtIndex(1)->getColumnName();
    const QString second = live->getColumnAttriubtesAtIndex(2)->getColumnName();
    const int designedWidth = live->getColumnAttributes(second)->getFlexGridColumnWidth();

    // The changes are made to a copy, so the live list keeps the design until the saved values are
    // applied by choosing the group.
    clsWDOColumnAttributesList saved;
    saved.assignObject(live.get());
    // The width must differ from the design's, whatever that is, so a fixed amount is added to it.
    saved.getColumnAttributes(second)->setFlexGridColumnWidth(designedWidth + 777);
    QVERIFY(saved.swapColumnPositions(first, second));

    auto* combo = child<wAdminResCardSourceCombo>(QStringLiteral("wAdminResCardSourceCombo"));
    // With nothing saved, choosing the group must leave the design as it is. Choosing the group
    // already selected is enough to have the columns looked up.
    store->setValue(key, QString());
    QVERIFY(combo->selectCardSource(group->getName()));
    auto now = group->getWDOSession()->getRecordView()->getColumnAttributesList();
    QCOMPARE(now->getColumnAttributes(second)->getFlexGridColumnWidth(), designedWidth);
    QCOMPARE(now->getColumnAttriubtesAtIndex(1)->getColumnName(), first);

    saved.saveAttributesToWorkstation(store.get(), group->getID(), QString());
    QVERIFY(combo->selectCardSource(group->getName()));
    // The list is fetched again, as the choice may have given the session another one.
    now = group->getWDOSession()->getRecordView()->getColumnAttributesList();
    // The width belongs to the column and not to the position: the widened column moves to place 1
    // and keeps its extra 777.
    QCOMPARE(now->getColumnAttributes(second)->getFlexGridColumnWidth(), designedWidth + 777);
    QCOMPARE(now->getColumnAttriubtesAtIndex(1)->getColumnName(), second);
    QCOMPARE(now->getColumnAttriubtesAtIndex(2)->getColumnName(), first);
}

// The group's picture, wide or tall, is shown whole beside the task buttons, its aspect kept,
// once the group is chosen; without the profile's option it is not shown.
void tst_frmDataCenter::groupImageFittedBesideTheTasks()
{
    clsWorkstationProfile& p = modApp::getWorkstationOptions()->getWorkstationProfile();
    const auto group = modApp::getCardSources()->getSelectedCardSource();
    const auto kept = group->getImage();
    // The picture belongs to the shared group, so the old one is put back on each way out.
    const auto restore = qScopeGuard([&] { group->setImage(kept); });
    auto* combo = child<wAdminResCardSourceCombo>(QStringLiteral("wAdminResCardSourceCombo"));
    auto* image = child<QLabel>(QStringLiteral("imgGroupImage"));
    // One picture is four times as wide as high, the other ten times as high as wide, so in turn
    // the width and the height limit the size.
    for (const QSize size : {QSize(4000, 1000), QSize(300, 3000)}) {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::darkBlue);
        group->setImage(std::make_shared<Picture>(picture));
        p.setShowGroupImageOnMainMenuScreen(true);
        // Choosing the group again makes the window take the new picture and the profile's option.
        QVERIFY(combo->selectCardSource(group->getName()));
        QVERIFY(shows(QStringLiteral("imgGroupImage")));
        QVERIFY(!image->pixmap().isNull());
        const QSize shown = image->pixmap().size();
        QVERIFY2(shown.width() < size.width() && shown.height() < size.height(), qPrintable(QStringLiteral("%1x%2").arg(shown.width()).arg(shown.height())));
        // Whole pixels cannot keep the ratio exactly, so 5 percent of it is allowed: 4 may be off
        // by 0.2 for the wide picture, and 0.1 by 0.005 for the tall one.
        QVERIFY(qAbs(double(shown.width()) / shown.height() - double(size.width()) / size.height()) < 0.05 * size.width() / size.height());
        QVERIFY(shown.width() <= m_window->width() / 2);
    }
    p.setShowGroupImageOnMainMenuScreen(false);
    QVERIFY(combo->selectCardSource(group->getName()));
    QVERIFY(!shows(QStringLiteral("imgGroupImage")));
}

void tst_frmDataCenter::globalSearchOpensTheRecord()
{
    auto* box = child<QLineEdit>(QStringLiteral("globalSearchBox1"));
    QVERIFY(!box->isVisibleTo(m_window));
    modApp::getWorkstationOptions()->getWorkstationProfile().getTaskRecordLookup().SetEnableGlobalSearch(true);
    m_window->showTask(0);
    QVERIFY(box->isVisibleTo(m_window));
    // The quote and the statement behind it have to be taken as words to search for. Nobody is
    // found, the result is false and the main menu stays. The searches below need the table to be
    // intact.
    QVERIFY(!m_window->runGlobalSearch(QStringLiteral("nobody'; DROP TABLE \"Attendee\"; --")));
    QCOMPARE(m_window->getCurrentTask(), 0);
    QTest::keyClicks(box, QStringLiteral("A10001"));
    // Return in the box starts the search. With a single hit the list of results is passed over
    // and the record is shown at once.
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(m_window->getCurrentTask(), 16);
    auto* screen = child<wGlobalSearch>(QStringLiteral("wGlobalSearch"));
    QCOMPARE(screen->getActiveFrame(), 1);
    QVERIFY(screen->getRecordText().contains(QStringLiteral("A10001")));
    // One result: the record is the first step, so Back configures the task.
    QCOMPARE(child<QPushButton>(QStringLiteral("cmdBack"))->text(), QStringLiteral("Configure Task"));

    m_window->returnToTask(0);
    // Several people match this name, so the search succeeds but stops at the list, frame 0, where
    // one has to be picked.
    QVERIFY(m_window->runGlobalSearch(QStringLiteral("Brennan")));
    QCOMPARE(screen->getActiveFrame(), 0);
    QVERIFY(screen->resultsList()->topLevelItemCount() > 1);
    // Next is off until a row is picked, since it would have no record to open.
    QVERIFY(!child<QPushButton>(QStringLiteral("cmdNext"))->isEnabled());
    screen->resultsList()->setCurrentItem(screen->resultsList()->topLevelItem(1));
    QVERIFY(child<QPushButton>(QStringLiteral("cmdNext"))->isEnabled());
    QTest::mouseClick(child<QPushButton>(QStringLiteral("cmdNext")), Qt::LeftButton);
    QCOMPARE(screen->getActiveFrame(), 1);
    // This time the list came before the record, so Back returns to it rather than to the task's
    // setup.
    QTest::mouseClick(child<QPushButton>(QStringLiteral("cmdBack")), Qt::LeftButton);
    QCOMPARE(screen->getActiveFrame(), 0);
}

void tst_frmDataCenter::kioskSearchKeepsToTheKioskFields()
{
    modApp::getWorkstationOptions()->getWorkstationProfile().getTaskRecordLookup().SetEnableGlobalSearch(true);
    auto group = modApp::getCardSources()->getSelectedCardSource();
    bool cancelled = false;
    auto everywhere = modDataCenterSearch::search(QStringLiteral("Brennan"), false, cancelled);
    QVERIFY(everywhere && everywhere->count() > 0);
    // Places in the info fields count from 0: place 1 holds the last name, place 0 the first name.
    QCOMPARE(everywhere->at(0).infoFieldValues[1], QStringLiteral("Brennan"));
    // The kiosk may show first names only: last names neither show nor find anybody.
    group->setLimitKioskFields(true);
    group->setKioskFields({QStringLiteral("FirstName")});
    // The same text as above, now searched as a kiosk. The last name is not among the kiosk's
    // fields, so the person found before must not be found.
    auto kiosk = modDataCenterSearch::search(QStringLiteral("Brennan"), true, cancelled);
    QVERIFY(kiosk);
    QCOMPARE(kiosk->count(), 0);
    // The identifier still finds the person on a kiosk. The record then carries the first name,
    // while the last name is left empty.
    auto byId = modDataCenterSearch::search(everywhere->at(0).idFieldValue, true, cancelled);
    QCOMPARE(byId->count(), 1);
    QVERIFY(byId->at(0).infoFieldValues[1].isEmpty());
    QVERIFY(!byId->at(0).infoFieldValues[0].isEmpty());
    group->setLimitKioskFields(false);
}

void tst_frmDataCenter::checkInTaskChecksAPersonIn()
{
    // Joins card holder, action and result into one text, so that a log row can be compared as a
    // whole: A10004/4/1.
    const QString rows = QStringLiteral("SELECT \"CardHolderID\" || '/' || CAST(\"ActionID\" AS TEXT) || '/' || "
                                        "CAST(\"ResultID\" AS TEXT) FROM \"logPerson\" WHERE \"CardHolderID\" = 'A10004'");
    // The log is shared by the whole run, and rows from earlier tests stay in it. Each check-in
    // test therefore uses identifiers of its own and makes sure that they have no row yet.
    QVERIFY(m_fixture->column(rows).isEmpty());
    QTest::mouseClick(child<QPushButton>(QStringLiteral("cmdTask3")), Qt::LeftButton);
    QCOMPARE(m_window->getCurrentTask(), 3);
    auto* screen = qobject_cast<wCheckInAndOut*>(m_window->taskScreen(3));
    QVERIFY(screen && screen->isVisibleTo(m_window));
    QCOMPARE(screen->getCurrentStep(), int(wCheckInAndOut::stSearch));
    // The search step is the task's first: Back offers the task's setup.
    QCOMPARE(child<QPushButton>(QStringLiteral("cmdBack"))->text(), QStringLiteral("Configure Task"));
    QTest::keyClicks(screen->wRecordSearch1->txtIDFieldData, QStringLiteral("A10004"));
    auto* next = child<QPushButton>(QStringLiteral("cmdNext"));
    // The first Next looks the person up and shows the record. Nothing is checked in until the
    // second one.
    QTest::mouseClick(next, Qt::LeftButton);
    QCOMPARE(screen->getCurrentStep(), int(wCheckInAndOut::stRecordFound));
    QTest::mouseClick(next, Qt::LeftButton);
    QCOMPARE(screen->getCurrentStep(), int(wCheckInAndOut::stResult));
    QCOMPARE(screen->lblConfirmationTitle->text(), QStringLiteral("Check In Successful"));
    // Comparing the complete list also makes sure that the person was logged once and not twice.
    QCOMPARE(m_fixture->column(rows), QStringList{QStringLiteral("A10004/4/1")});
}

void tst_frmDataCenter::findRecordThenCheckIn()
{
    const QString rows = QStringLiteral("SELECT \"CardHolderID\" || '/' || CAST(\"ActionID\" AS TEXT) || '/' || "
                                        "CAST(\"ResultID\" AS TEXT) FROM \"logPerson\" WHERE \"CardHolderID\" = 'A10005'");
    QVERIFY(m_fixture->column(rows).isEmpty());
    QTest::mouseClick(child<QPushButton>(QStringLiteral("cmdTask2")), Qt::LeftButton);
    QCOMPARE(m_window->getCurrentTask(), 2);
    auto* screen = qobject_cast<wRecordLookup*>(m_window->taskScreen(2));
    QVERIFY(screen && screen->isVisibleTo(m_window));
    QCOMPARE(screen->getActiveFrame(), int(wRecordLookup::frSearch));
    // The identifier box has the focus, and Enter (as a keyboard-wedge scanner ends) goes Next.
    QTRY_VERIFY(screen->wRecordSearch1->txtIDFieldData->hasFocus());
    // The keys go to whichever widget has the focus and not to the box by name, so the test also
    // proves that a user can type at once.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("A10005"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(screen->getActiveFrame(), int(wRecordLookup::frRecordFound));
    QCOMPARE(screen->wRecordManage1->getCurrentCardHolderID(), QStringLiteral("A10005"));
    QVERIFY(screen->wRecordManage1->cmdCheckIn->isVisibleTo(m_window));
    QTest::mouseClick(screen->wRecordManage1->cmdCheckIn, Qt::LeftButton);
    QCOMPARE(screen->getActiveFrame(), int(wRecordLookup::frConfirmation));
    QCOMPARE(screen->lblConfirmationTitle->text(), QStringLiteral("Check In Successful"));
    // Checking in from the found record has to write the same kind of row as the check-in task
    // does: action 4, result 1.
    QCOMPARE(m_fixture->column(rows), QStringList{QStringLiteral("A10005/4/1")});
    // Main Menu leaves the task.
    QTest::mouseClick(child<QPushButton>(QStringLiteral("cmdMainMenu")), Qt::LeftButton);
    QCOMPARE(m_window->getCurrentTask(), 0);
}

// Closing the window or going to the main menu with a record half edited asks first.
void tst_frmDataCenter::leavingAnEditedRecordAsksFirst()
{
    const QString company = QStringLiteral("SELECT \"Company\" FROM \"Attendee\" WHERE \"AttendeeID\" = 'A10008'");
    // A connection of its own to the sample file, so stored() reads what has really been saved and
    // not what the window shows.
    QSqlDatabase sample = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("sample-edit"));
    sample.setDatabaseName(clsWDOAddress::getSampleDatabasePath());
    QVERIFY(sample.open());
    const auto stored = [&] {
        // A failed query and a missing record both give an empty text, which is why the first
        // value is checked for being filled.
        QSqlQuery q(sample);
        return q.exec(company) && q.next() ? q.value(0).toString() : QString();
    };
    const QString before = stored();
    QVERIFY(!before.isEmpty());
    QTest::mouseClick(child<QPushButton>(QStringLiteral("cmdTask2")), Qt::LeftButton);
    auto* screen = qobject_cast<wRecordLookup*>(m_window->taskScreen(2));
    QTRY_VERIFY(screen->wRecordSearch1->txtIDFieldData->hasFocus());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("A10008"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(screen->getActiveFrame(), int(wRecordLookup::frRecordFound));
    auto* record = screen->wRecordManage1;
    record->cmdEdit->click();
    // Ending the edit may delete the box. The QPointer then turns null, a case that the check
    // after No allows for.
    QPointer<QLineEdit> box = record->findChild<QLineEdit*>(QStringLiteral("Company"));
    QVERIFY(box && !box->isReadOnly());
    box->setText(QStringLiteral("Renamed Ltd"));

    QStringList asked;
    int answer = modCLShare::vbCancel;
    // The answerer looks at the variable each time, so setting answer changes the reply to the
    // next prompt. It refers to local variables and is therefore removed at the end of the test.
    modCLShare::setMessageAnswerer([&](const QString& prompt, int, const QString&) {
        asked << prompt;
        return answer;
    });
    // Cancel keeps the window and the edit.
    QVERIFY(!m_window->close());
    QCOMPARE(asked, QStringList{QStringLiteral("Do you want to save the changes to this record?")});
    QVERIFY(m_window->isVisible());
    QCOMPARE(box->text(), QStringLiteral("Renamed Ltd"));
    // While a record is edited the window's own buttons are off; leaving is asked the same way.
    QVERIFY(!child<QPushButton>(QStringLiteral("cmdMainMenu"))->isEnabled());
    // No drops the edit.
    answer = modCLShare::vbNo;
    // True means that the caller may go on. That is so after No, after Yes and with nothing
    // edited.
    QVERIFY(record->confirmLeaveEdit());
    QCOMPARE(asked.size(), 2);
    QVERIFY(box.isNull() || box->isReadOnly());
    QCOMPARE(stored(), before);
    // Yes saves it.
    record->cmdEdit->click();
    // Looked up again, because the box of the previous edit may be gone.
    box = record->findChild<QLineEdit*>(QStringLiteral("Company"));
    box->setText(QStringLiteral("Renamed Ltd"));
    answer = modCLShare::vbYes;
    QVERIFY(record->confirmLeaveEdit());
    QCOMPARE(asked.size(), 3);
    QCOMPARE(stored(), QStringLiteral("Renamed Ltd"));
    // Nothing edited: nothing asked.
    QVERIFY(record->confirmLeaveEdit());
    QCOMPARE(asked.size(), 3);
    modCLShare::setMessageAnswerer({});
}

void tst_frmDataCenter::keyboardWedgeScanChecksInInTheBackground()
{
    clsWorkstationProfile& p = modApp::getWorkstationOptions()->getWorkstationProfile();
    p.getTaskCheckInOut().setEnableOptionAutoReadBarcode(true);
    // The running window takes up the changed profile here. Without it the scan would meet the
    // settings from before.
    m_window->reloadWindow(false, 0);
    const QString rows = QStringLiteral("SELECT \"CardHolderID\" || '/' || CAST(\"ActionID\" AS TEXT) FROM \"logPerson\" "
                                        "WHERE \"CardHolderID\" = 'A10007'");
    QVERIFY(m_fixture->column(rows).isEmpty());
    // The spy is connected before the first key, so the signal cannot be missed.
    QSignalSpy done(m_window->devices(), &clsDataCenterDevices::eveBackgroundCheckInDone);
    // The scanner types STX, the identifier and ETX into whatever window has the focus.
    QWindow* target = m_window->windowHandle();
    // The literal is split because a hex escape takes in each hex digit that follows: written in
    // one piece, the A and the digits would become part of the first escape.
    for (const QChar c : QStringLiteral("\x02" "A10007" "\x03")) {
        // Letters and digits carry their Qt key code, which is that of the capital. STX and ETX
        // have none, so they go out as an unknown key and can be told only by their text.
        QKeyEvent press(QEvent::KeyPress, c.isLetterOrNumber() ? int(c.toUpper().unicode()) : int(Qt::Key_unknown),
                        Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, press.key(), Qt::NoModifier, QString(c));
        // Sent to the native window instead of a widget, so the keys take the way that real typing
        // takes and the window can catch them before a box does.
        QApplication::sendEvent(target, &press);
        QApplication::sendEvent(target, &release);
    }
    // The check-in runs in the background, so its end is waited for. The signal's second argument
    // is checked to be true before the log is read.
    QTRY_COMPARE(done.size(), 1);
    QCOMPARE(done.first().at(1).toBool(), true);
    QCOMPARE(m_fixture->column(rows), QStringList{QStringLiteral("A10007/4")});
    // A scan in the background must not open a task or leave the main menu.
    QCOMPARE(m_window->getCurrentTask(), 0);
}

// A keyboard-wedge scanner types each identifier and Enter into the window, however busy the
// screen is with the one before.
void tst_frmDataCenter::wedgeScansOnTheCheckInScreenAreTakenInTurn()
{
    const QStringList ids{QStringLiteral("A10020"), QStringLiteral("A10021"), QStringLiteral("A10022")};
    // The rows are ordered by the log's own ID, so comparing the lists also checks that the scans
    // were taken in the order they came.
    const QString rows = QStringLiteral("SELECT \"CardHolderID\" || '/' || CAST(\"ActionID\" AS TEXT) || '/' || "
                                        "CAST(\"ResultID\" AS TEXT) FROM \"logPerson\" WHERE \"CardHolderID\" "
                                        "IN ('A10020', 'A10021', 'A10022') ORDER BY \"ID\"");
    QVERIFY(m_fixture->column(rows).isEmpty());
    QTest::mouseClick(child<QPushButton>(QStringLiteral("cmdTask3")), Qt::LeftButton);
    auto* screen = qobject_cast<wCheckInAndOut*>(m_window->taskScreen(3));
    QVERIFY(screen && screen->isVisibleTo(m_window));
    QTRY_VERIFY(screen->wRecordSearch1->txtIDFieldData->hasFocus());
    QWindow* target = m_window->windowHandle();
    const auto scan = [target](const QString& id) {
        for (const QChar c : id) {
            QKeyEvent press(QEvent::KeyPress, int(c.toUpper().unicode()), Qt::NoModifier, QString(c));
            QKeyEvent release(QEvent::KeyRelease, press.key(), Qt::NoModifier, QString(c));
            QApplication::sendEvent(target, &press);
            QApplication::sendEvent(target, &release);
        }
        // Return ends an identifier; without it the next one would be typed on to the same text.
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QKeyEvent enterUp(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(target, &enter);
        QApplication::sendEvent(target, &enterUp);
    };
    for (const QString& id : ids) {
        // The next scan follows after 300 ms without a look at whether the one before is done.
        // Scans may therefore arrive while the screen is busy and have to be kept until it is
        // free.
        scan(id);
        QTest::qWait(300);
    }
    // Each is shown, checked in after the preview wait and its result, then the next is looked up.
    QTRY_COMPARE_WITH_TIMEOUT(m_fixture->column(rows),
                              (QStringList{QStringLiteral("A10020/4/1"), QStringLiteral("A10021/4/1"),
                                           QStringLiteral("A10022/4/1")}),
                              30000);
    // Keys lost, or two identifiers run together, would have led to a lookup that fails, so its
    // message must not be showing.
    QVERIFY(!screen->wRecordSearch1->lblLookupFailed->isVisible());
}

void tst_frmDataCenter::serialScanChecksInAndDrivesTheTurnstile()
{
    QTemporaryDir dir;
    // Each pair is two pseudo-terminals joined by socat: what is written to one end can be read at
    // the other. The window gets the plain name and the test plays the device at the end called
    // -peer.
    const QString scanner = dir.filePath(QStringLiteral("scanner"));
    const QString gate = dir.filePath(QStringLiteral("gate"));
    QProcess scannerPair;
    QProcess gatePair;
    const auto start = [](QProcess& p, const QString& end) {
        // Raw mode passes the control bytes through unchanged, and with echo off a side does not
        // get back what it wrote.
        p.start(QStringLiteral("socat"), {QStringLiteral("pty,raw,echo=0,link=") + end,
                                          QStringLiteral("pty,raw,echo=0,link=") + end + QStringLiteral("-peer")});
        return p.waitForStarted(5000);
    };
    QVERIFY(start(scannerPair, scanner));
    QVERIFY(start(gatePair, gate));
    // socat makes the links a little after it has started, so they are waited for before a port is
    // opened.
    QTRY_VERIFY(QFile::exists(scanner + QStringLiteral("-peer")) && QFile::exists(gate + QStringLiteral("-peer")));
    // Port number 3 leads to the simulated scanner and other numbers to no port. The function
    // refers to a local variable and is reset at the end of the test.
    clsDataCenterDevices::setPortNameResolver([&](int port) { return port == 3 ? scanner : QString(); });

    clsWSTaskCheckInOut& c = modApp::getWorkstationOptions()->getWorkstationProfile().getTaskCheckInOut();
    c.setEnableOptionAutoReadBarcode(true);
    c.setEnableOptionCommPortAutoRead(true);
    c.getCommPortSettings().setPortNumber(3);
    c.setEnableCheckInTurnstile(true);
    // The turnstile's port is given by its name, so it does not go through the resolver above.
    c.getCheckInTurnstileSettings().getSerialPortConfiguration().portName = gate;
    // The commands are byte values in decimal: 255, 1, 1 has to arrive as ff 01 01, which is
    // compared below.
    c.getCheckInTurnstileSettings().setOpeningCommands(QStringLiteral("255, 1, 1"));
    c.getCheckInTurnstileSettings().setClosingCommands(QStringLiteral("255, 1, 0"));
    c.getCheckInTurnstileSettings().setDelay(3);
    const QDateTime t0(QDate(2026, 12, 17), QTime(10, 0));
    // With the clock fixed, the delay of 3 passes only when the test moves the time on, so it does
    // not depend on how long the steps take.
    Clock::setFixed(t0);
    // Opens the ports from the settings made above, so it has to come after them.
    m_window->reloadWindow(false, 0);
    QVERIFY(m_window->devices()->isScannerPortOpen());

    QSerialPort device;
    device.setPortName(scanner + QStringLiteral("-peer"));
    QVERIFY(device.open(QIODevice::ReadWrite));
    QSerialPort turnstile;
    turnstile.setPortName(gate + QStringLiteral("-peer"));
    QVERIFY(turnstile.open(QIODevice::ReadWrite));
    const QString rows = QStringLiteral("SELECT \"CardHolderID\" || '/' || CAST(\"ActionID\" AS TEXT) FROM \"logPerson\" "
                                        "WHERE \"CardHolderID\" IN ('A10010', 'A10011')");
    // Two scans in one piece, each ended by ETX. The first alone is expected in the log, here and
    // again after the turnstile has closed. The literal is split so that the A is not read as part
    // of the escape.
    device.write(QByteArray("\x02" "A10010\x03" "A10011\x03"));
    QVERIFY(device.waitForBytesWritten(2000));
    QTRY_COMPARE(m_fixture->column(rows), QStringList{QStringLiteral("A10010/4")});
    QByteArray opened;
    // A serial port may deliver the bytes in several pieces, so they are gathered over the tries
    // until three have come.
    QTRY_VERIFY((opened += turnstile.readAll()).size() >= 3);
    QCOMPARE(opened, QByteArray("\xff\x01\x01"));
    // Two seconds of the three have passed, so the closing command must not go out yet. The real
    // wait that follows gives a command sent too early the time to arrive.
    Clock::setFixed(t0.addSecs(2));
    m_window->devices()->tmrTurnstileDelay_Timer();
    QTest::qWait(200);
    QVERIFY(turnstile.readAll().isEmpty());
    // At three seconds the delay is over, and this tick has to send the closing command.
    Clock::setFixed(t0.addSecs(3));
    m_window->devices()->tmrTurnstileDelay_Timer();
    QByteArray closed;
    QTRY_VERIFY((closed += turnstile.readAll()).size() >= 3);
    // The length is given because the command ends in a zero byte, where the text would otherwise
    // be taken to end.
    QCOMPARE(closed, QByteArray("\xff\x01\x00", 3));
    QCOMPARE(m_fixture->column(rows), QStringList{QStringLiteral("A10010/4")});

    // The ports are closed before the socat processes behind them are ended. The resolver and the
    // clock are shared by the program and go back to normal too.
    m_window->configureCommPorts(false);
    clsDataCenterDevices::setPortNameResolver(nullptr);
    Clock::clearFixed();
    scannerPair.terminate();
    gatePair.terminate();
    scannerPair.waitForFinished(3000);
    gatePair.waitForFinished(3000);
}

QTEST_MAIN(tst_frmDataCenter)
#include "tst_frmdatacenter.moc"
