/*
 * Reads settings in layers: the user's INI file first, then the shipped one, then the caller's
 * default; writes go to the user's file alone. The shipped folder comes from the override, then
 * the RALLYON_SHARE_DIR variable, then a path relative to the executable.
 */
#include "platform/ProgramSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace {
QString& shareOverride()
{
    static QString folder;
    return folder;
}
}

QString ProgramSettings::shareFolder()
{
    if (!shareOverride().isEmpty())
        return shareOverride();
    const QString env = qEnvironmentVariable("RALLYON_SHARE_DIR");
    if (!env.isEmpty())
        return env;
    QDir dir(QCoreApplication::applicationDirPath());
    // bin/<exe> beside share/rallyon, in the build tree and when installed alike
    return QDir::cleanPath(dir.absoluteFilePath(QStringLiteral("../share/rallyon")));
}

// An empty folder removes the override.
void ProgramSettings::setShareFolder(const QString& folder) { shareOverride() = folder; }

QString ProgramSettings::userSettingsFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/rallyon.conf");
}

QVariant ProgramSettings::value(const QString& key, const QVariant& defaultValue)
{
    QSettings user(userSettingsFile(), QSettings::IniFormat);
    // The key's presence decides, not its value, so a key the user stored empty still hides the
    // shipped one.
    if (user.contains(key))
        return user.value(key);
    QSettings shipped(shareFolder() + QStringLiteral("/rallyon.conf"), QSettings::IniFormat);
    return shipped.value(key, defaultValue);
}

void ProgramSettings::setValue(const QString& key, const QVariant& value)
{
    QSettings user(userSettingsFile(), QSettings::IniFormat);
    user.setValue(key, value);
}
