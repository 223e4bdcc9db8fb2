/*
 * Turns entered text into a DataMatrix symbol string, and saves, loads and copies the prefix
 * option that goes with it. Encoding runs from text to a space-separated list of character codes,
 * then to integers, then through modBarcode2dDataMatrix::encode, and last through a length check.
 * Each failure path returns an empty string with errorMessage set.
 */
#include "objects/barcode2d/clsBarcode2dDataMatrix.h"

#include "objects/barcode2d/modBarcode2dDataMatrix.h"
#include "platform/TaggedTextSerializer.h"
#include "util/modMiscUtilitiesText.h"

namespace {
const QString kInvalidData =
    QStringLiteral("An error occured while encoding the entered code data.  Please verify the code data is valid.");
}

QString clsBarcode2dDataMatrix::encodeSymbol(int& rows, int& cols, int colsOption, int rowHeightInModules,
                                             const QString& data, QString& errorMessage)
{
    Q_UNUSED(colsOption);
    Q_UNUSED(rowHeightInModules);
    const QString codeText = modMiscUtilities::textToAsciiString(data);
    QList<int> codes;
    for (const QString& part : codeText.split(u' ', Qt::SkipEmptyParts))
        codes.append(part.toInt());
    if (codes.isEmpty()) {
        errorMessage = kInvalidData;
        return {};
    }
    modBarcode2dDataMatrix::SymbolSize size;
    const QString symbol = modBarcode2dDataMatrix::encode(codes, m_prefixOption, size, errorMessage);
    // A negative sizeIndex leaves the caller's rows and cols as they were passed in.
    if (size.sizeIndex >= 0) {
        rows = size.rows;
        cols = size.cols;
    }
    if (symbol.isEmpty()) {
        // A message already set by the encoder is kept; the general one only fills the gap.
        if (errorMessage.isEmpty())
            errorMessage = kInvalidData;
        return {};
    }
    if (!validateDataMatrixSymbol(symbol, errorMessage))
        return {};
    return symbol;
}

bool clsBarcode2dDataMatrix::validateDataMatrixSymbol(const QString& symbol, QString& errorMessage)
{
    // Counts space-separated tokens, not characters: "1 2 3" has two spaces, so the count is 3.
    const qsizetype count = symbol.isEmpty() ? 0 : symbol.count(u' ') + 1;
    if (count < 1) {
        errorMessage = QStringLiteral("The data to be encoded is too short.");
        return false;
    }
    if (count > 10000000) {
        errorMessage = QStringLiteral("The data to be encoded is too long.");
        return false;
    }
    return true;
}

void clsBarcode2dDataMatrix::readObject(const QString& block)
{
    const auto& s = TaggedTextSerializer::instance();
    // The aspect lock isn't written by writeObject, so each load turns it back on.
    m_aspectLocked = true;
    const QVariant value = s.readValue(block, QStringLiteral("PrefixOption"));
    bool ok = false;
    const int prefix = value.isValid() ? value.toString().toInt(&ok) : 0;
    // A missing or non-integer value leaves the current option in place.
    if (ok)
        m_prefixOption = prefix;
}

QString clsBarcode2dDataMatrix::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    return s.writeBlock(getSaveTag(), s.writeValue(QStringLiteral("PrefixOption"), m_prefixOption));
}

void clsBarcode2dDataMatrix::assignBarcodeObject(const infBarcode2dSymbology* other)
{
    if (const auto* o = dynamic_cast<const clsBarcode2dDataMatrix*>(other))
        m_prefixOption = o->getPrefixOption();
}
