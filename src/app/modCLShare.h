#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>

// The central error report, the common message box and the application log.
namespace modCLShare {

// Message-box style bits (buttons, icon, default button) and the button codes it answers.
enum MessageStyle : int {
    vbOKOnly = 0, vbOKCancel = 1, vbAbortRetryIgnore = 2, vbYesNoCancel = 3, vbYesNo = 4, vbRetryCancel = 5,
    vbCritical = 16, vbQuestion = 32, vbExclamation = 48, vbInformation = 64,
    vbDefaultButton1 = 0, vbDefaultButton2 = 256, vbDefaultButton3 = 512,
};
enum MessageAnswer : int { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

// Error number of a failure caught from a library or the runtime (no number of its own).
constexpr int kErrRuntime = 1001;

void reportError(const QString& procedureName, int errorNumber, const QString& description = {});
void showErrorReport(const QString& procedureName, int errorNumber, const QString& description);
int showMessage(const QString& prompt, int buttons, const QString& title, bool translate,
                const QVariantList& args = {});
void writeLogLine(const QString& text, int level);

// The first step of the start-up: logs the start, sets the program folder, creates the
// application object and opens the program's own databases.
bool startApplication();

// A scripted answerer stands in for the user ahead of the installed windows: tests never block on a box.
// It gets the prompt and title as shown and the style bits, and returns the button code.
using MessageAnswerer = std::function<int(const QString& prompt, int buttons, const QString& title)>;
void setMessageAnswerer(MessageAnswerer answerer);
bool hasMessageAnswerer();

// The answer a box gives without a user: its default button.
int defaultAnswer(int buttons);

// Command line: switches ("/startup <block>", "/editonly", "/designer", "/datacenter") and
// document files (".wkv"). The arguments are the program's own, without the program name.
bool parseCommandLine();
// The command line that parseCommandLine() reads in place of the program's arguments.
void setCommandLine(const QString& commandLine);
bool parseCommandLine(const QString& commandLine);
QString nextCommandLineToken(QString& rest);
bool applyCommandLineSwitch(const QString& switchName, const QString& value);
// Document files named on the command line, in order; the designer opens and empties it.
QStringList& startupDocuments();

} // namespace modCLShare
