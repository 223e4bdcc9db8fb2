#pragma once

#include "util/BoxEntries.h"

#include <QString>

// The file-format versions of dBase sources; the number is stored in the settings.
enum DbaseVersion : int { dbfDbase3 = 0, dbfDbase4 = 1, dbfDbase5 = 2 };

// dBase files (kind dskDbase): the settings pack the version and the .dbf path
// ("<version>\t<path>").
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
