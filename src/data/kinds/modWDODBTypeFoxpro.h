#pragma once

#include <QString>

// FoxPro sources: the settings are the path of a .dbc database (source type 0) or of a .dbf
// free table (source type 1).
namespace modWDODBTypeFoxpro {
QString getPathFromFilePath(const QString& settings);
int getSourceType(const QString& settings);
QString getTableNameFromFilePath(const QString& settings);
QString getConnectionString(const QString& settings);
} // namespace modWDODBTypeFoxpro
