/*
 * Turns errors and prompts into a log line and then, where something is installed to show them, a
 * box. An error report is logged, clears the splash window out of the way and goes to the
 * installed message text. A prompt is translated, logged and answered by the scripted answerer or,
 * without one, by the launchers. The answerer and the message text are process-wide state held in
 * function-local statics.
 */
#include "base/modCLShare.h"

#include "base/infMessageText.h"
#include "base/modApp.h"
#include "base/modProductLabel.h"
#include "base/clsUpdateArea.h"
#include "base/modDialogs.h"
#include "base/modProductLabel.h"
#include "platform/AppLogger.h"
#include "platform/EditionFeatures.h"
#include "platform/recordset/AdoConnection.h"

namespace modCLShare {
namespace {
MessageAnswerer& answererRef()
{
    static MessageAnswerer answerer;
    return answerer;
}

std::shared_ptr<infMessageText>& messageTextRef()
{
    static std::shared_ptr<infMessageText> text;
    return text;
}
} // namespace

void setMessageText(std::shared_ptr<infMessageText> text) { messageTextRef() = std::move(text); }

QString translate(const QString& text, const QVariantList& args)
{
    return messageTextRef() ? messageTextRef()->translate(text, args) : text;
}

void setMessageAnswerer(MessageAnswerer answerer) { answererRef() = std::move(answerer); }
bool hasMessageAnswerer() { return bool(answererRef()); }

int defaultAnswer(int buttons)
{
    // The sets stand in the order of the button styles 0 to 5, since the style number is the
    // index; moving one would change the answers.
    static const QList<QList<int>> codes = {
        {vbOK}, {vbOK, vbCancel}, {vbAbort, vbRetry, vbIgnore}, {vbYes, vbNo, vbCancel}, {vbYes, vbNo}, {vbRetry, vbCancel}};
    const int kind = buttons & 0x7;
    const QList<int>& set = kind < codes.size() ? codes.at(kind) : codes.at(0);
    // vbYesNoCancel with vbDefaultButton2 is 259: kind 3, position 1, so vbNo. A position past the
    // last button is held to it: vbYesNo with vbDefaultButton3 also gives vbNo.
    return set.at(qBound(0, (buttons & 0xF00) >> 8, int(set.size()) - 1));
}

void writeLogLine(const QString& text, int level)
{
    AppLogger logger;
    logger.writeLine(text, level);
}

void reportError(const QString& procedureName, int errorNumber, const QString& description)
{
    showErrorReport(procedureName, errorNumber, description);
}

void showErrorReport(const QString& procedureName, int errorNumber, const QString& description)
{
    // A description that carries a connection string is logged with its password masked.
    const QString logged = translate(QStringLiteral("Error in: <ST>\r\nNumber: <ST>\r\nDescription: <ST>"),
                                     {procedureName, errorNumber, AdoConnection::maskPassword(description)});
    writeLogLine(logged, llError);

    if (errorNumber != 0) {
        // The features can be none outside the application object's life, hence the null test
        // before they are asked.
        auto features = modApp::getEditionFeatures();
        if (features && !features->isDataCenterInUse())
            modDialogs::getLaunchers().releaseMouseCapture();
    }
    modDialogs::getLaunchers().unloadSplash();

    if (messageTextRef())
        messageTextRef()->showErrorMessage(procedureName, errorNumber, description);
}

int showMessage(const QString& prompt, int buttons, const QString& title, bool translate, const QVariantList& args)
{
    infLaunchers& launchers = modDialogs::getLaunchers();
    launchers.unloadSplash();
    // The bool parameter hides the function of the same name here, so the call needs its
    // namespace.
    const QString shownTitle = modCLShare::translate(title.isEmpty() ? modProductLabel::getProductLabel() : title);
    const QString shownPrompt = translate ? modCLShare::translate(prompt, args) : prompt;
    // A box's prompt is logged at the weight its icon gives it: an error box is an error.
    const int icon = buttons & 0x70;
    // The icon is compared as a whole number because its bits overlap: vbExclamation (48) contains
    // those of vbCritical (16) and vbQuestion (32).
    writeLogLine(shownPrompt, icon == vbCritical ? llError : icon == vbExclamation ? llWarning : llInfo);
    if (answererRef())
        return answererRef()(shownPrompt, buttons, shownTitle);
    return launchers.showMessageBox(shownPrompt, buttons, shownTitle);
}

} // namespace modCLShare
