/*
 * Describes FoxPro sources, whose setting is a bare path with no packed version. The file
 * extension decides between a database and a free table, and that choice then controls which path
 * and which SourceType the connection string names.
 */
#include "data/kinds/modWDODBTypeFoxpro.h"

#include "data/kinds/HelperUtilities.h"
#include "data/kinds/modWDODBTypeFileSettings.h"
#include "platform/recordset/AdoTypes.h"

namespace modWDODBTypeFoxpro {

QString getFileFilterDescription() { return QStringLiteral("Visual FoxPro File (*.dbc, *.dbf)"); }

QString getFileFilter()
{
    // Descriptions and patterns alternate between the bars; the first pair covers both file types
    // at once.
    return QStringLiteral("All Visual FoxPro File Types (*.dbc,*.dbf)|*.dbc;*.dbf|Visual FoxPro Database (*.dbc)|*.dbc|"
                          "Visual FoxPro Free Table (*.dbf)|*.dbf");
}

BoxEntries getFileFormatEntries()
{
    // The order must follow FoxProSourceType, since the position in the box stands for the source
    // type and fpDatabase is used as the selected position.
    return BoxEntries::fromTexts({getFileFormatName(fpDatabase), getFileFormatName(fpFreeTables)}, fpDatabase);
}

QString getFileFormatName(int sourceType)
{
    switch (sourceType) {
    case fpDatabase: return QStringLiteral("Database (*.dbc)");
    case fpFreeTables: return QStringLiteral("Free Tables (*.dbf)");
    default: return {};
    }
}

// These are the driver's own SourceType keywords, not texts for display. getConnectionString never
// reaches the empty default, because getSourceType returns only the two known values.
QString getSourceTypeName(int sourceType)
{
    switch (sourceType) {
    case fpDatabase: return QStringLiteral("DBC");
    case fpFreeTables: return QStringLiteral("DBF");
    default: return {};
    }
}

QString getPathFromFilePath(const QString& settings) { return settings; }

// Anything but .dbf, in any letter case, counts as a database, including an empty path or one
// without an extension.
int getSourceType(const QString& settings)
{
    return FileSystemUtilities::getFileExtension(settings).toLower() == QLatin1String("dbf") ? fpFreeTables : fpDatabase;
}

QString getTableNameFromFilePath(const QString& settings)
{
    return FileSystemUtilities::removeFileExtension(FileSystemUtilities::getFileNamePart(settings));
}

QString getConnectionString(const QString& settings)
{
    const int sourceType = getSourceType(settings);
    // For free tables the driver expects the folder that holds them: "C:\d\sales.dbf" gives
    // SourceDB=C:\d and SourceType=DBF. For a database it expects the .dbc file, so the path stays
    // whole.
    const QString sourceDB = sourceType == fpFreeTables
        ? FileSystemUtilities::normalizeFolder(FileSystemUtilities::getFolderPart(settings))
        : settings;
    const QString dq = QStringLiteral("\"");
    return QStringLiteral("Provider=MSDASQL.1;Persist Security Info=False;Extended Properties=") + dq
        + QStringLiteral("Driver={Microsoft Visual FoxPro Driver};UID=;SourceDB=") + sourceDB
        + QStringLiteral(";SourceType=") + getSourceTypeName(sourceType)
        + QStringLiteral(";Exclusive=No;BackgroundFetch=Yes;Collate=Machine;Null=Yes;Deleted=Yes;") + dq;
}

// Types not listed are refused, adVarChar among them, although the dBase kind accepts that one.
bool isDataTypeSupported(int adoType)
{
    using namespace Ado;
    switch (adoType) {
    case adInteger: case adDouble: case adCurrency: case adBoolean: case adChar: case adNumeric: case adDBDate:
    case adDBTimeStamp: case adLongVarChar: case adLongVarBinary:
        return true;
    default:
        return false;
    }
}

} // namespace modWDODBTypeFoxpro
