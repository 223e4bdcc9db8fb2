// Settings packing and connection strings of the Excel, dBase and FoxPro kinds.
#include "data/kinds/modWDODBTypeDbase.h"
#include "data/kinds/modWDODBTypeExcel.h"
#include "data/kinds/modWDODBTypeFoxpro.h"

#include "data/kinds/HelperUtilities.h"

#include <QRegularExpression>

namespace {

// The tab separates the two parts; "1" and "C:\a.dbf" become "1\tC:\a.dbf".
QString pack(int version, const QString& path) { return QString::number(version) + QLatin1Char('\t') + path; }

QString unpackPath(const QString& settings)
{
    const int tab = settings.lastIndexOf(QLatin1Char('\t'));
    // A setting without a tab is taken as a plain path.
    return tab < 0 ? settings : settings.mid(tab + 1);
}

int unpackVersion(const QString& settings)
{
    const int tab = settings.lastIndexOf(QLatin1Char('\t'));
    if (tab < 0)
        return 0;
    // Reads whole digits with an optional minus sign, so "5.0" before the tab gives 5 and "+2"
    // gives 0. A number too large for an int also ends as 0, because toInt fails.
    static const QRegularExpression lead(QStringLiteral("^\\s*-?\\d+"));
    const auto m = lead.match(settings.left(tab));
    return m.hasMatch() ? m.captured(0).trimmed().toInt() : 0;
}

} // namespace

namespace modWDODBTypeExcel {
QString buildFilePath(int version, const QString& path) { return pack(version, path); }
QString getPathFromFilePath(const QString& settings) { return unpackPath(settings); }
int getVersionFromFilePath(const QString& settings) { return unpackVersion(settings); }

QString getConnectionString(const QString& settings)
{
    // Indexed by the stored version; neighbours share an entry where the provider uses one name
    // for both, as 4 and 5 do with "Excel 8.0".
    static const char* versions[] = {"Excel 3.0", "Excel 4.0", "Excel 5.0", "Excel 5.0", "Excel 8.0", "Excel 8.0", "Excel 12.0 Xml"};
    // Clamping keeps the index inside the seven entries: -1 is treated as 0 and 9 as 6. The upper
    // bound must grow with the array.
    const int v = qBound(0, getVersionFromFilePath(settings), 6);
    // Jet can't open the .xlsx formats, so version 6 needs the ACE provider.
    const QString provider = v == 6 ? QStringLiteral("Microsoft.ACE.OLEDB.12.0") : QStringLiteral("Microsoft.Jet.OLEDB.4.0");
    // Passing all the texts in one arg call matters: a path that contains "%1" is not expanded a
    // second time.
    return QStringLiteral("Provider=%1;Data Source='%2';Extended Properties=\"%3;HDR=Yes\";Persist Security Info=False;")
        .arg(provider, getPathFromFilePath(settings), QLatin1String(versions[v]));
}
} // namespace modWDODBTypeExcel

namespace modWDODBTypeDbase {
QString buildFilePath(int version, const QString& path) { return pack(version, path); }
QString getPathFromFilePath(const QString& settings) { return unpackPath(settings); }
int getVersionFromFilePath(const QString& settings) { return unpackVersion(settings); }

QString getTableNameFromFilePath(const QString& settings)
{
    return FileSystemUtilities::removeFileExtension(FileSystemUtilities::getFileNamePart(getPathFromFilePath(settings)));
}

// The folder is the database and its files are the tables, so only the folder goes into Data
// Source. A setting without a version counts as 0 and so as dBASE III; numbers above 2 are clamped
// to dBASE 5.0.
QString getConnectionString(const QString& settings)
{
    static const char* versions[] = {"dBASE III", "dBASE IV", "dBASE 5.0"};
    const int v = qBound(0, getVersionFromFilePath(settings), 2);
    const QString folder = FileSystemUtilities::normalizeFolder(FileSystemUtilities::getFolderPart(getPathFromFilePath(settings)));
    return QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source='%1';Extended Properties=\"%2\";Persist Security Info=False;")
        .arg(folder, QLatin1String(versions[v]));
}
} // namespace modWDODBTypeDbase

namespace modWDODBTypeFoxpro {
QString getPathFromFilePath(const QString& settings) { return settings; }

// Lower-casing lets "SALES.DBF" count as a free table (1); every other extension, or none, means a
// database (0).
int getSourceType(const QString& settings)
{
    const QString ext = FileSystemUtilities::getFileExtension(settings).toLower();
    return ext == QLatin1String("dbf") ? 1 : 0;
}

QString getTableNameFromFilePath(const QString& settings)
{
    return FileSystemUtilities::removeFileExtension(FileSystemUtilities::getFileNamePart(settings));
}

// A free table is reached through its folder with SourceType=DBF, a database through the .dbc file
// itself with SourceType=DBC. "C:\d\sales.dbf" gives SourceDB=C:\d, while "C:\d\shop.dbc" is
// passed whole.
QString getConnectionString(const QString& settings)
{
    const bool freeTable = getSourceType(settings) == 1;
    const QString source = freeTable ? FileSystemUtilities::normalizeFolder(FileSystemUtilities::getFolderPart(settings)) : settings;
    return QStringLiteral("Provider=MSDASQL.1;Extended Properties=\"Driver={Microsoft Visual FoxPro Driver};SourceType=%1;SourceDB=%2;Exclusive=No\";Persist Security Info=False;")
        .arg(freeTable ? QStringLiteral("DBF") : QStringLiteral("DBC"), source);
}
} // namespace modWDODBTypeFoxpro
