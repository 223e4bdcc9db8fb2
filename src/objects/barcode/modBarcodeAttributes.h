#pragma once

#include <QString>

class clsBarcodeAttributes;
class clsBarcodeProperties;

// The symbology attribute table, built once at start-up and read by symbology code (0 to 20).
// A code outside the table, or a question put before the table is built, answers empty text, 0
// or false.
namespace modBarcodeAttributes {

bool initializeBarcodeAttributesTable();
// The row of a code; none outside the table.
const clsBarcodeAttributes* getRow(int code);

QString getBarcodeIdentifier(int code);
// The sample data with the add-on's zeros of the properties' extension (EAN/UPC, ISBN, ISSN).
QString getDefaultData(int code, const clsBarcodeProperties* properties = nullptr);
bool isCheckDigitPresentByDefault(int code);
bool isTextFormatAvailable(int code);
int getMinimumLengthOfCode(int code);
// The longest data, the properties' add-on digits counted.
int getMaximumLengthOfCode(int code, const clsBarcodeProperties* properties = nullptr);
bool isCheckDigitAvailable(int code);
bool isCheckDigitIncludedInHRText(int code);
bool isCheckDigitOptional(int code);
bool isSeparatorCharacterPresent(int code);
bool isShowCheckDigitInHRTextAvailable(int code);
bool isShowStartStopBitInHRTextAvailable(int code);
bool isTextStyleAvailable(int code);
bool isTextPlacementAvailable(int code);
bool isTextAlignmentAvailableForExtendedStyle(int code);
bool isBarRatioAllowed(int code);
bool isBarWidthConstant(int code);
bool isBarHeightConstant(int code);
int getDefaultTextAlignment(int code);
int getDefaultTextPlacement(int code);
int getDefaultTextStyle(int code);
int getTotalBarsInBarcode(int code);
int getTotalBarsInChar(int code);
int getTotalBarsInBarcodeNotExtended(int code);
QString getStartBitPattern(int code);
QString getStopBitPattern(int code);
QString getCenterBitPattern(int code);
int getLeftHandBars(int code);
int getRightHandBars(int code);

} // namespace modBarcodeAttributes
