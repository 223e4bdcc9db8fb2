/*
 * Carries the fixed traits of one symbology as plain values behind read-only getters.
 * initializeAttribute has to run with a valid code first; until then the strings are empty, the
 * numbers 0 and the flags false. There are no single setters, so the values come from one table
 * row together and stay consistent with each other.
 */
#pragma once

#include <QString>

// One row of the symbology attribute table: what the system knows of one linear symbology (its
// name, patterns, module counts, length limits, sample data, default text settings and what the
// user may change). Set once by initializeAttribute and read only afterwards; never persisted.
class clsBarcodeAttributes
{
public:
    // The three persistence calls carry no data: this one leaves the target as it was, readObject
    // ignores its text and writeObject returns an empty string. The values are rebuilt by calling
    // initializeAttribute with the symbology code.
    void assignObject(const clsBarcodeAttributes&) {}
    void readObject(const QString&) {}
    QString writeObject() const { return {}; }
    // A code outside 0 to 20 sets nothing.
    void initializeAttribute(int code);

    QString getBarcodeIdentifier() const { return m_identifier; }
    QString getStartBitPattern() const { return m_start; }
    QString getStopBitPattern() const { return m_stop; }
    QString getCenterBitPattern() const { return m_center; }
    // Filled only for the two supplements, where its length of 2 equals getTotalBarsInSeparator.
    QString getSeparatorBitPattern() const { return m_separator; }
    QString getTerminationBarPattern() const { return m_termination; }
    // Only EAN-8 has figures for the left and right hand, 4 each; 0 elsewhere does not mean a
    // symbol without halves.
    int getLeftHandBars() const { return m_leftHandBars; }
    int getRightHandBars() const { return m_rightHandBars; }
    int getTotalBarsInChar() const { return m_barsInChar; }
    int getTotalBarsInBarcode() const { return m_barsInBarcode; }
    // Set only for EAN-13, ISBN and ISSN: 95 beside a full total of 105. For other codes it is 0
    // even where a total exists, as with the 95 of UPC-A.
    int getTotalBarsInBarcodeNotExtended() const { return m_barsNotExtended; }
    int getTotalBarsInSeparator() const { return m_barsInSeparator; }
    int getSpaceInBarsForOuterDigits() const { return m_outerDigitSpace; }
    int getMinimumLengthOfCode() const { return m_minimumLength; }
    int getMaximumLengthOfCode() const { return m_maximumLength; }
    QString getDefaultBarcodeData() const { return m_defaultData; }
    bool getDefaultCheckDigitPresent() const { return m_checkDigitByDefault; }
    int getDefaultTextAlignment() const { return m_textAlignment; }
    int getDefaultTextPlacement() const { return m_textPlacement; }
    int getDefaultTextStyle() const { return m_textStyle; }
    bool getIsSeparatorCharPresent() const { return m_separatorPresent; }
    bool getIsCheckDigitAvailable() const { return m_checkDigitAvailable; }
    bool getIsCheckDigitIncludedInHRText() const { return m_checkDigitInText; }
    // True for Code 39 and Codabar, where the check digit is off by default, for Code 39 - Full
    // ASCII likewise, and for both 2 of 5 codes, where it is on.
    bool getIsCheckDigitOptional() const { return m_checkDigitOptional; }
    bool getIsShowCheckDigitInHRTextAvailable() const { return m_showCheckDigitAvailable; }
    bool getIsShowStartStopBitInHRTextAvailable() const { return m_showStartStopAvailable; }
    bool getIsTextStyleAvailable() const { return m_textStyleAvailable; }
    bool getIsTextPlacementAvailable() const { return m_textPlacementAvailable; }
    bool getIsTextAlignmentAvailableForExtendedStyle() const { return m_alignmentForExtended; }
    bool getIsTextFormatAvailable() const { return m_textFormatAvailable; }
    bool getIsBarRatioAllowed() const { return m_barRatioAllowed; }
    bool getIsBarWidthConstant() const { return m_barWidthConstant; }
    bool getIsBarHeightConstant() const { return m_barHeightConstant; }

private:
    QString m_identifier, m_start, m_stop, m_center, m_separator, m_termination;
    // The initial zeros are needed because initializeAttribute returns early on a code out of
    // range; without them the getters would then read indeterminate values.
    int m_leftHandBars = 0, m_rightHandBars = 0, m_barsInChar = 0, m_barsInBarcode = 0, m_barsNotExtended = 0,
        m_barsInSeparator = 0, m_outerDigitSpace = 0, m_minimumLength = 0, m_maximumLength = 0;
    QString m_defaultData;
    bool m_checkDigitByDefault = false;
    int m_textAlignment = 0, m_textPlacement = 0, m_textStyle = 0;
    bool m_separatorPresent = false, m_checkDigitAvailable = false, m_checkDigitInText = false,
         m_checkDigitOptional = false, m_showCheckDigitAvailable = false, m_showStartStopAvailable = false,
         m_textStyleAvailable = false, m_textPlacementAvailable = false, m_alignmentForExtended = false,
         m_textFormatAvailable = false, m_barRatioAllowed = false, m_barWidthConstant = false,
         m_barHeightConstant = false;
};
