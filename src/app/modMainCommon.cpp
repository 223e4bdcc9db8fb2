/*
 * Carries the program from start to shutdown. runProgram calls Main, which runs the start-up
 * checks in a fixed order and then opens the designer or data center window; the event loop starts
 * only if a main window exists. A start-up step that refuses goes through exitApplication, which
 * closes the windows and releases what was loaded. A local socket named after the data folder lets
 * a second start bring the first one's window to the front and end.
 */
#include "app/modMainCommon.h"
#include "tracking/modVACheckInOut.h"

#include "admin/clsAdminAccUser.h"
#include "app/clsApp.h"
#include "app/clsAppDatabases.h"
#include "app/clsAppStartup.h"
#include "app/modCommandLine.h"
#include "base/modApp.h"
#include "base/modCLShare.h"
#include "base/modColor.h"
#include "base/modProductBuild.h"
#include "base/modProductLabel.h"
#include "app/modValidation.h"
#include "base/modDialogs.h"
#include "devices/modScannerScanShell.h"
#include "platform/AppLogger.h"
#include "platform/EditionFeatures.h"
#include "platform/InstanceSocket.h"
#include "platform/ProgramFolderSetting.h"
#include "platform/SystemInformation.h"
#include "render/modScratchPicBoxes.h"
#include "text/modL10.h"
#include "text/modMessages.h"
#include "util/modBasicFileOperations.h"
#include "util/modFilePathsCommon.h"
#include "objects/barcode/modBarcodeAttributes.h"

#include <QCryptographicHash>
#include <QGuiApplication>
#include <QPointer>
#include <QStandardPaths>

namespace modMainCommon {
namespace {
// A QPointer turns null when qApp, the parent, deletes the listener, so stopInstanceServer does
// not delete it a second time.
QPointer<InstanceSocket::Listener> instanceServer;
QString serverNameOverride;
// Set by exitApplication and cleared by runStartupSequence, so the sequence can run again in the
// same process.
bool exiting = false;

void startInstanceServer()
{
    if (instanceServer)
        return;
    auto* server = new InstanceSocket::Listener(
        [](const QByteArray& message) {
            if (message.startsWith("activate"))
                modDialogs::getLaunchers().bringMainWindowToFront();
        },
        qApp);
    // A failed listen does not stop the start-up; this instance just cannot be reached by later
    // ones.
    if (!server->listen(instanceServerName())) {
        delete server;
        return;
    }
    instanceServer = server;
}
} // namespace

// Has to be called before checkPreviousInstance, since sending and listening both take their name
// from instanceServerName.
void setInstanceServerName(const QString& name) { serverNameOverride = name; }

QString instanceServerName()
{
    if (!serverNameOverride.isEmpty())
        return InstanceSocket::pathFor(serverNameOverride);
    // One running instance per user and data folder.
    const QByteArray key = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toUtf8();
    // The hash turns a folder path of any length into a short fixed one: 16 hex digits after
    // "rallyon-" make 24 characters.
    return InstanceSocket::pathFor(QStringLiteral("rallyon-")
                                   + QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex().left(16)));
}

void stopInstanceServer()
{
    delete instanceServer; // closes it and removes its socket file
    instanceServer.clear();
}

int runProgram(QGuiApplication& app)
{
    // Set before anything else because Qt builds AppDataLocation from the application name, and
    // the instance name is derived from that folder.
    app.setApplicationName(QStringLiteral("Rallyon"));
    app.setQuitOnLastWindowClosed(true);
    modVACheckInOut::installActionNotifier();
    Main();
    // Main returns nothing, so a refused start shows only as a missing main window. The exit code
    // is 0 in that case too.
    if (!modDialogs::getLaunchers().hasMainWindow())
        return 0;
    return app.exec();
}

void Main()
{
    if (runStartupSequence())
        loadAppSpecificComponents();
}

static bool exitWithFalse()
{
    exitApplication(QString(), false);
    return false;
}

// The order counts: the switches need the application object, the interface mode is settled after
// they have been applied, and the start-up object is read after that. Each refusal shuts the
// program down before false is returned.
bool runStartupSequence()
{
    exiting = false;
    if (!initializeApplication())
        return exitWithFalse();
    modCommandLine::parseCommandLine();
    reconcileInterfaceMode();

    auto startup = modApp::getAppStartup();
    // A child skips the check, as it would find its parent listening and end at once. It does not
    // start a listener of its own either.
    if (!(startup && startup->getIsChild()) && checkPreviousInstance())
        return exitWithFalse();

    if (!(startup && startup->getAutoSelectLanguage()) && modL10::getShowLanguageChoice()) {
        if (!modDialogs::showLanguageOptionDialog())
            return exitWithFalse();
    }

    // logProgramVersion gives true in any case, so validateInstallation decides, and the version
    // is logged only once it has passed.
    if (!(modValidation::validateInstallation() && logProgramVersion()))
        return exitWithFalse();

    auto app = modApp::getApp();
    if (!app || !app->getAppDatabases() || !app->getAppDatabases()->connectToQuendelServer())
        return exitWithFalse();

    if (modApp::getEditionFeatures()->getProductCode() == pcFenwarde)
        return true;
    showSplash();
    return true;
}

// The application object is handed to modApp before its databases are loaded, so code reached from
// loadProgramDBs can already find it there.
bool startApplication()
{
    modCLShare::writeLogLine(QStringLiteral("Application started..."), llInfo);
    modColor::initializeReservedColors();
    ProgramFolderSetting::setProgramFolder(modFilePathsCommon::getProgramFolder());
    modApp::getSystemInformation()->prepare();
    auto app = std::make_shared<clsApp>();
    modApp::setApp(app);
    return app->getAppDatabases() && app->getAppDatabases()->loadProgramDBs();
}

bool initializeApplication()
{
    if (!startApplication()) {
        // The caller shuts down as well when this returns false, so releaseApplication runs twice
        // on this path and its steps must bear that.
        releaseApplication(false);
        return false;
    }
    // Every later step is best effort: its failure does not stop the start-up.
    if (QCoreApplication* app = QCoreApplication::instance())
        app->setProperty("helpFile", modFilePathsCommon::getHelpFilePath());
    modL10::loadLocalization();
    modScratchPicBoxes::load();
    modBarcodeAttributes::initializeBarcodeAttributesTable();
    // Taken again once the scratch pictures are there, from the screen the program now runs on.
    modColor::initializeReservedColors();
    // The PDF417 error-correction tables are built by the first PDF417 symbol, not here.
    // Font names come with their subsystem.
    return true;
}

// Corrects a mode the edition does not allow: the designer becomes the data center, and another
// mode becomes the designer when the data center is not allowed.
void reconcileInterfaceMode()
{
    auto features = modApp::getEditionFeatures();
    if (!features)
        return;
    if (features->getInterfaceMode() == imDesigner) {
        if (!features->isDesignerAllowed())
            features->setInterfaceMode(imDataCenter);
    } else if (!features->isDataCenterAllowed()) {
        features->setInterfaceMode(imDesigner);
    }
}

// Sends before it listens; the other way round the program would reach its own listener and take
// itself for an earlier instance. True means that another instance took the message and this one
// should end.
bool checkPreviousInstance()
{
    if (InstanceSocket::sendToRunning(instanceServerName(), "activate\n", 500))
        return true;
    startInstanceServer();
    return false;
}

bool logProgramVersion()
{
    modCLShare::writeLogLine(modProductLabel::getProductLabel() + u' ' + modProductBuild::getVersionText()
                                 + QStringLiteral("\r\n"),
                             llInfo);
    return true;
}

void showSplash()
{
    infLaunchers& launchers = modDialogs::getLaunchers();
    // An earlier splash is removed first, so that two are not open together.
    launchers.unloadSplash();
    launchers.showSplash();
}

// Without a main window nothing would be left to end the program, so a failure here shuts it down.
void loadAppSpecificComponents()
{
    if (!showAppropriateInterface())
        exitApplication(QString(), false);
}

bool showAppropriateInterface()
{
    if (modApp::getEditionFeatures()->isDataCenterInUse())
        return showDataCenterInterface();
    return showDesignInterface();
}

// With no user signed in, the refusal message gets an empty name. A refusal and a caught exception
// both give false, which makes loadAppSpecificComponents end the program.
bool showDesignInterface()
{
    try {
        auto user = modApp::getCurrentUser();
        if (user && user->canDesign())
            return modDialogs::getLaunchers().showDesignerWindow();
        modMessages::showMsgDesignInterfaceInaccessible(user ? user->getUserName() : QString());
        return false;
    } catch (const std::exception& e) {
        modCLShare::reportError(QStringLiteral("showDesignInterface"), modCLShare::kErrRuntime,
                                QString::fromUtf8(e.what()));
        return false;
    }
}

bool showDataCenterInterface()
{
    try {
        return modDialogs::getLaunchers().showDataCenterWindow();
    } catch (const std::exception& e) {
        modCLShare::reportError(QStringLiteral("showDataCenterInterface"), modCLShare::kErrRuntime,
                                QString::fromUtf8(e.what()));
        return false;
    }
}

QStringList getRequiredDataFiles()
{
    QStringList files;
    auto features = modApp::getEditionFeatures();
    // The sound files are required only in an edition with check-in and check-out; the label
    // templates are required in any case.
    if (features && features->hasCheckInOut()) {
        files << modFilePathsCommon::getCheckInSoundFilePath() << modFilePathsCommon::getCheckOutSoundFilePath()
              << modFilePathsCommon::getCheckInOutErrorSoundFilePath();
    }
    files << modFilePathsCommon::getLabelTemplatesFilePath();
    return files;
}

void exitApplication(const QString& windowName, bool save)
{
    if (exiting)
        return; // the other main window's unload calls back in: the shutdown already runs
    exiting = true;
    // Windows are closed while the localization and the application object still exist; the
    // release comes last.
    modDialogs::getLaunchers().closeWindows(windowName);
    modBasicFileOperations::deleteTemporaryFiles();
    releaseApplication(save);
}

// Also called straight from initializeApplication when the start fails, so it cannot count on
// windows or localization having been loaded.
void releaseApplication(bool save)
{
    modL10::releaseLocalization();
    modScannerScanShell::releaseScanShell();
    modApp::closeApplication(save);
    stopInstanceServer();
    modDialogs::getLaunchers().unloadSplash();
    modScratchPicBoxes::unload();
}

// True only when all three settings objects exist; one missing is enough for false.
bool hasSessionSettings()
{
    return modApp::getServerConfiguration() && modApp::getWorkstationOptions() && modApp::getUserPreferences();
}

} // namespace modMainCommon
