/*
 * Holds one row of attributes for each symbology code and answers questions about a code from it.
 * initializeBarcodeAttributesTable has to run first; until then getRow finds nothing. The
 * single-value questions go through ask, which looks the row up and calls one getter on it.
 * Default data and maximum length also depend on the add-on that the barcode's properties select.
 */
#include "objects/barcode/modBarcodeAttributes.h"

#include "objects/barcode/clsBarcodeAttributes.h"
#include "objects/barcode/clsBarcodeProperties.h"

#include <QList>

namespace modBarcodeAttributes {

namespace {
// The list is created on the first call, so it can be used whatever the order in which static
// objects of the program are set up. It stays empty until the table is built.
QList<clsBarcodeAttributes>& table()
{
    static QList<clsBarcodeAttributes> rows;
    return rows;
}

// Calls the getter on the code's row. Without a row the answer is T(), so the type named by the
// caller also fixes the fallback: empty text, 0 or false.
template <class T, class Getter>
T ask(int code, Getter getter)
{
    const clsBarcodeAttributes* row = getRow(code);
    return row ? (row->*getter)() : T();
}

// The number of digits the selected extension adds: 2, 5, or 0 for any other setting or without
// properties.
int addOnDigits(const clsBarcodeProperties* properties)
{
    if (!properties)
        return 0;
    return properties->getEan13Ext() == clsBarcodeProperties::exTwoDigits    ? 2
           : properties->getEan13Ext() == clsBarcodeProperties::exFiveDigits ? 5
                                                                              : 0;
}
}

bool initializeBarcodeAttributesTable()
{
    QList<clsBarcodeAttributes> rows(21);
    for (int code = 0; code <= 20; ++code)
        rows[code].initializeAttribute(code);
    // The finished rows replace the old ones in one step. Pointers handed out earlier by getRow do
    // not survive a rebuild.
    table() = rows;
    return true;
}

const clsBarcodeAttributes* getRow(int code)
{
    // The size test covers the unbuilt table too, since an empty list has no valid code. The row
    // stays the property of the table, so callers must not delete it.
    return code >= 0 && code < table().size() ? &table()[code] : nullptr;
}

QString getBarcodeIdentifier(int code) { return ask<QString>(code, &clsBarcodeAttributes::getBarcodeIdentifier); }

QString getDefaultData(int code, const clsBarcodeProperties* properties)
{
    const QString sample = ask<QString>(code, &clsBarcodeAttributes::getDefaultBarcodeData);
    // As many zeros as the add-on has digits, so empty text without an extension.
    const QString addOn(addOnDigits(properties), QLatin1Char('0'));
    // These codes take the zeros directly after the sample: a two-digit add-on appends 00.
    if (code == 0 || code == 2 || code == 13 || code == 17)
        return sample + addOn;
    // These two set the add-on off with a hyphen, as in -00000 for five digits, and leave the
    // hyphen out when there is no add-on. The remaining codes ignore the extension.
    if ((code == 3 || code == 4) && !addOn.isEmpty())
        return sample + QLatin1Char('-') + addOn;
    return sample;
}

int getMaximumLengthOfCode(int code, const clsBarcodeProperties* properties)
{
    // A row maximum of 13 with a two-digit add-on gives 15.
    return ask<int>(code, &clsBarcodeAttributes::getMaximumLengthOfCode) + addOnDigits(properties);
}

bool isCheckDigitPresentByDefault(int code) { return ask<bool>(code, &clsBarcodeAttributes::getDefaultCheckDigitPresent); }
// Decides, together with the barcode's own switch, whether masked and uccText apply the text mask.
bool isTextFormatAvailable(int code) { return ask<bool>(code, &clsBarcodeAttributes::getIsTextFormatAvailable); }
int getMinimumLengthOfCode(int code) { return ask<int>(code, &clsBarcodeAttributes::getMinimumLengthOfCode); }
bool isCheckDigitAvailable(int code) { return ask<bool>(code, &clsBarcodeAttributes::getIsCheckDigitAvailable); }
bool isCheckDigitIncludedInHRText(int code) { return ask<bool>(code, &clsBarcodeAttributes::getIsCheckDigitIncludedInHRText); }
bool isCheckDigitOptional(int code) { return ask<bool>(code, &clsBarcodeAttributes::getIsCheckDigitOptional); }
bool isSeparatorCharacterPresent(int code) { return ask<bool>(code, &clsBarcodeAttributes::getIsSeparatorCharPresent); }
bool isShowCheckDigitInHRTextAvailable(int code)
{
    return ask<bool>(code, &clsBarcodeAttributes::getIsShowCheckDigitInHRTextAvailable);
}
bool isShowStartStopBitInHRTextAvailable(int code)
{
    return ask<bool>(code, &clsBarcodeAttributes::getIsShowStartStopBitInHRTextAvailable);
}
bool isTextStyleAvailable(int code) { return ask<bool>(code, &clsBarcodeAttributes::getIsTextStyleAvailable); }
bool isTextPlacementAvailable(int code) { return ask<bool>(code, &clsBarcodeAttributes::getIsTextPlacementAvailable); }
bool isTextAlignmentAvailableForExtendedStyle(int code)
{
    return ask<bool>(code, &clsBarcodeAttributes::getIsTextAlignmentAvailableForExtendedStyle);
}
bool isBarRatioAllowed(int code) { return ask<bool>(code, &clsBarcodeAttributes::getIsBarRatioAllowed); }
bool isBarWidthConstant(int code) { return ask<bool>(code, &clsBarcodeAttributes::getIsBarWidthConstant); }
bool isBarHeightConstant(int code) { return ask<bool>(code, &clsBarcodeAttributes::getIsBarHeightConstant); }
int getDefaultTextAlignment(int code) { return ask<int>(code, &clsBarcodeAttributes::getDefaultTextAlignment); }
// renderPostal takes the text placement from here for its symbologies other than Postnet.
int getDefaultTextPlacement(int code) { return ask<int>(code, &clsBarcodeAttributes::getDefaultTextPlacement); }
int getDefaultTextStyle(int code) { return ask<int>(code, &clsBarcodeAttributes::getDefaultTextStyle); }
// renderAddOn divides the box width by this count and refuses the 0 that a missing row gives.
int getTotalBarsInBarcode(int code) { return ask<int>(code, &clsBarcodeAttributes::getTotalBarsInBarcode); }
int getTotalBarsInChar(int code) { return ask<int>(code, &clsBarcodeAttributes::getTotalBarsInChar); }
// Sets the width over which renderEanFamily lays out the ISBN or ISSN title line.
int getTotalBarsInBarcodeNotExtended(int code)
{
    return ask<int>(code, &clsBarcodeAttributes::getTotalBarsInBarcodeNotExtended);
}
// textWithCheck writes this text at both ends of the readable line for the Code 39 and Code 93
// families.
QString getStartBitPattern(int code) { return ask<QString>(code, &clsBarcodeAttributes::getStartBitPattern); }
QString getStopBitPattern(int code) { return ask<QString>(code, &clsBarcodeAttributes::getStopBitPattern); }
QString getCenterBitPattern(int code) { return ask<QString>(code, &clsBarcodeAttributes::getCenterBitPattern); }
int getLeftHandBars(int code) { return ask<int>(code, &clsBarcodeAttributes::getLeftHandBars); }
int getRightHandBars(int code) { return ask<int>(code, &clsBarcodeAttributes::getRightHandBars); }

} // namespace modBarcodeAttributes
