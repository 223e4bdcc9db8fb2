#pragma once

#include <QString>

// Excel workbooks: the settings pack the file version and the workbook path ("<version>\t<path>").
namespace modWDODBTypeExcel {
QString buildFilePath(int version, const QString& path);
QString getPathFromFilePath(const QString& settings);
int getVersionFromFilePath(const QString& settings);
QString getConnectionString(const QString& settings);
} // namespace modWDODBTypeExcel
