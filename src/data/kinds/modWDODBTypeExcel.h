#pragma once

#include "util/BoxEntries.h"

#include <QString>

// The file-format versions of Excel sources, as the file-format box lists them; the number is
// stored in the settings. The two oldest hold one table per file.
enum ExcelVersion : int {
    xlExcel3 = 0,
    xlExcel4 = 1,
    xlExcel5 = 2,
    xlExcel95 = 3,
    xlExcel97 = 4,
    xlExcel2000 = 5,
    xlExcel2007 = 6, // .xlsx and the later formats
};

// Excel workbooks (kind dskExcel): the settings pack the version and the workbook path
// ("<version>\t<path>").
namespace modWDODBTypeExcel {
QString getFileFilterDescription();
QString getFileFilter();
// The versions for a file-format box, the newest chosen.
BoxEntries getFileFormatEntries();
QString getFileFormatName(int version);
QString buildFilePath(int version, const QString& path);
QString getPathFromFilePath(const QString& settings);
int getVersionFromFilePath(const QString& settings);
QString getConnectionString(const QString& settings);
QString getAceConnectionString(const QString& settings);
QString getDriverName(int version);
int getDriverId(int version);
QString getDriverFileType(int version);
bool isDataTypeSupported(int adoType);
} // namespace modWDODBTypeExcel
