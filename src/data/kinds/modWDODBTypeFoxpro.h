#pragma once

#include "util/BoxEntries.h"

#include <QString>

// FoxPro sources (kind 5): the settings are the path of a .dbc database (source type 0) or of a
// .dbf free table (source type 1).
namespace modWDODBTypeFoxpro {
QString getFileFilterDescription();
QString getFileFilter();
// The source types for a file-format box, the database chosen.
BoxEntries getFileFormatEntries();
QString getFileFormatName(int sourceType);
QString getSourceTypeName(int sourceType);
QString getPathFromFilePath(const QString& settings);
int getSourceType(const QString& settings);
QString getTableNameFromFilePath(const QString& settings);
QString getConnectionString(const QString& settings);
bool isDataTypeSupported(int adoType);
} // namespace modWDODBTypeFoxpro
