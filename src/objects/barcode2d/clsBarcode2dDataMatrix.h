/*
 * Answers the questions the symbology interface asks about limits and defaults, nearly all with
 * constants, and holds two pieces of state. The prefix option reaches the encoder through
 * encodeSymbol and is the one setting that is saved and copied. The aspect lock stays with the
 * instance: it starts on, can be switched by its setter and is switched on again by readObject.
 */
#pragma once

#include "objects/barcode2d/infBarcode2dSymbology.h"

// The DataMatrix ECC 200 symbology: fixed metrics, the prefix option and the aspect lock, and the
// encoder (ASCII encodation, smallest fitting size, in modBarcode2dDataMatrix).
class clsBarcode2dDataMatrix : public infBarcode2dSymbology
{
public:
    // The number itself is what writeObject saves and encodeSymbol hands to the encoder, so
    // renumbering an entry would change the meaning of text saved earlier.
    enum PrefixOption : int { poNone = 0, poFnc1 = 1, poMacro05 = 2, poMacro06 = 3, poReaderProgramming = 4 };

    QString getClassName() const override { return QStringLiteral("clsBarcode2dDataMatrix"); }
    QString getBarcodeIdentifier() const override { return QStringLiteral("DATAMATRIXECC200"); }
    int getBarcodeRenderType() const override { return 1; }
    bool isAspectLocked() const override { return m_aspectLocked; }
    void setAspectLocked(bool value) { m_aspectLocked = value; }
    int getPrefixOption() const { return m_prefixOption; }
    void setPrefixOption(int value) { m_prefixOption = value; }
    int getEccLevel() const { return 200; }
    // Ignores its argument: the level stays at the 200 that getEccLevel returns.
    void setEccLevel(int) {}
    int getDefaultEccLevel() const { return 200; }
    int getDefaultEccLevelOption() const { return 1; }
    int getDefaultDataCompactionFormat() const { return 0; }
    double getDefaultStartCodewordLenInModules() const { return 0; }
    double getDefaultStopCodewordLenInModules() const { return 0; }
    int getMinimumModuleWidth() const override { return 1; }
    int getMaximumModuleWidth() const override { return 1000; }
    int getMinimumRowHeight() const override { return 1; }
    double getMaximumRowHeight() const override { return 1000; }
    int getMinimumRowHeightInModules() const override { return 1; }
    // Equal to the minimum, which pins the row height to one module; encodeSymbol ignores its
    // rowHeightInModules argument as well.
    int getMaximumRowHeightInModules() const override { return 1; }
    int getMinimumSymbolWidth() const override { return 10; }
    int getMaximumSymbolWidth() const override { return 100000; }
    int getMinimumSymbolHeight() const override { return 10; }
    int getMaximumSymbolHeight() const override { return 100000; }
    int getMinimumLengthOfCode() const override { return 1; }
    // The same limit is written out again in validateDataMatrixSymbol, which counts the tokens of
    // the finished symbol; change both together.
    int getMaximumLengthOfCode() const override { return 10000000; }
    int getMinimumNumOfDataCodewordCols() const override { return 1; }
    int getMaximumNumOfDataCodewordCols() const override { return 10000; }
    std::optional<int> getDefaultNumOfDataCodewordColsOption() const override { return 1; }
    std::optional<int> getDefaultNumOfDataCodewordRows() const override { return 1; }
    std::optional<int> getDefaultNumOfDataCodewordRowsOption() const override { return 1; }
    std::optional<int> getDefaultNumOfDataCodewordCols() const override { return 1; }
    std::optional<int> getDefaultModuleWidth() const override { return 30; }
    std::optional<int> getDefaultDimensionsOption() const override { return 0; }
    std::optional<int> getDefaultRowHeightInModules() const override { return 1; }
    std::optional<int> getDefaultQuietZoneInModules() const override { return 2; }
    int getCodewordLenInModules() const override { return 1; }

    // rows and cols come back as the module rows and columns of the chosen size.
    QString encodeSymbol(int& rows, int& cols, int colsOption, int rowHeightInModules, const QString& data,
                         QString& errorMessage) override;
    // Needs no instance state. It accepts 1 to 10000000 space-separated tokens and sets
    // errorMessage only when it returns false.
    static bool validateDataMatrixSymbol(const QString& symbol, QString& errorMessage);

    // writeObject names its block with this tag, so changing it changes the saved format.
    QString getSaveTag() const override { return QStringLiteral("DataMatrixProperties"); }
    void readObject(const QString& block) override;
    QString writeObject() const override;
    void assignBarcodeObject(const infBarcode2dSymbology* other) override;

private:
    int m_prefixOption = poNone;
    bool m_aspectLocked = true;
};
