/*
 * Keeps the entries of a list in the order they were added and converts them to and from tagged
 * text. Adding and reading both go through addListEntry, so trimming, the duplicate test and the
 * size limit apply to stored documents as well. Positions count from 1, and one outside the list
 * is ignored or gives an empty string.
 */
#include "data/format/clsDropDownListProperties.h"

#include "base/modClasses.h"
#include "platform/TaggedTextSerializer.h"

RALLYON_REGISTER_CLASS(clsDropDownListProperties);

bool clsDropDownListProperties::assignObject(const clsDropDownListProperties* other)
{
    if (!other)
        return false;
    m_entries = other->m_entries;
    m_sortListAlphabetically = other->m_sortListAlphabetically;
    m_allowNonListEntries = other->m_allowNonListEntries;
    m_addNonListEntries = other->m_addNonListEntries;
    return true;
}

bool clsDropDownListProperties::assignObject(const infPersistentObject& other)
{
    return assignObject(dynamic_cast<const clsDropDownListProperties*>(&other));
}

bool clsDropDownListProperties::addListEntry(const QString& text)
{
    const QString entry = text.trimmed();
    // The test respects case, so "Red" and "red" can both be present. Blank text is trimmed to an
    // empty entry, which is accepted once.
    if (m_entries.contains(entry))
        return false;
    // With 5000 entries present, a new one takes the place of number 5000 and the count stays the
    // same.
    if (m_entries.size() >= kMaxListEntries)
        m_entries.removeLast();
    m_entries.append(entry);
    return true;
}

void clsDropDownListProperties::removeListEntry(int position)
{
    // Position 1 is index 0; without the range test removeAt could get an invalid index.
    if (position >= 1 && position <= m_entries.size())
        m_entries.removeAt(position - 1);
}

QString clsDropDownListProperties::getListEntry(int position) const
{
    // An empty result can also mean that the entry itself is empty.
    return position >= 1 && position <= m_entries.size() ? m_entries.at(position - 1) : QString();
}

bool clsDropDownListProperties::isSameAs(const clsDropDownListProperties* other) const
{
    // The order of the entries matters: the same texts in another order are not the same list.
    return other && other->m_entries == m_entries && other->m_sortListAlphabetically == m_sortListAlphabetically
        && other->m_allowNonListEntries == m_allowNonListEntries;
}

bool clsDropDownListProperties::readObject(const QString& text)
{
    if (text.isEmpty())
        return true;
    const auto& s = TaggedTextSerializer::instance();
    m_sortListAlphabetically = s.readBoolean(text, QStringLiteral("SortListAlphabetically"), false);
    m_allowNonListEntries = s.readBoolean(text, QStringLiteral("AllowNonListEntries"), false);
    m_addNonListEntries = s.readBoolean(text, QStringLiteral("AddNonListEntries"), false);
    // Entries are replaced, not merged; empty text has already returned above and keeps the old
    // ones.
    m_entries.clear();
    // The entry key repeats once per entry.
    const QString open = TaggedTextSerializer::openTag(QStringLiteral("ListEntry"));
    const QString close = TaggedTextSerializer::closeTag(QStringLiteral("ListEntry"));
    qsizetype from = 0;
    while (true) {
        const qsizetype start = text.indexOf(open, from);
        if (start < 0)
            break;
        const qsizetype end = text.indexOf(close, start + open.size());
        // An entry without its closing key ends the reading; those found before it stay.
        if (end < 0)
            break;
        // With an opening key of 11 characters at 40 and the closing key at 56, the entry is the
        // 56 - 40 - 11 = 5 characters from 51.
        addListEntry(TaggedTextSerializer::unescape(text.mid(start + open.size(), end - start - open.size())));
        from = end + close.size();
    }
    return true;
}

QString clsDropDownListProperties::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    QString content = s.writeBoolean(QStringLiteral("SortListAlphabetically"), m_sortListAlphabetically)
        + s.writeBoolean(QStringLiteral("AllowNonListEntries"), m_allowNonListEntries)
        + s.writeBoolean(QStringLiteral("AddNonListEntries"), m_addNonListEntries)
        + s.writeValue(QStringLiteral("NumberOfListEntries"), int(m_entries.size()));
    for (const QString& entry : m_entries)
        content += s.writeString(QStringLiteral("ListEntry"), entry);
    return s.writeBlock(getSaveTag(), content);
}
