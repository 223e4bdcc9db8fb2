/*
 * Looks up message rows by procedure name and hands their text, title and style to the common
 * message box. The constructor builds a hash from name to row position, and entry() is the one
 * lookup that the other members go through. show() and ask() send the row's own text, while
 * showBuilt() and showReady() take a text from the caller and use the row just for title and
 * style.
 */
#include "text/MessageTable.h"

#include "base/modCLShare.h"
#include "platform/recordset/AdoConnection.h"
#include "text/modL10.h"

MessageTable::MessageTable(std::span<const Entry> entries)
    : m_entries(entries)
{
    // The table keeps a span and not a copy, so the caller's array must outlive this object.
    m_index.reserve(qsizetype(entries.size()));
    for (qsizetype i = 0; i < qsizetype(entries.size()); ++i) {
        Q_ASSERT_X(!m_index.contains(entries[i].procedure), "MessageTable", entries[i].procedure);
        m_index.insert(QByteArray(entries[i].procedure), i);
    }
}

const MessageTable::Entry& MessageTable::entry(const char* procedure) const
{
    static const Entry none{"", "", "", 0, 0};
    // fromRawData wraps the caller's characters without copying them, which is enough because the
    // key is needed just for this lookup.
    const auto found = m_index.constFind(QByteArray::fromRawData(procedure, qsizetype(qstrlen(procedure))));
    Q_ASSERT_X(found != m_index.cend(), "MessageTable::entry", procedure);
    // In a build without asserts, an unknown name yields the blank row, whose expected answer 0
    // makes ask() return false without showing a box.
    return found == m_index.cend() ? none : m_entries[size_t(*found)];
}

QString MessageTable::text(const char* procedure) const { return QString::fromUtf8(entry(procedure).text); }
QString MessageTable::title(const char* procedure) const { return QString::fromUtf8(entry(procedure).title); }

QString MessageTable::translated(const char* procedure, const QVariantList& args) const
{
    return modL10::translate(text(procedure), args);
}

int MessageTable::show(const char* procedure, const QVariantList& args) const
{
    return showBuilt(procedure, text(procedure), args);
}

bool MessageTable::ask(const char* procedure, const QVariantList& args) const
{
    const int expected = entry(procedure).expected;
    return expected != 0 && show(procedure, args) == expected;
}

int MessageTable::showReady(const char* procedure, const QString& readyText) const
{
    const Entry& row = entry(procedure);
    // The false marks the text as already translated, so it goes out without arguments; showBuilt
    // passes true instead.
    return modCLShare::showMessage(readyText, row.style, QString::fromUtf8(row.title), false);
}

int MessageTable::showBuilt(const char* procedure, const QString& englishText, const QVariantList& args) const
{
    const Entry& row = entry(procedure);
    return modCLShare::showMessage(englishText, row.style, QString::fromUtf8(row.title), true, args);
}

QString MessageTable::masked(const QString& text)
{
    return AdoConnection::maskPassword(text);
}
