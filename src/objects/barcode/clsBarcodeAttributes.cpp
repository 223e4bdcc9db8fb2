/*
 * Keeps the fixed data of 21 linear symbologies and copies one row of it into an attribute object.
 * The symbology code is the array index: initializeAttribute checks its range, row picks the entry
 * from a constant table, and the values go one by one into the members that the getters hand out.
 * A new attribute therefore needs a field in Row, a value in each of the 21 rows, a member with
 * its getter and a copy statement in initializeAttribute.
 */
#include "objects/barcode/clsBarcodeAttributes.h"

using namespace Qt::Literals::StringLiterals;

namespace {
// An aggregate filled by position, so the order of the fields must match the order of the values
// in each table row. Swapping two neighbouring ints or bools still compiles but exchanges the
// meaning of two columns.
struct Row {
    // The notation of the patterns differs by row: 0/1 modules (101 for UPC-A), N and W for narrow
    // and wide (NNNN for Interleaved 2 of 5), a character (* for Code 39) or leading digits (978
    // for ISBN). Code that reads them has to know the symbology.
    QString identifier, start, stop, center, separator, termination;
    // Fixed totals follow from the patterns: UPC-A has 3 + 5 + 3 guard modules and 12 digits of 7,
    // which makes 95; Supplement 5 has a start of 4, 5 digits of 7 and 4 separators of 2, which
    // makes 47. A total of 0 means the row gives no fixed figure, as for Code 39 with its 1 to 255
    // characters.
    int leftHandBars, rightHandBars, barsInChar, barsInBarcode, barsNotExtended, barsInSeparator, outerDigitSpace,
        minimumLength, maximumLength;
    QString defaultData;
    bool checkDigitByDefault;
    int textAlignment, textPlacement, textStyle;
    // Some columns go together: a row with checkDigitOptional also has checkDigitAvailable,
    // textStyleAvailable and textFormatAvailable are opposites in each row, and the postal rows 1,
    // 19 and 20 combine constant bar width and height with no choice of text placement.
    bool separatorPresent, checkDigitAvailable, checkDigitInText, checkDigitOptional, showCheckDigitAvailable,
        showStartStopAvailable, textStyleAvailable, textPlacementAvailable, alignmentForExtended, textFormatAvailable,
        barRatioAllowed, barWidthConstant, barHeightConstant;
};

// One row per symbology code, 0 to 20.
const Row& row(int code)
{
    // Built on the first call and constant afterwards, so the returned reference stays valid while
    // the program runs. The index must equal the Symbology value of clsBarcode (bcCode128 is 8, as
    // is its row); a row inserted in the middle would shift the codes after it. Because the size
    // is fixed at 21, a row left out would still compile and leave the last entry empty.
    static const Row rows[21] = {
    {u"UPC-A"_s, u"101"_s, u"101"_s, u"01010"_s, u""_s, u""_s, 0, 0, 7, 95, 0, 0, 14, 1, 11, u"00000000000"_s, true, 1, 1, 1, true, true, true, false, false, false, true, true, false, false, false, false, false}, // 0
    {u"POSTNET"_s, u""_s, u""_s, u""_s, u""_s, u""_s, 0, 0, 5, 0, 0, 0, 0, 1, 11, u"00000000000"_s, true, 3, 1, 0, true, true, true, false, false, false, false, false, false, true, false, true, true}, // 1
    {u"EAN-13"_s, u"101"_s, u"101"_s, u"01010"_s, u""_s, u""_s, 0, 0, 7, 105, 95, 0, 0, 1, 12, u"000000000000"_s, true, 1, 1, 1, true, true, true, false, false, false, true, true, false, false, false, false, false}, // 2
    {u"ISBN"_s, u"978"_s, u""_s, u""_s, u""_s, u""_s, 0, 0, 7, 105, 95, 0, 0, 1, 9, u"000-0-00-000000"_s, true, 0, 1, 1, true, true, true, false, false, false, true, true, true, false, false, false, false}, // 3
    {u"ISSN"_s, u"977"_s, u""_s, u""_s, u""_s, u""_s, 0, 0, 7, 105, 95, 0, 0, 1, 9, u"0000-000-00"_s, true, 0, 1, 1, true, true, true, false, false, false, true, true, true, false, false, false, false}, // 4
    {u"Code 39"_s, u"*"_s, u"*"_s, u""_s, u""_s, u""_s, 0, 0, 9, 0, 0, 0, 0, 1, 255, u"00000"_s, false, 1, 1, 0, false, true, true, true, true, true, false, true, false, true, true, false, false}, // 5
    {u"EAN/UPC Supplement 5"_s, u"1011"_s, u""_s, u""_s, u"01"_s, u""_s, 0, 0, 7, 47, 0, 2, 0, 1, 5, u"00000"_s, false, 0, 0, 0, false, false, false, false, false, false, false, true, false, true, false, false, false}, // 6
    {u"EAN/UPC Supplement 2"_s, u"1011"_s, u""_s, u""_s, u"01"_s, u""_s, 0, 0, 7, 20, 0, 2, 0, 1, 2, u"00"_s, false, 0, 0, 0, false, false, false, false, false, false, false, true, false, true, false, false, false}, // 7
    {u"Code 128"_s, u""_s, u""_s, u""_s, u""_s, u""_s, 0, 0, 0, 0, 0, 0, 0, 1, 255, u"00000"_s, true, 1, 1, 0, false, true, false, false, false, false, false, true, false, true, false, false, false}, // 8
    {u"Industrial 2 of 5"_s, u"11011010"_s, u"11010110"_s, u""_s, u""_s, u""_s, 0, 0, 14, 0, 0, 0, 0, 1, 255, u"00000"_s, true, 1, 1, 0, false, true, true, true, true, false, false, true, false, true, true, false, false}, // 9
    {u"Interleaved 2 of 5"_s, u"NNNN"_s, u"WNN"_s, u""_s, u""_s, u""_s, 0, 0, 5, 0, 0, 0, 0, 1, 255, u"00000"_s, true, 1, 1, 0, false, true, true, true, true, false, false, true, false, true, true, false, false}, // 10
    {u"Codabar"_s, u""_s, u""_s, u""_s, u""_s, u""_s, 0, 0, 0, 0, 0, 0, 0, 2, 255, u"A00D"_s, false, 1, 1, 0, false, true, true, true, true, true, false, true, false, true, true, false, false}, // 11
    {u"UCC/EAN 128"_s, u""_s, u""_s, u""_s, u""_s, u""_s, 0, 0, 11, 0, 0, 0, 0, 1, 255, u"(00)000000"_s, true, 1, 1, 0, false, true, false, false, false, false, false, true, false, true, false, false, false}, // 12
    {u"UPC-E"_s, u"101"_s, u"010101"_s, u""_s, u""_s, u""_s, 0, 0, 7, 51, 0, 0, 14, 1, 11, u"00000000000"_s, true, 1, 1, 1, true, true, true, false, false, false, true, true, false, false, false, false, false}, // 13
    {u"Code 39 - Full ASCII"_s, u"*"_s, u"*"_s, u""_s, u""_s, u""_s, 0, 0, 0, 0, 0, 0, 0, 1, 255, u"00000"_s, false, 1, 1, 0, false, true, true, true, true, true, false, true, false, true, true, false, false}, // 14
    {u"Code 93"_s, u"*"_s, u"*"_s, u""_s, u""_s, u"1"_s, 0, 0, 0, 0, 0, 0, 0, 1, 255, u"00000"_s, true, 1, 1, 0, false, true, true, false, true, true, false, true, false, true, false, false, false}, // 15
    {u"MSI Plessy"_s, u"WN"_s, u"NWN"_s, u""_s, u""_s, u""_s, 0, 0, 8, 0, 0, 0, 0, 1, 255, u"00000"_s, true, 1, 1, 0, false, true, true, false, true, false, false, true, false, true, true, false, false}, // 16
    {u"EAN-8"_s, u"101"_s, u"101"_s, u"01010"_s, u""_s, u""_s, 4, 4, 7, 67, 0, 0, 0, 1, 7, u"0000000"_s, true, 1, 1, 1, false, true, true, false, false, false, true, true, false, false, false, false, false}, // 17
    {u"Code 93 - Full ASCII"_s, u"*"_s, u"*"_s, u""_s, u""_s, u""_s, 0, 0, 0, 0, 0, 0, 0, 1, 255, u"00000"_s, true, 1, 1, 0, false, true, true, false, true, true, false, true, false, true, false, false, false}, // 18
    {u"Australia Post"_s, u"13"_s, u"13"_s, u""_s, u""_s, u""_s, 0, 0, 0, 0, 0, 0, 0, 1, 23, u"00000000"_s, true, 1, 1, 0, false, true, true, false, true, false, false, false, false, true, false, true, true}, // 19
    {u"Royal Mail"_s, u"("_s, u")"_s, u""_s, u""_s, u""_s, 0, 0, 0, 0, 0, 0, 0, 7, 12, u"0000000"_s, true, 1, 1, 0, false, true, true, false, true, true, false, false, false, true, false, true, true}, // 20
    };
    // Indexes without a check, so the caller must have limited the code to 0 to 20.
    return rows[code];
}
}

void clsBarcodeAttributes::initializeAttribute(int code)
{
    // Has to come before row, which would read outside the array. After a rejected code the object
    // keeps what it had: 21 following a successful 5 still describes Code 39.
    if (code < 0 || code > 20)
        return;
    // Each member is overwritten below, so a second call with another valid code leaves nothing of
    // the earlier symbology behind.
    const Row& r = row(code);
    m_identifier = r.identifier;
    m_start = r.start;
    m_stop = r.stop;
    m_center = r.center;
    m_separator = r.separator;
    m_termination = r.termination;
    m_leftHandBars = r.leftHandBars;
    m_rightHandBars = r.rightHandBars;
    m_barsInChar = r.barsInChar;
    m_barsInBarcode = r.barsInBarcode;
    m_barsNotExtended = r.barsNotExtended;
    m_barsInSeparator = r.barsInSeparator;
    m_outerDigitSpace = r.outerDigitSpace;
    // The limits of the UPC and EAN retail codes leave out the check digit: 11 for UPC-A, 12 for
    // EAN-13, 7 for EAN-8. Codabar needs at least 2 because its start and stop letters are part of
    // the data, as in the sample A00D.
    m_minimumLength = r.minimumLength;
    m_maximumLength = r.maximumLength;
    m_defaultData = r.defaultData;
    m_checkDigitByDefault = r.checkDigitByDefault;
    m_textAlignment = r.textAlignment;
    m_textPlacement = r.textPlacement;
    m_textStyle = r.textStyle;
    m_separatorPresent = r.separatorPresent;
    m_checkDigitAvailable = r.checkDigitAvailable;
    m_checkDigitInText = r.checkDigitInText;
    m_checkDigitOptional = r.checkDigitOptional;
    m_showCheckDigitAvailable = r.showCheckDigitAvailable;
    m_showStartStopAvailable = r.showStartStopAvailable;
    m_textStyleAvailable = r.textStyleAvailable;
    m_textPlacementAvailable = r.textPlacementAvailable;
    m_alignmentForExtended = r.alignmentForExtended;
    m_textFormatAvailable = r.textFormatAvailable;
    m_barRatioAllowed = r.barRatioAllowed;
    m_barWidthConstant = r.barWidthConstant;
    m_barHeightConstant = r.barHeightConstant;
}
