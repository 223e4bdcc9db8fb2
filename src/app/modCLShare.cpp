/*
 * Logs errors and messages, puts them before the user, and turns a command line into program
 * settings and a list of documents. An error is logged first and then shown by a message picked
 * from its number. A message is translated and logged, then answered by a scripted answerer, by
 * its default button, or by a real box. The answerer, the splash unloader and the cursor releaser
 * are optional hooks kept in function-local statics and filled through the setters. Command-line
 * parsing holds a switch back until the next token shows whether it has a value.
 */
#include "app/modCLShare.h"

#include "app/clsAppStartup.h"
#include "app/modApp.h"
#include "app/modProductLabel.h"
#include "platform/AppLogger.h"
#include "platform/EditionFeatures.h"
#include "text/modL10.h"
#include "text/modMessages.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <optional>

namespace modCLShare {
namespace {
// The hooks sit in function-local statics, built on first use, so a setter may run before this
// file's other statics exist.
MessageAnswerer& answererRef()
{
    static MessageAnswerer answerer;
    return answerer;
}
std::function<void()>& splashUnloaderRef()
{
    static std::function<void()> f;
    return f;
}
std::function<void()>& cursorReleaserRef()
{
    static std::function<void()> f;
    return f;
}

// The variable only has to exist; an empty value counts too. The cast gives null when there is no
// application object or it is not a QApplication, which Qt requires for widgets such as
// QMessageBox.
bool isHeadless()
{
    return qEnvironmentVariableIsSet("RALLYON_HEADLESS") || !qobject_cast<QApplication*>(QCoreApplication::instance());
}

// Called before a message or an error report reaches the user. An exception from the hook is
// dropped, so the message still appears.
void unloadSplash()
{
    try {
        if (splashUnloaderRef())
            splashUnloaderRef()();
    } catch (...) {
    }
}

// The style number packs three fields: 0x7 selects the buttons, 0x70 the icon and 0xF00 the
// default button. For example vbYesNo | vbQuestion | vbDefaultButton2 is 4 + 32 + 256 = 292, which
// splits into set 4, icon 32 and default index 256 >> 8 = 1, the No button.
int showBox(const QString& prompt, int buttons, const QString& title)
{
    QMessageBox box;
    box.setWindowTitle(title);
    box.setText(prompt);
    switch (buttons & 0x70) {
    case vbCritical: box.setIcon(QMessageBox::Critical); break;
    case vbQuestion: box.setIcon(QMessageBox::Question); break;
    case vbExclamation: box.setIcon(QMessageBox::Warning); break;
    case vbInformation: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon);
    }
    struct Choice { QMessageBox::StandardButton button; int code; };
    QList<Choice> choices;
    switch (buttons & 0x7) {
    case vbOKCancel: choices = {{QMessageBox::Ok, vbOK}, {QMessageBox::Cancel, vbCancel}}; break;
    case vbAbortRetryIgnore:
        choices = {{QMessageBox::Abort, vbAbort}, {QMessageBox::Retry, vbRetry}, {QMessageBox::Ignore, vbIgnore}};
        break;
    case vbYesNoCancel:
        choices = {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}, {QMessageBox::Cancel, vbCancel}};
        break;
    case vbYesNo: choices = {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}}; break;
    case vbRetryCancel: choices = {{QMessageBox::Retry, vbRetry}, {QMessageBox::Cancel, vbCancel}}; break;
    default: choices = {{QMessageBox::Ok, vbOK}};
    }
    QMessageBox::StandardButtons set;
    for (const Choice& c : choices)
        set |= c.button;
    box.setStandardButtons(set);
    // The index is clamped to the buttons present: vbDefaultButton3 on an OK/Cancel box gives 2,
    // cut to 1, so Cancel is the default.
    const int defaultIndex = qBound(0, (buttons & 0xF00) >> 8, int(choices.size()) - 1);
    box.setDefaultButton(choices.at(defaultIndex).button);
    const auto pressed = QMessageBox::StandardButton(box.exec());
    for (const Choice& c : choices)
        if (c.button == pressed)
            return c.code;
    // Reached when exec() returns none of the offered buttons: a plain OK box then counts as
    // confirmed, another one as cancelled.
    return (buttons & 0x7) == vbOKOnly ? vbOK : vbCancel;
}
} // namespace

void setMessageAnswerer(MessageAnswerer answerer) { answererRef() = std::move(answerer); }
bool hasMessageAnswerer() { return bool(answererRef()); }
void setSplashUnloader(std::function<void()> unloader) { splashUnloaderRef() = std::move(unloader); }
void setCursorReleaser(std::function<void()> releaser) { cursorReleaserRef() = std::move(releaser); }

// The table is indexed by the button set, so its rows must follow the values 0 to 5 and list the
// buttons in the order showBox uses. Sets 6 and 7 fall back to the OK row. vbYesNoCancel |
// vbDefaultButton3 is 515: row 3, index 2, so the answer is vbCancel.
int defaultAnswer(int buttons)
{
    static const QList<QList<int>> codes = {
        {vbOK}, {vbOK, vbCancel}, {vbAbort, vbRetry, vbIgnore}, {vbYes, vbNo, vbCancel}, {vbYes, vbNo}, {vbRetry, vbCancel}};
    const int kind = buttons & 0x7;
    const QList<int>& set = kind < codes.size() ? codes.at(kind) : codes.at(0);
    return set.at(qBound(0, (buttons & 0xF00) >> 8, int(set.size()) - 1));
}

// A logger that throws must not stop the error report or message being logged, so the line is
// simply lost.
void writeLogLine(const QString& text, int level)
{
    try {
        AppLogger logger;
        logger.writeLine(text, level);
    } catch (...) {
    }
}

void reportError(const QString& procedureName, int errorNumber, const QString& description)
{
    showErrorReport(procedureName, errorNumber, description);
}

// The log line comes first, so it is kept even when a later step throws or the number has no
// message. The outer catch keeps a failure while reporting from reaching the caller, which may
// itself be handling an exception.
void showErrorReport(const QString& procedureName, int errorNumber, const QString& description)
{
    try {
        const QString logged = modL10::translate(QStringLiteral("Error in: <ST>\r\nNumber: <ST>\r\nDescription: <ST>"),
                                                 {procedureName, errorNumber, description});
        writeLogLine(logged, llError);

        // The cursor hook runs only for a numbered error and only while the data center is not in
        // use.
        if (errorNumber != 0) {
            auto features = modApp::getEditionFeatures();
            if (features && !features->isDataCenterInUse() && cursorReleaserRef())
                cursorReleaserRef()();
        }
        unloadSplash();

        switch (errorNumber) {
        case 0: modMessages::showMsgUnknownError(procedureName); break;
        // These two numbers are logged and the splash is removed, but the user sees no message.
        case 5:
        case 32755: break;
        case 480: modMessages::showMsgUnableToAllocateMemory(procedureName); break;
        case 482:
        case 483:
        case 484: modMessages::showMsgPrinterError(errorNumber, procedureName, description); break;
        default: modMessages::showMsgErrorDetails(errorNumber, procedureName, description);
        }
    } catch (...) {
    }
}

// The order of answers matters: an installed answerer wins even in a headless run, then comes the
// default button, and a box is opened last. The log gets the prompt as shown, before any answer is
// known.
int showMessage(const QString& prompt, int buttons, const QString& title, bool translate, const QVariantList& args)
{
    unloadSplash();
    QString shownTitle = title;
    try {
        // The title is translated whatever the translate flag says; the flag covers only the
        // prompt. If a translation throws, the text reached so far is used.
        if (shownTitle.isEmpty())
            shownTitle = modProductLabel::getProductLabel();
        shownTitle = modL10::translate(shownTitle, {});
    } catch (...) {
    }
    QString shownPrompt = prompt;
    try {
        if (translate)
            shownPrompt = modL10::translate(prompt, args);
    } catch (...) {
    }
    writeLogLine(shownPrompt, llInfo);
    try {
        if (answererRef())
            return answererRef()(shownPrompt, buttons, shownTitle);
        if (isHeadless())
            return defaultAnswer(buttons);
        return showBox(shownPrompt, buttons, shownTitle);
    } catch (...) {
        // 0 is none of the button codes, so a caller testing for vbYes or vbOK takes it as not
        // confirmed.
        return 0;
    }
}

QStringList& startupDocuments()
{
    static QStringList documents;
    return documents;
}

// Takes one token off the front of rest and leaves the remainder there for the next call. From "my
// plan.wkv" /editonly, with the quotes, it returns my plan.wkv and leaves a blank and /editonly;
// the blank is trimmed next time. An empty result means that nothing is left or that the quotes
// held nothing.
QString nextCommandLineToken(QString& rest)
{
    static const QString invalid = QStringLiteral("INVALID ARGUMENT");
    // Blanks only separate tokens; a tab is part of one.
    qsizetype b = 0;
    qsizetype e = rest.size();
    while (b < e && rest.at(b) == u' ')
        ++b;
    while (e > b && rest.at(e - 1) == u' ')
        --e;
    rest = rest.mid(b, e - b);
    if (rest.isEmpty())
        return {};
    if (rest.at(0) != u'"') {
        const qsizetype blank = rest.indexOf(u' ');
        if (blank < 0) {
            const QString token = rest;
            rest.clear();
            return token;
        }
        const QString token = rest.left(blank);
        rest = rest.mid(blank + 1);
        return token;
    }
    const qsizetype close = rest.indexOf(u'"', 1);
    // With no closing quote rest is not shortened, so the same answer would come back on each
    // call: the caller must stop at this marker.
    if (close < 0)
        return invalid;
    const QString token = rest.mid(1, close - 1);
    rest = rest.mid(close + 1);
    return token;
}

// Names match in any letter case. An unknown switch, or a mode the edition does not allow, changes
// nothing and still gives true; false means that an exception was caught.
bool applyCommandLineSwitch(const QString& switchName, const QString& value)
{
    try {
        const QString name = switchName.toLower();
        auto features = modApp::getEditionFeatures();
        if (name == u"startup") {
            if (auto startup = modApp::getAppStartup()) {
                startup->readObject(value);
                startup->applyPropertiesToAppFeatures();
            }
        } else if (name == u"editonly") {
            features->setEditOnlyMode(1);
        } else if (name == u"designer") {
            if (features->isDesignerAllowed())
                features->setInterfaceMode(imDesigner);
        } else if (name == u"datacenter") {
            if (features->isDataCenterAllowed())
                features->setInterfaceMode(imDataCenter);
        }
        return true;
    } catch (...) {
        return false;
    }
}

// For /startup abc /designer plan.wkv, abc becomes the value of startup; plan.wkv goes to the
// document list and designer is applied with an empty value. A plain token with no switch waiting
// is ignored. An unclosed quote ends the loop, but what was read before it stays applied and the
// result is true.
bool parseCommandLine(const QString& commandLine)
{
    try {
        QString rest = commandLine.trimmed();
        if (rest.isEmpty())
            return false;
        QString pending;
        bool hasPending = false;
        while (true) {
            QString token = nextCommandLineToken(rest);
            if (token.isEmpty() || token == u"INVALID ARGUMENT")
                break;
            // Absolute paths begin with "/" here too: a document file is never a switch.
            const bool isDocument = token.right(4).compare(QStringLiteral(".wkv"), Qt::CaseInsensitive) == 0;
            if (token.startsWith(u'/') && !isDocument) {
                if (hasPending)
                    applyCommandLineSwitch(pending, QString());
                // A lone "/" gives an empty name, so hasPending, not the text, tells whether a
                // switch is waiting.
                pending = token.mid(1);
                hasPending = true;
                continue;
            }
            if (isDocument) {
                startupDocuments().append(token);
                token.clear();
            }
            if (hasPending) {
                applyCommandLineSwitch(pending, token);
                hasPending = false;
            }
        }
        // A switch at the end of the line has no following token to trigger it, so it is applied
        // here.
        if (hasPending)
            applyCommandLineSwitch(pending, QString());
        return true;
    } catch (...) {
        return false;
    }
}

// The optional tells "never set" from "set to an empty text": an empty override is parsed as such
// and gives false, without falling back to the program's arguments.
static std::optional<QString>& commandLineOverride()
{
    static std::optional<QString> text;
    return text;
}

void setCommandLine(const QString& commandLine) { commandLineOverride() = commandLine; }

bool parseCommandLine()
{
    if (commandLineOverride())
        return parseCommandLine(*commandLineOverride());
    // Rebuild the command line from the arguments, quoting those with blanks as the shell split them.
    QStringList args = QCoreApplication::arguments();
    if (!args.isEmpty())
        args.removeFirst();
    QStringList parts;
    for (const QString& a : args)
        parts.append(a.contains(u' ') || a.isEmpty() ? u'"' + a + u'"' : a);
    return parseCommandLine(parts.join(u' '));
}

} // namespace modCLShare
