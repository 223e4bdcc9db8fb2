#pragma once

#include "util/BoxEntries.h"

#include <QString>

// What a FoxPro source's settings name.
enum FoxProSourceType : int { fpDatabase = 0, fpFreeTables = 1 };

// FoxPro sources (kind dskFoxPro): the settings are the path of a .dbc database or of a .dbf
// free table.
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
