/*
 * Shows the designer's main window for the first time and counts the welcome dialogs and open
 * documents that follow. Scripted launchers answer the welcome and open dialogs and count the
 * calls, while the main window stays the real one. Before every test or data row a new application
 * object and new launchers are installed, and they are taken out again only after the frame has
 * been deleted. Two further tests work the welcome dialog directly and check which of its choices
 * reach the workstation options and the user's preferences, and that Cancel stores none.
 */
#include "app/clsApp.h"
#include "app/modCommandLine.h"
#include "admin/clsAdminAccUser.h"
#include "admin/clsOptionsWizard.h"
#include "admin/clsQuendelServerUserPrefs.h"
#include "base/modApp.h"
#include "base/modDialogs.h"
#include "common/MessageCapture.h"
#include "common/TestEnvironment.h"
#include "designer/ui/frmMain.h"
#include "designer/ui/frmWelcome.h"
#include "dialogs/ui/clsWindowLaunchers.h"
#include "document/clsDocument.h"
#include "document/modDocumentManagement.h"
#include "document/modFileOpen.h"
#include "workstation/clsWorkstation.h"

#include <QCheckBox>
#include <QListWidget>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// The real designer windows; the welcome dialog answers from a script and the open dialog is
// cancelled or answers with a path.
class StartWindows : public clsWindowLaunchers
{
public:
    // Used up from the front, one per welcome. Once the list is empty the answer is Cancel, so a
    // script that is too short ends the start-up instead of repeating the welcome.
    QList<int> answers;
    // One path serves both dialogs: the welcome hands it back as the recent file and the open
    // dialog as its single pick. Left empty, the open dialog counts as cancelled.
    QString openAnswer;
    int welcomes = 0;
    int browses = 0;
    // Holds the flag of the latest welcome, so it tells something only when welcomes is above
    // zero.
    bool startupOption = false;

    int showWelcomeDialog(bool showStartupOption, QString& recentFile) override
    {
        ++welcomes;
        startupOption = showStartupOption;
        recentFile = openAnswer;
        return answers.isEmpty() ? int(wcCancel) : answers.takeFirst();
    }
    QStringList browseForDocuments(const QString&, const QString&, const QString&, bool) override
    {
        ++browses;
        return openAnswer.isEmpty() ? QStringList() : QStringList{openAnswer};
    }
};
} // namespace

// What the designer does when it first shows: the documents named on the command line, else the
// welcome dialog as the workstation's option asks, shown again until a choice ends it.
class tst_DesignerStartup : public QObject
{
    Q_OBJECT
public:
    // QTEST_MAIN calls this before it creates the application object, so the user folders are
    // already redirected when the first window or option is made.
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void init();
    void cleanup();
    void startUpChoice_data();
    void startUpChoice();
    void showAtStartupBoxKeepsTheWorkstationChoice();
    void wizardChoicesComeBackNextTime();

private:
    frmMain* start();
    // Counts the windows in the frame's MDI area, so it needs the frame that start() stores.
    int openDocuments() const { return int(m_frame->findChild<QMdiArea*>()->subWindowList().size()); }

    std::shared_ptr<clsApp> m_app;
    std::shared_ptr<StartWindows> m_windows;
    frmMain* m_frame = nullptr;
    // Shared by all data rows; each row names its card after its own tag, so rows do not overwrite
    // one another's files.
    QTemporaryDir m_dir;
};

void tst_DesignerStartup::init()
{
    m_app = std::make_shared<clsApp>();
    modApp::setApp(m_app);
    m_windows = std::make_shared<StartWindows>();
    modDialogs::setLaunchers(m_windows);
}

void tst_DesignerStartup::cleanup()
{
    // The frame goes while the application object and launchers it was created under are still
    // installed. For tests that never call start() the pointer is null and the delete does
    // nothing.
    delete m_frame;
    m_frame = nullptr;
    for (const DocumentWindowPtr& window : modDocumentManagement::getDocumentWindows())
        modDocumentManagement::closeDocumentWindow(window.get());
    modDocumentManagement::setActiveDocumentWindow(nullptr);
    // A row that failed before the designer took its document would otherwise pass it on to the
    // next row.
    modCommandLine::startupDocuments().clear();
    modDialogs::setLaunchers(nullptr);
    modApp::setApp(nullptr);
}

frmMain* tst_DesignerStartup::start()
{
    if (!m_windows->showDesignerWindow())
        return nullptr;
    m_frame = qobject_cast<frmMain*>(m_windows->getDesignerWindow());
    // Without this, closing the frame would also free it, and the delete in cleanup() would act on
    // a dead pointer.
    m_frame->setAttribute(Qt::WA_DeleteOnClose, false);
    return m_frame;
}

void tst_DesignerStartup::startUpChoice_data()
{
    // Welcome answers: o = Open, s = Sample, x = Cancel.
    QTest::addColumn<bool>("welcomeOption");
    QTest::addColumn<bool>("commandLineDocument");
    QTest::addColumn<QString>("answers");
    QTest::addColumn<bool>("openAnswers");
    QTest::addColumn<int>("welcomes");
    QTest::addColumn<int>("documents");
    QTest::newRow("welcome cancelled") << true << false << "x" << false << 1 << 0;
    QTest::newRow("welcome off") << false << false << "" << false << 0 << 0;
    // The welcome option is on here too, yet no welcome is expected: a document from the command
    // line takes precedence.
    QTest::newRow("command-line document") << true << true << "" << false << 0 << 1;
    // The first answer is Open, the open dialog returns nothing, and the second welcome takes the
    // x: two welcomes, no document.
    QTest::newRow("open cancelled shows the welcome again") << true << false << "ox" << false << 2 << 0;
    QTest::newRow("sample opened") << true << false << "s" << true << 1 << 1;
}

void tst_DesignerStartup::startUpChoice()
{
    QFETCH(bool, welcomeOption);
    QFETCH(bool, commandLineDocument);
    QFETCH(QString, answers);
    QFETCH(bool, openAnswers);
    QFETCH(int, welcomes);
    QFETCH(int, documents);
    MessageCapture messages;
    modApp::getWorkstationOptions()->getDialogOptions().setShowWelcomeDialog(welcomeOption);
    const QString card = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral(".wkv"));
    clsDocument document;
    QVERIFY(modFileOpen::writeDocumentToFile(card, document));
    if (commandLineDocument)
        modCommandLine::startupDocuments() = {card};
    // Any letter other than o and s becomes Cancel, and an empty string leaves the list empty.
    for (const QChar c : answers)
        m_windows->answers << (c == u'o'   ? infLaunchers::wcOpenDocument
                               : c == u's' ? infLaunchers::wcOpenSample
                                           : infLaunchers::wcCancel);
    if (openAnswers)
        m_windows->openAnswer = card;
    QVERIFY(start());
    // Polls while events are processed, so work that the first showing has queued can finish
    // before anything is counted.
    QTRY_COMPARE(m_frame->isEnabled(), true);
    // Leaves time for a surplus welcome to appear, which the exact counts below would then catch.
    QTest::qWait(50);
    QCOMPARE(m_windows->welcomes, welcomes);
    if (welcomes > 0)
        QVERIFY(m_windows->startupOption);
    QCOMPARE(openDocuments(), documents);
    // The designer has to empty the list when it opens the documents, or a later activation could
    // open them again.
    QVERIFY(modCommandLine::startupDocuments().isEmpty());
    QVERIFY2(messages.prompts.isEmpty(), qPrintable(messages.prompts.join(u'|')));
    // Later activations do nothing again.
    m_frame->activateWindow();
    QTest::qWait(50);
    QCOMPARE(m_windows->welcomes, welcomes);
    QCOMPARE(openDocuments(), documents);
}

// The welcome's "Show at startup" starts from the workstation's choice and, when the dialog goes
// on from its first page, becomes that choice; Cancel keeps nothing.
void tst_DesignerStartup::showAtStartupBoxKeepsTheWorkstationChoice()
{
    MessageCapture messages;
    auto& options = modApp::getWorkstationOptions()->getDialogOptions();
    options.setShowWelcomeDialog(true);
    {
        // Each dialog lives in its own block, so the next one can only learn the choice from the
        // stored options.
        frmWelcome welcome;
        welcome.InitializeDialog(frmWelcome::spWelcome);
        welcome.showStartUpOption(true);
        auto* box = welcome.findChild<QCheckBox*>(QStringLiteral("chkShowAtStartup"));
        // The dialog is never shown here, so isVisible() would be false in any case; isHidden()
        // tells whether the box itself was hidden.
        QVERIFY(box && !box->isHidden());
        QVERIFY(box->isChecked());
        box->setChecked(false);
        welcome.findChild<QRadioButton*>(QStringLiteral("optOpen"))->setChecked(true);
        welcome.findChild<QPushButton*>(QStringLiteral("cmdNext"))->click();
        QVERIFY(welcome.GetExitStatus());
        QVERIFY(!options.getShowWelcomeDialog());
    }
    {
        frmWelcome welcome;
        welcome.InitializeDialog(frmWelcome::spWelcome);
        welcome.showStartUpOption(true);
        auto* box = welcome.findChild<QCheckBox*>(QStringLiteral("chkShowAtStartup"));
        QVERIFY(!box->isChecked());
        // Ticked and then cancelled: the option must stay off as the first dialog left it.
        box->setChecked(true);
        welcome.findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click();
        QVERIFY(!options.getShowWelcomeDialog());
    }
    {
        // Opened without the box (as for a new document), it stays hidden.
        frmWelcome welcome;
        welcome.InitializeDialog(frmWelcome::spNewDocument);
        QVERIFY(welcome.findChild<QCheckBox*>(QStringLiteral("chkShowAtStartup"))->isHidden());
    }
}

// The welcome dialog's and wizard's choices are the user's: kept when the dialog goes on from its
// first page and selected again when it opens next time; a dialog opened for a new document keeps
// the start option it never offered.
void tst_DesignerStartup::wizardChoicesComeBackNextTime()
{
    MessageCapture messages;
    auto preferences = std::make_shared<clsQuendelServerUserPrefs>();
    modApp::getCurrentUser()->setUserID(1);
    // The user receives a raw pointer while this function owns the object. The guard below is
    // declared later and so runs earlier, also when a failed check returns, and clears the pointer
    // before the preferences are freed.
    modApp::getCurrentUser()->setPreferences(preferences.get());
    auto cleanupUser = qScopeGuard([] { modApp::getCurrentUser()->setPreferences(nullptr); });
    const auto wizard = preferences->getOptionsWizard();
    QString table;
    {
        frmWelcome welcome;
        welcome.InitializeDialog(frmWelcome::spWelcome);
        QVERIFY(welcome.findChild<QRadioButton*>(QStringLiteral("optCreate"))->isChecked());
        QVERIFY(welcome.findChild<QRadioButton*>(QStringLiteral("optDBSample"))->isChecked());
        welcome.findChild<QRadioButton*>(QStringLiteral("optUsingBlankFormat"))->setChecked(true);
        welcome.findChild<QCheckBox*>(QStringLiteral("chkDoubleSided"))->setChecked(true);
        welcome.findChild<QRadioButton*>(QStringLiteral("optDBNone"))->setChecked(true);
        auto* tables = welcome.findChild<QListWidget*>(QStringLiteral("lstSampleTables"));
        // Picks a row other than the first where there is one, so that the later comparison does
        // not pass merely because a list starts at its top.
        if (tables->count() > 1)
            tables->setCurrentRow(1);
        table = tables->currentItem() ? tables->currentItem()->text() : QString();
        // Open ends the dialog from its first page, so the choices set above must be stored
        // although their pages were never visited.
        welcome.findChild<QRadioButton*>(QStringLiteral("optOpen"))->setChecked(true);
        welcome.findChild<QPushButton*>(QStringLiteral("cmdNext"))->click();
        QVERIFY(welcome.GetExitStatus());
    }
    // Open is stored as 2, and optDBNone as 13 below.
    QCOMPARE(wizard->getStartOption(), 2);
    QVERIFY(!wizard->getUseGuidedSetup());
    QVERIFY(wizard->getMakeDoubleSided());
    QCOMPARE(wizard->getDatabaseOption(), 13);
    QCOMPARE(wizard->getSampleTableName(), table);

    // Next time the same choices are selected; the table is found whatever its letter case.
    wizard->setSampleTableName(table.toLower());
    {
        frmWelcome welcome;
        welcome.InitializeDialog(frmWelcome::spWelcome);
        QVERIFY(welcome.findChild<QRadioButton*>(QStringLiteral("optOpen"))->isChecked());
        QVERIFY(welcome.findChild<QRadioButton*>(QStringLiteral("optUsingBlankFormat"))->isChecked());
        // Only chkDoubleSided was set before; the one stored flag has to bring back both this
        // button and the box.
        QVERIFY(welcome.findChild<QRadioButton*>(QStringLiteral("optDSYes"))->isChecked());
        QVERIFY(welcome.findChild<QCheckBox*>(QStringLiteral("chkDoubleSided"))->isChecked());
        QVERIFY(welcome.findChild<QRadioButton*>(QStringLiteral("optDBNone"))->isChecked());
        auto* tables = welcome.findChild<QListWidget*>(QStringLiteral("lstSampleTables"));
        // The stored name is in lower case by now, but the list's own spelling is expected back.
        QCOMPARE(tables->currentItem() ? tables->currentItem()->text() : QString(), table);
        // Cancel keeps nothing.
        welcome.findChild<QRadioButton*>(QStringLiteral("optSample"))->setChecked(true);
        welcome.findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click();
    }
    QCOMPARE(wizard->getStartOption(), 2);

    // A start option outside the four choices selects none; "open recent" is "create" while no recent files exist.
    wizard->setStartOption(9);
    {
        // InitializeDialog is not called, so the constructor alone must apply the stored start
        // option.
        frmWelcome welcome;
        for (const char* name : {"optCreate", "optOpen", "optOpenRecentDocument", "optSample"})
            QVERIFY2(!welcome.findChild<QRadioButton*>(QLatin1String(name))->isChecked(), name);
    }
    wizard->setStartOption(3);
    {
        frmWelcome welcome;
        // Whether recent files exist depends on the user folder, so the expected button is chosen
        // from the list's count.
        const bool recent = welcome.findChild<QListWidget*>(QStringLiteral("lstRecentFileList"))->count() > 0;
        QVERIFY(welcome.findChild<QRadioButton*>(QLatin1String(recent ? "optOpenRecentDocument" : "optCreate"))->isChecked());
    }
}

QTEST_MAIN(tst_DesignerStartup)
#include "tst_designerstartup.moc"
