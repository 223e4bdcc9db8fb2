/*
 * Describes dBase files as a data source: the file-box texts, the packed setting and the ODBC
 * connection string made from it. A setting is split into path and version by
 * modWDODBTypeFileSettings, and the version is then looked up in one table that supplies the box
 * entry, driver id and file type.
 */
#include "data/kinds/modWDODBTypeDbase.h"

#include "data/kinds/HelperUtilities.h"
#include "data/kinds/modWDODBTypeFileSettings.h"
#include "platform/recordset/AdoTypes.h"

namespace modWDODBTypeDbase {

namespace {
// The position in this list is the stored version number, so the order must follow DbaseVersion;
// inserting a row in the middle would change the meaning of saved settings.
const modWDODBTypeFileSettings::DriverVersion kVersions[] = {
    {"dBASE III", "dBase III", 21}, {"dBASE IV", "dBase IV", 277}, {"dBASE 5.0", "dBase 5.0", 533}};
} // namespace

QString getFileFilterDescription() { return QStringLiteral("dBASE File (*.dbf)"); }
QString getFileFilter() { return getFileFilterDescription() + QStringLiteral("|*.dbf"); }

BoxEntries getFileFormatEntries()
{
    return BoxEntries::fromTexts(modWDODBTypeFileSettings::versionEntries(kVersions), dbfDbase5);
}

QString getFileFormatName(int number) { return modWDODBTypeFileSettings::versionEntry(kVersions, number); }

QString buildFilePath(int number, const QString& path) { return modWDODBTypeFileSettings::pack(number, path); }
QString getPathFromFilePath(const QString& settings) { return modWDODBTypeFileSettings::unpackPath(settings); }
int getVersionFromFilePath(const QString& settings) { return modWDODBTypeFileSettings::unpackVersion(settings); }

QString getTableNameFromFilePath(const QString& settings)
{
    // The path has to be unpacked first; "2\tC:\data\sales.dbf" gives "sales".
    return FileSystemUtilities::removeFileExtension(FileSystemUtilities::getFileNamePart(getPathFromFilePath(settings)));
}

int getDriverId(int number) { return modWDODBTypeFileSettings::versionDriverId(kVersions, number); }

QString getDriverFileType(int number) { return modWDODBTypeFileSettings::versionFileType(kVersions, number); }

// The driver treats a folder as the database and each .dbf in it as a table, so the string names
// the folder and not the file. For "2\tC:\data\sales.dbf" it holds DBQ=C:\data, DriverId=533 and
// FIL=dBase 5.0. A version outside the list gives DriverId=0 and an empty FIL.
QString getConnectionString(const QString& settings)
{
    const QString path = getPathFromFilePath(settings);
    const int number = getVersionFromFilePath(settings);
    QString folder = FileSystemUtilities::normalizeFolder(FileSystemUtilities::getFolderPart(path));
    // A path without a separator has no folder part; the path itself then keeps DBQ and DefaultDir
    // from being empty.
    if (folder.isEmpty())
        folder = path;
    // The quotes keep the nested ODBC string, with its own semicolons, together as one Extended
    // Properties value.
    const QString dq = QStringLiteral("\"");
    return QStringLiteral("Provider=MSDASQL.1;Persist Security Info=False;Extended Properties=") + dq
        + QStringLiteral("DBQ=") + folder + QStringLiteral(";DefaultDir=") + folder
        + QStringLiteral(";Driver={Microsoft dBase Driver (*.dbf)};DriverId=") + QString::number(getDriverId(number))
        + QStringLiteral(";FIL=") + getDriverFileType(number)
        + QStringLiteral(";MaxBufferSize=2048;MaxScanRows=8;PageTimeout=600;ReadOnly=0;Deleted=1;"
                         "CollatingSequence=ASCII;SafeTransactions=0;Statistics=1;Threads=3;UID=admin;"
                         "UserCommitSync=Yes;")
        + dq;
}

bool isDataTypeSupported(int adoType)
{
    using namespace Ado;
    return adoType == adDouble || adoType == adBoolean || adoType == adDBDate || adoType == adVarChar
           || adoType == adLongVarChar || adoType == adLongVarBinary;
}

} // namespace modWDODBTypeDbase
