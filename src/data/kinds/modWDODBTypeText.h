#pragma once

#include "util/BoxEntries.h"

#include <QString>

// The schema-file settings of a text source; the numbers are stored in its settings.
enum TextFileCharacterSet : int { tcsANSI = 0, tcsOEM = 1, tcsUnicode = 2, tcsCodePage = 3 };
enum TextFileFormat : int { tffCSVDelimited = 0, tffTabDelimited = 1, tffCustomDelimited = 2, tffFixedLength = 3 };
enum TextFileFixedFormat : int { tfxRaggedEdge = 0, tfxTrueFixedLength = 1 };

// Text-file sources (kind dskText): the words of the schema file for formats and character sets, the
// text driver's column types, currency-format samples, the file filter and the supported types.
namespace modWDODBTypeText {
QString getCharacterSetName(int characterSet, const QString& codePage);
QString getTextFormatName(int textFormat, const QString& delimiter);
QString getFixedFormatName(int fixedFormat);
QString getCurrencyPosFormatSample(int format, const QString& currencySymbol);
QString getCurrencyNegFormatSample(int format, const QString& currencySymbol);
// The samples of every format, the given one chosen (the first when out of range); without a
// currency symbol the negative formats leave the box as it is.
BoxEntries getCurrencyPosFormatEntries(const QString& currencySymbol, int selectFormat);
BoxEntries getCurrencyNegFormatEntries(const QString& currencySymbol, int selectFormat);
int getTextColumnTypeFromName(const QString& typeName);
QString getTextColumnTypeName(int adoType);
BoxEntries getTextColumnTypeEntries();
QString getFileFilterDescription();
QString getFileFilter();
bool isDataTypeSupported(int adoType);
} // namespace modWDODBTypeText
