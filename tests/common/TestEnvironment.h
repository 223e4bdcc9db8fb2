#pragma once

#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>

// Points the per-user data and configuration folders at a fresh temporary folder, so each test
// program has its own client database, log and settings. Call from initMain(), before the
// application object exists.
inline QString useTemporaryUserFolders()
{
    static QTemporaryDir dir;
    qputenv("XDG_DATA_HOME", QDir(dir.path()).absoluteFilePath(QStringLiteral("data")).toUtf8());
    qputenv("XDG_CONFIG_HOME", QDir(dir.path()).absoluteFilePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_RUNTIME_DIR", QDir(dir.path()).absoluteFilePath(QStringLiteral("run")).toUtf8());
    QDir().mkpath(QDir(dir.path()).absoluteFilePath(QStringLiteral("run")));
    return dir.path();
}
