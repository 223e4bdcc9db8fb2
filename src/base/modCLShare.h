#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <memory>

class infMessageText;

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

// The text area's translation and error boxes; without them texts stand in English as given and
// a reported error is only logged.
void setMessageText(std::shared_ptr<infMessageText> text);
// The text in the chosen language with its "<ST>" places filled, through the installed text area.
QString translate(const QString& text, const QVariantList& args = {});

// A scripted answerer stands in for the user ahead of the installed windows: tests never block on a box.
// It gets the prompt and title as shown and the style bits, and returns the button code.
using MessageAnswerer = std::function<int(const QString& prompt, int buttons, const QString& title)>;
void setMessageAnswerer(MessageAnswerer answerer);
bool hasMessageAnswerer();

// The answer a box gives without a user: its default button.
int defaultAnswer(int buttons);

} // namespace modCLShare
