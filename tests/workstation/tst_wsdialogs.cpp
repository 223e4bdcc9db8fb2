#include "app/clsApp.h"
#include "app/clsAppDatabases.h"
#include "app/clsQuendelClientDB.h"
#include "base/modApp.h"
#include "base/modDialogs.h"
#include "common/MessageCapture.h"
#include "common/TestEnvironment.h"
#include "controls/ui/wHyperLabel.h"
#include "platform/Localiser.h"
#include "platform/ProgramSettings.h"
#include "text/modL10.h"
#include "text/modProductCaptionWorkstation.h"
#include "text/infLanguageSettings.h"
#include "util/modFilePathsCommon.h"
#include "workstation/clsWorkstation.h"
#include "workstation/ui/frmWorkstation.h"
#include "workstation/ui/frmWorkstationTaskSettings.h"
#include "workstation/ui/wKioskSettings.h"
#include "workstation/ui/frmWSPortDialogs.h"
#include "workstation/ui/wWSCommPortSettings.h"
#include "tracking/clsDataCenterDevices.h"
#include "controls/ui/wSpinText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

// The sub-dialogs answered by script: what each was opened with, and what its OK hands back.
struct ScriptedLaunchers : infLaunchers
{
    // One entry per launch in click order, with the arguments a test cares about. Tests compare
    // the whole list, so a missing, extra or reordered launch fails.
    QStringList opened;
    // False acts like Cancel: the launch is recorded and the options stay as they were. Set it
    // before the click, since the answer is read when the dialog is asked for.
    bool batchAnswer = false;
    bool showBatchCheckInOutSettingsDialog(clsOptionsBatchCheckInOut& options) override
    {
        opened << QStringLiteral("batch");
        if (batchAnswer) {
            // File on and device off gives a result with exactly one source, so a test can tell
            // from either flag that the answer arrived.
            options.setAllowLoadScansFromFile(true);
            options.setAllowLoadScansFromDevice(false);
        }
        return batchAnswer;
    }
    bool showTurnstileSettingsDialog(TurnstileConfiguration&) override
    {
        opened << QStringLiteral("turnstile");
        // Answers as if cancelled and leaves the configuration alone, so only the launch itself
        // can be tested here.
        return false;
    }
    bool showBackgroundScanSettingsDialog(clsWSTaskCheckInOut&) override
    {
        opened << QStringLiteral("scan");
        return false;
    }
    bool showSelectCardSourcesDialog(clsAdminLogChoiceCardSource&, int code, const QString&, const clsArrayList*,
                                     bool includeCurrent) override
    {
        // The bool goes through arg() as a number, so code 1 without the current group is recorded
        // as "groups 1 0".
        opened << QStringLiteral("groups %1 %2").arg(code).arg(includeCurrent);
        return false;
    }
    bool showWorkstationDevicesDialog(clsWorkstationProfile& profile, int tab) override
    {
        opened << QStringLiteral("devices %1").arg(tab);
        // A recognisable value written into whatever profile was passed in: finding 4242
        // afterwards shows which object the caller handed over.
        profile.setTimeOut(4242);
        return true;
    }
    // The task settings: its tab, and a change to the profile confirmed with OK.
    bool showWorkstationTaskSettingsDialog(clsWorkstationProfile& profile, int tab, const clsArrayList*) override
    {
        opened << QStringLiteral("tasks %1").arg(tab);
        // The task query is on in a new profile, so switching it off is a visible change.
        // linksOpenTheirPages looks for it in the working copy and for its absence in the caller's
        // workstation.
        profile.getTaskLogsAndReports().setEnableTaskQuery(false);
        return true;
    }
};

// Where the language choice goes: kept here, so a test sees whether it was stored.
struct KeptLanguage : infLanguageSettings
{
    int language = 0;
    bool showChoice = true;
    // Counts language and show-choice writes together, so zero proves that neither was stored,
    // even if a write repeated the old value.
    int writes = 0;
    int readLanguage() const override { return language; }
    void writeLanguage(int id) override
    {
        language = id;
        ++writes;
    }
    bool readShowChoice() const override { return showChoice; }
    void writeShowChoice(bool show) override
    {
        showChoice = show;
        ++writes;
    }
};

// Qt Test runs the private slots in the order declared here. A slot whose name ends in _data
// supplies the rows for the test of the same name, which then runs once per row.
class tst_WSDialogs : public QObject
{
    Q_OBJECT
public:
    // Qt Test calls this static hook before it creates the application object, so the temporary
    // user folders are in place before any path is looked up.
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    // Runs once before the first test, while init() and cleanup() surround each test and each data
    // row.
    void initTestCase();
    void init();
    void cleanup();

    void pagesShownByTab_data();
    void pagesShownByTab();
    void okTimeChecks_data();
    void okTimeChecks();
    void markClearsOnceConfigured();
    void everyBoxLoadsAndSaves();
    void buttonsOpenTheirDialogsOnTheCopy();
    void enablingRules();
    void welcomeScreenImage();
    void kioskPanel_data();
    void kioskPanel();

    void commPortPanel();
    void portCheckOnAPseudoTerminal();
    void turnstileSequences_data();
    void turnstileSequences();
    void dataImportSettings();

    void taskRowsCommit();
    void defaultTaskList();
    void cancelKeepsWorkstationAndLanguage();
    void okStoresLanguageWithNotice();
    void linksOpenTheirPages();
    void screenshots();
    void captions();

private:
    // Kept as members as well as being handed to the modules, so a test can read what was recorded
    // while the dialogs use the same object.
    std::shared_ptr<ScriptedLaunchers> m_launchers;
    std::shared_ptr<KeptLanguage> m_language;
    std::shared_ptr<clsApp> m_app;
    // Holds the client database file and the links to the pseudo-terminals. It lives as long as
    // the test object, so its files carry over from one test to the next.
    QTemporaryDir m_dir;
    QTemporaryDir m_share;
    // Null whenever no socat runs; cleanup() relies on that to know whether there is a process to
    // stop.
    QProcess* m_socat = nullptr;
    QString m_pty;
    bool startPty();
};

// Returns a bool because QVERIFY can only leave a void function; callers wrap the call in QVERIFY.
// After success m_pty is a path that opens like a serial port.
bool tst_WSDialogs::startPty()
{
    m_pty = m_dir.filePath(QStringLiteral("scanner"));
    const QString peer = m_dir.filePath(QStringLiteral("peer"));
    m_socat = new QProcess(this);
    // Creates two connected pseudo-terminals. The system picks their device names, so the link
    // options give them fixed paths in m_dir that the tests can use.
    m_socat->start(QStringLiteral("socat"), {QStringLiteral("pty,raw,echo=0,link=") + m_pty, QStringLiteral("pty,raw,echo=0,link=") + peer});
    if (!m_socat->waitForStarted(5000))
        return false;
    // A started process has not necessarily made its links yet. The loop polls every 20 ms until
    // both exist and gives up after 5 seconds.
    QDeadlineTimer deadline(5000);
    while (!(QFile::exists(m_pty) && QFile::exists(peer)) && !deadline.hasExpired())
        QTest::qWait(20);
    // Port 7 leads to the pseudo-terminal and every other number to no name at all. The lambda
    // captures this object, so cleanup() must take it out again.
    clsDataCenterDevices::setPortNameResolver([this](int port) { return port == 7 ? m_pty : QString(); });
    return QFile::exists(m_pty);
}

void tst_WSDialogs::initTestCase()
{
    // A program folder of our own: a second language to choose, and the welcome-screen image.
    const QString lang = m_share.filePath(QStringLiteral("lang"));
    QVERIFY(QDir().mkpath(lang));
    // The file name comes from the Localiser itself, so the file lies where the language list will
    // look for it.
    QFile file(Localiser::languageFilePath(lang, langGerman));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("Settings\tEinstellungen\n");
    // Closing flushes the line to disk before anything can read the folder.
    file.close();
    ProgramSettings::setShareFolder(m_share.path());
    // Comes last, when the language file is complete and the share folder points at it.
    modL10::releaseLocalizer();
}

void tst_WSDialogs::init()
{
    m_launchers = std::make_shared<ScriptedLaunchers>();
    modDialogs::setLaunchers(m_launchers);
    m_app = std::make_shared<clsApp>();
    // The database is loaded before the application object is made current, so dialogs that reach
    // it through modApp find it ready.
    m_app->getAppDatabases()->getClientDB()->loadDB(m_dir.filePath(QStringLiteral("client.dat")));
    modApp::setApp(m_app);
    m_language = std::make_shared<KeptLanguage>();
    modL10::setLanguageSettings(m_language);
    // The dialogs decide by this file's existence whether a welcome image is set, so one left by
    // an earlier test would change the starting state. A file that is not there is no error.
    QFile::remove(modFilePathsCommon::getBackgroundImageFilePath());
}

// Qt Test also calls this after a failed check, which leaves the test function at once. Anything
// that must be undone therefore belongs here and not at the end of a test.
void tst_WSDialogs::cleanup()
{
    clsDataCenterDevices::setPortNameResolver(nullptr);
    if (m_socat) {
        // Asks socat to end and waits up to 3 seconds. Deleting a QProcess that is still running
        // kills it, so no process outlives the test.
        m_socat->terminate();
        m_socat->waitForFinished(3000);
        delete m_socat;
        // Without this reset the next cleanup() would stop and delete the same object again.
        m_socat = nullptr;
    }
    // Only the modules let go here; the members keep their objects until the next init() replaces
    // them.
    modL10::setLanguageSettings(nullptr);
    modDialogs::setLaunchers(nullptr);
    modApp::setApp(nullptr);
}

namespace {
// Joins the indexes of the visible pages into one string, so seven visible pages give "0123456"
// and attendance alone gives "4". This stays unambiguous only while the indexes have one digit.
QString visibleTabs(const frmWorkstationTaskSettings& d)
{
    QString shown;
    for (int i = 0; i < d.SSTab1->count(); ++i)
        if (d.SSTab1->isTabVisible(i))
            shown += QString::number(i);
    return shown;
}

// Bold type is how the task settings dialog marks a box that is checked but not configured.
bool isMarked(const QWidget* w) { return w->font().bold(); }
} // namespace

void tst_WSDialogs::pagesShownByTab_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("shown");
    // With -1 no single page is asked for, and all seven are shown.
    QTest::newRow("all pages") << -1 << "0123456";
    QTest::newRow("attendance alone") << 4 << "4";
    QTest::newRow("main menu alone") << 0 << "0";
    // 255 is no page index; the dialog then falls back to showing everything instead of nothing.
    QTest::newRow("no page of its own") << 255 << "0123456";
}

void tst_WSDialogs::pagesShownByTab()
{
    QFETCH(int, tab);
    QFETCH(QString, shown);
    clsWorkstationProfile profile;
    frmWorkstationTaskSettings d;
    d.InitializeDialog(profile, tab, nullptr);
    QCOMPARE(visibleTabs(d), shown);
    // Only a real page number says which page must be in front, so the rows with -1 and 255 skip
    // this check.
    if (tab >= 0 && tab < d.SSTab1->count())
        QCOMPARE(d.SSTab1->currentIndex(), tab);
    QCOMPARE(d.SSTab1->tabText(1), QStringLiteral("Registration"));
    QCOMPARE(d.lblRegistrationNote->text(), QStringLiteral("* Task will only be performed if configured in attendee group settings"));
}

void tst_WSDialogs::okTimeChecks_data()
{
    QTest::addColumn<bool>("batchInOut");
    QTest::addColumn<bool>("entryTurnstile");
    QTest::addColumn<bool>("exitTurnstile");
    QTest::addColumn<bool>("batchAttendance");
    QTest::addColumn<bool>("configured");
    QTest::addColumn<QString>("marked"); // empty: OK closes the dialog
    QTest::addColumn<int>("tab");
    // The marked column lists object names separated by commas, and the tab column gives the page
    // OK must bring to the front.
    QTest::newRow("batch in/out, no source") << true << false << false << false << false << "chkAllowBatchCheckInOut" << 3;
    QTest::newRow("entry turnstile, no commands") << false << true << false << false << false << "chkUnlockTurnstileCheckIn" << 3;
    QTest::newRow("batch attendance, no source") << false << false << false << true << false << "chkAllowBatchAttendance" << 4;
    // Faults on pages 3 and 4 are both marked in one pass, and page 4 ends up in front.
    QTest::newRow("both batches: the later tab") << true << false << false << true << false
                                                 << "chkAllowBatchCheckInOut,chkAllowBatchAttendance" << 4;
    // An exit turnstile without commands does not hold OK back, unlike the entry turnstile two
    // rows up on the same kind of settings.
    QTest::newRow("exit turnstile, no commands") << false << false << true << false << false << "" << 0;
    QTest::newRow("all configured") << true << true << true << true << true << "" << 0;
}

void tst_WSDialogs::okTimeChecks()
{
    QFETCH(bool, batchInOut);
    QFETCH(bool, entryTurnstile);
    QFETCH(bool, exitTurnstile);
    QFETCH(bool, batchAttendance);
    QFETCH(bool, configured);
    QFETCH(QString, marked);
    QFETCH(int, tab);
    // Has to exist before OK is clicked, because it collects the prompts that the click raises.
    MessageCapture messages;
    clsWorkstationProfile profile;
    clsWSTaskCheckInOut& io = profile.getTaskCheckInOut();
    // The device source is off in either case, so the configured flag alone decides whether the
    // two batch options have a source.
    for (clsOptionsBatchCheckInOut* o : {&io.getBatchCheckInOutOptions(), &profile.getTaskAttendance().getBatchAttendanceOptions()}) {
        o->setAllowLoadScansFromFile(configured);
        o->setAllowLoadScansFromDevice(false);
    }
    // Only the entry turnstile gets a port and a command. The last row also checks the exit
    // turnstile, which stays without them and still passes.
    if (configured) {
        io.getCheckInTurnstileSettings().getSerialPortConfiguration().portNumber = 2;
        io.getCheckInTurnstileSettings().setOpeningCommands(QStringLiteral("0x41"));
    }
    frmWorkstationTaskSettings d;
    d.InitializeDialog(profile, -1, nullptr);
    // The boxes are set after the dialog has loaded the profile; set earlier, they would be
    // overwritten by the loaded values.
    d.chkAllowBatchCheckInOut->setChecked(batchInOut);
    d.chkUnlockTurnstileCheckIn->setChecked(entryTurnstile);
    d.chkUnlockTurnstileCheckOut->setChecked(exitTurnstile);
    d.chkAllowBatchAttendance->setChecked(batchAttendance);
    d.cmdOK->click();
    QCOMPARE(d.GetExitStatus(), marked.isEmpty());
    // Splitting an empty string yields a list with one empty entry, so the empty case gets an
    // empty list explicitly.
    const QStringList names = marked.isEmpty() ? QStringList() : marked.split(QLatin1Char(','));
    // All four boxes are compared, so a mark on a box that should have none fails as well as a
    // missing one.
    for (QCheckBox* b : {d.chkAllowBatchCheckInOut, d.chkUnlockTurnstileCheckIn, d.chkUnlockTurnstileCheckOut,
                         d.chkAllowBatchAttendance})
        QCOMPARE(isMarked(b), names.contains(b->objectName()));
    if (marked.isEmpty()) {
        QVERIFY(messages.prompts.isEmpty());
        QCOMPARE(d.getWorkstationProfile().getTaskCheckInOut().getEnableCheckOutTurnstile(), exitTurnstile);
    } else {
        // The list must match as a whole: two marked boxes still give one message.
        QCOMPARE(messages.prompts, QStringList {QStringLiteral("One or more of the selected options are not configured. "
                                                               "Configure or uncheck the marked options to continue.")});
        QCOMPARE(d.SSTab1->currentIndex(), tab);
    }
}

void tst_WSDialogs::markClearsOnceConfigured()
{
    MessageCapture messages;
    clsWorkstationProfile profile;
    // With both sources off, checking the box is enough to make the first OK refuse.
    profile.getTaskCheckInOut().getBatchCheckInOutOptions().setAllowLoadScansFromFile(false);
    profile.getTaskCheckInOut().getBatchCheckInOutOptions().setAllowLoadScansFromDevice(false);
    frmWorkstationTaskSettings d;
    d.InitializeDialog(profile, -1, nullptr);
    d.chkAllowBatchCheckInOut->click();
    d.cmdOK->click();
    QVERIFY(!d.GetExitStatus());
    QVERIFY(isMarked(d.chkAllowBatchCheckInOut));
    // "Configure" stores the sources in the working copy; the next OK finds the box in order.
    m_launchers->batchAnswer = true;
    d.cmdBatchCheckInOutOptions->click();
    d.cmdOK->click();
    QVERIFY(d.GetExitStatus());
    QVERIFY(!isMarked(d.chkAllowBatchCheckInOut));
    QVERIFY(d.getWorkstationProfile().getTaskCheckInOut().getBatchCheckInOutOptions().getAllowLoadScansFromFile());
    // Still the one message from the first OK, so the second attempt closed without asking again.
    QCOMPARE(messages.prompts.size(), 1);
}

void tst_WSDialogs::everyBoxLoadsAndSaves()
{
    // Every value away from its default, and the times on the time control's base date: OK without
    // a change hands back exactly what came in.
    clsWorkstationProfile profile;
    profile.setShowGroupImageOnMainMenuScreen(false);
    clsWSAppearance& look = profile.getAppearanceSettings();
    look.setBackgroundColor(0x123456);
    look.setApplyBackgroundToAllScreens(false);
    look.setAllowOnScreenKeyboard(true);
    look.setAllowHideOnscreenKeyboard(false);
    profile.getKioskSettings().setEnableKioskMode(true);
    clsWSTaskRegistration& reg = profile.getTaskRegistration();
    reg.setEnableOptionSkipHostLookup(true);
    reg.setEnableStepCardScan(false);
    reg.setEnableStepSignatureCapture(false);
    clsWSTaskLookup& lookup = profile.getTaskRecordLookup();
    lookup.setEnableTaskTodaysList(false);
    lookup.SetEnableGlobalSearch(true);
    lookup.SetGlobalSearchExactMatch(true);
    clsWSTaskCheckInOut& io = profile.getTaskCheckInOut();
    // Check out is off while its time and its turnstile stay on. The options of a switched-off
    // task must come through unchanged, not be cleared.
    io.setEnableTaskCheckOut(false);
    io.setEnableOptionAutoCheckOutTime(true);
    io.setEnableOptionAutoCheckOutTimeValue(QDateTime(QDate(1899, 12, 30), QTime(17, 45)));
    io.setEnableOptionAutoReadBarcode(true);
    io.setEnableOptionPlaySound(false);
    io.setEnableOptionBatchCheckInOut(true);
    io.setEnableCheckOutTurnstile(true);
    clsWSTaskAttendance& att = profile.getTaskAttendance();
    att.setEnableOptionExcusedTardy(false);
    att.setEnableOptionAutoMarkAbsent(true);
    att.setOptionMarkAbsentTime(QDateTime(QDate(1899, 12, 30), QTime(9, 15)));
    clsWSTaskReports& rep = profile.getTaskLogsAndReports();
    rep.setEnableTaskQuery(false);
    rep.setEnableOptionEvacLast24Hours(false);
    profile.setEnableTaskRecords(false);
    frmWorkstationTaskSettings d;
    d.InitializeDialog(profile, -1, nullptr);
    // These checks prove that the values reached the widgets. Without them, a dialog that ignored
    // its boxes and returned its copy would pass the final comparison.
    QVERIFY(!d.chkShowGroupImageOnMainMenuScreen->isChecked());
    QVERIFY(d.wKioskSettings1->chkEnableKioskMode->isChecked());
    QVERIFY(!d.chkCardScan->isChecked());
    QVERIFY(d.chkCheckOutAutomatically->isChecked());
    d.cmdOK->click();
    QVERIFY(d.GetExitStatus());
    // Comparing the written form covers all the settings the profile stores in one step, including
    // those not set above.
    QCOMPARE(d.getWorkstationProfile().writeObject(), profile.writeObject());
}

void tst_WSDialogs::buttonsOpenTheirDialogsOnTheCopy()
{
    clsWorkstationProfile profile;
    // These four options are switched on because the buttons belonging to them are enabled only
    // then, and the loop below insists that each button can be clicked.
    profile.getTaskCheckInOut().setEnableOptionAutoReadBarcode(true);
    profile.getTaskCheckInOut().setEnableOptionBatchCheckInOut(true);
    profile.getTaskCheckInOut().setEnableCheckInTurnstile(true);
    profile.getTaskAttendance().setEnableOptionAutoMarkAbsent(true);
    const QString before = profile.writeObject();
    frmWorkstationTaskSettings d;
    d.InitializeDialog(profile, -1, nullptr);
    m_launchers->batchAnswer = true;
    // The order of this list is the order expected in the launch record below; a button added here
    // needs its entry there at the same position.
    for (QPushButton* b : {d.cmdScanner, d.cmdCamera, d.cmdSignaturePad, d.cmdFingerprintScanner, d.cmdReportPrinter,
                           d.cmdBatchCheckInOutOptions, d.cmdTurnstileSettingsCheckIn, d.cmdConfigureCommPort,
                           d.cmdBatchAttendanceOptions, d.cmdSelectCardSources}) {
        QVERIFY2(b->isEnabled(), qPrintable(b->objectName()));
        b->click();
    }
    QCOMPARE(m_launchers->opened, (QStringList {"devices 5", "devices 1", "devices 2", "devices 3", "devices 6", "batch",
                                                "turnstile", "scan", "batch", "groups 1 0"}));
    // The working copy took the confirmed results; Cancel leaves the caller's profile as it was.
    QCOMPARE(d.getWorkstationProfile().getTimeOut(), 4242);
    // The batch launcher switches the device source off, so finding it off here shows that the
    // attendance button passed on the attendance options of the working copy.
    QVERIFY(!d.getWorkstationProfile().getTaskAttendance().getBatchAttendanceOptions().getAllowLoadScansFromDevice());
    d.cmdCancel->click();
    QVERIFY(!d.GetExitStatus());
    // The copy had taken several confirmed changes by now; the caller's profile must still read
    // exactly as before them.
    QCOMPARE(profile.writeObject(), before);
}

// One dialog is used from start to end, and each block starts from the state the clicks before it
// left. Moving a block changes what the later ones test.
void tst_WSDialogs::enablingRules()
{
    clsWorkstationProfile profile;
    // Batch import starts checked, so that the rule which switches it off has something to change.
    profile.getTaskCheckInOut().setEnableOptionBatchCheckInOut(true);
    frmWorkstationTaskSettings d;
    d.InitializeDialog(profile, -1, nullptr);
    // Check in or out by status: both tasks checked and locked, batch import off and locked.
    d.chkCheckInOrOutBasedOnStatus->click();
    QVERIFY(d.chkCheckIn->isChecked() && !d.chkCheckIn->isEnabled());
    QVERIFY(d.chkCheckOut->isChecked() && !d.chkCheckOut->isEnabled());
    QVERIFY(!d.chkAllowBatchCheckInOut->isChecked() && !d.chkAllowBatchCheckInOut->isEnabled());
    // Leaving the status mode unlocks the boxes but does not restore batch import, which had been
    // on before.
    d.chkCheckInOrOutBasedOnStatus->click();
    QVERIFY(d.chkCheckIn->isChecked() && d.chkCheckIn->isEnabled());
    QVERIFY(!d.chkAllowBatchCheckInOut->isChecked() && d.chkAllowBatchCheckInOut->isEnabled());
    // Check out alone: only the exit turnstile; nothing at all: the options are off.
    d.chkCheckIn->click();
    QVERIFY(!d.chkUnlockTurnstileCheckIn->isEnabled() && d.chkUnlockTurnstileCheckOut->isEnabled());
    // Check in went off in the step before, so this click leaves neither task on.
    d.chkCheckOut->click();
    for (QWidget* w : std::initializer_list<QWidget*> {d.chkPlaySound, d.chkCheckOutAutomatically, d.chkAutoReadBarcode,
                                                       d.chkUnlockTurnstileCheckOut, d.chkAllowBatchCheckInOut})
        QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
    // Registration off: the devices off, their values and the host-lookup box kept.
    d.chkNewRegistration->click();
    QVERIFY(!d.chkCapturePhoto->isEnabled() && d.chkCapturePhoto->isChecked() && !d.cmdCamera->isEnabled());
    QVERIFY(d.chkAllowSkipHostLookup->isEnabled());
    // Excused tardy follows tardy and keeps its value; the printer follows the two report boxes.
    d.chkAllowMarkTardy->click();
    QVERIFY(!d.chkAllowMarkTardyExcused->isEnabled() && d.chkAllowMarkTardyExcused->isChecked());
    // Either report is enough to keep the printer button on: with the logs off the evacuation
    // report still holds it, and the button goes off only with the second click.
    d.chkLogsAndReports->click();
    QVERIFY(d.cmdReportPrinter->isEnabled());
    d.chkEvacuationReport->click();
    QVERIFY(!d.cmdReportPrinter->isEnabled());
    QVERIFY(!d.chkAllowHideKeyboard->isEnabled());
    d.chkAllowOnScreenKeyboard->click();
    QVERIFY(d.chkAllowHideKeyboard->isEnabled());
}

// Three dialogs follow one another over the same image file: the first cancels, the second saves a
// picture, and the third finds it and removes it. The later parts depend on what the second one
// left.
void tst_WSDialogs::welcomeScreenImage()
{
    const QString path = modFilePathsCommon::getBackgroundImageFilePath();
    clsWorkstationProfile profile;
    // A position other than the first entry, so that the first check can tell the shown entry from
    // the stored number.
    profile.getAppearanceSettings().setBackgroundImagePosition(5);
    {
        // No file: the image controls are off and the list shows its first entry.
        frmWorkstationTaskSettings d;
        d.InitializeDialog(profile, 0, nullptr);
        QVERIFY(!d.chkSetBackgroundImage->isChecked());
        QVERIFY(!d.cmdSelectBackgroundImage->isEnabled() && !d.cboBackgroundImagePosition->isEnabled());
        QCOMPARE(d.cboBackgroundImagePosition->currentText(), QStringLiteral("Stretch"));
        // A picture chosen and then Cancel: no file.
        d.chkSetBackgroundImage->click();
        QImage picture(40, 20, QImage::Format_ARGB32);
        picture.fill(QColor(10, 200, 30));
        d.setPreviewPicture(picture);
        // The picture is only held in the dialog until OK, so Cancel has no file to clean up.
        d.cmdCancel->click();
        QVERIFY(!QFile::exists(path));
    }
    {
        frmWorkstationTaskSettings d;
        d.InitializeDialog(profile, 0, nullptr);
        d.chkSetBackgroundImage->click();
        // The unequal sides would reveal swapped dimensions, and the source format has an alpha
        // channel that the saved file must not keep.
        QImage picture(40, 20, QImage::Format_ARGB32);
        picture.fill(QColor(10, 200, 30));
        d.setPreviewPicture(picture);
        d.cboBackgroundImagePosition->setCurrentIndex(6);
        d.cmdOK->click();
        QVERIFY(d.GetExitStatus());
        // Takes over the confirmed result as the dialog's caller would; the third dialog needs the
        // stored position 6 to start from.
        profile.assignObject(&d.getWorkstationProfile());
    }
    QCOMPARE(profile.getAppearanceSettings().getBackgroundImagePosition(), 6);
    // ImageMagick's identify reads the file as an outside judge of the format. If the tool cannot
    // be started, waitForFinished() returns false and the test fails.
    QProcess identify;
    identify.start(QStringLiteral("identify"), {QStringLiteral("-format"), QStringLiteral("%m %wx%h %[bit-depth]x%[channels]"), path});
    QVERIFY(identify.waitForFinished());
    const QString said = QString::fromLatin1(identify.readAllStandardOutput());
    QVERIFY2(said.startsWith(QStringLiteral("BMP")) && said.contains(QStringLiteral("40x20 8xsrgb")), qPrintable(said));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // In a BMP the 14-byte file header is followed by the info header, which holds the bit depth
    // at its offset 14. That makes byte 28 the low byte of the depth, and 30 bytes are enough to
    // reach it.
    const QByteArray header = file.read(30);
    QCOMPARE(int(quint8(header.at(28))), 24); // bits per pixel
    file.close();
    {
        // Shown again at its place; unchecked and OK deletes it and keeps the position.
        frmWorkstationTaskSettings d;
        d.InitializeDialog(profile, 0, nullptr);
        QVERIFY(d.chkSetBackgroundImage->isChecked());
        QCOMPARE(d.previewPicture().size(), QSize(40, 20));
        QCOMPARE(d.cboBackgroundImagePosition->currentIndex(), 6);
        d.chkSetBackgroundImage->click();
        QVERIFY(!d.cmdSelectBackgroundImage->isEnabled());
        d.cmdOK->click();
        QVERIFY(!QFile::exists(path));
        // The position stays at 6 although the list is no longer in use, so a later picture can
        // take it up again.
        QCOMPARE(d.getWorkstationProfile().getAppearanceSettings().getBackgroundImagePosition(), 6);
    }
}

void tst_WSDialogs::kioskPanel_data()
{
    QTest::addColumn<bool>("enable");
    QTest::addColumn<bool>("start");
    QTest::newRow("off") << false << false;
    // Start is on while the mode itself is off: the panel must show it checked but locked, and
    // must not clear it.
    QTest::newRow("off, start on") << false << true;
    QTest::newRow("on, start on") << true << true;
}

void tst_WSDialogs::kioskPanel()
{
    QFETCH(bool, enable);
    QFETCH(bool, start);
    clsWSKioskSettings settings;
    settings.setEnableKioskMode(enable);
    settings.setStartInKioskMode(start);
    wKioskSettings panel;
    panel.initializeControl(settings);
    QCOMPARE(panel.chkStartInKioskMode->isChecked(), start);
    QCOMPARE(panel.chkStartInKioskMode->isEnabled(), enable);
    // Reading the panel straight after loading gives back what went in, even for the row where the
    // second box is locked.
    QCOMPARE(panel.getKioskSettings().writeObject(), settings.writeObject());
    // Clicking the first box toggles only whether the second may change.
    panel.chkEnableKioskMode->click();
    QCOMPARE(panel.chkStartInKioskMode->isEnabled(), !enable);
    QCOMPARE(panel.chkStartInKioskMode->isChecked(), start);
    // Both calls must return the same object and not a new copy each time, so callers may hold on
    // to the reference.
    QVERIFY(&panel.getKioskSettings() == &panel.getKioskSettings());

    // An empty pointer is passed by reference: the panel creates settings with the mode off and
    // leaves them in the caller's pointer.
    std::shared_ptr<clsWSKioskSettings> none;
    wKioskSettings fresh;
    fresh.initializeControl(none);
    QVERIFY(none && !fresh.chkEnableKioskMode->isChecked() && !fresh.chkStartInKioskMode->isEnabled());
}

void tst_WSDialogs::commPortPanel()
{
    wWSCommPortSettings panel;
    panel.initializeControl(clsWSCommPortSettings());
    // Joins the five lists into one line, so a single comparison shows which of the values is
    // wrong.
    const auto shown = [&panel] {
        return QStringList {panel.cboCOMPorts->currentText(), panel.cboBaudRate->currentText(), panel.cboParity->currentText(),
                            panel.cboDataBits->currentText(), panel.cboStopBits->currentText()}
            .join(QLatin1Char(' '));
    };
    QCOMPARE(shown(), QStringLiteral("COM1 9600 None 8 1"));
    clsWSCommPortSettings odd;
    // Port 40 and 300 baud are not on offer and fall back to COM1 and 1200. Parity 3 and stop-bit
    // value 1 are valid list positions and come out as Space and 1.5.
    odd.setPortNumber(40);
    odd.setBaudRate(300);
    odd.setParity(3);
    odd.setStopBits(1);
    panel.initializeControl(odd);
    QCOMPARE(shown(), QStringLiteral("COM1 1200 Space 8 1.5"));
    QCOMPARE(panel.getCommSettings().getSettingsText(), QStringLiteral("1200, S, 8, 1.5"));
    // The panel corrected its own copy; the settings passed in keep the port that is not on offer.
    QVERIFY(odd.getPortNumber() == 40);
    panel.setEnabled(false);
    for (QWidget* w : panel.getControls())
        QVERIFY(!w->isEnabled());
}

void tst_WSDialogs::portCheckOnAPseudoTerminal()
{
    QVERIFY(startPty());
    MessageCapture messages;
    clsWSTaskCheckInOut settings;
    // Port 7 is the one number that the resolver set by startPty() turns into an existing device.
    settings.getCommPortSettings().setPortNumber(7);
    // Turnstile settings have no part in the port check. They are set to see that the dialog hands
    // them back along with the scan settings.
    settings.setEnableCheckInTurnstile(true);
    settings.getCheckInTurnstileSettings().setOpeningCommands(QStringLiteral("1"));
    const QString before = settings.writeObject();
    frmWSBackgroundScanSettings d;
    d.InitializeDialog(settings);
    // Listening starts off, so the port panel is locked, while the hex option does not depend on
    // it.
    QVERIFY(!d.wWSCommPortSettings1->isEnabled() && d.chkScannerSendsHex->isEnabled());
    // Listening on: port 7 is the pseudo-terminal and opens.
    d.chkUseCommPort->click();
    QVERIFY(d.wWSCommPortSettings1->isEnabled());
    d.cmdOK->click();
    QVERIFY(d.GetExitStatus());
    QVERIFY(messages.prompts.isEmpty());
    QVERIFY(d.getCheckInOutSettings().getEnableOptionCommPortAutoRead());
    QCOMPARE(d.getCheckInOutSettings().getCheckInTurnstileSettings().getOpeningCommands(), QStringLiteral("1"));
    QCOMPARE(settings.writeObject(), before);

    // A port that does not open: the message names it and the dialog stays.
    frmWSBackgroundScanSettings missing;
    missing.InitializeDialog(settings);
    missing.chkUseCommPort->click();
    // The list counts from zero, so index 31 is COM32, a port the resolver has no device for.
    missing.wWSCommPortSettings1->cboCOMPorts->setCurrentIndex(31);
    missing.cmdOK->click();
    QVERIFY(!missing.GetExitStatus());
    QCOMPARE(messages.prompts, QStringList {QStringLiteral("Unable to connect to the scanner on serial port COM32. Check that "
                                                           "the device is plugged in and verify the Workstation Options.")});
    // Listening off: no check.
    missing.chkUseCommPort->click();
    missing.cmdOK->click();
    QVERIFY(missing.GetExitStatus());
    // Switching listening off skips the check but keeps the choice: the port that failed to open
    // is stored as 32.
    QCOMPARE(missing.getCheckInOutSettings().getCommPortSettings().getPortNumber(), 32);
    QCOMPARE(messages.prompts.size(), 1);
}

void tst_WSDialogs::turnstileSequences_data()
{
    QTest::addColumn<QString>("open");
    QTest::addColumn<QString>("close");
    QTest::addColumn<bool>("portOpens");
    QTest::addColumn<QString>("refusal"); // empty: stored as typed
    // The sequences mix numbers, spaces and text, and must be stored character for character, not
    // rewritten into one form.
    QTest::newRow("bytes as typed") << "255, 1, 1" << "0,OPEN" << true << "";
    // 255 is the highest value allowed, so 256 is the first one too large. The next row tests the
    // lower end with -1, in the closing sequence.
    QTest::newRow("256 in the open sequence") << "255, 256" << "" << true << "within 0 to 255";
    QTest::newRow("-1 in the close sequence") << "1" << "-1" << true << "within 0 to 255";
    // Both sequences are valid here, so the refusal can only come from the port. The message names
    // it by its number 3, not by the path.
    QTest::newRow("a port that does not open") << "1" << "" << false << "serial port COM3";
}

void tst_WSDialogs::turnstileSequences()
{
    QFETCH(QString, open);
    QFETCH(QString, close);
    QFETCH(bool, portOpens);
    QFETCH(QString, refusal);
    QVERIFY(startPty());
    MessageCapture messages;
    TurnstileConfiguration gate;
    gate.getSerialPortConfiguration().portNumber = 3;
    // The device path is set in the configuration itself, so this test does not go through the
    // port resolver.
    gate.getSerialPortConfiguration().portName = portOpens ? m_pty : m_dir.filePath(QStringLiteral("no-such-port"));
    gate.setDelay(4);
    const QString before = gate.toText();
    frmWSTurnstileControlSettings d;
    d.InitializeDialog(gate);
    QCOMPARE(d.wSpinDelay->getCurrentValue(), 4);
    d.txtOpenCommand->setText(open);
    d.txtCloseCommand->setText(close);
    // Above what the delay control accepts: 75 is cut to 60, the value expected after OK.
    d.wSpinDelay->setCurrentValue(75);
    d.cmdOK->click();
    QCOMPARE(d.GetExitStatus(), refusal.isEmpty());
    if (refusal.isEmpty()) {
        QVERIFY(messages.prompts.isEmpty());
        QCOMPARE(d.getTurnstileConfiguration().getOpeningCommands(), open);
        QCOMPARE(d.getTurnstileConfiguration().getClosingCommands(), close);
        QCOMPARE(d.getTurnstileConfiguration().getDelay(), 60);
    } else {
        QCOMPARE(messages.prompts.size(), 1);
        QVERIFY2(messages.prompts.first().contains(refusal), qPrintable(messages.prompts.first()));
        // A refused OK stores nothing, neither the sequences nor the delay of 60.
        QCOMPARE(d.getTurnstileConfiguration().toText(), before);
        // The typed text stays in the box so the user can correct it.
        QCOMPARE(d.txtOpenCommand->text(), open);
    }
    // Holds for accepted and refused input alike, since the dialog works on its own copy.
    QCOMPARE(gate.toText(), before);
}

void tst_WSDialogs::dataImportSettings()
{
    clsOptionsBatchCheckInOut options;
    const QString before = options.writeObject();
    frmBatchCheckInOutSettings d;
    d.InitializeDialog(options);
    QCOMPARE(d.cboBarcodeScanner->currentText(), QStringLiteral("Opticon 2001"));
    QCOMPARE(d.cboComPort->currentText(), QStringLiteral("COM1"));
    // The device source is on in new options, so one click switches it off and locks the scanner
    // and port lists.
    d.chkLoadScansFromDevice->click();
    QVERIFY(!d.cboBarcodeScanner->isEnabled() && !d.cboComPort->isEnabled());
    d.chkLoadScansFromFile->click();
    // OK accepts options with no source at all. The demand for one is made by the task settings
    // dialog, as okTimeChecks shows.
    d.cmdOK->click();
    QVERIFY(d.GetExitStatus());
    const clsOptionsBatchCheckInOut& out = d.getBatchCheckInOutOptions();
    QVERIFY(!out.getAllowLoadScansFromFile() && !out.getAllowLoadScansFromDevice());
    // The scanner type and port are still stored although their lists were locked at the time.
    QCOMPARE(out.getScanDeviceType(), 1);
    QCOMPARE(out.getCOMPort(), 1);
    QCOMPARE(options.writeObject(), before);
}

void tst_WSDialogs::taskRowsCommit()
{
    clsWorkstation ws;
    clsWorkstationProfile& p = ws.getWorkstationProfile();
    // The status option is switched on so that the first two clicks can show it cleared and not
    // brought back.
    p.getTaskCheckInOut().setEnableOptionAutoCheckInOutFromStatus(true);
    p.getTaskLogsAndReports().setEnableTaskEvacuationReport(true);
    frmWorkstation d;
    d.InitializeDialog(ws);
    // A reference to the dialog's own copy, so each click can be followed at once; the boxes write
    // to it without waiting for OK.
    clsWorkstationProfile& copy = d.getWorkstation().getWorkstationProfile();
    // Check In / Out off clears all three; on again turns on check in and out only.
    d.chkCheckInOut->click();
    QVERIFY(!copy.getTaskCheckInOut().isAnyCheckInOutTaskEnabled());
    d.chkCheckInOut->click();
    QVERIFY(copy.getTaskCheckInOut().getEnableTaskCheckIn() && copy.getTaskCheckInOut().getEnableTaskCheckOut());
    QVERIFY(!copy.getTaskCheckInOut().getEnableOptionAutoCheckInOutFromStatus());
    // Find Record off clears Today's List too; on again: Find Record only.
    d.chkRecordLookup->click();
    // The second click gives back less than the first took away, because Today's List has to be
    // chosen again separately.
    d.chkRecordLookup->click();
    QVERIFY(copy.getTaskRecordLookup().getEnableTaskRecordLookup() && !copy.getTaskRecordLookup().getEnableTaskTodaysList());
    // Logs off leaves the evacuation report, which stays a default task.
    d.chkLogsAndReports->click();
    QVERIFY(!copy.getTaskLogsAndReports().getEnableTaskLogs() && copy.getTaskLogsAndReports().getEnableTaskEvacuationReport());
    // The default-task list follows the individual tasks, not the row: the evacuation report is
    // still offered although the row's link is off.
    QVERIFY(d.cboDefaultTask->findText(QStringLiteral("Evacuation Report")) >= 0);
    QVERIFY(!d.whlLogsAndReports->isEnabled());
    // The caller's workstation is untouched until the launcher copies back.
    QVERIFY(p.getTaskCheckInOut().getEnableOptionAutoCheckInOutFromStatus());
}

void tst_WSDialogs::defaultTaskList()
{
    clsWorkstation ws;
    clsWorkstationProfile& p = ws.getWorkstationProfile();
    p.getTaskCheckInOut().setEnableTaskCheckIn(false);
    // With check in off the stored default is not on offer, so the list has to show Main Menu
    // instead.
    p.setDefaultTask(3);
    frmWorkstation d;
    d.InitializeDialog(ws);
    // The company file: no Fenwarde box to use and no Fenwarde task to start.
    QVERIFY(!d.chkEnableFenwarde->isEnabled() && !d.chkEnableFenwarde->isChecked());
    QStringList offered;
    for (int i = 0; i < d.cboDefaultTask->count(); ++i)
        offered << d.cboDefaultTask->itemText(i);
    // Order and completeness are both checked. Check In is missing because it was switched off
    // above, while Check Out is still there.
    QCOMPARE(offered, (QStringList {"Main Menu", "Registration", "Find Record", "Today's List", "Check Out", "Mark Tardy",
                                    "Mark Absent", "Report Center", "Manage Records", "Evacuation Report"}));
    QCOMPARE(d.cboDefaultTask->currentText(), QStringLiteral("Main Menu"));
    // Unchecking the default task's row takes it out at once.
    d.cboDefaultTask->setCurrentIndex(d.cboDefaultTask->findText(QStringLiteral("Manage Records")));
    d.chkRecordCenter->click();
    QCOMPARE(d.cboDefaultTask->findText(QStringLiteral("Manage Records")), -1);
    QCOMPARE(d.cboDefaultTask->currentText(), QStringLiteral("Main Menu"));
    d.cmdOK->click();
    // Main Menu is stored as 0, so neither the old 3 nor the task that was removed survives OK.
    QCOMPARE(d.getWorkstation().getWorkstationProfile().getDefaultTask(), 0);
}

void tst_WSDialogs::cancelKeepsWorkstationAndLanguage()
{
    MessageCapture messages;
    clsWorkstation ws;
    // A location other than 0 would show up in the comparison if Cancel reset or rewrote the
    // workstation.
    ws.setLocationID(7);
    const QString before = ws.writeObject();
    frmWorkstation d;
    d.InitializeDialog(ws);
    // Needs the language file written in initTestCase(); without it there would be nothing to
    // switch to.
    QVERIFY(d.cboLanguage->count() > 1);
    QVERIFY(!d.cmdCustomizeLanguage->isEnabled());
    d.cboLanguage->setCurrentIndex(1);
    QVERIFY(d.cmdCustomizeLanguage->isEnabled());
    d.chkShowL10Choice->click();
    d.chkAttendance->click();
    d.cmdCancel->click();
    QVERIFY(!d.GetExitStatus());
    QCOMPARE(ws.writeObject(), before);
    // Neither the language nor the show-choice box may be stored on Cancel, and the running
    // language below must also be untouched.
    QCOMPARE(m_language->writes, 0);
    QCOMPARE(modL10::getLanguage(), 0);
    QVERIFY(messages.prompts.isEmpty());
    // No stored profiles: the message, and nothing changes.
    frmWorkstation again;
    again.InitializeDialog(ws);
    again.cmdLoadProfile->click();
    QCOMPARE(messages.prompts, QStringList {QStringLiteral("There are no workstation profiles saved in the company database.")});
}

void tst_WSDialogs::okStoresLanguageWithNotice()
{
    MessageCapture messages;
    clsWorkstation ws;
    frmWorkstation d;
    d.InitializeDialog(ws);
    // No location listed: OK stores 0.
    QCOMPARE(d.cboLocation->count(), 0);
    // The entry's data is the language ID, which need not equal its position in the list. It is
    // read first so that the stored value can be compared with it.
    const int chosen = d.cboLanguage->itemData(1).toInt();
    d.cboLanguage->setCurrentIndex(1);
    d.chkShowL10Choice->click();
    d.cmdOK->click();
    QVERIFY(d.GetExitStatus());
    QCOMPARE(messages.prompts,
             QStringList {QStringLiteral("The language change will take effect only after you restart the application.")});
    QCOMPARE(m_language->language, chosen);
    QVERIFY(!m_language->showChoice);
    QCOMPARE(d.getWorkstation().getLocationID(), 0);
    // The language belongs to the whole process and not to this test, so it is set back to 0 for
    // those that follow, which compare English texts.
    modL10::setLanguage(0);
}

void tst_WSDialogs::linksOpenTheirPages()
{
    clsWorkstation ws;
    frmWorkstation d;
    d.InitializeDialog(ws);
    // The signals are emitted directly, so no mouse position or layout is involved. The order here
    // must match the recorded list below.
    for (wHyperLabel* l : {d.whlMainMenu, d.whlRegistration, d.whlRecordLookup, d.whlCheckInOut, d.whlAttendance,
                           d.whlLogsAndReports, d.whlRecordCenter, d.wHLPrint})
        emit l->Clicked();
    d.cmdConfigureTasks->click();
    // The seven task links pass their page number, the print link opens the devices dialog at 0,
    // and the button passes -1, which shows all pages.
    QCOMPARE(m_launchers->opened, (QStringList {"tasks 0", "tasks 1", "tasks 2", "tasks 3", "tasks 4", "tasks 5", "tasks 6",
                                                "devices 0", "tasks -1"}));
    // A confirmed task dialog changed the working copy only.
    QVERIFY(!d.getWorkstation().getWorkstationProfile().getTaskLogsAndReports().getEnableTaskQuery());
    QVERIFY(ws.getWorkstationProfile().getTaskLogsAndReports().getEnableTaskQuery());
    // An unchecked task's link is disabled.
    d.chkAttendance->click();
    QVERIFY(!d.whlAttendance->isEnabled());
}

// RALLYON_SHOT=<folder> under a real display (xvfb-run) keeps pictures of the workstation options
// and of each task settings page.
void tst_WSDialogs::screenshots()
{
    if (!qEnvironmentVariableIsSet("RALLYON_SHOT"))
        QSKIP("RALLYON_SHOT names no folder");
    const QDir folder(qEnvironmentVariable("RALLYON_SHOT"));
    QVERIFY(QDir().mkpath(folder.path()));
    clsWorkstation ws;
    frmWorkstation options;
    options.InitializeDialog(ws);
    // A window must be shown and exposed before it is grabbed, or the picture may lack its final
    // layout.
    options.show();
    QVERIFY(QTest::qWaitForWindowExposed(&options));
    QVERIFY(options.grab().save(folder.filePath(QStringLiteral("workstation-options.png"))));
    frmWorkstationTaskSettings d;
    // Opened with -1 so that all pages are visible and each index in the loop can be brought to
    // the front.
    d.InitializeDialog(ws.getWorkstationProfile(), -1, nullptr);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    for (int tab = 0; tab < d.SSTab1->count(); ++tab) {
        d.SSTab1->setCurrentIndex(tab);
        // Lets pending layout and paint events run, so the picture shows the page just chosen.
        QTest::qWait(20);
        QVERIFY(d.grab().save(folder.filePath(QStringLiteral("task-settings-%1.png").arg(tab))));
    }
}

// Compares complete texts, spacing included, so a changed caption needs the same change here.
void tst_WSDialogs::captions()
{
    using namespace modProductCaption;
    // The lock holder: user before "@", workstation after it, hardware ID in brackets.
    QCOMPARE(captionLockedBy(QStringLiteral("ann"), QStringLiteral("HW-9"), QStringLiteral("desk-b")),
             QStringLiteral("Locked By:  ann@desk-b  [ HWID: HW-9 ]"));
    QCOMPARE(captionSelectGroupsForWorkstation(), QStringLiteral("Select the attendee groups to use at this workstation."));
    QCOMPARE(captionAutoSyncDescription(),
             QStringLiteral("This workstation can be configured to automatically check the Quendel Server for updated "
                            "Attendee Group data. Enable this option to keep this workstation in-sync with changes made on "
                            "other workstations."));
    QCOMPARE(captionInternalServerDefault(), QStringLiteral("Internal Quendel Server [default]"));
    QCOMPARE(captionListenAndProcessScans(), QStringLiteral("Listen and process badge scans in the background"));
    QCOMPARE(captionMarkAbsentGroupsDescription(),
             QStringLiteral("Select the Attendee Groups that you want to included in the Mark Absent event at this workstation."));
}

// Supplies main() with a widget application and runs the slots above. The class is declared in a
// source file, so its moc output has to be included at the end for the meta-object to be compiled
// in.
QTEST_MAIN(tst_WSDialogs)
#include "tst_wsdialogs.moc"
