#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>

// The values of a statement that is executed: the writers put a "?" placeholder in the SQL
// text for every value and collect the value here, in text order, so no value typed by a user
// or read from a record ever becomes part of the statement text.
class clsWDOBoundValues
{
public:
    QString bind(const QVariant& value)
    {
        m_values.append(value);
        return QStringLiteral("?");
    }
    const QVariantList& values() const { return m_values; }
    int count() const { return int(m_values.size()); }
    void clear()
    {
        m_values.clear();
        m_freeText = false;
    }
    // Texts typed as SQL (a custom filter, sort or table) are part of the statement: it then
    // runs read-only and as a single statement.
    void markFreeText() { m_freeText = true; }
    bool hasFreeText() const { return m_freeText; }

private:
    QVariantList m_values;
    bool m_freeText = false;
};
