#pragma once

#include "platform/recordset/AdoField.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <QVector>

#include <functional>
#include <memory>

// Parsed ADO criteria of Find, Filter and Sort, evaluated on rows held in memory.
// Text compares without regard to case, as the client cursor did.
class AdoCriteria
{
public:
    using FieldLookup = std::function<int(const QString& name)>;   // -1 when absent

    // A single criterion (Find) or a condition of criteria with AND, OR, NOT and parentheses
    // (Filter). False with an error text when the text cannot be read or names no field.
    bool parse(const QString& text, const QList<AdoFieldInfo>& fields, const FieldLookup& lookup,
               bool singleCriterion);
    // A row's values, one per field in field order.
    bool matches(const QVariant* row) const;
    bool matches(const QVector<QVariant>& row) const { return matches(row.constData()); }
    QString errorDescription() const { return m_error; }
    bool isEmpty() const { return !m_root; }
    // A single equality of a text column with a text literal (compared without regard to case):
    // its field and literal.
    bool isTextEquality(int* field, QString* literal) const;

    struct Node;

    // Sort keys: "Name ASC, [Start] DESC". Empty list for an empty text.
    struct SortKey { int field = -1; bool descending = false; };
    static bool parseSort(const QString& text, const FieldLookup& lookup, QList<SortKey>& keys, QString& error);
    // Orders two values of one column: negative, 0, positive; Null first.
    static int compareValues(const QVariant& a, const QVariant& b, int adoType);

    // Date texts as criteria and old files write them: ISO, US month/day/year, the system's.
    static QDateTime parseDateLiteral(const QString& text);

private:
    std::shared_ptr<Node> m_root;
    QString m_error;
};
