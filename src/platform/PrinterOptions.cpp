/*
 * Saves the print options as one tagged block and reads them back under the same keys. Writing
 * takes the fields as they are. Reading replaces every option instead of merging into the current
 * ones, since a missing key takes the value of a freshly built PrinterOptions.
 */
#include "platform/PrinterOptions.h"

#include "platform/TaggedTextSerializer.h"

namespace {
// These keys are part of the stored text; after a renaming, values saved under the old key would
// read as defaults.
const QString kSpoolEachPage = QStringLiteral("SpoolEachPage");
const QString kPrintAsGraphics = QStringLiteral("PrintAsGraphics");
const QString kLineOption = QStringLiteral("LineOption");
const QString kColumnCaptions = QStringLiteral("PrintColumnCaptions");
const QString kFirstColumn = QStringLiteral("PrintFirstColumnOnEachPage");
const QString kCopies = QStringLiteral("Copies");
const QString kFontSize = QStringLiteral("FontSize");
} // namespace

QString PrinterOptions::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    return s.writeBlock(getSaveTag(), s.writeBoolean(kSpoolEachPage, m_spoolEachPage)
                                          + s.writeBoolean(kPrintAsGraphics, m_printAsGraphics)
                                          + s.writeValue(kLineOption, m_lineOption)
                                          + s.writeBoolean(kColumnCaptions, m_columnCaptions)
                                          + s.writeBoolean(kFirstColumn, m_firstColumn) + s.writeValue(kCopies, m_copies)
                                          + s.writeValue(kFontSize, m_fontSize));
}

void PrinterOptions::readObject(const QString& text)
{
    const auto& s = TaggedTextSerializer::instance();
    // Accepts text that holds the block as well as the bare items.
    const QString body = s.hasTag(text, getSaveTag()) ? s.readBlock(text, getSaveTag()) : text;
    const PrinterOptions defaults;
    // Through the setters, so stored values outside their ranges come back inside them.
    setSpoolEachPage(s.readBoolean(body, kSpoolEachPage, defaults.m_spoolEachPage));
    setPrintAsGraphics(s.readBoolean(body, kPrintAsGraphics, defaults.m_printAsGraphics));
    // A stored 7 becomes loNone, whereas a missing key gives loBoth.
    setLineOption(s.readInt(body, kLineOption, defaults.m_lineOption));
    setPrintColumnCaptions(s.readBoolean(body, kColumnCaptions, defaults.m_columnCaptions));
    setPrintFirstColumnOnEachPage(s.readBoolean(body, kFirstColumn, defaults.m_firstColumn));
    // 0 reads as 1 copy, 500 as 100.
    setCopies(s.readInt(body, kCopies, defaults.m_copies));
    setFontSize(s.readInt(body, kFontSize, defaults.m_fontSize));
}
