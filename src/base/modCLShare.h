#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <memory>

class clsArrayList;
class clsBoundingBox;
class clsDrawContext;
class clsUpdateArea;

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

// Shared editing and printing procedures of the designer and the print engine.
// The redraw area of an edit that concerns two design objects (anything with getUpdateArea): one
// tile, their union, when they overlap, else each object's own; with expand each grown by 250
// about its centre. Either object missing: an empty area.
std::shared_ptr<clsUpdateArea> unionUpdateAreaBoxes(const clsBoundingBox* first, const clsBoundingBox* second,
                                                    bool expand);
template <class DesignObject>
std::shared_ptr<clsUpdateArea> unionUpdateAreas(const DesignObject* first, const DesignObject* second, bool expand)
{
    if (!first || !second)
        return unionUpdateAreaBoxes(nullptr, nullptr, expand);
    const auto a = first->getUpdateArea();
    const auto b = second->getUpdateArea();
    return unionUpdateAreaBoxes(a.get(), b.get(), expand);
}
// A key press in the send-keys notation: "+" Shift (bit 1), "^" Ctrl (bit 2), "%" Alt (bit 4),
// then the key's name in braces ("+^{A}", "{ENTER}").
QString getSendKeysText(int keyCode, int shiftState);
// Asked by the print engine for each label: the progress window's answer whether to stop.
bool isPrintStopRequested(const clsDrawContext* context, int side, const clsArrayList* layers,
                          const clsArrayList* idModules, bool& cancelCurrentJob, bool& freezePrompting);

} // namespace modCLShare
