#pragma once

#include <QString>
#include <QStringList>

class QGuiApplication;

// The entry procedure, the start-up sequence and the common exit path.
namespace modMainCommon {

// Runs Main and, when a main window opened, the event loop; the process exit code.
int runProgram(QGuiApplication& app);

void Main();
bool runStartupSequence();
bool initializeApplication();
// The first step of the start-up: logs the start, sets the program folder, creates the
// application object and opens the program's own databases.
bool startApplication();
void reconcileInterfaceMode();
// True when another instance runs (it has been asked to come to the front).
bool checkPreviousInstance();
bool logProgramVersion();
void showSplash();
void loadAppSpecificComponents();
bool showAppropriateInterface();
bool showDesignInterface();
bool showDataCenterInterface();
QStringList getRequiredDataFiles();

// Unloads every other window, deletes temporary files and releases the application.
// Runs once: a call made while it runs (a main window's own unload) returns at once.
void exitApplication(const QString& windowName, bool save);
void releaseApplication(bool save);
bool hasSessionSettings();

// The local socket through which a second instance reaches the running one: a name is placed in
// the runtime folder; instanceServerName() gives the full path.
void setInstanceServerName(const QString& name);
QString instanceServerName();
// Ends the single-instance listener (tests, and the exit path).
void stopInstanceServer();

} // namespace modMainCommon
