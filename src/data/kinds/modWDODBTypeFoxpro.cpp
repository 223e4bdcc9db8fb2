#include "data/kinds/modWDODBTypeFoxpro.h"

#include "data/kinds/HelperUtilities.h"
#include "data/kinds/modWDODBTypeFileSettings.h"

namespace modWDODBTypeFoxpro {

QString getFileFilterDescription() { return QStringLiteral("Visual FoxPro File (*.dbc, *.dbf)"); }

QString getFileFilter()
{
    return QStringLiteral("All Visual FoxPro File Types (*.dbc,*.dbf)|*.dbc;*.dbf|Visual FoxPro Database (*.dbc)|*.dbc|"
                          "Visual FoxPro Free Table (*.dbf)|*.dbf");
}

BoxEntries getFileFormatEntries()
{
    return BoxEntries::fromTexts({getFileFormatName(0), getFileFormatName(1)}, 0);
}

QString getFileFormatName(int sourceType)
{
    switch (sourceType) {
    case 0: return QStringLiteral("Database (*.dbc)");
    case 1: return QStringLiteral("Free Tables (*.dbf)");
    default: return {};
    }
}

QString getSourceTypeName(int sourceType)
{
    switch (sourceType) {
    case 0: return QStringLiteral("DBC");
    case 1: return QStringLiteral("DBF");
    default: return {};
    }
}

QString getPathFromFilePath(const QString& settings) { return settings; }

int getSourceType(const QString& settings)
{
    return FileSystemUtilities::getFileExtension(settings).toLower() == QLatin1String("dbf") ? 1 : 0;
}

QString getTableNameFromFilePath(const QString& settings)
{
    return FileSystemUtilities::removeFileExtension(FileSystemUtilities::getFileNamePart(settings));
}

QString getConnectionString(const QString& settings)
{
    const int sourceType = getSourceType(settings);
    const QString sourceDB = sourceType == 1
        ? FileSystemUtilities::normalizeFolder(FileSystemUtilities::getFolderPart(settings))
        : settings;
    const QString dq = QStringLiteral("\"");
    return QStringLiteral("Provider=MSDASQL.1;Persist Security Info=False;Extended Properties=") + dq
        + QStringLiteral("Driver={Microsoft Visual FoxPro Driver};UID=;SourceDB=") + sourceDB
        + QStringLiteral(";SourceType=") + getSourceTypeName(sourceType)
        + QStringLiteral(";Exclusive=No;BackgroundFetch=Yes;Collate=Machine;Null=Yes;Deleted=Yes;") + dq;
}

bool isDataTypeSupported(int adoType)
{
    switch (adoType) {
    case 3: case 5: case 6: case 11: case 129: case 131: case 133: case 135: case 201: case 205:
        return true;
    default:
        return false;
    }
}

} // namespace modWDODBTypeFoxpro
