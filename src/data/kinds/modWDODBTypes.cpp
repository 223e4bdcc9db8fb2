/*
 * Answers questions that depend on a data source's numeric kind and, for Excel and FoxPro, on its
 * file type: which connection string opens it, what it can do, and how dates and booleans are
 * written in its SQL. The functions are plain lookups that keep no state. The date and boolean
 * functions first pass the kind through getEffectiveDBType, which swaps the company database for
 * the kind that really backs it, while the yes/no predicates test the kind exactly as given. At
 * program start the code also registers kindTexts, so that util can get captions and file filters
 * without depending on this folder.
 */
#include "data/kinds/modWDODBTypes.h"

#include "data/kinds/HelperUtilities.h"
#include "data/kinds/modWDODBTypeDbase.h"
#include "data/kinds/modWDODBTypeExcel.h"
#include "data/kinds/modWDODBTypeFoxpro.h"
#include "data/kinds/modWDODBTypeText.h"
#include "platform/recordset/AdoTypes.h"
#include "text/modProductCaption.h"
#include "util/modFilePathsCommon.h"

namespace modWDODBTypes {

// With no type to report, the optional is empty and cdtUnknown comes back, which
// getEffectiveDBType then maps to the sample database.
int getCompanyDatabaseType() { return modFilePathsCommon::getCompanyDatabaseType().value_or(cdtUnknown); }

bool isFlatFileDBType(int dbType, int fileType)
{
    // Excel 3 and 4 files count as flat, while other Excel file types do not. FoxPro is flat only
    // as free tables, not as a database container. A kind that is not listed counts as not flat.
    switch (dbType) {
    case dskText: case dskDbase: case dskParadox: return true;
    case dskExcel: return fileType == xlExcel3 || fileType == xlExcel4;
    case dskFoxPro: return fileType == fpFreeTables;
    default: return false;
    }
}

bool isAuthenticationRequiredForDBType(int dbType, int fileType)
{
    // The company database is listed itself, so the answer for it is yes whatever it resolves to.
    // FoxPro free tables need no login, but every other FoxPro file type does.
    switch (dbType) {
    case dskCompanyDatabase: case dskAccess: case dskODBCFileDSN: case dskODBCDSN: case dskDataLinkFile:
    case dskConnectionString:
        return true;
    case dskFoxPro: return fileType != fpFreeTables;
    default: return false;
    }
}

bool isDataTypeSupported(int t)
{
    using namespace Ado;
    // This is an allow list: an ADO type that is not named here, such as adBigInt or adGUID, is
    // reported as unsupported.
    switch (t) {
    case adSmallInt: case adInteger: case adSingle: case adDouble: case adCurrency: case adDate: case adBoolean:
    case adUnsignedTinyInt: case adBinary: case adNumeric: case adVarWChar: case adLongVarWChar: case adVarBinary:
    case adLongVarBinary:
        return true;
    default:
        return false;
    }
}

QString getInternalServerConnectionString(const QString& server, const QString&, const QString& login,
                                          const QString& password)
{
    return QStringLiteral("Provider=SQLNCLI10; Server=") + server + QStringLiteral("; Database=Quendel;")
           + QStringLiteral("Uid=") + login + QStringLiteral(";") + QStringLiteral("Pwd=") + password + QStringLiteral(";");
}

QString getTextConnectionString(const QString& filePath)
{
    // The text driver treats a folder as the database and the files in it as tables, so only the
    // folder part of the path goes into DBQ and DefaultDir. The file name has to be given in the
    // query.
    const QString folder = FileSystemUtilities::normalizeFolder(FileSystemUtilities::getFolderPart(filePath));
    // The driver settings are wrapped in double quotes because they contain semicolons, which
    // would otherwise end the Extended Properties value at the first one.
    return QStringLiteral("Provider=MSDASQL.1;") + QStringLiteral("Extended Properties=") + QLatin1Char('"')
           + QStringLiteral("DBQ=") + folder + QStringLiteral(";") + QStringLiteral("DefaultDir=") + folder + QStringLiteral(";")
           + QStringLiteral("Driver={Microsoft Text Driver (*.txt; *.csv)};") + QStringLiteral("DriverId=27;")
           + QStringLiteral("Extensions=") + QStringLiteral("*") + QStringLiteral(";") + QStringLiteral("FIL=text;")
           + QStringLiteral("MaxBufferSize=2048;") + QStringLiteral("MaxScanRows=25;") + QStringLiteral("PageTimeout=5;")
           + QStringLiteral("SafeTransactions=0;") + QStringLiteral("Threads=3;") + QStringLiteral("UID=admin;")
           + QStringLiteral("UserCommitSync=Yes;") + QLatin1Char('"');
}

QString getFileDSNConnectionString(const QString& dsnFilePath)
{
    return QStringLiteral("Provider=MSDASQL.1;FILEDSN=") + dsnFilePath + QStringLiteral(";");
}

QString getDSNConnectionString(const QString& dsn)
{
    return QStringLiteral("Provider=MSDASQL.1;Data Source=") + dsn + QStringLiteral(";");
}

QString getDataLinkConnectionString(const QString& udlFilePath)
{
    // Only the link file is named here; provider, server and login are read from that file when
    // the connection opens.
    return QStringLiteral("File Name=") + udlFilePath + QStringLiteral(";");
}

QString getAccessConnectionString(const QString& filePath)
{
    const QString ext = FileSystemUtilities::getFileExtension(filePath);
    // The Jet provider cannot open the accdb format, so that extension, in any case, selects ACE.
    // Everything else, including a path with no extension, goes to Jet.
    const QString provider = ext.compare(QLatin1String("accdb"), Qt::CaseInsensitive) == 0
                                 ? QStringLiteral("Microsoft.ACE.OLEDB.12.0;")
                                 : QStringLiteral("Microsoft.Jet.OLEDB.4.0;");
    return QStringLiteral("Provider=") + provider + QStringLiteral("Data Source='") + filePath + QStringLiteral("';")
           + QStringLiteral("Mode=ReadWrite;") + QStringLiteral("Persist Security Info=False;");
}

bool isOLEBitmapFormatSupported(int dbType) { return dbType == dskSampleDatabase || dbType == dskAccess; }

bool hasTableTypeCategories(int dbType, int fileType)
{
    // FoxPro has table categories only as a database container; a kind not listed here is taken to
    // have them.
    switch (dbType) {
    case dskExcel: case dskText: case dskDbase: case dskParadox: return false;
    case dskFoxPro: return fileType == fpDatabase;
    default: return true;
    }
}

int getEffectiveDBType(int dbType)
{
    // Only the company database is indirect, so any other kind returns unchanged and the company's
    // type is not looked up.
    if (dbType != dskCompanyDatabase)
        return dbType;
    switch (getCompanyDatabaseType()) {
    case cdtCompanyFile: case cdtProtectedAccessFile: return dskAccess;
    // An internal server is reached through a connection string, so it shares that kind's rules.
    case cdtInternalServer: case cdtConnectionString: return dskConnectionString;
    case cdtODBCFileDSN: return dskODBCFileDSN;
    case cdtODBCDSN: return dskODBCDSN;
    case cdtDataLinkFile: return dskDataLinkFile;
    default: return dskSampleDatabase;
    }
}

QString getDateDelimiterPrefix(int dbType)
{
    const int k = getEffectiveDBType(dbType);
    // The range test relies on the numeric order of the kinds: a kind numbered between
    // dskSampleDatabase and dskDbase takes this branch. The same test appears in the suffix and in
    // both boolean functions, so renumbering or inserting kinds affects all four.
    if (k >= dskSampleDatabase && k <= dskDbase) return QStringLiteral("#");
    // Together with the suffix this gives the strict FoxPro date form, for example {^2024-01-31}.
    // Prefix and suffix must be used with the same kind, or the delimiters will not pair up.
    if (k == dskFoxPro) return QStringLiteral("{^");
    return QStringLiteral("'");
}

QString getDateDelimiterSuffix(int dbType)
{
    const int k = getEffectiveDBType(dbType);
    if (k >= dskSampleDatabase && k <= dskDbase) return QStringLiteral("#");
    if (k == dskFoxPro) return QStringLiteral("}");
    return QStringLiteral("'");
}

QString getBooleanLiteral(const QString& trueFalseText, int dbType)
{
    const QString t = trueFalseText.trimmed().toLower();
    bool value = false;
    // The English word is accepted next to the localized caption, without regard to case or outer
    // spaces. Any other text, including an empty one, counts as false.
    if (t == QLatin1String("true") || t == modProductCaption::captionTrue().toLower())
        value = true;
    const int k = getEffectiveDBType(dbType);
    // For example, " True " gives -1 for a kind in this range, .T. for FoxPro and 1 for the rest.
    if (k >= dskSampleDatabase && k <= dskDbase) return value ? QStringLiteral("-1") : QStringLiteral("0");
    if (k == dskFoxPro) return value ? QStringLiteral(".T.") : QStringLiteral(".F.");
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

QString getBooleanTrueFalseString(const QString& literal, int dbType)
{
    const int k = getEffectiveDBType(dbType);
    // FoxPro logicals such as .T. are not numbers, so they must be handled before the integer
    // parse below, which would reject them.
    if (k == dskFoxPro)
        return StringUtilities::getBooleanTextForFoxProLogical(literal);
    bool ok = false;
    const int n = literal.trimmed().toInt(&ok);
    // A literal that is not a whole number gives a null string rather than false, so a caller can
    // tell unreadable from false.
    if (!ok)
        return QString();
    if (k >= dskSampleDatabase && k <= dskDbase)
        return StringUtilities::getBooleanTextForMinusOneOrZero(n);
    return StringUtilities::getBooleanTextForOneOrZero(n);
}

} // namespace modWDODBTypes

namespace {
// The kinds' own captions and filters, for the list of data-source kinds in util.
modFilePathsCommon::KindTexts kindTexts(int kind)
{
    // A kind without a case gets empty texts, and the company database has a caption but no
    // filter.
    switch (kind) {
    case dskCompanyDatabase: return {modProductCaption::captionQuendelServer(), QString()};
    case dskExcel: return {modWDODBTypeExcel::getFileFilterDescription(), modWDODBTypeExcel::getFileFilter()};
    case dskText: return {modWDODBTypeText::getFileFilterDescription(), modWDODBTypeText::getFileFilter()};
    case dskDbase: return {modWDODBTypeDbase::getFileFilterDescription(), modWDODBTypeDbase::getFileFilter()};
    case dskFoxPro: return {modWDODBTypeFoxpro::getFileFilterDescription(), modWDODBTypeFoxpro::getFileFilter()};
    default: return {};
    }
}

// The constant exists only for its initializer: the comma expression registers the provider during
// static initialization and then yields true. Without it, nothing in this code would install the
// texts.
[[maybe_unused]] const bool kindTextsInstalled = (modFilePathsCommon::setKindTextsProvider(kindTexts), true);
} // namespace
