/*
 * Holds caption and width pairs in a list that is searched from the front, and stores them as one
 * flat collection. Reading goes back through setColumnWidth, so a caption stays unique.
 */
#include "admin/clsOptionsHistory.h"

#include "platform/TaggedTextSerializer.h"

#include <QVariantList>

namespace {
const QString kColumnWidths = QStringLiteral("ColumnWidths");
} // namespace

int clsOptionsHistory::getColumnWidth(const QString& caption) const
{
    // Captions must match exactly, including letter case.
    for (const auto& pair : m_widths)
        if (pair.first == caption)
            return pair.second;
    return -1;
}

void clsOptionsHistory::setColumnWidth(const QString& caption, int twips)
{
    for (auto& pair : m_widths)
        if (pair.first == caption) {
            pair.second = twips;
            return;
        }
    m_widths.append({caption, twips});
}

// Caption and width alternate in one collection.
QString clsOptionsHistory::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    QVariantList values;
    for (const auto& pair : m_widths)
        values << pair.first << pair.second;
    return s.writeBlock(getSaveTag(), s.writeCollection(kColumnWidths, values));
}

void clsOptionsHistory::readObject(const QString& text)
{
    const auto& s = TaggedTextSerializer::instance();
    // Clearing first makes a text without the block leave an empty list instead of the earlier
    // widths.
    m_widths.clear();
    const QVariantList values = s.readCollection(s.readBlock(text, getSaveTag()), kColumnWidths);
    // Steps by pairs; with five values the loop reads 0-1 and 2-3 and drops the last caption,
    // which has no width.
    for (int i = 0; i + 1 < values.size(); i += 2)
        setColumnWidth(values.at(i).toString(), values.at(i + 1).toInt());
}
