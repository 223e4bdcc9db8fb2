/*
 * Appends time-stamped lines to a log file that is kept to its owner. writeLine takes the lock,
 * finds the path, makes the folder when needed, opens the file, appends and closes it again, so no
 * file stays open between calls. An override path shared by the process replaces the default one.
 */
#include "platform/AppLogger.h"

#include "platform/Clock.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QStandardPaths>

#include <exception>

namespace {
QString& overridePath()
{
    static QString path;
    return path;
}
QMutex& logMutex()
{
    static QMutex m;
    return m;
}
QString levelName(int level)
{
    switch (level) {
    case llInfo: return QStringLiteral("INFO");
    case llWarning: return QStringLiteral("WARNING");
    case llError: return QStringLiteral("ERROR");
    default: return QStringLiteral("L%1").arg(level);
    }
}
}

void AppLogger::setLogFilePath(const QString& path) { overridePath() = path; }

QString AppLogger::logFilePath()
{
    if (!overridePath().isEmpty())
        return overridePath();
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/Rallyon.log");
}

bool AppLogger::makePrivateFolder(const QString& path)
{
    const QDir dir(path);
    if (dir.exists())
        return true;
    // Parents are made as usual; the folder itself is made owner-only before anything goes in.
    const QString parent = QFileInfo(dir.absolutePath()).absolutePath();
    if (!QDir().mkpath(parent))
        return false;
    // The second test accepts a folder that something else made in the meantime.
    return QDir().mkdir(dir.absolutePath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner)
        || dir.exists();
}

void AppLogger::writeLine(const QString& text, int level)
{
    QMutexLocker lock(&logMutex());
    const QString path = logFilePath();
    makePrivateFolder(QFileInfo(path).absolutePath());
    QFile file(path);
    // The log names users, workstations and failed logins: it is its owner's alone.
    const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    // When the log cannot be opened, the line is dropped and the caller is not told.
    if (!file.open(QIODevice::Append | QIODevice::Text, ownerOnly))
        return;
    // Qt may report the current user's rights beside the owner's, so those two bits are masked
    // out; otherwise the permissions would be set again for each line.
    if ((file.permissions() & ~(ownerOnly | QFileDevice::ReadUser | QFileDevice::WriteUser)) != 0)
        file.setPermissions(ownerOnly); // a log left by an earlier version
    QString line = Clock::currentDateTime().toString(Qt::ISODateWithMs) + u' ' + levelName(level) + u' ' + text;
    if (!line.endsWith(u'\n'))
        line += u'\n';
    file.write(line.toUtf8());
}

QString AppLogger::currentExceptionText()
{
    const std::exception_ptr caught = std::current_exception();
    if (!caught)
        return {};
    // Rethrowing is the way to learn the type of a caught exception from its pointer.
    try {
        std::rethrow_exception(caught);
    } catch (const std::exception& e) {
        return QString::fromLocal8Bit(e.what());
    } catch (...) {
        return QStringLiteral("an exception of unknown kind");
    }
}
