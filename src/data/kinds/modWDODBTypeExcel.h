#pragma once

#include "util/BoxEntries.h"

#include <QString>

// Excel workbooks (kind 2): the settings pack the version and the workbook path
// ("<version>\t<path>"); versions 0 to 6 as the file-format box lists them.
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
