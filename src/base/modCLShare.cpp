#include "base/modCLShare.h"

#include "app/clsApp.h"
#include "app/clsAppDatabases.h"
#include "app/clsAppStartup.h"
#include "base/modApp.h"
#include "base/modProductLabel.h"
#include "base/clsUpdateArea.h"
#include "base/modDialogs.h"
#include "platform/AppLogger.h"
#include "platform/EditionFeatures.h"
#include "platform/ProgramFolderSetting.h"
#include "platform/SystemInformation.h"
#include "text/MessageTable.h"
#include "base/modPrintProgress.h"
#include "text/modL10.h"
#include "text/modMessages.h"
#include "util/modFilePathsCommon.h"

#include <QCoreApplication>
#include <QHash>

#include <optional>

namespace modCLShare {
namespace {
MessageAnswerer& answererRef()
{
    static MessageAnswerer answerer;
    return answerer;
}
} // namespace

void setMessageAnswerer(MessageAnswerer answerer) { answererRef() = std::move(answerer); }
bool hasMessageAnswerer() { return bool(answererRef()); }

int defaultAnswer(int buttons)
{
    static const QList<QList<int>> codes = {
        {vbOK}, {vbOK, vbCancel}, {vbAbort, vbRetry, vbIgnore}, {vbYes, vbNo, vbCancel}, {vbYes, vbNo}, {vbRetry, vbCancel}};
    const int kind = buttons & 0x7;
    const QList<int>& set = kind < codes.size() ? codes.at(kind) : codes.at(0);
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
    const QString logged = modL10::translate(QStringLiteral("Error in: <ST>\r\nNumber: <ST>\r\nDescription: <ST>"),
                                             {procedureName, errorNumber, MessageTable::masked(description)});
    writeLogLine(logged, llError);

    if (errorNumber != 0) {
        auto features = modApp::getEditionFeatures();
        if (features && !features->isDataCenterInUse())
            modDialogs::getLaunchers().releaseMouseCapture();
    }
    modDialogs::getLaunchers().unloadSplash();

    switch (errorNumber) {
    case 0: modMessages::showMsgUnknownError(procedureName); break;
    case 5:
    case 32755: break;
    case 480: modMessages::showMsgUnableToAllocateMemory(procedureName); break;
    case 482:
    case 483:
    case 484: modMessages::showMsgPrinterError(errorNumber, procedureName, description); break;
    default: modMessages::showMsgErrorDetails(errorNumber, procedureName, description);
    }
}

int showMessage(const QString& prompt, int buttons, const QString& title, bool translate, const QVariantList& args)
{
    infLaunchers& launchers = modDialogs::getLaunchers();
    launchers.unloadSplash();
    const QString shownTitle = modL10::translate(title.isEmpty() ? modProductLabel::getProductLabel() : title, {});
    const QString shownPrompt = translate ? modL10::translate(prompt, args) : prompt;
    writeLogLine(shownPrompt, llInfo);
    if (answererRef())
        return answererRef()(shownPrompt, buttons, shownTitle);
    return launchers.showMessageBox(shownPrompt, buttons, shownTitle);
}

bool startApplication()
{
    writeLogLine(QStringLiteral("Application started..."), llInfo);
    ProgramFolderSetting::setProgramFolder(modFilePathsCommon::getProgramFolder());
    modApp::getSystemInformation()->prepare();
    auto app = std::make_shared<clsApp>();
    modApp::setApp(app);
    return app->getAppDatabases() && app->getAppDatabases()->loadProgramDBs();
}

QStringList& startupDocuments()
{
    static QStringList documents;
    return documents;
}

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
    if (close < 0)
        return invalid;
    const QString token = rest.mid(1, close - 1);
    rest = rest.mid(close + 1);
    return token;
}

bool applyCommandLineSwitch(const QString& switchName, const QString& value)
{
    const QString name = switchName.toLower();
    auto features = modApp::getEditionFeatures();
    if (!features)
        return false;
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
}

bool parseCommandLine(const QString& commandLine)
{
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
    if (hasPending)
        applyCommandLineSwitch(pending, QString());
    return true;
}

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

std::shared_ptr<clsUpdateArea> unionUpdateAreaBoxes(const clsBoundingBox* first, const clsBoundingBox* second,
                                                    bool expand)
{
    auto area = std::make_shared<clsUpdateArea>();
    if (!first || !second)
        return area;
    // Both places of a moved object are redrawn, with room for its handles when asked.
    constexpr qint32 kExpansion = 250;
    const auto grown = [&](const clsBoundingBox& box) {
        clsBoundingBox copy(box);
        if (expand)
            copy.expandCentered(kExpansion, kExpansion);
        return copy;
    };
    if (first->intersectsWith(second)) {
        clsBoundingBox united(*first);
        united.unionWith(second);
        const clsBoundingBox tile = grown(united);
        area->addTile(&tile);
    } else {
        const clsBoundingBox a = grown(*first);
        const clsBoundingBox b = grown(*second);
        area->addTile(&a);
        area->addTile(&b);
    }
    return area;
}

QString getSendKeysText(int keyCode, int shiftState)
{
    QString text;
    if (shiftState & 1)
        text += u'+';
    if (shiftState & 2)
        text += u'^';
    if (shiftState & 4)
        text += u'%';
    // Named keys come first, so some character codes read as keys ("%" is 37, the left arrow).
    static const QHash<int, QString> named{
        {8, QStringLiteral("{BACKSPACE}")}, {19, QStringLiteral("{BREAK}")}, {20, QStringLiteral("{CAPSLOCK}")},
        {46, QStringLiteral("{DELETE}")},   {40, QStringLiteral("{DOWN}")},  {35, QStringLiteral("{END}")},
        {13, QStringLiteral("{ENTER}")},    {27, QStringLiteral("{ESC}")},   {47, QStringLiteral("{HELP}")},
        {36, QStringLiteral("{HOME}")},     {45, QStringLiteral("{INSERT}")}, {37, QStringLiteral("{LEFT}")},
        {144, QStringLiteral("{NUMLOCK}")}, {34, QStringLiteral("{PGDN}")},  {33, QStringLiteral("{PGUP}")},
        {44, QStringLiteral("{PRTSC}")},    {39, QStringLiteral("{RIGHT}")}, {145, QStringLiteral("{SCROLLLOCK}")},
        {9, QStringLiteral("{TAB}")},       {38, QStringLiteral("{UP}")},
    };
    if (const auto it = named.constFind(keyCode); it != named.constEnd())
        return text + it.value();
    if (keyCode >= 112 && keyCode <= 127)
        return text + QStringLiteral("{F%1}").arg(keyCode - 111);
    // Characters that mean something in the notation stand in braces as well.
    return text + u'{' + QChar(char16_t(keyCode)) + u'}';
}

bool isPrintStopRequested(const clsDrawContext* context, int side, const clsArrayList* layers,
                          const clsArrayList* idModules, bool& cancelCurrentJob, bool& freezePrompting)
{
    const auto progress = modPrintProgress::getPrintProgress();
    return progress && progress->shouldPrintingBeStopped(context, side, layers, idModules, cancelCurrentJob, freezePrompting);
}

} // namespace modCLShare
