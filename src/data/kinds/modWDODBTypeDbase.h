#pragma once

#include "util/BoxEntries.h"

#include <QString>

// dBase files (kind 4): the settings pack the version and the .dbf path ("<version>\t<path>");
// versions 0 dBASE III, 1 dBASE IV, 2 dBASE 5.0.
namespace modWDODBTypeDbase {
QString getFileFilterDescription();
QString getFileFilter();
// The versions for a file-format box, the newest chosen.
BoxEntries getFileFormatEntries();
QString getFileFormatName(int version);
QString buildFilePath(int version, const QString& path);
QString getPathFromFilePath(const QString& settings);
int getVersionFromFilePath(const QString& settings);
QString getTableNameFromFilePath(const QString& settings);
QString getConnectionString(const QString& settings);
int getDriverId(int version);
QString getDriverFileType(int version);
bool isDataTypeSupported(int adoType);
} // namespace modWDODBTypeDbase
