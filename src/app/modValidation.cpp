#include "app/modValidation.h"

#include "app/clsQuendelClientDB.h"
#include "base/clsQuendelClientDBIApp.h"
#include "base/modApp.h"
#include "base/modProductBuild.h"
#include "app/modQuendelClientDB.h"
#include "company/clsCompanyAddress.h"
#include "company/modFileCompany.h"
#include "text/modMSGFile.h"
#include "text/modMessages.h"
#include "util/modFilePathsCommon.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>

namespace modValidation {
namespace {
const QString kCrLf = QStringLiteral("\r\n");

QString clientDatabasePath()
{
    auto db = modApp::getClientDB();
    return db && !db->getFilePath().isEmpty() ? db->getFilePath() : modFilePathsCommon::getLocalApplicationDataFilePath();
}

QString missingOf(const QStringList& paths)
{
    QString list;
    for (const QString& path : paths)
        if (!QFileInfo::exists(path))
            list += kCrLf + path;
    return list;
}

// Read-only here means the owner may not write the file.
bool isReadOnly(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() && !(info.permissions() & QFileDevice::WriteOwner);
}
} // namespace

bool validateInstallation()
{
    if (!validateProgramFiles())
        return false;
    return isAdoAvailable();
}

bool validateProgramFiles()
{
    const QString missing = getMissingSystemFiles() + getMissingWindowsFiles() + getMissingProgramFiles()
                            + getMissingDataFiles();
    const QString readOnly = getReadOnlyProgramFiles();
    if (!missing.isEmpty())
        return modMessages::showMsgProgramFilesMissing(missing);
    if (!readOnly.isEmpty()) {
        if (!modMessages::showMsgProgramFilesReadOnly(readOnly))
            return false;
        clearReadOnlyAttributes();
        return validateProgramFiles();
    }
    return updateClientDBFileVersion();
}

bool isAdoAvailable()
{
    // Every single-file database, the client database among them, goes through the SQLite driver.
    if (QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE")))
        return true;
    return modMessages::showMsgMdacMissing();
}

// The runtime libraries are resolved by the system's loader before the program runs, and the
// database drivers are checked by isAdoAvailable: no further system file is required here.
QStringList getRequiredSystemFiles() { return {}; }
QStringList getRequiredWindowsFiles() { return {}; }

// The label-template database and the barcode tables join this list when they ship.
QStringList getRequiredProgramFiles()
{
    return {clientDatabasePath(), modFilePathsCommon::getLanguageStringsFilePath()};
}

QString getMissingSystemFiles() { return missingOf(getRequiredSystemFiles()); }
QString getMissingWindowsFiles() { return missingOf(getRequiredWindowsFiles()); }
QString getMissingProgramFiles() { return missingOf(getRequiredProgramFiles()); }
// The product data files (modMainCommon::getRequiredDataFiles: the check-in and check-out sounds
// and the label-template database) are tested once they ship; until then every start would ask.
QString getMissingDataFiles() { return {}; }

// The files this workstation writes. What is installed with the program (language files, barcode
// tables, sounds, samples) is read-only on this platform by design and is not listed.
QStringList getWritableProgramFiles()
{
    QStringList files{clientDatabasePath(), modFilePathsCommon::getLabelTemplatesFilePath()};
    const auto address = modFileCompany::getCompanyAddress();
    if (address && address->getDBType() == cdtCompanyFile && !address->getLocation().isEmpty())
        files << address->getLocation();
    return files;
}

QString getReadOnlyProgramFiles()
{
    QString list;
    for (const QString& path : getWritableProgramFiles())
        if (isReadOnly(path))
            list += path + kCrLf;
    return list;
}

bool clearReadOnlyAttributes()
{
    bool cleared = true;
    for (const QString& path : getWritableProgramFiles()) {
        if (!isReadOnly(path))
            continue;
        const QFileDevice::Permissions permissions = QFileInfo(path).permissions();
        cleared = QFile::setPermissions(path, permissions | QFileDevice::ReadOwner | QFileDevice::WriteOwner) && cleared;
    }
    return cleared;
}

bool updateClientDBFileVersion()
{
    auto db = modApp::getClientDB();
    if (!db || !db->isLinked()) {
        // There but unreadable: no layout to check or upgrade, and every setting would be lost.
        modMSGFile::showMsgInstallationCorrupt();
        return false;
    }
    bool current = false;
    if (modQuendelClientDB::checkClientDBVersion(current))
        return true;
    if (current) {
        if (auto settings = modApp::getClientDBIApp())
            settings->writeFileVersion(modProductBuild::getVersionText());
        return true;
    }
    if (!modMessages::showMsgUpgradeConfigurationFiles())
        return false;
    return modQuendelClientDB::upgradeClientDB();
}

} // namespace modValidation
