/*
 * Runs the application's start-up sequence inside the test process with real windows, then checks
 * the log, the open windows, the prompts and the settings database. The nested launcher answers
 * the dialogs that would otherwise wait for a user. init() gives a test its own log, instance name
 * and default answers; the test then steers the run through the command line or an edition
 * initializer before it calls runStartupSequence(). Main windows appear only after
 * loadAppSpecificComponents(), which therefore comes second. cleanup() takes the exit path, so
 * that the next run starts without leftovers.
 */
#include "admin/modAdminDBIAcc.h"
#include "app/clsAppStartup.h"
#include "base/modApp.h"
#include "base/modCLShare.h"
#include "app/modCommandLine.h"
#include "app/modMainCommon.h"
#include "common/TestEnvironment.h"
#include "base/modDialogs.h"
#include "dialogs/ui/clsWindowLaunchers.h"
#include "platform/AppLogger.h"
#include "platform/EditionFeatures.h"
#include "render/modScratchPicBoxes.h"
#include "util/modFilePathsCommon.h"

#include "RallyonVersion.h"

#include <QApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

class tst_Startup : public QObject
{
    Q_OBJECT
public:
    // Qt Test calls this before it builds the application object, so the folders are already
    // redirected when start-up first asks for them.
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void startsDataCenterAndClosesOnce();
    void singleInstance_data();
    void singleInstance();
    void languageStep_data();
    void languageStep();
    void splashByProductCode_data();
    void splashByProductCode();
    void editionAllowingOneInterface_data();
    void editionAllowingOneInterface();

private:
    // The real windows, with the language dialog answered by the test.
    struct Windows : clsWindowLaunchers {
        // Set in initTestCase() before the launcher is installed; the language dialog dereferences
        // it without a check.
        tst_Startup* test = nullptr;
        bool showLanguageOptionDialog() override
        {
            ++test->m_languageDialogs;
            return test->m_languageAnswer;
        }
        // The company database's first start asks for the Administrator's password, every start for a login.
        std::optional<QString> askNewAdministratorPassword() override { return kPassword; }
        // Performs a real login, so it succeeds only with the password that
        // askNewAdministratorPassword() handed out when the company database was created. Both use
        // kPassword for that reason.
        bool showLoginDialog(bool, bool) override
        {
            return modAdminDBIAcc::logIn(QStringLiteral("Administrator"), kPassword);
        }
        // The designer's welcome at its first showing is left with Cancel.
        int showWelcomeDialog(bool, QString&) override { return wcCancel; }
        static inline const QString kPassword = QStringLiteral("start-up 1");
    };
    std::shared_ptr<Windows> m_windows;

    QString readLog() const;
    bool hasVisibleWindow(const QString& name) const;
    static QString childBlock(bool autoSelectLanguage);

    // One folder serves the whole class, so files in it outlive a single test.
    QTemporaryDir m_dir;
    QStringList m_prompts;
    int m_languageDialogs = 0;
    bool m_languageAnswer = true;
};

void tst_Startup::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("Rallyon"));
    // Installed once for all tests. The test keeps its own share, because it later asks this
    // launcher for the windows that start-up opened.
    m_windows = std::make_shared<Windows>();
    m_windows->test = this;
    modDialogs::setLaunchers(m_windows);
}

void tst_Startup::init()
{
    // The log is named after the test function, which all rows of a data-driven test share. The
    // old file is therefore removed, or a row would find lines of the row before it.
    AppLogger::setLogFilePath(m_dir.filePath(QStringLiteral("%1.log").arg(QTest::currentTestFunction())));
    QFile::remove(AppLogger::logFilePath());
    // The process id keeps a running Rallyon, or a second test process, from being taken for the
    // first instance.
    modMainCommon::setInstanceServerName(QStringLiteral("rallyon-test-%1").arg(QCoreApplication::applicationPid()));
    m_prompts.clear();
    m_languageDialogs = 0;
    m_languageAnswer = true;
    // Message boxes are recorded and answered with OK, so no test blocks on one.
    modCLShare::setMessageAnswerer([this](const QString& prompt, int, const QString&) {
        m_prompts << prompt;
        return int(modCLShare::vbOK);
    });
    // Command line and edition initializer are module state; a row that set them would otherwise
    // steer the next one.
    modCommandLine::setCommandLine(QString());
    modApp::setEditionInitializer(nullptr);
}

void tst_Startup::cleanup()
{
    // Also runs after tests that have already exited, which works because a repeated exit does
    // nothing more.
    modMainCommon::exitApplication(QString(), false);
    QTest::qWait(0);
    // Objects waiting on deleteLater() are deleted now, so that a window of this run is not found
    // among the top-level widgets of the next.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString tst_Startup::readLog() const
{
    QFile f(AppLogger::logFilePath());
    // A log that cannot be opened reads as an empty string. The file is not opened in text mode,
    // so the "\r\n" that some tests look for is kept.
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

bool tst_Startup::hasVisibleWindow(const QString& name) const
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible())
            return true;
    return false;
}

// Builds the text a parent process would pass to its child. The line breaks are taken out so that
// the block fits between the quotes of one /startup argument.
QString tst_Startup::childBlock(bool autoSelectLanguage)
{
    clsAppStartup startup;
    startup.setIsChild(true);
    startup.setAutoSelectLanguage(autoSelectLanguage);
    return startup.writeObject().remove(QStringLiteral("\r\n"));
}

void tst_Startup::startsDataCenterAndClosesOnce()
{
    QVERIFY(modMainCommon::runStartupSequence());
    // The first call only prepares the application; the main window asked for below is opened by
    // this one.
    modMainCommon::loadAppSpecificComponents();
    QWidget* window = m_windows->getDataCenterWindow();
    QVERIFY(window && window->isVisible());
    // A new company file starts with the location "Main Lobby"; the data center names it.
    QCOMPARE(window->windowTitle(), QStringLiteral("Main Lobby - Rallyon"));
    QVERIFY(readLog().contains(QStringLiteral("INFO Application started...")));
    QVERIFY(readLog().contains(QStringLiteral("INFO Rallyon " RALLYON_VERSION_TEXT "\r\n")));
    QVERIFY(modScratchPicBoxes::isLoaded());

    // Closing the main window runs the exit path, which closes the splash too; it runs once.
    window->close();
    // The closed window may be waiting for deferred deletion, and no event loop is running here to
    // carry it out.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(readLog().count(QStringLiteral("Application closing...\r\n\r\n")), 1);
    QVERIFY(!modApp::getApp());
    QVERIFY(!modScratchPicBoxes::isLoaded());
    // A second exit after the one caused by closing the window must add nothing, so the count
    // below stays 1.
    modMainCommon::exitApplication(QString(), true);
    QCOMPARE(readLog().count(QStringLiteral("Application closing...")), 1);

    // A connection of its own reads what start-up really stored in the file, after the application
    // has gone.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("inspect"));
    db.setDatabaseName(modFilePathsCommon::getLocalApplicationDataFilePath());
    QVERIFY(db.open());
    QSqlQuery q(db);
    QVERIFY(q.exec(QStringLiteral("SELECT [Value] FROM Registry WHERE [Key]='FileVersion'")) && q.next());
    QCOMPARE(q.value(0).toString(), QStringLiteral(RALLYON_VERSION_TEXT));
    // Qt wants no query or handle left on a connection when it is removed, so the query is
    // cleared, the database closed and the handle replaced first.
    q.clear();
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("inspect"));
}

void tst_Startup::singleInstance_data()
{
    QTest::addColumn<bool>("child");
    QTest::addColumn<bool>("starts");
    QTest::newRow("second instance ends") << false << false;
    QTest::newRow("child skips the check") << true << true;
}

void tst_Startup::singleInstance()
{
    QFETCH(bool, child);
    QFETCH(bool, starts);
    QLocalServer running;
    // This server plays the first instance. It has to hold the name before start-up looks for it.
    QVERIFY(running.listen(modMainCommon::instanceServerName()));
    if (child)
        modCommandLine::setCommandLine(QStringLiteral("/startup \"%1\"").arg(childBlock(true)));
    QCOMPARE(modMainCommon::runStartupSequence(), starts);
    // The request may have arrived during start-up, so what is already pending is looked at before
    // waiting up to a second for it.
    if (!starts) {
        // The running instance got the request to come to the front.
        QVERIFY(running.hasPendingConnections() || running.waitForNewConnection(1000));
        QLocalSocket* peer = running.nextPendingConnection();
        QVERIFY(peer);
        // Bytes that are already here raise no new signal, so waiting for them without this check
        // could time out.
        QVERIFY(peer->bytesAvailable() > 0 || peer->waitForReadyRead(1000));
        QVERIFY(peer->readAll().startsWith("activate"));
        QVERIFY(readLog().contains(QStringLiteral("Application closing...")));
        // The version line comes from the validation step, so its absence shows that the second
        // instance ended before that.
        QVERIFY(!readLog().contains(QStringLiteral("Rallyon " RALLYON_VERSION_TEXT)));
    } else {
        // A child starts although the name is taken, and it does not contact the running instance.
        QVERIFY(!running.hasPendingConnections());
    }
}

void tst_Startup::languageStep_data()
{
    QTest::addColumn<bool>("autoSelect");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<int>("dialogs");
    QTest::addColumn<bool>("starts");
    QTest::newRow("asked and confirmed") << false << true << 1 << true;
    QTest::newRow("cancelled ends before validation") << false << false << 1 << false;
    // The answer is false on purpose: if the dialog were shown after all, start-up would end and
    // the row would fail.
    QTest::newRow("auto-selected language never asks") << true << false << 0 << true;
}

void tst_Startup::languageStep()
{
    QFETCH(bool, autoSelect);
    QFETCH(bool, answer);
    QFETCH(int, dialogs);
    QFETCH(bool, starts);
    m_languageAnswer = answer;
    if (autoSelect)
        modCommandLine::setCommandLine(QStringLiteral("/startup \"%1\"").arg(childBlock(true)));
    QCOMPARE(modMainCommon::runStartupSequence(), starts);
    QCOMPARE(m_languageDialogs, dialogs);
    // The version line is written by the validation step.
    QCOMPARE(readLog().contains(QStringLiteral("Rallyon " RALLYON_VERSION_TEXT)), starts);
}

void tst_Startup::splashByProductCode_data()
{
    QTest::addColumn<ProductCode>("productCode");
    QTest::addColumn<bool>("splash");
    QTest::newRow("Rallyon shows the splash") << pcRallyon << true;
    QTest::newRow("19 shows none") << ProductCode(19) << false;
}

void tst_Startup::splashByProductCode()
{
    QFETCH(ProductCode, productCode);
    QFETCH(bool, splash);
    // The code is captured by value because the initializer runs later, inside the start-up
    // sequence.
    modApp::setEditionInitializer([productCode](EditionFeatures& f) { f.initialize(productCode); });
    // The child block with an automatic language keeps the language dialog out of this test.
    modCommandLine::setCommandLine(QStringLiteral("/startup \"%1\"").arg(childBlock(true)));
    QVERIFY(modMainCommon::runStartupSequence());
    // Looked at before the main window is loaded; the splash is closed later by the exit path in
    // cleanup().
    QCOMPARE(hasVisibleWindow(QStringLiteral("frmSplashScreen")), splash);
}

void tst_Startup::editionAllowingOneInterface_data()
{
    QTest::addColumn<bool>("dataCenter");
    QTest::addColumn<bool>("designer");
    QTest::addColumn<QString>("commandLine");
    QTest::addColumn<bool>("opensDataCenter");
    QTest::addColumn<QString>("message");
    // The edition outranks the command line: /designer still opens the data center when that is
    // the one interface allowed.
    QTest::newRow("data center only, designer asked") << true << false << "/designer" << true << QString();
    // The Administrator logged in at the start may design.
    QTest::newRow("designer only, data center asked") << false << true << "/datacenter" << false << QString();
}

void tst_Startup::editionAllowingOneInterface()
{
    QFETCH(bool, dataCenter);
    QFETCH(bool, designer);
    QFETCH(QString, commandLine);
    QFETCH(bool, opensDataCenter);
    QFETCH(QString, message);
    modApp::setEditionInitializer([=](EditionFeatures& f) { f.initialize(pcRallyon, dataCenter, designer); });
    modCommandLine::setCommandLine(commandLine);
    QVERIFY(modMainCommon::runStartupSequence());
    // The interface is already settled when the sequence returns, before a main window exists.
    QCOMPARE(modApp::getEditionFeatures()->getInterfaceMode(), int(opensDataCenter ? imDataCenter : imDesigner));
    modMainCommon::loadAppSpecificComponents();
    // The two checks together require exactly one of the windows: the expected one is there and
    // the other is not.
    QCOMPARE(bool(m_windows->getDataCenterWindow()), opensDataCenter);
    QCOMPARE(bool(m_windows->getDesignerWindow()), !opensDataCenter);
    if (!message.isEmpty()) {
        QVERIFY2(m_prompts.contains(message), qPrintable(m_prompts.join(u'|')));
        QVERIFY(readLog().contains(QStringLiteral("Application closing...")));
    }
}

QTEST_MAIN(tst_Startup)
#include "tst_startup.moc"
