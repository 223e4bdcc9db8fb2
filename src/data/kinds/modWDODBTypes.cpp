#include "data/kinds/modWDODBTypes.h"

#include "data/kinds/HelperUtilities.h"
#include "text/modProductCaption.h"

namespace modWDODBTypes {

namespace {
std::function<int()>& companyTypeProvider()
{
    static std::function<int()> provider;
    return provider;
}
} // namespace

void setCompanyDatabaseTypeProvider(std::function<int()> provider) { companyTypeProvider() = std::move(provider); }

int getCompanyDatabaseType()
{
    const auto& p = companyTypeProvider();
    return p ? p() : -1;
}

bool isFlatFileDBType(int dbType, int fileType)
{
    switch (dbType) {
    case 3: case 4: case 6: return true;
    case 2: return fileType == 0 || fileType == 1;
    case 5: return fileType == 1;
    default: return false;
    }
}

bool isAuthenticationRequiredForDBType(int dbType, int fileType)
{
    switch (dbType) {
    case -1: case 1: case 7: case 8: case 9: case 10: return true;
    case 5: return fileType != 1;
    default: return false;
    }
}

bool isDataTypeSupported(int t)
{
    switch (t) {
    case 2: case 3: case 4: case 5: case 6: case 7: case 11: case 17: case 128: case 131:
    case 202: case 203: case 204: case 205:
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
    const QString folder = FileSystemUtilities::normalizeFolder(FileSystemUtilities::getFolderPart(filePath));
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
    return QStringLiteral("File Name=") + udlFilePath + QStringLiteral(";");
}

QString getAccessConnectionString(const QString& filePath)
{
    const QString ext = FileSystemUtilities::getFileExtension(filePath);
    const QString provider = ext.compare(QLatin1String("accdb"), Qt::CaseInsensitive) == 0
                                 ? QStringLiteral("Microsoft.ACE.OLEDB.12.0;")
                                 : QStringLiteral("Microsoft.Jet.OLEDB.4.0;");
    return QStringLiteral("Provider=") + provider + QStringLiteral("Data Source='") + filePath + QStringLiteral("';")
           + QStringLiteral("Mode=ReadWrite;") + QStringLiteral("Persist Security Info=False;");
}

bool isOLEBitmapFormatSupported(int dbType) { return dbType == 0 || dbType == 1; }

bool hasTableTypeCategories(int dbType, int fileType)
{
    switch (dbType) {
    case 2: case 3: case 4: case 6: return false;
    case 5: return fileType == 0;
    default: return true;
    }
}

int getEffectiveDBType(int dbType)
{
    if (dbType != -1)
        return dbType;
    switch (getCompanyDatabaseType()) {
    case 0: case 2: return 1;
    case 1: case 6: return 10;
    case 3: return 7;
    case 4: return 8;
    case 5: return 9;
    default: return 0;
    }
}

QString getDateDelimiterPrefix(int dbType)
{
    const int k = getEffectiveDBType(dbType);
    if (k >= 0 && k <= 4) return QStringLiteral("#");
    if (k == 5) return QStringLiteral("{^");
    return QStringLiteral("'");
}

QString getDateDelimiterSuffix(int dbType)
{
    const int k = getEffectiveDBType(dbType);
    if (k >= 0 && k <= 4) return QStringLiteral("#");
    if (k == 5) return QStringLiteral("}");
    return QStringLiteral("'");
}

QString getBooleanLiteral(const QString& trueFalseText, int dbType)
{
    const QString t = trueFalseText.trimmed().toLower();
    bool value = false;
    if (t == QLatin1String("true") || t == modProductCaption::captionTrue().toLower())
        value = true;
    const int k = getEffectiveDBType(dbType);
    if (k >= 0 && k <= 4) return value ? QStringLiteral("-1") : QStringLiteral("0");
    if (k == 5) return value ? QStringLiteral(".T.") : QStringLiteral(".F.");
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

QString getBooleanTrueFalseString(const QString& literal, int dbType)
{
    const int k = getEffectiveDBType(dbType);
    if (k == 5)
        return StringUtilities::getBooleanTextForFoxProLogical(literal);
    bool ok = false;
    const int n = literal.trimmed().toInt(&ok);
    if (!ok)
        return QString();
    if (k >= 0 && k <= 4)
        return StringUtilities::getBooleanTextForMinusOneOrZero(n);
    return StringUtilities::getBooleanTextForOneOrZero(n);
}

} // namespace modWDODBTypes
