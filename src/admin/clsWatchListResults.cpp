/*
 * Converts one check outcome to and from tagged text. The searched field names travel in a nested
 * block of a count and numbered items, beside the two result codes and two error messages. The
 * writer and the reader must agree on the tag names and on item numbers that start at 0.
 */
#include "admin/clsWatchListResults.h"

#include "platform/TaggedTextSerializer.h"

bool clsWatchListResults::readObject(const QString& text)
{
    // Blank text counts as a successful read and leaves the fields as they were.
    if (text.trimmed().isEmpty())
        return true;
    const auto& s = TaggedTextSerializer::instance();
    const QString fields = s.readBlock(text, QStringLiteral("SearchedFields"));
    // The outer values are looked up only in the text left after the nested block is cut out, so
    // nothing inside that block can be taken for a code or message.
    const QString rest = s.withoutBlocks(text, {QStringLiteral("SearchedFields")});
    // A missing code reads as 0, which is wlNoMatch.
    m_databaseCode = s.readValue(rest, QStringLiteral("DatabaseResultCode"), 0).toInt();
    m_onlineCode = s.readValue(rest, QStringLiteral("OnlineResultCode"), 0).toInt();
    m_databaseError = s.readString(rest, QStringLiteral("DatabaseErrorMessage"));
    m_onlineError = s.readString(rest, QStringLiteral("OnlineErrorMessage"));
    m_searchedFields.clear();
    // The count is bounded by the text itself: a name needs at least its own item.
    const int count = qBound(0, s.readValue(fields, QStringLiteral("Count"), 0).toInt(), int(fields.size()));
    // A negative count gives no items, and a count of 1000000 in a block of 60 characters gives at
    // most 60 reads.
    for (int i = 0; i < count; ++i)
        m_searchedFields << s.readString(fields, QStringLiteral("Item") + QString::number(i));
    return true;
}

QString clsWatchListResults::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    QString fields = s.writeValue(QStringLiteral("Count"), int(m_searchedFields.size()));
    for (int i = 0; i < m_searchedFields.size(); ++i)
        fields += s.writeString(QStringLiteral("Item") + QString::number(i), m_searchedFields[i]);
    return s.writeBlock(getSaveTag(), s.writeBlock(QStringLiteral("SearchedFields"), fields)
                                          + s.writeValue(QStringLiteral("DatabaseResultCode"), m_databaseCode)
                                          + s.writeValue(QStringLiteral("OnlineResultCode"), m_onlineCode)
                                          + s.writeString(QStringLiteral("DatabaseErrorMessage"), m_databaseError)
                                          + s.writeString(QStringLiteral("OnlineErrorMessage"), m_onlineError));
}

QString clsWatchListResults::getSearchedFieldsListString() const
{
    // The names "Name", "" and "DOB" give "Name, DOB", with no doubled comma.
    QStringList names;
    for (const QString& n : m_searchedFields)
        if (!n.isEmpty())
            names << n;
    return names.join(QStringLiteral(", "));
}
