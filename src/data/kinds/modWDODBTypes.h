#pragma once

#include "util/DataSourceKinds.h"

#include <QString>

#include <functional>

// Rules that depend only on the data-source kind: connection strings, predicates and literals.
namespace modWDODBTypes {

bool isFlatFileDBType(int dbType, int fileType);
bool isAuthenticationRequiredForDBType(int dbType, int fileType);
bool isDataTypeSupported(int adoType);
QString getInternalServerConnectionString(const QString& server, const QString& database, const QString& login,
                                          const QString& password);
QString getTextConnectionString(const QString& filePath);
QString getFileDSNConnectionString(const QString& dsnFilePath);
QString getDSNConnectionString(const QString& dsn);
QString getDataLinkConnectionString(const QString& udlFilePath);
QString getAccessConnectionString(const QString& filePath);
bool isOLEBitmapFormatSupported(int dbType);
bool hasTableTypeCategories(int dbType, int fileType);
QString getDateDelimiterPrefix(int dbType);
QString getDateDelimiterSuffix(int dbType);
QString getBooleanLiteral(const QString& trueFalseText, int dbType);
QString getBooleanTrueFalseString(const QString& literal, int dbType);
int getEffectiveDBType(int dbType);

// The company database's type as the company address gives it; unknown without one.
// The company subsystem installs it (modFilePathsCommon::setCompanyDatabaseTypeProvider); without
// it the company database resolves to the sample database.
int getCompanyDatabaseType();

} // namespace modWDODBTypes
