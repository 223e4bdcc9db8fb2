/*
 * Splits a command line into switches and document files, applies the switches to the edition
 * features and the start-up object, and keeps two results for later: the documents and the path of
 * a sign-in ticket. A switch waits until the next token proves to be its value or something else.
 * The features must exist before parsing, or no switch takes effect. Exceptions are not caught
 * here and reach the caller.
 */
#include "app/modCommandLine.h"

#include "app/clsAppStartup.h"
#include "base/modApp.h"
#include "platform/EditionFeatures.h"

#include <QCoreApplication>

#include <optional>

namespace modCommandLine {

QStringList& startupDocuments()
{
    static QStringList documents;
    return documents;
}

// Filled by the ticket switch; loginToCompany reads it and empties it, so that a later login in
// the same run does not use it again.
QString& ticketFile()
{
    static QString file;
    return file;
}

// Cuts one token from the front of rest, without its quotes if it has them. A quote ends a quoted
// token wherever it stands; there is no escape for it. On an unclosed quote rest keeps its text,
// so the caller has to stop.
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

// False means only that there are no edition features; then even startup and ticket, which do not
// use them, are skipped. Unknown names give true.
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
    } else if (name == u"ticket") {
        ticketFile() = value;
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
        // The ticket's file is a path, whatever it begins with.
        const bool ticketPath = hasPending && pending.compare(QStringLiteral("ticket"), Qt::CaseInsensitive) == 0;
        // Without the ticketPath test, /ticket /tmp/t1 would read as two switches, ticket with an
        // empty value and tmp/t1. With it, /tmp/t1 becomes the ticket's value.
        if (token.startsWith(u'/') && !isDocument && !ticketPath) {
            if (hasPending)
                applyCommandLineSwitch(pending, QString());
            pending = token.mid(1);
            hasPending = true;
            continue;
        }
        if (isDocument) {
            startupDocuments().append(token);
            // The document is already in the list, so a waiting switch gets an empty value instead
            // of the file name.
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

// Unset means that the program's own arguments are read; an empty text that was set is still used
// in their place.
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

} // namespace modCommandLine
