#pragma once

#include <QString>

// dBase files: the settings pack the file version and the .dbf path ("<version>\t<path>").
namespace modWDODBTypeDbase {
QString buildFilePath(int version, const QString& path);
QString getPathFromFilePath(const QString& settings);
int getVersionFromFilePath(const QString& settings);
QString getTableNameFromFilePath(const QString& settings);
QString getConnectionString(const QString& settings);
} // namespace modWDODBTypeDbase
