/*
 * Looks up captions by procedure name and code, fills in the edition nouns and translates the
 * result unless the row is flagged as is. The index holds row positions, and the rows themselves
 * are not copied, so the array behind the span must outlive the table.
 */
#include "text/CaptionTable.h"

#include "text/modL10.h"

CaptionTable::CaptionTable(std::span<const Entry> entries, NounFiller fillNouns)
    : m_entries(entries)
    , m_fillNouns(std::move(fillNouns))
{
    for (qsizetype i = 0; i < qsizetype(entries.size()); ++i) {
        QHash<int, qsizetype>& codes = m_index[QByteArray(entries[i].procedure)];
        // A pair of procedure and code may occur once; in builds without assertions a later row
        // would replace the earlier one.
        Q_ASSERT_X(!codes.contains(entries[i].code), "CaptionTable", entries[i].procedure);
        codes.insert(entries[i].code, i);
    }
}

const CaptionTable::Entry* CaptionTable::find(const char* procedure, int code) const
{
    // Wraps the name without copying it, which is enough for a lookup.
    const auto rows = m_index.constFind(QByteArray::fromRawData(procedure, qsizetype(qstrlen(procedure))));
    Q_ASSERT_X(rows != m_index.cend(), "CaptionTable::find", procedure);
    if (rows == m_index.cend())
        return nullptr;
    auto row = rows->constFind(code);
    // A lookup without a code never falls back to the any-other row.
    if (row == rows->cend() && code != kNoCode)
        row = rows->constFind(kAnyOtherCode);
    return row == rows->cend() ? nullptr : &m_entries[size_t(*row)];
}

QString CaptionTable::key(const Entry& entry) const
{
    const QString text = QString::fromUtf8(entry.text);
    return m_fillNouns && text.contains(QLatin1Char('{')) ? m_fillNouns(text) : text;
}

QString CaptionTable::key(const char* procedure, int code) const
{
    const Entry* row = find(procedure, code);
    return row ? key(*row) : QString();
}

QString CaptionTable::captionOf(const Entry* entry, const QVariantList& args) const
{
    if (!entry)
        return {};
    const QString text = key(*entry);
    return (entry->flags & AsIs) ? text : modL10::translate(text, args);
}

QString CaptionTable::caption(const char* procedure, const QVariantList& args) const
{
    return captionOf(find(procedure), args);
}

QString CaptionTable::codeCaption(const char* procedure, int code, const QVariantList& args) const
{
    return captionOf(find(procedure, code), args);
}
