#pragma once

#include <QString>

#include <memory>
#include <optional>

// What a two-dimensional barcode asks of its symbology (PDF417, DataMatrix, QR Code): limits and
// defaults of the geometry, the make-up of a row, how the tokens of the encoded symbol are drawn,
// the encoding itself and the symbology's own stored settings. Every member answers "not offered"
// unless a class overrides it: the neutral value (0, false, empty text), or no value for the
// defaults, which the barcode then leaves as they are. Lengths are thousandths of an inch.
class infBarcode2dSymbology
{
public:
    virtual ~infBarcode2dSymbology() = default;

    // The symbology's class name; assignBarcodeObject copies only from the same class.
    virtual QString getClassName() const = 0;
    virtual QString getBarcodeIdentifier() const = 0;
    // 0 element widths, 1 one module per digit.
    virtual int getBarcodeRenderType() const { return 0; }
    virtual bool isStartCharDrawnSeparately() const { return false; }
    virtual bool isStopCharDrawnSeparately() const { return false; }
    virtual bool isAspectLocked() const { return false; }
    virtual double getStartCodewordLenInModules() const { return 0; }
    virtual double getStopCodewordLenInModules() const { return 0; }
    virtual int getMinimumModuleWidth() const { return 0; }
    virtual int getMaximumModuleWidth() const { return 0; }
    virtual int getMinimumRowHeight() const { return 0; }
    virtual double getMaximumRowHeight() const { return 0; }
    virtual int getMinimumRowHeightInModules() const { return 0; }
    virtual int getMaximumRowHeightInModules() const { return 0; }
    virtual int getMinimumSymbolWidth() const { return 0; }
    virtual int getMaximumSymbolWidth() const { return 0; }
    virtual int getMinimumSymbolHeight() const { return 0; }
    virtual int getMaximumSymbolHeight() const { return 0; }
    virtual int getMinimumNumOfDataCodewordCols() const { return 0; }
    virtual int getMaximumNumOfDataCodewordCols() const { return 0; }
    virtual int getMinimumLengthOfCode() const { return 0; }
    virtual int getMaximumLengthOfCode() const { return 0; }
    virtual std::optional<int> getDefaultNumOfDataCodewordColsOption() const { return std::nullopt; }
    virtual std::optional<int> getDefaultNumOfDataCodewordRows() const { return std::nullopt; }
    virtual std::optional<int> getDefaultNumOfDataCodewordRowsOption() const { return std::nullopt; }
    virtual std::optional<int> getDefaultNumOfDataCodewordCols() const { return std::nullopt; }
    virtual std::optional<int> getDefaultModuleWidth() const { return std::nullopt; }
    virtual std::optional<int> getDefaultDimensionsOption() const { return std::nullopt; }
    virtual std::optional<int> getDefaultRowHeightInModules() const { return std::nullopt; }
    virtual std::optional<int> getDefaultQuietZoneInModules() const { return std::nullopt; }
    virtual int getCodewordLenInModules() const { return 0; }
    virtual int getNumOfRowIndicatorCodewordCols() const { return 0; }
    // Element widths in modules, bar first.
    virtual QString getStartCodeword() const { return {}; }
    virtual QString getStopCodeword() const { return {}; }
    virtual int getStartRowHeightInModules() const { return 0; }
    virtual int getStopRowHeightInModules() const { return 0; }

    // The symbol's tokens for the data (tags already resolved), blank-separated, row after row;
    // rows and columns come back as the symbol has them. Empty text with a message on failure;
    // a message may also come with a symbol (a warning).
    virtual QString encodeSymbol(int& rows, int& cols, int colsOption, int rowHeightInModules, const QString& data,
                                 QString& errorMessage)
    {
        (void)rows; (void)cols; (void)colsOption; (void)rowHeightInModules; (void)data; (void)errorMessage;
        return {};
    }

    virtual QString getSaveTag() const = 0;
    // The block's content (the barcode finds the block by the save tag).
    virtual void readObject(const QString& block) = 0;
    // The settings wrapped in the save tag.
    virtual QString writeObject() const = 0;
    // Copies the settings of another symbology of the same class; another class changes nothing.
    virtual void assignBarcodeObject(const infBarcode2dSymbology* other) = 0;
};

using Barcode2dSymbologyPtr = std::unique_ptr<infBarcode2dSymbology>;
