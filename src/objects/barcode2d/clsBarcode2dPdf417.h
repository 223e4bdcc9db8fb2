/*
 * Answers a two-dimensional barcode's questions about geometry with PDF417's numbers and turns
 * data into element widths through encodeSymbol. Apart from the truncated form, the metrics are
 * constants, so the drawing side can ask for them in any order. The truncated flag changes three
 * answers at once: the stop pattern, its length and the number of row indicator columns. The
 * error-correction and compaction settings are plain stored integers that don't affect the
 * metrics.
 */
#pragma once

#include "objects/barcode2d/infBarcode2dSymbology.h"

#include <QList>

// The PDF417 symbology: fixed metrics, four settings and the encoder (one compaction mode for the
// whole data, Reed-Solomon error correction modulo 929, row indicators and codeword patterns).
// The encoder writes back the compaction mode and the error-correction level it used.
class clsBarcode2dPdf417 : public infBarcode2dSymbology
{
public:
    enum CompactionFormat : int { cfText = 0, cfByte = 1, cfNumeric = 2 };

    clsBarcode2dPdf417();

    QString getClassName() const override { return QStringLiteral("clsBarcode2dPdf417"); }
    QString getBarcodeIdentifier() const override { return QStringLiteral("PDF417"); }
    int getBarcodeRenderType() const override { return 0; }
    // The codeword patterns cover row indicators and codewords only, so the start and stop
    // patterns have to be added to each row when drawing.
    bool isStartCharDrawnSeparately() const override { return true; }
    bool isStopCharDrawnSeparately() const override { return true; }
    bool isAspectLocked() const override { return false; }
    bool isTruncated() const { return m_truncated; }
    void setTruncated(bool value) { m_truncated = value; }
    // These two give the full-form lengths whatever the truncated flag says;
    // getStopCodewordLenInModules follows the flag.
    double getDefaultStartCodewordLenInModules() const { return 17; }
    double getDefaultStopCodewordLenInModules() const { return 18; }
    int getEccLevelOption() const { return m_eccLevelOption; }
    void setEccLevelOption(int value) { m_eccLevelOption = value; }
    int getEccLevel() const { return m_eccLevel; }
    void setEccLevel(int value) { m_eccLevel = value; }
    int getDataCompactionFormat() const { return m_dataCompactionFormat; }
    void setDataCompactionFormat(int value) { m_dataCompactionFormat = value; }
    // Must equal the sum of the widths in getStartCodeword: 8+1+1+1+1+1+1+3 = 17.
    double getStartCodewordLenInModules() const override { return 17; }
    // The truncated form draws only the one-module bar that ends the stop pattern.
    double getStopCodewordLenInModules() const override { return m_truncated ? 1 : 18; }
    int getMinimumModuleWidth() const override { return 1; }
    int getMaximumModuleWidth() const override { return 1000; }
    int getMinimumRowHeight() const override { return 1; }
    double getMaximumRowHeight() const override { return 1000; }
    int getMinimumRowHeightInModules() const override { return 1; }
    int getMaximumRowHeightInModules() const override { return 10; }
    int getMinimumSymbolWidth() const override { return 10; }
    int getMinimumNumOfDataCodewordCols() const override { return 1; }
    // The same limit as the clamp in validatePdf417Symbol; change both together.
    int getMaximumNumOfDataCodewordCols() const override { return 30; }
    int getMaximumSymbolWidth() const override { return 100000; }
    int getMinimumSymbolHeight() const override { return 10; }
    int getMaximumSymbolHeight() const override { return 100000; }
    int getMinimumLengthOfCode() const override { return 1; }
    int getMaximumLengthOfCode() const override { return 2710; }
    int getDefaultDataCompactionFormat() const { return cfByte; }
    // With a column option of 0 validatePdf417Symbol works the column count out itself, so the
    // default count of 0 columns never serves as a real width.
    std::optional<int> getDefaultNumOfDataCodewordColsOption() const override { return 0; }
    std::optional<int> getDefaultNumOfDataCodewordRows() const override { return 3; }
    std::optional<int> getDefaultNumOfDataCodewordRowsOption() const override { return 0; }
    int getDefaultEccLevel() const { return 0; }
    int getDefaultEccLevelOption() const { return 0; }
    std::optional<int> getDefaultNumOfDataCodewordCols() const override { return 0; }
    std::optional<int> getDefaultModuleWidth() const override { return 15; }
    std::optional<int> getDefaultDimensionsOption() const override { return 0; }
    std::optional<int> getDefaultRowHeightInModules() const override { return 3; }
    std::optional<int> getDefaultQuietZoneInModules() const override { return 2; }
    // Row indicators are as wide as data codewords. With 3 data columns a full row takes 17 + 5 x
    // 17 + 18 = 120 modules, a truncated one 17 + 4 x 17 + 1 = 86.
    int getCodewordLenInModules() const override { return 17; }
    // The truncated form leaves the right row indicators out.
    int getNumOfRowIndicatorCodewordCols() const override { return m_truncated ? 1 : 2; }
    QString getStartCodeword() const override { return QStringLiteral("81111113"); }
    // Truncated: the final bar of the stop pattern alone.
    QString getStopCodeword() const override
    {
        // The widths add up to getStopCodewordLenInModules in both forms: 7+1+1+3+1+1+1+2+1 = 18,
        // or the single 1.
        return m_truncated ? QStringLiteral("1") : QStringLiteral("711311121");
    }
    int getStartRowHeightInModules() const override { return 0; }
    int getStopRowHeightInModules() const override { return 0; }

    QString encodeSymbol(int& rows, int& cols, int colsOption, int rowHeightInModules, const QString& data,
                         QString& errorMessage) override;

    QString getSaveTag() const override { return QStringLiteral("Pdf417Properties"); }
    void readObject(const QString& block) override;
    QString writeObject() const override;
    void assignBarcodeObject(const infBarcode2dSymbology* other) override;

    // The high-level encoding steps, on blank-separated character codes.
    static QString chooseDataCompactionFormat(const QString& codes);
    static QString encodeTextCompaction(const QString& codes);
    static QString encodeByteCompaction(const QString& codes);
    static QString encodeNumericCompaction(const QString& digits);
    static QString convertToTextSubModeValues(const QString& codes);

private:
    // The stop pattern, its length and the indicator column count all depend on this flag and must
    // agree, or the measured row width would differ from the drawn one.
    bool m_truncated = false;
    int m_dataCompactionFormat = cfByte;
    // 0 has validatePdf417Symbol choose the level from the data length; any other value keeps
    // m_eccLevel as the wish, lowered if the data leaves too little room.
    int m_eccLevelOption = 0;
    int m_eccLevel = 0;
};
