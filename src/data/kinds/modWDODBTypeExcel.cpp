/*
 * Describes Excel workbooks as a data source and builds connection strings for them in two ways,
 * through the ODBC driver or through the ACE provider. Both start from the packed setting; the
 * ODBC string takes its driver id and file type from the version table, while the ACE string uses
 * only the path.
 */
#include "data/kinds/modWDODBTypeExcel.h"

#include "data/kinds/HelperUtilities.h"
#include "data/kinds/modWDODBTypeFileSettings.h"
#include "platform/recordset/AdoTypes.h"

namespace modWDODBTypeExcel {

namespace {
// Rows follow ExcelVersion, because the stored number is the index. The first text is shown in the
// box and the second goes to the driver as FIL. Some versions share a driver id (5.0 and 95 both
// use 22), so only FIL tells them apart.
const modWDODBTypeFileSettings::DriverVersion kVersions[] = {
    {"Excel 3.0", "Excel 3.0", 534},       {"Excel 4.0", "Excel 4.0", 278}, {"Excel 5.0", "Excel 5.0", 22},
    {"Excel 95/7.0", "Excel 7.0", 22},     {"Excel 97", "Excel 97", 790},   {"Excel 2000/2003", "Excel 8.0", 790},
    {"Excel", "Excel 12.0", 1046},
};
const QString kDq = QStringLiteral("\"");
} // namespace

QString getFileFilterDescription() { return QStringLiteral("Microsoft Excel (*.xls; *.xlsx)"); }
QString getFileFilter() { return getFileFilterDescription() + QStringLiteral("|*.xls;*.xlsx"); }

BoxEntries getFileFormatEntries()
{
    return BoxEntries::fromTexts(modWDODBTypeFileSettings::versionEntries(kVersions), xlExcel2007);
}

QString getFileFormatName(int number) { return modWDODBTypeFileSettings::versionEntry(kVersions, number); }

QString buildFilePath(int number, const QString& path) { return modWDODBTypeFileSettings::pack(number, path); }
QString getPathFromFilePath(const QString& settings) { return modWDODBTypeFileSettings::unpackPath(settings); }
int getVersionFromFilePath(const QString& settings) { return modWDODBTypeFileSettings::unpackVersion(settings); }

// The returned text already ends with a semicolon, so getConnectionString appends DriverId
// directly after it. Only xlExcel2007 selects the driver that also opens .xlsx; other numbers,
// unknown ones included, get the .xls driver.
QString getDriverName(int number)
{
    return number == xlExcel2007 ? QStringLiteral("{Microsoft Excel Driver (*.xls, *.xlsx, *.xlsm, *.xlsb)};")
                       : QStringLiteral("{Microsoft Excel Driver (*.xls)};");
}

int getDriverId(int number) { return modWDODBTypeFileSettings::versionDriverId(kVersions, number); }

QString getDriverFileType(int number) { return modWDODBTypeFileSettings::versionFileType(kVersions, number); }

// DBQ names the workbook itself, unlike the dBase string, which names a folder. For
// "6\tC:\data\book.xlsx" the result has DefaultDir=C:\data, DriverId=1046 and FIL=Excel 12.0.
QString getConnectionString(const QString& settings)
{
    const QString path = getPathFromFilePath(settings);
    const int number = getVersionFromFilePath(settings);
    // The oldest versions are one table per file: the file itself is the default directory.
    const QString defaultDir = (number == xlExcel3 || number == xlExcel4)
        ? path
        : FileSystemUtilities::normalizeFolder(FileSystemUtilities::getFolderPart(path));
    return QStringLiteral("Provider=MSDASQL.1;") + QStringLiteral("Persist Security Info=False;")
        + QStringLiteral("Extended Properties=") + kDq + QStringLiteral("DBQ=") + path + QStringLiteral(";")
        + QStringLiteral("DefaultDir=") + defaultDir + QStringLiteral(";") + QStringLiteral("Driver=")
        + getDriverName(number) + QStringLiteral("DriverId=") + QString::number(getDriverId(number))
        + QStringLiteral(";") + QStringLiteral("FIL=") + getDriverFileType(number) + QStringLiteral(";")
        + QStringLiteral("MaxBufferSize=2048;MaxScanRows=0;PageTimeout=5;ReadOnly=0;SafeTransactions=0;"
                         "Threads=3;UID=admin;UserCommitSync=Yes;")
        + kDq;
}

// The version in the setting has no effect here. HDR=YES makes the first row supply the column
// names, and the quotes are needed because the value contains a semicolon.
QString getAceConnectionString(const QString& settings)
{
    return QStringLiteral("Provider=Microsoft.ACE.OLEDB.12.0;Data Source=") + getPathFromFilePath(settings)
        + QStringLiteral(";Extended Properties=") + kDq + QStringLiteral("Excel 12.0;HDR=YES") + kDq
        + QStringLiteral(";");
}

// A closed list: a type not named here, adInteger for example, counts as unsupported.
bool isDataTypeSupported(int adoType)
{
    using namespace Ado;
    return adoType == adDouble || adoType == adCurrency || adoType == adBoolean || adoType == adDBTimeStamp
           || adoType == adVarChar;
}

} // namespace modWDODBTypeExcel
