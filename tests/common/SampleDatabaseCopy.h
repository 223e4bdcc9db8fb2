#pragma once

#include "data/core/clsWDOAddress.h"
#include "util/modFilePathsCommon.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// Points the sample group at a private copy of the built sample database, so a test that checks
// people in leaves the shipped file (and the other tests reading it) untouched.
inline bool useSampleDatabaseCopy()
{
    static QTemporaryDir dir;
    const QString copy = QDir(dir.path()).filePath(QStringLiteral("Sample Database.db"));
    if (!QFile::exists(copy) && !QFile::copy(modFilePathsCommon::getSampleDatabaseFilePath(), copy))
        return false;
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    clsWDOAddress::setSampleDatabasePathProvider([copy] { return copy; });
    return true;
}
