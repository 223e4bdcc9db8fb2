#pragma once

#include <QString>

class QWidget;

// Text-file sources (kind 3): the words of the schema file for formats and character sets, the
// text driver's column types, currency-format samples, the file filter and the supported types.
namespace modWDODBTypeText {
QString getCharacterSetName(int characterSet, const QString& codePage);
QString getTextFormatName(int textFormat, const QString& delimiter);
QString getFixedFormatName(int fixedFormat);
QString getCurrencyPosFormatSample(int format, const QString& currencySymbol);
QString getCurrencyNegFormatSample(int format, const QString& currencySymbol);
void fillBoxWithCurrencyPosFormats(QWidget* box, const QString& currencySymbol, int selectFormat);
void fillBoxWithCurrencyNegFormats(QWidget* box, const QString& currencySymbol, int selectFormat);
int getTextColumnTypeFromName(const QString& typeName);
QString getTextColumnTypeName(int adoType);
void fillBoxWithTextColumnTypes(QWidget* box);
QString getFileFilterDescription();
QString getFileFilter();
bool isDataTypeSupported(int adoType);
} // namespace modWDODBTypeText
