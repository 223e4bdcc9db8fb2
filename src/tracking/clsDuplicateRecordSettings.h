#pragma once

#include "platform/recordset/AdoConnection.h"
#include "util/clsTokenValuePairList.h"

#include <QMap>
#include <QStringList>
#include <QVariantList>

// Whether a card source's new records are checked for duplicates, and the two alternative groups
// of up to three columns that decide it: a stored record is a duplicate when it matches every
// named column of group 1, or every named column of group 2. Stored as the block
// "DuplicateRecordSettings" inside the card source's settings.
class clsDuplicateRecordSettings
{
public:
    static constexpr int kSlots = 3;

    // Handed none, returns to the defaults.
    void assignObject(const clsDuplicateRecordSettings* other);
    // The block's content; empty text changes nothing.
    void readObject(const QString& text);
    QString writeObject() const;
    static QString getSaveTag() { return QStringLiteral("DuplicateRecordSettings"); }

    bool getCheckForDuplicateRecords() const { return m_check; }
    void setCheckForDuplicateRecords(bool on) { m_check = on; }
    // Always three slots; an empty slot is ignored.
    QStringList getComparisonFieldsGroup1() const { return m_groups[0]; }
    void setComparisonFieldsGroup1(const QStringList& fields) { m_groups[0] = threeSlots(fields); }
    QStringList getComparisonFieldsGroup2() const { return m_groups[1]; }
    void setComparisonFieldsGroup2(const QStringList& fields) { m_groups[1] = threeSlots(fields); }

    bool areComparisonFieldsSet() const { return isGroupSet(0) || isGroupSet(1); }
    // Empties every slot whose column is not among these; none given changes nothing.
    void synchronize(const QStringList* columns);
    // The distinct names of the filled slots, group 1 first.
    QStringList getSelectedComparisonFields() const;

    // The WHERE condition for a new record's values, with its values to bind in order. Columns of
    // types that cannot be compared (boolean, binary) and empty numbers are left out; a group
    // naming a column that is not there makes the comparison fail (ok false, error says which).
    struct Comparison
    {
        bool ok = false;
        QString where;
        QVariantList values;
        QString error;
    };
    Comparison buildComparison(const clsTokenValuePairList& newValues, const QMap<QString, int>& columnTypes,
                               const AdoDialect& dialect) const;

    // Runs the comparison against the table; matches receive the stored records found (column to
    // value, binary columns left out), at most maxMatches of them.
    enum CheckResult : int { crNoDuplicate = 0, crDuplicate = 1, crError = 2 };
    CheckResult findDuplicates(const clsTokenValuePairList& newValues, const QMap<QString, int>& columnTypes,
                               const AdoConnectionPtr& connection, const QString& table,
                               QList<QVariantMap>* matches, QString* error, int maxMatches = 100) const;

private:
    static QStringList threeSlots(const QStringList& fields);
    bool isGroupSet(int group) const;

    bool m_check = false;
    QStringList m_groups[2] = {QStringList(kSlots), QStringList(kSlots)};
};
